#include "ui/animatedstackedwidget.h"
#include "ui/faderwidget.h"
#include "tests/support/mouse.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Presses (or double-clicks) near the top-left corner.
void press(QWidget *w, QEvent::Type type = QEvent::MouseButtonPress, Qt::MouseButton button = Qt::LeftButton)
{
    testui::mouse(w, type, QPoint(5, 5), button);
}

const QColor Background(10, 200, 30);

} // namespace

class tst_Transitions : public QObject
{
    Q_OBJECT

private slots:
    void faderShowsSnapshotOrBackground_data();
    void faderShowsSnapshotOrBackground();
    void newFaderReplacesRunningOne();
    void stackWithOnePageIgnoresClicks();
    void stackCyclesThroughPages();
    void doubleClickGoesBack();
    void showPageEndsARunningSlide();

private:
    static AnimatedStackedWidget *makeStack(QWidget *window, int pages);
};

void tst_Transitions::faderShowsSnapshotOrBackground_data()
{
    QTest::addColumn<QPixmap>("snapshot");
    QTest::addColumn<bool>("showsSnapshot");
    QPixmap red(200, 100);
    red.fill(Qt::red);
    QTest::newRow("snapshot") << red << true;
    QTest::newRow("null snapshot") << QPixmap() << false;
    QTest::newRow("zero-height page") << QPixmap(200, 0) << false;
}

void tst_Transitions::faderShowsSnapshotOrBackground()
{
    QFETCH(QPixmap, snapshot);
    QFETCH(bool, showsSnapshot);
    QWidget page;
    QPalette palette;
    palette.setColor(QPalette::Window, Background);
    page.setPalette(palette);
    page.resize(200, 100);
    auto *fader = new FaderWidget(&snapshot, &page);
    QCOMPARE(fader->size(), page.size());
    QCOMPARE(fader->property("fadeBrush").value<QBrush>().color(), Background);
    // Not started: the first frame, 0.8 of the snapshot over the brush.
    const QColor c = fader->grab().toImage().pixelColor(100, 50);
    if (showsSnapshot) {
        QVERIFY(c.red() > 190 && c.green() < 60);
    } else {
        QCOMPARE(c, Background);
    }
}

void tst_Transitions::newFaderReplacesRunningOne()
{
    QWidget page;
    page.resize(200, 100);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QPixmap snapshot(200, 100);
    snapshot.fill(Qt::blue);

    // What the main window does on each page change.
    QPointer<FaderWidget> fader;
    const auto pageChanged = [&] {
        if (fader)
            fader->close();
        fader = new FaderWidget(&snapshot, &page);
        fader->start();
    };
    pageChanged();
    QPointer<FaderWidget> first = fader;
    QTest::qWait(150);
    QVERIFY(first);
    pageChanged();
    QTRY_VERIFY(first.isNull());
    QCOMPARE(page.findChildren<FaderWidget *>().size(), 1);
    QVERIFY(fader && fader->isVisible());
    // The remaining overlay runs down and deletes itself.
    QTRY_VERIFY_WITH_TIMEOUT(fader.isNull(), 2000);
    QVERIFY(page.findChildren<FaderWidget *>().isEmpty());
}

// A stack of numbered label pages filling the window, which is then shown.
AnimatedStackedWidget *tst_Transitions::makeStack(QWidget *window, int pages)
{
    window->resize(200, 100);
    auto *stack = new AnimatedStackedWidget(window);
    for (int i = 0; i < pages; ++i)
        stack->addWidget(new QLabel(QString::number(i)));
    stack->setGeometry(0, 0, 200, 100);
    window->show();
    return stack;
}

void tst_Transitions::stackWithOnePageIgnoresClicks()
{
    QWidget window;
    AnimatedStackedWidget *stack = makeStack(&window, 1);
    press(stack);
    press(stack, QEvent::MouseButtonDblClick);
    QTest::qWait(100);
    QCOMPARE(stack->pos(), QPoint(0, 0));
    QCOMPARE(stack->currentIndex(), 0);
}

void tst_Transitions::stackCyclesThroughPages()
{
    QWidget window;
    AnimatedStackedWidget *stack = makeStack(&window, 3);

    press(stack, QEvent::MouseButtonPress, Qt::RightButton);
    QTest::qWait(50);
    QCOMPARE(stack->pos(), QPoint(0, 0));

    for (int expected : {1, 2, 0}) {
        press(stack);
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), expected, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(stack->pos(), QPoint(0, 0), 2000);
    }
}

void tst_Transitions::doubleClickGoesBack()
{
    QWidget window;
    AnimatedStackedWidget *stack = makeStack(&window, 3);
    // A real double-click: the first press aims at the next page, the
    // double-click re-aims the running slide at the previous one.
    press(stack);
    QTest::qWait(30);
    press(stack, QEvent::MouseButtonDblClick);
    QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), 2, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(stack->pos(), QPoint(0, 0), 2000);
}

// The detail page opens on its first inner page even when it was left while
// a slide ran: the slide's end must not turn the page again.
void tst_Transitions::showPageEndsARunningSlide()
{
    QWidget window;
    AnimatedStackedWidget *stack = makeStack(&window, 3);
    press(stack);
    QTest::qWait(100);
    QCOMPARE(stack->currentIndex(), 0); // still sliding out
    stack->showPage(0);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(stack->pos(), QPoint(0, 0));
    QTest::qWait(1200); // past both halves of the slide
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(stack->pos(), QPoint(0, 0));
}

QTEST_MAIN(tst_Transitions)
#include "tst_transitions.moc"

/*
 * Qt Test cases for the app's buttons, token, detail label and page widgets, and for the images
 * built into its resources. Each data slot fills rows that the slot of the same stem reads back
 * with QFETCH. The anonymous-namespace helpers send hover events straight to a widget, then grab
 * its rendering to sample the centre colour or the extent of drawn pixels. PageOwner is the
 * PageHost the page test needs; it records the name of each host call so the test can assert
 * exactly which ones ran.
 */
#include "ui/button.h"
#include "ui/labeldetail.h"
#include "tests/support/mouse.h"
#include "ui/page.h"
#include "ui/pagehost.h"
#include "ui/shrinkingbutton.h"
#include "ui/token.h"

#include "engine/sddate.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

using testui::mouse;

// Sends the event straight to the widget at the fixed point (5,5); the old position (-1,-1) means
// there is no previous position.
void hover(QWidget *w, bool enter)
{
    const QPointF pos(5, 5);
    QHoverEvent e(enter ? QEvent::HoverEnter : QEvent::HoverLeave, pos, w->mapToGlobal(pos), QPointF(-1, -1));
    QCoreApplication::sendEvent(w, &e);
}

QColor centreColor(QWidget *w)
{
    // For the 40x30 buttons below this samples (20,15), the same point the press tests use.
    return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2);
}

// Bounding box of the pixels that differ from the top-left corner.
QRect paintedBox(QWidget *w)
{
    // A default QRect is null, so OR-ing in one-pixel rects grows it from the first differing
    // pixel; if every pixel matches the corner, the box stays null.
    const QImage img = w->grab().toImage();
    const QRgb background = img.pixel(0, 0);
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Three pure, distinct colours, so one centre sample shows which state the widget is painting.
const QColor Normal(0, 0, 255);
const QColor Hover(0, 255, 0);
const QColor Pressed(255, 0, 0);

} // namespace

// Stands in for the main window.
class PageOwner : public QWidget, public PageHost
{
    Q_OBJECT
public:
    QList<int> holidayWeekdays() const override { return {}; }
    int firstDayOfWeek() const override { return 7; }
    void showDay(const SdDate &) override { calls << QStringLiteral("showDay"); }
    void showDayEvents(const SdDate &) override { calls << QStringLiteral("showDayEvents"); }
    void showMonth() override { calls << QStringLiteral("showMonth"); }
    void setActiveDate(const QDate &) override { calls << QStringLiteral("setActiveDate"); }
    void toggleEventPage() override { calls << QStringLiteral("toggleEventPage"); }
    void returnTo(QWidget *) override { calls << QStringLiteral("returnTo"); }
    // Names are appended in call order and compared as a whole list, so an extra or repeated host
    // call fails the test.
    QStringList calls;
};

class tst_Controls : public QObject
{
    Q_OBJECT

private slots:
    void compiledImages_data();
    void compiledImages();
    void buttonClicks_data();
    void buttonClicks();
    void buttonLook_data();
    void buttonLook();
    void buttonSizeHint();
    void shrinkingButtonShrinksUnderMouse();
    void tokenClicks_data();
    void tokenClicks();
    void labelDetailLightsUp();
    void pageDoubleClickReturnsToMonth();
};

void tst_Controls::compiledImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // Buttons first take their image's size, so the sizes are part of the layout.
    const struct { const char *name; int w, h; } images[] = {
        {"AppIcon.png", 512, 512},          {"AppIconSmall.png", 60, 57},
        {"AppLogo.png", 107, 15},           {"TrayIconHide.png", 29, 32},
        {"TrayIconShow.png", 20, 32},       {"TrayIconClose.png", 27, 33},
        {"btnClose.png", 15, 15},           {"btnAbout.png", 15, 15},
        {"btnPrev.png", 20, 20},            {"btnNext.png", 19, 20},
        {"btnEventMonth.png", 30, 30},      {"btnEvent.png", 30, 30},
        {"btnBackToMain.png", 30, 30},      {"btnEventAdd.png", 30, 30},
        {"btnEventEdit.png", 30, 30},       {"btnEventDelete.png", 30, 30},
        {"btnDonation.png", 30, 31},        {"btnSave.png", 29, 25},
        {"btnCancel.png", 27, 25},          {"iconRerainanSmall.png", 15, 16},
        {"iconRerainanSmallInactive.png", 15, 16}, {"iconMemoSmall.png", 15, 15},
        {"iconMemoSmallInactive.png", 15, 15}, {"iconRerainan.png", 90, 97},
        {"iconMemo.png", 80, 82},
    };
    // The file name doubles as the row tag, so a failure names the image.
    for (const auto &image : images)
        QTest::newRow(image.name) << QString(image.name) << QSize(image.w, image.h);
}

void tst_Controls::compiledImages()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // The ":/" prefix reads from the Qt resource system; a missing or unreadable entry gives a
    // null image.
    const QImage image(":/" + name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
    // Not a blank square: some pixels are drawn and they are not all alike.
    int opaque = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Only pixels with alpha above 128 count as drawn, and only their colours go into the
            // set.
            if (qAlpha(p) > 128) {
                ++opaque;
                colours.insert(p);
            }
        }
    // Integer division: a 15x15 image has 225 pixels, so more than 22 must be opaque.
    QVERIFY(opaque > image.width() * image.height() / 10);
    QVERIFY(colours.size() > 3);

    // This check ignores the row's data; each row reads the first four bytes of the .icns resource
    // and compares them with its "icns" tag.
    QFile icns(":/AppIcon.icns");
    QVERIFY(icns.open(QIODevice::ReadOnly));
    QCOMPARE(icns.read(4), QByteArray("icns"));
}

void tst_Controls::buttonClicks_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("clicks");
    // Step names are read by buttonClicks; the last column is the expected number of clicked
    // emissions.
    QTest::newRow("click") << QStringList{"press", "release"} << 1;
    QTest::newRow("drag off, release outside") << QStringList{"press", "moveOut", "releaseOut"} << 0;
    // No move back inside is sent; releasing at the inside point is enough to count.
    QTest::newRow("drag off and back") << QStringList{"press", "moveOut", "release"} << 1;
    QTest::newRow("right button") << QStringList{"rightPress", "rightRelease"} << 0;
    // The double-click event itself is swallowed; each release counts.
    QTest::newRow("double-click") << QStringList{"press", "release", "press", "dclick", "release"} << 2;
    QTest::newRow("double-click event alone") << QStringList{"dclick"} << 0;
}

void tst_Controls::buttonClicks()
{
    QFETCH(QStringList, steps);
    QFETCH(int, clicks);
    Button button;
    // At 40x30, (20,15) lies inside the button and (80,15) lies to its right, outside.
    button.resize(40, 30);
    QSignalSpy spy(&button, &Button::clicked);
    const QPoint in(20, 15), out(80, 15);
    // The chain has no final else, so a misspelt step name is skipped without error.
    for (const QString &step : steps) {
        if (step == "press")
            mouse(&button, QEvent::MouseButtonPress, in);
        else if (step == "release")
            mouse(&button, QEvent::MouseButtonRelease, in);
        else if (step == "releaseOut")
            mouse(&button, QEvent::MouseButtonRelease, out);
        else if (step == "moveOut")
            mouse(&button, QEvent::MouseMove, out);
        else if (step == "dclick")
            mouse(&button, QEvent::MouseButtonDblClick, in);
        else if (step == "rightPress")
            mouse(&button, QEvent::MouseButtonPress, in, Qt::RightButton);
        else if (step == "rightRelease")
            mouse(&button, QEvent::MouseButtonRelease, in, Qt::RightButton);
    }
    QCOMPARE(spy.count(), clicks);
}

void tst_Controls::buttonLook_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("resetOnRelease");
    QTest::addColumn<bool>("releaseInside");
    QTest::addColumn<QColor>("after");
    // Columns: hover before the press, reset-on-release flag, release inside, and the colour
    // expected just after release.
    QTest::newRow("plain click") << false << false << true << Normal;
    QTest::newRow("hovered click stays hovered") << true << false << true << Hover;
    QTest::newRow("reset on release") << true << true << true << Normal;
    QTest::newRow("hovered, released outside") << true << false << false << Hover;
    QTest::newRow("released outside") << false << false << false << Normal;
}

void tst_Controls::buttonLook()
{
    QFETCH(bool, hovered);
    QFETCH(bool, resetOnRelease);
    QFETCH(bool, releaseInside);
    QFETCH(QColor, after);
    Button button;
    // Each of the three colours fills two arguments, so every state paints one of Normal, Hover or
    // Pressed.
    button.setColors(Normal, Normal, Hover, Hover, Pressed, Pressed);
    button.resize(40, 30);
    button.setResetOnRelease(resetOnRelease);
    QCOMPARE(centreColor(&button), Normal);
    if (hovered) {
        hover(&button, true);
        QCOMPARE(centreColor(&button), Hover);
    }
    mouse(&button, QEvent::MouseButtonPress, QPoint(20, 15));
    QCOMPARE(centreColor(&button), Pressed);
    // (-20,15) is left of the widget, so this release lands outside.
    mouse(&button, QEvent::MouseButtonRelease, releaseInside ? QPoint(20, 15) : QPoint(-20, 15));
    QCOMPARE(centreColor(&button), after);
    // Whatever the row, leaving hover must bring back Normal.
    hover(&button, false);
    QCOMPARE(centreColor(&button), Normal);
}

void tst_Controls::buttonSizeHint()
{
    Button image;
    image.setPixmap(QPixmap(":/btnSave.png"));
    // Setting the pixmap sizes the button to the image, 29x25 in the compiledImages table.
    QCOMPARE(image.size(), QSize(29, 25));
    QCOMPARE(image.sizeHint(), QSize(29, 25));
    image.resize(35, 35);
    // After a resize the hint follows the current size, not the pixmap.
    QCOMPARE(image.sizeHint(), QSize(35, 35));

    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *text = new Button;
    text->setText("Januari");
    // Width 0 makes the hint 0 wide; the Expanding policy then lets the layout stretch it to the
    // row's full 300, while Fixed keeps its 25 height in the 40-high row.
    text->resize(0, 25);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QCOMPARE(text->sizeHint(), QSize(0, 25));
    layout->addWidget(text);
    row.resize(300, 40);
    // Applies the layout at once, without waiting for the event loop.
    layout->activate();
    QCOMPARE(text->width(), 300);
    QCOMPARE(text->height(), 25);
}

void tst_Controls::shrinkingButtonShrinksUnderMouse()
{
    // btnClose.png is 15x15 and is drawn in a 20x20 button, so its painted box should be about 13
    // or more wide.
    ShrinkingButton button;
    button.setPixmap(QPixmap(":/btnClose.png"));
    button.resize(20, 20);
    const QRect normal = paintedBox(&button);
    QVERIFY(normal.width() >= 13);
    hover(&button, true);
    const QRect small = paintedBox(&button);
    // Under the mouse it must fit in 10x10, with its centre inside the normal box.
    QVERIFY(small.width() <= 10 && small.height() <= 10);
    QVERIFY(normal.contains(small.center()));
    hover(&button, false);
    // Leaving must restore the exact box.
    QCOMPARE(paintedBox(&button), normal);
}

void tst_Controls::tokenClicks_data()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");
    // The Token is 200x200, so (300,10) is outside; up to two moves still count as a click, three
    // do not.
    QTest::newRow("still") << 0 << QPoint(10, 10) << Qt::LeftButton << 1;
    QTest::newRow("two moves") << 2 << QPoint(10, 10) << Qt::LeftButton << 1;
    QTest::newRow("three moves") << 3 << QPoint(10, 10) << Qt::LeftButton << 0;
    QTest::newRow("released outside") << 0 << QPoint(300, 10) << Qt::LeftButton << 0;
    QTest::newRow("right button") << 0 << QPoint(10, 10) << Qt::RightButton << 0;
}

void tst_Controls::tokenClicks()
{
    QFETCH(int, moves);
    QFETCH(QPoint, release);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, clicks);
    Token token;
    QCOMPARE(token.size(), QSize(200, 200));
    QSignalSpy spy(&token, &Token::clicked);
    mouse(&token, QEvent::MouseButtonPress, QPoint(10, 10), button);
    for (int i = 0; i < moves; ++i)
        mouse(&token, QEvent::MouseMove, QPoint(10 + i, 10), button);
    mouse(&token, QEvent::MouseButtonRelease, release, button);
    QCOMPARE(spy.count(), clicks);
    // The count starts afresh with the next press.
    if (moves > 2) {
        // Runs only for the three-move row, whose count is still 0; one plain press and release
        // must now give exactly 1.
        mouse(&token, QEvent::MouseButtonPress, QPoint(10, 10));
        mouse(&token, QEvent::MouseButtonRelease, QPoint(10, 10));
        QCOMPARE(spy.count(), 1);
    }
}

void tst_Controls::labelDetailLightsUp()
{
    LabelDetail label;
    label.resize(60, 20);
    // The unlit colour is kept so the test can check that leaving hover restores it exactly.
    const QColor before = centreColor(&label);
    hover(&label, true);
    const QColor lit = centreColor(&label);
    // Halfway down the (255,255,180) to (255,128,0) gradient.
    QCOMPARE(lit.red(), 255);
    QVERIFY(lit.green() > 150 && lit.green() < 230);
    QVERIFY(lit.blue() < 130);
    hover(&label, false);
    QCOMPARE(centreColor(&label), before);
}

void tst_Controls::pageDoubleClickReturnsToMonth()
{
    PageOwner window;
    // The window is passed for both arguments; the next check confirms it becomes the page's
    // parent widget.
    auto *page = new Page(&window, &window);
    QCOMPARE(page->parentWidget(), &window);
    QSignalSpy spy(page, &Page::mouseDoubleClicked);
    mouse(page, QEvent::MouseButtonDblClick, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);
    // The double click must both emit the signal and make exactly one host call, showMonth.
    QCOMPARE(window.calls, QStringList{QStringLiteral("showMonth")});
}

// QTEST_MAIN builds the application object that widgets and grab() need, then runs the private
// slots.
QTEST_MAIN(tst_Controls)
#include "tst_controls.moc"

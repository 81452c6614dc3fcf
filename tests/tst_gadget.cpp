// The gadget window on a real X display with a tray host (run-under-x.sh).

#include "ui/gadget.h"
#include "tests/support/mouse.h"
#include "storage/settings.h"
#include "ui/shrinkingbutton.h"

#include "storage/datafolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// Opens the protected state the tests look at.
class TestGadget : public Gadget
{
public:
    using Gadget::autostartAction;
    using Gadget::closeButton;
    using Gadget::dragging;
    using Gadget::hiddenToTray;
    using Gadget::hideAction;
    using Gadget::hideGadget;
    using Gadget::quitAction;
    using Gadget::quitGadget;
    using Gadget::resizing;
    using Gadget::showAction;
    using Gadget::showGadget;
    using Gadget::titleBarWidgets;
    using Gadget::trayIcon;
    using Gadget::trayMenu;
};

namespace {

using testui::mouse;

// Counts tray balloons as they are shown.
class BalloonWatch : public QObject
{
public:
    int shown = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qstrcmp(o->metaObject()->className(), "QBalloonTip") == 0)
            ++shown;
        return false;
    }
};

bool imagesEqual(const QIcon &a, const QString &file)
{
    return a.pixmap(16, 16).toImage() == QIcon(file).pixmap(16, 16).toImage();
}

} // namespace

class tst_Gadget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void trayAgent();
    void titleBarLayout();
    void pressRules_data();
    void pressRules();
    void dragSnapsToEdges_data();
    void dragSnapsToEdges();
    void resizeMinimum();
    void visiblePosition_data();
    void visiblePosition();
    void closeShowsBalloonOnce();
    void hideShowAndQuitFromTray();

private:
    QRect available;
};

void tst_Gadget::initTestCase()
{
    QVERIFY2(QSystemTrayIcon::isSystemTrayAvailable(), "run under tests/run-under-x.sh");
    available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(QDir().mkpath(QDir::homePath()));
    QVERIFY(ensureDataFolder());
    QFile::remove(settingsFilePath());
}

void tst_Gadget::trayAgent()
{
    TestGadget g;
    QVERIFY(g.trayIcon->isVisible());
    QCOMPARE(g.trayIcon->toolTip(), QString("Sundrela Rididiri Agent"));
    QVERIFY(imagesEqual(g.trayIcon->icon(), ":/AppIconSmall.png"));
    QCOMPARE(g.trayIcon->contextMenu(), g.trayMenu);

    const QList<QAction *> actions = g.trayMenu->actions();
    // The start-at-login entry sits between separators (tst_autostart).
    QCOMPARE(actions.size(), 6);
    QCOMPARE(actions[0], g.hideAction);
    QCOMPARE(actions[1], g.showAction);
    QVERIFY(actions[2]->isSeparator());
    QCOMPARE(actions[3], g.autostartAction);
    QVERIFY(actions[4]->isSeparator());
    QCOMPARE(actions[5], g.quitAction);
    QCOMPARE(g.hideAction->text(), QString("&Sembunyikan"));
    QCOMPARE(g.showAction->text(), QString("&Tampilkan"));
    QCOMPARE(g.quitAction->text(), QString("&Keluar"));
    QVERIFY(imagesEqual(g.hideAction->icon(), ":/TrayIconHide.png"));
    QVERIFY(imagesEqual(g.showAction->icon(), ":/TrayIconShow.png"));
    QVERIFY(imagesEqual(g.quitAction->icon(), ":/TrayIconClose.png"));
    QVERIFY(g.hideAction->isVisible());
    QVERIFY(!g.showAction->isVisible());

    // A plain click opens the menu at the cursor; a double-click does nothing.
    QMetaObject::invokeMethod(&g, "trayIconActivated", Q_ARG(QSystemTrayIcon::ActivationReason,
                                                              QSystemTrayIcon::DoubleClick));
    QVERIFY(!g.trayMenu->isVisible());
    QMetaObject::invokeMethod(&g, "trayIconActivated", Q_ARG(QSystemTrayIcon::ActivationReason,
                                                              QSystemTrayIcon::Trigger));
    QTRY_VERIFY(g.trayMenu->isVisible());
    g.trayMenu->hide();
}

void tst_Gadget::titleBarLayout()
{
    TestGadget g;
    QLabel extra(&g);
    extra.resize(20, 20);
    g.titleBarWidgets.append(&extra);
    g.resize(400, 300);
    g.show();
    QCOMPARE(g.closeButton->size(), QSize(20, 20));
    QCOMPARE(g.closeButton->pos(), QPoint(375, 2));
    QCOMPARE(extra.pos(), QPoint(355, 2));
    g.resize(500, 300);
    QCOMPARE(g.closeButton->pos(), QPoint(475, 2));
}

void tst_Gadget::pressRules_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("resizing");
    QTest::addColumn<bool>("dragging");
    QTest::newRow("corner") << QSize(400, 300) << QPoint(371, 271) << Qt::LeftButton << true << false;
    QTest::newRow("left of corner") << QSize(400, 300) << QPoint(370, 271) << Qt::LeftButton << false << false;
    QTest::newRow("above corner") << QSize(400, 300) << QPoint(371, 270) << Qt::LeftButton << false << false;
    QTest::newRow("top strip") << QSize(400, 300) << QPoint(200, 29) << Qt::LeftButton << false << true;
    QTest::newRow("below strip") << QSize(400, 300) << QPoint(200, 30) << Qt::LeftButton << false << false;
    QTest::newRow("right button in strip") << QSize(400, 300) << QPoint(200, 10) << Qt::RightButton << false << false;
    // A window under 59 pixels high: the corner wins over the strip.
    QTest::newRow("low window corner") << QSize(400, 50) << QPoint(380, 25) << Qt::LeftButton << true << false;
    QTest::newRow("low window strip") << QSize(400, 50) << QPoint(200, 25) << Qt::LeftButton << false << true;
}

void tst_Gadget::pressRules()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, press);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, resizing);
    QFETCH(bool, dragging);
    TestGadget g;
    g.resize(size);
    mouse(&g, QEvent::MouseButtonPress, press, button);
    QCOMPARE(g.resizing, resizing);
    QCOMPARE(g.dragging, dragging);
    QCOMPARE(g.cursor().shape(), resizing ? Qt::SizeAllCursor : Qt::ArrowCursor);
    mouse(&g, QEvent::MouseButtonRelease, press, button);
    QVERIFY(!g.resizing && !g.dragging);
    QCOMPARE(g.cursor().shape(), Qt::ArrowCursor);
}

void tst_Gadget::dragSnapsToEdges_data()
{
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QPoint>("expected");
    const int farX = available.width() - 400;
    const int farY = available.height() - 300;
    QTest::newRow("x 15 snaps to 0") << QPoint(15, 200) << QPoint(0, 200);
    QTest::newRow("x 20 stays") << QPoint(20, 200) << QPoint(20, 200);
    QTest::newRow("x -19 snaps to 0") << QPoint(-19, 200) << QPoint(0, 200);
    QTest::newRow("y 10 snaps to 0") << QPoint(200, 10) << QPoint(200, 0);
    QTest::newRow("right edge") << QPoint(farX - 19, 200) << QPoint(farX, 200);
    QTest::newRow("near right edge stays") << QPoint(farX - 20, 200) << QPoint(farX - 20, 200);
    QTest::newRow("bottom-left corner") << QPoint(5, farY + 12) << QPoint(0, farY);
}

void tst_Gadget::dragSnapsToEdges()
{
    QFETCH(QPoint, target);
    QFETCH(QPoint, expected);
    TestGadget g;
    g.resize(400, 300);
    g.move(300, 300);
    const QPoint grip(100, 10);
    mouse(&g, QEvent::MouseButtonPress, grip);
    mouse(&g, QEvent::MouseMove, grip + (target - g.pos()));
    QCOMPARE(g.pos(), expected);
    QCOMPARE(g.rememberedPosition(), expected);
    mouse(&g, QEvent::MouseButtonRelease, grip);
}

void tst_Gadget::resizeMinimum()
{
    TestGadget g;
    g.resize(305, 400);
    const QPoint corner(300, 395);
    mouse(&g, QEvent::MouseButtonPress, corner);
    QVERIFY(g.resizing);
    mouse(&g, QEvent::MouseMove, corner + QPoint(-50, 0));
    QCOMPARE(g.size(), QSize(305, 400));
    mouse(&g, QEvent::MouseMove, corner + QPoint(0, -50));
    QCOMPARE(g.size(), QSize(305, 400));
    // Enlarging still works, and then shrinking back.
    mouse(&g, QEvent::MouseMove, corner + QPoint(60, 10));
    QCOMPARE(g.size(), QSize(365, 410));
    mouse(&g, QEvent::MouseMove, corner + QPoint(-20, -100));
    QCOMPARE(g.size(), QSize(285, 300));
    mouse(&g, QEvent::MouseMove, corner + QPoint(-40, -100));
    QCOMPARE(g.size(), QSize(285, 300));
    mouse(&g, QEvent::MouseButtonRelease, corner);

    // A low window cannot be made lower.
    g.resize(500, 225);
    mouse(&g, QEvent::MouseButtonPress, QPoint(490, 215));
    mouse(&g, QEvent::MouseMove, QPoint(520, 200));
    QCOMPARE(g.size(), QSize(500, 225));
    mouse(&g, QEvent::MouseButtonRelease, QPoint(520, 200));
}

void tst_Gadget::visiblePosition_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QPoint>("expected");
    const QSize size(529, 563);
    const int maxX = available.right() + 1 - size.width();
    const int maxY = available.bottom() + 1 - size.height();
    QTest::newRow("on screen") << QPoint(40, 40) << QPoint(40, 40);
    // Its close button stays reachable.
    QTest::newRow("partly off the right") << QPoint(available.right() - 100, 40) << QPoint(maxX, 40);
    QTest::newRow("far right and below") << QPoint(5000, 4000) << QPoint(maxX, maxY);
    QTest::newRow("off the left") << QPoint(-600, 100) << QPoint(available.left(), 100);
    QTest::newRow("above the top") << QPoint(100, -300) << QPoint(100, available.top());
    QTest::newRow("strip barely on screen") << QPoint(available.right() - 30, 100) << QPoint(maxX, 100);
    QTest::newRow("bottom below the screen") << QPoint(40, maxY + 40) << QPoint(40, maxY);
}

void tst_Gadget::visiblePosition()
{
    QFETCH(QPoint, stored);
    QFETCH(QPoint, expected);
    TestGadget g;
    g.resize(529, 563);
    g.restorePosition(stored);
    QCOMPARE(g.pos(), expected);
    QCOMPARE(g.rememberedPosition(), expected);
}

void tst_Gadget::closeShowsBalloonOnce()
{
    QFile::remove(settingsFilePath());
    {
        Settings fresh(settingsFilePath());
    }
    BalloonWatch balloons;
    qApp->installEventFilter(&balloons);
    TestGadget g;
    g.resize(400, 300);
    g.move(100, 100);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));

    QVERIFY(!g.close()); // the close is ignored: the window goes to the tray
    QTest::qWait(50);
    const int shown = balloons.shown; // the tip may show itself more than once
    QVERIFY(shown > 0);
    QVERIFY(g.hiddenToTray);
    QVERIFY(g.showAction->isVisible() && !g.hideAction->isVisible());
    QCOMPARE(Settings(settingsFilePath()).value("Calendar/firstTime").toBool(), false);

    g.showGadget();
    QVERIFY(!g.close());
    QTest::qWait(50);
    QCOMPARE(balloons.shown, shown);
    QVERIFY(g.hiddenToTray);
    qApp->removeEventFilter(&balloons);
}

void tst_Gadget::hideShowAndQuitFromTray()
{
    TestGadget g;
    g.resize(400, 300);
    g.restorePosition(QPoint(300, 200));
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QTRY_COMPARE(g.windowOpacity(), 1.0); // the fade-in has run

    g.hideGadget();
    QCOMPARE(g.rememberedPosition(), QPoint(300, 200));
    QTRY_VERIFY_WITH_TIMEOUT(!g.isVisible(), 2000);
    QCOMPARE(g.pos().x(), 300);
    QCOMPARE(g.pos().y(), QGuiApplication::primaryScreen()->geometry().height());

    g.showGadget();
    QVERIFY(g.isVisible());
    QVERIFY(!g.hiddenToTray);
    QVERIFY(g.hideAction->isVisible() && !g.showAction->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(g.pos(), QPoint(300, 200), 2000);
    QTRY_COMPARE(g.windowOpacity(), 1.0);
    QTest::qWait(100);
    QCOMPARE(g.pos(), QPoint(300, 200)); // the end of the slide back keeps it shown
    QVERIFY(g.isVisible());

    // Quit from the tray: the window is at opacity 0, so the first 15 ms
    // tick ends it, without showing the window.
    g.hideGadget();
    QTRY_VERIFY_WITH_TIMEOUT(!g.isVisible(), 2000);
    QTRY_COMPARE(g.windowOpacity(), 0.0);
    QSignalSpy quit(&g, &Gadget::quit);
    QElapsedTimer clock;
    clock.start();
    g.quitGadget();
    QVERIFY(quit.wait(1000));
    QVERIFY2(clock.elapsed() < 80, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(quit.count(), 1);
    QVERIFY(!g.isVisible());
}

QTEST_MAIN(tst_Gadget)
#include "tst_gadget.moc"

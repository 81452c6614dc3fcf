// Start-up as the user meets it: the real executable on an X display,
// driven with xdotool. Run through run-under-x.sh, which says in
// SD_TRAY_HOST whether the display has a tray.

#include <QDir>
#include <QElapsedTimer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const QString App = QStringLiteral(SD_APP_PATH);
const QString WindowTitle = QStringLiteral("Sundrela Rididiri");

bool trayPresent()
{
    return qEnvironmentVariable("SD_TRAY_HOST") == QLatin1String("trayer");
}

// Runs xdotool and returns its first output line; empty on failure or time-out.
QString xdotool(const QStringList &args, int timeoutMs = 10000)
{
    QProcess p;
    p.start("xdotool", args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n').value(0).trimmed();
}

// Polls instead of xdotool's --sync, which looks only twice a second.
QString waitForWindow(const QString &title, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QString id = xdotool({"search", "--onlyvisible", "--name", '^' + title + '$'});
        if (!id.isEmpty())
            return id;
        QTest::qWait(30);
    }
    QProcess p;
    p.start("sh", {"-c", "for w in $(xdotool search --name .); do echo \"$w $(xdotool getwindowname $w)\"; done; ipcs"});
    p.waitForFinished();
    qWarning("no window %s; windows:\n%s", qPrintable(title), p.readAllStandardOutput().constData());
    return {};
}

// Dismisses a modal message box by its title, as a user would with Escape.
bool dismissBox(const QString &title)
{
    const QString id = waitForWindow(title);
    if (id.isEmpty())
        return false;
    xdotool({"windowfocus", id});
    QTest::qWait(100);
    xdotool({"key", "Escape"});
    return true;
}

struct Geometry
{
    int x = 0, y = 0, width = 0, height = 0;
};

Geometry geometryOf(const QString &window)
{
    QProcess p;
    p.start("xdotool", {"getwindowgeometry", "--shell", window});
    p.waitForFinished();
    Geometry g;
    for (const QString &line : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n')) {
        const QStringList kv = line.split('=');
        if (kv.size() != 2)
            continue;
        const int v = kv[1].toInt();
        if (kv[0] == "X") g.x = v;
        if (kv[0] == "Y") g.y = v;
        if (kv[0] == "WIDTH") g.width = v;
        if (kv[0] == "HEIGHT") g.height = v;
    }
    return g;
}

QStringList visibleWindows(const QString &title)
{
    QProcess p;
    p.start("xdotool", {"search", "--onlyvisible", "--name", '^' + title + '$'});
    p.waitForFinished();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

bool waitUntilHidden(const QString &title, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (visibleWindows(title).isEmpty())
            return true;
        QTest::qWait(50);
    }
    return false;
}

// The red close button sits 25 px from the right edge, 2 px from the top.
void clickCloseButton(const QString &window)
{
    const Geometry g = geometryOf(window);
    xdotool({"mousemove", QString::number(g.x + g.width - 15), QString::number(g.y + 12), "click", "1"});
}

// Opens the tray menu with a plain click on the icon and picks "&Keluar".
void quitThroughTray()
{
    const QString tray = xdotool({"search", "--onlyvisible", "--class", "trayer"});
    const Geometry g = geometryOf(tray);
    xdotool({"mousemove", QString::number(g.x + g.width / 2), QString::number(g.y + g.height / 2), "click", "1"});
    QTest::qWait(300);
    xdotool({"key", "k"});
}

// One user's world: a home folder and the temporary folder where the
// instance key lives, shared by every process of one test.
struct World
{
    QTemporaryDir home;
    QTemporaryDir tmp;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        env.insert("TMPDIR", tmp.path());
        return env;
    }
    QString dataFolder() const { return home.path() + "/Sundrela/SundrelaRididiri"; }

    void start(QProcess &p) const
    {
        p.setProcessEnvironment(environment());
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(App, {});
        p.waitForStarted();
    }

    // One more start beside the running one hands over to it and ends
    // with exit code 0. The caller checks currentTestFailed().
    void expectHandedOver() const
    {
        QProcess other;
        start(other);
        QVERIFY(other.waitForFinished(5000));
        QCOMPARE(other.exitStatus(), QProcess::NormalExit);
        QCOMPARE(other.exitCode(), 0);
    }
};

// Quits the running instance through the tray; it ends with exit code 0.
void quitAndExpectCleanExit(QProcess &app)
{
    quitThroughTray();
    QVERIFY(app.waitForFinished(5000));
    QCOMPARE(app.exitCode(), 0);
}

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void runsWithoutTray();
    void takesUpATrayThatAppearsLater();
    void secondStartRaisesTheFirst();
    void twoUsersEachRunTheirOwn();
    void windowFitsTheScreen();
    void startsAgainAfterNormalExit();
    void startsAgainAfterKill_data();
    void startsAgainAfterKill();
    void refusesWithoutDataFolder();
    void windowShowsTheMonthGrid();
};

// Without a tray (GNOME as Debian installs it) the program is an ordinary
// window: it shows, and closing it quits with exit code 0.
void tst_Startup::runsWithoutTray()
{
    if (trayPresent())
        QSKIP("needs a display without a tray (run with --no-tray)");
    World world;
    QProcess app;
    QElapsedTimer clock;
    clock.start();
    world.start(app);
    const QString window = waitForWindow(WindowTitle);
    QVERIFY(!window.isEmpty());
    qInfo("window shown %lld ms after the start, without a tray", clock.elapsed());
    QTest::qWait(800); // the fade-in
    QCOMPARE(app.state(), QProcess::Running);
    clickCloseButton(window);
    QVERIFY(app.waitForFinished(5000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    // It quit as from the tray: the window's place was stored.
    QSettings ini(world.dataFolder() + "/Settings.ini", QSettings::IniFormat);
    QCOMPARE(ini.value("Calendar/Position").toPoint(), QPoint(40, 40));
}

// A tray host started after the program: closing then hides to it.
void tst_Startup::takesUpATrayThatAppearsLater()
{
    if (trayPresent())
        QSKIP("needs a display without a tray (run with --no-tray)");
    World world;
    QProcess app;
    world.start(app);
    const QString window = waitForWindow(WindowTitle);
    QVERIFY(!window.isEmpty());

    QProcess trayer;
    trayer.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                            "--transparent", "false"});
    QVERIFY(trayer.waitForStarted());
    QVERIFY(!xdotool({"search", "--sync", "--onlyvisible", "--class", "trayer"}).isEmpty());
    QTest::qWait(3000); // the program looks for a tray every two seconds

    clickCloseButton(window);
    QVERIFY(waitUntilHidden(WindowTitle));
    QTest::qWait(500);
    QCOMPARE(app.state(), QProcess::Running);
    quitAndExpectCleanExit(app);
    trayer.kill();
    trayer.waitForFinished();
}

// The desktop's convention: starting it again shows the running program.
void tst_Startup::secondStartRaisesTheFirst()
{
    if (!trayPresent())
        QSKIP("needs a tray");
    World world;
    QProcess first;
    world.start(first);
    const QString window = waitForWindow(WindowTitle);
    QVERIFY(!window.isEmpty());
    QTest::qWait(800);
    clickCloseButton(window); // into the tray
    QVERIFY(waitUntilHidden(WindowTitle));

    world.expectHandedOver();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!waitForWindow(WindowTitle).isEmpty());
    QCOMPARE(first.state(), QProcess::Running);
    quitAndExpectCleanExit(first);
}

// Another user on the same machine (own HOME, own runtime folder) starts
// the program while the first user's runs: each has their own.
void tst_Startup::twoUsersEachRunTheirOwn()
{
    if (geteuid() != 0 && QProcess::execute("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "true"}) != 0)
        QSKIP("a second user needs root (setpriv --reuid): not available here");
    World world;
    QProcess first;
    world.start(first);
    QVERIFY(!waitForWindow(WindowTitle).isEmpty());

    // nobody's own folders, and a program it can reach.
    QTemporaryDir other(QStringLiteral("/tmp/sd-other-XXXXXX"));
    QVERIFY(other.isValid());
    for (const QString &dir : {QString("home"), QString("runtime"), QString("tmp")})
        QVERIFY(QDir(other.path()).mkdir(dir));
    QCOMPARE(QProcess::execute("chown", {"-R", "nobody:nogroup", other.path()}), 0);
    QCOMPARE(QProcess::execute("chmod", {"0700", other.path() + "/runtime"}), 0);
    QCOMPARE(QProcess::execute("chmod", {"0755", other.path()}), 0);
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", other.path() + "/home");
    env.insert("XDG_CONFIG_HOME", other.path() + "/home/.config");
    env.insert("XDG_RUNTIME_DIR", other.path() + "/runtime");
    env.insert("TMPDIR", other.path() + "/tmp");
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", App});
    QVERIFY(second.waitForStarted());

    QElapsedTimer clock;
    clock.start();
    while (visibleWindows(WindowTitle).size() < 2 && clock.elapsed() < 15000)
        QTest::qWait(100);
    QCOMPARE(visibleWindows(WindowTitle).size(), 2);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(second.state(), QProcess::Running);
    QVERIFY(QFile::exists(other.path() + "/home/Sundrela/SundrelaRididiri/events.db"));

    second.terminate();
    QVERIFY(second.waitForFinished(5000));
    quitAndExpectCleanExit(first);
}

// The available screen, whatever its size and scale (SD_SCREEN and
// QT_SCALE_FACTOR come from the test's registration).
void tst_Startup::windowFitsTheScreen()
{
    World world;
    QProcess app;
    world.start(app);
    const QString window = waitForWindow(WindowTitle);
    QVERIFY(!window.isEmpty());
    QTest::qWait(500);
    const Geometry g = geometryOf(window);
    const QStringList screen = xdotool({"getdisplaygeometry"}).split(' ');
    QCOMPARE(screen.size(), 2);
    const QString what = QStringLiteral("window %1,%2 %3x%4 on %5x%6")
                             .arg(g.x).arg(g.y).arg(g.width).arg(g.height).arg(screen[0], screen[1]);
    QVERIFY2(g.x >= 0 && g.y >= 0 && g.x + g.width <= screen[0].toInt() && g.y + g.height <= screen[1].toInt(),
             qPrintable(what));
    app.kill();
    app.waitForFinished();
}

void tst_Startup::startsAgainAfterNormalExit()
{
    if (!trayPresent())
        QSKIP("needs a tray");
    World world;
    QProcess first;
    world.start(first);
    QVERIFY(!waitForWindow(WindowTitle).isEmpty());
    {
        // The first run wrote the defaults.
        QSettings ini(world.dataFolder() + "/Settings.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("Calendar/Position").toPoint(), QPoint(40, 40));
        QCOMPARE(ini.value("Calendar/Size").toSize(), QSize(529, 563));
        QCOMPARE(ini.value("Calendar/firstTime").toBool(), true);
    }
    QVERIFY(QFile::exists(world.dataFolder() + "/events.db"));

    quitThroughTray();
    QVERIFY(first.waitForFinished(5000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    {
        QSettings ini(world.dataFolder() + "/Settings.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("Calendar/firstTime").toBool(), false);
        // Where the window was restored to, not where the fade left it.
        QCOMPARE(ini.value("Calendar/Position").toPoint(), QPoint(40, 40));
        QCOMPARE(ini.value("Calendar/Size").toSize(), QSize(529, 563));
    }

    QProcess again;
    world.start(again);
    QVERIFY(!waitForWindow(WindowTitle).isEmpty());
    QCOMPARE(again.state(), QProcess::Running);
    quitAndExpectCleanExit(again);
}

// Shared-memory segments made by a process (ipcs's creator pid column).
QStringList segmentsOf(qint64 pid)
{
    QProcess p;
    p.start("ipcs", {"-m", "-p"});
    p.waitForFinished();
    QStringList found;
    for (const QString &line : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n')) {
        const QStringList cols = line.simplified().split(' ');
        if (cols.size() >= 4 && cols[2] == QString::number(pid))
            found += line;
    }
    return found;
}

void tst_Startup::startsAgainAfterKill_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("killed on screen") << false;
    QTest::newRow("killed while in the tray") << true;
}

void tst_Startup::startsAgainAfterKill()
{
    QFETCH(bool, hidden);
    if (!trayPresent())
        QSKIP("needs a tray");
    World world;
    QProcess first;
    world.start(first);
    const QString window = waitForWindow(WindowTitle);
    QVERIFY(!window.isEmpty());
    if (hidden) {
        QTest::qWait(800);
        clickCloseButton(window);
        QVERIFY(waitUntilHidden(WindowTitle));
    }
    const qint64 pid = first.processId();
    first.kill(); // SIGKILL: no chance to tidy up
    QVERIFY(first.waitForFinished(5000));
    // The X server lets go of the window's images once it sees the client gone.
    QTRY_VERIFY2_WITH_TIMEOUT(segmentsOf(pid).isEmpty(), qPrintable(segmentsOf(pid).join('\n')), 5000);

    QProcess again;
    world.start(again);
    QVERIFY(!waitForWindow(WindowTitle).isEmpty());
    QTest::qWait(200);
    QCOMPARE(again.state(), QProcess::Running);

    // And the recovered instance guards as before.
    world.expectHandedOver();
    if (QTest::currentTestFailed())
        return;

    quitAndExpectCleanExit(again);
}

void tst_Startup::refusesWithoutDataFolder()
{
    if (!trayPresent())
        QSKIP("needs a tray");
    // A home folder that does not exist: the data folder cannot be made,
    // and the storage failure reaches the user as a message box.
    World world;
    QProcess app;
    QProcessEnvironment env = world.environment();
    env.insert("HOME", world.home.path() + "/missing");
    app.setProcessEnvironment(env);
    app.start(App, {});
    QVERIFY(dismissBox("Home Folder Permission"));
    QVERIFY(app.waitForFinished(5000));
    QCOMPARE(app.exitCode(), 1);
    QVERIFY(!QDir(world.home.path() + "/missing").exists());
}

void tst_Startup::windowShowsTheMonthGrid()
{
    if (!trayPresent())
        QSKIP("needs a tray");
    World world;
    QProcess app;
    QElapsedTimer clock;
    clock.start();
    world.start(app);
    QVERIFY(!waitForWindow(WindowTitle).isEmpty());
    qInfo("window shown %lld ms after the start, with a tray", clock.elapsed());
    QTest::qWait(1500); // the fade-in
    const QString shot = world.home.filePath("shot.png");
    QProcess grab;
    grab.start("import", {"-window", "root", "-crop", "529x563+40+40", "+repage", shot});
    QVERIFY(grab.waitForFinished(10000));
    const QImage image(shot);
    QVERIFY(!image.isNull());
    // The bare frame is white; the grid has red Sundays and black numbers.
    int red = 0, black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            black += c.red() < 40 && c.green() < 40 && c.blue() < 40;
        }
    }
    QVERIFY2(red > 300, qPrintable(QString::number(red)));
    QVERIFY2(black > 1500, qPrintable(QString::number(black)));
    quitAndExpectCleanExit(app);
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"

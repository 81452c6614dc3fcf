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

// Opens the tray menu with a plain click on the icon and picks "&Keluar".
void quitThroughTray()
{
    const QString tray = xdotool({"search", "--onlyvisible", "--class", "trayer"});
    QProcess p;
    p.start("xdotool", {"getwindowgeometry", "--shell", tray});
    p.waitForFinished();
    int x = 0, y = 0, w = 0, h = 0;
    for (const QString &line : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n')) {
        const QStringList kv = line.split('=');
        if (kv.size() != 2)
            continue;
        const int v = kv[1].toInt();
        if (kv[0] == "X") x = v;
        if (kv[0] == "Y") y = v;
        if (kv[0] == "WIDTH") w = v;
        if (kv[0] == "HEIGHT") h = v;
    }
    xdotool({"mousemove", QString::number(x + w / 2), QString::number(y + h / 2), "click", "1"});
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

    // One more instance beside the running one: refused with a message box,
    // it ends with exit code 1. The caller checks currentTestFailed().
    void expectRefusedInstance() const
    {
        QProcess other;
        start(other);
        QVERIFY(dismissBox("Single Instance"));
        QVERIFY(other.waitForFinished(5000));
        QCOMPARE(other.exitCode(), 1);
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
    void refusesWithoutTray();
    void secondInstanceIsRefused();
    void startsAgainAfterNormalExit();
    void startsAgainAfterKill_data();
    void startsAgainAfterKill();
    void refusesWithoutDataFolder();
    void windowShowsTheMonthGrid();
};

void tst_Startup::refusesWithoutTray()
{
    if (trayPresent())
        QSKIP("needs a display without a tray (run with --no-tray)");
    World world;
    QProcess app;
    world.start(app);
    QVERIFY(dismissBox("Systray"));
    QVERIFY(app.waitForFinished(5000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 1);
    // Refused before the database, so before the data folder.
    QVERIFY(!QDir(world.home.path() + "/Sundrela").exists());
}

void tst_Startup::secondInstanceIsRefused()
{
    if (!trayPresent())
        QSKIP("needs a tray");
    World world;
    QProcess first;
    world.start(first);
    QVERIFY(!waitForWindow(WindowTitle).isEmpty());

    world.expectRefusedInstance();
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(!waitForWindow(WindowTitle).isEmpty());
    quitAndExpectCleanExit(first);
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

void tst_Startup::startsAgainAfterKill_data()
{
    QTest::addColumn<bool>("cleanTemporaryFolder");
    QTest::newRow("killed") << false;
    // A temporary-folder cleaner removed the key files, the segment stayed.
    QTest::newRow("killed, key files cleaned away") << true;
}

void tst_Startup::startsAgainAfterKill()
{
    QFETCH(bool, cleanTemporaryFolder);
    if (!trayPresent())
        QSKIP("needs a tray");
    World world;
    QProcess first;
    world.start(first);
    QVERIFY(!waitForWindow(WindowTitle).isEmpty());
    first.kill(); // SIGKILL: the marker segment outlives the process
    QVERIFY(first.waitForFinished(5000));
    if (cleanTemporaryFolder) {
        const QDir tmp(world.tmp.path());
        const QStringList keys = tmp.entryList({"qipc_*"}, QDir::Files);
        QVERIFY(!keys.isEmpty());
        for (const QString &file : keys)
            QVERIFY(QFile::remove(tmp.filePath(file)));
    }

    QProcess again;
    world.start(again);
    QVERIFY(!waitForWindow(WindowTitle).isEmpty());
    QTest::qWait(200);
    QCOMPARE(again.state(), QProcess::Running);

    // And the recovered instance guards as before.
    world.expectRefusedInstance();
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
    world.start(app);
    QVERIFY(!waitForWindow(WindowTitle).isEmpty());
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

// Starting with the session: the entry in the XDG autostart folder and the
// checkable tray-menu action that writes, removes and shows it.

#include "storage/autostart.h"
#include "ui/gadget.h"
#include "tests/support/recordingreporter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestGadget : public Gadget
{
public:
    using Gadget::autostartAction;
    using Gadget::quitAction;
    using Gadget::trayMenu;
};

namespace {

// desktop-file-validate's verdict on a file; empty when it accepts it.
QString validationErrors(const QString &path)
{
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty())
        return "desktop-file-validate is missing (tools/install-deps.sh installs it)";
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(validator, {path});
    if (!p.waitForFinished(10000))
        return "desktop-file-validate did not finish";
    const QString out = QString::fromLocal8Bit(p.readAll());
    return p.exitCode() == 0 && !out.contains("error") ? QString() : out + " (exit " + QString::number(p.exitCode()) + ")";
}

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// What the user sees when opening the tray menu.
bool shownChecked(TestGadget &g)
{
    emit g.trayMenu->aboutToShow();
    return g.autostartAction->isChecked();
}

} // namespace

class tst_Autostart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entryFolder_data();
    void entryFolder();
    void actionWritesAndRemovesEntry();
    void menuFollowsChangesBehindItsBack();
    void execIsQuoted_data();
    void execIsQuoted();
    void unwritableFolderIsReported();

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
};

void tst_Autostart::init()
{
    QVERIFY(m_dir.isValid());
    m_home = qgetenv("HOME");
    m_config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/config").toLocal8Bit());
    QFile::remove(Autostart::entryPath());
}

void tst_Autostart::cleanup()
{
    qputenv("HOME", m_home);
    qputenv("XDG_CONFIG_HOME", m_config);
    Reporter::install(nullptr);
}

void tst_Autostart::entryFolder_data()
{
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_CONFIG_HOME set") << "/tmp/xdg" << "/tmp/xdg/autostart/sundrela-rididiri.desktop";
    QTest::newRow("unset: ~/.config") << "" << "/home/u/.config/autostart/sundrela-rididiri.desktop";
    // The XDG base directory rules say a relative value is to be ignored.
    QTest::newRow("relative: ~/.config") << "conf" << "/home/u/.config/autostart/sundrela-rididiri.desktop";
}

void tst_Autostart::entryFolder()
{
    QFETCH(QString, configHome);
    QFETCH(QString, expected);
    qputenv("HOME", "/home/u");
    if (configHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
    QCOMPARE(Autostart::entryPath(), expected);
}

void tst_Autostart::actionWritesAndRemovesEntry()
{
    TestGadget g;
    const QList<QAction *> actions = g.trayMenu->actions();
    const qsizetype at = actions.indexOf(g.autostartAction);
    QVERIFY(at > 0);
    QVERIFY(actions[at - 1]->isSeparator());
    QVERIFY(actions[at + 1]->isSeparator());
    QCOMPARE(actions.last(), g.quitAction);
    QCOMPARE(g.autostartAction->text(), QString("Jalankan saat login"));
    QVERIFY(g.autostartAction->isCheckable());
    QVERIFY(!shownChecked(g));

    g.autostartAction->trigger();
    QVERIFY(g.autostartAction->isChecked());
    const QString path = m_dir.path() + "/config/autostart/sundrela-rididiri.desktop";
    QFile entry(path);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    entry.close();
    QVERIFY(text.startsWith("[Desktop Entry]\n"));
    QVERIFY2(text.contains("\nExec=" + Autostart::installedExecutable().toUtf8() + "\n"), text.constData());
    QVERIFY(text.contains("\nType=Application\n"));
    const QString errors = validationErrors(path);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QVERIFY(shownChecked(g));

    g.autostartAction->trigger();
    QVERIFY(!g.autostartAction->isChecked());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!shownChecked(g));
}

void tst_Autostart::menuFollowsChangesBehindItsBack()
{
    TestGadget g;
    const QString path = Autostart::entryPath();
    QVERIFY(!shownChecked(g));

    writeFile(path, "[Desktop Entry]\nType=Application\nName=Sundrela Rididiri\nExec=sundrela-rididiri\n");
    QVERIFY(shownChecked(g));

    QVERIFY(QFile::remove(path));
    QVERIFY(!shownChecked(g));

    // Desktop settings switch an entry off instead of deleting it.
    writeFile(path, "[Desktop Entry]\nType=Application\nName=S\nExec=s\nHidden=true\n");
    QVERIFY(!shownChecked(g));
    writeFile(path, "[Desktop Entry]\nType=Application\nName=S\nExec=s\nX-GNOME-Autostart-enabled=false\n");
    QVERIFY(!shownChecked(g));
    // A key of that name in another group is not the entry's.
    writeFile(path, "[Desktop Entry]\nType=Application\nName=S\nExec=s\n[Desktop Action x]\nHidden=true\n");
    QVERIFY(shownChecked(g));

    // Checking a switched-off entry writes a working one over it.
    writeFile(path, "[Desktop Entry]\nType=Application\nName=S\nExec=s\nHidden=true\n");
    QVERIFY(!shownChecked(g));
    g.autostartAction->trigger();
    QVERIFY(g.autostartAction->isChecked());
    QVERIFY(Autostart().isEnabled());
    QVERIFY(shownChecked(g));
}

void tst_Autostart::execIsQuoted_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("execLine");
    QTest::newRow("plain") << "/usr/bin/sundrela-rididiri" << "Exec=/usr/bin/sundrela-rididiri";
    QTest::newRow("space") << "/opt/My Apps/sundrela-rididiri" << "Exec=\"/opt/My Apps/sundrela-rididiri\"";
    QTest::newRow("percent") << "/opt/100%/sundrela-rididiri" << "Exec=/opt/100%%/sundrela-rididiri";
    // Inside quotes " ` $ \ take a backslash, and the string value escapes
    // every backslash once more.
    QTest::newRow("quote and dollar") << "/opt/a \"b\" $c/s" << "Exec=\"/opt/a \\\\\"b\\\\\" \\\\$c/s\"";
}

void tst_Autostart::execIsQuoted()
{
    QFETCH(QString, executable);
    QFETCH(QString, execLine);
    Autostart autostart(executable);
    QVERIFY(autostart.setEnabled(true));
    QFile entry(Autostart::entryPath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    QVERIFY2(lines.contains(execLine), qPrintable(lines.join(" | ")));
    const QString errors = validationErrors(Autostart::entryPath());
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

void tst_Autostart::unwritableFolderIsReported()
{
    // A file where the configuration folder should be: the folder cannot
    // be made, whoever runs the test.
    writeFile(m_dir.path() + "/blocked", "x");
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/blocked").toLocal8Bit());
    RecordingReporter reporter;
    Reporter::install(&reporter);
    TestGadget g;
    g.autostartAction->trigger();
    QVERIFY(!g.autostartAction->isChecked());
    QCOMPARE(reporter.texts.size(), 1);
    QCOMPARE(reporter.severities.first(), Reporter::Severity::Warning);
    QVERIFY2(reporter.texts.first().contains(m_dir.path() + "/blocked/autostart"), qPrintable(reporter.texts.first()));
}

QTEST_MAIN(tst_Autostart)
#include "tst_autostart.moc"

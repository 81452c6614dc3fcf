#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/lockholder.h"

#include <libical/ical.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    qint64 milliseconds = 0;
};

// stdout goes to `outputFile` when one is given (a device, for instance).
Run runCli(const QStringList &arguments, const QString &home, const QString &outputFile = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile, QIODevice::Append);
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(SD_CLI_PATH), arguments);
    Run run;
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.milliseconds = clock.elapsed();
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The kind of what lies at `path`, not following a last symbolic link.
char kindOf(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return '-';
    if (S_ISFIFO(status.st_mode))
        return 'p';
    if (S_ISCHR(status.st_mode))
        return 'c';
    if (S_ISREG(status.st_mode))
        return 'f';
    return '?';
}

nlink_t linksOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_nlink : 0;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isOneLine(const QByteArray &text)
{
    return text.startsWith("sundrela-cli: ") && text.count('\n') == 1 && text.endsWith('\n');
}

} // namespace

class tst_CliFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void icsOutputKeepsWhatItWritesTo_data();
    void icsOutputKeepsWhatItWritesTo();
    void fullStandardOutput_data();
    void fullStandardOutput();
    void cutDatabase_data();
    void cutDatabase();
    void icsDatesOfEveryYear_data();
    void icsDatesOfEveryYear();
    void waitsBehindAHeldLock_data();
    void waitsBehindAHeldLock();
    void hostileText_data();
    void hostileText();
    void dewasaFindShowsTheYearsItStores();
    void killedWriterLeavesOldOrNew_data();
    void killedWriterLeavesOldOrNew();

private:
    QTemporaryDir m_home;
};

void tst_CliFaults::initTestCase()
{
    // caldav publish asks nothing on stdin; no server is reached here.
    qputenv("SUNDRELA_CALDAV_PASSWORD", "x");
    QVERIFY(m_home.isValid());
    QVERIFY(QFileInfo(QStringLiteral(SD_CLI_PATH)).isExecutable());
    // The database made once, so that the runs below only read it.
    QCOMPARE(runCli({"day", "2026-01-01"}, m_home.path()).exitCode, 0);
}

void tst_CliFaults::icsOutputKeepsWhatItWritesTo_data()
{
    QTest::addColumn<QString>("kind"); // fifo, null, full, hardlink, regular
    QTest::addColumn<int>("exitCode");
    QTest::newRow("FIFO: the reader gets the calendar") << "fifo" << 0;
    QTest::newRow("character device like /dev/null") << "null" << 0;
    QTest::newRow("character device like /dev/full") << "full" << 1;
    // Replaced whole like any regular file (as the PDF is): the other name
    // keeps the old text, never a part of the new one.
    QTest::newRow("hard-linked file: this name gets the new text") << "hardlink" << 0;
    QTest::newRow("regular file, replaced whole") << "regular" << 0;
}

void tst_CliFaults::icsOutputKeepsWhatItWritesTo()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    const QString target = dir.filePath("calendar.ics");
    const QByteArray path = QFile::encodeName(target);
    const QStringList arguments = {"ics", "2026-01-01", "2026-01-31", "--output", target};

    if (kind == "null" || kind == "full") {
        // The test's own devices: the machine's are never written over.
        if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, kind == "null" ? 3 : 7)) != 0)
            QSKIP("cannot make a character device here (needs CAP_MKNOD)");
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old\n");
        file.close();
        if (kind == "hardlink")
            QCOMPARE(::link(path.constData(), QFile::encodeName(dir.filePath("second.ics")).constData()), 0);
    }
    const char before = kindOf(target);

    QProcess reader;
    if (kind == "fifo") {
        reader.setStandardOutputFile(dir.filePath("read.ics"));
        reader.start("cat", {target});
        QVERIFY(reader.waitForStarted());
    }
    const Run run = runCli(arguments, m_home.path());
    if (kind == "fifo" && !reader.waitForFinished(5000))
        reader.kill(), reader.waitForFinished();

    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(kindOf(target), before);
    if (exitCode != 0) {
        QVERIFY2(isOneLine(run.err), run.err.constData());
        QVERIFY2(run.err.contains(path), run.err.constData());
        return;
    }
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    if (kind == "fifo")
        QVERIFY(contentOf(dir.filePath("read.ics")).startsWith("BEGIN:VCALENDAR"));
    if (kind == "hardlink") {
        QCOMPARE(linksOf(target), nlink_t(1));
        QCOMPARE(contentOf(dir.filePath("second.ics")), QByteArray("old\n"));
    }
    if (kind == "regular" || kind == "hardlink")
        QVERIFY(contentOf(target).startsWith("BEGIN:VCALENDAR"));
}

void tst_CliFaults::fullStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("day") << QStringList{"day", "2026-01-01"};
    QTest::newRow("day --json") << QStringList{"day", "2026-01-01", "--json"};
    QTest::newRow("day --csv") << QStringList{"day", "2026-01-01", "--csv"};
    QTest::newRow("day --fields") << QStringList{"day", "2026-01-01", "--fields", "wuku"};
    QTest::newRow("days") << QStringList{"days", "2026-01-01", "2026-01-03"};
    QTest::newRow("days, a year of JSON") << QStringList{"days", "2026-01-01", "2026-12-31", "--json"};
    QTest::newRow("days --csv") << QStringList{"days", "2026-01-01", "2026-01-03", "--csv"};
    QTest::newRow("events search") << QStringList{"events", "search", "galungan"};
    QTest::newRow("events search --json") << QStringList{"events", "search", "", "--json"};
    QTest::newRow("events month") << QStringList{"events", "month", "2026-03"};
    QTest::newRow("events month --json") << QStringList{"events", "month", "2026-03", "--json"};
    QTest::newRow("ics") << QStringList{"ics", "2026-01-01", "2026-01-31"};
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("pdf --help") << QStringList{"pdf", "--help"};
}

void tst_CliFaults::fullStandardOutput()
{
    QFETCH(QStringList, arguments);
    const Run run = runCli(arguments, m_home.path(), QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(isOneLine(run.err), run.err.constData());
    QVERIFY2(run.err.contains("standard output"), run.err.constData());
}

void tst_CliFaults::cutDatabase_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("arguments");
    const QList<QStringList> commands = {{"day", "2026-01-01", "--json"},
                                         {"events", "search", "galungan"},
                                         {"ics", "2026-01-01", "2026-01-31"},
                                         {"pdf", "2026-01"},
                                         {"dewasa", "find", "pawiwahan", "2026-01-01", "2026-12-31"},
                                         {"otonan", "2026-01-01"},
                                         {"caldav", "publish", "http://127.0.0.1:9/", "--user", "wayan"}};
    for (int length : {1, 50, 99, 100, 5000})
        for (const QStringList &command : commands)
            QTest::addRow("%d bytes, %s", length, qPrintable(command.first())) << length << command;
}

void tst_CliFaults::cutDatabase()
{
    QFETCH(int, length);
    QFETCH(QStringList, arguments);
    QTemporaryDir home;
    QCOMPARE(runCli({"day", "2026-01-01"}, home.path()).exitCode, 0);
    const QString folder = home.path() + "/Sundrela/SundrelaRididiri";
    const QString path = folder + "/events.db";
    QVERIFY(QFile::resize(path, length));
    const QByteArray before = contentOf(path);

    const Run run = runCli(arguments, home.path());
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QCOMPARE(run.err.count(QFile::encodeName(path)), 1);
    // The message box's own advice means nothing on a terminal.
    QVERIFY2(!run.err.contains("Cancel"), run.err.constData());
    QCOMPARE(contentOf(path), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"events.db"});
}

void tst_CliFaults::icsDatesOfEveryYear_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::newRow("across 3000/3001") << QDate(3000, 12, 30) << QDate(3001, 1, 2);
    QTest::newRow("3001-06-01") << QDate(3001, 6, 1) << QDate(3001, 6, 1);
    QTest::newRow("0001-01-01, the first day") << QDate(1, 1, 1) << QDate(1, 1, 3);
    QTest::newRow("9999-12-31, the last day") << QDate(9999, 12, 29) << QDate(9999, 12, 31);
    QTest::newRow("2026, the stored years") << QDate(2026, 1, 1) << QDate(2026, 1, 3);
}

// Every day gets its Balinese date entry; each entry is parsed back by
// libical as an all-day date on its day.
void tst_CliFaults::icsDatesOfEveryYear()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    const Run run = runCli({"ics", from.toString(Qt::ISODate), to.toString(Qt::ISODate),
                            "--balinese-dates"},
                           m_home.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    for (const QByteArray &line : run.out.split('\n')) {
        if (line.startsWith("DTSTART") || line.startsWith("DTEND"))
            QVERIFY2(line.contains(";VALUE=DATE:"), line.constData());
    }

    icalcomponent *calendar = icalparser_parse_string(run.out.constData());
    QVERIFY(calendar);
    QSet<QDate> days;
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(c);
        const QDate day(start.year, start.month, start.day);
        QVERIFY2(start.is_date && day >= from && day <= to,
                 icalcomponent_as_ical_string(c));
        if (QString::fromUtf8(icalcomponent_get_uid(c)).startsWith("day-"))
            days.insert(day);
        // An all-day date without an end lasts that day (RFC 5545 3.6.1):
        // the day after 9999-12-31 has no four-digit year.
        icalproperty *end = icalcomponent_get_first_property(c, ICAL_DTEND_PROPERTY);
        if (day == QDate(9999, 12, 31)) {
            QVERIFY(!end);
            continue;
        }
        QVERIFY(end);
        const icaltimetype endTime = icalproperty_get_dtend(end);
        QVERIFY(endTime.is_date);
        QCOMPARE(QDate(endTime.year, endTime.month, endTime.day), day.addDays(1));
    }
    icalcomponent_free(calendar);
    QCOMPARE(days.size(), from.daysTo(to) + 1);
}

void tst_CliFaults::waitsBehindAHeldLock_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("releaseAfter"); // ms; -1: held to the end
    QTest::addColumn<bool>("waits");
    // Three years missing from the file, each to be stored under the lock.
    const QStringList missingYears = {"days", "3001-01-01", "3003-12-31", "--json"};
    QTest::newRow("held throughout") << missingYears << -1 << true;
    QTest::newRow("released after 4 s") << missingYears << 4000 << true;
    // A stored year is only read: the lock is no reason to wait.
    QTest::newRow("stored year") << QStringList{"days", "2026-01-01", "2026-12-31", "--json"} << -1
                                 << false;
    QTest::newRow("events month") << QStringList{"events", "month", "2026-03"} << -1 << false;
    // Every command that may store a year says that it waits.
    const QString pdf = QDir::temp().filePath(QStringLiteral("sundrela-lock-%1.pdf").arg(QCoreApplication::applicationPid()));
    QTest::newRow("pdf") << QStringList{"pdf", "3002-02", "--output", pdf} << -1 << true;
    QTest::newRow("dewasa find") << QStringList{"dewasa", "find", "dewa-yadnya", "3001-01-01", "3003-12-31", "--json"}
                                 << -1 << true;
    QTest::newRow("otonan") << QStringList{"otonan", "3002-06-01", "--count", "2", "--json"} << -1 << true;
}

// Times are measured from the start of the run; the longest wait is what a
// user meets: the figure printed with -v2.
void tst_CliFaults::waitsBehindAHeldLock()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, releaseAfter);
    QFETCH(bool, waits);
    QTemporaryDir home;
    QCOMPARE(runCli({"day", "2026-01-01"}, home.path()).exitCode, 0);
    const Run free = runCli(arguments, home.path());
    QCOMPARE(free.exitCode, 0);
    QTemporaryDir other; // the same years again, missing again
    QCOMPARE(runCli({"day", "2026-01-01"}, other.path()).exitCode, 0);
    const QString file = other.path() + "/Sundrela/SundrelaRididiri/events.db";

    testlock::LockHolder holder;
    QVERIFY(holder.hold(file));
    if (releaseAfter >= 0)
        QTimer::singleShot(releaseAfter, [&holder] { holder.release(); });
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", other.path());
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(SD_CLI_PATH), arguments);
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 60000);
    const qint64 took = clock.elapsed();
    holder.release();
    qInfo("%s took %lld ms behind the lock", qPrintable(arguments.join(' ')), took);

    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), free.out);
    const QByteArray err = process.readAllStandardError();
    if (!waits) {
        QVERIFY2(err.isEmpty(), err.constData());
        QVERIFY(took < 5000);
        return;
    }
    // Said once, naming the file and the longest wait.
    QVERIFY2(isOneLine(err), err.constData());
    QVERIFY2(err.contains(QFile::encodeName(file)) && err.contains("10 s"), err.constData());
    QVERIFY2(took < 14000, qPrintable(QString::number(took)));
    if (releaseAfter >= 0) {
        QVERIFY(took < releaseAfter + 3000);
        // Once the lock was free the years were stored.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("select count(*) from PivotSasih where year between 3001 and 3003"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 3);
    }
}

// Events whose names a spreadsheet, a terminal or a calendar could misread.
void tst_CliFaults::hostileText_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("present"); // in stdout, or stderr on failure
    QTest::addColumn<QStringList>("absent");  // as a line of its own in stdout
    const QString home = m_home.path();
    QTest::newRow("search %") << QStringList{"events", "search", "%"} << 0
                              << QStringList{"page 1 of 1", "Diskon 50% hari ini"}
                              << QStringList{"2. "};
    QTest::newRow("search _") << QStringList{"events", "search", "_"} << 0
                              << QStringList{"page 1 of 1", "nama_berkas"} << QStringList{"2. "};
    QTest::newRow("search -x after --") << QStringList{"events", "search", "--", "-x"} << 0
                                        << QStringList{"page 1 of 1", "Potong -x"} << QStringList{"2. "};
    QTest::newRow("line breaks in a name, search")
        << QStringList{"events", "search", "Baris"} << 0 << QStringList{"Baris\\nPalsu\\r\\0x"}
        << QStringList{"Palsu", "x", "Palsu\\r\\0x"};
    QTest::newRow("line breaks in a name, month")
        << QStringList{"events", "month", "2026-05"} << 0 << QStringList{"Baris\\nPalsu"}
        << QStringList{"Palsu", "x"};
    QTest::newRow("line breaks in a name, day")
        << QStringList{"day", "2026-05-05"} << 0 << QStringList{"Baris\\nPalsu"}
        << QStringList{"Palsu", "x"};
    // libical drops the CR itself; the NUL would have ended the name.
    QTest::newRow("NUL in a name, ics")
        << QStringList{"ics", "2026-05-05", "2026-05-05"} << 0
        << QStringList{"SUMMARY:Baris\\nPalsux\r\n"} << QStringList{};
    QTest::newRow("formula in a CSV cell")
        << QStringList{"day", "2026-05-07", "--csv", "--fields", "date,pawukonDay,events"} << 0
        << QStringList{"2026-05-07,", ",\"'=HYPERLINK(\"\"x\"\")\""} << QStringList{};
    // OWASP's CSV injection advice: a TAB or CR may come before the formula.
    QTest::newRow("TAB before a formula in a CSV cell")
        << QStringList{"day", "2026-05-12", "--csv", "--fields", "date,events"} << 0
        << QStringList{"2026-05-12,'\t=SUM(A1)\r\n"} << QStringList{};
    QTest::newRow("CR before a formula in a CSV cell")
        << QStringList{"day", "2026-05-13", "--csv", "--fields", "date,events"} << 0
        << QStringList{"2026-05-13,\"'\r@x\"\r\n"} << QStringList{};
    QTest::newRow("TAB before a number in a CSV cell")
        << QStringList{"day", "2026-05-06", "--csv", "--fields", "date,events"} << 0
        << QStringList{"2026-05-06,'\t-5\r\n"} << QStringList{};
    QTest::newRow("page out of range")
        << QStringList{"events", "search", "a", "--page", "99999999999"} << 2
        << QStringList{"99999999999", "out of range"} << QStringList{};
    QTest::newRow("output folder missing")
        << QStringList{"ics", "2026-01-01", "2026-01-02", "--output", home + "/no/such/x.ics"} << 1
        << QStringList{home + "/no/such/x.ics"} << QStringList{};
}

void tst_CliFaults::hostileText()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const QString file = m_home.path() + "/Sundrela/SundrelaRididiri/events.db";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "hostile");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("select count(*) from Events where ID >= 900"));
        QVERIFY(query.next());
        if (query.value(0).toInt() == 0) {
            const QList<std::pair<QString, int>> rows = {
                {QStringLiteral("Diskon 50% hari ini"), 4},
                {QStringLiteral("nama_berkas"), 4},
                {QStringLiteral("Potong -x"), 4},
                {QStringLiteral("Baris\nPalsu\r") + QChar(0) + QStringLiteral("x"), 5},
                {QStringLiteral("=HYPERLINK(\"x\")"), 7},
                {QStringLiteral("\t=SUM(A1)"), 12},
                {QStringLiteral("\r@x"), 13},
                {QStringLiteral("\t-5"), 6}}; // a day with no holiday of its own
            int id = 900;
            for (const auto &row : rows) {
                QSqlQuery insert(db);
                QVERIFY(insert.prepare(
                    "INSERT INTO Events(ID, Nama, Deskripsi, TipeEvent, TipeLibur, TanggalMasehi, "
                    "BulanMasehi, TahunMasehi, EkaWara, DwiWara, TriWara, CaturWara, PancaWara, "
                    "SadWara, SaptaWara, AstaWara, SangaWara, DasaWara, Wuku, TanggalCaka, "
                    "TipeCaka, BulanCaka, TahunCaka) VALUES (?, ?, '', 1, 1, ?, 5, 2026, -1, -1, "
                    "-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)"));
                insert.addBindValue(id++);
                insert.addBindValue(row.first);
                insert.addBindValue(row.second);
                QVERIFY(insert.exec());
            }
        }
    }
    QSqlDatabase::removeDatabase("hostile");

    const Run run = runCli(arguments, m_home.path());
    QCOMPARE(run.exitCode, exitCode);
    const QString out = QString::fromUtf8(exitCode == 0 ? run.out : run.err);
    for (const QString &text : present)
        QVERIFY2(out.contains(text), qPrintable(text + " not in:\n" + out));
    const QStringList lines = QString::fromUtf8(run.out).split(QRegularExpression("[\r\n]"));
    for (const QString &text : absent)
        QVERIFY2(!lines.contains(text) && !out.contains(QChar(0)), qPrintable(text + " in:\n" + out));
    if (exitCode != 0)
        QVERIFY2(isOneLine(run.err), run.err.constData());
}

// The first search over centuries stores every year's reckoning; on a
// terminal (here the pseudo-terminal of script(1)) it shows how far it is.
void tst_CliFaults::dewasaFindShowsTheYearsItStores()
{
    QTemporaryDir home;
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    script.setProcessEnvironment(environment);
    script.start("script", {"-qec", QStringLiteral("%1 dewasa find pawiwahan 3100-01-01 3899-12-31 --json >/dev/null")
                                         .arg(QStringLiteral(SD_CLI_PATH)),
                            "/dev/null"});
    if (!script.waitForStarted())
        QSKIP("script(1) is not installed");
    QVERIFY(script.waitForFinished(300000));
    const QByteArray terminal = script.readAllStandardOutput();
    QVERIFY2(terminal.contains(" of 800 years ("), terminal.constData());
}

void tst_CliFaults::killedWriterLeavesOldOrNew_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("end"); // how a complete file ends
    QTest::addColumn<int>("killAfter"); // ms
    const QStringList ics = {"ics", "1900-01-01", "2100-12-31", "--balinese-dates", "--output"};
    const QStringList pdf = {"pdf", "2026", "--first-page", "--output"};
    for (int ms : {150, 400, 900, 2000}) {
        QTest::addRow("ics, killed after %d ms", ms) << ics << QByteArray("END:VCALENDAR\r\n") << ms;
        QTest::addRow("pdf, killed after %d ms", ms) << pdf << QByteArray("%%EOF\n") << ms;
    }
}

// SIGKILL while the file is written: the target (hard-linked to a second
// name) holds the old text or the whole new one; the second name the old.
void tst_CliFaults::killedWriterLeavesOldOrNew()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, end);
    QFETCH(int, killAfter);
    QTemporaryDir dir;
    const QString target = dir.filePath("out");
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old\n");
    file.close();
    QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(dir.filePath("second")).constData()), 0);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SD_CLI_PATH), arguments << target);
    QVERIFY(process.waitForStarted());
    QTest::qWait(killAfter);
    process.kill();
    process.waitForFinished();
    const QByteArray content = contentOf(target);
    QVERIFY2(content == "old\n" || content.endsWith(end), content.right(40).constData());
    QCOMPARE(contentOf(dir.filePath("second")), QByteArray("old\n"));
}

QTEST_GUILESS_MAIN(tst_CliFaults)
#include "tst_clifaults.moc"

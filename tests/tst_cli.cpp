#include "tests/support/indonesiannames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runCli(const QStringList &arguments, const QString &home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SD_CLI_PATH), arguments);
    Run run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Every key a day carries, in the order the tool writes them; "sasihName2"
// follows "sasihMonth2" only on a day whose second number opens a month.
const QStringList DayKeys = {
    "date", "pawukonDay", "wuku", "wukuName", "wukuDeityName",
    "ekaWara", "ekaWaraName", "dwiWara", "dwiWaraName", "triWara", "triWaraName",
    "caturWara", "caturWaraName", "pancaWara", "pancaWaraName", "sadWara", "sadWaraName",
    "saptaWara", "saptaWaraName", "astaWara", "astaWaraName", "sangaWara", "sangaWaraName",
    "dasaWara", "dasaWaraName", "sasihDay", "penanggal", "sasihDay2", "penanggal2",
    "sasihMonth", "sasihName", "sasihMonth2", "sasihYear", "purnama", "tilem", "ngunaratri",
    "ingkel", "ingkelName", "jejepan", "jejepanName", "lintang", "lintangName",
    "watekMadya", "watekMadyaName", "watekAlit", "watekAlitName", "pangarasan",
    "pangarasanName", "pancasuda", "pancasudaName", "rakam", "rakamName", "zodiak",
    "zodiakName", "ekaJalaRsi", "ekaJalaRsiName", "ekaJalaRsiMeaning", "urip", "dewasa",
    "events"};

QStringList dayKeys(bool withSecondMonth)
{
    QStringList keys = DayKeys;
    if (withSecondMonth)
        keys.insert(keys.indexOf("sasihMonth2") + 1, "sasihName2");
    return keys;
}

bool isNameOfCode(const QString &key)
{
    return key == "sasihName" || key == "sasihName2"
        || (key.endsWith("Name") && DayKeys.contains(key.chopped(4)));
}

// The key holding the display name of a code, if it has one.
QString nameKeyOf(const QString &key)
{
    if (key == "sasihMonth")
        return "sasihName";
    if (key == "sasihMonth2")
        return "sasihName2";
    return key + "Name";
}

QJsonObject parseLine(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

// The keys of a JSON line in their written order.
QStringList keysInOrder(const QByteArray &line)
{
    QStringList keys;
    const QJsonObject object = parseLine(line);
    qsizetype from = 0;
    while (true) {
        const qsizetype quote = line.indexOf('"', from);
        if (quote < 0)
            break;
        const qsizetype end = line.indexOf('"', quote + 1);
        const QString text = QString::fromUtf8(line.mid(quote + 1, end - quote - 1));
        if (line.mid(end + 1, 1) == ":" && object.contains(text))
            keys << text;
        from = end + 1;
    }
    return keys;
}

// Rows of RFC 4180 text: fields split at commas outside quotes, "" inside
// quotes standing for one quote, rows ending in CRLF. Empty when the text
// breaks those rules.
QList<QStringList> parseCsv(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == '"' && text.mid(i + 1, 1) == '"') {
                field += c;
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.isEmpty()) {
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\r' && text.mid(i + 1, 1) == '\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else if (c == '"' || c == '\r' || c == '\n') {
            return {};
        } else {
            field += c;
        }
    }
    if (quoted || !field.isEmpty() || !row.isEmpty())
        return {}; // the last row must end in CRLF
    return rows;
}

// A cell as the CSV form should show a JSON value.
QString csvTextOf(const QJsonValue &value)
{
    if (value.isUndefined())
        return QString();
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    if (value.isDouble())
        return QString::number(value.toInt());
    if (value.isArray()) {
        QStringList names;
        for (const QJsonValue item : value.toArray()) {
            const QJsonObject object = item.toObject();
            names << object.value(object.contains("name") ? "name" : "nama").toString();
        }
        return names.join("; ");
    }
    return value.toString();
}

// Adds an event to the database of `home` on `day` of `month` every year.
bool addGregorianEvent(const QString &home, const QString &nama, const QString &deskripsi,
                       int day, int month)
{
    const QString file = home + "/Sundrela/SundrelaRididiri/events.db";
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "add");
        db.setDatabaseName(file);
        QSqlQuery insert(db);
        ok = db.open()
            && insert.prepare(
                "INSERT INTO Events(Nama, Deskripsi, TipeEvent, TipeLibur, TanggalMasehi, "
                "BulanMasehi, TahunMasehi, EkaWara, DwiWara, TriWara, CaturWara, PancaWara, "
                "SadWara, SaptaWara, AstaWara, SangaWara, DasaWara, Wuku, TanggalCaka, "
                "TipeCaka, BulanCaka, TahunCaka) VALUES (?, ?, 2, 3, ?, ?, -1, -1, -1, -1, -1, "
                "-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)");
        insert.addBindValue(nama);
        insert.addBindValue(deskripsi);
        insert.addBindValue(day);
        insert.addBindValue(month);
        ok = ok && insert.exec();
    }
    QSqlDatabase::removeDatabase("add");
    return ok;
}

} // namespace

class tst_Cli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void workedDays_data();
    void workedDays();
    void readableDay();
    void namesAndDewasa_data();
    void namesAndDewasa();
    void daysAreOneLineEach_data();
    void daysAreOneLineEach();
    void dayEvents_data();
    void dayEvents();
    void eventsMonth_data();
    void eventsMonth();
    void eventsSearch_data();
    void eventsSearch();
    void searchTextChangesNothing();
    void selectedFields_data();
    void selectedFields();
    void csvRows();
    void csvRoundTrip();
    void unknownFields();
    void icsCommand();
    void holidaysCommand();
    void progressOnlyOnATerminal();
    void usesTheDatabaseOfHome();
    void concurrentRunsStoreEachYearOnce_data();
    void concurrentRunsStoreEachYearOnce();
    void help();
    void badInput_data();
    void badInput();
    void unusableHome();

private:
    QTemporaryDir m_home;
};

void tst_Cli::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(QFileInfo(QStringLiteral(SD_CLI_PATH)).isExecutable());
}

void tst_Cli::workedDays_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QByteArray>("expected"); // the keys that the row pins down

    // Pawukon worked days (pivot 24 April 2011).
    QTest::newRow("2011-04-24 day 1") << "2011-04-24"
        << QByteArray(R"({"pawukonDay":1,"wuku":0,"ekaWara":-1,"dwiWara":5,"triWara":9,
            "caturWara":6,"pancaWara":9,"sadWara":7,"saptaWara":5,"astaWara":6,"sangaWara":5,
            "dasaWara":6})");
    QTest::newRow("2011-04-23 day 210") << "2011-04-23"
        << QByteArray(R"({"pawukonDay":210,"wuku":29,"ekaWara":-1,"dwiWara":5,"triWara":7,
            "caturWara":8,"pancaWara":5,"sadWara":3,"saptaWara":9,"astaWara":4,"sangaWara":18,
            "dasaWara":6})");
    QTest::newRow("2011-07-05 day 73") << "2011-07-05"
        << QByteArray(R"({"pawukonDay":73,"wuku":10,"ekaWara":1,"dwiWara":4,"triWara":9,
            "caturWara":1,"pancaWara":4,"sadWara":7,"saptaWara":3,"astaWara":1,"sangaWara":4,
            "dasaWara":8})");
    QTest::newRow("2011-07-06 day 74") << "2011-07-06"
        << QByteArray(R"({"pawukonDay":74,"wuku":10,"ekaWara":1,"dwiWara":4,"triWara":4,
            "caturWara":8,"pancaWara":8,"sadWara":6,"saptaWara":7,"astaWara":4,"sangaWara":6,
            "dasaWara":2})");

    // Sasih worked days (pivot 5 March 2011, penanggal 1 Kadasa 1933).
    QTest::newRow("2011-02-01 panglong 13/14") << "2011-02-01"
        << QByteArray(R"({"sasihDay":13,"penanggal":false,"sasihDay2":14,"penanggal2":false,
            "sasihMonth":8,"sasihMonth2":-1,"sasihYear":1932,"ngunaratri":true,
            "purnama":false,"tilem":false})");
    QTest::newRow("2011-02-03 penanggal 1 Kasanga") << "2011-02-03"
        << QByteArray(R"({"sasihDay":1,"penanggal":true,"sasihMonth":9,"sasihYear":1932,
            "ngunaratri":false})");
    QTest::newRow("2011-03-05 the pivot") << "2011-03-05"
        << QByteArray(R"({"sasihDay":1,"penanggal":true,"sasihDay2":0,"sasihMonth":10,
            "sasihMonth2":-1,"sasihYear":1933,"ngunaratri":false})");
    QTest::newRow("2011-04-05 penanggal 2/3") << "2011-04-05"
        << QByteArray(R"({"sasihDay":2,"penanggal":true,"sasihDay2":3,"penanggal2":true,
            "sasihMonth":11,"sasihYear":1933,"ngunaratri":true})");
    QTest::newRow("2011-06-02 Mala Sadha") << "2011-06-02"
        << QByteArray(R"({"sasihDay":1,"penanggal":true,"sasihMonth":14,"sasihYear":1933})");
    QTest::newRow("2011-07-01 Kasa, same Saka year") << "2011-07-01"
        << QByteArray(R"({"sasihDay":1,"penanggal":true,"sasihMonth":1,"sasihYear":1933})");
    QTest::newRow("2011-10-11 Purnama on the second number") << "2011-10-11"
        << QByteArray(R"({"sasihDay":14,"penanggal":true,"sasihDay2":15,"penanggal2":true,
            "sasihMonth":4,"sasihYear":1933,"purnama":true,"tilem":false,"ngunaratri":true})");

    // Across Kasanga into Kadasa the Saka year turns on Nyepi, the day after
    // the double day.
    QTest::newRow("2020-03-24 panglong 15/penanggal 1") << "2020-03-24"
        << QByteArray(R"({"sasihDay":15,"penanggal":false,"sasihDay2":1,"penanggal2":true,
            "sasihMonth":9,"sasihMonth2":10,"sasihYear":1941,"tilem":true,"purnama":false,
            "ngunaratri":true})");
    QTest::newRow("2020-03-25 penanggal 2 Kadasa") << "2020-03-25"
        << QByteArray(R"({"sasihDay":2,"penanggal":true,"sasihMonth":10,"sasihMonth2":-1,
            "sasihYear":1942,"ngunaratri":false})");
    // One lunar day is dropped at 1 January 2000; the month is Kanem.
    QTest::newRow("1999-12-31 panglong 8") << "1999-12-31"
        << QByteArray(R"({"sasihDay":8,"penanggal":false,"sasihMonth":6,"sasihYear":1921})");
    QTest::newRow("2000-01-01 panglong 10") << "2000-01-01"
        << QByteArray(R"({"sasihDay":10,"penanggal":false,"sasihMonth":6,"sasihYear":1921,
            "ngunaratri":false})");
}

void tst_Cli::workedDays()
{
    QFETCH(QString, date);
    QFETCH(QByteArray, expected);

    const Run run = runCli({"day", date, "--json"}, m_home.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QVERIFY(run.out.endsWith('\n'));
    QCOMPARE(run.out.count('\n'), 1);
    const QJsonObject day = parseLine(run.out);
    QCOMPARE(keysInOrder(run.out.trimmed()), dayKeys(day.value("sasihMonth2").toInt() != -1));
    QCOMPARE(day.value("date").toString(), date);
    const QJsonObject pinned = parseLine(expected);
    QVERIFY(!pinned.isEmpty());
    for (auto it = pinned.begin(); it != pinned.end(); ++it)
        QVERIFY2(day.value(it.key()) == it.value(),
                 qPrintable(it.key() + ": " + QJsonDocument(day).toJson(QJsonDocument::Compact)));
}

void tst_Cli::readableDay()
{
    for (const QString date : {"2011-10-11", "2020-03-24", "2011-07-06"}) {
        const Run json = runCli({"day", date, "--json"}, m_home.path());
        const Run text = runCli({"day", date}, m_home.path());
        QCOMPARE(text.exitCode, 0);
        QVERIFY(text.err.isEmpty());
        const QJsonObject day = parseLine(json.out);
        const bool second = day.value("ngunaratri").toBool();

        // One "key: value" line per key that is not itself a name, in the
        // JSON order; a code shows its name, the dewasa items their names.
        QStringList expectedKeys;
        for (const QString &key : dayKeys(day.contains("sasihName2")))
            if (!isNameOfCode(key))
                expectedKeys << key;
        if (!second)
            expectedKeys.removeAll("sasihDay2"), expectedKeys.removeAll("penanggal2");
        if (!day.contains("sasihName2"))
            expectedKeys.removeAll("sasihMonth2");
        if (day.value("events").toArray().isEmpty())
            expectedKeys.removeAll("events");
        const QList<QByteArray> lines = text.out.trimmed().split('\n');
        QStringList keys;
        for (const QByteArray &line : lines) {
            const QString key = QString::fromUtf8(line.left(line.indexOf(':')));
            const QString value = QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
            keys << key;
            const QJsonValue code = day.value(key);
            if (day.contains(nameKeyOf(key))) {
                QCOMPARE(value, day.value(nameKeyOf(key)).toString().trimmed());
            } else if (code.isBool()) {
                QCOMPARE(value, QString(code.toBool() ? "yes" : "no"));
            } else if (code.isDouble()) {
                QCOMPARE(value.toInt(), code.toInt());
            } else if (code.isArray()) {
                QStringList names;
                for (const QJsonValue item : code.toArray())
                    names << item.toObject().value(key == "events" ? "nama" : "name").toString();
                QCOMPARE(value, names.join(", "));
            } else {
                QCOMPARE(value, code.toString().trimmed());
            }
        }
        QCOMPARE(keys, expectedKeys);
    }
}

// Names stand beside the codes, and the dewasa list holds the day's items
// with the two month-wide ones.
void tst_Cli::namesAndDewasa_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("2011-07-06 Buda Kliwon Dungulan") << "2011-07-06"
        << QByteArray(R"({"wukuName":"Dungulan","wukuDeityName":"Kamajaya","ekaWaraName":"Luang",
            "dwiWaraName":"Pepet","triWaraName":"Beteng","caturWaraName":"Menala",
            "pancaWaraName":"Kliwon","sadWaraName":"Aryang","saptaWaraName":"Buda",
            "astaWaraName":"Uma","sangaWaraName":"Tulus","dasaWaraName":"Manuh",
            "sasihName":"Kasa","urip":15})");
    QTest::newRow("2011-04-24 Redite Sinta") << "2011-04-24"
        << QByteArray(R"({"ekaWara":-1,"ekaWaraName":" - ","jejepan":1,"jejepanName":"Mina",
            "lintang":0,"lintangName":"Gajah","urip":14,"watekMadya":4,"watekMadyaName":"Suku",
            "watekAlit":2,"watekAlitName":"Gajah","pangarasan":4,
            "pangarasanName":"Lakuning Rembulan","pancasuda":1,"pancasudaName":"Wisesa Segara",
            "rakam":0,"rakamName":"Nuju Pati","ekaJalaRsi":23,"ekaJalaRsiName":"Suka Pinanggih",
            "ekaJalaRsiMeaning":"Menemukan kesenangan","ingkel":0,"ingkelName":"Wong",
            "zodiak":5,"zodiakName":"Taurus"})");
    QTest::newRow("2020-03-24 two months") << "2020-03-24"
        << QByteArray(R"({"sasihName":"Kasanga","sasihMonth2":10,"sasihName2":"Kadasa"})");
}

void tst_Cli::namesAndDewasa()
{
    QFETCH(QString, date);
    QFETCH(QByteArray, expected);
    const Run run = runCli({"day", date, "--json"}, m_home.path());
    QCOMPARE(run.exitCode, 0);
    const QJsonObject day = parseLine(run.out);
    const QJsonObject pinned = parseLine(expected);
    QVERIFY(!pinned.isEmpty());
    for (auto it = pinned.begin(); it != pinned.end(); ++it)
        QVERIFY2(day.value(it.key()) == it.value(), qPrintable(it.key()));

    // Ascending, each once, named; 172 exactly on a day of a month that
    // holds a double day joining a 15th and a 1st (24 March 2020 is one).
    const QJsonArray dewasa = day.value("dewasa").toArray();
    QVERIFY(!dewasa.isEmpty());
    int previous = -1;
    bool anglawean = false;
    for (const QJsonValue item : dewasa) {
        const int index = item.toObject().value("index").toInt();
        QVERIFY(index > previous);
        QVERIFY(!item.toObject().value("name").toString().isEmpty());
        previous = index;
        anglawean = anglawean || index == 172;
    }
    QCOMPARE(anglawean, date == "2020-03-24");
}

void tst_Cli::daysAreOneLineEach_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("across the double day of 2020") << "2020-03-22" << "2020-03-26";
    // Two loaded years, and the dropped lunar day between them.
    QTest::newRow("across 2000") << "1999-12-30" << "2000-01-02";
    QTest::newRow("a single day") << "2011-07-05" << "2011-07-05";
    // Month-wide dewasa items decided once per sasih must match each day's.
    QTest::newRow("across two sasih") << "2011-06-25" << "2011-07-08";
}

void tst_Cli::daysAreOneLineEach()
{
    QFETCH(QString, from);
    QFETCH(QString, to);

    const Run run = runCli({"days", from, to, "--json"}, m_home.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    const QDate first = QDate::fromString(from, Qt::ISODate);
    QCOMPARE(lines.size(), first.daysTo(QDate::fromString(to, Qt::ISODate)) + 1);
    // Each line is what "day" prints for that date.
    for (int i = 0; i < lines.size(); ++i) {
        const QString date = first.addDays(i).toString(Qt::ISODate);
        const Run single = runCli({"day", date, "--json"}, m_home.path());
        QCOMPARE(lines.at(i) + '\n', single.out);
    }
}

// The events of a day: those that fall on it, ascending by ID, names filled
// in for the day.
void tst_Cli::dayEvents_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QList<int>>("ids");      // among the day's events
    QTest::addColumn<QStringList>("names");   // their names, in that order

    QTest::newRow("Nyepi, the pivot") << "2011-03-05" << QList<int>{112}
                                      << QStringList{"Hari Raya Nyepi (Tahun Baru Caka 1933)"};
    QTest::newRow("Galungan") << "2011-07-06" << QList<int>{105} << QStringList{"Hari Raya Galungan"};
    QTest::newRow("new year") << "2024-01-01" << QList<int>{1} << QStringList{"Tahun Baru 2024"};
    // Panglong 15 / penanggal 1: the tilem of Kasanga, Tawur Agung Kesanga;
    // Nyepi is kept the next day.
    QTest::newRow("double day of 2020") << "2020-03-24" << QList<int>{112, 131, 164}
        << QStringList{"Tawur Agung Kesanga", "Tilem Sasih Kasanga"};
    QTest::newRow("Nyepi after the double day") << "2020-03-25" << QList<int>{112}
        << QStringList{"Hari Raya Nyepi (Tahun Baru Caka 1942)"};
    // Purnama on the second number of a double day.
    QTest::newRow("purnama 14/15") << "2011-10-11" << QList<int>{163}
                                   << QStringList{"Purnama Sasih Kapat"};
}

void tst_Cli::dayEvents()
{
    QFETCH(QString, date);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, names);

    const Run run = runCli({"day", date, "--json"}, m_home.path());
    QCOMPARE(run.exitCode, 0);
    const QJsonArray events = parseLine(run.out).value("events").toArray();
    // The holiday table's holidays (no row: id -1) first, then rerainan,
    // memos and normal events; by ID within a kind.
    std::pair<int, int> previous{-1, 0};
    QStringList found;
    for (const QJsonValue value : events) {
        const QJsonObject event = value.toObject();
        QCOMPARE(QStringList(event.keys()),
                 (QStringList{"id", "nama", "tipeEvent", "tipeLibur"}));
        const int id = event.value("id").toInt();
        QVERIFY(!event.value("nama").toString().contains('$'));
        if (id == -1) {
            QCOMPARE(previous, (std::pair<int, int>{-1, 0}));
            QVERIFY(event.value("tipeLibur").toInt() >= 3 && event.value("tipeLibur").toInt() <= 4);
            continue;
        }
        const std::pair<int, int> place{3 - event.value("tipeEvent").toInt(), id};
        QVERIFY(place > previous);
        previous = place;
        QVERIFY(event.value("tipeEvent").toInt() >= 1 && event.value("tipeEvent").toInt() <= 3);
        QVERIFY(event.value("tipeLibur").toInt() >= 1 && event.value("tipeLibur").toInt() <= 3);
        if (ids.contains(id))
            found << event.value("nama").toString();
    }
    QCOMPARE(found, names);

    // The readable form lists the same names on one line.
    const Run text = runCli({"day", date}, m_home.path());
    QStringList all;
    for (const QJsonValue value : events)
        all << value.toObject().value("nama").toString();
    QVERIFY(text.out.contains("\nevents:"));
    QVERIFY2(text.out.contains(all.join(", ").toUtf8()), text.out.constData());
}

void tst_Cli::eventsMonth_data()
{
    QTest::addColumn<QString>("month");
    QTest::newRow("March 2011, Nyepi") << "2011-03";
    QTest::newRow("March 2020, double day") << "2020-03";
    QTest::newRow("December 2024") << "2024-12";
    QTest::newRow("February 2024, leap") << "2024-02";
}

void tst_Cli::eventsMonth()
{
    QFETCH(QString, month);
    const QDate first = QDate::fromString(month + "-01", Qt::ISODate);
    const QDate last = first.addDays(first.daysInMonth() - 1);

    const Run run = runCli({"events", "month", month, "--json"}, m_home.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QJsonObject listed = parseLine(run.out);
    QCOMPARE(listed.value("month").toString(), month);
    const QJsonArray rows = listed.value("events").toArray();

    // Row by row what the days of the month carry, day by day, numbered.
    const Run days = runCli({"days", first.toString(Qt::ISODate), last.toString(Qt::ISODate),
                             "--json"}, m_home.path());
    QJsonArray expected;
    for (const QByteArray &line : days.out.trimmed().split('\n')) {
        const QJsonObject day = parseLine(line);
        for (const QJsonValue value : day.value("events").toArray()) {
            QJsonObject row = value.toObject();
            row.insert("date", day.value("date"));
            row.insert("no", expected.size() + 1);
            expected.append(row);
        }
    }
    QVERIFY(expected.size() > 5);
    QCOMPARE(rows, expected);

    // The readable form: one line per row, "No. day Month year: name".
    const Run text = runCli({"events", "month", month}, m_home.path());
    const QList<QByteArray> lines = text.out.trimmed().split('\n');
    QCOMPARE(lines.size(), expected.size());
    const QJsonObject lastRow = expected.last().toObject();
    const QDate lastDate = QDate::fromString(lastRow.value("date").toString(), Qt::ISODate);
    QCOMPARE(QString::fromUtf8(lines.last()),
             QStringLiteral("%1. %2 %3 %4: %5")
                 .arg(expected.size())
                 .arg(lastDate.day())
                 .arg(indonesianMonth(lastDate.month()))
                 .arg(lastDate.year())
                 .arg(lastRow.value("nama").toString()));
}

void tst_Cli::eventsSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");        // 0: no --page
    QTest::addColumn<int>("shownPage");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QList<int>>("ids");

    QTest::newRow("galungan, any case") << "GaLuNgAn" << 0 << 1 << 1
                                        << QList<int>{105, 106, 107, 122, 123};
    QTest::newRow("all, last page") << "" << 17 << 17 << 17 << QList<int>{162, 163, 164};
    QTest::newRow("clamped to the last page") << "" << 40 << 17 << 17
                                              << QList<int>{162, 163, 164};
    QTest::newRow("nothing") << "Kajeng Kliwon" << 0 << 1 << 1 << QList<int>{};
    QTest::newRow("quotes and SQL") << "x'); DELETE FROM Events; --" << 0 << 1 << 1
                                    << QList<int>{};
}

void tst_Cli::eventsSearch()
{
    QFETCH(QString, text);
    QFETCH(int, page);
    QFETCH(int, shownPage);
    QFETCH(int, pageCount);
    QFETCH(QList<int>, ids);

    QStringList arguments = {"events", "search", text, "--json"};
    if (page > 0)
        arguments << "--page" << QString::number(page);
    const Run run = runCli(arguments, m_home.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QJsonObject result = parseLine(run.out);
    QCOMPARE(result.value("text").toString(), text);
    QCOMPARE(result.value("page").toInt(), shownPage);
    QCOMPARE(result.value("pageCount").toInt(), pageCount);
    QList<int> found;
    int no = (shownPage - 1) * 10;
    for (const QJsonValue value : result.value("events").toArray()) {
        const QJsonObject event = value.toObject();
        found << event.value("id").toInt();
        QCOMPARE(event.value("no").toInt(), ++no);
        // Names as stored; the match is in the name or the description.
        QVERIFY(event.value("nama").toString().contains(text, Qt::CaseInsensitive)
                || event.value("deskripsi").toString().contains(text, Qt::CaseInsensitive));
    }
    QCOMPARE(found, ids);

    arguments.removeAll("--json");
    const Run readable = runCli(arguments, m_home.path());
    QCOMPARE(readable.exitCode, 0);
    const QList<QByteArray> lines = readable.out.trimmed().split('\n');
    QCOMPARE(lines.first(), QStringLiteral("page %1 of %2").arg(shownPage).arg(pageCount).toUtf8());
    QCOMPARE(lines.size() - 1, ids.size());
}

void tst_Cli::searchTextChangesNothing()
{
    QTemporaryDir home;
    QVERIFY(runCli({"events", "search", "x"}, home.path()).exitCode == 0);
    const QString file = home.path() + "/Sundrela/SundrelaRididiri/events.db";
    QFile db(file);
    QVERIFY(db.open(QIODevice::ReadOnly));
    const QByteArray before = db.readAll();
    db.close();

    for (const QString text : {"'", "\"", "'; DROP TABLE Events; --", "%' OR 1=1; --",
                               "\"); DELETE FROM PivotSasih; --"}) {
        const Run run = runCli({"events", "search", text, "--json"}, home.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        QVERIFY(parseLine(run.out).value("events").toArray().isEmpty());
    }
    QVERIFY(db.open(QIODevice::ReadOnly));
    QVERIFY(db.readAll() == before);
}

void tst_Cli::selectedFields_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("codes and names, own order")
        << QStringList{"wukuName", "date", "wuku", "sasihName2", "sasihMonth2", "urip"};
    QTest::newRow("lists") << QStringList{"events", "dewasa"};
    QTest::newRow("a key twice") << QStringList{"date", "urip", "date"};
}

// --fields keeps the named keys, in the order named, each value as the full
// JSON has it; readable text shows the same keys.
void tst_Cli::selectedFields()
{
    QFETCH(QStringList, fields);
    const QStringList range = {"days", "2020-03-22", "2020-03-26"};
    const Run full = runCli(range + QStringList{"--json"}, m_home.path());
    const Run json = runCli(range + QStringList{"--json", "--fields", fields.join(',')},
                            m_home.path());
    const Run text = runCli(range + QStringList{"--fields", fields.join(',')}, m_home.path());
    QCOMPARE(json.exitCode, 0);
    QCOMPARE(text.exitCode, 0);
    QVERIFY(json.err.isEmpty());
    fields.removeDuplicates();

    const QList<QByteArray> fullLines = full.out.trimmed().split('\n');
    const QList<QByteArray> lines = json.out.trimmed().split('\n');
    QCOMPARE(lines.size(), fullLines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject all = parseLine(fullLines.at(i));
        const QJsonObject some = parseLine(lines.at(i));
        QStringList expectedKeys;
        for (const QString &key : fields)
            if (all.contains(key))
                expectedKeys << key;
        QCOMPARE(keysInOrder(lines.at(i)), expectedKeys);
        for (const QString &key : expectedKeys)
            QCOMPARE(some.value(key), all.value(key));
    }
    // Readable: only selected keys, one day after another.
    for (const QByteArray &line : text.out.split('\n')) {
        if (line.isEmpty())
            continue;
        QVERIFY2(fields.contains(QString::fromUtf8(line.left(line.indexOf(':')))), line.constData());
    }
}

// Every key of every day in CSV is what JSON says, written as text.
void tst_Cli::csvRows()
{
    const QStringList range = {"days", "2020-03-22", "2020-03-26"};
    const Run json = runCli(range + QStringList{"--json"}, m_home.path());
    const Run csv = runCli(range + QStringList{"--csv"}, m_home.path());
    QCOMPARE(csv.exitCode, 0);
    QVERIFY(csv.err.isEmpty());
    const QList<QStringList> rows = parseCsv(csv.out);
    const QList<QByteArray> lines = json.out.trimmed().split('\n');
    QCOMPARE(rows.size(), lines.size() + 1);
    QCOMPARE(rows.first(), dayKeys(true));
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject day = parseLine(lines.at(i));
        const QStringList &row = rows.at(i + 1);
        QCOMPARE(row.size(), rows.first().size());
        for (int k = 0; k < row.size(); ++k)
            QVERIFY2(row.at(k) == csvTextOf(day.value(rows.first().at(k))),
                     qPrintable(rows.first().at(k) + ": " + row.at(k)));
    }
    // A single day is a header and one row.
    const Run one = runCli({"day", "2011-07-06", "--csv", "--fields", "date,events"},
                           m_home.path());
    QCOMPARE(parseCsv(one.out), (QList<QStringList>{{"date", "events"},
                                                     {"2011-07-06", "Hari Raya Galungan"}}));
}

// Names holding commas, quotes and line breaks come back from CSV as stored.
void tst_Cli::csvRoundTrip()
{
    QTemporaryDir home;
    QCOMPARE(runCli({"day", "2011-07-05"}, home.path()).exitCode, 0);
    const QStringList names = {"Odalan \"Pura Dalem\", Desa Adat", "Rapat; banjar \"\"",
                               "Dua\nbaris, \"kutip\""};
    for (const QString &name : names)
        QVERIFY(addGregorianEvent(home.path(), name, "", 9, 5));

    const Run json = runCli({"day", "2023-05-09", "--json"}, home.path());
    const Run csv = runCli({"day", "2023-05-09", "--csv", "--fields", "events,date"}, home.path());
    QCOMPARE(csv.exitCode, 0);
    const QList<QStringList> rows = parseCsv(csv.out);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0), (QStringList{"events", "date"}));
    QCOMPARE(rows.at(1).at(1), QString("2023-05-09"));
    QStringList stored;
    for (const QJsonValue event : parseLine(json.out).value("events").toArray())
        stored << event.toObject().value("nama").toString();
    for (const QString &name : names)
        QVERIFY(stored.contains(name));
    QCOMPARE(rows.at(1).at(0), stored.join("; "));
}

void tst_Cli::unknownFields()
{
    QTemporaryDir home;
    const Run run = runCli({"days", "2011-07-05", "2011-07-06", "--fields",
                            "date,hari,wuku,Wuku"},
                           home.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, QByteArray("sundrela-cli: unknown fields hari, Wuku (see --help)\n"));
}

// The export itself is checked in tst_icsexport; here the command: the file
// and stdout carry the same calendar, the options choose its entries.
void tst_Cli::icsCommand()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("bali.ics");
    const QStringList range = {"ics", "2026-06-01", "2026-06-30"};
    const Run toFile = runCli(range + QStringList{"--output", file}, m_home.path());
    QCOMPARE(toFile.exitCode, 0);
    QVERIFY(toFile.out.isEmpty());
    QVERIFY(toFile.err.isEmpty());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Apart from the time of the export (DTSTAMP) the two are the same.
    const auto withoutStamps = [](QByteArray text) {
        QList<QByteArray> lines = text.split('\n');
        lines.removeIf([](const QByteArray &line) { return line.startsWith("DTSTAMP:"); });
        return lines;
    };
    const QByteArray fromFile = written.readAll();
    const Run toStdout = runCli(range, m_home.path());
    QCOMPARE(toStdout.exitCode, 0);
    QCOMPARE(withoutStamps(toStdout.out), withoutStamps(fromFile));
    QVERIFY(fromFile.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(fromFile.contains("SUMMARY:Hari Raya Galungan\r\n"));

    const auto count = [](const QByteArray &text, const QByteArray &what) {
        return int(text.count(what));
    };
    const Run dates = runCli(range + QStringList{"--balinese-dates"}, m_home.path());
    QCOMPARE(count(dates.out, "UID:day-"), 30);
    QCOMPARE(count(dates.out, "UID:event-"), count(fromFile, "UID:event-"));
    const Run holy = runCli(range + QStringList{"--holy-days"}, m_home.path());
    QVERIFY(count(holy.out, "UID:event-") > 0);
    QVERIFY(count(holy.out, "UID:event-") < count(fromFile, "UID:event-"));
    QVERIFY(!holy.out.contains("CATEGORIES:Normal\r\nCATEGORIES:Tidak Libur"));
    const Run own = runCli(range + QStringList{"--own-events"}, m_home.path());
    QCOMPARE(own.exitCode, 0);
    QCOMPARE(count(own.out, "BEGIN:VEVENT"), 0); // this home has only the defaults

    // A file that cannot be written: exit 1, with the reason.
    const Run unwritable = runCli(range + QStringList{"--output", dir.filePath("none/x.ics")},
                                  m_home.path());
    QCOMPARE(unwritable.exitCode, 1);
    QVERIFY(unwritable.err.startsWith("sundrela-cli: "));
}

// A long range shows progress on stderr when it is a terminal (script(1)
// gives the run one), and nothing when stderr is a pipe.
void tst_Cli::progressOnlyOnATerminal()
{
    const QString script = QStandardPaths::findExecutable("script");
    if (script.isEmpty())
        QSKIP("script(1) is not installed");
    const QStringList range = {"days", "1601-01-01", "2300-12-31", "--csv", "--fields", "date"};
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home.path());
    process.setProcessEnvironment(environment);
    process.start(script, {"-qec", QStringLiteral(SD_CLI_PATH " ") + range.join(' ') + " >/dev/null",
                           "/dev/null"});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray terminal = process.readAllStandardOutput();
    QVERIFY2(terminal.startsWith("\rsundrela-cli: "), terminal.left(80).constData());
    QVERIFY(terminal.contains(" of 255669 days ("));
    QVERIFY(terminal.endsWith("\r\033[K"));

    const Run piped = runCli(range, m_home.path());
    QCOMPARE(piped.exitCode, 0);
    QVERIFY(piped.err.isEmpty());
    QCOMPARE(piped.out.count('\n'), 255670);
}

void tst_Cli::usesTheDatabaseOfHome()
{
    QTemporaryDir home;
    const Run run = runCli({"day", "3001-01-01", "--json"}, home.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(parseLine(run.out).value("date").toString(), QStringLiteral("3001-01-01"));

    // The year it needed was derived and stored in that home's database.
    const QString file = home.path() + "/Sundrela/SundrelaRididiri/events.db";
    QVERIFY(QFileInfo(file).isFile());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "cli");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        for (const char *table : {"PivotSasih", "PivotPawukon"}) {
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("select count(*) from %1 where year = 3001")
                                   .arg(table)));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 1);
        }
    }
    QSqlDatabase::removeDatabase("cli");
}

void tst_Cli::concurrentRunsStoreEachYearOnce_data()
{
    QTest::addColumn<bool>("fileExists");
    // Every run meets the same years missing from an existing file.
    QTest::newRow("existing file") << true;
    // The runs also meet the file before its tables are there.
    QTest::newRow("new file") << false;
}

void tst_Cli::concurrentRunsStoreEachYearOnce()
{
    QFETCH(bool, fileExists);
    constexpr int Runs = 8;
    constexpr int FirstYear = 3001; // after the stored default years
    constexpr int LastYear = 3012;

    QTemporaryDir home;
    if (fileExists)
        QCOMPARE(runCli({"day", "2011-07-05"}, home.path()).exitCode, 0);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < Runs; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setStandardOutputFile(home.filePath(QStringLiteral("out%1").arg(i)));
        processes.push_back(std::move(process));
    }
    const QStringList arguments = {"days", QStringLiteral("%1-01-01").arg(FirstYear),
                                   QStringLiteral("%1-12-31").arg(LastYear), "--json"};
    for (const auto &process : processes)
        process->start(QStringLiteral(SD_CLI_PATH), arguments);

    QByteArray firstOutput;
    for (int i = 0; i < Runs; ++i) {
        QProcess &process = *processes.at(size_t(i));
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.isEmpty(), err.constData());
        QCOMPARE(process.exitCode(), 0);
        QFile out(home.filePath(QStringLiteral("out%1").arg(i)));
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray hash = QCryptographicHash::hash(out.readAll(), QCryptographicHash::Sha1);
        if (i == 0)
            firstOutput = hash;
        QCOMPARE(hash, firstOutput);
    }

    const QString file = home.path() + "/Sundrela/SundrelaRididiri/events.db";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "concurrent");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        for (const char *table : {"PivotSasih", "PivotPawukon"}) {
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("select year, count(*) from %1 where year >= %2 "
                                              "group by year order by year")
                                   .arg(table)
                                   .arg(FirstYear)));
            int year = FirstYear;
            while (query.next()) {
                QCOMPARE(query.value(0).toInt(), year++);
                QVERIFY2(query.value(1).toInt() == 1,
                         qPrintable(QStringLiteral("%1 holds year %2 %3 times")
                                        .arg(table, query.value(0).toString(),
                                             query.value(1).toString())));
            }
            QCOMPARE(year, LastYear + 1);
        }
        QSqlQuery events(db);
        QVERIFY(events.exec("select count(*) from Events"));
        QVERIFY(events.next());
        QCOMPARE(events.value(0).toInt(), 163); // the defaults, written once
    }
    QSqlDatabase::removeDatabase("concurrent");
}

void tst_Cli::help()
{
    const Run run = runCli({"--help"}, m_home.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QVERIFY(run.out.contains("day YYYY-MM-DD [--json]"));
    QVERIFY(run.out.contains("days FROM TO [--json]"));
    QVERIFY(run.out.contains("events search TEXT [--page N] [--json]"));
    QVERIFY(run.out.contains("events month YYYY-MM [--json]"));
    QVERIFY(run.out.contains("--csv"));
    QVERIFY(run.out.contains("--fields a,b,c"));
    QVERIFY(run.out.contains("ics FROM TO [--output FILE]"));
}

// `holidays YEAR`: the decreed year as SKB 1497/2025 lists it (17 days of
// libur, 8 of cuti bersama), a reckoned year marked as estimated.
void tst_Cli::holidaysCommand()
{
    const Run run = runCli({"holidays", "2026", "--json"}, m_home.path());
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 25);
    int cuti = 0;
    QStringList dates;
    for (const QByteArray &line : lines) {
        const QJsonObject holiday = parseLine(line);
        QCOMPARE(holiday.value("source").toString(), QString("decree"));
        QVERIFY(holiday.value("decree").toString().contains("1497/2025"));
        cuti += holiday.value("kind").toString() == "cuti";
        dates << holiday.value("date").toString();
    }
    QCOMPARE(cuti, 8);
    QVERIFY(dates.contains("2026-03-21") && dates.contains("2026-05-31") && dates.contains("2026-12-24"));
    QCOMPARE(parseLine(lines.first()).value("date").toString(), QString("2026-01-01"));

    const Run without = runCli({"holidays", "2026", "--no-cuti-bersama"}, m_home.path());
    QCOMPARE(without.exitCode, 0);
    QCOMPARE(without.out.trimmed().split('\n').size(), 17);
    QVERIFY(!without.out.contains("Cuti Bersama"));

    // The window's "Tampilkan cuti bersama" unticked: the same 17 lines,
    // unless --cuti-bersama asks for the 8 cuti days of SKB 1497/2025.
    const QString settings = m_home.path() + "/Sundrela/SundrelaRididiri/Settings.ini";
    {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Calendar]\ncutiBersama=false\n");
    }
    const Run unticked = runCli({"holidays", "2026"}, m_home.path());
    const Run asked = runCli({"holidays", "2026", "--cuti-bersama"}, m_home.path());
    QVERIFY(QFile::remove(settings));
    QCOMPARE(unticked.out, without.out);
    QCOMPARE(asked.out.trimmed().split('\n').size(), 25);

    // 2031 has no decree yet: Easter falls on 13 April, so Wafat on the 11th.
    const Run later = runCli({"holidays", "2031"}, m_home.path());
    QCOMPARE(later.exitCode, 0);
    QVERIFY2(later.out.contains("2031-04-11  libur  Wafat Yesus Kristus (perkiraan)  (estimate)"),
             later.out.constData());
    QVERIFY(later.out.contains("2031-08-17  libur  Hari Proklamasi Kemerdekaan RI  (decree)"));
    QVERIFY(!later.out.contains("cuti "));

    for (const QStringList &bad : {QStringList{"holidays"}, QStringList{"holidays", "26"},
                                   QStringList{"holidays", "2027", "2026"}, QStringList{"holidays", "2026", "--csv"}}) {
        const Run refused = runCli(bad, m_home.path());
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(refused.out.isEmpty());
    }
}

void tst_Cli::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"week", "2011-07-05"};
    QTest::newRow("day without a date") << QStringList{"day"};
    QTest::newRow("impossible date") << QStringList{"day", "2011-02-29"};
    QTest::newRow("month 13") << QStringList{"day", "2011-13-01"};
    QTest::newRow("year 0") << QStringList{"day", "0000-01-01"};
    QTest::newRow("no leading zeros") << QStringList{"day", "2011-7-5"};
    QTest::newRow("not a date") << QStringList{"day", "today", "--json"};
    QTest::newRow("day with two dates") << QStringList{"day", "2011-07-05", "2011-07-06"};
    QTest::newRow("days with one date") << QStringList{"days", "2011-07-05", "--json"};
    QTest::newRow("FROM after TO") << QStringList{"days", "2011-07-06", "2011-07-05", "--json"};
    QTest::newRow("malformed TO") << QStringList{"days", "2011-07-05", "2011-07-5x", "--json"};
    QTest::newRow("unknown option") << QStringList{"day", "2011-07-05", "--xml"};
    QTest::newRow("events alone") << QStringList{"events"};
    QTest::newRow("unknown events command") << QStringList{"events", "week", "2011-07"};
    QTest::newRow("search without text") << QStringList{"events", "search"};
    QTest::newRow("search with two texts") << QStringList{"events", "search", "a", "b"};
    QTest::newRow("page 0") << QStringList{"events", "search", "pura", "--page", "0"};
    QTest::newRow("page not a number") << QStringList{"events", "search", "pura", "--page", "x"};
    QTest::newRow("page without number") << QStringList{"events", "search", "pura", "--page"};
    QTest::newRow("events month 13") << QStringList{"events", "month", "2011-13"};
    QTest::newRow("month without zero") << QStringList{"events", "month", "2011-3"};
    QTest::newRow("month as a date") << QStringList{"events", "month", "2011-03-01"};
    QTest::newRow("page on a month") << QStringList{"events", "month", "2011-03", "--page", "2"};
    QTest::newRow("page on a day") << QStringList{"day", "2011-07-05", "--page", "2"};
    QTest::newRow("unknown field") << QStringList{"day", "2011-07-05", "--fields", "date,x"};
    QTest::newRow("fields without names") << QStringList{"day", "2011-07-05", "--fields"};
    QTest::newRow("fields of commas") << QStringList{"day", "2011-07-05", "--fields", ",,"};
    QTest::newRow("json and csv") << QStringList{"day", "2011-07-05", "--json", "--csv"};
    QTest::newRow("csv on a search") << QStringList{"events", "search", "pura", "--csv"};
    QTest::newRow("ics with one date") << QStringList{"ics", "2026-01-01"};
    QTest::newRow("ics FROM after TO") << QStringList{"ics", "2026-02-01", "2026-01-01"};
    QTest::newRow("ics holy and own")
        << QStringList{"ics", "2026-01-01", "2026-01-31", "--holy-days", "--own-events"};
    QTest::newRow("ics as json") << QStringList{"ics", "2026-01-01", "2026-01-31", "--json"};
    QTest::newRow("ics without a file name")
        << QStringList{"ics", "2026-01-01", "2026-01-31", "--output"};
    QTest::newRow("output on days")
        << QStringList{"days", "2026-01-01", "2026-01-31", "--output", "x.ics"};
    QTest::newRow("balinese dates on a month")
        << QStringList{"events", "month", "2026-01", "--balinese-dates"};
    QTest::newRow("fields on a month")
        << QStringList{"events", "month", "2011-03", "--fields", "date"};
}

void tst_Cli::badInput()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir home;
    const Run run = runCli(arguments, home.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith("sundrela-cli: "), run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.endsWith('\n'));
    // Input is checked before the database is touched.
    QVERIFY(!QDir(home.path() + "/Sundrela").exists());
}

void tst_Cli::unusableHome()
{
    QTemporaryDir home;
    const QString regularFile = home.path() + "/file";
    QFile file(regularFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const Run run = runCli({"day", "2011-07-05", "--json"}, regularFile + "/home");
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains("Home Folder Permission"), run.err.constData());
}

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"

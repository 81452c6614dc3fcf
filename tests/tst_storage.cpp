#include "storage/dbconnection.h"
#include "tests/support/recordingreporter.h"
#include "tests/support/sqlscalar.h"
#include "tests/support/temphome.h"
#include "storage/reckoner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

namespace {

using testsql::scalar;

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

const QString FolderFailureText = QStringLiteral(
    "Error, tidak dapat membuat folder application setting di home directory.\n"
    "Pastikan permission-nya writeable.\nKlik tombol Cancel untuk keluar.");

} // namespace

class tst_Storage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartMakesFolderFileAndRows();
    void schema();
    void defaultEventIds();
    void defaultEventRows_data();
    void defaultEventRows();
    void secondStartWritesNothing();
    void unwritableHome_data();
    void unwritableHome();
    void fileThatIsNoDatabase_data();
    void fileThatIsNoDatabase();
    void databaseWithoutEventsTableIsSetUp();

private:
    // A fresh, empty home folder for each test.
    QString home() const { return m_home->path(); }

    std::unique_ptr<QTemporaryDir> m_home;
    RecordingReporter m_reporter;
};

void tst_Storage::init()
{
    // The old folder goes only after the database in it is closed.
    auto fresh = std::make_unique<QTemporaryDir>();
    QVERIFY(fresh->isValid());
    testhome::useHome(fresh->path());
    m_home = std::move(fresh);
    m_reporter.clear();
    Reporter::install(&m_reporter);
}

void tst_Storage::cleanup()
{
    Reckoner::forget();
    DbConnection::release();
    Reporter::install(nullptr);
}

void tst_Storage::firstStartMakesFolderFileAndRows()
{
    QVERIFY(!QDir(home() + "/Sundrela").exists());
    QVERIFY(DbConnection::instance().isOpen());
    QVERIFY(m_reporter.titles.isEmpty());

    QCOMPARE(DbConnection::dataFolderPath(), home() + "/Sundrela/SundrelaRididiri");
    QCOMPARE(DbConnection::databaseFilePath(), home() + "/Sundrela/SundrelaRididiri/events.db");
    QVERIFY(QFileInfo(DbConnection::databaseFilePath()).isFile());
    QCOMPARE(DbConnection::instance().databaseName(), DbConnection::databaseFilePath());
    QCOMPARE(DbConnection::instance().driverName(), QStringLiteral("QSQLITE"));
    QCOMPARE(DbConnection::instance().connectionName(),
             QString::fromLatin1(QSqlDatabase::defaultConnection));

    QCOMPARE(scalar("select count(*) from Events"), 163);
    QCOMPARE(scalar("select count(*) from PivotSasih"), 1400);
    QCOMPARE(scalar("select count(*) from PivotPawukon"), 1400);
    // One row per Gregorian year 1601..3000 in each pivot table.
    for (const char *table : {"PivotSasih", "PivotPawukon"}) {
        QSqlQuery query(QStringLiteral("select count(distinct year), min(year), max(year) from %1")
                            .arg(table));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1400);
        QCOMPARE(query.value(1).toInt(), 1601);
        QCOMPARE(query.value(2).toInt(), 3000);
    }

    // The same process asking again finds the connection already made.
    QVERIFY(!DbConnection::createConnection());
    QVERIFY(DbConnection::instance().isOpen());
}

void tst_Storage::schema()
{
    QVERIFY(DbConnection::instance().isOpen());

    // name, type, not null, default, primary key, as SQLite reports them.
    auto columns = [](const QString &table) {
        QStringList described;
        QSqlQuery query(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (query.next())
            described << QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(query.value(1).toString(), query.value(2).toString(),
                                  query.value(3).toString(), query.value(4).toString(),
                                  query.value(5).toString());
        return described;
    };
    QStringList events = {"ID INTEGER 0  1", "Nama VARCHAR( 100 ) 1  0", "Deskripsi TEXT 0  0"};
    for (const char *column : {"TipeEvent", "TipeLibur", "TanggalMasehi", "BulanMasehi",
                               "TahunMasehi", "EkaWara", "DwiWara", "TriWara", "CaturWara",
                               "PancaWara", "SadWara", "SaptaWara", "AstaWara", "SangaWara",
                               "DasaWara", "Wuku", "TanggalCaka", "TipeCaka", "BulanCaka",
                               "TahunCaka"})
        events << QStringLiteral("%1 INT 1 1 0").arg(column);
    QCOMPARE(columns("Events"), events);
    QCOMPARE(columns("PivotSasih"),
             QStringList({"ID INTEGER 0  1", "day INT 1  0", "month INT 1  0", "year INT 1  0",
                          "sasihDay INT 1  0", "sasihMonth INT 1  0", "sasihYear INT 1  0"}));
    QCOMPARE(columns("PivotPawukon"),
             QStringList({"ID INTEGER 0  1", "day INT 1  0", "month INT 1  0",
                          "year INT 1  0"}));

    // AUTOINCREMENT shows as the sequence table.
    QCOMPARE(scalar("select count(*) from sqlite_master where name = 'sqlite_sequence'"), 1);
    QStringList indexes;
    QSqlQuery query("select name, tbl_name, sql from sqlite_master where type = 'index' "
                    "and sql is not null order by rowid");
    while (query.next())
        indexes << query.value(0).toString() + '|' + query.value(1).toString() + '|'
                       + query.value(2).toString();
    // Both indexes are on PivotPawukon, five blanks before "year".
    QCOMPARE(indexes,
             QStringList({"IDX_YEAR_PAWUKON|PivotPawukon|CREATE INDEX IDX_YEAR_PAWUKON ON "
                          "PivotPawukon (     year )",
                          "IDX_YEAR_SASIH|PivotPawukon|CREATE INDEX IDX_YEAR_SASIH ON "
                          "PivotPawukon (     year )"}));
    QStringList tables;
    QSqlQuery tableQuery("select name from sqlite_master where type = 'table' "
                         "and name not like 'sqlite_%' order by rowid");
    while (tableQuery.next())
        tables << tableQuery.value(0).toString();
    // Reminders of own events sit in a table of their own beside Events.
    QCOMPARE(tables, QStringList({"Events", "PivotSasih", "PivotPawukon", "Reminders"}));
}

void tst_Storage::defaultEventIds()
{
    QVERIFY(DbConnection::instance().isOpen());
    QList<int> expected;
    for (int id = 1; id <= 164; ++id)
        if (id != 110)
            expected << id;
    QList<int> ids;
    QSqlQuery query("select ID from Events order by ID");
    while (query.next())
        ids << query.value(0).toInt();
    QCOMPARE(ids, expected);

    // AUTOINCREMENT continues after the highest default ID.
    QSqlQuery insert;
    QVERIFY(insert.exec("insert into Events(Nama) values('Odalan')"));
    QCOMPARE(insert.lastInsertId().toInt(), 165);
}

void tst_Storage::defaultEventRows_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("deskripsi");
    // TipeEvent, TipeLibur, TanggalMasehi, BulanMasehi, TahunMasehi, EkaWara
    // .. DasaWara, Wuku, TanggalCaka, TipeCaka, BulanCaka, TahunCaka.
    QTest::addColumn<QList<int>>("values");

    const int u = -1;
    QTest::newRow("1 new year, national holiday")
        << 1 << "Tahun Baru $tahun" << "Selamat Tahun Baru"
        << QList<int>{1, 3, 1, 1, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u};
    QTest::newRow("5 own description")
        << 5 << "Hari Tritura" << "Peringatan Hari Tritura"
        << QList<int>{1, 1, 10, 1, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u};
    QTest::newRow("64 independence day")
        << 64 << "Hari Proklamasi Kemerdekaan RI" << "Hari Proklamasi Kemerdekaan RI"
        << QList<int>{1, 3, 17, 8, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u};
    QTest::newRow("103 christmas, holy day")
        << 103 << "Hari Raya Natal $tahun" << "Selamat Hari Raya Natal"
        << QList<int>{3, 3, 25, 12, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u};
    QTest::newRow("104 last Gregorian")
        << 104 << "Indonesia Masuk PBB" << "Indonesia Masuk PBB"
        << QList<int>{1, 1, 27, 12, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u, u};
    QTest::newRow("105 Galungan")
        << 105 << "Hari Raya Galungan" << "Hari Raya Galungan"
        << QList<int>{3, 2, u, u, u, u, u, u, u, 8, u, 7, u, u, u, 10, u, u, u, u};
    QTest::newRow("115 Saraswati")
        << 115 << "Hari Raya Saraswati" << "Hari Raya Saraswati"
        << QList<int>{3, 2, u, u, u, u, u, u, u, 5, u, 9, u, u, u, 29, u, u, u, u};
    // The one row that keeps a Gregorian date beside its Pawukon criteria.
    QTest::newRow("123 keeps 21 March 2011")
        << 123 << "Penyajan Galungan" << "Penyajan Galungan"
        << QList<int>{3, 1, 21, 3, 2011, u, u, u, u, 7, u, 4, u, u, u, 10, u, u, u, u};
    QTest::newRow("132 described with di")
        << 132 << "Piodalan Pura Watu Klotok Klungkung"
        << "Piodalan di Pura Watu Klotok Klungkung"
        << QList<int>{3, 1, u, u, u, u, u, u, u, 8, u, 3, u, u, u, 8, u, u, u, u};
    QTest::newRow("135 Pura but described the same")
        << 135 << "Piodalan Pura Batukaru Tabanan" << "Piodalan Pura Batukaru Tabanan"
        << QList<int>{3, 1, u, u, u, u, u, u, u, 5, u, 8, u, u, u, 10, u, u, u, u};
    QTest::newRow("149 last Pawukon")
        << 149 << "Piodalan Pura Dalem Tarukan Pejeng Gianyar"
        << "Piodalan di Pura Dalem Tarukan Pejeng Gianyar"
        << QList<int>{3, 1, u, u, u, u, u, u, u, 5, u, 7, u, u, u, 23, u, u, u, u};
    QTest::newRow("112 Nyepi")
        << 112 << "Hari Raya Nyepi (Tahun Baru Caka $sasihTahun)"
        << "Hari Raya Nyepi (Tahun Baru Caka)"
        << QList<int>{3, 3, u, u, u, u, u, u, u, u, u, u, u, u, u, u, 1, 1, 10, u};
    QTest::newRow("113 Siwaratri, panglong")
        << 113 << "Hari Raya Siwaratri" << "Hari Raya Siwaratri, malam penebusan dosa."
        << QList<int>{3, 1, u, u, u, u, u, u, u, u, u, u, u, u, u, u, 14, 2, 7, u};
    QTest::newRow("155 Pelinggih, own description")
        << 155 << "Piodalan Pelinggih Padma Tiga Penataran Agung Besakih"
        << "Piodalan ring Pelinggih Padma Tiga Penataran Agung Besakih"
        << QList<int>{3, 1, u, u, u, u, u, u, u, u, u, u, u, u, u, u, 15, 1, 4, u};
    QTest::newRow("163 every Purnama")
        << 163 << "Purnama Sasih $sasihBulan" << "Purnama"
        << QList<int>{3, 1, u, u, u, u, u, u, u, u, u, u, u, u, u, u, 15, 1, u, u};
    QTest::newRow("164 every Tilem")
        << 164 << "Tilem Sasih $sasihBulan" << "Tilem"
        << QList<int>{3, 1, u, u, u, u, u, u, u, u, u, u, u, u, u, u, 15, 2, u, u};
}

void tst_Storage::defaultEventRows()
{
    QFETCH(int, id);
    QFETCH(QString, nama);
    QFETCH(QString, deskripsi);
    QFETCH(QList<int>, values);
    QVERIFY(DbConnection::instance().isOpen());

    QSqlQuery query;
    query.prepare("select * from Events where ID = ?");
    query.addBindValue(id);
    QVERIFY(query.exec());
    QVERIFY(query.next());
    QCOMPARE(query.record().count(), 23);
    QCOMPARE(query.value("Nama").toString(), nama);
    QCOMPARE(query.value("Deskripsi").toString(), deskripsi);
    QList<int> stored;
    for (int column = 3; column < 23; ++column)
        stored << query.value(column).toInt();
    QCOMPARE(stored, values);
}

void tst_Storage::secondStartWritesNothing()
{
    QVERIFY(DbConnection::instance().isOpen());
    Reckoner::forget();
    DbConnection::release();
    const QString path = DbConnection::databaseFilePath();
    const QByteArray before = fileHash(path);
    QVERIFY(!before.isEmpty());

    QVERIFY(DbConnection::instance().isOpen());
    QCOMPARE(scalar("select total_changes()"), 0);
    QCOMPARE(scalar("select count(*) from Events"), 163);
    DbConnection::release();
    QCOMPARE(fileHash(path), before);
    QVERIFY(m_reporter.titles.isEmpty());
}

void tst_Storage::unwritableHome_data()
{
    // Root may write anywhere, so the home folder is made impossible rather
    // than read-only: a regular file, or a path below one.
    QTest::addColumn<QString>("homeBelowRegularFile");
    QTest::newRow("home is a regular file") << QString();
    QTest::newRow("home below a regular file") << QStringLiteral("home");
}

void tst_Storage::unwritableHome()
{
    QFETCH(QString, homeBelowRegularFile);
    const QString regularFile = home() + "/not-a-folder";
    {
        QFile file(regularFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("plain file\n");
    }
    const QString homePath =
        homeBelowRegularFile.isEmpty() ? regularFile : regularFile + '/' + homeBelowRegularFile;
    qputenv("HOME", homePath.toLocal8Bit());

    QVERIFY(!DbConnection::instance().isOpen());
    QCOMPARE(m_reporter.titles.size(), 1);
    QCOMPARE(m_reporter.severities.first(), Reporter::Severity::Critical);
    QCOMPARE(m_reporter.titles.first(), QStringLiteral("Home Folder Permission"));
    QCOMPARE(m_reporter.texts.first(), FolderFailureText);

    // Nothing made: the temporary home holds only the plain file, unchanged.
    QCOMPARE(QDir(home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"not-a-folder"});
    QFile file(regularFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("plain file\n"));
}

void tst_Storage::fileThatIsNoDatabase_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: "events.db" is a folder
    QTest::addColumn<QString>("driverSays");
    QByteArray garbage(4096, '\0');
    QRandomGenerator generator(20110305);
    for (char &byte : garbage)
        byte = char(generator.bounded(256));
    QTest::newRow("garbage bytes") << garbage << "not a database";
    QTest::newRow("text file") << QByteArray("Sundrela Rididiri events\n").repeated(40)
                               << "not a database";
    QTest::newRow("a folder") << QByteArray() << "unable to open";
}

void tst_Storage::fileThatIsNoDatabase()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, driverSays);
    QVERIFY(DbConnection::ensureDataFolder());
    const QString path = DbConnection::databaseFilePath();
    if (content.isEmpty()) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    QVERIFY(!DbConnection::instance().isOpen());
    QCOMPARE(m_reporter.titles.size(), 1);
    QCOMPARE(m_reporter.severities.first(), Reporter::Severity::Critical);
    QCOMPARE(m_reporter.titles.first(), QStringLiteral("Tidak dapat membuka Database"));
    const QString reportText = m_reporter.texts.first();
    const QString head = QStringLiteral("Error, tidak dapat membuka koneksi ke database:\n");
    const QString tail = QStringLiteral("\nKlik tombol Cancel untuk keluar.");
    QVERIFY2(reportText.startsWith(head) && reportText.endsWith(tail), qPrintable(reportText));
    // The driver's own words sit between the two.
    QVERIFY2(reportText.contains(driverSays), qPrintable(reportText));

    // Asking again in the same process neither reopens nor rewrites it.
    QVERIFY(!DbConnection::createConnection());
    QVERIFY(!DbConnection::instance().isOpen());
    DbConnection::release();
    if (content.isEmpty()) {
        QVERIFY(QDir(path).isEmpty());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
    QCOMPARE(QDir(DbConnection::dataFolderPath())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"events.db"});
}

void tst_Storage::databaseWithoutEventsTableIsSetUp()
{
    QVERIFY(DbConnection::ensureDataFolder());
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(DbConnection::databaseFilePath());
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec("create table Notes (text TEXT)"));
        QVERIFY(query.exec("insert into Notes values ('kept')"));
        other.close();
    }
    QSqlDatabase::removeDatabase("other");

    QVERIFY(DbConnection::instance().isOpen());
    QVERIFY(m_reporter.titles.isEmpty());
    QCOMPARE(scalar("select count(*) from Events"), 163);
    QCOMPARE(scalar("select count(*) from PivotSasih"), 1400);
    QCOMPARE(scalar("select count(*) from PivotPawukon"), 1400);
    QCOMPARE(scalar("select count(*) from Notes"), 1);
}

QTEST_GUILESS_MAIN(tst_Storage)
#include "tst_storage.moc"

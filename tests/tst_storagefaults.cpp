#include "storage/dbconnection.h"
#include "eventrecord/event.h"
#include "tests/support/recordingreporter.h"
#include "tests/support/idrows.h"
#include "tests/support/sqlscalar.h"
#include "tests/support/temphome.h"
#include "storage/reckoner.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

namespace {

using testsql::scalar;

using testsql::isStored;
using testsql::storeWithId;

} // namespace

class tst_StorageFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deleteTakesTheWholeId_data();
    void deleteTakesTheWholeId();
    void cutDatabaseStaysAsItWas_data();
    void cutDatabaseStaysAsItWas();

private:
    QString home() const { return m_home->path(); }

    std::unique_ptr<QTemporaryDir> m_home;
    RecordingReporter m_reporter;
};

void tst_StorageFaults::init()
{
    auto fresh = std::make_unique<QTemporaryDir>();
    QVERIFY(fresh->isValid());
    testhome::useHome(fresh->path());
    m_home = std::move(fresh);
    m_reporter.clear();
    Reporter::install(&m_reporter);
}

void tst_StorageFaults::cleanup()
{
    Reckoner::forget();
    DbConnection::release();
    Reporter::install(nullptr);
}

void tst_StorageFaults::deleteTakesTheWholeId_data()
{
    QTest::addColumn<qint64>("id");
    // Cut to 32 bits these become default rows: 1 "Tahun Baru $tahun", 105
    // "Hari Raya Galungan", and -1 (no row, "nothing deleted").
    QTest::newRow("2^32 + 1") << Q_INT64_C(4294967297);
    QTest::newRow("2^32 + 105") << Q_INT64_C(4294967401);
    QTest::newRow("2^33 - 1") << Q_INT64_C(8589934591);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
}

void tst_StorageFaults::deleteTakesTheWholeId()
{
    QFETCH(qint64, id);
    QVERIFY(DbConnection::instance().isOpen());
    QVERIFY(storeWithId(id, QStringLiteral("Rapat besar")));
    const int before = scalar(QStringLiteral("select count(*) from Events"));

    QVERIFY(DbConnection::deleteEvent(id));
    QVERIFY(!isStored(id));
    QCOMPARE(scalar(QStringLiteral("select count(*) from Events")), before - 1);
    QVERIFY(isStored(1));
    QVERIFY(isStored(105));
    QVERIFY(m_reporter.texts.isEmpty());
}

void tst_StorageFaults::cutDatabaseStaysAsItWas_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("usable");
    // An empty file is how SQLite makes a new database (and how a second
    // program meets one being made): it is set up, there is nothing to lose.
    QTest::newRow("0 bytes") << 0 << true;
    QTest::newRow("1 byte") << 1 << false;
    QTest::newRow("15 bytes, inside the magic text") << 15 << false;
    QTest::newRow("50 bytes") << 50 << false;
    QTest::newRow("99 bytes") << 99 << false;
    QTest::newRow("100 bytes, the header only") << 100 << false;
    QTest::newRow("4096 bytes, the first page") << 4096 << false;
    QTest::newRow("20000 bytes") << 20000 << false;
}

void tst_StorageFaults::cutDatabaseStaysAsItWas()
{
    QFETCH(int, length);
    QFETCH(bool, usable);
    QVERIFY(DbConnection::instance().isOpen());
    const QString path = DbConnection::databaseFilePath();
    Reckoner::forget();
    DbConnection::release();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(length));
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QCOMPARE(DbConnection::instance().isOpen(), usable);
    if (usable) {
        QVERIFY(m_reporter.texts.isEmpty());
        QCOMPARE(scalar(QStringLiteral("select count(*) from Events")), 163);
        return;
    }
    QCOMPARE(m_reporter.texts.size(), 1);
    QCOMPARE(m_reporter.titles.first(), QStringLiteral("Tidak dapat membuka Database"));
    QVERIFY2(m_reporter.texts.first().contains(path), qPrintable(m_reporter.texts.first()));
    DbConnection::release();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // No journal or other file is left beside it.
    QCOMPARE(QDir(DbConnection::dataFolderPath())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"events.db"});
}

QTEST_GUILESS_MAIN(tst_StorageFaults)
#include "tst_storagefaults.moc"

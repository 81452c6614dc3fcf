#include "tests/support/recordingreporter.h"
#include "storage/daysequence.h"
#include "storage/dbconnection.h"
#include "storage/pivotgeneration.h"
#include "storage/reckoner.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct StoredSasih
{
    QDate date;
    int sasihDay = 0;
    int sasihMonth = 0;
    int sasihYear = 0;
    bool operator==(const StoredSasih &o) const
    {
        return date == o.date && sasihDay == o.sasihDay && sasihMonth == o.sasihMonth
            && sasihYear == o.sasihYear;
    }
};

char *describe(const StoredSasih &row)
{
    return qstrdup(qPrintable(QStringLiteral("%1 -> %2, %3, %4")
                                  .arg(row.date.toString(Qt::ISODate))
                                  .arg(row.sasihDay)
                                  .arg(row.sasihMonth)
                                  .arg(row.sasihYear)));
}

// The first stored row of a table for a year (ID order).
StoredSasih storedSasih(int year)
{
    QSqlQuery query;
    query.prepare("select day, month, year, sasihDay, sasihMonth, sasihYear from PivotSasih "
                  "where year = ? order by ID");
    query.addBindValue(year);
    if (!query.exec() || !query.next())
        return {};
    return {QDate(query.value(2).toInt(), query.value(1).toInt(), query.value(0).toInt()),
            query.value(3).toInt(), query.value(4).toInt(), query.value(5).toInt()};
}

QDate storedPawukon(int year)
{
    QSqlQuery query;
    query.prepare("select day, month, year from PivotPawukon where year = ? order by ID");
    query.addBindValue(year);
    if (!query.exec() || !query.next())
        return QDate();
    return QDate(query.value(2).toInt(), query.value(1).toInt(), query.value(0).toInt());
}

StoredSasih fromPivot(const SasihPivot &pivot)
{
    return {pivot.date, pivot.sasihDay, pivot.sasihMonth, pivot.sasihYear};
}

SasihPivot toPivot(const StoredSasih &row)
{
    SasihPivot pivot;
    pivot.date = row.date;
    pivot.sasihDay = row.sasihDay;
    pivot.sasihMonth = row.sasihMonth;
    pivot.sasihYear = row.sasihYear;
    return pivot;
}

bool exec(const QString &statement)
{
    QSqlQuery query;
    return query.exec(statement);
}

} // namespace

namespace QTest {
template <>
char *toString(const StoredSasih &row)
{
    return describe(row);
}
} // namespace QTest

class tst_Pivots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void tellingRows_data();
    void tellingRows();
    void pawukonRowsAreFirstDayOneOfTheirYear();
    void steppedDaysEqualBuiltDays();
    void yearPivots_data();
    void yearPivots();
    void keptYearRunsNoQuery();
    void keptDayReadsTheSameAfterAnotherYear();
    void dayIsTheSameAfterARestart_data();
    void dayIsTheSameAfterARestart();
    void storedRowsAreDerivedFromTheirNeighbour();
    void neighboursOnEitherSideAgree();
    void yearBeyondTheTables_data();
    void yearBeyondTheTables();
    void failingQueries_data();
    void failingQueries();

private:
    QTemporaryDir m_home;
    RecordingReporter m_reporter;
};

void tst_Pivots::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    Reporter::install(&m_reporter);
    QVERIFY(DbConnection::instance().isOpen());
}

void tst_Pivots::init()
{
    // Every test starts with no year kept, on the shared database.
    Reckoner::forget();
    m_reporter.clear();
}

void tst_Pivots::cleanupTestCase()
{
    Reckoner::forget();
    DbConnection::release();
    Reporter::install(nullptr);
}

void tst_Pivots::tellingRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("id");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("sasihMonth"); // PivotSasih only; sasihDay is 1 throughout
    QTest::addColumn<int>("sasihYear");

    QTest::newRow("Pawukon 1 seed") << "PivotPawukon" << 1 << QDate(1969, 11, 30) << 0 << 0;
    QTest::newRow("Pawukon 406") << "PivotPawukon" << 406 << QDate(2011, 4, 24) << 0 << 0;
    QTest::newRow("Pawukon 407") << "PivotPawukon" << 407 << QDate(2010, 2, 28) << 0 << 0;
    QTest::newRow("Pawukon 447") << "PivotPawukon" << 447 << QDate(1970, 6, 28) << 0 << 0;
    // Three cycles before the seed; not a row the table is checked by elsewhere.
    QTest::newRow("Pawukon 448") << "PivotPawukon" << 448 << QDate(1968, 3, 10) << 0 << 0;
    QTest::newRow("Pawukon 815") << "PivotPawukon" << 815 << QDate(1601, 5, 13) << 0 << 0;
    QTest::newRow("Pawukon 828") << "PivotPawukon" << 828 << QDate(2012, 6, 17) << 0 << 0;
    QTest::newRow("Pawukon 1816") << "PivotPawukon" << 1816 << QDate(3000, 3, 30) << 0 << 0;

    QTest::newRow("Sasih 1 seed") << "PivotSasih" << 1 << QDate(2011, 3, 5) << 10 << 1933;
    QTest::newRow("Sasih 417") << "PivotSasih" << 417 << QDate(2010, 1, 16) << 8 << 1931;
    QTest::newRow("Sasih 457") << "PivotSasih" << 457 << QDate(1970, 1, 9) << 8 << 1891;
    QTest::newRow("Sasih 826") << "PivotSasih" << 826 << QDate(1601, 1, 2) << 8 << 1522;
    // 24 January 2012 is penanggal 1 of Kawolu, Saka 1933.
    QTest::newRow("Sasih 837 (2012)") << "PivotSasih" << 837 << QDate(2012, 1, 24) << 8 << 1933;
    QTest::newRow("Sasih 845") << "PivotSasih" << 845 << QDate(2020, 1, 25) << 8 << 1941;
    QTest::newRow("Sasih 1825") << "PivotSasih" << 1825 << QDate(3000, 1, 6) << 7 << 2921;
}

void tst_Pivots::tellingRows()
{
    QFETCH(QString, table);
    QFETCH(int, id);
    QFETCH(QDate, date);
    QFETCH(int, sasihMonth);
    QFETCH(int, sasihYear);

    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("select * from %1 where ID = %2").arg(table).arg(id)));
    QVERIFY(query.next());
    QCOMPARE(QDate(query.value("year").toInt(), query.value("month").toInt(),
                   query.value("day").toInt()),
             date);
    if (table == "PivotSasih") {
        QCOMPARE(query.value("sasihDay").toInt(), 1);
        QCOMPARE(query.value("sasihMonth").toInt(), sasihMonth);
        QCOMPARE(query.value("sasihYear").toInt(), sasihYear);
    }
}

void tst_Pivots::pawukonRowsAreFirstDayOneOfTheirYear()
{
    const QDate seed(1969, 11, 30);
    QSqlQuery query("select ID, day, month, year from PivotPawukon order by year");
    int rows = 0;
    while (query.next()) {
        ++rows;
        const QDate date(query.value(3).toInt(), query.value(2).toInt(), query.value(1).toInt());
        QVERIFY(date.isValid());
        QCOMPARE(seed.daysTo(date) % 210, 0);
        QCOMPARE(date.dayOfWeek(), int(Qt::Sunday));
        // Only the seed has an earlier day 1 in its own year.
        if (query.value(0).toInt() != 1)
            QVERIFY2(date.addDays(-210).year() < date.year(), qPrintable(date.toString()));
    }
    QCOMPARE(rows, 1400);
}

// One sweep over 1900..2100: every day a DaySequence gives (stepped from
// the day before) holds what a day reckoned from its year's pivots holds.
void tst_Pivots::steppedDaysEqualBuiltDays()
{
    const auto state = [](const SdDate &d) {
        return QList<int>{d.pawukonDay(), d.wuku(), d.ekaWara(), d.dwiWara(), d.triWara(),
                          d.caturWara(), d.pancaWara(), d.sadWara(), d.saptaWara(),
                          d.astaWara(), d.sangaWara(), d.dasaWara(), d.urip(), d.sasihDay(),
                          d.isPenanggal(), d.sasihDay2(), d.isPenanggal2(), d.sasihMonth(),
                          d.sasihMonth2(), d.sasihYear(), d.isPurnama(), d.isTilem(),
                          d.hasSecondLunarDay(), int(d.sasihMonths().size())}
            + d.sasihMonths();
    };
    DaySequence sequence;
    QStringList differing;
    int stepped = 0;
    for (QDate date(1900, 1, 1); date <= QDate(2100, 12, 31); date = date.addDays(1)) {
        const SdDate fast = sequence.day(date);
        const SdDate built = Reckoner::day(date);
        const YearPivots pivots = Reckoner::pivots(date.year());
        QCOMPARE(pivots.sasih.date.year(), date.year());
        QCOMPARE(fast.date(), date);
        QVERIFY(fast.pawukonPivot() == pivots.pawukon);
        QVERIFY(fast.sasihPivot() == pivots.sasih);
        if ((state(fast) != state(built) || fast != built) && differing.size() < 10)
            differing << date.toString(Qt::ISODate);
        stepped += date.dayOfYear() > 1;
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(' ')));
    QVERIFY(stepped > 73000);
}

void tst_Pivots::yearPivots_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("pawukonPivot");
    QTest::addColumn<StoredSasih>("sasihPivot");

    // The seed, not the first penanggal 1 of 2011 (in January).
    QTest::newRow("2011") << 2011 << QDate(2011, 4, 24)
                          << StoredSasih{QDate(2011, 3, 5), 1, 10, 1933};
    QTest::newRow("2012") << 2012 << QDate(2012, 6, 17)
                          << StoredSasih{QDate(2012, 1, 24), 1, 8, 1933};
    QTest::newRow("1969") << 1969 << QDate(1969, 11, 30) << storedSasih(1969);
    QTest::newRow("1601") << 1601 << QDate(1601, 5, 13)
                          << StoredSasih{QDate(1601, 1, 2), 1, 8, 1522};
}

void tst_Pivots::yearPivots()
{
    QFETCH(int, year);
    QFETCH(QDate, pawukonPivot);
    QFETCH(StoredSasih, sasihPivot);

    const YearPivots pivots = Reckoner::pivots(year);
    QCOMPARE(pivots.pawukon, pawukonPivot);
    QCOMPARE(fromPivot(pivots.sasih), sasihPivot);
    QVERIFY(pivots.sasih.penanggal);
    // The pivot's own day reckons to the stored lunar date.
    const SdDate day = Reckoner::day(pivots.sasih.date);
    QCOMPARE(day.sasihDay(), 1);
    QVERIFY(day.isPenanggal());
    QVERIFY(!day.hasSecondLunarDay());
    QCOMPARE(day.sasihMonth(), sasihPivot.sasihMonth);
    QCOMPARE(day.sasihYear(), sasihPivot.sasihYear);
    QCOMPARE(day.pawukonDay(), SdDate::pawukonDayAt(pawukonPivot.daysTo(day.date())));
    QCOMPARE(day.sasihMonths(), SdDate::monthSequence(day.sasihYear()));
    QVERIFY(m_reporter.titles.isEmpty());
}

void tst_Pivots::keptYearRunsNoQuery()
{
    const int before = Reckoner::queriesRun();
    Reckoner::pivots(2020);
    const int afterFirst = Reckoner::queriesRun();
    QCOMPARE(afterFirst - before, 2); // found by year in both tables
    Reckoner::day(QDate(2020, 7, 1));
    QCOMPARE(Reckoner::queriesRun(), afterFirst);

    // Not even a closed database is noticed.
    DbConnection::instance().close();
    QCOMPARE(Reckoner::day(QDate(2020, 3, 1)).sasihPivot().date, QDate(2020, 1, 25));
    QCOMPARE(Reckoner::queriesRun(), afterFirst);
    QVERIFY(m_reporter.titles.isEmpty());
    QVERIFY(DbConnection::instance().open());
}

// A day carries its pivots: looking at another year (which once overwrote
// the pivots every day borrowed) leaves a kept day as it was.
void tst_Pivots::keptDayReadsTheSameAfterAnotherYear()
{
    // 5 July 2011 is Pawukon day 73.
    const SdDate kept = Reckoner::day(QDate(2011, 7, 5));
    const SdDate copy = kept;
    QCOMPARE(kept.pawukonDay(), 73);
    const int sasihDay = kept.sasihDay();
    const int sasihMonth = kept.sasihMonth();

    for (int year : {2012, 1601, 2100})
        QCOMPARE(Reckoner::day(QDate(year, 7, 5)).date().year(), year);

    QCOMPARE(kept.pawukonPivot(), QDate(2011, 4, 24));
    QCOMPARE(kept.sasihPivot().date, QDate(2011, 3, 5));
    QCOMPARE(kept.pawukonDay(), 73);
    QCOMPARE(kept.sasihDay(), sasihDay);
    QCOMPARE(kept.sasihMonth(), sasihMonth);
    QVERIFY(kept == copy);
    QVERIFY(kept == Reckoner::day(QDate(2011, 7, 5)));
    // Its neighbours are reckoned from the same pivots, as from 2011 itself.
    QVERIFY(kept.addDays(1) == Reckoner::day(QDate(2011, 7, 6)));
}

void tst_Pivots::dayIsTheSameAfterARestart_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("stored year 2026") << QDate(2026, 12, 23);
    QTest::newRow("1 January 2000, the dropped lunar day") << QDate(2000, 1, 1);
    QTest::newRow("3002, derived and stored") << QDate(3002, 5, 17);
}

// The kept years are dropped as at a restart: a copy made before outlives
// them, and the same date reckoned afresh (from the stored or the newly
// derived pivots) compares equal.
void tst_Pivots::dayIsTheSameAfterARestart()
{
    QFETCH(QDate, date);
    const SdDate before = Reckoner::day(date);
    const QList<int> codes{before.pawukonDay(), before.sasihDay(), before.sasihDay2(),
                           before.sasihMonth(), before.sasihYear()};
    Reckoner::forget();
    DbConnection::release();
    QVERIFY(DbConnection::instance().isOpen());
    QCOMPARE((QList<int>{before.pawukonDay(), before.sasihDay(), before.sasihDay2(),
                         before.sasihMonth(), before.sasihYear()}),
             codes);
    const int queries = Reckoner::queriesRun();
    const SdDate after = Reckoner::day(date);
    QCOMPARE(Reckoner::queriesRun() - queries, 2); // found by year, derived no more
    QVERIFY(after == before);
    QCOMPARE(after.isSasihAnglawean(), before.isSasihAnglawean());
    QVERIFY(m_reporter.titles.isEmpty());
}

// The proof that the table is right: with its row (and the row on the far
// side) removed, every year is derived again, from the neighbour that the
// table was built from, to exactly the stored row.
void tst_Pivots::storedRowsAreDerivedFromTheirNeighbour()
{
    QSqlDatabase db = DbConnection::instance();
    for (int year = Pivots::FirstDefaultYear; year <= Pivots::LastDefaultYear; ++year) {
        if (year == 2011)
            continue;
        const StoredSasih sasih = storedSasih(year);
        const QDate pawukon = storedPawukon(year);
        const int farSide = year > 2011 ? year + 1 : year - 1;
        const int pawukonFarSide = year > 1969 ? year + 1 : year - 1;

        QVERIFY(db.transaction());
        QVERIFY(exec(QStringLiteral("delete from PivotSasih where year in (%1, %2)")
                         .arg(year).arg(farSide)));
        if (year != 1969)
            QVERIFY(exec(QStringLiteral("delete from PivotPawukon where year in (%1, %2)")
                             .arg(year).arg(pawukonFarSide)));
        const int queriesBefore = Reckoner::queriesRun();
        const YearPivots pivots = Reckoner::pivots(year);
        const StoredSasih derived = fromPivot(pivots.sasih);
        const StoredSasih stored = storedSasih(year);
        const QDate derivedPawukon = pivots.pawukon;
        const QDate storedPawukonAgain = storedPawukon(year);
        const int queries = Reckoner::queriesRun() - queriesBefore;
        QVERIFY(db.rollback());

        QCOMPARE(derived, sasih);
        QCOMPARE(stored, sasih);
        QCOMPARE(derivedPawukon, pawukon);
        QCOMPARE(storedPawukonAgain, pawukon);
        // The look before the write lock, then find, nearest and insert on
        // each side inside it (the 1969 seed is found before it).
        QCOMPARE(queries, year == 1969 ? 5 : 7);
    }
    QVERIFY(m_reporter.titles.isEmpty());
}

// Where two stored years are equally near, either may be the neighbour.
void tst_Pivots::neighboursOnEitherSideAgree()
{
    QList<int> disagreeing;
    for (int year = Pivots::FirstDefaultYear + 1; year < Pivots::LastDefaultYear; ++year) {
        if (year == 2011)
            continue;
        const QDate pawukon = storedPawukon(year);
        const SasihPivot before = toPivot(storedSasih(year - 1));
        const SasihPivot after = toPivot(storedSasih(year + 1));
        const StoredSasih fromBefore = fromPivot(Pivots::deriveSasihPivot(year, pawukon, before));
        const StoredSasih fromAfter = fromPivot(Pivots::deriveSasihPivot(year, pawukon, after));
        if (!(fromBefore == fromAfter))
            disagreeing << year;
    }
    QVERIFY2(disagreeing.isEmpty(), qPrintable(QStringLiteral("years %1").arg(
        [&] { QStringList s; for (int y : disagreeing) s << QString::number(y); return s.join(' '); }())));
}

void tst_Pivots::yearBeyondTheTables_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("nearest");
    QTest::newRow("3001 from 3000") << 3001 << 3000;
    QTest::newRow("1600 from 1601") << 1600 << 1601;
}

void tst_Pivots::yearBeyondTheTables()
{
    QFETCH(int, year);
    QFETCH(int, nearest);
    QVERIFY(!storedPawukon(year).isValid());
    QVERIFY(!storedSasih(year).date.isValid());

    const YearPivots nearestPivots = Reckoner::pivots(nearest);

    int before = Reckoner::queriesRun();
    const YearPivots pivots = Reckoner::pivots(year);
    // The look before the write lock, then find, nearest and insert on each
    // side inside it.
    QCOMPARE(Reckoner::queriesRun() - before, 7);
    const QDate pawukon = pivots.pawukon;
    const StoredSasih sasih = fromPivot(pivots.sasih);

    // A derived Pawukon pivot is the first Sunday of the year that is a whole
    // number of cycles from the seed.
    QCOMPARE(pawukon.year(), year);
    QCOMPARE(pawukon.dayOfWeek(), int(Qt::Sunday));
    QCOMPARE(QDate(1969, 11, 30).daysTo(pawukon) % 210, 0);
    QVERIFY(pawukon.addDays(-210).year() < year);

    // A derived Sasih pivot is penanggal 1 without a second number, and no
    // earlier day of the year is, reckoned from the nearest stored year.
    QCOMPARE(sasih.date.year(), year);
    QCOMPARE(sasih.sasihDay, 1);
    for (QDate d(year, 1, 1); d <= sasih.date; d = d.addDays(1)) {
        const SdDate day(d, nearestPivots.pawukon, nearestPivots.sasih);
        const bool pivotLike = day.isPenanggal() && day.sasihDay() == 1 && !day.hasSecondLunarDay();
        QCOMPARE(pivotLike, d == sasih.date);
        if (d == sasih.date) {
            QCOMPARE(day.sasihMonth(), sasih.sasihMonth);
            QCOMPARE(day.sasihYear(), sasih.sasihYear);
        }
    }

    // Stored, and found by year on the next run.
    QCOMPARE(storedPawukon(year), pawukon);
    QCOMPARE(storedSasih(year), sasih);
    Reckoner::forget();
    before = Reckoner::queriesRun();
    const YearPivots again = Reckoner::pivots(year);
    QCOMPARE(Reckoner::queriesRun() - before, 2);
    QCOMPARE(again.pawukon, pawukon);
    QCOMPARE(fromPivot(again.sasih), sasih);
    QVERIFY(m_reporter.titles.isEmpty());
}

void tst_Pivots::failingQueries_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QStringList>("reportedErrors"); // parts of the driver's texts
    QTest::addColumn<QDate>("pawukonPivot");

    // Find and nearest both fail and are reported; the seed record stands in
    // and 2012 is derived from it.
    QTest::newRow("no PivotSasih table")
        << "alter table PivotSasih rename to Hidden"
        << QStringList{"no such table: PivotSasih", "no such table: PivotSasih"}
        << QDate(2012, 6, 17);
    // Find fails silently; nearest is reported; 30 November 1969 stands in.
    QTest::newRow("no PivotPawukon table")
        << "alter table PivotPawukon rename to Hidden"
        << QStringList{"no such table: PivotPawukon"} << QDate(1969, 11, 30);
    // Not reachable in use; the seed stands in without a message.
    QTest::newRow("empty PivotSasih table")
        << "delete from PivotSasih" << QStringList{} << QDate(2012, 6, 17);
}

void tst_Pivots::failingQueries()
{
    QFETCH(QString, breakage);
    QFETCH(QStringList, reportedErrors);
    QFETCH(QDate, pawukonPivot);

    QSqlDatabase db = DbConnection::instance();
    QVERIFY(db.transaction());
    QVERIFY(exec(breakage));
    const YearPivots pivots = Reckoner::pivots(2012);
    const SdDate day = Reckoner::day(QDate(2012, 3, 1));
    QVERIFY(db.rollback());

    QCOMPARE(pivots.pawukon, pawukonPivot);
    QCOMPARE(fromPivot(pivots.sasih), (StoredSasih{QDate(2012, 1, 24), 1, 8, 1933}));
    QVERIFY(day.pawukonPivot() == pivots.pawukon && day.sasihPivot() == pivots.sasih);
    QCOMPARE(m_reporter.titles.size(), reportedErrors.size());
    for (int i = 0; i < reportedErrors.size(); ++i) {
        QCOMPARE(m_reporter.severities.at(i), Reporter::Severity::Information);
        QCOMPARE(m_reporter.titles.at(i), QStringLiteral("Error"));
        QVERIFY2(m_reporter.texts.at(i).contains(reportedErrors.at(i)),
                 qPrintable(m_reporter.texts.at(i)));
    }
}

QTEST_GUILESS_MAIN(tst_Pivots)
#include "tst_pivots.moc"

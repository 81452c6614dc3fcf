#include "storage/reckoner.h"

#include "storage/pivotgeneration.h"
#include "storage/reporter.h"
#include "storage/writetransaction.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

constexpr char FindPawukonPivot[] =
    "SELECT day, month, year FROM PivotPawukon WHERE YEAR=:bindYear";
constexpr char NearestPawukonPivot[] =
    "SELECT day, month, year FROM PivotPawukon ORDER BY ABS(:bindYear-year) ASC LIMIT 1";
constexpr char InsertPawukonPivot[] =
    "INSERT INTO PivotPawukon(day, month, year) values(:bindDay, :bindMonth, :bindYear)";
constexpr char FindSasihPivot[] =
    "SELECT day, month, year, sasihDay, sasihMonth, sasihYear FROM PivotSasih "
    "WHERE year=:bindYear";
constexpr char NearestSasihPivot[] =
    "SELECT day, month, year, sasihDay, sasihMonth, sasihYear FROM PivotSasih "
    "ORDER BY ABS(:bindYear-year) ASC LIMIT 1";
constexpr char InsertSasihPivot[] =
    "INSERT INTO PivotSasih(day, month, year, sasihDay, sasihMonth, sasihYear) "
    "values(:bindDay, :bindMonth, :bindYear, :bindSasihDay, :bindSasihMonth, :bindSasihYear)";

int queries = 0;

void reportQueryFailure(const QSqlQuery &query)
{
    Reporter::current().report(Reporter::Severity::Information, QStringLiteral("Error"),
                               query.lastError().text());
}

bool runForYear(QSqlQuery &query, const char *statement, int year)
{
    // A statement that cannot be prepared (a missing table) fails here, with
    // the driver's own reason kept in lastError().
    if (!query.prepare(statement))
        return false;
    query.bindValue(QStringLiteral(":bindYear"), year);
    return query.exec();
}

// Columns day, month, year.
QDate pawukonPivotFrom(const QSqlQuery &query)
{
    return QDate(query.value(2).toInt(), query.value(1).toInt(), query.value(0).toInt());
}

// Columns day, month, year, sasihDay, sasihMonth, sasihYear.
SasihPivot sasihPivotFrom(const QSqlQuery &query)
{
    SasihPivot pivot;
    pivot.date = QDate(query.value(2).toInt(), query.value(1).toInt(), query.value(0).toInt());
    pivot.sasihYear = query.value(5).toInt();
    pivot.sasihMonth = query.value(4).toInt();
    pivot.penanggal = true;
    pivot.sasihDay = query.value(3).toInt();
    return pivot;
}

QDate findPawukonPivot(int year)
{
    ++queries;
    QSqlQuery query;
    if (!runForYear(query, FindPawukonPivot, year) || !query.next())
        return QDate();
    return pawukonPivotFrom(query);
}

QDate nearestPawukonPivot(int year)
{
    ++queries;
    QSqlQuery query;
    if (!runForYear(query, NearestPawukonPivot, year)) {
        reportQueryFailure(query);
        return QDate();
    }
    if (!query.next())
        return QDate();
    return pawukonPivotFrom(query);
}

void insertPawukonPivot(const QDate &pivot)
{
    ++queries;
    QSqlQuery query;
    query.prepare(InsertPawukonPivot);
    query.bindValue(QStringLiteral(":bindDay"), pivot.day());
    query.bindValue(QStringLiteral(":bindMonth"), pivot.month());
    query.bindValue(QStringLiteral(":bindYear"), pivot.year());
    query.exec(); // a failed insert only means the year is derived again next run
}

// A failure found before the write lock is left to the look inside it.
SasihPivot findSasihPivot(int year, bool reportFailure)
{
    ++queries;
    QSqlQuery query;
    if (!runForYear(query, FindSasihPivot, year)) {
        if (reportFailure)
            reportQueryFailure(query);
        return SasihPivot();
    }
    if (!query.next())
        return SasihPivot();
    return sasihPivotFrom(query);
}

SasihPivot nearestSasihPivot(int year)
{
    ++queries;
    QSqlQuery query;
    if (!runForYear(query, NearestSasihPivot, year)) {
        reportQueryFailure(query);
        return Pivots::sasihSeed();
    }
    if (!query.next())
        return SasihPivot();
    return sasihPivotFrom(query);
}

bool insertSasihPivot(const SasihPivot &pivot)
{
    ++queries;
    QSqlQuery query;
    query.prepare(InsertSasihPivot);
    Pivots::bindSasihPivot(query, pivot);
    return query.exec();
}

QDate pawukonPivotOf(int year)
{
    const QDate stored = findPawukonPivot(year);
    if (stored.isValid())
        return stored;
    const QDate nearest = nearestPawukonPivot(year);
    if (!nearest.isValid())
        return Pivots::pawukonSeed(); // not stored: the table could not be read
    const QDate derived = Pivots::derivePawukonPivot(year, nearest);
    insertPawukonPivot(derived);
    return derived;
}

SasihPivot sasihPivotOf(int year, const QDate &pawukonPivot)
{
    const SasihPivot stored = findSasihPivot(year, true);
    if (stored.isValid())
        return stored;
    SasihPivot nearest = nearestSasihPivot(year);
    // An empty table cannot happen (the rows are written with the file); the
    // seed keeps the reckoning going if it ever does.
    if (!nearest.isValid())
        nearest = Pivots::sasihSeed();
    const SasihPivot derived = Pivots::deriveSasihPivot(year, pawukonPivot, nearest);
    if (!derived.isValid())
        return nearest;
    insertSasihPivot(derived);
    return derived;
}

YearPivots readOrDerive(int year)
{
    // A stored year, the common case, is read without the write lock.
    const QDate pawukon = findPawukonPivot(year);
    const SasihPivot sasih = pawukon.isValid() ? findSasihPivot(year, false) : SasihPivot();
    if (sasih.isValid())
        return {pawukon, sasih};

    // What is missing is derived and stored under the write lock, looked for
    // again inside it: another process may have stored it meanwhile, and a
    // year must not be stored twice. (A stored pivot never changes.)
    WriteTransaction transaction(QSqlDatabase::database());
    YearPivots pivots;
    pivots.pawukon = pawukon.isValid() ? pawukon : pawukonPivotOf(year);
    pivots.sasih = sasihPivotOf(year, pivots.pawukon);
    transaction.commit();
    return pivots;
}

// Pivots never change once found, so a year is kept for the whole run.
QHash<int, YearPivots> &keptYears()
{
    static QHash<int, YearPivots> years;
    return years;
}

} // namespace

SdDate Reckoner::day(const QDate &date)
{
    if (!date.isValid())
        return SdDate();
    const YearPivots p = pivots(date.year());
    return SdDate(date, p.pawukon, p.sasih);
}

YearPivots Reckoner::pivots(int year)
{
    QHash<int, YearPivots> &years = keptYears();
    const auto kept = years.constFind(year);
    if (kept != years.constEnd())
        return *kept;
    const YearPivots found = readOrDerive(year);
    years.insert(year, found);
    return found;
}

void Reckoner::forget()
{
    keptYears().clear();
}

int Reckoner::queriesRun()
{
    return queries;
}

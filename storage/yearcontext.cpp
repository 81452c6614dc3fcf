#include "yearcontext.h"

#include "pivotgeneration.h"
#include "reporter.h"
#include "writetransaction.h"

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

YearContext *context = nullptr;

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
SdDate sasihPivotFrom(const QSqlQuery &query)
{
    SdDate pivot;
    pivot.setDate(query.value(2).toInt(), query.value(1).toInt(), query.value(0).toInt());
    pivot.setSasihYear(query.value(5).toInt());
    pivot.setSasihMonth(query.value(4).toInt());
    pivot.setPenanggal(true);
    pivot.setSasihDay(query.value(3).toInt());
    return pivot;
}

} // namespace

YearContext &YearContext::instance()
{
    if (!context)
        context = new YearContext;
    return *context;
}

void YearContext::release()
{
    delete context;
    context = nullptr;
}

YearContext::~YearContext()
{
    delete m_sasihPivot;
    delete m_pawukonPivot;
}

bool YearContext::isLoaded(int year) const
{
    return (m_sasihPivot && m_sasihPivot->date().year() == year)
        || (m_pawukonPivot && m_pawukonPivot->year() == year);
}

void YearContext::loadYear(int year)
{
    if (isLoaded(year))
        return;

    // A stored year, the common case, is read without the write lock.
    const QDate pawukon = findPawukonPivot(year);
    const SdDate sasih = pawukon.isValid() ? lookUpSasihPivot(year, false) : SdDate();
    if (sasih.date().isValid()) {
        placePawukonPivot(pawukon);
        placeSasihPivot(sasih);
        return;
    }

    // What is missing is derived and stored under the write lock, looked for
    // again inside it: another process may have stored it meanwhile, and a
    // year must not be stored twice. (A stored pivot never changes.)
    WriteTransaction transaction(QSqlDatabase::database());
    placePawukonPivot(pawukon.isValid() ? pawukon : pawukonPivotOf(year));
    placeSasihPivot(sasihPivotOf(year));
    transaction.commit();
}

void YearContext::placePawukonPivot(const QDate &pivot)
{
    if (m_pawukonPivot)
        *m_pawukonPivot = pivot;
    else
        m_pawukonPivot = new QDate(pivot);
}

void YearContext::placeSasihPivot(const SdDate &sasih)
{
    if (!m_sasihPivot)
        m_sasihPivot = new SdDate;
    // Overwritten member by member: every borrowed pointer stays valid.
    *m_sasihPivot = SdDate();
    m_sasihPivot->setDate(sasih.date().year(), sasih.date().month(), sasih.date().day());
    m_sasihPivot->setSasihDay(sasih.sasihDay());
    m_sasihPivot->setSasihMonth(sasih.sasihMonth());
    m_sasihPivot->setSasihYear(sasih.sasihYear());
    m_sasihPivot->setPenanggal(sasih.isPenanggal());
    m_sasihPivot->setPawukonPivot(m_pawukonPivot);
    m_sasihPivot->computePawukon();
}

QDate YearContext::pawukonPivotOf(int year)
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

// Needs the Pawukon pivot of `year` in place: the walk reads it.
SdDate YearContext::sasihPivotOf(int year)
{
    const SdDate stored = findSasihPivot(year);
    if (stored.date().isValid())
        return stored;
    SdDate nearest = nearestSasihPivot(year);
    // An empty table cannot happen (the rows are written with the file); the
    // seed keeps the reckoning going if it ever does.
    if (!nearest.date().isValid())
        nearest = Pivots::sasihSeed();
    const SdDate derived = Pivots::deriveSasihPivot(year, m_pawukonPivot, nearest);
    if (!derived.date().isValid())
        return nearest;
    insertSasihPivot(derived);
    return derived;
}

QDate YearContext::findPawukonPivot(int year)
{
    ++m_queriesRun;
    QSqlQuery query;
    if (!runForYear(query, FindPawukonPivot, year) || !query.next())
        return QDate();
    return pawukonPivotFrom(query);
}

QDate YearContext::nearestPawukonPivot(int year)
{
    ++m_queriesRun;
    QSqlQuery query;
    if (!runForYear(query, NearestPawukonPivot, year)) {
        reportQueryFailure(query);
        return QDate();
    }
    if (!query.next())
        return QDate();
    return pawukonPivotFrom(query);
}

void YearContext::insertPawukonPivot(const QDate &pivot)
{
    ++m_queriesRun;
    QSqlQuery query;
    query.prepare(InsertPawukonPivot);
    query.bindValue(QStringLiteral(":bindDay"), pivot.day());
    query.bindValue(QStringLiteral(":bindMonth"), pivot.month());
    query.bindValue(QStringLiteral(":bindYear"), pivot.year());
    query.exec(); // a failed insert only means the year is derived again next run
}

SdDate YearContext::findSasihPivot(int year)
{
    return lookUpSasihPivot(year, true);
}

SdDate YearContext::lookUpSasihPivot(int year, bool reportFailure)
{
    ++m_queriesRun;
    QSqlQuery query;
    if (!runForYear(query, FindSasihPivot, year)) {
        if (reportFailure)
            reportQueryFailure(query);
        return SdDate();
    }
    if (!query.next())
        return SdDate();
    return sasihPivotFrom(query);
}

SdDate YearContext::nearestSasihPivot(int year)
{
    ++m_queriesRun;
    QSqlQuery query;
    if (!runForYear(query, NearestSasihPivot, year)) {
        reportQueryFailure(query);
        return Pivots::sasihSeed();
    }
    if (!query.next())
        return SdDate();
    return sasihPivotFrom(query);
}

bool YearContext::insertSasihPivot(const SdDate &pivot)
{
    ++m_queriesRun;
    QSqlQuery query;
    query.prepare(InsertSasihPivot);
    query.bindValue(QStringLiteral(":bindDay"), pivot.date().day());
    query.bindValue(QStringLiteral(":bindMonth"), pivot.date().month());
    query.bindValue(QStringLiteral(":bindYear"), pivot.date().year());
    query.bindValue(QStringLiteral(":bindSasihDay"), pivot.sasihDay());
    query.bindValue(QStringLiteral(":bindSasihMonth"), pivot.sasihMonth());
    query.bindValue(QStringLiteral(":bindSasihYear"), pivot.sasihYear());
    return query.exec();
}

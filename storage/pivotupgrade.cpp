#include "storage/pivotupgrade.h"

#include "storage/pivotgeneration.h"
#include "storage/reporter.h"
#include "storage/writetransaction.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace PivotUpgrade {

namespace {

constexpr char ReadDataVersion[] = "PRAGMA user_version";
// A pragma takes no bound values.
constexpr char WriteDataVersion[] = "PRAGMA user_version = 1";
static_assert(CurrentDataVersion == 1, "WriteDataVersion writes the current version");

constexpr char UpdateStoredPivot[] =
    "UPDATE main.PivotSasih SET day=:bindDay, month=:bindMonth, sasihDay=:bindSasihDay, "
    "sasihMonth=:bindSasihMonth, sasihYear=:bindSasihYear WHERE year=:bindYear";
constexpr char UpdateShadowPivot[] =
    "UPDATE temp.PivotSasih SET day=:bindDay, month=:bindMonth, sasihDay=:bindSasihDay, "
    "sasihMonth=:bindSasihMonth, sasihYear=:bindSasihYear WHERE year=:bindYear";

// SQLite looks an unqualified table name up in the temporary schema before the
// file's own, so every pivot query of this connection reads the copy.
constexpr char TempStoreInMemory[] = "PRAGMA temp_store = MEMORY";
constexpr char ShadowSasihPivots[] =
    "CREATE TEMP TABLE PivotSasih AS SELECT * FROM main.PivotSasih";

int dataVersion(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(ReadDataVersion) || !query.next())
        return 0;
    return query.value(0).toInt();
}

// The rows of the span chained down from the 2011 seed, year by year, the
// way the default rows are made.
QList<SasihPivot> rederivedRows()
{
    QList<SasihPivot> rows;
    SasihPivot from = Pivots::sasihSeed();
    for (int year = from.date.year() - 1; year >= FirstRederivedYear; --year) {
        const QDate pawukon = Pivots::derivePawukonPivot(year, Pivots::pawukonSeed());
        from = Pivots::deriveSasihPivot(year, pawukon, from);
        if (!from.date.isValid())
            return {};
        if (year <= LastRederivedYear)
            rows.append(from);
    }
    return rows;
}

bool writeRows(const QSqlDatabase &db, const char *statement,
               const QList<SasihPivot> &rows)
{
    QSqlQuery update(db);
    if (!update.prepare(statement))
        return false;
    for (const SasihPivot &pivot : rows) {
        Pivots::bindSasihPivot(update, pivot);
        if (!update.exec())
            return false;
    }
    return true;
}

bool upgradeFile(const QSqlDatabase &db, const QList<SasihPivot> &rows, bool &alreadyDone)
{
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    // Another process sharing the file may have upgraded it meanwhile.
    alreadyDone = dataVersion(db) >= CurrentDataVersion;
    if (alreadyDone)
        return true;
    QSqlQuery version(db);
    return writeRows(db, UpdateStoredPivot, rows) && version.exec(WriteDataVersion)
        && transaction.commit();
}

bool shadowInMemory(const QSqlDatabase &db, const QList<SasihPivot> &rows)
{
    QSqlQuery query(db);
    return query.exec(TempStoreInMemory) && query.exec(ShadowSasihPivots)
        && writeRows(db, UpdateShadowPivot, rows);
}

} // namespace

bool markUpToDate(const QSqlDatabase &db)
{
    QSqlQuery version(db);
    return version.exec(WriteDataVersion);
}

Outcome bringUpToDate(const QSqlDatabase &db)
{
    if (dataVersion(db) >= CurrentDataVersion)
        return Outcome::UpToDate;
    const QList<SasihPivot> rows = rederivedRows();
    bool alreadyDone = false;
    if (upgradeFile(db, rows, alreadyDone))
        return alreadyDone ? Outcome::UpToDate : Outcome::Upgraded;

    const bool shadowed = shadowInMemory(db, rows);
    const QString years = QStringLiteral("%1-%2").arg(FirstRederivedYear).arg(LastRederivedYear);
    Reporter::current().report(
        Reporter::Severity::Information, QStringLiteral("events.db"),
        shadowed ? QStringLiteral("Database tidak dapat ditulis: pivot sasih tahun %1 dihitung "
                                  "ulang di memori, file dibiarkan apa adanya.").arg(years)
                 : QStringLiteral("Database tidak dapat ditulis: pivot sasih tahun %1 "
                                  "tidak dapat diperbarui.").arg(years));
    return shadowed ? Outcome::InMemory : Outcome::Failed;
}

} // namespace PivotUpgrade

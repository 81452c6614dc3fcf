#include "storage/pivotgeneration.h"

#include <QSqlQuery>

#include <QHash>

#include <array>

namespace Pivots {

namespace {

// The ID blocks of the default rows: years from..to (counting by step) get
// IDs firstId, firstId + 1, ... The blocks stand in the order of writing.
struct IdBlock
{
    int fromYear;
    int toYear;
    int firstId;
};

// clang-format off
constexpr std::array<IdBlock, 4> PawukonBlocks = {{
    {2011, 1970,  406},
    {1969, 1969,    1}, // the seed
    {1968, 1601,  448},
    {2012, 3000,  828},
}};

constexpr std::array<IdBlock, 3> SasihBlocks = {{
    {2011, 2011,    1}, // the seed
    {2010, 1601,  417},
    {2012, 3000,  837},
}};
// clang-format on

constexpr int SeedSasihYear = 2011;

// A Sasih pivot lies within the first lunar month of its year; the bound only
// stops a search that would otherwise run past the year.
constexpr int MaxSasihSearchDays = 366;

template <typename Row, std::size_t N, typename MakeRow>
QList<Row> rowsInWriteOrder(const std::array<IdBlock, N> &blocks, MakeRow makeRow)
{
    QList<Row> rows;
    rows.reserve(LastDefaultYear - FirstDefaultYear + 1);
    for (const IdBlock &block : blocks) {
        const int step = block.toYear >= block.fromYear ? 1 : -1;
        int id = block.firstId;
        for (int year = block.fromYear; year != block.toYear + step; year += step)
            rows.append(makeRow(id++, year));
    }
    return rows;
}

// Pawukon pivots of 1601..3000 by year, chained from the 1969 seed outward.
QHash<int, QDate> pawukonPivotsByYear()
{
    QHash<int, QDate> byYear;
    byYear.reserve(LastDefaultYear - FirstDefaultYear + 1);
    const QDate seed = pawukonSeed();
    byYear.insert(seed.year(), seed);
    for (int year = seed.year() + 1; year <= LastDefaultYear; ++year)
        byYear.insert(year, derivePawukonPivot(year, byYear.value(year - 1)));
    for (int year = seed.year() - 1; year >= FirstDefaultYear; --year)
        byYear.insert(year, derivePawukonPivot(year, byYear.value(year + 1)));
    return byYear;
}

} // namespace

SasihPivot sasihSeed()
{
    SasihPivot seed;
    seed.date = QDate(SeedSasihYear, 3, 5);
    seed.sasihYear = 1933;
    seed.sasihMonth = 10; // Kadasa
    seed.sasihDay = 1;
    seed.penanggal = true;
    return seed;
}

QDate derivePawukonPivot(int year, const QDate &from)
{
    if (!from.isValid())
        return QDate();
    const QDate first(year, 1, 1);
    for (int offset = 0;; ++offset) {
        const QDate day = first.addDays(offset);
        if (SdDate::pawukonDayAt(from.daysTo(day)) == 1)
            return day;
    }
}

SasihPivot deriveSasihPivot(int year, const QDate &pawukonPivot, const SasihPivot &from)
{
    if (!from.isValid())
        return SasihPivot();
    // The neighbour's row is a pivot counted with this year's Pawukon pivot,
    // so that the walk knows the ngunaratri days.
    const SdDate first(QDate(year, 1, 1), pawukonPivot, from);
    for (int offset = 0; offset < MaxSasihSearchDays; ++offset) {
        const SdDate day = first.addDays(offset);
        if (day.date().year() != year)
            break;
        if (day.isPenanggal() && day.sasihDay() == 1 && !day.hasSecondLunarDay()) {
            SasihPivot pivot;
            pivot.date = day.date();
            pivot.sasihDay = day.sasihDay();
            pivot.sasihMonth = day.sasihMonth();
            pivot.sasihYear = day.sasihYear();
            pivot.penanggal = day.isPenanggal();
            return pivot;
        }
    }
    return SasihPivot();
}

QList<PawukonRow> defaultPawukonRows()
{
    const QHash<int, QDate> byYear = pawukonPivotsByYear();
    return rowsInWriteOrder<PawukonRow>(PawukonBlocks, [&](int id, int year) {
        return PawukonRow{id, byYear.value(year)};
    });
}

QList<SasihRow> defaultSasihRows()
{
    const QHash<int, QDate> pawukonByYear = pawukonPivotsByYear();
    // Each year is derived from its neighbour towards the 2011 seed.
    QHash<int, SasihPivot> byYear;
    byYear.reserve(LastDefaultYear - FirstDefaultYear + 1);
    byYear.insert(SeedSasihYear, sasihSeed());
    for (int year = SeedSasihYear + 1; year <= LastDefaultYear; ++year)
        byYear.insert(year, deriveSasihPivot(year, pawukonByYear.value(year), byYear.value(year - 1)));
    for (int year = SeedSasihYear - 1; year >= FirstDefaultYear; --year)
        byYear.insert(year, deriveSasihPivot(year, pawukonByYear.value(year), byYear.value(year + 1)));

    return rowsInWriteOrder<SasihRow>(SasihBlocks, [&](int id, int year) {
        const SasihPivot &pivot = byYear[year];
        return SasihRow{id, pivot.date, pivot.sasihDay, pivot.sasihMonth, pivot.sasihYear};
    });
}

} // namespace Pivots

void Pivots::bindSasihPivot(QSqlQuery &query, const SasihPivot &pivot)
{
    query.bindValue(QStringLiteral(":bindDay"), pivot.date.day());
    query.bindValue(QStringLiteral(":bindMonth"), pivot.date.month());
    query.bindValue(QStringLiteral(":bindYear"), pivot.date.year());
    query.bindValue(QStringLiteral(":bindSasihDay"), pivot.sasihDay);
    query.bindValue(QStringLiteral(":bindSasihMonth"), pivot.sasihMonth);
    query.bindValue(QStringLiteral(":bindSasihYear"), pivot.sasihYear);
}

#pragma once

// Deriving the pivots of a Gregorian year from a neighbouring year's pivots
// with the engine itself. The Reckoner derives a year missing from the
// tables this way, and the default pivot rows are generated with the same
// functions, chained year by year from the two seeds, so that every stored
// row is exactly what a load would derive from its neighbour.

#include "engine/sddate.h"

#include <QDate>
#include <QList>

class QSqlQuery;

namespace Pivots {

// The seeds of the default rows (ID 1 of each table). Both are valid pivots,
// just not the first of their year.
inline QDate pawukonSeed() { return QDate(1969, 11, 30); }
// 5 March 2011, penanggal 1 of Kadasa, Saka 1933.
SasihPivot sasihSeed();

constexpr int FirstDefaultYear = 1601;
constexpr int LastDefaultYear = 3000;

// The first date of `year` that is Pawukon day 1 counted from `from` (any
// Pawukon pivot); a null date when `from` is not valid.
QDate derivePawukonPivot(int year, const QDate &from);

// The first date of `year` that is penanggal 1 without a second number,
// reckoned by walking from `from` (a stored Sasih pivot) with `pawukonPivot`
// (the Pawukon pivot of `year`). A null date when `from` has none or no
// such day exists.
SasihPivot deriveSasihPivot(int year, const QDate &pawukonPivot, const SasihPivot &from);

struct PawukonRow
{
    int id;
    QDate date;
};

struct SasihRow
{
    int id;
    QDate date;
    int sasihDay;
    int sasihMonth;
    int sasihYear;
};

// Binds :bindDay, :bindMonth, :bindYear and the three :bindSasih* values of
// a Sasih pivot row, for the statements that insert or rewrite one.
void bindSasihPivot(QSqlQuery &query, const SasihPivot &pivot);

// The default rows for 1601..3000, in the order they are written.
QList<PawukonRow> defaultPawukonRows();
QList<SasihRow> defaultSasihRows();

} // namespace Pivots

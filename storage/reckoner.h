#pragma once

// Where a day comes from: Reckoner::day() reckons any Gregorian date from
// the pivots of its year. The pivots of a year are read from the
// PivotPawukon and PivotSasih tables once and kept; a year missing from the
// tables is derived from the nearest stored year and stored, in one write
// transaction, so that processes sharing the file store it once. The day
// handed out carries its pivots by value: nothing has to stay loaded.
// User-interface thread only (the queries run on the default connection).

#include "engine/sddate.h"

#include <QDate>

struct YearPivots
{
    QDate pawukon;     // the first Pawukon day 1 of the year
    SasihPivot sasih;  // penanggal 1 without a second number
    bool operator==(const YearPivots &o) const { return pawukon == o.pawukon && sasih == o.sasih; }
};

class Reckoner
{
public:
    // Any date of the years 1..9999.
    static SdDate day(const QDate &date);
    // The pivots of `year`, read or derived on its first use only.
    static YearPivots pivots(int year);

    // Drops every kept year, for another database (the next use reads the
    // tables again, as after a restart).
    static void forget();
    // How many pivot queries have run, for checking that a kept year is
    // served without the database.
    static int queriesRun();

    Reckoner() = delete;
};

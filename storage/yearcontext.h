#pragma once

// The pivots of the one Gregorian year being shown. Every SdDate a page
// builds borrows the two objects held here; loading another year overwrites
// them in place, so borrowed pointers stay valid for the whole run. A year
// without stored pivots is derived from the nearest stored year and stored,
// in one write transaction, so that processes sharing the file store it once.

#include "sddate.h"

#include <QDate>

class YearContext
{
public:
    static YearContext &instance();
    // Frees the context and its pivots (at exit: nothing may borrow them any
    // more). The next instance() starts empty.
    static void release();

    // Makes both pivots those of `year`; runs no query when it is loaded.
    void loadYear(int year);

    // A day reckoned from the loaded pivots (no load: the caller loads first).
    SdDate day(const QDate &date) const
    {
        return SdDate(date.year(), date.month(), date.day(), m_pawukonPivot, m_sasihPivot);
    }

    SdDate *sasihPivot() const { return m_sasihPivot; }     // null before the first load
    QDate *pawukonPivot() const { return m_pawukonPivot; }  // null before the first load

    // The pivot queries, each on the default connection with the year bound
    // as :bindYear. Find and nearest give a null date when there is no row.
    QDate findPawukonPivot(int year);
    QDate nearestPawukonPivot(int year);
    void insertPawukonPivot(const QDate &pivot);
    SdDate findSasihPivot(int year);
    SdDate nearestSasihPivot(int year);
    bool insertSasihPivot(const SdDate &pivot);

    // How many pivot queries this context has run, for checking that a
    // loaded year is served without the database.
    int queriesRun() const { return m_queriesRun; }

    YearContext(const YearContext &) = delete;
    YearContext &operator=(const YearContext &) = delete;

private:
    YearContext() = default;
    ~YearContext();

    bool isLoaded(int year) const;
    void placePawukonPivot(const QDate &pivot);
    void placeSasihPivot(const SdDate &sasih);
    // A failure found before the write lock is left to the look inside it.
    SdDate lookUpSasihPivot(int year, bool reportFailure);
    QDate pawukonPivotOf(int year);
    SdDate sasihPivotOf(int year);

    SdDate *m_sasihPivot = nullptr;  // owned
    QDate *m_pawukonPivot = nullptr; // owned
    int m_queriesRun = 0;
};

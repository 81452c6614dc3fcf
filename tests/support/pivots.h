#pragma once

// Test-side pivots: the two seeds and a year-by-year derivation that follows
// the same rules as the stored tables, so engine tests need no database.

#include "engine/sddate.h"

#include <QDate>
#include <map>

namespace testpivots {

// A Sasih pivot record as the tables hold it.
inline SasihPivot makeSasihPivot(QDate date, int sasihMonth, int sakaYear)
{
    SasihPivot pivot;
    pivot.date = date;
    pivot.sasihYear = sakaYear;
    pivot.sasihMonth = sasihMonth;
    pivot.sasihDay = 1;
    pivot.penanggal = true;
    return pivot;
}

// First Pawukon day 1 of a Gregorian year, counted from 24 April 2011.
inline QDate firstPawukonPivot(int year)
{
    const QDate seed(2011, 4, 24);
    QDate day(year, 1, 1);
    while (SdDate::pawukonDayAt(seed.daysTo(day)) != 1)
        day = day.addDays(1);
    return day;
}

// Pivots of every Gregorian year in [first, last], each Sasih pivot derived
// from its neighbour's, starting at the 5 March 2011 seed.
class PivotChain
{
public:
    PivotChain(int first, int last)
    {
        for (int y = first; y <= last; ++y)
            m_pawukon[y] = firstPawukonPivot(y);
        m_sasih[2011] = makeSasihPivot(QDate(2011, 3, 5), 10, 1933);
        for (int y = 2012; y <= last; ++y)
            m_sasih[y] = derive(y, m_sasih.at(y - 1));
        for (int y = 2010; y >= first; --y)
            m_sasih[y] = derive(y, m_sasih.at(y + 1));
    }

    QDate pawukon(int year)
    {
        auto it = m_pawukon.find(year);
        if (it == m_pawukon.end())
            it = m_pawukon.emplace(year, firstPawukonPivot(year)).first;
        return it->second;
    }
    SasihPivot sasih(int year) const { return m_sasih.at(year); }
    bool hasYear(int year) const { return m_sasih.count(year) != 0; }
    // A day of a year in the chain, from that year's pivots.
    SdDate day(const QDate &date) { return SdDate(date, pawukon(date.year()), sasih(date.year())); }

private:
    SasihPivot derive(int year, const SasihPivot &neighbour)
    {
        const SdDate jan1(QDate(year, 1, 1), pawukon(year), neighbour);
        for (int offset = 0;; ++offset) {
            const SdDate day = jan1.addDays(offset);
            if (day.isPenanggal() && day.sasihDay() == 1 && !day.hasSecondLunarDay()
                && day.date().year() == year)
                return makeSasihPivot(day.date(), day.sasihMonth(), day.sasihYear());
        }
    }

    std::map<int, QDate> m_pawukon;
    std::map<int, SasihPivot> m_sasih;
};

} // namespace testpivots

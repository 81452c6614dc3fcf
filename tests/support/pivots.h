#pragma once

// Test-side pivots: the two seeds and a year-by-year derivation that follows
// the same rules as the stored tables, so engine tests need no database.

#include "sddate.h"

#include <QDate>
#include <map>
#include <memory>

namespace testpivots {

// A Sasih pivot record as the year context builds it.
inline std::unique_ptr<SdDate> makeSasihPivot(QDate date, int sasihMonth, int sakaYear,
                                              QDate *pawukonPivot)
{
    auto pivot = std::make_unique<SdDate>();
    pivot->setDate(date.year(), date.month(), date.day());
    pivot->setSasihYear(sakaYear);
    pivot->setSasihMonth(sasihMonth);
    pivot->setSasihDay(1);
    pivot->setPenanggal(true);
    pivot->setPawukonPivot(pawukonPivot);
    pivot->computePawukon();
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
            m_pawukon[y] = std::make_unique<QDate>(firstPawukonPivot(y));
        m_sasih[2011] = makeSasihPivot(QDate(2011, 3, 5), 10, 1933, pawukon(2011));
        for (int y = 2012; y <= last; ++y)
            m_sasih[y] = derive(y, *m_sasih.at(y - 1));
        for (int y = 2010; y >= first; --y)
            m_sasih[y] = derive(y, *m_sasih.at(y + 1));
    }

    QDate *pawukon(int year)
    {
        auto it = m_pawukon.find(year);
        if (it == m_pawukon.end())
            it = m_pawukon.emplace(year, std::make_unique<QDate>(firstPawukonPivot(year))).first;
        return it->second.get();
    }
    SdDate *sasih(int year) { return m_sasih.at(year).get(); }
    bool hasYear(int year) const { return m_sasih.count(year) != 0; }

private:
    std::unique_ptr<SdDate> derive(int year, const SdDate &neighbour)
    {
        QDate *pawukonPivot = pawukon(year);
        auto temp = makeSasihPivot(neighbour.date(), neighbour.sasihMonth(),
                                   neighbour.sasihYear(), pawukonPivot);
        const SdDate jan1(year, 1, 1, pawukonPivot, temp.get());
        for (int offset = 0;; ++offset) {
            const SdDate day = jan1.addDays(offset);
            if (day.isPenanggal() && day.sasihDay() == 1 && day.sasihDay2() < 1
                && day.date().year() == year)
                return makeSasihPivot(day.date(), day.sasihMonth(), day.sasihYear(),
                                      pawukonPivot);
        }
    }

    std::map<int, std::unique_ptr<QDate>> m_pawukon;
    std::map<int, std::unique_ptr<SdDate>> m_sasih;
};

} // namespace testpivots

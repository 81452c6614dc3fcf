#include "daysequence.h"

#include "yearcontext.h"

SdDate DaySequence::day(const QDate &date)
{
    YearContext &context = YearContext::instance();
    const qint64 jd = date.toJulianDay();
    // The pivots are loaded per year; a day of another year is built anew
    // (the reckoning of two years need not join up, as at 1 January 2000).
    const bool follows = m_last.date().isValid() && jd == m_lastJd + 1 && jd <= m_yearEndJd
        && context.sasihPivot() && context.sasihPivot()->date().toJulianDay() == m_pivotJd;
    if (follows) {
        m_last = m_last.nextDay();
    } else {
        const int year = date.year();
        context.loadYear(year);
        m_last = context.day(date);
        m_yearEndJd = QDate(year, 12, 31).toJulianDay();
        m_pivotJd = context.sasihPivot()->date().toJulianDay();
    }
    m_lastJd = jd;
    return m_last;
}

#include "daysequence.h"

#include "yearcontext.h"

SdDate DaySequence::day(const QDate &date)
{
    YearContext &context = YearContext::instance();
    // The pivots are loaded per year; a day of another year is built anew
    // (the reckoning of two years need not join up, as at 1 January 2000).
    const bool follows = m_last.date().isValid() && date == m_last.date().addDays(1)
        && date.year() == m_last.date().year() && context.sasihPivot()
        && context.sasihPivot()->date().year() == date.year();
    if (follows) {
        m_last = m_last.nextDay();
    } else {
        context.loadYear(date.year());
        m_last = context.day(date);
    }
    return m_last;
}

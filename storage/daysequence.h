#pragma once

// The days of a range, reckoned in ascending order: the first day of each
// year from that year's pivots (YearContext), every further day of the same
// year one walk step from the day before. A day is the same either way;
// stepping only saves walking from the pivot again for every day.

#include "sddate.h"

class DaySequence
{
public:
    // Any date; the fastest when it follows the date asked for last.
    SdDate day(const QDate &date);

private:
    SdDate m_last;
    // Julian days: the last day given, the last day of its year, and the
    // Sasih pivot it was reckoned with (to notice another year's load).
    qint64 m_lastJd = 0;
    qint64 m_yearEndJd = 0;
    qint64 m_pivotJd = 0;
};

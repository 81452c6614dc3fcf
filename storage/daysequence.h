#pragma once

// The days of a range, reckoned in ascending order: the first day of each
// year from that year's pivots (Reckoner), every further day of the same
// year one walk step from the day before. A day is the same either way;
// stepping only saves walking from the pivot again for every day.

#include "engine/sddate.h"

class DaySequence
{
public:
    // Any date; the fastest when it follows the date asked for last.
    SdDate day(const QDate &date);

private:
    SdDate m_last;
    // Julian days of the last day given and of the last day of its year.
    qint64 m_lastJd = 0;
    qint64 m_yearEndJd = 0;
};

/*
 * Places otonan at whole multiples of 210 days after birth and finds the next one's number.
 */
#include "engine/otonan.h"

QDate otonanDate(const QDate &birth, int n)
{
    if (!birth.isValid() || n < 1)
        return QDate();
    return birth.addDays(qint64(n) * OtonanCycleDays);
}

int nextOtonanNumber(const QDate &birth, const QDate &from)
{
    if (!birth.isValid() || !from.isValid())
        return 0;
    const qint64 days = birth.daysTo(from);
    if (days <= OtonanCycleDays)
        return 1;
    // Rounds up: 211 days gives 2.
    return int((days + OtonanCycleDays - 1) / OtonanCycleDays);
}

#pragma once

#include <QStringList>

class SdDate;

// The names, filled in for the day, of its holy days and holidays: the
// rerainan events and the local and national holidays that fall on it.
QStringList holyDayNames(const SdDate &day);

// Rerainan events and local or national holidays count as holy days.
bool isHolyDayOrHoliday(int tipeEvent, int tipeLibur);

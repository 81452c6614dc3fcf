#pragma once

#include <QString>

class SdDate;

// Replaces the "$"-words of an event's name or description with the values
// of the day it is shown for ("$tahun", "$sasihBulan", "$wuku", ...).
// Case-sensitive; other "$"-words stay as they are.
QString expandPlaceholders(const QString &text, const SdDate &day);
// The same for an event that fell on the day through a lunar day of month
// `lunarMonth` (Event::fallsOn()): "$sasihBulan" names that month; a month
// below 1 leaves it to the day.
QString expandPlaceholders(const QString &text, const SdDate &day, int lunarMonth);

// "Penanggal 5", "Panglong 14/15", "Panglong 15/Penanggal 1".
QString sasihTanggalText(const SdDate &day);

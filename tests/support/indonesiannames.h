#pragma once

// Indonesian month and weekday names as Kamus Besar Bahasa Indonesia spells
// them: what the program shows whatever the system's language.

#include <QString>

// clang-format off
inline constexpr const char *IndonesianMonths[] = {
    "Januari", "Februari", "Maret", "April", "Mei", "Juni",
    "Juli", "Agustus", "September", "Oktober", "November", "Desember",
};
inline constexpr const char *IndonesianWeekdays[] = { // 1 = Monday
    "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu",
};
// English names that share no spelling with an Indonesian one (April,
// September, November are the same in both).
inline constexpr const char *EnglishOnlyNames[] = {
    "January", "February", "March", "May", "June", "July", "August", "October", "December",
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
};
// clang-format on

inline QString indonesianMonth(int month) { return QString::fromLatin1(IndonesianMonths[month - 1]); }
inline QString indonesianWeekday(int dayOfWeek) { return QString::fromLatin1(IndonesianWeekdays[dayOfWeek - 1]); }

#pragma once

// Dates as the interface speaks them. The interface is Indonesian whatever
// the system's LANG says, so every month and weekday name, long date and
// clock on a page, a print or a tool tip comes from here, never from the
// system locale.

#include <QLocale>
#include <QString>

class QDate;
class QDateTime;
class QTime;

// The locale of the interface's language (Indonesian, Indonesia).
QLocale interfaceLocale();

QString monthName(int month);             // 1..12: "Januari"
QString shortMonthName(int month);        // 1..12: "Jan"
QString dayName(int dayOfWeek);           // 1 = Senin .. 7 = Minggu
QString longDate(const QDate &date);      // "Minggu, 13 Desember 2026"
QString shortDate(const QDate &date);     // "Min, 13 Des 2026"
QString clockTime(const QTime &time);     // "05.14", 24-hour
QString longDateTime(const QDateTime &at); // "Minggu, 13 Desember 2026 05.14"
QString monthYear(const QDate &date);     // "Desember 2026"

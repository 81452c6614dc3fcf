#include "texts/datetext.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

QLocale interfaceLocale()
{
    return QLocale(QLocale::Indonesian, QLocale::Indonesia);
}

QString monthName(int month)
{
    return interfaceLocale().monthName(month, QLocale::LongFormat);
}

QString shortMonthName(int month)
{
    return interfaceLocale().monthName(month, QLocale::ShortFormat);
}

QString dayName(int dayOfWeek)
{
    return interfaceLocale().dayName(dayOfWeek, QLocale::LongFormat);
}

// Indonesian order: weekday, day, month, year; the clock's separator is a
// full stop (Pedoman Umum Ejaan Bahasa Indonesia).
QString longDate(const QDate &date)
{
    return interfaceLocale().toString(date, QStringLiteral("dddd, d MMMM yyyy"));
}

QString shortDate(const QDate &date)
{
    return interfaceLocale().toString(date, QStringLiteral("ddd, d MMM yyyy"));
}

QString clockTime(const QTime &time)
{
    return interfaceLocale().toString(time, QStringLiteral("HH.mm"));
}

QString longDateTime(const QDateTime &at)
{
    return longDate(at.date()) + QLatin1Char(' ') + clockTime(at.time());
}

QString monthYear(const QDate &date)
{
    return monthName(date.month()) + QLatin1Char(' ') + QString::number(date.year());
}

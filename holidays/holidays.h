#pragma once

// The red days of the Indonesian calendar: the national holidays (hari libur
// nasional) and the cuti bersama. For a year the government has decreed
// (the joint decree of the ministers of religion, manpower and
// administrative reform, "SKB Tiga Menteri") the dates are the decree's own,
// read from a table; for any other year they are reckoned: Easter by the
// Gregorian computus, the Islamic days by Qt's Islamic civil calendar, Imlek
// and Waisak by the moon. Reckoned dates are estimates and say so. Events
// (events/dayevents.h) merge them into the days the program shows.

#include <QDate>
#include <QList>
#include <QString>

enum class HolidayKind {
    TahunBaruMasehi,
    Imlek,
    IsraMikraj,
    Nyepi,
    WafatYesus,
    KebangkitanYesus,
    HariBuruh,
    KenaikanYesus,
    Waisak,
    HariLahirPancasila,
    IdulFitri,
    IdulAdha,
    TahunBaruIslam,
    Kemerdekaan,
    MaulidNabi,
    Natal,
};

struct Holiday
{
    enum class Source { Decree, Estimate };

    QDate date;
    HolidayKind kind = HolidayKind::TahunBaruMasehi;
    bool cutiBersama = false; // a cuti bersama next to the holiday, not the holiday itself
    Source source = Source::Decree;

    bool isEstimate() const { return source == Source::Estimate; }
    // "Hari Raya Idul Fitri", "Cuti Bersama Hari Raya Idul Fitri", with
    // " (perkiraan)" after a reckoned one.
    QString name() const;
    // Stable across runs and versions: "idul-fitri", "cuti-idul-fitri".
    QString key() const;
    // The row of the default events that already holds this holiday
    // (Tahun Baru, Nyepi, Proklamasi, Natal, Hari Lahir Pancasila); -1: none.
    int defaultEventId() const;
    // "decree" or "estimate".
    QString sourceName() const;

    bool operator==(const Holiday &o) const
    {
        return date == o.date && kind == o.kind && cutiBersama == o.cutiBersama && source == o.source;
    }
};

namespace holidays {

// The plain name of a kind, without "Cuti Bersama" or "(perkiraan)".
QString kindName(HolidayKind kind);

// The first and last year of the decree table.
int firstDecreedYear();
int lastDecreedYear();
bool isDecreed(int year);
// The decree a year's dates come from; empty for a reckoned year.
QString decreeOf(int year);

// Every holiday and cuti bersama of the year in date order: the decree's
// for a decreed year, else the reckoned ones (each kind from the year it
// became a national holiday; no cuti bersama, which only a decree sets).
QList<Holiday> ofYear(int year);

// The reckoned dates alone, also for a decreed year (to compare them).
QList<Holiday> reckonedYear(int year);

// The rules behind reckonedYear().
QDate easterSunday(int year);
// 1 Syawal (Idul Fitri) and the other Islamic days falling in the year, by
// Qt's Islamic civil (tabular) calendar.
QList<QDate> islamicDatesInYear(int year, int hijriMonth, int hijriDay);
// The Chinese new year: the second new moon after the one opening the month
// that holds the winter solstice, days counted in UTC+8.
QDate chineseNewYear(int year);
// The full moon of Waisak: the full moon in May, days counted in UTC+7
// (the later one when May holds two).
QDate waisak(int year);

} // namespace holidays

// The holidays of years asked for, each year reckoned once: a value a run
// of days (a grid, a year of export) carries with it.
class HolidayYears
{
public:
    // The holidays on one day.
    QList<Holiday> on(const QDate &date);

private:
    int m_year = 0;
    QList<Holiday> m_holidays;
};

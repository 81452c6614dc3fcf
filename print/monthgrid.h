#pragma once

// A month as the grid shows it, gathered once and painted anywhere: six
// weeks of days laid out like a printed Balinese calendar (every column one
// week with Sunday on top, so a column is a stretch of one wuku), the labels
// of the weeks and weekdays, and the events that fall on every day, read by
// one query for the whole grid. The window, the printer and the PDF writer
// all paint from this value (monthgridpainter.h).

#include "eventrecord/event.h"
#include "events/dayevents.h"
#include "engine/sddate.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One event as it falls on one day, its name filled in for that day.
struct DayEventLine
{
    QString name;
    int tipeEvent = Event::Normal;
    int tipeLibur = Event::TidakLibur;
    bool own = false; // added by the user, not one of the default rows
    bool holy = false; // a rerainan, or a local or national holiday

    bool isHoly() const { return holy; }
};

struct GridDay
{
    SdDate day;
    bool inMonth = true;
    bool today = false;
    bool holidayWeekday = false;
    DaySummary summary;          // the day's events (events/dayevents.h)
    QList<DayEventLine> events; // as the summary lists them

    QDate date() const { return day.date(); }
    bool hasLocalHoliday() const { return summary.hasLocalHoliday(); }
    bool hasNationalHoliday() const { return summary.hasNationalHoliday(); }
    bool hasCutiBersama() const { return summary.hasCutiBersama(); }
    bool hasNormalEvent() const { return summary.hasNormalEvent(); }
    bool hasMemo() const { return summary.hasMemo(); }
    bool hasRerainan() const { return summary.hasRerainan(); }
    // The sasih the day belongs to (the second one on a day that opens a month).
    int sasih() const;
    // Rerainan/Hari Raya, Memo, Normal Event sections, one "- name" line
    // per event; empty without events.
    QString toolTip() const { return summary.toolTip(); }
};

struct WeekLabel
{
    // A week that straddles the new year also counts as week 1 of the
    // later year: a January grid's first week keeps its old number in gray,
    // a December grid's last week shows the new "1" in gray.
    enum class Straddle { None, FromOldYear, IntoNewYear };

    QString wuku;
    QString ingkel;
    int number = 0;
    Straddle straddle = Straddle::None;

    // "53 / 1" on a straddling week, else the number.
    QString numberText() const;
};

class MonthGrid
{
public:
    static constexpr int WeekCount = 6;
    static constexpr int CellCount = WeekCount * 7;

    MonthGrid() = default;
    // The month of `month`; `today` is marked (an invalid date marks none);
    // days whose weekday is in `holidayWeekdays` (1 = Monday) are holidays.
    static MonthGrid of(const QDate &month, const QDate &today, const QList<int> &holidayWeekdays);

    // The number of d's week in its year, weeks starting on Sunday and the
    // partial first week counted as week 1.
    static int weekNumber(const QDate &d);

    QDate firstOfMonth() const { return m_first; }
    // Week-major: day k is week k / 7, weekday k % 7 (0 = Sunday).
    const std::array<GridDay, CellCount> &days() const { return m_days; }
    const std::array<WeekLabel, WeekCount> &weeks() const { return m_weeks; }
    const QList<int> &holidayWeekdays() const { return m_holidayWeekdays; }
    bool isValid() const { return m_first.isValid(); }

private:
    QDate m_first;
    QList<int> m_holidayWeekdays;
    std::array<GridDay, CellCount> m_days;
    std::array<WeekLabel, WeekCount> m_weeks;
};

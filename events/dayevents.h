#pragma once

// The events of a day, the one way every place gets them: the month grid
// (marks and tool tip), the detail page, the tray, the event table, the
// command line and the iCalendar export. DayEvents finds the rows that fall
// on a day through EventIndex; DaySummary is what a day's events amount to.

#include "eventrecord/event.h"
#include "events/eventindex.h"
#include "holidays/holidays.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class SdDate;

// One event on one day, its texts filled in for that day.
struct DayEventItem
{
    Event event;
    QString name;        // Nama with its placeholders filled in; plain text
    QString description; // Deskripsi likewise
    // The national holiday or cuti bersama of the holiday table this item
    // is, or that a default row (Natal, Nyepi...) holds on its day.
    std::optional<Holiday> holiday;

    // A rerainan, or a local or national holiday, or a cuti bersama.
    bool isHoly() const;
    // Added by the user: not one of the default rows.
    bool isOwn() const;
    // From the holiday table alone (no stored row behind it).
    bool isTableHoliday() const { return holiday && !event.isStored(); }
    // The kind of holiday the day makes of it: a default row that holds a
    // national holiday (Hari Lahir Pancasila from 2017) is one, whatever
    // the row says; `event` itself stays the stored row.
    int tipeLibur() const;
    // A stable ID for exports: "event-<row ID>", or "holiday-<key>".
    QString uidKey() const;
};

class DaySummary
{
public:
    DaySummary() = default;
    // `hits` as EventIndex gives them for `day`; `holidays` those of the
    // holiday table on the day: one a default row already holds is told to
    // that row (Hari Lahir Pancasila turns it into a national holiday)
    // instead of showing twice.
    DaySummary(const SdDate &day, const QList<EventIndex::Hit> &hits, const QList<Holiday> &holidays = {});

    // National holidays and cuti bersama of the holiday table first, then
    // rerainan, memos and normal events (the order of the tool tip);
    // ascending ID within a kind.
    const QList<DayEventItem> &items() const & { return m_items; }
    // From a summary about to go (a loop over DayEvents::ofDay(day).items()).
    QList<DayEventItem> items() && { return std::move(m_items); }
    bool isEmpty() const { return m_items.isEmpty(); }

    bool hasNormalEvent() const { return m_normal; }
    bool hasMemo() const { return m_memo; }
    bool hasRerainan() const { return m_rerainan; }
    bool hasLocalHoliday() const { return m_localHoliday; }
    bool hasNationalHoliday() const { return m_nationalHoliday; }
    bool hasCutiBersama() const { return m_cutiBersama; }

    // The tool tip of the day: a bold heading per kind and "- name" lines,
    // as rich text with every name escaped; empty without events.
    QString toolTip() const;
    // The names of its holy days and holidays.
    QStringList holyDayNames() const;

private:
    QList<DayEventItem> m_items;
    bool m_normal = false;
    bool m_memo = false;
    bool m_rerainan = false;
    bool m_localHoliday = false;
    bool m_nationalHoliday = false;
    bool m_cutiBersama = false;
};

// The events of days, read from the database once: for a run of days (a
// grid, a month, a year of export) one query selects the rows that can fall
// on any of them; without a span, every row is read on the first day asked.
// The window asks EventStore, which keeps every row indexed between changes.
class DayEvents
{
public:
    DayEvents() = default;
    // Rows for the days first..last only.
    DayEvents(const SdDate &first, const QDate &last);
    explicit DayEvents(std::shared_ptr<const EventIndex> index);

    DaySummary of(const SdDate &day);
    // Whether the cuti bersama show (the setting "Tampilkan cuti bersama").
    void setCutiBersama(bool shown) { m_cutiBersama = shown; }

    // One day alone: one query for its rows.
    static DaySummary ofDay(const SdDate &day);

private:
    std::shared_ptr<const EventIndex> m_index;
    HolidayYears m_holidays;
    bool m_cutiBersama = true;
};

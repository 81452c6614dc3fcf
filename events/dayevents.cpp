#include "events/dayevents.h"

#include "storage/dbconnection.h"
#include "storage/defaultevents.h"
#include "eventrecord/placeholders.h"
#include "engine/sddate.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The tool tip's order of kinds; other kinds come last.
int kindRank(const DayEventItem &item)
{
    if (item.isTableHoliday())
        return item.event.tipeLibur() == Event::CutiBersama ? -1 : -2;
    switch (item.event.tipeEvent()) {
    case Event::Rerainan: return 0;
    case Event::Memo: return 1;
    case Event::Normal: return 2;
    default: return 3;
    }
}

QString heading(int rank)
{
    switch (rank) {
    case -2: return QCoreApplication::translate("DaysTable", "<b>Libur Nasional:</b><br>");
    case -1: return QCoreApplication::translate("DaysTable", "<b>Cuti Bersama:</b><br>");
    case 0: return QCoreApplication::translate("DaysTable", "<b>Rerainan/Hari Raya:</b><br>");
    case 1: return QCoreApplication::translate("DaysTable", "<b>Memo:</b><br>");
    default: return QCoreApplication::translate("DaysTable", "<b>Acara Biasa:</b><br>");
    }
}

// A holiday of the table as an item of the day: never stored, so never
// "own"; no kind of event, so it draws no mark of one.
DayEventItem tableItem(const Holiday &holiday)
{
    Event event;
    event.setNama(holiday.name());
    event.setTipeLibur(holiday.cutiBersama ? Event::CutiBersama : Event::LiburNasional);
    event.setTanggalMasehi(holiday.date.day());
    event.setBulanMasehi(holiday.date.month());
    event.setTahunMasehi(holiday.date.year());
    const QString description = holiday.isEstimate()
        ? QCoreApplication::translate("Holiday", "Tanggal perkiraan: pemerintah menetapkannya tiap tahun.")
        : holidays::decreeOf(holiday.date.year());
    return {event, event.nama(), description, holiday};
}

} // namespace

bool DayEventItem::isHoly() const
{
    const int libur = tipeLibur();
    return event.tipeEvent() == Event::Rerainan || libur == Event::LiburLokal || libur == Event::LiburNasional
        || libur == Event::CutiBersama;
}

int DayEventItem::tipeLibur() const
{
    if (holiday && event.isStored() && !holiday->cutiBersama)
        return Event::LiburNasional;
    return event.tipeLibur();
}

QString DayEventItem::uidKey() const
{
    return isTableHoliday() ? QStringLiteral("holiday-") + holiday->key()
                            : QStringLiteral("event-%1").arg(event.id());
}

bool DayEventItem::isOwn() const
{
    return event.id() > lastDefaultEventId();
}

DaySummary::DaySummary(const SdDate &day, const QList<EventIndex::Hit> &hits, const QList<Holiday> &holidays)
{
    m_items.reserve(hits.size() + holidays.size());
    for (const EventIndex::Hit &hit : hits) {
        const Event &e = *hit.event;
        m_items.append({e, expandPlaceholders(e.nama(), day, hit.lunarMonth),
                        expandPlaceholders(e.deskripsi(), day, hit.lunarMonth), std::nullopt});
    }
    for (const Holiday &holiday : holidays) {
        const auto held = std::find_if(m_items.begin(), m_items.end(), [&](const DayEventItem &item) {
            return holiday.defaultEventId() >= 0 && item.event.id() == holiday.defaultEventId();
        });
        if (held == m_items.end()) {
            m_items.append(tableItem(holiday));
            continue;
        }
        held->holiday = holiday;
    }
    for (const DayEventItem &item : std::as_const(m_items)) {
        const Event &e = item.event;
        m_normal |= e.tipeEvent() == Event::Normal;
        m_memo |= e.tipeEvent() == Event::Memo;
        m_rerainan |= e.tipeEvent() == Event::Rerainan;
        m_localHoliday |= item.tipeLibur() == Event::LiburLokal;
        m_nationalHoliday |= item.tipeLibur() == Event::LiburNasional;
        m_cutiBersama |= item.tipeLibur() == Event::CutiBersama;
    }
    // The hits ascend by ID, the holidays by the table: a stable sort keeps
    // that order within a kind.
    std::stable_sort(m_items.begin(), m_items.end(), [](const DayEventItem &a, const DayEventItem &b) {
        return kindRank(a) < kindRank(b);
    });
}

QString DaySummary::toolTip() const
{
    QString tip;
    int shownRank = -3;
    for (const DayEventItem &item : m_items) {
        const int rank = kindRank(item);
        if (rank > 2)
            continue; // no section of its own
        if (rank != shownRank) {
            tip += heading(rank);
            shownRank = rank;
        }
        // Names are data: markup in them is shown, never obeyed.
        tip += QStringLiteral("- ") + item.name.toHtmlEscaped() + QStringLiteral("<br>");
    }
    tip.chop(4); // the last "<br>"
    return tip;
}

QStringList DaySummary::holyDayNames() const
{
    QStringList names;
    for (const DayEventItem &item : m_items) {
        if (item.isHoly())
            names.append(item.name);
    }
    return names;
}

DayEvents::DayEvents(const SdDate &first, const QDate &last)
{
    // Beyond a year every value of a criterion comes round: read all rows
    // (on the first day asked) instead of building a condition for each day.
    constexpr qint64 LongestSelection = 366;
    if (first.date().daysTo(last) < LongestSelection)
        m_index = std::make_shared<const EventIndex>(DbConnection::eventsInRange(first, last.addDays(1)));
}

DayEvents::DayEvents(std::shared_ptr<const EventIndex> index)
    : m_index(std::move(index))
{
}

DaySummary DayEvents::of(const SdDate &day)
{
    if (!m_index)
        m_index = std::make_shared<const EventIndex>(DbConnection::allEvents());
    QList<Holiday> holidays = m_holidays.on(day.date());
    if (!m_cutiBersama)
        holidays.removeIf([](const Holiday &holiday) { return holiday.cutiBersama; });
    return DaySummary(day, m_index->fallingOn(EventDay(day)), holidays);
}

DaySummary DayEvents::ofDay(const SdDate &day)
{
    return DayEvents(day, day.date()).of(day);
}

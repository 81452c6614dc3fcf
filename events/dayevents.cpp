#include "events/dayevents.h"

#include "storage/dbconnection.h"
#include "storage/defaultevents.h"
#include "eventrecord/placeholders.h"
#include "engine/sddate.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The tool tip's order of kinds; other kinds come last.
int kindRank(int tipeEvent)
{
    switch (tipeEvent) {
    case Event::Rerainan: return 0;
    case Event::Memo: return 1;
    case Event::Normal: return 2;
    default: return 3;
    }
}

QString heading(int tipeEvent)
{
    switch (tipeEvent) {
    case Event::Rerainan: return QCoreApplication::translate("DaysTable", "<b>Rerainan/Hari Raya:</b><br>");
    case Event::Memo: return QCoreApplication::translate("DaysTable", "<b>Memo:</b><br>");
    default: return QCoreApplication::translate("DaysTable", "<b>Acara Biasa:</b><br>");
    }
}

} // namespace

bool DayEventItem::isHoly() const
{
    return event.tipeEvent() == Event::Rerainan || event.tipeLibur() == Event::LiburLokal
        || event.tipeLibur() == Event::LiburNasional;
}

bool DayEventItem::isOwn() const
{
    return event.id() > lastDefaultEventId();
}

DaySummary::DaySummary(const SdDate &day, const QList<EventIndex::Hit> &hits)
{
    m_items.reserve(hits.size());
    for (const EventIndex::Hit &hit : hits) {
        const Event &e = *hit.event;
        m_items.append({e, expandPlaceholders(e.nama(), day, hit.lunarMonth),
                        expandPlaceholders(e.deskripsi(), day, hit.lunarMonth)});
        m_normal |= e.tipeEvent() == Event::Normal;
        m_memo |= e.tipeEvent() == Event::Memo;
        m_rerainan |= e.tipeEvent() == Event::Rerainan;
        m_localHoliday |= e.tipeLibur() == Event::LiburLokal;
        m_nationalHoliday |= e.tipeLibur() == Event::LiburNasional;
    }
    // The hits ascend by ID: a stable sort keeps that order within a kind.
    std::stable_sort(m_items.begin(), m_items.end(), [](const DayEventItem &a, const DayEventItem &b) {
        return kindRank(a.event.tipeEvent()) < kindRank(b.event.tipeEvent());
    });
}

QString DaySummary::toolTip() const
{
    QString tip;
    int shownKind = -1;
    for (const DayEventItem &item : m_items) {
        const int kind = item.event.tipeEvent();
        if (kindRank(kind) > 2)
            continue; // no section of its own
        if (kind != shownKind) {
            tip += heading(kind);
            shownKind = kind;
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
    return DaySummary(day, m_index->fallingOn(EventDay(day)));
}

DaySummary DayEvents::ofDay(const SdDate &day)
{
    return DayEvents(day, day.date()).of(day);
}

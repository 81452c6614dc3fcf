#include "cli/holidays.h"

#include "cli/visibletext.h"
#include "events/dayevents.h"
#include "storage/daysequence.h"
#include "engine/sddate.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool isListed(const DayEventItem &item)
{
    if (item.holiday)
        return true;
    const int libur = item.tipeLibur();
    return !item.isOwn() && (libur == Event::LiburNasional || libur == Event::CutiBersama);
}

// A default row the table leaves alone (Nyepi in a reckoned year) is
// reckoned when it follows the lunar calendar, fixed when it has a date.
QString sourceOf(const DayEventItem &item)
{
    if (item.holiday)
        return item.holiday->sourceName();
    return item.event.isBulanMasehiSet() ? QStringLiteral("decree") : QStringLiteral("estimate");
}

QByteArray line(const QDate &date, const DayEventItem &item, bool json)
{
    const bool cuti = item.tipeLibur() == Event::CutiBersama;
    const QString source = sourceOf(item);
    if (json) {
        QJsonObject object{{"date", date.toString(Qt::ISODate)},
                           {"name", item.name},
                           {"kind", cuti ? "cuti" : "libur"},
                           {"source", source}};
        if (source == QLatin1String("decree") && holidays::isDecreed(date.year()))
            object.insert("decree", holidays::decreeOf(date.year()));
        return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    }
    return QStringLiteral("%1  %2  %3  (%4)\n")
        .arg(date.toString(Qt::ISODate), cuti ? QStringLiteral("cuti ") : QStringLiteral("libur"),
             visibleText(item.name), source)
        .toUtf8();
}

} // namespace

bool listHolidays(const HolidayListing &listing, const std::function<bool(const QByteArray &)> &sink)
{
    DaySequence days;
    for (int year = listing.from; year <= listing.to; ++year) {
        const QDate first(year, 1, 1), last(year, 12, 31);
        DayEvents events(days.day(first), last);
        events.setCutiBersama(listing.cutiBersama);
        QByteArray block;
        for (QDate date = first; date <= last; date = date.addDays(1)) {
            const DaySummary summary = events.of(days.day(date));
            for (const DayEventItem &item : summary.items()) {
                if (isListed(item))
                    block += line(date, item, listing.json);
            }
        }
        if (!sink(block))
            return false;
    }
    return true;
}

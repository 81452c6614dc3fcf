#include "reminders/reminderkind.h"

#include "events/dayevents.h"
#include "eventrecord/event.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// clang-format off
// {kind, key, label, daysBefore, onTheDay}: the great holy days the evening
// before and on the morning, otonan and own events the evening before,
// holidays too (a day off is planned the day before); the rest off.
constexpr ReminderKindInfo Kinds[] = {
    {ReminderKind::HolyDay,      "holy-day",      QT_TRANSLATE_NOOP("ReminderKinds", "Hari raya (Galungan, Kuningan, Nyepi, Saraswati, Pagerwesi, Siwaratri)"), 1, true},
    {ReminderKind::Holiday,      "holiday",       QT_TRANSLATE_NOOP("ReminderKinds", "Hari libur"),                              1, false},
    {ReminderKind::Otonan,       "otonan",        QT_TRANSLATE_NOOP("ReminderKinds", "Otonan"),                                  1, false},
    {ReminderKind::Own,          "own",           QT_TRANSLATE_NOOP("ReminderKinds", "Event sendiri"),                           1, false},
    {ReminderKind::Rerainan,     "rerainan",      QT_TRANSLATE_NOOP("ReminderKinds", "Rerainan lain (tumpek, sugihan, piodalan)"), -1, false},
    {ReminderKind::PurnamaTilem, "purnama-tilem", QT_TRANSLATE_NOOP("ReminderKinds", "Purnama dan tilem"),                       -1, false},
    {ReminderKind::KajengKliwon, "kajeng-kliwon", QT_TRANSLATE_NOOP("ReminderKinds", "Kajeng Kliwon"),                           -1, false},
};

// The default rows of the great holy days, the hari raya the Parisada
// names for all Balinese Hindus (storage/defaultevents.cpp holds the rows).
constexpr qint64 HolyDayIds[] = {
    105, // Hari Raya Galungan
    109, // Hari Raya Kuningan
    111, // Hari Raya Pagerwesi
    112, // Hari Raya Nyepi
    113, // Hari Raya Siwaratri
    115, // Hari Raya Saraswati
};
// clang-format on

// The monthly full and new moon rows: penanggal or panglong 15 of any month.
constexpr int FullOrNewMoonDay = 15;

bool isMonthlyMoon(const Event &event)
{
    return event.tipeEvent() == Event::Rerainan && event.tanggalCaka() == FullOrNewMoonDay
        && !event.isBulanCakaSet() && event.criteriaCount() == 1;
}

// What the otonan page saves: "Otonan <name>" on a sapta wara, panca wara
// and wuku, nothing else.
bool isOtonan(const DayEventItem &item)
{
    const Event &event = item.event;
    return event.nama().startsWith(QLatin1String("Otonan ")) && event.criteriaCount() == 3
        && event.isSaptaWaraSet() && event.isPancaWaraSet() && event.isWukuSet();
}

} // namespace

namespace ReminderKinds {

const ReminderKindInfo *begin()
{
    return std::begin(Kinds);
}

const ReminderKindInfo *end()
{
    return std::end(Kinds);
}

const ReminderKindInfo &info(ReminderKind kind)
{
    return *std::find_if(begin(), end(), [kind](const ReminderKindInfo &i) { return i.kind == kind; });
}

QString label(ReminderKind kind)
{
    return QCoreApplication::translate("ReminderKinds", info(kind).label);
}

std::optional<ReminderKind> fromKey(const QString &key)
{
    for (const ReminderKindInfo &i : Kinds)
        if (key == QLatin1String(i.key))
            return i.kind;
    return std::nullopt;
}

std::optional<ReminderKind> of(const DayEventItem &item)
{
    const Event &event = item.event;
    if (item.isOwn())
        return isOtonan(item) ? ReminderKind::Otonan : ReminderKind::Own;
    if (std::find(std::begin(HolyDayIds), std::end(HolyDayIds), event.id()) != std::end(HolyDayIds))
        return ReminderKind::HolyDay;
    if (isMonthlyMoon(event))
        return ReminderKind::PurnamaTilem;
    if (event.tipeLibur() == Event::LiburLokal || event.tipeLibur() == Event::LiburNasional)
        return ReminderKind::Holiday;
    if (event.tipeEvent() == Event::Rerainan)
        return ReminderKind::Rerainan;
    return std::nullopt;
}

} // namespace ReminderKinds

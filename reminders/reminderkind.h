#pragma once

// Reminders: which days are reminded ahead and when. A day's items come from
// the one event layer (DaySummary), each sorted into a kind; the kind's rule
// (or an own event's choice) says how many days before and at what time.
// ReminderPlan turns a span of days into reminders, ReminderScheduler keeps
// them due against the wall clock, DesktopNotifier shows them.

#include <QCoreApplication>
#include <QString>

#include <optional>

struct DayEventItem;

enum class ReminderKind {
    HolyDay,      // the great rerainan: Galungan, Kuningan, Nyepi, ...
    Rerainan,     // every other rerainan: tumpek, sugihan, piodalan
    PurnamaTilem, // full and new moon
    KajengKliwon, // triwara Kajeng on pancawara Kliwon (a day, not an event row)
    Holiday,      // a local or national holiday that is no great rerainan
    Otonan,       // an own event saved from the otonan page
    Own,          // every other own event
};

struct ReminderKindInfo
{
    ReminderKind kind;
    const char *key;   // in Settings.ini and the command line's "kind"
    const char *label; // on the settings page
    int daysBefore;    // default: -1 none, else days ahead at the evening time
    bool onTheDay;     // default: also on the morning of the day itself
};

namespace ReminderKinds {

// Every kind in the order of the settings page.
const ReminderKindInfo *begin();
const ReminderKindInfo *end();
const ReminderKindInfo &info(ReminderKind kind);
QString label(ReminderKind kind);
std::optional<ReminderKind> fromKey(const QString &key);

// The kind of a day's event; none for default observances that are no
// holiday (Hari Kartini, HUT ...), which are not reminded.
std::optional<ReminderKind> of(const DayEventItem &item);

} // namespace ReminderKinds

#include "export/icsexport.h"

#include "events/dayevents.h"
#include "storage/daysequence.h"
#include "eventrecord/event.h"
#include "eventrecord/placeholders.h"
#include "engine/sddate.h"
#include "storage/installation.h"

#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>

#include <libical/ical.h>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

namespace {

constexpr char ProductId[] = "-//Sundrela//Sundrela Rididiri//ID";
constexpr char UidDomain[] = "sundrela-rididiri";
constexpr char CalendarEnd[] = "END:VCALENDAR";
// Progress is told once a month of days, often enough for a dialog.
constexpr int ProgressStep = 31;

struct ComponentDeleter
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// libical's text of a component; it owns the property and value texts.
QByteArray icalText(icalcomponent *component)
{
    char *text = icalcomponent_as_ical_string_r(component);
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

// libical takes C strings: a NUL inside a name would end it there. Only the
// NUL is dropped; the text after it stays.
QByteArray cText(QString text)
{
    return text.remove(QChar(0)).toUtf8();
}

// libical's own date values turn years after 3000 into 00000000T000000 and
// write 0001-01-01 without VALUE=DATE; a property parsed from its text keeps
// every date from 0001 to 9999.
icalproperty *dateProperty(const char *name, const QByteArray &stamp)
{
    return icalproperty_new_from_string((QByteArray(name) + ";VALUE=DATE:" + stamp).constData());
}

// libical's text of one property, as it writes it inside a component; the
// property is freed.
QByteArray propertyText(icalproperty *property)
{
    char *text = icalproperty_as_ical_string_r(property);
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    icalproperty_free(property);
    return bytes;
}

// The lines every entry of an export shares, written once: writing the
// same properties for each of a few hundred thousand entries was most of
// the time of a year's export.
struct SharedLines
{
    explicit SharedLines(const icaltimetype &stamp)
        : begin(QByteArrayLiteral("BEGIN:VEVENT\r\n"))
        , stamp(propertyText(icalproperty_new_dtstamp(stamp)))
        , transparent(propertyText(icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT)))
        , end(QByteArrayLiteral("END:VEVENT\r\n"))
    {
    }

    // One CATEGORIES property with every name, comma-separated (khal shows
    // none of several properties). libical writes the text as given: the
    // names are the program's own and hold no comma.
    const QByteArray &categoriesOf(const QStringList &names)
    {
        const QString joined = names.join(QLatin1Char(','));
        auto found = categories.constFind(joined);
        if (found == categories.cend())
            found = categories.insert(
                joined, propertyText(icalproperty_new_categories(joined.toUtf8().constData())));
        return *found;
    }

    QByteArray begin;
    QByteArray stamp;
    QByteArray transparent;
    QByteArray end;
    QHash<QString, QByteArray> categories;
};

// The dates of every entry of one day.
struct EntryDay
{
    explicit EntryDay(const QDate &date)
        : stamp(date.toString(QStringLiteral("yyyyMMdd")))
        , dates(propertyText(dateProperty("DTSTART", stamp.toLatin1())))
    {
        // Without an end an all-day entry lasts its day (RFC 5545 3.6.1): the
        // day after 9999-12-31 has no four-digit year.
        const QDate next = date.addDays(1);
        if (next.year() <= 9999)
            dates += propertyText(
                dateProperty("DTEND", next.toString(QStringLiteral("yyyyMMdd")).toLatin1()));
    }

    QString stamp;
    QByteArray dates;
};

// An all-day, transparent entry: it marks the day without making the user
// look busy. Its lines come in the order libical writes a component's.
QByteArray allDayEntry(const SharedLines &shared, const EntryDay &day, const QString &uid,
                       const QString &summary, const QByteArray &more = QByteArray())
{
    return shared.begin
        + propertyText(icalproperty_new_uid(uid.toUtf8().constData()))
        + shared.stamp + day.dates
        + propertyText(icalproperty_new_summary(cText(summary).constData()))
        + shared.transparent + more + shared.end;
}

// An alarm `minutes` from the start of the entry's all-day DTSTART
// (RFC 5545 3.6.6: a DISPLAY alarm needs a DESCRIPTION).
QByteArray alarmText(int minutes, const QString &description)
{
    Component alarm(icalcomponent_new(ICAL_VALARM_COMPONENT));
    icalcomponent_add_property(alarm.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger = icaltriggertype_from_int(0);
    trigger.duration = icaldurationtype_from_int(minutes * 60);
    icalcomponent_add_property(alarm.get(), icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm.get(),
                               icalproperty_new_description(cText(description).constData()));
    return icalText(alarm.get());
}

// The calendar's own lines, split around the place of its entries.
struct CalendarFrame
{
    QByteArray head;
    QByteArray tail;
};

CalendarFrame calendarFrame()
{
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(ProductId));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    const QByteArray text = icalText(calendar.get());
    const qsizetype end = text.lastIndexOf(CalendarEnd);
    return {text.left(end), text.mid(end)};
}

} // namespace

IcsExport::IcsExport(const QDate &from, const QDate &to)
    : m_from(from)
    , m_to(to)
{
}

QString IcsExport::tipeEventName(int tipeEvent)
{
    switch (tipeEvent) {
    case Event::Memo: return tr("Memo");
    case Event::Rerainan: return tr("Rerainan/Hari Raya");
    default: return tr("Normal");
    }
}

QString IcsExport::tipeLiburName(int tipeLibur)
{
    switch (tipeLibur) {
    case Event::LiburLokal: return tr("Libur Lokal");
    case Event::LiburNasional: return tr("Libur Nasional");
    case Event::CutiBersama: return tr("Cuti Bersama");
    default: return tr("Tidak Libur");
    }
}

QString IcsExport::dayEntrySummary(const SdDate &day)
{
    //: Placeholders as in event names: "Buda Kliwon Dungulan, Penanggal 1 Sasih Kasa Çaka 1933"
    return expandPlaceholders(
        tr("$saptaWara $pancaWara $wuku, $sasihTanggal Sasih $sasihBulan \u00c7aka $sasihTahun"),
        day);
}

bool IcsExport::includes(const DayEventItem &item) const
{
    switch (m_scope) {
    case Scope::HolyDaysAndHolidays:
        return item.isHoly();
    case Scope::OwnEvents:
        return item.isOwn();
    case Scope::HolyDaysAndOwnEvents:
        return item.isOwn() || item.isHoly();
    case Scope::AllEvents:
        break;
    }
    return true;
}

bool IcsExport::forEachEntry(const EntrySink &sink)
{
    SharedLines shared(icaltime_current_time_with_zone(icaltimezone_get_utc_timezone()));
    const qint64 total = m_from.daysTo(m_to) + 1;
    DaySequence days;
    DayEvents events(days.day(m_from), m_to);
    events.setCutiBersama(m_cutiBersama);
    const QString ownDomain = installationId() + QLatin1Char('.') + QLatin1String(UidDomain);
    qint64 done = 0;
    for (QDate date = m_from; date <= m_to; date = date.addDays(1), ++done) {
        if (m_progress && done % ProgressStep == 0 && !m_progress(done, total))
            return false;
        const SdDate day = days.day(date);
        const EntryDay entryDay(date);
        if (m_dayEntries) {
            const QString uid =
                QStringLiteral("day-%1@%2").arg(entryDay.stamp, QLatin1String(UidDomain));
            if (!sink({uid, allDayEntry(shared, entryDay, uid, dayEntrySummary(day))}))
                return false;
        }
        const DaySummary summary = events.of(day);
        for (const DayEventItem &item : summary.items()) {
            if (!includes(item))
                continue;
            const Event &event = item.event;
            // Own events are this installation's: another installation's
            // event with the same row ID is another event.
            const QString uid = QStringLiteral("%1-%2@%3")
                                    .arg(item.uidKey(), entryDay.stamp,
                                         item.isOwn() ? ownDomain : QLatin1String(UidDomain));
            QByteArray more;
            if (!item.description.isEmpty())
                more = propertyText(icalproperty_new_description(cText(item.description).constData()));
            QStringList categories;
            if (!item.isTableHoliday())
                categories << tipeEventName(event.tipeEvent());
            categories << tipeLiburName(item.tipeLibur());
            more += shared.categoriesOf(categories);
            if (m_alarms)
                for (int minutes : m_alarms(item))
                    more += alarmText(minutes, item.name);
            if (!sink({uid, allDayEntry(shared, entryDay, uid, item.name, more)}))
                return false;
        }
    }
    return !m_progress || m_progress(total, total);
}

QString IcsExport::olderUid(const QString &uid)
{
    static const QRegularExpression own(QStringLiteral("^(event-\\d+-\\d{8})@[0-9a-f]+\\.%1$")
                                            .arg(QLatin1String(UidDomain)));
    const QRegularExpressionMatch match = own.match(uid);
    return match.hasMatch() ? match.captured(1) + QLatin1Char('@') + QLatin1String(UidDomain)
                            : QString();
}

QByteArray IcsExport::calendarOf(const QByteArray &entryText)
{
    static const CalendarFrame frame = calendarFrame();
    return frame.head + entryText + frame.tail;
}

bool IcsExport::write(QIODevice &out)
{
    m_error.clear();
    const CalendarFrame frame = calendarFrame();
    auto put = [&](const QByteArray &bytes) {
        if (out.write(bytes) == bytes.size())
            return true;
        m_error = out.errorString();
        return false;
    };
    return put(frame.head)
        && forEachEntry([&put](const Entry &entry) { return put(entry.text); })
        && put(frame.tail);
}

bool IcsExport::writeFile(const QString &path)
{
    // A FIFO or a device is written where it is: the atomic rename would put
    // a new regular file in its place (the FIFO's reader would get nothing).
    // A regular file is replaced whole, also one known by several names: a
    // kill halfway must leave the old text or the new one, never a part, so
    // the other names keep the old text (as the PDF does).
    struct stat status;
    const bool exists = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode)) {
            m_error = tr("%1: is a folder").arg(path);
            return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            m_error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return false;
        }
        if (!write(file)) {
            if (!m_error.isEmpty())
                m_error = QStringLiteral("%1: %2").arg(path, m_error);
            return false;
        }
        return true;
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (!write(file)) {
        file.cancelWriting();
        if (!m_error.isEmpty())
            m_error = QStringLiteral("%1: %2").arg(path, m_error);
        return false;
    }
    if (!file.commit()) {
        m_error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

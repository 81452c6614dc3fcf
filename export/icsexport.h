#pragma once

// An iCalendar file (RFC 5545) of a range of days: one all-day entry for
// each day an event falls on, and on request one entry a day naming its
// Balinese date. libical writes every entry (folding, escaping, CRLF); the
// file is written entry by entry, so a century costs no more memory than a
// day. Each entry's UID is made of the event's ID and the day (and for an
// own event this installation's ID), so a newer export of the same range
// updates a calendar instead of doubling it.

#include <QCoreApplication>
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

struct DayEventItem;
class QIODevice;
class SdDate;

class IcsExport
{
    Q_DECLARE_TR_FUNCTIONS(IcsExport)

public:
    enum class Scope {
        AllEvents,
        HolyDaysAndHolidays, // rerainan, or a local or national holiday
        OwnEvents,           // the rows added after the default ones
        HolyDaysAndOwnEvents, // the two above together
    };

    // One VEVENT of the export with its UID, as libical writes it (CRLF).
    struct Entry
    {
        QString uid;
        QByteArray text;
    };
    // Told every entry in date order; false stops the export.
    using EntrySink = std::function<bool(const Entry &entry)>;

    // Told the days done out of all days now and then; false stops the export.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // The alarms of an entry, in minutes from the start of its day
    // (negative: before it); empty: none.
    using Alarms = std::function<QList<int>(const DayEventItem &item)>;

    IcsExport(const QDate &from, const QDate &to);

    void setScope(Scope scope) { m_scope = scope; }
    void setDayEntries(bool on) { m_dayEntries = on; }
    // Whether the cuti bersama go in (they do unless told otherwise).
    void setCutiBersama(bool on) { m_cutiBersama = on; }
    void setProgress(const Progress &progress) { m_progress = progress; }
    // Each entry with alarms gets one VALARM (ACTION:DISPLAY) per alarm, so
    // that a phone reminds as the desktop program does. The UIDs stay.
    void setAlarms(const Alarms &alarms) { m_alarms = alarms; }

    // Reads the events and pivots of the open database. False when writing
    // failed (errorString() says why) or progress stopped it.
    bool write(QIODevice &out);
    // Opens, writes and closes `path`. A regular file is replaced whole (a
    // temporary file renamed over it; another hard link keeps the old text),
    // so a stopped, failed or killed export leaves it as it was; a FIFO or a
    // device is written in place. errorString() names the file.
    bool writeFile(const QString &path);
    QString errorString() const { return m_error; }
    // Hands every entry to `sink` instead of writing a file. False when the
    // sink or progress stopped it.
    bool forEachEntry(const EntrySink &sink);
    // A calendar holding exactly the given VEVENT text, as a CalDAV server
    // stores one entry per resource.
    static QByteArray calendarOf(const QByteArray &entryText);
    // The UID an own event's entry had before UIDs named the installation;
    // empty for any other UID.
    static QString olderUid(const QString &uid);

    // Whether an event belongs to the export.
    bool includes(const DayEventItem &item) const;

    // The entry texts, for the dialog and the tests.
    static QString dayEntrySummary(const SdDate &day);
    static QString tipeEventName(int tipeEvent);
    static QString tipeLiburName(int tipeLibur);

private:
    QDate m_from;
    QDate m_to;
    Scope m_scope = Scope::AllEvents;
    bool m_dayEntries = false;
    bool m_cutiBersama = true;
    Progress m_progress;
    Alarms m_alarms;
    QString m_error;
};

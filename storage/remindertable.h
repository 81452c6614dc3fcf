#pragma once

// The reminder chosen for one own event, kept in a table of its own beside
// "Events" (whose columns stay as they have always been): a row per event
// that has its own choice; an event without a row follows the settings of
// its kind. Files made before the table existed get it when opened.

#include <QHash>
#include <QTime>

class QSqlDatabase;

struct EventReminder
{
    static constexpr int None = -1; // daysBefore: never reminded
    int daysBefore = None;          // -1, or 0 (on the day) .. 7
    QTime at;                       // local time of the reminder

    bool isNone() const { return daysBefore == None; }
    bool operator==(const EventReminder &o) const
    {
        return daysBefore == o.daysBefore && (isNone() || at == o.at);
    }
};

namespace ReminderTable {

inline constexpr char Create[] = R"(CREATE TABLE IF NOT EXISTS Reminders (
    EventID    INTEGER PRIMARY KEY,
    DaysBefore INT     NOT NULL,
    Minute     INT     NOT NULL
))";
inline constexpr char Exists[] =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Reminders'";
inline constexpr char SelectAll[] = "SELECT EventID, DaysBefore, Minute FROM Reminders";
inline constexpr char Upsert[] =
    "INSERT OR REPLACE INTO Reminders(EventID, DaysBefore, Minute) values(?, ?, ?)";
inline constexpr char Delete[] = "DELETE FROM Reminders WHERE EventID = ?";
inline constexpr char LastInsertedId[] = "SELECT last_insert_rowid()";

// Creates the table where it is missing; false when the file cannot be
// written (its events then follow the settings of their kinds).
bool ensure(const QSqlDatabase &db);
// Every stored choice by event ID; empty when the table cannot be read.
QHash<qint64, EventReminder> readAll(const QSqlDatabase &db);
// Stores `reminder` for the event, or removes its row when `followKind`.
bool write(const QSqlDatabase &db, qint64 eventId, const EventReminder &reminder,
           bool followKind);
// The row ID of this connection's last insert (the event just saved).
qint64 lastInsertedId(const QSqlDatabase &db);

} // namespace ReminderTable

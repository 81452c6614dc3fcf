#pragma once

// The one SQLite connection of the process: "events.db" in the data folder
// on the default connection, so that every query (a QSqlQuery built without
// a database) runs on it. The first use makes the folder and, on the very
// first run, the tables and default rows. Failures go to the Reporter.

#include "eventrecord/event.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class QDate;
class QSqlError;
class SdDate;

class DbConnection
{
    Q_DECLARE_TR_FUNCTIONS(DbConnection)

public:
    // The process-wide handle; set up by createConnection() on the first
    // call. Callers test isOpen(): after a reported failure it stays closed.
    static QSqlDatabase &instance();

    // True when the database is open and has its tables. False after a
    // failure that has been reported, and false without doing anything when
    // the default connection already points at databaseFilePath().
    static bool createConnection();

    // Drops the handle and the default connection (at exit, and when a test
    // moves to another home folder). Queries on it must be gone by then.
    static void release();

    static QString dataFolderPath();
    static QString databaseFilePath();
    static bool ensureDataFolder();

    // The queries on the Events table. The two date queries pre-select
    // loosely; callers keep a candidate for a day only when fallsOn()
    // accepts it. Lists come in ascending ID order; a failure is reported
    // and gives an empty list (0 pages, false).
    static QList<Event> eventsOfDay(const SdDate &day);
    // The days from `first` up to the day before `end`.
    static QList<Event> eventsInRange(const SdDate &first, const QDate &end);
    // Every row: the candidates of any day, for a long run of days.
    static QList<Event> allEvents();
    // One page (counted from 1) of the events whose name or description
    // holds `text`, compared case-insensitively.
    static QList<Event> searchEvents(const QString &text, int page, int pageSize);
    // At least 1; 0 after a failure.
    static int searchPageCount(const QString &text, int pageSize);
    // Inserts when the ID is -1, else updates that row. The new row's ID is
    // not read back. With `locked` given, a failure on another program's
    // lock is not reported but told there (the caller tries again).
    static bool saveEvent(const Event &event, bool *locked = nullptr);
    // Silent: false when the statement did not run.
    static bool deleteEvent(qint64 id);

private:
    static void reportOpenFailure(const QString &reason);
};

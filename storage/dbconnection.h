#pragma once

// The one SQLite connection of the process: "events.db" in the data folder
// on the default connection, so that every query (a QSqlQuery built without
// a database) runs on it. The first use makes the folder and, on the very
// first run, the tables and default rows. Failures go to the Reporter.

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class QSqlError;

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

private:
    static void reportOpenFailure(const QSqlError &error);
};

#pragma once

// A write transaction that takes the database's write lock when it begins
// (BEGIN IMMEDIATE), for a check-then-write that must stay true while it
// writes: the desktop program and any number of command-line runs may share
// one events.db. Another writer makes the begin wait as LockWait allows.
// Rolled back unless committed.

#include <QSqlDatabase>

class WriteTransaction
{
public:
    explicit WriteTransaction(const QSqlDatabase &db);
    ~WriteTransaction();

    // False when the lock could not be had in time: the caller reads and
    // writes without it, and those writes fail at once while the transaction
    // lives (a failed write is tried again on the next run).
    bool isActive() const { return m_active; }
    bool commit();

    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

private:
    QSqlDatabase m_db;
    bool m_active = false;
    bool m_lockMissed = false;
};

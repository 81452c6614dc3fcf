#pragma once

// Another program (the desktop program, another sundrela-cli run) may hold
// the write lock of events.db. A write that meets it waits, but visibly and
// for a bounded time: the first wait of a process is announced once (the
// command line says so on stderr), and a lock that outlasts one whole wait
// is taken as held on: later writes try once without waiting until one of
// them gets through. What storage writes on its own (the pivots of a year)
// is a cache, so a write given up only means it is derived again next time.

#include <QString>

#include <functional>

class QSqlDatabase;
class QSqlError;

namespace LockWait {

// The connection's busy timeout for every statement, and the longest a
// write waits for the lock.
inline constexpr int BusyTimeoutMs = 10000;

// Told (the database file, the longest wait in ms) when the process first
// has to wait for the lock.
using Notice = std::function<void(const QString &file, int maxWaitMs)>;
void setNotice(const Notice &notice);

// The longest a write transaction blocks for the lock (the window keeps it
// short: it must not freeze).
void setMaxWait(int ms);
int maxWait();

// Whether a statement failed because another connection holds a lock.
bool isLocked(const QSqlError &error);

void setBusyTimeout(const QSqlDatabase &db, int ms);

// Begins a write transaction (BEGIN IMMEDIATE) on `db`, waiting for another
// program's lock as described above. False when the lock was not had: the
// connection's busy timeout is then 0, until restoreBusyTimeout(), so that
// writes tried without the lock fail at once instead of each waiting again.
bool beginWrite(const QSqlDatabase &db);
void restoreBusyTimeout(const QSqlDatabase &db);

} // namespace LockWait

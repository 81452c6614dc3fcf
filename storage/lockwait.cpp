#include "storage/lockwait.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace LockWait {

namespace {

// QSqlDatabase::transaction() begins a deferred transaction: its first read
// takes a shared lock, and turning that into the write lock fails at once
// (not after the busy timeout) when another process writes meanwhile.
constexpr char BeginImmediate[] = "BEGIN IMMEDIATE";

// SQLITE_BUSY and SQLITE_LOCKED, as the driver gives them.
const QString Busy = QStringLiteral("5");
const QString Locked = QStringLiteral("6");

constexpr int GraceMs = 2000;

Notice notice;
bool noticeGiven = false;
int longestWait = BusyTimeoutMs;
// The last wait ran out: the lock is held on, later writes do not wait.
bool heldOn = false;

bool tryBegin(const QSqlDatabase &db, QSqlError &error)
{
    QSqlQuery begin(db);
    if (begin.exec(QLatin1String(BeginImmediate)))
        return true;
    error = begin.lastError();
    return false;
}

} // namespace

void setNotice(const Notice &n)
{
    notice = n;
    noticeGiven = false;
}

void setMaxWait(int ms)
{
    longestWait = ms;
}

int maxWait()
{
    return longestWait;
}

bool isLocked(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == Busy || code == Locked || code.startsWith(Busy + QLatin1Char(' '));
}

void setBusyTimeout(const QSqlDatabase &db, int ms)
{
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
}

bool beginWrite(const QSqlDatabase &db)
{
    setBusyTimeout(db, 0);
    QSqlError error;
    if (tryBegin(db, error)) {
        heldOn = false;
        restoreBusyTimeout(db);
        return true;
    }
    if (!isLocked(error) || heldOn || longestWait <= 0)
        return false;

    // Runs storing their years side by side hold the lock for milliseconds,
    // one making a new file for a moment: only a longer wait is announced.
    const int grace = qMin(GraceMs, longestWait);
    setBusyTimeout(db, grace);
    bool begun = tryBegin(db, error);
    if (!begun && isLocked(error) && longestWait > grace) {
        if (notice && !noticeGiven) {
            noticeGiven = true;
            notice(db.databaseName(), longestWait);
        }
        setBusyTimeout(db, longestWait - grace);
        begun = tryBegin(db, error);
    }
    heldOn = !begun;
    if (begun)
        restoreBusyTimeout(db);
    else
        setBusyTimeout(db, 0);
    return begun;
}

void restoreBusyTimeout(const QSqlDatabase &db)
{
    setBusyTimeout(db, BusyTimeoutMs);
}

} // namespace LockWait

#include "storage/dbconnection.h"

#include "storage/datafolder.h"
#include "storage/databaseheader.h"
#include "storage/lockwait.h"
#include "storage/reporter.h"
#include "storage/pivotupgrade.h"
#include "storage/remindertable.h"
#include "storage/schema.h"
#include "storage/writetransaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

QSqlDatabase handle;
bool handleTaken = false;

// SQLite opens any file lazily, so open() succeeds on a file that is not a
// database; reading the schema cookie is the cheapest read that finds out.
constexpr char ReadableTest[] = "PRAGMA schema_version";

// The desktop program and any number of command-line runs share the file: a
// connection that meets another's lock waits a while before its statement
// fails (LockWait bounds the waits of writes).
const QString BusyTimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LockWait::BusyTimeoutMs);

bool isSetUp(const QSqlDatabase &db)
{
    QSqlQuery firstRunTest(db);
    return firstRunTest.exec(Schema::FirstRunTest);
}

} // namespace

QSqlDatabase &DbConnection::instance()
{
    if (!handleTaken) {
        handleTaken = true;
        const bool created = createConnection();
        // After a reported failure the handle stays closed: opening it on
        // request would make a file that is not a database look usable.
        const bool alreadyOpen = QSqlDatabase::contains(QSqlDatabase::defaultConnection)
            && QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen();
        handle = QSqlDatabase::database(QSqlDatabase::defaultConnection,
                                        created || alreadyOpen);
    }
    return handle;
}

bool DbConnection::createConnection()
{
    const QString path = databaseFilePath();
    if (QSqlDatabase::contains(QSqlDatabase::defaultConnection)) {
        if (QSqlDatabase::database(QSqlDatabase::defaultConnection, false).databaseName() == path)
            return false;
        // Another file (another home folder): let go of it first; the next
        // instance() takes the new one.
        handle = QSqlDatabase();
        handleTaken = false;
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    db.setConnectOptions(BusyTimeout);

    if (!ensureDataFolder()) {
        Reporter::current().report(
            Reporter::Severity::Critical, tr("Home Folder Permission"),
            tr("Error, tidak dapat membuat folder application setting di home directory.\n"
               "Pastikan permission-nya writeable.\nKlik tombol Cancel untuk keluar."));
        return false;
    }
    const QString headerProblem = databaseHeaderProblem(path);
    if (!headerProblem.isEmpty()) {
        reportOpenFailure(headerProblem);
        return false;
    }
    if (!db.open()) {
        reportOpenFailure(db.lastError().text());
        return false;
    }
    {
        QSqlQuery readable(db);
        if (!readable.exec(ReadableTest)) {
            const QSqlError error = readable.lastError();
            readable.finish();
            db.close();
            reportOpenFailure(error.text());
            return false;
        }
    }

    if (!isSetUp(db)) {
        // Several processes may meet a new file at once: one of them sets it
        // up, the others find the tables once the lock is theirs.
        WriteTransaction transaction(db);
        if (!isSetUp(db)) {
            if (!transaction.isActive()) {
                // Another program is making the file and holds on to it.
                db.close();
                reportOpenFailure(tr("database is locked by another program"));
                return false;
            }
            Schema::createTablesAndDefaultRows(db);
            PivotUpgrade::markUpToDate(db);
        }
        transaction.commit();
    }
    PivotUpgrade::bringUpToDate(db);
    // Files from before reminders: a read-only one goes without the table.
    ReminderTable::ensure(db);
    return true;
}

void DbConnection::release()
{
    handle = QSqlDatabase();
    handleTaken = false;
    if (QSqlDatabase::contains(QSqlDatabase::defaultConnection))
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

void DbConnection::reportOpenFailure(const QString &reason)
{
    // The file is named: the driver's words alone do not say which one.
    Reporter::current().report(Reporter::Severity::Critical, tr("Tidak dapat membuka Database"),
                               QStringLiteral("Error, tidak dapat membuka koneksi ke database:\n")
                                   + databaseFilePath() + QStringLiteral(": ") + reason
                                   + QStringLiteral("\nKlik tombol Cancel untuk keluar."));
}

QString DbConnection::dataFolderPath()
{
    return ::dataFolderPath();
}

QString DbConnection::databaseFilePath()
{
    return ::databaseFilePath();
}

bool DbConnection::ensureDataFolder()
{
    return ::ensureDataFolder();
}

#include "writetransaction.h"

#include <QSqlQuery>

namespace {

// QSqlDatabase::transaction() begins a deferred transaction: its first read
// takes a shared lock, and turning that into the write lock fails at once
// (not after the busy timeout) when another process writes meanwhile.
constexpr char BeginImmediate[] = "BEGIN IMMEDIATE";
constexpr char Commit[] = "COMMIT";
constexpr char Rollback[] = "ROLLBACK";

} // namespace

WriteTransaction::WriteTransaction(const QSqlDatabase &db)
    : m_db(db)
{
    QSqlQuery begin(m_db);
    m_active = begin.exec(BeginImmediate);
}

WriteTransaction::~WriteTransaction()
{
    if (m_active) {
        QSqlQuery rollback(m_db);
        rollback.exec(Rollback);
    }
}

bool WriteTransaction::commit()
{
    if (!m_active)
        return false;
    QSqlQuery commit(m_db);
    if (!commit.exec(Commit))
        return false; // still active: the destructor rolls back
    m_active = false;
    return true;
}

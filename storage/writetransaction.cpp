#include "storage/writetransaction.h"

#include "storage/lockwait.h"

#include <QSqlQuery>

namespace {

constexpr char Commit[] = "COMMIT";
constexpr char Rollback[] = "ROLLBACK";

} // namespace

WriteTransaction::WriteTransaction(const QSqlDatabase &db)
    : m_db(db)
{
    m_active = LockWait::beginWrite(m_db);
    m_lockMissed = !m_active;
}

WriteTransaction::~WriteTransaction()
{
    if (m_lockMissed)
        LockWait::restoreBusyTimeout(m_db);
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

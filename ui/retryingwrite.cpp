#include "ui/retryingwrite.h"

#include "storage/lockwait.h"

#include <QSqlDatabase>

namespace {
constexpr int RetryMs = 200;
} // namespace

RetryingWrite::RetryingWrite(QObject *parent)
    : QObject(parent)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, &RetryingWrite::attempt);
}

void RetryingWrite::start(const Write &write)
{
    m_write = write;
    m_waited.invalidate();
    attempt();
}

void RetryingWrite::cancel()
{
    m_retry.stop();
    m_write = nullptr;
}

void RetryingWrite::attempt()
{
    if (!m_write)
        return;
    // One try without the busy wait, which would block the event loop.
    const QSqlDatabase db = QSqlDatabase::database();
    LockWait::setBusyTimeout(db, 0);
    bool locked = false;
    const bool written = m_write(&locked);
    LockWait::restoreBusyTimeout(db);

    if (!written && locked) {
        if (!m_waited.isValid()) {
            m_waited.start();
            emit waiting();
        }
        if (m_waited.elapsed() < LockWait::BusyTimeoutMs) {
            m_retry.start();
            return;
        }
    }
    m_write = nullptr;
    emit finished(written, !written && locked);
}

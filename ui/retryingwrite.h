#pragma once

// A database write the window must not freeze for: another program holding
// the lock of events.db would block a plain statement for the whole busy
// timeout. The write is tried without waiting, then again every RetryMs
// from the event loop, for at most LockWait::BusyTimeoutMs; meanwhile the
// window keeps painting and answering.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class RetryingWrite : public QObject
{
    Q_OBJECT

public:
    // True when written; `locked` set when it failed on another's lock.
    using Write = std::function<bool(bool *locked)>;

    explicit RetryingWrite(QObject *parent = nullptr);

    // Tries `write` at once; false when a failed try waits for a retry.
    void start(const Write &write);
    void cancel();
    bool isWaiting() const { return m_retry.isActive(); }

signals:
    // A try met the lock: the write now waits.
    void waiting();
    // The end: written, or not (gaveUp: the lock was held to the end).
    void finished(bool written, bool gaveUp);

private:
    void attempt();

    Write m_write;
    QTimer m_retry;
    QElapsedTimer m_waited;
};

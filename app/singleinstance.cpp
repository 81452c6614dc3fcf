#include "singleinstance.h"

#include <QSystemSemaphore>

SingleInstance::SingleInstance(const QString &key)
    : key(key)
{
    memory.setKey(key);
}

bool SingleInstance::acquire()
{
    // System V segments outlive a process killed with SIGKILL, and a stale
    // one would refuse every later start. Under a semaphore (which the
    // kernel releases if its holder dies), attach and detach once: when
    // nobody else is attached, that last detach removes the stale segment,
    // while a live instance stays attached and keeps its own.
    QSystemSemaphore lock(key + QStringLiteral("_sem"), 1);
    lock.acquire();
    {
        QSharedMemory probe(key);
        if (probe.attach(QSharedMemory::ReadOnly))
            probe.detach();
    }
    bool owned = false;
    if (memory.attach(QSharedMemory::ReadWrite))
        memory.detach();
    else
        owned = memory.create(1, QSharedMemory::ReadWrite);
    lock.release();
    return owned;
}

#include "app/singleinstance.h"

#include <QSystemSemaphore>

namespace {

// System V segments outlive a process killed with SIGKILL, and a stale one
// would refuse every later start. Attaching and detaching once removes a
// segment nobody else is attached to; a live instance stays attached and
// keeps its own.
void removeStaleSegment(const QString &key)
{
    QSharedMemory probe(key);
    if (probe.attach(QSharedMemory::ReadOnly))
        probe.detach();
}

} // namespace

SingleInstance::SingleInstance(const QString &key)
    : key(key)
{
    memory.setKey(key);
}

bool SingleInstance::acquire()
{
    // The semaphore keeps two starting instances from probing at once; the
    // kernel releases it if its holder dies.
    QSystemSemaphore lock(key + QStringLiteral("_sem"), 1);
    lock.acquire();
    bool owned = false;
    for (int pass = 0; pass < 2 && !owned; ++pass) {
        removeStaleSegment(key);
        if (memory.attach(QSharedMemory::ReadWrite)) {
            memory.detach();
            break;
        }
        owned = memory.create(1, QSharedMemory::ReadWrite);
        // A dead instance's segment whose key file in the temporary folder
        // was cleaned away cannot be attached by name; create() has now made
        // the file again, so one more pass can find and remove it.
        if (!owned && memory.error() != QSharedMemory::AlreadyExists)
            break;
    }
    lock.release();
    return owned;
}

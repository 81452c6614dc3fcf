#pragma once

#include <QSharedMemory>
#include <QString>

// The marker that one instance is running: a one-byte shared-memory segment
// under a fixed key, held for the life of this object.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &key);

    // True when this process now holds the marker; false when another live
    // instance holds it or it cannot be made.
    bool acquire();

private:
    QString key;
    QSharedMemory memory;
};

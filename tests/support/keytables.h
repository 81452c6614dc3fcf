#pragma once

// What the name and text table tests share: each table is a function from
// a key to its string, checked over sets and sweeps of keys.

#include <QList>
#include <QMetaType>
#include <QString>

using KeyTextFn = QString (*)(int);
Q_DECLARE_METATYPE(KeyTextFn)

namespace testkeys {

// The keys first..last, both included.
inline QList<int> range(int first, int last)
{
    QList<int> keys;
    for (int k = first; k <= last; ++k)
        keys.append(k);
    return keys;
}

// What a table gives for a key it lacks, unless the table says otherwise.
inline const QString kNone = QStringLiteral(" - ");

} // namespace testkeys

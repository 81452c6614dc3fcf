#pragma once

// One number read from the open database, for checks on its tables.

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace testsql {

// The first value of the statement's first row; -1 when the statement fails
// or gives no row.
inline int scalar(const QString &statement)
{
    QSqlQuery query;
    if (!query.exec(statement) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace testsql

#pragma once

// Event rows with IDs of their own, as another program or an import may
// store them (any 64-bit value), on the open database.

#include "tests/support/sqlscalar.h"

#include <QSqlQuery>
#include <QString>

namespace testsql {

// An event on 9 October every year, named `nama`.
inline bool storeWithId(qint64 id, const QString &nama)
{
    QSqlQuery insert;
    return insert.prepare(QStringLiteral(
               "INSERT INTO Events(ID, Nama, Deskripsi, TipeEvent, TipeLibur, TanggalMasehi, "
               "BulanMasehi, TahunMasehi, EkaWara, DwiWara, TriWara, CaturWara, PancaWara, "
               "SadWara, SaptaWara, AstaWara, SangaWara, DasaWara, Wuku, TanggalCaka, TipeCaka, "
               "BulanCaka, TahunCaka) VALUES (?, ?, ?, 1, 1, 9, 10, -1, -1, -1, -1, -1, -1, -1, "
               "-1, -1, -1, -1, -1, -1, -1, -1, -1)"))
        && (insert.addBindValue(id), insert.addBindValue(nama), insert.addBindValue(nama), true)
        && insert.exec();
}

inline bool isStored(qint64 id)
{
    return scalar(QStringLiteral("select count(*) from Events where ID = %1").arg(id)) == 1;
}

} // namespace testsql

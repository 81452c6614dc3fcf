#pragma once

// The database of a fresh temporary home with its default rows and, for the
// figures with a user's full calendar, extra events of the three kinds, with
// the pivots of 2024 loaded.

#include "bench/benchhome.h"

#include <QRandomGenerator>

#include <array>

namespace benchhome {

struct UserEventsDatabase
{
    explicit UserEventsDatabase(int extraEvents)
    {
        QSqlDatabase &db = DbConnection::instance();
        if (extraEvents > 0) {
            db.transaction();
            QRandomGenerator random(20240101);
            for (int i = 0; i < extraEvents; ++i)
                DbConnection::saveEvent(userEvent(i, random));
            db.commit();
        }
    }

    // A user's events: a third each recur on a Gregorian date, on a Pawukon
    // day (wuku, panca wara, sapta wara) and on a lunar day.
    static Event userEvent(int i, QRandomGenerator &random)
    {
        Event e;
        e.setNama(QStringLiteral("Acara %1").arg(i));
        e.setDeskripsi(QStringLiteral("Catatan acara nomor %1").arg(i));
        e.setTipeEvent(1 + random.bounded(3));
        e.setTipeLibur(1 + random.bounded(3));
        switch (i % 3) {
        case 0:
            e.setTanggalMasehi(1 + random.bounded(28));
            e.setBulanMasehi(1 + random.bounded(12));
            if (random.bounded(4) == 0)
                e.setTahunMasehi(2020 + random.bounded(10));
            break;
        case 1:
            e.setWuku(random.bounded(30));
            e.setPancaWara(std::array{5, 9, 7, 4, 8}[random.bounded(5)]);
            e.setSaptaWara(std::array{5, 4, 3, 7, 8, 6, 9}[random.bounded(7)]);
            break;
        default:
            e.setTanggalCaka(1 + random.bounded(15));
            e.setTipeCaka(1 + random.bounded(2));
            if (random.bounded(2) == 0)
                e.setBulanCaka(1 + random.bounded(12));
            break;
        }
        return e;
    }

    HomeDatabase stored; // made before the constructor body runs
};

} // namespace benchhome

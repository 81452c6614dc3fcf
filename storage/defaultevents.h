#pragma once

// The 163 events every new database starts with: Gregorian observances,
// Pawukon holy days and Sasih holy days (IDs 1..109 and 111..164).

#include <QList>
#include <QString>

#include <array>

struct DefaultEvent
{
    int id;
    QString nama;
    QString deskripsi;
    int tipeEvent;
    int tipeLibur;
    int tanggalMasehi;
    int bulanMasehi;
    int tahunMasehi;
    std::array<int, 10> wewaran; // EkaWara .. DasaWara, -1 = not used
    int wuku;
    int tanggalCaka;
    int tipeCaka;
    int bulanCaka;
    int tahunCaka;
};

// Every default row with all its column values, in ID order.
QList<DefaultEvent> defaultEvents();
// Rows with a higher ID were added by the user.
qint64 lastDefaultEventId();

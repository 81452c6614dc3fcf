#pragma once

// Events: a stored row with its recurrence criteria, the one rule deciding on
// which days it falls, and the placeholders its name may carry. Storage turns
// rows into Event records; the pages and table models ask fallsOn() for
// every candidate and every day they show, and never match on their own.

#include <QList>
#include <QString>

class SdDate;

// One lunar day as events keep it: its number, its half and its month.
struct LunarDay
{
    int number;     // 1..15
    bool penanggal; // false: panglong
    int month;      // sasih code
};

// What a day offers to the matching rule, read off the SdDate once: a page
// that tests thousands of candidates against one day reads it once per day.
//
// The lunar days are those the day is kept as, which differ from the numbers
// shown on three days: a tilem that also holds penanggal 1 of the next month
// is kept as the tilem alone; penanggal 1 is kept on the next day (which
// shows 2), penanggal 2 on the day after, together with the 3 it shows.
struct EventDay
{
    explicit EventDay(const SdDate &day);

    int day, month, year;                 // Gregorian
    int wuku;                             // 0..29
    int ekaWara, dwiWara, triWara, caturWara, pancaWara; // urip codes
    int sadWara, saptaWara, astaWara, sangaWara, dasaWara;
    int sasihMonth, sasihMonth2;          // the months shown; sasihMonth2 < 1: none
    int sakaYear;
    LunarDay lunarDays[2];
    int lunarDayCount;                    // 1 or 2
};

// The ID of an event not stored yet: saving it inserts a row.
namespace eventId {
constexpr qint64 None = -1;
}

class Event
{
public:
    static constexpr int Unset = -1;

    enum TipeEventValue { Normal = 1, Memo = 2, Rerainan = 3 };
    // CutiBersama is never stored: only the holiday table (holidays/) gives it.
    enum TipeLiburValue { TidakLibur = 1, LiburLokal = 2, LiburNasional = 3, CutiBersama = 4 };
    enum TipeCakaValue { Penanggal = 1, Panglong = 2 };

    qint64 id() const { return m_id; }
    void setId(qint64 id) { m_id = id; }
    bool isStored() const { return m_id != eventId::None; }
    QString nama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = nama; }
    QString deskripsi() const { return m_deskripsi; }
    void setDeskripsi(const QString &deskripsi) { m_deskripsi = deskripsi; }
    int tipeEvent() const { return m_tipeEvent; }
    void setTipeEvent(int tipe) { m_tipeEvent = tipe; }
    int tipeLibur() const { return m_tipeLibur; }
    void setTipeLibur(int tipe) { m_tipeLibur = tipe; }

// Every criterion: a getter, a setter and an is-set test.
#define SD_EVENT_CRITERION(Name, name)                                        \
    int name() const { return m_##name; }                                     \
    void set##Name(int value) { m_##name = value; }                           \
    bool is##Name##Set() const { return m_##name != Unset; }

    SD_EVENT_CRITERION(TanggalMasehi, tanggalMasehi)
    SD_EVENT_CRITERION(BulanMasehi, bulanMasehi)
    SD_EVENT_CRITERION(TahunMasehi, tahunMasehi)
    SD_EVENT_CRITERION(EkaWara, ekaWara)
    SD_EVENT_CRITERION(DwiWara, dwiWara)
    SD_EVENT_CRITERION(TriWara, triWara)
    SD_EVENT_CRITERION(CaturWara, caturWara)
    SD_EVENT_CRITERION(PancaWara, pancaWara)
    SD_EVENT_CRITERION(SadWara, sadWara)
    SD_EVENT_CRITERION(SaptaWara, saptaWara)
    SD_EVENT_CRITERION(AstaWara, astaWara)
    SD_EVENT_CRITERION(SangaWara, sangaWara)
    SD_EVENT_CRITERION(DasaWara, dasaWara)
    SD_EVENT_CRITERION(Wuku, wuku)
    SD_EVENT_CRITERION(TanggalCaka, tanggalCaka)
    SD_EVENT_CRITERION(TipeCaka, tipeCaka) // qualifies TanggalCaka; not a criterion
    SD_EVENT_CRITERION(BulanCaka, bulanCaka)
    SD_EVENT_CRITERION(TahunCaka, tahunCaka)
#undef SD_EVENT_CRITERION

    // Set criteria among the seventeen (TipeCaka is not one of them).
    int criteriaCount() const;
    // True when every set criterion agrees with the day. TanggalCaka with
    // TipeCaka (and BulanCaka, when set) name one lunar day the day is kept
    // as; BulanCaka alone holds on either month the day shows. When the
    // event holds through a lunar day, *lunarMonth receives that day's
    // month (else -1): "$sasihBulan" names it.
    bool fallsOn(const SdDate &day) const;
    bool fallsOn(const EventDay &day, int *lunarMonth = nullptr) const;

    // The SQL condition (" where ...", for the select of every event) that
    // keeps every row which may fall on one of `days`, read off the same
    // criteria as fallsOn(); integers only, nothing bound.
    static QString preselection(const QList<EventDay> &days);

private:
    qint64 m_id = eventId::None;
    QString m_nama;
    QString m_deskripsi;
    int m_tipeEvent = Unset;
    int m_tanggalMasehi = Unset;
    int m_bulanMasehi = Unset;
    int m_tahunMasehi = Unset;
    int m_ekaWara = Unset;
    int m_dwiWara = Unset;
    int m_triWara = Unset;
    int m_caturWara = Unset;
    int m_pancaWara = Unset;
    int m_sadWara = Unset;
    int m_saptaWara = Unset;
    int m_astaWara = Unset;
    int m_sangaWara = Unset;
    int m_dasaWara = Unset;
    int m_wuku = Unset;
    int m_tanggalCaka = Unset;
    int m_tipeCaka = Unset;
    int m_bulanCaka = Unset;
    int m_tahunCaka = Unset;
    int m_tipeLibur = Unset;
};

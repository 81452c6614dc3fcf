#pragma once

// Cari dewasa: the days of a range that the almanac calls good for an
// activity, that is the days holding at least one ala ayuning dewasa item
// whose advice is good for it and none whose advice is bad for it
// (texts/dewasaactivities.h ties the items to the activities).

#include "engine/sddate.h"

#include <QDate>
#include <QList>
#include <QString>

#include <bitset>

// The items of one day as they bear on one activity, ascending.
struct DewasaJudgement
{
    QList<int> good;
    QList<int> bad;

    bool isGoodDay() const { return !good.isEmpty() && bad.isEmpty(); }
};

struct DewasaFinding
{
    SdDate day;
    QList<int> good; // the day's items good for the activity, ascending
};

class DewasaFinder
{
public:
    enum class HolyDays { Any, Without, Only };
    enum class Order { ByDate, ByGoodCount };

    explicit DewasaFinder(int activity);

    // Days of these sapta wara (urip codes); empty = every weekday.
    void setWeekdays(const QList<int> &saptaWaras) { m_weekdays = saptaWaras; }
    // Days that hold a rerainan or a local or national holiday: kept,
    // left out, or the only ones kept.
    void setHolyDays(HolyDays holyDays) { m_holyDays = holyDays; }
    // By date, or by the number of good items (most first, then by date).
    void setOrder(Order order) { m_order = order; }

    int activity() const { return m_activity; }

    // The good days from `from` to `to`, both included.
    QList<DewasaFinding> find(const QDate &from, const QDate &to) const;

    // A day's items (every item of the day, the month-wide ones included).
    DewasaJudgement judge(const QList<int> &items) const;

    // "Penanggal 5 Kasa", "Panglong 14/15 Kawolu": the lunar date as the
    // lists of good days show it.
    static QString lunarDate(const SdDate &day);

private:
    int m_activity;
    std::bitset<256> m_good;
    std::bitset<256> m_bad;
    QList<int> m_weekdays;
    HolyDays m_holyDays = HolyDays::Any;
    Order m_order = Order::ByDate;
};

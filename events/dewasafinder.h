#pragma once

// Cari dewasa: the days of a range that padewasan (events/padewasan.h)
// recommends for an activity, each with its verdict and its rank among
// them; or every day with its verdict; or, where nothing is recommended,
// the nearest misses with what they fall short of.

#include "engine/sddate.h"
#include "events/padewasan.h"

#include <QDate>
#include <QList>
#include <QString>

struct DewasaFinding
{
    SdDate day;
    QList<int> good; // the day's items good for the activity, ascending
    PadewasanVerdict verdict;
    int rank = 0;    // 1 = best of the recommended days; 0: not recommended
};

class DewasaFinder
{
public:
    enum class HolyDays { Any, Without, Only };
    enum class Order { ByDate, ByRank };

    explicit DewasaFinder(int activity);

    // Days of these sapta wara (urip codes); empty = every weekday.
    void setWeekdays(const QList<int> &saptaWaras) { m_weekdays = saptaWaras; }
    // Days that hold a rerainan or a local or national holiday: kept,
    // left out, or the only ones kept.
    void setHolyDays(HolyDays holyDays) { m_holyDays = holyDays; }
    // By date, or by rank (best first).
    void setOrder(Order order) { m_order = order; }

    int activity() const { return m_activity; }

    // The recommended days from `from` to `to`, both included.
    QList<DewasaFinding> find(const QDate &from, const QDate &to) const;
    // Every day of the range that the filters keep, with its verdict; the
    // recommended ones carry their rank.
    QList<DewasaFinding> judgeAll(const QDate &from, const QDate &to) const;
    // The best `count` days that are not recommended, best first (madya
    // before ala, then by score, then by date).
    QList<DewasaFinding> nearMisses(const QDate &from, const QDate &to, int count) const;

    // One day's verdict.
    DewasaFinding explain(const SdDate &day) const;

    // "Penanggal 5 Kasa", "Panglong 14/15 Kawolu": the lunar date as the
    // lists of good days show it.
    static QString lunarDate(const SdDate &day);

private:
    QList<DewasaFinding> sweep(const QDate &from, const QDate &to) const;

    int m_activity;
    QList<int> m_weekdays;
    HolyDays m_holyDays = HolyDays::Any;
    Order m_order = Order::ByDate;
};

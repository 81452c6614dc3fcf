#pragma once

// The calendar engine: a Gregorian day goes in, its Balinese reckoning comes
// out. Two pivots of the day's year anchor the count: a Pawukon pivot (a
// date that is Pawukon day 1) gives the 210-day cycle by one division, a
// Sasih pivot (penanggal 1 of a known month and Saka year) gives the lunar
// date by a day-by-day walk. A day carries both pivots by value, so it reads
// the same whenever and wherever it is read. Everything else (names,
// attributes, dewasa, events) is read off an SdDate.

#include <QDate>
#include <QList>

// The Sasih pivot of a year as it is stored: a date and its lunar date
// (penanggal 1 of sasihMonth in Saka year sasihYear). A null date: none.
struct SasihPivot
{
    QDate date;
    int sasihDay = 1;       // 1..15
    bool penanggal = true;
    int sasihMonth = -1;    // month code
    int sasihYear = 0;      // Saka year

    bool isValid() const { return date.isValid(); }
    bool operator==(const SasihPivot &o) const
    {
        return date == o.date && sasihDay == o.sasihDay && penanggal == o.penanggal
            && sasihMonth == o.sasihMonth && sasihYear == o.sasihYear;
    }
    bool operator!=(const SasihPivot &o) const { return !(*this == o); }
};

// The lunar numbers of a day, for a day whose lunar date is given rather
// than reckoned (a case of a rule, a pivot row).
struct LunarDate
{
    int sasihDay = 1;         // 1..15
    bool penanggal = true;
    int sasihDay2 = 0;        // 1..15 on a ngunaratri day, else 0 or -1
    bool penanggal2 = true;
    int sasihMonth = -1;      // month code
    int sasihMonth2 = -1;     // next month when the second number opens it
    int sasihYear = 0;        // Saka year
};

class SdDate
{
public:
    static constexpr int Unset = -1;
    static constexpr int PawukonNotComputed = -666;

    SdDate() = default;
    // Fully reckoned from the two pivots of its year; a null pivot leaves
    // that side unset.
    SdDate(const QDate &date, const QDate &pawukonPivot, const SasihPivot &sasihPivot);

    // This day (date, pivots, Pawukon day) with the lunar numbers given
    // instead of reckoned.
    SdDate withLunarDate(const LunarDate &lunar) const;
    LunarDate lunarDate() const;

    // A fully reckoned day n days later (earlier for n < 0), same pivots.
    SdDate addDays(int n) const;
    // The day after, equal to addDays(1); from a day at or after its Sasih
    // pivot it takes one step of the lunar walk instead of walking from the
    // pivot again, so a run of days costs one step a day.
    SdDate nextDay() const;

    bool operator==(const SdDate &o) const;
    bool operator!=(const SdDate &o) const { return !(*this == o); }

    QDate date() const { return m_date; }
    bool isValid() const { return m_date.isValid(); }
    const QDate &pawukonPivot() const { return m_pawukonPivot; }   // null: none
    const SasihPivot &sasihPivot() const { return m_sasihPivot; }  // null date: none

    int pawukonDay() const { return m_pawukonDay; }
    bool isPawukonComputed() const { return m_pawukonDay != PawukonNotComputed; }

    int sasihDay() const { return m_sasihDay; }
    bool isPenanggal() const { return m_penanggal; }
    int sasihMonth() const { return m_sasihMonth; }
    int sasihDay2() const { return m_sasihDay2; }
    bool isPenanggal2() const { return m_penanggal2; }
    int sasihMonth2() const { return m_sasihMonth2; }
    int sasihYear() const { return m_sasihYear; }
    const QList<int> &sasihMonths() const { return m_sasihMonths; }

    // A ngunaratri day carries a second lunar number.
    bool hasSecondLunarDay() const { return m_sasihDay2 >= 1; }
    // The second number already belongs to the next month.
    bool opensNextMonth() const { return m_sasihMonth2 != Unset; }
    // The month a page names for the day: the one the day ends in.
    int shownSasihMonth() const { return opensNextMonth() ? m_sasihMonth2 : m_sasihMonth; }
    static bool isSet(int code) { return code != Unset; }

    int wuku() const; // 0..29, 0 = Sinta
    // The wewaran, each returning the urip of the day's value (Dadi is 18).
    int ekaWara() const;
    int dwiWara() const;
    int triWara() const;
    int caturWara() const;
    int pancaWara() const;
    int sadWara() const;
    int saptaWara() const;
    int astaWara() const;
    int sangaWara() const;
    int dasaWara() const;
    int urip() const { return saptaWara() + pancaWara(); } // 7..18 when set

    bool isPurnama() const;
    bool isTilem() const;

    // This day with its month stepped one month on (or back) in the year's
    // sequence, the Saka year turning between Kasanga and Kadasa.
    SdDate monthStepped(bool forward) const;

    // Month-wide tests: each visits every day of this day's sasih.
    bool isSasihAnglawean() const;
    bool isWulanTanpaSirah() const;

    static bool isNgunaratri(int pancaWara, int saptaWara, int wuku, int gregorianYear,
                             int sasihDay, bool penanggal);
    static QList<int> monthSequence(int sakaYear);

    // Pure functions of a Pawukon day (1..210), shared with the Sasih walk.
    static int wukuOf(int pawukonDay);
    static int pancaWaraOf(int pawukonDay);
    static int saptaWaraOfWeekday(int dayOfWeek); // 1 = Monday .. 7 = Sunday
    static int pawukonDayAt(qint64 daysFromPivot);

private:
    void setSasihYear(int sakaYear); // also the month sequence of that year
    void computePawukon();
    void computeSasih();
    void stepSasihMonth(bool forward, bool second);
    void walkForward(qint64 days, qint64 pivotJd, qint64 pawukonPivotJd);
    void walkBackward(qint64 days, qint64 pivotJd, qint64 pawukonPivotJd);
    void stepForward(qint64 jd, qint64 pawukonPivotJd, bool &afterDouble, bool &flipHalf);
    qint64 pawukonPivotJd() const;

    QDate m_date;
    QDate m_pawukonPivot;                  // a Pawukon day 1; null: none
    SasihPivot m_sasihPivot;               // null date: none
    int m_pawukonDay = PawukonNotComputed; // 1..210
    int m_sasihDay = 1;          // 1..15
    bool m_penanggal = true;     // false: panglong
    int m_sasihMonth = Unset;    // month code, see sasihName()
    int m_sasihDay2 = 0;         // 1..15 on a ngunaratri day, else 0 or -1
    bool m_penanggal2 = true;
    int m_sasihMonth2 = Unset;   // next month when the second number opens it
    int m_sasihYear = 0;         // Saka year
    QList<int> m_sasihMonths;    // months of m_sasihYear, Kasa first
};

#pragma once

// The calendar engine: a Gregorian day goes in, its Balinese reckoning comes
// out. Two borrowed pivots of the shown year anchor the count: a Pawukon
// pivot (a date that is Pawukon day 1) gives the 210-day cycle by one
// division, a Sasih pivot (penanggal 1 of a known month and Saka year) gives
// the lunar date by a day-by-day walk. Everything else (names, attributes,
// dewasa, events) is read off an SdDate.

#include <QDate>
#include <QList>

class SdDate
{
public:
    static constexpr int Unset = -1;
    static constexpr int PawukonNotComputed = -666;

    SdDate() = default;
    // Fully reckoned: computePawukon() then computeSasih().
    SdDate(int year, int month, int day, QDate *pawukonPivot, SdDate *sasihPivot);

    // A fully reckoned day n days later (earlier for n < 0), same pivots.
    SdDate addDays(int n) const;
    // The day after, equal to addDays(1); from a day at or after its Sasih
    // pivot it takes one step of the lunar walk instead of walking from the
    // pivot again, so a run of days costs one step a day.
    SdDate nextDay() const;

    QDate date() const { return m_date; }
    void setDate(int year, int month, int day) { m_date = QDate(year, month, day); }
    QDate *pawukonPivot() const { return m_pawukonPivot; }
    void setPawukonPivot(QDate *pivot) { m_pawukonPivot = pivot; }
    SdDate *sasihPivot() const { return m_sasihPivot; }
    void setSasihPivot(SdDate *pivot) { m_sasihPivot = pivot; }

    int pawukonDay() const { return m_pawukonDay; }
    void setPawukonDay(int day) { m_pawukonDay = day; }
    bool isPawukonComputed() const { return m_pawukonDay != PawukonNotComputed; }

    int sasihDay() const { return m_sasihDay; }
    void setSasihDay(int day) { m_sasihDay = day; }
    bool isPenanggal() const { return m_penanggal; }
    void setPenanggal(bool penanggal) { m_penanggal = penanggal; }
    int sasihMonth() const { return m_sasihMonth; }
    void setSasihMonth(int month) { m_sasihMonth = month; }
    int sasihDay2() const { return m_sasihDay2; }
    void setSasihDay2(int day) { m_sasihDay2 = day; }
    bool isPenanggal2() const { return m_penanggal2; }
    void setPenanggal2(bool penanggal) { m_penanggal2 = penanggal; }
    int sasihMonth2() const { return m_sasihMonth2; }
    void setSasihMonth2(int month) { m_sasihMonth2 = month; }
    int sasihYear() const { return m_sasihYear; }
    // Also rebuilds the month sequence of that Saka year.
    void setSasihYear(int sakaYear);
    const QList<int> &sasihMonths() const { return m_sasihMonths; }

    // A ngunaratri day carries a second lunar number.
    bool hasSecondSasihDay() const { return m_sasihDay2 >= 1; }

    void computePawukon();
    void computeSasih();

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

    void stepSasihMonth(bool forward, bool second);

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
    void walkForward(qint64 days, qint64 pivotJd, qint64 pawukonPivotJd);
    void walkBackward(qint64 days, qint64 pivotJd, qint64 pawukonPivotJd);
    void stepForward(qint64 jd, qint64 pawukonPivotJd, bool &afterDouble, bool &flipHalf);

    QDate m_date;
    SdDate *m_sasihPivot = nullptr;   // borrowed from YearContext
    QDate *m_pawukonPivot = nullptr;  // borrowed from YearContext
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

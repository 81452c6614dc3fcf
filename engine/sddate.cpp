#include "engine/sddate.h"

#include <array>
#include <climits>

namespace {

// Julian days of the two dates at which the reckoning drops one lunar day
// without a double day: counted once forward and once backward.
constexpr qint64 Jd1999Dec31 = 2451544;
constexpr qint64 Jd2000Jan01 = 2451545;

constexpr int PawukonCycle = 210;
constexpr qint64 NoPawukonPivot = LLONG_MIN;
constexpr int Buda = 7;
constexpr int Anggara = 3;
constexpr int Saniscara = 9;
constexpr int Kliwon = 8;
constexpr int Kasanga = 9;
constexpr int Kadasa = 10;

// Urip by position in the cycle; see the name tables for the names.
constexpr std::array<int, 3> TriWaraByRem = {7, 9, 4};             // Kajeng, Pasah, Beteng
constexpr std::array<int, 4> CaturWaraByPos = {8, 6, 5, 1};        // Menala, Sri, Laba, Jaya
constexpr std::array<int, 5> PancaWaraByRem = {5, 9, 7, 4, 8};     // Umanis, Paing, Pon, Wage, Kliwon
constexpr std::array<int, 6> SadWaraByRem = {3, 7, 6, 5, 8, 9};    // Maulu, Tungleh .. Was
constexpr std::array<int, 7> SaptaWaraByWeekday = {4, 3, 7, 8, 6, 9, 5}; // Soma .. Redite
constexpr std::array<int, 8> AstaWaraByPos = {4, 6, 5, 8, 9, 3, 7, 1};   // Uma, Sri .. Kala
constexpr std::array<int, 9> SangaWaraByPos = {5, 8, 9, 3, 7, 1, 4, 6, 18}; // Dangu .. Dadi
constexpr std::array<int, 10> DasaWaraByRem = {5, 7, 10, 4, 6, 2, 3, 8, 9, 1}; // Pandita .. Raksasa

// Catur and asta wara stand still on days 71..73 (three Jaya / Kala days).
constexpr int StillFirst = 71;
constexpr int StillLast = 73;

// The catur or asta wara of Pawukon day d: position d rem N up to day 70,
// code 1 on the still days, then (d + shift) rem N as if those extra days
// had not been counted.
template <std::size_t N>
constexpr int stillCycleWara(int d, const std::array<int, N> &byPos, int shift)
{
    if (d <= 0)
        return SdDate::Unset;
    if (d >= StillFirst && d <= StillLast)
        return 1; // Jaya, Kala
    return byPos[(d < StillFirst ? d : d + shift) % N];
}

struct NgunaratriRow
{
    int wukuA;
    int wukuB;
    int pancaUpTo1999;
    int pancaFrom2000;
    std::array<int, 2> panglongDays; // 0 = none
    std::array<int, 2> penanggalDays;
};

// clang-format off
constexpr std::array<NgunaratriRow, 5> NgunaratriRows = {{
    { 0, 15, 8, 4, {5, 15}, {10, 0}},
    { 3, 18, 5, 8, {3, 13}, { 8, 0}},
    { 6, 21, 9, 5, {1, 11}, { 6, 0}},
    { 9, 24, 7, 9, {9,  0}, { 4, 14}},
    {12, 27, 4, 7, {7,  0}, { 2, 12}},
}};
// clang-format on

template <std::size_t N>
constexpr bool contains(const std::array<int, N> &values, int value)
{
    for (int v : values)
        if (v != 0 && v == value)
            return true;
    return false;
}

// The month sequences of the Saka years that break the 19-year rule, as the
// almanacs of their time printed them. Saka 1914 keeps the rule's Mala Sadha;
// Saka 1925 had no leap month, where the rule would give Mala Jiyestha.
struct SpecialYear
{
    int sakaYear;
    int leapMonth; // 0 = none
    int after;     // the month the leap month follows
};

// clang-format off
constexpr std::array<SpecialYear, 11> SpecialYears = {{
    {1915, 22,  2},  // Nampi Karo
    {1916,  0,  0},
    {1917,  0,  0},
    {1918, 33, 13},  // Nampi Sadha
    {1919,  0,  0},
    {1920,  0,  0},
    {1921, 31, 11},  // Nampi Jiyestha
    {1922,  0,  0},
    {1923, 23,  3},  // Nampi Katiga
    {1924,  0,  0},
    {1925,  0,  0},
}};
// clang-format on

constexpr int MalaJiyestha = 12;
constexpr int Sadha = 13;
constexpr int MalaSadha = 14;

QList<int> buildSequence(int leapMonth, int after)
{
    QList<int> months;
    months.reserve(13);
    for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, Sadha}) {
        months.append(m);
        if (leapMonth != 0 && m == after)
            months.append(leapMonth);
    }
    return months;
}

// Built once and shared, so month steps in a walk copy no list data.
const QList<int> &sequenceFor(int leapMonth, int after)
{
    static const QList<int> plain = buildSequence(0, 0);
    static const QList<int> malaJiyestha = buildSequence(MalaJiyestha, 11);
    static const QList<int> malaSadha = buildSequence(MalaSadha, Sadha);
    static const QList<int> nampiKaro = buildSequence(22, 2);
    static const QList<int> nampiSadha = buildSequence(33, Sadha);
    static const QList<int> nampiJiyestha = buildSequence(31, 11);
    static const QList<int> nampiKatiga = buildSequence(23, 3);
    switch (leapMonth) {
    case MalaJiyestha: return malaJiyestha;
    case MalaSadha: return malaSadha;
    case 22: return nampiKaro;
    case 33: return nampiSadha;
    case 31: return nampiJiyestha;
    case 23: return nampiKatiga;
    default: Q_UNUSED(after); return plain;
    }
}

const QList<int> &sharedSequence(int sakaYear)
{
    for (const SpecialYear &special : SpecialYears)
        if (special.sakaYear == sakaYear)
            return sequenceFor(special.leapMonth, special.after);
    switch (sakaYear % 19) {
    case 0: case 6: case 11:
        return sequenceFor(MalaJiyestha, 11);
    case 3: case 8: case 14: case 16:
        return sequenceFor(MalaSadha, Sadha);
    default:
        return sequenceFor(0, 0);
    }
}

// The Pawukon quantities the walk needs for one day.
// QDate::dayOfWeek() without the calendar lookup: Julian day 0 is a Monday.
int weekdayOfJulianDay(qint64 jd)
{
    const int r = int(jd % 7);
    return (r < 0 ? r + 7 : r) + 1;
}
struct WalkDay
{
    int pancaWara;
    int saptaWara;
    int wuku;
    int gregorianYearClass; // 1999 or 2000: only the side of 2000 matters
};

WalkDay walkDay(qint64 jd, qint64 pawukonPivotJd, bool pawukonKnown)
{
    WalkDay day;
    const int d = pawukonKnown ? SdDate::pawukonDayAt(jd - pawukonPivotJd)
                               : SdDate::PawukonNotComputed;
    day.pancaWara = SdDate::pancaWaraOf(d);
    day.wuku = SdDate::wukuOf(d);
    day.saptaWara = SdDate::saptaWaraOfWeekday(weekdayOfJulianDay(jd));
    day.gregorianYearClass = jd >= Jd2000Jan01 ? 2000 : 1999;
    return day;
}

bool ngunaratriOn(const WalkDay &day, int sasihDay, bool penanggal)
{
    return SdDate::isNgunaratri(day.pancaWara, day.saptaWara, day.wuku,
                                day.gregorianYearClass, sasihDay, penanggal);
}

} // namespace

SdDate::SdDate(const QDate &date, const QDate &pawukonPivot, const SasihPivot &sasihPivot)
    : m_date(date), m_pawukonPivot(pawukonPivot), m_sasihPivot(sasihPivot)
{
    computePawukon();
    computeSasih();
}

SdDate SdDate::withLunarDate(const LunarDate &lunar) const
{
    SdDate day = *this;
    day.m_sasihDay = lunar.sasihDay;
    day.m_penanggal = lunar.penanggal;
    day.m_sasihDay2 = lunar.sasihDay2;
    day.m_penanggal2 = lunar.penanggal2;
    day.m_sasihMonth = lunar.sasihMonth;
    day.m_sasihMonth2 = lunar.sasihMonth2;
    day.setSasihYear(lunar.sasihYear);
    return day;
}

LunarDate SdDate::lunarDate() const
{
    return LunarDate{m_sasihDay,   m_penanggal,   m_sasihDay2, m_penanggal2,
                     m_sasihMonth, m_sasihMonth2, m_sasihYear};
}

SdDate SdDate::addDays(int n) const
{
    return SdDate(m_date.addDays(n), m_pawukonPivot, m_sasihPivot);
}

bool SdDate::operator==(const SdDate &o) const
{
    return m_date == o.m_date && m_pawukonPivot == o.m_pawukonPivot
        && m_sasihPivot == o.m_sasihPivot && m_pawukonDay == o.m_pawukonDay
        && m_sasihDay == o.m_sasihDay && m_penanggal == o.m_penanggal
        && m_sasihMonth == o.m_sasihMonth && m_sasihDay2 == o.m_sasihDay2
        && m_penanggal2 == o.m_penanggal2 && m_sasihMonth2 == o.m_sasihMonth2
        && m_sasihYear == o.m_sasihYear && m_sasihMonths == o.m_sasihMonths;
}

SdDate SdDate::monthStepped(bool forward) const
{
    SdDate day = *this;
    day.stepSasihMonth(forward, false);
    return day;
}

void SdDate::setSasihYear(int sakaYear)
{
    m_sasihYear = sakaYear;
    m_sasihMonths = sharedSequence(sakaYear);
}

QList<int> SdDate::monthSequence(int sakaYear)
{
    return sharedSequence(sakaYear);
}

int SdDate::pawukonDayAt(qint64 daysFromPivot)
{
    const int r = int(daysFromPivot % PawukonCycle);
    return r >= 0 ? r + 1 : r + PawukonCycle + 1;
}

void SdDate::computePawukon()
{
    if (!m_pawukonPivot.isValid() || !m_date.isValid())
        return;
    m_pawukonDay = pawukonDayAt(m_pawukonPivot.daysTo(m_date));
}

int SdDate::wukuOf(int pawukonDay)
{
    return (pawukonDay - 1) / 7;
}

int SdDate::wuku() const
{
    return wukuOf(m_pawukonDay);
}

int SdDate::triWara() const
{
    const int r = m_pawukonDay % 3;
    return r >= 0 ? TriWaraByRem[r] : Unset;
}

int SdDate::caturWara() const
{
    return stillCycleWara(m_pawukonDay, CaturWaraByPos, 2);
}

int SdDate::pancaWaraOf(int pawukonDay)
{
    const int r = pawukonDay % 5;
    return r >= 0 ? PancaWaraByRem[r] : Unset;
}

int SdDate::pancaWara() const
{
    return pancaWaraOf(m_pawukonDay);
}

int SdDate::sadWara() const
{
    const int r = m_pawukonDay % 6;
    return r >= 0 ? SadWaraByRem[r] : Unset;
}

int SdDate::saptaWaraOfWeekday(int dayOfWeek)
{
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? SaptaWaraByWeekday[dayOfWeek - 1] : Unset;
}

int SdDate::saptaWara() const
{
    return m_date.isValid() ? saptaWaraOfWeekday(weekdayOfJulianDay(m_date.toJulianDay()))
                            : Unset;
}

int SdDate::astaWara() const
{
    return stillCycleWara(m_pawukonDay, AstaWaraByPos, 6);
}

int SdDate::sangaWara() const
{
    const int d = m_pawukonDay;
    if (d <= 0)
        return Unset;
    if (d <= 4)
        return 5; // Dangu
    return SangaWaraByPos[(d + 5) % 9];
}

int SdDate::ekaWara() const
{
    return urip() % 2 != 0 ? 1 : Unset;
}

int SdDate::dwiWara() const
{
    return urip() % 2 == 0 ? 5 : 4;
}

int SdDate::dasaWara() const
{
    const int r = urip() % 10;
    return r >= 0 ? DasaWaraByRem[r] : Unset;
}

bool SdDate::isPurnama() const
{
    return (m_penanggal && m_sasihDay == 15) || (m_penanggal2 && m_sasihDay2 == 15);
}

bool SdDate::isTilem() const
{
    return (!m_penanggal && m_sasihDay == 15) || (!m_penanggal2 && m_sasihDay2 == 15);
}

bool SdDate::isNgunaratri(int pancaWara, int saptaWara, int wuku, int gregorianYear,
                          int sasihDay, bool penanggal)
{
    const bool upTo1999 = gregorianYear <= 1999;
    if (saptaWara != (upTo1999 ? Buda : Anggara))
        return false;
    for (const NgunaratriRow &row : NgunaratriRows) {
        if (wuku != row.wukuA && wuku != row.wukuB)
            continue;
        if (pancaWara != (upTo1999 ? row.pancaUpTo1999 : row.pancaFrom2000))
            return false;
        return penanggal ? contains(row.penanggalDays, sasihDay)
                         : contains(row.panglongDays, sasihDay);
    }
    return false;
}

void SdDate::computeSasih()
{
    if (!m_date.isValid() || !m_sasihPivot.isValid())
        return;

    // The walk starts on penanggal 1 of the pivot's month.
    m_sasihDay = 1;
    m_penanggal = true;
    m_sasihDay2 = 0;
    m_penanggal2 = true;
    m_sasihMonth = m_sasihPivot.sasihMonth;
    m_sasihMonth2 = Unset;
    setSasihYear(m_sasihPivot.sasihYear);

    const qint64 pivotJd = m_sasihPivot.date.toJulianDay();
    const qint64 days = m_date.toJulianDay() - pivotJd;
    const qint64 pawukonPivotJd = this->pawukonPivotJd();
    if (days > 0)
        walkForward(days, pivotJd, pawukonPivotJd);
    else if (days < 0)
        walkBackward(-days, pivotJd, pawukonPivotJd);
}

void SdDate::walkForward(qint64 days, qint64 pivotJd, qint64 pawukonPivotJd)
{
    bool afterDouble = false;
    bool flipHalf = false;
    for (qint64 i = 1; i <= days; ++i)
        stepForward(pivotJd + i, pawukonPivotJd, afterDouble, flipHalf);
}

// One day of the forward walk: this record holds the day before `jd`;
// afterDouble and flipHalf carry what that day left to its successor.
void SdDate::stepForward(qint64 jd, qint64 pawukonPivotJd, bool &afterDouble, bool &flipHalf)
{
    const bool pawukonKnown = pawukonPivotJd != NoPawukonPivot;
    const WalkDay q = walkDay(jd, pawukonPivotJd, pawukonKnown);

    if (afterDouble) {
        m_sasihDay = m_sasihDay2 + 1;
        m_sasihDay2 = Unset;
        m_penanggal2 = true;
        if (m_sasihMonth2 != Unset) {
            // The year turns on the day Nyepi is kept, not on the tilem
            // that already held penanggal 1 of Kadasa.
            const bool newYear = m_sasihMonth == Kasanga && m_sasihMonth2 == Kadasa;
            m_sasihMonth = m_sasihMonth2;
            m_sasihMonth2 = Unset;
            if (newYear)
                setSasihYear(m_sasihYear + 1);
        }
    } else {
        ++m_sasihDay;
        if (jd == Jd2000Jan01)
            ++m_sasihDay;
    }
    if (flipHalf)
        m_penanggal = !m_penanggal;
    if (m_sasihDay > 15) {
        m_sasihDay -= 15;
        m_penanggal = !m_penanggal;
        if (m_penanggal)
            stepSasihMonth(true, false);
    }

    if (ngunaratriOn(q, m_sasihDay, m_penanggal)) {
        m_sasihDay2 = m_sasihDay + 1;
        m_penanggal2 = m_penanggal;
        flipHalf = false;
        if (m_sasihDay2 > 15) {
            m_sasihDay2 = 1;
            m_penanggal2 = !m_penanggal;
            if (m_penanggal2)
                stepSasihMonth(true, true);
            flipHalf = true;
        }
        afterDouble = true;
    } else {
        afterDouble = false;
        flipHalf = false;
    }
}

// Without a Pawukon pivot no day can be ngunaratri; the days still count.
qint64 SdDate::pawukonPivotJd() const
{
    return m_pawukonPivot.isValid() ? m_pawukonPivot.toJulianDay() : NoPawukonPivot;
}

SdDate SdDate::nextDay() const
{
    const bool walkedForward = m_sasihPivot.isValid() && m_date.isValid()
        && m_date >= m_sasihPivot.date;
    if (!walkedForward)
        return addDays(1);
    SdDate next = *this;
    next.m_date = m_date.addDays(1);
    next.computePawukon();
    const qint64 pawukonPivotJd = this->pawukonPivotJd();
    // What the walk would carry over from this day: a double day's second
    // number goes on, and one that opened the other half flips it.
    bool afterDouble = hasSecondLunarDay();
    bool flipHalf = afterDouble && m_penanggal2 != m_penanggal;
    next.stepForward(next.m_date.toJulianDay(), pawukonPivotJd, afterDouble, flipHalf);
    return next;
}

void SdDate::walkBackward(qint64 days, qint64 pivotJd, qint64 pawukonPivotJd)
{
    const bool pawukonKnown = pawukonPivotJd != NoPawukonPivot;
    bool afterDouble = false;
    for (qint64 i = 1; i <= days; ++i) {
        const qint64 jd = pivotJd - i;
        const WalkDay q = walkDay(jd, pawukonPivotJd, pawukonKnown);

        --m_sasihDay;
        if (jd == Jd1999Dec31)
            --m_sasihDay;

        if (afterDouble) {
            m_sasihDay2 = Unset;
            m_penanggal2 = true;
            if (m_sasihMonth2 != Unset)
                m_sasihMonth2 = Unset;
        }

        if (m_sasihDay <= 0) {
            m_sasihDay += 15;
            m_penanggal = !m_penanggal;
            if (!m_penanggal)
                stepSasihMonth(false, false);
        }

        int dayBefore = m_sasihDay - 1;
        bool halfBefore = m_penanggal;
        if (dayBefore <= 0) {
            dayBefore = m_sasihDay + 14;
            halfBefore = !m_penanggal;
        }
        if (ngunaratriOn(q, dayBefore, halfBefore)) {
            m_sasihDay2 = m_sasihDay;
            m_penanggal2 = m_penanggal;
            --m_sasihDay;
            if (m_sasihDay <= 0) {
                m_sasihDay = 15;
                m_penanggal = !m_penanggal;
                if (!m_penanggal)
                    stepSasihMonth(false, true);
            }
            afterDouble = true;
        } else {
            afterDouble = false;
        }
    }
}

void SdDate::stepSasihMonth(bool forward, bool second)
{
    if (m_sasihMonths.isEmpty())
        setSasihYear(m_sasihYear);
    const bool secondPending = m_sasihMonth2 != Unset;
    int p;
    if (!second && secondPending) {
        p = int(m_sasihMonths.indexOf(m_sasihMonth2));
        m_sasihMonth2 = Unset;
    } else {
        p = int(m_sasihMonths.indexOf(m_sasihMonth));
    }
    if (forward) {
        const int e = p + 1 < int(m_sasihMonths.size()) ? m_sasihMonths.at(p + 1)
                                                        : m_sasihMonths.first();
        // A tilem of Kasanga that also holds penanggal 1 of Kadasa stays in
        // the old year: the next day, Nyepi, turns it (see stepForward).
        if (m_sasihMonth == Kasanga && e == Kadasa && !second) {
            setSasihYear(m_sasihYear + 1);
            (second ? m_sasihMonth2 : m_sasihMonth) = e;
            return;
        }
        setSasihYear(m_sasihYear);
        (second ? m_sasihMonth2 : m_sasihMonth) = e;
        return;
    }

    // A month missing from the sequence steps back to its last month.
    const int e = p > 0 ? m_sasihMonths.at(p - 1) : m_sasihMonths.last();
    if (second) {
        // Back onto the tilem that holds penanggal 1 of Kadasa: still the
        // old year.
        if (m_sasihMonth == Kadasa && e == Kasanga)
            m_sasihYear -= 1;
        setSasihYear(m_sasihYear);
        m_sasihMonth2 = m_sasihMonth;
        m_sasihMonth = e;
        return;
    }
    if (m_sasihMonth == Kadasa && !secondPending && e == Kasanga)
        m_sasihYear -= 1;
    setSasihYear(m_sasihYear);
    m_sasihMonth = e;
}

namespace {

// A sasih has at most 30 days; the cap only guards against an unset month.
constexpr int MaxMonthVisit = 32;

// Visits the days of the sasih holding `day` (the unbroken run of days with
// its month, at most MaxMonthVisit either side) until `holds` is true for one
// of them. One reckoning, then one step a day.
template <typename Predicate>
bool someDayOfSasih(const SdDate &day, Predicate holds)
{
    bool heldBefore = false; // by a day of the run before `day`
    SdDate other = day.addDays(-MaxMonthVisit);
    for (int offset = -MaxMonthVisit; offset <= MaxMonthVisit; ++offset) {
        const bool inMonth = other.sasihMonth() == day.sasihMonth();
        if (offset < 0) {
            // Another month between here and `day` cuts off what came before.
            heldBefore = inMonth && (heldBefore || holds(other));
        } else {
            if (!inMonth || heldBefore)
                return heldBefore;
            if (holds(other))
                return true;
        }
        other = other.nextDay();
    }
    return heldBefore;
}

bool hasSasih(const SdDate &day)
{
    return SdDate::isSet(day.sasihMonth()) && day.sasihPivot().isValid();
}

} // namespace

bool SdDate::isSasihAnglawean() const
{
    return hasSasih(*this) && someDayOfSasih(*this, [](const SdDate &d) {
        return d.sasihDay() == 15 && d.sasihDay2() == 1;
    });
}

bool SdDate::isWulanTanpaSirah() const
{
    return hasSasih(*this) && !someDayOfSasih(*this, [](const SdDate &d) {
        return d.saptaWara() == Saniscara && d.pancaWara() == Kliwon;
    });
}

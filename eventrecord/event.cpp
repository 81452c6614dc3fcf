#include "eventrecord/event.h"

#include "engine/sddate.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

constexpr int PawukonCycle = 210;

// A criterion that holds when it equals one value of the day, with the
// column it is stored in.
struct PlainCriterion
{
    const char *column;
    int (Event::*criterion)() const;
    int EventDay::*dayValue;
};

// clang-format off
constexpr PlainCriterion PlainCriteria[] = {
    {"TanggalMasehi", &Event::tanggalMasehi, &EventDay::day},
    {"BulanMasehi",   &Event::bulanMasehi,   &EventDay::month},
    {"TahunMasehi",   &Event::tahunMasehi,   &EventDay::year},
    {"Wuku",          &Event::wuku,          &EventDay::wuku},
    {"EkaWara",       &Event::ekaWara,       &EventDay::ekaWara},
    {"DwiWara",       &Event::dwiWara,       &EventDay::dwiWara},
    {"TriWara",       &Event::triWara,       &EventDay::triWara},
    {"CaturWara",     &Event::caturWara,     &EventDay::caturWara},
    {"PancaWara",     &Event::pancaWara,     &EventDay::pancaWara},
    {"SadWara",       &Event::sadWara,       &EventDay::sadWara},
    {"SaptaWara",     &Event::saptaWara,     &EventDay::saptaWara},
    {"AstaWara",      &Event::astaWara,      &EventDay::astaWara},
    {"SangaWara",     &Event::sangaWara,     &EventDay::sangaWara},
    {"DasaWara",      &Event::dasaWara,      &EventDay::dasaWara},
    {"TahunCaka",     &Event::tahunCaka,     &EventDay::sakaYear},
};
// clang-format on

// True when the day `back` days before `day` was a tilem that also held
// penanggal 1 of the next month. Read as the backward walk reads it: from a
// day showing penanggal 2 (or 3, the day before showing 2) the day before
// penanggal 1 is a double day exactly when the ngunaratri rule holds there
// for panglong 15.
bool turningTilemBefore(const SdDate &day, int back)
{
    if (!day.isPawukonComputed())
        return false;
    const QDate earlier = day.date().addDays(-back);
    const int pawukonDay = ((day.pawukonDay() - 1 - back) % PawukonCycle + PawukonCycle) % PawukonCycle + 1;
    return SdDate::isNgunaratri(SdDate::pancaWaraOf(pawukonDay),
                                SdDate::saptaWaraOfWeekday(earlier.dayOfWeek()),
                                SdDate::wukuOf(pawukonDay), earlier.year(), 15, false);
}

bool isTurningTilem(const SdDate &day)
{
    return day.sasihDay() == 15 && !day.isPenanggal() && day.sasihDay2() == 1 && day.isPenanggal2();
}

QString numberList(QList<int> values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    QString text = QStringLiteral("-1");
    for (int value : values)
        text += QLatin1Char(',') + QString::number(value);
    return text;
}

QString condition(const char *column, const QList<int> &values)
{
    // ifNull: a stored NULL reads back as -1, unset.
    return QStringLiteral("ifNull(%1,-1) in (%2)").arg(QLatin1String(column), numberList(values));
}

} // namespace

int Event::criteriaCount() const
{
    const std::array<int, 17> criteria = {
        m_tanggalMasehi, m_bulanMasehi, m_tahunMasehi, m_wuku,
        m_ekaWara, m_dwiWara, m_triWara, m_caturWara, m_pancaWara,
        m_sadWara, m_saptaWara, m_astaWara, m_sangaWara, m_dasaWara,
        m_tanggalCaka, m_bulanCaka, m_tahunCaka,
    };
    int count = 0;
    for (int value : criteria)
        count += value != Unset;
    return count;
}

EventDay::EventDay(const SdDate &day)
    : wuku(day.wuku())
    , ekaWara(day.ekaWara())
    , dwiWara(day.dwiWara())
    , triWara(day.triWara())
    , caturWara(day.caturWara())
    , pancaWara(day.pancaWara())
    , sadWara(day.sadWara())
    , saptaWara(day.saptaWara())
    , astaWara(day.astaWara())
    , sangaWara(day.sangaWara())
    , dasaWara(day.dasaWara())
    , sasihMonth(day.sasihMonth())
    , sasihMonth2(day.sasihMonth2())
    , sakaYear(day.sasihYear())
    , lunarDays{{day.sasihDay(), day.isPenanggal(), day.sasihMonth()}, {}}
    , lunarDayCount(1)
{
    day.date().getDate(&year, &month, &this->day);
    if (day.hasSecondLunarDay()) {
        // The second number is kept on its own day when it opens a month.
        if (!isTurningTilem(day)) {
            lunarDays[1] = {day.sasihDay2(), day.isPenanggal2(),
                            day.sasihMonth2() >= 1 ? day.sasihMonth2() : day.sasihMonth()};
            lunarDayCount = 2;
        }
    } else if (day.isPenanggal() && (day.sasihDay() == 2 || day.sasihDay() == 3)
               && turningTilemBefore(day, day.sasihDay() - 1)) {
        if (day.sasihDay() == 2) {
            lunarDays[0].number = 1;
        } else {
            lunarDays[0].number = 2;
            lunarDays[1] = {3, true, day.sasihMonth()};
            lunarDayCount = 2;
        }
    }
}

bool Event::fallsOn(const SdDate &day) const
{
    return fallsOn(EventDay(day));
}

bool Event::fallsOn(const EventDay &day, int *lunarMonth) const
{
    if (lunarMonth)
        *lunarMonth = Unset;
    for (const PlainCriterion &c : PlainCriteria) {
        const int value = (this->*c.criterion)();
        if (value != Unset && value != day.*c.dayValue)
            return false;
    }
    if (m_tanggalCaka != Unset) {
        if (m_tipeCaka == Unset)
            return false;
        const bool wantPenanggal = m_tipeCaka == Penanggal;
        for (int i = 0; i < day.lunarDayCount; ++i) {
            const LunarDay &lunar = day.lunarDays[i];
            if (lunar.number == m_tanggalCaka && lunar.penanggal == wantPenanggal
                && (m_bulanCaka == Unset || m_bulanCaka == lunar.month)) {
                if (lunarMonth)
                    *lunarMonth = lunar.month;
                return true;
            }
        }
        return false;
    }
    return m_bulanCaka == Unset || m_bulanCaka == day.sasihMonth || m_bulanCaka == day.sasihMonth2;
}

QString Event::preselection(const QList<EventDay> &days)
{
    if (days.isEmpty())
        return QStringLiteral(" where 0 ");
    QStringList conditions;
    for (const PlainCriterion &c : PlainCriteria) {
        QList<int> values;
        for (const EventDay &day : days)
            values.append(day.*c.dayValue);
        conditions.append(condition(c.column, values));
    }
    // TipeCaka is left to fallsOn(): any value but 1 means panglong.
    QList<int> numbers, months;
    for (const EventDay &day : days) {
        for (int i = 0; i < day.lunarDayCount; ++i)
            numbers.append(day.lunarDays[i].number);
        months.append(day.sasihMonth);
        if (day.sasihMonth2 >= 1)
            months.append(day.sasihMonth2);
    }
    conditions.append(condition("TanggalCaka", numbers));
    conditions.append(condition("BulanCaka", months));
    return QStringLiteral(" where ") + conditions.join(QStringLiteral(" and ")) + QLatin1Char(' ');
}

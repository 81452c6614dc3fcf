#include "event.h"

#include "sddate.h"

#include <array>

namespace {

// A criterion of the record beside the value the day gives for it.
struct Pair
{
    int criterion;
    int dayValue;
};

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
{
    const QDate date = day.date();
    // clang-format off
    values = {{
        day.sasihYear(), day.sasihMonth(), day.sasihMonth2(),
        date.day(), date.month(), date.year(),
        day.wuku(), day.ekaWara(), day.dwiWara(), day.triWara(), day.caturWara(),
        day.pancaWara(), day.sadWara(), day.saptaWara(), day.astaWara(),
        day.sangaWara(), day.dasaWara(),
    }};
    // clang-format on
    sasihDay = day.sasihDay();
    penanggal = day.isPenanggal();
    sasihDay2 = day.sasihDay2();
    penanggal2 = day.isPenanggal2();
}

bool Event::fallsOn(const SdDate &day) const
{
    return fallsOn(EventDay(day));
}

bool Event::fallsOn(const EventDay &day) const
{
    // In the order of EventDay::values.
    // clang-format off
    const std::array<Pair, 17> plain = {{
        {m_tahunCaka,     day.values[0]},
        {m_bulanCaka,     day.values[1]},
        {m_bulanCaka,     day.values[2]},
        {m_tanggalMasehi, day.values[3]},
        {m_bulanMasehi,   day.values[4]},
        {m_tahunMasehi,   day.values[5]},
        {m_wuku,          day.values[6]},
        {m_ekaWara,       day.values[7]},
        {m_dwiWara,       day.values[8]},
        {m_triWara,       day.values[9]},
        {m_caturWara,     day.values[10]},
        {m_pancaWara,     day.values[11]},
        {m_sadWara,       day.values[12]},
        {m_saptaWara,     day.values[13]},
        {m_astaWara,      day.values[14]},
        {m_sangaWara,     day.values[15]},
        {m_dasaWara,      day.values[16]},
    }};
    // clang-format on
    int satisfied = 0;
    // BulanCaka may match either month of a double day; at most one holds.
    for (const Pair &pair : plain)
        satisfied += pair.criterion != Unset && pair.criterion == pair.dayValue;

    if (m_tanggalCaka != Unset && m_tipeCaka != Unset) {
        const bool wantPenanggal = m_tipeCaka == Penanggal;
        const bool first = m_tanggalCaka == day.sasihDay && day.penanggal == wantPenanggal;
        const bool second = m_tanggalCaka == day.sasihDay2 && day.penanggal2 == wantPenanggal;
        satisfied += first || second;
    }
    return satisfied == criteriaCount();
}

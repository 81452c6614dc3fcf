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
    , sasihDay(day.sasihDay())
    , sasihDay2(day.sasihDay2())
    , penanggal(day.isPenanggal())
    , penanggal2(day.isPenanggal2())
    , sasihMonth(day.sasihMonth())
    , sasihMonth2(day.sasihMonth2())
    , sakaYear(day.sasihYear())
{
    day.date().getDate(&year, &month, &this->day);
}

bool Event::fallsOn(const SdDate &day) const
{
    return fallsOn(EventDay(day));
}

bool Event::fallsOn(const EventDay &day) const
{
    // clang-format off
    const std::array<Pair, 17> plain = {{
        {m_tahunCaka,     day.sakaYear},
        {m_bulanCaka,     day.sasihMonth},
        {m_bulanCaka,     day.sasihMonth2},
        {m_tanggalMasehi, day.day},
        {m_bulanMasehi,   day.month},
        {m_tahunMasehi,   day.year},
        {m_wuku,          day.wuku},
        {m_ekaWara,       day.ekaWara},
        {m_dwiWara,       day.dwiWara},
        {m_triWara,       day.triWara},
        {m_caturWara,     day.caturWara},
        {m_pancaWara,     day.pancaWara},
        {m_sadWara,       day.sadWara},
        {m_saptaWara,     day.saptaWara},
        {m_astaWara,      day.astaWara},
        {m_sangaWara,     day.sangaWara},
        {m_dasaWara,      day.dasaWara},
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

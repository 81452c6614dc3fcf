#include "holidays/holidays.h"

#include "holidays/astronomy.h"
#include "holidays/decreetable.h"

#include <QCalendar>
#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

struct KindInfo
{
    HolidayKind kind;
    const char *name;
    const char *key;
    int firstYear;      // reckoned from this year on
    int defaultEventId; // the default row holding it; -1: none
};

// The default rows are those of storage/defaultevents.cpp.
// clang-format off
constexpr KindInfo Kinds[] = {
    {HolidayKind::TahunBaruMasehi,    QT_TRANSLATE_NOOP("Holiday", "Tahun Baru Masehi"),                  "tahun-baru-masehi",  0,      1},
    // Keppres 19/2002: a national holiday from 2003.
    {HolidayKind::Imlek,              QT_TRANSLATE_NOOP("Holiday", "Tahun Baru Imlek"),                   "imlek",              2003,  -1},
    {HolidayKind::IsraMikraj,         QT_TRANSLATE_NOOP("Holiday", "Isra Mikraj Nabi Muhammad SAW"),      "isra-mikraj",        0,     -1},
    // Keppres 3/1983 added Nyepi and Waisak; the Sasih reckoning (the
    // default row) holds Nyepi in the years no decree names.
    {HolidayKind::Nyepi,              QT_TRANSLATE_NOOP("Holiday", "Hari Suci Nyepi"),                    "nyepi",              1983, 112},
    {HolidayKind::WafatYesus,         QT_TRANSLATE_NOOP("Holiday", "Wafat Yesus Kristus"),                "wafat-yesus",        0,     -1},
    // Listed as a holiday of its own from the decree for 2024.
    {HolidayKind::KebangkitanYesus,   QT_TRANSLATE_NOOP("Holiday", "Kebangkitan Yesus Kristus (Paskah)"), "paskah",             2024,  -1},
    // Keppres 24/2013: a national holiday from 2014.
    {HolidayKind::HariBuruh,          QT_TRANSLATE_NOOP("Holiday", "Hari Buruh Internasional"),           "hari-buruh",         2014,  -1},
    {HolidayKind::KenaikanYesus,      QT_TRANSLATE_NOOP("Holiday", "Kenaikan Yesus Kristus"),             "kenaikan-yesus",     0,     -1},
    {HolidayKind::Waisak,             QT_TRANSLATE_NOOP("Holiday", "Hari Raya Waisak"),                   "waisak",             1983,  -1},
    // Keppres 24/2016: 1 June a national holiday; first decreed for 2017.
    {HolidayKind::HariLahirPancasila, QT_TRANSLATE_NOOP("Holiday", "Hari Lahir Pancasila"),               "hari-lahir-pancasila", 2017, 44},
    {HolidayKind::IdulFitri,          QT_TRANSLATE_NOOP("Holiday", "Hari Raya Idul Fitri"),               "idul-fitri",         0,     -1},
    {HolidayKind::IdulAdha,           QT_TRANSLATE_NOOP("Holiday", "Hari Raya Idul Adha"),                "idul-adha",          0,     -1},
    {HolidayKind::TahunBaruIslam,     QT_TRANSLATE_NOOP("Holiday", "Tahun Baru Islam"),                   "tahun-baru-islam",   0,     -1},
    {HolidayKind::Kemerdekaan,        QT_TRANSLATE_NOOP("Holiday", "Hari Proklamasi Kemerdekaan RI"),     "kemerdekaan",        0,     64},
    {HolidayKind::MaulidNabi,         QT_TRANSLATE_NOOP("Holiday", "Maulid Nabi Muhammad SAW"),           "maulid-nabi",        0,     -1},
    {HolidayKind::Natal,              QT_TRANSLATE_NOOP("Holiday", "Hari Raya Natal"),                    "natal",              0,    103},
};
// clang-format on

const KindInfo &info(HolidayKind kind)
{
    return Kinds[int(kind)];
}

bool reckonedIn(HolidayKind kind, int year)
{
    return year >= info(kind).firstYear;
}

void add(QList<Holiday> &list, int year, HolidayKind kind, const QDate &date, Holiday::Source source)
{
    if (date.isValid() && date.year() == year && reckonedIn(kind, year))
        list.append({date, kind, false, source});
}

} // namespace

static_assert(std::size(Kinds) == size_t(HolidayKind::Natal) + 1, "one row per kind, in the enum's order");

QString Holiday::name() const
{
    QString text = holidays::kindName(kind);
    if (cutiBersama)
        text = QCoreApplication::translate("Holiday", "Cuti Bersama %1").arg(text);
    if (isEstimate())
        text += QCoreApplication::translate("Holiday", " (perkiraan)");
    return text;
}

QString Holiday::key() const
{
    return QLatin1String(cutiBersama ? "cuti-" : "") + QLatin1String(info(kind).key);
}

int Holiday::defaultEventId() const
{
    return cutiBersama ? -1 : info(kind).defaultEventId;
}

QString Holiday::sourceName() const
{
    return isEstimate() ? QStringLiteral("estimate") : QStringLiteral("decree");
}

namespace holidays {

QString kindName(HolidayKind kind)
{
    return QCoreApplication::translate("Holiday", info(kind).name);
}

int firstDecreedYear()
{
    return decree::yearsBegin()->year;
}

int lastDecreedYear()
{
    return (decree::yearsEnd() - 1)->year;
}

bool isDecreed(int year)
{
    return year >= firstDecreedYear() && year <= lastDecreedYear();
}

QString decreeOf(int year)
{
    return isDecreed(year) ? QString::fromUtf8(decree::yearsBegin()[year - firstDecreedYear()].decree) : QString();
}

QDate easterSunday(int year)
{
    // The anonymous Gregorian algorithm (Meeus, "Astronomical Algorithms", chapter 8).
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QList<QDate> islamicDatesInYear(int year, int hijriMonth, int hijriDay)
{
    const QCalendar hijri(QCalendar::System::IslamicCivil);
    // A Hijri year is eleven days shorter: up to three of them touch a Gregorian year.
    const int first = hijri.partsFromDate(QDate(year, 1, 1)).year;
    QList<QDate> dates;
    for (int h = first; h <= first + 2; ++h) {
        const QDate d = hijri.dateFromParts(h, hijriMonth, hijriDay);
        if (d.isValid() && d.year() == year)
            dates.append(d);
    }
    return dates;
}

QDate chineseNewYear(int year)
{
    using namespace astronomy;
    constexpr double ChinaHours = 8;
    const QDate solstice = dateAt(decemberSolsticeJde(year - 1), ChinaHours);
    // The month holding the solstice (the eleventh) opens on the last new
    // moon on or before the solstice's day; the first month opens two later.
    double k = firstPhaseOnOrAfter(solstice, Phase::NewMoon, ChinaHours);
    if (dateAt(phaseJde(k, Phase::NewMoon), ChinaHours) > solstice)
        k -= 1;
    return dateAt(phaseJde(k + 2, Phase::NewMoon), ChinaHours);
}

QDate waisak(int year)
{
    using namespace astronomy;
    constexpr double JakartaHours = 7;
    double k = firstPhaseOnOrAfter(QDate(year, 5, 1), Phase::FullMoon, JakartaHours);
    QDate full = dateAt(phaseJde(k, Phase::FullMoon), JakartaHours);
    const QDate next = dateAt(phaseJde(k + 1, Phase::FullMoon), JakartaHours);
    if (next.month() == 5)
        full = next;
    return full;
}

QList<Holiday> reckonedYear(int year)
{
    using K = HolidayKind;
    constexpr auto Estimate = Holiday::Source::Estimate;
    // Fixed by law, not estimated.
    constexpr auto Fixed = Holiday::Source::Decree;
    QList<Holiday> list;
    add(list, year, K::TahunBaruMasehi, QDate(year, 1, 1), Fixed);
    add(list, year, K::HariBuruh, QDate(year, 5, 1), Fixed);
    add(list, year, K::HariLahirPancasila, QDate(year, 6, 1), Fixed);
    add(list, year, K::Kemerdekaan, QDate(year, 8, 17), Fixed);
    add(list, year, K::Natal, QDate(year, 12, 25), Fixed);
    const QDate easter = easterSunday(year);
    add(list, year, K::WafatYesus, easter.addDays(-2), Estimate);
    add(list, year, K::KebangkitanYesus, easter, Estimate);
    add(list, year, K::KenaikanYesus, easter.addDays(39), Estimate);
    add(list, year, K::Imlek, chineseNewYear(year), Estimate);
    add(list, year, K::Waisak, waisak(year), Estimate);
    // clang-format off
    constexpr struct { K kind; int month, day; } Islamic[] = {
        {K::IsraMikraj,      7, 27}, // 27 Rajab
        {K::IdulFitri,      10,  1}, // 1 Syawal
        {K::IdulFitri,      10,  2},
        {K::IdulAdha,       12, 10}, // 10 Zulhijah
        {K::TahunBaruIslam,  1,  1}, // 1 Muharam
        {K::MaulidNabi,      3, 12}, // 12 Rabiulawal
    };
    // clang-format on
    for (const auto &day : Islamic) {
        for (const QDate &d : islamicDatesInYear(year, day.month, day.day))
            add(list, year, day.kind, d, Estimate);
    }
    std::stable_sort(list.begin(), list.end(), [](const Holiday &a, const Holiday &b) { return a.date < b.date; });
    return list;
}

QList<Holiday> ofYear(int year)
{
    if (!isDecreed(year))
        return reckonedYear(year);
    QList<Holiday> list;
    const auto from = std::lower_bound(decree::rowsBegin(), decree::rowsEnd(), year,
                                       [](const decree::Row &row, int y) { return row.year < y; });
    for (auto row = from; row != decree::rowsEnd() && row->year == year; ++row)
        list.append({QDate(year, row->month, row->day), row->kind, row->cutiBersama, Holiday::Source::Decree});
    return list;
}

} // namespace holidays

QList<Holiday> HolidayYears::on(const QDate &date)
{
    if (date.year() != m_year) {
        m_year = date.year();
        m_holidays = holidays::ofYear(m_year);
    }
    QList<Holiday> day;
    for (const Holiday &holiday : m_holidays) {
        if (holiday.date == date)
            day.append(holiday);
    }
    return day;
}

// The national holidays and cuti bersama: the decreed years against the
// published announcements, the reckoning rules against the decreed years,
// and the holidays merged into the days (DaySummary) without doubles.

#include "tests/support/homedatabase.h"

#include "events/dayevents.h"
#include "holidays/holidays.h"
#include "storage/daysequence.h"
#include "storage/dbconnection.h"
#include "engine/sddate.h"

#include <QSet>

#include <algorithm>
#include <tuple>
#include <QtTest>

Q_DECLARE_METATYPE(HolidayKind)

namespace {

using K = HolidayKind;

QList<Holiday> decreed(int year, bool cuti)
{
    QList<Holiday> list;
    for (const Holiday &h : holidays::ofYear(year)) {
        if (h.cutiBersama == cuti)
            list.append(h);
    }
    return list;
}

QDate firstOf(const QList<Holiday> &list, K kind)
{
    for (const Holiday &h : list) {
        if (h.kind == kind)
            return h.date;
    }
    return QDate();
}

// The reckoned kinds compared with the decrees, and how: the decreed day
// of the kind nearest to each reckoned one.
struct Difference
{
    int year;
    K kind;
    int days; // reckoned minus decreed
};

QList<Difference> differences(K kind)
{
    QList<Difference> found;
    for (int year = holidays::firstDecreedYear(); year <= holidays::lastDecreedYear(); ++year) {
        const QList<Holiday> libur = decreed(year, false);
        for (const Holiday &r : holidays::reckonedYear(year)) {
            if (r.kind != kind)
                continue;
            // Idul Fitri: its first day against the decree's first day.
            if (kind == K::IdulFitri && firstOf(holidays::reckonedYear(year), kind) != r.date)
                continue;
            qint64 best = 1000;
            for (const Holiday &d : libur) {
                if (d.kind == kind && qAbs(r.date.daysTo(d.date)) < qAbs(best))
                    best = d.date.daysTo(r.date);
            }
            if (best != 0 && qAbs(best) < 30)
                found.append({year, kind, int(best)});
        }
    }
    return found;
}

QString describe(const QList<Difference> &list)
{
    QStringList parts;
    for (const Difference &d : list)
        parts << QStringLiteral("%1:%2").arg(d.year).arg(d.days);
    return parts.join(' ');
}

} // namespace

class tst_Holidays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publishedCounts_data();
    void publishedCounts();
    void publishedDates_data();
    void publishedDates();
    void everyDecreedYearNamesItsDecree();
    void easterRulesMatchEveryDecree_data();
    void easterRulesMatchEveryDecree();
    void reckonedAgainstDecrees_data();
    void reckonedAgainstDecrees();
    void noHolidayTwiceOnADay();
    void reckonedYearsFollowTheYearsOfTheirLaw_data();
    void reckonedYearsFollowTheYearsOfTheirLaw();
    void daysShowHolidaysOnce_data();
    void daysShowHolidaysOnce();
    void pancasilaBecomesANationalHoliday();
    void estimatesSayPerkiraan();
    void cutiBersamaLeftOut();

private:
    testhome::HomeDatabase m_database;
};

void tst_Holidays::initTestCase()
{
    QVERIFY(m_database.open());
}

void tst_Holidays::publishedCounts_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("liburDays");
    QTest::addColumn<int>("cutiDays");
    // The totals each year's announcement gave (a two-day Idul Fitri counts
    // two); 2017, 2018, 2020 to 2023 after their amendments.
    // 2009: the lists of Pikiran Rakyat (10 Jun 2008) and Bali Discovery
    // hold 14 days (13 holidays, Idul Fitri two); MenPAN said 4 cuti.
    QTest::newRow("2009: 14 libur, 4 cuti (MenPAN, 9 Jun 2008)") << 2009 << 14 << 4;
    QTest::newRow("2010: 14 libur, 3 cuti (MenPAN, 7 Aug 2009)") << 2010 << 14 << 3;
    QTest::newRow("2011: 14 libur, 4 cuti (Detik, 15 Jun 2010)") << 2011 << 14 << 4;
    QTest::newRow("2012: 14 libur, 5 cuti (Menko Kesra, 13 Jul 2011)") << 2012 << 14 << 5;
    QTest::newRow("2013: 14 libur, 5 cuti (Detik, 19 Jul 2012)") << 2013 << 14 << 5;
    QTest::newRow("2014: 15 libur, 4 cuti (Antara, 21 Aug 2013)") << 2014 << 15 << 4;
    QTest::newRow("2015: 15 libur, 4 cuti (Republika, 8 May 2014)") << 2015 << 15 << 4;
    QTest::newRow("2016: 15 libur, 4 cuti (Merdeka, 2016)") << 2016 << 15 << 4;
    QTest::newRow("2017: 16 libur, 6 cuti (SKB 684/2016)") << 2017 << 16 << 6;
    QTest::newRow("2018: 16 libur, 8 cuti (Suara, 18 Apr 2018)") << 2018 << 16 << 8;
    QTest::newRow("2019: 16 libur, 4 cuti (Kemenko PMK, 13 Nov 2018)") << 2019 << 16 << 4;
    QTest::newRow("2020: 16 libur, 5 cuti (Setkab, 2 Dec 2020)") << 2020 << 16 << 5;
    QTest::newRow("2021: 16 libur, 1 cuti (Feb and Jun 2021 amendments)") << 2021 << 16 << 1;
    QTest::newRow("2022: 16 libur, 4 cuti (Setkab, 8 Apr 2022)") << 2022 << 16 << 4;
    QTest::newRow("2023: 16 libur, 11 cuti (after the Jun 2023 amendment)") << 2023 << 16 << 11;
    QTest::newRow("2024: 17 libur, 10 cuti (Kemenko PMK, 12 Sep 2023)") << 2024 << 17 << 10;
    QTest::newRow("2025: 17 libur, 10 cuti (SKB, 14 Oct 2024)") << 2025 << 17 << 10;
    QTest::newRow("2026: 17 libur, 8 cuti (SKB 1497/2025)") << 2026 << 17 << 8;
}

void tst_Holidays::publishedCounts()
{
    QFETCH(int, year);
    QFETCH(int, liburDays);
    QFETCH(int, cutiDays);
    QVERIFY(holidays::isDecreed(year));
    QCOMPARE(decreed(year, false).size(), liburDays);
    QCOMPARE(decreed(year, true).size(), cutiDays);
}

void tst_Holidays::publishedDates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<K>("kind");
    QTest::addColumn<bool>("cuti");
    // Dates as the announcements of each year state them.
    // clang-format off
    const struct { int y, m, d; K kind; bool cuti; const char *row; } Rows[] = {
        {2009,  1,  2, K::TahunBaruMasehi, true, "2009-01-02 cuti Tahun Baru"},
        {2009,  3, 26, K::Nyepi,          false, "2009-03-26 Nyepi Saka 1931"},
        {2009,  5,  9, K::Waisak,         false, "2009-05-09 Waisak 2553"},
        {2009,  9, 18, K::IdulFitri,      true,  "2009-09-18 cuti before Idul Fitri"},
        {2009,  9, 21, K::IdulFitri,      false, "2009-09-21 Idul Fitri 1430"},
        {2009, 12, 18, K::TahunBaruIslam, false, "2009-12-18 Tahun Baru 1431 H"},
        {2010,  9, 10, K::IdulFitri,      false, "2010-09-10 Idul Fitri"},
        {2010,  9, 13, K::IdulFitri,      true,  "2010-09-13 cuti Idul Fitri"},
        {2010, 12,  7, K::TahunBaruIslam, false, "2010-12-07 Tahun Baru 1432 H"},
        {2011,  2,  3, K::Imlek,          false, "2011-02-03 Imlek 2562"},
        {2011,  8, 30, K::IdulFitri,      false, "2011-08-30 Idul Fitri"},
        {2012,  5, 18, K::KenaikanYesus,  true,  "2012-05-18 cuti Kenaikan"},
        {2012, 10, 26, K::IdulAdha,       false, "2012-10-26 Idul Adha"},
        {2013,  3, 12, K::Nyepi,          false, "2013-03-12 Nyepi Saka 1935"},
        {2013, 10, 14, K::IdulAdha,       true,  "2013-10-14 cuti Idul Adha"},
        {2014,  5,  1, K::HariBuruh,      false, "2014-05-01 first Hari Buruh"},
        {2014,  7, 28, K::IdulFitri,      false, "2014-07-28 Idul Fitri"},
        {2015,  6,  2, K::Waisak,         false, "2015-06-02 Waisak in June"},
        {2015,  1,  3, K::MaulidNabi,     false, "2015-01-03 Maulid"},
        {2016,  5,  6, K::IsraMikraj,     false, "2016-05-06 Isra Mikraj"},
        {2016,  7,  8, K::IdulFitri,      true,  "2016-07-08 cuti Idul Fitri"},
        {2017,  6,  1, K::HariLahirPancasila, false, "2017-06-01 first Hari Lahir Pancasila"},
        {2017,  1,  2, K::TahunBaruMasehi, true, "2017-01-02 cuti Tahun Baru"},
        {2018,  6, 20, K::IdulFitri,      true,  "2018-06-20 added cuti Idul Fitri"},
        {2019, 11,  9, K::MaulidNabi,     false, "2019-11-09 Maulid"},
        {2020,  8, 21, K::TahunBaruIslam, true,  "2020-08-21 cuti moved from Idul Fitri"},
        {2020, 12, 31, K::IdulFitri,      true,  "2020-12-31 cuti in place of Idul Fitri"},
        {2021,  8, 11, K::TahunBaruIslam, false, "2021-08-11 moved Tahun Baru Islam"},
        {2021,  5, 13, K::KenaikanYesus,  false, "2021-05-13 Kenaikan"},
        {2021,  5, 13, K::IdulFitri,      false, "2021-05-13 Idul Fitri the same day"},
        {2022,  5,  2, K::IdulFitri,      false, "2022-05-02 Idul Fitri"},
        {2022,  4, 29, K::IdulFitri,      true,  "2022-04-29 cuti Idul Fitri"},
        {2023,  6,  4, K::Waisak,         false, "2023-06-04 Waisak in June"},
        {2023,  6, 30, K::IdulAdha,       true,  "2023-06-30 cuti Idul Adha"},
        {2024,  3, 31, K::KebangkitanYesus, false, "2024-03-31 Paskah"},
        {2024,  2, 10, K::Imlek,          false, "2024-02-10 Imlek 2575"},
        {2025,  3, 31, K::IdulFitri,      false, "2025-03-31 Idul Fitri 1446"},
        {2025,  5, 13, K::Waisak,         true,  "2025-05-13 cuti Waisak"},
        {2026,  3, 21, K::IdulFitri,      false, "2026-03-21 Idul Fitri 1447"},
        {2026,  5, 31, K::Waisak,         false, "2026-05-31 Waisak 2570"},
        {2026, 12, 24, K::Natal,          true,  "2026-12-24 cuti Natal"},
    };
    // clang-format on
    for (const auto &r : Rows)
        QTest::newRow(r.row) << QDate(r.y, r.m, r.d) << r.kind << r.cuti;
}

void tst_Holidays::publishedDates()
{
    QFETCH(QDate, date);
    QFETCH(K, kind);
    QFETCH(bool, cuti);
    const QList<Holiday> year = holidays::ofYear(date.year());
    const Holiday expected{date, kind, cuti, Holiday::Source::Decree};
    QVERIFY2(year.contains(expected), qPrintable(date.toString(Qt::ISODate)));
}

void tst_Holidays::everyDecreedYearNamesItsDecree()
{
    for (int year = holidays::firstDecreedYear(); year <= holidays::lastDecreedYear(); ++year) {
        QVERIFY2(holidays::decreeOf(year).contains(QLatin1String("SKB")), qPrintable(QString::number(year)));
        QVERIFY(!holidays::ofYear(year).isEmpty());
        for (const Holiday &h : holidays::ofYear(year))
            QVERIFY(!h.isEstimate());
    }
    QVERIFY(holidays::decreeOf(holidays::firstDecreedYear() - 1).isEmpty());
    QVERIFY(holidays::decreeOf(holidays::lastDecreedYear() + 1).isEmpty());
}

void tst_Holidays::easterRulesMatchEveryDecree_data()
{
    QTest::addColumn<K>("kind");
    QTest::newRow("Wafat Yesus Kristus") << K::WafatYesus;
    QTest::newRow("Kenaikan Yesus Kristus") << K::KenaikanYesus;
    QTest::newRow("Kebangkitan Yesus Kristus") << K::KebangkitanYesus;
}

void tst_Holidays::easterRulesMatchEveryDecree()
{
    QFETCH(K, kind);
    // Easter 2000 fell on 23 April, 2019 on 21 April, 2038 on 25 April.
    QCOMPARE(holidays::easterSunday(2000), QDate(2000, 4, 23));
    QCOMPARE(holidays::easterSunday(2019), QDate(2019, 4, 21));
    QCOMPARE(holidays::easterSunday(2038), QDate(2038, 4, 25));
    QCOMPARE(describe(differences(kind)), QString());
}

void tst_Holidays::reckonedAgainstDecrees_data()
{
    QTest::addColumn<K>("kind");
    QTest::addColumn<QString>("known");
    // Measured against the decrees 2009..2026: year:days the reckoned date
    // lies after (+) or before (-) the decreed one. Qt's tabular Islamic
    // calendar runs a day ahead of Indonesia's sighting (rukyat) in most
    // years; the moon rules miss where the decree follows another count.
    QTest::newRow("Imlek") << K::Imlek << QString();
    QTest::newRow("Waisak: 2015 and 2023 held a month later (leap month)") << K::Waisak
                                                                             << QString("2015:-29 2023:-29");
    QTest::newRow("Idul Fitri: 17 of 18 equal") << K::IdulFitri << QString("2026:-1");
    QTest::newRow("Idul Adha: 11 of 18 equal") << K::IdulAdha
                                               << QString("2009:1 2011:1 2016:1 2017:1 2019:1 2022:1 2025:1");
    QTest::newRow("Tahun Baru Islam: 10 of 18 equal")
        << K::TahunBaruIslam << QString("2010:1 2015:1 2016:1 2017:1 2018:1 2021:-1 2024:1 2026:1");
    QTest::newRow("Isra Mikraj: 13 of 18 equal") << K::IsraMikraj
                                                 << QString("2010:-1 2016:-1 2018:-1 2022:1 2024:-1");
    QTest::newRow("Maulid Nabi: 12 of 18 equal") << K::MaulidNabi
                                                 << QString("2011:1 2018:1 2019:1 2021:-1 2023:-1 2026:1");
}

void tst_Holidays::reckonedAgainstDecrees()
{
    QFETCH(K, kind);
    QFETCH(QString, known);
    QCOMPARE(describe(differences(kind)), known);
}

void tst_Holidays::noHolidayTwiceOnADay()
{
    for (int year = 1900; year <= 2100; ++year) {
        QSet<QString> seen;
        for (const Holiday &h : holidays::ofYear(year)) {
            QCOMPARE(h.date.year(), year);
            // A holiday and its own cuti bersama never share a day either.
            const QString key = h.date.toString(Qt::ISODate) + holidays::kindName(h.kind);
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);
        }
    }
}

void tst_Holidays::reckonedYearsFollowTheYearsOfTheirLaw_data()
{
    QTest::addColumn<K>("kind");
    QTest::addColumn<int>("firstYear");
    // Keppres 24/2013 (Hari Buruh), 24/2016 (Hari Lahir Pancasila, first
    // decreed for 2017), 19/2002 (Imlek); Paskah listed from the 2024 decree.
    QTest::newRow("Hari Buruh from 2014") << K::HariBuruh << 2014;
    QTest::newRow("Hari Lahir Pancasila from 2017") << K::HariLahirPancasila << 2017;
    QTest::newRow("Imlek from 2003") << K::Imlek << 2003;
    QTest::newRow("Paskah from 2024") << K::KebangkitanYesus << 2024;
}

void tst_Holidays::reckonedYearsFollowTheYearsOfTheirLaw()
{
    QFETCH(K, kind);
    QFETCH(int, firstYear);
    const auto holds = [kind](int year) {
        return firstOf(holidays::reckonedYear(year), kind).isValid();
    };
    QVERIFY(!holds(firstYear - 1));
    QVERIFY(holds(firstYear));
    QVERIFY(holds(2040));
}

void tst_Holidays::daysShowHolidaysOnce_data()
{
    QTest::addColumn<int>("year");
    // Every decreed year (its Nyepi on the Sasih reckoning's day), and
    // reckoned years on either side.
    for (int year = holidays::firstDecreedYear(); year <= holidays::lastDecreedYear(); ++year)
        QTest::newRow(qPrintable(QString::number(year))) << year;
    for (const int year : {1995, 2007, 2031, 2060})
        QTest::newRow(qPrintable(QString::number(year))) << year;
}

void tst_Holidays::daysShowHolidaysOnce()
{
    QFETCH(int, year);
    DaySequence days;
    DayEvents events(days.day(QDate(year, 1, 1)), QDate(year, 12, 31));
    QList<Holiday> shown;
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
        const DaySummary summary = events.of(days.day(date));
        QSet<QString> names;
        for (const DayEventItem &item : summary.items()) {
            QVERIFY2(!names.contains(item.name), qPrintable(date.toString(Qt::ISODate) + ' ' + item.name));
            names.insert(item.name);
            if (item.holiday)
                shown.append(*item.holiday);
        }
    }
    // Every holiday of the year shows, on its day, exactly once: a default
    // row (Tahun Baru, Nyepi, Proklamasi, Natal) holds its own.
    QList<Holiday> expected = holidays::ofYear(year);
    const auto order = [](const Holiday &a, const Holiday &b) {
        return std::tie(a.date, a.kind, a.cutiBersama) < std::tie(b.date, b.kind, b.cutiBersama);
    };
    std::sort(shown.begin(), shown.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown, expected);
}

void tst_Holidays::pancasilaBecomesANationalHoliday()
{
    DaySequence days;
    const DaySummary before = DayEvents::ofDay(days.day(QDate(2015, 6, 1)));
    const DaySummary after = DayEvents::ofDay(days.day(QDate(2018, 6, 1)));
    // The default observance row is the one line of it, on either side of 2017.
    QVERIFY(!before.holyDayNames().contains("Hari Lahir Pancasila"));
    QVERIFY(!before.hasNationalHoliday());
    QVERIFY(after.holyDayNames().contains("Hari Lahir Pancasila"));
    QVERIFY(after.hasNationalHoliday());
    QCOMPARE(after.toolTip().count("Hari Lahir Pancasila"), 1);
    // The stored row stays an observance: editing it on the event page
    // must not turn every year's 1 June into a national holiday.
    for (const DayEventItem &item : after.items()) {
        if (item.name == "Hari Lahir Pancasila") {
            QCOMPARE(item.tipeLibur(), int(Event::LiburNasional));
            QCOMPARE(item.event.tipeLibur(), int(Event::TidakLibur));
        }
    }
}

void tst_Holidays::estimatesSayPerkiraan()
{
    DaySequence days;
    // 2030: Idul Fitri by the tabular calendar on 5 and 6 February.
    const QList<Holiday> fitri = [] {
        QList<Holiday> list;
        for (const Holiday &h : holidays::ofYear(2030)) {
            if (h.kind == K::IdulFitri)
                list.append(h);
        }
        return list;
    }();
    QVERIFY(!fitri.isEmpty());
    const DaySummary summary = DayEvents::ofDay(days.day(fitri.first().date));
    QVERIFY(summary.hasNationalHoliday());
    QVERIFY(summary.toolTip().contains("Libur Nasional"));
    QVERIFY(summary.toolTip().contains("Hari Raya Idul Fitri (perkiraan)"));
    // A decreed year says no such thing.
    const DaySummary decreedDay = DayEvents::ofDay(days.day(QDate(2026, 3, 21)));
    QVERIFY(decreedDay.holyDayNames().contains("Hari Raya Idul Fitri"));
    QVERIFY(!decreedDay.toolTip().contains("perkiraan"));
    // No kind of event, so no mark of one: the red number is the holiday's mark.
    for (const DayEventItem &item : summary.items()) {
        if (item.isTableHoliday())
            QCOMPARE(item.event.tipeEvent(), int(Event::Unset));
    }
}

void tst_Holidays::cutiBersamaLeftOut()
{
    DaySequence days;
    const SdDate day = days.day(QDate(2026, 12, 24));
    Event own;
    own.setNama("Rapat keluarga");
    own.setTipeEvent(Event::Normal);
    own.setTipeLibur(Event::TidakLibur);
    own.setTanggalMasehi(24);
    own.setBulanMasehi(12);
    own.setTahunMasehi(2026);
    QVERIFY(DbConnection::saveEvent(own));

    DayEvents shown(day, day.date());
    const DaySummary with = shown.of(day);
    QVERIFY(with.hasCutiBersama());
    QVERIFY(with.toolTip().contains("Cuti Bersama Hari Raya Natal"));
    QVERIFY(!with.hasNationalHoliday());

    DayEvents hidden(day, day.date());
    hidden.setCutiBersama(false);
    const DaySummary without = hidden.of(day);
    QVERIFY(!without.hasCutiBersama());
    QVERIFY(!without.toolTip().contains("Cuti Bersama"));
    // The user's own event on that day still shows.
    QVERIFY(without.toolTip().contains("Rapat keluarga"));
}

QTEST_GUILESS_MAIN(tst_Holidays)
#include "tst_holidays.moc"

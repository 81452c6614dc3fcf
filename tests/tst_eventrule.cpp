#include "eventrecord/event.h"
#include "tests/support/pivots.h"
#include "eventrecord/placeholders.h"
#include "engine/sddate.h"

#include <QTest>

namespace {

struct Criteria
{
    int pancaWara = -1, saptaWara = -1, wuku = -1;
    int tanggalCaka = -1, tipeCaka = -1, bulanCaka = -1;
    int tanggalMasehi = -1, bulanMasehi = -1, tahunMasehi = -1;
};

Event makeEvent(const Criteria &c)
{
    Event e;
    e.setPancaWara(c.pancaWara);
    e.setSaptaWara(c.saptaWara);
    e.setWuku(c.wuku);
    e.setTanggalCaka(c.tanggalCaka);
    e.setTipeCaka(c.tipeCaka);
    e.setBulanCaka(c.bulanCaka);
    e.setTanggalMasehi(c.tanggalMasehi);
    e.setBulanMasehi(c.bulanMasehi);
    e.setTahunMasehi(c.tahunMasehi);
    return e;
}

} // namespace

class tst_EventRule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newRecord();
    void galunganOncePerCycle();
    void nyepiOncePerSakaYear();
    void purnamaAndTilemEveryMoon();
    void matchesNoDay_data();
    void matchesNoDay();
    void fullDateWithPawukon();
    void placeholders_data();
    void placeholders();
    void lunarDayText_data();
    void lunarDayText();

private:
    SdDate dayOf(QDate date) { return m_chain->day(date); }

    std::unique_ptr<testpivots::PivotChain> m_chain;
};

void tst_EventRule::initTestCase()
{
    m_chain = std::make_unique<testpivots::PivotChain>(2010, 2031);
}

void tst_EventRule::newRecord()
{
    const Event e;
    QCOMPARE(e.id(), qint64(-1));
    QVERIFY(e.nama().isEmpty());
    QCOMPARE(e.tipeEvent(), -1);
    QCOMPARE(e.tipeLibur(), -1);
    QCOMPARE(e.criteriaCount(), 0);
    QVERIFY(!e.isWukuSet());
    // Nothing set matches every day.
    for (QDate d(2011, 1, 1); d.year() == 2011; d = d.addDays(17))
        QVERIFY(e.fallsOn(dayOf(d)));

    Event full;
    full.setTipeCaka(1); // qualifies only; not counted
    QCOMPARE(full.criteriaCount(), 0);
    full.setTanggalMasehi(1);
    full.setEkaWara(1);
    full.setDasaWara(5);
    full.setTahunCaka(1940);
    QCOMPARE(full.criteriaCount(), 4);
}

void tst_EventRule::galunganOncePerCycle()
{
    const Event galungan = makeEvent({8, 7, 10});
    QList<QDate> hits;
    for (QDate d(2011, 1, 1); d <= QDate(2030, 12, 31); d = d.addDays(1)) {
        const SdDate day = dayOf(d);
        if (galungan.fallsOn(day)) {
            QCOMPARE(day.saptaWara(), 7);
            QCOMPARE(day.pancaWara(), 8);
            QCOMPARE(day.wuku(), 10);
            hits.append(d);
        }
    }
    QCOMPARE(hits.first(), QDate(2011, 7, 6));
    for (qsizetype i = 1; i < hits.size(); ++i)
        QCOMPARE(hits.at(i - 1).daysTo(hits.at(i)), qint64(210));
}

// Nyepi, penanggal 1 of Kadasa, once in every Saka year.
void tst_EventRule::nyepiOncePerSakaYear()
{
    const Event nyepi = makeEvent({-1, -1, -1, 1, 1, 10});
    QMap<int, QDate> bySakaYear;
    for (QDate d(2011, 1, 1); d <= QDate(2030, 12, 31); d = d.addDays(1)) {
        const SdDate day = dayOf(d);
        if (nyepi.fallsOn(day)) {
            QVERIFY2(!bySakaYear.contains(day.sasihYear()), qPrintable(d.toString()));
            bySakaYear.insert(day.sasihYear(), d);
        }
    }
    QCOMPARE(bySakaYear.size(), 20);
    QCOMPARE(bySakaYear.firstKey(), 1933);
    QCOMPARE(bySakaYear.value(1933), QDate(2011, 3, 5));
    QCOMPARE(bySakaYear.value(1943), QDate(2021, 3, 14));
    // 24 March 2020 holds panglong 15 of Kasanga and penanggal 1 of Kadasa:
    // Nyepi is kept the next day (published: Wednesday 25 March 2020).
    QCOMPARE(bySakaYear.value(1942), QDate(2020, 3, 25));
    for (auto it = bySakaYear.cbegin(); it != bySakaYear.cend(); ++it) {
        const SdDate day = dayOf(it.value());
        QVERIFY(day.sasihMonth() == 10 || day.sasihMonth2() == 10);
    }

    // The same numbers in the waning half are not Nyepi.
    const Event panglong = makeEvent({-1, -1, -1, 1, 2, 10});
    for (QDate d : bySakaYear)
        QVERIFY(!panglong.fallsOn(dayOf(d)));
}

void tst_EventRule::purnamaAndTilemEveryMoon()
{
    const Event purnama = makeEvent({-1, -1, -1, 15, 1});
    const Event tilem = makeEvent({-1, -1, -1, 15, 2});
    int purnamas = 0, doubles = 0;
    for (QDate d(2011, 1, 1); d <= QDate(2030, 12, 31); d = d.addDays(1)) {
        const SdDate day = dayOf(d);
        QCOMPARE(purnama.fallsOn(day), day.isPurnama());
        QCOMPARE(tilem.fallsOn(day), day.isTilem());
        purnamas += day.isPurnama();
        doubles += day.isPurnama() && day.sasihDay2() == 15;
    }
    QVERIFY(purnamas > 240);
    QVERIFY(doubles > 0); // a purnama carried as the second number counts
}

void tst_EventRule::matchesNoDay_data()
{
    QTest::addColumn<int>("tanggalCaka");
    QTest::addColumn<int>("tipeCaka");
    QTest::addColumn<int>("tanggalMasehi");
    QTest::addColumn<int>("bulanMasehi");

    QTest::newRow("lunar day without its half") << 5 << -1 << -1 << -1;
    QTest::newRow("31 February") << -1 << -1 << 31 << 2;
    QTest::newRow("30 February") << -1 << -1 << 30 << 2;
    QTest::newRow("lunar day 16") << 16 << 1 << -1 << -1;
}

void tst_EventRule::matchesNoDay()
{
    QFETCH(int, tanggalCaka);
    QFETCH(int, tipeCaka);
    QFETCH(int, tanggalMasehi);
    QFETCH(int, bulanMasehi);
    Criteria c;
    c.tanggalCaka = tanggalCaka;
    c.tipeCaka = tipeCaka;
    c.tanggalMasehi = tanggalMasehi;
    c.bulanMasehi = bulanMasehi;
    const Event e = makeEvent(c);
    for (QDate d(2011, 1, 1); d <= QDate(2016, 12, 31); d = d.addDays(1))
        QVERIFY2(!e.fallsOn(dayOf(d)), qPrintable(d.toString(Qt::ISODate)));
}

// A full Gregorian date beside Pawukon criteria: that date only, and only
// when it also is the Pawukon day.
void tst_EventRule::fullDateWithPawukon()
{
    // 21 March 2011 is no Soma Pon of Dungulan: no day at all.
    const Event penyajan = makeEvent({7, 4, 10, -1, -1, -1, 21, 3, 2011});
    // 4 July 2011 is Soma Pon of Dungulan.
    const Event matching = makeEvent({7, 4, 10, -1, -1, -1, 4, 7, 2011});
    int penyajanHits = 0;
    QList<QDate> matchingHits;
    for (QDate d(2011, 1, 1); d <= QDate(2012, 12, 31); d = d.addDays(1)) {
        const SdDate day = dayOf(d);
        penyajanHits += penyajan.fallsOn(day);
        if (matching.fallsOn(day))
            matchingHits.append(d);
    }
    QCOMPARE(penyajanHits, 0);
    QCOMPARE(matchingHits, QList<QDate>{QDate(2011, 7, 4)});
}

void tst_EventRule::placeholders_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");

    QTest::newRow("no dollar") << QDate(2011, 3, 5) << "Hari Kartini" << "Hari Kartini";
    QTest::newRow("year") << QDate(2011, 3, 5) << "Tahun Baru $tahun" << "Tahun Baru 2011";
    QTest::newRow("no leading zeros") << QDate(2011, 3, 5) << "$tanggal-$bulan" << "5-3";
    QTest::newRow("Saka year") << QDate(2011, 3, 5)
        << "Hari Raya Nyepi (Tahun Baru Caka $sasihTahun)" << "Hari Raya Nyepi (Tahun Baru Caka 1933)";
    QTest::newRow("wuku twice") << QDate(2011, 7, 6) << "$wuku dan $wuku" << "Dungulan dan Dungulan";
    QTest::newRow("capital W stays") << QDate(2011, 7, 6) << "$Wuku" << "$Wuku";
    QTest::newRow("unknown word stays") << QDate(2011, 7, 6) << "$foo $wukuX" << "$foo DungulanX";
    QTest::newRow("month of a purnama") << QDate(2011, 10, 11) << "Purnama Sasih $sasihBulan"
        << "Purnama Sasih Kapat";
    QTest::newRow("second month names the day") << QDate(2020, 3, 24) << "$sasihBulan $sasihTanggal"
        << "Kadasa Panglong 15/Penanggal 1";
    QTest::newRow("every wewaran") << QDate(2011, 4, 24)
        << "$ekaWara|$dwiWara|$triWara|$caturWara|$pancaWara|$sadWara|$saptaWara|$astaWara|$sangaWara|$dasaWara"
        << " - |Menga|Pasah|Sri|Paing|Tungleh|Redite|Sri|Dangu|Sri";
    QTest::newRow("lunar day") << QDate(2011, 7, 6) << "$sasihTanggal" << "Penanggal 6";
}

void tst_EventRule::placeholders()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QTEST(expandPlaceholders(text, dayOf(date)), "expanded");
}

void tst_EventRule::lunarDayText_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("penanggal");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("penanggal2");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain penanggal") << 5 << true << -1 << true << "Penanggal 5";
    QTest::newRow("plain panglong") << 12 << false << 0 << true << "Panglong 12";
    QTest::newRow("two penanggal") << 2 << true << 3 << true << "Penanggal 2/3";
    QTest::newRow("two panglong") << 14 << false << 15 << false << "Panglong 14/15";
    QTest::newRow("penanggal 15 then panglong 1") << 15 << true << 1 << false
                                                  << "Penanggal 15/Panglong 1";
    QTest::newRow("panglong 15 then penanggal 1") << 15 << false << 1 << true
                                                  << "Panglong 15/Penanggal 1";
}

void tst_EventRule::lunarDayText()
{
    QFETCH(int, a);
    QFETCH(bool, penanggal);
    QFETCH(int, b);
    QFETCH(bool, penanggal2);
    LunarDate lunar;
    lunar.sasihDay = a;
    lunar.penanggal = penanggal;
    lunar.sasihDay2 = b;
    lunar.penanggal2 = penanggal2;
    const SdDate day = SdDate().withLunarDate(lunar);
    QTEST(expandPlaceholders("$sasihTanggal", day), "text");
    QTEST(sasihTanggalText(day), "text");
}

QTEST_GUILESS_MAIN(tst_EventRule)
#include "tst_eventrule.moc"

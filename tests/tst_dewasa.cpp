#include "engine/dewasa.h"
#include "tests/support/pivots.h"
#include "engine/sddate.h"

#include <QTest>

#include <bitset>
#include <memory>
#include <vector>

using testpivots::PivotChain;

namespace {

constexpr int FirstYear = 2000;
constexpr int LastYear = 2030;

// Wewaran codes (urip) the checks below name.
constexpr int Redite = 5;
constexpr int Anggara = 3;
constexpr int Saniscara = 9;
constexpr int Kliwon = 8;
constexpr int Kajeng = 7;
constexpr int Brahma = 7;

// Items that never apply on a day of the sweep although their rule is
// transcribed correctly; the reason stands beside each.
constexpr int NeverInSweep[] = {
    // Purna Suka, Sukra Umanis + penanggal 15. From 2000 on, ngunaratri days
    // fall on a fixed Pawukon/lunar pattern, so Pawukon day and lunar day
    // repeat together every 630 days (three Pawukon cycles, ten double days,
    // the lunar day moved on by 10). The six Sukra Umanis of the cycle thus
    // only ever meet 27 of the 30 lunar days: never penanggal 5, penanggal 15
    // or panglong 10. Before 2000 (Buda rule) it does occur: see
    // purnaSukaBefore2000().
    151,
};

// Wuku of item 137 "Lanus".
constexpr int LanusWuku[] = {2, 9, 10, 11, 15, 16, 17, 21, 22, 23, 27, 28};

bool numberIs(const SdDate &day, bool penanggal, int first, int last)
{
    auto in = [&](int n, bool half) { return half == penanggal && n >= first && n <= last; };
    return in(day.sasihDay(), day.isPenanggal())
        || (day.hasSecondLunarDay() && in(day.sasihDay2(), day.isPenanggal2()));
}

QByteArray describe(const SdDate &day)
{
    return day.date().toString(Qt::ISODate).toLatin1();
}

} // namespace

class tst_Dewasa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sweepListsEveryItemOnce();
    void purnaSukaBefore2000();
    void saniscaraIsKalaDangu();
    void lanusFollowsWuku();
    void agniAgungOnBrahma();
    void kajengKliwonSplitsByHalf();
    void sasihConditions_data();
    void sasihConditions();
    void doubleDayTestsBothNumbers();
    void doubleDaysJoinTheirNumbers();

private:
    struct Day
    {
        SdDate date;
        QList<int> items;
    };

    const Day &dayAt(QDate date) const
    {
        return m_days.at(std::size_t(QDate(FirstYear, 1, 1).daysTo(date)));
    }

    std::unique_ptr<PivotChain> m_pivots;
    std::vector<Day> m_days; // every day of FirstYear..LastYear
    QDate m_pawukonPivot{2011, 4, 24};
};

void tst_Dewasa::initTestCase()
{
    m_pivots = std::make_unique<PivotChain>(FirstYear, LastYear);
    for (QDate d(FirstYear, 1, 1); d.year() <= LastYear; d = d.addDays(1)) {
        const SdDate day = m_pivots->day(d);
        QList<int> items = dewasaItems(day);
        m_days.push_back({day, items});
    }
}

// Every day's list is ascending without repeats and leaves out the two
// month-wide items; across 31 years every other item applies somewhere (an
// item that never does is nearly always a mistyped rule).
void tst_Dewasa::sweepListsEveryItemOnce()
{
    std::bitset<DewasaItemCount> seen;
    for (const Day &day : m_days) {
        for (int i = 0; i < day.items.size(); ++i) {
            const int item = day.items.at(i);
            QVERIFY2(item >= 0 && item < DewasaItemCount, describe(day.date));
            QVERIFY2(i == 0 || day.items.at(i - 1) < item, describe(day.date));
            QVERIFY2(item != DewasaSasihAnglawean && item != DewasaWulanTanpaSirah,
                     describe(day.date));
            seen.set(std::size_t(item));
        }
    }
    QStringList wrong;
    for (int item = 0; item < DewasaItemCount; ++item) {
        bool expected = item != DewasaSasihAnglawean && item != DewasaWulanTanpaSirah;
        for (int never : NeverInSweep)
            expected = expected && item != never;
        if (seen.test(std::size_t(item)) != expected)
            wrong << QStringLiteral("item %1 %2").arg(item).arg(
                expected ? "never applies" : "applies although listed as never");
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

// The one item the sweep cannot meet still applies where the reckoning
// allows it: 20 June 1997 is Sukra Umanis on penanggal 15.
void tst_Dewasa::purnaSukaBefore2000()
{
    PivotChain pivots(1997, 1997);
    const SdDate day = pivots.day(QDate(1997, 6, 20));
    QCOMPARE(day.saptaWara(), 6);
    QCOMPARE(day.pancaWara(), 5);
    QVERIFY(day.isPenanggal());
    QCOMPARE(day.sasihDay(), 15);
    QVERIFY(dewasaItems(day).contains(151));
}

void tst_Dewasa::saniscaraIsKalaDangu()
{
    for (const Day &day : m_days)
        if (day.date.saptaWara() == Saniscara)
            QVERIFY2(day.items.contains(74), describe(day.date));
}

void tst_Dewasa::lanusFollowsWuku()
{
    for (const Day &day : m_days) {
        const bool lanus = std::find(std::begin(LanusWuku), std::end(LanusWuku), day.date.wuku())
                           != std::end(LanusWuku);
        QVERIFY2(day.items.contains(137) == lanus, describe(day.date));
    }
}

// Redite Brahma is Agni Agung Patra Limutan and only that day is; Anggara
// Brahma is Agni Agung Doyan Basmi whatever the lunar day.
void tst_Dewasa::agniAgungOnBrahma()
{
    int anggaraBrahma = 0;
    for (const Day &day : m_days) {
        const bool brahma = day.date.astaWara() == Brahma;
        const int sapta = day.date.saptaWara();
        QVERIFY2(day.items.contains(1) == (brahma && sapta == Redite), describe(day.date));
        if (brahma && sapta == Anggara) {
            QVERIFY2(day.items.contains(0), describe(day.date));
            ++anggaraBrahma;
        }
    }
    QVERIFY(anggaraBrahma > 0);
}

// Kajeng Kliwon is Enyitan in penanggal 1..14 and Uwudan in panglong 1..14;
// on lunar day 15 it is neither.
void tst_Dewasa::kajengKliwonSplitsByHalf()
{
    int enyitan = 0, uwudan = 0, fifteenth = 0;
    for (const Day &day : m_days) {
        const SdDate &d = day.date;
        const bool kajengKliwon = d.pancaWara() == Kliwon && d.triWara() == Kajeng;
        const bool waxing = kajengKliwon && numberIs(d, true, 1, 14);
        const bool waning = kajengKliwon && numberIs(d, false, 1, 14);
        QVERIFY2(day.items.contains(57) == waxing, describe(d));
        QVERIFY2(day.items.contains(58) == waning, describe(d));
        enyitan += waxing;
        uwudan += waning;
        if (kajengKliwon && d.sasihDay() == 15 && !d.hasSecondLunarDay()) {
            QVERIFY2(!day.items.contains(57) && !day.items.contains(58), describe(d));
            ++fifteenth;
        }
    }
    QVERIFY(enyitan > 0 && uwudan > 0 && fifteenth > 0);
}

// Lunar and sasih terms on hand-set lunar dates of Redite Paing Sinta
// (24 April 2011), a day that satisfies none of the Pawukon alternatives of
// the items checked.
void tst_Dewasa::sasihConditions_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("penanggal");
    QTest::addColumn<int>("number2"); // 0: no second number
    QTest::addColumn<bool>("penanggal2");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("month2");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QList<int>>("absent");

    // Amerta Masa and Patipata on penanggal 10 of Kasa only: a nampih or
    // mala month satisfies no sasih condition.
    QTest::newRow("penanggal 10 Kasa") << 10 << true << 0 << true << 1 << -1 << QList<int>{9, 147} << QList<int>{};
    QTest::newRow("penanggal 10 Nampi Kasa") << 10 << true << 0 << true << 21 << -1 << QList<int>{} << QList<int>{9, 147};
    QTest::newRow("penanggal 10 Mala Jiyestha") << 10 << true << 0 << true << 12 << -1 << QList<int>{} << QList<int>{9, 147};
    QTest::newRow("penanggal 10 Karo") << 10 << true << 0 << true << 2 << -1 << QList<int>{} << QList<int>{9, 147};
    // Amerta Masa names the half in Kapat and Kalima.
    QTest::newRow("penanggal 15 Kapat") << 15 << true << 0 << true << 4 << -1 << QList<int>{9} << QList<int>{};
    QTest::newRow("panglong 15 Kapat") << 15 << false << 0 << true << 4 << -1 << QList<int>{} << QList<int>{9};
    QTest::newRow("panglong 15 Kalima") << 15 << false << 0 << true << 5 << -1 << QList<int>{9} << QList<int>{};
    QTest::newRow("penanggal 15 Kalima") << 15 << true << 0 << true << 5 << -1 << QList<int>{} << QList<int>{9};
    // "day 10 in Kasa" holds on either half.
    QTest::newRow("panglong 10 Kasa") << 10 << false << 0 << true << 1 << -1 << QList<int>{9} << QList<int>{147};
    // The month of the second number counts: penanggal 1 of Kasanga
    // opened by a double day is Geni Rawana.
    QTest::newRow("panglong 15 Kawolu / penanggal 1 Kasanga") << 15 << false << 1 << true << 8 << 9 << QList<int>{50} << QList<int>{};
    QTest::newRow("panglong 15 Kawolu alone") << 15 << false << 0 << true << 8 << -1 << QList<int>{} << QList<int>{50};
    // Redite + penanggal 1 (Rekatadala Ayudana, Upadana Merta) needs a
    // reckoned lunar date: the defaults of an unreckoned day match nothing.
    QTest::newRow("penanggal 1 Kasa") << 1 << true << 0 << true << 1 << -1 << QList<int>{163, 188} << QList<int>{};
    QTest::newRow("lunar date never reckoned") << 1 << true << 0 << true << -1 << -1 << QList<int>{} << QList<int>{163, 188};
}

void tst_Dewasa::sasihConditions()
{
    QFETCH(int, number);
    QFETCH(bool, penanggal);
    QFETCH(int, number2);
    QFETCH(bool, penanggal2);
    QFETCH(int, month);
    QFETCH(int, month2);
    QFETCH(QList<int>, present);
    QFETCH(QList<int>, absent);

    LunarDate lunar;
    lunar.sasihDay = number;
    lunar.penanggal = penanggal;
    lunar.sasihDay2 = number2;
    lunar.penanggal2 = penanggal2;
    lunar.sasihMonth = month;
    lunar.sasihMonth2 = month2;
    const SdDate day = SdDate(QDate(2011, 4, 24), m_pawukonPivot, SasihPivot()).withLunarDate(lunar);

    const QList<int> items = dewasaItems(day);
    for (int item : present)
        QVERIFY2(items.contains(item), qPrintable(QString::number(item)));
    for (int item : absent)
        QVERIFY2(!items.contains(item), qPrintable(QString::number(item)));
}

// 5 April 2011, an Anggara, carries penanggal 2 and 3 of Jiyestha. Anggara
// + penanggal 3 (Amerta Dewa, Ayu Bhadra) holds through the second number,
// Anggara + penanggal 2 (Subha Cara) and penanggal 2 (Geni Rawana) through
// the first, Anggara + day 2, 3 (Amerta Gati) through either.
void tst_Dewasa::doubleDayTestsBothNumbers()
{
    const SdDate both = dayAt(QDate(2011, 4, 5)).date;
    QCOMPARE(both.saptaWara(), Anggara);
    QCOMPARE(both.sasihMonth(), 11);
    QVERIFY(both.isPenanggal() && both.isPenanggal2());
    QCOMPARE(both.sasihDay(), 2);
    QCOMPARE(both.sasihDay2(), 3);

    LunarDate lunar = both.lunarDate();
    lunar.sasihDay2 = -1;
    const SdDate first = both.withLunarDate(lunar);
    lunar.sasihDay = 3;
    const SdDate second = both.withLunarDate(lunar);

    const QList<int> bothItems = dewasaItems(both);
    const QList<int> firstItems = dewasaItems(first);
    const QList<int> secondItems = dewasaItems(second);
    for (int item : {6, 18, 181, 50, 8})
        QVERIFY2(bothItems.contains(item), qPrintable(QString::number(item)));
    for (int item : {181, 50, 8})
        QVERIFY2(firstItems.contains(item), qPrintable(QString::number(item)));
    for (int item : {6, 18})
        QVERIFY2(!firstItems.contains(item), qPrintable(QString::number(item)));
    for (int item : {6, 18, 8})
        QVERIFY2(secondItems.contains(item), qPrintable(QString::number(item)));
    for (int item : {181, 50})
        QVERIFY2(!secondItems.contains(item), qPrintable(QString::number(item)));
}

// A term holds when one of the day's lunar numbers satisfies it, so a
// double day lists exactly what its two numbers list on their own (with
// both sasih months kept).
void tst_Dewasa::doubleDaysJoinTheirNumbers()
{
    int doubles = 0;
    for (const Day &day : m_days) {
        const SdDate &both = day.date;
        if (!both.hasSecondLunarDay())
            continue;
        ++doubles;
        LunarDate lunar = both.lunarDate();
        lunar.sasihDay2 = -1;
        const SdDate first = both.withLunarDate(lunar);
        lunar.sasihDay = both.sasihDay2();
        lunar.penanggal = both.isPenanggal2();
        const SdDate second = both.withLunarDate(lunar);

        QList<int> joined = dewasaItems(first) + dewasaItems(second);
        std::sort(joined.begin(), joined.end());
        joined.erase(std::unique(joined.begin(), joined.end()), joined.end());
        QCOMPARE(day.items, joined);
    }
    QVERIFY(doubles > 150); // one day in 63 over 31 years
}

QTEST_GUILESS_MAIN(tst_Dewasa)
#include "tst_dewasa.moc"

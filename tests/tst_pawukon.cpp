/*
 * Checks how SdDate places a Gregorian date in the 210-day Pawukon cycle, counted from a pivot
 * date. Each `_data` function supplies rows, and its matching slot fetches them, builds an SdDate
 * from the date, `m_pivot` and a default SasihPivot, and compares the day, wuku, wewaran codes or
 * urip. Purnama and tilem are checked on a default SdDate given a LunarDate through withLunarDate.
 * The last slot checks what a day reports when its pivot or date is missing.
 */
#include "engine/sddate.h"

#include <QTest>

class tst_Pawukon : public QObject
{
    Q_OBJECT

private slots:
    void pawukonDay_data();
    void pawukonDay();
    void wewaran_data();
    void wewaran();
    void uripSums_data();
    void uripSums();
    void everyCycleHasItsLength();
    void purnamaAndTilem_data();
    void purnamaAndTilem();
    void unsetInput_data();
    void unsetInput();

private:
    // pawukonDay counts this date as day 1 in wuku 0, so a row's expected day is (days from here
    // mod 210) + 1. For example, the day before gives -1 mod 210 = 209, which is day 210.
    QDate m_pivot{2011, 4, 24}; // a Redite Paing of Sinta
};

void tst_Pawukon::pawukonDay_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("wuku");

    QTest::newRow("pivot is day 1") << QDate(2011, 4, 24) << 1 << 0;
    // Wuku is (day - 1) / 7, so day 210 gives 209 / 7 = 29, the last wuku.
    QTest::newRow("day before pivot is 210") << QDate(2011, 4, 23) << 210 << 29;
    QTest::newRow("210 days after is day 1 again") << QDate(2011, 4, 24).addDays(210) << 1 << 0;
    // An offset of -211 gives -211 mod 210 = -1 and wraps to day 210 like -1 does, so negative
    // offsets beyond one cycle must still wrap.
    QTest::newRow("211 days before is 210") << QDate(2011, 4, 24).addDays(-211) << 210 << 29;
    // An offset of 7 gives day 8, and 7 / 7 = 1 is the second wuku.
    QTest::newRow("seven days after starts Landep") << QDate(2011, 5, 1) << 8 << 1;
    // Far dates give day 1 only when they lie a whole number of cycles from the pivot, so these
    // rows test the wrap for large offsets in both directions.
    QTest::newRow("centuries before") << QDate(1601, 5, 13) << 1 << 0;
    QTest::newRow("centuries after") << QDate(3000, 3, 30) << 1 << 0;
    QTest::newRow("one before far pivot") << QDate(1601, 5, 12) << 210 << 29;
}

void tst_Pawukon::pawukonDay()
{
    QFETCH(QDate, date);
    QFETCH(int, day);
    QFETCH(int, wuku);
    // Only the Pawukon pivot matters here, so the default SasihPivot is passed and no lunar value
    // is checked.
    const SdDate d(date, m_pivot, SasihPivot());
    QCOMPARE(d.pawukonDay(), day);
    QCOMPARE(d.wuku(), wuku);
}

void tst_Pawukon::wewaran_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("day");
    QTest::addColumn<QList<int>>("codes"); // eka .. dasa

    // The worked days of the reckoning rules, counted from 24 April 2011.
    QTest::newRow("2011-04-24 day 1") << QDate(2011, 4, 24) << 1
                                      << QList<int>{-1, 5, 9, 6, 9, 7, 5, 6, 5, 6};
    QTest::newRow("2011-04-23 day 210") << QDate(2011, 4, 23) << 210
                                        << QList<int>{-1, 5, 7, 8, 5, 3, 9, 4, 18, 6};
    QTest::newRow("2011-07-05 day 73") << QDate(2011, 7, 5) << 73
                                       << QList<int>{1, 4, 9, 1, 4, 7, 3, 1, 4, 8};
    QTest::newRow("2011-07-06 day 74") << QDate(2011, 7, 6) << 74
                                       << QList<int>{1, 4, 4, 8, 8, 6, 7, 4, 6, 2};
    // Days 71..73 stand still in catur (Jaya) and asta wara (Kala).
    QTest::newRow("2011-07-03 day 71") << QDate(2011, 7, 3) << 71
                                       << QList<int>{-1, 5, 4, 1, 9, 9, 5, 1, 7, 6};
    QTest::newRow("2011-07-04 day 72") << QDate(2011, 7, 4) << 72
                                       << QList<int>{1, 4, 7, 1, 7, 3, 4, 1, 1, 7};
    // Days 1..4 are all Dangu, day 5 is the first Jangur.
    QTest::newRow("2011-04-27 day 4") << QDate(2011, 4, 27) << 4
                                      << QList<int>{1, 4, 9, 8, 8, 8, 7, 9, 5, 2};
    QTest::newRow("2011-04-28 day 5") << QDate(2011, 4, 28) << 5
                                      << QList<int>{1, 4, 4, 6, 5, 9, 8, 3, 8, 4};
}

void tst_Pawukon::wewaran()
{
    QFETCH(QDate, date);
    QFETCH(int, day);
    QFETCH(QList<int>, codes);
    const SdDate d(date, m_pivot, SasihPivot());
    // The day is checked first, so a failing list points at a wewaran code and not at the day
    // count.
    QCOMPARE(d.pawukonDay(), day);
    // This order matches the codes column. Eka wara gives -1 on days without one.
    const QList<int> actual{d.ekaWara(),  d.dwiWara(),   d.triWara(),   d.caturWara(),
                            d.pancaWara(), d.sadWara(),  d.saptaWara(), d.astaWara(),
                            d.sangaWara(), d.dasaWara()};
    QCOMPARE(actual, codes);
}

void tst_Pawukon::uripSums_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("urip");
    QTest::addColumn<int>("eka");
    QTest::addColumn<int>("dwi");
    QTest::addColumn<int>("dasa");

    // Redite (5) Paing (9) = 14: no eka wara, Menga, Sri.
    QTest::newRow("urip 14") << QDate(2011, 4, 24) << 14 << -1 << 5 << 6;
    // Anggara (3) Wage (4) = 7, the smallest sum: Luang, Pepet, Raja.
    QTest::newRow("urip 7") << QDate(2011, 7, 5) << 7 << 1 << 4 << 8;
    // Buda (7) Kliwon (8) = 15: Luang, Pepet, Manuh.
    QTest::newRow("urip 15") << QDate(2011, 7, 6) << 15 << 1 << 4 << 2;
}

void tst_Pawukon::uripSums()
{
    QFETCH(QDate, date);
    QFETCH(int, urip);
    QFETCH(int, eka);
    QFETCH(int, dwi);
    QFETCH(int, dasa);
    const SdDate d(date, m_pivot, SasihPivot());
    // The rows pair the even sum 14 with eka wara -1 and dwi wara 5, and the odd sums 7 and 15
    // with 1 and 4.
    QCOMPARE(d.urip(), urip);
    QCOMPARE(d.ekaWara(), eka);
    QCOMPARE(d.dwiWara(), dwi);
    QCOMPARE(d.dasaWara(), dasa);
}

// Over one full cycle each wewaran takes exactly its own set of codes, and
// the sapta wara always agrees with the Pawukon day.
void tst_Pawukon::everyCycleHasItsLength()
{
    // Each map counts how often each code occurs in one cycle. QMap keeps its keys sorted, so
    // keys() can be compared with a sorted list.
    QMap<int, int> tri, catur, panca, sad, sapta, asta, sanga;
    for (int i = 0; i < 210; ++i) {
        const QDate date = m_pivot.addDays(i);
        const SdDate d(date, m_pivot, SasihPivot());
        QCOMPARE(d.pawukonDay(), i + 1);
        // Offsets 0 to 6 fall in wuku 0, offsets 7 to 13 in wuku 1, and so on up to 29.
        QCOMPARE(d.wuku(), i / 7);
        ++tri[d.triWara()];
        ++catur[d.caturWara()];
        ++panca[d.pancaWara()];
        ++sad[d.sadWara()];
        ++sapta[d.saptaWara()];
        ++asta[d.astaWara()];
        ++sanga[d.sangaWara()];
        // Offset 0 is the pivot's weekday, which has code 5, so the seven codes repeat by i % 7.
        static constexpr int saptaByDay[7] = {5, 4, 3, 7, 8, 6, 9};
        QCOMPARE(d.saptaWara(), saptaByDay[i % 7]);
    }
    QCOMPARE(tri.keys(), (QList<int>{4, 7, 9}));
    // 210 divides by 3, so each of the three tri wara codes takes exactly 70 days.
    QCOMPARE(tri.value(7), 70);
    QCOMPARE(catur.keys(), (QList<int>{1, 5, 6, 8}));
    QCOMPARE(catur.value(1), 54); // 52 + the two extra Jaya days
    QCOMPARE(panca.keys(), (QList<int>{4, 5, 7, 8, 9}));
    QCOMPARE(sad.keys(), (QList<int>{3, 5, 6, 7, 8, 9}));
    QCOMPARE(sapta.keys(), (QList<int>{3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(asta.keys(), (QList<int>{1, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(asta.value(1), 28); // the three still Kala days included
    QCOMPARE(sanga.keys(), (QList<int>{1, 3, 4, 5, 6, 7, 8, 9, 18}));
    QCOMPARE(sanga.value(5), 26); // four Dangu days at the start
}

void tst_Pawukon::purnamaAndTilem_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("penanggal");
    QTest::addColumn<int>("day2");
    QTest::addColumn<bool>("penanggal2");
    QTest::addColumn<bool>("purnama");
    QTest::addColumn<bool>("tilem");

    // Day2 -1 means no second lunar day. The last row uses 0 to the same effect.
    QTest::newRow("penanggal 15") << 15 << true << -1 << true << true << false;
    QTest::newRow("panglong 15") << 15 << false << -1 << true << false << true;
    QTest::newRow("penanggal 14 and 15") << 14 << true << 15 << true << true << false;
    // With two panglong numbers, the 15 in the second makes the day tilem.
    QTest::newRow("panglong 14 and 15") << 14 << false << 15 << false << false << true;
    // A first number of panglong 15 makes the day tilem even when the second is penanggal 1.
    QTest::newRow("panglong 15 and penanggal 1") << 15 << false << 1 << true << false << true;
    QTest::newRow("penanggal 14") << 14 << true << 0 << true << false << false;
}

void tst_Pawukon::purnamaAndTilem()
{
    QFETCH(int, day);
    QFETCH(bool, penanggal);
    QFETCH(int, day2);
    QFETCH(bool, penanggal2);
    LunarDate lunar;
    lunar.sasihDay = day;
    lunar.penanggal = penanggal;
    lunar.sasihDay2 = day2;
    lunar.penanggal2 = penanggal2;
    // The SdDate is default-built, so isPurnama and isTilem depend only on the lunar fields set
    // here.
    const SdDate d = SdDate().withLunarDate(lunar);
    // QTEST compares with the named data column, which is why those two columns are not fetched.
    QTEST(d.isPurnama(), "purnama");
    QTEST(d.isTilem(), "tilem");
}

void tst_Pawukon::unsetInput_data()
{
    QTest::addColumn<bool>("withPivot");
    QTest::addColumn<QDate>("date");

    QTest::newRow("no pivots") << false << QDate(2011, 4, 24);
    QTest::newRow("invalid date") << true << QDate();
}

// Without a pivot or a valid date nothing is computed and nothing crashes;
// lookups on the unset day give -1.
void tst_Pawukon::unsetInput()
{
    QFETCH(bool, withPivot);
    QFETCH(QDate, date);
    // The "no pivots" row gives a valid date but an invalid Pawukon pivot.
    const SdDate d(date, withPivot ? m_pivot : QDate(), SasihPivot());
    QCOMPARE(d.pawukonDay(), SdDate::PawukonNotComputed);
    QVERIFY(!d.isPawukonComputed());
    QCOMPARE(d.sasihMonth(), -1);
    QCOMPARE(d.pancaWara(), -1);
    QCOMPARE(d.caturWara(), -1);
    QCOMPARE(d.astaWara(), -1);
    QCOMPARE(d.sangaWara(), -1);
    // Sapta wara is expected to be -1 only for an invalid date. With a valid date and no pivot, it
    // is not checked.
    if (!date.isValid())
        QCOMPARE(d.saptaWara(), -1);

    const SdDate fresh;
    // The literal -666 pins what a fresh SdDate reports. The fresh day also defaults to sasih day
    // 1, penanggal.
    QCOMPARE(fresh.pawukonDay(), -666);
    QCOMPARE(fresh.sasihMonth(), -1);
    QCOMPARE(fresh.sasihDay(), 1);
    QVERIFY(fresh.isPenanggal());
}

// Runs without a GUI application object. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(tst_Pawukon)
#include "tst_pawukon.moc"

#include "tests/support/pivots.h"
#include "engine/sddate.h"

#include <QTest>

#include <memory>

using testpivots::makeSasihPivot;
using testpivots::PivotChain;

struct Lunar
{
    int day;
    bool penanggal;
    int day2; // 0: no second number
    bool penanggal2;
    int month;
    int month2;
    int sakaYear;

    static Lunar of(const SdDate &d)
    {
        const bool second = d.hasSecondLunarDay();
        return {d.sasihDay(),  d.isPenanggal(),  second ? d.sasihDay2() : 0,
                second ? d.isPenanggal2() : true, d.sasihMonth(), d.sasihMonth2(),
                d.sasihYear()};
    }
    bool operator==(const Lunar &o) const
    {
        return day == o.day && penanggal == o.penanggal && day2 == o.day2
            && penanggal2 == o.penanggal2 && month == o.month && month2 == o.month2
            && sakaYear == o.sakaYear;
    }
};

namespace QTest {
template <>
char *toString(const Lunar &l)
{
    const char *half = l.penanggal ? "penanggal" : "panglong";
    const QByteArray text =
        QByteArray(half) + ' ' + QByteArray::number(l.day)
        + (l.day2 ? QByteArray("/") + (l.penanggal2 ? "penanggal " : "panglong ")
                        + QByteArray::number(l.day2)
                  : QByteArray())
        + " month " + QByteArray::number(l.month) + '/' + QByteArray::number(l.month2)
        + " saka " + QByteArray::number(l.sakaYear);
    return qstrdup(text.constData());
}
} // namespace QTest

Q_DECLARE_METATYPE(Lunar)

class tst_Sasih : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workedDays_data();
    void workedDays();
    void sweepBothDirections();
    void nyepi_data();
    void nyepi();
    void ngunaratriRule_data();
    void ngunaratriRule();
    void ngunaratriSpacing();
    void monthSequence_data();
    void monthSequence();
    void monthStep_data();
    void monthStep();
    void unsetInput_data();
    void unsetInput();
    void monthWideTests();

private:
    QDate m_pawukon2011{2011, 4, 24};
    SasihPivot m_seed2011;
    QDate m_pawukon2020;
    SasihPivot m_pivot2020;
    std::unique_ptr<PivotChain> m_chain;
};

void tst_Sasih::initTestCase()
{
    m_seed2011 = makeSasihPivot(QDate(2011, 3, 5), 10, 1933);
    m_pawukon2020 = testpivots::firstPawukonPivot(2020);
    // The stored pivot of 2020: penanggal 1 of Kawolu, Saka 1941.
    m_pivot2020 = makeSasihPivot(QDate(2020, 1, 25), 8, 1941);
    m_chain = std::make_unique<PivotChain>(1989, 2031);
}

void tst_Sasih::workedDays_data()
{
    QTest::addColumn<QString>("pivot");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<Lunar>("expected");

    const bool P = true, L = false;
    // The worked days of the lunar reckoning, from the 5 March 2011 seed.
    QTest::newRow("2011-02-01 backward double day") << "2011" << QDate(2011, 2, 1)
        << Lunar{13, L, 14, L, 8, -1, 1932};
    QTest::newRow("2011-02-03 Kasanga") << "2011" << QDate(2011, 2, 3)
        << Lunar{1, P, 0, P, 9, -1, 1932};
    QTest::newRow("2011-03-05 the pivot") << "2011" << QDate(2011, 3, 5)
        << Lunar{1, P, 0, P, 10, -1, 1933};
    QTest::newRow("2011-04-05 double day") << "2011" << QDate(2011, 4, 5)
        << Lunar{2, P, 3, P, 11, -1, 1933};
    QTest::newRow("2011-06-02 Mala Sadha") << "2011" << QDate(2011, 6, 2)
        << Lunar{1, P, 0, P, 14, -1, 1933};
    QTest::newRow("2011-07-01 Kasa") << "2011" << QDate(2011, 7, 1)
        << Lunar{1, P, 0, P, 1, -1, 1933};
    QTest::newRow("2011-10-11 purnama double day") << "2011" << QDate(2011, 10, 11)
        << Lunar{14, P, 15, P, 4, -1, 1933};
    // 2020: the tilem that also holds penanggal 1 of Kadasa is still Saka
    // 1941 (Tawur Agung Kesanga, 24 March); the year turns on Nyepi, 25 March.
    QTest::newRow("2020-03-24 tilem before the new year") << "2020" << QDate(2020, 3, 24)
        << Lunar{15, L, 1, P, 9, 10, 1941};
    QTest::newRow("2020-03-25 Kadasa 2") << "2020" << QDate(2020, 3, 25)
        << Lunar{2, P, 0, P, 10, -1, 1942};
    // One lunar day is dropped at 1 January 2000, from either side; the month
    // is Kanem, as the almanacs of 1999 print it.
    QTest::newRow("1999-12-31 from 1999") << "chain 1999" << QDate(1999, 12, 31)
        << Lunar{8, L, 0, P, 6, -1, 1921};
    QTest::newRow("2000-01-01 from 1999") << "chain 1999" << QDate(2000, 1, 1)
        << Lunar{10, L, 0, P, 6, -1, 1921};
    QTest::newRow("1999-12-31 from 2000") << "chain 2000" << QDate(1999, 12, 31)
        << Lunar{8, L, 0, P, 6, -1, 1921};
    QTest::newRow("2000-01-01 from 2000") << "chain 2000" << QDate(2000, 1, 1)
        << Lunar{10, L, 0, P, 6, -1, 1921};
    QTest::newRow("2000-01-01 from 2011 seed") << "2011" << QDate(2000, 1, 1)
        << Lunar{10, L, 0, P, 6, -1, 1921};
}

void tst_Sasih::workedDays()
{
    QFETCH(QString, pivot);
    QFETCH(QDate, date);
    QFETCH(Lunar, expected);

    QDate pawukonPivot = m_pawukon2011;
    SasihPivot sasihPivot = m_seed2011;
    if (pivot == "2020") {
        pawukonPivot = m_pawukon2020;
        sasihPivot = m_pivot2020;
    } else if (pivot.startsWith("chain ")) {
        const int year = pivot.mid(6).toInt();
        pawukonPivot = m_chain->pawukon(year);
        sasihPivot = m_chain->sasih(year);
    }
    const SdDate d(date, pawukonPivot, sasihPivot);
    QCOMPARE(Lunar::of(d), expected);
    QVERIFY(d.sasihMonths().contains(d.sasihMonth()));
}

// Every day of 1990..2030 reckoned from a pivot before it and from a pivot
// after it gives the same lunar date.
void tst_Sasih::sweepBothDirections()
{
    QCOMPARE(m_chain->sasih(2012).date, QDate(2012, 1, 24));
    QCOMPARE(m_chain->sasih(2020).date, QDate(2020, 1, 25));
    QCOMPARE(m_chain->sasih(2020).sasihMonth, 8);
    QCOMPARE(m_chain->sasih(2020).sasihYear, 1941);

    int checked = 0;
    for (QDate day(1990, 1, 1); day <= QDate(2030, 12, 31); day = day.addDays(1)) {
        const int y = day.year();
        const int before = day >= m_chain->sasih(y).date ? y : y - 1;
        const int after = day < m_chain->sasih(y).date ? y : y + 1;
        const SdDate fromBefore(day, m_chain->pawukon(before), m_chain->sasih(before));
        const SdDate fromAfter(day, m_chain->pawukon(after), m_chain->sasih(after));
        const Lunar a = Lunar::of(fromBefore);
        const Lunar b = Lunar::of(fromAfter);
        if (!(a == b))
            QFAIL(qPrintable(day.toString(Qt::ISODate) + ": forward "
                             + QTest::toString(a) + " backward " + QTest::toString(b)));
        QVERIFY(a.day >= 1 && a.day <= 15);
        ++checked;
    }
    QCOMPARE(checked, int(QDate(1990, 1, 1).daysTo(QDate(2030, 12, 31))) + 1);
}

void tst_Sasih::nyepi_data()
{
    QTest::addColumn<QDate>("date");
    // The published dates of Nyepi (the first day of Kadasa).
    QTest::newRow("1992 before the Mala Sadha of Saka 1914") << QDate(1992, 3, 5);
    QTest::newRow("1993") << QDate(1993, 3, 24);
    QTest::newRow("1995") << QDate(1995, 4, 1);
    QTest::newRow("1998") << QDate(1998, 3, 29);
    QTest::newRow("2002") << QDate(2002, 4, 13);
    QTest::newRow("2003 Saka 1925 without a leap month") << QDate(2003, 4, 2);
    QTest::newRow("2004") << QDate(2004, 3, 21);
}

void tst_Sasih::nyepi()
{
    QFETCH(QDate, date);
    const int y = date.year();
    QDate first;
    for (QDate day(y, 1, 1); day.year() == y && !first.isValid(); day = day.addDays(1)) {
        const SdDate d(day, m_chain->pawukon(y), m_chain->sasih(y));
        if (d.sasihMonth() == 10)
            first = day;
    }
    QCOMPARE(first, date);
    const SdDate d(date, m_chain->pawukon(y), m_chain->sasih(y));
    QCOMPARE(d.sasihDay(), 1);
    QVERIFY(d.isPenanggal());
    QCOMPARE(d.sasihYear(), y - 78);
}

void tst_Sasih::ngunaratriRule_data()
{
    QTest::addColumn<int>("panca");
    QTest::addColumn<int>("sapta");
    QTest::addColumn<int>("wuku");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("penanggal");
    QTest::addColumn<bool>("holds");

    QTest::newRow("Buda Kliwon Sinta 1999 panglong 5") << 8 << 7 << 0 << 1999 << 5 << false << true;
    QTest::newRow("Buda Kliwon Pahang 1999 penanggal 10") << 8 << 7 << 15 << 1999 << 10 << true << true;
    QTest::newRow("Anggara Wage Sinta 2000 panglong 15") << 4 << 3 << 0 << 2000 << 15 << false << true;
    QTest::newRow("Anggara Paing Bala 2000 penanggal 14") << 9 << 3 << 24 << 2000 << 14 << true << true;
    QTest::newRow("Anggara Pon Langkir 2030 panglong 7") << 7 << 3 << 12 << 2030 << 7 << false << true;
    QTest::newRow("Buda in 2000 no longer") << 4 << 7 << 0 << 2000 << 5 << false << false;
    QTest::newRow("Anggara in 1999 not yet") << 8 << 3 << 0 << 1999 << 5 << false << false;
    QTest::newRow("wrong panca wara") << 8 << 3 << 0 << 2000 << 5 << false << false;
    QTest::newRow("wrong half") << 4 << 3 << 0 << 2000 << 10 << false << false;
    QTest::newRow("wrong lunar day") << 4 << 3 << 0 << 2000 << 6 << false << false;
    QTest::newRow("wuku not in the table") << 4 << 3 << 1 << 2000 << 5 << false << false;
    QTest::newRow("unset values") << -1 << -1 << -95 << 2000 << 5 << false << false;
}

void tst_Sasih::ngunaratriRule()
{
    QFETCH(int, panca);
    QFETCH(int, sapta);
    QFETCH(int, wuku);
    QFETCH(int, year);
    QFETCH(int, day);
    QFETCH(bool, penanggal);
    QTEST(SdDate::isNgunaratri(panca, sapta, wuku, year, day, penanggal), "holds");
}

// Double days come every 63 days, on either side of the change of rule at
// the turn of 2000.
void tst_Sasih::ngunaratriSpacing()
{
    for (int from : {1995, 2001}) {
        QList<QDate> doubles;
        const int to = from == 1995 ? 1999 : 2030;
        for (QDate day(from, 1, 1); day <= QDate(to, 12, 31); day = day.addDays(1)) {
            const SdDate d = m_chain->day(day);
            if (d.hasSecondLunarDay())
                doubles.append(day);
        }
        QVERIFY(doubles.size() > 20);
        for (qsizetype i = 1; i < doubles.size(); ++i)
            QCOMPARE(doubles.at(i - 1).daysTo(doubles.at(i)), qint64(63));
    }
}

void tst_Sasih::monthSequence_data()
{
    QTest::addColumn<int>("sakaYear");
    QTest::addColumn<QList<int>>("months");

    const QList<int> plain{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
    const QList<int> malaJiyestha{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    const QList<int> malaSadha{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};
    // Saka 1913..1926 as the almanacs of the time printed them.
    QTest::newRow("1913") << 1913 << plain;
    QTest::newRow("1914 Mala Sadha (rem 14)") << 1914 << malaSadha;
    QTest::newRow("1915 Nampi Karo") << 1915 << QList<int>{1, 2, 22, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
    QTest::newRow("1916") << 1916 << plain;
    QTest::newRow("1917") << 1917 << plain;
    QTest::newRow("1918 Nampi Sadha") << 1918 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 33};
    QTest::newRow("1919") << 1919 << plain;
    QTest::newRow("1920") << 1920 << plain;
    QTest::newRow("1921 Nampi Jiyestha") << 1921 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 31, 13};
    QTest::newRow("1922") << 1922 << plain;
    QTest::newRow("1923 Nampi Katiga") << 1923 << QList<int>{1, 2, 3, 23, 4, 5, 6, 7, 8, 9, 10, 11, 13};
    QTest::newRow("1924") << 1924 << plain;
    QTest::newRow("1925 none (rem 6)") << 1925 << plain;
    QTest::newRow("1926") << 1926 << plain;
    QTest::newRow("rem 0: 1938") << 1938 << malaJiyestha;
    QTest::newRow("rem 6: 1944") << 1944 << malaJiyestha;
    QTest::newRow("rem 11: 1930") << 1930 << malaJiyestha;
    QTest::newRow("rem 3: 1922+19") << 1941 << malaSadha;
    QTest::newRow("rem 8: 1927") << 1927 << malaSadha;
    QTest::newRow("rem 14: 1933") << 1933 << malaSadha;
    QTest::newRow("rem 16: 1935") << 1935 << malaSadha;
    QTest::newRow("rem 1: 1939") << 1939 << plain;
    QTest::newRow("rem 6 before the span: 1906") << 1906 << malaJiyestha;
    QTest::newRow("rem 1 of the span's class: 1915+19") << 1934 << plain;
}

void tst_Sasih::monthSequence()
{
    QFETCH(int, sakaYear);
    QFETCH(QList<int>, months);
    LunarDate lunar;
    lunar.sasihYear = sakaYear;
    const SdDate d = SdDate().withLunarDate(lunar);
    QCOMPARE(d.sasihYear(), sakaYear);
    QCOMPARE(d.sasihMonths(), months);
    QCOMPARE(SdDate::monthSequence(sakaYear), months);
}

void tst_Sasih::monthStep_data()
{
    QTest::addColumn<int>("sakaYear");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("newMonth");
    QTest::addColumn<int>("newYear");

    QTest::newRow("Kasanga to Kadasa raises the year") << 1933 << 9 << true << 10 << 1934;
    QTest::newRow("Sadha to Mala Sadha") << 1933 << 13 << true << 14 << 1933;
    QTest::newRow("Mala Sadha to Kasa keeps the year") << 1933 << 14 << true << 1 << 1933;
    QTest::newRow("Sadha to Kasa keeps the year") << 1934 << 13 << true << 1 << 1934;
    QTest::newRow("Jiyestha to Mala Jiyestha") << 1938 << 11 << true << 12 << 1938;
    QTest::newRow("Kadasa back to Kasanga lowers the year") << 1934 << 10 << false << 9 << 1933;
    QTest::newRow("Kasa back to Mala Sadha") << 1933 << 1 << false << 14 << 1933;
    QTest::newRow("Katiga back to Nampi Karo") << 1915 << 3 << false << 22 << 1915;
    QTest::newRow("unknown month steps to the first") << 1933 << 40 << true << 1 << 1933;
}

void tst_Sasih::monthStep()
{
    QFETCH(int, sakaYear);
    QFETCH(int, month);
    QFETCH(bool, forward);
    LunarDate lunar;
    lunar.sasihYear = sakaYear;
    lunar.sasihMonth = month;
    const SdDate d = SdDate().withLunarDate(lunar).monthStepped(forward);
    QTEST(d.sasihMonth(), "newMonth");
    QTEST(d.sasihYear(), "newYear");
    QCOMPARE(d.sasihMonths(), SdDate::monthSequence(d.sasihYear()));
}

void tst_Sasih::unsetInput_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("invalid date") << 0;
    QTest::newRow("null Sasih pivot") << 1;
    QTest::newRow("pivot without a date") << 2;
    QTest::newRow("impossible date 2011-02-30") << 3;
}

// Bad input leaves the lunar members at their defaults and never crashes.
void tst_Sasih::unsetInput()
{
    QFETCH(int, kind);
    SasihPivot emptyPivot;
    emptyPivot.sasihMonth = 10;
    emptyPivot.sasihYear = 1933;
    SdDate d;
    switch (kind) {
    case 0: d = SdDate(QDate(0, 0, 0), m_pawukon2011, m_seed2011); break;
    case 1: d = SdDate(QDate(2011, 3, 10), m_pawukon2011, SasihPivot()); break;
    case 2: d = SdDate(QDate(2011, 3, 10), m_pawukon2011, emptyPivot); break;
    case 3: d = SdDate(QDate(2011, 2, 30), m_pawukon2011, m_seed2011); break;
    }
    QCOMPARE(d.sasihDay(), 1);
    QVERIFY(d.isPenanggal());
    QCOMPARE(d.sasihDay2(), 0);
    QCOMPARE(d.sasihMonth(), -1);
    QCOMPARE(d.sasihMonth2(), -1);
    QVERIFY(d.sasihMonths().isEmpty());
    QVERIFY(!d.isSasihAnglawean());
    QVERIFY(!d.isWulanTanpaSirah());
    const SdDate next = d.addDays(1);
    QCOMPARE(next.sasihMonth(), -1);
}

// The month-wide tests agree with a direct look at every day of the month.
void tst_Sasih::monthWideTests()
{
    int anglawean = 0, tanpaSirah = 0;
    for (QDate day(2015, 1, 1); day <= QDate(2016, 12, 31); day = day.addDays(1)) {
        const SdDate d = m_chain->day(day);
        bool joins = false, tumpek = false;
        for (int offset = -31; offset <= 31; ++offset) {
            const SdDate other = d.addDays(offset);
            if (other.sasihMonth() != d.sasihMonth() || qAbs(other.date().daysTo(d.date())) > 31)
                continue;
            // Only the contiguous run of days holding this month counts.
            bool contiguous = true;
            for (int k = qMin(0, offset); k <= qMax(0, offset); ++k)
                contiguous = contiguous && d.addDays(k).sasihMonth() == d.sasihMonth();
            if (!contiguous)
                continue;
            joins = joins || (other.sasihDay() == 15 && other.sasihDay2() == 1);
            tumpek = tumpek || (other.saptaWara() == 9 && other.pancaWara() == 8);
        }
        QCOMPARE(d.isSasihAnglawean(), joins);
        QCOMPARE(d.isWulanTanpaSirah(), !tumpek);
        anglawean += joins;
        tanpaSirah += !tumpek;
        day = day.addDays(6); // a sample of days keeps the test quick
    }
    QVERIFY(anglawean > 0);
    QVERIFY(tanpaSirah > 0);
}

QTEST_GUILESS_MAIN(tst_Sasih)
#include "tst_sasih.moc"

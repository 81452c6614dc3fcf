#include "engine/dayattributes.h"
#include "texts/names.h"
#include "engine/sddate.h"

#include <QTest>

// Day attributes counted from the Pawukon pivot 24 April 2011 (day 1,
// Redite Paing of Sinta); the day d of that cycle is the pivot + d - 1.
class tst_Attributes : public QObject
{
    Q_OBJECT

private slots:
    void attributes_data();
    void attributes();
    void namesOfTheAttributes_data();
    void namesOfTheAttributes();
    void uripSpansSevenToEighteen();
    void ingkelFollowsWukuAcrossCycles();
    void zodiakBoundaries_data();
    void zodiakBoundaries();
    void unsetInputs_data();
    void unsetInputs();

private:
    SdDate pawukonDay(int d)
    {
        const QDate date = m_pawukonPivot.addDays(d - 1);
        return SdDate(date, m_pawukonPivot, SasihPivot());
    }

    QDate m_pawukonPivot{2011, 4, 24};
};

void tst_Attributes::attributes_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("ingkel");
    QTest::addColumn<int>("jejepan");
    QTest::addColumn<int>("lintang");
    QTest::addColumn<int>("urip");
    QTest::addColumn<int>("watekMadya");
    QTest::addColumn<int>("watekAlit");
    QTest::addColumn<int>("pangarasan");
    QTest::addColumn<int>("pancasuda");
    QTest::addColumn<int>("rakam");
    QTest::addColumn<int>("ekaJalaRsi");

    // Redite Paing Sinta: Mina, Gajah, urip 5 + 9, Suku, Gajah, Lakuning
    // Rembulan, Wisesa Segara ((6 + 9) mod 7), Nuju Pati ((3 + 3) mod 6),
    // Suka Pinanggih, Wong.
    QTest::newRow("d1 Redite Paing Sinta") << 1 << 0 << 1 << 0 << 14 << 4 << 2 << 4 << 1 << 0 << 23;
    // Anggara Wage: the smallest urip, 3 + 4.
    QTest::newRow("d3 Anggara Wage urip 7") << 3 << 0 << 3 << 2 << 7 << 2 << 3 << 7 << 0 << 4 << 17;
    // Saniscara Paing of Ukir: the largest urip, 9 + 9; pangarasan Lakuning Geni.
    QTest::newRow("d21 Saniscara Paing urip 18") << 21 << 2 << 3 << 20 << 18 << 3 << 2 << 8 << 3 << 5 << 2;
    // Saniscara Umanis of Tolu: d mod 35 = 0 is the last lintang, Begong.
    QTest::newRow("d35 lintang Begong") << 35 << 4 << 5 << 34 << 14 << 4 << 2 << 4 << 6 << 4 << 23;
    // Redite Paing of Gumbreg: the lintang cycle starts again.
    QTest::newRow("d36 lintang Gajah again") << 36 << 5 << 0 << 0 << 14 << 4 << 2 << 4 << 1 << 0 << 17;
    // Anggara Wage of Matal: the one 27 of the eka jala rsi table.
    QTest::newRow("d143 Anggara Matal") << 143 << 2 << 5 << 2 << 7 << 2 << 3 << 7 << 0 << 4 << 27;
    // Saniscara of Kulantir: a 0 of the table (not "unset").
    QTest::newRow("d28 Saniscara Wage Kulantir") << 28 << 3 << 4 << 27 << 13 << 3 << 1 << 3 << 5 << 1 << 0;
    // The day before the pivot, counted backwards: Saniscara Umanis of
    // Watugunung, ingkel Buku by floor division.
    QTest::newRow("d0 day before the pivot") << 0 << 5 << 0 << 34 << 14 << 4 << 2 << 4 << 6 << 4 << 17;
}

void tst_Attributes::attributes()
{
    QFETCH(int, d);
    QFETCH(int, ingkel);
    QFETCH(int, jejepan);
    QFETCH(int, lintang);
    QFETCH(int, urip);
    QFETCH(int, watekMadya);
    QFETCH(int, watekAlit);
    QFETCH(int, pangarasan);
    QFETCH(int, pancasuda);
    QFETCH(int, rakam);
    QFETCH(int, ekaJalaRsi);

    const SdDate day = pawukonDay(d);
    QCOMPARE(::ingkel(day), ingkel);
    QCOMPARE(::jejepan(day), jejepan);
    QCOMPARE(::lintang(day), lintang);
    QCOMPARE(day.urip(), urip);
    QCOMPARE(::watekMadya(day), watekMadya);
    QCOMPARE(::watekAlit(day), watekAlit);
    QCOMPARE(::pangarasan(day), pangarasan);
    QCOMPARE(::pancasuda(day), pancasuda);
    QCOMPARE(::rakam(day), rakam);
    QCOMPARE(::ekaJalaRsi(day), ekaJalaRsi);
}

// The indices meet the name tables as the almanac reads them.
void tst_Attributes::namesOfTheAttributes_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<QStringList>("names"); // ingkel jejepan lintang watek madya, alit
                                            // pangarasan pancasuda rakam eka jala rsi
    QTest::newRow("d1 Redite Paing Sinta")
        << 1 << QStringList{"Wong", "Mina", "Gajah", "Suku", "Gajah", "Lakuning Rembulan",
                            "Wisesa Segara", "Nuju Pati", "Suka Pinanggih"};
    QTest::newRow("d35 Saniscara Umanis Tolu")
        << 35 << QStringList{"Taru", "Wong", "Begong", "Suku", "Gajah", "Lakuning Rembulan",
                             "Satriya Wirang", "Mantri Sinaroja", "Suka Pinanggih"};
    QTest::newRow("d0 day before the pivot")
        << 0 << QStringList{"Buku", "Paksi", "Begong", "Suku", "Gajah", "Lakuning Rembulan",
                            "Satriya Wirang", "Mantri Sinaroja", "Manggih Suka"};
}

void tst_Attributes::namesOfTheAttributes()
{
    QFETCH(int, d);
    QFETCH(QStringList, names);
    const SdDate day = pawukonDay(d);
    const QStringList shown{ingkelName(ingkel(day)),         jejepanName(jejepan(day)),
                            lintangName(lintang(day)),       watekMadyaName(watekMadya(day)),
                            watekAlitName(watekAlit(day)),   pangarasanName(pangarasan(day)),
                            pancasudaName(pancasuda(day)),   rakamName(rakam(day)),
                            ekaJalaRsiName(ekaJalaRsi(day))};
    QCOMPARE(shown, names);
}

// Over one Pawukon cycle the urip total runs from Anggara Wage (7) to
// Saniscara Paing (18), whose pangarasan is Lakuning Geni; 10 and 17 give
// Aras Pepet and Lakuning Bumi.
void tst_Attributes::uripSpansSevenToEighteen()
{
    int lowest = 99, highest = -99;
    for (int d = 1; d <= 210; ++d) {
        const SdDate day = pawukonDay(d);
        lowest = qMin(lowest, day.urip());
        highest = qMax(highest, day.urip());
        if (day.urip() == 18)
            QCOMPARE(pangarasanName(pangarasan(day)), QStringLiteral("Lakuning Geni"));
        if (day.urip() == 10)
            QCOMPARE(pangarasanName(pangarasan(day)), QStringLiteral("Aras Pepet/Lakuning Pandita Sakti"));
        if (day.urip() == 17)
            QCOMPARE(pangarasanName(pangarasan(day)), QStringLiteral("Lakuning Bumi"));
    }
    QCOMPARE(lowest, 7);
    QCOMPARE(highest, 18);
}

// Ingkel counts whole weeks from the pivot; a Pawukon cycle is 30 weeks, a
// multiple of 6, so on every date it equals the wuku mod 6. Truncating
// division would break this on the dates before the pivot.
void tst_Attributes::ingkelFollowsWukuAcrossCycles()
{
    for (int n = -3 * 210 - 3; n <= 3 * 210 + 3; ++n) {
        const SdDate day = pawukonDay(n + 1);
        QVERIFY2(ingkel(day) == day.wuku() % 6, qPrintable(day.date().toString(Qt::ISODate)));
    }
    // The week before the pivot is Buku (5), the one before it Mina (4).
    QCOMPARE(ingkel(pawukonDay(0)), 5);
    QCOMPARE(ingkel(pawukonDay(-6)), 5);
    QCOMPARE(ingkel(pawukonDay(-7)), 4);
}

void tst_Attributes::zodiakBoundaries_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("sign");

    // Each month's boundary day still belongs to the first sign.
    QTest::newRow("01-20 Capricorn") << QDate(2011, 1, 20) << 1;
    QTest::newRow("01-21 Aquarius") << QDate(2011, 1, 21) << 2;
    QTest::newRow("02-19 Aquarius") << QDate(2011, 2, 19) << 2;
    QTest::newRow("02-20 Pisces") << QDate(2011, 2, 20) << 3;
    QTest::newRow("02-29 Pisces") << QDate(2012, 2, 29) << 3;
    QTest::newRow("03-20 Pisces") << QDate(2011, 3, 20) << 3;
    QTest::newRow("03-21 Aries") << QDate(2011, 3, 21) << 4;
    QTest::newRow("04-19 Aries") << QDate(2011, 4, 19) << 4;
    QTest::newRow("04-20 Taurus") << QDate(2011, 4, 20) << 5;
    QTest::newRow("04-24 Taurus") << QDate(2011, 4, 24) << 5;
    QTest::newRow("05-20 Taurus") << QDate(2011, 5, 20) << 5;
    QTest::newRow("05-21 Gemini") << QDate(2011, 5, 21) << 6;
    QTest::newRow("06-20 Gemini") << QDate(2011, 6, 20) << 6;
    QTest::newRow("06-21 Cancer") << QDate(2011, 6, 21) << 7;
    QTest::newRow("07-21 Cancer") << QDate(2011, 7, 21) << 7;
    QTest::newRow("07-22 Leo") << QDate(2011, 7, 22) << 8;
    QTest::newRow("08-21 Leo") << QDate(2011, 8, 21) << 8;
    QTest::newRow("08-22 Virgo") << QDate(2011, 8, 22) << 9;
    QTest::newRow("09-21 Virgo") << QDate(2011, 9, 21) << 9;
    QTest::newRow("09-22 Libra") << QDate(2011, 9, 22) << 10;
    QTest::newRow("10-21 Libra") << QDate(2011, 10, 21) << 10;
    QTest::newRow("10-22 Scorpio") << QDate(2011, 10, 22) << 11;
    QTest::newRow("11-20 Scorpio") << QDate(2011, 11, 20) << 11;
    QTest::newRow("11-21 Sagitarius") << QDate(2011, 11, 21) << 12;
    QTest::newRow("12-21 Sagitarius") << QDate(2011, 12, 21) << 12;
    QTest::newRow("12-22 Capricorn") << QDate(2011, 12, 22) << 1;
    QTest::newRow("12-31 Capricorn") << QDate(2011, 12, 31) << 1;
    QTest::newRow("01-01 Capricorn") << QDate(2012, 1, 1) << 1;
}

void tst_Attributes::zodiakBoundaries()
{
    QFETCH(QDate, date);
    QFETCH(int, sign);
    const SdDate day(date, QDate(), SasihPivot());
    QCOMPARE(::zodiak(day), sign);
}

// Unset inputs flow through the formulas and end in -1 or an index of the
// name table; named -1 values are those the rules themselves give.
void tst_Attributes::unsetInputs_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("pawukonUnset");
    QTest::addColumn<bool>("dateInvalid");

    QTest::newRow("nothing set") << 0 << true << true;
    QTest::newRow("date without pivots") << 1 << true << false;
    QTest::newRow("pivot set, invalid date") << 3 << true << true;
}

void tst_Attributes::unsetInputs()
{
    QFETCH(int, kind);
    QFETCH(bool, pawukonUnset);
    QFETCH(bool, dateInvalid);

    SdDate day;
    if (kind == 1)
        day = SdDate(QDate(2011, 4, 24), QDate(), SasihPivot());
    if (kind == 3)
        day = SdDate(QDate(2011, 2, 30), m_pawukonPivot, SasihPivot());

    const struct { const char *name; int value; int last; } results[] = {
        {"ingkel", ingkel(day), 5},
        {"jejepan", jejepan(day), 5},
        {"lintang", lintang(day), 34},
        {"watekMadya", watekMadya(day), 4},
        {"watekAlit", watekAlit(day), 3},
        {"pangarasan", pangarasan(day), 9},
        {"pancasuda", pancasuda(day), 6},
        {"rakam", rakam(day), 5},
        {"zodiak", zodiak(day), 12},
        {"ekaJalaRsi", ekaJalaRsi(day), 27},
    };
    for (const auto &r : results)
        QVERIFY2(r.value >= -1 && r.value <= r.last, r.name);

    // Without both a pivot and a valid date there are no weeks to count.
    QCOMPARE(ingkel(day), -1);
    if (pawukonUnset) {
        QCOMPARE(lintang(day), -1);     // -666 mod 35 is negative
        QCOMPARE(ekaJalaRsi(day), -1);  // no wuku
    }
    if (dateInvalid) {
        QCOMPARE(zodiak(day), -1);
        QCOMPARE(ekaJalaRsi(day), -1); // no sapta wara
        QCOMPARE(pancasuda(day), -1);
    }
}

QTEST_GUILESS_MAIN(tst_Attributes)
#include "tst_attributes.moc"

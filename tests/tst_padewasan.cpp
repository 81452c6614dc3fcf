// Padewasan against the rules themselves: days whose wewaran and wuku are
// reckoned by hand from Galungan (Buda Kliwon Dungulan, Pawukon day 74) on
// 13 January 2027, with the lunar date given, and each factor's judgement
// read off the published rules, not off this program.

#include "tests/support/homedatabase.h"

#include "engine/dewasa.h"
#include "events/padewasan.h"
#include "storage/reckoner.h"
#include "texts/dewasaactivities.h"

#include <QTest>

namespace {

// Lunar months as the almanac numbers them.
constexpr int Kasa = 1, Karo = 2, Katiga = 3, Kapat = 4, Kanem = 6, Kapitu = 7, Kawolu = 8, Kadasa = 10;
constexpr int MalaSadha = 14, NampiKadasa = 30;

QString judgements(const PadewasanVerdict &verdict)
{
    QString text;
    for (int f = 0; f < 4; ++f) {
        const Judgement j = verdict.factors.at(f).judgement;
        text += j == Judgement::Good ? QLatin1Char('g') : j == Judgement::Bad ? QLatin1Char('b') : QLatin1Char('n');
    }
    return text;
}

} // namespace

class tst_Padewasan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(db.open()); }
    void factors_data();
    void factors();
    void itemsOnlyActivities();

private:
    testhome::HomeDatabase db;
};

void tst_Padewasan::factors_data()
{
    QTest::addColumn<QString>("activity");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("sasihDay");
    QTest::addColumn<bool>("penanggal");
    QTest::addColumn<int>("sasih");
    // Wewaran, pawukon, tanggal, sasih: g(ood), n(eutral), b(ad).
    QTest::addColumn<QString>("expected");
    // "" where the dewasa items decide between ayu and madya.
    QTest::addColumn<QString>("verdict");

    const QString wedding = QStringLiteral("pawiwahan");
    // 20 Mar 2027: Saniscara Umanis Medangkungan.
    QTest::newRow("saniscara is very bad for a wedding") << wedding << QDate(2027, 3, 20) << 13 << true << Kadasa << "bngg" << "madya";
    // 5 May 2027: Buda Paing Wayang (Pawukon day 186).
    QTest::newRow("wuku wayang is cemer") << wedding << QDate(2027, 5, 5) << 5 << true << Kapat << "gbgg" << "ala";
    // 17 Mar 2027: Buda Pon Beteng Medangkungan.
    QTest::newRow("sasih karo forbids a wedding") << wedding << QDate(2027, 3, 17) << 10 << true << Karo << "gngb" << "ala";
    QTest::newRow("mala sadha is sadha") << wedding << QDate(2027, 3, 17) << 3 << true << MalaSadha << "gngb" << "ala";
    QTest::newRow("nampi kadasa is kadasa") << wedding << QDate(2027, 3, 17) << 3 << true << NampiKadasa << "gngg" << "";
    QTest::newRow("kanem is disputed") << wedding << QDate(2027, 3, 17) << 3 << true << Kanem << "gngn" << "";
    QTest::newRow("kawolu offers no wedding day") << wedding << QDate(2027, 3, 17) << 3 << true << Kawolu << "gngb" << "madya";
    // 14 Jan 2027: Wraspati Umanis Dungulan, the day after Galungan.
    QTest::newRow("the day after galungan lies in nguncal balung") << wedding << QDate(2027, 1, 14) << 7 << true << Kapitu << "gbgg" << "ala";
    // 15 Mar 2027: Soma Umanis Medangkungan, ingkel Sato.
    QTest::newRow("penanggal 2 of kadasa on a soma") << wedding << QDate(2027, 3, 15) << 2 << true << Kadasa << "gngg" << "";
    // 18 Mar 2027: Wraspati Wage; 19 Mar: Sukra Kliwon.
    QTest::newRow("panglong is weaker for a wedding") << wedding << QDate(2027, 3, 18) << 4 << false << Kadasa << "gnbg" << "madya";
    QTest::newRow("purnama is avoided for a wedding") << wedding << QDate(2027, 3, 19) << 15 << true << Kadasa << "gnbg" << "madya";
    // 12 Jul 2027: Soma Kliwon Wariga, ingkel Wong and Rangda Tiga.
    QTest::newRow("ingkel wong and rangda tiga forbid a wedding") << wedding << QDate(2027, 7, 12) << 3 << true << Kapat << "gbgg" << "ala";

    const QString ngaben = QStringLiteral("pitra-yadnya");
    // 12..14 Mar 2027: Sukra Pon (6+7), Saniscara Wage (9+4), Redite Kliwon
    // (5+8): urip 13 three days running, wuku Tambir and Medangkungan.
    QTest::newRow("semut sedulur, its first day") << ngaben << QDate(2027, 3, 12) << 5 << false << Katiga << "bnng" << "madya";
    QTest::newRow("semut sedulur, its last day") << ngaben << QDate(2027, 3, 14) << 7 << false << Katiga << "bnng" << "madya";
    // 11 Mar 2027: Wraspati Paing Beteng, urip 17.
    QTest::newRow("the day before semut sedulur") << ngaben << QDate(2027, 3, 11) << 4 << false << Kasa << "nnng" << "";
    // 20 Mar 2027: Saniscara Umanis (9+5) between Sukra Kliwon and Redite Paing.
    QTest::newRow("kala gotongan") << ngaben << QDate(2027, 3, 20) << 8 << false << Kawolu << "bnnn" << "madya";
    // 9 Mar 2027: Anggara Kliwon Kajeng Tambir.
    QTest::newRow("anggara kasih") << ngaben << QDate(2027, 3, 9) << 1 << true << Kasa << "bnng" << "madya";
    // 16 Mar 2027: Anggara Paing Pasah.
    QTest::newRow("tri wara pasah") << ngaben << QDate(2027, 3, 16) << 3 << true << Karo << "bnng" << "madya";
    QTest::newRow("tilem") << ngaben << QDate(2027, 3, 18) << 15 << false << Kasa << "nnbg" << "madya";
    // 5 Feb 2027: Sukra Pon Pasah Medangsia, Pawukon day 97.
    QTest::newRow("ngaben in nguncal balung") << ngaben << QDate(2027, 2, 5) << 3 << false << Kasa << "bbng" << "ala";

    const QString building = QStringLiteral("membangun-rumah");
    QTest::newRow("buda beteng in kasa suits building") << building << QDate(2027, 3, 17) << 5 << true << Kasa << "gnng" << "";
    QTest::newRow("kawolu is no building month") << building << QDate(2027, 3, 15) << 5 << true << Kawolu << "gnnb" << "madya";
    QTest::newRow("melaspas waits out nguncal balung") << QStringLiteral("melaspas") << QDate(2027, 1, 14) << 7 << true << Kasa << "gbng" << "ala";

    // 10 Mar 2027: Buda Umanis Tambir, ingkel Wong and Salah Wadi.
    QTest::newRow("ingkel wong forbids tooth filing") << QStringLiteral("manusa-yadnya") << QDate(2027, 3, 10) << 5 << true << Kapat << "nbnn" << "ala";
    // 1 Nov 2027: Soma Paing Menail, ingkel Taru.
    QTest::newRow("menail is free for tooth filing") << QStringLiteral("manusa-yadnya") << QDate(2027, 11, 1) << 5 << true << Kapat << "nnnn" << "";
    // Soma is for tubers, Menail is ingkel Taru.
    QTest::newRow("ingkel taru bans planting trees") << QStringLiteral("bercocok-tanam") << QDate(2027, 11, 1) << 5 << true << Kapat << "gbnn" << "madya";

    // Planting: Pawukon day n falls on 13 Jan 2027 + (n - 74); day n % 5
    // gives Umanis 0, Paing 1, Pon 2, Wage 3, Kliwon 4; ingkel is the wuku
    // number mod 6 (Wong, Sato, Mina, Manuk, Taru, Buku).
    const QString planting = QStringLiteral("bercocok-tanam");
    // 30 Dec 2026: Buda Umanis Julungwangi (day 60), ingkel Mina.
    QTest::newRow("buda umanis julungwangi is a rice day") << planting << QDate(2026, 12, 30) << 6 << false << Kanem << "ggnn" << "";
    // 29 Apr 2027: Wraspati Umanis Ugu (day 180), ingkel Sato.
    QTest::newRow("wraspati umanis ugu is a rice day") << planting << QDate(2027, 4, 29) << 8 << false << Kadasa << "ggnn" << "";
    // 10 Feb 2027: Buda Pon Pujut (day 102), ingkel Mina.
    QTest::newRow("buda pon pujut bans planting") << planting << QDate(2027, 2, 10) << 4 << true << Kawolu << "gbnn" << "ala";
    // 11 Jan 2027: Soma Pon Dungulan (day 72), ingkel Taru as well.
    QTest::newRow("soma pon dungulan bans planting") << planting << QDate(2027, 1, 11) << 3 << true << Kapitu << "gbnn" << "ala";
    // 11 Mar 2027: Wraspati Paing Tambir (day 131), ingkel Wong: the book's
    // "Wraspati Pon Tambir" is no day, so Tambir is not banned.
    QTest::newRow("wraspati tambir is not banned") << planting << QDate(2027, 3, 11) << 4 << false << Kasa << "gnnn" << "";
    // 20 Mar 2027: Saniscara Umanis Medangkungan (day 140), ingkel Sato.
    QTest::newRow("saniscara is for fences, not planting") << planting << QDate(2027, 3, 20) << 13 << true << Kadasa << "nnnn" << "";
    // 21 Mar 2027: Redite Paing Matal (day 141), the day after: no Umanis.
    QTest::newRow("redite paing matal is only a weekday") << planting << QDate(2027, 3, 21) << 14 << true << Kadasa << "gnnn" << "";
}

void tst_Padewasan::factors()
{
    QFETCH(QString, activity);
    QFETCH(QDate, date);
    QFETCH(int, sasihDay);
    QFETCH(bool, penanggal);
    QFETCH(int, sasih);
    QFETCH(QString, expected);
    QFETCH(QString, verdict);

    LunarDate lunar;
    lunar.sasihDay = sasihDay;
    lunar.penanggal = penanggal;
    lunar.sasihMonth = sasih;
    lunar.sasihYear = 1949;
    const SdDate day = Reckoner::day(date).withLunarDate(lunar);
    const int a = dewasaActivityIndex(activity);
    QVERIFY(a >= 0);
    const PadewasanVerdict v = judgePadewasan(a, day, allDewasaItems(day));
    QCOMPARE(v.factors.size(), PadewasanFactorCount);
    QCOMPARE(judgements(v), expected);
    for (const FactorJudgement &f : v.factors) {
        // A factor judged good or bad says why.
        if (f.factor != PadewasanFactor::Dewasa && f.judgement != Judgement::Neutral)
            QVERIFY2(!f.reason.isEmpty(), qPrintable(factorName(f.factor)));
    }
    if (!verdict.isEmpty())
        QCOMPARE(verdictId(v.verdict), verdict);
    // A forbidden day is never offered; a madya day names what to mend.
    if (v.verdict == Verdict::Ala)
        QVERIFY(!v.isRecommended());
    if (v.verdict != Verdict::Ayu)
        QVERIFY(!v.faults().isEmpty());
}

void tst_Padewasan::itemsOnlyActivities()
{
    const SdDate day = Reckoner::day(QDate(2027, 3, 17));
    for (const char *id : {"usaha", "bepergian", "belajar"}) {
        const int a = dewasaActivityIndex(QString::fromLatin1(id));
        QVERIFY(!hasPadewasanRules(a));
        const PadewasanVerdict v = judgePadewasan(a, day, allDewasaItems(day));
        QCOMPARE(judgements(v), QStringLiteral("nnnn"));
        QVERIFY(v.verdict != Verdict::Ala);
    }
    for (const char *id : {"pawiwahan", "pitra-yadnya", "membangun-rumah", "melaspas", "manusa-yadnya", "bercocok-tanam"})
        QVERIFY(hasPadewasanRules(dewasaActivityIndex(QString::fromLatin1(id))));
}

QTEST_GUILESS_MAIN(tst_Padewasan)
#include "tst_padewasan.moc"

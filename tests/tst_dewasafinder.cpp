// The good-day finder against a plain sweep: every day of 2027 built on its
// own and explained alone; the otonan dates of a birth.

#include "tests/support/homedatabase.h"

#include "engine/dewasa.h"
#include "engine/otonan.h"
#include "eventrecord/event.h"
#include "storage/dbconnection.h"
#include "events/dewasafinder.h"
#include "holidays/holidays.h"
#include "storage/reckoner.h"
#include "texts/dewasaactivities.h"
#include "texts/otonanname.h"

#include <QTest>

#include <algorithm>

namespace {

constexpr int Buda = 7;
constexpr int Sukra = 6;

bool isHolyDay(const SdDate &day)
{
    // A national holiday or cuti bersama of the holiday table counts too.
    for (const Holiday &holiday : holidays::ofYear(day.date().year())) {
        if (holiday.date == day.date())
            return true;
    }
    for (const Event &event : DbConnection::eventsOfDay(day)) {
        const bool holy = event.tipeEvent() == Event::Rerainan || event.tipeLibur() == Event::LiburLokal
                          || event.tipeLibur() == Event::LiburNasional;
        if (holy && event.fallsOn(day))
            return true;
    }
    return false;
}

QList<QDate> datesOf(const QList<DewasaFinding> &found)
{
    QList<QDate> dates;
    for (const DewasaFinding &f : found)
        dates.append(f.day.date());
    return dates;
}

} // namespace

class tst_DewasaFinder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void yearAgainstSweep_data();
    void yearAgainstSweep();
    void weekdayFilter();
    void holyDayFilter();
    void orderByRank();
    void nearMissesWhenNothingIsRecommended();
    void emptyRanges();
    void otonanOfBirth();
    void nextOtonan_data();
    void nextOtonan();

private:
    struct SweptDay
    {
        SdDate day;
        QList<int> items;
    };
    testhome::HomeDatabase db;
    QList<SweptDay> year2027; // each day reckoned alone, all its items
};

void tst_DewasaFinder::initTestCase()
{
    QVERIFY(db.open());
    for (QDate d(2027, 1, 1); d.year() == 2027; d = d.addDays(1)) {
        const SdDate day = Reckoner::day(d);
        year2027.append({day, allDewasaItems(day)});
    }
}

void tst_DewasaFinder::yearAgainstSweep_data()
{
    QTest::addColumn<int>("activity");
    for (int a = 0; a < DewasaActivityCount; ++a)
        QTest::newRow(qPrintable(dewasaActivityId(a))) << a;
}

void tst_DewasaFinder::yearAgainstSweep()
{
    QFETCH(int, activity);
    const DewasaFinder finder(activity);
    QList<QDate> expected;
    QList<DewasaFinding> explained;
    for (const SweptDay &swept : year2027) {
        const DewasaFinding f = finder.explain(swept.day);
        if (f.verdict.isRecommended()) {
            expected.append(swept.day.date());
            explained.append(f);
        }
    }
    const QList<DewasaFinding> found = finder.find(QDate(2027, 1, 1), QDate(2027, 12, 31));
    QCOMPARE(datesOf(found), expected);
    QList<int> ranks;
    for (int i = 0; i < found.size(); ++i) {
        QCOMPARE(verdictId(found[i].verdict.verdict), verdictId(explained[i].verdict.verdict));
        QCOMPARE(found[i].verdict.score, explained[i].verdict.score);
        QCOMPARE(found[i].verdict.faults(), explained[i].verdict.faults());
        QCOMPARE(found[i].good, explained[i].verdict.good);
        QVERIFY(found[i].verdict.verdict != Verdict::Ala);
        ranks.append(found[i].rank);
    }
    // Ranks 1..n, each once.
    std::sort(ranks.begin(), ranks.end());
    for (int i = 0; i < ranks.size(); ++i)
        QCOMPARE(ranks[i], i + 1);
    // Not every day is good for anything; --all holds every day.
    QVERIFY(found.size() < year2027.size());
    QCOMPARE(finder.judgeAll(QDate(2027, 1, 1), QDate(2027, 12, 31)).size(), year2027.size());
}

void tst_DewasaFinder::weekdayFilter()
{
    const int activity = dewasaActivityIndex(QStringLiteral("dewa-yadnya"));
    DewasaFinder all(activity);
    DewasaFinder some(activity);
    some.setWeekdays({Buda, Sukra});
    const QList<DewasaFinding> everyDay = all.find(QDate(2027, 1, 1), QDate(2027, 12, 31));
    QList<QDate> expected;
    for (const DewasaFinding &f : everyDay) {
        if (f.day.saptaWara() == Buda || f.day.saptaWara() == Sukra)
            expected.append(f.day.date());
    }
    QVERIFY(!expected.isEmpty());
    QCOMPARE(datesOf(some.find(QDate(2027, 1, 1), QDate(2027, 12, 31))), expected);
}

void tst_DewasaFinder::holyDayFilter()
{
    const int activity = dewasaActivityIndex(QStringLiteral("dewa-yadnya"));
    const QDate from(2027, 1, 1), to(2027, 12, 31);
    const QList<QDate> any = datesOf(DewasaFinder(activity).find(from, to));
    DewasaFinder without(activity);
    without.setHolyDays(DewasaFinder::HolyDays::Without);
    DewasaFinder only(activity);
    only.setHolyDays(DewasaFinder::HolyDays::Only);
    const QList<DewasaFinding> withoutFound = without.find(from, to);
    const QList<DewasaFinding> onlyFound = only.find(from, to);
    QVERIFY(!withoutFound.isEmpty());
    QVERIFY(!onlyFound.isEmpty());
    for (const DewasaFinding &f : withoutFound)
        QVERIFY2(!isHolyDay(Reckoner::day(f.day.date())), qPrintable(f.day.date().toString(Qt::ISODate)));
    for (const DewasaFinding &f : onlyFound)
        QVERIFY2(isHolyDay(Reckoner::day(f.day.date())), qPrintable(f.day.date().toString(Qt::ISODate)));
    // Together they are the unfiltered answer.
    QList<QDate> both = datesOf(withoutFound) + datesOf(onlyFound);
    std::sort(both.begin(), both.end());
    QCOMPARE(both, any);
}

void tst_DewasaFinder::orderByRank()
{
    const int activity = dewasaActivityIndex(QStringLiteral("pawiwahan"));
    DewasaFinder byRank(activity);
    byRank.setOrder(DewasaFinder::Order::ByRank);
    const QList<DewasaFinding> ranked = byRank.find(QDate(2027, 1, 1), QDate(2027, 12, 31));
    const QList<DewasaFinding> byDate = DewasaFinder(activity).find(QDate(2027, 1, 1), QDate(2027, 12, 31));
    QCOMPARE(ranked.size(), byDate.size());
    QVERIFY(!ranked.isEmpty());
    for (int i = 1; i < ranked.size(); ++i) {
        QCOMPARE(ranked[i].rank, i + 1);
        QVERIFY(ranked[i - 1].verdict.score >= ranked[i].verdict.score);
        // Equal scores keep their dates in order.
        if (ranked[i - 1].verdict.score == ranked[i].verdict.score)
            QVERIFY(ranked[i - 1].day.date() < ranked[i].day.date());
    }
    QList<QDate> sorted = datesOf(ranked);
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, datesOf(byDate));
}

void tst_DewasaFinder::nearMissesWhenNothingIsRecommended()
{
    // Sasih Karo is forbidden for weddings: a week of it recommends
    // nothing, yet the near misses name what falls short.
    const DewasaFinder finder(dewasaActivityIndex(QStringLiteral("pawiwahan")));
    const QDate from(2027, 7, 10), to(2027, 7, 16);
    QVERIFY(finder.find(from, to).isEmpty());
    const QList<DewasaFinding> misses = finder.nearMisses(from, to, 3);
    QCOMPARE(misses.size(), 3);
    for (const DewasaFinding &f : misses) {
        QVERIFY(!f.verdict.isRecommended());
        QVERIFY(!f.verdict.faults().isEmpty());
        QCOMPARE(f.rank, 0);
    }
}

void tst_DewasaFinder::emptyRanges()
{
    DewasaFinder finder(0);
    QVERIFY(finder.find(QDate(2027, 2, 1), QDate(2027, 1, 1)).isEmpty());
    QVERIFY(finder.find(QDate(), QDate(2027, 1, 1)).isEmpty());
    QVERIFY(DewasaFinder(-1).find(QDate(2027, 1, 1), QDate(2027, 12, 31)).isEmpty());
}

void tst_DewasaFinder::otonanOfBirth()
{
    // 16 December 2026 is Buda Paing of the wuku Wariga.
    const QDate birth(2026, 12, 16);
    const SdDate born = Reckoner::day(birth);
    QCOMPARE(otonanName(born.saptaWara(), born.pancaWara(), born.wuku()), QStringLiteral("Buda Paing Wariga"));
    QCOMPARE(otonanDate(birth, 1), QDate(2027, 7, 14));
    for (int n = 1; n <= 18; ++n) {
        const SdDate day = Reckoner::day(otonanDate(birth, n));
        QCOMPARE(birth.daysTo(day.date()), qint64(210) * n);
        QCOMPARE(day.saptaWara(), born.saptaWara());
        QCOMPARE(day.pancaWara(), born.pancaWara());
        QCOMPARE(day.wuku(), born.wuku());
    }
    QVERIFY(!otonanDate(birth, 0).isValid());
}

void tst_DewasaFinder::nextOtonan_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("n");
    QTest::newRow("before the birth") << QDate(2026, 1, 1) << 1;
    QTest::newRow("the birth itself") << QDate(2026, 12, 16) << 1;
    QTest::newRow("the first otonan") << QDate(2027, 7, 14) << 1;
    QTest::newRow("the day after it") << QDate(2027, 7, 15) << 2;
    QTest::newRow("the second otonan") << QDate(2028, 2, 9) << 2;
}

void tst_DewasaFinder::nextOtonan()
{
    QFETCH(QDate, from);
    QFETCH(int, n);
    QCOMPARE(nextOtonanNumber(QDate(2026, 12, 16), from), n);
}

QTEST_GUILESS_MAIN(tst_DewasaFinder)
#include "tst_dewasafinder.moc"

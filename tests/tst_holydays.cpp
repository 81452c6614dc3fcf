// Holy days where a double lunar day turns the month, the rule in its one
// place (index, pre-selection, plain rule agree), checked against published
// dates and over every day 1900..2100.

#include "storage/daysequence.h"
#include "storage/dbconnection.h"
#include "events/dayevents.h"
#include "events/eventindex.h"
#include "tests/support/homedatabase.h"
#include "texts/names.h"
#include "storage/reckoner.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>

namespace {

constexpr qint64 NyepiId = 112;
constexpr qint64 NgembakGeniId = 114;
constexpr qint64 TawurId = 131;
constexpr qint64 PurnamaId = 163;
constexpr qint64 TilemId = 164;

const QDate First(1900, 1, 1);
const QDate Last(2100, 12, 31);

QStringList namesOn(const QDate &date)
{
    QStringList names;
    for (const DayEventItem &item : DayEvents::ofDay(Reckoner::day(date)).items())
        names << item.name;
    return names;
}

QList<qint64> sortedIds(const QList<EventIndex::Hit> &hits)
{
    QList<qint64> ids;
    for (const EventIndex::Hit &hit : hits)
        ids << hit.event->id();
    return ids;
}

QList<qint64> plainRule(const QList<Event> &rows, const EventDay &day)
{
    QList<qint64> ids;
    for (const Event &e : rows)
        if (e.fallsOn(day))
            ids << e.id();
    return ids;
}

// Rows of every kind: what pins them (a date, a Pawukon day, a lunar day,
// a day of the month, a wuku, a month, a sasih, nothing) with now and then
// a further criterion that narrows them.
QList<Event> generatedRows(int count)
{
    QRandomGenerator random(18);
    constexpr std::array<int, 5> Panca{5, 9, 7, 4, 8};
    constexpr std::array<int, 7> Sapta{5, 4, 3, 7, 8, 6, 9};
    constexpr std::array<int, 20> Sasih{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 22, 23, 30, 31, 33};
    QList<Event> rows;
    for (int i = 0; i < count; ++i) {
        Event e;
        e.setId(1000 + i);
        e.setNama(QStringLiteral("Acara %1").arg(i));
        e.setTipeEvent(1 + random.bounded(3));
        e.setTipeLibur(1 + random.bounded(3));
        switch (i % 9) {
        case 0: e.setTanggalMasehi(1 + random.bounded(31)), e.setBulanMasehi(1 + random.bounded(12)); break;
        case 1: e.setWuku(random.bounded(30)), e.setSaptaWara(Sapta[random.bounded(7)]); break;
        case 2:
            e.setTanggalCaka(1 + random.bounded(15)), e.setTipeCaka(1 + random.bounded(2));
            if (random.bounded(2))
                e.setBulanCaka(Sasih[random.bounded(int(Sasih.size()))]);
            break;
        case 3: e.setTanggalMasehi(1 + random.bounded(31)); break;
        case 4: e.setWuku(random.bounded(30)); break;
        case 5: e.setBulanMasehi(1 + random.bounded(12)), e.setPancaWara(Panca[random.bounded(5)]); break;
        case 6: e.setBulanCaka(Sasih[random.bounded(int(Sasih.size()))]); break;
        case 7: e.setTriWara(std::array{2, 6, 9}[random.bounded(3)]), e.setPancaWara(Panca[random.bounded(5)]); break;
        default:
            // A lunar day without its half never falls; a Saka year alone
            // holds for a year.
            if (random.bounded(2))
                e.setTanggalCaka(1 + random.bounded(15));
            else
                e.setTahunCaka(1822 + random.bounded(200));
            break;
        }
        if (random.bounded(4) == 0)
            e.setTahunMasehi(1900 + random.bounded(201));
        if (random.bounded(6) == 0)
            e.setSaptaWara(Sapta[random.bounded(7)]);
        rows << e;
    }
    return rows;
}

} // namespace

class tst_HolyDays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publishedDates_data();
    void publishedDates();
    void sakaYearTurnsOnNyepi_data();
    void sakaYearTurnsOnNyepi();
    void everyYearOneNyepiAfterItsTawur();
    void fastAndPlainRuleAgree();
    void indexAgreesWithPlainRule();

private:
    testhome::HomeDatabase m_database;
};

void tst_HolyDays::initTestCase()
{
    QVERIFY(m_database.open());
}

void tst_HolyDays::publishedDates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("falls");

    const QString nyepi = QStringLiteral("Hari Raya Nyepi (Tahun Baru Caka %1)");
    // Nyepi 2007 was 19 March; 17 April holds panglong 15 of Kadasa and
    // penanggal 1 of Jiyestha, which is no Nyepi.
    QTest::newRow("2007-03-19 Nyepi") << QDate(2007, 3, 19) << nyepi.arg(1929) << true;
    QTest::newRow("2007-04-17 no second Nyepi") << QDate(2007, 4, 17) << nyepi.arg(1929) << false;
    QTest::newRow("2007-04-17 Tilem Kadasa") << QDate(2007, 4, 17) << "Tilem Sasih Kadasa" << true;
    // Nyepi 1989 was Thursday 9 March, the day after the turning tilem.
    QTest::newRow("1989-03-08 Tawur") << QDate(1989, 3, 8) << "Tawur Agung Kesanga" << true;
    QTest::newRow("1989-03-09 Nyepi") << QDate(1989, 3, 9) << nyepi.arg(1911) << true;
    // 2020: Tawur Agung Kesanga Tuesday 24 March, Nyepi Wednesday 25 March,
    // Ngembak Geni Thursday 26 March.
    QTest::newRow("2020-03-24 Tawur") << QDate(2020, 3, 24) << "Tawur Agung Kesanga" << true;
    QTest::newRow("2020-03-24 no Nyepi") << QDate(2020, 3, 24) << nyepi.arg(1942) << false;
    QTest::newRow("2020-03-24 Tilem Kasanga") << QDate(2020, 3, 24) << "Tilem Sasih Kasanga" << true;
    QTest::newRow("2020-03-25 Nyepi") << QDate(2020, 3, 25) << nyepi.arg(1942) << true;
    QTest::newRow("2020-03-25 no Ngembak Geni") << QDate(2020, 3, 25) << "Ngembak Geni" << false;
    QTest::newRow("2020-03-26 Ngembak Geni") << QDate(2020, 3, 26) << "Ngembak Geni" << true;
    // 1 March 2033 is the tilem of Kawolu that also holds penanggal 1 of
    // Kasanga: no Tawur Agung Kesanga there (it is on 30 March).
    QTest::newRow("2033-03-01 no Tawur") << QDate(2033, 3, 1) << "Tawur Agung Kesanga" << false;
    QTest::newRow("2033-03-01 Tilem Kawolu") << QDate(2033, 3, 1) << "Tilem Sasih Kawolu" << true;
    QTest::newRow("2033-03-30 Tawur") << QDate(2033, 3, 30) << "Tawur Agung Kesanga" << true;
    // Tilem by the month it ends.
    QTest::newRow("2027-12-28 Tilem Kanem") << QDate(2027, 12, 28) << "Tilem Sasih Kanem" << true;
    QTest::newRow("2025-05-27 Tilem Jiyestha") << QDate(2025, 5, 27) << "Tilem Sasih Jiyestha" << true;
}

void tst_HolyDays::publishedDates()
{
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QFETCH(bool, falls);
    const QStringList names = namesOn(date);
    QVERIFY2(names.contains(name) == falls, qPrintable(names.join(QStringLiteral(" | "))));
}

void tst_HolyDays::sakaYearTurnsOnNyepi_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("sakaYear");
    QTest::newRow("2020-03-24 Tawur, old year") << QDate(2020, 3, 24) << 1941;
    QTest::newRow("2020-03-25 Nyepi, new year") << QDate(2020, 3, 25) << 1942;
    QTest::newRow("1989-03-08 Tawur, old year") << QDate(1989, 3, 8) << 1910;
    QTest::newRow("1989-03-09 Nyepi, new year") << QDate(1989, 3, 9) << 1911;
    QTest::newRow("2021-03-13 Tawur") << QDate(2021, 3, 13) << 1942;
    QTest::newRow("2021-03-14 Nyepi") << QDate(2021, 3, 14) << 1943;
}

void tst_HolyDays::sakaYearTurnsOnNyepi()
{
    QFETCH(QDate, date);
    QFETCH(int, sakaYear);
    QCOMPARE(Reckoner::day(date).sasihYear(), sakaYear);
    // A run of days stepped from the one before says the same.
    DaySequence days;
    QCOMPARE(days.day(date.addDays(-40)).date(), date.addDays(-40));
    SdDate day;
    for (QDate d = date.addDays(-40); d <= date; d = d.addDays(1))
        day = days.day(d);
    QCOMPARE(day.sasihYear(), sakaYear);
}

// Over 1900..2100: exactly one Nyepi a Gregorian year, on the day after
// Tawur Agung Kesanga and in the Saka year it opens; Ngembak Geni the day
// after; every tilem and purnama named by the month of the day's first
// lunar day.
void tst_HolyDays::everyYearOneNyepiAfterItsTawur()
{
    DaySequence days;
    DayEvents events;
    QHash<int, QList<QDate>> nyepi;
    QDate lastTawur, lastNyepi;
    QStringList wrong;
    for (QDate date = First; date <= Last; date = date.addDays(1)) {
        const SdDate day = days.day(date);
        const DaySummary summary = events.of(day);
        for (const DayEventItem &item : summary.items()) {
            const qint64 id = item.event.id();
            if (id == NyepiId) {
                nyepi[date.year()] << date;
                if (lastTawur != date.addDays(-1))
                    wrong << date.toString(Qt::ISODate) + " Nyepi not after Tawur";
                if (item.name != QStringLiteral("Hari Raya Nyepi (Tahun Baru Caka %1)").arg(day.sasihYear())
                    || day.sasihYear() != date.year() - 78)
                    wrong << date.toString(Qt::ISODate) + " " + item.name;
                lastNyepi = date;
            } else if (id == TawurId) {
                lastTawur = date;
            } else if (id == NgembakGeniId && lastNyepi != date.addDays(-1)) {
                wrong << date.toString(Qt::ISODate) + " Ngembak Geni not after Nyepi";
            } else if (id == PurnamaId || id == TilemId) {
                const QString month = sasihName(day.sasihMonth());
                if (!item.name.endsWith(QLatin1Char(' ') + month))
                    wrong << date.toString(Qt::ISODate) + " " + item.name + " for " + month;
            }
        }
        if (wrong.size() > 5)
            break;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    for (int year = First.year(); year <= Last.year(); ++year)
        QVERIFY2(nyepi.value(year).size() == 1, qPrintable(QString::number(year)));
}

// The rule in its one place: over every day 1900..2100 the day's events
// through the index equal the plain rule over every row, for the default
// rows and added rows of every kind; the SQL pre-selection of each month
// grid (42 days) keeps every row the rule lets fall on one of them.
void tst_HolyDays::fastAndPlainRuleAgree()
{
    QSqlDatabase &db = DbConnection::instance();
    const QList<Event> added = generatedRows(90);
    QVERIFY(db.transaction());
    for (Event e : added) {
        e.setId(eventId::None);
        QVERIFY(DbConnection::saveEvent(e));
    }
    QVERIFY(db.commit());
    const QList<Event> rows = DbConnection::allEvents();
    QCOMPARE(rows.size(), 163 + added.size());

    DaySequence days;
    DayEvents events;
    QStringList differing;
    for (QDate date = First; date <= Last && differing.size() < 5; date = date.addDays(1)) {
        const SdDate day = days.day(date);
        QList<qint64> fast;
        for (const DayEventItem &item : events.of(day).items()) {
            if (!item.isTableHoliday()) // national holidays from the decree table have no row
                fast << item.event.id();
        }
        std::sort(fast.begin(), fast.end());
        if (fast != plainRule(rows, EventDay(day)))
            differing << date.toString(Qt::ISODate);
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char(' '))));

    for (int year = First.year(); year <= Last.year(); year += 7) {
        for (int month = 1; month <= 12; ++month) {
            const QDate first(year, month, 1);
            const QDate start = first.addDays(-first.dayOfWeek());
            const SdDate startDay = Reckoner::day(start);
            const QList<Event> candidates = DbConnection::eventsInRange(startDay, start.addDays(42));
            QVERIFY(candidates.size() < rows.size());
            for (int k = 0; k < 42; ++k) {
                const EventDay day(startDay.addDays(k));
                QCOMPARE(plainRule(candidates, day), plainRule(rows, day));
            }
        }
    }
}

// 10,000 generated rows of every kind, every day 1900..2100: the index
// finds exactly the rows the plain rule lets fall, with the lunar month
// each fell through.
void tst_HolyDays::indexAgreesWithPlainRule()
{
    const QList<Event> rows = generatedRows(10000);
    const EventIndex index(rows);
    DaySequence days;
    QStringList differing;
    qint64 hits = 0;
    for (QDate date = First; date <= Last && differing.size() < 5; date = date.addDays(1)) {
        const EventDay day(days.day(date));
        const QList<EventIndex::Hit> found = index.fallingOn(day);
        hits += found.size();
        if (sortedIds(found) != plainRule(rows, day)) {
            differing << date.toString(Qt::ISODate);
            continue;
        }
        for (const EventIndex::Hit &hit : found) {
            int lunarMonth = 0;
            hit.event->fallsOn(day, &lunarMonth);
            if (lunarMonth != hit.lunarMonth)
                differing << date.toString(Qt::ISODate) + " lunar month";
        }
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char(' '))));
    // The rows do fall: on average dozens a day.
    QVERIFY(hits > 20 * First.daysTo(Last));
}

QTEST_GUILESS_MAIN(tst_HolyDays)
#include "tst_holydays.moc"

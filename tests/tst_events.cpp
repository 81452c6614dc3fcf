#include "events/dayevents.h"
#include "tests/support/indonesiannames.h"
#include "storage/daysequence.h"
#include "storage/dbconnection.h"
#include "eventrecord/event.h"
#include "ui/eventconftablemodel.h"
#include "ui/eventtablemodel.h"
#include "texts/names.h"
#include "eventrecord/placeholders.h"
#include "tests/support/recordingreporter.h"
#include "engine/sddate.h"
#include "tests/support/sqlscalar.h"
#include "tests/support/temphome.h"
#include "storage/reckoner.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QSet>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

// IDs of the default rows used below (their criteria are the stored ones).
constexpr qint64 TahunBaruId = 1;
constexpr qint64 NatalId = 103;
constexpr qint64 GalunganId = 105;
constexpr qint64 NyepiId = 112;
constexpr qint64 PurnamaId = 163;
constexpr qint64 TilemId = 164;

constexpr int FirstYear = 2011;
constexpr int LastYear = 2030;

SdDate dayOf(const QDate &date)
{
    return Reckoner::day(date);
}

// Every stored row: an empty search text matches all of them.
QList<Event> allEvents()
{
    return DbConnection::searchEvents(QString(), 1, 100000);
}

QList<qint64> idsFallingOn(const QList<Event> &events, const SdDate &day)
{
    QList<qint64> ids;
    for (const Event &e : events)
        if (e.fallsOn(day))
            ids.append(e.id());
    return ids;
}

// The IDs of a day's events, ascending (the summary lists them by kind).
QList<qint64> idsOf(const DaySummary &summary)
{
    QList<qint64> ids;
    for (const DayEventItem &item : summary.items()) {
        if (!item.isTableHoliday()) // the decree table's holidays have no row
            ids.append(item.event.id());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<qint64> idsOf(const QList<Event> &events)
{
    QList<qint64> ids;
    for (const Event &e : events)
        ids.append(e.id());
    return ids;
}

using testsql::scalar;

bool exec(const QString &statement)
{
    QSqlQuery query;
    return query.exec(statement);
}

// The whole Events table as text, to see that a statement changed nothing.
QString eventsTableDump()
{
    QSqlQuery query;
    if (!query.exec("select * from Events order by ID"))
        return QString();
    QString dump;
    while (query.next()) {
        for (int column = 0; column < 23; ++column)
            dump += query.value(column).toString() + QLatin1Char('|');
        dump += QLatin1Char('\n');
    }
    return dump;
}

// Every field but the ID, in declaration order.
QVariantList fieldsOf(const Event &e)
{
    return {e.nama(),          e.deskripsi(),   e.tipeEvent(),   e.tipeLibur(),
            e.tanggalMasehi(), e.bulanMasehi(), e.tahunMasehi(), e.ekaWara(),
            e.dwiWara(),       e.triWara(),     e.caturWara(),   e.pancaWara(),
            e.sadWara(),       e.saptaWara(),   e.astaWara(),    e.sangaWara(),
            e.dasaWara(),      e.wuku(),        e.tanggalCaka(), e.tipeCaka(),
            e.bulanCaka(),     e.tahunCaka()};
}

Event namedEvent(const QString &nama)
{
    Event e;
    e.setNama(nama);
    e.setDeskripsi(nama);
    e.setTipeEvent(Event::Normal);
    e.setTipeLibur(Event::TidakLibur);
    return e;
}

bool sameImage(const QVariant &value, const char *path)
{
    const QPixmap expected(QString::fromLatin1(path));
    return !expected.isNull() && value.canConvert<QPixmap>()
        && value.value<QPixmap>().toImage() == expected.toImage();
}

// The row of a table model whose key (Qt::UserRole mapped through `idOf`)
// names the event; -1 when none.
template<typename IdOf>
int rowOfEvent(const QAbstractItemModel &model, qint64 id, IdOf idOf)
{
    for (int row = 0; row < model.rowCount(); ++row)
        if (idOf(model.index(row, 0).data(Qt::UserRole)) == id)
            return row;
    return -1;
}

struct SweptDay
{
    SdDate day;
    QList<qint64> ids; // the default rows that fall on it, ascending
};

} // namespace

class tst_Events : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The matching rule over the default rows, 2011..2030.
    void galunganOncePerCycle();
    void nyepiOncePerSakaYear();
    void purnamaAndTilemEveryMoon();

    // The two date queries keep every event the rule accepts.
    void dayQueryIsComplete();
    void rangeQueryIsComplete();
    void emptyRangeVisitsNoDay();
    void runOfDaysKeepsEveryFallingRow();

    void pages_data();
    void pages();
    void emptyTableHasOnePage();
    void nullsReadBackAsDefaults();
    void searchIgnoresCase_data();
    void searchIgnoresCase();
    void userTextIsBound_data();
    void userTextIsBound();
    void saveInsertsUpdatesAndDeletes();
    void failuresAreReported_data();
    void failuresAreReported();

    // The table models.
    void dayList_data();
    void dayList();
    void monthList_data();
    void monthList();
    void eventOnThreeDaysOfMonth();
    void dayListMarks_data();
    void dayListMarks();
    void catalogPaging();
    void catalogShowsStoredNames();
    void catalogAfterCountError();
    void headersAndInvalidIndexes();

private:
    void openFreshHome();

    std::unique_ptr<QTemporaryDir> m_home;
    RecordingReporter m_reporter;
    QList<SweptDay> m_sweep; // every day of FirstYear..LastYear
};

void tst_Events::openFreshHome()
{
    // The old folder goes only after the database in it is closed.
    auto fresh = std::make_unique<QTemporaryDir>();
    QVERIFY(fresh->isValid());
    testhome::useHome(fresh->path());
    m_home = std::move(fresh);
    QVERIFY(DbConnection::instance().isOpen());
    QCOMPARE(scalar("select count(*) from Events"), 163);
}

void tst_Events::initTestCase()
{
    Reporter::install(&m_reporter);
    openFreshHome();
    const QList<Event> all = allEvents();
    QCOMPARE(all.size(), 163);
    for (QDate d(FirstYear, 1, 1); d.year() <= LastYear; d = d.addDays(1)) {
        const SdDate day = dayOf(d);
        m_sweep.append({day, idsFallingOn(all, day)});
    }
    QVERIFY(m_reporter.titles.isEmpty());
}

void tst_Events::init()
{
    openFreshHome();
    m_reporter.clear();
}

void tst_Events::cleanup()
{
    // Only the failure tests expect reports, and they take them.
    QVERIFY2(m_reporter.titles.isEmpty(), qPrintable(m_reporter.texts.join(QLatin1Char('\n'))));
    Reckoner::forget();
    DbConnection::release();
}

void tst_Events::galunganOncePerCycle()
{
    // Cycles start on Pawukon day 1; only whole cycles inside the sweep count.
    QList<int> matchesPerCycle;
    for (const SweptDay &swept : std::as_const(m_sweep)) {
        const SdDate &day = swept.day;
        if (day.pawukonDay() == 1)
            matchesPerCycle.append(0);
        if (!swept.ids.contains(GalunganId))
            continue;
        // Buda Kliwon of wuku Dungulan.
        QCOMPARE(day.saptaWara(), 7);
        QCOMPARE(day.pancaWara(), 8);
        QCOMPARE(day.wuku(), 10);
        if (!matchesPerCycle.isEmpty())
            ++matchesPerCycle.last();
    }
    matchesPerCycle.removeLast(); // cut short by the end of the sweep
    QVERIFY(matchesPerCycle.size() >= 30);
    QCOMPARE(matchesPerCycle, QList<int>(matchesPerCycle.size(), 1));
}

void tst_Events::nyepiOncePerSakaYear()
{
    QList<int> sakaYears;
    QStringList dates;
    for (const SweptDay &swept : std::as_const(m_sweep)) {
        const SdDate &day = swept.day;
        const EventDay kept(day);
        bool penanggal1Kadasa = false;
        for (int i = 0; i < kept.lunarDayCount; ++i) {
            const LunarDay &lunar = kept.lunarDays[i];
            penanggal1Kadasa |= lunar.number == 1 && lunar.penanggal && lunar.month == 10;
        }
        // The rule and the lunar days the day is kept as agree in both
        // directions; panglong 1 of Kadasa does not count.
        QCOMPARE(swept.ids.contains(NyepiId), penanggal1Kadasa);
        if (swept.ids.contains(NyepiId)) {
            sakaYears.append(day.sasihYear());
            dates.append(day.date().toString(Qt::ISODate));
            QCOMPARE(expandPlaceholders("Hari Raya Nyepi (Tahun Baru Caka $sasihTahun)", day),
                     QStringLiteral("Hari Raya Nyepi (Tahun Baru Caka %1)").arg(day.sasihYear()));
        }
    }
    qInfo("Nyepi %d..%d: %s", FirstYear, LastYear, qPrintable(dates.join(QLatin1Char(' '))));
    // 5 March 2011 is the stored seed: penanggal 1 of Kadasa, Saka 1933.
    QCOMPARE(dates.value(0), QStringLiteral("2011-03-05"));
    // One Nyepi per Gregorian year here, one per Saka year, none skipped.
    QCOMPARE(sakaYears.size(), LastYear - FirstYear + 1);
    for (int i = 0; i < sakaYears.size(); ++i) {
        QCOMPARE(sakaYears.at(i), 1933 + i);
        QCOMPARE(QDate::fromString(dates.at(i), Qt::ISODate).year(), FirstYear + i);
    }
}

void tst_Events::purnamaAndTilemEveryMoon()
{
    int doublePurnama = 0;
    for (const SweptDay &swept : std::as_const(m_sweep)) {
        const SdDate &day = swept.day;
        QCOMPARE(swept.ids.contains(PurnamaId), day.isPurnama());
        QCOMPARE(swept.ids.contains(TilemId), day.isTilem());
        if (day.sasihDay2() == 15 && day.isPenanggal2()) {
            ++doublePurnama;
            QVERIFY(swept.ids.contains(PurnamaId));
        }
    }
    // The sweep does hold penanggal 14/15 days (a second-number tilem does
    // not occur here: panglong double days stop short of 15).
    QVERIFY(doublePurnama > 0);
}

void tst_Events::dayQueryIsComplete()
{
    const QList<Event> all = allEvents();
    for (const SweptDay &swept : std::as_const(m_sweep)) {
        const SdDate day = dayOf(swept.day.date());
        const QList<Event> candidates = DbConnection::eventsOfDay(day);
        // The query does pre-select: no day takes every row.
        QVERIFY(candidates.size() < all.size());
        QCOMPARE(idsFallingOn(candidates, day), swept.ids);
    }
}

// DayEvents looks at the rows its index files under the day's pins; over a
// run of days (stepped by DaySequence) it keeps exactly the rows fallsOn()
// accepts, for the defaults and for added rows of every kind.
void tst_Events::runOfDaysKeepsEveryFallingRow()
{
    const auto added = [](const QString &nama, const std::function<void(Event &)> &criteria) {
        Event e;
        e.setNama(nama);
        e.setTipeEvent(Event::Normal);
        e.setTipeLibur(Event::TidakLibur);
        criteria(e);
        return DbConnection::saveEvent(e);
    };
    QVERIFY(added("one day", [](Event &e) {
        e.setTanggalMasehi(29), e.setBulanMasehi(2), e.setTahunMasehi(2024);
    }));
    QVERIFY(added("every 31st", [](Event &e) { e.setTanggalMasehi(31); }));
    QVERIFY(added("a month", [](Event &e) { e.setBulanMasehi(8); }));
    QVERIFY(added("kajeng kliwon", [](Event &e) { e.setTriWara(9), e.setPancaWara(8); }));
    QVERIFY(added("wuku and weekday", [](Event &e) { e.setWuku(10), e.setSaptaWara(3); }));
    QVERIFY(added("a lunar day", [](Event &e) {
        e.setTanggalCaka(1), e.setTipeCaka(Event::Penanggal), e.setBulanCaka(10);
    }));
    QVERIFY(added("any panglong 15", [](Event &e) {
        e.setTanggalCaka(15), e.setTipeCaka(Event::Panglong);
    }));
    QVERIFY(added("never: a lunar day without its half", [](Event &e) { e.setTanggalCaka(3); }));
    QVERIFY(added("a Saka year", [](Event &e) { e.setTahunCaka(1950), e.setDasaWara(5); }));

    const QList<Event> all = allEvents();
    QCOMPARE(all.size(), 163 + 9);
    DaySequence days;
    DayEvents events;
    QSet<qint64> seen;
    for (QDate d(FirstYear, 1, 1); d.year() <= LastYear; d = d.addDays(1)) {
        const SdDate day = days.day(d);
        const QList<qint64> kept = idsOf(events.of(day));
        QCOMPARE(kept, idsFallingOn(all, day));
        for (qint64 id : kept)
            seen.insert(id);
    }
    // Every added row but the one that cannot fall was met.
    for (const Event &e : all)
        if (e.id() > 164)
            QCOMPARE(seen.contains(e.id()), !e.nama().startsWith("never"));
}

void tst_Events::rangeQueryIsComplete()
{
    const QList<Event> all = allEvents();
    for (int year = FirstYear; year <= LastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // The grid's first cell: the Sunday before the 1st, a whole week
            // before it when the 1st is a Sunday.
            const QDate first(year, month, 1);
            const QDate start = first.addDays(-first.dayOfWeek());
            const SdDate startDay = Reckoner::day(start);
            const QList<Event> candidates =
                DbConnection::eventsInRange(startDay, start.addDays(42));
            QVERIFY(candidates.size() < all.size());
            for (int k = 0; k < 42; ++k) {
                const SdDate day = Reckoner::day(start.addDays(k));
                QCOMPARE(idsFallingOn(candidates, day), idsFallingOn(all, day));
            }
        }
    }

    // A one-day range on every double day: its second number and second
    // month must reach the lists too (a grid covers every number anyway).
    int doubleDays = 0;
    for (const SweptDay &swept : std::as_const(m_sweep)) {
        if (!swept.day.hasSecondLunarDay() && swept.day.sasihMonth2() == SdDate::Unset)
            continue;
        ++doubleDays;
        const SdDate day = dayOf(swept.day.date());
        const QList<Event> candidates = DbConnection::eventsInRange(day, day.date().addDays(1));
        QCOMPARE(idsFallingOn(candidates, day), swept.ids);
    }
    QVERIFY(doubleDays > 50);
}

void tst_Events::emptyRangeVisitsNoDay()
{
    const SdDate day = dayOf(QDate(2011, 3, 5));
    // Every default row sets a date, a wuku or a lunar day, so empty lists
    // leave none of them.
    QVERIFY(DbConnection::eventsInRange(day, day.date()).isEmpty());
    // One day of range gives what that day's own query would keep.
    QCOMPARE(idsFallingOn(DbConnection::eventsInRange(day, day.date().addDays(1)), day),
             idsFallingOn(DbConnection::eventsOfDay(day), day));
}

void tst_Events::pages_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<qint64>>("ids");

    // The default IDs run 1..109 and 111..164.
    QTest::newRow("size 10, page 1") << 10 << 17 << 1 << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("size 10, page 11 skips ID 110")
        << 10 << 17 << 11 << QList<qint64>{101, 102, 103, 104, 105, 106, 107, 108, 109, 111};
    QTest::newRow("size 10, page 17 holds 3") << 10 << 17 << 17 << QList<qint64>{162, 163, 164};
    QTest::newRow("size 10, page 18 is empty") << 10 << 17 << 18 << QList<qint64>{};
    QTest::newRow("size 163, one full page") << 163 << 1 << 2 << QList<qint64>{};
    QTest::newRow("size 162, page 2 holds 1") << 162 << 2 << 2 << QList<qint64>{164};
    QTest::newRow("size 1, last page") << 1 << 163 << 163 << QList<qint64>{164};
}

void tst_Events::pages()
{
    QFETCH(int, pageSize);
    QFETCH(int, pageCount);
    QFETCH(int, page);
    QFETCH(QList<qint64>, ids);

    QCOMPARE(DbConnection::searchPageCount(QString(), pageSize), pageCount);
    QCOMPARE(idsOf(DbConnection::searchEvents(QString(), page, pageSize)), ids);
}

void tst_Events::emptyTableHasOnePage()
{
    QVERIFY(exec("delete from Events"));
    QCOMPARE(DbConnection::searchPageCount(QString(), 10), 1);
    QVERIFY(DbConnection::searchEvents(QString(), 1, 10).isEmpty());
}

void tst_Events::nullsReadBackAsDefaults()
{
    // The program's own table forbids NULLs; an older file may hold them.
    QVERIFY(exec("drop table Events"));
    QVERIFY(exec("create table Events (ID INTEGER PRIMARY KEY AUTOINCREMENT, Nama, Deskripsi, "
                 "TipeEvent, TipeLibur, TanggalMasehi, BulanMasehi, TahunMasehi, EkaWara, "
                 "DwiWara, TriWara, CaturWara, PancaWara, SadWara, SaptaWara, AstaWara, "
                 "SangaWara, DasaWara, Wuku, TanggalCaka, TipeCaka, BulanCaka, TahunCaka)"));
    QVERIFY(exec("insert into Events (Nama) values ('Kosong')"));
    QVERIFY(exec("insert into Events (Nama, Deskripsi, Wuku, TipeLibur) "
                 "values (NULL, 'Tanpa nama', 10, 3)"));

    const QList<Event> read = DbConnection::searchEvents(QString(), 1, 10);
    QCOMPARE(read.size(), 2);
    Event expected;
    expected.setNama("Kosong");
    expected.setDeskripsi("");
    expected.setTipeEvent(1);
    expected.setTipeLibur(1);
    QCOMPARE(read.at(0).id(), qint64(1));
    QCOMPARE(fieldsOf(read.at(0)), fieldsOf(expected));
    QCOMPARE(read.at(0).criteriaCount(), 0);

    expected.setNama("");
    expected.setDeskripsi("Tanpa nama");
    expected.setTipeLibur(3);
    expected.setWuku(10);
    QCOMPARE(fieldsOf(read.at(1)), fieldsOf(expected));

    // Read back without criteria, the record falls on every day (the date
    // queries compare the raw columns, so NULL rows are no candidates).
    QVERIFY(read.at(0).fallsOn(dayOf(QDate(2020, 2, 29))));
}

void tst_Events::searchIgnoresCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("lower case") << "galungan";
    QTest::newRow("upper case") << "GALUNGAN";
    QTest::newRow("mixed case") << "pIoDaLaN pUrA";
    QTest::newRow("description only") << "selamat";
    QTest::newRow("placeholder text") << "$SASIHBULAN";
    QTest::newRow("no match") << "Kajeng Kliwon";
}

void tst_Events::searchIgnoresCase()
{
    QFETCH(QString, text);
    QList<qint64> expected;
    for (const Event &e : allEvents())
        if (e.nama().contains(text, Qt::CaseInsensitive)
            || e.deskripsi().contains(text, Qt::CaseInsensitive))
            expected.append(e.id());

    const int pageCount = DbConnection::searchPageCount(text, 10);
    QCOMPARE(pageCount, expected.isEmpty() ? 1 : int(expected.size() + 9) / 10);
    QList<qint64> found;
    for (int page = 1; page <= pageCount; ++page)
        found += idsOf(DbConnection::searchEvents(text, page, 10));
    QCOMPARE(found, expected);
}

void tst_Events::userTextIsBound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint64>>("ids");

    // ID 165 is stored by the test: "Tirta 'Amerta'; DROP TABLE Events; --".
    QTest::newRow("single quote") << "'" << QList<qint64>{165};
    QTest::newRow("quoted word") << "'amerta';" << QList<qint64>{165};
    QTest::newRow("stored statement") << "; drop table events; --" << QList<qint64>{165};
    QTest::newRow("double quote") << "\"" << QList<qint64>{};
    QTest::newRow("closing the pattern") << "Galungan' or 1=1 --" << QList<qint64>{};
    QTest::newRow("second statement") << "x'); DELETE FROM Events; --" << QList<qint64>{};
    QTest::newRow("union") << "' union select * from PivotSasih --" << QList<qint64>{};
    QTest::newRow("semicolon") << ";" << QList<qint64>{165};
}

void tst_Events::userTextIsBound()
{
    QFETCH(QString, text);
    QFETCH(QList<qint64>, ids);

    Event stored = namedEvent("Tirta 'Amerta'; DROP TABLE Events; --");
    stored.setWuku(3);
    QVERIFY(DbConnection::saveEvent(stored));
    const QString before = eventsTableDump();
    QVERIFY(!before.isEmpty());

    QCOMPARE(idsOf(DbConnection::searchEvents(text, 1, 10)), ids);
    QCOMPARE(DbConnection::searchPageCount(text, 10), 1);

    QCOMPARE(eventsTableDump(), before);
    QCOMPARE(scalar("select count(*) from PivotSasih"), 1400);
    QCOMPARE(scalar("select count(*) from PivotPawukon"), 1400);
}

void tst_Events::saveInsertsUpdatesAndDeletes()
{
    Event e;
    e.setNama("Odalan \"Pura\" Desa's");
    e.setDeskripsi("Piodalan; tiap Buda Cemeng Kelawu");
    e.setTipeEvent(Event::Rerainan);
    e.setTipeLibur(Event::LiburLokal);
    e.setSaptaWara(7);
    e.setPancaWara(4);
    e.setWuku(28);
    e.setTriWara(5);
    e.setTahunCaka(1940);

    // ID -1 inserts each time: two rows, numbered after the highest ID.
    QVERIFY(DbConnection::saveEvent(e));
    QVERIFY(DbConnection::saveEvent(e));
    QCOMPARE(e.id(), qint64(-1));
    QCOMPARE(scalar("select count(*) from Events"), 165);
    QList<Event> read = DbConnection::searchEvents("Desa's", 1, 10);
    QCOMPARE(idsOf(read), (QList<qint64>{165, 166}));
    QCOMPARE(fieldsOf(read.at(0)), fieldsOf(e));
    QCOMPARE(fieldsOf(read.at(1)), fieldsOf(e));

    // Update: every field of row 165 is rewritten, row 166 stays.
    Event changed = read.at(0);
    changed.setNama("Odalan Pura Dalem Desa's");
    changed.setDeskripsi(QString());
    changed.setTipeEvent(Event::Memo);
    changed.setTipeLibur(Event::LiburNasional);
    changed.setSaptaWara(-1);
    changed.setPancaWara(-1);
    changed.setWuku(-1);
    changed.setTriWara(-1);
    changed.setTahunCaka(-1);
    changed.setTanggalCaka(15);
    changed.setTipeCaka(Event::Panglong);
    changed.setBulanCaka(33);
    changed.setTanggalMasehi(29);
    changed.setBulanMasehi(2);
    changed.setTahunMasehi(2024);
    changed.setEkaWara(1);
    changed.setDwiWara(4);
    changed.setCaturWara(6);
    changed.setSadWara(9);
    changed.setAstaWara(3);
    changed.setSangaWara(18);
    changed.setDasaWara(10);
    QVERIFY(DbConnection::saveEvent(changed));
    read = DbConnection::searchEvents("Desa's", 1, 10);
    QCOMPARE(idsOf(read), (QList<qint64>{165, 166}));
    changed.setDeskripsi(""); // a NULL description reads back empty
    QCOMPARE(fieldsOf(read.at(0)), fieldsOf(changed));
    QCOMPARE(fieldsOf(read.at(1)), fieldsOf(e));

    QVERIFY(DbConnection::deleteEvent(165));
    QCOMPARE(idsOf(DbConnection::searchEvents("Desa's", 1, 10)), QList<qint64>{166});
    // A missing ID still runs the statement; nothing else goes.
    QVERIFY(DbConnection::deleteEvent(9999));
    QCOMPARE(scalar("select count(*) from Events"), 164);
}

enum class Operation { Day, Range, Search, PageCount, Save, Delete };
Q_DECLARE_METATYPE(Operation)

void tst_Events::failuresAreReported_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("severity"); // -1: no report

    const int information = int(Reporter::Severity::Information);
    const int critical = int(Reporter::Severity::Critical);
    QTest::newRow("eventsOfDay") << Operation::Day << information;
    QTest::newRow("eventsInRange") << Operation::Range << information;
    QTest::newRow("searchEvents") << Operation::Search << critical;
    QTest::newRow("searchPageCount") << Operation::PageCount << critical;
    QTest::newRow("saveEvent insert") << Operation::Save << critical;
    QTest::newRow("deleteEvent") << Operation::Delete << -1;
}

void tst_Events::failuresAreReported()
{
    QFETCH(Operation, operation);
    QFETCH(int, severity);

    const SdDate day = dayOf(QDate(2011, 3, 5));
    QVERIFY(exec("drop table Events"));
    switch (operation) {
    case Operation::Day:
        QVERIFY(DbConnection::eventsOfDay(day).isEmpty());
        break;
    case Operation::Range:
        QVERIFY(DbConnection::eventsInRange(day, day.date().addDays(42)).isEmpty());
        break;
    case Operation::Search:
        QVERIFY(DbConnection::searchEvents("a", 1, 10).isEmpty());
        break;
    case Operation::PageCount:
        QCOMPARE(DbConnection::searchPageCount("a", 10), 0);
        break;
    case Operation::Save:
        QVERIFY(!DbConnection::saveEvent(namedEvent("Baru")));
        break;
    case Operation::Delete:
        QVERIFY(!DbConnection::deleteEvent(1));
        break;
    }

    if (severity < 0) {
        QVERIFY(m_reporter.titles.isEmpty());
        return;
    }
    QCOMPARE(m_reporter.titles, QStringList{"error"});
    QCOMPARE(int(m_reporter.severities.value(0)), severity);
    QVERIFY(!m_reporter.texts.value(0).isEmpty());
    m_reporter.clear();
}

void tst_Events::dayList_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<qint64>("id");      // one event expected on the day ...
    QTest::addColumn<QString>("name");   // ... shown with this name

    QTest::newRow("new year") << QDate(2011, 1, 1) << "1 Januari 2011" << TahunBaruId
                              << "Tahun Baru 2011";
    QTest::newRow("nyepi seed") << QDate(2011, 3, 5) << "5 Maret 2011" << NyepiId
                                << "Hari Raya Nyepi (Tahun Baru Caka 1933)";
    QTest::newRow("christmas") << QDate(2024, 12, 25) << "25 Desember 2024" << NatalId
                               << "Hari Raya Natal 2024";
    // Galungan of 2011: Buda Kliwon Dungulan, 210 days after 8 December 2010.
    QTest::newRow("galungan") << QDate(2011, 7, 6) << "6 Juli 2011" << GalunganId
                              << "Hari Raya Galungan";
}

void tst_Events::dayList()
{
    QFETCH(QDate, date);
    QFETCH(QString, dateText);
    QFETCH(qint64, id);
    QFETCH(QString, name);

    const SdDate day = dayOf(date);
    EventTableModel model;
    model.setDay(date.day(), date.month(), date.year());

    // One row per event that falls on the day, in ascending ID order.
    const QList<qint64> expected = idsFallingOn(allEvents(), day);
    QCOMPARE(model.rowCount(), int(expected.size()));
    QCOMPARE(model.columnCount(), 3);
    QList<qint64> shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(model.index(row, 0).data(), QVariant(row + 1));
        QCOMPARE(model.index(row, 1).data().toString(), dateText);
        const Event *event = model.eventAt(model.index(row, 2).data(Qt::UserRole).toInt());
        QVERIFY(event);
        shown.append(event->id());
        QCOMPARE(model.index(row, 2).data().toString(), expandPlaceholders(event->nama(), day));
    }
    QCOMPARE(shown, expected);

    const int row = rowOfEvent(model, id, [&](const QVariant &v) {
        const Event *e = model.eventAt(v.toInt());
        return e ? e->id() : -1;
    });
    QVERIFY(row >= 0);
    QCOMPARE(model.index(row, 2).data().toString(), name);

    // A refresh in day mode shows the same.
    model.refresh(false);
    QCOMPARE(model.rowCount(), int(expected.size()));
}

void tst_Events::monthList_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::newRow("January 2011") << 1 << 2011;
    QTest::newRow("March 2011, Nyepi") << 3 << 2011;
    QTest::newRow("February 2024, leap") << 2 << 2024;
    QTest::newRow("December 2011") << 12 << 2011;
    QTest::newRow("December 2030") << 12 << 2030;
}

void tst_Events::monthList()
{
    QFETCH(int, month);
    QFETCH(int, year);

    // An event on the last day of December shows in December's list.
    Event lastDay = namedEvent("Malam Tahun Baru $tahun");
    lastDay.setTanggalMasehi(31);
    lastDay.setBulanMasehi(12);
    QVERIFY(DbConnection::saveEvent(lastDay));

    EventTableModel model(month, year);
    const QList<Event> all = allEvents();

    struct Expected
    {
        QString date;
        QString name;
        qint64 id;
    };
    QList<Expected> expected;
    const QDate first(year, month, 1);
    for (QDate d = first; d.month() == month; d = d.addDays(1)) {
        const SdDate day = dayOf(d);
        // A day lists its rerainan, then memos, then normal events.
        for (int tipe : {Event::Rerainan, Event::Memo, Event::Normal}) {
            for (const Event &e : all) {
                int lunarMonth = -1;
                if (e.tipeEvent() == tipe && e.fallsOn(EventDay(day), &lunarMonth))
                    expected.append({QStringLiteral("%1 %2 %3")
                                         .arg(d.day())
                                         .arg(indonesianMonth(month))
                                         .arg(year),
                                     expandPlaceholders(e.nama(), day, lunarMonth), e.id()});
            }
        }
    }

    QCOMPARE(model.rowCount(), int(expected.size()));
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(model.index(row, 0).data(), QVariant(row + 1));
        QCOMPARE(model.index(row, 1).data().toString(), expected.at(row).date);
        QCOMPARE(model.index(row, 2).data().toString(), expected.at(row).name);
        QCOMPARE(model.eventAt(model.index(row, 0).data(Qt::UserRole).toInt())->id(),
                 expected.at(row).id);
    }
    if (month == 12) {
        QCOMPARE(model.index(model.rowCount() - 1, 1).data().toString(),
                 QStringLiteral("31 Desember %1").arg(year));
        QCOMPARE(model.index(model.rowCount() - 1, 2).data().toString(),
                 QStringLiteral("Malam Tahun Baru %1").arg(year));
    }

    // A day fill in between, then a month refresh: the month comes back.
    model.setDay(1, month, year);
    model.refresh(true);
    QCOMPARE(model.rowCount(), int(expected.size()));
}

void tst_Events::eventOnThreeDaysOfMonth()
{
    // Wuku and tri wara of a Sunday: that Sunday, Wednesday and Saturday.
    const SdDate sunday = dayOf(QDate(2011, 6, 12));
    QCOMPARE(sunday.date().dayOfWeek(), 7);
    Event e = namedEvent("Uji $saptaWara");
    e.setTipeLibur(Event::LiburLokal);
    e.setWuku(sunday.wuku());
    e.setTriWara(sunday.triWara());
    e.setBulanMasehi(6);
    QVERIFY(DbConnection::saveEvent(e));

    EventTableModel model;
    model.setMonth(6, 2011);
    QList<int> numbers;
    QStringList dates;
    QStringList names;
    int key = -1;
    for (int row = 0; row < model.rowCount(); ++row) {
        const int index = model.index(row, 0).data(Qt::UserRole).toInt();
        if (model.eventAt(index)->id() != 165)
            continue;
        QVERIFY(key == -1 || key == index); // one candidate, three rows
        key = index;
        numbers.append(model.index(row, 0).data().toInt());
        dates.append(model.index(row, 1).data().toString());
        names.append(model.index(row, 2).data().toString());
    }
    QCOMPARE(dates, (QStringList{"12 Juni 2011", "15 Juni 2011", "18 Juni 2011"}));
    QCOMPARE(names, (QStringList{"Uji Redite", "Uji Buda", "Uji Saniscara"}));
    QCOMPARE(numbers.size(), 3);
    QVERIFY(numbers.at(0) < numbers.at(1) && numbers.at(1) < numbers.at(2));
}

void tst_Events::dayListMarks_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("red");
    QTest::addColumn<QString>("icon"); // empty: none

    QTest::newRow("national holiday, rerainan") << QDate(2011, 3, 5) << NyepiId << true << true
                                                << ":/iconRerainanSmall.png";
    QTest::newRow("local holiday, rerainan") << QDate(2011, 7, 6) << GalunganId << true << false
                                             << ":/iconRerainanSmall.png";
    QTest::newRow("national holiday, normal") << QDate(2011, 1, 1) << TahunBaruId << true << true
                                              << "";
    // Row 165, stored by the test: a memo without a holiday.
    QTest::newRow("memo") << QDate(2011, 1, 1) << qint64(165) << false << false
                          << ":/iconMemoSmall.png";
    QTest::newRow("purnama, plain") << QDate(2011, 1, 19) << PurnamaId << false << false
                                    << ":/iconRerainanSmall.png";
}

void tst_Events::dayListMarks()
{
    QFETCH(QDate, date);
    QFETCH(qint64, id);
    QFETCH(bool, bold);
    QFETCH(bool, red);
    QFETCH(QString, icon);

    Event memo = namedEvent("Bayar listrik");
    memo.setTipeEvent(Event::Memo);
    memo.setTanggalMasehi(1);
    QVERIFY(DbConnection::saveEvent(memo));

    EventTableModel days;
    days.setDay(date.day(), date.month(), date.year());
    const int row = rowOfEvent(days, id, [&](const QVariant &v) {
        const Event *e = days.eventAt(v.toInt());
        return e ? e->id() : -1;
    });
    QVERIFY(row >= 0);

    // The catalogue row of the same event: its stored name is unique.
    EventConfTableModel catalog;
    catalog.search(days.eventAt(days.index(row, 0).data(Qt::UserRole).toInt())->nama());
    QCOMPARE(catalog.rowCount(), 1);
    QCOMPARE(catalog.index(0, 0).data(Qt::UserRole).toLongLong(), id);
    const int catalogRow = 0;

    // Day and month list: the date and name columns; catalogue: the name.
    const QList<QModelIndex> marked = {days.index(row, 1), days.index(row, 2),
                                       catalog.index(catalogRow, 1)};
    const QList<QModelIndex> plain = {days.index(row, 0), catalog.index(catalogRow, 0),
                                      catalog.index(catalogRow, 2)};
    for (const QModelIndex &index : marked) {
        const QVariant font = index.data(Qt::FontRole);
        QCOMPARE(font.isValid(), bold);
        if (bold)
            QVERIFY(font.value<QFont>().bold());
        const QVariant colour = index.data(Qt::ForegroundRole);
        QCOMPARE(colour.isValid(), red);
        if (red)
            QCOMPARE(colour.value<QColor>(), QColor(Qt::red));
    }
    for (const QModelIndex &index : plain) {
        QVERIFY(!index.data(Qt::FontRole).isValid());
        QVERIFY(!index.data(Qt::ForegroundRole).isValid());
        QVERIFY(!index.data(Qt::DecorationRole).isValid());
    }
    QVERIFY(!days.index(row, 1).data(Qt::DecorationRole).isValid());

    // The icon: name column of the day list and of the catalogue.
    for (const QModelIndex &index : {days.index(row, 2), catalog.index(catalogRow, 1)}) {
        const QVariant decoration = index.data(Qt::DecorationRole);
        if (icon.isEmpty())
            QVERIFY(!decoration.isValid());
        else
            QVERIFY(sameImage(decoration, qPrintable(icon)));
    }
    QVERIFY(!days.index(row, 0).data(Qt::ToolTipRole).isValid());
}

void tst_Events::catalogPaging()
{
    for (int i = 1; i <= 25; ++i)
        QVERIFY(DbConnection::saveEvent(namedEvent(QStringLiteral("Uji Katalog %1").arg(i))));

    EventConfTableModel catalog;
    QCOMPARE(catalog.currentPage(), 1);
    QCOMPARE(catalog.maxPage(), 1);
    QCOMPARE(catalog.rowCount(), 0);
    QSignalSpy pages(&catalog, &EventConfTableModel::pageChanged);

    const auto numbers = [&catalog] {
        QList<int> shown;
        for (int row = 0; row < catalog.rowCount(); ++row)
            shown.append(catalog.index(row, 0).data().toInt());
        return shown;
    };
    const auto range = [](int from, int to) {
        QList<int> list;
        for (int n = from; n <= to; ++n)
            list.append(n);
        return list;
    };

    catalog.search("uji KATALOG");
    QCOMPARE(pages.takeFirst(), (QVariantList{1, 3}));
    QCOMPARE(numbers(), range(1, 10));
    QCOMPARE(catalog.index(0, 1).data().toString(), QStringLiteral("Uji Katalog 1"));
    QCOMPARE(catalog.index(0, 0).data(Qt::UserRole).toLongLong(), qint64(165));
    QCOMPARE(catalog.eventAt(9)->nama(), QStringLiteral("Uji Katalog 10"));
    QVERIFY(!catalog.eventAt(10));

    catalog.goToPage(3);
    QCOMPARE(pages.takeFirst(), (QVariantList{3, 3}));
    QCOMPARE(numbers(), range(21, 25));
    QCOMPARE(catalog.index(4, 2).data().toString(), QStringLiteral("Uji Katalog 25"));

    // Beyond the last page: clamped to it.
    catalog.goToPage(5);
    QCOMPARE(pages.takeFirst(), (QVariantList{3, 3}));
    QCOMPARE(catalog.currentPage(), 3);

    // Page 0: nothing happens.
    catalog.goToPage(0);
    QVERIFY(pages.isEmpty());
    QCOMPARE(catalog.currentPage(), 3);
    QCOMPARE(numbers(), range(21, 25));

    // refresh() repeats the page; a new row moves the count on.
    QVERIFY(DbConnection::saveEvent(namedEvent("Uji Katalog 26")));
    catalog.refresh();
    QCOMPARE(pages.takeFirst(), (QVariantList{3, 3}));
    QCOMPARE(numbers(), range(21, 26));

    // A search without resetting keeps the page; the default resets it.
    catalog.search("katalog 2", false);
    QCOMPARE(pages.takeFirst(), (QVariantList{3, 1}));
    QCOMPARE(catalog.rowCount(), 0);
    catalog.search("katalog 2");
    QCOMPARE(pages.takeFirst(), (QVariantList{1, 1}));
    QCOMPARE(catalog.rowCount(), 8); // 2, 20..26

    catalog.clear();
    QCOMPARE(pages.takeFirst(), (QVariantList{1, 1}));
    QCOMPARE(catalog.rowCount(), 0);
    QCOMPARE(catalog.currentPage(), 1);
    QVERIFY(!catalog.eventAt(0));
}

void tst_Events::catalogShowsStoredNames()
{
    const SdDate day = dayOf(QDate(2011, 1, 19));
    QVERIFY(day.isPurnama());

    EventConfTableModel catalog;
    catalog.search("Purnama");
    QCOMPARE(catalog.rowCount(), 1);
    QCOMPARE(catalog.index(0, 1).data().toString(), QStringLiteral("Purnama Sasih $sasihBulan"));
    QCOMPARE(catalog.index(0, 2).data().toString(), QStringLiteral("Purnama"));

    EventTableModel days;
    days.setDay(19, 1, 2011);
    const int row = rowOfEvent(days, PurnamaId, [&](const QVariant &v) {
        return days.eventAt(v.toInt())->id();
    });
    QVERIFY(row >= 0);
    QCOMPARE(days.index(row, 2).data().toString(),
             QStringLiteral("Purnama Sasih ") + sasihName(day.sasihMonth2() > 0 ? day.sasihMonth2()
                                                                               : day.sasihMonth()));
    QVERIFY(!days.index(row, 2).data().toString().contains('$'));
}

void tst_Events::catalogAfterCountError()
{
    EventConfTableModel catalog;
    catalog.search("Hari");
    QCOMPARE(catalog.currentPage(), 1);
    QVERIFY(catalog.maxPage() > 1);
    QSignalSpy pages(&catalog, &EventConfTableModel::pageChanged);

    QVERIFY(exec("drop table Events"));
    // The count fails: no page can be reached, no signal.
    catalog.goToPage(2);
    QVERIFY(pages.isEmpty());
    QCOMPARE(catalog.maxPage(), 0);
    QCOMPARE(catalog.currentPage(), 1);

    catalog.search("Hari", false);
    QCOMPARE(pages.takeFirst(), (QVariantList{1, 0}));
    QCOMPARE(catalog.rowCount(), 0);
    QVERIFY(m_reporter.titles.size() >= 2);
    m_reporter.clear();
}

void tst_Events::headersAndInvalidIndexes()
{
    EventTableModel days;
    days.setDay(5, 3, 2011);
    EventConfTableModel catalog;
    catalog.search(QString());

    const QStringList dayHeaders = {"No", "Tanggal", "Event"};
    const QStringList catalogHeaders = {"No", "Event", "Deskripsi"};
    for (int section = 0; section < 3; ++section) {
        QCOMPARE(days.headerData(section, Qt::Horizontal).toString(), dayHeaders.at(section));
        QCOMPARE(catalog.headerData(section, Qt::Horizontal).toString(),
                 catalogHeaders.at(section));
        QVERIFY(!days.headerData(section, Qt::Vertical).isValid());
        QVERIFY(!catalog.headerData(section, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
    QVERIFY(!days.headerData(3, Qt::Horizontal).isValid());

    for (const QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(&days),
                                            static_cast<QAbstractItemModel *>(&catalog)}) {
        QVERIFY(model->rowCount() > 0);
        QVERIFY(!model->data(QModelIndex()).isValid());
        QVERIFY(!model->index(model->rowCount(), 0).data().isValid());
        QVERIFY(!model->index(0, 3).data().isValid());
        QCOMPARE(model->columnCount(), 3);
        // Flat tables: an item has no children.
        QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    }
    // An index of another model is refused.
    QVERIFY(!days.data(catalog.index(0, 1)).isValid());
    QVERIFY(!days.eventAt(-1));
    QVERIFY(!days.eventAt(1000));
}

QTEST_MAIN(tst_Events)
#include "tst_events.moc"

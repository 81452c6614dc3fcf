#include "storage/dbconnection.h"
#include "storage/installation.h"
#include "eventrecord/event.h"
#include "export/icsexport.h"
#include "tests/support/recordingreporter.h"
#include "tests/support/temphome.h"
#include "storage/reckoner.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <libical/ical.h>

#include <memory>

namespace {

// One VEVENT as it came back from the parser.
struct Entry
{
    QString uid;
    QDate date;
    QDate end;
    QString summary;
    QString description;
    QStringList categories;
    bool transparent = false;
};

QDate dateOf(const icaltimetype &time)
{
    return time.is_date ? QDate(time.year, time.month, time.day) : QDate();
}

// The entries of an iCalendar text, parsed by libical; empty when it does
// not parse as one VCALENDAR.
QList<Entry> parse(const QByteArray &text)
{
    icalcomponent *calendar = icalparser_parse_string(text.constData());
    QList<Entry> entries;
    if (!calendar || icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
        if (calendar)
            icalcomponent_free(calendar);
        return entries;
    }
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        Entry entry;
        entry.uid = QString::fromUtf8(icalcomponent_get_uid(c));
        entry.date = dateOf(icalcomponent_get_dtstart(c));
        entry.end = dateOf(icalcomponent_get_dtend(c));
        entry.summary = QString::fromUtf8(icalcomponent_get_summary(c));
        if (const char *description = icalcomponent_get_description(c))
            entry.description = QString::fromUtf8(description);
        for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_CATEGORIES_PROPERTY); p;
             p = icalcomponent_get_next_property(c, ICAL_CATEGORIES_PROPERTY))
            entry.categories << QString::fromUtf8(icalproperty_get_categories(p));
        icalproperty *transp = icalcomponent_get_first_property(c, ICAL_TRANSP_PROPERTY);
        entry.transparent = transp && icalproperty_get_transp(transp) == ICAL_TRANSP_TRANSPARENT;
        entries << entry;
    }
    icalcomponent_free(calendar);
    return entries;
}

QByteArray exported(const QDate &from, const QDate &to,
                    IcsExport::Scope scope = IcsExport::Scope::AllEvents, bool days = false)
{
    IcsExport ics(from, to);
    ics.setScope(scope);
    ics.setDayEntries(days);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return ics.write(buffer) ? buffer.data() : QByteArray();
}

bool hasEntry(const QList<Entry> &entries, const QDate &date, const QString &summary)
{
    for (const Entry &entry : entries)
        if (entry.date == date && entry.summary == summary)
            return true;
    return false;
}

} // namespace

class tst_IcsExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void linesAreFoldedWithCrLf();
    void holyDaysOn2026();
    void textsComeBackUnchanged();
    void uidsAreUniqueAndStable();
    void nationalHolidaysAndCutiBersama();
    void scopes_data();
    void scopes();
    void oneDayEntryADay();
    void progressAndStop();
    void unwritableFile();

private:
    std::unique_ptr<QTemporaryDir> m_home;
    RecordingReporter m_reporter;
    qint64 m_ownId = 0;
};

// A name and description holding what iCalendar must escape or fold.
const QString AwkwardName = QStringLiteral("Odalan, Pura; Desa\nBaru \u00c7aka $tahun");
const QString AwkwardDescription =
    QStringLiteral("Banten: canang, pejati; \"sesari\"\\ \u00c7\n") + QString(60, QChar(0x00c7));

void tst_IcsExport::initTestCase()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    testhome::useHome(m_home->path());
    Reporter::install(&m_reporter);
    QVERIFY(DbConnection::instance().isOpen());

    Event own;
    own.setNama(AwkwardName);
    own.setDeskripsi(AwkwardDescription);
    own.setTipeEvent(Event::Memo);
    own.setTipeLibur(Event::TidakLibur);
    own.setTanggalMasehi(9);
    own.setBulanMasehi(5);
    QVERIFY(DbConnection::saveEvent(own));
    QSqlQuery last;
    QVERIFY(last.exec("select max(ID) from Events") && last.next());
    m_ownId = last.value(0).toLongLong();
    QVERIFY(m_ownId > 164);
}

void tst_IcsExport::cleanupTestCase()
{
    QVERIFY(m_reporter.titles.isEmpty());
    Reporter::install(nullptr);
    testhome::useHome(QString());
}

// RFC 5545 3.1: lines of at most 75 octets, each ending in CRLF, long
// ones folded without splitting a UTF-8 character.
void tst_IcsExport::linesAreFoldedWithCrLf()
{
    const QByteArray text =
        exported(QDate(2026, 1, 1), QDate(2026, 12, 31), IcsExport::Scope::AllEvents, true);
    QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(text.endsWith("END:VCALENDAR\r\n"));
    QVERIFY(text.contains("VERSION:2.0\r\n"));
    QVERIFY(text.contains("PRODID:"));
    int folded = 0;
    const QList<QByteArray> lines = text.split('\n');
    QVERIFY(lines.last().isEmpty());
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        QVERIFY2(line.endsWith('\r'), line.constData());
        QVERIFY2(line.size() - 1 <= 75, line.constData());
        QVERIFY(!line.chopped(1).contains('\r'));
        // A folded line goes on after one space; the cut never splits a
        // character, so every line is valid UTF-8 on its own.
        if (line.startsWith(' '))
            ++folded;
        QVERIFY(QString::fromUtf8(line).toUtf8() == line);
        QVERIFY2(!QString::fromUtf8(line).contains(QChar::ReplacementCharacter), line.constData());
    }
    QVERIFY(folded > 0); // the long description is folded
    QVERIFY(!parse(text).isEmpty());
}

// Galungan falls on Buda Kliwon Dungulan, once in 2026 (17 June; the one
// before is 19 November 2025), and Kuningan ten days later.
void tst_IcsExport::holyDaysOn2026()
{
    const QList<Entry> entries = parse(exported(QDate(2026, 1, 1), QDate(2026, 12, 31)));
    QVERIFY(hasEntry(entries, QDate(2026, 6, 17), "Hari Raya Galungan"));
    QVERIFY(hasEntry(entries, QDate(2026, 6, 27), "Hari Raya Kuningan"));
    int galungan = 0;
    for (const Entry &entry : entries) {
        QCOMPARE(entry.end, entry.date.addDays(1));
        QVERIFY(entry.transparent);
        if (entry.summary == "Hari Raya Galungan") {
            ++galungan;
            QVERIFY(entry.categories.contains("Rerainan/Hari Raya"));
            QCOMPARE(entry.categories.size(), 2);
        }
        QVERIFY2(!entry.summary.contains('$'), qPrintable(entry.summary));
    }
    QCOMPARE(galungan, 1);
}

void tst_IcsExport::textsComeBackUnchanged()
{
    const QList<Entry> entries =
        parse(exported(QDate(2026, 5, 9), QDate(2027, 5, 9), IcsExport::Scope::OwnEvents));
    QCOMPARE(entries.size(), 2);
    for (const Entry &entry : entries) {
        QCOMPARE(entry.summary, QString(AwkwardName).replace("$tahun",
                                                            QString::number(entry.date.year())));
        QCOMPARE(entry.description, AwkwardDescription);
        QCOMPARE(entry.categories, (QStringList{"Memo", "Tidak Libur"}));
        // Own events carry this installation's ID.
        QCOMPARE(entry.uid, QStringLiteral("event-%1-%2@%3.sundrela-rididiri")
                                .arg(m_ownId)
                                .arg(entry.date.toString("yyyyMMdd"), installationId()));
    }
}

// The same event on the same day has the same UID in every export, so a
// calendar updates its entry instead of adding another.
void tst_IcsExport::uidsAreUniqueAndStable()
{
    const QDate from(2025, 12, 1), to(2027, 1, 31);
    const QList<Entry> first = parse(exported(from, to, IcsExport::Scope::AllEvents, true));
    const QList<Entry> second = parse(exported(from, to, IcsExport::Scope::AllEvents, true));
    QVERIFY(first.size() > 400);
    QCOMPARE(first.size(), second.size());
    QSet<QString> uids;
    for (int i = 0; i < first.size(); ++i) {
        QVERIFY2(!uids.contains(first.at(i).uid), qPrintable(first.at(i).uid));
        uids.insert(first.at(i).uid);
        QCOMPARE(second.at(i).uid, first.at(i).uid);
        QCOMPARE(second.at(i).summary, first.at(i).summary);
    }
    // A shorter range gives the same UIDs for its days.
    for (const Entry &entry : parse(exported(QDate(2026, 3, 1), QDate(2026, 3, 31))))
        QVERIFY(uids.contains(entry.uid));
}

// The holidays of the decree table go out once each, with UIDs of their
// own that stay the same from export to export; Natal is the default row's.
void tst_IcsExport::nationalHolidaysAndCutiBersama()
{
    const QDate from(2026, 1, 1), to(2026, 12, 31);
    const QList<Entry> entries = parse(exported(from, to, IcsExport::Scope::HolyDaysAndHolidays));
    const QList<Entry> again = parse(exported(from, to, IcsExport::Scope::HolyDaysAndHolidays));
    QCOMPARE(entries.size(), again.size());
    // 21 March 2026: Idul Fitri 1447 by SKB 1497/2025; 24 December: cuti bersama.
    const auto find = [&entries](const QString &uid) {
        for (const Entry &entry : entries)
            if (entry.uid == uid)
                return entry;
        return Entry();
    };
    const Entry fitri = find("holiday-idul-fitri-20260321@sundrela-rididiri");
    QCOMPARE(fitri.summary, QString("Hari Raya Idul Fitri"));
    QCOMPARE(fitri.categories, QStringList{"Libur Nasional"});
    QVERIFY(fitri.description.contains("1497/2025"));
    const Entry cuti = find("holiday-cuti-natal-20261224@sundrela-rididiri");
    QCOMPARE(cuti.summary, QString("Cuti Bersama Hari Raya Natal"));
    QCOMPARE(cuti.categories, QStringList{"Cuti Bersama"});
    int natal = 0;
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(again.at(i).uid, entries.at(i).uid);
        if (entries.at(i).date == QDate(2026, 12, 25) && entries.at(i).summary.startsWith("Hari Raya Natal"))
            ++natal;
    }
    QCOMPARE(natal, 1);

    // Without cuti bersama, the same entries less those.
    IcsExport ics(from, to);
    ics.setScope(IcsExport::Scope::HolyDaysAndHolidays);
    ics.setCutiBersama(false);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(ics.write(buffer));
    int cutiCount = 0;
    for (const Entry &entry : entries)
        cutiCount += entry.categories.contains("Cuti Bersama");
    QCOMPARE(cutiCount, 8); // SKB 1497/2025: eight days of cuti bersama
    const QList<Entry> without = parse(buffer.data());
    QCOMPARE(without.size(), entries.size() - cutiCount);
    for (const Entry &entry : without)
        QVERIFY(!entry.categories.contains("Cuti Bersama"));

    // A reckoned year says so.
    const QList<Entry> later = parse(exported(QDate(2031, 1, 1), QDate(2031, 12, 31)));
    QVERIFY(hasEntry(later, QDate(2031, 4, 11), "Wafat Yesus Kristus (perkiraan)")); // Easter 2031: 13 April
}

void tst_IcsExport::scopes_data()
{
    QTest::addColumn<IcsExport::Scope>("scope");
    QTest::newRow("all") << IcsExport::Scope::AllEvents;
    QTest::newRow("holy days and holidays") << IcsExport::Scope::HolyDaysAndHolidays;
    QTest::newRow("own events") << IcsExport::Scope::OwnEvents;
}

// Each scope keeps exactly the entries of the full export that it names.
void tst_IcsExport::scopes()
{
    QFETCH(IcsExport::Scope, scope);
    const QDate from(2026, 1, 1), to(2026, 12, 31);
    const QList<Entry> all = parse(exported(from, to));
    const QList<Entry> some = parse(exported(from, to, scope));
    QStringList expected;
    for (const Entry &entry : all) {
        const qint64 id = entry.uid.section('-', 1, 1).toLongLong();
        const bool holy = entry.categories.contains("Rerainan/Hari Raya")
            || entry.categories.contains("Libur Lokal")
            || entry.categories.contains("Libur Nasional")
            || entry.categories.contains("Cuti Bersama");
        const bool keep = scope == IcsExport::Scope::AllEvents
            || (scope == IcsExport::Scope::OwnEvents ? id > 164 : holy);
        if (keep)
            expected << entry.uid;
    }
    QStringList found;
    for (const Entry &entry : some)
        found << entry.uid;
    QCOMPARE(found, expected);
    QVERIFY(!found.isEmpty());
    if (scope != IcsExport::Scope::AllEvents)
        QVERIFY(found.size() < all.size());
}

// With day entries, every day of the range has exactly one, naming its
// Balinese date.
void tst_IcsExport::oneDayEntryADay()
{
    const QDate from(2019, 12, 25), to(2021, 1, 5); // a leap year, two Saka years
    const QList<Entry> entries = parse(exported(from, to, IcsExport::Scope::AllEvents, true));
    QHash<QDate, int> perDay;
    for (const Entry &entry : entries)
        if (entry.uid.startsWith("day-"))
            ++perDay[entry.date];
    QCOMPARE(perDay.size(), from.daysTo(to) + 1);
    for (QDate d = from; d <= to; d = d.addDays(1))
        QCOMPARE(perDay.value(d), 1);

    // Buda Kliwon Dungulan 2011-07-06 is penanggal 6 of Kasa, Saka 1933;
    // 2020-03-24 joins panglong 15 of Kasanga and penanggal 1 of Kadasa; the
    // year turns the next day, on Nyepi.
    const QList<Entry> galungan = parse(
        exported(QDate(2011, 7, 6), QDate(2011, 7, 6), IcsExport::Scope::OwnEvents, true));
    QCOMPARE(galungan.size(), 1);
    QCOMPARE(galungan.first().summary,
             QStringLiteral("Buda Kliwon Dungulan, Penanggal 6 Sasih Kasa \u00c7aka 1933"));
    bool tawur = false;
    for (const Entry &entry : entries)
        if (entry.uid == "day-20200324@sundrela-rididiri")
            tawur = entry.summary
                == QStringLiteral("Anggara Wage Pahang, Panglong 15/Penanggal 1 Sasih Kadasa "
                                  "\u00c7aka 1941");
    QVERIFY(tawur);
}

void tst_IcsExport::progressAndStop()
{
    IcsExport ics(QDate(2000, 1, 1), QDate(2002, 12, 31));
    QList<qint64> told;
    qint64 total = 0;
    ics.setProgress([&](qint64 done, qint64 all) {
        told << done;
        total = all;
        return true;
    });
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(ics.write(buffer));
    QCOMPARE(total, qint64(1096));
    QCOMPARE(told.first(), qint64(0));
    QCOMPARE(told.last(), total);
    QVERIFY(std::is_sorted(told.begin(), told.end()));
    QVERIFY(told.size() > 12);

    // Stopped half way, a file export leaves no file behind.
    QTemporaryDir dir;
    const QString path = dir.filePath("stopped.ics");
    ics.setProgress([](qint64 done, qint64 all) { return done < all / 2; });
    QVERIFY(!ics.writeFile(path));
    QVERIFY(!QFile::exists(path));
    ics.setProgress({});
    QVERIFY(ics.writeFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(parse(file.readAll()).size(), parse(buffer.data()).size());
}

void tst_IcsExport::unwritableFile()
{
    IcsExport ics(QDate(2026, 1, 1), QDate(2026, 1, 31));
    QVERIFY(!ics.writeFile(m_home->filePath("no-such-folder/out.ics")));
    QVERIFY(!ics.errorString().isEmpty());
}

QTEST_GUILESS_MAIN(tst_IcsExport)
#include "tst_icsexport.moc"

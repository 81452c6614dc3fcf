// Reminders: the plan of a year against a plain sweep of the default rules,
// published holy days, an own event's choice, the schedule that hands out
// each reminder once, the table beside Events, the VALARMs read by libical.

#include "events/dayevents.h"
#include "eventrecord/event.h"
#include "export/icsexport.h"
#include "reminders/desktopnotifier.h"
#include "reminders/remindernotice.h"
#include "reminders/reminderplan.h"
#include "reminders/reminderscheduler.h"
#include "storage/datafolder.h"
#include "storage/dbconnection.h"
#include "storage/reckoner.h"
#include "storage/remindertable.h"
#include "tests/support/homedatabase.h"

#include <QBuffer>
#include <QSet>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <libical/ical.h>

namespace {

// What the sweep and the plan both give: when, which day, which name.
using Flat = std::tuple<QDateTime, QDate, QString>;

QSet<QString> flatten(const QList<Reminder> &reminders)
{
    QSet<QString> out;
    for (const Reminder &r : reminders)
        for (const QString &name : r.names)
            out.insert(r.at.toString(Qt::ISODate) + ' ' + r.date.toString(Qt::ISODate) + ' ' + name);
    return out;
}

QList<Reminder> planOf(const QDateTime &after, const QDateTime &until)
{
    DayEvents events(Reckoner::day(after.date()), until.date().addDays(ReminderRules::MaxDaysBefore));
    return ReminderPlan::load(settingsFilePath()).between(events, after, until);
}

Event ownEventOn(const QDate &date, const QString &name)
{
    Event e;
    e.setNama(name);
    e.setDeskripsi(QString());
    e.setTipeEvent(Event::Normal);
    e.setTipeLibur(Event::TidakLibur);
    e.setTanggalMasehi(date.day());
    e.setBulanMasehi(date.month());
    e.setTahunMasehi(date.year());
    return e;
}

} // namespace

class tst_Reminders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_db.open()); }
    void yearMatchesPlainSweep();
    void publishedHolyDays_data();
    void publishedHolyDays();
    void ownEventChoice_data();
    void ownEventChoice();
    void scheduleHandsOutOnce();
    void eventsColumnsUnchangedAndTableAdded();
    void valarmReadByLibical();
    void noticeIsPlainText();

private:
    testhome::HomeDatabase m_db;
};

// The defaults written out again: the six great holy days (Galungan,
// Kuningan, Pagerwesi, Nyepi, Siwaratri, Saraswati) at 18:00 the day before
// and 06:00 on the day; other holidays at 18:00 the day before; purnama,
// tilem, other rerainan and observances never.
void tst_Reminders::yearMatchesPlainSweep()
{
    const QDate first(2026, 1, 1), last(2026, 12, 31);
    const QSet<qint64> great{105, 109, 111, 112, 113, 115};
    QSet<QString> sweep;
    for (QDate d = first; d <= last.addDays(1); d = d.addDays(1)) {
        for (const DayEventItem &item : DayEvents::ofDay(Reckoner::day(d)).items()) {
            QList<QDateTime> ats;
            if (great.contains(item.event.id()))
                ats = {QDateTime(d.addDays(-1), QTime(18, 0)), QDateTime(d, QTime(6, 0))};
            else if (item.name.startsWith("Purnama Sasih") || item.name.startsWith("Tilem Sasih"))
                ats = {};
            else if (item.event.tipeLibur() == 2 || item.event.tipeLibur() == 3)
                ats = {QDateTime(d.addDays(-1), QTime(18, 0))};
            for (const QDateTime &at : ats)
                if (at.date() >= first && at.date() <= last)
                    sweep.insert(at.toString(Qt::ISODate) + ' ' + d.toString(Qt::ISODate) + ' ' + item.name);
        }
    }
    const QList<Reminder> plan =
        planOf(first.startOfDay().addMSecs(-1), last.addDays(1).startOfDay().addMSecs(-1));
    qInfo("reminders in 2026 with the defaults: %lld notices, %lld names",
          qlonglong(plan.size()), qlonglong(sweep.size()));
    QVERIFY(!sweep.isEmpty());
    QCOMPARE(flatten(plan), sweep);
}

void tst_Reminders::publishedHolyDays_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("name");
    // Nyepi, Saka 1948: the government's list of holidays for 2026.
    QTest::newRow("Nyepi 2026-03-19") << QDate(2026, 3, 19) << "Hari Raya Nyepi (Tahun Baru Caka 1948)";
    // Galungan and Kuningan of November 2025, as Bali's calendars print them.
    QTest::newRow("Galungan 2025-11-19") << QDate(2025, 11, 19) << "Hari Raya Galungan";
    QTest::newRow("Kuningan 2025-11-29") << QDate(2025, 11, 29) << "Hari Raya Kuningan";
}

void tst_Reminders::publishedHolyDays()
{
    QFETCH(QDate, day);
    QFETCH(QString, name);
    const QList<Reminder> plan = planOf(day.addDays(-2).startOfDay(), day.addDays(1).startOfDay());
    const QSet<QString> flat = flatten(plan);
    QVERIFY(flat.contains(QDateTime(day.addDays(-1), QTime(18, 0)).toString(Qt::ISODate) + ' '
                          + day.toString(Qt::ISODate) + ' ' + name));
    QVERIFY(flat.contains(QDateTime(day, QTime(6, 0)).toString(Qt::ISODate) + ' '
                          + day.toString(Qt::ISODate) + ' ' + name));
}

void tst_Reminders::ownEventChoice_data()
{
    QTest::addColumn<bool>("followKind");
    QTest::addColumn<int>("daysBefore");
    QTest::addColumn<QDateTime>("expected"); // invalid: never reminded
    QTest::newRow("2 days before at 09:30") << false << 2 << QDateTime(QDate(2026, 3, 23), QTime(9, 30));
    QTest::newRow("on the day at 09:30") << false << 0 << QDateTime(QDate(2026, 3, 25), QTime(9, 30));
    QTest::newRow("none") << false << int(EventReminder::None) << QDateTime();
    QTest::newRow("no choice: own events a day before at 18:00")
        << true << 0 << QDateTime(QDate(2026, 3, 24), QTime(18, 0));
}

void tst_Reminders::ownEventChoice()
{
    QFETCH(bool, followKind);
    QFETCH(int, daysBefore);
    QFETCH(QDateTime, expected);
    const QString name = QStringLiteral("Metatah %1").arg(QTest::currentDataTag());
    QVERIFY(DbConnection::saveEvent(ownEventOn(QDate(2026, 3, 25), name)));
    const qint64 id = ReminderTable::lastInsertedId(DbConnection::instance());
    QVERIFY(id > 164);
    QVERIFY(ReminderTable::write(DbConnection::instance(), id, {daysBefore, QTime(9, 30)}, followKind));

    QList<QDateTime> ats;
    for (const Reminder &r : planOf(QDateTime(QDate(2026, 3, 15), QTime()), QDate(2026, 3, 26).startOfDay()))
        if (r.names.contains(name)) {
            QCOMPARE(r.date, QDate(2026, 3, 25));
            QCOMPARE(r.kind, ReminderKind::Own);
            ats.append(r.at);
        }
    QCOMPARE(ats, expected.isValid() ? QList<QDateTime>{expected} : QList<QDateTime>{});
    DbConnection::deleteEvent(id);
}

void tst_Reminders::scheduleHandsOutOnce()
{
    QDateTime now;
    auto scheduler = [&now](QObject *parent) {
        auto *s = new ReminderScheduler(&planOf, settingsFilePath(), parent);
        s->setClock([&now] { return now; });
        return s;
    };
    QObject owner;
    // The evening before Nyepi 2026, first start ever.
    now = QDateTime(QDate(2026, 3, 18), QTime(19, 0));
    ReminderScheduler *first = scheduler(&owner);
    QSignalSpy firstDue(first, &ReminderScheduler::due);
    first->start();
    QCOMPARE(firstDue.size(), 1);
    const auto dueNow = firstDue.at(0).at(0).value<QList<Reminder>>();
    QCOMPARE(dueNow.size(), 1);
    QVERIFY(dueNow.first().names.first().startsWith("Hari Raya Nyepi"));
    QVERIFY(firstDue.at(0).at(1).toBool()); // due at 18:00, an hour ago
    // Whatever comes next, the timer wakes within a minute.
    QVERIFY(first->nextWakeMs() >= 0 && first->nextWakeMs() <= ReminderScheduler::MaxWakeMs);

    // A restart the same evening.
    now = QDateTime(QDate(2026, 3, 18), QTime(19, 30));
    ReminderScheduler *second = scheduler(&owner);
    QSignalSpy secondDue(second, &ReminderScheduler::due);
    second->start();
    QCOMPARE(secondDue.size(), 0);

    // Three days later: the morning of Nyepi, the eve of Ngembak Geni and
    // the eve of Idul Fitri (21 March 2026, SKB 1497/2025), at once.
    now = QDateTime(QDate(2026, 3, 21), QTime(10, 0));
    ReminderScheduler *third = scheduler(&owner);
    QSignalSpy thirdDue(third, &ReminderScheduler::due);
    third->start();
    QCOMPARE(thirdDue.size(), 1);
    const auto missed = thirdDue.at(0).at(0).value<QList<Reminder>>();
    QCOMPARE(missed.size(), 3);
    QCOMPARE(missed.at(0).at, QDateTime(QDate(2026, 3, 19), QTime(6, 0)));
    QCOMPARE(missed.at(1).names, QStringList{"Ngembak Geni"});
    QCOMPARE(missed.at(2).date, QDate(2026, 3, 21));
    QCOMPARE(missed.at(2).names, QStringList{"Hari Raya Idul Fitri"});

    // The clock set back a day: nothing is handed out a second time.
    now = QDateTime(QDate(2026, 3, 19), QTime(5, 0));
    third->check();
    now = QDateTime(QDate(2026, 3, 19), QTime(20, 0));
    third->check();
    QCOMPARE(thirdDue.size(), 1);
}

void tst_Reminders::eventsColumnsUnchangedAndTableAdded()
{
    const QStringList expected{"ID", "Nama", "Deskripsi", "TipeEvent", "TipeLibur", "TanggalMasehi",
                               "BulanMasehi", "TahunMasehi", "EkaWara", "DwiWara", "TriWara",
                               "CaturWara", "PancaWara", "SadWara", "SaptaWara", "AstaWara",
                               "SangaWara", "DasaWara", "Wuku", "TanggalCaka", "TipeCaka",
                               "BulanCaka", "TahunCaka"};
    QStringList columns;
    QSqlQuery info(DbConnection::instance());
    QVERIFY(info.exec("PRAGMA table_info(Events)"));
    while (info.next())
        columns << info.value(1).toString();
    QCOMPARE(columns, expected);

    // A file from before reminders gets the table when it is opened.
    QSqlQuery drop(DbConnection::instance());
    QVERIFY(drop.exec("DROP TABLE Reminders"));
    drop.finish();
    DbConnection::release();
    QVERIFY(DbConnection::instance().isOpen());
    QSqlQuery exists(DbConnection::instance());
    QVERIFY(exists.exec(ReminderTable::Exists));
    QVERIFY(exists.next());
}

void tst_Reminders::valarmReadByLibical()
{
    IcsExport ics(QDate(2026, 3, 19), QDate(2026, 3, 19));
    ics.setScope(IcsExport::Scope::HolyDaysAndHolidays);
    ics.setAlarms(ReminderPlan::load(settingsFilePath()).alarmMinutes());
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(ics.write(buffer));
    icalcomponent *calendar = icalparser_parse_string(buffer.data().constData());
    QVERIFY(calendar);
    QList<int> triggers;
    for (icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (!QByteArray(icalcomponent_get_summary(event)).startsWith("Hari Raya Nyepi"))
            continue;
        for (icalcomponent *alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
             alarm; alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
            icalproperty *action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
            QVERIFY(action);
            QCOMPARE(icalproperty_get_action(action), ICAL_ACTION_DISPLAY);
            icalproperty *trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
            QVERIFY(trigger);
            triggers << icaldurationtype_as_int(icalproperty_get_trigger(trigger).duration);
        }
    }
    icalcomponent_free(calendar);
    // 18:00 the evening before and 06:00 on the day, from the all-day start.
    QCOMPARE(triggers, (QList<int>{-6 * 3600, 6 * 3600}));
}

void tst_Reminders::noticeIsPlainText()
{
    QCOMPARE(DesktopNotifier::bodyFor("Pura <Dalem> & Puseh", true), QString("Pura &lt;Dalem&gt; &amp; Puseh"));
    QCOMPARE(DesktopNotifier::bodyFor("Pura <Dalem> & Puseh", false), QString("Pura <Dalem> & Puseh"));
    const Reminder reminder{QDateTime(QDate(2026, 3, 18), QTime(18, 0)), QDate(2026, 3, 19),
                            ReminderKind::HolyDay, {"<b>Nyepi</b>"}};
    const ReminderNotice notice = ReminderNotice::of({reminder}, QDate(2026, 3, 18), false);
    QCOMPARE(notice.title, QString("Besok: Kamis, 19 Maret 2026"));
    QCOMPARE(notice.body, QString("<b>Nyepi</b>"));
    QCOMPARE(notice.day, QDate(2026, 3, 19));
}

QTEST_GUILESS_MAIN(tst_Reminders)
#include "tst_reminders.moc"

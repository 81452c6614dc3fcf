// Publishing that other servers and clients can trust: the same rules
// against Radicale and Xandikos started on 127.0.0.1 and read back by
// python3-caldav, and a hostile server (support/hostile_dav.py) for what a
// careful tester tried: a redirect and a link to another origin, a server
// that drips, forged calendar names. The requests each publish cost are
// printed (qInfo) as the figures of the closing note.

#include "caldav/caldavaccount.h"
#include "caldav/caldavpublisher.h"
#include "caldav/sentrecord.h"
#include "export/icsexport.h"
#include "storage/datafolder.h"
#include "storage/dbconnection.h"
#include "storage/installation.h"
#include "tests/support/hostileserver.h"
#include "tests/support/radicaleserver.h"
#include "tests/support/temphome.h"
#include "tests/support/xandikosserver.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <libical/ical.h>

#include <memory>

namespace {

constexpr char Password[] = "rahasia";
constexpr int PublishWaitMs = 900000; // a thousand PUTs on a busy machine

// uid -> "YYYY-MM-DD SUMMARY"
using Entries = QMap<QString, QString>;

void addEntries(const QByteArray &text, Entries &entries)
{
    icalcomponent *calendar = icalparser_parse_string(text.constData());
    QVERIFY(calendar);
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(c);
        entries.insert(QString::fromUtf8(icalcomponent_get_uid(c)),
                       QDate(start.year, start.month, start.day).toString(Qt::ISODate) + ' '
                           + QString::fromUtf8(icalcomponent_get_summary(c)));
    }
    icalcomponent_free(calendar);
}

QByteArray python(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral(SD_CALDAV_CLIENT)} + arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    if (process.exitCode() != 0)
        qWarning() << process.readAllStandardError();
    return process.exitCode() == 0 ? process.readAllStandardOutput().trimmed() : QByteArray();
}

QByteArray exportText(IcsExport::Scope scope, const QDate &first, const QDate &last)
{
    IcsExport ics(first, last);
    ics.setScope(scope);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ics.write(buffer);
    return buffer.data();
}

Entries exported(IcsExport::Scope scope, const QDate &first, const QDate &last)
{
    Entries entries;
    addEntries(exportText(scope, first, last), entries);
    return entries;
}

qint64 addOwnEvent(const QString &nama, int day, int month)
{
    Event event;
    event.setNama(nama);
    event.setTipeEvent(Event::Normal);
    event.setTipeLibur(Event::TidakLibur);
    event.setTanggalMasehi(day);
    event.setBulanMasehi(month);
    DbConnection::saveEvent(event);
    QSqlQuery last(QStringLiteral("select max(ID) from Events"));
    last.next();
    return last.value(0).toLongLong();
}

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runCli(const QStringList &arguments, const QString &home, const QString &password,
           const QString &outputFile = QString())
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    if (password.isEmpty())
        environment.remove("SUNDRELA_CALDAV_PASSWORD");
    else
        environment.insert("SUNDRELA_CALDAV_PASSWORD", password);
    cli.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        cli.setStandardOutputFile(outputFile);
    cli.start(SD_CLI_PATH, arguments);
    cli.closeWriteChannel();
    Run run;
    if (!cli.waitForFinished(PublishWaitMs) || cli.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = cli.exitCode();
    run.out = cli.readAllStandardOutput();
    run.err = cli.readAllStandardError();
    return run;
}

} // namespace

class tst_CalDavTrust : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void sameCalendarByThreeAddressesPublishesOnce_data();
    void sameCalendarByThreeAddressesPublishesOnce();
    void importedCopiesAreUpdatedWhereTheyAre_data();
    void importedCopiesAreUpdatedWhereTheyAre();
    void missingCalendarIsMadeOrRefused_data();
    void missingCalendarIsMadeOrRefused();
    void pastDaysStayWhenTheMonthsMoveOn_data();
    void pastDaysStayWhenTheMonthsMoveOn();
    void twoInstallationsKeepEachOthersEvents_data();
    void twoInstallationsKeepEachOthersEvents();
    void olderPublishLeavesNoDuplicates();
    void killedHalfwayThenDeletedLeavesNothing_data();
    void killedHalfwayThenDeletedLeavesNothing();
    void oneCategoriesLine();

    void passwordStaysWithItsOrigin_data();
    void passwordStaysWithItsOrigin();
    void slowServerMeetsItsDeadline_data();
    void slowServerMeetsItsDeadline();
    void forgedNamesAreEscapedOnTheTerminal();
    void passwordInTheAddressIsNeverKept();
    void lostResultLineIsAnError();

private:
    void addServerColumn();
    DavServer *server(const QString &name) const;
    QUrl makeCalendar(DavServer *dav, const QString &id);
    Entries serverEntries(const QUrl &calendar);
    CalDavPublisher::Result publish(const CalDavAccount &account, const QDate &first = QDate(),
                                    const QDate &last = QDate());
    CalDavAccount account(const QUrl &url, IcsExport::Scope scope) const;

    QTemporaryDir home;
    std::unique_ptr<RadicaleServer> radicale;
    std::unique_ptr<XandikosServer> xandikos;
};

void tst_CalDavTrust::initTestCase()
{
    QVERIFY(home.isValid());
    testhome::useHome(home.path());
    QVERIFY(DbConnection::instance().isOpen());
    radicale = std::make_unique<RadicaleServer>(
        QList<QPair<QString, QString>>{{"alice", Password}, {"bob", Password}});
    QVERIFY2(radicale->start(), radicale->log().constData());
    xandikos = std::make_unique<XandikosServer>("alice");
    QVERIFY2(xandikos->start(), xandikos->log().constData());
}

void tst_CalDavTrust::cleanupTestCase()
{
    radicale.reset();
    xandikos.reset();
    testhome::useHome(QString());
}

void tst_CalDavTrust::addServerColumn()
{
    QTest::addColumn<QString>("serverName");
}

DavServer *tst_CalDavTrust::server(const QString &name) const
{
    return name == "Radicale" ? static_cast<DavServer *>(radicale.get()) : xandikos.get();
}

QUrl tst_CalDavTrust::makeCalendar(DavServer *dav, const QString &id)
{
    static QSet<QString> made;
    const QString key = dav->name() + '/' + id;
    if (made.contains(key))
        return dav->url(dav->homePath("alice") + id + '/');
    made.insert(key);
    return QUrl(QString::fromUtf8(
        python({"mkcal", dav->url(dav->principalPath("alice")).toString(), "alice", Password, id, id})));
}

Entries tst_CalDavTrust::serverEntries(const QUrl &calendar)
{
    const QByteArray json = python({"list", calendar.toString(), "alice", Password});
    Entries entries;
    const QJsonObject all = QJsonDocument::fromJson(json).object();
    for (auto it = all.begin(); it != all.end(); ++it)
        addEntries(it.value().toString().toUtf8(), entries);
    // Two resources holding one UID would show as one entry above.
    if (entries.size() != all.size())
        entries.insert(QStringLiteral("(resources)"), QString::number(all.size()));
    return entries;
}

CalDavAccount tst_CalDavTrust::account(const QUrl &url, IcsExport::Scope scope) const
{
    CalDavAccount account;
    account.url = url;
    account.user = QStringLiteral("alice");
    account.scope = scope;
    return account;
}

CalDavPublisher::Result tst_CalDavTrust::publish(const CalDavAccount &account, const QDate &first,
                                                 const QDate &last)
{
    CalDavPublisher publisher;
    publisher.setSpan(first, last);
    QSignalSpy finished(&publisher, &CalDavPublisher::finished);
    publisher.start(account, Password);
    if (finished.isEmpty())
        finished.wait(PublishWaitMs);
    return publisher.result();
}

void tst_CalDavTrust::sameCalendarByThreeAddressesPublishesOnce_data()
{
    addServerColumn();
    QTest::newRow("Radicale") << "Radicale";
    QTest::newRow("Xandikos") << "Xandikos";
}

// The first publish: this month and the next 24 with the Balinese date of
// every day. Then the server's root, the principal and the calendar's
// address without its slash lead to the same calendar: nothing is sent.
void tst_CalDavTrust::sameCalendarByThreeAddressesPublishesOnce()
{
    QFETCH(QString, serverName);
    DavServer *dav = server(serverName);
    const QUrl calendar = makeCalendar(dav, "three");
    QVERIFY(calendar.isValid());
    CalDavAccount first = account(calendar, IcsExport::Scope::HolyDaysAndOwnEvents);
    first.months = 24;
    first.balineseDates = true;

    auto before = dav->tally();
    CalDavPublisher::Result result = publish(first);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.created > 24 * 28);
    const int published = result.created;
    qInfo("%s, first publish of 24 months with Balinese dates: %s", qPrintable(serverName),
          qPrintable(DavServer::difference(before, dav->tally())));

    before = dav->tally();
    result = publish(first);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.unchanged, published);
    QCOMPARE(DavServer::requests(before, dav->tally(), "PUT"), 0);
    qInfo("%s, unchanged publish: %s", qPrintable(serverName),
          qPrintable(DavServer::difference(before, dav->tally())));

    QString noSlash = calendar.toString();
    noSlash.chop(1);
    for (const QUrl &address : {dav->url("/"), dav->url(dav->principalPath("alice")), QUrl(noSlash)}) {
        CalDavAccount switched = first;
        switched.url = address;
        before = dav->tally();
        result = publish(switched);
        QVERIFY2(result.ok, qPrintable(address.toString() + ": " + result.error));
        QCOMPARE(result.collection, calendar);
        QCOMPARE(result.unchanged, published);
        QCOMPARE(result.created + result.updated + result.deleted, 0);
        QCOMPARE(DavServer::requests(before, dav->tally(), "PUT"), 0);
        qInfo("%s, address switched to %s: %s", qPrintable(serverName), qPrintable(address.path()),
              qPrintable(DavServer::difference(before, dav->tally())));
    }
}

void tst_CalDavTrust::importedCopiesAreUpdatedWhereTheyAre_data()
{
    addServerColumn();
    QTest::newRow("Radicale") << "Radicale";
    QTest::newRow("Xandikos") << "Xandikos";
}

// A phone imported our .ics into the calendar: the same UIDs under names
// of its own. The publish takes those over (no 409, no 412 carrying
// no-uid-conflict, no second copy) and the next one sends nothing.
void tst_CalDavTrust::importedCopiesAreUpdatedWhereTheyAre()
{
    QFETCH(QString, serverName);
    DavServer *dav = server(serverName);
    const QUrl calendar = makeCalendar(dav, "imported");
    const auto scope = IcsExport::Scope::HolyDaysAndHolidays;
    const QDate first(2027, 1, 1), last(2027, 12, 31);
    const Entries expected = exported(scope, first, last);
    QVERIFY(expected.size() > 100);
    python({"import", calendar.toString(), "alice", Password}, exportText(scope, first, last));
    QCOMPARE(serverEntries(calendar).size(), expected.size());

    auto before = dav->tally();
    CalDavPublisher::Result result = publish(account(calendar, scope), first, last);
    const auto after = dav->tally();
    qInfo("%s, a calendar holding imported copies: %s", qPrintable(serverName),
          qPrintable(DavServer::difference(before, after)));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.created, 0);
    QCOMPARE(result.updated, int(expected.size()));
    QCOMPARE(DavServer::requests(before, after, "PUT"), int(expected.size()));
    for (const QByteArray &refusal : {QByteArray("PUT 207"), QByteArray("PUT 409"), QByteArray("PUT 412")})
        QCOMPARE(after.value(refusal) - before.value(refusal), 0);
    QCOMPARE(serverEntries(calendar), expected);

    before = dav->tally();
    result = publish(account(calendar, scope), first, last);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.unchanged, int(expected.size()));
    QCOMPARE(DavServer::requests(before, dav->tally(), "PUT"), 0);
    QCOMPARE(DavServer::requests(before, dav->tally(), "REPORT"), 0);
    qInfo("%s, the publish after: %s", qPrintable(serverName),
          qPrintable(DavServer::difference(before, dav->tally())));
}

void tst_CalDavTrust::missingCalendarIsMadeOrRefused_data()
{
    addServerColumn();
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("made");
    QTest::newRow("Radicale, missing in the user's home") << "Radicale" << "/alice/bali/" << true;
    QTest::newRow("Radicale, outside the user's home (403)") << "Radicale" << "/calendars/bali/" << false;
    QTest::newRow("Radicale, another user's principal (403)") << "Radicale" << "/bob/" << false;
    QTest::newRow("Xandikos, missing in the user's home") << "Xandikos" << "/alice/calendars/bali/" << true;
    QTest::newRow("Xandikos, no such folder (409)") << "Xandikos" << "/nowhere/bali/" << false;
}

// A calendar's address is that calendar: made when missing, or an error;
// never another calendar found on the server.
void tst_CalDavTrust::missingCalendarIsMadeOrRefused()
{
    QFETCH(QString, serverName);
    QFETCH(QString, path);
    QFETCH(bool, made);
    DavServer *dav = server(serverName);
    makeCalendar(dav, "elsewhere"); // a calendar discovery would find
    const auto before = dav->tally();
    const CalDavPublisher::Result result =
        publish(account(dav->url(path), IcsExport::Scope::HolyDaysAndHolidays), QDate(2027, 1, 1),
                QDate(2027, 1, 31));
    const auto after = dav->tally();
    if (made) {
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.collection, dav->url(path));
        QCOMPARE(after.value("MKCALENDAR 201") - before.value("MKCALENDAR 201"), 1);
        QCOMPARE(serverEntries(dav->url(path)).size(),
                 exported(IcsExport::Scope::HolyDaysAndHolidays, QDate(2027, 1, 1), QDate(2027, 1, 31)).size());
        return;
    }
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty() && !result.error.contains('\n'));
    QCOMPARE(DavServer::requests(before, after, "PUT"), 0);
    QVERIFY(result.collection.isEmpty());
}

void tst_CalDavTrust::pastDaysStayWhenTheMonthsMoveOn_data()
{
    addServerColumn();
    QTest::newRow("Radicale") << "Radicale";
    QTest::newRow("Xandikos") << "Xandikos";
}

// Phones keep the holy days just passed: moving the months on deletes
// nothing; an event deleted later goes also from the past days.
void tst_CalDavTrust::pastDaysStayWhenTheMonthsMoveOn()
{
    QFETCH(QString, serverName);
    DavServer *dav = server(serverName);
    const QUrl calendar = makeCalendar(dav, "past");
    const auto scope = IcsExport::Scope::HolyDaysAndOwnEvents;
    const qint64 id = addOwnEvent("Rapat sekaa teruna", 20, 1);
    QVERIFY(publish(account(calendar, scope), QDate(2027, 1, 1), QDate(2027, 2, 28)).ok);
    const Entries january = exported(scope, QDate(2027, 1, 1), QDate(2027, 1, 31));
    const QString ownUid = QStringLiteral("event-%1-20270120@%2.sundrela-rididiri").arg(id).arg(installationId());
    QVERIFY(january.contains(ownUid));

    CalDavPublisher::Result result = publish(account(calendar, scope), QDate(2027, 2, 1), QDate(2027, 3, 31));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.deleted, 0);
    Entries expected = exported(scope, QDate(2027, 1, 1), QDate(2027, 3, 31));
    QCOMPARE(serverEntries(calendar), expected);

    QVERIFY(DbConnection::deleteEvent(id));
    result = publish(account(calendar, scope), QDate(2027, 2, 1), QDate(2027, 3, 31));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.deleted, 1);
    expected.remove(ownUid);
    QCOMPARE(serverEntries(calendar), expected);
}

void tst_CalDavTrust::twoInstallationsKeepEachOthersEvents_data()
{
    addServerColumn();
    QTest::newRow("Radicale") << "Radicale";
    QTest::newRow("Xandikos") << "Xandikos";
}

// A couple publishing to one family calendar from two fresh installations:
// their first own events have the same row ID, and still are two entries.
void tst_CalDavTrust::twoInstallationsKeepEachOthersEvents()
{
    QFETCH(QString, serverName);
    DavServer *dav = server(serverName);
    const QUrl calendar = makeCalendar(dav, "family");
    const auto scope = IcsExport::Scope::OwnEvents;
    const QDate first(2027, 3, 1), last(2027, 3, 31);
    QTemporaryDir homeA, homeB;
    auto at = [&](const QTemporaryDir &dir) {
        testhome::useHome(dir.path());
        return DbConnection::instance().isOpen();
    };

    QVERIFY(at(homeA));
    const qint64 dentist = addOwnEvent("Dokter gigi", 9, 3);
    QVERIFY(publish(account(calendar, scope), first, last).ok);
    QVERIFY(at(homeB));
    const qint64 wedding = addOwnEvent("Pernikahan", 9, 3);
    QCOMPARE(wedding, dentist); // the case that mixed them up
    QVERIFY(publish(account(calendar, scope), first, last).ok);
    QVERIFY(at(homeA));
    QVERIFY(publish(account(calendar, scope), first, last).ok);
    QStringList both = serverEntries(calendar).values();
    both.sort();
    QCOMPARE(both, (QStringList{"2027-03-09 Dokter gigi", "2027-03-09 Pernikahan"}));

    QVERIFY(at(homeB));
    QVERIFY(DbConnection::deleteEvent(wedding));
    QVERIFY(publish(account(calendar, scope), first, last).ok);
    QVERIFY(at(homeA));
    QVERIFY(publish(account(calendar, scope), first, last).ok);
    QCOMPARE(serverEntries(calendar).values(), QStringList{"2027-03-09 Dokter gigi"});
    QVERIFY(at(home));
}

// Entries published before UIDs named the installation are replaced, not
// doubled; the older record, kept under the address as typed, is used.
void tst_CalDavTrust::olderPublishLeavesNoDuplicates()
{
    const QUrl calendar = makeCalendar(radicale.get(), "older");
    QTemporaryDir older;
    testhome::useHome(older.path());
    QVERIFY(DbConnection::instance().isOpen());
    const qint64 id = addOwnEvent("Odalan merajan", 9, 3);
    const QString olderUid = QStringLiteral("event-%1-20270309@sundrela-rididiri").arg(id);
    const QUrl olderResource = calendar.resolved(QUrl(olderUid + ".ics"));
    python({"put", olderResource.toString(), "alice", Password},
           "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Sundrela//Sundrela Rididiri//ID\r\n"
           "BEGIN:VEVENT\r\nUID:" + olderUid.toUtf8()
               + "\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20270309\r\n"
                 "SUMMARY:Odalan merajan\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    // The record as the earlier version wrote it.
    QVERIFY(ensureDataFolder());
    QFile record(SentRecord::filePath());
    QVERIFY(record.open(QIODevice::WriteOnly));
    const QString olderKey = QStringLiteral("alice@127.0.0.1:%1%2").arg(calendar.port()).arg(calendar.path());
    QJsonObject olderEntries;
    olderEntries.insert(olderUid, QJsonArray{calendar.path() + olderUid + ".ics", QString(), QStringLiteral("0")});
    QJsonObject olderAccount;
    olderAccount.insert("collection", calendar.toString());
    olderAccount.insert("entries", olderEntries);
    QJsonObject all;
    all.insert(olderKey, olderAccount);
    record.write(QJsonDocument(all).toJson());
    record.close();

    const CalDavPublisher::Result result =
        publish(account(calendar, IcsExport::Scope::OwnEvents), QDate(2027, 3, 1), QDate(2027, 3, 31));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.created, 1);
    QCOMPARE(result.deleted, 1);
    const Entries entries = serverEntries(calendar);
    QCOMPARE(entries.values(), QStringList{"2027-03-09 Odalan merajan"});
    QVERIFY(entries.firstKey() != olderUid);
    testhome::useHome(home.path());
    QVERIFY(DbConnection::instance().isOpen());
}

void tst_CalDavTrust::killedHalfwayThenDeletedLeavesNothing_data()
{
    addServerColumn();
    QTest::newRow("Radicale") << "Radicale";
    QTest::newRow("Xandikos") << "Xandikos";
}

// sundrela-cli killed (SIGKILL) while its entries go out; then every own
// event is deleted here: the next publish removes every one of them.
void tst_CalDavTrust::killedHalfwayThenDeletedLeavesNothing()
{
    QFETCH(QString, serverName);
    DavServer *dav = server(serverName);
    const QUrl calendar = makeCalendar(dav, "killed");
    QTemporaryDir killedHome;
    testhome::useHome(killedHome.path());
    QVERIFY(DbConnection::instance().isOpen());
    QList<qint64> ids;
    for (int i = 0; i < 30; ++i)
        ids << addOwnEvent(QStringLiteral("Acara %1").arg(i), 1 + i % 28, 1 + i % 12);
    DbConnection::release();
    const QStringList arguments = {"caldav", "publish", calendar.toString(), "--user", "alice",
                                   "--own-events", "--balinese-dates", "--months", "12"};

    const int putsBefore = DavServer::requests({}, dav->tally(), "PUT");
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", killedHome.path());
    environment.insert("SUNDRELA_CALDAV_PASSWORD", Password);
    cli.setProcessEnvironment(environment);
    cli.start(SD_CLI_PATH, arguments);
    QVERIFY(cli.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(DavServer::requests({}, dav->tally(), "PUT") >= putsBefore + 150, 120000);
    cli.kill();
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
    QTest::qWait(500); // the answers under way land
    bool ownSent = false;
    for (const QString &uid : serverEntries(calendar).keys())
        ownSent |= uid.startsWith("event-");
    QVERIFY(ownSent);

    testhome::useHome(killedHome.path());
    QVERIFY(DbConnection::instance().isOpen());
    for (qint64 id : ids)
        QVERIFY(DbConnection::deleteEvent(id));
    DbConnection::release();
    const Run run = runCli(arguments, killedHome.path(), Password);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    for (const QString &uid : serverEntries(calendar).keys())
        QVERIFY2(!uid.startsWith("event-"), qPrintable(uid));
    testhome::useHome(home.path());
    QVERIFY(DbConnection::instance().isOpen());
}

// khal shows no category when an entry has two CATEGORIES properties
// (RFC 5545 3.8.1.2 allows either form): one line holds both names.
void tst_CalDavTrust::oneCategoriesLine()
{
    const QByteArray text = exportText(IcsExport::Scope::AllEvents, QDate(2027, 1, 1), QDate(2027, 12, 31));
    int entries = 0;
    QList<QByteArray> veventTexts;
    for (qsizetype at = text.indexOf("BEGIN:VEVENT"); at >= 0;) {
        const qsizetype next = text.indexOf("BEGIN:VEVENT", at + 1);
        veventTexts << text.mid(at, next < 0 ? -1 : next - at);
        at = next;
    }
    for (const QByteArray &entry : std::as_const(veventTexts)) {
        ++entries;
        QCOMPARE(entry.count("\nCATEGORIES"), 1);
    }
    QVERIFY(entries > 100);
    // Both names of a holy day: its kind and whether it is a holiday.
    QVERIFY(text.contains("\nCATEGORIES:Rerainan/Hari Raya,Libur Nasional\r\n"));
}

void tst_CalDavTrust::passwordStaysWithItsOrigin_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("a 307 redirect to [::1]") << "redirect";
    QTest::newRow("a calendar home on [::1]") << "link";
}

// The password goes to the origin the user gave and nowhere else: the
// other origin gets no request at all, and the publish says why it stops.
void tst_CalDavTrust::passwordStaysWithItsOrigin()
{
    QFETCH(QString, mode);
    HostileServer hostile(mode);
    QVERIFY(hostile.isReady());
    CalDavAccount target = account(hostile.url("/cal/"), IcsExport::Scope::HolyDaysAndHolidays);
    target.user = "wayan";
    const CalDavPublisher::Result result = publish(target, QDate(2027, 1, 1), QDate(2027, 1, 31));
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains("alamat lain") && result.error.contains(QString::number(hostile.otherPort())),
             qPrintable(result.error));
    const QList<QJsonObject> requests = hostile.requests();
    QVERIFY(!requests.isEmpty());
    for (const QJsonObject &request : requests) {
        QCOMPARE(request.value("listener").toString(), QString("v4"));
        QVERIFY(request.value("authorization").toBool());
    }
}

void tst_CalDavTrust::slowServerMeetsItsDeadline_data()
{
    QTest::addColumn<int>("requestMs");
    QTest::addColumn<int>("publishMs");
    QTest::addColumn<QString>("reason");
    QTest::newRow("one request") << 3000 << 600000 << "tidak selesai menjawab dalam 3 detik";
    QTest::newRow("the whole publish") << 600000 << 3000 << "publikasi tidak selesai dalam 3 detik";
}

// One byte a second keeps the transfer timeout from ever firing.
void tst_CalDavTrust::slowServerMeetsItsDeadline()
{
    QFETCH(int, requestMs);
    QFETCH(int, publishMs);
    QFETCH(QString, reason);
    HostileServer hostile("drip");
    QVERIFY(hostile.isReady());
    CalDavPublisher publisher;
    publisher.setSpan(QDate(2027, 1, 1), QDate(2027, 1, 31));
    publisher.setTimeout(5000);
    publisher.setRequestDeadline(requestMs);
    publisher.setDeadline(publishMs);
    QSignalSpy finished(&publisher, &CalDavPublisher::finished);
    QElapsedTimer clock;
    clock.start();
    publisher.start(account(hostile.url("/"), IcsExport::Scope::HolyDaysAndHolidays), Password);
    QVERIFY(finished.wait(30000));
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(!publisher.result().ok);
    QVERIFY2(publisher.result().error.contains(reason), qPrintable(publisher.result().error));
}

// Calendar names are the server's: CR, LF and the C1 controls U+0085
// (a line break) and U+009B (a terminal's CSI) are shown escaped.
void tst_CalDavTrust::forgedNamesAreEscapedOnTheTerminal()
{
    HostileServer hostile("names");
    QVERIFY(hostile.isReady());
    const Run run = runCli({"caldav", "publish", hostile.url("/").toString(), "--user", "wayan",
                            "--months", "0"},
                           home.path(), Password);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(!run.err.contains('\r'));
    QVERIFY(!run.err.contains("\xc2\x85") && !run.err.contains("\xc2\x9b"));
    QVERIFY2(run.err.contains("Keluarga\\r\\nsundrela-cli") && run.err.contains("Kantor\\u0085palsu\\u009b2J"),
             run.err.constData());
}

// "http://alice:rahasia@host/": the user and password are taken from the
// address, which is never printed or stored with them.
void tst_CalDavTrust::passwordInTheAddressIsNeverKept()
{
    const QUrl calendar = makeCalendar(radicale.get(), "inaddress");
    QUrl withPassword = calendar;
    withPassword.setUserName("alice");
    withPassword.setPassword(Password);
    const Run run = runCli({"caldav", "publish", withPassword.toString(), "--holy-days", "--months", "0"},
                           home.path(), QString());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(run.out.startsWith("published to " + calendar.toString().toUtf8()), run.out.constData());
    for (const QByteArray &text : {run.out, run.err})
        QVERIFY(!text.contains(Password));
    for (const QString &file : {SentRecord::filePath(), settingsFilePath()}) {
        QFile saved(file);
        if (saved.open(QIODevice::ReadOnly))
            QVERIFY2(!saved.readAll().contains(Password), qPrintable(file));
    }
}

void tst_CalDavTrust::lostResultLineIsAnError()
{
    const QUrl calendar = makeCalendar(radicale.get(), "devfull");
    const Run run = runCli({"caldav", "publish", calendar.toString(), "--user", "alice", "--holy-days",
                            "--months", "0"},
                           home.path(), Password, "/dev/full");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains("standard output"), run.err.constData());
}

QTEST_GUILESS_MAIN(tst_CalDavTrust)
#include "tst_caldavtrust.moc"

// Publishing to a real Radicale server on 127.0.0.1, read back by an
// independent client (python3-caldav) and parsed with libical.

#include "caldav/caldavaccount.h"
#include "caldav/caldavdiscovery.h"
#include "caldav/caldavpublisher.h"
#include "caldav/davclient.h"
#include "caldav/multistatus.h"
#include "caldav/passwordstore.h"
#include "caldav/sentrecord.h"
#include "eventrecord/event.h"
#include "export/icsexport.h"
#include "storage/datafolder.h"
#include "storage/dbconnection.h"
#include "storage/installation.h"
#include "storage/remindertable.h"
#include "tests/support/radicaleserver.h"
#include "tests/support/temphome.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <libical/ical.h>

#include <algorithm>
#include <memory>

namespace {

constexpr char Password[] = "rahasia";
constexpr int PublishWaitMs = 180000;

// uid -> "YYYY-MM-DD SUMMARY", from calendar texts.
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
    process.waitForFinished(60000);
    if (process.exitCode() != 0)
        qWarning() << process.readAllStandardError();
    return process.exitCode() == 0 ? process.readAllStandardOutput().trimmed() : QByteArray();
}

// What the export writes for these days, as the server should hold it.
Entries exported(IcsExport::Scope scope, const QDate &first, const QDate &last)
{
    IcsExport ics(first, last);
    ics.setScope(scope);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ics.write(buffer);
    Entries entries;
    addEntries(buffer.data(), entries);
    return entries;
}

// The UID of an own event's entry on a day (yyyyMMdd): this installation's.
QString ownUid(qint64 id, const char *day)
{
    return QStringLiteral("event-%1-%2@%3.sundrela-rididiri").arg(id).arg(QLatin1String(day), installationId());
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

} // namespace

class tst_CalDav : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void publishesTheExportAndNothingTwice();
    void deletesOnlyItsOwnGoneEntries();
    void changedByAnotherClientIsFetchedAndRetriedOnce();
    void wrongPasswordChangesNothing();
    void commandLineTakesThePasswordFromStdin();
    void commandLineCutiBersama_data();
    void commandLineCutiBersama();
    void stoppedServerHalfwayIsFinishedNextTime();
    void discoveryFromTheServerFindsTheCalendar();
    void faultsEndWithAReason_data();
    void faultsEndWithAReason();
    void certificateErrorStops();
    void garbageIsNoMultistatus_data();
    void garbageIsNoMultistatus();
    void passwordNeedsASecretStore();
    void changedReminderIsPublishedAgain();

private:
    QUrl makeCalendar(const QString &user, const QString &id);
    Entries serverEntries(const QUrl &calendar, const QString &user = QStringLiteral("alice"));
    CalDavPublisher::Result publish(CalDavPublisher &publisher, const QUrl &url,
                                    IcsExport::Scope scope, const QDate &first,
                                    const QDate &last, const QString &password = Password);

    QTemporaryDir home;
    std::unique_ptr<RadicaleServer> server;
};

void tst_CalDav::initTestCase()
{
    QVERIFY(home.isValid());
    testhome::useHome(home.path());
    QVERIFY(DbConnection::instance().isOpen());
    server = std::make_unique<RadicaleServer>(
        QList<QPair<QString, QString>>{{"alice", Password}, {"bob", Password}});
    QVERIFY2(server->start(), server->log().constData());
}

void tst_CalDav::cleanupTestCase()
{
    server.reset();
    testhome::useHome(QString());
}

QUrl tst_CalDav::makeCalendar(const QString &user, const QString &id)
{
    return QUrl(QString::fromUtf8(
        python({"mkcal", server->url().toString(), user, Password, id, id})));
}

Entries tst_CalDav::serverEntries(const QUrl &calendar, const QString &user)
{
    const QByteArray json = python({"list", calendar.toString(), user, Password});
    Entries entries;
    const QJsonObject all = QJsonDocument::fromJson(json).object();
    for (auto it = all.begin(); it != all.end(); ++it)
        addEntries(it.value().toString().toUtf8(), entries);
    return entries;
}

CalDavPublisher::Result tst_CalDav::publish(CalDavPublisher &publisher, const QUrl &url,
                                            IcsExport::Scope scope, const QDate &first,
                                            const QDate &last, const QString &password)
{
    CalDavAccount account;
    account.url = url;
    account.user = QStringLiteral("alice");
    account.scope = scope;
    publisher.setSpan(first, last);
    QSignalSpy finished(&publisher, &CalDavPublisher::finished);
    publisher.start(account, password);
    if (finished.isEmpty())
        finished.wait(PublishWaitMs);
    return publisher.result();
}

void tst_CalDav::publishesTheExportAndNothingTwice()
{
    const QUrl calendar = makeCalendar("alice", "holy");
    QVERIFY(calendar.isValid());
    const QDate first(2027, 1, 1), last(2027, 12, 31);
    const auto scope = IcsExport::Scope::HolyDaysAndHolidays;
    const Entries expected = exported(scope, first, last);
    QVERIFY(expected.size() > 50);

    CalDavPublisher publisher;
    CalDavPublisher::Result result = publish(publisher, calendar, scope, first, last);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.created, int(expected.size()));
    QCOMPARE(serverEntries(calendar), expected);

    // Nothing changed: no PUT reaches the server.
    const int putsBefore = server->received("PUT");
    CalDavPublisher again;
    result = publish(again, calendar, scope, first, last);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.unchanged, int(expected.size()));
    QCOMPARE(result.created + result.updated + result.deleted, 0);
    QCOMPARE(again.client()->sentCount("PUT"), 0);
    QCOMPARE(server->received("PUT"), putsBefore);
}

void tst_CalDav::deletesOnlyItsOwnGoneEntries()
{
    const QUrl calendar = makeCalendar("alice", "own");
    const qint64 kept = addOwnEvent("Odalan di rumah", 5, 3);
    const qint64 gone = addOwnEvent("Arisan keluarga", 9, 3);
    const QDate first(2027, 3, 1), last(2027, 3, 31);
    const auto scope = IcsExport::Scope::OwnEvents;

    // Another client's entry in the same collection.
    const QByteArray foreign = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//EN\r\n"
                               "BEGIN:VEVENT\r\nUID:dentist@example.org\r\n"
                               "DTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270309\r\n"
                               "SUMMARY:Dentist\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    python({"put", calendar.resolved(QUrl("dentist.ics")).toString(), "alice", Password}, foreign);

    CalDavPublisher publisher;
    CalDavPublisher::Result result = publish(publisher, calendar, scope, first, last);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.created, 2);
    Entries onServer = serverEntries(calendar);
    QCOMPARE(onServer.size(), 3);

    QVERIFY(DbConnection::deleteEvent(gone));
    result = publish(publisher, calendar, scope, first, last);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.deleted, 1);
    QCOMPARE(result.unchanged, 1);
    onServer.remove(ownUid(gone, "20270309"));
    QCOMPARE(serverEntries(calendar), onServer);

    // The span moves past March: March stays as published (a phone keeps
    // the days just passed), the dentist too.
    result = publish(publisher, calendar, scope, QDate(2027, 4, 1), QDate(2027, 4, 30));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.deleted, 0);
    QCOMPARE(serverEntries(calendar), onServer);
    // An event deleted later goes also from the past days.
    QVERIFY(DbConnection::deleteEvent(kept));
    result = publish(publisher, calendar, scope, QDate(2027, 4, 1), QDate(2027, 4, 30));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.deleted, 1);
    QCOMPARE(serverEntries(calendar),
             (Entries{{"dentist@example.org", "2027-03-09 Dentist"}}));
}

void tst_CalDav::changedByAnotherClientIsFetchedAndRetriedOnce()
{
    const QUrl calendar = makeCalendar("alice", "edited");
    const qint64 id = addOwnEvent("Rapat banjar", 12, 6);
    const QDate first(2027, 6, 1), last(2027, 6, 30);
    const auto scope = IcsExport::Scope::OwnEvents;
    CalDavPublisher publisher;
    QVERIFY(publish(publisher, calendar, scope, first, last).ok);

    // A phone edits the entry: its ETag is no longer the one recorded.
    const QString uid = ownUid(id, "20270612");
    const QUrl resource = calendar.resolved(QUrl(uid + ".ics"));
    python({"put", resource.toString(), "alice", Password},
           "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uid.toUtf8()
               + "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270612\r\n"
                 "SUMMARY:Edited on a phone\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    QSqlQuery rename;
    rename.prepare(QStringLiteral("update Events set Nama = 'Rapat banjar adat' where ID = ?"));
    rename.addBindValue(id);
    QVERIFY(rename.exec());

    const int refused = server->answered("PUT", 412);
    const CalDavPublisher::Result result = publish(publisher, calendar, scope, first, last);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.updated, 1);
    QCOMPARE(server->answered("PUT", 412), refused + 1);
    QCOMPARE(serverEntries(calendar).value(uid), QString("2027-06-12 Rapat banjar adat"));
    QVERIFY(DbConnection::deleteEvent(id));
}

void tst_CalDav::wrongPasswordChangesNothing()
{
    const QUrl calendar = makeCalendar("alice", "guarded");
    const QDate first(2027, 1, 1), last(2027, 1, 31);
    CalDavPublisher publisher;
    QVERIFY(publish(publisher, calendar, IcsExport::Scope::HolyDaysAndHolidays, first, last).ok);
    const Entries before = serverEntries(calendar);
    const int putsBefore = server->received("PUT");
    const int deletesBefore = server->received("DELETE");

    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("SUNDRELA_CALDAV_PASSWORD", "salah");
    cli.setProcessEnvironment(environment);
    cli.start(SD_CLI_PATH, {"caldav", "publish", calendar.toString(), "--user", "alice",
                            "--holy-days", "--months", "1"});
    QVERIFY(cli.waitForFinished(60000));
    QVERIFY(cli.exitCode() != 0);
    QCOMPARE(cli.readAllStandardOutput(), QByteArray());
    const QByteArray error = cli.readAllStandardError();
    QCOMPARE(error.count('\n'), 1);
    QVERIFY2(error.contains("401"), error.constData());
    QCOMPARE(server->received("PUT"), putsBefore);
    QCOMPARE(server->received("DELETE"), deletesBefore);
    QCOMPARE(serverEntries(calendar), before);
}

void tst_CalDav::commandLineTakesThePasswordFromStdin()
{
    const QUrl calendar = makeCalendar("alice", "fromcli");
    auto run = [&] {
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.remove("SUNDRELA_CALDAV_PASSWORD");
        cli.setProcessEnvironment(environment);
        cli.start(SD_CLI_PATH, {"caldav", "publish", calendar.toString(), "--user", "alice",
                                "--own-events", "--balinese-dates", "--months", "0"});
        cli.write(QByteArray(Password) + '\n');
        cli.closeWriteChannel();
        cli.waitForFinished(120000);
        return QPair<int, QByteArray>(cli.exitCode(), cli.readAllStandardOutput());
    };
    // This month's days, each with its Balinese date.
    const int days = QDate::currentDate().daysInMonth();
    auto [status, out] = run();
    QCOMPARE(status, 0);
    QCOMPARE(out.count('\n'), 1);
    QVERIFY2(out.startsWith("published to " + calendar.toString().toUtf8()), out.constData());
    QVERIFY2(out.contains(QStringLiteral(" %1 created, 0 updated, 0 deleted, 0 unchanged").arg(days).toUtf8()),
             out.constData());
    std::tie(status, out) = run();
    QCOMPARE(status, 0);
    QVERIFY2(out.contains(QStringLiteral(" 0 created, 0 updated, 0 deleted, %1 unchanged").arg(days).toUtf8()),
             out.constData());
}

void tst_CalDav::commandLineCutiBersama_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QVariant>("windowShows"); // Calendar/cutiBersama; null = no file
    QTest::addColumn<bool>("published");
    QTest::newRow("shown by default") << QStringList() << QVariant() << true;
    QTest::newRow("--no-cuti-bersama") << QStringList{"--no-cuti-bersama"} << QVariant() << false;
    QTest::newRow("the window's setting") << QStringList() << QVariant(false) << false;
    QTest::newRow("--cuti-bersama over the setting") << QStringList{"--cuti-bersama"} << QVariant(false)
                                                     << true;
    QTest::newRow("--no-cuti-bersama over the setting") << QStringList{"--no-cuti-bersama"} << QVariant(true)
                                                        << false;
}

// December 2026 by SKB 1497/2025: Natal on the 25th, cuti bersama on the 24th.
void tst_CalDav::commandLineCutiBersama()
{
    QFETCH(QStringList, flags);
    QFETCH(QVariant, windowShows);
    QFETCH(bool, published);
    const QString faketime = QStandardPaths::findExecutable("faketime");
    if (faketime.isEmpty())
        QSKIP("faketime is not installed");
    QFile::remove(settingsFilePath());
    if (!windowShows.isNull()) {
        QSettings settings(settingsFilePath(), QSettings::IniFormat);
        settings.setValue("Calendar/cutiBersama", windowShows);
    }
    const QUrl calendar = makeCalendar("alice", QStringLiteral("cuti%1").arg(QTest::currentDataTag()).remove(' ')
                                                    .remove('-').remove('\''));
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("SUNDRELA_CALDAV_PASSWORD", Password);
    cli.setProcessEnvironment(environment);
    cli.start(faketime, QStringList{"2026-12-01 08:00:00", SD_CLI_PATH, "caldav", "publish", calendar.toString(),
                                    "--user", "alice", "--holy-days", "--months", "0"}
                            + flags);
    QVERIFY(cli.waitForFinished(PublishWaitMs));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    QFile::remove(settingsFilePath());

    const Entries entries = serverEntries(calendar);
    // Natal itself is there either way (told to its default row).
    QVERIFY(!entries.isEmpty());
    QVERIFY(std::any_of(entries.begin(), entries.end(),
                        [](const QString &entry) { return entry.startsWith("2026-12-25 "); }));
    QCOMPARE(entries.contains("holiday-cuti-natal-20261224@sundrela-rididiri"), published);
    int cuti = 0;
    for (const QString &uid : entries.keys())
        cuti += uid.startsWith("holiday-cuti-");
    QCOMPARE(cuti > 0, published);
}

void tst_CalDav::stoppedServerHalfwayIsFinishedNextTime()
{
    const QUrl calendar = makeCalendar("alice", "halfway");
    const auto scope = IcsExport::Scope::HolyDaysAndHolidays;
    const QDate firstA(2027, 1, 1), lastA(2027, 1, 31);
    const QDate firstB(2028, 1, 1), lastB(2028, 6, 30);
    CalDavPublisher publisher;
    QVERIFY(publish(publisher, calendar, scope, firstA, lastA).ok);
    const Entries january = serverEntries(calendar);

    // Moving to another span; the server dies after a few answers.
    bool stopped = false;
    auto stopper = connect(&publisher, &CalDavPublisher::progress, this, [&](int done, int) {
        if (done >= 10 && !stopped) {
            stopped = true;
            server->stop();
        }
    });
    CalDavPublisher::Result result = publish(publisher, calendar, scope, firstB, lastB);
    disconnect(stopper);
    QVERIFY(stopped);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(result.deleted, 0);

    QVERIFY(server->start());
    // Nothing of January was deleted on the partial failure.
    const Entries between = serverEntries(calendar);
    for (auto it = january.begin(); it != january.end(); ++it)
        QCOMPARE(between.value(it.key()), it.value());

    result = publish(publisher, calendar, scope, firstB, lastB);
    QVERIFY2(result.ok, qPrintable(result.error));
    // January lies before the new span: it stays as published.
    QCOMPARE(result.deleted, 0);
    Entries both = exported(scope, firstB, lastB);
    both.insert(january);
    QCOMPARE(serverEntries(calendar), both);
}

void tst_CalDav::discoveryFromTheServerFindsTheCalendar()
{
    const QUrl calendar = makeCalendar("bob", "bobs");
    DavClient client;
    client.setCredentials(server->url(), "bob", Password);
    CalDavDiscovery discovery(&client);
    QSignalSpy finished(&discovery, &CalDavDiscovery::finished);
    discovery.start(server->url());
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().first().toString(), QString());
    QCOMPARE(discovery.calendars().size(), 1);
    QCOMPARE(discovery.calendars().first().url, calendar);

    // Publishing to the server address finds the same one.
    CalDavAccount account;
    account.url = server->url();
    account.user = "bob";
    account.scope = IcsExport::Scope::HolyDaysAndHolidays;
    CalDavPublisher publisher;
    publisher.setSpan(QDate(2027, 2, 1), QDate(2027, 2, 28));
    QSignalSpy published(&publisher, &CalDavPublisher::finished);
    publisher.start(account, Password);
    QVERIFY(published.wait(PublishWaitMs));
    QVERIFY2(publisher.result().ok, qPrintable(publisher.result().error));
    QCOMPARE(publisher.result().collection, calendar);
    QCOMPARE(serverEntries(calendar, "bob"),
             exported(account.scope, QDate(2027, 2, 1), QDate(2027, 2, 28)));
}

void tst_CalDav::faultsEndWithAReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nothing listens") << "closed" << "sambungan ditolak";
    QTest::newRow("accepts and never answers") << "silent" << "tidak menjawab";
    // python's http.server knows no PROPFIND: an HTML error page.
    QTest::newRow("web server, no WebDAV") << "plain" << "501";
}

void tst_CalDav::faultsEndWithAReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTcpServer silent;
    QProcess web;
    QTemporaryDir root;
    quint16 port = 0;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    port = silent.serverPort();
    if (kind != "silent")
        silent.close();
    if (kind == "plain") {
        web.start("/usr/bin/python3", {"-m", "http.server", "--bind", "127.0.0.1",
                                       "--directory", root.path(), QString::number(port)});
        QVERIFY(web.waitForStarted());
        for (int i = 0; i < 100; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            if (probe.waitForConnected(100))
                break;
            QTest::qWait(50);
        }
    }
    CalDavPublisher publisher;
    publisher.setTimeout(1500);
    const CalDavPublisher::Result result =
        publish(publisher, QUrl(QString("http://127.0.0.1:%1/cal/").arg(port)),
                IcsExport::Scope::HolyDaysAndHolidays, QDate(2027, 1, 1), QDate(2027, 1, 31));
    web.kill();
    web.waitForFinished();
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(reason, Qt::CaseInsensitive), qPrintable(result.error));
    QVERIFY(!result.error.contains('\n'));
}

void tst_CalDav::certificateErrorStops()
{
    QTemporaryDir keys;
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                              "-subj", "/CN=127.0.0.1", "-keyout", keys.filePath("key.pem"),
                              "-out", keys.filePath("cert.pem")});
    if (!openssl.waitForStarted())
        QSKIP("openssl is not installed");
    QVERIFY(openssl.waitForFinished(60000));
    QCOMPARE(openssl.exitCode(), 0);
    RadicaleServer tls(QList<QPair<QString, QString>>{{"alice", Password}});
    tls.useTls(keys.filePath("cert.pem"), keys.filePath("key.pem"));
    QVERIFY2(tls.start(), tls.log().constData());

    CalDavPublisher publisher;
    const CalDavPublisher::Result result =
        publish(publisher, tls.url("/alice/"), IcsExport::Scope::HolyDaysAndHolidays,
                QDate(2027, 1, 1), QDate(2027, 1, 31));
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains("sertifikat") && result.error.contains("self", Qt::CaseInsensitive),
             qPrintable(result.error));
    QCOMPARE(tls.received("PUT"), 0);
}

void tst_CalDav::garbageIsNoMultistatus_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("html") << QByteArray("<html><body>Not here</body></html>");
    QTest::newRow("cut short") << QByteArray(
        "<?xml version='1.0'?><multistatus xmlns=\"DAV:\"><response><href>/a/b.ics</href>"
        "<propstat><prop><getetag>\"1\"</getetag>");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01multistatus", 16);
    QTest::newRow("other namespace")
        << QByteArray("<multistatus xmlns=\"urn:x\"><response><href>/a</href></response></multistatus>");
}

void tst_CalDav::garbageIsNoMultistatus()
{
    QFETCH(QByteArray, answer);
    const Multistatus parsed = Multistatus::parse(answer, QUrl("http://127.0.0.1/"));
    QVERIFY(!parsed.ok);
    QVERIFY(parsed.resources.isEmpty());
}

void tst_CalDav::passwordNeedsASecretStore()
{
    // No session bus here, so no secret service: the store says so, and
    // the password goes nowhere else.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    PasswordStore store;
    bool answered = false;
    bool stored = true;
    QString reason;
    store.write("alice@127.0.0.1/", Password, [&](bool ok, const QString &error) {
        answered = true;
        stored = ok;
        reason = error;
    });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 30000);
    if (stored)
        QSKIP("a secret service runs on this machine");
    QVERIFY(!reason.isEmpty());
    answered = false;
    bool found = true;
    store.read("alice@127.0.0.1/", [&](bool ok, const QString &, const QString &) {
        answered = true;
        found = ok;
    });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 30000);
    QVERIFY(!found);

    CalDavAccount account;
    account.url = QUrl("http://127.0.0.1/");
    account.user = "alice";
    account.save();
    for (const QString &file : {settingsFilePath(), SentRecord::filePath()}) {
        QFile saved(file);
        if (saved.open(QIODevice::ReadOnly))
            QVERIFY(!saved.readAll().contains(Password));
    }
    CalDavAccount::clear();
}

// With alarms an entry carries its reminder; changing the reminder changes
// the entry, which is sent again under the same UID.
void tst_CalDav::changedReminderIsPublishedAgain()
{
    const QUrl calendar = makeCalendar("alice", "alarms");
    Event own;
    own.setNama(QStringLiteral("Ngaben Kakek"));
    own.setDeskripsi(QString());
    own.setTipeEvent(Event::Normal);
    own.setTipeLibur(Event::TidakLibur);
    own.setTanggalMasehi(10);
    own.setBulanMasehi(5);
    own.setTahunMasehi(2027);
    QVERIFY(DbConnection::saveEvent(own));
    const qint64 id = ReminderTable::lastInsertedId(DbConnection::instance());
    QVERIFY(ReminderTable::write(DbConnection::instance(), id, {2, QTime(9, 30)}, false));

    CalDavAccount account;
    account.url = calendar;
    account.user = QStringLiteral("alice");
    account.scope = IcsExport::Scope::OwnEvents;
    account.alarms = true;
    auto run = [&] {
        CalDavPublisher publisher;
        publisher.setSpan(QDate(2027, 5, 1), QDate(2027, 5, 31));
        QSignalSpy finished(&publisher, &CalDavPublisher::finished);
        publisher.start(account, Password);
        if (finished.isEmpty())
            finished.wait(PublishWaitMs);
        return publisher.result();
    };
    auto alarmText = [&] {
        const QJsonObject all = QJsonDocument::fromJson(
            python({"list", calendar.toString(), "alice", Password})).object();
        return all.isEmpty() ? QString() : all.begin().value().toString();
    };
    CalDavPublisher::Result result = run();
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.created, 1);
    const Entries before = serverEntries(calendar);
    QVERIFY(alarmText().contains(QStringLiteral("BEGIN:VALARM")));

    QVERIFY(ReminderTable::write(DbConnection::instance(), id, {0, QTime(7, 0)}, false));
    result = run();
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.updated, 1);
    QCOMPARE(result.created, 0);
    QCOMPARE(serverEntries(calendar), before); // the same UID
    // On the day at 07:00: seven hours after the all-day start.
    QVERIFY2(alarmText().contains(QStringLiteral("TRIGGER:PT7H")), qPrintable(alarmText()));
    DbConnection::deleteEvent(id);
}

QTEST_GUILESS_MAIN(tst_CalDav)
#include "tst_caldav.moc"

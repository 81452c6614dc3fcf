// The window's CalDAV publishing against a real Radicale on 127.0.0.1: the
// dialog publishes without blocking the event loop and keeps the password
// out of the settings file; a saved event is published on its own. A
// hostile server that holds answers shows that a hanging publish never
// blocks the next.

#include "events/eventstore.h"
#include "caldav/autopublisher.h"
#include "caldav/caldavaccount.h"
#include "caldav/sentrecord.h"
#include "storage/datafolder.h"
#include "storage/dbconnection.h"
#include "ui/caldavdialog.h"
#include "ui/caldavlink.h"
#include "ui/calendar.h"
#include "tests/support/hostileserver.h"
#include "tests/support/modalbox.h"
#include "tests/support/radicaleserver.h"
#include "tests/support/temphome.h"

#include <QAction>
#include <QJsonArray>
#include <QCheckBox>
#include <QLocale>
#include <QMessageBox>
#include <QTcpServer>
#include <QComboBox>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr char Password[] = "rahasia";

QPushButton *button(QDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Closed for good: the next openDialog() makes a new one.
void closeDialog(QDialog *dialog)
{
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A stored account on the hostile server's calendar, its password known.
void useStallingCalendar(const HostileServer &hostile, AutoPublisher *autoPublisher)
{
    CalDavAccount stored;
    stored.url = hostile.url("/cal/");
    stored.user = "wayan";
    stored.months = 1;
    stored.scope = IcsExport::Scope::HolyDaysAndHolidays;
    stored.save();
    autoPublisher->setSessionPassword(Password);
    autoPublisher->setSettleInterval(200);
}

int requestsOf(const HostileServer &hostile, const QString &method)
{
    int count = 0;
    for (const QJsonObject &request : hostile.requests())
        count += request.value("method").toString() == method;
    return count;
}

} // namespace

class tst_CalDavDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void publishesWithoutFreezingAndKeepsNoPassword();
    void savedEventIsPublishedOnItsOwn();
    void windowAndTrayOfferPublishing();
    void failureSaysWhatToDoAndSavesNothing_data();
    void failureSaysWhatToDoAndSavesNothing();
    void plainHttpWarnsOfThePassword_data();
    void plainHttpWarnsOfThePassword();
    void passwordInTheAddressGoesToItsField();
    void saysWhatWillBeSent();
    void forgettingTheAccountAsksFirst();
    void userPublishTakesOverFromAHangingOne();
    void automaticRunsWaitOnceBehindAnother();

private:
    QTemporaryDir home;
    std::unique_ptr<RadicaleServer> server;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<QSystemTrayIcon> tray;
    CalDavLink *link = nullptr;
};

void tst_CalDavDialog::initTestCase()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS"); // no secret store
    testhome::useHome(home.path());
    QVERIFY(DbConnection::instance().isOpen());
    server = std::make_unique<RadicaleServer>(QList<QPair<QString, QString>>{{"alice", Password}});
    QVERIFY2(server->start(), server->log().constData());
    window = std::make_unique<QWidget>();
    tray = std::make_unique<QSystemTrayIcon>();
    link = new CalDavLink(window.get(), tray.get());
}

void tst_CalDavDialog::cleanupTestCase()
{
    window.reset();
    server.reset();
    testhome::useHome(QString());
}

void tst_CalDavDialog::publishesWithoutFreezingAndKeepsNoPassword()
{
    // The stored account fills the dialog; only the password is typed.
    CalDavAccount account;
    account.url = server->url("/alice/");
    account.user = "alice";
    account.months = 1;
    account.scope = IcsExport::Scope::HolyDaysAndHolidays;
    account.save();
    QCOMPARE(link->action()->text(), QString("Publikasikan ke CalDAV…"));
    link->action()->trigger();
    CalDavDialog *dialog = link->dialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->account().url, account.url);
    QCOMPARE(dialog->account().user, account.user);
    QCOMPARE(dialog->account().months, account.months);
    QCOMPARE(dialog->account().scope, account.scope);
    dialog->setPassword(Password);

    // The event loop keeps turning while the entries go out.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);
    QSignalSpy finished(link->autoPublisher(), &AutoPublisher::finished);
    QTest::mouseClick(button(*dialog, "Publikasikan"), Qt::LeftButton);
    // While it runs it can be stopped, not started twice.
    QVERIFY(button(*dialog, "Hentikan")->isVisible());
    QVERIFY(!button(*dialog, "Publikasikan")->isEnabled());
    QVERIFY(finished.wait(120000));
    QVERIFY(!button(*dialog, "Hentikan")->isVisible());
    QVERIFY2(dialog->outcomeText().startsWith("Selesai"), qPrintable(dialog->outcomeText()));
    QVERIFY(ticks > 5);
    // No calendar was there: one named after the program was made, and
    // the calendar field names it.
    QVERIFY(dialog->outcomeText().contains("/alice/sundrela-rididiri/"));
    auto *calendars = dialog->findChild<QComboBox *>();
    QVERIFY(calendars);
    QCOMPARE(calendars->currentText(), QString("/alice/sundrela-rididiri/"));

    QFile settings(settingsFilePath());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray saved = settings.readAll();
    QVERIFY(saved.contains("alice"));
    QVERIFY(!saved.contains(Password));
    dialog->close();
}

void tst_CalDavDialog::savedEventIsPublishedOnItsOwn()
{
    AutoPublisher *autoPublisher = link->autoPublisher();
    autoPublisher->setSettleInterval(200);
    const int putsBefore = server->received("PUT");
    QSignalSpy finished(autoPublisher, &AutoPublisher::finished);

    // A Gregorian holiday on today's date falls in the published span.
    Event event;
    event.setNama("Hari libur keluarga");
    event.setTipeEvent(Event::Rerainan);
    event.setTipeLibur(Event::LiburLokal);
    event.setTanggalMasehi(QDate::currentDate().day());
    event.setBulanMasehi(QDate::currentDate().month());
    QVERIFY(EventStore::instance().save(event));
    QVERIFY(finished.wait(120000));
    QVERIFY(finished.first().at(0).value<CalDavPublisher::Result>().ok);
    QCOMPARE(finished.first().at(1).toBool(), true);
    QCOMPARE(server->received("PUT"), putsBefore + 1);
}

void tst_CalDavDialog::windowAndTrayOfferPublishing()
{
    Calendar calendar;
    QAction *publish = nullptr;
    for (QAction *action : calendar.actions()) {
        if (action->text() == QStringLiteral("Publikasikan ke CalDAV…"))
            publish = action;
    }
    QVERIFY(publish);
    QCOMPARE(publish->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    auto *trayIcon = calendar.findChild<QSystemTrayIcon *>();
    QVERIFY(trayIcon && trayIcon->contextMenu());
    QVERIFY(trayIcon->contextMenu()->actions().contains(publish));
}

void tst_CalDavDialog::failureSaysWhatToDoAndSavesNothing_data()
{
    QTest::addColumn<QString>("address"); // %1: Radicale's port, %2: a closed port
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("refused connection")
        << "http://127.0.0.1:%2/cal/" << Password
        << QStringList{"sambungan ditolak", "Periksa alamat server dan nomor port-nya"};
    QTest::newRow("wrong password")
        << "http://127.0.0.1:%1/alice/" << "salah"
        << QStringList{"ditolak (401)", "Periksa nama pengguna dan kata sandi."};
}

// Qt's English and the promise of a later retry have no place here: the
// reason in Indonesian, what to do, and the account not kept.
void tst_CalDavDialog::failureSaysWhatToDoAndSavesNothing()
{
    QFETCH(QString, address);
    QFETCH(QString, password);
    QFETCH(QStringList, said);
    CalDavAccount::clear();
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    link->openDialog();
    CalDavDialog *dialog = link->dialog();
    CalDavAccount typed;
    typed.url = QUrl(QString(address)
                         .replace("%1", QString::number(server->url().port()))
                         .replace("%2", QString::number(closedPort)));
    typed.user = "alice";
    dialog->setAccount(typed);
    dialog->setPassword(password);
    QSignalSpy finished(link->autoPublisher(), &AutoPublisher::finished);
    QTest::mouseClick(button(*dialog, "Publikasikan"), Qt::LeftButton);
    QVERIFY(finished.wait(60000));
    const QString outcome = dialog->outcomeText();
    for (const QString &text : said)
        QVERIFY2(outcome.contains(text), qPrintable(outcome));
    QVERIFY2(!outcome.contains("Connection") && !outcome.contains("menyusul"), qPrintable(outcome));
    QVERIFY2(outcome.contains("Akun belum disimpan."), qPrintable(outcome));
    QVERIFY(!CalDavAccount::load().isSet());
    QFile settings(settingsFilePath());
    if (settings.open(QIODevice::ReadOnly))
        QVERIFY(!settings.readAll().contains("url="));
    closeDialog(dialog);
}

void tst_CalDavDialog::plainHttpWarnsOfThePassword_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("warned");
    QTest::newRow("http:// over the network") << "http://dav.example.org/" << true;
    QTest::newRow("https://") << "https://dav.example.org/" << false;
    QTest::newRow("no scheme: https:// is taken") << "dav.example.org/dav/" << false;
    QTest::newRow("http:// on this computer") << "http://127.0.0.1:5232/" << false;
}

void tst_CalDavDialog::plainHttpWarnsOfThePassword()
{
    QFETCH(QString, address);
    QFETCH(bool, warned);
    link->openDialog();
    CalDavDialog *dialog = link->dialog();
    auto *edit = dialog->findChildren<QLineEdit *>().first();
    edit->setText(address);
    QCOMPARE(!dialog->addressWarning().isEmpty(), warned);
    if (warned)
        QVERIFY2(dialog->addressWarning().contains("tanpa enkripsi")
                     && dialog->addressWarning().contains("https://"),
                 qPrintable(dialog->addressWarning()));
    closeDialog(dialog);
}

// "http://wayan:rahasia@host/": user and password go to their fields, the
// address keeps neither.
void tst_CalDavDialog::passwordInTheAddressGoesToItsField()
{
    link->openDialog();
    CalDavDialog *dialog = link->dialog();
    dialog->setAccount(CalDavAccount());
    dialog->setPassword(QString());
    auto *edit = dialog->findChildren<QLineEdit *>().first();
    edit->setText("https://wayan:rahasia@dav.example.org/cal/");
    emit edit->editingFinished();
    QCOMPARE(edit->text(), QString("https://dav.example.org/cal/"));
    QCOMPARE(dialog->account().user, QString("wayan"));
    QCOMPARE(dialog->password(), QString("rahasia"));
    QCOMPARE(dialog->account().url, QUrl("https://dav.example.org/cal/"));
    closeDialog(dialog);
}

void tst_CalDavDialog::saysWhatWillBeSent()
{
    link->openDialog();
    CalDavDialog *dialog = link->dialog();
    CalDavAccount typed;
    typed.months = 2;
    dialog->setAccount(typed);
    const QString preview = dialog->previewText();
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const QDate last = first.addMonths(3).addDays(-1);
    QVERIFY2(preview.startsWith("Akan dikirim: ") && preview.contains(" entri, dari "), qPrintable(preview));
    // Dates in the sentence's language: "1 Desember 2026".
    const QLocale indonesian(QLocale::Indonesian);
    QVERIFY2(preview.contains(QStringLiteral(" dari 1 %1 %2 sampai %3 %4 %5.")
                                  .arg(indonesian.monthName(first.month()))
                                  .arg(first.year())
                                  .arg(last.day())
                                  .arg(indonesian.monthName(last.month()))
                                  .arg(last.year())),
             qPrintable(preview));
    // The Balinese date of every day adds an entry a day.
    const int before = preview.section(' ', 2, 2).toInt();
    dialog->findChild<QCheckBox *>()->setChecked(true);
    QCOMPARE(dialog->previewText().section(' ', 2, 2).toInt(), before + int(first.daysTo(last)) + 1);
    closeDialog(dialog);
}

void tst_CalDavDialog::forgettingTheAccountAsksFirst()
{
    CalDavAccount::clear();
    link->openDialog();
    CalDavDialog *dialog = link->dialog();
    QPushButton *forget = button(*dialog, "Lupakan akun…");
    QVERIFY(forget);
    QVERIFY(!forget->isEnabled()); // nothing to forget
    closeDialog(dialog);

    CalDavAccount stored;
    stored.url = server->url("/alice/");
    stored.user = "alice";
    stored.save();
    link->openDialog();
    dialog = link->dialog();
    forget = button(*dialog, "Lupakan akun…");
    QVERIFY(forget->isEnabled());
    auto seen = testui::answerNextBoxes({QMessageBox::No});
    forget->click();
    QVERIFY(seen->at(0).shown);
    QCOMPARE(seen->at(0).text, QString("Lupakan akun ini di komputer ini?"));
    QVERIFY(CalDavAccount::load().isSet());
    seen = testui::answerNextBoxes({QMessageBox::Yes});
    forget->click();
    QVERIFY(seen->at(0).shown);
    QVERIFY(!CalDavAccount::load().isSet());
    QVERIFY(!forget->isEnabled());
    closeDialog(dialog);
}

// The server stores the automatic publish's first PUTs but never finishes
// answering them. The user's publish starts at once, well inside the two
// minutes a request may take, and finishes: one copy of every entry on the
// server, each in the record with the server's ETag, and no PUT sent to a
// resource while an earlier PUT to it was still open.
void tst_CalDavDialog::userPublishTakesOverFromAHangingOne()
{
    HostileServer hostile("stall");
    QVERIFY(hostile.isReady());
    AutoPublisher *autoPublisher = link->autoPublisher();
    useStallingCalendar(hostile, autoPublisher);
    QSignalSpy finished(autoPublisher, &AutoPublisher::finished);
    autoPublisher->publishNow(true);
    QTRY_COMPARE_WITH_TIMEOUT(requestsOf(hostile, "PUT"), 6, 60000);
    QVERIFY(autoPublisher->publisher()->isRunning());

    link->openDialog();
    CalDavDialog *dialog = link->dialog();
    dialog->setPassword(Password);
    QPushButton *publish = button(*dialog, "Publikasikan");
    QVERIFY(publish->isEnabled());
    const int propfinds = requestsOf(hostile, "PROPFIND");
    QElapsedTimer clock;
    clock.start();
    publish->click();
    QVERIFY(autoPublisher->publisher()->isRunning());
    QVERIFY(!autoPublisher->lastWasAutomatic());
    QVERIFY(!publish->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(requestsOf(hostile, "PROPFIND") > propfinds, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QVERIFY(clock.elapsed() < 60000);
    // The automatic run stopped without a failure to report.
    const auto result = finished.first().at(0).value<CalDavPublisher::Result>();
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(finished.first().at(1).toBool(), false);
    QVERIFY2(dialog->outcomeText().startsWith("Selesai: "), qPrintable(dialog->outcomeText()));

    QMap<QString, int> puts;
    for (const QJsonObject &request : hostile.requests()) {
        QVERIFY2(!request.value("overlap").toBool(), qPrintable(request.value("path").toString()));
        if (request.value("method").toString() == "PUT")
            ++puts[QUrl::fromPercentEncoding(request.value("path").toString().toUtf8())];
    }
    // What the held PUTs stored is updated in place, not stored twice.
    QCOMPARE(int(std::count(puts.cbegin(), puts.cend(), 2)), 6);
    QCOMPARE(int(std::count(puts.cbegin(), puts.cend(), 1)), int(puts.size()) - 6);

    const QJsonObject store = hostile.store();
    QCOMPARE(store.size(), puts.size());
    const SentRecord record = SentRecord::load("wayan", hostile.url("/cal/"));
    QCOMPARE(record.entries.size(), store.size());
    for (auto held = store.begin(); held != store.end(); ++held) {
        const QString uid = held->toObject().value("uid").toString();
        QVERIFY2(record.entries.contains(uid), qPrintable(uid));
        const SentEntry sent = record.entries.value(uid);
        QCOMPARE(sent.path, QUrl::fromPercentEncoding(held.key().toUtf8()));
        QCOMPARE(QString::fromUtf8(sent.etag), held->toObject().value("etag").toString());
        QVERIFY(!sent.hash.isEmpty());
    }
    QVERIFY(!QFile(SentRecord::journalPath()).exists() || QFile(SentRecord::journalPath()).size() == 0);
    closeDialog(dialog);
    CalDavAccount::clear();
    autoPublisher->setSessionPassword(QString());
}

// The user's publish hangs and events are saved three times meanwhile:
// "Hentikan" ends it at once, and one automatic publish follows, not three.
void tst_CalDavDialog::automaticRunsWaitOnceBehindAnother()
{
    HostileServer hostile("stall");
    QVERIFY(hostile.isReady());
    AutoPublisher *autoPublisher = link->autoPublisher();
    useStallingCalendar(hostile, autoPublisher);
    link->openDialog();
    CalDavDialog *dialog = link->dialog();
    dialog->setPassword(Password);
    QSignalSpy finished(autoPublisher, &AutoPublisher::finished);
    button(*dialog, "Publikasikan")->click();
    QTRY_COMPARE_WITH_TIMEOUT(requestsOf(hostile, "PUT"), 6, 60000);
    for (int i = 0; i < 3; ++i)
        autoPublisher->publishSoon();
    QTest::qWait(1000);
    QVERIFY(finished.isEmpty());
    const int propfinds = requestsOf(hostile, "PROPFIND");

    QPushButton *stop = button(*dialog, "Hentikan");
    QVERIFY(stop && stop->isVisible());
    stop->click();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(1).toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 60000);
    QVERIFY(finished.at(1).at(0).value<CalDavPublisher::Result>().ok);
    QCOMPARE(finished.at(1).at(1).toBool(), true);
    QTest::qWait(1500); // three settle intervals and more
    QCOMPARE(finished.size(), 2);
    // One run: its discovery and its listing.
    QCOMPARE(requestsOf(hostile, "PROPFIND"), propfinds + 2);
    closeDialog(dialog);
    CalDavAccount::clear();
    autoPublisher->setSessionPassword(QString());
}

QTEST_MAIN(tst_CalDavDialog)
#include "tst_caldavdialog.moc"

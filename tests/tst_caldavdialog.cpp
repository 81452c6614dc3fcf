// The window's CalDAV publishing against a real Radicale on 127.0.0.1: the
// dialog publishes without blocking the event loop and keeps the password
// out of the settings file; a saved event is published on its own.

#include "events/eventstore.h"
#include "caldav/autopublisher.h"
#include "caldav/caldavaccount.h"
#include "storage/datafolder.h"
#include "storage/dbconnection.h"
#include "ui/caldavdialog.h"
#include "ui/caldavlink.h"
#include "ui/calendar.h"
#include "tests/support/radicaleserver.h"
#include "tests/support/temphome.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
    QCOMPARE(link->action()->text(), QString("Publikasikan ke CalDAV"));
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
    // No calendar was there: one named after the program was made.
    QVERIFY(dialog->outcomeText().contains("/alice/sundrela-rididiri/"));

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
        if (action->text() == QLatin1String("Publikasikan ke CalDAV"))
            publish = action;
    }
    QVERIFY(publish);
    QCOMPARE(publish->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    auto *trayIcon = calendar.findChild<QSystemTrayIcon *>();
    QVERIFY(trayIcon && trayIcon->contextMenu());
    QVERIFY(trayIcon->contextMenu()->actions().contains(publish));
}

QTEST_MAIN(tst_CalDavDialog)
#include "tst_caldavdialog.moc"

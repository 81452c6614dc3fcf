// The tray's balloons under a real tray host: today's holy days and a
// reminder shown there (no notification service) carry the names as plain
// text, so a name holding markup reads as typed.

#include "eventrecord/event.h"
#include "reminders/reminderscheduler.h"
#include "storage/datafolder.h"
#include "storage/dbconnection.h"
#include "storage/settings.h"
#include "tests/support/homedatabase.h"
#include "ui/calendar.h"
#include "ui/reminderlink.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace {

const QString Markup = QStringLiteral("Odalan Dalem & Puseh <img src=x>");

// The texts of the tray's balloon, as its labels hold and show them.
QStringList balloonTexts()
{
    QStringList texts;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qstrcmp(top->metaObject()->className(), "QBalloonTip") != 0 || !top->isVisible())
            continue;
        for (QLabel *label : top->findChildren<QLabel *>()) {
            const bool rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            texts << (rich ? QStringLiteral("RICH:") : QString()) + label->text();
        }
    }
    return texts;
}

} // namespace

class tst_TrayMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void todaysHolyDaysArePlain();
    void reminderInTrayIsPlain();

private:
    testhome::HomeDatabase m_db;
};

void tst_TrayMessages::initTestCase()
{
    QVERIFY(m_db.open());
    QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
    // No session bus: the reminders fall back to the tray.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    Event odalan;
    odalan.setNama(Markup);
    odalan.setDeskripsi(QString());
    odalan.setTipeEvent(Event::Rerainan);
    odalan.setTipeLibur(Event::TidakLibur);
    odalan.setTanggalMasehi(17);
    odalan.setBulanMasehi(6);
    odalan.setTahunMasehi(2026);
    QVERIFY(DbConnection::saveEvent(odalan));
}

void tst_TrayMessages::todaysHolyDaysArePlain()
{
    Calendar window;
    window.show();
    QDateTime now(QDate(2026, 6, 16), QTime(23, 59, 55));
    window.setClock([&now] { return now; });
    window.updateCurrent();
    now = now.addSecs(10);
    window.updateCurrent();
    QTRY_VERIFY(!balloonTexts().isEmpty());
    const QStringList texts = balloonTexts();
    // Galungan falls on 17 June 2026.
    QVERIFY2(texts.contains("Hari Raya Galungan\n" + Markup), qPrintable(texts.join(" | ")));
}

void tst_TrayMessages::reminderInTrayIsPlain()
{
    Calendar window;
    window.show();
    // An own event is reminded the evening before at 18:00.
    QDateTime now(QDate(2026, 6, 16), QTime(18, 0, 30));
    ReminderScheduler *scheduler = window.reminderLink()->scheduler();
    scheduler->setClock([&now] { return now; });
    QSignalSpy shown(window.reminderLink(), &ReminderLink::noticeShown);
    // As on a first run: what fell due since the start of that day.
    Settings(settingsFilePath()).remove("Reminders/deliveredUntil");
    scheduler->check();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0][1].toString().contains(Markup));
    QTRY_VERIFY(balloonTexts().join('\n').contains(Markup));
    QVERIFY2(!balloonTexts().join('\n').contains("RICH:" + Markup), qPrintable(balloonTexts().join(" | ")));
}

QTEST_MAIN(tst_TrayMessages)
#include "tst_traymessages.moc"

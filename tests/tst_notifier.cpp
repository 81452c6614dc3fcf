// The desktop's notification service on a private session bus (the test's
// own service, tests/support/notification_service.py): the notice as it
// arrives, and "Buka" asking for its day.

#include "reminders/desktopnotifier.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_Notifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noticeArrivesAndBukaOpensItsDay();
    void withoutServiceItFails();

private:
    QJsonObject lastNotice() const;

    QTemporaryDir m_dir;
    QProcess m_service;
    QString m_log;
};

void tst_Notifier::initTestCase()
{
    QVERIFY(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
    m_log = m_dir.filePath("notices.jsonl");
    m_service.start("/usr/bin/python3", {SD_NOTIFICATION_SERVICE, m_log});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_log + ".ready"), 10000);
}

void tst_Notifier::cleanupTestCase()
{
    m_service.terminate();
    m_service.waitForFinished(5000);
}

QJsonObject tst_Notifier::lastNotice() const
{
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (!it->isEmpty())
            return QJsonDocument::fromJson(*it).object();
    return {};
}

void tst_Notifier::noticeArrivesAndBukaOpensItsDay()
{
    DesktopNotifier notifier;
    QTRY_VERIFY(notifier.isAvailable());
    QSignalSpy open(&notifier, &DesktopNotifier::openRequested);
    QSignalSpy failed(&notifier, &DesktopNotifier::failed);
    notifier.notify("Besok: Kamis, 19 Maret 2026", "Hari Raya Nyepi & <b>Tawur</b>", QDate(2026, 3, 19));
    QTRY_VERIFY(!lastNotice().isEmpty());
    const QJsonObject notice = lastNotice();
    QCOMPARE(notice["app"].toString(), QString("Sundrela Rididiri"));
    QCOMPARE(notice["summary"].toString(), QString("Besok: Kamis, 19 Maret 2026"));
    // The service says it renders body markup: the text comes escaped.
    QCOMPARE(notice["body"].toString(), QString("Hari Raya Nyepi &amp; &lt;b&gt;Tawur&lt;/b&gt;"));

    // The user presses "Buka".
    QFile invoke(m_log + ".invoke");
    QVERIFY(invoke.open(QIODevice::WriteOnly));
    invoke.write("open");
    invoke.close();
    QTRY_COMPARE(open.size(), 1);
    QCOMPARE(open[0][0].toDate(), QDate(2026, 3, 19));
    QCOMPARE(failed.size(), 0);
}

void tst_Notifier::withoutServiceItFails()
{
    m_service.terminate();
    QVERIFY(m_service.waitForFinished(5000));
    DesktopNotifier notifier;
    QTRY_VERIFY(!notifier.isAvailable());
    QSignalSpy failed(&notifier, &DesktopNotifier::failed);
    notifier.notify("t", "b", QDate(2026, 3, 19));
    QTRY_COMPARE(failed.size(), 1);
}

QTEST_GUILESS_MAIN(tst_Notifier)
#include "tst_notifier.moc"

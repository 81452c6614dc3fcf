#pragma once

// When to publish, for the desktop program: on request, a few seconds
// after the events were last saved or deleted, and once a day while the
// program runs, whenever an account is set. The password comes from the
// one typed in this session or from the secret store; without either an
// automatic run waits (passwordNeeded) instead of asking out of the blue.
// One publish at a time. A publish the user asks for never waits for an
// automatic one, which may hang on a slow server: it takes over, and the
// automatic run stops with what it sent recorded. An automatic run asked
// for during another run follows it, once however often it was asked.

#include "caldav/caldavpublisher.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QTimer>

class PasswordStore;

class AutoPublisher : public QObject
{
    Q_OBJECT

public:
    static constexpr int SettleMs = 10000;          // after the last change
    static constexpr int DailyCheckMs = 3600000;    // is today's publish due?
    static constexpr int FirstCheckMs = 60000;      // after start-up

    explicit AutoPublisher(QObject *parent = nullptr);

    CalDavPublisher *publisher() const { return m_publisher; }
    PasswordStore *passwords() const { return m_passwords; }

    // The password typed in this session, used before the secret store.
    void setSessionPassword(const QString &password) { m_sessionPassword = password; }

    // How long changes must rest before a publish (SettleMs by default).
    void setSettleInterval(int milliseconds) { m_settle.setInterval(milliseconds); }

    // Publishes again a while after events are saved or deleted.
    void watchEvents();
    // Starts the daily publish.
    void startDaily();

    // A publish now (`automatic` false: the user asked).
    void publishNow(bool automatic = false);
    // A publish the user asked for with an account not stored yet (it is
    // stored by the caller once it worked). It takes over from a running
    // automatic publish; false while another the user asked for runs.
    bool tryAccount(const CalDavAccount &account, const QString &password);
    // A publish once changes have settled for SettleMs.
    void publishSoon();
    bool lastWasAutomatic() const { return m_automatic; }
    // Whether the user may publish now (tryAccount() would start).
    bool userMayPublish() const { return !m_publisher->isRunning() || m_automatic; }

signals:
    void started();
    void finished(const CalDavPublisher::Result &result, bool automatic);
    // An automatic run found no password.
    void passwordNeeded();

private:
    void dailyCheck();
    void run(const CalDavAccount &account, const QString &password);
    void done(const CalDavPublisher::Result &result);
    void takeOver(const CalDavAccount &account);

    CalDavPublisher *m_publisher;
    PasswordStore *m_passwords;
    QTimer m_settle;
    QTimer m_daily;
    QString m_sessionPassword;
    bool m_automatic = false;
    bool m_again = false;
    bool m_waitingForPassword = false;
    bool m_takingOver = false;
};

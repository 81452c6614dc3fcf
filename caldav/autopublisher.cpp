#include "caldav/autopublisher.h"

#include "caldav/passwordstore.h"
#include "events/eventstore.h"

AutoPublisher::AutoPublisher(QObject *parent)
    : QObject(parent)
    , m_publisher(new CalDavPublisher(this))
    , m_passwords(new PasswordStore(this))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] { publishNow(true); });
    connect(&m_daily, &QTimer::timeout, this, &AutoPublisher::dailyCheck);
    connect(m_publisher, &CalDavPublisher::finished, this, &AutoPublisher::done);
}

void AutoPublisher::watchEvents()
{
    connect(&EventStore::instance(), &EventStore::changed, this, &AutoPublisher::publishSoon);
}

void AutoPublisher::startDaily()
{
    m_daily.setInterval(DailyCheckMs);
    m_daily.start();
    QTimer::singleShot(FirstCheckMs, this, &AutoPublisher::dailyCheck);
}

void AutoPublisher::dailyCheck()
{
    if (CalDavAccount::lastPublished() != QDate::currentDate())
        publishNow(true);
}

void AutoPublisher::publishSoon()
{
    if (CalDavAccount::load().isSet())
        m_settle.start();
}

void AutoPublisher::publishNow(bool automatic)
{
    const CalDavAccount account = CalDavAccount::load();
    if (!account.isSet() || m_waitingForPassword)
        return;
    if (m_publisher->isRunning()) {
        m_again = true;
        return;
    }
    m_settle.stop();
    m_automatic = automatic;
    if (!m_sessionPassword.isEmpty())
        return run(account, m_sessionPassword);
    m_waitingForPassword = true;
    m_passwords->read(account.key(), [this, account](bool ok, const QString &password,
                                                     const QString &) {
        m_waitingForPassword = false;
        if (!ok || password.isEmpty()) {
            emit passwordNeeded();
            return;
        }
        m_sessionPassword = password;
        // The user may have started one while the store was asked.
        if (m_publisher->isRunning()) {
            m_again = true;
            return;
        }
        run(account, password);
    });
}

bool AutoPublisher::tryAccount(const CalDavAccount &account, const QString &password)
{
    if (!userMayPublish())
        return false;
    if (m_publisher->isRunning())
        takeOver(account);
    m_settle.stop();
    m_automatic = false;
    run(account, password);
    return true;
}

void AutoPublisher::takeOver(const CalDavAccount &account)
{
    // Stopped at once: its answers still awaited are dropped, and every
    // entry already stored is in the record the next publish reads, so no
    // two publishes ever send to the calendar at the same time.
    m_takingOver = true;
    m_publisher->cancel();
    m_takingOver = false;
    // The user's publish covers the automatic one, unless it goes elsewhere.
    m_again = account.key() != CalDavAccount::load().key();
}

void AutoPublisher::run(const CalDavAccount &account, const QString &password)
{
    m_publisher->start(account, password);
    emit started();
}

void AutoPublisher::done(const CalDavPublisher::Result &result)
{
    if (m_takingOver)
        return; // not a failure to report: the user's publish follows
    if (result.ok)
        CalDavAccount::setLastPublished(QDate::currentDate());
    // A refused password is not tried again on every change.
    if (result.loginRefused)
        m_sessionPassword.clear();
    emit finished(result, m_automatic);
    if (m_again) {
        m_again = false;
        publishSoon();
    }
}

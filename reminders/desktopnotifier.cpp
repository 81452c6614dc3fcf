#include "reminders/desktopnotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace {

constexpr char Interface[] = "org.freedesktop.Notifications";
constexpr int CallTimeoutMs = 5000;

} // namespace

DesktopNotifier::DesktopNotifier(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));
}

bool DesktopNotifier::isAvailable() const
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()
        && bus.interface()->isServiceRegistered(QLatin1String(Service)).value();
}

QString DesktopNotifier::bodyFor(const QString &plain, bool serviceRendersMarkup)
{
    // With "body-markup" the service reads the body as a small HTML subset;
    // escaped, a name such as "Pura <Dalem> & Puseh" still reads as typed.
    return serviceRendersMarkup ? plain.toHtmlEscaped() : plain;
}

void DesktopNotifier::notify(const QString &title, const QString &body, const QDate &day)
{
    QDBusMessage ask = QDBusMessage::createMethodCall(Service, Path, Interface,
                                                      QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(ask, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, title, body, day] {
                watcher->deleteLater();
                const QDBusPendingReply<QStringList> reply = *watcher;
                if (reply.isError())
                    return emit failed(title, body, day);
                send(title, body, day, reply.value().contains(QStringLiteral("body-markup")));
            });
}

void DesktopNotifier::send(const QString &title, const QString &body, const QDate &day, bool markup)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(IconName));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-sundrela.reminder"));
    // Notification servers show the summary as plain text; only the body may be read as markup.
    call << QString::fromLatin1(AppName) << uint(0) << QString::fromLatin1(IconName) << title
         << bodyFor(body, markup)
         << QStringList{QString::fromLatin1(OpenAction), tr("Buka")} << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, title, body, day] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError())
            return emit failed(title, body, day);
        m_days.insert(reply.value(), day);
    });
}

void DesktopNotifier::actionInvoked(uint id, const QString &action)
{
    const auto found = m_days.constFind(id);
    if (found == m_days.cend() || action != QLatin1String(OpenAction))
        return;
    emit openRequested(*found);
}

void DesktopNotifier::notificationClosed(uint id, uint)
{
    m_days.remove(id);
}

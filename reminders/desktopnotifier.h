#pragma once

// The desktop's notification service (org.freedesktop.Notifications on the
// session bus): a notice with the program's name and icon, its text as
// plain text whatever the service renders, and an action "Buka" that asks
// for the day to be opened. Calls never wait for the service: a service
// that does not answer is the same as none, and the caller falls back.

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>

class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    static constexpr char Service[] = "org.freedesktop.Notifications";
    static constexpr char Path[] = "/org/freedesktop/Notifications";
    static constexpr char AppName[] = "Sundrela Rididiri";
    static constexpr char IconName[] = "sundrela-rididiri";
    static constexpr char OpenAction[] = "open";

    explicit DesktopNotifier(QObject *parent = nullptr);

    // A service owns the name on the session bus.
    bool isAvailable() const;
    // Sends the notice; failed() follows when the service refuses it.
    void notify(const QString &title, const QString &body, const QDate &day);

    // How a service that renders markup must get plain text.
    static QString bodyFor(const QString &plain, bool serviceRendersMarkup);

signals:
    void openRequested(const QDate &day);
    // The service did not take the notice: show it another way.
    void failed(const QString &title, const QString &body, const QDate &day);

private slots:
    // Connected by name: QtDBus delivers bus signals to slots only.
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    void send(const QString &title, const QString &body, const QDate &day, bool markup);

    QHash<uint, QDate> m_days;
};

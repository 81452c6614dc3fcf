#pragma once

// The window's end of the reminders: the schedule over the event store and
// the settings, delivery through the desktop's notification service or,
// without one, the tray's own message (plain text either way), "Buka"
// opening the day, and "Pengingat…" in the tray menu.

#include "reminders/reminderscheduler.h"

#include <QDate>
#include <QObject>

#include <functional>

class DesktopNotifier;
class QAction;
class QSystemTrayIcon;
class QWidget;

class ReminderLink : public QObject
{
    Q_OBJECT

public:
    ReminderLink(QWidget *window, QSystemTrayIcon *tray, std::function<void(const QDate &)> openDay);

    QAction *action() const { return m_action; }
    ReminderScheduler *scheduler() const { return m_scheduler; }
    void start() { m_scheduler->start(); }
    void editSettings();

signals:
    // A notice went out (to the service or the tray), for the tests.
    void noticeShown(const QString &title, const QString &body);

private:
    void deliver(const QList<Reminder> &reminders, bool missed);
    void showInTray(const QString &title, const QString &body);

    QWidget *m_window;
    QSystemTrayIcon *m_tray;
    ReminderScheduler *m_scheduler;
    DesktopNotifier *m_notifier;
    QAction *m_action;
};

#include "ui/reminderlink.h"

#include "events/eventstore.h"
#include "reminders/desktopnotifier.h"
#include "reminders/remindernotice.h"
#include "storage/datafolder.h"
#include "ui/remindersettingsdialog.h"

#include <QAction>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int TrayMessageMs = 15000;

QList<Reminder> planned(const QDateTime &after, const QDateTime &until)
{
    DayEvents events = EventStore::instance().dayEvents();
    return ReminderPlan::load(settingsFilePath()).between(events, after, until);
}

} // namespace

ReminderLink::ReminderLink(QWidget *window, QSystemTrayIcon *tray,
                           std::function<void(const QDate &)> openDay)
    : QObject(window)
    , m_window(window)
    , m_tray(tray)
    , m_scheduler(new ReminderScheduler(&planned, settingsFilePath(), this))
    , m_notifier(new DesktopNotifier(this))
    , m_action(new QAction(tr("Pengingat…"), this))
{
    connect(m_scheduler, &ReminderScheduler::due, this, &ReminderLink::deliver);
    connect(m_notifier, &DesktopNotifier::openRequested, this, std::move(openDay));
    connect(m_notifier, &DesktopNotifier::failed, this,
            [this](const QString &title, const QString &body) { showInTray(title, body); });
    connect(m_action, &QAction::triggered, this, &ReminderLink::editSettings);
    // Queued: the event form stores an event's reminder right after the event.
    connect(&EventStore::instance(), &EventStore::changed, m_scheduler, &ReminderScheduler::replan,
            Qt::QueuedConnection);
}

void ReminderLink::deliver(const QList<Reminder> &reminders, bool missed)
{
    const QDate today = reminders.last().at.date();
    const ReminderNotice notice = ReminderNotice::of(reminders, today, missed);
    if (m_notifier->isAvailable())
        m_notifier->notify(notice.title, notice.body, notice.day);
    else
        showInTray(notice.title, notice.body);
    emit noticeShown(notice.title, notice.body);
}

void ReminderLink::showInTray(const QString &title, const QString &body)
{
    // The tray's balloon takes plain text: names go as they are.
    if (m_tray && QSystemTrayIcon::isSystemTrayAvailable())
        m_tray->showMessage(title, body, QSystemTrayIcon::Information, TrayMessageMs);
}

void ReminderLink::editSettings()
{
    ReminderSettingsDialog dialog(ReminderRules::load(settingsFilePath()), m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.rules().save(settingsFilePath());
    m_scheduler->replan();
}

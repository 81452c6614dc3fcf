#include "ui/caldavlink.h"

#include "caldav/autopublisher.h"
#include "ui/caldavdialog.h"

#include <QAction>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>

CalDavLink::CalDavLink(QWidget *window, QSystemTrayIcon *trayIcon)
    : QObject(window)
    , m_window(window)
    , m_trayIcon(trayIcon)
    , m_auto(new AutoPublisher(this))
    , m_action(new QAction(tr("Publikasikan ke CalDAV…"), this))
{
    // Not Ctrl+U: line edits take it to clear a line.
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    connect(m_action, &QAction::triggered, this, &CalDavLink::openDialog);
    connect(m_auto, &AutoPublisher::finished, this, &CalDavLink::finished);
    connect(m_auto, &AutoPublisher::passwordNeeded, this, [this] {
        if (m_askedForPassword || (m_dialog && m_dialog->isVisible()))
            return;
        m_askedForPassword = true;
        m_trayIcon->showMessage(tr("Publikasi CalDAV menunggu kata sandi"),
                                tr("Buka \"Publikasikan ke CalDAV\" dan isi kata sandi."),
                                QSystemTrayIcon::Information, 10000);
    });
    m_auto->watchEvents();
    m_auto->startDaily();
}

void CalDavLink::openDialog()
{
    if (!m_dialog) {
        // In the tray the window rests below the screen: no parent to centre on.
        const bool onScreen = m_window->isVisible() && m_window->y() < m_window->screen()->geometry().bottom();
        m_dialog = new CalDavDialog(m_auto, onScreen ? m_window : nullptr);
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_dialog->load();
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void CalDavLink::finished(const CalDavPublisher::Result &result, bool automatic)
{
    if (result.ok || (!automatic && m_dialog && m_dialog->isVisible()))
        return;
    m_trayIcon->showMessage(tr("Publikasi CalDAV gagal"), result.error,
                            QSystemTrayIcon::Warning, 10000);
}

CalDavDialog *CalDavLink::dialog() const
{
    return m_dialog;
}

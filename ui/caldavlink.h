#pragma once

// The window's side of CalDAV publishing: the "Publikasikan ke CalDAV"
// action (tray menu and window), the account dialog it opens, the
// automatic publishing after changes and once a day, and a tray message
// when a publish fails while the dialog is not looked at.

#include "caldav/caldavpublisher.h"

#include <QObject>
#include <QPointer>

class AutoPublisher;
class CalDavDialog;
class QAction;
class QSystemTrayIcon;
class QWidget;

class CalDavLink : public QObject
{
    Q_OBJECT

public:
    CalDavLink(QWidget *window, QSystemTrayIcon *trayIcon);

    QAction *action() const { return m_action; }
    AutoPublisher *autoPublisher() const { return m_auto; }
    // The open dialog, if any.
    CalDavDialog *dialog() const;

public slots:
    void openDialog();

private:
    void finished(const CalDavPublisher::Result &result, bool automatic);

    QWidget *m_window;
    QSystemTrayIcon *m_trayIcon;
    AutoPublisher *m_auto;
    QAction *m_action;
    QPointer<CalDavDialog> m_dialog;
    bool m_askedForPassword = false;
};

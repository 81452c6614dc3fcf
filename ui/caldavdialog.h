#pragma once

// "Publikasikan ke CalDAV": the account (server address, user name,
// password), the calendar found on the server, what to publish and for how
// many months, and a button that publishes now. Progress and the outcome
// of every publish, also the automatic ones, show here while it is open;
// the network work runs in the background, so the window never freezes.

#include "caldav/caldavaccount.h"
#include "caldav/caldavpublisher.h"

#include <QDialog>

class AutoPublisher;
class CalDavDiscovery;
class DavClient;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

class CalDavDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CalDavDialog(AutoPublisher *publisher, QWidget *parent = nullptr);

    // The account as the fields hold it.
    CalDavAccount account() const;
    void setAccount(const CalDavAccount &account);
    QString password() const;
    void setPassword(const QString &password);
    // The last outcome shown; empty before the first.
    QString outcomeText() const;

    // Fills the fields from the settings and the secret store.
    void load();

public slots:
    // Saves the account and its password, then publishes.
    void publish();
    // Finds the calendars at the address.
    void findCalendars();
    // Forgets the account and its password.
    void removeAccount();

private:
    void showStarted();
    void showProgress(int done, int total);
    void showFinished(const CalDavPublisher::Result &result);
    void showOutcome(const QString &text, bool failure);
    void useCalendar(int index);
    void updateButtons();
    bool checkFields();

    AutoPublisher *m_auto;
    DavClient *m_discoveryClient;
    CalDavDiscovery *m_discovery;
    QLineEdit *m_address;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QLabel *m_passwordNote;
    QComboBox *m_calendars;
    QPushButton *m_find;
    QComboBox *m_scope;
    QSpinBox *m_months;
    QCheckBox *m_balineseDates;
    QCheckBox *m_alarms;
    QProgressBar *m_progress;
    QLabel *m_outcome;
    QDialogButtonBox *m_buttons;
    QPushButton *m_publish;
    QPushButton *m_remove;
    QPushButton *m_stop;
};

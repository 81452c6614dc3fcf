#pragma once

// "Publikasikan ke CalDAV": the account (server address, user name,
// password), the calendar found on the server, what to publish and for how
// many months, what that sends, and a button that publishes now. An
// account is stored only once a publish with it worked. Progress and the
// outcome of every publish, also the automatic ones, show here while it is
// open, with advice after a failure; the network work runs in the
// background, so the window never freezes.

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
    // What a publish would send, as shown above the buttons.
    QString previewText() const;
    // The warning under the address; empty when there is none.
    QString addressWarning() const;

    // Fills the fields from the settings and the secret store.
    void load();

public slots:
    // Saves the account and its password, then publishes.
    void publish();
    // Finds the calendars at the address.
    void findCalendars();
    // Asks, then forgets the account and its password on this computer.
    void removeAccount();

private:
    void connectSignals();
    void showCalendars(const QString &error);
    void showStarted();
    void showProgress(int done, int total);
    void showFinished(const CalDavPublisher::Result &result);
    void showOutcome(const QString &text, bool failure);
    void useCalendar(int index);
    void updateButtons();
    void updatePreview();
    void updateAddressWarning();
    void growToFit();
    void takeUserInfo();
    void saveTried(const CalDavAccount &account, const QString &password);
    bool checkFields();

    AutoPublisher *m_auto;
    DavClient *m_discoveryClient;
    CalDavDiscovery *m_discovery;
    QLineEdit *m_address;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QLabel *m_passwordNote;
    QLabel *m_addressWarning;
    QLabel *m_preview;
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
    // The account of the publish this dialog started, stored once it worked.
    CalDavAccount m_tried;
    QString m_triedPassword;
    bool m_trying = false;
};

#pragma once

#include "eventrecord/event.h"

#include <QWidget>

#include <array>

class Event;
class PageHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ReminderChooser;
class RetryingWrite;
class SdDate;
class TextEdit;

// The form in which the user creates an event or edits a stored one: one
// control per criterion, an empty choice meaning "any". It is filled by one
// of the init slots, stores through EventStore::save and returns to
// the page that opened it.
class EventAddEdit : public QWidget
{
    Q_OBJECT

public:
    // Connects its own goToPage() to host->returnTo().
    EventAddEdit(QWidget *parent, PageHost *host);

    qint64 editedId() const { return editId; }
    // A name proposed for the new event (a good day found for an activity).
    void setProposedName(const QString &name);

public slots:
    void save();
    void cancel();
    // A new event with every criterion of the day preselected (showMode 0,
    // day mode), or only its month and year (month and catalogue modes).
    void initCreateEvent(const SdDate &day, int showMode, QWidget *caller);
    void initCreateEvent(QWidget *caller);
    // The form keeps only the event's ID: the pointer dies with its model.
    void initEditEvent(Event *event, QWidget *caller);

signals:
    void goToPage(QWidget *page);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void buildCombos();
    // The ten wewaran combos, eka to dasa.
    std::array<QComboBox *, 10> waraCombos() const;
    void buildLayout();
    void clearForm();
    // The first failing rule's message, empty when the input may be stored.
    QString validationError() const;
    Event eventFromForm() const;
    void leave();
    // While a save waits for another program's lock: busy, input kept.
    void setWaiting(bool on);
    void saveFinished(bool written, bool gaveUp);
    // "Ingatkan" for an own event (or a new one); hidden for default rows.
    void showReminderOf(qint64 id);

    qint64 editId = eventId::None;
    QLabel *titleLabel;
    QLineEdit *namaEdit;
    TextEdit *deskripsiEdit;
    QComboBox *tipeEventCombo;
    QComboBox *tipeLiburCombo;
    QComboBox *tanggalMasehiCombo;
    QComboBox *bulanMasehiCombo;
    QLineEdit *tahunMasehiEdit;
    QComboBox *ekaWaraCombo;
    QComboBox *dwiWaraCombo;
    QComboBox *triWaraCombo;
    QComboBox *caturWaraCombo;
    QComboBox *pancaWaraCombo;
    QComboBox *sadWaraCombo;
    QComboBox *saptaWaraCombo;
    QComboBox *astaWaraCombo;
    QComboBox *sangaWaraCombo;
    QComboBox *dasaWaraCombo;
    QComboBox *wukuCombo;
    QComboBox *tanggalCakaCombo;
    QComboBox *bulanCakaCombo;
    QLineEdit *tahunCakaEdit;
    QLabel *reminderLabel;
    ReminderChooser *reminderChooser; // own events only
    QPushButton *saveButton;
    QPushButton *cancelButton;
    RetryingWrite *saving;
    QWidget *caller = nullptr;
};

#pragma once

// "Ingatkan" on the event form: follow the settings of the event's kind,
// none, on the day, or 1, 2, 3 or 7 days before, at a time.

#include "storage/remindertable.h"

#include <QWidget>

class QComboBox;
class QTimeEdit;

class ReminderChooser : public QWidget
{
    Q_OBJECT

public:
    explicit ReminderChooser(QWidget *parent = nullptr);

    // followKind: no choice of its own (no row in the table).
    void setChoice(bool followKind, const EventReminder &reminder);
    bool followsKind() const;
    EventReminder reminder() const;

    QComboBox *daysCombo() const { return m_days; }
    QTimeEdit *timeEdit() const { return m_time; }

private:
    void updateTimeEnabled();

    QComboBox *m_days;
    QTimeEdit *m_time;
};

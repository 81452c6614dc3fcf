#pragma once

// The reminders page: for every kind, how many days before (at the evening
// time) and whether also on the morning of the day itself, and the two times.

#include "reminders/reminderrules.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QTimeEdit;

class ReminderSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReminderSettingsDialog(const ReminderRules &rules, QWidget *parent = nullptr);

    ReminderRules rules() const;

    QComboBox *daysCombo(ReminderKind kind) const { return m_days.value(kind); }
    QCheckBox *onTheDayBox(ReminderKind kind) const { return m_onTheDay.value(kind); }

private:
    QHash<ReminderKind, QComboBox *> m_days;
    QHash<ReminderKind, QCheckBox *> m_onTheDay;
    QTimeEdit *m_evening;
    QTimeEdit *m_morning;
};

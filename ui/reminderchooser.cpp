#include "ui/reminderchooser.h"

#include "reminders/reminderrules.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QTimeEdit>

namespace {

// Combo data: days before, or these two; the first item holds -1 like the
// form's other "no choice" items.
constexpr int FollowKind = -1;
constexpr int Never = -2;
const QTime DefaultTime(18, 0);

} // namespace

ReminderChooser::ReminderChooser(QWidget *parent)
    : QWidget(parent)
    , m_days(new QComboBox(this))
    , m_time(new QTimeEdit(DefaultTime, this))
{
    m_days->setObjectName(QStringLiteral("reminderDays"));
    m_time->setObjectName(QStringLiteral("reminderTime"));
    m_days->addItem(tr("Sesuai pengaturan"), FollowKind);
    m_days->addItem(tr("Tidak"), Never);
    m_days->addItem(tr("Pada harinya"), 0);
    for (int days : ReminderRules::DaysBeforeChoices)
        m_days->addItem(tr("%1 hari sebelumnya").arg(days), days);
    m_days->setToolTip(tr("Kapan event ini diingatkan; \"Sesuai pengaturan\" mengikuti "
                          "halaman Pengingat"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_time->setToolTip(tr("Jam pengingat"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_days);
    row->addWidget(m_time);
    row->addStretch();
    connect(m_days, &QComboBox::currentIndexChanged, this, &ReminderChooser::updateTimeEnabled);
    updateTimeEnabled();
}

void ReminderChooser::setChoice(bool followKind, const EventReminder &reminder)
{
    const int data = followKind ? FollowKind : reminder.isNone() ? Never : reminder.daysBefore;
    m_days->setCurrentIndex(std::max(0, m_days->findData(data)));
    m_time->setTime(!followKind && !reminder.isNone() && reminder.at.isValid() ? reminder.at
                                                                                : DefaultTime);
    updateTimeEnabled();
}

bool ReminderChooser::followsKind() const
{
    return m_days->currentData().toInt() == FollowKind;
}

EventReminder ReminderChooser::reminder() const
{
    const int days = m_days->currentData().toInt();
    if (days < 0)
        return {};
    return {days, m_time->time()};
}

void ReminderChooser::updateTimeEnabled()
{
    m_time->setEnabled(m_days->currentData().toInt() >= 0);
}

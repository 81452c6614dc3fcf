#include "ui/remindersettingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

ReminderSettingsDialog::ReminderSettingsDialog(const ReminderRules &rules, QWidget *parent)
    : QDialog(parent)
    , m_evening(new QTimeEdit(rules.evening(), this))
    , m_morning(new QTimeEdit(rules.morning(), this))
{
    setWindowTitle(tr("Pengingat"));
    auto *intro = new QLabel(tr("Hari-hari yang diingatkan sebelumnya, menurut jenisnya. Event "
                                "sendiri dapat diatur satu per satu di formulir event "
                                "(\"Ingatkan\")."),
                             this);
    intro->setWordWrap(true);

    auto *kinds = new QGroupBox(tr("Jenis hari"), this);
    auto *grid = new QGridLayout(kinds);
    grid->addWidget(new QLabel(tr("<b>Jenis</b>"), kinds), 0, 0);
    grid->addWidget(new QLabel(tr("<b>Sebelumnya</b>"), kinds), 0, 1);
    grid->addWidget(new QLabel(tr("<b>Pada harinya</b>"), kinds), 0, 2);
    int row = 1;
    for (auto i = ReminderKinds::begin(); i != ReminderKinds::end(); ++i, ++row) {
        const KindRule rule = rules.rule(i->kind);
        auto *name = new QLabel(ReminderKinds::label(i->kind), kinds);
        name->setWordWrap(true);
        auto *days = new QComboBox(kinds);
        days->setObjectName(QStringLiteral("days-%1").arg(QLatin1String(i->key)));
        days->addItem(tr("Tidak"), KindRule::None);
        for (int d : ReminderRules::DaysBeforeChoices)
            days->addItem(tr("%1 hari sebelumnya").arg(d), d);
        days->setCurrentIndex(std::max(0, days->findData(rule.daysBefore)));
        auto *onTheDay = new QCheckBox(tr("Pagi"), kinds);
        onTheDay->setObjectName(QStringLiteral("onTheDay-%1").arg(QLatin1String(i->key)));
        onTheDay->setChecked(rule.onTheDay);
        name->setBuddy(days);
        grid->addWidget(name, row, 0);
        grid->addWidget(days, row, 1);
        grid->addWidget(onTheDay, row, 2);
        m_days.insert(i->kind, days);
        m_onTheDay.insert(i->kind, onTheDay);
    }
    grid->setColumnStretch(0, 1);

    m_evening->setObjectName(QStringLiteral("eveningTime"));
    m_morning->setObjectName(QStringLiteral("morningTime"));
    for (QTimeEdit *edit : {m_evening, m_morning})
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
    auto *times = new QFormLayout;
    times->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    times->addRow(tr("Jam pengingat hari-hari &sebelumnya:"), m_evening);
    times->addRow(tr("Jam pengingat &pagi pada harinya:"), m_morning);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(kinds);
    layout->addLayout(times);
    layout->addWidget(buttons);
}

ReminderRules ReminderSettingsDialog::rules() const
{
    ReminderRules rules;
    for (auto i = ReminderKinds::begin(); i != ReminderKinds::end(); ++i)
        rules.setRule(i->kind, {m_days.value(i->kind)->currentData().toInt(),
                                m_onTheDay.value(i->kind)->isChecked()});
    rules.setEvening(m_evening->time());
    rules.setMorning(m_morning->time());
    return rules;
}

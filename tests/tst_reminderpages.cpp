// The reminders page and "Ingatkan" on the event form: what they show of
// the stored choices and what they store. With SD_SHOT_DIR set, both are
// also saved as pictures for a look.

#include "eventrecord/event.h"
#include "reminders/reminderrules.h"
#include "storage/datafolder.h"
#include "storage/dbconnection.h"
#include "storage/remindertable.h"
#include "tests/support/homedatabase.h"
#include "tests/support/recordinghost.h"
#include "ui/eventaddedit.h"
#include "ui/reminderchooser.h"
#include "ui/remindersettingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

namespace {

void shoot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("SD_SHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(folder + '/' + name + ".png");
}

} // namespace

class tst_ReminderPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_db.open()); }
    void settingsPageShowsAndStoresRules();
    void formStoresOwnChoice_data();
    void formStoresOwnChoice();
    void formHidesChoiceForDefaultRows();

private:
    testhome::HomeDatabase m_db;
};

void tst_ReminderPages::settingsPageShowsAndStoresRules()
{
    ReminderSettingsDialog dialog(ReminderRules::load(settingsFilePath()));
    dialog.resize(dialog.sizeHint());
    shoot(&dialog, "reminders-page");
    // The defaults the issue names: great holy days the day before and the
    // morning; purnama and tilem and Kajeng Kliwon off.
    QCOMPARE(dialog.daysCombo(ReminderKind::HolyDay)->currentData().toInt(), 1);
    QVERIFY(dialog.onTheDayBox(ReminderKind::HolyDay)->isChecked());
    QCOMPARE(dialog.daysCombo(ReminderKind::PurnamaTilem)->currentData().toInt(), -1);
    QCOMPARE(dialog.daysCombo(ReminderKind::KajengKliwon)->currentData().toInt(), -1);
    QCOMPARE(dialog.daysCombo(ReminderKind::Otonan)->currentData().toInt(), 1);

    QComboBox *kajeng = dialog.daysCombo(ReminderKind::KajengKliwon);
    kajeng->setCurrentIndex(kajeng->findData(3));
    dialog.onTheDayBox(ReminderKind::PurnamaTilem)->setChecked(true);
    dialog.rules().save(settingsFilePath());
    const ReminderRules stored = ReminderRules::load(settingsFilePath());
    QCOMPARE(stored.rule(ReminderKind::KajengKliwon), (KindRule{3, false}));
    QCOMPARE(stored.rule(ReminderKind::PurnamaTilem), (KindRule{-1, true}));
    QCOMPARE(stored.evening(), QTime(18, 0));
    ReminderRules().save(settingsFilePath());
}

void tst_ReminderPages::formStoresOwnChoice_data()
{
    QTest::addColumn<int>("daysIndex"); // in the "Ingatkan" list
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<int>("daysBefore");
    QTest::newRow("Sesuai pengaturan: no row") << 0 << false << 0;
    QTest::newRow("Tidak") << 1 << true << -1;
    QTest::newRow("2 hari sebelumnya") << 4 << true << 2;
}

void tst_ReminderPages::formStoresOwnChoice()
{
    QFETCH(int, daysIndex);
    QFETCH(bool, hasRow);
    QFETCH(int, daysBefore);
    RecordingHost host;
    auto *form = new EventAddEdit(&host, &host);
    form->resize(529, 563);
    form->initCreateEvent(&host);
    auto *chooser = form->findChild<ReminderChooser *>();
    QVERIFY(chooser && !chooser->isHidden());
    form->findChild<QLineEdit *>(QStringLiteral("namaEdit"))->setText(QTest::currentDataTag());
    auto *month = form->findChild<QComboBox *>(QStringLiteral("bulanMasehiCombo"));
    QVERIFY(month);
    month->setCurrentIndex(month->findData(5));
    chooser->daysCombo()->setCurrentIndex(daysIndex);
    chooser->timeEdit()->setTime(QTime(7, 15));
    if (daysIndex == 4) {
        shoot(form, "event-form");
        form->resize(1100, 860);
        shoot(form, "event-form-large");
        form->resize(529, 563);
    }
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);

    const qint64 id = ReminderTable::lastInsertedId(DbConnection::instance());
    QVERIFY(id > 164);
    const QHash<qint64, EventReminder> rows = ReminderTable::readAll(DbConnection::instance());
    QCOMPARE(rows.contains(id), hasRow);
    if (hasRow) {
        QCOMPARE(rows.value(id).daysBefore, daysBefore);
        if (daysBefore >= 0)
            QCOMPARE(rows.value(id).at, QTime(7, 15));
    }
    // Opened again, the form shows what was stored.
    Event stored;
    stored.setId(id);
    form->initEditEvent(&stored, &host);
    QCOMPARE(chooser->daysCombo()->currentIndex(), daysIndex);
}

void tst_ReminderPages::formHidesChoiceForDefaultRows()
{
    RecordingHost host;
    auto *form = new EventAddEdit(&host, &host);
    Event galungan;
    galungan.setId(105);
    form->initEditEvent(&galungan, &host);
    QVERIFY(form->findChild<ReminderChooser *>()->isHidden());
}

QTEST_MAIN(tst_ReminderPages)
#include "tst_reminderpages.moc"

#include "storage/dbconnection.h"
#include "eventrecord/event.h"
#include "ui/eventaddedit.h"
#include "tests/support/modalbox.h"
#include "tests/support/recordinghost.h"
#include "tests/support/homedatabase.h"
#include "engine/sddate.h"
#include "tests/support/sqlscalar.h"
#include "ui/textedit.h"
#include "storage/reckoner.h"

#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using testui::answerNextBox;

namespace {

// The Buda Kliwon of wuku Dungulan: Galungan.
SdDate galunganIn(int year)
{
    for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
        const SdDate day = Reckoner::day(d);
        if (day.wuku() == 10 && day.pancaWara() == 8 && day.saptaWara() == 7)
            return day;
    }
    return SdDate();
}

int storedCount()
{
    return testsql::scalar(QStringLiteral("select count(*) from Events"));
}

// The newest row (IDs grow with every insert).
Event newestEvent()
{
    const QList<Event> all = DbConnection::searchEvents(QString(), 1, 100000);
    return all.isEmpty() ? Event() : all.last();
}

Event storedEvent(qint64 id)
{
    for (const Event &e : DbConnection::searchEvents(QString(), 1, 100000))
        if (e.id() == id)
            return e;
    return Event();
}

// Every field, so that two records can be compared whole.
QVariantList fieldsOf(const Event &e)
{
    return {e.id(),          e.nama(),       e.deskripsi(),   e.tipeEvent(),  e.tipeLibur(),
            e.tanggalMasehi(), e.bulanMasehi(), e.tahunMasehi(), e.ekaWara(),   e.dwiWara(),
            e.triWara(),     e.caturWara(),  e.pancaWara(),   e.sadWara(),    e.saptaWara(),
            e.astaWara(),    e.sangaWara(),  e.dasaWara(),    e.wuku(),       e.tanggalCaka(),
            e.tipeCaka(),    e.bulanCaka(),  e.tahunCaka()};
}

void setQueryOnly(bool on)
{
    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("PRAGMA query_only = %1").arg(on ? 1 : 0)));
}

} // namespace

class tst_EventAddEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void comboItems();
    void createFromGalunganDay();
    void createFromMonthOrCatalogue_data();
    void createFromMonthOrCatalogue();
    void validation_data();
    void validation();
    void panglongTilemRoundTrip();
    void editSelectsEveryStoredValue();
    void descriptionLimit();
    void failedSaveKeepsInput();
    void cancelAndKeys();

private:
    QComboBox *combo(const char *name) const { return form->findChild<QComboBox *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return form->findChild<QLineEdit *>(QLatin1String(name)); }
    TextEdit *description() const { return form->findChild<TextEdit *>(QStringLiteral("deskripsiEdit")); }
    QString title() const;
    void select(const char *comboName, int value) const;
    void clickSave() const;

    testhome::HomeDatabase database;
    RecordingReporter &reporter = database.reporter;
    std::unique_ptr<RecordingHost> host;
    EventAddEdit *form = nullptr;
    QWidget *caller = nullptr;
};

void tst_EventAddEdit::initTestCase()
{
    QVERIFY(database.open());
}

void tst_EventAddEdit::init()
{
    host = std::make_unique<RecordingHost>();
    caller = new QWidget(host.get());
    form = new EventAddEdit(host.get(), host.get());
    form->resize(509, 523);
    reporter.clear();
}

void tst_EventAddEdit::cleanup()
{
    host.reset();
    form = nullptr;
    caller = nullptr;
}

QString tst_EventAddEdit::title() const
{
    // The title is the form's only label with a 20-pixel font.
    for (QLabel *label : form->findChildren<QLabel *>())
        if (label->font().pixelSize() == 20)
            return label->text();
    return QString();
}

void tst_EventAddEdit::select(const char *comboName, int value) const
{
    QComboBox *box = combo(comboName);
    QVERIFY(box);
    const int index = box->findData(value);
    QVERIFY2(index >= 0, comboName);
    box->setCurrentIndex(index);
}

void tst_EventAddEdit::clickSave() const
{
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);
}

void tst_EventAddEdit::comboItems()
{
    // The lunar day packs the half into its value; the last panglong is tilem.
    QComboBox *tanggalCaka = combo("tanggalCakaCombo");
    QCOMPARE(tanggalCaka->count(), 31);
    QCOMPARE(tanggalCaka->itemText(15), QStringLiteral("Penanggal 15 (Purnama)"));
    QCOMPARE(tanggalCaka->itemData(16).toInt(), 16);
    QCOMPARE(tanggalCaka->itemText(16), QStringLiteral("Panglong 1"));
    QCOMPARE(tanggalCaka->itemText(30), QStringLiteral("Panglong 15 (Tilem)"));
    QCOMPARE(tanggalCaka->itemData(30).toInt(), 30);

    // Wewaran items in the traditional order, by urip; Dadi is 18.
    QComboBox *panca = combo("pancaWaraCombo");
    QStringList pancaNames;
    for (int i = 1; i < panca->count(); ++i)
        pancaNames << panca->itemText(i);
    QCOMPARE(pancaNames, QStringList({"Umanis", "Paing", "Pon", "Wage", "Kliwon"}));
    QCOMPARE(combo("sangaWaraCombo")->itemData(9).toInt(), 18);
    QCOMPARE(combo("dasaWaraCombo")->count(), 11);

    QComboBox *bulanCaka = combo("bulanCakaCombo");
    QCOMPARE(bulanCaka->count(), 21);
    QCOMPARE(bulanCaka->itemData(20).toInt(), 33);
    QCOMPARE(combo("wukuCombo")->itemText(11), QStringLiteral("Dungulan"));
    QCOMPARE(combo("tipeEventCombo")->itemText(2), QStringLiteral("Rerainan/Hari Raya"));
    QCOMPARE(combo("tipeLiburCombo")->itemData(2).toInt(), 3);
    for (QComboBox *box : form->findChildren<QComboBox *>())
        QCOMPARE(box->itemData(0).toInt(), box->objectName().startsWith("tipe") ? 1 : -1);
}

void tst_EventAddEdit::createFromGalunganDay()
{
    const SdDate galungan = galunganIn(2024);
    QCOMPARE(galungan.date(), QDate(2024, 2, 28));
    SdDate given = galungan;
    form->initCreateEvent(given, 0, caller);

    QCOMPARE(title(), QStringLiteral("Tambah Acara"));
    QCOMPARE(combo("saptaWaraCombo")->currentText(), QStringLiteral("Buda"));
    QCOMPARE(combo("pancaWaraCombo")->currentText(), QStringLiteral("Kliwon"));
    QCOMPARE(combo("wukuCombo")->currentText(), QStringLiteral("Dungulan"));
    // ... among every other criterion of that day.
    QCOMPARE(combo("tanggalMasehiCombo")->currentData().toInt(), 28);
    QCOMPARE(combo("bulanMasehiCombo")->currentData().toInt(), 2);
    QCOMPARE(edit("tahunMasehiEdit")->text(), QStringLiteral("2024"));
    QCOMPARE(combo("tanggalCakaCombo")->currentData().toInt(),
             galungan.sasihDay() + (galungan.isPenanggal() ? 0 : 15));
    QCOMPARE(combo("bulanCakaCombo")->currentData().toInt(), galungan.sasihMonth());
    QCOMPARE(edit("tahunCakaEdit")->text(), QString::number(galungan.sasihYear()));
    const QList<int> codes = {galungan.ekaWara(),   galungan.dwiWara(),  galungan.triWara(),
                              galungan.caturWara(), galungan.pancaWara(), galungan.sadWara(),
                              galungan.saptaWara(), galungan.astaWara(), galungan.sangaWara(),
                              galungan.dasaWara()};
    const QStringList names = {"ekaWaraCombo", "dwiWaraCombo",   "triWaraCombo",  "caturWaraCombo",
                               "pancaWaraCombo", "sadWaraCombo", "saptaWaraCombo", "astaWaraCombo",
                               "sangaWaraCombo", "dasaWaraCombo"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(combo(names[i].toLatin1())->currentData().toInt(), codes[i]);

    QTest::keyClicks(edit("namaEdit"), QStringLiteral("Odalan"));
    const int before = storedCount();
    clickSave();
    QCOMPARE(storedCount(), before + 1);
    QCOMPARE(host->calls, QStringList{"returnTo"});
    QCOMPARE(host->currentPage, caller);

    // Stored with every criterion of the day, it falls on that day only.
    const Event stored = newestEvent();
    QCOMPARE(stored.nama(), QStringLiteral("Odalan"));
    QCOMPARE(stored.criteriaCount(), 17 - (galungan.ekaWara() == -1 ? 1 : 0));
    QList<QDate> days;
    for (QDate d(2023, 1, 1); d < QDate(2026, 1, 1); d = d.addDays(1))
        if (stored.fallsOn(Reckoner::day(d)))
            days << d;
    QCOMPARE(days, QList<QDate>{QDate(2024, 2, 28)});
}

void tst_EventAddEdit::createFromMonthOrCatalogue_data()
{
    QTest::addColumn<int>("showMode");
    QTest::newRow("month page") << 1;
    QTest::newRow("catalogue") << 2;
}

void tst_EventAddEdit::createFromMonthOrCatalogue()
{
    QFETCH(int, showMode);
    // A form left dirty by an earlier edit starts clean again.
    Event old;
    old.setId(3);
    old.setNama(QStringLiteral("lama"));
    old.setWuku(4);
    old.setTahunCaka(1950);
    form->initEditEvent(&old, caller);

    SdDate galungan = galunganIn(2024);
    form->initCreateEvent(galungan, showMode, caller);
    QCOMPARE(title(), QStringLiteral("Tambah Acara"));
    QCOMPARE(form->editedId(), eventId::None);
    QCOMPARE(combo("bulanMasehiCombo")->currentData().toInt(), 2);
    QCOMPARE(edit("tahunMasehiEdit")->text(), QStringLiteral("2024"));
    QVERIFY(edit("namaEdit")->text().isEmpty());
    QVERIFY(edit("tahunCakaEdit")->text().isEmpty());
    for (QComboBox *box : form->findChildren<QComboBox *>())
        if (box->objectName() != QLatin1String("bulanMasehiCombo"))
            QVERIFY2(box->currentIndex() == 0, qPrintable(box->objectName()));
}

void tst_EventAddEdit::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message"); // empty: stored

    const QString noName = QStringLiteral("Nama acara wajib diisi.");
    const QString noCriterion = QStringLiteral(
        "Salah satu dari parameter yang ada(Masehi, Caka, Wewaran, dan Wuku) wajib diisi.");
    const QString beyondMonth =
        QStringLiteral("Maaf, tanggal Masehi melebihi tanggal maksimum di bulan masehi tersebut.");
    const QString invalid = QStringLiteral("Maaf, tanggal Masehi tidak valid.");

    QTest::newRow("empty name") << "" << 1 << 1 << "" << noName;
    QTest::newRow("no criterion") << "Acara" << -1 << -1 << "" << noCriterion;
    QTest::newRow("31 April, no year") << "Acara" << 31 << 4 << "" << beyondMonth;
    QTest::newRow("29 February, no year") << "Acara" << 29 << 2 << "" << "";
    QTest::newRow("29 February 2011") << "Acara" << 29 << 2 << "2011" << invalid;
    QTest::newRow("29 February 2012") << "Acara" << 29 << 2 << "2012" << "";
    QTest::newRow("31 April 2030") << "Acara" << 31 << 4 << "2030" << invalid;
    QTest::newRow("a year alone") << "Acara" << -1 << -1 << "2030" << "";
    QTest::newRow("a name of spaces") << "   " << -1 << 3 << "" << "";
}

void tst_EventAddEdit::validation()
{
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, year);
    QFETCH(QString, message);

    form->initCreateEvent(caller);
    QTest::keyClicks(edit("namaEdit"), name);
    select("tanggalMasehiCombo", day);
    select("bulanMasehiCombo", month);
    QTest::keyClicks(edit("tahunMasehiEdit"), year);
    const int before = storedCount();
    const auto box = answerNextBox(QMessageBox::Ok);
    clickSave();
    QTRY_VERIFY(box->shown || host->calls.size() == 1);

    if (!message.isEmpty()) {
        QVERIFY(box->shown);
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->title, QStringLiteral("Validasi"));
        QCOMPARE(box->text, message);
        QCOMPARE(storedCount(), before);
        QVERIFY(host->calls.isEmpty());
        // The input stays for the user to mend.
        QCOMPARE(edit("namaEdit")->text(), name);
        QCOMPARE(combo("bulanMasehiCombo")->currentData().toInt(), month);
        QCOMPARE(edit("tahunMasehiEdit")->text(), year);
        return;
    }
    QVERIFY(!box->shown);
    QCOMPARE(storedCount(), before + 1);
    QCOMPARE(host->calls, QStringList{"returnTo"});
    const Event stored = newestEvent();
    QCOMPARE(stored.nama(), name);
    QCOMPARE(stored.tanggalMasehi(), day);
    QCOMPARE(stored.bulanMasehi(), month);
    QCOMPARE(stored.tahunMasehi(), year.isEmpty() ? -1 : year.toInt());
    QCOMPARE(stored.criteriaCount(), int(day != -1) + int(month != -1) + int(!year.isEmpty()));
    QCOMPARE(stored.tipeEvent(), 1);
    QCOMPARE(stored.tipeLibur(), 1);
}

void tst_EventAddEdit::panglongTilemRoundTrip()
{
    form->initCreateEvent(caller);
    QTest::keyClicks(edit("namaEdit"), QStringLiteral("Tilem pilihan"));
    QComboBox *tanggalCaka = combo("tanggalCakaCombo");
    tanggalCaka->setCurrentIndex(tanggalCaka->findText(QStringLiteral("Panglong 15 (Tilem)")));
    const int before = storedCount();
    clickSave();
    QCOMPARE(storedCount(), before + 1);
    Event stored = newestEvent();
    QCOMPARE(stored.tanggalCaka(), 15);
    QCOMPARE(stored.tipeCaka(), 2);
    QCOMPARE(stored.criteriaCount(), 1);

    form->initEditEvent(&stored, caller);
    QCOMPARE(title(), QStringLiteral("Ubah Acara"));
    QCOMPARE(tanggalCaka->currentText(), QStringLiteral("Panglong 15 (Tilem)"));

    // Editing keeps the row; creating afterwards adds one.
    edit("namaEdit")->setText(QStringLiteral("Tilem diubah"));
    clickSave();
    QCOMPARE(storedCount(), before + 1);
    QCOMPARE(storedEvent(stored.id()).nama(), QStringLiteral("Tilem diubah"));
    QCOMPARE(storedEvent(stored.id()).tipeCaka(), 2);

    form->initCreateEvent(caller);
    QCOMPARE(form->editedId(), eventId::None);
    QTest::keyClicks(edit("namaEdit"), QStringLiteral("Tilem baru"));
    tanggalCaka->setCurrentIndex(tanggalCaka->findText(QStringLiteral("Penanggal 15 (Purnama)")));
    clickSave();
    QCOMPARE(storedCount(), before + 2);
    QCOMPARE(newestEvent().nama(), QStringLiteral("Tilem baru"));
    QCOMPARE(newestEvent().tipeCaka(), 1);
}

void tst_EventAddEdit::editSelectsEveryStoredValue()
{
    Event e;
    e.setNama(QStringLiteral("Semua kriteria"));
    e.setDeskripsi(QStringLiteral("baris satu\nbaris dua"));
    e.setTipeEvent(Event::Memo);
    e.setTipeLibur(Event::LiburLokal);
    e.setTanggalMasehi(17);
    e.setBulanMasehi(8);
    e.setTahunMasehi(2045);
    e.setEkaWara(1);
    e.setDwiWara(4);
    e.setTriWara(7);
    e.setCaturWara(8);
    e.setPancaWara(4);
    e.setSadWara(3);
    e.setSaptaWara(9);
    e.setAstaWara(4);
    e.setSangaWara(18);
    e.setDasaWara(10);
    e.setWuku(29);
    e.setTanggalCaka(3);
    e.setTipeCaka(Event::Panglong);
    e.setBulanCaka(33);
    e.setTahunCaka(1967);
    QVERIFY(DbConnection::saveEvent(e));
    Event stored = newestEvent();
    const int before = storedCount();

    form->initEditEvent(&stored, caller);
    QCOMPARE(combo("tanggalCakaCombo")->currentText(), QStringLiteral("Panglong 3"));
    QCOMPARE(combo("bulanCakaCombo")->currentData().toInt(), 33);
    QCOMPARE(combo("tipeEventCombo")->currentText(), QStringLiteral("Memo"));
    QCOMPARE(description()->toPlainText(), e.deskripsi());
    clickSave();
    QCOMPARE(storedCount(), before);
    QCOMPARE(fieldsOf(storedEvent(stored.id())), fieldsOf(stored));

    // Unset years leave the edits empty, even after a form with years.
    Event plain;
    plain.setId(stored.id());
    plain.setNama(QStringLiteral("x"));
    plain.setWuku(3);
    form->initEditEvent(&stored, caller);
    form->initEditEvent(&plain, caller);
    QVERIFY(edit("tahunMasehiEdit")->text().isEmpty());
    QVERIFY(edit("tahunCakaEdit")->text().isEmpty());
    QCOMPARE(combo("tanggalCakaCombo")->currentIndex(), 0);

    // A null event changes nothing.
    form->initEditEvent(nullptr, nullptr);
    QCOMPARE(form->editedId(), stored.id());
}

void tst_EventAddEdit::descriptionLimit()
{
    TextEdit *text = description();
    QCOMPARE(text->maxLength(), 300);
    form->show();
    text->setFocus();

    QTest::keyClicks(text, QString(310, QLatin1Char('a')));
    QCOMPARE(text->toPlainText().size(), 300);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(text->toPlainText().size(), 300);
    // At the limit, deleting and moving still work.
    QTest::keyClick(text, Qt::Key_Backspace);
    QCOMPARE(text->toPlainText().size(), 299);
    QTest::keyClicks(text, QStringLiteral("bc"));
    QCOMPARE(text->toPlainText(), QString(299, QLatin1Char('a')) + QLatin1Char('b'));

    // A paste is cut to the limit.
    text->clear();
    QTest::keyClicks(text, QStringLiteral("awal "));
    QGuiApplication::clipboard()->setText(QString(400, QLatin1Char('x')));
    text->paste();
    QCOMPARE(text->toPlainText(), QStringLiteral("awal ") + QString(295, QLatin1Char('x')));
    text->clear();
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(text->toPlainText(), QString(300, QLatin1Char('x')));

    // Rich text arrives as plain text.
    text->clear();
    text->insertHtml(QStringLiteral("<b>tebal</b>"));
    QCOMPARE(text->toPlainText(), QStringLiteral("tebal"));

    // Without a limit nothing is cut.
    TextEdit free(nullptr);
    QCOMPARE(free.maxLength(), -1);
    free.setPlainText(QString(1000, QLatin1Char('z')));
    QCOMPARE(free.toPlainText().size(), 1000);
    free.setMaxLength(10);
    QCOMPARE(free.toPlainText().size(), 10);
}

void tst_EventAddEdit::failedSaveKeepsInput()
{
    form->initCreateEvent(caller);
    QTest::keyClicks(edit("namaEdit"), QStringLiteral("Tidak hilang"));
    description()->setPlainText(QStringLiteral("catatan panjang"));
    select("wukuCombo", 7);
    const int before = storedCount();

    setQueryOnly(true);
    const auto box = answerNextBox(QMessageBox::Ok);
    clickSave();
    setQueryOnly(false);

    QVERIFY(box->shown);
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(box->title, QStringLiteral("Error"));
    QCOMPARE(box->text, QStringLiteral("Error pada saat penyimpanan ke database"));
    QCOMPARE(reporter.titles, QStringList{"error"}); // the driver's text, from the query layer
    QCOMPARE(storedCount(), before);
    QVERIFY(host->calls.isEmpty());
    QCOMPARE(edit("namaEdit")->text(), QStringLiteral("Tidak hilang"));
    QCOMPARE(description()->toPlainText(), QStringLiteral("catatan panjang"));
    QCOMPARE(combo("wukuCombo")->currentData().toInt(), 7);

    // Once the database takes writes again, the same input is stored.
    clickSave();
    QCOMPARE(storedCount(), before + 1);
    QCOMPARE(newestEvent().nama(), QStringLiteral("Tidak hilang"));
    QCOMPARE(newestEvent().wuku(), 7);
    QCOMPARE(host->calls, QStringList{"returnTo"});
}

void tst_EventAddEdit::cancelAndKeys()
{
    host->resize(509, 523);
    host->show();
    QApplication::setActiveWindow(host.get());
    QVERIFY(QTest::qWaitForWindowActive(host.get()));

    // Escape cancels: the form is cleared and returns to its caller.
    SdDate galungan = galunganIn(2024);
    form->initCreateEvent(galungan, 0, caller);
    edit("namaEdit")->setFocus();
    QTest::keyClicks(edit("namaEdit"), QStringLiteral("batal"));
    const int before = storedCount();
    QTest::keyClick(edit("namaEdit"), Qt::Key_Escape);
    QCOMPARE(host->calls, QStringList{"returnTo"});
    QCOMPARE(host->currentPage, caller);
    QCOMPARE(storedCount(), before);
    QVERIFY(edit("namaEdit")->text().isEmpty());
    QCOMPARE(combo("wukuCombo")->currentIndex(), 0);

    // Escape in an open list closes the list, not the form; in the
    // description it cancels too.
    form->initCreateEvent(galungan, 0, caller);
    QComboBox *wuku = combo("wukuCombo");
    wuku->setFocus();
    wuku->showPopup();
    QTRY_VERIFY(wuku->view()->isVisible());
    QTest::keyClick(wuku->view(), Qt::Key_Escape);
    QTRY_VERIFY(!wuku->view()->isVisible());
    QCOMPARE(host->calls.size(), 1);
    QCOMPARE(wuku->currentText(), QStringLiteral("Dungulan"));
    description()->setFocus();
    QTest::keyClick(description(), Qt::Key_Escape);
    QCOMPARE(host->calls.size(), 2);
    host->calls.removeLast();

    // Ctrl+S saves.
    form->initCreateEvent(galungan, 1, caller);
    QTest::keyClicks(edit("namaEdit"), QStringLiteral("simpan"));
    QTest::keyClick(edit("namaEdit"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(storedCount(), before + 1);
    QCOMPARE(newestEvent().nama(), QStringLiteral("simpan"));
    QCOMPARE(host->calls.size(), 2);

    // The cancel button does what Escape does.
    form->initCreateEvent(caller);
    QTest::keyClicks(edit("namaEdit"), QStringLiteral("tombol"));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    QCOMPARE(host->calls.size(), 3);
    QCOMPARE(storedCount(), before + 1);
    QVERIFY(edit("namaEdit")->text().isEmpty());
}

QTEST_MAIN(tst_EventAddEdit)
#include "tst_eventaddedit.moc"

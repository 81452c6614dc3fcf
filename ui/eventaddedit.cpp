#include "ui/eventaddedit.h"
#include "texts/datetext.h"

#include "storage/dbconnection.h"
#include "eventrecord/event.h"
#include "texts/names.h"
#include "ui/pagehost.h"
#include "engine/sddate.h"
#include "ui/textedit.h"
#include "ui/retryingwrite.h"
#include "ui/reminderchooser.h"
#include "storage/defaultevents.h"
#include "storage/remindertable.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "events/eventstore.h"
#include <QPushButton>
#include <QShortcut>
#include <QSqlDatabase>
#include <QSpacerItem>
#include <QTextDocument>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int NamaMaxLength = 100;
constexpr int DeskripsiMaxLength = 300;
constexpr int YearMaxLength = 4;

// The ten wewaran in form order: their name table, the Event field, the
// day's code, and the urips in the traditional order of each cycle.
struct Wara
{
    QString (*name)(int urip);
    int (Event::*get)() const;
    void (Event::*set)(int);
    int (SdDate::*ofDay)() const;
    int count;
    std::array<int, 10> urips;
};

// clang-format off
constexpr std::array<Wara, 10> Waras = {{
    {ekaWaraName,   &Event::ekaWara,   &Event::setEkaWara,   &SdDate::ekaWara,   1,  {1}},
    {dwiWaraName,   &Event::dwiWara,   &Event::setDwiWara,   &SdDate::dwiWara,   2,  {5, 4}},
    {triWaraName,   &Event::triWara,   &Event::setTriWara,   &SdDate::triWara,   3,  {9, 4, 7}},
    {caturWaraName, &Event::caturWara, &Event::setCaturWara, &SdDate::caturWara, 4,  {6, 5, 1, 8}},
    {pancaWaraName, &Event::pancaWara, &Event::setPancaWara, &SdDate::pancaWara, 5,  {5, 9, 7, 4, 8}},
    {sadWaraName,   &Event::sadWara,   &Event::setSadWara,   &SdDate::sadWara,   6,  {7, 6, 5, 8, 9, 3}},
    {saptaWaraName, &Event::saptaWara, &Event::setSaptaWara, &SdDate::saptaWara, 7,  {5, 4, 3, 7, 8, 6, 9}},
    {astaWaraName,  &Event::astaWara,  &Event::setAstaWara,  &SdDate::astaWara,  8,  {6, 5, 8, 9, 3, 7, 1, 4}},
    {sangaWaraName, &Event::sangaWara, &Event::setSangaWara, &SdDate::sangaWara, 9,  {5, 8, 9, 3, 7, 1, 4, 6, 18}},
    {dasaWaraName,  &Event::dasaWara,  &Event::setDasaWara,  &SdDate::dasaWara,  10, {5, 7, 10, 4, 6, 2, 3, 8, 9, 1}},
}};

// Sasih codes offered by the form: the twelve months, the two mala months
// and the nampih months (code of the month they follow + 20).
constexpr std::array<int, 20> SasihCodes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                            21, 22, 23, 30, 31, 33};
// clang-format on

constexpr int PurnamaTilem = 15;

// The lunar day combo carries the half in its value: 1..15 penanggal,
// 16..30 panglong 1..15.
constexpr int packTanggalCaka(int day, bool penanggal)
{
    return penanggal ? day : day + PurnamaTilem;
}
static_assert(packTanggalCaka(15, false) == 30);

void selectValue(QComboBox *combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

// -1 (unset) for a combo left without a current item.
int valueOf(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? Event::Unset : combo->currentData().toInt();
}

void addUnsetItem(QComboBox *combo)
{
    combo->addItem(QString(), Event::Unset);
}

QLineEdit *yearEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    // No sign: a typed -1 would read back as "unset".
    edit->setValidator(new QIntValidator(0, 9999, edit));
    edit->setMaxLength(YearMaxLength);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

} // namespace

EventAddEdit::EventAddEdit(QWidget *parent, PageHost *host)
    : QWidget(parent)
    , titleLabel(new QLabel(tr("Tambah Acara"), this))
    , namaEdit(new QLineEdit(this))
    , deskripsiEdit(new TextEdit(this, DeskripsiMaxLength))
    , tipeEventCombo(new QComboBox(this))
    , tipeLiburCombo(new QComboBox(this))
    , tanggalMasehiCombo(new QComboBox(this))
    , bulanMasehiCombo(new QComboBox(this))
    , tahunMasehiEdit(yearEdit(this))
    , ekaWaraCombo(new QComboBox(this))
    , dwiWaraCombo(new QComboBox(this))
    , triWaraCombo(new QComboBox(this))
    , caturWaraCombo(new QComboBox(this))
    , pancaWaraCombo(new QComboBox(this))
    , sadWaraCombo(new QComboBox(this))
    , saptaWaraCombo(new QComboBox(this))
    , astaWaraCombo(new QComboBox(this))
    , sangaWaraCombo(new QComboBox(this))
    , dasaWaraCombo(new QComboBox(this))
    , wukuCombo(new QComboBox(this))
    , tanggalCakaCombo(new QComboBox(this))
    , bulanCakaCombo(new QComboBox(this))
    , tahunCakaEdit(yearEdit(this))
    , reminderLabel(new QLabel(tr("Ingatkan:"), this))
    , reminderChooser(new ReminderChooser(this))
    , saveButton(new QPushButton(QIcon(QStringLiteral(":/btnSave.png")), tr("&Simpan"), this))
    , cancelButton(new QPushButton(QIcon(QStringLiteral(":/btnCancel.png")), tr("&Batal"), this))
    , saving(new RetryingWrite(this))
{
    QFont titleFont = titleLabel->font();
    titleFont.setPixelSize(20);
    titleFont.setWeight(QFont::Bold);
    titleLabel->setFont(titleFont);

    namaEdit->setMaxLength(NamaMaxLength);
    deskripsiEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Three whole lines: the text, its document margins and the frame.
    deskripsiEdit->setFixedHeight(3 * deskripsiEdit->fontMetrics().lineSpacing()
                                  + 2 * int(deskripsiEdit->document()->documentMargin())
                                  + 2 * deskripsiEdit->frameWidth());
    // Tab leaves the description, so the whole form works from the keyboard.
    deskripsiEdit->setTabChangesFocus(true);

    namaEdit->setObjectName(QStringLiteral("namaEdit"));
    deskripsiEdit->setObjectName(QStringLiteral("deskripsiEdit"));
    tahunMasehiEdit->setObjectName(QStringLiteral("tahunMasehiEdit"));
    tahunCakaEdit->setObjectName(QStringLiteral("tahunCakaEdit"));
    saveButton->setObjectName(QStringLiteral("saveButton"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));

    buildCombos();
    buildLayout();

    connect(saveButton, &QPushButton::clicked, this, &EventAddEdit::save);
    connect(cancelButton, &QPushButton::clicked, this, &EventAddEdit::cancel);
    connect(saving, &RetryingWrite::waiting, this, [this] { setWaiting(true); });
    connect(saving, &RetryingWrite::finished, this, &EventAddEdit::saveFinished);
    if (host)
        connect(this, &EventAddEdit::goToPage, this, [host](QWidget *page) { host->returnTo(page); });

    auto *saveShortcut = new QShortcut(QKeySequence::Save, this, this, &EventAddEdit::save);
    saveShortcut->setContext(Qt::WidgetWithChildrenShortcut);
}

// Escape cancels. Taken here, as the fields pass it on, rather than as a
// shortcut: in an open list Escape only closes the list.
void EventAddEdit::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(e);
}

void EventAddEdit::buildCombos()
{
    tipeEventCombo->addItem(tr("Normal"), Event::Normal);
    tipeEventCombo->addItem(tr("Memo"), Event::Memo);
    tipeEventCombo->addItem(tr("Rerainan/Hari Raya"), Event::Rerainan);
    tipeLiburCombo->addItem(tr("Tidak Libur"), Event::TidakLibur);
    tipeLiburCombo->addItem(tr("Libur Lokal"), Event::LiburLokal);
    tipeLiburCombo->addItem(tr("Libur Nasional"), Event::LiburNasional);

    addUnsetItem(tanggalMasehiCombo);
    for (int day = 1; day <= 31; ++day)
        tanggalMasehiCombo->addItem(QStringLiteral("%1").arg(day), day);
    addUnsetItem(bulanMasehiCombo);
    for (int month = 1; month <= 12; ++month)
        bulanMasehiCombo->addItem(monthName(month), month);

    addUnsetItem(tanggalCakaCombo);
    for (int day = 1; day < PurnamaTilem; ++day)
        tanggalCakaCombo->addItem(tr("Penanggal %1").arg(day), packTanggalCaka(day, true));
    tanggalCakaCombo->addItem(tr("Penanggal %1 (Purnama)").arg(PurnamaTilem),
                              packTanggalCaka(PurnamaTilem, true));
    for (int day = 1; day < PurnamaTilem; ++day)
        tanggalCakaCombo->addItem(tr("Panglong %1").arg(day), packTanggalCaka(day, false));
    tanggalCakaCombo->addItem(tr("Panglong %1 (Tilem)").arg(PurnamaTilem),
                              packTanggalCaka(PurnamaTilem, false));

    addUnsetItem(bulanCakaCombo);
    for (int sasih : SasihCodes)
        bulanCakaCombo->addItem(sasihName(sasih), sasih);

    addUnsetItem(wukuCombo);
    for (int wuku = 0; wuku < 30; ++wuku)
        wukuCombo->addItem(wukuName(wuku), wuku);

    const std::array<QComboBox *, 10> combos = waraCombos();
    for (std::size_t i = 0; i < Waras.size(); ++i) {
        addUnsetItem(combos[i]);
        for (int k = 0; k < Waras[i].count; ++k)
            combos[i]->addItem(Waras[i].name(Waras[i].urips[k]), Waras[i].urips[k]);
    }

    const std::array<std::pair<QComboBox *, const char *>, 17> named = {{
        {tipeEventCombo, "tipeEventCombo"}, {tipeLiburCombo, "tipeLiburCombo"},
        {tanggalMasehiCombo, "tanggalMasehiCombo"}, {bulanMasehiCombo, "bulanMasehiCombo"},
        {ekaWaraCombo, "ekaWaraCombo"}, {dwiWaraCombo, "dwiWaraCombo"},
        {triWaraCombo, "triWaraCombo"}, {caturWaraCombo, "caturWaraCombo"},
        {pancaWaraCombo, "pancaWaraCombo"}, {sadWaraCombo, "sadWaraCombo"},
        {saptaWaraCombo, "saptaWaraCombo"}, {astaWaraCombo, "astaWaraCombo"},
        {sangaWaraCombo, "sangaWaraCombo"}, {dasaWaraCombo, "dasaWaraCombo"},
        {wukuCombo, "wukuCombo"}, {tanggalCakaCombo, "tanggalCakaCombo"},
        {bulanCakaCombo, "bulanCakaCombo"},
    }};
    for (const auto &[combo, name] : named)
        combo->setObjectName(QLatin1String(name));
}

std::array<QComboBox *, 10> EventAddEdit::waraCombos() const
{
    return {ekaWaraCombo, dwiWaraCombo,   triWaraCombo,  caturWaraCombo, pancaWaraCombo,
            sadWaraCombo, saptaWaraCombo, astaWaraCombo, sangaWaraCombo, dasaWaraCombo};
}

void EventAddEdit::buildLayout()
{
    auto *grid = new QGridLayout;
    auto label = [this](const QString &text) { return new QLabel(text, this); };

    grid->addWidget(label(tr("Nama:")), 1, 0);
    grid->addWidget(namaEdit, 1, 1, 1, 5);
    grid->addWidget(label(tr("Deskripsi:")), 2, 0);
    grid->addWidget(deskripsiEdit, 2, 1, 1, 5);
    grid->addWidget(label(tr("Jenis Acara:")), 3, 0);
    grid->addWidget(tipeEventCombo, 3, 1);
    grid->addWidget(label(tr("Libur:")), 4, 0);
    grid->addWidget(tipeLiburCombo, 4, 1);
    grid->addWidget(label(tr("Tanggal Masehi:")), 5, 0);
    grid->addWidget(tanggalMasehiCombo, 5, 1);
    grid->addWidget(bulanMasehiCombo, 5, 2);
    grid->addWidget(tahunMasehiEdit, 5, 3);
    grid->addWidget(label(tr("<font>Tanggal &Ccedil;aka:</font>")), 6, 0);
    grid->addWidget(tanggalCakaCombo, 6, 1);
    grid->addWidget(bulanCakaCombo, 6, 2);
    grid->addWidget(tahunCakaEdit, 6, 3);

    const std::array<QString, 10> waraLabels = {
        tr("Eka Wara:"), tr("Dwi Wara:"),   tr("Tri Wara:"),  tr("Catur Wara:"), tr("Panca Wara:"),
        tr("Sad Wara:"), tr("Sapta Wara:"), tr("Asta Wara:"), tr("Sanga Wara:"), tr("Dasa Wara:")};
    const std::array<QComboBox *, 10> combos = waraCombos();
    for (int i = 0; i < 10; ++i) {
        const int row = 7 + i % 5;
        const int column = i < 5 ? 0 : 2;
        grid->addWidget(label(waraLabels[i]), row, column);
        grid->addWidget(combos[i], row, column + 1);
    }
    grid->addItem(new QSpacerItem(5, 5, QSizePolicy::Minimum, QSizePolicy::Minimum), 7, 5);
    // A wide window widens the name and description, not the short choices.
    grid->setColumnStretch(5, 1);
    grid->addWidget(label(tr("Wuku:")), 12, 0);
    grid->addWidget(wukuCombo, 12, 1);
    reminderLabel->setBuddy(reminderChooser->daysCombo());
    grid->addWidget(reminderLabel, 13, 0);
    grid->addWidget(reminderChooser, 13, 1, 1, 4);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(saveButton);
    buttonRow->addWidget(cancelButton);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(5);
    mainLayout->setContentsMargins(10, 5, 10, 10);
    mainLayout->addWidget(titleLabel);
    mainLayout->addSpacing(10);
    mainLayout->addLayout(grid);
    mainLayout->addSpacing(10);
    mainLayout->addLayout(buttonRow);
    mainLayout->addStretch();
}

void EventAddEdit::clearForm()
{
    namaEdit->clear();
    deskripsiEdit->clear();
    tahunMasehiEdit->clear();
    tahunCakaEdit->clear();
    for (QComboBox *combo : findChildren<QComboBox *>(QString(), Qt::FindDirectChildrenOnly))
        combo->setCurrentIndex(0);
}

void EventAddEdit::initCreateEvent(QWidget *caller)
{
    this->caller = caller;
    clearForm();
    editId = eventId::None;
    titleLabel->setText(tr("Tambah Acara"));
    showReminderOf(eventId::None);
}

void EventAddEdit::setProposedName(const QString &name)
{
    namaEdit->setText(name);
}

void EventAddEdit::initCreateEvent(const SdDate &day, int showMode, QWidget *caller)
{
    initCreateEvent(caller);
    if (!day.isValid())
        return;
    const QDate gregorian = day.date();
    selectValue(bulanMasehiCombo, gregorian.month());
    tahunMasehiEdit->setText(QStringLiteral("%1").arg(gregorian.year()));
    if (showMode != 0)
        return;

    selectValue(tanggalMasehiCombo, gregorian.day());
    selectValue(tanggalCakaCombo, packTanggalCaka(day.sasihDay(), day.isPenanggal()));
    selectValue(bulanCakaCombo, day.sasihMonth());
    tahunCakaEdit->setText(QStringLiteral("%1").arg(day.sasihYear()));
    selectValue(wukuCombo, day.wuku());
    const std::array<QComboBox *, 10> combos = waraCombos();
    for (std::size_t i = 0; i < Waras.size(); ++i)
        selectValue(combos[i], (day.*Waras[i].ofDay)());
}

void EventAddEdit::initEditEvent(Event *event, QWidget *caller)
{
    if (!event)
        return;
    this->caller = caller;
    titleLabel->setText(tr("Ubah Acara"));
    editId = event->id();
    showReminderOf(editId);
    namaEdit->setText(event->nama());
    deskripsiEdit->setPlainText(event->deskripsi());

    selectValue(tipeEventCombo, event->tipeEvent());
    selectValue(tipeLiburCombo, event->tipeLibur());
    selectValue(tanggalMasehiCombo, event->tanggalMasehi());
    selectValue(bulanMasehiCombo, event->bulanMasehi());
    selectValue(tanggalCakaCombo,
                event->isTanggalCakaSet()
                    ? packTanggalCaka(event->tanggalCaka(), event->tipeCaka() != Event::Panglong)
                    : Event::Unset);
    selectValue(bulanCakaCombo, event->bulanCaka());
    selectValue(wukuCombo, event->wuku());
    const std::array<QComboBox *, 10> combos = waraCombos();
    for (std::size_t i = 0; i < Waras.size(); ++i)
        selectValue(combos[i], (event->*Waras[i].get)());

    tahunMasehiEdit->clear();
    tahunCakaEdit->clear();
    if (event->isTahunMasehiSet())
        tahunMasehiEdit->setText(QStringLiteral("%1").arg(event->tahunMasehi()));
    if (event->isTahunCakaSet())
        tahunCakaEdit->setText(QStringLiteral("%1").arg(event->tahunCaka()));
}

Event EventAddEdit::eventFromForm() const
{
    Event e;
    e.setId(editId);
    e.setNama(namaEdit->text());
    e.setDeskripsi(deskripsiEdit->toPlainText());
    e.setTipeEvent(valueOf(tipeEventCombo));
    e.setTipeLibur(valueOf(tipeLiburCombo));
    e.setTanggalMasehi(valueOf(tanggalMasehiCombo));
    e.setBulanMasehi(valueOf(bulanMasehiCombo));
    e.setBulanCaka(valueOf(bulanCakaCombo));
    e.setWuku(valueOf(wukuCombo));
    const std::array<QComboBox *, 10> combos = waraCombos();
    for (std::size_t i = 0; i < Waras.size(); ++i)
        (e.*Waras[i].set)(valueOf(combos[i]));
    if (!tahunMasehiEdit->text().isEmpty())
        e.setTahunMasehi(tahunMasehiEdit->text().toInt());
    if (!tahunCakaEdit->text().isEmpty())
        e.setTahunCaka(tahunCakaEdit->text().toInt());

    const int tanggalCaka = valueOf(tanggalCakaCombo);
    if (tanggalCaka != Event::Unset) {
        const bool penanggal = tanggalCaka <= PurnamaTilem;
        e.setTipeCaka(penanggal ? Event::Penanggal : Event::Panglong);
        e.setTanggalCaka(penanggal ? tanggalCaka : tanggalCaka - PurnamaTilem);
    }
    return e;
}

QString EventAddEdit::validationError() const
{
    if (namaEdit->text().isEmpty())
        return tr("Nama acara wajib diisi.");
    const Event e = eventFromForm();
    if (e.criteriaCount() == 0)
        return tr("Salah satu dari parameter yang ada(Masehi, Caka, Wewaran, dan Wuku) wajib diisi.");
    if (e.isTanggalMasehiSet() && e.isBulanMasehiSet()) {
        if (e.isTahunMasehiSet()) {
            if (!QDate::isValid(e.tahunMasehi(), e.bulanMasehi(), e.tanggalMasehi()))
                return tr("Maaf, tanggal Masehi tidak valid.");
        } else if (e.tanggalMasehi() > daysInMonth(e.bulanMasehi())) {
            return tr("Maaf, tanggal Masehi melebihi tanggal maksimum di bulan masehi tersebut.");
        }
    }
    return QString();
}

void EventAddEdit::save()
{
    if (saving->isWaiting())
        return;
    const QString error = validationError();
    if (!error.isEmpty()) {
        QMessageBox::critical(this, tr("Validasi"), error, QMessageBox::Ok);
        return;
    }
    const Event event = eventFromForm();
    const bool withReminder = !reminderChooser->isHidden();
    const bool followKind = reminderChooser->followsKind();
    const EventReminder reminder = reminderChooser->reminder();
    saving->start([event, withReminder, followKind, reminder](bool *locked) {
        if (!EventStore::instance().save(event, locked))
            return false;
        if (withReminder) {
            const QSqlDatabase &db = DbConnection::instance();
            const qint64 id = event.isStored() ? event.id() : ReminderTable::lastInsertedId(db);
            ReminderTable::write(db, id, reminder, followKind);
        }
        return true;
    });
}

void EventAddEdit::showReminderOf(qint64 id)
{
    const bool own = id == eventId::None || id > lastDefaultEventId();
    reminderLabel->setVisible(own);
    reminderChooser->setVisible(own);
    if (!own)
        return;
    const QHash<qint64, EventReminder> stored = ReminderTable::readAll(DbConnection::instance());
    const auto found = stored.constFind(id);
    reminderChooser->setChoice(found == stored.cend(), found == stored.cend() ? EventReminder{} : *found);
}

void EventAddEdit::setWaiting(bool on)
{
    // The input stays as typed, but cannot change under a save in progress.
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != cancelButton)
            w->setEnabled(!on);
    if (on)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    saveButton->setText(on ? tr("Menunggu database...") : tr("&Simpan"));
}

void EventAddEdit::saveFinished(bool written, bool gaveUp)
{
    setWaiting(false);
    if (written) {
        leave();
        return;
    }
    // The input stays, so the user can try again or cancel.
    if (gaveUp)
        QMessageBox::critical(this, tr("Error"),
                              tr("Event belum tersimpan: database %1 sedang dikunci oleh program "
                                 "lain. Silakan coba simpan lagi nanti.")
                                  .arg(DbConnection::databaseFilePath()),
                              QMessageBox::Ok);
    else
        QMessageBox::critical(this, tr("Error"), tr("Error pada saat penyimpanan ke database"),
                              QMessageBox::Ok);
}

void EventAddEdit::cancel()
{
    saving->cancel();
    setWaiting(false);
    leave();
}

void EventAddEdit::leave()
{
    clearForm();
    emit goToPage(caller);
}

#include "ui/caldavdialog.h"
#include "texts/datetext.h"

#include "caldav/autopublisher.h"
#include "caldav/caldavdiscovery.h"
#include "caldav/davclient.h"
#include "caldav/passwordstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

CalDavDialog::CalDavDialog(AutoPublisher *publisher, QWidget *parent)
    : QDialog(parent)
    , m_auto(publisher)
    , m_discoveryClient(new DavClient(this))
    , m_discovery(new CalDavDiscovery(m_discoveryClient, this))
{
    setWindowTitle(tr("Publikasikan ke CalDAV"));

    auto *intro = new QLabel(tr("Hari raya dan event Anda dikirim ke sebuah kalender CalDAV "
                                "(Nextcloud, Radicale, iCloud, ...). Setiap ponsel dan komputer "
                                "yang berlangganan kalender itu ikut menampilkannya."),
                             this);
    intro->setWordWrap(true);

    m_address = new QLineEdit(this);
    m_address->setPlaceholderText(tr("https://server/dav/ atau alamat kalender"));
    m_address->setMinimumWidth(m_address->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 44);
    m_user = new QLineEdit(this);
    m_password = new QLineEdit(this);
    m_password->setEchoMode(QLineEdit::Password);
    m_passwordNote = new QLabel(this);
    m_passwordNote->setTextFormat(Qt::PlainText);
    m_passwordNote->setStyleSheet(QStringLiteral("QLabel{ color:gray; }"));
    m_passwordNote->hide(); // until there is something to say
    m_addressWarning = new QLabel(this);
    m_addressWarning->setTextFormat(Qt::PlainText);
    m_addressWarning->setWordWrap(true);
    m_addressWarning->setStyleSheet(QStringLiteral("QLabel{ color:#9a5b00; }"));
    m_addressWarning->hide();
    m_preview = new QLabel(this);
    m_preview->setTextFormat(Qt::PlainText);
    m_preview->setWordWrap(true);

    m_calendars = new QComboBox(this);
    m_calendars->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_calendars->setMinimumContentsLength(24);
    m_calendars->setPlaceholderText(tr("(cari dulu di server)"));
    m_find = new QPushButton(tr("Cari"), this);
    auto *calendarRow = new QHBoxLayout;
    calendarRow->addWidget(m_calendars, 1);
    calendarRow->addWidget(m_find);

    m_scope = new QComboBox(this);
    m_scope->addItem(tr("Rerainan, hari libur dan event sendiri"),
                     int(IcsExport::Scope::HolyDaysAndOwnEvents));
    m_scope->addItem(tr("Rerainan dan hari libur saja"),
                     int(IcsExport::Scope::HolyDaysAndHolidays));
    m_scope->addItem(tr("Event buatan sendiri saja"), int(IcsExport::Scope::OwnEvents));

    m_months = new QSpinBox(this);
    m_months->setRange(0, CalDavAccount::MaxMonths);
    m_months->setPrefix(tr("bulan ini dan "));
    m_months->setSuffix(tr(" bulan berikutnya"));
    m_balineseDates = new QCheckBox(tr("Tambahkan tanggal Bali setiap hari"), this);
    m_alarms = new QCheckBox(tr("Sertakan pengingat (alarm di ponsel)"), this);
    m_alarms->setObjectName(QStringLiteral("alarms"));

    auto *form = new QFormLayout;
    form->addRow(tr("Alamat server:"), m_address);
    form->addRow(QString(), m_addressWarning);
    form->addRow(tr("Nama pengguna:"), m_user);
    form->addRow(tr("Kata sandi:"), m_password);
    form->addRow(QString(), m_passwordNote);
    form->addRow(tr("Kalender:"), calendarRow);
    form->addRow(tr("Event:"), m_scope);
    form->addRow(tr("Rentang:"), m_months);
    form->addRow(QString(), m_balineseDates);
    form->addRow(QString(), m_alarms);

    m_progress = new QProgressBar(this);
    m_progress->hide();
    m_outcome = new QLabel(this);
    m_outcome->setWordWrap(true);
    // Server answers are data, never markup.
    m_outcome->setTextFormat(Qt::PlainText);
    m_outcome->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_buttons = new QDialogButtonBox(this);
    m_publish = m_buttons->addButton(tr("Publikasikan"), QDialogButtonBox::AcceptRole);
    m_stop = m_buttons->addButton(tr("Hentikan"), QDialogButtonBox::ActionRole);
    m_stop->hide();
    m_remove = m_buttons->addButton(tr("Lupakan akun…"), QDialogButtonBox::DestructiveRole);
    m_remove->setToolTip(tr("Lupakan akun ini di komputer ini. Kalender di server tidak diubah."));
    m_buttons->addButton(tr("Tutup"), QDialogButtonBox::RejectRole);
    m_publish->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_preview);
    layout->addWidget(m_progress);
    layout->addWidget(m_outcome);
    layout->addStretch();
    layout->addWidget(m_buttons);

    connectSignals();

    setAccount(CalDavAccount());
    if (m_auto->publisher()->isRunning())
        showStarted();
}

void CalDavDialog::connectSignals()
{
    connect(m_publish, &QPushButton::clicked, this, &CalDavDialog::publish);
    connect(m_remove, &QPushButton::clicked, this, &CalDavDialog::removeAccount);
    connect(m_stop, &QPushButton::clicked, m_auto->publisher(), &CalDavPublisher::cancel);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CalDavDialog::reject);
    connect(m_find, &QPushButton::clicked, this, &CalDavDialog::findCalendars);
    connect(m_calendars, &QComboBox::activated, this, &CalDavDialog::useCalendar);
    for (QLineEdit *edit : {m_address, m_user, m_password})
        connect(edit, &QLineEdit::textChanged, this, &CalDavDialog::updateButtons);
    connect(m_address, &QLineEdit::textChanged, this, &CalDavDialog::updateAddressWarning);
    connect(m_address, &QLineEdit::editingFinished, this, &CalDavDialog::takeUserInfo);
    connect(m_scope, &QComboBox::currentIndexChanged, this, &CalDavDialog::updatePreview);
    connect(m_months, &QSpinBox::valueChanged, this, &CalDavDialog::updatePreview);
    connect(m_balineseDates, &QCheckBox::toggled, this, &CalDavDialog::updatePreview);
    connect(m_discovery, &CalDavDiscovery::finished, this, &CalDavDialog::showCalendars);

    CalDavPublisher *publisher_ = m_auto->publisher();
    connect(m_auto, &AutoPublisher::started, this, &CalDavDialog::showStarted);
    connect(publisher_, &CalDavPublisher::progress, this, &CalDavDialog::showProgress);
    connect(m_auto, &AutoPublisher::finished, this, &CalDavDialog::showFinished);
    connect(m_auto, &AutoPublisher::passwordNeeded, this, [this] {
        showOutcome(tr("Isi kata sandi untuk mempublikasikan."), true);
    });
}

void CalDavDialog::showCalendars(const QString &error)
{
    m_find->setEnabled(true);
    m_calendars->clear();
    if (!error.isEmpty())
        return showOutcome(tr("Kalender tidak ditemukan: %1").arg(error)
                               + (m_discovery->advice().isEmpty()
                                      ? QString()
                                      : QLatin1Char('\n') + m_discovery->advice()),
                           true);
    if (!m_discovery->missingCalendar().isEmpty())
        return showOutcome(tr("Belum ada kalender di alamat ini; kalender itu dibuat saat "
                              "publikasi."),
                           false);
    for (const CalDavCalendar &calendar : m_discovery->calendars())
        m_calendars->addItem(calendar.name.isEmpty() ? calendar.url.path() : calendar.name,
                             calendar.url);
    if (m_calendars->count() == 0)
        return showOutcome(tr("Belum ada kalender di server; saat publikasi dibuat "
                              "kalender \"Sundrela Rididiri\"."),
                           false);
    useCalendar(0);
    m_calendars->setCurrentIndex(0);
    showOutcome(tr("%n kalender ditemukan.", nullptr, int(m_calendars->count())), false);
}

QString CalDavDialog::previewText() const
{
    return m_preview->text();
}

QString CalDavDialog::addressWarning() const
{
    return m_addressWarning->isHidden() ? QString() : m_addressWarning->text();
}

void CalDavDialog::updatePreview()
{
    const CalDavAccount typed = account();
    const QDate today = QDate::currentDate();
    IcsExport ics(typed.firstDay(today), typed.lastDay(today));
    ics.setScope(typed.scope);
    ics.setDayEntries(typed.balineseDates);
    int count = 0;
    ics.forEachEntry([&count](const IcsExport::Entry &) {
        ++count;
        return true;
    });
    // The sentence is Indonesian: so are its dates.
    const QLocale locale(QLocale::Indonesian);
    const QString dateFormat = QStringLiteral("d MMMM yyyy");
    m_preview->setText(tr("Akan dikirim: %n entri, dari %1 sampai %2. Entri yang sudah terkirim "
                          "dan tidak berubah tidak dikirim lagi; entri hari yang sudah lewat tetap "
                          "ada di kalender.",
                          nullptr, count)
                           .arg(locale.toString(typed.firstDay(today), dateFormat),
                                locale.toString(typed.lastDay(today), dateFormat)));
    growToFit();
}

void CalDavDialog::updateAddressWarning()
{
    const QUrl url = CalDavAccount::urlFromUserInput(m_address->text());
    const QString host = url.host();
    const bool loopback = host == QLatin1String("localhost") || host == QLatin1String("::1")
        || host.startsWith(QLatin1String("127."));
    const bool clear = url.scheme() == QLatin1String("http") && !host.isEmpty() && !loopback;
    m_addressWarning->setText(clear ? tr("http:// mengirim kata sandi tanpa enkripsi: siapa pun di "
                                         "jaringan dapat membacanya. Pakai https:// bila server "
                                         "mendukungnya.")
                                    : QString());
    m_addressWarning->setVisible(clear);
    growToFit();
}

void CalDavDialog::growToFit()
{
    // Wrapped labels that appear need more height than the dialog has.
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : sizeHint().height();
    if (height() < needed)
        resize(width(), needed);
}

void CalDavDialog::takeUserInfo()
{
    QString user;
    QString password;
    const QUrl url = CalDavAccount::urlFromUserInput(m_address->text(), &user, &password);
    if (user.isEmpty() && password.isEmpty())
        return;
    // A password in the address is never kept there, nor shown.
    if (m_user->text().trimmed().isEmpty())
        m_user->setText(user);
    if (m_password->text().isEmpty())
        m_password->setText(password);
    m_address->setText(url.toString());
}

CalDavAccount CalDavDialog::account() const
{
    CalDavAccount account;
    account.url = CalDavAccount::urlFromUserInput(m_address->text());
    account.user = m_user->text().trimmed();
    account.scope = IcsExport::Scope(m_scope->currentData().toInt());
    account.months = m_months->value();
    account.balineseDates = m_balineseDates->isChecked();
    account.alarms = m_alarms->isChecked();
    return account;
}

void CalDavDialog::setAccount(const CalDavAccount &account)
{
    m_address->setText(account.shownUrl());
    m_user->setText(account.user);
    m_scope->setCurrentIndex(qMax(0, m_scope->findData(int(account.scope))));
    m_months->setValue(account.months);
    m_balineseDates->setChecked(account.balineseDates);
    m_alarms->setChecked(account.alarms);
    updateButtons();
    updatePreview();
}

QString CalDavDialog::password() const
{
    return m_password->text();
}

void CalDavDialog::setPassword(const QString &password)
{
    m_password->setText(password);
}

QString CalDavDialog::outcomeText() const
{
    return m_outcome->text();
}

void CalDavDialog::load()
{
    const CalDavAccount stored = CalDavAccount::load();
    setAccount(stored);
    const QDate last = CalDavAccount::lastPublished();
    if (last.isValid() && m_outcome->text().isEmpty())
        showOutcome(tr("Terakhir dipublikasikan: %1")
                        .arg(longDate(last)),
                    false);
    if (!stored.isSet())
        return;
    // The secret store may answer after the dialog was closed.
    QPointer<CalDavDialog> self(this);
    m_auto->passwords()->read(stored.key(), [this, self](bool ok, const QString &password,
                                                         const QString &) {
        if (!self)
            return;
        if (ok && m_password->text().isEmpty())
            m_password->setText(password);
        m_passwordNote->setText(ok ? tr("Tersimpan di penyimpanan rahasia desktop.")
                                   : tr("Tidak tersimpan: diminta lagi tiap program dibuka."));
        m_passwordNote->show();
    });
}

bool CalDavDialog::checkFields()
{
    const CalDavAccount typed = account();
    if (!typed.url.isValid() || typed.url.host().isEmpty()) {
        showOutcome(tr("Alamat server tidak valid."), true);
        return false;
    }
    if (typed.user.isEmpty() || password().isEmpty()) {
        showOutcome(tr("Isi nama pengguna dan kata sandi."), true);
        return false;
    }
    return true;
}

void CalDavDialog::publish()
{
    takeUserInfo();
    if (!checkFields())
        return;
    m_tried = account();
    m_triedPassword = password();
    m_trying = m_auto->tryAccount(m_tried, m_triedPassword);
}

void CalDavDialog::saveTried(const CalDavAccount &account, const QString &password)
{
    account.save();
    m_auto->setSessionPassword(password);
    QPointer<CalDavDialog> self(this);
    m_auto->passwords()->write(account.key(), password, [this, self](bool ok, const QString &) {
        if (!self)
            return;
        m_passwordNote->setText(ok ? tr("Disimpan di penyimpanan rahasia desktop.")
                                   : tr("Tanpa penyimpanan rahasia: diingat sampai program ditutup."));
        m_passwordNote->show();
    });
    updateButtons();
}

void CalDavDialog::findCalendars()
{
    if (!checkFields())
        return;
    m_find->setEnabled(false);
    showOutcome(tr("Mencari kalender ..."), false);
    m_discoveryClient->setCredentials(account().url, account().user, password());
    m_discovery->start(account().url);
}

void CalDavDialog::useCalendar(int index)
{
    const QUrl url = m_calendars->itemData(index).toUrl();
    if (url.isValid())
        m_address->setText(url.toString());
}

void CalDavDialog::removeAccount()
{
    const CalDavAccount stored = CalDavAccount::load();
    QMessageBox question(QMessageBox::Question, tr("Lupakan akun ini di komputer ini?"),
                         tr("Lupakan akun ini di komputer ini?"), QMessageBox::Yes | QMessageBox::No,
                         this);
    question.setTextFormat(Qt::PlainText);
    question.setInformativeText(tr("Alamat server, nama pengguna dan kata sandi dihapus dari komputer "
                                   "ini, dan publikasi otomatis berhenti. Kalender di server dan "
                                   "entri di dalamnya tidak diubah."));
    question.button(QMessageBox::Yes)->setText(tr("Lupakan"));
    question.button(QMessageBox::No)->setText(tr("Batal"));
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return;
    if (stored.isSet())
        m_auto->passwords()->remove(stored.key(), [](bool, const QString &) {});
    CalDavAccount::clear();
    m_auto->setSessionPassword(QString());
    setAccount(CalDavAccount());
    m_password->clear();
    m_calendars->clear();
    m_passwordNote->clear();
    m_passwordNote->hide();
    showOutcome(tr("Akun dilupakan di komputer ini. Entri yang sudah ada di server tidak diubah."),
                false);
    updateButtons();
}

void CalDavDialog::updateButtons()
{
    const bool running = m_auto->publisher()->isRunning();
    const bool filled = !m_address->text().trimmed().isEmpty() && !m_user->text().trimmed().isEmpty()
        && !m_password->text().isEmpty();
    // An automatic publish never holds up the user's.
    m_publish->setEnabled(filled && m_auto->userMayPublish());
    m_stop->setVisible(running);
    m_remove->setEnabled(!running && CalDavAccount::load().isSet());
    m_find->setEnabled(filled);
}

void CalDavDialog::showStarted()
{
    m_progress->setRange(0, 0); // busy until the count is known
    m_progress->show();
    showOutcome(tr("Menghubungi server ..."), false);
    updateButtons();
}

void CalDavDialog::showProgress(int done, int total)
{
    m_progress->setRange(0, qMax(total, 1));
    m_progress->setValue(done);
    showOutcome(tr("Mengirim %1 dari %2 entri ...").arg(done).arg(total), false);
}

void CalDavDialog::showFinished(const CalDavPublisher::Result &result)
{
    m_progress->hide();
    const bool tried = std::exchange(m_trying, false);
    if (result.ok && tried)
        saveTried(m_tried, m_triedPassword);
    if (!result.collection.isEmpty()) {
        // The calendar published to, also one just made.
        m_calendars->clear();
        m_calendars->addItem(result.collection.path(), result.collection);
        m_calendars->setCurrentIndex(0);
    }
    if (result.ok) {
        showOutcome(tr("Selesai: %1.\nKalender: %2")
                        .arg(CalDavPublisher::summary(result),
                             result.collection.toString(QUrl::RemoveUserInfo)),
                    false);
    } else {
        QStringList lines{tr("Gagal: %1").arg(result.error)};
        if (!result.advice.isEmpty())
            lines << result.advice;
        if (result.sentSome)
            lines << tr("Yang belum terkirim menyusul pada publikasi berikutnya.");
        else if (tried)
            lines << tr("Akun belum disimpan.");
        showOutcome(lines.join(QLatin1Char('\n')), true);
    }
    updateButtons();
}

void CalDavDialog::showOutcome(const QString &text, bool failure)
{
    m_outcome->setStyleSheet(failure ? QStringLiteral("QLabel{ color:#b00000; }") : QString());
    m_outcome->setText(text);
}

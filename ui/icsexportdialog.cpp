#include "ui/icsexportdialog.h"

#include "events/eventstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Years the pivots can be derived for without a long first walk; wide
// enough for any calendar a user keeps.
constexpr int FirstYear = 1601;
constexpr int LastYear = 3000;

QSpinBox *yearBox(int year, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(FirstYear, LastYear);
    box->setValue(year);
    return box;
}

} // namespace

IcsExportDialog::IcsExportDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Ekspor iCalendar"));
    const int thisYear = QDate::currentDate().year();
    m_fromYear = yearBox(thisYear, this);
    m_toYear = yearBox(thisYear, this);

    m_scope = new QComboBox(this);
    m_scope->addItem(tr("Semua event"), int(IcsExport::Scope::AllEvents));
    m_scope->addItem(tr("Rerainan dan hari libur saja"),
                     int(IcsExport::Scope::HolyDaysAndHolidays));
    m_scope->addItem(tr("Event buatan sendiri saja"), int(IcsExport::Scope::OwnEvents));

    m_dayEntries = new QCheckBox(tr("Tambahkan tanggal Bali setiap hari"), this);

    m_fileName = new QLineEdit(this);
    m_fileName->setPlaceholderText(tr("Nama file .ics"));
    // Room for a path a user can read, not just its last letters.
    m_fileName->setMinimumWidth(m_fileName->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    m_browse = new QPushButton(tr("Pilih..."), this);

    m_error = new QLabel(this);
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("QLabel{ color:red; }"));
    m_error->hide();

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Ekspor"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Batal"));

    auto *years = new QHBoxLayout;
    years->addWidget(m_fromYear);
    years->addWidget(new QLabel(tr("sampai"), this));
    years->addWidget(m_toYear);
    years->addStretch();
    auto *file = new QHBoxLayout;
    file->addWidget(m_fileName, 1);
    file->addWidget(m_browse);

    auto *form = new QFormLayout;
    form->addRow(tr("Tahun:"), years);
    form->addRow(tr("Event:"), m_scope);
    form->addRow(QString(), m_dayEntries);
    form->addRow(tr("File:"), file);

    auto *intro = new QLabel(tr("Simpan event dan hari raya ke file kalender (.ics) untuk "
                                "dibuka di aplikasi kalender lain."),
                             this);
    intro->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_error);
    layout->addStretch();
    layout->addWidget(m_buttons);

    connect(m_browse, &QPushButton::clicked, this, &IcsExportDialog::chooseFile);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &IcsExportDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &IcsExportDialog::reject);
    for (QSpinBox *box : {m_fromYear, m_toYear})
        connect(box, &QSpinBox::valueChanged, this, &IcsExportDialog::updateExportButton);
    connect(m_fileName, &QLineEdit::textChanged, this, &IcsExportDialog::updateExportButton);
    updateExportButton();
}

int IcsExportDialog::fromYear() const
{
    return m_fromYear->value();
}

int IcsExportDialog::toYear() const
{
    return m_toYear->value();
}

void IcsExportDialog::setYears(int from, int to)
{
    m_fromYear->setValue(from);
    m_toYear->setValue(to);
}

IcsExport::Scope IcsExportDialog::scope() const
{
    return IcsExport::Scope(m_scope->currentData().toInt());
}

void IcsExportDialog::setScope(IcsExport::Scope scope)
{
    m_scope->setCurrentIndex(m_scope->findData(int(scope)));
}

bool IcsExportDialog::dayEntries() const
{
    return m_dayEntries->isChecked();
}

void IcsExportDialog::setDayEntries(bool on)
{
    m_dayEntries->setChecked(on);
}

QString IcsExportDialog::fileName() const
{
    return m_fileName->text().trimmed();
}

void IcsExportDialog::setFileName(const QString &fileName)
{
    m_fileName->setText(fileName);
}

QString IcsExportDialog::errorText() const
{
    return m_error->text();
}

void IcsExportDialog::chooseFile()
{
    const QString start = fileName().isEmpty()
        ? QDir::home().filePath(QStringLiteral("kalender-bali.ics"))
        : fileName();
    QString chosen = QFileDialog::getSaveFileName(this, tr("Simpan iCalendar"), start,
                                                  tr("iCalendar (*.ics)"));
    if (chosen.isEmpty())
        return;
    if (!chosen.endsWith(QLatin1String(".ics"), Qt::CaseInsensitive))
        chosen += QLatin1String(".ics");
    setFileName(chosen);
}

void IcsExportDialog::updateExportButton()
{
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(fromYear() <= toYear() && !fileName().isEmpty());
}

void IcsExportDialog::accept()
{
    if (!m_buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    if (exportFile())
        QDialog::accept();
}

bool IcsExportDialog::exportFile()
{
    IcsExport ics(QDate(fromYear(), 1, 1), QDate(toYear(), 12, 31));
    ics.setScope(scope());
    ics.setCutiBersama(EventStore::instance().cutiBersama());
    ics.setDayEntries(dayEntries());

    // Only a long range gets a progress dialog (it can stop the export).
    QProgressDialog *progress = nullptr;
    if (toYear() - fromYear() + 1 > ProgressAboveYears) {
        progress = new QProgressDialog(tr("Menulis %1 ...").arg(fileName()), tr("Batal"), 0,
                                       100, this);
        progress->setWindowTitle(windowTitle());
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
        ics.setProgress([progress](qint64 done, qint64 total) {
            progress->setValue(int(done * 100 / qMax<qint64>(total, 1)));
            return !progress->wasCanceled();
        });
    }
    const bool written = ics.writeFile(fileName());
    const bool stopped = progress && progress->wasCanceled();
    delete progress;

    m_error->setText(written ? QString()
                     : stopped
                         ? tr("Ekspor dibatalkan; file tidak ditulis.")
                         : tr("File tidak dapat ditulis: %1").arg(ics.errorString()));
    m_error->setVisible(!written);
    return written;
}

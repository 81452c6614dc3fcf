#include "ui/calendarprinting.h"
#include "texts/datetext.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// clang-format off
constexpr QPageSize::PageSizeId Papers[] = {QPageSize::A4, QPageSize::A3, QPageSize::Letter};
// clang-format on

} // namespace

QComboBox *PrintScopeBox::create(const QDate &month, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("printScope"));
    const QString monthText = monthYear(month);
    box->addItem(QCoreApplication::translate("PrintScopeBox", "Bulan ini (%1)").arg(monthText), Month);
    box->addItem(QCoreApplication::translate("PrintScopeBox", "Setahun %1").arg(month.year()), Year);
    box->addItem(QCoreApplication::translate("PrintScopeBox", "Setahun %1 dengan daftar hari raya").arg(month.year()), YearWithHolyDays);
    return box;
}

CalendarPrint PrintScopeBox::printOf(const QComboBox *box, const QDate &month)
{
    const int choice = box->currentData().toInt();
    return CalendarPrint(month, choice == Month ? CalendarPrint::Scope::Month : CalendarPrint::Scope::Year,
                         choice == YearWithHolyDays);
}

QPrintPreviewDialog *makePrintPreview(const QDate &month, QWidget *parent)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    auto *dialog = new QPrintPreviewDialog(printer, parent);
    dialog->setWindowTitle(QCoreApplication::translate("PrintScopeBox", "Cetak"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });

    // The choice of pages sits in the preview's own tool bar.
    QComboBox *scope = PrintScopeBox::create(month, dialog);
    // First, so that a narrow window does not fold it away.
    if (auto *toolBar = dialog->findChild<QToolBar *>()) {
        QAction *first = toolBar->actions().value(0);
        toolBar->insertWidget(first, scope);
        toolBar->insertSeparator(first);
    }
    // Room for a readable page.
    const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    dialog->resize(qMin(980, screen.width() * 9 / 10), qMin(1000, screen.height() * 9 / 10));
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [scope, month](QPrinter *target) {
        target->setDocName(PrintScopeBox::printOf(scope, month).documentTitle());
        PrintScopeBox::printOf(scope, month).paint(target);
    });
    QObject::connect(scope, &QComboBox::currentIndexChanged, dialog, [dialog] {
        if (auto *preview = dialog->findChild<QPrintPreviewWidget *>())
            preview->updatePreview();
    });
    return dialog;
}

void printWithPreview(const QDate &month, QWidget *parent)
{
    makePrintPreview(month, parent)->exec();
}

PdfSaveDialog::PdfSaveDialog(const QDate &month, QWidget *parent)
    : QDialog(parent)
    , m_month(month)
{
    setWindowTitle(tr("Simpan PDF"));
    m_scope = PrintScopeBox::create(month, this);
    m_paper = new QComboBox(this);
    for (const QPageSize::PageSizeId id : Papers)
        m_paper->addItem(QPageSize::name(id), int(id));

    m_fileName = new QLineEdit(this);
    m_fileName->setText(QDir::home().filePath(
        QStringLiteral("sundrela-%1.pdf").arg(month.toString(QStringLiteral("yyyy-MM")))));
    m_fileName->setMinimumWidth(m_fileName->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    m_browse = new QPushButton(tr("Pilih..."), this);
    connect(m_browse, &QPushButton::clicked, this, &PdfSaveDialog::browse);

    m_error = new QLabel(this);
    m_error->setWordWrap(true);
    m_error->setTextFormat(Qt::PlainText);
    m_error->setStyleSheet(QStringLiteral("QLabel{ color:red; }"));
    m_error->hide();

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Simpan"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Batal"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PdfSaveDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PdfSaveDialog::reject);

    auto *file = new QHBoxLayout;
    file->addWidget(m_fileName, 1);
    file->addWidget(m_browse);
    auto *form = new QFormLayout;
    form->addRow(tr("Halaman:"), m_scope);
    form->addRow(tr("Kertas:"), m_paper);
    form->addRow(tr("File:"), file);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_error);
    column->addWidget(m_buttons);
}

QString PdfSaveDialog::fileName() const
{
    return m_fileName->text();
}

void PdfSaveDialog::setFileName(const QString &fileName)
{
    m_fileName->setText(fileName);
}

QString PdfSaveDialog::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

void PdfSaveDialog::browse()
{
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Simpan PDF"), fileName(), tr("Dokumen PDF (*.pdf)"));
    if (!chosen.isEmpty())
        setFileName(chosen.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? chosen : chosen + ".pdf");
}

void PdfSaveDialog::accept()
{
    const QString path = fileName().trimmed();
    QString error;
    if (path.isEmpty()) {
        error = tr("Pilih nama file terlebih dahulu.");
    } else {
        const CalendarPrint print = PrintScopeBox::printOf(m_scope, m_month);
        const QPageSize paper(QPageSize::PageSizeId(m_paper->currentData().toInt()));
        if (print.writePdf(path, paper, &error))
            error.clear();
        else
            error = tr("PDF tidak dapat disimpan ke %1: %2").arg(QDir::toNativeSeparators(path), error);
    }
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
    if (error.isEmpty())
        QDialog::accept();
}

void savePdfWithDialog(const QDate &month, QWidget *parent)
{
    PdfSaveDialog dialog(month, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = QFileInfo(dialog.fileName().trimmed()).absoluteFilePath();
    QMessageBox box(QMessageBox::Information, PdfSaveDialog::tr("Simpan PDF"),
                    PdfSaveDialog::tr("PDF disimpan di %1.").arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Open | QMessageBox::Close, parent);
    box.setTextFormat(Qt::PlainText); // a file name is data
    box.button(QMessageBox::Open)->setText(PdfSaveDialog::tr("Buka"));
    box.button(QMessageBox::Close)->setText(PdfSaveDialog::tr("Tutup"));
    box.setDefaultButton(QMessageBox::Close);
    if (box.exec() == QMessageBox::Open)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

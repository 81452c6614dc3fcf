#pragma once

// The calendar on paper from the window: "Cetak…" shows the pages in Qt's
// print preview (printer, paper, orientation, and whether the shown month or
// its whole year is printed); "Simpan PDF…" asks for the same choice, a
// paper size and a file name and writes the pages as a PDF. Both draw
// through CalendarPrint, the same pages as sundrela-cli pdf.

#include "print/calendarprint.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPrintPreviewDialog;
class QPushButton;

// What is printed: the month, its year, or its year after a holy-day page.
class PrintScopeBox
{
public:
    enum Choice { Month, Year, YearWithHolyDays };

    static QComboBox *create(const QDate &month, QWidget *parent);
    static CalendarPrint printOf(const QComboBox *box, const QDate &month);
};

// The print preview for the month of `month`; returns when it is closed.
// Made by makePrintPreview() so that a test can look inside before exec().
QPrintPreviewDialog *makePrintPreview(const QDate &month, QWidget *parent);
void printWithPreview(const QDate &month, QWidget *parent);

// "Simpan PDF…": the dialog, then where the file went, with a button that
// opens it.
void savePdfWithDialog(const QDate &month, QWidget *parent);

class PdfSaveDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PdfSaveDialog(const QDate &month, QWidget *parent = nullptr);

    QComboBox *scopeBox() const { return m_scope; }
    QComboBox *paperBox() const { return m_paper; }
    QString fileName() const;
    void setFileName(const QString &fileName);
    // Why the last attempt failed; empty after a success.
    QString errorText() const;

public slots:
    void accept() override;

private:
    void browse();

    QDate m_month;
    QComboBox *m_scope = nullptr;
    QComboBox *m_paper = nullptr;
    QLineEdit *m_fileName = nullptr;
    QPushButton *m_browse = nullptr;
    QLabel *m_error = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

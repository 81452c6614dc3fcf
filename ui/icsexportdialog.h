#pragma once

// "Ekspor iCalendar": asks for a year range, which events, whether to add
// the Balinese date of every day, and a file name, then writes the file
// (IcsExport) with a progress dialog over a long range. Opened with exec();
// accepted once the file is written. A failure is shown in the dialog,
// which stays open for another try.

#include "export/icsexport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class IcsExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IcsExportDialog(QWidget *parent = nullptr);

    int fromYear() const;
    int toYear() const;
    void setYears(int from, int to);
    IcsExport::Scope scope() const;
    void setScope(IcsExport::Scope scope);
    bool dayEntries() const;
    void setDayEntries(bool on);
    QString fileName() const;
    void setFileName(const QString &fileName);
    // The reason the last export failed; empty after a success.
    QString errorText() const;

    // A range of more years than this is written under a progress dialog.
    static constexpr int ProgressAboveYears = 5;

public slots:
    // Writes the file; accepts the dialog when that succeeds.
    void accept() override;

private:
    void chooseFile();
    void updateExportButton();
    bool exportFile();

    QSpinBox *m_fromYear;
    QSpinBox *m_toYear;
    QComboBox *m_scope;
    QCheckBox *m_dayEntries;
    QLineEdit *m_fileName;
    QPushButton *m_browse;
    QLabel *m_error;
    QDialogButtonBox *m_buttons;
};

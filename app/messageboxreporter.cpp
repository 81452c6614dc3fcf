#include "app/messageboxreporter.h"

#include <QMessageBox>

void MessageBoxReporter::report(Severity severity, const QString &title, const QString &text)
{
    switch (severity) {
    case Severity::Critical:
        // The database failures end start-up: their one button is Cancel.
        QMessageBox::critical(nullptr, title, text, QMessageBox::Cancel);
        break;
    case Severity::Warning:
        QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
        break;
    case Severity::Information:
        QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
        break;
    }
}

#pragma once

#include <QMessageBox>

// A message box whose text is shown as it is: names in it are data, and
// markup in a name is shown, never obeyed.
QMessageBox::StandardButton plainMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                         const QString &text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

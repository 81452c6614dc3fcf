#pragma once

#include <QWidget>

// Base of the full-window pages: a double-click on an empty area brings the
// month page back. The window must offer an invokable
// switchPage(SdDate*,bool); the page calls it by name so that this base does
// not depend on the main window class.
class Page : public QWidget
{
    Q_OBJECT

public:
    explicit Page(QWidget *window);

signals:
    void mouseDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override;

    QWidget *window;
};

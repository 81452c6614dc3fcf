#pragma once

#include <QWidget>

class PageHost;

// Base of the full-window pages: a double-click on an empty area brings the
// month page back.
class Page : public QWidget
{
    Q_OBJECT

public:
    Page(QWidget *parent, PageHost *host);

signals:
    void mouseDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override;

    PageHost *pageHost() const { return m_host; }

private:
    PageHost *m_host;
};

#include "ui/page.h"

#include "ui/pagehost.h"

Page::Page(QWidget *parent, PageHost *host)
    : QWidget(parent)
    , m_host(host)
{
}

void Page::mouseDoubleClickEvent(QMouseEvent *)
{
    emit mouseDoubleClicked();
    if (m_host)
        m_host->showMonth();
}

#include "ui/labeldetail.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

LabelDetail::LabelDetail(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_Hover);
}

bool LabelDetail::event(QEvent *e)
{
    if (e->type() == QEvent::HoverEnter) {
        normal = false;
        repaint();
    } else if (e->type() == QEvent::HoverLeave) {
        normal = true;
        repaint();
    }
    return QLabel::event(e);
}

void LabelDetail::paintEvent(QPaintEvent *e)
{
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height() + 1);
        gradient.setColorAt(0, normal ? normalTop : hoverTop);
        gradient.setColorAt(1, normal ? normalBottom : hoverBottom);
        painter.setPen(normal ? QPen(Qt::transparent, 1) : QPen(Qt::gray, 1));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(gradient);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    QLabel::paintEvent(e);
}

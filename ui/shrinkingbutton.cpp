#include "ui/shrinkingbutton.h"

#include <QEvent>

ShrinkingButton::ShrinkingButton(QWidget *parent)
    : Button(parent)
{
}

void ShrinkingButton::setPixmap(const QPixmap &pixmap)
{
    Button::setPixmap(pixmap);
    unscaledPixmap = pixmap;
}

bool ShrinkingButton::event(QEvent *e)
{
    if (e->type() == QEvent::HoverEnter) {
        image = unscaledPixmap.scaled(10, 10, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        repaint();
    } else if (e->type() == QEvent::HoverLeave) {
        image = unscaledPixmap;
        repaint();
    }
    // Past Button: the hover gradient is not used here.
    return QLabel::event(e);
}

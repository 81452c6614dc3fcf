#include "ui/button.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

Button::Button(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_Hover);
}

void Button::setPixmap(const QPixmap &pixmap)
{
    image = pixmap;
    resize(pixmap.size());
}

void Button::setColors(const QColor &normalTop, const QColor &normalBottom, const QColor &hoverTop,
                       const QColor &hoverBottom, const QColor &pressedTop, const QColor &pressedBottom)
{
    this->normalTop = normalTop;
    this->normalBottom = normalBottom;
    this->hoverTop = hoverTop;
    this->hoverBottom = hoverBottom;
    this->pressedTop = pressedTop;
    this->pressedBottom = pressedBottom;
    update();
}

QSize Button::sizeHint() const
{
    return hintSize;
}

void Button::resize(const QSize &size)
{
    hintSize = size;
    updateGeometry();
    QLabel::resize(size);
}

void Button::resize(int w, int h)
{
    resize(QSize(w, h));
}

void Button::setResetOnRelease(bool reset)
{
    resetOnRelease = reset;
}

bool Button::event(QEvent *e)
{
    if (e->type() == QEvent::HoverEnter) {
        state = 1;
        repaint();
    } else if (e->type() == QEvent::HoverLeave) {
        state = 0;
        repaint();
    }
    return QLabel::event(e);
}

void Button::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    QLabel::mousePressEvent(e);
    stateBeforePress = state;
    state = 2;
    repaint();
}

void Button::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    state = resetOnRelease ? 0 : stateBeforePress;
    repaint();
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}

void Button::mouseDoubleClickEvent(QMouseEvent *)
{
}

void Button::mouseMoveEvent(QMouseEvent *)
{
}

void Button::paintEvent(QPaintEvent *e)
{
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height() + 1);
        QPen pen(Qt::gray, 1);
        switch (state) {
        case 1:
            gradient.setColorAt(0, hoverTop);
            gradient.setColorAt(1, hoverBottom);
            break;
        case 2:
            gradient.setColorAt(0, pressedTop);
            gradient.setColorAt(0.8, pressedBottom);
            break;
        default:
            gradient.setColorAt(0, normalTop);
            gradient.setColorAt(1, normalBottom);
            pen.setColor(Qt::transparent);
            break;
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(pen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(0, 0, width() - 1, height() - 1, 2, 2);
        painter.drawPixmap(int((width() - image.width()) * 0.5), int((height() - image.height()) * 0.5), image);
    }
    QLabel::paintEvent(e);
}

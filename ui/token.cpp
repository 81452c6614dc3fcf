#include "ui/token.h"

#include <QMouseEvent>
#include <QPainter>

Token::Token(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_Hover);
    resize(200, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Token::setRightEdge(bool edge)
{
    rightEdge = edge;
    update();
}

void Token::setBottomEdge(bool edge)
{
    bottomEdge = edge;
    update();
}

void Token::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    QLabel::mousePressEvent(e);
    QWidget::mousePressEvent(e);
    pressed = true;
    moveCount = 0;
}

void Token::mouseMoveEvent(QMouseEvent *e)
{
    QLabel::mouseMoveEvent(e);
    if (pressed)
        ++moveCount;
}

void Token::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    QLabel::mouseReleaseEvent(e);
    pressed = false;
    if (rect().contains(e->position().toPoint()) && moveCount <= 2)
        emit clicked();
    moveCount = 0;
}

void Token::paintEvent(QPaintEvent *e)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::lightGray, 1));
        painter.setBrush(QColor(0, 0, 0, 10));
        // Only the top and left edges fall inside; neighbours draw the rest.
        painter.drawRect(0, 0, width(), height());
        if (rightEdge)
            painter.drawLine(width() - 1, 0, width() - 1, height());
        if (bottomEdge)
            painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
    QLabel::paintEvent(e);
}

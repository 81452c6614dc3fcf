#include "ui/calendarblock.h"

#include <QMouseEvent>

CalendarBlock::CalendarBlock(QWidget *parent)
    : QWidget(parent)
{
    connect(this, &CalendarBlock::clicked, this, &CalendarBlock::clickedAction);
}

void CalendarBlock::setDay(const GridDay &day)
{
    m_day = day;
    pressed = false;
    moveCount = 0;
    selected = false;
    setToolTip(m_day.toolTip());
}

void CalendarBlock::setSelected(bool on)
{
    if (selected == on)
        return;
    selected = on;
    // The grid paints the cell, selection included.
    if (parentWidget())
        parentWidget()->update(geometry());
}

void CalendarBlock::clickedAction()
{
    setSelected(true);
}

void CalendarBlock::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        pressed = true;
        moveCount = 0;
    }
    // Ignored here, so the grid sees the press too and clears the selection.
    QWidget::mousePressEvent(e);
}

void CalendarBlock::mouseMoveEvent(QMouseEvent *e)
{
    if (pressed)
        ++moveCount;
    QWidget::mouseMoveEvent(e);
}

void CalendarBlock::mouseReleaseEvent(QMouseEvent *e)
{
    // A press that wandered is a drag, not a click.
    if (rect().contains(e->position().toPoint()) && moveCount <= 2)
        emit clicked();
    if (e->button() == Qt::LeftButton) {
        pressed = false;
        moveCount = 0;
    }
}

void CalendarBlock::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit detailRequested(m_day.day);
    else
        emit eventsRequested(m_day.day);
}

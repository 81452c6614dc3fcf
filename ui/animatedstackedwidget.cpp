#include "ui/animatedstackedwidget.h"

#include <QMouseEvent>
#include <QPropertyAnimation>

AnimatedStackedWidget::AnimatedStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
    , animator1(new QPropertyAnimation(this, "pos", this))
    , animator2(new QPropertyAnimation(this, "pos", this))
{
    connect(animator1, &QPropertyAnimation::finished, this, &AnimatedStackedWidget::animator1Finished);
}

void AnimatedStackedWidget::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || count() < 2)
        return;
    slideTo((currentIndex() + 1) % count());
}

void AnimatedStackedWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    if (count() < 2)
        return;
    // The first press of the double-click already aimed at the next page;
    // this re-aims the running slide at the previous one.
    slideTo((currentIndex() - 1 + count()) % count());
}

void AnimatedStackedWidget::paintEvent(QPaintEvent *e)
{
    QStackedWidget::paintEvent(e);
}

void AnimatedStackedWidget::slideTo(int index)
{
    leavingPage = currentWidget();
    nextPage = widget(index);
    const QPoint p = pos();
    animator1->setDuration(500);
    animator1->setStartValue(p);
    animator1->setEndValue(QPoint(p.x() - width(), p.y()));
    animator1->setEasingCurve(QEasingCurve::InBack);
    // Starting a running animation does nothing; it keeps its new values.
    animator1->start();
}

void AnimatedStackedWidget::animator1Finished()
{
    if (nextPage && indexOf(nextPage) >= 0)
        setCurrentWidget(nextPage);
    const QPoint p = pos();
    animator2->setDuration(500);
    animator2->setStartValue(QPoint(p.x() - width(), p.y()));
    animator2->setEndValue(QPoint(0, p.y()));
    animator2->setEasingCurve(QEasingCurve::Linear);
    animator2->start();
}

void AnimatedStackedWidget::showPage(int index)
{
    animator1->stop();
    animator2->stop();
    nextPage = nullptr;
    leavingPage = nullptr;
    move(0, y());
    setCurrentIndex(index);
}

#include "ui/faderwidget.h"

#include <QPainter>
#include <QTimeLine>

FaderWidget::FaderWidget(QPixmap *snapshot, QWidget *parent)
    : QWidget(parent)
    , timeLine(new QTimeLine(500, this))
{
    if (snapshot)
        pixmap = *snapshot;
    fadeBrush = parent ? parent->palette().brush(parent->backgroundRole()) : QBrush(Qt::white);

    // Frames run from 800 down to 0: painted opacity 0.8 down to 0.
    timeLine->setFrameRange(800, 0);
    connect(timeLine, &QTimeLine::frameChanged, this, qOverload<>(&QWidget::update));

    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        resize(parent->size());

    // A snapshot of an empty or collapsed page shows the background instead.
    if (pixmap.isNull() || pixmap.height() < 1) {
        pixmap = QPixmap(size());
        if (pixmap.isNull() || pixmap.height() < 1)
            pixmap = QPixmap(100, 100);
        pixmap.fill(Qt::transparent);
        QPainter fill(&pixmap);
        fill.fillRect(pixmap.rect(), fadeBrush);
    }
}

void FaderWidget::start()
{
    timeLine->start();
    show();
}

void FaderWidget::paintEvent(QPaintEvent *)
{
    const int frame = timeLine->currentFrame();
    {
        QPainter painter(this);
        painter.setOpacity(frame / 1000.0);
        painter.fillRect(rect(), fadeBrush);
        painter.drawPixmap(0, 0, pixmap);
    }
    if (frame <= 1)
        close();
}

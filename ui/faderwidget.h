#pragma once

#include <QBrush>
#include <QPixmap>
#include <QWidget>

class QTimeLine;

// A short-lived overlay laid over the page that has just become current: it
// shows a snapshot of the previous page and fades it out, then closes (and
// so deletes) itself.
class FaderWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QBrush fadeBrush READ fadeBrushValue WRITE setFadeBrush)

public:
    FaderWidget(QPixmap *snapshot, QWidget *parent);

    QBrush fadeBrushValue() const { return fadeBrush; }
    void setFadeBrush(const QBrush &brush) { fadeBrush = brush; }

    void start();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QTimeLine *timeLine;
    QBrush fadeBrush;
    QPixmap pixmap;
};

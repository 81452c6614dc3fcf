#pragma once

#include <QColor>
#include <QLabel>

// A label of the detail page that lights up under the mouse.
class LabelDetail : public QLabel
{
    Q_OBJECT

public:
    explicit LabelDetail(QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

    bool normal = true; // not hovered
    QColor normalTop = Qt::transparent;
    QColor normalBottom = Qt::transparent;
    QColor hoverTop = QColor(255, 255, 180);
    QColor hoverBottom = QColor(255, 128, 0);
};

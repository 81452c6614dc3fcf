#pragma once

#include <QWidget>

// What the marks of the month grid mean, under the grid: the printed
// page's legend in the window's colours.
class GridLegend : public QWidget
{
    Q_OBJECT

public:
    explicit GridLegend(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Paints into `painter` (a measuring one too); the height it took.
    double paintInto(QPainter &painter) const;
};

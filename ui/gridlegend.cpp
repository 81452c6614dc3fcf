#include "ui/gridlegend.h"

#include "print/monthgridpainter.h"

#include <QPainter>
#include <QPicture>
#include <QtMath>

namespace {

constexpr int Inset = 4;

} // namespace

GridLegend::GridLegend(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("gridLegend"));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(fontMetrics().lineSpacing() + 2 * Inset);
}

double GridLegend::paintInto(QPainter &painter) const
{
    return paintGridLegend(painter, QPointF(Inset, Inset), width() - 2 * Inset, font(), GridStyle::screen());
}

void GridLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintInto(painter);
}

void GridLegend::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The entries wrap to a second line in a narrow window.
    QPicture measure;
    QPainter painter(&measure);
    const int height = qCeil(paintInto(painter)) + 2 * Inset;
    painter.end();
    if (height != this->height())
        setFixedHeight(height);
}

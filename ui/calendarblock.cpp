#include "calendarblock.h"

#include <names.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// The cell the fonts were chosen for (the default window); larger cells
// scale fonts and marks with them so a maximised grid still reads well.
constexpr double BaseCellWidth = 72.0;
constexpr double BaseCellHeight = 55.0;
constexpr int DayFontPx = 22;
constexpr int SmallFontPx = 9;
constexpr int MinSmallFontPx = 7;

QFont cellFont(int pixelSize, bool bold)
{
    QFont font("Tahoma");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

CellLook CellLook::of(bool inMonth, bool holidayWeekday, bool nationalHoliday, bool localHoliday,
                      const SdDate &day)
{
    CellLook look;
    const QColor plain = inMonth ? QColor(Qt::black) : QColor(Qt::lightGray);
    const QColor accent = inMonth ? QColor(Qt::red) : QColor(Qt::lightGray);
    look.dayNumber = (holidayWeekday || nationalHoliday) ? accent : plain;
    look.waraNames = holidayWeekday ? accent : plain;
    // Penanggal (waxing) numbers are red, panglong (waning) black.
    look.lunarDay = day.isPenanggal() ? accent : plain;
    look.secondLunarDay = day.isPenanggal2() ? accent : plain;
    if (day.isPurnama())
        look.moon = accent;
    else if (day.isTilem())
        look.moon = plain;
    if (localHoliday)
        look.parentheses = accent;
    return look;
}

CalendarBlock::CalendarBlock(QWidget *parent)
    : QWidget(parent)
{
    resize(200, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &CalendarBlock::clicked, this, &CalendarBlock::clickedAction);
}

CellLook CalendarBlock::look() const
{
    return CellLook::of(inMonth, holidayWeekday, nationalHoliday, localHoliday, m_date);
}

void CalendarBlock::setToday(bool on) { today = on; }
void CalendarBlock::setHolidayWeekday(bool on) { holidayWeekday = on; }
void CalendarBlock::setPancaWaraText(const QString &text) { pancaWaraText = text; }
void CalendarBlock::setTriWaraText(const QString &text) { triWaraText = text; }
void CalendarBlock::setDayText(const QString &text) { dayText = text; }
void CalendarBlock::setRightEdge(bool on) { rightEdge = on; }
void CalendarBlock::setBottomEdge(bool on) { bottomEdge = on; }
void CalendarBlock::setInMonth(bool on) { inMonth = on; }

void CalendarBlock::setDate(const SdDate &day)
{
    m_date = day;
    reset();
}

void CalendarBlock::reset()
{
    today = false;
    pressed = false;
    holidayWeekday = false;
    selected = false;
    localHoliday = false;
    nationalHoliday = false;
    hasNormalEvent = false;
    hasMemo = false;
    hasRerainan = false;
    inMonth = true;
    setToolTip(QString());
}

void CalendarBlock::clickedAction()
{
    selected = true;
    update();
}

void CalendarBlock::paintEvent(QPaintEvent *e)
{
    const int w = width();
    const int h = height();
    const double scale = qMax(1.0, qMin(w / BaseCellWidth, h / BaseCellHeight));
    const auto scaled = [scale](double v) { return qRound(v * scale); };
    const CellLook colors = look();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::lightGray, 1));
    if (selected)
        painter.setBrush(QColor(0, 0, 0, 40));
    else if (today)
        painter.setBrush(QColor(242, 164, 30, 50));
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w, h);
    if (rightEdge)
        painter.drawLine(w - 1, 0, w - 1, h);
    if (bottomEdge)
        painter.drawLine(0, h - 1, w - 1, h - 1);

    // Gregorian day number, centred.
    const QFont big = cellFont(scaled(DayFontPx), true);
    const QFontMetrics m1(big);
    painter.setFont(big);
    const int dayX = (w - m1.horizontalAdvance(dayText)) / 2;
    const int baseline = (h + m1.height()) / 2;
    painter.setPen(colors.dayNumber);
    painter.drawText(dayX, baseline, dayText);

    // Tri wara bottom left, panca wara bottom right; in a narrow cell the
    // small font gives way before the two names run into each other.
    const int inset = scaled(3);
    int smallPx = scaled(SmallFontPx);
    QFont small = cellFont(smallPx, false);
    while (smallPx > MinSmallFontPx
           && QFontMetrics(small).horizontalAdvance(triWaraText + ' ' + pancaWaraText) > w - 2 * inset)
        small = cellFont(--smallPx, false);
    const QFontMetrics m2(small);
    painter.setFont(small);
    painter.setPen(colors.waraNames);
    painter.drawText(inset, h - inset, triWaraText);
    painter.drawText(w - m2.horizontalAdvance(pancaWaraText) - inset, h - inset, pancaWaraText);

    // Lunar day; a double day shows both numbers, each in its half's colour.
    const bool doubleDay = m_date.hasSecondLunarDay();
    const QString first = QString::number(m_date.sasihDay()) + (doubleDay ? "/" : "");
    painter.setPen(colors.lunarDay);
    painter.drawText(inset, m2.height(), first);
    if (doubleDay) {
        painter.setPen(colors.secondLunarDay);
        painter.drawText(m2.horizontalAdvance(first) + inset, m2.height(), QString::number(m_date.sasihDay2()));
    }
    const int month = m_date.shownSasihMonth();
    painter.drawText(inset, 2 * m2.height(), sasihName(month));

    if (colors.moon.isValid()) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(colors.moon, 2));
        painter.setBrush(colors.moon);
        painter.drawEllipse(QRect(w - scaled(12), scaled(4), scaled(8), scaled(8)));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    if (colors.parentheses.isValid()) {
        const QString parens = QString("( ") + (dayText.size() == 2 ? " " : "") + "  )";
        painter.setPen(colors.parentheses);
        painter.setFont(big);
        painter.drawText((w - m1.horizontalAdvance(parens)) / 2, baseline, parens);
    }
    if (hasNormalEvent) {
        painter.setPen(colors.waraNames);
        painter.setFont(big);
        painter.drawText(dayX + m1.horizontalAdvance(dayText), baseline, ".");
    }

    const auto drawIcon = [&](const char *active, const char *inactive, int x, int y) {
        const QPixmap icon(inMonth ? active : inactive);
        painter.drawPixmap(QRect(x, y, scaled(icon.width()), scaled(icon.height())), icon);
    };
    if (hasRerainan)
        drawIcon(":/iconRerainanSmall.png", ":/iconRerainanSmallInactive.png", inset, h / 2 - 2);
    if (hasMemo)
        drawIcon(":/iconMemoSmall.png", ":/iconMemoSmallInactive.png", w - scaled(18), h / 2 - 3);

    QWidget::paintEvent(e);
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
        emit detailRequested(m_date);
    else
        emit eventsRequested(m_date);
}

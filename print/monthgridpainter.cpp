#include "print/monthgridpainter.h"
#include "texts/datetext.h"

#include "events/otonanevent.h"
#include "texts/names.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

namespace {

// An otonan: an orange diamond in the top row, left of the moon's place,
// apart from the dot of other events.
void drawOtonanMark(QPainter &painter, const GridDay &cell, const QPoint &c, int r)
{
    bool otonan = false;
    for (const DayEventItem &item : cell.summary.items())
        otonan = otonan || isOtonanEvent(item);
    if (!otonan)
        return;
    const QPolygon diamond({QPoint(c.x(), c.y() - r), QPoint(c.x() + r, c.y()), QPoint(c.x(), c.y() + r), QPoint(c.x() - r, c.y())});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cell.inMonth ? QColor(230, 120, 0) : QColor(Qt::lightGray));
    painter.drawPolygon(diamond);
    painter.restore();
}


// The cell the type was chosen for (the default window); larger cells
// scale type and marks with them.
constexpr double BaseCellWidth = 72.0;
constexpr double BaseCellHeight = 55.0;
constexpr int DayFontPx = 22;
constexpr int SmallFontPx = 9;
constexpr int MinSmallFontPx = 7;
constexpr int LabelFontPx = 11;
constexpr int Columns = 7; // the weekday labels, then six weeks
constexpr int Rows = 8;    // the week labels, then seven weekdays

const QColor ScreenLine(Qt::lightGray);
// Paper needs darker lines and grays than a screen to survive a printer.
const QColor PaperLine(140, 140, 140);
const QColor PaperOutside(150, 150, 150);
// A cuti bersama: not a holiday by law, so not red; the orange of printed
// Indonesian calendars.
const QColor CutiBersamaColour(214, 96, 0);

QFont cellFont(int pixelSize, bool bold)
{
    QFont font("Tahoma");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QString gridText(const char *text)
{
    return QCoreApplication::translate("DaysTable", text);
}

QRect slot(const QRect &area, int column, int row)
{
    const int x0 = area.left() + column * area.width() / Columns;
    const int x1 = area.left() + (column + 1) * area.width() / Columns;
    const int y0 = area.top() + row * area.height() / Rows;
    const int y1 = area.top() + (row + 1) * area.height() / Rows;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

double scaleOf(const QRect &area)
{
    return qMax(1.0, qMin(area.width() / (Columns * BaseCellWidth), area.height() / (Rows * BaseCellHeight)));
}

// The frame every slot draws: its top and left edges, and the closing
// right or bottom line on the last column or row.
void paintFrame(QPainter &painter, const QRect &r, bool rightEdge, bool bottomEdge, const QColor &line,
                const QBrush &fill)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(line, 1));
    painter.setBrush(fill);
    painter.drawRect(0, 0, r.width(), r.height());
    if (rightEdge)
        painter.drawLine(r.width() - 1, 0, r.width() - 1, r.height());
    if (bottomEdge)
        painter.drawLine(0, r.height() - 1, r.width() - 1, r.height() - 1);
}

// A run of differently coloured pieces of one line.
struct Piece
{
    QString text;
    QColor colour;
};

// Label lines centred in the slot, the block of lines centred vertically.
void paintLabel(QPainter &painter, const QRect &r, const QList<QList<Piece>> &lines, QFont font)
{
    // A long name ("Medangkungan") gives way to its column rather than run
    // into the next one.
    const auto widest = [&lines](const QFontMetrics &metrics) {
        int most = 0;
        for (const QList<Piece> &line : lines) {
            int width = 0;
            for (const Piece &piece : line)
                width += metrics.horizontalAdvance(piece.text);
            most = qMax(most, width);
        }
        return most;
    };
    const int room = r.width() - 4;
    while (font.pixelSize() > MinSmallFontPx && widest(QFontMetrics(font)) > room)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.lineSpacing();
    int baseline = (r.height() - int(lines.size()) * lineHeight) / 2 + metrics.ascent();
    for (const QList<Piece> &line : lines) {
        int width = 0;
        for (const Piece &piece : line)
            width += metrics.horizontalAdvance(piece.text);
        int x = (r.width() - width) / 2;
        for (const Piece &piece : line) {
            painter.setPen(piece.colour);
            painter.drawText(x, baseline, piece.text);
            x += metrics.horizontalAdvance(piece.text);
        }
        baseline += lineHeight;
    }
}

void paintCell(QPainter &painter, const QRect &r, const GridDay &cell, bool rightEdge, bool bottomEdge,
               bool selected, const GridStyle &style, double scale)
{
    const int w = r.width();
    const int h = r.height();
    const auto scaled = [scale](double v) { return qRound(v * scale); };
    const CellLook colors = CellLook::of(cell, style.paper);

    QBrush fill(Qt::NoBrush);
    if (selected)
        fill = QColor(0, 0, 0, 40);
    else if (cell.today && !style.paper)
        fill = QColor(242, 164, 30, 50);
    paintFrame(painter, r, rightEdge, bottomEdge, style.paper ? PaperLine : ScreenLine, fill);

    // Gregorian day number, centred.
    const QString dayText = QString::number(cell.date().day());
    const QFont big = cellFont(scaled(DayFontPx), true);
    const QFontMetrics m1(big);
    painter.setFont(big);
    const int dayX = (w - m1.horizontalAdvance(dayText)) / 2;
    const int baseline = (h + m1.height()) / 2;
    painter.setPen(colors.dayNumber);
    painter.drawText(dayX, baseline, dayText);

    // Tri wara bottom left, panca wara bottom right; in a narrow cell the
    // small type gives way before the two names run into each other.
    const QString triWara = triWaraName(cell.day.triWara());
    const QString pancaWara = pancaWaraName(cell.day.pancaWara());
    const int inset = scaled(3);
    int smallPx = scaled(SmallFontPx);
    QFont small = cellFont(smallPx, false);
    while (smallPx > MinSmallFontPx && QFontMetrics(small).horizontalAdvance(triWara + ' ' + pancaWara) > w - 2 * inset)
        small = cellFont(--smallPx, false);
    const QFontMetrics m2(small);
    if (colors.underlineDayNumber) {
        // Clear of the wara names below it, also where large type leaves
        // little room (A3).
        const int thickness = qMax(1, scaled(2));
        const int y = qMin(baseline + qMax(1, m1.descent() / 2), h - inset - m2.ascent() - thickness - 1);
        painter.fillRect(QRect(dayX, y, m1.horizontalAdvance(dayText), thickness), colors.dayNumber);
    }
    painter.setFont(small);
    painter.setPen(colors.waraNames);
    painter.drawText(inset, h - inset, triWara);
    painter.drawText(w - m2.horizontalAdvance(pancaWara) - inset, h - inset, pancaWara);

    // Lunar day; a double day shows both numbers, each in its half's colour.
    const bool doubleDay = cell.day.hasSecondLunarDay();
    const QString first = QString::number(cell.day.sasihDay()) + (doubleDay ? "/" : "");
    QFont lunar = small;
    lunar.setBold(colors.boldLunarDay);
    painter.setFont(lunar);
    painter.setPen(colors.lunarDay);
    painter.drawText(inset, m2.height(), first);
    if (doubleDay) {
        const int x = QFontMetrics(lunar).horizontalAdvance(first) + inset;
        lunar.setBold(colors.boldSecondLunarDay);
        painter.setFont(lunar);
        painter.setPen(colors.secondLunarDay);
        painter.drawText(x, m2.height(), QString::number(cell.day.sasihDay2()));
    }
    painter.setFont(small);
    painter.drawText(inset, 2 * m2.height(), sasihName(cell.sasih()));

    if (colors.moon.isValid()) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(colors.moon, colors.hollowMoon ? qMax(2, scaled(1.5)) : 2));
        painter.setBrush(colors.hollowMoon ? QBrush(Qt::NoBrush) : QBrush(colors.moon));
        painter.drawEllipse(QRect(w - scaled(12), scaled(4), scaled(8), scaled(8)));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    if (colors.parentheses.isValid()) {
        painter.setPen(colors.parentheses);
        painter.setFont(big);
        if (style.paper) {
            // Close around the number, clear of the icons beside it.
            const int after = dayX + m1.horizontalAdvance(dayText) + (cell.hasNormalEvent() ? m1.horizontalAdvance(".") : 0);
            painter.drawText(dayX - m1.horizontalAdvance("("), baseline, "(");
            painter.drawText(after, baseline, ")");
        } else {
            const QString parens = QString("( ") + (dayText.size() == 2 ? " " : "") + "  )";
            painter.drawText((w - m1.horizontalAdvance(parens)) / 2, baseline, parens);
        }
    }
    if (cell.hasNormalEvent()) {
        painter.setPen(colors.waraNames);
        painter.setFont(big);
        painter.drawText(dayX + m1.horizontalAdvance(dayText), baseline, ".");
    }

    // On paper the icons keep their own size, leaving room for the
    // parentheses of a local holiday.
    const double iconScale = style.paper ? 1.0 : scale;
    const auto drawIcon = [&](const char *active, const char *inactive, int x, int y) {
        const QPixmap icon(cell.inMonth ? active : inactive);
        painter.drawPixmap(QRect(x, y, qRound(icon.width() * iconScale), qRound(icon.height() * iconScale)), icon);
    };
    if (cell.hasRerainan()) {
        // On paper a local holiday's "(" takes the canang's place: it goes
        // to the top right, under the moon.
        const int iconWidth = qRound(QPixmap(":/iconRerainanSmall.png").width() * iconScale);
        const bool aside = style.paper && colors.parentheses.isValid();
        drawIcon(":/iconRerainanSmall.png", ":/iconRerainanSmallInactive.png", aside ? w - iconWidth - inset : inset,
                 aside ? scaled(14) : h / 2 - 2);
    }
    if (cell.hasMemo())
        drawIcon(":/iconMemoSmall.png", ":/iconMemoSmallInactive.png", w - scaled(18), h / 2 - 3);
    drawOtonanMark(painter, cell, QPoint(w - scaled(24), scaled(8)), scaled(4));
}

} // namespace

CellLook CellLook::of(const GridDay &cell, bool paper)
{
    CellLook look;
    const QColor outside = paper ? PaperOutside : QColor(Qt::lightGray);
    const QColor plain = cell.inMonth ? QColor(Qt::black) : outside;
    const QColor accent = cell.inMonth ? QColor(Qt::red) : outside;
    const bool national = cell.hasNationalHoliday();
    look.dayNumber = (cell.holidayWeekday || national) ? accent : plain;
    if (!national && !cell.holidayWeekday && cell.hasCutiBersama())
        look.dayNumber = cell.inMonth ? CutiBersamaColour : outside;
    look.waraNames = cell.holidayWeekday ? accent : plain;
    // Penanggal (waxing) numbers are red, panglong (waning) black.
    look.lunarDay = cell.day.isPenanggal() ? accent : plain;
    look.secondLunarDay = cell.day.isPenanggal2() ? accent : plain;
    if (cell.day.isPurnama())
        look.moon = accent;
    else if (cell.day.isTilem())
        look.moon = plain;
    if (cell.hasLocalHoliday())
        look.parentheses = accent;
    if (paper) {
        look.hollowMoon = cell.day.isPurnama();
        look.boldLunarDay = cell.day.isPenanggal();
        look.boldSecondLunarDay = cell.day.isPenanggal2();
        look.underlineDayNumber = national;
    }
    return look;
}

QRect monthGridCellRect(const QRect &area, int k)
{
    return slot(area, k / 7 + 1, k % 7 + 1);
}

void paintMonthGrid(QPainter &painter, const QRect &area, const MonthGrid &grid, const GridStyle &style)
{
    if (!grid.isValid())
        return;
    painter.save();
    const double scale = scaleOf(area);
    const QColor line = style.paper ? PaperLine : ScreenLine;
    const QColor black(Qt::black);
    const QColor red(Qt::red);
    const QColor gray(style.paper ? PaperOutside : QColor(Qt::gray));
    QFont labelFont;
    labelFont.setPixelSize(qRound(LabelFontPx * scale));
    const QBrush labelFill(QColor(0, 0, 0, 10));

    const auto inSlot = [&](int column, int row, const auto &paint) {
        const QRect r = slot(area, column, row);
        painter.save();
        painter.translate(r.topLeft());
        paint(r);
        painter.restore();
    };

    inSlot(0, 0, [&](const QRect &r) {
        paintFrame(painter, r, false, false, line, labelFill);
        paintLabel(painter, r,
                   {{{gridText("Wuku"), black}}, {{gridText("Ingkel"), black}}, {{gridText("Minggu ke"), black}}},
                   labelFont);
    });
    for (int week = 0; week < MonthGrid::WeekCount; ++week) {
        const WeekLabel &label = grid.weeks()[week];
        QList<Piece> number;
        switch (label.straddle) {
        case WeekLabel::Straddle::None: number = {{QString::number(label.number), black}}; break;
        case WeekLabel::Straddle::FromOldYear:
            number = {{QString::number(label.number), gray}, {" / 1", black}};
            break;
        case WeekLabel::Straddle::IntoNewYear:
            number = {{QString::number(label.number) + " / ", black}, {"1", gray}};
            break;
        }
        inSlot(week + 1, 0, [&](const QRect &r) {
            paintFrame(painter, r, week == MonthGrid::WeekCount - 1, false, line, labelFill);
            paintLabel(painter, r, {{{label.wuku, black}}, {{label.ingkel, black}}, number}, labelFont);
        });
    }
    for (int weekday = 0; weekday < 7; ++weekday) {
        const int dayOfWeek = weekday == 0 ? Qt::Sunday : weekday;
        const QColor colour = grid.holidayWeekdays().contains(dayOfWeek) ? red : black;
        inSlot(0, weekday + 1, [&](const QRect &r) {
            paintFrame(painter, r, false, weekday == 6, line, labelFill);
            paintLabel(painter, r, {{{dayName(dayOfWeek), colour}}, {{weekdayName(dayOfWeek), colour}}},
                       labelFont);
        });
    }
    for (int k = 0; k < MonthGrid::CellCount; ++k) {
        const int week = k / 7;
        const int weekday = k % 7;
        inSlot(week + 1, weekday + 1, [&](const QRect &r) {
            paintCell(painter, r, grid.days()[k], week == MonthGrid::WeekCount - 1, weekday == 6,
                      k == style.selected, style, scale);
        });
    }
    painter.restore();
}

double paintGridLegend(QPainter &painter, const QPointF &at, double width, const QFont &font, const GridStyle &style)
{
    const bool paper = style.paper;
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(font);
    const double size = metrics.ascent() * 0.8;
    const QColor red(Qt::red);
    double x = at.x();
    double y = at.y() + metrics.ascent();
    // One entry: a sample `sampleWidth` wide drawn by `sample` at (x, y),
    // then its meaning; an entry that would run past the width starts a
    // new line.
    const auto entry = [&](double sampleWidth, const auto &sample, const QString &meaning) {
        const QString words = QLatin1Char(' ') + meaning;
        const double entryWidth = sampleWidth + metrics.horizontalAdvance(words);
        if (x > at.x() && x + entryWidth > at.x() + width) {
            x = at.x();
            y += metrics.lineSpacing();
        }
        painter.setPen(Qt::black);
        sample();
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + sampleWidth, y), words);
        x += entryWidth + size * 1.5;
    };
    const auto label = [&](const QString &sample, const QFont &sampleFont, bool underline, const QColor &colour,
                           const QString &meaning) {
        const double w = QFontMetricsF(sampleFont).horizontalAdvance(sample);
        entry(w, [&] {
            painter.setPen(colour);
            painter.setFont(sampleFont);
            painter.drawText(QPointF(x, y), sample);
            if (underline)
                painter.drawLine(QPointF(x, y + 2), QPointF(x + w, y + 2));
        }, meaning);
    };
    const auto moon = [&](bool full, const QString &meaning) {
        entry(size, [&] {
            painter.setRenderHint(QPainter::Antialiasing, true);
            const QColor colour = full && !paper ? red : QColor(Qt::black);
            painter.setPen(colour);
            painter.setBrush(full && paper ? QBrush(Qt::NoBrush) : QBrush(colour));
            painter.drawEllipse(QRectF(x, y - size, size, size));
            painter.setBrush(Qt::NoBrush);
        }, meaning);
    };
    const auto icon = [&](const char *image, const QString &meaning) {
        const QPixmap pixmap(image);
        const double h = metrics.height();
        const double w = pixmap.width() * h / qMax(1, pixmap.height());
        entry(w, [&] { painter.drawPixmap(QRectF(x, y - metrics.ascent(), w, h), pixmap, QRectF(pixmap.rect())); },
              meaning);
    };
    const QColor black(Qt::black);
    moon(true, gridText("purnama"));
    moon(false, gridText("tilem"));
    label(QStringLiteral("5"), paper ? bold : font, false, paper ? black : red, gridText("penanggal"));
    label(QStringLiteral("5"), font, false, black, gridText("panglong"));
    label(QStringLiteral("(17)"), bold, false, paper ? black : red, gridText("libur daerah"));
    label(QStringLiteral("19"), bold, paper, red, gridText("libur nasional"));
    label(QStringLiteral("24"), bold, false, CutiBersamaColour, gridText("cuti bersama"));
    icon(":/iconRerainanSmall.png", gridText("rerainan"));
    icon(":/iconMemoSmall.png", gridText("memo"));
    label(QStringLiteral("9."), bold, false, black, gridText("acara"));
    return y + metrics.descent() - at.y();
}

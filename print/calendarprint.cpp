#include "print/calendarprint.h"
#include "texts/datetext.h"

#include "print/monthgrid.h"
#include "print/monthgridpainter.h"

#include "texts/names.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QTextLayout>

namespace {

// Every page is laid out in these units across its printable width, so a
// page looks the same on A4 and A3 and only its height varies with paper.
constexpr double PageWidth = 800.0;
constexpr double TitlePx = 40.0;
constexpr double SubtitlePx = 15.0;
constexpr double LegendPx = 11.0;
constexpr double ColumnGap = 22.0;
constexpr double SectionGap = 14.0;
// The grid's rows at their largest printed height, the share of a portrait
// page's height below the title it may take, and the share of a landscape
// page's width (the lists go beside it there).
constexpr double GridRowHeight = 85.0;
constexpr double PortraitGridShare = 0.62;
constexpr double LandscapeGridShare = 0.66;
// The list type shrinks in these steps before lists go on to another page.
constexpr double ListPxLargest = 16.0;
constexpr double ListPxSmallest = 8.0;
constexpr double YearListPxLargest = 13.0;
constexpr double YearListPxSmallest = 7.0;
constexpr double ListPxStep = 0.5;
constexpr int MaxNameLines = 4;

const QList<int> HolidayWeekdays{Qt::Sunday};

QString text(const char *source)
{
    return QCoreApplication::translate("CalendarPrint", source);
}

QFont printFont(double px, bool bold = false)
{
    QFont font;
    font.setPixelSize(qMax(1, qRound(px)));
    font.setBold(bold);
    // Unhinted, so that lengths measured here hold on any device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// One row of the lists under the grid.
struct ListItem
{
    enum class Kind { Heading, Line };
    Kind kind = Kind::Line;
    QString day;  // the day number on a day's first line, else empty
    QString text; // plain text, never markup
    bool strong = false; // a national holiday
};

ListItem heading(const QString &title)
{
    return {ListItem::Kind::Heading, QString(), title, false};
}

// Adds the lines of one day, the day number on its first one.
void addLines(QList<ListItem> &items, int day, const QStringList &names, const QList<bool> &strong = {})
{
    for (int i = 0; i < names.size(); ++i)
        items.append({ListItem::Kind::Line, i == 0 ? QString::number(day) : QString(), names[i], strong.value(i)});
}

QString moonName(const GridDay &day)
{
    const QString sasih = sasihName(day.sasih());
    if (day.day.isPurnama())
        return QStringLiteral("Purnama Sasih %1").arg(sasih);
    if (day.day.isTilem())
        return QStringLiteral("Tilem Sasih %1").arg(sasih);
    return QString();
}

struct MonthLists
{
    QList<ListItem> holy;
    QList<ListItem> moon;
    QList<ListItem> own;
    QList<ListItem> observed; // the other rows that dot a day ("9." = acara)
};

MonthLists listsOf(const MonthGrid &grid)
{
    MonthLists lists;
    for (const GridDay &day : grid.days()) {
        if (!day.inMonth)
            continue;
        const QString moon = moonName(day);
        QStringList holy, own, observed;
        QList<bool> national;
        for (const DayEventLine &event : day.events) {
            // The moon column names purnama and tilem already.
            if (event.isHoly() && event.name != moon) {
                holy << event.name;
                national << (event.tipeLibur == Event::LiburNasional);
            } else if (event.own && !event.isHoly()) {
                own << event.name;
            } else if (!event.isHoly() && event.tipeEvent == Event::Normal) {
                observed << event.name;
            }
        }
        const int number = day.date().day();
        addLines(lists.holy, number, holy, national);
        addLines(lists.own, number, own);
        addLines(lists.observed, number, observed);
        if (!moon.isEmpty())
            addLines(lists.moon, number, {(day.day.isPurnama() ? QStringLiteral("○ ") : QStringLiteral("● ")) + moon});
    }
    return lists;
}

QList<ListItem> monthItems(const MonthGrid &grid)
{
    const MonthLists lists = listsOf(grid);
    QList<ListItem> items{heading(text("Hari Raya dan Libur"))};
    if (lists.holy.isEmpty())
        items.append({ListItem::Kind::Line, QString(), text("Tidak ada"), false});
    items += lists.holy;
    items.append(heading(text("Purnama dan Tilem")));
    items += lists.moon;
    if (!lists.observed.isEmpty()) {
        items.append(heading(text("Hari Peringatan")));
        items += lists.observed;
    }
    if (!lists.own.isEmpty()) {
        items.append(heading(text("Acara Sendiri")));
        items += lists.own;
    }
    return items;
}

// A name in its column: wrapped at word boundaries (inside a word only when
// the word is wider than the column), and cut short with "…" past about
// MaxNameLines lines, so that no stored name can push a page apart. Draws
// when a painter is given; returns the height.
double wrappedName(QPainter *painter, const QPointF &at, const QString &name, const QFont &font, double width)
{
    const QFontMetricsF metrics(font);
    const int budget = qMax(8, int(MaxNameLines * width / qMax(1.0, metrics.averageCharWidth())));
    const QString shown = name.size() > budget ? name.left(budget - 1) + QChar(0x2026) : name;
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (painter)
        layout.draw(painter, at);
    return height;
}

// Lays `items` from `from` on into `columns` columns of `area`, drawing them
// when a painter is given; returns the index of the first item that did
// not fit (items.size() when all did).
int flow(QPainter *painter, const QRectF &area, int columns, const QList<ListItem> &items, int from, double px)
{
    const QFont plain = printFont(px);
    const QFont bold = printFont(px, true);
    const QFontMetricsF boldMetrics(bold);
    const double columnWidth = (area.width() - (columns - 1) * ColumnGap) / columns;
    const double dayWidth = boldMetrics.horizontalAdvance(QStringLiteral("00")) + px * 0.6;
    const double textWidth = columnWidth - dayWidth;
    const auto lineHeight = [&](const ListItem &item) {
        return wrappedName(nullptr, QPointF(), item.text, item.strong ? bold : plain, textWidth) + px * 0.2;
    };
    const double headingHeight = boldMetrics.lineSpacing() * 1.5;

    int column = 0;
    double y = area.top();
    for (int i = from; i < items.size(); ++i) {
        const ListItem &item = items[i];
        double height = item.kind == ListItem::Kind::Heading ? headingHeight : lineHeight(item);
        // A heading stays with its first line.
        double needed = height;
        if (item.kind == ListItem::Kind::Heading && i + 1 < items.size())
            needed += lineHeight(items[i + 1]);
        const bool topOfColumn = y == area.top();
        const double before = (item.kind == ListItem::Kind::Heading && !topOfColumn) ? px * 0.8 : 0.0;
        if (y + before + needed > area.bottom()) {
            if (++column == columns)
                return i;
            y = area.top();
            if (y + needed > area.bottom())
                return i; // taller than a whole column: the caller shrinks the type
        } else {
            y += before;
        }
        const double x = area.left() + column * (columnWidth + ColumnGap);
        if (painter) {
            painter->setPen(Qt::black);
            if (item.kind == ListItem::Kind::Heading) {
                painter->setFont(bold);
                painter->drawText(QPointF(x, y + boldMetrics.ascent()), item.text);
                const double rule = y + boldMetrics.height() + px * 0.15;
                painter->setPen(QPen(Qt::black, qMax(0.5, px / 14)));
                painter->drawLine(QPointF(x, rule), QPointF(x + columnWidth, rule));
            } else {
                painter->setFont(bold);
                painter->drawText(QRectF(x, y, dayWidth - px * 0.6, height), Qt::AlignRight | Qt::AlignTop,
                                  item.day);
                wrappedName(painter, QPointF(x + dayWidth, y), item.text, item.strong ? bold : plain, textWidth);
            }
        }
        y += height;
    }
    return int(items.size());
}

// The largest type, between the bounds, at which every item fits; the
// smallest when none does.
double fittingPx(const QRectF &area, int columns, const QList<ListItem> &items, int from, double largest,
                 double smallest)
{
    // Lists that overflow even in the smallest type go on to more pages in
    // it; only those that fit are worth trying larger.
    if (flow(nullptr, area, columns, items, from, smallest) < items.size())
        return smallest;
    for (double px = largest; px > smallest; px -= ListPxStep) {
        if (flow(nullptr, area, columns, items, from, px) == items.size())
            return px;
    }
    return smallest;
}

// The sasih names of the month's days in order, each once.
QString sasihSpan(const MonthGrid &grid)
{
    QStringList names;
    for (const GridDay &day : grid.days()) {
        if (!day.inMonth)
            continue;
        const QString name = sasihName(day.sasih());
        if (names.isEmpty() || names.last() != name)
            names << name;
    }
    return names.join(QStringLiteral(" – "));
}

QString sakaSpan(const MonthGrid &grid)
{
    QStringList years;
    for (const GridDay &day : grid.days()) {
        const QString year = QString::number(day.day.sasihYear());
        if (day.inMonth && (years.isEmpty() || years.last() != year))
            years << year;
    }
    return years.join(QStringLiteral("/"));
}

class PageWriter
{
public:
    PageWriter(QPagedPaintDevice *device, QPainter &painter)
        : m_device(device)
        , m_painter(painter)
    {
    }

    // Starts a page and sets the page units; the size of the page in them.
    QSizeF next()
    {
        if (m_pages > 0)
            m_device->newPage();
        ++m_pages;
        const double scale = m_device->width() / PageWidth;
        m_painter.resetTransform();
        m_painter.scale(scale, scale);
        return QSizeF(PageWidth, m_device->height() / scale);
    }
    int pages() const { return m_pages; }

private:
    QPagedPaintDevice *m_device;
    QPainter &m_painter;
    int m_pages = 0;
};

// Title on the left, the Balinese reckoning of the page on the right; the
// height it took.
double paintTitle(QPainter &painter, double width, const QString &title, const QStringList &right)
{
    const QFont big = printFont(TitlePx, true);
    const QFont small = printFont(SubtitlePx);
    const QFontMetricsF bigMetrics(big);
    const QFontMetricsF smallMetrics(small);
    painter.setPen(Qt::black);
    painter.setFont(big);
    painter.drawText(QPointF(0, bigMetrics.ascent()), title);
    painter.setFont(small);
    double y = smallMetrics.ascent();
    for (const QString &line : right) {
        painter.drawText(QPointF(width - smallMetrics.horizontalAdvance(line), y), line);
        y += smallMetrics.lineSpacing();
    }
    const double height = qMax(bigMetrics.height(), y - smallMetrics.ascent() + smallMetrics.height());
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(0, height + 4), QPointF(width, height + 4));
    return height + 4 + SectionGap;
}

// The shortest area, from the top of `area`, that still takes every item:
// columns of about equal length instead of one full and two empty.
QRectF balanced(const QRectF &area, int columns, const QList<ListItem> &items, int from, double px)
{
    if (flow(nullptr, area, columns, items, from, px) < items.size())
        return area;
    double low = 0;
    double high = area.height();
    while (high - low > 1.0) {
        const double mid = (low + high) / 2;
        if (flow(nullptr, QRectF(area.topLeft(), QSizeF(area.width(), mid)), columns, items, from, px) == items.size())
            high = mid;
        else
            low = mid;
    }
    return QRectF(area.topLeft(), QSizeF(area.width(), high));
}

// A month's page; lists that do not fit continue on pages of their own.
void paintMonth(PageWriter &pages, QPainter &painter, const MonthGrid &grid)
{
    const QDate month = grid.firstOfMonth();
    const QList<ListItem> items = monthItems(grid);
    const QString title = monthYear(month);
    const QStringList reckoning{text("Tahun Çaka %1").arg(sakaSpan(grid)), text("Sasih %1").arg(sasihSpan(grid))};

    QSizeF page = pages.next();
    double top = paintTitle(painter, page.width(), title, reckoning);
    const bool landscape = page.width() > page.height();
    const double gridWidth = landscape ? page.width() * LandscapeGridShare : page.width();
    const double legendSpace = LegendPx * 4.5; // two lines when the grid is narrow
    double gridHeight =
        qMin(GridRowHeight * 8, landscape ? page.height() - top - legendSpace : (page.height() - top) * PortraitGridShare);
    if (!landscape) {
        // The grid takes what the lists leave, rather than leaving the
        // bottom of the page empty.
        const double below = LegendPx * 0.6 + legendSpace + SectionGap;
        const QRectF most(0, top + gridHeight + below, page.width(), page.height() - top - gridHeight - below);
        const double needed = balanced(most, 3, items, 0, fittingPx(most, 3, items, 0, ListPxLargest, ListPxSmallest)).height();
        gridHeight = qMax(gridHeight, page.height() - top - below - needed);
    }
    const QRect gridArea(0, qRound(top), qRound(gridWidth), qRound(gridHeight));
    paintMonthGrid(painter, gridArea, grid, GridStyle::print());
    const double legendHeight = paintGridLegend(painter, QPointF(0, gridArea.bottom() + LegendPx * 0.6), gridWidth,
                                                printFont(LegendPx), GridStyle::print());

    QRectF listArea;
    int columns = 3;
    if (landscape) {
        listArea = QRectF(gridWidth + ColumnGap, top, page.width() - gridWidth - ColumnGap, page.height() - top);
        columns = 1;
    } else {
        const double listTop = gridArea.bottom() + LegendPx * 0.6 + legendHeight + SectionGap;
        listArea = QRectF(0, listTop, page.width(), page.height() - listTop);
    }
    const double px = fittingPx(listArea, columns, items, 0, ListPxLargest, ListPxSmallest);
    int next = flow(&painter, balanced(listArea, columns, items, 0, px), columns, items, 0, px);
    while (next < items.size()) {
        page = pages.next();
        top = paintTitle(painter, page.width(), title + text(" (lanjutan)"), reckoning);
        const QRectF rest(0, top, page.width(), page.height() - top);
        const double restPx = fittingPx(rest, 3, items, next, ListPxLargest, ListPxSmallest);
        const int placed = flow(&painter, balanced(rest, 3, items, next, restPx), 3, items, next, restPx);
        if (placed == next)
            break; // one line taller than a page: nothing more can be done
        next = placed;
    }
}

void paintYearHolyDays(PageWriter &pages, QPainter &painter, int year, const QList<MonthGrid> &grids)
{
    QList<ListItem> items;
    for (const MonthGrid &grid : grids) {
        items.append(heading(monthName(grid.firstOfMonth().month())));
        items += listsOf(grid).holy;
    }
    const QString title = text("Hari Raya dan Libur %1").arg(year);
    int next = 0;
    while (next < items.size()) {
        const QSizeF page = pages.next();
        const double top = paintTitle(painter, page.width(), next == 0 ? title : title + text(" (lanjutan)"), {});
        const int columns = page.width() > page.height() ? 5 : 4;
        const QRectF area(0, top, page.width(), page.height() - top);
        const double px = fittingPx(area, columns, items, next, YearListPxLargest, YearListPxSmallest);
        const int placed = flow(&painter, balanced(area, columns, items, next, px), columns, items, next, px);
        if (placed == next)
            break;
        next = placed;
    }
}

} // namespace

CalendarPrint::CalendarPrint(const QDate &date, Scope scope, bool yearFirstPage)
    : m_date(date.year(), date.month(), 1)
    , m_scope(scope)
    , m_firstPage(scope == Scope::Year && yearFirstPage)
{
}

QList<QDate> CalendarPrint::months() const
{
    if (m_scope == Scope::Month)
        return {m_date};
    QList<QDate> months;
    for (int month = 1; month <= 12; ++month)
        months << QDate(m_date.year(), month, 1);
    return months;
}

QString CalendarPrint::documentTitle() const
{
    if (m_scope == Scope::Month)
        return QStringLiteral("Sundrela Rididiri %1").arg(monthYear(m_date));
    return QStringLiteral("Sundrela Rididiri %1").arg(m_date.year());
}

bool CalendarPrint::paint(QPagedPaintDevice *device) const
{
    m_pages = 0;
    QPainter painter;
    if (!painter.begin(device))
        return false;
    PageWriter pages(device, painter);
    // Each month is gathered once, for its page and the holy-day page alike.
    QList<MonthGrid> grids;
    for (const QDate &month : months())
        grids.append(MonthGrid::of(month, QDate(), HolidayWeekdays));
    if (m_firstPage)
        paintYearHolyDays(pages, painter, m_date.year(), grids);
    for (const MonthGrid &grid : std::as_const(grids))
        paintMonth(pages, painter, grid);
    m_pages = pages.pages();
    return painter.end();
}

bool CalendarPrint::writePdf(const QString &path, const QPageSize &paper, QString *error,
                             QPageLayout::Orientation orientation) const
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const auto paintOn = [&](QIODevice *device) {
        QPdfWriter writer(device);
        writer.setPageSize(paper);
        writer.setPageOrientation(orientation);
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        writer.setTitle(documentTitle());
        writer.setCreator(QStringLiteral("Sundrela Rididiri"));
        return paint(&writer);
    };

    const QFileInfo target(path);
    if (target.isDir())
        return fail(text("it is a folder"));
    if (target.exists() && !target.isFile()) {
        // A pipe or a device is written as it is: a temporary file renamed
        // over it would put a plain file in its place.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return fail(file.errorString());
        const bool painted = paintOn(&file);
        if (!file.flush() || file.error() != QFileDevice::NoError)
            return fail(file.errorString());
        return painted || fail(text("the pages could not be drawn"));
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (!paintOn(&file)) {
        file.cancelWriting();
        return fail(file.error() != QFileDevice::NoError ? file.errorString() : text("the pages could not be drawn"));
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

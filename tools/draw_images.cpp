// Draws every compiled-in image of the program into resources/ at its fixed
// pixel size. Built and run by tools/draw_images.sh; re-run it after a change.
//
// One style for all of them: rounded shapes with a dark slate outline, flat
// fills from a small warm palette and a soft highlight, so the icons sit well
// on the white panel and on the orange hover gradient of the buttons.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor Ink(52, 64, 84);
const QColor Orange(240, 130, 20);
const QColor OrangeLight(255, 196, 90);
const QColor Red(214, 62, 52);
const QColor RedLight(244, 120, 100);
const QColor Green(58, 158, 72);
const QColor GreenLight(130, 210, 110);
const QColor Blue(52, 118, 200);
const QColor BlueLight(120, 180, 240);
const QColor Yellow(250, 214, 80);
const QColor Paper(255, 253, 246);
const QColor Leaf(150, 196, 70);
const QColor LeafLight(214, 232, 130);

// Every picture is drawn in a square design box of `unit` units, scaled
// uniformly to the image and centred; `px(n)` turns n image pixels into
// design units so outlines stay crisp at every size.
struct Canvas
{
    QImage image;
    QPainter p;
    double scale = 1;

    Canvas(int w, int h, double unit)
        : image(w, h, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        scale = std::min(w, h) / unit;
        p.translate((w - unit * scale) / 2.0, (h - unit * scale) / 2.0);
        p.scale(scale, scale);
    }
    double px(double n) const { return n / scale; }
    QPen outline(double pixels = 1.2, const QColor &c = Ink) const
    {
        QPen pen(c, px(pixels));
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        return pen;
    }
    // A coloured stroke over a wider ink one, so the line reads on any
    // background.
    void inkedStroke(const QPainterPath &path, const QColor &colour, double inkPixels,
                     double colourPixels)
    {
        p.setBrush(Qt::NoBrush);
        p.setPen(outline(inkPixels));
        p.drawPath(path);
        p.setPen(outline(colourPixels, colour));
        p.drawPath(path);
    }
};

QLinearGradient vertical(double top, double bottom, const QColor &a, const QColor &b)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

bool save(const QImage &image, const QString &dir, const QString &name)
{
    const QString path = dir + '/' + name;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%-32s %dx%d\n", qPrintable(name), image.width(), image.height());
    return true;
}

QImage greyed(const QImage &src)
{
    QImage out = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            const int g = qGray(c);
            const int light = 110 + g * 120 / 255; // pale, low contrast
            line[x] = qRgba(light, light, light, qAlpha(c) * 3 / 4);
        }
    }
    return out;
}

// ---- shapes shared by several icons (design box 32 units) ----

void arrowHead(Canvas &c, bool right)
{
    QPainterPath path;
    // A rounded triangle pointing left; mirrored for right.
    path.moveTo(4, 16);
    path.lineTo(24, 4);
    path.quadTo(28, 2, 28, 7);
    path.lineTo(28, 25);
    path.quadTo(28, 30, 24, 28);
    path.closeSubpath();
    c.p.save();
    if (right) {
        c.p.translate(32, 0);
        c.p.scale(-1, 1);
    }
    c.p.setPen(c.outline(1.1));
    c.p.setBrush(vertical(4, 28, OrangeLight, Orange));
    c.p.drawPath(path);
    c.p.restore();
}

void calendarPage(Canvas &c, const QRectF &r, const QColor &header)
{
    c.p.setPen(c.outline());
    c.p.setBrush(Paper);
    c.p.drawRoundedRect(r, 3, 3);
    QPainterPath top;
    top.addRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.3), 3, 3);
    c.p.setBrush(header);
    c.p.drawPath(top);
    // Binding rings.
    c.p.setPen(c.outline(1.6));
    const double y = r.top();
    c.p.drawLine(QPointF(r.left() + r.width() * 0.3, y - 2.5), QPointF(r.left() + r.width() * 0.3, y + 2.5));
    c.p.drawLine(QPointF(r.right() - r.width() * 0.3, y - 2.5), QPointF(r.right() - r.width() * 0.3, y + 2.5));
}

void flower(QPainter &p, const QPointF &centre, double radius, const QColor &petal, const QColor &heart)
{
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        p.drawEllipse(QPointF(centre.x() + std::cos(a) * radius * 0.55, centre.y() + std::sin(a) * radius * 0.55),
                      radius * 0.5, radius * 0.5);
    }
    p.setBrush(heart);
    p.drawEllipse(centre, radius * 0.3, radius * 0.3);
}

// A canang: a square palm-leaf tray seen from a little above, with a crown of
// palm-leaf points and flowers of four colours, one for each direction.
void canang(Canvas &c, bool detailed)
{
    QPainter &p = c.p;
    // Tray body (a trapezoid: the front face of the square basket).
    QPainterPath body;
    body.moveTo(4, 17);
    body.lineTo(28, 17);
    body.lineTo(25, 29);
    body.quadTo(24.5, 30, 23.5, 30);
    body.lineTo(8.5, 30);
    body.quadTo(7.5, 30, 7, 29);
    body.closeSubpath();
    p.setPen(c.outline());
    p.setBrush(vertical(17, 30, LeafLight, Leaf));
    p.drawPath(body);
    if (detailed) {
        // Woven strips of the palm leaf.
        QPen weave(QColor(110, 150, 50), c.px(0.9));
        p.setPen(weave);
        for (double x = 9; x < 25; x += 3.2)
            p.drawLine(QPointF(x, 18.5), QPointF(x - 0.6, 28.8));
        p.drawLine(QPointF(6.3, 23.5), QPointF(25.7, 23.5));
    }
    // Crown of leaf points along the rim.
    QPainterPath crown;
    crown.moveTo(4, 17);
    const int points = detailed ? 6 : 3;
    const double step = 24.0 / points;
    for (int i = 0; i < points; ++i) {
        const double x = 4 + i * step;
        crown.lineTo(x + step / 2, 12.5);
        crown.lineTo(x + step, 17);
    }
    crown.closeSubpath();
    p.setPen(c.outline(detailed ? 1.0 : 0.8));
    p.setBrush(LeafLight);
    p.drawPath(crown);
    // Flowers: white (east), red (south), yellow (west), blue (north).
    if (detailed) {
        flower(p, QPointF(9, 11.5), 3.6, QColor(250, 250, 250), Yellow);
        flower(p, QPointF(23, 11.5), 3.6, Yellow, Orange);
        flower(p, QPointF(16, 8), 3.8, Red, Yellow);
        flower(p, QPointF(12.5, 14), 3.0, QColor(120, 90, 200), Yellow);
        flower(p, QPointF(19.5, 14), 3.0, QColor(250, 250, 250), Yellow);
        // A stick of incense with its smoke.
        p.setPen(QPen(QColor(120, 70, 40), c.px(1.4), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(26, 15), QPointF(28, 5.5));
        p.setPen(QPen(QColor(150, 150, 160, 170), c.px(0.9), Qt::SolidLine, Qt::RoundCap));
        QPainterPath smoke;
        smoke.moveTo(28.1, 4.8);
        smoke.cubicTo(26.8, 3.4, 30, 2.6, 28.8, 0.6);
        p.setBrush(Qt::NoBrush);
        p.drawPath(smoke);
    } else {
        p.setPen(c.outline(0.7));
        p.setBrush(Red);
        p.drawEllipse(QPointF(16, 10.5), 3.6, 3.6);
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QPointF(9, 12), 3.2, 3.2);
        p.setBrush(Yellow);
        p.drawEllipse(QPointF(23, 12), 3.2, 3.2);
    }
}

void memoNote(Canvas &c, bool detailed)
{
    QPainter &p = c.p;
    QPainterPath note;
    note.moveTo(4, 3);
    note.lineTo(28, 3);
    note.lineTo(28, 21);
    note.lineTo(20, 29);
    note.lineTo(4, 29);
    note.closeSubpath();
    p.setPen(c.outline());
    p.setBrush(vertical(3, 29, QColor(255, 240, 140), Yellow));
    p.drawPath(note);
    QPainterPath fold;
    fold.moveTo(28, 21);
    fold.lineTo(21, 21);
    fold.quadTo(20, 21, 20, 22);
    fold.lineTo(20, 29);
    fold.closeSubpath();
    p.setBrush(QColor(230, 180, 40));
    p.drawPath(fold);
    const QPen line(QColor(Ink.red(), Ink.green(), Ink.blue(), 170), c.px(detailed ? 1.6 : 1.1), Qt::SolidLine, Qt::RoundCap);
    p.setPen(line);
    if (detailed) {
        for (double y = 10; y <= 22; y += 4)
            p.drawLine(QPointF(8, y), QPointF(y < 20 ? 24 : 17, y));
        // A pin at the top.
        p.setPen(c.outline());
        p.setBrush(Red);
        p.drawEllipse(QPointF(16, 5.5), 2.3, 2.3);
    } else {
        p.drawLine(QPointF(8.5, 11), QPointF(23.5, 11));
        p.drawLine(QPointF(8.5, 17.5), QPointF(17, 17.5));
    }
}

// ---- the images ----

void drawClose(Canvas &c)
{
    c.p.setPen(c.outline(1.0));
    c.p.setBrush(vertical(1, 15, RedLight, Red));
    c.p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    c.p.setPen(QPen(Qt::white, c.px(1.8), Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(5.4, 5.4), QPointF(10.6, 10.6));
    c.p.drawLine(QPointF(10.6, 5.4), QPointF(5.4, 10.6));
}

void drawAbout(Canvas &c)
{
    c.p.setPen(c.outline(1.0));
    c.p.setBrush(vertical(1, 15, BlueLight, Blue));
    c.p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Qt::white);
    c.p.drawEllipse(QPointF(8, 4.6), 1.25, 1.25);
    c.p.drawRoundedRect(QRectF(6.9, 6.8, 2.2, 5.6), 0.8, 0.8);
}

void drawEventMonth(Canvas &c)
{
    calendarPage(c, QRectF(3, 5, 26, 24), Red);
    // Day grid with one marked day.
    c.p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const QRectF cell(6.5 + col * 5, 14 + row * 4.6, 3.4, 3.0);
            const bool marked = row == 1 && col == 2;
            c.p.setBrush(marked ? Orange : QColor(Ink.red(), Ink.green(), Ink.blue(), 110));
            c.p.drawRoundedRect(marked ? cell.adjusted(-0.6, -0.6, 0.6, 0.6) : cell, 0.8, 0.8);
        }
}

void drawCatalogue(Canvas &c)
{
    // A bound book of event cards: stacked pages with list lines.
    c.p.setPen(c.outline());
    c.p.setBrush(QColor(230, 226, 214));
    c.p.drawRoundedRect(QRectF(7, 3, 21, 26), 2.5, 2.5);
    c.p.setBrush(Paper);
    c.p.drawRoundedRect(QRectF(4, 5, 21, 25), 2.5, 2.5);
    c.p.setBrush(Blue);
    c.p.drawRoundedRect(QRectF(4, 5, 5, 25), 2.5, 2.5);
    const QColor bullets[] = {Red, Orange, Green, Blue};
    for (int i = 0; i < 4; ++i) {
        const double y = 10 + i * 5;
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(bullets[i]);
        c.p.drawEllipse(QPointF(12.5, y), 1.5, 1.5);
        c.p.setPen(QPen(QColor(Ink.red(), Ink.green(), Ink.blue(), 180), c.px(1.5), Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(QPointF(15.5, y), QPointF(i % 2 ? 19.5 : 22, y));
    }
}

void drawCariDewasa(Canvas &c)
{
    // A month page under a magnifying glass: searching the days.
    calendarPage(c, QRectF(3, 5, 22, 21), Green);
    c.p.setPen(Qt::NoPen);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            c.p.setBrush(QColor(Ink.red(), Ink.green(), Ink.blue(), 110));
            c.p.drawRoundedRect(QRectF(6 + col * 5.5, 13 + row * 5, 3.4, 3.0), 0.8, 0.8);
        }
    c.p.setPen(QPen(Ink, c.px(3.2), Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(24.5, 24.5), QPointF(29.5, 29.5));
    c.p.setPen(c.outline(1.6));
    c.p.setBrush(QColor(BlueLight.red(), BlueLight.green(), BlueLight.blue(), 170));
    c.p.drawEllipse(QPointF(20, 20), 6.5, 6.5);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Orange);
    c.p.drawEllipse(QPointF(20, 20), 2.2, 2.2);
}

void drawBack(Canvas &c)
{
    // A U-turn arrow pointing left: back to the month page.
    QPainterPath arc;
    arc.moveTo(11, 11);
    arc.lineTo(19, 11);
    arc.cubicTo(27, 11, 27, 25, 19, 25);
    arc.lineTo(12, 25);
    c.inkedStroke(arc, Orange, 5.0, 2.6);
    QPainterPath head;
    head.moveTo(2.5, 11);
    head.lineTo(12.5, 3.5);
    head.lineTo(12.5, 18.5);
    head.closeSubpath();
    c.p.setPen(c.outline());
    c.p.setBrush(vertical(3, 19, OrangeLight, Orange));
    c.p.drawPath(head);
}

void roundBadge(Canvas &c, const QColor &light, const QColor &dark)
{
    c.p.setPen(c.outline());
    c.p.setBrush(vertical(3, 29, light, dark));
    c.p.drawEllipse(QPointF(16, 16), 13, 13);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(255, 255, 255, 70));
    c.p.drawEllipse(QRectF(7, 5, 18, 9));
}

void drawAdd(Canvas &c)
{
    roundBadge(c, GreenLight, Green);
    c.p.setPen(QPen(Qt::white, c.px(3.2), Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(16, 9.5), QPointF(16, 22.5));
    c.p.drawLine(QPointF(9.5, 16), QPointF(22.5, 16));
}

void drawEdit(Canvas &c)
{
    // A pencil lying diagonally over a page line.
    c.p.setPen(QPen(QColor(Ink.red(), Ink.green(), Ink.blue(), 150), c.px(1.5), Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(4, 29), QPointF(20, 29));
    c.p.save();
    c.p.translate(16, 16);
    c.p.rotate(-45);
    c.p.setPen(c.outline());
    c.p.setBrush(vertical(-3.5, 3.5, OrangeLight, Orange));
    c.p.drawRect(QRectF(-9, -3.5, 17, 7));
    c.p.setBrush(RedLight);
    c.p.drawRoundedRect(QRectF(8, -3.5, 5, 7), 1.5, 1.5);
    QPainterPath tip;
    tip.moveTo(-9, -3.5);
    tip.lineTo(-16, 0);
    tip.lineTo(-9, 3.5);
    tip.closeSubpath();
    c.p.setBrush(QColor(240, 214, 170));
    c.p.drawPath(tip);
    QPainterPath lead;
    lead.moveTo(-13.5, -1.25);
    lead.lineTo(-16, 0);
    lead.lineTo(-13.5, 1.25);
    lead.closeSubpath();
    c.p.setBrush(Ink);
    c.p.drawPath(lead);
    c.p.restore();
}

void drawDelete(Canvas &c)
{
    // A waste bin with a lid.
    c.p.setPen(c.outline());
    c.p.setBrush(vertical(9, 29, RedLight, Red));
    QPainterPath bin;
    bin.moveTo(7, 10);
    bin.lineTo(25, 10);
    bin.lineTo(23, 28);
    bin.quadTo(22.8, 29.5, 21.5, 29.5);
    bin.lineTo(10.5, 29.5);
    bin.quadTo(9.2, 29.5, 9, 28);
    bin.closeSubpath();
    c.p.drawPath(bin);
    c.p.setPen(QPen(QColor(255, 255, 255, 200), c.px(1.5), Qt::SolidLine, Qt::RoundCap));
    for (double x : {12.5, 16.0, 19.5})
        c.p.drawLine(QPointF(x, 13.5), QPointF(x, 26));
    c.p.setPen(c.outline());
    c.p.setBrush(Red);
    c.p.drawRoundedRect(QRectF(4.5, 6, 23, 4), 1.5, 1.5);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRoundedRect(QRectF(12.5, 3, 7, 3), 1, 1);
}

void drawDonation(Canvas &c)
{
    // A gift box: the GiftWall.
    c.p.setPen(c.outline());
    c.p.setBrush(vertical(14, 30, RedLight, Red));
    c.p.drawRect(QRectF(5, 14, 22, 16));
    c.p.setBrush(vertical(9, 14, RedLight, Red));
    c.p.drawRoundedRect(QRectF(3, 9, 26, 6), 1.2, 1.2);
    c.p.setBrush(Yellow);
    c.p.drawRect(QRectF(14, 9, 4, 21));
    // Bow.
    QPainterPath bow;
    bow.moveTo(16, 9);
    bow.cubicTo(10, 1, 5, 5, 10, 9);
    bow.closeSubpath();
    bow.moveTo(16, 9);
    bow.cubicTo(22, 1, 27, 5, 22, 9);
    bow.closeSubpath();
    c.p.drawPath(bow);
}

void drawSave(Canvas &c)
{
    // A check mark.
    QPainterPath tick;
    tick.moveTo(4, 16.5);
    tick.lineTo(12, 24.5);
    tick.lineTo(28, 7);
    c.inkedStroke(tick, Green, 6.0, 3.8);
}

void drawCancel(Canvas &c)
{
    QPainterPath cross;
    cross.moveTo(7, 6);
    cross.lineTo(25, 26);
    cross.moveTo(25, 6);
    cross.lineTo(7, 26);
    c.inkedStroke(cross, Red, 6.0, 3.8);
}

void trayArrow(Canvas &c, bool down, double cx)
{
    QPainterPath arrow;
    // Pointing down, centred on cx; flipped for up.
    arrow.moveTo(cx - 3.5, 3);
    arrow.lineTo(cx + 3.5, 3);
    arrow.lineTo(cx + 3.5, 12);
    arrow.lineTo(cx + 8.5, 12);
    arrow.lineTo(cx, 21);
    arrow.lineTo(cx - 8.5, 12);
    arrow.lineTo(cx - 3.5, 12);
    arrow.closeSubpath();
    c.p.save();
    if (!down) {
        c.p.translate(0, 24);
        c.p.scale(1, -1);
    }
    c.p.setPen(c.outline());
    c.p.setBrush(vertical(3, 21, OrangeLight, Orange));
    c.p.drawPath(arrow);
    c.p.restore();
}

void trayBar(Canvas &c, double left, double right)
{
    c.p.setPen(c.outline());
    c.p.setBrush(vertical(25, 30, QColor(170, 180, 196), QColor(110, 122, 140)));
    c.p.drawRoundedRect(QRectF(left, 25, right - left, 5), 1.5, 1.5);
}

void drawTrayHide(Canvas &c)
{
    trayArrow(c, true, 16);
    trayBar(c, 3, 29);
}

void drawTrayShow(Canvas &c)
{
    trayArrow(c, false, 16);
    trayBar(c, 6, 26);
}

void drawTrayQuit(Canvas &c)
{
    // The power symbol: an open ring with a bar.
    c.p.setBrush(Qt::NoBrush);
    QPainterPath ring;
    // Angles count anticlockwise from three o'clock: leave a gap at the top.
    ring.arcMoveTo(QRectF(4, 6, 24, 24), 125);
    ring.arcTo(QRectF(4, 6, 24, 24), 125, 290);
    c.p.setPen(QPen(Ink, c.px(5.2), Qt::SolidLine, Qt::RoundCap));
    c.p.drawPath(ring);
    c.p.drawLine(QPointF(16, 3.5), QPointF(16, 16));
    c.p.setPen(QPen(Red, c.px(3.0), Qt::SolidLine, Qt::RoundCap));
    c.p.drawPath(ring);
    c.p.drawLine(QPointF(16, 3.5), QPointF(16, 16));
}

// The application's picture: a calendar page with a canang on it, on a
// rounded orange tile.
void drawAppIcon(QImage &image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(image.width(), image.height()) / 64.0;
    p.translate((image.width() - 64 * s) / 2, (image.height() - 64 * s) / 2);
    p.scale(s, s);
    const auto pen = [s](double pixels, const QColor &col) {
        QPen pen(col, std::max(pixels / s, 0.9));
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        return pen;
    };
    // Tile.
    QLinearGradient tile(0, 2, 0, 62);
    tile.setColorAt(0, QColor(255, 190, 80));
    tile.setColorAt(1, QColor(226, 100, 18));
    p.setPen(pen(s * 1.2, QColor(150, 70, 20)));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // Page.
    p.setPen(pen(s * 1.0, Ink));
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(10, 12, 44, 44), 5, 5);
    QPainterPath header;
    header.addRoundedRect(QRectF(10, 12, 44, 11), 5, 5);
    header.addRect(QRectF(10, 18, 44, 5));
    p.setBrush(Red);
    p.drawPath(header.simplified());
    p.setPen(pen(s * 2.2, Ink));
    p.drawLine(QPointF(21, 8), QPointF(21, 15));
    p.drawLine(QPointF(43, 8), QPointF(43, 15));
    // The canang on the page, drawn with the icon routine in a 32-unit box.
    p.save();
    p.translate(14, 24);
    p.scale(36 / 32.0, 30 / 32.0);
    {
        // Reuse the detailed canang at this scale through a temporary canvas.
        const int side = int(std::lround(36 * s));
        Canvas c(side, side, 32);
        canang(c, side >= 48);
        c.p.end();
        p.restore();
        p.drawImage(QRectF(14, 24, 36, 32), c.image);
    }
}

// The application icon for the desktop's icon theme at one of its sizes.
// Up to 22 pixels the canang and the rings would be mush: the tile and a
// page with its red header and a simple grid of days carry the picture,
// laid on whole pixels so the edges stay sharp.
QImage themeIcon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (side > 22) {
        drawAppIcon(image);
        return image;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = side / 16.0;
    QLinearGradient tile(0, 0, 0, side);
    tile.setColorAt(0, QColor(255, 190, 80));
    tile.setColorAt(1, QColor(226, 100, 18));
    p.setPen(QPen(QColor(150, 70, 20), 1));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), 3 * s, 3 * s);
    // Page on whole pixels, a red header of about a quarter of it.
    const int inset = side >= 22 ? 4 : 3;
    const QRect page(inset, inset, side - 2 * inset, side - 2 * inset);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(page);
    p.setBrush(Paper);
    p.drawRect(page.adjusted(1, 1, -1, -1));
    const int headerHeight = side >= 22 ? 4 : 3;
    p.setBrush(Red);
    p.drawRect(QRect(page.left() + 1, page.top() + 1, page.width() - 2, headerHeight - 1));
    // Days: one-pixel dots two pixels apart, one of them marked.
    const int cols = side >= 22 ? 4 : 3;
    const int rows = side >= 22 ? 3 : 2;
    const int step = side >= 22 ? 3 : 2;
    const int dotSide = side >= 22 ? 2 : 1;
    const int x0 = page.left() + (page.width() - ((cols - 1) * step + dotSide)) / 2;
    const int y0 = page.top() + headerHeight + 1 + (page.height() - headerHeight - 2 - ((rows - 1) * step + dotSide)) / 2;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const bool marked = row == rows - 1 && col == cols - 2;
            p.setBrush(marked ? Orange : QColor(Ink.red(), Ink.green(), Ink.blue(), 150));
            p.drawRect(QRect(x0 + col * step, y0 + row * step, dotSide, dotSide));
        }
    return image;
}

void drawLogo(QImage &image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString first = QStringLiteral("Sundrela");
    const QString second = QStringLiteral(" Rididiri");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setStretch(QFont::SemiCondensed);
    // Largest pixel size whose text fits the strip.
    int size = 14;
    for (; size > 6; --size) {
        font.setPixelSize(size);
        const QFontMetricsF fm(font);
        if (fm.horizontalAdvance(first + second) <= image.width() - 2 && fm.height() <= image.height() + 2)
            break;
    }
    font.setPixelSize(size);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double baseline = (image.height() + fm.ascent() - fm.descent()) / 2.0;
    const double x0 = (image.width() - fm.horizontalAdvance(first + second)) / 2.0;
    p.setPen(QColor(226, 100, 18));
    p.drawText(QPointF(x0, baseline), first);
    p.setPen(Ink);
    p.drawText(QPointF(x0 + fm.horizontalAdvance(first), baseline), second);
}

// An .icns holding one 128 x 128 PNG ("ic07"); nothing on this platform reads
// it, but it is a valid file.
QByteArray icnsFrom(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&buffer, "PNG");
    const auto be32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToBigEndian(v, b.data());
        return b;
    };
    QByteArray chunk = QByteArray("ic07") + be32(8 + png.size()) + png;
    return QByteArray("icns") + be32(8 + chunk.size()) + chunk;
}

struct Icon
{
    const char *name;
    int width;
    int height;
    double unit;
    void (*draw)(Canvas &);
};

void drawPrev(Canvas &c) { arrowHead(c, false); }
void drawNext(Canvas &c) { arrowHead(c, true); }
void drawRerainan(Canvas &c) { canang(c, true); }
void drawRerainanSmall(Canvas &c) { canang(c, false); }
void drawMemo(Canvas &c) { memoNote(c, true); }
void drawMemoSmall(Canvas &c) { memoNote(c, false); }

// clang-format off
const Icon icons[] = {
    {"btnClose.png",          15, 15, 16, drawClose},
    {"btnAbout.png",          15, 15, 16, drawAbout},
    {"btnPrev.png",           20, 20, 32, drawPrev},
    {"btnNext.png",           19, 20, 32, drawNext},
    {"btnEventMonth.png",     30, 30, 32, drawEventMonth},
    {"btnEvent.png",          30, 30, 32, drawCatalogue},
    {"btnBackToMain.png",     30, 30, 32, drawBack},
    {"btnCariDewasa.png",     30, 30, 32, drawCariDewasa},
    {"btnEventAdd.png",       30, 30, 32, drawAdd},
    {"btnEventEdit.png",      30, 30, 32, drawEdit},
    {"btnEventDelete.png",    30, 30, 32, drawDelete},
    {"btnDonation.png",       30, 31, 32, drawDonation},
    {"btnSave.png",           29, 25, 32, drawSave},
    {"btnCancel.png",         27, 25, 32, drawCancel},
    {"TrayIconHide.png",      29, 32, 32, drawTrayHide},
    {"TrayIconShow.png",      20, 32, 32, drawTrayShow},
    {"TrayIconClose.png",     27, 33, 32, drawTrayQuit},
    {"iconRerainan.png",      90, 97, 32, drawRerainan},
    {"iconRerainanSmall.png", 15, 16, 32, drawRerainanSmall},
    {"iconMemo.png",          80, 82, 32, drawMemo},
    {"iconMemoSmall.png",     15, 15, 32, drawMemoSmall},
};
// clang-format on

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    QDir().mkpath(dir);
    bool ok = true;

    for (const Icon &icon : icons) {
        Canvas c(icon.width, icon.height, icon.unit);
        icon.draw(c);
        c.p.end();
        ok &= save(c.image, dir, icon.name);
        const QString name = QString::fromLatin1(icon.name);
        if (name == "iconRerainanSmall.png" || name == "iconMemoSmall.png")
            ok &= save(greyed(c.image), dir, QString(name).replace(".png", "Inactive.png"));
    }

    QImage appIcon(512, 512, QImage::Format_ARGB32_Premultiplied);
    appIcon.fill(Qt::transparent);
    drawAppIcon(appIcon);
    ok &= save(appIcon, dir, "AppIcon.png");

    QImage small(60, 57, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    drawAppIcon(small);
    ok &= save(small, dir, "AppIconSmall.png");

    QImage logo(107, 15, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    drawLogo(logo);
    ok &= save(logo, dir, "AppLogo.png");

    // The desktop's menu and task bar take the icon from the hicolor theme
    // at these sizes; each is drawn at its size, not scaled from another.
    for (const int side : {16, 22, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(side);
        QDir(dir).mkpath(folder);
        ok &= save(themeIcon(side), dir, folder + "/sundrela-rididiri.png");
    }

    QFile icns(dir + "/AppIcon.icns");
    ok &= icns.open(QIODevice::WriteOnly) && icns.write(icnsFrom(appIcon)) > 0;
    std::printf("AppIcon.icns\n");
    return ok ? 0 : 1;
}

#pragma once

// Paints a MonthGrid into any QPainter at any size: the window's grid, a
// printer page, a PDF. All lengths follow the area given, so a larger area
// gives larger type and marks; the printed pages choose their own units.

#include "print/monthgrid.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>

class QPainter;

// The colours (and on paper the shapes) of one day cell, decided from the
// day alone so that the rules can be read, and tested, apart from painting.
struct CellLook
{
    QColor dayNumber;      // Gregorian day number and the normal-event dot
    QColor waraNames;      // tri and panca wara
    QColor lunarDay;       // first lunar number (and the sasih name without a second one)
    QColor secondLunarDay; // second lunar number on a double day
    QColor moon;           // invalid: no moon mark
    QColor parentheses;    // invalid: no local-holiday parentheses
    // Paper read in black and white: what the screen tells by colour alone
    // also differs in shape or weight there.
    bool hollowMoon = false;       // purnama as a ring, tilem stays a disc
    bool boldLunarDay = false;     // penanggal numbers bold
    bool boldSecondLunarDay = false;
    bool underlineDayNumber = false; // a national holiday

    static CellLook of(const GridDay &day, bool paper = false);
};

struct GridStyle
{
    bool paper = false;
    int selected = -1; // the highlighted cell (the window's selection)

    static GridStyle screen(int selected = -1) { return {false, selected}; }
    static GridStyle print() { return {true, -1}; }
};

// The rectangle of day cell k (week-major) in a grid painted into `area`;
// the window places its clickable cells on exactly these.
QRect monthGridCellRect(const QRect &area, int k);

void paintMonthGrid(QPainter &painter, const QRect &area, const MonthGrid &grid, const GridStyle &style);

// What the marks of the grid mean, in lines of at most `width` from `at`
// (the top left) in `font`: on paper in the shapes a black-and-white copy
// keeps, on screen in the colours. Returns the height it took.
double paintGridLegend(QPainter &painter, const QPointF &at, double width, const QFont &font, const GridStyle &style);

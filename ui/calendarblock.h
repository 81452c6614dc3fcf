#pragma once

// One clickable day of the month grid. The grid paints every day itself
// (paintMonthGrid); a cell keeps what is interactive: its day for the
// double-click, the selection, the tool tip listing the day's events.

#include "print/monthgridpainter.h"

#include "engine/sddate.h"

#include <QString>
#include <QWidget>

class CalendarBlock : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarBlock(QWidget *parent = nullptr);

    const GridDay &gridDay() const { return m_day; }
    const SdDate &date() const { return m_day.day; }
    bool isToday() const { return m_day.today; }
    bool isInMonth() const { return m_day.inMonth; }
    bool isHolidayWeekday() const { return m_day.holidayWeekday; }
    bool isSelected() const { return selected; }
    bool hasLocalHoliday() const { return m_day.hasLocalHoliday(); }
    bool hasNationalHoliday() const { return m_day.hasNationalHoliday(); }
    bool hasNormalEventMark() const { return m_day.hasNormalEvent(); }
    bool hasMemoMark() const { return m_day.hasMemo(); }
    bool hasRerainanMark() const { return m_day.hasRerainan(); }
    QString dayNumberText() const { return QString::number(m_day.date().day()); }
    CellLook look() const { return CellLook::of(m_day); }

    void setSelected(bool on);

public slots:
    // Takes the day with its events; clears the selection.
    void setDay(const GridDay &day);
    void clickedAction();

signals:
    void clicked();
    // A double-click: the left button asks for the day's detail page,
    // another button for its events.
    void detailRequested(const SdDate &day);
    void eventsRequested(const SdDate &day);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    GridDay m_day;
    bool pressed = false;
    int moveCount = 0;
    bool selected = false;
};

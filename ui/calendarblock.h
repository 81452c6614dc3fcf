#pragma once

// One day cell of the month grid: the Gregorian day number large in the
// middle, the lunar day and sasih top left, tri and panca wara along the
// bottom, the moon mark top right, and marks for the day's events.

#include <sddate.h>

#include <QColor>
#include <QString>
#include <QWidget>

// The colours a cell paints with, decided from its flags alone so that the
// rules can be read (and tested) apart from the painting.
struct CellLook
{
    QColor dayNumber;      // Gregorian day number and the normal-event dot
    QColor waraNames;      // tri and panca wara
    QColor lunarDay;       // first lunar number (and the sasih name without a second one)
    QColor secondLunarDay; // second lunar number on a double day
    QColor moon;           // invalid: no moon mark
    QColor parentheses;    // invalid: no local-holiday parentheses

    static CellLook of(bool inMonth, bool holidayWeekday, bool nationalHoliday, bool localHoliday,
                       const SdDate &day);
};

class CalendarBlock : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarBlock(QWidget *parent = nullptr);

    const SdDate &date() const { return m_date; }
    bool isToday() const { return today; }
    bool isInMonth() const { return inMonth; }
    bool isHolidayWeekday() const { return holidayWeekday; }
    bool isSelected() const { return selected; }
    bool hasLocalHoliday() const { return localHoliday; }
    bool hasNationalHoliday() const { return nationalHoliday; }
    bool hasNormalEventMark() const { return hasNormalEvent; }
    bool hasMemoMark() const { return hasMemo; }
    bool hasRerainanMark() const { return hasRerainan; }
    QString dayNumberText() const { return dayText; }
    QString pancaWaraName() const { return pancaWaraText; }
    QString triWaraName() const { return triWaraText; }
    CellLook look() const;

    void setLocalHoliday(bool on) { localHoliday = on; }
    void setNationalHoliday(bool on) { nationalHoliday = on; }
    void setHasNormalEvent(bool on) { hasNormalEvent = on; }
    void setHasMemo(bool on) { hasMemo = on; }
    void setHasRerainan(bool on) { hasRerainan = on; }
    void setSelected(bool on) { selected = on; }

public slots:
    virtual void setToday(bool on);
    virtual void setHolidayWeekday(bool on);
    virtual void setPancaWaraText(const QString &text);
    virtual void setTriWaraText(const QString &text);
    virtual void setDayText(const QString &text);
    virtual void setRightEdge(bool on);
    virtual void setBottomEdge(bool on);
    virtual void setInMonth(bool on);
    // Takes the day and clears every mark (reset()).
    virtual void setDate(const SdDate &day);
    virtual void reset();
    void clickedAction();

signals:
    void clicked();
    // A double-click: the left button asks for the day's detail page,
    // another button for its events.
    void detailRequested(const SdDate &day);
    void eventsRequested(const SdDate &day);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    QString dayText;
    QString pancaWaraText;
    QString triWaraText;
    SdDate m_date;
    bool rightEdge = false;
    bool bottomEdge = false;
    bool inMonth = true;
    bool today = false;
    bool holidayWeekday = false;
    bool localHoliday = false;
    bool nationalHoliday = false;
    bool hasNormalEvent = false;
    bool hasMemo = false;
    bool hasRerainan = false;
    bool pressed = false;
    int moveCount = 0;
    bool selected = false;
};

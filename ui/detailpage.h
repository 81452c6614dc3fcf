#pragma once

// The day detail page: the Gregorian and lunar date of one day, its events'
// marks, and three inner pages (the wewaran and the derived attributes, the
// ala ayuning dewasa, the Baya Oton texts) that slide into one another.

#include "ui/page.h"
#include "engine/sddate.h"

#include <QList>
#include <QPixmap>
#include <QPointer>

class AnimatedStackedWidget;
class Button;
class LabelDetail;
class PageHost;
class PageTabs;
class QLabel;
class QTextEdit;

class DetailPage : public Page
{
    Q_OBJECT

public:
    // What the day's events add to the header.
    struct EventMarks
    {
        bool normalEvent = false;     // the day number gets a full stop
        bool memo = false;            // memo icon
        bool rerainan = false;        // rerainan icon
        bool localHoliday = false;    // red parentheses around the day number
        bool nationalHoliday = false; // red day number and weekday
    };

    DetailPage(QWidget *parent, PageHost *host);

    // Weekdays drawn red (1 = Monday .. 7 = Sunday), a copy of the window's.
    void setHolidayWeekdays(const QList<int> &days);

    SdDate shownDay() const { return m_day; }
    // The page Escape and a double-click go back to, as it was left (a day
    // opened from the finder); none: the month page, at the shown day.
    void setReturnPage(QWidget *page) { m_returnPage = page; }
    EventMarks eventMarks() const { return m_marks; }

signals:
    // A link of the dewasa page: the good days for that activity from the
    // shown day on (-1: the finder without a choice).
    void finderRequested(int activity, const QDate &from);

public slots:
    // Rebuilds the page for `day`.
    void showDate(const SdDate &day);
    void resetToFirstSubPage();
    // An inner page by its place: 0 the attributes, 1 the ala ayuning
    // dewasa, 2 Baya Oton (a day opened from the finder or an otonan).
    void showSubPage(int index);
    void gotoNextDate();
    void gotoPrevDate();
    // Hands the shown day to the month page.
    void onMouseDoubleClicked();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QWidget *buildAttributePage();
    QWidget *buildDewasaPage();
    QWidget *buildBayaOtonPage();
    QTextEdit *newTextPane(QWidget *parent);

    void showDay(const QDate &day);
    void showEvents();
    void showHeader();
    void showAttributes();
    void showTexts();
    void setRed(QLabel *label, bool red);
    void scaleFonts();
    void goBack();

    PageHost *m_host;
    QPointer<QWidget> m_returnPage;
    SdDate m_day;
    EventMarks m_marks;
    QList<int> m_holidayWeekdays;

    QLabel *m_dayNumber;
    QLabel *m_monthYear;
    QLabel *m_weekday;
    QLabel *m_lunar;
    QLabel *m_holyDays; // the day's holy days and holidays, by name
    QWidget *m_markSlot; // where the moon and the event icons are painted
    Button *m_prevButton;
    Button *m_nextButton;

    AnimatedStackedWidget *m_stack;
    PageTabs *m_tabs;
    QList<QLabel *> m_captions;
    QLabel *m_uripCaption = nullptr;
    QList<LabelDetail *> m_wewaran;    // eka .. dasa wara
    QList<LabelDetail *> m_attributes; // in the order of the attribute table
    QTextEdit *m_dewasa;
    QLabel *m_dewasaLinks;
    QLabel *m_bayaOtonTitle;
    QTextEdit *m_bayaOton;

    QPixmap m_prevImage;
    QPixmap m_nextImage;
    QPixmap m_memoIcon;
    QPixmap m_rerainanIcon;
    QPixmap m_memoScaled;
    QPixmap m_rerainanScaled;
};

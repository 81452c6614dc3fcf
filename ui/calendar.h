#pragma once

// The main window: a gadget holding five pages (month grid, day detail,
// events, donation, event form) and the two dates everything turns on,
// today (a ten-second clock) and the active date (the month being looked
// at). It is the switchboard through which the pages move between each
// other; pages reach it only through PageHost.

#include "gadget.h"
#include "pagehost.h"

#include <QDate>
#include <QDateTime>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QTimer>

#include <functional>

class Button;
class CariDewasaPage;
class DaysTable;
class DetailPage;
class EventAddEdit;
class EventPage;
class FaderWidget;
class GiftPage;
class Page;
class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class ShrinkingButton;

class Calendar : public Gadget, public PageHost
{
    Q_OBJECT

public:
    enum PageIndex { MonthPage, DetailPageIndex, EventPageIndex, GiftPageIndex, EventFormIndex, CariDewasaIndex };

    explicit Calendar(QWidget *parent = nullptr);
    ~Calendar() override;

    QList<int> holidayWeekdays() const override;
    int firstDayOfWeek() const override;
    Q_INVOKABLE void switchPage(SdDate *date, bool isToEventPage) override;
    void setActiveDate(int year, int month, int day) override;

    QDate activeDay() const { return activeDate; }
    QDate todayDate() const { return today; }
    DaysTable *grid() const { return daysTable; }
    QStackedWidget *pages() const { return pageStack; }
    QMenu *monthChooser() const { return monthMenu; }
    QMenu *yearChooser() const { return yearMenu; }
    GiftPage *donationPage() const { return giftPage; }
    QString trayToolTip() const;

    // Replaces the system clock (tests).
    void setClock(std::function<QDateTime()> now) { clock = std::move(now); }

signals:
    // The header and grid were rebuilt for the active date.
    void displayUpdated();
    // Today's holy days and holidays were shown as a tray message.
    void holyDaysAnnounced(const QStringList &names);

public slots:
    void fadeInWidget(int index);
    void updateCurrent();
    void updateDisplay();
    void goToPrevMonth();
    void goToNextMonth();
    void goToNextYear();
    void goToPrevYear();
    void goToMonth();
    void goToYear();
    void goToToday();
    void showMonths();
    void showYears();
    void showAbout();
    void quitAndSave();
    void toggleCurrentPage(QWidget *page) override;
    void toggleGiftPage();
    void toggleEventPage() override;
    void toggleEventAddEditPage();
    void toggleEventConfPage();
    void executeYear();
    // Events and Balinese dates out to an iCalendar file.
    void exportICalendar();
    // Month page <-> the good-day finder (from the detail page: for its day).
    void toggleCariDewasaPage();

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void buildMonthPage();
    void connectCariDewasa();
    Button *makeButton(const char *image, QSize size, const QString &toolTip);
    Button *makeTextButton(QSize size, const QString &toolTip);
    void snapshotCurrentPage();
    void focusPage(QWidget *page);
    void scaleHeaderFont();
    void moveSelection(int days);
    void refreshTodayInTray();
    void announceHolyDays();
    void loadWindowSettings();
    void saveWindowSettings();

    QLabel *sakaLabel = nullptr;
    DaysTable *daysTable = nullptr;
    Button *todayButton = nullptr;
    Button *nextMonthButton = nullptr;
    Button *prevMonthButton = nullptr;
    Button *nextYearButton = nullptr;
    Button *prevYearButton = nullptr;
    Button *monthButton = nullptr;
    Button *yearButton = nullptr;
    Button *eventMonthButton = nullptr;
    Button *catalogButton = nullptr;
    Button *giftButton = nullptr;
    Button *cariDewasaButton = nullptr;
    ShrinkingButton *aboutButton = nullptr;
    QMenu *monthMenu = nullptr;
    QMenu *yearMenu = nullptr;
    QAction *exportAction = nullptr;
    QTimer updateTimer;
    QDate today;
    QTime nowTime;
    QDate activeDate;
    QList<int> holidayWeekdayList;
    int firstDayOfWeekValue = 7;
    QStackedWidget *pageStack = nullptr;
    Page *monthPage = nullptr;
    DetailPage *detailPage = nullptr;
    EventPage *eventPage = nullptr;
    GiftPage *giftPage = nullptr;
    EventAddEdit *eventAddEdit = nullptr;
    CariDewasaPage *cariDewasaPage = nullptr;
    QPixmap lastPagePixmap;
    QPointer<FaderWidget> fader;
    std::function<QDateTime()> clock;
    QStringList todayHolyDays;
};

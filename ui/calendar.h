#pragma once

// The main window: a gadget holding five pages (month, day detail, events,
// donation, event form) and the two dates everything turns on, today (a
// ten-second clock) and the active date (the month being looked at). It is
// the switchboard through which the pages move between each other; pages
// reach it only through PageHost.

#include "ui/gadget.h"
#include "ui/monthnavigator.h"
#include "ui/monthpage.h"
#include "ui/pagehost.h"

#include <QDate>
#include <QDateTime>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QTimer>

#include <functional>

class CariDewasaPage;
class DaysTable;
class DetailPage;
class EventAddEdit;
class CalDavLink;
class ReminderLink;
class EventPage;
class FaderWidget;
class GiftPage;
class QAction;
class QMenu;
class QScrollArea;
class QStackedWidget;
class ShrinkingButton;

class Calendar : public Gadget, public PageHost
{
    Q_OBJECT

public:
    enum PageIndex { MonthPage, DetailPageIndex, EventPageIndex, GiftPageIndex, EventFormIndex, CariDewasaIndex };

    explicit Calendar(QWidget *parent = nullptr);

    QList<int> holidayWeekdays() const override;
    int firstDayOfWeek() const override;
    void showDay(const SdDate &day) override;
    void showDayEvents(const SdDate &day) override;
    void showMonth() override;
    void setActiveDate(const QDate &date) override;

    QDate activeDay() const { return activeDate; }
    QDate todayDate() const { return today; }
    DaysTable *grid() const { return daysTable; }
    QStackedWidget *pages() const { return pageStack; }
    QMenu *monthChooser() const { return monthPage->navigator()->monthMenu(); }
    QMenu *yearChooser() const { return monthPage->navigator()->yearMenu(); }
    GiftPage *donationPage() const { return giftPage; }
    QString trayToolTip() const;
    ReminderLink *reminderLink() const { return reminders; }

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
    void goToToday();
    void showMonths();
    void showYears();
    void showAbout();
    void quitAndSave();
    void returnTo(QWidget *page) override;
    void toggleGiftPage();
    void toggleEventPage() override;
    void toggleEventAddEditPage();
    void toggleEventConfPage();
    void executeYear();
    // Events and Balinese dates out to an iCalendar file.
    void exportICalendar();
    // Month page <-> the good-day finder (from the detail page: for its day).
    void toggleCariDewasaPage();
    // The shown month or its year on paper, or as a PDF.
    void printCalendar();
    void savePdf();

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void connectCariDewasa();
    void snapshotCurrentPage();
    void focusPage(QWidget *page);
    void fitScrollToPage(int index);
    void moveSelection(int days);
    void refreshTodayInTray();
    void announceHolyDays();
    void loadWindowSettings();
    void saveWindowSettings();

    DaysTable *daysTable = nullptr; // the month page's grid
    ShrinkingButton *aboutButton = nullptr;
    QAction *exportAction = nullptr;
    QAction *printAction = nullptr;
    QAction *pdfAction = nullptr;
    CalDavLink *calDav = nullptr;
    ReminderLink *reminders = nullptr;
    QTimer updateTimer;
    QDate today;
    QTime nowTime;
    QDate activeDate;
    QList<int> holidayWeekdayList;
    int firstDayOfWeekValue = 7;
    QStackedWidget *pageStack = nullptr;
    QScrollArea *pageScroller = nullptr; // holds pageStack
    ::MonthPage *monthPage = nullptr; // the class, not the page index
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

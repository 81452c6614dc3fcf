#include "ui/calendar.h"
#include "texts/datetext.h"
#include "ui/caridewasapage.h"

#include "events/eventstore.h"
#include "storage/datafolder.h"
#include "storage/dbconnection.h"
#include "storage/reckoner.h"
#include "storage/settings.h"
#include "ui/caldavlink.h"
#include "ui/calendarprinting.h"
#include "ui/daystable.h"
#include "ui/detailpage.h"
#include "ui/eventaddedit.h"
#include "ui/eventpage.h"
#include "ui/faderwidget.h"
#include "ui/giftpage.h"
#include "ui/icsexportdialog.h"
#include "ui/monthnavigator.h"
#include "ui/monthpage.h"
#include "ui/reminderlink.h"
#include "ui/shrinkingbutton.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int TitleBarHeight = 20;
// The size the grid's and the header's fonts are made for: below it week
// names are cut, a cell's icons run into its day number and the texts of
// neighbouring cells meet. A smaller screen (a netbook, a HiDPI laptop at
// twice the scale) gets a smaller window whose pages scroll.
constexpr QSize DefaultSize(529, 563);
constexpr QSize MinimumSize(305, 225); // what the resize corner allows
// Below this the grid's day numbers run into their cells' names: the month
// page scrolls instead.
constexpr int GridMinimumHeight = 380;
constexpr int ClockTickMs = 10000;

// clang-format off
// The About box's sources: printed works first, then web pages.
constexpr const char *References[] = {
    "Nachum Dershowitz dan Edward M. Reingold, <i>Calendrical Calculations</i>, edisi ke-3, "
        "Cambridge University Press, 2008 (bab kalender Pawukon Bali).",
    "I.B. Suparta Ardhana, <i>Pokok-Pokok Wariga</i>, Paramita, Surabaya.",
    "Fred B. Eiseman Jr., <i>Bali: Sekala and Niskala, Volume I: Essays on Religion, Ritual, and Art</i>, "
        "Periplus Editions, 1990.",
    "<a href=\"https://en.wikipedia.org/wiki/Pawukon_calendar\">Pawukon calendar</a>, Wikipedia.",
    "<a href=\"https://en.wikipedia.org/wiki/Balinese_saka_calendar\">Balinese saka calendar</a>, Wikipedia.",
    "<a href=\"https://id.wikipedia.org/wiki/Wuku\">Wuku</a>, Wikipedia bahasa Indonesia.",
};
// clang-format on

// The pages scroll where the window is smaller than they need; keys are
// the pages' and the window's (arrows move the day, Page Up the month), not
// the scroll bars'.
class PageScroller : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent *e) override { e->ignore(); }
};

} // namespace

Calendar::Calendar(QWidget *parent)
    : Gadget(parent)
    , clock([] { return QDateTime::currentDateTime(); })
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // Opened at start-up already; a window made elsewhere (a test) opens it.
    DbConnection::instance();
    holidayWeekdayList.append(Qt::Sunday);
    firstDayOfWeekValue = Qt::Sunday;
    today = clock().date();
    nowTime = clock().time();
    activeDate = today;

    monthPage = new ::MonthPage(this, this);
    detailPage = new DetailPage(this, this);
    detailPage->setHolidayWeekdays(holidayWeekdayList);
    eventPage = new EventPage(this, this);
    eventAddEdit = new EventAddEdit(this, this);
    giftPage = new GiftPage(this);
    cariDewasaPage = new CariDewasaPage(this, this);

    pageStack = new QStackedWidget(this);
    pageStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pageStack->addWidget(monthPage);
    pageStack->addWidget(detailPage);
    pageStack->addWidget(eventPage);
    pageStack->addWidget(giftPage);
    pageStack->addWidget(eventAddEdit);
    pageStack->addWidget(cariDewasaPage);
    pageStack->setContentsMargins(10, 10, 10, 10);
    pageScroller = new PageScroller(this);
    pageScroller->setFrameShape(QFrame::NoFrame);
    pageScroller->setFocusPolicy(Qt::NoFocus);
    pageScroller->setWidgetResizable(true);
    pageScroller->setWidget(pageStack);
    // The gadget paints the white panel and its rounded corners.
    pageScroller->viewport()->setAutoFillBackground(false);
    pageStack->setAutoFillBackground(false);
    pageScroller->move(0, TitleBarHeight);

    daysTable = monthPage->grid();
    daysTable->setMinimumHeight(GridMinimumHeight);
    pageStack->setCurrentWidget(monthPage);
    fitScrollToPage(pageStack->currentIndex());

    aboutButton = new ShrinkingButton(this);
    aboutButton->setPixmap(QPixmap(":/btnAbout.png"));
    aboutButton->resize(20, 20);
    titleBarWidgets.append(aboutButton);

    updateTimer.setInterval(ClockTickMs);
    updateTimer.start();

    connect(&updateTimer, &QTimer::timeout, this, &Calendar::updateCurrent);
    connect(monthPage->navigator(), &MonthNavigator::dateChosen, this, &Calendar::setActiveDate);
    connect(monthPage, &::MonthPage::todayClicked, this, &Calendar::goToToday);
    connect(aboutButton, &Button::clicked, this, &Calendar::showAbout);
    connect(this, &Gadget::quit, this, &Calendar::quitAndSave);
    connect(monthPage, &::MonthPage::giftClicked, this, &Calendar::toggleGiftPage);
    connect(giftPage, &GiftPage::backClicked, this, &Calendar::toggleGiftPage);
    connect(monthPage, &::MonthPage::eventMonthClicked, this, &Calendar::toggleEventPage);
    connect(monthPage, &::MonthPage::catalogClicked, this, &Calendar::toggleEventConfPage);
    connect(pageStack, &QStackedWidget::currentChanged, this, &Calendar::fitScrollToPage);
    connect(pageStack, &QStackedWidget::currentChanged, this, &Calendar::fadeInWidget);
    // The form is filled before it becomes current.
    connect(eventPage, &EventPage::createEvent, eventAddEdit,
            qOverload<const SdDate &, int, QWidget *>(&EventAddEdit::initCreateEvent));
    connect(eventPage, &EventPage::createEvent, this, &Calendar::toggleEventAddEditPage);
    connect(eventPage, &EventPage::editEvent, eventAddEdit, &EventAddEdit::initEditEvent);
    connect(eventPage, &EventPage::editEvent, this, &Calendar::toggleEventAddEditPage);
    connectCariDewasa();
    // After the pages' own refresh: the grid's pivots are the shown year's.
    connect(&EventStore::instance(), &EventStore::changed, this, [this] {
        updateDisplay();
        refreshTodayInTray();
    });

    // From the tray, and Ctrl+E in the window.
    exportAction = new QAction(tr("Ekspor iCalendar..."), this);
    exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    trayMenu->insertAction(autostartAction, exportAction);
    addAction(exportAction);
    connect(exportAction, &QAction::triggered, this, &Calendar::exportICalendar);
    printAction = new QAction(tr("Cetak…"), this);
    printAction->setShortcut(QKeySequence::Print);
    pdfAction = new QAction(tr("Simpan PDF…"), this);
    pdfAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    for (QAction *action : {printAction, pdfAction}) {
        trayMenu->insertAction(autostartAction, action);
        addAction(action);
    }
    connect(printAction, &QAction::triggered, this, &Calendar::printCalendar);
    connect(pdfAction, &QAction::triggered, this, &Calendar::savePdf);
    // Publishing to CalDAV: from the tray, and Ctrl+Shift+U in the window.
    calDav = new CalDavLink(this, trayIcon);
    trayMenu->insertAction(autostartAction, calDav->action());
    addAction(calDav->action());
    // Cuti bersama on every page, in the tray and the exports, or not.
    auto *cutiBersama = new QAction(tr("Tampilkan cuti bersama"), this);
    cutiBersama->setCheckable(true);
    cutiBersama->setChecked(Settings(settingsFilePath()).value("Calendar/cutiBersama", true).toBool());
    EventStore::instance().setCutiBersama(cutiBersama->isChecked());
    trayMenu->insertAction(autostartAction, cutiBersama);
    connect(cutiBersama, &QAction::toggled, this, [](bool shown) {
        Settings(settingsFilePath()).setValue("Calendar/cutiBersama", shown);
        EventStore::instance().setCutiBersama(shown);
    });
    // Reminders ahead of the day; "Buka" brings the window to the day.
    reminders = new ReminderLink(this, trayIcon, [this](const QDate &date) {
        if (hiddenToTray || !isVisible())
            showGadget();
        showDay(Reckoner::day(date));
    });
    trayMenu->insertAction(autostartAction, reminders->action());

    setWindowTitle("Sundrela Rididiri");
    setMinimumSize(MinimumSize);
    setWindowIcon(QIcon(":/AppIcon.png"));
    setFocusPolicy(Qt::StrongFocus);

    loadWindowSettings();
    pageScroller->resize(width(), height() - TitleBarHeight);
    updateCurrent();
    updateDisplay();
    refreshTodayInTray();
    reminders->scheduler()->setClock(clock);
    reminders->start();
}

QList<int> Calendar::holidayWeekdays() const
{
    return holidayWeekdayList;
}

int Calendar::firstDayOfWeek() const
{
    return firstDayOfWeekValue;
}

void Calendar::updateCurrent()
{
    const QDate oldToday = today;
    const QDateTime now = clock();
    today = now.date();
    nowTime = now.time();
    monthPage->setNow(today, nowTime);
    // Whole dates: after a month in the tray the day number alone may match.
    if (oldToday != today) {
        daysTable->setToday(today);
        updateDisplay();
        refreshTodayInTray();
        announceHolyDays();
    }
}

void Calendar::updateDisplay()
{
    monthPage->showMonthOf(activeDate);
    emit displayUpdated();
}

void Calendar::goToPrevMonth()
{
    monthPage->navigator()->stepMonths(-1);
}

void Calendar::goToNextMonth()
{
    monthPage->navigator()->stepMonths(1);
}

void Calendar::goToNextYear()
{
    monthPage->navigator()->stepYears(1);
}

void Calendar::goToPrevYear()
{
    monthPage->navigator()->stepYears(-1);
}

void Calendar::goToToday()
{
    setActiveDate(today);
}

void Calendar::showMonths()
{
    monthPage->navigator()->showMonths();
}

void Calendar::showYears()
{
    monthPage->navigator()->showYears();
}

void Calendar::showAbout()
{
    QString text = tr("<b>Sundrela Rididiri</b> version ") + "1.0"
                   + tr("<p><b>Daftar Pustaka dan Acuan Aplikasi</b></p>");
    int number = 1;
    for (const char *reference : References) {
        if (number > 1)
            text += "<br><br>";
        text += QString("%1. ").arg(number++) + QString::fromUtf8(reference);
    }
    QMessageBox::about(this, tr("About Sundrela Rididiri"), text);
}

void Calendar::quitAndSave()
{
    if (!quitting)
        return;
    saveWindowSettings();
    QCoreApplication::quit();
}

void Calendar::snapshotCurrentPage()
{
    if (QWidget *current = pageStack->currentWidget())
        lastPagePixmap = current->grab();
}

void Calendar::returnTo(QWidget *page)
{
    snapshotCurrentPage();
    pageStack->setCurrentWidget(page);
    if (page == eventPage)
        eventPage->refresh();
}

void Calendar::toggleGiftPage()
{
    snapshotCurrentPage();
    if (pageStack->currentWidget() != monthPage) {
        pageStack->setCurrentWidget(monthPage);
        return;
    }
    pageStack->setCurrentWidget(giftPage);
    giftPage->open();
}

void Calendar::toggleEventPage()
{
    snapshotCurrentPage();
    if (pageStack->currentWidget() == monthPage) {
        eventPage->showMonth(activeDate.month(), activeDate.year());
        pageStack->setCurrentWidget(eventPage);
    } else {
        pageStack->setCurrentWidget(monthPage);
    }
}

void Calendar::toggleEventAddEditPage()
{
    snapshotCurrentPage();
    if (pageStack->currentWidget() == eventPage) {
        pageStack->setCurrentWidget(eventAddEdit);
    } else {
        pageStack->setCurrentWidget(eventPage);
        eventPage->refresh();
    }
}

void Calendar::toggleEventConfPage()
{
    snapshotCurrentPage();
    if (pageStack->currentWidget() == monthPage) {
        eventPage->showCatalog();
        pageStack->setCurrentWidget(eventPage);
    } else {
        pageStack->setCurrentWidget(monthPage);
    }
}

void Calendar::executeYear()
{
    updateDisplay();
}

void Calendar::exportICalendar()
{
    // In the tray the window rests below the screen: no parent to centre on.
    IcsExportDialog dialog(isVisible() && !hiddenToTray ? this : nullptr);
    dialog.setYears(activeDate.year(), activeDate.year());
    dialog.exec();
}

void Calendar::connectCariDewasa()
{
    auto *findAction = new QAction(tr("Cari Dewasa"), this);
    findAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(findAction);
    connect(findAction, &QAction::triggered, this, &Calendar::toggleCariDewasaPage);
    connect(monthPage, &::MonthPage::cariDewasaClicked, this, &Calendar::toggleCariDewasaPage);
    connect(detailPage, &DetailPage::finderRequested, this, [this](int activity, const QDate &from) {
        snapshotCurrentPage();
        cariDewasaPage->showFinder(activity, from);
        pageStack->setCurrentWidget(cariDewasaPage);
    });
    connect(cariDewasaPage, &CariDewasaPage::dayChosen, this, [this](const QDate &day, bool otonan) {
        snapshotCurrentPage();
        detailPage->setReturnPage(cariDewasaPage);
        detailPage->showSubPage(otonan ? 2 : 1);
        detailPage->showDate(Reckoner::day(day));
        pageStack->setCurrentWidget(detailPage);
    });
    connect(cariDewasaPage, &CariDewasaPage::eventRequested, this, [this](const QDate &day, const QString &name) {
        eventAddEdit->initCreateEvent(Reckoner::day(day), 0, cariDewasaPage);
        eventAddEdit->setProposedName(name);
        returnTo(eventAddEdit);
    });
    connect(cariDewasaPage, &CariDewasaPage::eventsChanged, this, &Calendar::updateDisplay);
}

void Calendar::toggleCariDewasaPage()
{
    QWidget *current = pageStack->currentWidget();
    if (current == cariDewasaPage) {
        showMonth();
        return;
    }
    if (current != monthPage && current != detailPage)
        return;
    snapshotCurrentPage();
    if (current == detailPage) {
        cariDewasaPage->showFinder(-1, detailPage->shownDay().date());
    } else {
        // The month being looked at: from today in today's month, else from its first day.
        cariDewasaPage->setToday(today);
        const QDate first(activeDate.year(), activeDate.month(), 1);
        cariDewasaPage->showFinder(-1, today.year() == first.year() && today.month() == first.month() ? today : first);
    }
    pageStack->setCurrentWidget(cariDewasaPage);
}

void Calendar::printCalendar()
{
    printWithPreview(activeDate, isVisible() && !hiddenToTray ? this : nullptr);
}

void Calendar::savePdf()
{
    savePdfWithDialog(activeDate, isVisible() && !hiddenToTray ? this : nullptr);
}

void Calendar::showDay(const SdDate &day)
{
    if (pageStack->currentWidget() != monthPage)
        return;
    snapshotCurrentPage();
    detailPage->setReturnPage(nullptr);
    detailPage->resetToFirstSubPage();
    detailPage->showDate(day);
    pageStack->setCurrentWidget(detailPage);
}

void Calendar::showDayEvents(const SdDate &day)
{
    if (pageStack->currentWidget() != monthPage)
        return;
    snapshotCurrentPage();
    pageStack->setCurrentWidget(eventPage);
    eventPage->showDay(day);
}

void Calendar::showMonth()
{
    snapshotCurrentPage();
    pageStack->setCurrentWidget(monthPage);
}

void Calendar::setActiveDate(const QDate &date)
{
    if (!date.isValid())
        return;
    activeDate = date;
    updateDisplay();
    daysTable->selectDate(date.year(), date.month(), date.day());
}

void Calendar::fadeInWidget(int index)
{
    if (fader)
        fader->close();
    QWidget *page = pageStack->widget(index);
    fader = new FaderWidget(&lastPagePixmap, page);
    fader->start();
    focusPage(page);
}

void Calendar::fitScrollToPage(int index)
{
    // A stack asks for the room of its largest page; the scroll bars should
    // appear only where the page on show needs more than the window has.
    for (int i = 0; i < pageStack->count(); ++i) {
        const QSizePolicy::Policy policy = i == index ? QSizePolicy::Expanding : QSizePolicy::Ignored;
        pageStack->widget(i)->setSizePolicy(policy, policy);
    }
    pageStack->updateGeometry();
}

void Calendar::focusPage(QWidget *page)
{
    // Keys go to the page now shown (its own Escape, arrows, shortcuts):
    // to the page where it takes focus, else to its first control that does.
    // A page shown again gets its focus back where it was left.
    QWidget *target = this;
    QWidget *last = page->focusWidget();
    if (page->focusPolicy() != Qt::NoFocus) {
        target = page;
    } else if (last && last->isEnabled() && last->isVisibleTo(page)) {
        target = last;
    } else {
        for (QWidget *child : page->findChildren<QWidget *>()) {
            if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() && child->isVisibleTo(page)) {
                target = child;
                break;
            }
        }
    }
    target->setFocus();
}

void Calendar::showEvent(QShowEvent *e)
{
    Gadget::showEvent(e);
    updateTimer.start();
    announceHolyDays();
}

void Calendar::hideEvent(QHideEvent *e)
{
    updateTimer.stop();
    Gadget::hideEvent(e);
}

void Calendar::resizeEvent(QResizeEvent *e)
{
    if (pageScroller)
        pageScroller->resize(width(), height() - TitleBarHeight);
    Gadget::resizeEvent(e);
}

void Calendar::moveSelection(int days)
{
    const QDate selected = daysTable->selectedDate();
    const QDate target = (selected.isValid() ? selected : activeDate).addDays(days);
    setActiveDate(target);
}

void Calendar::keyPressEvent(QKeyEvent *e)
{
    QWidget *current = pageStack->currentWidget();
    if (current != monthPage) {
        // Pages that handle Escape themselves never let it reach here.
        if (e->key() == Qt::Key_Escape && current != eventAddEdit) {
            if (current == giftPage)
                toggleGiftPage();
            else if (current == eventPage)
                toggleEventPage();
            else
                showMonth();
            return;
        }
        Gadget::keyPressEvent(e);
        return;
    }

    const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    // Weeks are columns with Sunday on top: up and down step a day,
    // left and right a week.
    switch (e->key()) {
    case Qt::Key_Up: moveSelection(-1); break;
    case Qt::Key_Down: moveSelection(1); break;
    case Qt::Key_Left: moveSelection(-7); break;
    case Qt::Key_Right: moveSelection(7); break;
    case Qt::Key_PageUp: ctrl ? goToPrevYear() : goToPrevMonth(); break;
    case Qt::Key_PageDown: ctrl ? goToNextYear() : goToNextMonth(); break;
    case Qt::Key_Home: setActiveDate(today); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QDate selected = daysTable->selectedDate();
        showDay(Reckoner::day(selected.isValid() ? selected : activeDate));
        break;
    }
    default: Gadget::keyPressEvent(e); return;
    }
}

QString Calendar::trayToolTip() const
{
    return trayIcon->toolTip();
}

void Calendar::refreshTodayInTray()
{
    todayHolyDays = EventStore::instance().eventsOf(Reckoner::day(today)).holyDayNames();

    QStringList lines{QStringLiteral("Sundrela Rididiri"), longDate(today)};
    lines += todayHolyDays;
    // Names are data: the tip is rich text only where we made it so.
    trayIcon->setToolTip(Qt::convertFromPlainText(lines.join('\n'), Qt::WhiteSpaceNormal));
}

void Calendar::announceHolyDays()
{
    if (todayHolyDays.isEmpty())
        return;
    // Once a day, also across restarts.
    Settings settings(settingsFilePath());
    const QString todayText = today.toString(Qt::ISODate);
    if (settings.value("Calendar/lastReminder").toString() == todayText)
        return;
    settings.setValue("Calendar/lastReminder", todayText);
    // The balloon is plain text: the names as they are, one a line.
    trayIcon->showMessage(tr("Hari ini"), todayHolyDays.join('\n'), QSystemTrayIcon::Information, 10000);
    emit holyDaysAnnounced(todayHolyDays);
}

void Calendar::loadWindowSettings()
{
    Settings settings(settingsFilePath());
    restoreSize(settings.value("Calendar/Size", DefaultSize).toSize());
    restorePosition(settings.value("Calendar/Position", QPoint(40, 40)).toPoint());
}

void Calendar::saveWindowSettings()
{
    Settings settings(settingsFilePath());
    settings.setValue("Calendar/Position", rememberedPosition());
    settings.setValue("Calendar/Size", size());
    if (settings.value("Calendar/firstTime", false).toBool())
        settings.setValue("Calendar/firstTime", false);
}

#include "calendar.h"

#include "button.h"
#include "daystable.h"
#include "detailpage.h"
#include "eventaddedit.h"
#include "eventpage.h"
#include "faderwidget.h"
#include "giftpage.h"
#include "icsexportdialog.h"
#include "page.h"
#include "shrinkingbutton.h"

#include <datafolder.h>
#include <dbconnection.h>
#include <settings.h>
#include <yearcontext.h>

#include "events/dayevents.h"
#include "events/eventstore.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QStackedWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int TitleBarHeight = 20;
constexpr int ClockTickMs = 10000;
constexpr int HeaderFontPx = 12;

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

QDate clampedDate(int year, int month, int day)
{
    return QDate(year, month, qMin(day, QDate(year, month, 1).daysInMonth()));
}

} // namespace

Calendar::Calendar(QWidget *parent)
    : Gadget(parent)
    , clock([] { return QDateTime::currentDateTime(); })
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // Opened at start-up already; a window made after another one was
    // destroyed (which releases it) opens it again.
    DbConnection::instance();
    holidayWeekdayList.append(Qt::Sunday);
    firstDayOfWeekValue = Qt::Sunday;
    today = clock().date();
    nowTime = clock().time();
    activeDate = today;
    YearContext::instance().loadYear(today.year());

    monthPage = new Page(this);
    detailPage = new DetailPage(this, this);
    detailPage->setHolidayWeekdays(holidayWeekdayList);
    eventPage = new EventPage(this, this);
    eventAddEdit = new EventAddEdit(this, this);
    giftPage = new GiftPage(this);

    monthPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    detailPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pageStack = new QStackedWidget(this);
    pageStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pageStack->addWidget(monthPage);
    pageStack->addWidget(detailPage);
    pageStack->addWidget(eventPage);
    pageStack->addWidget(giftPage);
    pageStack->addWidget(eventAddEdit);
    pageStack->setContentsMargins(10, 10, 10, 10);
    pageStack->move(0, TitleBarHeight);

    buildMonthPage();
    pageStack->setCurrentWidget(monthPage);

    aboutButton = new ShrinkingButton(this);
    aboutButton->setPixmap(QPixmap(":/btnAbout.png"));
    aboutButton->resize(20, 20);
    titleBarWidgets.append(aboutButton);

    updateTimer.setInterval(ClockTickMs);
    updateTimer.start();

    connect(&updateTimer, &QTimer::timeout, this, &Calendar::updateCurrent);
    connect(prevMonthButton, &Button::clicked, this, &Calendar::goToPrevMonth);
    connect(nextMonthButton, &Button::clicked, this, &Calendar::goToNextMonth);
    connect(prevYearButton, &Button::clicked, this, &Calendar::goToPrevYear);
    connect(nextYearButton, &Button::clicked, this, &Calendar::goToNextYear);
    connect(monthButton, &Button::clicked, this, &Calendar::showMonths);
    connect(yearButton, &Button::clicked, this, &Calendar::showYears);
    connect(todayButton, &Button::clicked, this, &Calendar::goToToday);
    connect(aboutButton, &Button::clicked, this, &Calendar::showAbout);
    connect(this, &Gadget::quit, this, &Calendar::quitAndSave);
    connect(giftButton, &Button::clicked, this, &Calendar::toggleGiftPage);
    connect(giftPage, &GiftPage::backClicked, this, &Calendar::toggleGiftPage);
    connect(eventMonthButton, &Button::clicked, this, &Calendar::toggleEventPage);
    connect(catalogButton, &Button::clicked, this, &Calendar::toggleEventConfPage);
    connect(pageStack, &QStackedWidget::currentChanged, this, &Calendar::fadeInWidget);
    // The form is filled before it becomes current.
    connect(eventPage, &EventPage::createEvent, eventAddEdit,
            qOverload<SdDate *, int, QWidget *>(&EventAddEdit::initCreateEvent));
    connect(eventPage, &EventPage::createEvent, this, &Calendar::toggleEventAddEditPage);
    connect(eventPage, &EventPage::editEvent, eventAddEdit, &EventAddEdit::initEditEvent);
    connect(eventPage, &EventPage::editEvent, this, &Calendar::toggleEventAddEditPage);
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

    setWindowTitle("Sundrela Rididiri");
    setWindowIcon(QIcon(":/AppIcon.png"));
    setFocusPolicy(Qt::StrongFocus);

    loadWindowSettings();
    pageStack->resize(width(), height() - TitleBarHeight);
    updateCurrent();
    updateDisplay();
    refreshTodayInTray();
}

Calendar::~Calendar()
{
    // The pages hold queries and borrowed pivots: they go before the
    // connection and the year context they use.
    delete daysTable;
    delete monthPage;
    delete eventPage;
    delete detailPage;
    delete eventAddEdit;
    DbConnection::release();
    YearContext::release();
}

Button *Calendar::makeButton(const char *image, QSize size, const QString &toolTip)
{
    auto *button = new Button(monthPage);
    button->setPixmap(QPixmap(image));
    button->resize(size);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setToolTip(toolTip);
    return button;
}

Button *Calendar::makeTextButton(QSize size, const QString &toolTip)
{
    auto *button = new Button(monthPage);
    button->resize(size);
    button->setAlignment(Qt::AlignCenter);
    button->setToolTip(toolTip);
    return button;
}

void Calendar::buildMonthPage()
{
    prevMonthButton = makeButton(":/btnPrev.png", {25, 25}, tr("Klik untuk ke bulan sebelumnya"));
    monthButton = makeTextButton({0, 25}, tr("Bulan aktif saat ini"));
    monthButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    nextMonthButton = makeButton(":/btnNext.png", {27, 27}, tr("Klik untuk bulan berikutnya"));
    prevYearButton = makeButton(":/btnPrev.png", {27, 27}, tr("Klik untuk ke tahun Sebelumnya"));
    yearButton = makeTextButton({70, 25}, tr("Tahun aktif saat ini"));
    yearButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    nextYearButton = makeButton(":/btnNext.png", {25, 25}, tr("Klik untuk ke tahun berikutnya"));
    todayButton = makeTextButton({160, 25}, tr("klik untuk ke tanggal saat ini"));
    todayButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    eventMonthButton = makeButton(":/btnEventMonth.png", {35, 35}, tr("Event Bulanan"));
    catalogButton = makeButton(":/btnEvent.png", {35, 35}, tr("Katalog Event"));
    giftButton = makeButton(":/btnDonation.png", {35, 35}, tr("Sundrela GiftWall"));
    // They open a menu: without this they would keep their hover look.
    monthButton->setResetOnRelease(true);
    yearButton->setResetOnRelease(true);

    daysTable = new DaysTable(monthPage, this);
    daysTable->resize(299, 158);
    daysTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    sakaLabel = new QLabel(monthPage);

    monthMenu = new QMenu(this);
    yearMenu = new QMenu(this);
    const QLocale locale;
    for (int month = 1; month <= 12; ++month) {
        // The number travels in the action: the text is the locale's name.
        QAction *action = monthMenu->addAction(locale.monthName(month));
        action->setData(month);
        connect(action, &QAction::triggered, this, &Calendar::goToMonth);
    }

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(5);
    for (QWidget *w : {static_cast<QWidget *>(sakaLabel), static_cast<QWidget *>(prevMonthButton),
                       static_cast<QWidget *>(monthButton), static_cast<QWidget *>(nextMonthButton),
                       static_cast<QWidget *>(prevYearButton), static_cast<QWidget *>(yearButton),
                       static_cast<QWidget *>(nextYearButton)})
        header->addWidget(w);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(5);
    bottom->addWidget(eventMonthButton);
    bottom->addWidget(catalogButton);
    bottom->addWidget(giftButton);
    bottom->addStretch();
    bottom->addWidget(todayButton);

    auto *column = new QVBoxLayout(monthPage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addLayout(header);
    column->addWidget(daysTable);
    column->addLayout(bottom);

    scaleHeaderFont();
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
    const QLocale locale;
    todayButton->setText(QString("<font size=\"4\"> &nbsp;%1, %2 %3, %4 %5&nbsp;</font>")
                             .arg(locale.dayName(today.dayOfWeek()), locale.monthName(today.month()))
                             .arg(today.day())
                             .arg(today.year())
                             .arg(nowTime.toString("h:mm AP")));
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
    YearContext &context = YearContext::instance();
    context.loadYear(activeDate.year());
    const SdDate active = context.day(activeDate);
    sakaLabel->setText(QString("<font>Tahun &Ccedil;aka %1</font>").arg(active.sasihYear()));
    monthButton->setText(QString("%1").arg(QLocale().monthName(activeDate.month())));
    yearButton->setText(QString("%1").arg(activeDate.year()));
    daysTable->displayDate(activeDate);
    emit displayUpdated();
}

void Calendar::goToPrevMonth()
{
    activeDate = activeDate.addMonths(-1);
    updateDisplay();
}

void Calendar::goToNextMonth()
{
    activeDate = activeDate.addMonths(1);
    updateDisplay();
}

void Calendar::goToNextYear()
{
    activeDate = activeDate.addYears(1);
    updateDisplay();
}

void Calendar::goToPrevYear()
{
    activeDate = activeDate.addYears(-1);
    updateDisplay();
}

void Calendar::goToMonth()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    activeDate = clampedDate(activeDate.year(), action->data().toInt(), activeDate.day());
    updateDisplay();
}

void Calendar::goToYear()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    activeDate = clampedDate(action->data().toInt(), activeDate.month(), activeDate.day());
    updateDisplay();
}

void Calendar::goToToday()
{
    activeDate = today;
    updateDisplay();
}

void Calendar::showMonths()
{
    const int x = prevMonthButton->x()
                  + (prevMonthButton->width() + monthButton->width() + nextMonthButton->width() + 10) / 2
                  - monthMenu->width() / 2;
    const int y = monthButton->y() + monthButton->height() + 30;
    monthMenu->popup(mapToGlobal(QPoint(x, y)));
}

void Calendar::showYears()
{
    yearMenu->clear();
    const int year = activeDate.year();
    for (int offset : {-20, -10, -3, -2, -1, 0, 1, 2, 3, 10, 20}) {
        QAction *action = yearMenu->addAction(QString::number(year + offset));
        action->setData(year + offset);
        connect(action, &QAction::triggered, this, &Calendar::goToYear);
    }
    const int x = prevYearButton->x()
                  + (prevYearButton->width() + yearButton->width() + nextYearButton->width() + 32) / 2
                  - yearMenu->width() / 2;
    const int y = yearButton->y() + yearButton->height() + 30;
    yearMenu->popup(mapToGlobal(QPoint(x, y)));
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

void Calendar::toggleCurrentPage(QWidget *page)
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

void Calendar::switchPage(SdDate *date, bool isToEventPage)
{
    snapshotCurrentPage();
    if (!date) {
        pageStack->setCurrentWidget(monthPage);
        return;
    }
    if (pageStack->currentWidget() != monthPage)
        return;
    const SdDate day = *date; // the pages keep copies, never the cell's day
    if (isToEventPage) {
        pageStack->setCurrentWidget(eventPage);
        eventPage->showDay(day);
    } else {
        detailPage->resetToFirstSubPage();
        detailPage->showDate(day);
        pageStack->setCurrentWidget(detailPage);
    }
}

void Calendar::setActiveDate(int year, int month, int day)
{
    activeDate = QDate(year, month, day);
    updateDisplay();
    daysTable->selectDate(year, month, day);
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

void Calendar::focusPage(QWidget *page)
{
    // Keys go to the page now shown (its own Escape, arrows, shortcuts):
    // to the page where it takes focus, else to its first control that does.
    QWidget *target = this;
    if (page->focusPolicy() != Qt::NoFocus) {
        target = page;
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
    if (pageStack) {
        pageStack->resize(width(), height() - TitleBarHeight);
        scaleHeaderFont();
    }
    Gadget::resizeEvent(e);
}

void Calendar::scaleHeaderFont()
{
    // The header grows a little with the window, from the default size.
    const double scale = qBound(1.0, qMin(width() / 529.0, height() / 563.0), 1.6);
    QFont headerFont = font();
    headerFont.setPixelSize(qRound(HeaderFontPx * scale));
    for (QWidget *w : {static_cast<QWidget *>(monthButton), static_cast<QWidget *>(yearButton),
                       static_cast<QWidget *>(sakaLabel)})
        w->setFont(headerFont);
}

void Calendar::moveSelection(int days)
{
    const QDate selected = daysTable->selectedDate();
    const QDate target = (selected.isValid() ? selected : activeDate).addDays(days);
    setActiveDate(target.year(), target.month(), target.day());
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
                switchPage(nullptr, false);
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
    case Qt::Key_Home: setActiveDate(today.year(), today.month(), today.day()); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QDate selected = daysTable->selectedDate();
        SdDate day = YearContext::instance().day(selected.isValid() ? selected : activeDate);
        switchPage(&day, false);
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
    YearContext &context = YearContext::instance();
    context.loadYear(today.year());
    todayHolyDays = EventStore::instance().eventsOf(context.day(today)).holyDayNames();
    // The grid's cells borrow the pivots of the shown year.
    context.loadYear(activeDate.year());

    QStringList lines{QStringLiteral("Sundrela Rididiri"), QLocale().toString(today, QLocale::LongFormat)};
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
    trayIcon->showMessage(tr("Hari ini"), Qt::convertFromPlainText(todayHolyDays.join('\n'), Qt::WhiteSpaceNormal),
                          QSystemTrayIcon::Information, 10000);
    emit holyDaysAnnounced(todayHolyDays);
}

void Calendar::loadWindowSettings()
{
    Settings settings(settingsFilePath());
    resize(settings.value("Calendar/Size", QSize(529, 563)).toSize());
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

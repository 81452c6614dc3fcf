#include "ui/button.h"
#include "ui/calendar.h"
#include "ui/calendarblock.h"
#include "ui/daystable.h"
#include "ui/eventaddedit.h"
#include "ui/eventpage.h"
#include "ui/giftpage.h"
#include "ui/icsexportdialog.h"
#include "ui/shrinkingbutton.h"
#include "tests/support/modalbox.h"
#include "tests/support/mouse.h"
#include "tests/support/temphome.h"

#include "storage/datafolder.h"
#include "storage/settings.h"
#include "storage/reckoner.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QMenu>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_Calendar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void monthMenuClampsTheDay_data();
    void monthMenuClampsTheDay();
    void yearMenu();
    void stepsClampTheDay();
    void clockRebuildsOnlyOnANewDay();
    void pageSwitching();
    void doubleClicksElsewhereDoNothing();
    void setActiveDateSelects();
    void keyboard_data();
    void keyboard();
    void enterOpensTheSelectedDay();
    void escapeReturnsToTheMonth();
    void trayNamesTodaysHolyDays();
    void quitStoresTheRememberedPosition();
    void withoutTrayTheWindowHoldsTheTrayMenu();
    void windowKeepsAReadableSize();
    void eventsEndToEnd();
    void exportActionOpensTheDialog();

private:
    QAction *menuAction(QMenu *menu, int value) const;

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<Calendar> window;
};

void tst_Calendar::init()
{
    home = std::make_unique<QTemporaryDir>();
    testhome::useHome(home->path());
    window = std::make_unique<Calendar>();
}

void tst_Calendar::cleanup()
{
    window.reset();
    QLocale::setDefault(QLocale::c());
    testhome::useHome(QString());
}

QAction *tst_Calendar::menuAction(QMenu *menu, int value) const
{
    for (QAction *action : menu->actions()) {
        if (action->data().toInt() == value)
            return action;
    }
    return nullptr;
}

void tst_Calendar::monthMenuClampsTheDay_data()
{
    QTest::addColumn<QDate>("active");
    QTest::addColumn<int>("month");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("31st into a 30-day month") << QDate(2011, 1, 31) << 4 << QDate(2011, 4, 30);
    QTest::newRow("31st into February") << QDate(2011, 1, 31) << 2 << QDate(2011, 2, 28);
    QTest::newRow("31st into a leap February") << QDate(2012, 3, 31) << 2 << QDate(2012, 2, 29);
    QTest::newRow("15th stays") << QDate(2011, 1, 15) << 12 << QDate(2011, 12, 15);
}

void tst_Calendar::monthMenuClampsTheDay()
{
    QFETCH(QDate, active);
    QFETCH(int, month);
    QFETCH(QDate, expected);
    // The menu speaks the user's language; the choice must not depend on it.
    window.reset();
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    window = std::make_unique<Calendar>();
    QCOMPARE(window->monthChooser()->actions().size(), 12);
    QCOMPARE(window->monthChooser()->actions()[1]->text(), QString("Februari"));

    window->setActiveDate(active);
    menuAction(window->monthChooser(), month)->trigger();
    QCOMPARE(window->activeDay(), expected);
    QCOMPARE(window->grid()->cells()[14]->date().date().month(), expected.month());
}

void tst_Calendar::yearMenu()
{
    window->setActiveDate(QDate(2011, 6, 1));
    QMetaObject::invokeMethod(window.get(), "showYears");
    QStringList years;
    for (QAction *action : window->yearChooser()->actions())
        years << action->text();
    QCOMPARE(years, QStringList({"1991", "2001", "2008", "2009", "2010", "2011", "2012", "2013", "2014", "2021", "2031"}));
    window->yearChooser()->hide();

    window->setActiveDate(QDate(2012, 2, 29));
    window->showYears();
    menuAction(window->yearChooser(), 2013)->trigger();
    QCOMPARE(window->activeDay(), QDate(2013, 2, 28));
    window->yearChooser()->hide();
}

void tst_Calendar::stepsClampTheDay()
{
    window->setActiveDate(QDate(2012, 2, 29));
    window->goToNextYear();
    QCOMPARE(window->activeDay(), QDate(2013, 2, 28));
    window->setActiveDate(QDate(2011, 1, 31));
    window->goToNextMonth();
    QCOMPARE(window->activeDay(), QDate(2011, 2, 28));
    window->goToPrevYear();
    QCOMPARE(window->activeDay(), QDate(2010, 2, 28));
}

void tst_Calendar::clockRebuildsOnlyOnANewDay()
{
    QDateTime now(QDate(2026, 12, 12), QTime(23, 59, 50));
    window->setClock([&now] { return now; });
    window->updateCurrent();
    QSignalSpy rebuilt(window.get(), &Calendar::displayUpdated);
    now = now.addSecs(5);
    window->updateCurrent();
    QCOMPARE(rebuilt.count(), 0);
    now = now.addSecs(10); // past midnight
    window->updateCurrent();
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(window->todayDate(), QDate(2026, 12, 13));
    // A month later on the same day number is a new day as well.
    now = now.addMonths(1);
    window->updateCurrent();
    QCOMPARE(rebuilt.count(), 2);
}

void tst_Calendar::pageSwitching()
{
    QStackedWidget *pages = window->pages();
    const auto current = [pages] { return pages->currentIndex(); };
    SdDate day = Reckoner::day(QDate(2026, 12, 23));

    QCOMPARE(current(), int(Calendar::MonthPage));
    window->showDay(day);
    QCOMPARE(current(), int(Calendar::DetailPageIndex));
    window->showMonth();
    QCOMPARE(current(), int(Calendar::MonthPage));
    window->showDayEvents(day);
    QCOMPARE(current(), int(Calendar::EventPageIndex));
    window->toggleEventAddEditPage();
    QCOMPARE(current(), int(Calendar::EventFormIndex));
    window->toggleEventAddEditPage();
    QCOMPARE(current(), int(Calendar::EventPageIndex));
    window->toggleEventPage();
    QCOMPARE(current(), int(Calendar::MonthPage));
    window->toggleEventPage();
    QCOMPARE(current(), int(Calendar::EventPageIndex));
    window->toggleEventConfPage();
    QCOMPARE(current(), int(Calendar::MonthPage));
    window->toggleEventConfPage();
    QCOMPARE(current(), int(Calendar::EventPageIndex));
    // From the catalogue the month button leads home as well.
    window->toggleEventPage();
    QCOMPARE(current(), int(Calendar::MonthPage));
    window->returnTo(pages->widget(Calendar::EventFormIndex));
    QCOMPARE(current(), int(Calendar::EventFormIndex));
}

void tst_Calendar::doubleClicksElsewhereDoNothing()
{
    SdDate day = Reckoner::day(QDate(2026, 12, 23));
    window->toggleEventConfPage();
    const int before = window->pages()->currentIndex();
    window->showDay(day);
    window->showDayEvents(day);
    QCOMPARE(window->pages()->currentIndex(), before);
}

void tst_Calendar::setActiveDateSelects()
{
    window->setActiveDate(QDate(2014, 1, 2));
    QCOMPARE(window->activeDay(), QDate(2014, 1, 2));
    QCOMPARE(window->grid()->selectedDate(), QDate(2014, 1, 2));
    QCOMPARE(window->grid()->cells().first()->date().date(), QDate(2013, 12, 29));
}

void tst_Calendar::keyboard_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QDate>("expected");
    const int none = Qt::NoModifier;
    // Weeks are columns with Sunday on top: down is the next day.
    QTest::newRow("down, into the next month") << QDate(2011, 1, 31) << int(Qt::Key_Down) << none << QDate(2011, 2, 1);
    QTest::newRow("up, into the previous year") << QDate(2011, 1, 1) << int(Qt::Key_Up) << none << QDate(2010, 12, 31);
    QTest::newRow("right, a week on") << QDate(2011, 3, 28) << int(Qt::Key_Right) << none << QDate(2011, 4, 4);
    QTest::newRow("left, a week back") << QDate(2011, 3, 3) << int(Qt::Key_Left) << none << QDate(2011, 2, 24);
    QTest::newRow("page down, next month") << QDate(2011, 1, 31) << int(Qt::Key_PageDown) << none << QDate(2011, 2, 28);
    QTest::newRow("page up, previous month") << QDate(2011, 3, 31) << int(Qt::Key_PageUp) << none << QDate(2011, 2, 28);
    QTest::newRow("ctrl+page down, next year") << QDate(2012, 2, 29) << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << QDate(2013, 2, 28);
    QTest::newRow("ctrl+page up, previous year") << QDate(2011, 5, 5) << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << QDate(2010, 5, 5);
    QTest::newRow("home, today") << QDate(1999, 5, 5) << int(Qt::Key_Home) << none << QDate::currentDate();
}

void tst_Calendar::keyboard()
{
    QFETCH(QDate, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QDate, expected);
    window->setActiveDate(from);
    QTest::keyClick(window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window->activeDay(), expected);
    QCOMPARE(window->grid()->cells()[14]->date().date().month(), expected.month());
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown)
        QCOMPARE(window->grid()->selectedDate(), expected);
}

void tst_Calendar::enterOpensTheSelectedDay()
{
    window->setActiveDate(QDate(2026, 12, 23));
    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(window->pages()->currentIndex(), int(Calendar::DetailPageIndex));
}

void tst_Calendar::escapeReturnsToTheMonth()
{
    SdDate day = Reckoner::day(QDate(2026, 12, 23));
    window->showDayEvents(day);
    QCOMPARE(window->pages()->currentIndex(), int(Calendar::EventPageIndex));
    // The shown page has the keys: its own Escape hands its day back.
    QWidget *focus = window->focusWidget();
    QVERIFY(focus && window->pages()->currentWidget()->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Escape);
    QCOMPARE(window->pages()->currentIndex(), int(Calendar::MonthPage));
    QCOMPARE(window->grid()->selectedDate(), QDate(2026, 12, 23));

    window->showDay(day);
    QCOMPARE(window->focusWidget(), window->pages()->currentWidget());
    QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
    QCOMPARE(window->pages()->currentIndex(), int(Calendar::MonthPage));

    window->donationPage()->setOnlineCheck([] { return true; });
    window->toggleGiftPage();
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.get(), Qt::Key_Escape);
    QCOMPARE(window->pages()->currentIndex(), int(Calendar::MonthPage));
}

void tst_Calendar::trayNamesTodaysHolyDays()
{
    // Galungan falls on 17 June 2026.
    QDateTime now(QDate(2026, 6, 16), QTime(23, 59, 55));
    window->setClock([&now] { return now; });
    window->updateCurrent();
    QSignalSpy announced(window.get(), &Calendar::holyDaysAnnounced);
    now = now.addSecs(10);
    window->updateCurrent();
    QVERIFY2(window->trayToolTip().contains("Hari Raya Galungan"), qPrintable(window->trayToolTip()));
    QCOMPARE(announced.count(), 1);
    QVERIFY(announced[0][0].toStringList().contains("Hari Raya Galungan"));
    {
        Settings settings(settingsFilePath());
        QCOMPARE(settings.value("Calendar/lastReminder").toString(), QString("2026-06-17"));
    }

    // A restart on the same day names it again but does not announce it.
    window.reset();
    window = std::make_unique<Calendar>();
    QSignalSpy again(window.get(), &Calendar::holyDaysAnnounced);
    now = QDateTime(QDate(2026, 6, 17), QTime(8, 0));
    window->setClock([&now] { return now; });
    window->updateCurrent();
    QVERIFY(window->trayToolTip().contains("Hari Raya Galungan"));
    QCOMPARE(again.count(), 0);

    // A day without holy days leaves the message out.
    now = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
    window->updateCurrent();
    QCOMPARE(again.count(), 0);
    QCOMPARE(window->trayToolTip().count('\n'), 1);
}

void tst_Calendar::quitStoresTheRememberedPosition()
{
    QSignalSpy quit(window.get(), &Gadget::quit);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QPoint rested = window->rememberedPosition();
    window->resize(700, 650);
    QMetaObject::invokeMethod(window.get(), "quitGadget");
    QTRY_COMPARE(quit.count(), 1);
    Settings settings(settingsFilePath());
    QCOMPARE(settings.value("Calendar/Position").toPoint(), rested);
    QCOMPARE(settings.value("Calendar/Size").toSize(), QSize(700, 650));
}

// The offscreen platform has no tray, like GNOME without its extension:
// the tray's menu opens from a title-bar button and closing quits.
void tst_Calendar::withoutTrayTheWindowHoldsTheTrayMenu()
{
    QVERIFY(!window->usesTray());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ShrinkingButton *menuButton = nullptr;
    for (auto *button : window->findChildren<ShrinkingButton *>()) {
        if (button->toolTip() == QLatin1String("Menu"))
            menuButton = button;
    }
    QVERIFY(menuButton);
    QVERIFY(menuButton->isVisible());
    // Inside the window, left of the About button.
    QVERIFY(window->rect().contains(menuButton->geometry()));

    QTest::mouseClick(menuButton, Qt::LeftButton);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList shown;
    for (QAction *action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            shown += action->text();
    }
    for (const char *text : {"Jalankan saat login", "Publikasikan ke CalDAV…", "Ekspor iCalendar...", "&Keluar"})
        QVERIFY2(shown.contains(QString::fromUtf8(text)), qPrintable(shown.join(" | ")));
    // Nowhere to hide to.
    QVERIFY2(!shown.contains("&Sembunyikan") && !shown.contains("&Tampilkan"), qPrintable(shown.join(" | ")));
    // It hangs below the button and stays over the window and the screen,
    // though the button sits near the window's right edge.
    const QRect windowArea(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QRect buttonArea(menuButton->mapToGlobal(QPoint(0, 0)), menuButton->size());
    const QRect menuArea = menu->geometry();
    const QString where = QStringLiteral("menu %1,%2 %3x%4 in window %5,%6 %7x%8")
                              .arg(menuArea.x()).arg(menuArea.y()).arg(menuArea.width()).arg(menuArea.height())
                              .arg(windowArea.x()).arg(windowArea.y()).arg(windowArea.width()).arg(windowArea.height());
    QVERIFY2(menuArea.left() >= windowArea.left() && menuArea.right() <= windowArea.right(), qPrintable(where));
    QVERIFY2(menuArea.top() > buttonArea.bottom(), qPrintable(where));
    QVERIFY2(window->screen()->geometry().contains(menuArea), qPrintable(where));
    menu->hide();

    QSignalSpy quit(window.get(), &Gadget::quit);
    window->resize(610, 590);
    window->close();
    QTRY_COMPARE(quit.count(), 1);
    QVERIFY(!window->isVisible());
    // Quit as from the tray's menu: the window's size was stored.
    Settings settings(settingsFilePath());
    QCOMPARE(settings.value("Calendar/Size").toSize(), QSize(610, 590));
}

// A user's event from the grid to the form and back: its mark and tool tip
// appear in the grid, follow an edit, and go with a delete.
void tst_Calendar::eventsEndToEnd()
{
    const QDate day(2026, 12, 1); // no event of its own
    window->setActiveDate(day);
    const auto cell = [this, day] {
        for (CalendarBlock *c : window->grid()->cells()) {
            if (c->date().date() == day)
                return c;
        }
        return static_cast<CalendarBlock *>(nullptr);
    };
    QVERIFY(!cell()->hasNormalEventMark());
    const auto click = [](QWidget *w) {
        QVERIFY(w);
        testui::mouse(w, QEvent::MouseButtonPress, QPoint(3, 3));
        testui::mouse(w, QEvent::MouseButtonRelease, QPoint(3, 3));
    };
    auto *page = qobject_cast<EventPage *>(window->pages()->widget(Calendar::EventPageIndex));
    auto *form = qobject_cast<EventAddEdit *>(window->pages()->widget(Calendar::EventFormIndex));
    QVERIFY(page && form);
    auto *table = page->findChild<QTableView *>("tableView");
    auto *name = form->findChild<QLineEdit *>("namaEdit");
    auto *save = form->findChild<QPushButton *>("saveButton");

    // Add: the other mouse button opens the day's events, then the form.
    testui::mouse(cell(), QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(window->pages()->currentWidget(), page);
    click(page->findChild<Button *>("addButton"));
    QCOMPARE(window->pages()->currentWidget(), form);
    name->setText("Rapat sekaa teruna");
    save->click();
    QCOMPARE(window->pages()->currentWidget(), page);
    QCOMPARE(table->model()->rowCount(), 1);
    click(page->findChild<Button *>("backButton"));
    QCOMPARE(window->pages()->currentIndex(), int(Calendar::MonthPage));
    QVERIFY(cell()->hasNormalEventMark());
    QCOMPARE(cell()->toolTip(), QString("<b>Acara Biasa:</b><br>- Rapat sekaa teruna"));

    // Edit it.
    testui::mouse(cell(), QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::RightButton);
    table->selectRow(0);
    emit table->activated(table->model()->index(0, 1)); // a double-click or Enter
    QCOMPARE(window->pages()->currentWidget(), form);
    QCOMPARE(name->text(), QString("Rapat sekaa teruna"));
    name->setText("Rapat banjar");
    save->click();
    QCOMPARE(table->model()->rowCount(), 1);
    click(page->findChild<Button *>("backButton"));
    QCOMPARE(cell()->toolTip(), QString("<b>Acara Biasa:</b><br>- Rapat banjar"));

    // Delete it.
    testui::mouse(cell(), QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::RightButton);
    table->selectRow(0);
    auto answers = testui::answerNextBoxes({QMessageBox::Yes});
    click(page->findChild<Button *>("deleteButton"));
    QVERIFY((*answers)[0].shown);
    QCOMPARE(table->model()->rowCount(), 0);
    click(page->findChild<Button *>("backButton"));
    QVERIFY(!cell()->hasNormalEventMark());
    QCOMPARE(cell()->toolTip(), QString());
}

void tst_Calendar::exportActionOpensTheDialog()
{
    window->setActiveDate(QDate(2027, 3, 1));
    QAction *exportAction = nullptr;
    for (QAction *action : window->actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E))
            exportAction = action;
    }
    QVERIFY(exportAction);
    QCOMPARE(exportAction->text(), QString("Ekspor iCalendar..."));
    int shownYear = 0;
    QTimer::singleShot(50, [&shownYear] {
        if (auto *dialog = qobject_cast<IcsExportDialog *>(QApplication::activeModalWidget())) {
            shownYear = dialog->fromYear();
            dialog->reject();
        }
    });
    exportAction->trigger();
    QCOMPARE(shownYear, 2027);
}

// The default size is the one the fonts are made for; a smaller screen
// makes the window smaller, down to what the resize corner can grab, and
// a page that needs more room than it has scrolls.
void tst_Calendar::windowKeepsAReadableSize()
{
    QCOMPARE(window->size(), QSize(529, 563));
    window->resize(300, 200);
    QCOMPARE(window->size(), QSize(305, 225));
    window->resize(800, 700);
    QCOMPARE(window->size(), QSize(800, 700));

    window.reset();
    {
        Settings settings(settingsFilePath());
        settings.setValue("Calendar/Size", QSize(200, 600));
    }
    window = std::make_unique<Calendar>();
    QCOMPARE(window->size(), QSize(305, 600));

    // Too small for the detail page: it scrolls rather than overlaps.
    window->resize(320, 240);
    window->showDay(Reckoner::day(QDate(2026, 12, 13)));
    QWidget *page = window->pages()->currentWidget();
    auto *scroller = qobject_cast<QScrollArea *>(window->pages()->parentWidget()->parentWidget());
    QVERIFY(scroller);
    QVERIFY(page->minimumSizeHint().height() > scroller->viewport()->height());
    QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    QVERIFY(window->pages()->height() >= window->pages()->minimumSizeHint().height());
}

QTEST_MAIN(tst_Calendar)
#include "tst_calendar.moc"

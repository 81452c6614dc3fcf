#include "ui/button.h"
#include "tests/support/indonesiannames.h"
#include "storage/dbconnection.h"
#include "eventrecord/event.h"
#include "ui/eventaddedit.h"
#include "ui/eventpage.h"
#include "tests/support/modalbox.h"
#include "tests/support/mouse.h"
#include "tests/support/recordinghost.h"
#include "tests/support/homedatabase.h"
#include "engine/sddate.h"
#include "tests/support/sqlscalar.h"
#include "storage/reckoner.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <memory>

using testui::answerNextBox;

namespace {

int storedCount()
{
    return testsql::scalar(QStringLiteral("select count(*) from Events"));
}

qint64 store(Event e)
{
    if (!DbConnection::saveEvent(e))
        return -1;
    return testsql::scalar(QStringLiteral("select max(ID) from Events"));
}

Event named(const QString &nama)
{
    Event e;
    e.setNama(nama);
    e.setTipeEvent(Event::Normal);
    e.setTipeLibur(Event::TidakLibur);
    return e;
}

// An event on one full Gregorian date.
qint64 storeOn(const QString &nama, const QDate &date)
{
    Event e = named(nama);
    e.setTanggalMasehi(date.day());
    e.setBulanMasehi(date.month());
    e.setTahunMasehi(date.year());
    return store(e);
}

bool isStored(qint64 id)
{
    return testsql::scalar(QStringLiteral("select count(*) from Events where ID = %1").arg(id)) == 1;
}

} // namespace

class tst_EventPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modesShowTheirControls();
    void arrowsAndMenusKeepTheDayClamped_data();
    void arrowsAndMenusKeepTheDayClamped();
    void monthMenuUnderIndonesianLocale();
    void dayStepsAndDateLabel();
    void backHandsTheDateToTheMonthGrid();
    void tableLook();
    void catalogueSearchAndPaging();
    void deleteAsksFirst();
    void failedDeleteKeepsTheList();
    void monthRowsEditTheOneStoredEvent();
    void addFromDayReturnsAndRefreshes();
    void keys();

private:
    template<typename T>
    T *child(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }
    QTableView *table() const { return child<QTableView>("tableView"); }
    int rows() const { return table()->model()->rowCount(); }
    QString cell(int row, int column) const { return table()->model()->index(row, column).data().toString(); }
    void click(const char *buttonName) const;
    // The paging row is the layout item after the navigation and search rows.
    bool pagingRowShown() const;
    void selectRow(int row) const;
    // The first row of the day or month list with that name; -1 if none.
    int rowNamed(const QString &name) const;
    void activate();

    testhome::HomeDatabase database;
    RecordingReporter &reporter = database.reporter;
    std::unique_ptr<RecordingHost> host;
    EventPage *page = nullptr;
};

void tst_EventPage::initTestCase()
{
    qRegisterMetaType<Event *>();
    QVERIFY(database.open());
}

void tst_EventPage::init()
{
    host = std::make_unique<RecordingHost>();
    host->resize(509, 523);
    page = new EventPage(host.get(), host.get());
    page->resize(509, 523);
    reporter.clear();
}

void tst_EventPage::cleanup()
{
    host.reset();
    page = nullptr;
    QVERIFY2(reporter.texts.isEmpty(), qPrintable(reporter.texts.join('\n')));
}

void tst_EventPage::click(const char *buttonName) const
{
    auto *button = child<Button>(buttonName);
    QVERIFY2(button, buttonName);
    testui::mouse(button, QEvent::MouseButtonPress, QPoint(5, 5));
    testui::mouse(button, QEvent::MouseButtonRelease, QPoint(5, 5));
}

bool tst_EventPage::pagingRowShown() const
{
    QLayoutItem *item = page->layout()->itemAt(2);
    return item && item->layout() && item->layout()->indexOf(child<QLabel>("pageLabel")) >= 0
           && child<QLabel>("pageLabel")->isVisibleTo(page);
}

void tst_EventPage::selectRow(int row) const
{
    table()->setCurrentIndex(table()->model()->index(row, 0));
}

int tst_EventPage::rowNamed(const QString &name) const
{
    for (int r = 0; r < rows(); ++r)
        if (cell(r, 2) == name)
            return r;
    return -1;
}

void tst_EventPage::activate()
{
    host->show();
    QApplication::setActiveWindow(host.get());
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
}

void tst_EventPage::modesShowTheirControls()
{
    // A new page is in month mode on today.
    QCOMPARE(page->currentMode(), int(EventPage::MonthMode));
    QCOMPARE(page->date().date(), QDate::currentDate());

    const QStringList monthControls = {"prevMonthButton", "monthButton", "nextMonthButton",
                                       "prevYearButton",  "yearButton",  "nextYearButton"};
    const QStringList dayControls = {"prevDayButton", "dateLabel", "nextDayButton"};
    const QStringList searchControls = {"searchEdit", "searchButton"};
    auto shown = [this](const QStringList &names) {
        int n = 0;
        for (const QString &name : names)
            n += page->findChild<QWidget *>(name)->isVisibleTo(page) ? 1 : 0;
        return n;
    };

    page->showDay(Reckoner::day(QDate(2011, 1, 5)));
    QCOMPARE(page->currentMode(), int(EventPage::DayMode));
    QCOMPARE(shown(dayControls), 3);
    QCOMPARE(shown(monthControls) + shown(searchControls), 0);

    page->showMonth(3, 2011);
    QCOMPARE(page->currentMode(), int(EventPage::MonthMode));
    QCOMPARE(page->date().date(), QDate(2011, 3, 5));
    QCOMPARE(shown(monthControls), 6);
    QCOMPARE(shown(dayControls) + shown(searchControls), 0);
    QCOMPARE(table()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tanggal"));

    page->showCatalog();
    QCOMPARE(page->currentMode(), int(EventPage::CatalogMode));
    QCOMPARE(shown(searchControls), 2);
    QCOMPARE(shown(dayControls) + shown(monthControls), 0);
    QCOMPARE(table()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Deskripsi"));

    // Back from the catalogue, the day list comes back.
    page->showDay(Reckoner::day(QDate(2011, 1, 5)));
    QCOMPARE(table()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tanggal"));
}

void tst_EventPage::arrowsAndMenusKeepTheDayClamped_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("control"); // a button, or "month N" / "year N" from a menu
    QTest::addColumn<QDate>("expected");

    QTest::newRow("31 January, next month") << QDate(2011, 1, 31) << "nextMonthButton" << QDate(2011, 2, 28);
    QTest::newRow("31 January 2012, next month") << QDate(2012, 1, 31) << "nextMonthButton" << QDate(2012, 2, 29);
    QTest::newRow("31 March, previous month") << QDate(2011, 3, 31) << "prevMonthButton" << QDate(2011, 2, 28);
    QTest::newRow("1 January, previous month") << QDate(2011, 1, 1) << "prevMonthButton" << QDate(2010, 12, 1);
    QTest::newRow("29 February, next year") << QDate(2012, 2, 29) << "nextYearButton" << QDate(2013, 2, 28);
    QTest::newRow("29 February, previous year") << QDate(2012, 2, 29) << "prevYearButton" << QDate(2011, 2, 28);
    QTest::newRow("31 March, April from the menu") << QDate(2011, 3, 31) << "month 4" << QDate(2011, 4, 30);
    QTest::newRow("29 February, 2009 from the menu") << QDate(2012, 2, 29) << "year 2009" << QDate(2009, 2, 28);
    QTest::newRow("15 May, 2032 from the menu") << QDate(2012, 5, 15) << "year 2032" << QDate(2032, 5, 15);
}

void tst_EventPage::arrowsAndMenusKeepTheDayClamped()
{
    QFETCH(QDate, from);
    QFETCH(QString, control);
    QFETCH(QDate, expected);

    page->showDay(Reckoner::day(from));
    page->showMonth(from.month(), from.year());
    QCOMPARE(page->date().date(), from);

    if (control.startsWith(QLatin1String("month "))) {
        const QList<QAction *> actions = child<QMenu>("monthMenu")->actions();
        QCOMPARE(actions.size(), 12);
        actions.at(control.mid(6).toInt() - 1)->trigger();
    } else if (control.startsWith(QLatin1String("year "))) {
        click("yearButton");
        auto *menu = child<QMenu>("yearMenu");
        QTRY_VERIFY(menu->isVisible());
        QStringList years;
        QAction *wanted = nullptr;
        for (QAction *action : menu->actions()) {
            years << action->text();
            if (action->text() == control.mid(5))
                wanted = action;
        }
        const int y = from.year();
        QCOMPARE(years.size(), 11);
        QCOMPARE(years.first(), QString::number(y - 20));
        QCOMPARE(years.at(5), QString::number(y));
        QCOMPARE(years.last(), QString::number(y + 20));
        QVERIFY(wanted);
        wanted->trigger();
        menu->hide();
    } else {
        click(control.toLatin1());
    }

    QCOMPARE(page->currentMode(), int(EventPage::MonthMode));
    QCOMPARE(page->date().date(), expected);
    QCOMPARE(child<Button>("monthButton")->text(), indonesianMonth(expected.month()));
    QCOMPARE(child<Button>("yearButton")->text(), QString::number(expected.year()));
    // The reckoning of the page's day is that of the new date.
    QCOMPARE(page->date().wuku(), Reckoner::day(expected).wuku());
    QCOMPARE(page->date().sasihMonth(), Reckoner::day(expected).sasihMonth());
}

void tst_EventPage::monthMenuUnderIndonesianLocale()
{
    // The menu carries month numbers: localized names are never parsed back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Indonesian));
    EventPage indonesian(host.get(), host.get());
    QLocale::setDefault(before);

    indonesian.showMonth(3, 2011);
    indonesian.showDay(Reckoner::day(QDate(2011, 3, 31)));
    indonesian.showMonth(3, 2011);
    auto *menu = indonesian.findChild<QMenu *>(QStringLiteral("monthMenu"));
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Januari"));
    QCOMPARE(menu->actions().at(7)->text(), QStringLiteral("Agustus"));
    menu->actions().at(7)->trigger();
    QCOMPARE(indonesian.date().date(), QDate(2011, 8, 31));
    menu->actions().at(3)->trigger();
    QCOMPARE(indonesian.date().date(), QDate(2011, 4, 30));
}

void tst_EventPage::dayStepsAndDateLabel()
{
    auto *label = child<QLabel>("dateLabel");
    page->showDay(Reckoner::day(QDate(2011, 1, 5)));
    // Indonesian whatever the test run's locale (5 January 2011 is a Wednesday).
    QCOMPARE(label->text(), QStringLiteral("Rabu, 5 Januari 2011"));

    page->showDay(Reckoner::day(QDate(2011, 12, 31)));
    click("nextDayButton");
    QCOMPARE(page->currentMode(), int(EventPage::DayMode));
    QCOMPARE(page->date().date(), QDate(2012, 1, 1));
    QCOMPARE(label->text(), QStringLiteral("Minggu, 1 Januari 2012"));
    click("prevDayButton");
    click("prevDayButton");
    QCOMPARE(page->date().date(), QDate(2011, 12, 30));

    // Under Indonesian names the label follows the locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Indonesian));
    page->showDay(Reckoner::day(QDate(2011, 1, 5)));
    QLocale::setDefault(before);
    QCOMPARE(label->text(), QStringLiteral("Rabu, 5 Januari 2011"));
}

void tst_EventPage::backHandsTheDateToTheMonthGrid()
{
    page->showDay(Reckoner::day(QDate(2024, 2, 28)));
    click("nextDayButton");
    click("backButton");
    QCOMPARE(host->calls, QStringList({"setActiveDate 2024-02-29", "toggleEventPage"}));

    host->calls.clear();
    page->showMonth(7, 2030);
    click("backButton");
    QCOMPARE(host->calls, QStringList({"setActiveDate 2030-07-29", "toggleEventPage"}));
}

void tst_EventPage::tableLook()
{
    QTableView *view = table();
    QVERIFY(view->alternatingRowColors());
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(view->horizontalHeader()->stretchLastSection());
    QVERIFY(view->horizontalHeader()->font().bold());
    QVERIFY(view->verticalHeader()->isHidden());
    QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(view->columnWidth(0), 27);
    page->showCatalog();
    QTest::mouseClick(child<QPushButton>("searchButton"), Qt::LeftButton);
    QCOMPARE(view->columnWidth(0), 31);
    page->showMonth(9, 2024);
    QCOMPARE(view->columnWidth(0), 27);
    host->show();
    // The date column is wide enough for its longest date, in bold.
    QFont bold = view->font();
    bold.setBold(true);
    QVERIFY(view->columnWidth(1) > QFontMetrics(bold).horizontalAdvance(QStringLiteral("30 September 2024")));
    QVERIFY(view->columnWidth(1) <= view->viewport()->width() / 2);
}

void tst_EventPage::catalogueSearchAndPaging()
{
    for (int i = 1; i <= 25; ++i)
        QVERIFY(store(named(QStringLiteral("Uji halaman %1").arg(i))) > 0);

    page->showCatalog();
    QCOMPARE(rows(), 0);
    QVERIFY(!pagingRowShown());

    // An empty search lists the first ten stored events.
    auto *search = child<QLineEdit>("searchEdit");
    QTest::mouseClick(child<QPushButton>("searchButton"), Qt::LeftButton);
    QCOMPARE(rows(), 10);
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(0, 1), DbConnection::searchEvents(QString(), 1, 1).first().nama());
    QVERIFY(pagingRowShown());
    QCOMPARE(child<QLabel>("pageCountLabel")->text(), QStringLiteral(" dari %1").arg((storedCount() + 9) / 10));

    QTest::keyClicks(search, QStringLiteral("uji HALAMAN"));
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(pagingRowShown());
    QCOMPARE(child<QLabel>("pageLabel")->text(), QStringLiteral("Hal"));
    auto *pageEdit = child<QLineEdit>("pageEdit");
    QCOMPARE(pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(child<QLabel>("pageCountLabel")->text(), QStringLiteral(" dari 3"));
    QCOMPARE(rows(), 10);

    click("nextPageButton");
    click("nextPageButton");
    QCOMPARE(pageEdit->text(), QStringLiteral("3"));
    QCOMPARE(rows(), 5);
    QCOMPARE(cell(0, 0), QStringLiteral("21"));
    QCOMPARE(cell(4, 0), QStringLiteral("25"));
    QCOMPARE(cell(4, 1), QStringLiteral("Uji halaman 25"));
    click("nextPageButton");
    QCOMPARE(pageEdit->text(), QStringLiteral("3"));
    QCOMPARE(cell(0, 0), QStringLiteral("21"));
    click("prevPageButton");
    QCOMPARE(pageEdit->text(), QStringLiteral("2"));
    QCOMPARE(cell(0, 0), QStringLiteral("11"));

    pageEdit->clear();
    QTest::keyClicks(pageEdit, QStringLiteral("7"));
    QTest::keyClick(pageEdit, Qt::Key_Return);
    QCOMPARE(pageEdit->text(), QStringLiteral("3"));
    QCOMPARE(cell(0, 0), QStringLiteral("21"));
    // A refused page leaves the page shown, and the field says which.
    pageEdit->clear();
    QTest::keyClicks(pageEdit, QStringLiteral("-5"));
    QTest::keyClick(pageEdit, Qt::Key_Return);
    QCOMPARE(pageEdit->text(), QStringLiteral("3"));
    QCOMPARE(cell(0, 0), QStringLiteral("21"));
    pageEdit->clear();
    QTest::keyClick(pageEdit, Qt::Key_Return);
    QCOMPARE(pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(cell(0, 0), QStringLiteral("1"));

    // A search with one page drops the paging row again.
    search->setText(QStringLiteral("Uji halaman 25"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(rows(), 1);
    QVERIFY(!pagingRowShown());
    QVERIFY(page->layout()->itemAt(2)->widget() == table());

    // Coming back to the catalogue starts empty again.
    page->showMonth(1, 2024);
    page->showCatalog();
    QCOMPARE(rows(), 0);
    QVERIFY(search->text().isEmpty());
    QVERIFY(!pagingRowShown());
}

void tst_EventPage::deleteAsksFirst()
{
    const qint64 id = storeOn(QStringLiteral("Hapus saya"), QDate(2031, 10, 9));
    page->showDay(Reckoner::day(QDate(2031, 10, 9)));
    const int listed = rows();
    const int row = rowNamed(QStringLiteral("Hapus saya"));
    QVERIFY(row >= 0);

    auto info = answerNextBox(QMessageBox::Ok);
    click("deleteButton");
    QVERIFY(info->shown);
    QCOMPARE(info->icon, QMessageBox::Information);
    QCOMPARE(info->title, QStringLiteral("Information"));
    QCOMPARE(info->text, QStringLiteral("Silakan pilih event yang akan dihapus"));

    selectRow(row);
    auto no = answerNextBox(QMessageBox::No);
    click("deleteButton");
    QCOMPARE(no->icon, QMessageBox::Question);
    QCOMPARE(no->title, QStringLiteral("Konfirmasi"));
    QCOMPARE(no->text, QStringLiteral("Hapus event 'Hapus saya' ini?"));
    QVERIFY(isStored(id));
    QCOMPARE(rows(), listed);

    // The context menu's Delete asks the same.
    auto yes = answerNextBox(QMessageBox::Yes);
    child<QMenu>("contextMenu")->actions().at(1)->trigger();
    QVERIFY(yes->shown);
    QVERIFY(!isStored(id));
    QCOMPARE(rows(), listed - 1);
}

void tst_EventPage::failedDeleteKeepsTheList()
{
    const qint64 id = storeOn(QStringLiteral("Tetap ada"), QDate(2031, 11, 11));
    page->showCatalog();
    child<QLineEdit>("searchEdit")->setText(QStringLiteral("Tetap ada"));
    QTest::mouseClick(child<QPushButton>("searchButton"), Qt::LeftButton);
    QCOMPARE(rows(), 1);
    selectRow(0);

    QSqlQuery pragma;
    QVERIFY(pragma.exec(QStringLiteral("PRAGMA query_only = 1")));
    const auto boxes = testui::answerNextBoxes({QMessageBox::Yes, QMessageBox::Ok});
    click("deleteButton");
    QVERIFY(pragma.exec(QStringLiteral("PRAGMA query_only = 0")));

    const testui::BoxSeen *error = &boxes->at(1);
    QVERIFY(boxes->at(0).shown);
    QVERIFY(error->shown);
    QCOMPARE(error->icon, QMessageBox::Critical);
    QCOMPARE(error->title, QStringLiteral("Error"));
    QCOMPARE(error->text, QStringLiteral("Error saat menghapus event: 'Tetap ada'"));
    QVERIFY(isStored(id));
    QCOMPARE(rows(), 1);
    QVERIFY(table()->currentIndex().isValid());
}

void tst_EventPage::monthRowsEditTheOneStoredEvent()
{
    // Every Wednesday of a month in 2033, only there.
    Event weekly = named(QStringLiteral("Rapat Buda"));
    weekly.setSaptaWara(7);
    weekly.setTahunMasehi(2033);
    const qint64 id = store(weekly);
    QVERIFY(id > 0);

    EventAddEdit form(host.get(), host.get());
    connect(page, &EventPage::editEvent, &form,
            qOverload<Event *, QWidget *>(&EventAddEdit::initEditEvent));
    host->onReturnTo = [this](QWidget *p) {
        if (p == page)
            page->refresh();
    };

    page->showMonth(6, 2033); // June 2033 has five Wednesdays
    QList<int> weeklyRows;
    for (int r = 0; r < rows(); ++r)
        if (cell(r, 2) == QLatin1String("Rapat Buda"))
            weeklyRows << r;
    QCOMPARE(weeklyRows.size(), 5);
    QCOMPARE(cell(weeklyRows.first(), 1), QStringLiteral("1 %1 2033").arg(indonesianMonth(6)));

    QSignalSpy edits(page, &EventPage::editEvent);
    const int countBefore = storedCount();
    for (int k : {weeklyRows.at(1), weeklyRows.at(4)}) {
        const QModelIndex index = table()->model()->index(k, 2);
        table()->scrollTo(index);
        // A real double-click: press, release, then the double-click.
        const QPoint at = table()->visualRect(index).center();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.takeFirst().at(1).value<QWidget *>(), page);
        QCOMPARE(form.editedId(), id);
        auto *name = form.findChild<QLineEdit *>(QStringLiteral("namaEdit"));
        QCOMPARE(name->text().left(10), QStringLiteral("Rapat Buda"));
        name->setText(name->text() + QStringLiteral(" ") + QString::number(k));
        form.save();
        QCOMPARE(host->currentPage, page);
    }
    QCOMPARE(storedCount(), countBefore);
    // The one stored event changed, and every row of the refreshed list shows it.
    const QString expected = QStringLiteral("Rapat Buda %1 %2").arg(weeklyRows.at(1)).arg(weeklyRows.at(4));
    for (int k : weeklyRows)
        QCOMPARE(cell(k, 2), expected);

    // Edit from the context menu with no current row does nothing.
    page->showMonth(6, 2033);
    QVERIFY(!table()->currentIndex().isValid());
    child<QMenu>("contextMenu")->actions().at(0)->trigger();
    QCOMPARE(edits.size(), 0);
    selectRow(weeklyRows.at(2));
    child<QMenu>("contextMenu")->actions().at(0)->trigger();
    QCOMPARE(edits.size(), 1);
}

void tst_EventPage::addFromDayReturnsAndRefreshes()
{
    // Wired as the window does: the form is filled before it is shown, and
    // the event page refreshes when the form returns to it.
    EventAddEdit form(host.get(), host.get());
    connect(page, &EventPage::createEvent, &form,
            qOverload<const SdDate &, int, QWidget *>(&EventAddEdit::initCreateEvent));
    host->onReturnTo = [this](QWidget *p) {
        if (p == page)
            page->refresh();
    };

    page->showDay(Reckoner::day(QDate(2034, 3, 9)));
    const int before = rows();
    QSignalSpy creates(page, &EventPage::createEvent);
    click("addButton");
    QCOMPARE(creates.size(), 1);
    QCOMPARE(creates.first().at(1).toInt(), int(EventPage::DayMode));
    QCOMPARE(form.findChild<QComboBox *>(QStringLiteral("tanggalMasehiCombo"))->currentData().toInt(), 9);

    form.findChild<QLineEdit *>(QStringLiteral("namaEdit"))->setText(QStringLiteral("Acara hari ini"));
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);
    QCOMPARE(host->currentPage, page);
    QCOMPARE(rows(), before + 1);
    QCOMPARE(cell(before, 2), QStringLiteral("Acara hari ini"));

    // From the month page only the month and year are preset; the new
    // event shows on every day of that month in the refreshed list.
    page->showMonth(4, 2034);
    const int monthRows = rows();
    click("addButton");
    QCOMPARE(creates.last().at(1).toInt(), int(EventPage::MonthMode));
    QVERIFY(form.findChild<QLineEdit *>(QStringLiteral("tahunCakaEdit"))->text().isEmpty());
    form.findChild<QLineEdit *>(QStringLiteral("namaEdit"))->setText(QStringLiteral("Bulan April"));
    form.save();
    QCOMPARE(rows(), monthRows + 30);
}

void tst_EventPage::keys()
{
    const qint64 id = storeOn(QStringLiteral("Tombol"), QDate(2035, 2, 2));
    activate();
    page->showDay(Reckoner::day(QDate(2035, 2, 2)));
    QSignalSpy creates(page, &EventPage::createEvent);
    QSignalSpy edits(page, &EventPage::editEvent);

    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Insert);
    QCOMPARE(creates.size(), 1);
    QTest::keyClick(table(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(creates.size(), 2);

    selectRow(rowNamed(QStringLiteral("Tombol")));
    QTest::keyClick(table(), Qt::Key_Return);
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.first().at(0).value<Event *>()->id(), id);

    auto no = answerNextBox(QMessageBox::No);
    QTest::keyClick(table(), Qt::Key_Delete);
    QVERIFY(no->shown);
    QCOMPARE(no->text, QStringLiteral("Hapus event 'Tombol' ini?"));
    QVERIFY(isStored(id));

    // Delete in the search field edits the text, it deletes no event.
    activate(); // the closed box took the activation with it
    page->showCatalog();
    auto *search = child<QLineEdit>("searchEdit");
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("ab"));
    QTest::keyClick(search, Qt::Key_Home);
    QTest::keyClick(search, Qt::Key_Delete);
    QCOMPARE(search->text(), QStringLiteral("b"));

    // Escape in an open menu closes the menu; elsewhere it goes back.
    page->showMonth(2, 2035);
    click("monthButton");
    auto *menu = child<QMenu>("monthMenu");
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(host->calls.isEmpty());
    page->showCatalog();
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Escape);
    QCOMPARE(host->calls, QStringList({"setActiveDate 2035-02-02", "toggleEventPage"}));
}

QTEST_MAIN(tst_EventPage)
#include "tst_eventpage.moc"

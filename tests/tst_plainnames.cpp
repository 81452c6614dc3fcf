// Names are data: wherever the window shows an event's name in rich text
// (the grid's and the detail page's tool tips, the tray, the delete
// question) the text a user sees is the name itself, markup and all. And a
// save from the event form shows in the grid at once, without navigating.

#include "ui/calendar.h"
#include "ui/calendarblock.h"
#include "ui/daystable.h"
#include "ui/eventaddedit.h"
#include "ui/eventpage.h"
#include "tests/support/temphome.h"

#include "events/eventstore.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// What a rich-text place shows for `html`, line by line.
QStringList shownLines(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().split(QLatin1Char('\n'));
}

CalendarBlock *cellOf(DaysTable *grid, const QDate &date)
{
    for (CalendarBlock *cell : grid->findChildren<CalendarBlock *>())
        if (cell->date().date() == date && cell->isInMonth())
            return cell;
    return nullptr;
}

} // namespace

class tst_PlainNames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void markupShownAsText_data();
    void markupShownAsText();
    void formSaveMarksTheGrid();

private:
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<Calendar> window;
};

void tst_PlainNames::init()
{
    home = std::make_unique<QTemporaryDir>();
    testhome::useHome(home->path());
    window = std::make_unique<Calendar>();
}

void tst_PlainNames::cleanup()
{
    window.reset();
    testhome::useHome(QString());
}

void tst_PlainNames::markupShownAsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a local picture") << "<img src='/some/local/file.png'>";
    // Rendered, this would read /dev/zero until memory runs out.
    QTest::newRow("an endless file") << "x <img src=\"/dev/zero\">";
    QTest::newRow("a wide table") << "<table width=3000><tr><td>lebar</td></tr></table>";
    QTest::newRow("angle brackets and ampersand") << "Rapat <Tim A> & co";
}

void tst_PlainNames::markupShownAsText()
{
    QFETCH(QString, name);
    const QDate date(2026, 6, 10);
    QDateTime now(date, QTime(9, 0));
    window->setClock([&now] { return now; });

    Event event;
    event.setNama(name);
    event.setTipeEvent(Event::Rerainan);
    event.setTipeLibur(Event::TidakLibur);
    event.setTanggalMasehi(date.day());
    event.setBulanMasehi(date.month());
    event.setTahunMasehi(date.year());
    QVERIFY(EventStore::instance().save(event));
    window->updateCurrent();

    // The grid's tool tip (the store's signal refreshed it).
    window->setActiveDate(date);
    CalendarBlock *cell = cellOf(window->grid(), date);
    QVERIFY(cell);
    QVERIFY(shownLines(cell->toolTip()).contains("- " + name));

    // The tray: its tool tip and the day's message.
    QVERIFY2(shownLines(window->trayToolTip()).contains(name), qPrintable(window->trayToolTip()));

    // The detail page's tool tip.
    const SdDate day = cell->date();
    window->showDay(day);
    QWidget *detail = window->pages()->widget(Calendar::DetailPageIndex);
    QCOMPARE(window->pages()->currentWidget(), detail);
    auto *number = detail->findChild<QLabel *>("dayNumber");
    QVERIFY(number);
    QVERIFY(shownLines(number->toolTip()).contains("- " + name));
    window->showMonth();

    // The question before deleting shows the name as plain text.
    window->showDayEvents(day);
    auto *page = qobject_cast<EventPage *>(window->pages()->widget(Calendar::EventPageIndex));
    QVERIFY(page);
    auto *table = page->findChild<QTableView *>("tableView");
    int row = -1;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (table->model()->index(r, 2).data().toString() == name)
            row = r;
    QVERIFY(row >= 0);
    table->setCurrentIndex(table->model()->index(row, 1));
    QString asked;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = box->text();
        format = box->textFormat();
        box->button(QMessageBox::No)->click();
    });
    QTest::mouseClick(page->findChild<QWidget *>("deleteButton"), Qt::LeftButton);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(asked, QStringLiteral("Hapus event '%1' ini?").arg(name));
}

void tst_PlainNames::formSaveMarksTheGrid()
{
    const QDate date(2026, 6, 11);
    window->setActiveDate(date);
    CalendarBlock *cell = cellOf(window->grid(), date);
    QVERIFY(cell);
    QVERIFY(!cell->hasNormalEventMark());

    // The form filled from that day, saved: the grid shows the mark, while
    // nothing has navigated back to it.
    auto *form = qobject_cast<EventAddEdit *>(window->pages()->widget(Calendar::EventFormIndex));
    QVERIFY(form);
    form->initCreateEvent(cell->date(), 0, window->pages()->widget(Calendar::EventPageIndex));
    form->findChild<QLineEdit *>("namaEdit")->setText(QStringLiteral("Rapat banjar"));
    QTest::mouseClick(form->findChild<QPushButton *>("saveButton"), Qt::LeftButton);
    cell = cellOf(window->grid(), date);
    QVERIFY(cell->hasNormalEventMark());
    QVERIFY(shownLines(cell->toolTip()).contains("- Rapat banjar"));
}

QTEST_MAIN(tst_PlainNames)
#include "tst_plainnames.moc"

// The Cari Dewasa page in the real window, offscreen, over a database in a
// temporary home: searching, opening a day, adding an event on it, the
// detail page's links, and the otonan saved as an event.

#include "tests/support/homedatabase.h"

#include "ui/calendar.h"
#include "ui/caridewasapage.h"
#include "ui/detailpage.h"
#include "ui/eventaddedit.h"

#include "storage/daysequence.h"
#include "storage/dbconnection.h"
#include "events/dewasafinder.h"
#include "storage/reckoner.h"
#include "texts/dewasaactivities.h"
#include "texts/names.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <memory>

class tst_CariDewasa : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void searchOpenAndAdd();
    void detailPageLinksToTheFinder();
    void otonanSavedAsEvent();
    void rangeStartsInTheMonthShown();
    void changedFormRetiresTheList();
    void clickOnEmptySpotStays();
    void emptyResultNamesTheFilter();
    void listedDayShowsBothSides();
    void columnsFollowTheFont();

private:
    CariDewasaPage *openFinder();
    template <typename T> T *child(const char *name) const
    {
        T *found = page->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }

    std::unique_ptr<testhome::HomeDatabase> db;
    std::unique_ptr<Calendar> window;
    CariDewasaPage *page = nullptr;
};

void tst_CariDewasa::init()
{
    db = std::make_unique<testhome::HomeDatabase>();
    QVERIFY(db->open());
    window = std::make_unique<Calendar>();
    window->show();
    page = window->findChild<CariDewasaPage *>();
    QVERIFY(page);
}

void tst_CariDewasa::cleanup()
{
    window.reset();
    db.reset();
}

CariDewasaPage *tst_CariDewasa::openFinder()
{
    // The window's Ctrl+F.
    QAction *find = nullptr;
    for (QAction *action : window->actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F))
            find = action;
    }
    if (!find)
        return nullptr;
    find->trigger();
    return window->pages()->currentWidget() == page ? page : nullptr;
}

void tst_CariDewasa::searchOpenAndAdd()
{
    QVERIFY(openFinder());
    // The default range: today and the next 90 days.
    QCOMPARE(child<QDateEdit>("from")->date(), window->todayDate());
    QCOMPARE(child<QDateEdit>("to")->date(), window->todayDate().addDays(90));

    const int activity = dewasaActivityIndex(QStringLiteral("dewa-yadnya"));
    auto *combo = child<QComboBox>("activity");
    combo->setCurrentIndex(combo->findData(activity));
    child<QDateEdit>("from")->setDate(QDate(2027, 1, 1));
    child<QDateEdit>("to")->setDate(QDate(2027, 3, 31));
    // Enter in the form searches.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Return);

    const QList<DewasaFinding> expected = DewasaFinder(activity).find(QDate(2027, 1, 1), QDate(2027, 3, 31));
    QVERIFY(expected.size() > 1);
    auto *results = child<QTreeWidget>("results");
    QCOMPARE(results->topLevelItemCount(), expected.size());
    // The second result: its advice, then Enter opens its day.
    results->setCurrentItem(results->topLevelItem(1));
    const QDate chosen = expected.at(1).day.date();
    const QString advice = child<QTextEdit>("advice")->toPlainText();
    for (int item : expected.at(1).good)
        QVERIFY2(advice.contains(dewasaName(item)), qPrintable(advice));
    QTest::keyClick(results, Qt::Key_Return);
    auto *detail = window->findChild<DetailPage *>();
    QCOMPARE(window->pages()->currentWidget(), detail);
    QCOMPARE(detail->shownDay().date(), chosen);

    // Escape goes back to the finder as it was left: the activity, the
    // list and its selection.
    QTest::keyClick(detail, Qt::Key_Escape);
    QCOMPARE(window->pages()->currentWidget(), page);
    QCOMPARE(combo->currentData().toInt(), activity);
    QCOMPARE(results->topLevelItemCount(), expected.size());
    QCOMPARE(results->currentItem(), results->topLevelItem(1));
    // The keys go to the list again: Enter reopens the day.
    QCOMPARE(page->focusWidget(), results);
    // So does a double-click on the detail page, after stepping a day on.
    QTest::keyClick(results, Qt::Key_Return);
    QCOMPARE(window->pages()->currentWidget(), detail);
    QTest::keyClick(detail, Qt::Key_Right);
    QTest::mouseDClick(detail, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(window->pages()->currentWidget(), page);
    QCOMPARE(results->currentItem(), results->topLevelItem(1));

    // "Tambah event" fills the form for that day.
    QTest::mouseClick(child<QPushButton>("addEvent"), Qt::LeftButton);
    auto *form = window->findChild<EventAddEdit *>();
    QCOMPARE(window->pages()->currentWidget(), form);
    QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("namaEdit"))->text(), dewasaActivityName(activity));
    QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("tahunMasehiEdit"))->text(), QString::number(chosen.year()));
    // Cancelling returns to the finder.
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    QCOMPARE(window->pages()->currentWidget(), page);

    // The foot line sends the reader to a priest.
    const QString foot = child<QLabel>("foot")->text();
    QVERIFY(foot.contains(QStringLiteral("sulinggih")) && foot.contains(QStringLiteral("pemangku")));

    // Escape from the list leaves for the month page.
    results->setFocus();
    QTest::keyClick(results, Qt::Key_Escape);
    QCOMPARE(window->pages()->currentIndex(), int(Calendar::MonthPage));
    // A day opened from the month goes back to the month, at that day.
    window->showDay(Reckoner::day(QDate(2027, 2, 10)));
    QCOMPARE(window->pages()->currentWidget(), detail);
    QTest::keyClick(detail, Qt::Key_Escape);
    QCOMPARE(window->pages()->currentIndex(), int(Calendar::MonthPage));
    QCOMPARE(window->activeDay(), QDate(2027, 2, 10));
}

void tst_CariDewasa::detailPageLinksToTheFinder()
{
    const int activity = dewasaActivityIndex(QStringLiteral("dewa-yadnya"));
    const QList<DewasaFinding> good = DewasaFinder(activity).find(QDate(2027, 1, 1), QDate(2027, 12, 31));
    QVERIFY(!good.isEmpty());
    const QDate day = good.first().day.date();
    auto *detail = window->findChild<DetailPage *>();
    detail->showDate(Reckoner::day(day));
    auto *links = detail->findChild<QLabel *>(QStringLiteral("dewasaLinks"));
    const QString link = QStringLiteral("activity:%1").arg(activity);
    QVERIFY2(links->text().contains(link), qPrintable(links->text()));
    emit links->linkActivated(link);
    QCOMPARE(window->pages()->currentWidget(), page);
    QCOMPARE(child<QComboBox>("activity")->currentData().toInt(), activity);
    QCOMPARE(child<QDateEdit>("from")->date(), day);
    // The day itself heads the list.
    QCOMPARE(page->findings().value(0).day.date(), day);
}

void tst_CariDewasa::otonanSavedAsEvent()
{
    QVERIFY(openFinder());
    page->showInnerPage(CariDewasaPage::OtonanPage);
    const QDate birth(2026, 12, 16);
    child<QLineEdit>("name")->setText(QStringLiteral("Ayu <b>Kadek</b>"));
    child<QDateEdit>("birth")->setDate(birth);
    QTest::mouseClick(child<QPushButton>("computeOtonan"), Qt::LeftButton);
    QCOMPARE(child<QLabel>("otonanName")->text(), QStringLiteral("Otonan Ayu <b>Kadek</b>: Buda Paing Wariga"));
    auto *list = child<QTreeWidget>("otonanList");
    QVERIFY(list->topLevelItemCount() > 0);
    // Today lies before the first otonan.
    QVERIFY(window->todayDate() < QDate(2027, 7, 14));
    QCOMPARE(list->topLevelItem(0)->data(1, Qt::UserRole).toDate(), QDate(2027, 7, 14));
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("ke-1"));
    // Enter on an otonan opens its day at the Baya Oton texts.
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Return);
    auto *detail = window->findChild<DetailPage *>();
    QCOMPARE(window->pages()->currentWidget(), detail);
    QCOMPARE(detail->shownDay().date(), QDate(2027, 7, 14));
    QCOMPARE(detail->findChild<QStackedWidget *>()->currentIndex(), 2);
    window->returnTo(page);

    QTest::mouseClick(child<QPushButton>("saveOtonan"), Qt::LeftButton);
    QList<Event> saved;
    for (const Event &event : DbConnection::allEvents()) {
        if (event.nama() == QStringLiteral("Otonan Ayu <b>Kadek</b>"))
            saved.append(event);
    }
    QCOMPARE(saved.size(), 1);
    // Ten years from the birth: the event falls on every 210th day, and
    // only there.
    DaySequence days;
    int otonan = 0;
    for (QDate d = birth; d < birth.addYears(10); d = d.addDays(1)) {
        const bool expected = birth.daysTo(d) % 210 == 0;
        QVERIFY2(saved.first().fallsOn(days.day(d)) == expected, qPrintable(d.toString(Qt::ISODate)));
        otonan += expected;
    }
    QCOMPARE(otonan, 18); // the birth and seventeen returns

    // A second click stores nothing more and says so.
    QTest::mouseClick(child<QPushButton>("saveOtonan"), Qt::LeftButton);
    int again = 0;
    for (const Event &event : DbConnection::allEvents())
        again += event.nama() == QStringLiteral("Otonan Ayu <b>Kadek</b>");
    QCOMPARE(again, 1);
    QVERIFY(child<QLabel>("otonanStatus")->text().contains(QStringLiteral("sudah tersimpan")));
}

void tst_CariDewasa::rangeStartsInTheMonthShown()
{
    // Looking at a month ahead, Ctrl+F searches from its first day.
    const QDate ahead = window->todayDate().addMonths(3);
    window->setActiveDate(ahead);
    window->showMonth();
    QVERIFY(openFinder());
    QCOMPARE(child<QDateEdit>("from")->date(), QDate(ahead.year(), ahead.month(), 1));
    // The list answers that range at once.
    for (const DewasaFinding &f : page->findings())
        QVERIFY(f.day.date() >= QDate(ahead.year(), ahead.month(), 1));
}

void tst_CariDewasa::changedFormRetiresTheList()
{
    QVERIFY(openFinder());
    auto *combo = child<QComboBox>("activity");
    combo->setCurrentIndex(combo->findData(dewasaActivityIndex(QStringLiteral("dewa-yadnya"))));
    child<QDateEdit>("from")->setDate(QDate(2027, 1, 1));
    child<QDateEdit>("to")->setDate(QDate(2027, 3, 31));
    QTest::mouseClick(child<QPushButton>("search"), Qt::LeftButton);
    auto *results = child<QTreeWidget>("results");
    QVERIFY(results->topLevelItemCount() > 0);
    // Another activity: the old list is gone and the page says why.
    combo->setCurrentIndex(combo->findData(dewasaActivityIndex(QStringLiteral("pitra-yadnya"))));
    QCOMPARE(results->topLevelItemCount(), 0);
    QVERIFY(page->findings().isEmpty());
    QVERIFY(child<QLabel>("summary")->text().contains(QStringLiteral("Cari")));
    QVERIFY(!child<QPushButton>("openDay")->isEnabled());
    // Ctrl+F again (back to the month, then the finder) answers its own range.
    window->showMonth();
    QVERIFY(openFinder());
    const QDate from = child<QDateEdit>("from")->date();
    for (const DewasaFinding &f : page->findings())
        QVERIFY(f.day.date() >= from);
    QCOMPARE(results->topLevelItemCount(), page->findings().size());
}

void tst_CariDewasa::clickOnEmptySpotStays()
{
    QVERIFY(openFinder());
    auto *stack = page->findChild<QStackedWidget *>();
    QVERIFY(stack);
    QCOMPARE(stack->currentIndex(), int(CariDewasaPage::DewasaPage));
    // A label of the form, and the empty space below the buttons.
    QLabel *label = nullptr;
    for (QLabel *l : stack->currentWidget()->findChildren<QLabel *>()) {
        if (l->text() == QStringLiteral("Kegiatan:"))
            label = l;
    }
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(stack->currentWidget(), Qt::LeftButton, {}, QPoint(2, stack->currentWidget()->height() - 2));
    // A slide takes half a second.
    QTest::qWait(800);
    QCOMPARE(stack->currentIndex(), int(CariDewasaPage::DewasaPage));
}

void tst_CariDewasa::emptyResultNamesTheFilter()
{
    QVERIFY(openFinder());
    auto *combo = child<QComboBox>("activity");
    combo->setCurrentIndex(combo->findData(dewasaActivityIndex(QStringLiteral("pawiwahan"))));
    // A week of 2027 in which no Saniscara is ever a wedding day (Saniscara
    // is very bad for weddings).
    child<QDateEdit>("from")->setDate(QDate(2027, 3, 14));
    child<QDateEdit>("to")->setDate(QDate(2027, 3, 20));
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        box->setChecked(box->text() == QStringLiteral("Saniscara"));
    QTest::mouseClick(child<QPushButton>("search"), Qt::LeftButton);
    QVERIFY(page->showsNearMisses());
    const QString summary = child<QLabel>("summary")->text();
    QVERIFY2(summary.contains(QStringLiteral("hanya Saniscara")), qPrintable(summary));
    // The nearest miss is shown with what it lacks.
    auto *results = child<QTreeWidget>("results");
    QCOMPARE(results->topLevelItemCount(), 1);
    QCOMPARE(results->topLevelItem(0)->data(0, Qt::UserRole).toDate(), QDate(2027, 3, 20));
    QVERIFY(results->topLevelItem(0)->text(3).contains(QStringLiteral("Saniscara")));
}

void tst_CariDewasa::listedDayShowsBothSides()
{
    QVERIFY(openFinder());
    auto *combo = child<QComboBox>("activity");
    combo->setCurrentIndex(combo->findData(dewasaActivityIndex(QStringLiteral("pawiwahan"))));
    child<QDateEdit>("from")->setDate(QDate(2027, 1, 1));
    child<QDateEdit>("to")->setDate(QDate(2027, 12, 31));
    QTest::mouseClick(child<QPushButton>("search"), Qt::LeftButton);
    QVERIFY(!page->showsNearMisses());
    auto *results = child<QTreeWidget>("results");
    QVERIFY(results->topLevelItemCount() > 0);
    for (int i = 0; i < results->topLevelItemCount(); ++i) {
        const DewasaFinding f = page->findings().at(i);
        results->setCurrentItem(results->topLevelItem(i));
        const QString advice = child<QTextEdit>("advice")->toPlainText();
        // Every factor, its side, and the rank.
        for (const char *factor : {"Wewaran", "Pawukon", "Tanggal", "Sasih", "Dewasa"})
            QVERIFY2(advice.contains(QLatin1String(factor)), qPrintable(advice));
        QVERIFY(advice.contains(QStringLiteral("peringkat %1").arg(f.rank)));
        QVERIFY(results->topLevelItem(i)->text(1).contains(QStringLiteral("ke-%1").arg(f.rank)));
        if (f.verdict.verdict == Verdict::Madya) {
            QVERIFY(advice.contains(QStringLiteral("caru dewasa")));
            QVERIFY(advice.contains(QStringLiteral("ala")));
        }
    }
}

void tst_CariDewasa::columnsFollowTheFont()
{
    QVERIFY(openFinder());
    child<QDateEdit>("from")->setDate(QDate(2027, 3, 1));
    child<QDateEdit>("to")->setDate(QDate(2027, 4, 30));
    auto *combo = child<QComboBox>("activity");
    combo->setCurrentIndex(combo->findData(dewasaActivityIndex(QStringLiteral("pawiwahan"))));
    QTest::mouseClick(child<QPushButton>("search"), Qt::LeftButton);
    auto *results = child<QTreeWidget>("results");
    QVERIFY(results->topLevelItemCount() > 0);
    // A large window: the page's fonts grow, the date column with them.
    window->resize(1400, 1300);
    QTest::qWait(100);
    QCoreApplication::processEvents();
    const QFontMetrics metrics(results->font());
    for (int i = 0; i < results->topLevelItemCount(); ++i) {
        const QString date = results->topLevelItem(i)->text(0);
        QVERIFY2(results->columnWidth(0) >= metrics.horizontalAdvance(date), qPrintable(date));
    }
}

QTEST_MAIN(tst_CariDewasa)
#include "tst_caridewasa.moc"

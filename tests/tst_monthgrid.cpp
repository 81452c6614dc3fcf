#include "ui/calendarblock.h"
#include "ui/daystable.h"
#include "tests/support/mouse.h"
#include "tests/support/recordinghost.h"
#include "tests/support/temphome.h"

#include "storage/dbconnection.h"
#include "eventrecord/event.h"
#include "texts/names.h"
#include "storage/reckoner.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_MonthGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void gridSpan_data();
    void gridSpan();
    void weekLabels_data();
    void weekLabels();
    void cellLook_data();
    void cellLook();
    void doubleDayColours_data();
    void doubleDayColours();
    void toolTipSections();
    void noEventsNoToolTip();
    void otonanHasItsOwnMark();
    void oneSelectionAfterTwoClicks();
    void doubleClickTargets();

private:
    CalendarBlock *cellOf(const QDate &day) const;

    QTemporaryDir home;
    RecordingHost *host = nullptr;
    DaysTable *table = nullptr;
};

void tst_MonthGrid::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    testhome::useHome(home.path());
    QVERIFY(DbConnection::instance().isOpen());
    host = new RecordingHost;
    table = new DaysTable(host, host);
    host->resize(529, 450);
    table->resize(host->size());
}

void tst_MonthGrid::cleanupTestCase()
{
    delete host;
    testhome::useHome(QString());
}

CalendarBlock *tst_MonthGrid::cellOf(const QDate &day) const
{
    for (CalendarBlock *cell : table->cells()) {
        if (cell->date().date() == day)
            return cell;
    }
    return nullptr;
}

void tst_MonthGrid::gridSpan_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    // 1 March 2011 is a Tuesday.
    QTest::newRow("March 2011") << QDate(2011, 3, 15) << QDate(2011, 2, 27) << QDate(2011, 4, 9);
    // 1 December 2013 is a Sunday: a whole week of November comes first.
    QTest::newRow("December 2013") << QDate(2013, 12, 1) << QDate(2013, 11, 24) << QDate(2014, 1, 4);
    QTest::newRow("January 2014") << QDate(2014, 1, 31) << QDate(2013, 12, 29) << QDate(2014, 2, 8);
}

void tst_MonthGrid::gridSpan()
{
    QFETCH(QDate, month);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    table->displayDate(month);
    const auto &cells = table->cells();
    QCOMPARE(cells.first()->date().date(), first);
    QCOMPARE(cells.last()->date().date(), last);
    for (int k = 0; k < cells.size(); ++k) {
        QCOMPARE(cells[k]->date().date(), first.addDays(k));
        QCOMPARE(cells[k]->isInMonth(), first.addDays(k).month() == month.month());
        QCOMPARE(cells[k]->dayNumberText(), QString::number(first.addDays(k).day()));
    }
    // Days outside the shown month are light gray, whatever they are.
    QCOMPARE(cells.first()->look().dayNumber, QColor(Qt::lightGray));
}

void tst_MonthGrid::weekLabels_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<int>("straddlingWeek");
    QTest::addColumn<int>("straddle");
    const int fromOldYear = int(WeekLabel::Straddle::FromOldYear);
    const int intoNewYear = int(WeekLabel::Straddle::IntoNewYear);
    // January 2014 begins on a Wednesday: its first week is December's 53rd.
    QTest::newRow("January 2014") << QDate(2014, 1, 1) << QStringList{"53 / 1", "2", "3", "4", "5", "6"} << 0
                                  << fromOldYear;
    // Sunday 29 December 2013 opens a week that is also week 1 of 2014.
    QTest::newRow("December 2013") << QDate(2013, 12, 1) << QStringList{"48", "49", "50", "51", "52", "53 / 1"}
                                   << 5 << intoNewYear;
    // 1 January 2011 is a Saturday, so Sunday 2 January opens week 2.
    QTest::newRow("March 2011") << QDate(2011, 3, 1) << QStringList{"10", "11", "12", "13", "14", "15"} << -1 << 0;
}

void tst_MonthGrid::weekLabels()
{
    QFETCH(QDate, month);
    QFETCH(QStringList, numbers);
    QFETCH(int, straddlingWeek);
    QFETCH(int, straddle);
    table->displayDate(month);
    const QDate start = table->cells().first()->date().date();
    for (int week = 0; week < DaysTable::WeekCount; ++week) {
        const SdDate sunday = table->cells()[week * 7]->date();
        QCOMPARE(sunday.date(), start.addDays(7 * week));
        const WeekLabel &label = table->grid().weeks()[week];
        QCOMPARE(label.wuku, wukuName(sunday.wuku()));
        QCOMPARE(label.numberText(), numbers[week]);
        QCOMPARE(int(label.straddle), week == straddlingWeek ? straddle : 0);
    }
}

void tst_MonthGrid::cellLook_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QColor>("dayNumber");
    QTest::addColumn<QColor>("waraNames");
    QTest::addColumn<QColor>("parentheses");
    QTest::addColumn<QColor>("moon");
    const QColor red(Qt::red), black(Qt::black), gray(Qt::lightGray), none;
    QTest::newRow("Sunday") << QDate(2026, 12, 1) << QDate(2026, 12, 6) << red << red << none << none;
    // Nyepi is a national holiday: only the day number turns red.
    QTest::newRow("Nyepi, national holiday") << QDate(2026, 3, 1) << QDate(2026, 3, 19) << red << black << none << none;
    // Galungan is a local holiday: red parentheses around a black number.
    QTest::newRow("Galungan, local holiday") << QDate(2026, 6, 1) << QDate(2026, 6, 17) << black << black << red << none;
    QTest::newRow("purnama") << QDate(2026, 12, 1) << QDate(2026, 12, 23) << black << black << none << red;
    QTest::newRow("tilem") << QDate(2026, 12, 1) << QDate(2026, 12, 9) << black << black << none << black;
    QTest::newRow("tilem outside the month") << QDate(2026, 12, 1) << QDate(2027, 1, 7) << gray << gray << none << gray;
}

void tst_MonthGrid::cellLook()
{
    QFETCH(QDate, shown);
    QFETCH(QDate, day);
    table->displayDate(shown);
    CalendarBlock *cell = cellOf(day);
    QVERIFY(cell);
    const CellLook look = cell->look();
    QTEST(look.dayNumber, "dayNumber");
    QTEST(look.waraNames, "waraNames");
    QTEST(look.parentheses, "parentheses");
    QTEST(look.moon, "moon");

    // What the rules say is what reaches the screen: the centre of the day
    // number carries its colour.
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    const QImage image = table->grab(cell->geometry()).toImage();
    bool found = false;
    for (int x = 0; x < image.width() && !found; ++x) {
        for (int y = image.height() / 3; y < 2 * image.height() / 3 && !found; ++y)
            found = image.pixelColor(x, y) == look.dayNumber;
    }
    QVERIFY2(found, qPrintable(day.toString(Qt::ISODate)));
}

void tst_MonthGrid::doubleDayColours_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QColor>("firstColour");
    QTest::addColumn<QColor>("secondColour");
    // Penanggal numbers are red, panglong numbers black.
    QTest::newRow("panglong 15 / penanggal 1") << QDate(2020, 3, 24) << 15 << 1 << QColor(Qt::black) << QColor(Qt::red);
    QTest::newRow("penanggal 6 / 7") << QDate(2026, 12, 15) << 6 << 7 << QColor(Qt::red) << QColor(Qt::red);
}

void tst_MonthGrid::doubleDayColours()
{
    QFETCH(QDate, day);
    table->displayDate(day);
    CalendarBlock *cell = cellOf(day);
    QVERIFY(cell);
    QTEST(cell->date().sasihDay(), "first");
    QTEST(cell->date().sasihDay2(), "second");
    QTEST(cell->look().lunarDay, "firstColour");
    QTEST(cell->look().secondLunarDay, "secondColour");
}

void tst_MonthGrid::toolTipSections()
{
    // Galungan (a rerainan) gets a memo and a normal event of the user's.
    const QDate day(2026, 6, 17);
    for (int tipe : {Event::Memo, Event::Normal}) {
        Event event;
        event.setNama(tipe == Event::Memo ? "Bayar iuran banjar" : "Ulang tahun $tahun");
        event.setTipeEvent(tipe);
        event.setTipeLibur(Event::TidakLibur);
        event.setTanggalMasehi(day.day());
        event.setBulanMasehi(day.month());
        event.setTahunMasehi(day.year());
        QVERIFY(DbConnection::saveEvent(event));
    }
    table->displayDate(day);
    CalendarBlock *cell = cellOf(day);
    QVERIFY(cell);
    QVERIFY(cell->hasRerainanMark() && cell->hasMemoMark() && cell->hasNormalEventMark());
    const QString tip = cell->toolTip();
    QVERIFY2(tip.startsWith("<b>Rerainan/Hari Raya:</b><br>- "), qPrintable(tip));
    QVERIFY(tip.contains("- Hari Raya Galungan<br>"));
    const int memo = tip.indexOf("<b>Memo:</b><br>- Bayar iuran banjar<br>");
    const int normal = tip.indexOf("<b>Acara Biasa:</b><br>- Ulang tahun 2026");
    QVERIFY(memo > 0);
    QVERIFY(normal > memo);
    QVERIFY(tip.endsWith("- Ulang tahun 2026"));
}

void tst_MonthGrid::otonanHasItsOwnMark()
{
    // An otonan as "Simpan sebagai event" stores it: born Buda (urip 7)
    // Paing (9) Wariga (wuku 6), 16 December 2026; it returns on 14 July 2027.
    Event otonan;
    otonan.setNama("Otonan Wayan");
    otonan.setTipeEvent(Event::Normal);
    otonan.setTipeLibur(Event::TidakLibur);
    otonan.setSaptaWara(7);
    otonan.setPancaWara(9);
    otonan.setWuku(6);
    QVERIFY(DbConnection::saveEvent(otonan));
    table->displayDate(QDate(2027, 7, 1));
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    const QColor orange(230, 120, 0);
    const auto marked = [&](const QDate &day) {
        CalendarBlock *cell = cellOf(day);
        const QImage image = table->grab(cell->geometry()).toImage();
        for (int x = image.width() / 2; x < image.width(); ++x) {
            for (int y = 0; y < image.height() / 2; ++y) {
                if (image.pixelColor(x, y) == orange)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(marked(QDate(2027, 7, 14)));
    QVERIFY(!marked(QDate(2027, 7, 13)));
    QVERIFY(!marked(QDate(2027, 7, 15)));
}

void tst_MonthGrid::noEventsNoToolTip()
{
    // 1 December 2026 has no event, not even a placeholder-only one.
    const QDate day(2026, 12, 1);
    table->displayDate(day);
    CalendarBlock *cell = cellOf(day);
    QVERIFY(cell);
    QCOMPARE(cell->toolTip(), QString());
    QVERIFY(!cell->hasRerainanMark() && !cell->hasMemoMark() && !cell->hasNormalEventMark());
    QVERIFY(!cell->look().parentheses.isValid());
}

void tst_MonthGrid::oneSelectionAfterTwoClicks()
{
    table->displayDate(QDate(2026, 12, 1));
    const auto click = [](CalendarBlock *cell) {
        testui::mouse(cell, QEvent::MouseButtonPress, QPoint(5, 5));
        testui::mouse(cell, QEvent::MouseButtonRelease, QPoint(5, 5));
    };
    click(table->cells()[10]);
    click(table->cells()[20]);
    int selected = 0;
    for (const CalendarBlock *cell : table->cells())
        selected += cell->isSelected();
    QCOMPARE(selected, 1);
    QVERIFY(table->cells()[20]->isSelected());
    QCOMPARE(table->selectedDate(), table->cells()[20]->date().date());

    // A press that wanders is a drag, not a click.
    CalendarBlock *cell = table->cells()[30];
    testui::mouse(cell, QEvent::MouseButtonPress, QPoint(5, 5));
    for (int i = 0; i < 3; ++i)
        testui::mouse(cell, QEvent::MouseMove, QPoint(6 + i, 5));
    testui::mouse(cell, QEvent::MouseButtonRelease, QPoint(9, 5));
    QVERIFY(!cell->isSelected());

    table->selectDate(2026, 12, 24);
    QCOMPARE(table->selectedDate(), QDate(2026, 12, 24));
}

void tst_MonthGrid::doubleClickTargets()
{
    table->displayDate(QDate(2026, 12, 1));
    host->calls.clear();
    CalendarBlock *cell = cellOf(QDate(2026, 12, 23));
    testui::mouse(cell, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton);
    testui::mouse(cell, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(host->calls, QStringList({"showDay 2026-12-23", "showDayEvents 2026-12-23"}));
}

QTEST_MAIN(tst_MonthGrid)
#include "tst_monthgrid.moc"

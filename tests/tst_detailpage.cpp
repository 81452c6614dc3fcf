#include "ui/animatedstackedwidget.h"
#include "tests/support/indonesiannames.h"
#include "ui/button.h"
#include "engine/dayattributes.h"
#include "storage/dbconnection.h"
#include "texts/descriptions.h"
#include "ui/detailpage.h"
#include "ui/detailtexts.h"
#include "engine/dewasa.h"
#include "eventrecord/event.h"
#include "ui/labeldetail.h"
#include "tests/support/mouse.h"
#include "texts/names.h"
#include "ui/pagehost.h"
#include "ui/pagetabs.h"
#include "tests/support/pivots.h"
#include "tests/support/recordinghost.h"
#include "tests/support/temphome.h"
#include "storage/reckoner.h"

#include <QLabel>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace {

constexpr int Redite = 5; // sapta wara urip
constexpr int Paing = 9;  // panca wara urip

// A Tuesday (Anggara), neither purnama nor tilem (checked where it matters).
const QDate PlainDay(2026, 3, 10);

SdDate dayOf(const QDate &date)
{
    return Reckoner::day(date);
}

// The first day of [first, last] the predicate accepts; a null date if none.
QDate findDay(const QDate &first, const QDate &last, const std::function<bool(const SdDate &)> &accept)
{
    for (QDate d = first; d <= last; d = d.addDays(1))
        if (accept(dayOf(d)))
            return d;
    return QDate();
}

// Strongly red pixels inside `area` of the page.
int redPixels(QWidget *page, const QRect &area)
{
    const QImage image = page->grab().toImage();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                ++count;
        }
    return count;
}

// Pixels of `area` that differ from its top-left corner.
int paintedPixels(QWidget *page, const QRect &area)
{
    const QImage image = page->grab().toImage();
    const QRgb background = image.pixel(area.topLeft());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != background;
    return count;
}

// With SD_SCREENSHOTS set to a folder, the page as a user sees it.
void saveShot(QWidget *page, const QString &name)
{
    const QString dir = qEnvironmentVariable("SD_SCREENSHOTS");
    if (!dir.isEmpty())
        page->grab().save(QStringLiteral("%1/%2.png").arg(dir, name));
}

Event gregorianEvent(const QString &name, int tipeEvent, int tipeLibur, const QDate &date)
{
    Event e;
    e.setNama(name);
    e.setTipeEvent(tipeEvent);
    e.setTipeLibur(tipeLibur);
    e.setTanggalMasehi(date.day());
    e.setBulanMasehi(date.month());
    return e;
}

} // namespace

class tst_DetailPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void dayWithoutEvents();
    void eventMarks_data();
    void eventMarks();
    void localHolidayDrawsParentheses();
    void eventsThatDoNotFallOnTheDayAreLeftOut();
    void stepsAcrossYears_data();
    void stepsAcrossYears();
    void doubleDayShowsBothNumbers_data();
    void doubleDayShowsBothNumbers();
    void dewasaEmptyWhenNothingApplies();
    void dewasaMonthWideItemsFirst_data();
    void dewasaMonthWideItemsFirst();
    void dewasaItemsMarkedWithTheirActivities();
    void reditePaing();
    void toolTipsFromDescriptionTables();
    void weekdayAndMonth();
    void returnsToMonthAtShownDay_data();
    void returnsToMonthAtShownDay();
    void tabsChooseInnerPages();
    void fontsFollowPageSize_data();
    void fontsFollowPageSize();

private:
    void show(const QDate &date)
    {
        page->showDate(dayOf(date));
        settle();
    }
    // New texts resize labels; the nested layouts follow one after another.
    static void settle() { QTest::qWait(10); }
    template<typename T>
    T *child(const QString &name) const
    {
        T *w = page->findChild<T *>(name);
        if (!w)
            qFatal("no child %s", qPrintable(name));
        return w;
    }
    QString valueOf(const char *caption) const { return child<LabelDetail>(caption)->text(); }

    QTemporaryDir home;
    RecordingHost *host = nullptr;
    DetailPage *page = nullptr;
};

void tst_DetailPage::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Indonesian));
    QVERIFY(home.isValid());
    testhome::useHome(home.path());
    QVERIFY(DbConnection::instance().isOpen());
}

void tst_DetailPage::init()
{
    // Each test stores only the events it needs.
    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("DELETE FROM Events")));
    host = new RecordingHost;
    host->resize(529, 563);
    page = new DetailPage(host, host);
    page->setGeometry(10, 30, 509, 523);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
}

void tst_DetailPage::cleanup()
{
    delete host;
    host = nullptr;
    page = nullptr;
}

void tst_DetailPage::cleanupTestCase()
{
    testhome::useHome(QString());
}

void tst_DetailPage::dayWithoutEvents()
{
    const QDate date = PlainDay;
    QVERIFY(!dayOf(date).isPurnama() && !dayOf(date).isTilem());
    show(date);
    auto *number = child<QLabel>("dayNumber");
    QCOMPARE(number->text(), QStringLiteral("10"));
    QCOMPARE(number->toolTip(), QString());
    QCOMPARE(number->styleSheet(), QString());
    const DetailPage::EventMarks marks = page->eventMarks();
    QVERIFY(!marks.normalEvent && !marks.memo && !marks.rerainan && !marks.localHoliday
            && !marks.nationalHoliday);
    QCOMPARE(redPixels(page, number->geometry()), 0);
    QCOMPARE(paintedPixels(page, child<QWidget>("marks")->geometry()), 0);
}

void tst_DetailPage::eventMarks_data()
{
    QTest::addColumn<QList<int>>("types");  // tipeEvent of each stored event
    QTest::addColumn<QList<int>>("libur");  // tipeLibur of each
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("icons");

    QTest::newRow("normal event: full stop")
        << QList<int>{Event::Normal} << QList<int>{Event::TidakLibur} << "10."
        << "<b>Acara Biasa:</b><br>- E0" << false << false;
    QTest::newRow("memo: icon, no full stop")
        << QList<int>{Event::Memo} << QList<int>{Event::TidakLibur} << "10"
        << "<b>Memo:</b><br>- E0" << false << true;
    QTest::newRow("rerainan: icon")
        << QList<int>{Event::Rerainan} << QList<int>{Event::TidakLibur} << "10"
        << "<b>Rerainan/Hari Raya:</b><br>- E0" << false << true;
    QTest::newRow("national holiday: red")
        << QList<int>{Event::Normal} << QList<int>{Event::LiburNasional} << "10."
        << "<b>Acara Biasa:</b><br>- E0" << true << false;
    // Rerainan first, then memo, then normal, whatever the stored order.
    QTest::newRow("all three kinds, tool tip order")
        << QList<int>{Event::Normal, Event::Memo, Event::Rerainan, Event::Normal}
        << QList<int>{1, 1, 1, 1} << "10."
        << "<b>Rerainan/Hari Raya:</b><br>- E2<br><b>Memo:</b><br>- E1<br>"
           "<b>Acara Biasa:</b><br>- E0<br>- E3"
        << false << true;
}

void tst_DetailPage::eventMarks()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, libur);
    QFETCH(QString, number);
    QFETCH(QString, toolTip);
    QFETCH(bool, red);
    QFETCH(bool, icons);

    const QDate date = PlainDay;
    for (int i = 0; i < types.size(); ++i)
        QVERIFY(DbConnection::saveEvent(gregorianEvent(QStringLiteral("E%1").arg(i), types[i], libur[i], date)));
    show(date);
    auto *label = child<QLabel>("dayNumber");
    QCOMPARE(label->text(), number);
    QCOMPARE(label->toolTip(), toolTip);
    QCOMPARE(label->styleSheet().contains("red"), red);
    QCOMPARE(child<QLabel>("weekday")->styleSheet().contains("red"), red);
    QCOMPARE(paintedPixels(page, child<QWidget>("marks")->geometry()) > 0, icons);
    QCOMPARE(redPixels(page, label->geometry()) > 0, red);
    saveShot(page, QStringLiteral("detail-marks-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
}

void tst_DetailPage::localHolidayDrawsParentheses()
{
    const QDate date = PlainDay;
    QVERIFY(DbConnection::saveEvent(gregorianEvent("Libur daerah $tahun", Event::Normal, Event::LiburLokal, date)));
    show(date);
    auto *label = child<QLabel>("dayNumber");
    QVERIFY(page->eventMarks().localHoliday);
    QCOMPARE(label->styleSheet(), QString()); // the number itself stays black
    QCOMPARE(label->toolTip(), QStringLiteral("<b>Acara Biasa:</b><br>- Libur daerah 2026"));

    // Red on both sides of the number, none over it.
    const QRect area = label->geometry();
    const QFontMetrics metrics(label->font());
    const int half = metrics.horizontalAdvance(label->text()) / 2;
    const int centre = area.center().x();
    QRect left = area, middle = area, right = area;
    left.setRight(centre - half - 1);
    middle.setLeft(centre - half + 1);
    middle.setRight(centre + half - 1);
    right.setLeft(centre + half + 1);
    QVERIFY(redPixels(page, left) > 0);
    QVERIFY(redPixels(page, right) > 0);
    QCOMPARE(redPixels(page, middle), 0);
    saveShot(page, QStringLiteral("detail-local-holiday"));

    // The next day has no event: the parentheses go.
    page->gotoNextDate();
    settle();
    QVERIFY(!page->eventMarks().localHoliday);
    QCOMPARE(redPixels(page, area), 0);
}

void tst_DetailPage::eventsThatDoNotFallOnTheDayAreLeftOut()
{
    // The day query pre-selects on the Gregorian date; the weekday criterion
    // rules this one out (PlainDay is Anggara, urip 3, not Redite).
    const QDate date = PlainDay;
    Event e = gregorianEvent("Bukan hari ini", Event::Rerainan, Event::LiburNasional, date);
    e.setSaptaWara(Redite);
    QVERIFY(DbConnection::saveEvent(e));
    show(date);
    QCOMPARE(child<QLabel>("dayNumber")->toolTip(), QString());
    QVERIFY(!page->eventMarks().rerainan && !page->eventMarks().nationalHoliday);
}

void tst_DetailPage::stepsAcrossYears_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("button back over new year") << QDate(2026, 1, 1) << "prev" << QDate(2025, 12, 31);
    QTest::newRow("Left key back over new year") << QDate(2026, 1, 1) << "Left" << QDate(2025, 12, 31);
    QTest::newRow("button on over new year") << QDate(2025, 12, 31) << "next" << QDate(2026, 1, 1);
    QTest::newRow("Right key on over new year") << QDate(2025, 12, 31) << "Right" << QDate(2026, 1, 1);
    QTest::newRow("back over a month end") << QDate(2026, 3, 1) << "prev" << QDate(2026, 2, 28);
}

void tst_DetailPage::stepsAcrossYears()
{
    QFETCH(QDate, start);
    QFETCH(QString, how);
    QFETCH(QDate, expected);

    show(start);
    if (how == "prev")
        QTest::mouseClick(child<Button>("prevDate"), Qt::LeftButton);
    else if (how == "next")
        QTest::mouseClick(child<Button>("nextDate"), Qt::LeftButton);
    else
        QTest::keyClick(page, how == "Left" ? Qt::Key_Left : Qt::Key_Right);

    const SdDate shown = page->shownDay();
    QCOMPARE(shown.date(), expected);
    QCOMPARE(shown.pawukonPivot().year(), expected.year());

    // The same day reckoned from its own year's pivots, away from the
    // database and the reckoner.
    testpivots::PivotChain chain(expected.year(), expected.year());
    const SdDate own = chain.day(expected);
    QCOMPARE(shown.pawukonDay(), own.pawukonDay());
    QCOMPARE(shown.sasihDay(), own.sasihDay());
    QCOMPARE(shown.isPenanggal(), own.isPenanggal());
    QCOMPARE(shown.sasihDay2(), own.sasihDay2());
    QCOMPARE(shown.sasihMonth(), own.sasihMonth());
    QCOMPARE(shown.sasihYear(), own.sasihYear());
    QVERIFY(child<QLabel>("lunar")->text().contains(QStringLiteral("&Ccedil;aka %1").arg(own.sasihYear())));
    QCOMPARE(child<QLabel>("dayNumber")->text(), QString::number(expected.day()));
    QCOMPARE(child<QLabel>("monthYear")->text(),
             QStringLiteral("%1 %2").arg(indonesianMonth(expected.month())).arg(expected.year()));
}

void tst_DetailPage::doubleDayShowsBothNumbers_data()
{
    QTest::addColumn<bool>("penanggal2");
    QTest::addColumn<QString>("colour");
    QTest::newRow("second day penanggal: red") << true << "red";
    QTest::newRow("second day panglong: black") << false << "black";
}

void tst_DetailPage::doubleDayShowsBothNumbers()
{
    QFETCH(bool, penanggal2);
    QFETCH(QString, colour);

    const QDate date = findDay(QDate(2026, 1, 1), QDate(2027, 12, 31), [&](const SdDate &d) {
        return d.hasSecondLunarDay() && d.isPenanggal2() == penanggal2;
    });
    QVERIFY(date.isValid());
    const SdDate day = dayOf(date);
    show(date);
    const QString text = child<QLabel>("lunar")->text();
    QVERIFY2(text.contains(QStringLiteral("%1/<font color=\"%2\">%3")
                               .arg(day.sasihDay())
                               .arg(colour)
                               .arg(day.sasihDay2())),
             qPrintable(text));
    QVERIFY(text.startsWith(day.isPenanggal() ? "Penanggal " : "Panglong "));
    const int month = day.sasihMonth2() >= 1 ? day.sasihMonth2() : day.sasihMonth();
    QVERIFY2(text.contains(QStringLiteral(" - Sasih %1 - ").arg(sasihName(month))), qPrintable(text));
    QVERIFY(child<QLabel>("lunar")->styleSheet().contains(day.isPenanggal() ? "red" : "black"));
}

void tst_DetailPage::dewasaEmptyWhenNothingApplies()
{
    // Every reckoned day has some item (none without one from 1950 to
    // 2100), so the empty case is a day without a reckoning.
    const SdDate unreckoned;
    QVERIFY(dewasaItems(unreckoned).isEmpty());
    QCOMPARE(dewasaHtml(unreckoned), QString());

    // The page replaces the list on every day, never adds to it.
    show(PlainDay);
    const QString first = child<QTextEdit>("dewasa")->toPlainText();
    show(QDate(2026, 3, 11));
    QTextDocument alone;
    alone.setHtml(dewasaHtml(dayOf(QDate(2026, 3, 11))));
    QCOMPARE(child<QTextEdit>("dewasa")->toPlainText(), alone.toPlainText());
    QVERIFY(!first.isEmpty() && first != alone.toPlainText());
}

void tst_DetailPage::dewasaItemsMarkedWithTheirActivities()
{
    // 19 March 2027 is Sukra Kliwon (Galungan, Buda Kliwon Dungulan, fell
    // on 13 January): Kala Gotongan, whose advice warns against weddings.
    show(QDate(2027, 3, 19));
    const QString text = child<QTextEdit>("dewasa")->toPlainText();
    const QString heading = dewasaName(80) + " [ala]";
    QVERIFY2(text.contains(heading), qPrintable(text));
    const QString after = text.mid(text.indexOf(heading));
    const QString tie = after.section(QLatin1Char('\n'), 2, 2);
    QVERIFY2(tie.startsWith("Tidak baik untuk: ") && tie.contains("Pawiwahan"), qPrintable(tie));
}

void tst_DetailPage::dewasaMonthWideItemsFirst_data()
{
    QTest::addColumn<int>("monthWide");
    // No day from 1950 to 2100 has both, so each leads on its own.
    QTest::newRow("sasih anglawean") << DewasaSasihAnglawean;
    QTest::newRow("wulan tanpa sirah") << DewasaWulanTanpaSirah;
}

void tst_DetailPage::dewasaMonthWideItemsFirst()
{
    QFETCH(int, monthWide);
    const QDate date = findDay(QDate(2011, 1, 1), QDate(2030, 12, 31), [&](const SdDate &d) {
        return (monthWide == DewasaSasihAnglawean ? d.isSasihAnglawean() : d.isWulanTanpaSirah())
               && !dewasaItems(d).isEmpty();
    });
    QVERIFY(date.isValid());
    const SdDate day = dayOf(date);
    show(date);

    QString expected = dewasaItemHtml(monthWide) + "<br>";
    const QList<int> items = dewasaItems(day);
    for (int item : items)
        expected += dewasaItemHtml(item) + "<br>";
    QCOMPARE(dewasaHtml(day), expected);
    QTextDocument reference;
    reference.setHtml(expected);
    QCOMPARE(child<QTextEdit>("dewasa")->toPlainText().trimmed(), reference.toPlainText().trimmed());
    QVERIFY(child<QTextEdit>("dewasa")->toPlainText().startsWith(dewasaName(monthWide)));
}

void tst_DetailPage::reditePaing()
{
    const QDate date = findDay(QDate(2026, 1, 1), QDate(2026, 3, 1), [](const SdDate &d) {
        return d.saptaWara() == Redite && d.pancaWara() == Paing;
    });
    QVERIFY(date.isValid());
    show(date);
    QCOMPARE(valueOf("Urip (Saptawara + Pancawara)"), QStringLiteral("5 + 9 = 14"));
    QCOMPARE(child<QLabel>("bayaOtonTitle")->text(), QStringLiteral("Baya Oton Redite Paing"));
    QTextDocument reference;
    reference.setHtml("<b>Baya Panca Wara</b><br>" + otonanPancaWara(Paing) + "<br><br><b>Baya Sapta Wara</b><br>"
                      + otonanSaptaWara(Redite) + "<br><br><b>Mantram Baya Oton</b><br><i>" + bayaOtonMantra()
                      + "</i>");
    QCOMPARE(child<QTextEdit>("bayaOton")->toPlainText(), reference.toPlainText());
    QVERIFY(!otonanPancaWara(Paing).isEmpty() && !bayaOtonMantra().isEmpty());
}

void tst_DetailPage::toolTipsFromDescriptionTables()
{
    const QDate date(2026, 8, 17);
    const SdDate d = dayOf(date);
    show(date);

    const int codes[] = {d.ekaWara(), d.dwiWara(), d.triWara(), d.caturWara(), d.pancaWara(),
                         d.sadWara(), d.saptaWara(), d.astaWara(), d.sangaWara(), d.dasaWara()};
    const QString names[] = {ekaWaraName(codes[0]), dwiWaraName(codes[1]), triWaraName(codes[2]),
                             caturWaraName(codes[3]), pancaWaraName(codes[4]), sadWaraName(codes[5]),
                             saptaWaraName(codes[6]), astaWaraName(codes[7]), sangaWaraName(codes[8]),
                             dasaWaraName(codes[9])};
    const char *prefixes[] = {"Eka Wara ", "Dwi Wara ", "Tri Wara ", "Catur Wara ", "Panca Wara ",
                              "Sad Wara ", "Sapta Wara ", "Asta Wara ", "Sanga Wara ", "Dasa Wara "};
    for (int i = 0; i < 10; ++i) {
        auto *label = child<LabelDetail>(QStringLiteral("wewaran%1").arg(i));
        QCOMPARE(label->text(), prefixes[i] + names[i]);
        QCOMPARE(label->toolTip(), wewaranDescription(i, codes[i]));
        QVERIFY(!label->toolTip().isEmpty() && label->toolTip() != " - ");
    }

    struct Expected
    {
        const char *caption;
        QString value;
        QString toolTip;
    };
    const Expected attributes[] = {
        {"Ingkel", ingkelName(ingkel(d)), ingkelDescription(ingkel(d))},
        {"Wuku", wukuName(d.wuku()), wukuDescription(d.wuku())},
        {"Bhatara/Bhatari", wukuDeityName(d.wuku()), QString()},
        {"Jejepan", jejepanName(jejepan(d)), jejepanDescription(jejepan(d))},
        {"Watek Madya - Alit", watekMadyaName(watekMadya(d)) + " - " + watekAlitName(watekAlit(d)),
         watekMadyaDescription(watekMadya(d)) + " - " + watekAlitDescription(watekAlit(d))},
        {"Lintang", lintangName(lintang(d)), lintangDescription(lintang(d))},
        {"Pancasuda", pancasudaName(pancasuda(d)), pancasudaDescription(pancasuda(d))},
        {"Pangarasan", pangarasanName(pangarasan(d)), pangarasanDescription(pangarasan(d))},
        {"Rakam", rakamName(rakam(d)), rakamDescription(rakam(d))},
        {"Zodiak", zodiakName(zodiak(d)), zodiakDescription(zodiak(d))},
        {"Eka Jala Rsi", ekaJalaRsiName(ekaJalaRsi(d)), ekaJalaRsiMeaning(ekaJalaRsi(d))},
        {"Urip (Saptawara + Pancawara)",
         QStringLiteral("%1 + %2 = %3").arg(d.saptaWara()).arg(d.pancaWara()).arg(d.urip()), QString()},
    };
    QStringList captions;
    for (QLabel *label : page->findChildren<QLabel *>())
        captions << label->text();
    for (const Expected &row : attributes) {
        QVERIFY2(captions.contains(row.caption), row.caption);
        auto *label = child<LabelDetail>(row.caption);
        QCOMPARE(label->text(), row.value);
        QCOMPARE(label->toolTip(), row.toolTip);
        QVERIFY2(row.value != " - ", row.caption);
    }
    QVERIFY(captions.contains("Wewaran"));
}

void tst_DetailPage::weekdayAndMonth()
{
    // 15 March 2026 is a Sunday, a holiday weekday; the 16th is not.
    page->setHolidayWeekdays({7});
    show(QDate(2026, 3, 15));
    auto *weekday = child<QLabel>("weekday");
    QCOMPARE(weekday->text(), QStringLiteral("Redite - Minggu"));
    QCOMPARE(child<QLabel>("monthYear")->text(), QStringLiteral("Maret 2026"));
    QVERIFY(weekday->styleSheet().contains("red"));
    QVERIFY(child<QLabel>("dayNumber")->styleSheet().contains("red"));
    page->gotoNextDate();
    QCOMPARE(weekday->text(), QStringLiteral("Soma - Senin"));
    QCOMPARE(weekday->styleSheet(), QString());
    QCOMPARE(child<QLabel>("dayNumber")->styleSheet(), QString());
}

void tst_DetailPage::returnsToMonthAtShownDay_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("double-click") << false;
    QTest::newRow("Escape") << true;
}

void tst_DetailPage::returnsToMonthAtShownDay()
{
    QFETCH(bool, escape);
    show(QDate(2026, 2, 28));
    page->gotoNextDate();
    host->calls.clear();
    if (escape) {
        QTest::keyClick(page, Qt::Key_Escape);
    } else {
        // On the header: the label passes the double-click on to the page.
        QWidget *month = child<QLabel>("monthYear");
        testui::mouse(month, QEvent::MouseButtonDblClick, month->rect().center());
    }
    QCOMPARE(host->calls, QStringList({"setActiveDate 2026-03-01", "showMonth"}));
}

void tst_DetailPage::tabsChooseInnerPages()
{
    show(PlainDay);
    auto *stack = page->findChild<AnimatedStackedWidget *>();
    auto *tabs = page->findChild<PageTabs *>();
    QVERIFY(stack && tabs);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(tabs->tab(0)->text(), QStringLiteral("Wewaran"));
    QCOMPARE(tabs->tab(1)->text(), QStringLiteral("Ala Ayuning Dewasa"));
    QCOMPARE(tabs->tab(2)->text(), QStringLiteral("Baya Oton"));

    QTest::mouseClick(tabs->tab(2), Qt::LeftButton);
    QCOMPARE(tabs->marked(), 2);
    QTRY_COMPARE(stack->currentIndex(), 2);
    QTRY_COMPARE(stack->pos().x(), 0); // slid back in
    QVERIFY(stack->currentWidget()->isAncestorOf(child<QTextEdit>("bayaOton")));

    QTest::mouseClick(tabs->tab(1), Qt::LeftButton);
    QTRY_COMPARE(stack->currentIndex(), 1);
    QVERIFY(stack->currentWidget()->isAncestorOf(child<QTextEdit>("dewasa")));
    QTRY_COMPARE(stack->pos().x(), 0);

    page->resetToFirstSubPage();
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(tabs->marked(), 0);
}

void tst_DetailPage::fontsFollowPageSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("default window") << QSize(509, 523);
    QTest::newRow("maximised") << QSize(1200, 1000);
}

void tst_DetailPage::fontsFollowPageSize()
{
    QFETCH(QSize, size);
    host->resize(size + QSize(20, 40));
    page->resize(size);
    // The longest lunar label (a double day over a month change), and the
    // longest month name with a two-digit day in parentheses and both icons.
    const QDate doubleDay = findDay(QDate(2025, 1, 1), QDate(2030, 12, 31), [](const SdDate &d) {
        return d.hasSecondLunarDay() && d.sasihMonth2() >= 1;
    });
    QVERIFY(doubleDay.isValid());
    const QDate september(2026, 9, 28);
    for (int type : {Event::Normal, Event::Memo, Event::Rerainan})
        QVERIFY(DbConnection::saveEvent(gregorianEvent("E", type, Event::LiburLokal, september)));

    for (const QDate &date : {doubleDay, september}) {
        show(date);
        const int valuePx = child<LabelDetail>("Wuku")->font().pixelSize();
        QVERIFY(valuePx >= 12);
        QVERIFY(valuePx >= size.height() / 45);
        QVERIFY(child<QLabel>("dayNumber")->font().pixelSize() > 3 * valuePx);

        // Nothing a user reads is cut off or squeezed under its minimum.
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(page) || label->text().isEmpty() || qobject_cast<Button *>(label))
                continue;
            const QString what = label->text().left(40);
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            QVERIFY2(needed <= label->height() + 1,
                     qPrintable(QStringLiteral("%1 needs %2 px, has %3").arg(what).arg(needed).arg(label->height())));
            QVERIFY2(label->width() >= label->minimumWidth(), qPrintable(what));
            if (!label->wordWrap())
                QVERIFY2(label->minimumSizeHint().width() <= label->width(), qPrintable(what));
        }
        // The header's parts stand side by side, none over another.
        const QStringList row = {"prevDate", "dayNumber", "monthYear", "marks", "nextDate"};
        for (int i = 1; i < row.size(); ++i)
            QVERIFY2(child<QWidget>(row[i - 1])->geometry().right() < child<QWidget>(row[i])->geometry().left(),
                     qPrintable(row[i]));
        QVERIFY(child<QWidget>("weekday")->geometry().right() < child<QWidget>("marks")->geometry().left());
        saveShot(page, QStringLiteral("detail-%1x%2-%3").arg(size.width()).arg(size.height()).arg(date.month()));
    }
    auto *stack = page->findChild<AnimatedStackedWidget *>();
    for (int i = 0; i < stack->count(); ++i) {
        stack->setCurrentIndex(i);
        saveShot(page, QStringLiteral("detail-%1x%2-%3").arg(size.width()).arg(size.height()).arg(i));
    }
}

QTEST_MAIN(tst_DetailPage)
#include "tst_detailpage.moc"

// The interface speaks Indonesian whatever LANG says: ctest runs this under
// LANG=C and LANG=en_US.UTF-8, and no English month or weekday name may
// reach the month page, the detail page or a printed month.

#include "print/calendarprint.h"
#include "storage/reckoner.h"
#include "tests/support/indonesiannames.h"
#include "tests/support/temphome.h"
#include "ui/calendar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Everything a page shows in words: labels, buttons, tool tips, menus.
QString textsOf(QWidget *page)
{
    QStringList texts;
    QList<QWidget *> widgets = page->findChildren<QWidget *>();
    widgets.prepend(page);
    for (QWidget *w : std::as_const(widgets)) {
        texts += w->toolTip();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts += label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts += button->text();
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            for (QAction *action : menu->actions())
                texts += action->text();
        }
    }
    return texts.join('\n');
}

QStringList englishNamesIn(const QString &text)
{
    QStringList found;
    for (const char *name : EnglishOnlyNames) {
        if (text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(name)))))
            found += QLatin1String(name);
    }
    for (const char *clock : {"\\d AM\\b", "\\d PM\\b"}) {
        if (text.contains(QRegularExpression(QLatin1String(clock))))
            found += QLatin1String(clock);
    }
    return found;
}

} // namespace

class tst_InterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void monthPage();
    void detailPage();
    void printedMonth();

private:
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<Calendar> window;
};

void tst_InterfaceLanguage::initTestCase()
{
    // Otherwise the test proves nothing.
    QVERIFY2(QLocale::system().monthName(3) == QLatin1String("March"),
             "run under an English or C locale (LANG=C or LANG=en_US.UTF-8)");
}

void tst_InterfaceLanguage::init()
{
    home = std::make_unique<QTemporaryDir>();
    testhome::useHome(home->path());
    window = std::make_unique<Calendar>();
}

void tst_InterfaceLanguage::cleanup()
{
    window.reset();
    testhome::useHome(QString());
}

void tst_InterfaceLanguage::monthPage()
{
    window->setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(5, 14)); });
    window->updateCurrent();
    window->setActiveDate(QDate(2026, 12, 13));
    QWidget *page = window->pages()->widget(Calendar::MonthPage);
    const QString texts = textsOf(page);
    // The clock in Indonesian order, 24 hours, a full stop between hours
    // and minutes (13 December 2026 is a Sunday).
    QVERIFY2(texts.contains(QStringLiteral("Minggu, 13 Desember 2026 05.14")), qPrintable(texts));
    QVERIFY(texts.contains(indonesianMonth(12)));
    for (int month = 1; month <= 12; ++month)
        QVERIFY2(texts.contains(indonesianMonth(month)), qPrintable(indonesianMonth(month))); // the month menu
    QVERIFY2(englishNamesIn(texts).isEmpty(), qPrintable(englishNamesIn(texts).join(' ')));
}

void tst_InterfaceLanguage::detailPage()
{
    window->showDay(Reckoner::day(QDate(2028, 5, 24))); // a Wednesday
    QWidget *page = window->pages()->currentWidget();
    QCOMPARE(window->pages()->currentIndex(), int(Calendar::DetailPageIndex));
    const QString texts = textsOf(page);
    QVERIFY2(texts.contains(QStringLiteral("Mei 2028")), qPrintable(texts));
    QVERIFY(texts.contains(indonesianWeekday(3)));
    QVERIFY2(englishNamesIn(texts).isEmpty(), qPrintable(englishNamesIn(texts).join(' ')));
}

void tst_InterfaceLanguage::printedMonth()
{
    const QString pdf = home->filePath(QStringLiteral("march.pdf"));
    QString error;
    QVERIFY2(CalendarPrint(QDate(2027, 3, 1), CalendarPrint::Scope::Month).writePdf(pdf, QPageSize(QPageSize::A4), &error),
             qPrintable(error));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY2(text.contains(QStringLiteral("Maret 2027")), qPrintable(text.left(300)));
    for (int weekday = 1; weekday <= 7; ++weekday)
        QVERIFY2(text.contains(indonesianWeekday(weekday)), qPrintable(indonesianWeekday(weekday)));
    QVERIFY2(englishNamesIn(text).isEmpty(), qPrintable(englishNamesIn(text).join(' ')));
}

QTEST_MAIN(tst_InterfaceLanguage)
#include "tst_interfacelanguage.moc"

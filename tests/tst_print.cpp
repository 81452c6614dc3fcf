#include "tests/support/modalbox.h"
#include "ui/calendar.h"
#include "tests/support/indonesiannames.h"
#include "ui/calendarblock.h"
#include "ui/calendarprinting.h"
#include "ui/daystable.h"
#include "tests/support/recordinghost.h"
#include "tests/support/temphome.h"

#include "print/calendarprint.h"
#include "print/monthgrid.h"
#include "print/monthgridpainter.h"

#include "storage/datafolder.h"
#include "storage/dbconnection.h"
#include "eventrecord/event.h"
#include "texts/names.h"

#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// One of poppler's tools; its standard output.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a page (0 = all) with every run of white space made one blank,
// so that a name wrapped in its column still reads as one.
QString pageText(const QString &pdf, int page = 0)
{
    QStringList arguments;
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    arguments << pdf << "-";
    return poppler("pdftotext", arguments).simplified();
}

int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(poppler("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

struct Word
{
    QRectF box;
    QString text;
};

// Every word of page 1 with the band its letters take (from pdftotext
// -bbox), and the page size.
QList<Word> words(const QString &pdf, QSizeF *page)
{
    const QString html = poppler("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    static const QRegularExpression pageTag("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"");
    static const QRegularExpression wordTag(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    const QRegularExpressionMatch size = pageTag.match(html);
    if (size.hasMatch())
        *page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    QList<Word> found;
    for (auto it = wordTag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The box spans the font's whole ascent and descent; the letters
        // themselves sit in about its middle.
        QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        box.adjust(0, box.height() * 0.25, 0, -box.height() * 0.2);
        found.append({box, m.captured(5)});
    }
    return found;
}

// The number of words on page 1, after checking that each lies inside the
// page and none on another (a hair of touching allowed); -1 otherwise.
int wordsApart(const QString &pdf)
{
    QSizeF page;
    const QList<Word> found = words(pdf, &page);
    const QRectF sheet(QPointF(0, 0), page);
    for (int i = 0; i < found.size(); ++i) {
        if (!sheet.contains(found[i].box)) {
            qWarning() << "outside the page:" << found[i].text;
            return -1;
        }
        for (int j = i + 1; j < found.size(); ++j) {
            const QRectF overlap = found[i].box.intersected(found[j].box);
            if (overlap.width() >= 0.5 && overlap.height() >= 0.5) {
                qWarning() << "overlapping:" << found[i].text << found[j].text;
                return -1;
            }
        }
    }
    return int(found.size());
}

Event ownEvent(const QString &nama, const QDate &day)
{
    Event event;
    event.setNama(nama);
    event.setTipeEvent(Event::Normal);
    event.setTipeLibur(Event::TidakLibur);
    event.setTanggalMasehi(day.day());
    event.setBulanMasehi(day.month());
    event.setTahunMasehi(day.year());
    return event;
}

} // namespace

class tst_Print : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void screenAndPrintShareThePainter();
    void paperTellsMarksApartWithoutColour_data();
    void paperTellsMarksApartWithoutColour();
    void decemberOnA4();
    void yearInMonthOrder_data();
    void yearInMonthOrder();
    void paperSizesKeepEveryWordApart_data();
    void paperSizesKeepEveryWordApart();
    void longListsContinueOnANewPage();
    void yearNamesEveryMarkedDay();
    void weekLabelsStayInTheirColumns_data();
    void weekLabelsStayInTheirColumns();
    void hostileNamesStayInTheirColumn();
    void saveDialogWritesTheChosenPages();
    void previewOffersMonthOrYear();
    void windowActions();
    void commandLine();
    void commandLineRefuses_data();
    void commandLineRefuses();
    void commandLineCutiBersama_data();
    void commandLineCutiBersama();

private:
    QString pdfPath(const QString &name) const { return out.filePath(name); }

    QTemporaryDir home;
    QTemporaryDir out;
};

void tst_Print::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    testhome::useHome(home.path());
    QVERIFY(DbConnection::instance().isOpen());
    // The user's own events of December 2026; the second one's name looks
    // like markup and must come out as written.
    QVERIFY(DbConnection::saveEvent(ownEvent("Odalan Merajan Keluarga", QDate(2026, 12, 10))));
    QVERIFY(DbConnection::saveEvent(ownEvent("<b>Arisan</b> & rapat", QDate(2026, 12, 28))));
}

void tst_Print::cleanupTestCase()
{
    testhome::useHome(QString());
}

void tst_Print::screenAndPrintShareThePainter()
{
    RecordingHost host;
    DaysTable table(&host, &host);
    table.resize(700, 520);
    table.setToday(QDate(2026, 12, 13));
    table.displayDate(QDate(2026, 12, 1));
    table.selectDate(2026, 12, 23);

    QImage screen(table.size(), QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    table.render(&screen, QPoint(), QRegion(), QWidget::DrawChildren); // no window background

    QImage painted(table.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::white);
    {
        QPainter painter(&painted);
        const MonthGrid grid = MonthGrid::of(QDate(2026, 12, 1), QDate(2026, 12, 13), {Qt::Sunday});
        int selected = -1;
        for (int k = 0; k < MonthGrid::CellCount; ++k)
            selected = grid.days()[k].date() == QDate(2026, 12, 23) ? k : selected;
        paintMonthGrid(painter, QRect(QPoint(0, 0), table.size()), grid, GridStyle::screen(selected));
    }
    QCOMPARE(painted, screen);

    // The cells lie where the painting puts the days.
    for (int k = 0; k < MonthGrid::CellCount; ++k)
        QCOMPARE(table.cells()[k]->geometry(), monthGridCellRect(table.rect(), k));
}

void tst_Print::paperTellsMarksApartWithoutColour_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("hollowMoon");
    QTest::addColumn<bool>("boldLunarDay");
    QTest::addColumn<bool>("underline");
    // Red on screen and black on screen, told apart on paper by shape.
    QTest::newRow("purnama 23 Dec 2026: a ring") << QDate(2026, 12, 23) << true << true << false;
    QTest::newRow("tilem 9 Dec 2026: a disc") << QDate(2026, 12, 9) << false << false << false;
    // Penanggal numbers red, panglong black: bold on paper.
    QTest::newRow("penanggal 4, 13 Dec 2026") << QDate(2026, 12, 13) << false << true << false;
    QTest::newRow("panglong 12, 20 Dec 2026") << QDate(2026, 12, 20 - 14) << false << false << false;
    // A national holiday's red number is underlined on paper.
    QTest::newRow("Natal, 25 Dec 2026") << QDate(2026, 12, 25) << false << false << true;
}

void tst_Print::paperTellsMarksApartWithoutColour()
{
    QFETCH(QDate, day);
    const MonthGrid grid = MonthGrid::of(day, QDate(), {Qt::Sunday});
    const GridDay *cell = nullptr;
    for (const GridDay &d : grid.days())
        cell = d.date() == day ? &d : cell;
    QVERIFY(cell);
    const CellLook screen = CellLook::of(*cell);
    const CellLook paper = CellLook::of(*cell, true);
    QVERIFY(!screen.hollowMoon && !screen.boldLunarDay && !screen.underlineDayNumber);
    QTEST(paper.hollowMoon, "hollowMoon");
    QTEST(paper.boldLunarDay, "boldLunarDay");
    QTEST(paper.underlineDayNumber, "underline");
    QCOMPARE(paper.dayNumber, screen.dayNumber);
}

void tst_Print::decemberOnA4()
{
    const QString pdf = pdfPath("december.pdf");
    QString error;
    QVERIFY2(CalendarPrint(QDate(2026, 12, 1), CalendarPrint::Scope::Month).writePdf(pdf, QPageSize(QPageSize::A4), &error),
             qPrintable(error));

    const QString info = poppler("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size:.*\\(A4\\)")), qPrintable(info));

    const QString text = pageText(pdf);
    QVERIFY(text.contains("Desember 2026"));
    const QStringList numbers = text.split(' ');
    for (int day = 1; day <= 31; ++day)
        QVERIFY2(numbers.contains(QString::number(day)) || numbers.contains(QString::number(day) + '.'),
                 qPrintable(QString::number(day)));
    const MonthGrid grid = MonthGrid::of(QDate(2026, 12, 1), QDate(), {Qt::Sunday});
    for (const WeekLabel &week : grid.weeks())
        QVERIFY2(text.contains(week.wuku), qPrintable(week.wuku));
    for (const char *name : {"Tumpek Uduh/Pengatag", "Purnama Sasih Kapitu", "Tilem Sasih Kanem",
                             "Hari Raya Natal 2026", "Odalan Merajan Keluarga", "<b>Arisan</b> & rapat",
                             "Redite", "Tahun Çaka 1948", "Sasih Kanem – Kapitu"})
        QVERIFY2(text.contains(QString::fromUtf8(name)), name);

    // Every font embedded, so the page prints the same anywhere.
    const QStringList fonts = poppler("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString &font : fonts)
        QVERIFY2(font.split(' ', Qt::SkipEmptyParts).value(4) == "yes", qPrintable(font));

    // Vector pages: the only pictures are the small event icons.
    const QStringList images = poppler("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    for (const QString &image : images) {
        const QStringList fields = image.split(' ', Qt::SkipEmptyParts);
        QVERIFY2(fields.value(3).toInt() <= 32 && fields.value(4).toInt() <= 32, qPrintable(image));
    }
}

void tst_Print::yearInMonthOrder_data()
{
    QTest::addColumn<bool>("firstPage");
    QTest::newRow("twelve months") << false;
    QTest::newRow("holy days first") << true;
}

void tst_Print::yearInMonthOrder()
{
    QFETCH(bool, firstPage);
    const QString pdf = pdfPath(QString("year-%1.pdf").arg(firstPage));
    const CalendarPrint print(QDate(2026, 5, 1), CalendarPrint::Scope::Year, firstPage);
    QVERIFY(print.writePdf(pdf, QPageSize(QPageSize::A4), nullptr));
    const int offset = firstPage ? 1 : 0;
    QCOMPARE(pageCount(pdf), 12 + offset);
    QCOMPARE(print.pageCount(), 12 + offset);
    if (firstPage) {
        const QString first = pageText(pdf, 1);
        QVERIFY(first.startsWith("Hari Raya dan Libur 2026"));
        for (const char *name : {"Hari Raya Nyepi (Tahun Baru Caka 1948)", "Hari Raya Galungan", "Hari Raya Natal 2026"})
            QVERIFY2(first.contains(name), name);
        QVERIFY(wordsApart(pdf) > 200);
    }
    for (int month = 1; month <= 12; ++month)
        QVERIFY(pageText(pdf, month + offset).startsWith(indonesianMonth(month) + " 2026"));
}

void tst_Print::paperSizesKeepEveryWordApart_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("sizeName");
    QTest::addColumn<QDate>("month");
    QTest::addColumn<bool>("landscape");
    const QDate june(2026, 6, 1); // the longest list of holy days of the year
    QTest::newRow("A4 June") << int(QPageSize::A4) << "A4" << june << false;
    QTest::newRow("A3 June") << int(QPageSize::A3) << "A3" << june << false;
    QTest::newRow("Letter June") << int(QPageSize::Letter) << "letter" << june << false;
    QTest::newRow("Letter December") << int(QPageSize::Letter) << "letter" << QDate(2026, 12, 1) << false;
    // The preview may turn the page: the lists go beside the grid.
    QTest::newRow("A4 June landscape") << int(QPageSize::A4) << "A4" << june << true;
}

void tst_Print::paperSizesKeepEveryWordApart()
{
    QFETCH(int, paper);
    QFETCH(QString, sizeName);
    QFETCH(QDate, month);
    QFETCH(bool, landscape);
    const QString pdf = pdfPath(QString("%1-%2-%3.pdf").arg(sizeName).arg(month.month()).arg(landscape));
    QVERIFY(CalendarPrint(month, CalendarPrint::Scope::Month)
                .writePdf(pdf, QPageSize(QPageSize::PageSizeId(paper)), nullptr,
                          landscape ? QPageLayout::Landscape : QPageLayout::Portrait));
    QCOMPARE(pageCount(pdf), 1);
    QVERIFY(poppler("pdfinfo", {pdf}).contains(sizeName));

    QVERIFY(wordsApart(pdf) > 300);
}

// The national holidays and cuti bersama of a decreed year are on paper,
// and every day that carries a mark is named under its month.
void tst_Print::yearNamesEveryMarkedDay()
{
    const QString pdf = pdfPath("year-holidays.pdf");
    QVERIFY(CalendarPrint(QDate(2026, 1, 1), CalendarPrint::Scope::Year, true)
                .writePdf(pdf, QPageSize(QPageSize::A4), nullptr));
    const QString first = pageText(pdf, 1);
    // SKB 1497/2025: Idul Fitri 21-22 March, cuti bersama 24 December.
    for (const char *name : {"Hari Raya Idul Fitri", "Cuti Bersama Hari Raya Natal", "Tahun Baru Imlek",
                             "Hari Raya Waisak", "Kebangkitan Yesus Kristus (Paskah)", "Hari Lahir Pancasila"})
        QVERIFY2(first.contains(name), name);
    for (int month = 1; month <= 12; ++month) {
        const QString text = pageText(pdf, month + 1);
        const MonthGrid grid = MonthGrid::of(QDate(2026, month, 1), QDate(), {Qt::Sunday});
        for (const GridDay &day : grid.days()) {
            if (!day.inMonth)
                continue;
            for (const DayEventLine &event : day.events) {
                // A holy day or holiday (red, canang, parentheses) or a dot.
                if (!event.isHoly() && event.tipeEvent != Event::Normal)
                    continue;
                QVERIFY2(text.contains(event.name),
                         qPrintable(day.date().toString(Qt::ISODate) + ": " + event.name));
            }
        }
    }
}

void tst_Print::weekLabelsStayInTheirColumns_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QDate>("month");
    // January 2026 holds the week of Medangkungan, the longest wuku name.
    QTest::newRow("A4 January 2026") << int(QPageSize::A4) << QDate(2026, 1, 1);
    QTest::newRow("A3 January 2026") << int(QPageSize::A3) << QDate(2026, 1, 1);
    QTest::newRow("Letter August 2026") << int(QPageSize::Letter) << QDate(2026, 8, 1);
}

// The wuku names head equal columns: each stays narrower than its column,
// so none crosses into the next.
void tst_Print::weekLabelsStayInTheirColumns()
{
    QFETCH(int, paper);
    QFETCH(QDate, month);
    const QString pdf = pdfPath(QString("weeks-%1-%2.pdf").arg(paper).arg(month.month()));
    QVERIFY(CalendarPrint(month, CalendarPrint::Scope::Month)
                .writePdf(pdf, QPageSize(QPageSize::PageSizeId(paper)), nullptr));
    const MonthGrid grid = MonthGrid::of(month, QDate(), {Qt::Sunday});
    QStringList names;
    for (const WeekLabel &week : grid.weeks())
        names << week.wuku;
    QVERIFY2(names.contains("Medangkungan"), qPrintable(names.join(' ')));
    QSizeF page;
    const QList<Word> found = words(pdf, &page);
    // The labels' row: the first word of each name on the line of "Wuku".
    double row = -1;
    for (const Word &word : found) {
        if (word.text == "Wuku") {
            row = word.box.center().y();
            break;
        }
    }
    QVERIFY(row > 0);
    QList<Word> labels;
    for (const Word &word : found) {
        // A name shrunk to its column sits a little off the line.
        if (qAbs(word.box.center().y() - row) < 4.0 && names.contains(word.text))
            labels.append(word);
    }
    QCOMPARE(labels.size(), names.size());
    std::sort(labels.begin(), labels.end(),
              [](const Word &a, const Word &b) { return a.box.center().x() < b.box.center().x(); });
    const double column = (labels.last().box.center().x() - labels.first().box.center().x()) / (labels.size() - 1);
    for (const Word &label : labels)
        QVERIFY2(label.box.width() < column - 2, qPrintable(label.text));
}

void tst_Print::longListsContinueOnANewPage()
{
    // More own events than any column holds: nothing is cut, the list goes on.
    QList<QString> names;
    for (int i = 1; i <= 160; ++i) {
        names << QString("Acara keluarga nomor %1").arg(i);
        QVERIFY(DbConnection::saveEvent(ownEvent(names.last(), QDate(2030, 7, 1 + i % 31))));
    }
    const QString pdf = pdfPath("july.pdf");
    QVERIFY(CalendarPrint(QDate(2030, 7, 1), CalendarPrint::Scope::Month).writePdf(pdf, QPageSize(QPageSize::A4), nullptr));
    QVERIFY(pageCount(pdf) >= 2);
    QVERIFY(pageText(pdf, 2).startsWith("Juli 2030 (lanjutan)"));
    const QString text = pageText(pdf);
    for (const QString &name : names)
        QVERIFY2(text.contains(name + ' ') || text.endsWith(name), qPrintable(name));
}

void tst_Print::hostileNamesStayInTheirColumn()
{
    // Names are data: a word longer than any column, markup, line breaks.
    const QDate day(2031, 2, 10);
    QVERIFY(DbConnection::saveEvent(ownEvent(QString(3000, QLatin1Char('W')), day)));
    QVERIFY(DbConnection::saveEvent(ownEvent("<script>alert(1)</script> &amp;", day.addDays(1))));
    QVERIFY(DbConnection::saveEvent(ownEvent("Baris\nkedua\tdan <i>miring</i>", day.addDays(2))));
    const QString pdf = pdfPath("february-2031.pdf");
    QVERIFY(CalendarPrint(day, CalendarPrint::Scope::Month).writePdf(pdf, QPageSize(QPageSize::A4), nullptr));
    QCOMPARE(pageCount(pdf), 1);
    QVERIFY(wordsApart(pdf) > 300);
    const QString text = pageText(pdf);
    QVERIFY(text.contains("<script>alert(1)</script> &amp;"));
    QVERIFY(text.contains("<i>miring</i>"));
    QVERIFY(text.contains(QString::fromUtf8("WWWWWWWW")));
}

void tst_Print::saveDialogWritesTheChosenPages()
{
    PdfSaveDialog dialog(QDate(2026, 12, 13));
    dialog.scopeBox()->setCurrentIndex(dialog.scopeBox()->findData(PrintScopeBox::YearWithHolyDays));
    dialog.paperBox()->setCurrentIndex(dialog.paperBox()->findText("A3"));
    dialog.setFileName(pdfPath("dialog.pdf"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(pageCount(pdfPath("dialog.pdf")), 13);
    QVERIFY(poppler("pdfinfo", {pdfPath("dialog.pdf")}).contains("A3"));

    // A folder that does not exist: the dialog stays and says why.
    PdfSaveDialog failing(QDate(2026, 12, 13));
    failing.setFileName(pdfPath("missing/folder/x.pdf"));
    failing.accept();
    QCOMPARE(failing.result(), int(QDialog::Rejected));
    QVERIFY(failing.errorText().contains("missing/folder/x.pdf"));
}

void tst_Print::previewOffersMonthOrYear()
{
    QPrintPreviewDialog *preview = makePrintPreview(QDate(2026, 12, 13), nullptr);
    auto *scope = preview->findChild<QComboBox *>("printScope");
    QVERIFY(scope);
    QCOMPARE(scope->count(), 3);
    QVERIFY(scope->itemText(0).contains("Desember 2026"));
    delete preview;
}

void tst_Print::windowActions()
{
    Calendar window;
    window.setActiveDate(QDate(2027, 3, 1));
    QAction *print = nullptr;
    QAction *pdf = nullptr;
    for (QAction *action : window.actions()) {
        if (action->shortcut() == QKeySequence(QKeySequence::Print))
            print = action;
        if (action->text() == QString::fromUtf8("Simpan PDF…"))
            pdf = action;
    }
    QVERIFY(print && pdf);
    QCOMPARE(print->text(), QString::fromUtf8("Cetak…"));

    // The preview opens on the shown month.
    QString offered;
    QTimer::singleShot(200, [&offered] {
        if (auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
            offered = dialog->findChild<QComboBox *>("printScope")->currentText();
            dialog->reject();
        }
    });
    print->trigger();
    QVERIFY2(offered.contains("Maret 2027"), qPrintable(offered));

    // "Simpan PDF…" writes the month shown.
    const QString file = pdfPath("window.pdf");
    QTimer::singleShot(200, [&file] {
        if (auto *dialog = qobject_cast<PdfSaveDialog *>(QApplication::activeModalWidget())) {
            dialog->setFileName(file);
            dialog->accept();
        }
    });
    // Then it says where the file went (and offers to open it).
    const auto told = testui::answerNextBoxes({QMessageBox::Close});
    pdf->trigger();
    QCOMPARE(pageCount(file), 1);
    QVERIFY(pageText(file).startsWith("Maret 2027"));
    QVERIFY(told->at(0).shown);
    QVERIFY2(told->at(0).text.contains(QDir::toNativeSeparators(file)), qPrintable(told->at(0).text));
}

void tst_Print::commandLine()
{
#ifdef SD_CLI_PATH
    QTemporaryDir folder;
    QProcess cli;
    cli.setWorkingDirectory(folder.path());
    cli.start(SD_CLI_PATH, {"pdf", "2026-12", "--paper", "Letter"});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    // The default name, and no temporary file left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"sundrela-2026-12.pdf"});
    const QString pdf = folder.filePath("sundrela-2026-12.pdf");
    QVERIFY(poppler("pdfinfo", {pdf}).contains("letter"));
    QVERIFY(pageText(pdf).contains("Purnama Sasih Kapitu"));

    // A pipe is written through, and stays a pipe.
    const QString pipe = folder.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess reader;
    reader.start("sh", {"-c", "cat \"$0\" > \"$1\"", pipe, folder.filePath("from-pipe.pdf")});
    QVERIFY(reader.waitForStarted());
    cli.start(SD_CLI_PATH, {"pdf", "2026-12", "--output", pipe});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QVERIFY(reader.waitForFinished(60000));
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    QCOMPARE(pageCount(folder.filePath("from-pipe.pdf")), 1);
#else
    QSKIP("built without sundrela-cli");
#endif
}

void tst_Print::commandLineRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("month 13") << QStringList{"pdf", "2026-13", "--output", "x.pdf"};
    QTest::newRow("not a date") << QStringList{"pdf", "next", "--output", "x.pdf"};
    QTest::newRow("no year") << QStringList{"pdf", "--output", "x.pdf"};
    QTest::newRow("paper B5") << QStringList{"pdf", "2026", "--paper", "B5", "--output", "x.pdf"};
    QTest::newRow("unknown option") << QStringList{"pdf", "2026", "--json", "--output", "x.pdf"};
    QTest::newRow("first page of a month") << QStringList{"pdf", "2026-12", "--first-page", "--output", "x.pdf"};
    QTest::newRow("missing folder") << QStringList{"pdf", "2026-12", "--output", "no/such/folder/x.pdf"};
    QTest::newRow("a folder") << QStringList{"pdf", "2026-12", "--output", "."};
    QTest::newRow("unwritable") << QStringList{"pdf", "2026", "--output", "locked/x.pdf"};
    QTest::newRow("full disk") << QStringList{"pdf", "2026-12", "--output", "/dev/full"};
}

void tst_Print::commandLineRefuses()
{
#ifdef SD_CLI_PATH
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("locked"));
    QFile::setPermissions(folder.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (arguments.last() == "locked/x.pdf" && QFileInfo(folder.filePath("locked")).isWritable())
        QSKIP("run as a user who may write anywhere");
    QProcess cli;
    cli.setWorkingDirectory(folder.path());
    cli.start(SD_CLI_PATH, arguments);
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 2);
    const QByteArray err = cli.readAllStandardError();
    QVERIFY2(err.startsWith("sundrela-cli: ") && err.endsWith('\n') && err.count('\n') == 1, err.constData());
    QVERIFY(cli.readAllStandardOutput().isEmpty());
    // No file and no half-written temporary one.
    QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY2(!it.hasNext(), qPrintable(it.hasNext() ? it.next() : QString()));
    QFile::setPermissions(folder.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#else
    QSKIP("built without sundrela-cli");
#endif
}

QTEST_MAIN(tst_Print)
void tst_Print::commandLineCutiBersama_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QVariant>("windowShows"); // Calendar/cutiBersama; null = no file
    QTest::addColumn<bool>("printed");
    QTest::newRow("shown by default") << QStringList() << QVariant() << true;
    QTest::newRow("--no-cuti-bersama") << QStringList{"--no-cuti-bersama"} << QVariant() << false;
    QTest::newRow("the window's setting") << QStringList() << QVariant(false) << false;
    QTest::newRow("--cuti-bersama over the setting") << QStringList{"--cuti-bersama"} << QVariant(false)
                                                     << true;
}

// December 2026 by SKB 1497/2025: Natal on the 25th, cuti bersama on the 24th.
void tst_Print::commandLineCutiBersama()
{
#ifdef SD_CLI_PATH
    QFETCH(QStringList, flags);
    QFETCH(QVariant, windowShows);
    QFETCH(bool, printed);
    QFile::remove(settingsFilePath());
    if (!windowShows.isNull()) {
        QSettings settings(settingsFilePath(), QSettings::IniFormat);
        settings.setValue("Calendar/cutiBersama", windowShows);
    }
    QTemporaryDir folder;
    QProcess cli;
    cli.setWorkingDirectory(folder.path());
    cli.start(SD_CLI_PATH, QStringList{"pdf", "2026-12"} + flags);
    QVERIFY(cli.waitForFinished(60000));
    QFile::remove(settingsFilePath());
    QCOMPARE(cli.exitCode(), 0);
    const QString text = pageText(folder.filePath("sundrela-2026-12.pdf"));
    QVERIFY(text.contains("Hari Raya Natal"));
    QCOMPARE(text.contains("Cuti Bersama Hari Raya Natal"), printed);
#else
    QSKIP("built without sundrela-cli");
#endif
}

#include "tst_print.moc"

#include "storage/dbconnection.h"
#include "export/icsexport.h"
#include "ui/icsexportdialog.h"
#include "tests/support/recordingreporter.h"
#include "tests/support/temphome.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QPushButton *exportButton(IcsExportDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// The lines of a calendar without the time it was written.
QList<QByteArray> withoutStamps(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    lines.removeIf([](const QByteArray &line) { return line.startsWith("DTSTAMP:"); });
    return lines;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_IcsExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startsOnThisYear();
    void exportNeedsARangeAndAFile();
    void writesWhatTheExportWrites_data();
    void writesWhatTheExportWrites();
    void longRangeShowsProgressAndStops();
    void unwritableFileKeepsTheDialogOpen();

private:
    std::unique_ptr<QTemporaryDir> m_home;
    RecordingReporter m_reporter;
};

void tst_IcsExportDialog::initTestCase()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    testhome::useHome(m_home->path());
    Reporter::install(&m_reporter);
    QVERIFY(DbConnection::instance().isOpen());
}

void tst_IcsExportDialog::cleanupTestCase()
{
    QVERIFY(m_reporter.titles.isEmpty());
    Reporter::install(nullptr);
    testhome::useHome(QString());
}

void tst_IcsExportDialog::startsOnThisYear()
{
    IcsExportDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Ekspor iCalendar"));
    QCOMPARE(dialog.fromYear(), QDate::currentDate().year());
    QCOMPARE(dialog.toYear(), QDate::currentDate().year());
    QCOMPARE(dialog.scope(), IcsExport::Scope::AllEvents);
    QVERIFY(!dialog.dayEntries());
    QVERIFY(dialog.fileName().isEmpty());

    // Looked at by eye: SD_SCREENSHOTS names a folder for the pictures.
    const QString folder = qEnvironmentVariable("SD_SCREENSHOTS");
    if (!folder.isEmpty()) {
        for (const QSize size : {QSize(529, 563), QSize(1200, 1000), dialog.sizeHint()}) {
            dialog.resize(size);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.grab().save(QStringLiteral("%1/icsexportdialog-%2x%3.png")
                                   .arg(folder)
                                   .arg(size.width())
                                   .arg(size.height()));
        }
    }
}

void tst_IcsExportDialog::exportNeedsARangeAndAFile()
{
    IcsExportDialog dialog;
    QVERIFY(!exportButton(dialog)->isEnabled()); // no file yet
    dialog.setFileName(m_home->filePath("a.ics"));
    QVERIFY(exportButton(dialog)->isEnabled());
    dialog.setYears(2027, 2026);
    QVERIFY(!exportButton(dialog)->isEnabled());
    dialog.accept(); // refused: nothing written, still open
    QVERIFY(!QFile::exists(m_home->filePath("a.ics")));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.setYears(2026, 2026);
    QVERIFY(exportButton(dialog)->isEnabled());
    dialog.setFileName("   ");
    QVERIFY(!exportButton(dialog)->isEnabled());
}

void tst_IcsExportDialog::writesWhatTheExportWrites_data()
{
    QTest::addColumn<IcsExport::Scope>("scope");
    QTest::addColumn<bool>("dayEntries");
    QTest::newRow("all events") << IcsExport::Scope::AllEvents << false;
    QTest::newRow("holy days with dates") << IcsExport::Scope::HolyDaysAndHolidays << true;
}

// Clicking "Ekspor" writes the file the export itself writes, and closes.
void tst_IcsExportDialog::writesWhatTheExportWrites()
{
    QFETCH(IcsExport::Scope, scope);
    QFETCH(bool, dayEntries);
    const QString path = m_home->filePath(QStringLiteral("out-%1.ics").arg(QTest::currentDataTag()));
    IcsExportDialog dialog;
    dialog.setYears(2026, 2026);
    dialog.setScope(scope);
    dialog.setDayEntries(dayEntries);
    dialog.setFileName(path);
    QCOMPARE(dialog.scope(), scope);
    dialog.show();
    QTest::mouseClick(exportButton(dialog), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.errorText().isEmpty());
    QVERIFY(dialog.findChildren<QProgressDialog *>().isEmpty()); // one year: none

    IcsExport direct(QDate(2026, 1, 1), QDate(2026, 12, 31));
    direct.setScope(scope);
    direct.setDayEntries(dayEntries);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(direct.write(buffer));
    const QByteArray written = readAll(path);
    QVERIFY(written.contains("SUMMARY:Hari Raya Galungan\r\n"));
    QCOMPARE(written.contains("UID:day-20260101@"), dayEntries);
    QCOMPARE(withoutStamps(written), withoutStamps(buffer.data()));
}

// Over a long range a progress dialog shows; cancelling it stops the export,
// leaves no file and keeps the dialog open.
void tst_IcsExportDialog::longRangeShowsProgressAndStops()
{
    const QString path = m_home->filePath("long.ics");
    IcsExportDialog dialog;
    dialog.setYears(2000, 2000 + IcsExportDialog::ProgressAboveYears);
    dialog.setFileName(path);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    bool seen = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (auto *progress = dialog.findChild<QProgressDialog *>()) {
            seen = seen || progress->isVisible();
            progress->cancel();
        }
    });
    poll.start(0);
    QTest::mouseClick(exportButton(dialog), Qt::LeftButton);
    poll.stop();
    QVERIFY(seen);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.errorText(), QStringLiteral("Ekspor dibatalkan; file tidak ditulis."));
    QVERIFY(!QFile::exists(path));

    // Not cancelled, the same range is written.
    QTest::mouseClick(exportButton(dialog), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(readAll(path).endsWith("END:VCALENDAR\r\n"));
}

void tst_IcsExportDialog::unwritableFileKeepsTheDialogOpen()
{
    IcsExportDialog dialog;
    dialog.setFileName(m_home->filePath("no-such-folder/x.ics"));
    dialog.show();
    QTest::mouseClick(exportButton(dialog), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.isVisible());
    QVERIFY2(dialog.errorText().startsWith("File tidak dapat ditulis: "),
             qPrintable(dialog.errorText()));
}

QTEST_MAIN(tst_IcsExportDialog)
#include "tst_icsexportdialog.moc"

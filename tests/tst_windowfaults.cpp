#include "ui/calendar.h"
#include "storage/datafolder.h"
#include "storage/dbconnection.h"
#include "ui/eventaddedit.h"
#include "ui/eventpage.h"
#include "tests/support/homedatabase.h"
#include "tests/support/lockholder.h"
#include "app/messageboxreporter.h"
#include "tests/support/modalbox.h"
#include "tests/support/recordinghost.h"
#include "storage/settings.h"
#include "storage/lockwait.h"
#include "storage/reckoner.h"
#include "tests/support/idrows.h"
#include "tests/support/sqlscalar.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

using testsql::scalar;

using testsql::isStored;
using testsql::storeWithId;

} // namespace

class tst_WindowFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eventPageDeletesTheChosenEvent_data();
    void eventPageDeletesTheChosenEvent();
    void cutDatabaseShowsOneBox_data();
    void cutDatabaseShowsOneBox();
    void storedSizeFitsTheScreen_data();
    void storedSizeFitsTheScreen();
    void saveBehindAHeldLock_data();
    void saveBehindAHeldLock();
    void missingYearBehindAHeldLock();

private:
    testhome::HomeDatabase database;
};

void tst_WindowFaults::initTestCase()
{
    QVERIFY(database.open());
}

void tst_WindowFaults::init()
{
    // A closed window lets go of the database: the next test opens it again.
    QVERIFY(DbConnection::instance().isOpen());
}

void tst_WindowFaults::cleanup()
{
    QVERIFY2(database.reporter.texts.isEmpty(), qPrintable(database.reporter.texts.join('\n')));
}

void tst_WindowFaults::eventPageDeletesTheChosenEvent_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("nama");
    // Cut to 32 bits: 1 "Tahun Baru $tahun" and 105 "Hari Raya Galungan".
    QTest::newRow("2^32 + 1") << Q_INT64_C(4294967297) << QStringLiteral("Rapat pertama");
    QTest::newRow("2^32 + 105") << Q_INT64_C(4294967401) << QStringLiteral("Rapat kedua");
}

void tst_WindowFaults::eventPageDeletesTheChosenEvent()
{
    QFETCH(qint64, id);
    QFETCH(QString, nama);
    QVERIFY(storeWithId(id, nama));
    RecordingHost host;
    EventPage page(&host, &host);
    page.showCatalog();
    page.findChild<QLineEdit *>("searchEdit")->setText(nama);
    QTest::mouseClick(page.findChild<QPushButton *>("searchButton"), Qt::LeftButton);
    auto *table = page.findChild<QTableView *>("tableView");
    QCOMPARE(table->model()->rowCount(), 1);
    table->setCurrentIndex(table->model()->index(0, 0));

    auto yes = testui::answerNextBox(QMessageBox::Yes);
    QMetaObject::invokeMethod(&page, "deleteSelectedEvent");
    QVERIFY(yes->shown);
    QVERIFY(!isStored(id));
    QVERIFY(isStored(1));
    QVERIFY(isStored(105));
}

void tst_WindowFaults::cutDatabaseShowsOneBox_data()
{
    QTest::addColumn<int>("length");
    for (int length : {1, 50, 99, 100, 5000})
        QTest::addRow("%d bytes", length) << length;
}

void tst_WindowFaults::cutDatabaseShowsOneBox()
{
    QFETCH(int, length);
    QTemporaryDir home;
    testhome::useHome(home.path());
    QVERIFY(DbConnection::instance().isOpen());
    const QString path = DbConnection::databaseFilePath();
    testhome::useHome(home.path());
    QVERIFY(QFile::resize(path, length));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // As the program starts: boxes for what storage reports.
    MessageBoxReporter boxes;
    Reporter::install(&boxes);
    const auto seen = testui::answerNextBoxes({QMessageBox::Cancel, QMessageBox::Cancel});
    const bool open = DbConnection::instance().isOpen();
    QTest::qWait(300); // time for a second box, if one came
    Reporter::install(&database.reporter);
    testhome::useHome(database.home.path());
    QVERIFY(DbConnection::instance().isOpen());

    QVERIFY(!open); // the program ends with exit code 1
    QVERIFY(seen->at(0).shown);
    QCOMPARE(seen->at(0).icon, QMessageBox::Critical);
    QVERIFY2(seen->at(0).text.contains(path), qPrintable(seen->at(0).text));
    QVERIFY(!seen->at(1).shown);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void tst_WindowFaults::storedSizeFitsTheScreen_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the default") << QSize(529, 563) << true;
    QTest::newRow("100000 x 100000") << QSize(100000, 100000) << false;
    QTest::newRow("wide only") << QSize(100000, 400) << false;
    QTest::newRow("tall only") << QSize(400, 100000) << false;
    QTest::newRow("negative") << QSize(-500, -500) << false;
    QTest::newRow("tiny") << QSize(1, 1) << false;
}

void tst_WindowFaults::storedSizeFitsTheScreen()
{
    QFETCH(QSize, stored);
    QFETCH(bool, kept);
    {
        Settings settings(settingsFilePath());
        settings.setValue("Calendar/Size", stored);
        settings.setValue("Calendar/Position", QPoint(40, 40));
    }
    Calendar window;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(window.width() <= area.width() && window.height() <= area.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    // Small enough to be used: the corner can still enlarge it.
    QVERIFY(window.width() >= 305 && window.height() >= 225);
    if (kept)
        QCOMPARE(window.size(), stored);
    QVERIFY(area.intersects(window.geometry()));
}

void tst_WindowFaults::saveBehindAHeldLock_data()
{
    QTest::addColumn<int>("releaseAfter"); // ms; -1: held to the end
    QTest::newRow("released after 3 s") << 3000;
    QTest::newRow("held throughout") << -1;
}

// The longest the event loop stands still is measured by a 20 ms timer: the
// window's longest freeze behind the lock, printed with the test.
void tst_WindowFaults::saveBehindAHeldLock()
{
    QFETCH(int, releaseAfter);
    RecordingHost host;
    EventAddEdit form(&host, &host);
    form.initCreateEvent(&host);
    const QString nama = QStringLiteral("Menunggu kunci %1").arg(releaseAfter);
    form.findChild<QLineEdit *>("namaEdit")->setText(nama);
    auto *wuku = form.findChild<QComboBox *>("wukuCombo");
    wuku->setCurrentIndex(wuku->findData(10));
    auto *save = form.findChild<QPushButton *>("saveButton");
    const int before = scalar(QStringLiteral("select count(*) from Events"));

    testlock::LockHolder holder;
    QVERIFY(holder.hold(DbConnection::databaseFilePath()));
    if (releaseAfter >= 0)
        QTimer::singleShot(releaseAfter, [&holder] { holder.release(); });
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    qint64 longestFreeze = 0;
    QTimer ticks;
    ticks.setInterval(20);
    connect(&ticks, &QTimer::timeout, [&] {
        longestFreeze = qMax(longestFreeze, sinceTick.restart());
    });
    // The answers wait five seconds for a box: armed shortly before the
    // save gives up.
    std::shared_ptr<std::vector<testui::BoxSeen>> boxes =
        std::make_shared<std::vector<testui::BoxSeen>>(2);
    QTimer::singleShot(releaseAfter >= 0 ? 0 : 8000, [&boxes] {
        boxes = testui::answerNextBoxes({QMessageBox::Ok, QMessageBox::Ok});
    });
    clock.start();
    sinceTick.start();
    ticks.start();
    QTest::mouseClick(save, Qt::LeftButton);
    longestFreeze = qMax(longestFreeze, sinceTick.elapsed());
    // Busy while it waits; the typed name stays.
    QVERIFY(!save->isEnabled());
    QCOMPARE(form.findChild<QLineEdit *>("namaEdit")->text(), nama);
    QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), 20000);
    const qint64 took = clock.elapsed();
    QTest::qWait(300); // time for a second box, if one came
    ticks.stop();
    holder.release();
    qInfo("save took %lld ms behind the lock; the event loop stood still at most %lld ms", took,
          longestFreeze);

    QVERIFY(longestFreeze < 500);
    QVERIFY(database.reporter.texts.isEmpty());
    if (releaseAfter >= 0) {
        QVERIFY(took < releaseAfter + 1000);
        QVERIFY(!boxes->at(0).shown);
        QCOMPARE(scalar(QStringLiteral("select count(*) from Events")), before + 1);
        QCOMPARE(host.calls, QStringList{"returnTo"});
        return;
    }
    QVERIFY(took < 12000);
    QVERIFY(boxes->at(0).shown);
    QVERIFY(!boxes->at(1).shown);
    QCOMPARE(boxes->at(0).icon, QMessageBox::Critical);
    QVERIFY2(boxes->at(0).text.contains(DbConnection::databaseFilePath())
                 && boxes->at(0).text.contains(QStringLiteral("dikunci")),
             qPrintable(boxes->at(0).text));
    QCOMPARE(form.findChild<QLineEdit *>("namaEdit")->text(), nama);
    QCOMPARE(wuku->currentData().toInt(), 10);
    QCOMPARE(scalar(QStringLiteral("select count(*) from Events")), before);
    QVERIFY(host.calls.isEmpty());
}

// A year missing from the file is reckoned at once; storing it waits as
// long as the program allows the window (its main sets one second).
void tst_WindowFaults::missingYearBehindAHeldLock()
{
    LockWait::setMaxWait(1000);
    testlock::LockHolder holder;
    QVERIFY(holder.hold(DbConnection::databaseFilePath()));
    QElapsedTimer clock;
    clock.start();
    const SdDate first = Reckoner::day(QDate(3050, 6, 1));
    const qint64 firstYear = clock.restart();
    const SdDate second = Reckoner::day(QDate(3051, 6, 1));
    const qint64 secondYear = clock.elapsed();
    holder.release();
    LockWait::setMaxWait(LockWait::BusyTimeoutMs);
    qInfo("years behind the lock: %lld ms, then %lld ms", firstYear, secondYear);
    QVERIFY(firstYear < 1500);
    QVERIFY(secondYear < 500); // the lock is taken as held on: no second wait
    QCOMPARE(first.date(), QDate(3050, 6, 1));
    QVERIFY(first.wuku() >= 0 && second.wuku() >= 0);
    QVERIFY(database.reporter.texts.isEmpty());
}

QTEST_MAIN(tst_WindowFaults)
#include "tst_windowfaults.moc"

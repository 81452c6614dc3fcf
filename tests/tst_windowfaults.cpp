#include "dbconnection.h"
#include "eventpage.h"
#include "homedatabase.h"
#include "modalbox.h"
#include "recordinghost.h"
#include "sqlscalar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

using testsql::scalar;

bool storeWithId(qint64 id, const QString &nama)
{
    QSqlQuery insert;
    return insert.prepare(QStringLiteral(
               "INSERT INTO Events(ID, Nama, Deskripsi, TipeEvent, TipeLibur, TanggalMasehi, "
               "BulanMasehi, TahunMasehi, EkaWara, DwiWara, TriWara, CaturWara, PancaWara, "
               "SadWara, SaptaWara, AstaWara, SangaWara, DasaWara, Wuku, TanggalCaka, TipeCaka, "
               "BulanCaka, TahunCaka) VALUES (?, ?, ?, 1, 1, 9, 10, -1, -1, -1, -1, -1, -1, -1, "
               "-1, -1, -1, -1, -1, -1, -1, -1, -1)"))
        && (insert.addBindValue(id), insert.addBindValue(nama), insert.addBindValue(nama), true)
        && insert.exec();
}

bool isStored(qint64 id)
{
    return scalar(QStringLiteral("select count(*) from Events where ID = %1").arg(id)) == 1;
}

} // namespace

class tst_WindowFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void eventPageDeletesTheChosenEvent_data();
    void eventPageDeletesTheChosenEvent();

private:
    testhome::HomeDatabase database;
};

void tst_WindowFaults::initTestCase()
{
    QVERIFY(database.open());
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

QTEST_MAIN(tst_WindowFaults)
#include "tst_windowfaults.moc"

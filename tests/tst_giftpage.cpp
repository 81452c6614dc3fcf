// The donation page: offline and online opening, the browser plugin loaded
// only on first use, and a program that does not link the browser engine.

#include "ui/button.h"
#include "ui/calendar.h"
#include "ui/giftpage.h"
#include "tests/support/mouse.h"
#include "tests/support/temphome.h"

#include "storage/datafolder.h"
#include "storage/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Notes whether the progress bar is up at each progress report.
class BarWatcher : public QObject
{
    Q_OBJECT
public:
    explicit BarWatcher(QProgressBar *bar) : bar(bar) {}
    QList<bool> shown;
public slots:
    void record(int) { shown.append(bar->isVisible()); }
private:
    QProgressBar *bar;
};

class tst_GiftPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offlineSaysSoOnce();
    void onlineLoadsTheServedPage();
    void programDoesNotLinkTheBrowser();

private:
    std::unique_ptr<QTemporaryDir> home;
};

void tst_GiftPage::init()
{
    home = std::make_unique<QTemporaryDir>();
    testhome::useHome(home->path());
}

void tst_GiftPage::cleanup()
{
    testhome::useHome(QString());
}

void tst_GiftPage::offlineSaysSoOnce()
{
    Calendar window;
    window.donationPage()->setOnlineCheck([] { return false; });
    QStringList boxes;
    // The message box is modal: answer it as the user would.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->windowTitle() + ": " + box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(20);
    window.toggleGiftPage();
    QCOMPARE(boxes, QStringList{"Error: Maaf, memerlukan koneksi internet!"});
    QCOMPARE(window.pages()->currentIndex(), int(Calendar::GiftPageIndex));
    QVERIFY(!window.donationPage()->progress()->isVisible());

    Button *back = window.donationPage()->backButton();
    testui::mouse(back, QEvent::MouseButtonPress, QPoint(3, 3));
    testui::mouse(back, QEvent::MouseButtonRelease, QPoint(3, 3));
    QCOMPARE(window.pages()->currentIndex(), int(Calendar::MonthPage));
    QCOMPARE(boxes.size(), 1);
}

void tst_GiftPage::onlineLoadsTheServedPage()
{
    QTemporaryDir site;
    QFile page(site.filePath("giftwall.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1>Terima kasih</h1></body></html>");
    page.close();
    QTcpServer probe; // a free port for the server
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QProcess server;
    server.start("python3", {"-m", "http.server", QString::number(port), "--bind", "127.0.0.1",
                             "--directory", site.path()});
    QVERIFY(server.waitForStarted());
    const auto serving = [port] {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        return s.waitForConnected(100);
    };
    QTRY_VERIFY_WITH_TIMEOUT(serving(), 5000);
    {
        Settings settings(settingsFilePath());
        settings.setValue("Calendar/GiftWallUrl", QString("http://127.0.0.1:%1/giftwall.html").arg(port));
    }

    GiftPage gift;
    gift.setOnlineCheck([] { return true; });
    gift.resize(509, 523);
    gift.show();
    QVERIFY(!gift.webView());
    gift.open();
    QVERIFY(gift.webView());
    QVERIFY2(gift.webView()->inherits("QWebEngineView"), gift.webView()->metaObject()->className());
    BarWatcher watcher(gift.progress());
    connect(gift.webView(), SIGNAL(loadProgress(int)), &watcher, SLOT(record(int)));
    QSignalSpy finished(gift.webView(), SIGNAL(loadFinished(bool)));
    QSignalSpy progress(gift.webView(), SIGNAL(loadProgress(int)));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(finished[0][0].toBool(), true);
    QVERIFY(progress.count() >= 1);
    QVERIFY(!watcher.shown.isEmpty());
    QVERIFY(!watcher.shown.contains(false));
    QVERIFY(!gift.progress()->isVisible());
    QCOMPARE(gift.address().port(), int(port));
    server.kill();
    server.waitForFinished();
}

void tst_GiftPage::programDoesNotLinkTheBrowser()
{
    QProcess ldd;
    ldd.start("ldd", {QStringLiteral(SD_APP_PATH)});
    QVERIFY(ldd.waitForFinished());
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    QVERIFY(libraries.contains("libQt6Widgets"));
    QVERIFY2(!libraries.contains("WebEngine"), qPrintable(libraries));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(SD_PLUGIN_DIR));
    tst_GiftPage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_giftpage.moc"

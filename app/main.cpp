// Start-up: identity, the tray check, the single-instance guard, the
// database, then the calendar window and the event loop until the tray's
// quit.

#include "app/messageboxreporter.h"
#include "app/qttranslation.h"
#include "app/singleinstance.h"

#include "ui/calendar.h"
#include "storage/dbconnection.h"
#include "storage/lockwait.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSystemTrayIcon>

namespace {
const QString InstanceKey = QStringLiteral("62d60669-bb94-4a94-88bb-b964890a7e04");
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installQtTranslation(&app);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QDir::separator() + "plugins");
    QCoreApplication::setApplicationName("Sundrela Rididiri");
    QCoreApplication::setOrganizationName("Sundrela");
    QCoreApplication::setApplicationVersion("1.0");

    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        QMessageBox::critical(nullptr, QObject::tr("Systray"),
                              QObject::tr("I couldn't detect any system tray on this system."));
        return 1;
    }
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance(InstanceKey);
    if (!instance.acquire()) {
        QMessageBox::warning(nullptr, QObject::tr("Single Instance"),
                             QObject::tr("Hanya satu application instance saja yang diperbolehkan."));
        return 1;
    }

    MessageBoxReporter reporter;
    Reporter::install(&reporter);
    // The pivots of a year are stored on the side; behind another program's
    // lock the window does not stand still for them longer than this (a save
    // waits without blocking, see RetryingWrite).
    LockWait::setMaxWait(1000);

    if (!DbConnection::instance().isOpen()) {
        DbConnection::release();
        return 1;
    }

    int result = 0;
    {
        Calendar window;
        window.setVisible(true);
        result = app.exec();
    }
    // After the window: its pages may still read while they close.
    DbConnection::release();
    Reporter::install(nullptr);
    return result;
}

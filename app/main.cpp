// Start-up: identity, the tray check, the single-instance guard, the
// database, then the window and the event loop until the tray's quit.

#include "messageboxreporter.h"
#include <settings.h>
#include "singleinstance.h"

#include <datafolder.h>
#include <dbconnection.h>
#include <gadget.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QSystemTrayIcon>

namespace {

const QString InstanceKey = QStringLiteral("62d60669-bb94-4a94-88bb-b964890a7e04");

// Until the calendar window exists the program shows the bare gadget, placed
// and remembered the way the main window will be.
void loadWindowSettings(Gadget &window)
{
    Settings settings(settingsFilePath());
    window.resize(settings.value("Calendar/Size", QSize(529, 563)).toSize());
    window.restorePosition(settings.value("Calendar/Position", QPoint(40, 40)).toPoint());
}

void saveWindowSettings(const Gadget &window)
{
    Settings settings(settingsFilePath());
    settings.setValue("Calendar/Position", window.rememberedPosition());
    settings.setValue("Calendar/Size", window.size());
    if (settings.value("Calendar/firstTime", false).toBool())
        settings.setValue("Calendar/firstTime", false);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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

    if (!DbConnection::instance().isOpen()) {
        DbConnection::release();
        return 1;
    }

    int result = 0;
    {
        Gadget window;
        window.setWindowTitle("Sundrela Rididiri");
        window.setWindowIcon(QIcon(":/AppIcon.png"));
        loadWindowSettings(window);
        QObject::connect(&window, &Gadget::quit, &window, [&window] {
            saveWindowSettings(window);
            QCoreApplication::quit();
        });
        window.setVisible(true);
        result = app.exec();
    }
    DbConnection::release();
    Reporter::install(nullptr);
    return result;
}

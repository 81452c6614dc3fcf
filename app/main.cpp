// Start-up: identity, the interface's language, the single-instance
// guard, the database, then the calendar window and the event loop until
// the user quits (from the tray, or by closing the window where there is no
// tray).

#include "app/messageboxreporter.h"
#include "app/qttranslation.h"
#include "app/singleinstance.h"

#include "texts/datetext.h"
#include "ui/calendar.h"
#include "storage/dbconnection.h"
#include "storage/lockwait.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QLocale>

namespace {
const QString InstanceName = QStringLiteral("sundrela-rididiri");
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The interface speaks Indonesian whatever LANG says: Qt's own widgets
    // (date fields, their calendars, the print dialogs) follow the default
    // locale and our translation of Qt's texts.
    QLocale::setDefault(interfaceLocale());
    installQtTranslation(&app);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QDir::separator() + "plugins");
    QCoreApplication::setApplicationName("Sundrela Rididiri");
    QCoreApplication::setOrganizationName("Sundrela");
    QCoreApplication::setApplicationVersion("1.0");

    // Hidden to the tray the window is closed but the program runs on; it
    // ends through Gadget's quit.
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance(InstanceName);
    switch (instance.acquire()) {
    case SingleInstance::Outcome::First: break;
    case SingleInstance::Outcome::Raised: return 0;
    case SingleInstance::Outcome::Unanswered:
        QMessageBox::warning(nullptr, QObject::tr("Sundrela Rididiri"),
                             QObject::tr("Sundrela Rididiri sudah berjalan, tetapi tidak menjawab. Tutup program "
                                         "itu (atau tunggu sebentar), lalu jalankan lagi."));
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
        QObject::connect(&instance, &SingleInstance::raiseRequested, &window, &Gadget::present);
        window.setVisible(true);
        result = app.exec();
    }
    // After the window: its pages may still read while they close.
    DbConnection::release();
    Reporter::install(nullptr);
    return result;
}

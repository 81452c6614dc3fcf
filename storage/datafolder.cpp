#include "datafolder.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString Organisation = QStringLiteral("Sundrela");
const QString Application = QStringLiteral("SundrelaRididiri");
} // namespace

QString dataFolderPath()
{
    const QChar sep = QDir::separator();
    return QDir::toNativeSeparators(QDir::homePath() + sep + Organisation + sep + Application);
}

QString databaseFilePath()
{
    return QDir::toNativeSeparators(dataFolderPath() + QDir::separator() + "events.db");
}

QString settingsFilePath()
{
    return QDir::toNativeSeparators(dataFolderPath() + QDir::separator() + "Settings.ini");
}

bool ensureDataFolder()
{
    QDir home(QDir::homePath() + QDir::separator());
    const QFileInfo homeInfo(home.path());
    if (!homeInfo.exists() || !homeInfo.isReadable())
        return false;
    if (!home.exists(Organisation) && !home.mkdir(Organisation))
        return false;
    QDir organisation(home.filePath(Organisation));
    if (organisation.exists(Application))
        return true;
    return organisation.mkdir(Application);
}

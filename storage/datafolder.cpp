#include "storage/datafolder.h"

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
    // mkpath, not exists-then-mkdir: a folder made by another process
    // between the two steps must count as made.
    return home.mkpath(Organisation + QDir::separator() + Application);
}

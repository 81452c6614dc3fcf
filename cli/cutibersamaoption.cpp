#include "cli/cutibersamaoption.h"

#include "storage/datafolder.h"

#include <QSettings>

namespace cutibersama {

std::optional<bool> flag(const QString &argument)
{
    if (argument == QLatin1String("--cuti-bersama"))
        return true;
    if (argument == QLatin1String("--no-cuti-bersama"))
        return false;
    return std::nullopt;
}

bool shown(std::optional<bool> flag)
{
    if (flag)
        return *flag;
    // Read only: the command line never writes the window's settings file.
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("Calendar/cutiBersama"), true).toBool();
}

} // namespace cutibersama

#include "storage/settings.h"

#include <QFileInfo>
#include <QPoint>
#include <QSize>

Settings::Settings(const QString &fileName)
    : QSettings(fileName, QSettings::IniFormat)
{
    // QSettings writes nothing until it syncs, so the file still tells
    // whether this is the first use.
    if (QFileInfo::exists(fileName))
        return;
    setValue("Calendar/Position", QPoint(40, 40));
    setValue("Calendar/Size", QSize(529, 563));
    setValue("Calendar/firstTime", true);
}

#pragma once

#include <QStringList>

// sundrela-cli caldav publish URL --user NAME [--months N]
//              [--holy-days | --own-events] [--balinese-dates]
// The arguments after "caldav"; returns the exit code.
int runCalDav(const QStringList &arguments);

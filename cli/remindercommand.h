#pragma once

#include <QStringList>

//   reminders FROM TO [--json]
// What would be reminded from FROM to TO (the days the reminders fall due
// on), when and why; with --json {"at","date","names","kind"} per line.
int runRemindersCommand(const QStringList &arguments);

extern const char RemindersUsage[];

#pragma once

// What the program remembers between runs: "Settings.ini" in the data
// folder, group "Calendar". Made on the stack for each use and flushed when
// it goes out of scope.

#include <QSettings>

class Settings : public QSettings
{
    Q_OBJECT

public:
    // Opens fileName as INI; a file that does not exist yet gets the three
    // defaults. An existing file is never completed: missing keys fall back
    // where they are read.
    explicit Settings(const QString &fileName);
};

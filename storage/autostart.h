#pragma once

#include <QByteArray>
#include <QString>

// Starting the program with the desktop session: an entry in the user's XDG
// autostart folder ($XDG_CONFIG_HOME/autostart, by default
// ~/.config/autostart). The file is the state: nothing is remembered
// elsewhere, so an entry added or removed behind the program's back counts.
class Autostart
{
public:
    // `executable` is what the entry starts.
    explicit Autostart(const QString &executable = installedExecutable());

    static QString entryPath();
    // The installed program where it is installed under the configured
    // prefix, otherwise the running executable (a build folder, or a package
    // built for another prefix).
    static QString installedExecutable();

    // An entry exists and is not switched off (Hidden, or GNOME's flag).
    bool isEnabled() const;
    // Writes or removes the entry; failures go to the Reporter.
    bool setEnabled(bool enabled);

    QByteArray entryText() const;

private:
    QString m_executable;
};

#include "storage/autostart.h"
#include "storage/reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString EntryName = QStringLiteral("sundrela-rididiri.desktop");

QString configHome()
{
    // The XDG base directory rules ignore a relative value.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

// An Exec argument as the desktop entry rules want it: quoted when it holds
// a reserved character, "%" doubled, then backslashes escaped once more for
// the string value.
QString execArgument(QString path)
{
    path.replace(QLatin1Char('%'), QStringLiteral("%%"));
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (const QChar c : std::as_const(path))
        quote = quote || reserved.contains(c);
    if (quote) {
        QString quoted;
        for (const QChar c : std::as_const(path)) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        path = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    return path.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

void reportFailure(const QString &text)
{
    Reporter::current().report(Reporter::Severity::Warning, QCoreApplication::translate("Autostart", "Jalankan saat login"),
                               text);
}

} // namespace

Autostart::Autostart(const QString &executable)
    : m_executable(executable)
{
}

QString Autostart::entryPath()
{
    return configHome() + QStringLiteral("/autostart/") + EntryName;
}

QString Autostart::installedExecutable()
{
    const QString installed = QStringLiteral(SD_INSTALL_BINDIR "/sundrela-rididiri");
    if (QFileInfo(installed).isExecutable())
        return installed;
    const QString running = QCoreApplication::applicationFilePath();
    return running.isEmpty() ? installed : running;
}

bool Autostart::isEnabled() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const int equals = line.indexOf('=');
        if (!inMainGroup || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

QByteArray Autostart::entryText() const
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Sundrela Rididiri\n"
                                  "Comment=Kalender Bali di system tray\n"
                                  "Icon=sundrela-rididiri\n"
                                  "Terminal=false\n"
                                  "X-GNOME-Autostart-enabled=true\n");
    text += QStringLiteral("Exec=") + execArgument(m_executable) + QLatin1Char('\n');
    return text.toUtf8();
}

bool Autostart::setEnabled(bool enabled)
{
    const QString path = entryPath();
    if (!enabled) {
        QFile file(path);
        if (!file.exists() || file.remove())
            return true;
        reportFailure(QCoreApplication::translate("Autostart", "Tidak dapat menghapus %1: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        reportFailure(QCoreApplication::translate("Autostart", "Tidak dapat membuat folder %1.")
                          .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
        return false;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(entryText()) >= 0 && file.commit())
        return true;
    reportFailure(QCoreApplication::translate("Autostart", "Tidak dapat menulis %1: %2")
                      .arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}

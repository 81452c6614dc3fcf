#include "storage/databaseheader.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The first 16 bytes of every SQLite 3 file.
constexpr char Magic[] = "SQLite format 3";
constexpr qint64 MagicSize = sizeof Magic; // with its NUL
constexpr qint64 HeaderSize = 100;

} // namespace

QString databaseHeaderProblem(const QString &path)
{
    QFile file(path);
    if (!file.exists() || file.size() == 0)
        return QString();
    if (!file.open(QIODevice::ReadOnly))
        return QString(); // SQLite's own open failure says why
    const QByteArray head = file.read(HeaderSize);
    // A whole header is left to SQLite, which names what is wrong with it.
    if (head.size() >= HeaderSize)
        return QString();
    if (head.size() >= MagicSize && !head.startsWith(QByteArray(Magic, MagicSize)))
        return QCoreApplication::translate("DbConnection", "file is not a database");
    return QCoreApplication::translate("DbConnection",
                                       "file is not a database: cut short inside its header "
                                       "(%1 bytes)")
        .arg(head.size());
}

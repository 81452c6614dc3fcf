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
    if (head.size() >= MagicSize && !head.startsWith(QByteArray(Magic, MagicSize)))
        return QCoreApplication::translate("DbConnection", "bukan file database SQLite");
    if (head.size() < HeaderSize)
        return QCoreApplication::translate("DbConnection",
                                           "file terpotong di dalam header-nya (%1 byte)")
            .arg(head.size());
    return QString();
}

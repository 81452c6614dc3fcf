#include "storage/installation.h"

#include "storage/writetransaction.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>

namespace {

constexpr char CreateInstallation[] = "CREATE TABLE IF NOT EXISTS Installation (ID TEXT NOT NULL)";
constexpr char SelectInstallation[] = "SELECT ID FROM Installation LIMIT 1";
constexpr char InsertInstallation[] = "INSERT INTO Installation (ID) VALUES (?)";

QString stored(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (query.exec(SelectInstallation) && query.next())
        return query.value(0).toString();
    return QString();
}

} // namespace

QString installationId(const QSqlDatabase &db)
{
    QString id = stored(db);
    if (!id.isEmpty())
        return id;
    {
        // Two programs opening a new file at once must agree on one ID.
        WriteTransaction transaction(db);
        QSqlQuery query(db);
        if (transaction.isActive() && query.exec(CreateInstallation)) {
            id = stored(db);
            if (id.isEmpty()) {
                id = QString::number(QRandomGenerator::system()->generate64(), 16)
                         .rightJustified(16, QLatin1Char('0'));
                query.prepare(InsertInstallation);
                query.addBindValue(id);
                if (!query.exec())
                    id.clear();
            }
            if (!id.isEmpty() && transaction.commit())
                return id;
        }
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(QSysInfo::machineUniqueId() + db.databaseName().toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16));
}

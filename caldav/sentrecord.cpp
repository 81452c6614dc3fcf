#include "caldav/sentrecord.h"

#include "storage/datafolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

QJsonObject readAll()
{
    QFile file(SentRecord::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A damaged file counts as empty: the next publish compares with the
    // server's ETags and puts every entry again, conditionally.
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

QString SentRecord::filePath()
{
    return QDir(dataFolderPath()).filePath(QStringLiteral("CalDAV.json"));
}

SentRecord SentRecord::load(const QString &accountKey)
{
    SentRecord record;
    record.accountKey = accountKey;
    const QJsonObject account = readAll().value(accountKey).toObject();
    record.collection = QUrl(account.value(QLatin1String("collection")).toString());
    const QJsonObject entries = account.value(QLatin1String("entries")).toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonArray row = it.value().toArray();
        if (row.size() != 3)
            continue;
        record.entries.insert(it.key(), {row.at(0).toString(), row.at(1).toString().toUtf8(),
                                         row.at(2).toString().toLatin1()});
    }
    return record;
}

bool SentRecord::save()
{
    m_error.clear();
    QJsonObject entriesJson;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        entriesJson.insert(it.key(), QJsonArray{it->path, QString::fromUtf8(it->etag),
                                                QString::fromLatin1(it->hash)});
    QJsonObject all = readAll();
    all.insert(accountKey, QJsonObject{{QLatin1String("collection"), collection.toString()},
                                       {QLatin1String("entries"), entriesJson}});
    if (!ensureDataFolder()) {
        m_error = QStringLiteral("%1: cannot make the folder").arg(dataFolderPath());
        return false;
    }
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    const QByteArray bytes = QJsonDocument(all).toJson(QJsonDocument::Compact);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

QByteArray contentHash(const QByteArray &entryText)
{
    // DTSTAMP is the time of writing: it changes on every publish although
    // the entry does not.
    QByteArray text = entryText;
    const qsizetype start = text.indexOf("DTSTAMP:");
    if (start >= 0) {
        const qsizetype end = text.indexOf("\r\n", start);
        text.remove(start, end < 0 ? text.size() - start : end + 2 - start);
    }
    return QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex();
}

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

constexpr char CollectionKey[] = "collection";
constexpr char EntriesKey[] = "entries";
constexpr char ForeignKey[] = "foreign";

QJsonArray entryJson(const SentEntry &entry)
{
    return QJsonArray{entry.path, QString::fromUtf8(entry.etag), QString::fromLatin1(entry.hash)};
}

// The saved records with the journal's lines applied: what a publish
// killed before its end had stored counts as stored.
QJsonObject readAll()
{
    QJsonObject all;
    QFile file(SentRecord::filePath());
    // A damaged file counts as empty: the next publish compares with the
    // server's ETags and puts every entry again, conditionally.
    if (file.open(QIODevice::ReadOnly))
        all = QJsonDocument::fromJson(file.readAll()).object();
    QFile journal(SentRecord::journalPath());
    if (!journal.open(QIODevice::ReadOnly))
        return all;
    while (!journal.atEnd()) {
        // A line cut by a kill is not JSON and is skipped.
        const QJsonObject line = QJsonDocument::fromJson(journal.readLine()).object();
        const QString key = line.value(QLatin1String("k")).toString();
        const QString uid = line.value(QLatin1String("u")).toString();
        if (key.isEmpty() || uid.isEmpty())
            continue;
        QJsonObject account = all.value(key).toObject();
        account.insert(QLatin1String(CollectionKey), line.value(QLatin1String("c")));
        QJsonObject entries = account.value(QLatin1String(EntriesKey)).toObject();
        if (line.contains(QLatin1String("e")))
            entries.insert(uid, line.value(QLatin1String("e")));
        else
            entries.remove(uid);
        account.insert(QLatin1String(EntriesKey), entries);
        all.insert(key, account);
    }
    return all;
}

QString recordKey(const QString &user, const QUrl &collection)
{
    return user + QLatin1Char(' ') + collection.toString();
}

void readEntries(const QJsonObject &account, SentRecord &record)
{
    const QJsonObject entries = account.value(QLatin1String(EntriesKey)).toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonArray row = it.value().toArray();
        if (row.size() != 3)
            continue;
        record.entries.insert(it.key(), {row.at(0).toString(), row.at(1).toString().toUtf8(),
                                         row.at(2).toString().toLatin1()});
    }
    const QJsonObject foreign = account.value(QLatin1String(ForeignKey)).toObject();
    for (auto it = foreign.begin(); it != foreign.end(); ++it)
        record.foreign.insert(it.key(), it.value().toString().toUtf8());
}

} // namespace

QString SentRecord::filePath()
{
    return QDir(dataFolderPath()).filePath(QStringLiteral("CalDAV.json"));
}

QString SentRecord::journalPath()
{
    return QDir(dataFolderPath()).filePath(QStringLiteral("CalDAV.journal"));
}

QUrl SentRecord::normalized(const QUrl &collection)
{
    QUrl url;
    url.setScheme(collection.scheme().toLower());
    url.setHost(collection.host().toLower());
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    if (collection.port(defaultPort) != defaultPort)
        url.setPort(collection.port());
    QString path = collection.path(QUrl::FullyDecoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

SentRecord SentRecord::load(const QString &user, const QUrl &collection)
{
    SentRecord record;
    record.collection = normalized(collection);
    record.key = recordKey(user, record.collection);
    const QJsonObject all = readAll();
    if (all.contains(record.key)) {
        readEntries(all.value(record.key).toObject(), record);
        return record;
    }
    // Earlier versions kept a record per address as typed ("user@host/path");
    // every one of them that reached this collection is this record.
    const QString olderPrefix = user + QLatin1Char('@');
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QJsonObject account = it.value().toObject();
        if (!it.key().startsWith(olderPrefix)
            || normalized(QUrl(account.value(QLatin1String(CollectionKey)).toString()))
                != record.collection)
            continue;
        readEntries(account, record);
        record.m_olderKeys << it.key();
    }
    return record;
}

QList<QUrl> SentRecord::collectionsOf(const QString &user, const QUrl &server)
{
    QList<QUrl> found;
    const QJsonObject all = readAll();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QUrl collection =
            normalized(QUrl(it.value().toObject().value(QLatin1String(CollectionKey)).toString()));
        const bool mine = it.key() == recordKey(user, collection)
            || it.key().startsWith(user + QLatin1Char('@'));
        if (mine && collection.host() == server.host().toLower() && !found.contains(collection))
            found << collection;
    }
    return found;
}

bool SentRecord::note(const QString &uid, const SentEntry &entry)
{
    entries.insert(uid, entry);
    QJsonObject line{{QLatin1String("k"), key},
                     {QLatin1String("c"), collection.toString()},
                     {QLatin1String("u"), uid}};
    line.insert(QLatin1String("e"), entryJson(entry));
    return append(line);
}

bool SentRecord::forget(const QString &uid)
{
    entries.remove(uid);
    return append(QJsonObject{{QLatin1String("k"), key},
                              {QLatin1String("c"), collection.toString()},
                              {QLatin1String("u"), uid}});
}

bool SentRecord::append(const QJsonObject &line)
{
    if (!ensureDataFolder()) {
        m_error = QStringLiteral("%1: cannot make the folder").arg(dataFolderPath());
        return false;
    }
    QFile journal(journalPath());
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Append) || journal.write(bytes) != bytes.size()
        || !journal.flush()) {
        m_error = QStringLiteral("%1: %2").arg(journalPath(), journal.errorString());
        return false;
    }
    return true;
}

bool SentRecord::save()
{
    m_error.clear();
    QJsonObject entriesJson;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        entriesJson.insert(it.key(), entryJson(*it));
    QJsonObject foreignJson;
    for (auto it = foreign.cbegin(); it != foreign.cend(); ++it)
        foreignJson.insert(it.key(), QString::fromUtf8(*it));
    QJsonObject all = readAll();
    for (const QString &older : std::as_const(m_olderKeys))
        all.remove(older);
    all.insert(key, QJsonObject{{QLatin1String(CollectionKey), collection.toString()},
                                {QLatin1String(EntriesKey), entriesJson},
                                {QLatin1String(ForeignKey), foreignJson}});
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
    // Everything the journal held is in the file now.
    QFile::remove(journalPath());
    m_olderKeys.clear();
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

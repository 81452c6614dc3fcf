#pragma once

// What this program put into a calendar collection: for each UID the
// resource path, the ETag the server gave it and a hash of the content
// sent. It is how a publish knows that nothing changed (no PUT), which
// entries are its own to delete, and which ETag to make a change
// conditional on. One record per user and calendar collection as the
// server resolved it, so every address that leads to the same calendar
// shares it. Kept in "CalDAV.json" in the data folder; every entry stored
// or removed during a publish is appended at once to "CalDAV.journal", so
// a publish killed halfway still knows what it sent.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

class QJsonObject;

struct SentEntry
{
    QString path;    // decoded resource path
    QByteArray etag; // as the server sent it; empty when it sent none (or not yet answered)
    QByteArray hash; // of the entry without its DTSTAMP; empty while its PUT is under way
};

class SentRecord
{
public:
    // The record of `user` in `collection`, empty when there is none. A
    // record kept under an older key (the address as typed) for the same
    // collection is taken over.
    static SentRecord load(const QString &user, const QUrl &collection);
    // The collections `user` published to on `server`'s host, as recorded.
    static QList<QUrl> collectionsOf(const QString &user, const QUrl &server);

    // Stores or removes one entry, also in the journal at once. False when
    // the journal could not be written (errorString() says why).
    bool note(const QString &uid, const SentEntry &entry);
    bool forget(const QString &uid);
    // Writes the whole record and empties the journal.
    bool save();
    QString errorString() const { return m_error; }

    QString key;
    QUrl collection; // the collection the entries went to
    QHash<QString, SentEntry> entries; // by UID
    // Resources of other clients already looked at: path -> ETag.
    QHash<QString, QByteArray> foreign;

    static QString filePath();
    static QString journalPath();
    // A collection's address in one spelling: no user info, the scheme's
    // port left out, the decoded path ending in "/".
    static QUrl normalized(const QUrl &collection);

private:
    bool append(const QJsonObject &line);

    QString m_error;
    QStringList m_olderKeys;
};

// The hash a SentEntry keeps of an entry's text.
QByteArray contentHash(const QByteArray &entryText);

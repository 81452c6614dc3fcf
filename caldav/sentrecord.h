#pragma once

// What this program put into a calendar collection: for each UID the
// resource path, the ETag the server gave it and a hash of the content
// sent. It is how a publish knows that nothing changed (no PUT), which
// entries are its own to delete, and which ETag to make a change
// conditional on. Kept per account in "CalDAV.json" in the data folder,
// replaced whole on every save.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

struct SentEntry
{
    QString path;    // decoded resource path
    QByteArray etag; // as the server sent it; empty when it sent none
    QByteArray hash; // of the entry without its DTSTAMP
};

class SentRecord
{
public:
    // The record of `accountKey`, empty when there is none.
    static SentRecord load(const QString &accountKey);
    // False when the file could not be written (errorString() says why).
    bool save();
    QString errorString() const { return m_error; }

    QString accountKey;
    QUrl collection; // the collection the entries went to
    QHash<QString, SentEntry> entries; // by UID

    static QString filePath();

private:
    QString m_error;
};

// The hash a SentEntry keeps of an entry's text.
QByteArray contentHash(const QByteArray &entryText);

#pragma once

// One publish, one way: the entries of the iCalendar export for a span of
// days go to a CalDAV collection as one resource each, named after the
// UID. New entries are created with If-None-Match: *, changed ones
// replaced with If-Match on the ETag the server gave them, and entries
// this program put there that no longer exist are deleted, only after
// every PUT succeeded. Entries of days before the span stay as published
// unless their event changed or went. A 412 fetches the ETag again and
// retries once. A copy of our entry that another client stored under
// another name (same UID) is found and updated in place. Entries of other
// clients are never touched: only UIDs in the record of what was sent
// (SentRecord) are deleted, and the record is written as each answer
// comes. Every request and the whole publish have a deadline. All network
// work is asynchronous; finished() ends every start().

#include "caldav/caldavaccount.h"
#include "caldav/sentrecord.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class CalDavDiscovery;
class DavClient;
struct DavResponse;

class CalDavPublisher : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        bool ok = false;
        QString error; // one line; empty on success
        QUrl collection;
        int created = 0;
        int updated = 0;
        int deleted = 0;
        int unchanged = 0;
        bool loginRefused = false; // the password (or user) was wrong
        QString advice; // what the user can do about the error; may be empty
        bool sentSome = false; // some entries reached the server before it failed
    };

    explicit CalDavPublisher(QObject *parent = nullptr);

    // The days to publish; by default those of the account on today's date.
    void setSpan(const QDate &first, const QDate &last);
    void setTimeout(int milliseconds);
    // The longest one request may take, however slowly the server sends.
    void setRequestDeadline(int milliseconds);
    // The longest a whole publish may take (default 20 minutes).
    void setDeadline(int milliseconds) { m_deadlineMs = milliseconds; }
    // Requests sent at a time; the server's own limit is usually near.
    static constexpr int InFlight = 6;

    // The account's address may carry user info: it goes nowhere.
    void start(const CalDavAccount &account, const QString &password);
    // Stops after the requests under way; what they did is recorded.
    void cancel();
    bool isRunning() const { return m_running; }
    Result result() const { return m_result; }
    // For counting what a publish sent (PUT, DELETE, PROPFIND).
    const DavClient *client() const { return m_client; }

    // Readable summary, e.g. "3 baru, 1 diubah, 0 dihapus, 40 tetap".
    static QString summary(const Result &result);

signals:
    void progress(int done, int total);
    void finished(const CalDavPublisher::Result &result);

private:
    struct Change
    {
        QString uid;
        QUrl url;
        QByteArray body; // empty for a DELETE
        QByteArray hash;
        QByteArray ifMatch; // empty: If-None-Match: *
        bool retried = false;
        bool adopted = false; // found under another name after a UID conflict
    };

    void useCalendars(const QString &error);
    void useCollection(const QUrl &collection);
    void makeCollection(const QUrl &home);
    void buildEntries(const QDate &first);
    void plan(const DavResponse &listing);
    void lookForCopies(QList<QUrl> unknown);
    void planChanges();
    void findCopy(Change change);
    void conflict(const Change &change, const QString &path);
    void sendNext();
    void send(const Change &change);
    void done(const Change &change, const DavResponse &response);
    void refetch(Change change);
    void fail(const QString &error, const QString &advice = QString());
    void finish();
    QUrl resourceUrl(const QString &uid) const;

    DavClient *m_client;
    CalDavDiscovery *m_discovery;
    CalDavAccount m_account;
    QDate m_spanFirst;
    QDate m_spanLast;
    QDate m_first;
    QDate m_last;
    bool m_deleting = false;
    bool m_running = false;
    bool m_stopping = false;
    SentRecord m_record;
    QUrl m_collection;
    struct Local
    {
        QByteArray body;
        QByteArray hash;
    };
    QHash<QString, Local> m_local; // by UID
    QHash<QString, QByteArray> m_onServer; // path -> ETag
    QStringList m_conflicts;
    QList<Change> m_puts;
    QList<Change> m_deletes;
    int m_total = 0;
    int m_done = 0;
    int m_open = 0;
    int m_deadlineMs = 20 * 60 * 1000;
    QTimer *m_deadline;
    Result m_result;
};
Q_DECLARE_METATYPE(CalDavPublisher::Result)

#pragma once

// The HTTP side of CalDAV: one QNetworkAccessManager, Basic credentials
// for the one origin (scheme, host, port) the user gave, a deadline per
// request, redirects followed with the same verb (a PROPFIND must stay a
// PROPFIND), and one plain answer per request, delivered on the event loop.
// A request to another origin, by a redirect or by a link the server
// named, is refused before anything is sent: the password never leaves the
// user's server. Certificate errors are never ignored: the request fails
// and says why.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

struct DavResponse
{
    QUrl url;        // where the answer came from, after redirects
    int status = 0;  // HTTP status; 0 when no answer came
    QByteArray etag; // the ETag header, as sent
    QByteArray body;
    QString failure; // why no answer came (network, certificate, timeout)
    int networkError = 0; // QNetworkReply::NetworkError when no answer came

    bool succeeded() const { return status >= 200 && status < 300; }
};

class DavClient : public QObject
{
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using Done = std::function<void(const DavResponse &response)>;

    explicit DavClient(QObject *parent = nullptr);

    // The credentials and the only origin requests may go to.
    void setCredentials(const QUrl &origin, const QString &user, const QString &password);
    // No byte for this long ends a request as failed.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // A request still unanswered after this long fails, however slowly the
    // server keeps sending.
    void setDeadline(int milliseconds) { m_deadlineMs = milliseconds; }

    // Whether `url` has the origin the credentials belong to.
    bool sameOrigin(const QUrl &url) const;

    void send(const QByteArray &verb, const QUrl &url, const Headers &headers,
              const QByteArray &body, const Done &done);
    // WebDAV PROPFIND with the given Depth and <prop> children (XML).
    void propfind(const QUrl &url, int depth, const QByteArray &props, const Done &done);

    // Ends every open request; their callbacks are not called.
    void abortAll();
    int pending() const { return int(m_open.size()); }

    // Whether the server refused the credentials (401) since they were set.
    bool loginRefused() const { return m_loginRefused; }

    // Requests sent so far, by verb (retries and redirects included).
    int sentCount(const QByteArray &verb) const { return m_sent.value(verb); }

private:
    struct Request
    {
        QByteArray verb;
        QUrl url;
        Headers headers;
        QByteArray body;
        Done done;
        int redirects = 0;
        QStringList certificateErrors;
        bool tooLarge = false;
        bool overdue = false;
    };
    void start(Request request);
    void finish(QNetworkReply *reply);

    QNetworkAccessManager *m_network;
    QByteArray m_authorization;
    QUrl m_origin;
    int m_timeoutMs = 30000;
    int m_deadlineMs = 120000;
    QHash<QNetworkReply *, Request> m_open;
    QHash<QByteArray, int> m_sent;
    bool m_loginRefused = false;
    int m_aborts = 0; // refusals queued before an abortAll() are dropped
};

#pragma once

// The HTTP side of CalDAV: one QNetworkAccessManager, Basic credentials on
// every request, a transfer timeout, redirects followed with the same verb
// (a PROPFIND must stay a PROPFIND), and one plain answer per request,
// delivered on the event loop. Certificate errors are never ignored: the
// request fails and says why.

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

    bool succeeded() const { return status >= 200 && status < 300; }
};

class DavClient : public QObject
{
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using Done = std::function<void(const DavResponse &response)>;

    explicit DavClient(QObject *parent = nullptr);

    void setCredentials(const QString &user, const QString &password);
    // No byte for this long ends a request as failed.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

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
    };
    void start(Request request);
    void finish(QNetworkReply *reply);

    QNetworkAccessManager *m_network;
    QByteArray m_authorization;
    int m_timeoutMs = 30000;
    QHash<QNetworkReply *, Request> m_open;
    QHash<QByteArray, int> m_sent;
    bool m_loginRefused = false;
};

#include "caldav/davclient.h"

#include "caldav/davfailure.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>

namespace {

constexpr int MaxRedirects = 5;
// A listing of tens of thousands of entries stays far below this; a server
// that sends more is not believed.
constexpr qint64 MaxAnswerBytes = 64 * 1024 * 1024;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

DavClient::DavClient(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

void DavClient::setCredentials(const QUrl &origin, const QString &user, const QString &password)
{
    m_origin = origin;
    m_authorization = "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
    m_loginRefused = false;
}

bool DavClient::sameOrigin(const QUrl &url) const
{
    const auto port = [](const QUrl &u) {
        return u.port(u.scheme() == QLatin1String("https") ? 443 : 80);
    };
    return url.scheme() == m_origin.scheme() && url.host() == m_origin.host()
        && port(url) == port(m_origin);
}

void DavClient::send(const QByteArray &verb, const QUrl &url, const Headers &headers,
                     const QByteArray &body, const Done &done)
{
    start({verb, url, headers, body, done, 0, {}, false, false});
}

void DavClient::propfind(const QUrl &url, int depth, const QByteArray &props, const Done &done)
{
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<d:propfind xmlns:d=\"DAV:\" "
                            "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop>"
        + props + "</d:prop></d:propfind>";
    send("PROPFIND", url,
         {{"Depth", QByteArray::number(depth)},
          {"Content-Type", "application/xml; charset=utf-8"}},
         body, done);
}

void DavClient::start(Request request)
{
    request.url.setUserInfo(QString()); // credentials go in the header, and only home
    if (!sameOrigin(request.url)) {
        DavResponse refused;
        refused.url = request.url;
        refused.failure = tr("server menunjuk ke alamat lain (%1); kata sandi tidak dikirim ke sana")
                              .arg(request.url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath
                                                        | QUrl::RemoveQuery | QUrl::RemoveFragment));
        // Dropped by abortAll() like any open request.
        QMetaObject::invokeMethod(
            this,
            [this, done = request.done, refused, aborts = m_aborts] {
                if (aborts == m_aborts)
                    done(refused);
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest http(request.url);
    http.setRawHeader("Authorization", m_authorization);
    http.setRawHeader("User-Agent", "Sundrela Rididiri");
    for (const auto &header : request.headers)
        http.setRawHeader(header.first, header.second);
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::ManualRedirectPolicy);
    http.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = m_network->sendCustomRequest(http, request.verb, request.body);
    m_sent[request.verb] += 1;
    connect(reply, &QNetworkReply::sslErrors, this, [this, reply](const QList<QSslError> &errors) {
        auto open = m_open.find(reply);
        if (open == m_open.end())
            return;
        for (const QSslError &error : errors)
            open->certificateErrors << error.errorString();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        auto open = m_open.find(reply);
        if (open == m_open.end() || received <= MaxAnswerBytes)
            return;
        open->tooLarge = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    // The transfer timeout restarts with every byte: a server dripping one
    // byte at a time would hold the request forever without this.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, reply] {
        auto open = m_open.find(reply);
        if (open == m_open.end())
            return;
        open->overdue = true;
        reply->abort();
    });
    deadline->start(m_deadlineMs);
    m_open.insert(reply, std::move(request));
}

void DavClient::finish(QNetworkReply *reply)
{
    reply->deleteLater();
    const auto open = m_open.find(reply);
    if (open == m_open.end())
        return; // aborted on purpose
    Request request = std::move(*open);
    m_open.erase(open);

    DavResponse response;
    response.url = request.url;
    if (request.tooLarge) {
        response.failure = tr("jawaban server terlalu besar (lebih dari %1 MB)")
                               .arg(MaxAnswerBytes / (1024 * 1024));
        request.done(response);
        return;
    }
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply cut off after its headers (deadline, timeout, a dropped
    // connection) is no answer: its status line promised a body never had.
    const bool cutOff = reply->error() != QNetworkReply::NoError && reply->error() < 100;
    if (request.overdue || cutOff)
        response.status = 0;
    response.etag = reply->rawHeader("ETag");
    m_loginRefused |= response.status == 401;
    if (reply->isOpen() && response.status != 0)
        response.body = reply->readAll();
    if (isRedirect(response.status) && request.redirects < MaxRedirects) {
        const QUrl target =
            request.url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
        if (target.isValid() && !target.isEmpty()
            && (target.scheme() == request.url.scheme() || target.scheme() == QLatin1String("https"))) {
            request.url = target;
            request.redirects += 1;
            request.certificateErrors.clear();
            start(std::move(request));
            return;
        }
    }
    if (response.status == 0) {
        const bool timedOut =
            request.overdue || reply->error() == QNetworkReply::OperationCanceledError;
        response.networkError = timedOut ? int(QNetworkReply::TimeoutError) : int(reply->error());
        if (!request.certificateErrors.isEmpty())
            response.failure = tr("sertifikat server ditolak: %1")
                                   .arg(request.certificateErrors.join(QStringLiteral("; ")));
        else if (request.overdue)
            response.failure = tr("server tidak selesai menjawab dalam %1 detik").arg(m_deadlineMs / 1000);
        else if (timedOut)
            response.failure = tr("server tidak menjawab dalam %1 detik").arg(m_timeoutMs / 1000);
        else
            response.failure = networkErrorText(reply->error(), reply->errorString());
    }
    request.done(response);
}

void DavClient::abortAll()
{
    ++m_aborts;
    const QList<QNetworkReply *> replies = m_open.keys();
    m_open.clear();
    for (QNetworkReply *reply : replies)
        reply->abort();
}

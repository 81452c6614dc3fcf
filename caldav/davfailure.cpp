#include "caldav/davfailure.h"

#include "caldav/davclient.h"

#include <QCoreApplication>

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("DavFailure", text);
}

// clang-format off
constexpr struct { QNetworkReply::NetworkError error; const char *text; const char *advice; } Failures[] = {
    {QNetworkReply::ConnectionRefusedError,       QT_TRANSLATE_NOOP("DavFailure", "sambungan ditolak: tidak ada server yang mendengarkan di alamat dan port ini"),
                                                  QT_TRANSLATE_NOOP("DavFailure", "Periksa alamat server dan nomor port-nya, dan apakah servernya berjalan.")},
    {QNetworkReply::HostNotFoundError,            QT_TRANSLATE_NOOP("DavFailure", "nama server tidak dikenal"),
                                                  QT_TRANSLATE_NOOP("DavFailure", "Periksa ejaan alamat server dan sambungan internet.")},
    {QNetworkReply::RemoteHostClosedError,        QT_TRANSLATE_NOOP("DavFailure", "server menutup sambungan sebelum menjawab"),
                                                  QT_TRANSLATE_NOOP("DavFailure", "Periksa apakah alamatnya memakai http:// atau https:// yang benar.")},
    {QNetworkReply::TimeoutError,                 QT_TRANSLATE_NOOP("DavFailure", "server tidak menjawab"),
                                                  QT_TRANSLATE_NOOP("DavFailure", "Coba lagi nanti, atau periksa sambungan internet.")},
    {QNetworkReply::SslHandshakeFailedError,      QT_TRANSLATE_NOOP("DavFailure", "sambungan aman (TLS) dengan server gagal"),
                                                  QT_TRANSLATE_NOOP("DavFailure", "Periksa apakah server memakai https:// di port ini.")},
    {QNetworkReply::TemporaryNetworkFailureError, QT_TRANSLATE_NOOP("DavFailure", "jaringan sedang tidak tersedia"),
                                                  QT_TRANSLATE_NOOP("DavFailure", "Publikasi dicoba lagi setelah tersambung.")},
    {QNetworkReply::NetworkSessionFailedError,    QT_TRANSLATE_NOOP("DavFailure", "jaringan sedang tidak tersedia"),
                                                  QT_TRANSLATE_NOOP("DavFailure", "Publikasi dicoba lagi setelah tersambung.")},
    {QNetworkReply::ProxyConnectionRefusedError,  QT_TRANSLATE_NOOP("DavFailure", "proxy menolak sambungan"),
                                                  QT_TRANSLATE_NOOP("DavFailure", "Periksa pengaturan proxy komputer ini.")},
    {QNetworkReply::ProxyNotFoundError,           QT_TRANSLATE_NOOP("DavFailure", "proxy tidak ditemukan"),
                                                  QT_TRANSLATE_NOOP("DavFailure", "Periksa pengaturan proxy komputer ini.")},
};
// clang-format on

} // namespace

QString networkErrorText(QNetworkReply::NetworkError error, const QString &fallback)
{
    for (const auto &row : Failures) {
        if (row.error == error)
            return trText(row.text);
    }
    return fallback;
}

QString davAdvice(const DavResponse &response)
{
    if (response.status == 0) {
        for (const auto &row : Failures) {
            if (row.error == response.networkError)
                return trText(row.advice);
        }
        return QString();
    }
    if (response.status == 401)
        return trText("Periksa nama pengguna dan kata sandi.");
    if (response.status == 403)
        return trText("Akun ini tidak boleh menulis di alamat itu; periksa alamat kalender.");
    if (response.status == 404 || response.status == 405 || response.status == 409)
        return trText("Periksa alamat kalender.");
    return QString();
}

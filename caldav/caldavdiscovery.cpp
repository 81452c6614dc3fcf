#include "caldav/caldavdiscovery.h"

#include "caldav/davclient.h"
#include "caldav/davfailure.h"
#include "caldav/multistatus.h"

#include <QCoreApplication>

namespace {

constexpr char AddressProps[] = "<d:resourcetype/><d:displayname/><d:current-user-principal/>"
                                "<c:calendar-home-set/><c:supported-calendar-component-set/>";
constexpr char HomeProps[] = "<c:calendar-home-set/>";
constexpr char CalendarProps[] =
    "<d:resourcetype/><d:displayname/><c:supported-calendar-component-set/>";

QString trText(const char *text)
{
    return QCoreApplication::translate("CalDavDiscovery", text);
}

} // namespace

QUrl CalDavDiscovery::asCollection(QUrl url)
{
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

CalDavDiscovery::CalDavDiscovery(DavClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
}

QString CalDavDiscovery::describe(const DavResponse &response)
{
    if (response.status == 0)
        return response.failure;
    if (response.status == 401)
        return trText("nama pengguna atau kata sandi ditolak (401)");
    if (response.status == 403)
        return trText("akses ditolak server (403)");
    if (response.status == 404)
        return trText("alamat tidak ditemukan di server (404)");
    if (response.status >= 500)
        return trText("kesalahan server (%1)").arg(response.status);
    return trText("server menjawab %1").arg(response.status);
}

void CalDavDiscovery::start(const QUrl &url)
{
    m_start = url;
    m_triedWellKnown = false;
    m_home.clear();
    m_missing.clear();
    m_advice.clear();
    m_calendars.clear();
    askAddress(url);
}

void CalDavDiscovery::fail(const QString &error, const QString &advice)
{
    m_calendars.clear();
    m_advice = advice;
    emit finished(error);
}

void CalDavDiscovery::fail(const DavResponse &response)
{
    fail(describe(response), davAdvice(response));
}

void CalDavDiscovery::askAddress(const QUrl &url)
{
    m_client->propfind(url, 0, AddressProps, [this, url](const DavResponse &response) {
        const Multistatus answer = Multistatus::parse(response.body, response.url);
        const DavResource *resource =
            response.status == 207 && answer.ok && !answer.resources.isEmpty()
            ? &answer.resources.first()
            : nullptr;
        // Some servers answer a missing resource inside the multistatus.
        const int status = resource && resource->status != 0 ? resource->status : response.status;
        if (resource && resource->status == 0 && resource->isCalendar) {
            if (!resource->takesEvents)
                return fail(tr("kalender ini tidak menerima event (VEVENT)"),
                            tr("Pilih kalender lain, atau beri alamat server saja."));
            m_calendars.append({asCollection(response.url), resource->displayName});
            return emit finished(QString());
        }
        if (resource && resource->status == 0 && !resource->calendarHome.isEmpty())
            return askHome(resource->calendarHome);
        if (resource && resource->status == 0 && !resource->principal.isEmpty())
            return askPrincipal(resource->principal);
        const bool typed = !m_triedWellKnown;
        const bool root = url.path().isEmpty() || url.path() == QLatin1String("/");
        if (typed && status == 404 && !root) {
            // The address names a calendar that is not there yet.
            m_missing = asCollection(response.url);
            return emit finished(QString());
        }
        if (status == 0 || status == 401 || status == 403)
            return fail(response);
        if (typed && resource && resource->status == 0 && !root)
            return fail(tr("alamat ini bukan kalender CalDAV"),
                        tr("Beri alamat sebuah kalender, atau alamat server saja."));
        // Servers that keep CalDAV elsewhere point there from the
        // well-known address (RFC 6764).
        if (typed) {
            m_triedWellKnown = true;
            return askAddress(m_start.resolved(QUrl(QStringLiteral("/.well-known/caldav"))));
        }
        if (response.status == 207 && !answer.ok)
            return fail(tr("jawaban server bukan WebDAV yang sah"));
        if (response.status == 207 || response.succeeded())
            return fail(tr("tidak ada kalender CalDAV di alamat ini"),
                        tr("Periksa alamat server."));
        fail(response);
    });
}

void CalDavDiscovery::askPrincipal(const QUrl &principal)
{
    m_client->propfind(principal, 0, HomeProps, [this](const DavResponse &response) {
        const Multistatus answer = Multistatus::parse(response.body, response.url);
        if (response.status != 207)
            return fail(response);
        if (!answer.ok || answer.resources.isEmpty()
            || answer.resources.first().calendarHome.isEmpty())
            return fail(tr("server tidak menyebut tempat kalender pengguna (calendar-home-set)"));
        askHome(answer.resources.first().calendarHome);
    });
}

void CalDavDiscovery::askHome(const QUrl &home)
{
    m_home = asCollection(home);
    m_client->propfind(m_home, 1, CalendarProps, [this](const DavResponse &response) {
        const Multistatus answer = Multistatus::parse(response.body, response.url);
        if (response.status != 207)
            return fail(response);
        if (!answer.ok)
            return fail(tr("jawaban server bukan WebDAV yang sah"));
        for (const DavResource &resource : answer.resources) {
            if (resource.isCalendar && resource.takesEvents)
                m_calendars.append({asCollection(resource.url), resource.displayName});
        }
        emit finished(QString());
    });
}

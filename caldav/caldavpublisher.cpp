#include "caldav/caldavpublisher.h"

#include "caldav/caldavdiscovery.h"
#include "caldav/davclient.h"
#include "caldav/multistatus.h"
#include "reminders/reminderplan.h"
#include "storage/datafolder.h"

namespace {

// The calendar made when the server has none for the user yet.
constexpr char OwnCalendarName[] = "Sundrela Rididiri";
constexpr char OwnCalendarPath[] = "sundrela-rididiri/";

QByteArray mkcalendarBody()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                             "<c:mkcalendar xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                             "<d:set><d:prop><d:displayname>")
        + OwnCalendarName
        + QByteArrayLiteral("</d:displayname><c:supported-calendar-component-set>"
                            "<c:comp name=\"VEVENT\"/></c:supported-calendar-component-set>"
                            "</d:prop></d:set></c:mkcalendar>");
}

} // namespace

CalDavPublisher::CalDavPublisher(QObject *parent)
    : QObject(parent)
    , m_client(new DavClient(this))
    , m_discovery(new CalDavDiscovery(m_client, this))
{
    connect(m_discovery, &CalDavDiscovery::finished, this, &CalDavPublisher::useCalendars);
}

void CalDavPublisher::setSpan(const QDate &first, const QDate &last)
{
    m_spanFirst = first;
    m_spanLast = last;
}

void CalDavPublisher::setTimeout(int milliseconds)
{
    m_client->setTimeout(milliseconds);
}

QString CalDavPublisher::summary(const Result &result)
{
    return tr("%1 baru, %2 diubah, %3 dihapus, %4 tetap")
        .arg(result.created)
        .arg(result.updated)
        .arg(result.deleted)
        .arg(result.unchanged);
}

void CalDavPublisher::start(const CalDavAccount &account, const QString &password)
{
    if (m_running)
        return;
    m_running = true;
    m_stopping = false;
    m_account = account;
    m_result = Result();
    m_local.clear();
    m_puts.clear();
    m_deletes.clear();
    m_total = m_done = m_open = 0;
    m_deleting = false;
    const QDate today = QDate::currentDate();
    m_first = m_spanFirst.isValid() ? m_spanFirst : account.firstDay(today);
    m_last = m_spanFirst.isValid() ? m_spanLast : account.lastDay(today);
    m_record = SentRecord::load(account.key());
    m_client->setCredentials(account.user, password);
    m_discovery->start(account.url);
}

void CalDavPublisher::cancel()
{
    if (!m_running)
        return;
    m_client->abortAll();
    m_result.error = tr("Publikasi dibatalkan.");
    m_open = 0;
    finish();
}

void CalDavPublisher::useCalendars(const QString &error)
{
    if (!m_running)
        return;
    if (!error.isEmpty())
        return fail(error);
    const QList<CalDavCalendar> calendars = m_discovery->calendars();
    if (calendars.size() == 1)
        return useCollection(calendars.first().url);
    // Several: the one published to before, else the one named after us.
    for (const CalDavCalendar &calendar : calendars) {
        if (calendar.url == m_record.collection)
            return useCollection(calendar.url);
    }
    for (const CalDavCalendar &calendar : calendars) {
        if (calendar.name == QLatin1String(OwnCalendarName))
            return useCollection(calendar.url);
    }
    if (calendars.isEmpty())
        return makeCollection(m_discovery->calendarHome());
    QStringList names;
    for (const CalDavCalendar &calendar : calendars)
        names << QStringLiteral("%1 (%2)").arg(calendar.name, calendar.url.toString());
    fail(tr("ada beberapa kalender, pilih salah satu alamatnya: %1")
             .arg(names.join(QStringLiteral(", "))));
}

void CalDavPublisher::makeCollection(const QUrl &home)
{
    const QUrl url = home.resolved(QUrl(QLatin1String(OwnCalendarPath)));
    m_client->send("MKCALENDAR", url, {{"Content-Type", "application/xml; charset=utf-8"}},
                   mkcalendarBody(), [this, url](const DavResponse &response) {
                       if (!response.succeeded())
                           return fail(tr("kalender baru tidak dapat dibuat: %1")
                                           .arg(CalDavDiscovery::describe(response)));
                       useCollection(url);
                   });
}

void CalDavPublisher::useCollection(const QUrl &collection)
{
    m_collection = collection;
    m_result.collection = collection;
    if (m_record.collection != collection) {
        // What went to another collection is not tracked there any more.
        m_record.entries.clear();
        m_record.collection = collection;
    }
    buildEntries();
    m_client->propfind(collection, 1, "<d:getetag/>",
                       [this](const DavResponse &response) { plan(response); });
}

void CalDavPublisher::buildEntries()
{
    IcsExport ics(m_first, m_last);
    ics.setScope(m_account.scope);
    ics.setDayEntries(m_account.balineseDates);
    // The alarms are part of an entry's text: a changed reminder changes
    // its hash, and the entry is sent again.
    if (m_account.alarms)
        ics.setAlarms(ReminderPlan::load(settingsFilePath()).alarmMinutes());
    ics.forEachEntry([this](const IcsExport::Entry &entry) {
        m_local.insert(entry.uid, {IcsExport::calendarOf(entry.text), contentHash(entry.text)});
        return true;
    });
}

QUrl CalDavPublisher::resourceUrl(const QString &uid) const
{
    QUrl url = m_collection;
    url.setPath(davPath(m_collection) + uid + QLatin1String(".ics"));
    return url;
}

void CalDavPublisher::plan(const DavResponse &listing)
{
    if (listing.status != 207)
        return fail(tr("kalender tidak dapat dibaca: %1").arg(CalDavDiscovery::describe(listing)));
    const Multistatus answer = Multistatus::parse(listing.body, listing.url);
    if (!answer.ok)
        return fail(tr("jawaban server bukan WebDAV yang sah"));
    QHash<QString, QByteArray> onServer; // path -> ETag
    for (const DavResource &resource : answer.resources) {
        if (!resource.isCollection)
            onServer.insert(davPath(resource.url), resource.etag);
    }

    for (auto local = m_local.cbegin(); local != m_local.cend(); ++local) {
        const QUrl url = resourceUrl(local.key());
        const auto there = onServer.constFind(davPath(url));
        const auto sent = m_record.entries.find(local.key());
        const bool known = sent != m_record.entries.end();
        if (there != onServer.cend() && known && sent->hash == local->hash
            && (sent->etag == *there || sent->etag.isEmpty())) {
            // A server that sent no ETag after the PUT shows it here.
            sent->etag = *there;
            ++m_result.unchanged;
            continue;
        }
        Change change{local.key(), url, local->body, local->hash, {}, false};
        if (there != onServer.cend())
            change.ifMatch = known && !sent->etag.isEmpty() ? sent->etag : *there;
        m_puts.append(change);
    }
    for (auto sent = m_record.entries.begin(); sent != m_record.entries.end();) {
        if (m_local.contains(sent.key())) {
            ++sent;
            continue;
        }
        const auto there = onServer.constFind(sent->path);
        if (there == onServer.cend()) {
            sent = m_record.entries.erase(sent); // gone already
            continue;
        }
        QUrl url = m_collection;
        url.setPath(sent->path);
        m_deletes.append({sent.key(), url, {}, {}, sent->etag.isEmpty() ? *there : sent->etag, false});
        ++sent;
    }
    m_local.clear();
    m_total = int(m_puts.size() + m_deletes.size());
    emit progress(0, m_total);
    sendNext();
}

void CalDavPublisher::sendNext()
{
    while (!m_stopping && m_open < InFlight) {
        if (!m_puts.isEmpty()) {
            send(m_puts.takeFirst());
        } else if (!m_deletes.isEmpty() && (m_deleting || m_open == 0)) {
            // Deleting starts once every PUT has succeeded.
            m_deleting = true;
            send(m_deletes.takeFirst());
        } else {
            break;
        }
    }
    if (m_open == 0 && (m_stopping || (m_puts.isEmpty() && m_deletes.isEmpty())))
        finish();
}

void CalDavPublisher::send(const Change &change)
{
    if (!change.retried)
        ++m_open;
    DavClient::Headers headers;
    if (change.ifMatch.isEmpty())
        headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
    else
        headers.append(qMakePair(QByteArray("If-Match"), change.ifMatch));
    const bool put = !change.body.isEmpty();
    if (put)
        headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/calendar; charset=utf-8")));
    m_client->send(put ? "PUT" : "DELETE", change.url, headers, change.body,
                   [this, change](const DavResponse &response) { done(change, response); });
}

void CalDavPublisher::done(const Change &change, const DavResponse &response)
{
    const bool put = !change.body.isEmpty();
    if (response.status == 412 && !change.retried)
        return refetch(change);
    if (response.succeeded()) {
        if (put) {
            m_record.entries.insert(change.uid, {davPath(change.url), response.etag, change.hash});
            ++(change.ifMatch.isEmpty() ? m_result.created : m_result.updated);
        } else {
            m_record.entries.remove(change.uid);
            ++m_result.deleted;
        }
    } else if (!put && response.status == 404) {
        m_record.entries.remove(change.uid);
    } else {
        const QString name = change.url.fileName();
        fail(response.status == 412
                 ? tr("%1 terus diubah klien lain; coba lagi nanti").arg(name)
                 : tr("%1 %2: %3")
                       .arg(put ? QStringLiteral("PUT") : QStringLiteral("DELETE"), name,
                            CalDavDiscovery::describe(response)));
    }
    --m_open;
    ++m_done;
    emit progress(m_done, m_total);
    sendNext();
}

void CalDavPublisher::refetch(Change change)
{
    change.retried = true;
    m_client->propfind(change.url, 0, "<d:getetag/>", [this, change](const DavResponse &response) mutable {
        const Multistatus answer = Multistatus::parse(response.body, response.url);
        if (response.status == 404) {
            if (change.body.isEmpty())
                return done(change, response); // nothing left to delete
            change.ifMatch.clear();
            return send(change);
        }
        if (response.status == 207 && answer.ok && !answer.resources.isEmpty()
            && !answer.resources.first().etag.isEmpty()) {
            change.ifMatch = answer.resources.first().etag;
            return send(change);
        }
        done(change, response);
    });
}

void CalDavPublisher::fail(const QString &error)
{
    if (m_result.error.isEmpty())
        m_result.error = error;
    m_stopping = true;
    if (m_open == 0)
        finish();
}

void CalDavPublisher::finish()
{
    if (!m_running)
        return;
    m_running = false;
    m_puts.clear();
    m_deletes.clear();
    m_local.clear();
    // What succeeded is kept even after a failure, so the next publish
    // only does the rest.
    if (!m_collection.isEmpty() && !m_record.save() && m_result.error.isEmpty())
        m_result.error = tr("catatan publikasi tidak dapat disimpan: %1").arg(m_record.errorString());
    m_result.ok = m_result.error.isEmpty();
    m_result.loginRefused = m_client->loginRefused();
    emit finished(m_result);
}

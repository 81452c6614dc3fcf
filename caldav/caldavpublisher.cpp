#include "caldav/caldavpublisher.h"

#include "events/eventstore.h"
#include "caldav/caldavdiscovery.h"
#include "caldav/davclient.h"
#include "caldav/multistatus.h"
#include "caldav/davfailure.h"
#include "reminders/reminderplan.h"
#include "storage/datafolder.h"

#include <QRegularExpression>
#include <QSet>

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

// Hrefs asked for in one calendar-multiget.
constexpr int CopiesPerReport = 100;
// Conflicts named in the result before "and n more".
constexpr int ConflictsNamed = 3;

constexpr char XmlHead[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
constexpr char XmlNamespaces[] = "xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"";

// The day an entry of ours stands on, from its UID ("...-20270309@...").
QDate dayOfUid(const QString &uid)
{
    static const QRegularExpression stamp(QStringLiteral("-(\\d{8})@"));
    const QRegularExpressionMatch match = stamp.match(uid);
    return match.hasMatch() ? QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"))
                            : QDate();
}

// The UID of the first component in an iCalendar text (lines unfolded).
QString uidOf(QByteArray text)
{
    text.replace("\r\n ", "").replace("\r\n\t", "").replace("\n ", "");
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith("UID:") || line.startsWith("UID;")) {
            const qsizetype colon = line.indexOf(':');
            return QString::fromUtf8(line.mid(colon + 1)).trimmed();
        }
    }
    return QString();
}

QByteArray xmlText(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray encodedPath(const QString &decodedPath)
{
    QUrl url;
    url.setPath(decodedPath, QUrl::DecodedMode);
    return url.path(QUrl::FullyEncoded).toUtf8();
}

// Where our entry with this UID is, when another client stored a copy.
QByteArray uidQuery(const QString &uid)
{
    return QByteArray(XmlHead) + "<c:calendar-query " + XmlNamespaces
        + "><d:prop><d:getetag/></d:prop><c:filter><c:comp-filter name=\"VCALENDAR\">"
          "<c:comp-filter name=\"VEVENT\"><c:prop-filter name=\"UID\">"
          "<c:text-match collation=\"i;octet\">"
        + xmlText(uid) + "</c:text-match></c:prop-filter></c:comp-filter></c:comp-filter>"
                         "</c:filter></c:calendar-query>";
}

QByteArray multiget(const QStringList &paths)
{
    QByteArray body = QByteArray(XmlHead) + "<c:calendar-multiget " + XmlNamespaces
        + "><d:prop><d:getetag/><c:calendar-data/></d:prop>";
    for (const QString &path : paths)
        body += "<d:href>" + xmlText(QString::fromUtf8(encodedPath(path))) + "</d:href>";
    return body + "</c:calendar-multiget>";
}

// A PUT answered 2xx may still say no inside a multistatus; the status
// that counts, and whether it names a UID conflict.
QPair<int, bool> outcome(const DavResponse &response)
{
    if (response.status == 207) {
        const Multistatus answer = Multistatus::parse(response.body, response.url);
        for (const DavResource &resource : answer.resources) {
            if (resource.status != 0 && (resource.status < 200 || resource.status >= 300))
                return {resource.status, resource.uidConflict};
        }
        return {answer.ok ? 200 : 502, false};
    }
    // RFC 4791 5.3.2.1 names the precondition in a 403 or 409 body;
    // Radicale answers 409 without one.
    const bool conflict = (response.status == 403 || response.status == 409)
        && (response.status == 409 || Multistatus::namesUidConflict(response.body));
    return {response.status, conflict};
}

} // namespace

CalDavPublisher::CalDavPublisher(QObject *parent)
    : QObject(parent)
    , m_client(new DavClient(this))
    , m_discovery(new CalDavDiscovery(m_client, this))
    , m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    connect(m_discovery, &CalDavDiscovery::finished, this, &CalDavPublisher::useCalendars);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        if (!m_running)
            return;
        m_client->abortAll();
        m_result.error = m_deadlineMs >= 60000
            ? tr("publikasi tidak selesai dalam %n menit", nullptr, m_deadlineMs / 60000)
            : tr("publikasi tidak selesai dalam %n detik", nullptr, m_deadlineMs / 1000);
        m_result.advice = tr("Server terlalu lambat; sisanya menyusul pada publikasi berikutnya.");
        m_open = 0;
        finish();
    });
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

void CalDavPublisher::setRequestDeadline(int milliseconds)
{
    m_client->setDeadline(milliseconds);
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
    m_account.url.setUserInfo(QString());
    m_result = Result();
    m_local.clear();
    m_onServer.clear();
    m_conflicts.clear();
    m_puts.clear();
    m_deletes.clear();
    m_collection.clear();
    m_total = m_done = m_open = 0;
    m_deleting = false;
    const QDate today = QDate::currentDate();
    m_first = m_spanFirst.isValid() ? m_spanFirst : account.firstDay(today);
    m_last = m_spanFirst.isValid() ? m_spanLast : account.lastDay(today);
    m_client->setCredentials(m_account.url, m_account.user, password);
    m_deadline->start(m_deadlineMs);
    m_discovery->start(m_account.url);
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
        return fail(error, m_discovery->advice());
    if (!m_discovery->missingCalendar().isEmpty())
        return makeCollection(m_discovery->missingCalendar());
    const QList<CalDavCalendar> calendars = m_discovery->calendars();
    if (calendars.size() == 1)
        return useCollection(calendars.first().url);
    // Several: the one published to before, else the one named after us.
    const QList<QUrl> before = SentRecord::collectionsOf(m_account.user, m_account.url);
    for (const CalDavCalendar &calendar : calendars) {
        if (before.contains(SentRecord::normalized(calendar.url)))
            return useCollection(calendar.url);
    }
    for (const CalDavCalendar &calendar : calendars) {
        if (calendar.name == QLatin1String(OwnCalendarName))
            return useCollection(calendar.url);
    }
    if (calendars.isEmpty())
        return makeCollection(m_discovery->calendarHome().resolved(QUrl(QLatin1String(OwnCalendarPath))));
    QStringList names;
    for (const CalDavCalendar &calendar : calendars)
        names << QStringLiteral("%1 (%2)").arg(calendar.name, calendar.url.toString(QUrl::RemoveUserInfo));
    fail(tr("ada beberapa kalender, pilih salah satu alamatnya: %1")
             .arg(names.join(QStringLiteral(", "))),
         tr("Tulis alamat kalender yang dipilih di kolom alamat server."));
}

void CalDavPublisher::makeCollection(const QUrl &url)
{
    m_client->send("MKCALENDAR", url, {{"Content-Type", "application/xml; charset=utf-8"}},
                   mkcalendarBody(), [this, url](const DavResponse &response) {
                       if (!response.succeeded())
                           return fail(tr("kalender baru tidak dapat dibuat di %1: %2")
                                           .arg(url.toString(QUrl::RemoveUserInfo),
                                                CalDavDiscovery::describe(response)),
                                       davAdvice(response));
                       useCollection(url);
                   });
}

void CalDavPublisher::useCollection(const QUrl &collection)
{
    m_collection = CalDavDiscovery::asCollection(collection);
    m_collection.setUserInfo(QString());
    m_result.collection = m_collection;
    m_record = SentRecord::load(m_account.user, m_collection);
    // Days already published stay so: they are compared again, never
    // deleted merely because the months moved on.
    QDate first = m_first;
    for (auto it = m_record.entries.cbegin(); it != m_record.entries.cend(); ++it) {
        const QDate day = dayOfUid(it.key());
        if (day.isValid() && day < first)
            first = day;
    }
    buildEntries(first);
    m_client->propfind(m_collection, 1, "<d:getetag/>",
                       [this](const DavResponse &response) { plan(response); });
}

void CalDavPublisher::buildEntries(const QDate &first)
{
    IcsExport ics(first, m_last);
    ics.setScope(m_account.scope);
    ics.setCutiBersama(EventStore::instance().cutiBersama());
    ics.setDayEntries(m_account.balineseDates);
    // The alarms are part of an entry's text: a changed reminder changes
    // its hash, and the entry is sent again.
    if (m_account.alarms)
        ics.setAlarms(ReminderPlan::load(settingsFilePath()).alarmMinutes());
    ics.forEachEntry([this](const IcsExport::Entry &entry) {
        // Before the span only what was published then is looked after.
        if (dayOfUid(entry.uid) < m_first && !m_record.entries.contains(entry.uid)
            && !m_record.entries.contains(IcsExport::olderUid(entry.uid)))
            return true;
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
        return fail(tr("kalender tidak dapat dibaca: %1").arg(CalDavDiscovery::describe(listing)),
                    davAdvice(listing));
    const Multistatus answer = Multistatus::parse(listing.body, listing.url);
    if (!answer.ok)
        return fail(tr("jawaban server bukan WebDAV yang sah"));
    for (const DavResource &resource : answer.resources) {
        // The listing names the collection itself too.
        const QString path = davPath(resource.url);
        if (!resource.isCollection && resource.status == 0 && !path.endsWith(QLatin1Char('/')))
            m_onServer.insert(path, resource.etag);
    }
    // Resources of unknown content: copies of our entries may hide there.
    QSet<QString> ours;
    bool creating = false;
    for (auto sent = m_record.entries.cbegin(); sent != m_record.entries.cend(); ++sent)
        ours.insert(sent->path);
    for (auto local = m_local.cbegin(); local != m_local.cend(); ++local) {
        const QString path = davPath(resourceUrl(local.key()));
        ours.insert(path);
        creating |= !m_record.entries.contains(local.key()) && !m_onServer.contains(path);
    }
    QList<QUrl> unknown;
    for (auto there = m_onServer.cbegin(); there != m_onServer.cend(); ++there) {
        const auto seen = m_record.foreign.constFind(there.key());
        if (!ours.contains(there.key()) && (seen == m_record.foreign.cend() || *seen != *there)) {
            QUrl url = m_collection;
            url.setPath(there.key(), QUrl::DecodedMode);
            unknown << url;
        }
    }
    for (auto seen = m_record.foreign.begin(); seen != m_record.foreign.end();)
        seen = m_onServer.contains(seen.key()) ? std::next(seen) : m_record.foreign.erase(seen);
    if (creating && !unknown.isEmpty())
        return lookForCopies(unknown);
    planChanges();
}

void CalDavPublisher::lookForCopies(QList<QUrl> unknown)
{
    if (unknown.isEmpty())
        return planChanges();
    QStringList paths;
    while (!unknown.isEmpty() && paths.size() < CopiesPerReport)
        paths << davPath(unknown.takeFirst());
    m_client->send("REPORT", m_collection,
                   {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}},
                   multiget(paths), [this, paths, unknown](const DavResponse &response) {
                       if (!m_running)
                           return;
                       const Multistatus answer = Multistatus::parse(response.body, response.url);
                       // A server without calendar-multiget: conflicts are
                       // met one by one when the PUTs go out.
                       if (response.status != 207 || !answer.ok)
                           return planChanges();
                       for (const DavResource &resource : answer.resources) {
                           const QString path = davPath(resource.url);
                           const QString uid = uidOf(resource.calendarData);
                           if (!m_onServer.contains(path) || resource.calendarData.isEmpty())
                               continue;
                           if (m_local.contains(uid) && !m_record.entries.contains(uid))
                               m_record.note(uid, {path, QByteArray(), QByteArray()});
                           else
                               m_record.foreign.insert(path, m_onServer.value(path));
                       }
                       lookForCopies(unknown);
                   });
}

void CalDavPublisher::planChanges()
{
    for (auto local = m_local.cbegin(); local != m_local.cend(); ++local) {
        const auto sent = m_record.entries.find(local.key());
        const bool known = sent != m_record.entries.end();
        QUrl url = resourceUrl(local.key());
        if (known)
            url.setPath(sent->path, QUrl::DecodedMode);
        const auto there = m_onServer.constFind(davPath(url));
        if (there != m_onServer.cend() && known && sent->hash == local->hash
            && (sent->etag == *there || sent->etag.isEmpty())) {
            // A server that sent no ETag after the PUT shows it here.
            sent->etag = *there;
            ++m_result.unchanged;
            continue;
        }
        Change change{local.key(), url, local->body, local->hash, {}, false, false};
        if (there != m_onServer.cend())
            change.ifMatch = known && !sent->etag.isEmpty() ? sent->etag : *there;
        m_puts.append(change);
    }
    QStringList goneAlready;
    for (auto sent = m_record.entries.cbegin(); sent != m_record.entries.cend(); ++sent) {
        if (m_local.contains(sent.key()))
            continue;
        const auto there = m_onServer.constFind(sent->path);
        if (there == m_onServer.cend()) {
            goneAlready << sent.key();
            continue;
        }
        QUrl url = m_collection;
        url.setPath(sent->path, QUrl::DecodedMode);
        m_deletes.append({sent.key(), url, {}, {}, sent->etag.isEmpty() ? *there : sent->etag, false, false});
    }
    for (const QString &uid : std::as_const(goneAlready))
        m_record.forget(uid);
    m_local.clear();
    m_total = int(m_puts.size() + m_deletes.size());
    emit progress(0, m_total);
    sendNext();
}

void CalDavPublisher::sendNext()
{
    while (!m_stopping && m_open < InFlight) {
        if (!m_puts.isEmpty()) {
            ++m_open;
            send(m_puts.takeFirst());
        } else if (!m_deletes.isEmpty() && (m_deleting || m_open == 0)) {
            // Deleting starts once every PUT has succeeded.
            m_deleting = true;
            ++m_open;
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
    DavClient::Headers headers;
    if (change.ifMatch.isEmpty())
        headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
    else
        headers.append(qMakePair(QByteArray("If-Match"), change.ifMatch));
    const bool put = !change.body.isEmpty();
    if (put)
        headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/calendar; charset=utf-8")));
    // Noted before it goes: a publish killed before the answer still
    // knows the entry may be there, and deletes it when its event goes.
    if (put && !m_record.entries.contains(change.uid))
        m_record.note(change.uid, {davPath(change.url), QByteArray(), QByteArray()});
    m_client->send(put ? "PUT" : "DELETE", change.url, headers, change.body,
                   [this, change](const DavResponse &response) { done(change, response); });
}

void CalDavPublisher::done(const Change &change, const DavResponse &response)
{
    const bool put = !change.body.isEmpty();
    const auto [status, uidConflict] = outcome(response);
    if (put && uidConflict && !change.adopted)
        return findCopy(change);
    if (status == 412 && !change.retried)
        return refetch(change);
    const bool succeeded = status >= 200 && status < 300;
    if (succeeded) {
        m_result.sentSome = true;
        if (put) {
            m_record.note(change.uid, {davPath(change.url), response.etag, change.hash});
            ++(change.ifMatch.isEmpty() ? m_result.created : m_result.updated);
        } else {
            m_record.forget(change.uid);
            ++m_result.deleted;
        }
    } else if (!put && status == 404) {
        m_record.forget(change.uid);
    } else if (put && uidConflict) {
        m_conflicts << (change.url == resourceUrl(change.uid)
                            ? tr("UID %1 sudah dipakai entri lain di kalender ini").arg(change.uid)
                            : tr("UID %1 sudah dipakai entri lain di %2").arg(change.uid, davPath(change.url)));
    } else {
        const QString name = change.url.fileName();
        DavResponse failed = response;
        failed.status = status;
        fail(status == 412 ? tr("%1 terus diubah klien lain; coba lagi nanti").arg(name)
                           : tr("%1 %2: %3")
                                 .arg(put ? QStringLiteral("PUT") : QStringLiteral("DELETE"), name,
                                      CalDavDiscovery::describe(failed)),
             davAdvice(failed));
    }
    --m_open;
    ++m_done;
    emit progress(m_done, m_total);
    sendNext();
}

void CalDavPublisher::findCopy(Change change)
{
    change.adopted = true;
    m_client->send("REPORT", m_collection,
                   {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}},
                   uidQuery(change.uid), [this, change](const DavResponse &response) mutable {
                       const Multistatus answer = Multistatus::parse(response.body, response.url);
                       for (const DavResource &resource : answer.resources) {
                           const QString path = davPath(resource.url);
                           if (response.status != 207 || resource.status != 0
                               || path == davPath(change.url) || resource.isCollection)
                               continue;
                           // Our entry under another name: updated where it is.
                           change.url.setPath(path, QUrl::DecodedMode);
                           change.ifMatch = resource.etag;
                           m_record.note(change.uid, {path, QByteArray(), QByteArray()});
                           return send(change);
                       }
                       DavResponse conflicting = response;
                       conflicting.status = 409;
                       conflicting.body.clear();
                       done(change, conflicting);
                   });
}

void CalDavPublisher::refetch(Change change)
{
    change.retried = true;
    m_client->propfind(change.url, 0, "<d:getetag/>", [this, change](const DavResponse &response) mutable {
        const Multistatus answer = Multistatus::parse(response.body, response.url);
        const int status = response.status == 207 && answer.ok && !answer.resources.isEmpty()
                && answer.resources.first().status != 0
            ? answer.resources.first().status
            : response.status;
        if (status == 404) {
            if (change.body.isEmpty())
                return done(change, response); // nothing left to delete
            change.ifMatch.clear();
            return send(change);
        }
        if (status == 207 && answer.ok && !answer.resources.isEmpty()
            && !answer.resources.first().etag.isEmpty()) {
            change.ifMatch = answer.resources.first().etag;
            return send(change);
        }
        done(change, response);
    });
}

void CalDavPublisher::fail(const QString &error, const QString &advice)
{
    if (m_result.error.isEmpty()) {
        m_result.error = error;
        m_result.advice = advice;
    }
    m_stopping = true;
    if (m_open == 0)
        finish();
}

void CalDavPublisher::finish()
{
    if (!m_running)
        return;
    m_running = false;
    m_deadline->stop();
    m_puts.clear();
    m_deletes.clear();
    m_local.clear();
    if (m_result.error.isEmpty() && !m_conflicts.isEmpty()) {
        QStringList named = m_conflicts.mid(0, ConflictsNamed);
        if (m_conflicts.size() > ConflictsNamed)
            named << tr("dan %1 lainnya").arg(m_conflicts.size() - ConflictsNamed);
        m_result.error = named.join(QStringLiteral("; "));
        m_result.advice = tr("Hapus salinan itu dari kalender, atau biarkan: entri lain sudah terkirim.");
    }
    // What succeeded is kept even after a failure, so the next publish
    // only does the rest.
    if (!m_collection.isEmpty() && !m_record.save() && m_result.error.isEmpty())
        m_result.error = tr("catatan publikasi tidak dapat disimpan: %1").arg(m_record.errorString());
    m_result.ok = m_result.error.isEmpty();
    m_result.loginRefused = m_client->loginRefused();
    emit finished(m_result);
}

#include "caldav/multistatus.h"

#include <QXmlStreamReader>

namespace {

constexpr char16_t Dav[] = u"DAV:";
constexpr char16_t CalDav[] = u"urn:ietf:params:xml:ns:caldav";

bool is(const QXmlStreamReader &xml, const char16_t *ns, const char16_t *name)
{
    return xml.namespaceUri() == QStringView(ns) && xml.name() == QStringView(name);
}

// The first DAV:href inside the current element, resolved.
QUrl hrefInside(QXmlStreamReader &xml, const QUrl &base)
{
    QUrl url;
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, u"href") && url.isEmpty())
            url = base.resolved(QUrl(xml.readElementText().trimmed(), QUrl::TolerantMode));
        else
            xml.skipCurrentElement();
    }
    return url;
}

void readProp(QXmlStreamReader &xml, const QUrl &base, DavResource &resource)
{
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, u"getetag")) {
            resource.etag = xml.readElementText().trimmed().toUtf8();
        } else if (is(xml, Dav, u"displayname")) {
            resource.displayName = xml.readElementText().trimmed();
        } else if (is(xml, Dav, u"resourcetype")) {
            while (xml.readNextStartElement()) {
                if (is(xml, Dav, u"collection"))
                    resource.isCollection = true;
                else if (is(xml, CalDav, u"calendar"))
                    resource.isCalendar = true;
                xml.skipCurrentElement();
            }
        } else if (is(xml, CalDav, u"supported-calendar-component-set")) {
            resource.takesEvents = false;
            while (xml.readNextStartElement()) {
                if (is(xml, CalDav, u"comp")
                    && xml.attributes().value(QStringLiteral("name")) == QLatin1String("VEVENT"))
                    resource.takesEvents = true;
                xml.skipCurrentElement();
            }
        } else if (is(xml, Dav, u"current-user-principal")) {
            resource.principal = hrefInside(xml, base);
        } else if (is(xml, CalDav, u"calendar-home-set")) {
            resource.calendarHome = hrefInside(xml, base);
        } else if (is(xml, CalDav, u"calendar-data")) {
            resource.calendarData = xml.readElementText().toUtf8();
        } else {
            xml.skipCurrentElement();
        }
    }
}

// "HTTP/1.1 200 OK" -> 200
int statusCode(const QString &line)
{
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    return parts.size() >= 2 ? parts.at(1).toInt() : 0;
}

void readPropstat(QXmlStreamReader &xml, const QUrl &base, DavResource &resource)
{
    DavResource found;
    int status = 0;
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, u"prop"))
            readProp(xml, base, found);
        else if (is(xml, Dav, u"status"))
            status = statusCode(xml.readElementText());
        else
            xml.skipCurrentElement();
    }
    // Properties the server does not have come back under 404: ignored.
    if (status < 200 || status >= 300)
        return;
    resource.found = true;
    if (!found.etag.isEmpty())
        resource.etag = found.etag;
    if (!found.displayName.isEmpty())
        resource.displayName = found.displayName;
    resource.isCollection |= found.isCollection;
    resource.isCalendar |= found.isCalendar;
    if (!found.takesEvents)
        resource.takesEvents = false;
    if (!found.principal.isEmpty())
        resource.principal = found.principal;
    if (!found.calendarHome.isEmpty())
        resource.calendarHome = found.calendarHome;
    if (!found.calendarData.isEmpty())
        resource.calendarData = found.calendarData;
}

// An error element: whether it holds caldav:no-uid-conflict.
bool readError(QXmlStreamReader &xml)
{
    bool conflict = false;
    while (xml.readNextStartElement()) {
        conflict |= is(xml, CalDav, u"no-uid-conflict");
        xml.skipCurrentElement();
    }
    return conflict;
}

} // namespace

Multistatus Multistatus::parse(const QByteArray &bytes, const QUrl &base)
{
    Multistatus result;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || !is(xml, Dav, u"multistatus"))
        return result;
    while (xml.readNextStartElement()) {
        if (!is(xml, Dav, u"response")) {
            xml.skipCurrentElement();
            continue;
        }
        DavResource resource;
        while (xml.readNextStartElement()) {
            if (is(xml, Dav, u"href") && resource.url.isEmpty())
                resource.url = base.resolved(QUrl(xml.readElementText().trimmed(), QUrl::TolerantMode));
            else if (is(xml, Dav, u"propstat"))
                readPropstat(xml, base, resource);
            else if (is(xml, Dav, u"status"))
                resource.status = statusCode(xml.readElementText());
            else if (is(xml, Dav, u"error"))
                resource.uidConflict |= readError(xml);
            else
                xml.skipCurrentElement();
        }
        if (resource.url.isValid() && !resource.url.isEmpty())
            result.resources.append(resource);
    }
    result.ok = !xml.hasError();
    if (!result.ok)
        result.resources.clear();
    return result;
}

bool Multistatus::namesUidConflict(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && is(xml, CalDav, u"no-uid-conflict"))
            return true;
    }
    return false;
}

QString davPath(const QUrl &url)
{
    return url.path(QUrl::FullyDecoded);
}

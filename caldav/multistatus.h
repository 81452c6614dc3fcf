#pragma once

// A WebDAV 207 Multi-Status answer (RFC 4918) read into the few properties
// CalDAV discovery and publishing ask for. Hrefs are resolved against the
// address the answer came from. Whatever is not well-formed multistatus
// XML gives no responses and ok == false, never a crash.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

struct DavResource
{
    QUrl url;
    QByteArray etag;          // getetag, quotes kept
    QString displayName;
    bool isCollection = false;
    bool isCalendar = false;  // resourcetype holds caldav:calendar
    bool takesEvents = true;  // supported-calendar-component-set lists VEVENT (or is absent)
    QUrl principal;           // current-user-principal
    QUrl calendarHome;        // caldav:calendar-home-set
    bool found = false;       // some property came with a 2xx status
};

struct Multistatus
{
    bool ok = false;
    QList<DavResource> resources;

    static Multistatus parse(const QByteArray &xml, const QUrl &base);
};

// The path of a resource in one spelling, so hrefs written with and
// without percent-escapes compare equal.
QString davPath(const QUrl &url);

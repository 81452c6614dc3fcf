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
    int status = 0;           // the response's own status (RFC 4918 14.24); 0 = none given
    bool uidConflict = false; // a caldav:no-uid-conflict precondition (RFC 4791 5.3.2.1)
    QByteArray calendarData;  // caldav:calendar-data, as sent
};

struct Multistatus
{
    bool ok = false;
    QList<DavResource> resources;

    static Multistatus parse(const QByteArray &xml, const QUrl &base);
    // Whether an error body names a caldav:no-uid-conflict (a 403 or 409
    // answer to a PUT carries it outside any multistatus).
    static bool namesUidConflict(const QByteArray &xml);
};

// The path of a resource in one spelling, so hrefs written with and
// without percent-escapes compare equal.
QString davPath(const QUrl &url);

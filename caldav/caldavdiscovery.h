#pragma once

// Finds the calendars behind an address (RFC 4791 and 6764): the address
// itself when it is a calendar collection; otherwise the user's principal
// (current-user-principal, also via /.well-known/caldav), its
// calendar-home-set, and the calendars there that take events. An address
// with a path that names nothing yet is that calendar, still to be made
// (missingCalendar()); it never falls back to another calendar, and a
// refusal (403) is an error.

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class DavClient;
struct DavResponse;

struct CalDavCalendar
{
    QUrl url;
    QString name;
};

class CalDavDiscovery : public QObject
{
    Q_OBJECT

public:
    explicit CalDavDiscovery(DavClient *client, QObject *parent = nullptr);

    void start(const QUrl &url);
    // After finished(): the calendars found, and the calendar home (empty
    // when the address was a calendar itself).
    QList<CalDavCalendar> calendars() const { return m_calendars; }
    QUrl calendarHome() const { return m_home; }
    // The address when it names no resource yet; empty otherwise.
    QUrl missingCalendar() const { return m_missing; }
    // What to try after the last failure; empty when nothing helps.
    QString advice() const { return m_advice; }

    // The one line that says why a request did not succeed.
    static QString describe(const DavResponse &response);
    // The address in a calendar collection's spelling (a trailing "/").
    static QUrl asCollection(QUrl url);

signals:
    // An empty error: discovery ended (possibly with no calendar).
    void finished(const QString &error);

private:
    void askAddress(const QUrl &url);
    void askPrincipal(const QUrl &principal);
    void askHome(const QUrl &home);
    void fail(const QString &error, const QString &advice = QString());
    void fail(const DavResponse &response);

    DavClient *m_client;
    QUrl m_start;
    bool m_triedWellKnown = false;
    QUrl m_home;
    QUrl m_missing;
    QString m_advice;
    QList<CalDavCalendar> m_calendars;
};

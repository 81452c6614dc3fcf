#pragma once

// Where and what to publish: the server address (a calendar collection, or
// a server from which the user's calendar is discovered), the user name,
// which entries and how many months. Kept in "Settings.ini", group
// "CalDAV"; the password never is (see PasswordStore).

#include "export/icsexport.h"

#include <QDate>
#include <QString>
#include <QUrl>

struct CalDavAccount
{
    static constexpr int DefaultMonths = 24;
    static constexpr int MaxMonths = 120;

    QUrl url;
    QString user;
    int months = DefaultMonths; // after the current month
    IcsExport::Scope scope = IcsExport::Scope::HolyDaysAndOwnEvents;
    bool balineseDates = false;
    bool alarms = false; // a VALARM on every entry that is reminded

    bool isSet() const { return url.isValid() && !url.host().isEmpty() && !user.isEmpty(); }
    // The days published on `today`: from the first of its month to the
    // last day `months` months later.
    QDate firstDay(const QDate &today) const;
    QDate lastDay(const QDate &today) const;
    // user@host:port/path, the key of the secret and of the record of what was sent.
    QString key() const;

    // A typed address: "https://" is added when no scheme is given. User
    // info in it ("wayan:rahasia@") is never kept in the address: it goes to
    // `user` and `password` when given.
    static QUrl urlFromUserInput(const QString &text, QString *user = nullptr,
                                 QString *password = nullptr);
    // The address as it is stored and shown: without user info.
    QString shownUrl() const { return url.toString(QUrl::RemoveUserInfo); }

    static CalDavAccount load();
    void save() const;
    // Forgets the account (the password is removed by the caller).
    static void clear();

    // The day of the last complete publish; invalid when none.
    static QDate lastPublished();
    static void setLastPublished(const QDate &day);
};

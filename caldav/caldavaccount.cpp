#include "caldav/caldavaccount.h"

#include "storage/datafolder.h"
#include "storage/settings.h"

namespace {

constexpr char UrlKey[] = "CalDAV/url";
constexpr char UserKey[] = "CalDAV/user";
constexpr char MonthsKey[] = "CalDAV/months";
constexpr char ScopeKey[] = "CalDAV/scope";
constexpr char BalineseDatesKey[] = "CalDAV/balineseDates";
constexpr char AlarmsKey[] = "CalDAV/alarms";
constexpr char LastPublishedKey[] = "CalDAV/lastPublished";

// clang-format off
// Stored as words, so a reordered enum never changes what a file means.
constexpr struct { IcsExport::Scope scope; const char *name; } ScopeNames[] = {
    {IcsExport::Scope::HolyDaysAndOwnEvents, "holyDaysAndOwnEvents"},
    {IcsExport::Scope::HolyDaysAndHolidays,  "holyDays"},
    {IcsExport::Scope::OwnEvents,            "ownEvents"},
    {IcsExport::Scope::AllEvents,            "allEvents"},
};
// clang-format on

} // namespace

QDate CalDavAccount::firstDay(const QDate &today) const
{
    return QDate(today.year(), today.month(), 1);
}

QDate CalDavAccount::lastDay(const QDate &today) const
{
    return firstDay(today).addMonths(months + 1).addDays(-1);
}

QString CalDavAccount::key() const
{
    const QString port = url.port() > 0 ? QStringLiteral(":%1").arg(url.port()) : QString();
    return user + QLatin1Char('@') + url.host() + port + url.path();
}

QUrl CalDavAccount::urlFromUserInput(const QString &text, QString *user, QString *password)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QUrl();
    QUrl url(trimmed.contains(QLatin1String("://")) ? trimmed
                                                    : QStringLiteral("https://") + trimmed,
             QUrl::TolerantMode);
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return QUrl();
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    if (user)
        *user = url.userName();
    if (password)
        *password = url.password();
    url.setUserInfo(QString());
    return url;
}

CalDavAccount CalDavAccount::load()
{
    Settings settings(settingsFilePath());
    CalDavAccount account;
    account.url = QUrl(settings.value(UrlKey).toString());
    account.url.setUserInfo(QString()); // an older version kept it
    account.user = settings.value(UserKey).toString();
    account.months = qBound(0, settings.value(MonthsKey, DefaultMonths).toInt(), MaxMonths);
    const QString scope = settings.value(ScopeKey).toString();
    for (const auto &row : ScopeNames) {
        if (scope == QLatin1String(row.name))
            account.scope = row.scope;
    }
    account.balineseDates = settings.value(BalineseDatesKey, false).toBool();
    account.alarms = settings.value(AlarmsKey, false).toBool();
    return account;
}

void CalDavAccount::save() const
{
    Settings settings(settingsFilePath());
    settings.setValue(UrlKey, shownUrl());
    settings.setValue(UserKey, user);
    settings.setValue(MonthsKey, months);
    for (const auto &row : ScopeNames) {
        if (row.scope == scope)
            settings.setValue(ScopeKey, QLatin1String(row.name));
    }
    settings.setValue(BalineseDatesKey, balineseDates);
    settings.setValue(AlarmsKey, alarms);
}

void CalDavAccount::clear()
{
    Settings settings(settingsFilePath());
    settings.remove(QStringLiteral("CalDAV"));
}

QDate CalDavAccount::lastPublished()
{
    Settings settings(settingsFilePath());
    return QDate::fromString(settings.value(LastPublishedKey).toString(), Qt::ISODate);
}

void CalDavAccount::setLastPublished(const QDate &day)
{
    Settings settings(settingsFilePath());
    settings.setValue(LastPublishedKey, day.toString(Qt::ISODate));
}

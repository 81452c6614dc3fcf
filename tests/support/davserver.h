#pragma once

// A CalDAV server started by a test on 127.0.0.1 (Radicale or Xandikos),
// seen the same way: its address, the requests it received by method and
// status, stopped and started again.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

class DavServer
{
public:
    virtual ~DavServer() = default;
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual QUrl url(const QString &path = QStringLiteral("/")) const = 0;
    virtual QByteArray log() const = 0;
    // "PUT 201" -> how many, for every request answered so far.
    virtual QMap<QByteArray, int> tally() const = 0;
    // The principal and the calendar home of `user`.
    virtual QString principalPath(const QString &user) const = 0;
    virtual QString homePath(const QString &user) const = 0;
    // Whether passwords are checked at all.
    virtual bool checksPasswords() const = 0;
    virtual QString name() const = 0;

    // What was sent since `before`, as "PROPFIND 207=3 PUT 201=484".
    static QString difference(const QMap<QByteArray, int> &before, const QMap<QByteArray, int> &after)
    {
        QStringList parts;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const int count = it.value() - before.value(it.key());
            if (count > 0)
                parts << QStringLiteral("%1=%2").arg(QString::fromLatin1(it.key())).arg(count);
        }
        return parts.join(QLatin1Char(' '));
    }
    static int requests(const QMap<QByteArray, int> &before, const QMap<QByteArray, int> &after,
                        const QByteArray &method = QByteArray())
    {
        int count = 0;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (method.isEmpty() || it.key().startsWith(method + ' '))
                count += it.value() - before.value(it.key());
        }
        return count;
    }
};

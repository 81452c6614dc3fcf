#pragma once

// The account's password in the desktop's secret store (Secret Service,
// KWallet) through QtKeychain, never in a file of ours. Where no store
// runs, every call fails with a reason and the caller asks the user
// instead. Asynchronous: each call answers once, on the event loop.

#include <QObject>
#include <QString>

#include <functional>

class PasswordStore : public QObject
{
    Q_OBJECT

public:
    // ok false: no password (none stored, or no store; `error` says which).
    using ReadDone = std::function<void(bool ok, const QString &password, const QString &error)>;
    using WriteDone = std::function<void(bool ok, const QString &error)>;

    explicit PasswordStore(QObject *parent = nullptr);

    void read(const QString &accountKey, const ReadDone &done);
    void write(const QString &accountKey, const QString &password, const WriteDone &done);
    void remove(const QString &accountKey, const WriteDone &done);

    static constexpr char Service[] = "Sundrela Rididiri CalDAV";
};

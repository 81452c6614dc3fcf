#include "caldav/passwordstore.h"

#include <qt6keychain/keychain.h>

PasswordStore::PasswordStore(QObject *parent)
    : QObject(parent)
{
}

void PasswordStore::read(const QString &accountKey, const ReadDone &done)
{
    auto *job = new QKeychain::ReadPasswordJob(QLatin1String(Service), this);
    // Never the plain-text file QtKeychain could fall back to.
    job->setInsecureFallback(false);
    job->setKey(accountKey);
    connect(job, &QKeychain::Job::finished, this, [done](QKeychain::Job *finished) {
        auto *reader = static_cast<QKeychain::ReadPasswordJob *>(finished);
        if (reader->error() == QKeychain::NoError)
            done(true, reader->textData(), QString());
        else
            done(false, QString(), reader->errorString());
    });
    job->start();
}

void PasswordStore::write(const QString &accountKey, const QString &password,
                          const WriteDone &done)
{
    auto *job = new QKeychain::WritePasswordJob(QLatin1String(Service), this);
    job->setInsecureFallback(false);
    job->setKey(accountKey);
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [done](QKeychain::Job *finished) {
        done(finished->error() == QKeychain::NoError, finished->errorString());
    });
    job->start();
}

void PasswordStore::remove(const QString &accountKey, const WriteDone &done)
{
    auto *job = new QKeychain::DeletePasswordJob(QLatin1String(Service), this);
    job->setInsecureFallback(false);
    job->setKey(accountKey);
    connect(job, &QKeychain::Job::finished, this, [done](QKeychain::Job *finished) {
        done(finished->error() == QKeychain::NoError
                 || finished->error() == QKeychain::EntryNotFound,
             finished->errorString());
    });
    job->start();
}

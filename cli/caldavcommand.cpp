#include "cli/caldavcommand.h"

#include "caldav/caldavaccount.h"
#include "caldav/caldavpublisher.h"
#include "cli/cutibersamaoption.h"
#include "cli/terminalprogress.h"
#include "cli/visibletext.h"
#include "events/eventstore.h"
#include "storage/dbconnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

#include <termios.h>
#include <unistd.h>

namespace {

constexpr int ExitBadInput = 2;
constexpr int ExitFailed = 1;
constexpr char PasswordVariable[] = "SUNDRELA_CALDAV_PASSWORD";

int badInput(const QString &message)
{
    std::fprintf(stderr, "sundrela-cli: %s\n", qPrintable(message));
    return ExitBadInput;
}

// Server answers (calendar names, addresses) are data: a control
// character in them must not forge a line of output.
int failed(const QString &message)
{
    std::fprintf(stderr, "sundrela-cli: caldav: %s\n", visibleText(message).toUtf8().constData());
    return ExitFailed;
}

// One line from stdin; on a terminal asked for, without echo.
QString readPassword(const QString &user)
{
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fprintf(stderr, "Password for %s: ", qPrintable(user));
        std::fflush(stderr);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QFile in;
    QString line;
    if (in.open(stdin, QIODevice::ReadOnly))
        line = QString::fromUtf8(in.readLine()).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputc('\n', stderr);
    }
    return line;
}

// The account of 'caldav publish URL ...'; 0, or the exit code of the
// reported bad input. User info in the URL fills in the user name.
int parsePublish(const QStringList &arguments, CalDavAccount &account, QString &userInUrl,
                 QString &passwordInUrl, std::optional<bool> &cutiBersama)
{
    if (arguments.value(0) != QLatin1String("publish"))
        return badInput(QStringLiteral("'caldav' takes 'publish URL --user NAME' (see --help)"));
    account.scope = IcsExport::Scope::HolyDaysAndOwnEvents;
    QString address;
    bool holyDays = false;
    bool ownEvents = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--user")) {
            account.user = arguments.value(++i);
            if (account.user.isEmpty())
                return badInput(QStringLiteral("--user takes a user name"));
        } else if (argument == QLatin1String("--months")) {
            bool ok = false;
            account.months = arguments.value(++i).toInt(&ok);
            if (!ok || account.months < 0 || account.months > CalDavAccount::MaxMonths)
                return badInput(QStringLiteral("--months takes a number from 0 to %1")
                                    .arg(CalDavAccount::MaxMonths));
        } else if (argument == QLatin1String("--holy-days")) {
            holyDays = true;
        } else if (argument == QLatin1String("--own-events")) {
            ownEvents = true;
        } else if (argument == QLatin1String("--balinese-dates")) {
            account.balineseDates = true;
        } else if (argument == QLatin1String("--alarms")) {
            account.alarms = true;
        } else if (const std::optional<bool> flag = cutibersama::flag(argument)) {
            cutiBersama = flag;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            return badInput(QStringLiteral("unknown option '%1' (see --help)").arg(argument));
        } else if (address.isEmpty()) {
            address = argument;
        } else {
            return badInput(QStringLiteral("'caldav publish' takes one URL (see --help)"));
        }
    }
    if (holyDays && ownEvents)
        return badInput(QStringLiteral("--holy-days and --own-events exclude each other"));
    if (holyDays)
        account.scope = IcsExport::Scope::HolyDaysAndHolidays;
    if (ownEvents)
        account.scope = IcsExport::Scope::OwnEvents;
    account.url = CalDavAccount::urlFromUserInput(address, &userInUrl, &passwordInUrl);
    if (account.user.isEmpty())
        account.user = userInUrl;
    if (address.isEmpty() || !account.url.isValid() || account.url.host().isEmpty())
        return badInput(QStringLiteral("'caldav publish' takes a URL http(s)://host/path"));
    if (account.user.isEmpty())
        return badInput(QStringLiteral("'caldav publish' needs --user NAME"));
    return 0;
}

} // namespace

int runCalDav(const QStringList &arguments)
{
    CalDavAccount account;
    QString userInUrl;
    QString passwordInUrl;
    std::optional<bool> cutiBersama;
    if (const int status = parsePublish(arguments, account, userInUrl, passwordInUrl, cutiBersama))
        return status;
    QString password = qEnvironmentVariable(PasswordVariable);
    if (password.isEmpty() && account.user == userInUrl)
        password = passwordInUrl;
    if (password.isEmpty())
        password = readPassword(account.user);
    if (password.isEmpty())
        return badInput(QStringLiteral("no password: set %1 or give it on stdin")
                            .arg(QLatin1String(PasswordVariable)));
    if (!DbConnection::instance().isOpen())
        return ExitFailed; // reported on stderr
    // The publisher exports what the window shows.
    EventStore::instance().setCutiBersama(cutibersama::shown(cutiBersama));

    CalDavPublisher publisher;
    std::unique_ptr<TerminalProgress> progress;
    QObject::connect(&publisher, &CalDavPublisher::progress, [&progress](int done, int total) {
        if (!progress)
            progress = std::make_unique<TerminalProgress>(total);
        progress->update(done);
    });
    CalDavPublisher::Result result;
    QObject::connect(&publisher, &CalDavPublisher::finished,
                     [&result](const CalDavPublisher::Result &finished) {
                         result = finished;
                         QCoreApplication::exit(0);
                     });
    publisher.start(account, password);
    if (publisher.isRunning())
        QCoreApplication::exec();
    progress.reset();
    DbConnection::release();
    if (!result.ok)
        return failed(result.error);
    std::printf("published to %s: %d created, %d updated, %d deleted, %d unchanged\n",
                visibleText(result.collection.toString(QUrl::RemoveUserInfo)).toUtf8().constData(),
                result.created, result.updated, result.deleted, result.unchanged);
    return 0; // a lost line is found when the output is flushed
}

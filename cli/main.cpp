// sundrela-cli: prints the Balinese reckoning of Gregorian days.
//
//   sundrela-cli day YYYY-MM-DD [--json]
//   sundrela-cli days FROM TO [--json]
//
// It reads and extends the same "events.db" as the desktop program (the
// home folder decides where). Bad input ends with one line on stderr and
// exit code 2; a database that cannot be opened with exit code 1.

#include "dayfields.h"
#include "dbconnection.h"
#include "dewasa.h"
#include "sddate.h"
#include "yearcontext.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int ExitBadInput = 2;
constexpr int ExitNoDatabase = 1;

const char Usage[] =
    "Usage: sundrela-cli <command> [arguments]\n"
    "\n"
    "Prints the Balinese reckoning (Pawukon, wewaran, Sasih and Saka) of\n"
    "Gregorian days, using the database in ~/Sundrela/SundrelaRididiri.\n"
    "\n"
    "Commands:\n"
    "  day YYYY-MM-DD [--json]   one day, as readable lines or one JSON object\n"
    "  days FROM TO [--json]     every day from FROM to TO inclusive (YYYY-MM-DD);\n"
    "                            with --json one JSON object per line\n"
    "  --help                    this text\n"
    "\n"
    "Readable output shows names. JSON gives every code with its name beside\n"
    "it (\"wuku\" and \"wukuName\", ...): wewaran by urip (Dadi = 18), wuku\n"
    "0..29 (0 = Sinta), sasih months 1..14 and 21..33, -1 = none; \"dewasa\"\n"
    "lists the ala ayuning dewasa items of the day as {\"index\", \"name\"}.\n";

// Output goes through one large stdio buffer: a long range is written in
// big blocks instead of one write per day.
class Output
{
public:
    Output() { std::setvbuf(stdout, m_buffer, _IOFBF, sizeof m_buffer); }
    ~Output() { std::fflush(stdout); }
    void write(const QByteArray &bytes) { std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout); }

private:
    char m_buffer[1 << 16];
};

int badInput(const QString &message)
{
    std::fprintf(stderr, "sundrela-cli: %s\n", qPrintable(message));
    return ExitBadInput;
}

// A date written exactly as YYYY-MM-DD that exists in the Gregorian calendar.
QDate parseDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch())
        return QDate();
    return QDate::fromString(text, Qt::ISODate);
}

struct Request
{
    QString command;
    QStringList dates;
    bool json = false;
};

bool openDatabase()
{
    return DbConnection::instance().isOpen();
}

SdDate reckon(const QDate &date)
{
    YearContext &context = YearContext::instance();
    context.loadYear(date.year());
    return SdDate(date.year(), date.month(), date.day(), context.pawukonPivot(),
                  context.sasihPivot());
}

QByteArray render(const SdDate &day, bool json, DewasaSequence &dewasa)
{
    if (json)
        return dayJsonLine(day, dewasa);
    return dayText(day, dewasa).toUtf8();
}

int runDays(const QDate &from, const QDate &to, bool json)
{
    Output out;
    DewasaSequence dewasa;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        if (!json && date != from)
            out.write("\n");
        out.write(render(reckon(date), json, dewasa));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);

    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        std::fputs(Usage, stdout);
        return 0;
    }

    Request request;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--json"))
            request.json = true;
        else if (argument.startsWith(QLatin1Char('-')))
            return badInput(QStringLiteral("unknown option '%1' (see --help)").arg(argument));
        else if (request.command.isEmpty())
            request.command = argument;
        else
            request.dates << argument;
    }

    int dateCount = 0;
    if (request.command == QLatin1String("day"))
        dateCount = 1;
    else if (request.command == QLatin1String("days"))
        dateCount = 2;
    else if (request.command.isEmpty())
        return badInput(QStringLiteral("no command given (see --help)"));
    else
        return badInput(QStringLiteral("unknown command '%1' (see --help)").arg(request.command));

    if (request.dates.size() != dateCount)
        return badInput(QStringLiteral("'%1' takes %2 (see --help)")
                            .arg(request.command,
                                 dateCount == 1 ? QStringLiteral("one date YYYY-MM-DD")
                                                : QStringLiteral("two dates FROM TO")));
    QList<QDate> dates;
    for (const QString &text : request.dates) {
        const QDate date = parseDate(text);
        if (!date.isValid())
            return badInput(QStringLiteral("'%1' is not a date of the form YYYY-MM-DD").arg(text));
        dates << date;
    }
    if (dateCount == 2 && dates.at(0) > dates.at(1))
        return badInput(QStringLiteral("FROM %1 lies after TO %2")
                            .arg(request.dates.at(0), request.dates.at(1)));

    // Failures are reported on stderr by the default reporter.
    if (!openDatabase())
        return ExitNoDatabase;
    const int status = runDays(dates.first(), dates.last(), request.json);
    YearContext::release();
    DbConnection::release();
    return status;
}

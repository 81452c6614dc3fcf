// sundrela-cli: prints the Balinese reckoning of Gregorian days.
//
//   sundrela-cli day YYYY-MM-DD [--json | --csv] [--fields a,b,c]
//   sundrela-cli days FROM TO [--json | --csv] [--fields a,b,c]
//   sundrela-cli events search TEXT [--page N] [--json]
//   sundrela-cli events month YYYY-MM [--json]
//   sundrela-cli ics FROM TO [--output FILE] [--holy-days | --own-events]
//                [--balinese-dates]
//   sundrela-cli pdf YEAR[-MM] [--output FILE] [--paper A4|A3|Letter]
//                [--first-page]
//   sundrela-cli holidays YEAR [TO] [--json]
//   sundrela-cli caldav publish URL --user NAME [--months N]
//                [--holy-days | --own-events] [--balinese-dates]
//
// It reads and extends the same "events.db" as the desktop program (the
// home folder decides where). Bad input ends with one line on stderr and
// exit code 2; a database that cannot be opened, or a file that cannot be
// written, with exit code 1.

#include "cli/caldavcommand.h"
#include "cli/cutibersamaoption.h"
#include "texts/datetext.h"
#include "cli/commandline.h"
#include "cli/dewasacommands.h"
#include "cli/remindercommand.h"
#include "reminders/reminderplan.h"
#include "storage/datafolder.h"
#include "events/dayevents.h"
#include "cli/dayfields.h"
#include "cli/dayoutput.h"
#include "cli/holidays.h"
#include "storage/daysequence.h"
#include "storage/dbconnection.h"
#include "engine/dewasa.h"
#include "export/icsexport.h"
#include "engine/sddate.h"
#include "cli/pdf.h"
#include "storage/reporter.h"
#include "cli/visibletext.h"
#include "storage/lockwait.h"
#include "cli/terminalprogress.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr int ExitBadInput = 2;
constexpr int ExitNoDatabase = 1;
constexpr int ExitCannotWrite = 1;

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
    "    --csv                   (day, days) a header row, then one row a day with\n"
    "                            the JSON keys; lists joined with \"; \" (RFC 4180);\n"
    "                            a text cell that begins with =, +, - or @ (or\n"
    "                            a TAB or CR) gets a leading ' so that\n"
    "                            spreadsheets take it as text\n"
    "    --fields a,b,c          (day, days) only these keys, in this order\n"
    "  events search TEXT [--page N] [--json]\n"
    "                            the stored events whose name or description holds\n"
    "                            TEXT (any case; % and _ are themselves), ten a\n"
    "                            page, with the page count; a TEXT that begins\n"
    "                            with - goes after --\n"
    "  events month YYYY-MM [--json]\n"
    "                            every event of the month, day by day\n"
    "  ics FROM TO [--output FILE] [--holy-days | --own-events] [--balinese-dates]\n"
    "             [--alarms]\n"
    "                            an iCalendar file (RFC 5545) on stdout or in FILE:\n"
    "                            one all-day entry for each day an event falls on;\n"
    "                            --holy-days keeps rerainan and holidays only,\n"
    "                            --own-events the events added to the defaults;\n"
    "                            --balinese-dates adds one entry a day naming its\n"
    "                            Balinese date; --alarms gives every entry that\n"
    "                            is reminded a VALARM at the reminder's time\n"
    "  pdf YEAR[-MM] [--output FILE] [--paper A4|A3|Letter] [--first-page]\n"
    "      [--no-cuti-bersama]\n"
    "                            the printed calendar as a PDF: the month, or\n"
    "                            the twelve months of the year; --first-page\n"
    "                            adds a page listing the year's holy days and\n"
    "                            holidays; FILE defaults to sundrela-YEAR[-MM].pdf,\n"
    "                            the paper to A4\n"
    "  holidays YEAR [TO] [--json]\n"
    "                            the national holidays (libur) and cuti bersama of\n"
    "                            the year (or of YEAR to TO), one a line, each with\n"
    "                            its source: decree (the year's joint ministerial\n"
    "                            decree, or a fixed date) or estimate (reckoned,\n"
    "                            shown \"(perkiraan)\"); with --json one JSON\n"
    "                            object a line {\"date\", \"name\", \"kind\",\n"
    "                            \"source\", \"decree\"}\n"
    "  --no-cuti-bersama         (day, days, events month, ics, holidays, pdf,\n"
    "                            caldav publish) leaves the cuti bersama out;\n"
    "  --cuti-bersama            shows them; without either, the window's\n"
    "                            \"Tampilkan cuti bersama\" holds\n"
    "  (ics, pdf) --output FILE  is replaced whole when complete: an error or a\n"
    "                            kill leaves the old FILE (other hard links of\n"
    "                            it keep the old content)\n"
    "  caldav publish URL --user NAME [--months N] [--holy-days | --own-events]\n"
    "                 [--balinese-dates] [--alarms] [--no-cuti-bersama]\n"
    "                            the same entries into a CalDAV calendar (URL: the\n"
    "                            calendar, or the server to find it on), for this\n"
    "                            month and the next N (24); without --holy-days or\n"
    "                            --own-events both; unchanged entries are not sent\n"
    "                            again. Password from SUNDRELA_CALDAV_PASSWORD or\n"
    "                            stdin\n"
    "  --help                    this text\n"
    "\n"
    "A long range (days, ics) shows its progress on stderr when stderr is a\n"
    "terminal, and nothing otherwise.\n"
    "\n"
    "Readable output shows names, a control character in one as \\n, \\r, \\t,\n"
    "\\0 or \\xHH. JSON gives every code with its name beside\n"
    "it (\"wuku\" and \"wukuName\", ...): wewaran by urip (Dadi = 18), wuku\n"
    "0..29 (0 = Sinta), sasih months 1..14 and 21..33, -1 = none; \"dewasa\"\n"
    "lists the ala ayuning dewasa items of the day as {\"index\", \"name\"},\n"
    "\"events\" the events that fall on it as {\"id\", \"nama\", \"tipeEvent\",\n"
    "\"tipeLibur\"}, names filled in for the day.\n";

// Output goes through one large stdio buffer: a long range is written in
// big blocks instead of one write per day.
// The first write error's errno, for the one line that reports it.
int outputError = 0;

class Output
{
public:
    Output() { std::setvbuf(stdout, m_buffer, _IOFBF, sizeof m_buffer); }
    ~Output() { check(std::fflush(stdout) == 0); }
    void write(const QByteArray &bytes) { write(bytes.constData(), size_t(bytes.size())); }
    void write(const std::string &bytes) { write(bytes.data(), bytes.size()); }
    // A long run stops at the first failed block instead of computing on.
    bool failed() const { return std::ferror(stdout) != 0; }

private:
    void write(const char *data, size_t size) { check(std::fwrite(data, 1, size, stdout) == size); }
    void check(bool written)
    {
        if (!written && outputError == 0)
            outputError = errno;
    }

private:
    char m_buffer[1 << 16];
};

// Output sits in the stdio buffer until the end: a full disk or a closed
// file shows only when it is flushed, so every command ends here.
int flushedOutput(int status)
{
    if (std::fflush(stdout) != 0 && outputError == 0)
        outputError = errno;
    if (!std::ferror(stdout))
        return status;
    std::fprintf(stderr, "sundrela-cli: cannot write to standard output: %s\n",
                 outputError ? std::strerror(outputError) : "write error");
    return ExitCannotWrite;
}

// What the lower layers report, one line each: their texts are written for
// a message box, with line breaks and the box's own button advice, which
// means nothing on a terminal.
class LineReporter : public Reporter
{
public:
    void report(Severity, const QString &title, const QString &text) override
    {
        QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeAll(QStringLiteral("Klik tombol Cancel untuk keluar."));
        std::fprintf(stderr, "sundrela-cli: %s: %s\n", qPrintable(title),
                     qPrintable(lines.join(QLatin1Char(' '))));
    }
};

// Every command says so when it waits for another program's write lock.
void noticeLockWaits()
{
    LockWait::setNotice([](const QString &file, int maxWaitMs) {
        std::fprintf(stderr,
                     "sundrela-cli: waiting for %s, locked by another program "
                     "(at most %d s; the days are reckoned either way)\n",
                     qPrintable(file), maxWaitMs / 1000);
    });
}

using commandline::badInput;

// A date written exactly as YYYY-MM-DD that exists in the Gregorian calendar.
QDate parseDate(const QString &text)
{
    return commandline::isoDate(text);
}

struct Request
{
    QString command;
    QStringList operands;
    bool json = false;
    bool csv = false;
    bool fieldsGiven = false;
    QStringList fields; // --fields
    int page = 0; // --page; 0 = not given
    QString output;   // --output
    bool holyDays = false;
    bool ownEvents = false;
    bool balineseDates = false;
    std::optional<bool> cutiBersamaFlag; // --cuti-bersama, --no-cuti-bersama
    bool cutiBersama = true; // the flag, else the window's setting
    bool alarms = false; // --alarms
};

bool openDatabase()
{
    return DbConnection::instance().isOpen();
}

int runDays(const QDate &from, const QDate &to, const DayOutput &format, bool cutiBersama)
{
    Output out;
    DaySequence days;
    DewasaSequence dewasa;
    // A single day asks for its own rows; a run reads every row once.
    DayEvents events = from == to ? DayEvents(days.day(from), to) : DayEvents();
    events.setCutiBersama(cutiBersama);
    TerminalProgress progress(from.daysTo(to) + 1);
    constexpr std::size_t Block = 1 << 16;
    std::string block;
    block.reserve(Block + 4096);
    const QByteArray separator = format.separator();
    out.write(format.header());
    qint64 done = 0;
    for (QDate date = from; date <= to; date = date.addDays(1), ++done) {
        if (date != from)
            block.append(separator.constData(), std::size_t(separator.size()));
        const SdDate day = days.day(date);
        format.appendDay(block, day, dewasa, events.of(day));
        if (block.size() >= Block) {
            out.write(block);
            block.clear();
            if (out.failed())
                return ExitCannotWrite; // reported once, at the end
        }
        if (done % 1024 == 0)
            progress.update(done);
    }
    out.write(block);
    return 0;
}

QByteArray compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// One catalogue page, clamped to the last page as the event page does.
int runSearch(const QString &text, int page, bool json)
{
    constexpr int PageSize = 10;
    const int pageCount = DbConnection::searchPageCount(text, PageSize);
    if (pageCount < 1)
        return ExitNoDatabase; // reported on stderr
    page = qMin(page, pageCount);
    const QList<Event> found = DbConnection::searchEvents(text, page, PageSize);

    Output out;
    if (json) {
        QJsonArray rows;
        for (int i = 0; i < found.size(); ++i) {
            const Event &e = found.at(i);
            rows.append(QJsonObject{{"no", (page - 1) * PageSize + i + 1},
                                    {"id", e.id()},
                                    {"nama", e.nama()},
                                    {"deskripsi", e.deskripsi()},
                                    {"tipeEvent", e.tipeEvent()},
                                    {"tipeLibur", e.tipeLibur()}});
        }
        out.write(compactJson({{"text", text},
                               {"page", page},
                               {"pageCount", pageCount},
                               {"events", rows}}));
        return 0;
    }
    out.write(QStringLiteral("page %1 of %2\n").arg(page).arg(pageCount).toUtf8());
    for (int i = 0; i < found.size(); ++i) {
        const Event &e = found.at(i);
        // Names as stored: placeholders belong to no particular day here.
        out.write(QStringLiteral("%1. [%2] %3 | %4\n")
                      .arg((page - 1) * PageSize + i + 1)
                      .arg(e.id())
                      .arg(visibleText(e.nama()), visibleText(e.deskripsi()))
                      .toUtf8());
    }
    return 0;
}

// One row per event and day, day by day, as the month list of the event
// page shows them.
int runMonth(const QDate &first, bool json, bool cutiBersama)
{
    DaySequence days;
    DayEvents events(days.day(first), first.addDays(first.daysInMonth() - 1));
    events.setCutiBersama(cutiBersama);
    QJsonArray rows;
    QString text;
    int no = 0;
    for (QDate date = first; date.month() == first.month(); date = date.addDays(1)) {
        const SdDate day = days.day(date);
        const DaySummary summary = events.of(day);
        for (const DayEventItem &item : summary.items()) {
            ++no;
            const QString &nama = item.name;
            if (json) {
                QJsonObject row = dayEventJson(item);
                row.insert("no", no);
                row.insert("date", date.toString(Qt::ISODate));
                rows.append(row);
            } else {
                text += QStringLiteral("%1. %2 %3 %4: %5\n")
                            .arg(no)
                            .arg(date.day())
                            .arg(monthName(date.month()))
                            .arg(date.year())
                            .arg(visibleText(nama));
            }
        }
    }
    Output out;
    out.write(json ? compactJson({{"month", first.toString(QStringLiteral("yyyy-MM"))},
                                  {"events", rows}})
                   : text.toUtf8());
    return 0;
}

// A month written exactly as YYYY-MM.
QDate parseMonth(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}$"));
    if (!form.match(text).hasMatch())
        return QDate();
    return QDate::fromString(text + QStringLiteral("-01"), Qt::ISODate);
}

bool hasIcsOption(const Request &request)
{
    return !request.output.isEmpty() || request.holyDays || request.ownEvents
        || request.balineseDates || request.alarms;
}

int runEvents(const Request &request)
{
    if (request.csv || request.fieldsGiven)
        return badInput(QStringLiteral("--csv and --fields belong to 'day' and 'days' (see --help)"));
    if (hasIcsOption(request))
        return badInput(QStringLiteral("--output, --holy-days, --own-events and "
                                       "--balinese-dates belong to 'ics' (see --help)"));
    const QString sub = request.operands.value(0);
    if (sub == QLatin1String("search")) {
        if (request.operands.size() != 2)
            return badInput(QStringLiteral("'events search' takes one TEXT (see --help)"));
        if (!openDatabase())
            return ExitNoDatabase;
        return runSearch(request.operands.at(1), qMax(request.page, 1), request.json);
    }
    if (sub == QLatin1String("month")) {
        if (request.operands.size() != 2)
            return badInput(QStringLiteral("'events month' takes one month YYYY-MM (see --help)"));
        if (request.page != 0)
            return badInput(QStringLiteral("--page belongs to 'events search' (see --help)"));
        const QDate first = parseMonth(request.operands.at(1));
        if (!first.isValid())
            return badInput(QStringLiteral("'%1' is not a month of the form YYYY-MM")
                                .arg(request.operands.at(1)));
        if (!openDatabase())
            return ExitNoDatabase;
        return runMonth(first, request.json, request.cutiBersama);
    }
    if (sub.isEmpty())
        return badInput(QStringLiteral("'events' takes 'search' or 'month' (see --help)"));
    return badInput(QStringLiteral("unknown events command '%1' (see --help)").arg(sub));
}

// The operands as `count` dates (FROM before TO); 0, or the exit code of
// the reported bad input.
int parseDates(const Request &request, int count, QList<QDate> &dates)
{
    if (request.operands.size() != count)
        return badInput(QStringLiteral("'%1' takes %2 (see --help)")
                            .arg(request.command,
                                 count == 1 ? QStringLiteral("one date YYYY-MM-DD")
                                            : QStringLiteral("two dates FROM TO")));
    for (const QString &text : request.operands) {
        const QDate date = parseDate(text);
        if (!date.isValid())
            return badInput(QStringLiteral("'%1' is not a date of the form YYYY-MM-DD").arg(text));
        dates << date;
    }
    if (count == 2 && dates.at(0) > dates.at(1))
        return badInput(QStringLiteral("FROM %1 lies after TO %2")
                            .arg(request.operands.at(0), request.operands.at(1)));
    return 0;
}

int runDayCommand(const Request &request)
{
    if (request.page != 0)
        return badInput(QStringLiteral("--page belongs to 'events search' (see --help)"));
    if (hasIcsOption(request))
        return badInput(QStringLiteral("--output, --holy-days, --own-events and "
                                       "--balinese-dates belong to 'ics' (see --help)"));
    if (request.json && request.csv)
        return badInput(QStringLiteral("--json and --csv exclude each other"));
    const QStringList unknown = DayOutput::unknownKeys(request.fields);
    if (!unknown.isEmpty())
        return badInput(QStringLiteral("unknown field%1 %2 (see --help)")
                            .arg(unknown.size() > 1 ? QStringLiteral("s") : QString(),
                                 unknown.join(QStringLiteral(", "))));
    QList<QDate> dates;
    if (const int status =
            parseDates(request, request.command == QLatin1String("day") ? 1 : 2, dates))
        return status;

    // Failures are reported on stderr by the default reporter.
    if (!openDatabase())
        return ExitNoDatabase;
    const DayOutput::Format format = request.json ? DayOutput::Format::Json
        : request.csv                             ? DayOutput::Format::Csv
                                                  : DayOutput::Format::Text;
    return runDays(dates.first(), dates.last(), DayOutput(format, request.fields), request.cutiBersama);
}

int runIcs(const Request &request)
{
    if (request.json || request.csv || request.fieldsGiven || request.page != 0)
        return badInput(QStringLiteral("'ics' takes none of --json, --csv, --fields and --page "
                                       "(see --help)"));
    if (request.holyDays && request.ownEvents)
        return badInput(QStringLiteral("--holy-days and --own-events exclude each other"));
    QList<QDate> dates;
    if (const int status = parseDates(request, 2, dates))
        return status;
    if (!openDatabase())
        return ExitNoDatabase;

    IcsExport ics(dates.first(), dates.last());
    ics.setScope(request.holyDays    ? IcsExport::Scope::HolyDaysAndHolidays
                 : request.ownEvents ? IcsExport::Scope::OwnEvents
                                     : IcsExport::Scope::AllEvents);
    ics.setDayEntries(request.balineseDates);
    ics.setCutiBersama(request.cutiBersama);
    if (request.alarms)
        ics.setAlarms(ReminderPlan::load(settingsFilePath()).alarmMinutes());
    TerminalProgress progress(dates.first().daysTo(dates.last()) + 1);
    ics.setProgress([&progress](qint64 done, qint64) {
        progress.update(done);
        return true;
    });
    if (request.output.isEmpty()) {
        QString reason;
        {
            QFile out;
            if (out.open(stdout, QIODevice::WriteOnly) && ics.write(out) && out.flush())
                return 0;
            reason = ics.errorString().isEmpty() ? out.errorString() : ics.errorString();
        }
        std::fprintf(stderr, "sundrela-cli: cannot write to standard output: %s\n",
                     qPrintable(reason));
        std::clearerr(stdout); // reported here, not again at the end
        return ExitCannotWrite;
    }
    if (!ics.writeFile(request.output)) {
        std::fprintf(stderr, "sundrela-cli: %s\n", qPrintable(ics.errorString()));
        return ExitCannotWrite;
    }
    return 0;
}

// A year written as four digits.
int parseYear(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}$"));
    return form.match(text).hasMatch() ? text.toInt() : 0;
}

int runHolidays(const Request &request)
{
    if (request.csv || request.fieldsGiven || request.page != 0 || hasIcsOption(request))
        return badInput(QStringLiteral("'holidays' takes only --json and --no-cuti-bersama (see --help)"));
    if (request.operands.isEmpty() || request.operands.size() > 2)
        return badInput(QStringLiteral("'holidays' takes a YEAR, or two years FROM TO (see --help)"));
    HolidayListing listing;
    listing.from = parseYear(request.operands.first());
    listing.to = parseYear(request.operands.last());
    listing.json = request.json;
    listing.cutiBersama = request.cutiBersama;
    if (listing.from < 1 || listing.to < 1)
        return badInput(QStringLiteral("a year is four digits, as 2026"));
    if (listing.from > listing.to)
        return badInput(QStringLiteral("FROM %1 lies after TO %2").arg(listing.from).arg(listing.to));
    if (!openDatabase())
        return ExitNoDatabase;
    Output out;
    listHolidays(listing, [&out](const QByteArray &block) {
        out.write(block);
        return !out.failed();
    });
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    LineReporter reporter;
    Reporter::install(&reporter);
    noticeLockWaits();
    if (argc > 1 && std::strcmp(argv[1], "pdf") == 0)
        return flushedOutput(runPdf(argc, argv));
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);

    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        std::fputs(Usage, stdout);
        std::fputs(DewasaUsage, stdout);
        std::fputs(RemindersUsage, stdout);
        return flushedOutput(0);
    }
    // These commands read their own options.
    if (arguments.value(0) == QLatin1String("dewasa") || arguments.value(0) == QLatin1String("otonan")) {
        const int status = arguments.value(0) == QLatin1String("dewasa") ? runDewasaCommand(arguments.mid(1))
                                                                         : runOtonanCommand(arguments.mid(1));
        DbConnection::release();
        Reporter::install(nullptr);
        return status; // their output is checked where it is written
    }

    if (arguments.value(0) == QLatin1String("caldav")) {
        const int status = runCalDav(arguments.mid(1));
        Reporter::install(nullptr);
        return flushedOutput(status);
    }
    if (arguments.value(0) == QLatin1String("reminders")) {
        LineReporter reporter;
        Reporter::install(&reporter);
        const int status = runRemindersCommand(arguments.mid(1));
        DbConnection::release();
        Reporter::install(nullptr);
        return status;
    }

    Request request;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (optionsEnded && !request.command.isEmpty()) {
            request.operands << argument;
        } else if (argument == QLatin1String("--json")) {
            request.json = true;
        } else if (argument == QLatin1String("--csv")) {
            request.csv = true;
        } else if (argument == QLatin1String("--fields")) {
            const QString list = arguments.value(++i);
            request.fields = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (request.fields.isEmpty())
                return badInput(QStringLiteral("--fields takes key names joined by commas"));
            request.fieldsGiven = true;
        } else if (argument == QLatin1String("--output")) {
            request.output = arguments.value(++i);
            if (request.output.isEmpty())
                return badInput(QStringLiteral("--output takes a file name"));
        } else if (argument == QLatin1String("--holy-days")) {
            request.holyDays = true;
        } else if (argument == QLatin1String("--own-events")) {
            request.ownEvents = true;
        } else if (argument == QLatin1String("--balinese-dates")) {
            request.balineseDates = true;
        } else if (const std::optional<bool> flag = cutibersama::flag(argument)) {
            request.cutiBersamaFlag = flag;
        } else if (argument == QLatin1String("--alarms")) {
            request.alarms = true;
        } else if (argument == QLatin1String("--page")) {
            bool ok = false;
            const QString text = arguments.value(++i);
            const qlonglong page = text.toLongLong(&ok);
            if (!ok || page < 1)
                return badInput(QStringLiteral("--page takes a page number from 1"));
            if (page > std::numeric_limits<int>::max())
                return badInput(QStringLiteral("--page %1 is out of range").arg(text));
            request.page = int(page);
        } else if (argument == QLatin1String("--") && !optionsEnded) {
            optionsEnded = true; // what follows is operands, even "-x"
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-'))) {
            return badInput(QStringLiteral("unknown option '%1' (see --help)").arg(argument));
        } else if (request.command.isEmpty()) {
            request.command = argument;
        } else {
            request.operands << argument;
        }
    }

    request.cutiBersama = cutibersama::shown(request.cutiBersamaFlag);
    int status = 0;
    if (request.command == QLatin1String("day") || request.command == QLatin1String("days"))
        status = runDayCommand(request);
    else if (request.command == QLatin1String("events"))
        status = runEvents(request);
    else if (request.command == QLatin1String("ics"))
        status = runIcs(request);
    else if (request.command == QLatin1String("holidays"))
        status = runHolidays(request);
    else if (request.command.isEmpty())
        return badInput(QStringLiteral("no command given (see --help)"));
    else
        return badInput(QStringLiteral("unknown command '%1' (see --help)").arg(request.command));

    DbConnection::release();
    Reporter::install(nullptr);
    return flushedOutput(status);
}

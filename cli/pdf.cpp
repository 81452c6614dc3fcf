#include "cli/pdf.h"

#include "cli/cutibersamaoption.h"
#include "events/eventstore.h"
#include "print/calendarprint.h"
#include "storage/dbconnection.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace {

constexpr int ExitBadInput = 2;
constexpr int ExitNoDatabase = 1;

// clang-format off
struct Paper
{
    const char *name;
    QPageSize::PageSizeId id;
};
constexpr Paper Papers[] = {
    {"A4",     QPageSize::A4},
    {"A3",     QPageSize::A3},
    {"Letter", QPageSize::Letter},
};
// clang-format on

const char Usage[] =
    "Usage: sundrela-cli pdf YEAR[-MM] [--output FILE] [--paper A4|A3|Letter] [--first-page]\n"
    "                        [--no-cuti-bersama | --cuti-bersama]\n"
    "\n"
    "The printed calendar as a PDF: the month YEAR-MM on one page (more when its\n"
    "lists are long), or the twelve months of YEAR; --first-page puts a page\n"
    "listing the year's holy days and holidays before them. FILE defaults to\n"
    "sundrela-YEAR[-MM].pdf, the paper to A4. The cuti bersama are printed as the\n"
    "window's \"Tampilkan cuti bersama\" says, unless a flag says otherwise.\n";

int fail(const QString &message)
{
    std::fprintf(stderr, "sundrela-cli: %s\n", qPrintable(message));
    return ExitBadInput;
}

// The platform's start-up chatter (a missing runtime folder, fonts) is not
// the tool's to print: its output is the file and at most one line.
void quietPlatform(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "sundrela-cli: %s\n", qPrintable(message));
}

} // namespace

int runPdf(int argc, char *argv[])
{
    // Everything is checked before the application starts, so that a
    // refusal is the one line below and nothing else.
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QString when;
    QString output;
    QString paperName = QStringLiteral("A4");
    bool firstPage = false;
    std::optional<bool> cutiBersama;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            std::fputs(Usage, stdout);
            return 0;
        } else if (argument == QLatin1String("--output")) {
            output = arguments.value(++i);
            if (output.isEmpty())
                return fail(QStringLiteral("--output takes a file name"));
        } else if (argument == QLatin1String("--paper")) {
            paperName = arguments.value(++i);
        } else if (argument == QLatin1String("--first-page")) {
            firstPage = true;
        } else if (const std::optional<bool> flag = cutibersama::flag(argument)) {
            cutiBersama = flag;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            return fail(QStringLiteral("unknown option '%1' for 'pdf' (see --help)").arg(argument));
        } else if (when.isEmpty()) {
            when = argument;
        } else {
            return fail(QStringLiteral("'pdf' takes one YEAR or YEAR-MM (see --help)"));
        }
    }

    const Paper *paper = nullptr;
    for (const Paper &candidate : Papers) {
        if (paperName.compare(QLatin1String(candidate.name), Qt::CaseInsensitive) == 0)
            paper = &candidate;
    }
    if (!paper)
        return fail(QStringLiteral("--paper takes A4, A3 or Letter, not '%1'").arg(paperName));

    static const QRegularExpression form(QStringLiteral("^(\\d{4})(?:-(\\d{2}))?$"));
    const QRegularExpressionMatch match = form.match(when);
    if (!match.hasMatch())
        return fail(when.isEmpty() ? QStringLiteral("'pdf' takes a YEAR or YEAR-MM (see --help)")
                                   : QStringLiteral("'%1' is not a year YYYY or a month YYYY-MM").arg(when));
    const int year = match.captured(1).toInt();
    const bool wholeYear = match.captured(2).isEmpty();
    const int month = wholeYear ? 1 : match.captured(2).toInt();
    if (year < 1 || month < 1 || month > 12)
        return fail(QStringLiteral("'%1' is not a year YYYY or a month YYYY-MM").arg(when));
    if (firstPage && !wholeYear)
        return fail(QStringLiteral("--first-page belongs to a whole year"));
    if (output.isEmpty())
        output = QStringLiteral("sundrela-%1.pdf").arg(when);
    const QFileInfo target(output);
    if (target.isDir())
        return fail(QStringLiteral("cannot write '%1': it is a folder").arg(output));
    if (!target.absoluteDir().exists())
        return fail(QStringLiteral("cannot write '%1': no folder %2").arg(output, target.absolutePath()));

    // Pages are drawn without a screen; a display, if any, is not needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatform);
    QGuiApplication app(argc, argv);

    if (!DbConnection::instance().isOpen())
        return ExitNoDatabase; // reported on stderr
    EventStore::instance().setCutiBersama(cutibersama::shown(cutiBersama));
    const CalendarPrint print(QDate(year, month, 1),
                              wholeYear ? CalendarPrint::Scope::Year : CalendarPrint::Scope::Month, firstPage);
    QString error;
    const bool written = print.writePdf(output, QPageSize(paper->id), &error);
    DbConnection::release();
    if (!written)
        return fail(QStringLiteral("cannot write '%1': %2").arg(output, error));
    return 0;
}

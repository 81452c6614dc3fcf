// `dewasa activities`, `dewasa find` and `dewasa explain`: the activities
// the almanac's advice speaks of, the days of a range that padewasan
// recommends for one, and one day's verdict factor by factor.

#include "cli/commandline.h"
#include "cli/csvfield.h"
#include "cli/dewasacommands.h"
#include "cli/terminalprogress.h"

#include "engine/sddate.h"
#include "storage/dbconnection.h"
#include "storage/reckoner.h"
#include "events/dewasafinder.h"
#include "texts/descriptions.h"
#include "texts/dewasaactivities.h"
#include "texts/names.h"
#include "events/padewasan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace commandline;

const char DewasaUsage[] =
    "\nGood days and otonan:\n"
    "  dewasa activities [--json]\n"
    "                            the activities the finder knows, each with the\n"
    "                            ala ayuning dewasa items good and bad for it\n"
    "  dewasa find ACTIVITY FROM TO [--all] [--weekday NAME...] [--json | --csv]\n"
    "                            the days from FROM to TO that padewasan\n"
    "                            recommends for ACTIVITY (an id or a name of\n"
    "                            'dewasa activities'), by date, each with its\n"
    "                            verdict (ayu, madya, ala), rank and factors;\n"
    "    --all                   every day of the range with its verdict,\n"
    "    --weekday NAME...       keeps these sapta wara or weekdays\n"
    "                            (Redite or Minggu, Soma or Senin, ...),\n"
    "    --without-holy-days     leaves out days with a rerainan or a holiday,\n"
    "    --only-holy-days        keeps only those,\n"
    "    --by-rank               orders by rank, best first\n"
    "  dewasa explain ACTIVITY DATE [--json]\n"
    "                            one day's verdict for ACTIVITY, factor by factor,\n"
    "                            with its rank among the good days of its month\n"
    "  otonan BIRTHDATE [--count N] [--from DATE] [--json]\n"
    "                            the birth's wewaran and wuku, then the next N\n"
    "                            otonan (default 6) on or after DATE (default\n"
    "                            today), every 210 days from the birth\n";

namespace {

QByteArray jsonLine(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QJsonArray indices(const QList<int> &items)
{
    QJsonArray array;
    for (int item : items)
        array.append(item);
    return array;
}

QString knownActivities()
{
    QStringList ids;
    for (int a = 0; a < DewasaActivityCount; ++a)
        ids << dewasaActivityId(a);
    return ids.join(QStringLiteral(", "));
}

int listActivities(bool json)
{
    for (int a = 0; a < DewasaActivityCount; ++a) {
        const QList<int> good = dewasaActivityItems(a, DewasaTie::Good);
        const QList<int> bad = dewasaActivityItems(a, DewasaTie::Bad);
        if (json) {
            write(jsonLine({{QStringLiteral("id"), dewasaActivityId(a)},
                            {QStringLiteral("name"), dewasaActivityName(a)},
                            {QStringLiteral("good"), indices(good)},
                            {QStringLiteral("bad"), indices(bad)}}));
        } else {
            write(QStringLiteral("%1\t%2 (%3 baik, %4 tidak baik)\n\t%5\n")
                      .arg(dewasaActivityId(a), dewasaActivityName(a))
                      .arg(good.size())
                      .arg(bad.size())
                      .arg(dewasaActivityDescription(a))
                      .toUtf8());
        }
    }
    return finishOutput();
}

// A sapta wara (by urip) from its name or the weekday's, Indonesian or
// English, any case; -1 when none.
int saptaWaraNamed(const QString &text)
{
    static const char *const Indonesian[] = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
    static const char *const English[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                                          "Sunday"};
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const int urip = SdDate::saptaWaraOfWeekday(weekday);
        for (const QString &name : {saptaWaraName(urip), QString::fromLatin1(Indonesian[weekday - 1]),
                                    QString::fromLatin1(English[weekday - 1])}) {
            if (text.compare(name, Qt::CaseInsensitive) == 0)
                return urip;
        }
    }
    return -1;
}

struct FindRequest
{
    QStringList operands;
    QList<int> saptaWaras;
    DewasaFinder::HolyDays holyDays = DewasaFinder::HolyDays::Any;
    bool byRank = false;
    bool all = false;
    bool json = false;
    bool csv = false;
};

int parseFind(const QStringList &arguments, FindRequest &request)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--weekday")) {
            // One or more names, also joined by commas.
            int taken = 0;
            while (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-'))) {
                const QStringList names = arguments.at(i + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
                QList<int> uripList;
                for (const QString &name : names)
                    uripList << saptaWaraNamed(name.trimmed());
                if (names.isEmpty() || uripList.contains(-1)) {
                    if (taken == 0)
                        return badInput(QStringLiteral("'%1' is no weekday (Redite .. Saniscara, Minggu .. Sabtu)")
                                            .arg(arguments.at(i + 1)));
                    break;
                }
                request.saptaWaras += uripList;
                ++taken;
                ++i;
            }
            if (taken == 0)
                return badInput(QStringLiteral("--weekday takes one or more weekday names"));
        } else if (argument == QLatin1String("--without-holy-days")) {
            request.holyDays = DewasaFinder::HolyDays::Without;
        } else if (argument == QLatin1String("--only-holy-days")) {
            request.holyDays = DewasaFinder::HolyDays::Only;
        } else if (argument == QLatin1String("--by-rank") || argument == QLatin1String("--by-count")) {
            request.byRank = true;
        } else if (argument == QLatin1String("--all")) {
            request.all = true;
        } else if (argument == QLatin1String("--json")) {
            request.json = true;
        } else if (argument == QLatin1String("--csv")) {
            request.csv = true;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            return badInput(QStringLiteral("unknown option '%1' (see --help)").arg(argument));
        } else {
            request.operands << argument;
        }
    }
    if (request.json && request.csv)
        return badInput(QStringLiteral("--json and --csv exclude each other"));
    if (request.operands.size() != 3)
        return badInput(QStringLiteral("'dewasa find' takes ACTIVITY FROM TO (see --help)"));
    return 0;
}

QJsonArray itemsJson(const QList<int> &items)
{
    QJsonArray array;
    for (int item : items)
        array.append(QJsonObject{{QStringLiteral("index"), item}, {QStringLiteral("name"), dewasaName(item)}});
    return array;
}

QJsonObject findingJson(const DewasaFinding &f)
{
    QJsonArray factors;
    for (const FactorJudgement &j : f.verdict.factors) {
        factors.append(QJsonObject{{QStringLiteral("factor"), factorId(j.factor)},
                                   {QStringLiteral("value"), j.value},
                                   {QStringLiteral("judgement"), judgementId(j.judgement)},
                                   {QStringLiteral("reason"), j.reason}});
    }
    return {{QStringLiteral("date"), f.day.date().toString(Qt::ISODate)},
            {QStringLiteral("verdict"), verdictId(f.verdict.verdict)},
            {QStringLiteral("rank"), f.rank > 0 ? QJsonValue(f.rank) : QJsonValue()},
            {QStringLiteral("score"), f.verdict.score},
            {QStringLiteral("factors"), factors},
            {QStringLiteral("good"), itemsJson(f.verdict.good)},
            {QStringLiteral("bad"), itemsJson(f.verdict.bad)}};
}

QString weekdayOf(const SdDate &day)
{
    return QStringLiteral("%1 %2").arg(saptaWaraName(day.saptaWara()), pancaWaraName(day.pancaWara()));
}

QString findingCsv(const DewasaFinding &f)
{
    const SdDate &day = f.day;
    QStringList good;
    for (int item : f.verdict.good)
        good << dewasaName(item);
    return QStringList{day.date().toString(Qt::ISODate), csvField(weekdayOf(day)), csvField(wukuName(day.wuku())),
                       csvField(DewasaFinder::lunarDate(day)), verdictId(f.verdict.verdict),
                       f.rank > 0 ? QString::number(f.rank) : QString(),
                       csvField(f.verdict.faults().join(QStringLiteral("; "))),
                       csvField(good.join(QStringLiteral("; ")))}
               .join(QLatin1Char(','))
        + QLatin1Char('\n');
}

// A day as a person reads it: the verdict, then each factor with a mark
// (+ good, - bad, . neutral) and its reason.
QString findingText(const DewasaFinding &f)
{
    const SdDate &day = f.day;
    QString text = QStringLiteral("%1  %2, wuku %3, %4: %5")
                       .arg(day.date().toString(Qt::ISODate), weekdayOf(day), wukuName(day.wuku()),
                            DewasaFinder::lunarDate(day), verdictName(f.verdict.verdict));
    if (f.rank > 0)
        text += QStringLiteral(" (peringkat %1)").arg(f.rank);
    text += QLatin1Char('\n');
    for (const FactorJudgement &j : f.verdict.factors) {
        const char mark = j.judgement == Judgement::Good ? '+' : j.judgement == Judgement::Bad ? '-' : '.';
        text += QStringLiteral("    %1 %2: %3\n").arg(QLatin1Char(mark)).arg(factorName(j.factor), factorLine(j));
    }
    if (f.verdict.verdict == Verdict::Madya)
        text += QStringLiteral("    Madya: %1.\n").arg(remedyText());
    return text;
}

void writeFinding(const DewasaFinding &f, bool json, bool csv)
{
    if (json)
        write(jsonLine(findingJson(f)));
    else if (csv)
        write(findingCsv(f).toUtf8());
    else
        write(findingText(f).toUtf8());
}

int unknownActivity(const QString &text)
{
    return badInput(QStringLiteral("unknown activity '%1'; known: %2").arg(text, knownActivities()));
}

void writeNearMisses(const DewasaFinder &finder, const QDate &from, const QDate &to)
{
    write(QStringLiteral("Tidak ada hari yang dianjurkan untuk %1 dari %2 sampai %3.\n")
              .arg(dewasaActivityName(finder.activity()), from.toString(Qt::ISODate), to.toString(Qt::ISODate))
              .toUtf8());
    const QList<DewasaFinding> misses = finder.nearMisses(from, to, 5);
    if (misses.isEmpty())
        return;
    write("Yang paling mendekati:\n");
    for (const DewasaFinding &f : misses)
        write(findingText(f).toUtf8());
}

int findDays(const QStringList &arguments)
{
    FindRequest request;
    if (const int status = parseFind(arguments, request))
        return status;
    const int activity = dewasaActivityIndex(request.operands.at(0));
    if (activity < 0)
        return unknownActivity(request.operands.at(0));
    const QDate from = isoDate(request.operands.at(1));
    const QDate to = isoDate(request.operands.at(2));
    for (int i : {1, 2}) {
        if (!isoDate(request.operands.at(i)).isValid())
            return badInput(QStringLiteral("'%1' is not a date of the form YYYY-MM-DD").arg(request.operands.at(i)));
    }
    if (from > to)
        return badInput(QStringLiteral("FROM %1 lies after TO %2").arg(request.operands.at(1), request.operands.at(2)));
    if (!DbConnection::instance().isOpen())
        return ExitFailure;

    // A first search over centuries derives and stores the pivots of every
    // year, which takes a while: it is done first, with its progress shown.
    if (to.year() > from.year()) {
        TerminalProgress progress(to.year() - from.year() + 1, "years");
        for (int year = from.year(); year <= to.year(); ++year) {
            Reckoner::pivots(year);
            progress.update(year - from.year() + 1);
        }
    }

    DewasaFinder finder(activity);
    finder.setWeekdays(request.saptaWaras);
    finder.setHolyDays(request.holyDays);
    finder.setOrder(request.byRank ? DewasaFinder::Order::ByRank : DewasaFinder::Order::ByDate);
    const QList<DewasaFinding> found = request.all ? finder.judgeAll(from, to) : finder.find(from, to);

    if (request.csv)
        write("date,weekday,wuku,lunarDate,verdict,rank,faults,good\n");
    for (const DewasaFinding &f : found)
        writeFinding(f, request.json, request.csv);
    if (!request.json && !request.csv && found.isEmpty())
        writeNearMisses(finder, from, to);
    return finishOutput();
}

int explainDay(const QStringList &arguments)
{
    const OperandsAndJson parsed = operandsAndJson(arguments);
    if (!parsed.error.isEmpty())
        return badInput(parsed.error);
    const QStringList &operands = parsed.operands;
    const bool json = parsed.json;
    if (operands.size() != 2)
        return badInput(QStringLiteral("'dewasa explain' takes ACTIVITY DATE (see --help)"));
    const int activity = dewasaActivityIndex(operands.at(0));
    if (activity < 0)
        return unknownActivity(operands.at(0));
    const QDate date = isoDate(operands.at(1));
    if (!date.isValid())
        return badInput(QStringLiteral("'%1' is not a date of the form YYYY-MM-DD").arg(operands.at(1)));
    if (!DbConnection::instance().isOpen())
        return ExitFailure;
    const DewasaFinder finder(activity);
    // Its rank among the recommended days of its own month.
    const QDate first(date.year(), date.month(), 1);
    const QList<DewasaFinding> month = finder.judgeAll(first, first.addMonths(1).addDays(-1));
    const DewasaFinding f = month.at(first.daysTo(date));
    writeFinding(f, json, false);
    if (!json && !hasPadewasanRules(activity))
        write("    (Aktivitas ini dinilai dari butir dewasa saja.)\n");
    return finishOutput();
}

} // namespace

int runDewasaCommand(const QStringList &arguments)
{
    const QString sub = arguments.value(0);
    if (sub == QLatin1String("activities")) {
        bool json = false;
        for (const QString &argument : arguments.mid(1)) {
            if (argument == QLatin1String("--json"))
                json = true;
            else
                return badInput(QStringLiteral("'dewasa activities' takes only --json"));
        }
        return listActivities(json);
    }
    if (sub == QLatin1String("find"))
        return findDays(arguments.mid(1));
    if (sub == QLatin1String("explain"))
        return explainDay(arguments.mid(1));
    return badInput(QStringLiteral("'dewasa' takes 'activities', 'find' or 'explain' (see --help)"));
}

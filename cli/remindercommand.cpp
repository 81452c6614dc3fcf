// `reminders`: what the desktop program would remind of, and when.

#include "cli/remindercommand.h"

#include "cli/commandline.h"
#include "cli/visibletext.h"

#include "events/dayevents.h"
#include "reminders/reminderplan.h"
#include "storage/datafolder.h"
#include "storage/dbconnection.h"
#include "storage/reckoner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace commandline;

const char RemindersUsage[] =
    "\nReminders:\n"
    "  reminders FROM TO [--json]\n"
    "                            what the desktop program reminds of from FROM\n"
    "                            to TO (the days the reminders fall due on), with\n"
    "                            the settings of its reminders page; --json gives\n"
    "                            {\"at\",\"date\",\"names\",\"kind\"} per line\n";

namespace {

constexpr char AtFormat[] = "yyyy-MM-ddTHH:mm";

QByteArray line(const Reminder &reminder, bool json)
{
    if (json) {
        const QJsonObject object{
            {QStringLiteral("at"), reminder.at.toString(QLatin1String(AtFormat))},
            {QStringLiteral("date"), reminder.date.toString(Qt::ISODate)},
            {QStringLiteral("names"), QJsonArray::fromStringList(reminder.names)},
            {QStringLiteral("kind"), QLatin1String(ReminderKinds::info(reminder.kind).key)}};
        return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    }
    QStringList names;
    for (const QString &name : reminder.names)
        names << visibleText(name);
    return QStringLiteral("%1  %2  %3: %4\n")
        .arg(reminder.at.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
             reminder.date.toString(Qt::ISODate), QLatin1String(ReminderKinds::info(reminder.kind).key),
             names.join(QStringLiteral(", ")))
        .toUtf8();
}

} // namespace

int runRemindersCommand(const QStringList &arguments)
{
    const OperandsAndJson parsed = operandsAndJson(arguments);
    if (!parsed.error.isEmpty())
        return badInput(parsed.error);
    const QStringList &operands = parsed.operands;
    const bool json = parsed.json;
    if (operands.size() != 2)
        return badInput(QStringLiteral("'reminders' takes two dates FROM TO (see --help)"));
    const QDate from = isoDate(operands.at(0));
    const QDate to = isoDate(operands.at(1));
    for (int i = 0; i < 2; ++i)
        if (!(i == 0 ? from : to).isValid())
            return badInput(QStringLiteral("'%1' is not a date of the form YYYY-MM-DD").arg(operands.at(i)));
    if (from > to)
        return badInput(QStringLiteral("FROM %1 lies after TO %2").arg(operands.at(0), operands.at(1)));
    if (!DbConnection::instance().isOpen())
        return ExitFailure;

    const ReminderPlan plan = ReminderPlan::load(settingsFilePath());
    // Due on FROM..TO: the days reminded of reach a week past TO.
    DayEvents events(Reckoner::day(from), to.addDays(ReminderRules::MaxDaysBefore));
    const QList<Reminder> reminders =
        plan.between(events, from.startOfDay().addMSecs(-1), to.addDays(1).startOfDay().addMSecs(-1));
    for (const Reminder &reminder : reminders)
        if (!write(line(reminder, json)))
            break;
    return finishOutput();
}

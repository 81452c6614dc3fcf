// `otonan`: the wewaran and wuku of a birth and its next otonan dates.

#include "cli/commandline.h"
#include "cli/dewasacommands.h"

#include "engine/otonan.h"
#include "engine/sddate.h"
#include "storage/dbconnection.h"
#include "storage/reckoner.h"
#include "texts/names.h"
#include "texts/otonanname.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

using namespace commandline;

namespace {

constexpr int DefaultCount = 6;
constexpr int MaxCount = 10000;

SdDate dayAt(const QDate &date)
{
    return Reckoner::day(date);
}

QByteArray jsonLine(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

int runOtonanCommand(const QStringList &arguments)
{
    QStringList operands;
    int count = DefaultCount;
    QDate from = QDate::currentDate();
    bool json = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--json")) {
            json = true;
        } else if (argument == QLatin1String("--count")) {
            bool ok = false;
            count = arguments.value(++i).toInt(&ok);
            if (!ok || count < 1 || count > MaxCount)
                return badInput(QStringLiteral("--count takes a number from 1 to %1").arg(MaxCount));
        } else if (argument == QLatin1String("--from")) {
            from = isoDate(arguments.value(++i));
            if (!from.isValid())
                return badInput(QStringLiteral("--from takes a date of the form YYYY-MM-DD"));
        } else if (argument.startsWith(QLatin1Char('-'))) {
            return badInput(QStringLiteral("unknown option '%1' (see --help)").arg(argument));
        } else {
            operands << argument;
        }
    }
    if (operands.size() != 1)
        return badInput(QStringLiteral("'otonan' takes one date of birth YYYY-MM-DD (see --help)"));
    const QDate birth = isoDate(operands.first());
    if (!birth.isValid())
        return badInput(QStringLiteral("'%1' is not a date of the form YYYY-MM-DD").arg(operands.first()));
    if (!DbConnection::instance().isOpen())
        return ExitFailure;

    const SdDate born = dayAt(birth);
    const QString name = otonanName(born.saptaWara(), born.pancaWara(), born.wuku());
    if (json) {
        write(jsonLine({{QStringLiteral("birth"), birth.toString(Qt::ISODate)},
                        {QStringLiteral("otonan"), name},
                        {QStringLiteral("saptaWara"), born.saptaWara()},
                        {QStringLiteral("saptaWaraName"), saptaWaraName(born.saptaWara())},
                        {QStringLiteral("pancaWara"), born.pancaWara()},
                        {QStringLiteral("pancaWaraName"), pancaWaraName(born.pancaWara())},
                        {QStringLiteral("wuku"), born.wuku()},
                        {QStringLiteral("wukuName"), wukuName(born.wuku())}}));
    } else {
        write(QStringLiteral("Lahir %1: %2\n").arg(birth.toString(Qt::ISODate), name).toUtf8());
    }
    const QLocale indonesian(QLocale::Indonesian);
    const int first = nextOtonanNumber(birth, from);
    for (int n = first; n < first + count; ++n) {
        const QDate date = otonanDate(birth, n);
        if (!date.isValid())
            break;
        if (json)
            write(jsonLine({{QStringLiteral("n"), n}, {QStringLiteral("date"), date.toString(Qt::ISODate)}}));
        else
            write(QStringLiteral("Otonan ke-%1: %2, %3\n")
                      .arg(n)
                      .arg(date.toString(Qt::ISODate), indonesian.dayName(date.dayOfWeek()))
                      .toUtf8());
    }
    return finishOutput();
}

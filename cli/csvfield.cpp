#include "cli/csvfield.h"

namespace {

QString formulaSafe(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@");
    static const QString blankStarts = QStringLiteral("\t\r");
    if (text.isEmpty())
        return text;
    if (blankStarts.contains(text.front()))
        return QLatin1Char('\'') + text;
    if (!formulaStarts.contains(text.front()))
        return text;
    bool number = false;
    text.toLongLong(&number);
    return number ? text : QLatin1Char('\'') + text;
}

} // namespace

QString csvField(const QString &raw)
{
    const QString text = formulaSafe(raw);
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quoted)
        return text;
    QString field = text;
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

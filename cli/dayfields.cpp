#include "dayfields.h"

#include "sddate.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>

QList<DayField> dayFields(const SdDate &day)
{
    return {
        {QStringLiteral("date"), day.date().toString(Qt::ISODate)},
        {QStringLiteral("pawukonDay"), day.pawukonDay()},
        {QStringLiteral("wuku"), day.wuku()},
        {QStringLiteral("ekaWara"), day.ekaWara()},
        {QStringLiteral("dwiWara"), day.dwiWara()},
        {QStringLiteral("triWara"), day.triWara()},
        {QStringLiteral("caturWara"), day.caturWara()},
        {QStringLiteral("pancaWara"), day.pancaWara()},
        {QStringLiteral("sadWara"), day.sadWara()},
        {QStringLiteral("saptaWara"), day.saptaWara()},
        {QStringLiteral("astaWara"), day.astaWara()},
        {QStringLiteral("sangaWara"), day.sangaWara()},
        {QStringLiteral("dasaWara"), day.dasaWara()},
        {QStringLiteral("sasihDay"), day.sasihDay()},
        {QStringLiteral("penanggal"), day.isPenanggal()},
        {QStringLiteral("sasihDay2"), day.sasihDay2()},
        {QStringLiteral("penanggal2"), day.isPenanggal2()},
        {QStringLiteral("sasihMonth"), day.sasihMonth()},
        {QStringLiteral("sasihMonth2"), day.sasihMonth2()},
        {QStringLiteral("sasihYear"), day.sasihYear()},
        {QStringLiteral("purnama"), day.isPurnama()},
        {QStringLiteral("tilem"), day.isTilem()},
        {QStringLiteral("ngunaratri"), day.hasSecondSasihDay()},
    };
}

QJsonObject dayJson(const SdDate &day)
{
    QJsonObject object;
    for (const DayField &field : dayFields(day))
        object.insert(field.key, field.value);
    return object;
}

namespace {

void appendJsonString(QByteArray &out, const QString &text)
{
    // Plain ASCII, the common case (every key, every date), goes straight in.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x80 && c != QLatin1Char('"')
            && c != QLatin1Char('\\');
    });
    if (plain) {
        const qsizetype at = out.size();
        out.resize(at + text.size() + 2);
        char *p = out.data() + at;
        *p++ = '"';
        for (const QChar c : text)
            *p++ = char(c.unicode());
        *p = '"';
        return;
    }
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': escaped += QLatin1String("\\\""); break;
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    escaped += QLatin1Char('"');
    out += escaped.toUtf8();
}

void appendJsonValue(QByteArray &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        const qint64 whole = qint64(number);
        out += double(whole) == number ? QByteArray::number(whole)
                                       : QByteArray::number(number, 'g', 17);
        break;
    }
    case QJsonValue::String:
        appendJsonString(out, value.toString());
        break;
    case QJsonValue::Array:
        out += QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
        break;
    case QJsonValue::Object:
        out += QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
        break;
    default:
        out += "null";
    }
}

QString readable(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    if (value.isDouble())
        return QString::number(value.toInt());
    return value.toString();
}

} // namespace

QByteArray dayJsonLine(const SdDate &day)
{
    QByteArray line;
    line.reserve(512);
    line += '{';
    bool first = true;
    for (const DayField &field : dayFields(day)) {
        if (!first)
            line += ',';
        first = false;
        appendJsonString(line, field.key);
        line += ':';
        appendJsonValue(line, field.value);
    }
    line += "}\n";
    return line;
}

QString dayText(const SdDate &day)
{
    const QList<DayField> fields = dayFields(day);
    qsizetype width = 0;
    for (const DayField &field : fields)
        width = qMax(width, field.key.size());
    QString text;
    for (const DayField &field : fields)
        text += (field.key + QLatin1Char(':')).leftJustified(width + 2) + readable(field.value)
              + QLatin1Char('\n');
    return text;
}

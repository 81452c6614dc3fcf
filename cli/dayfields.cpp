#include "dayfields.h"

#include "dayattributes.h"
#include "dewasa.h"
#include "names.h"
#include "pivotgeneration.h"
#include "placeholders.h"
#include "sddate.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace {

DayField coded(const char *key, int code, const char *nameKey, const QString &name)
{
    return {QLatin1String(key), code, QLatin1String(nameKey), name};
}

QJsonArray dewasaArray(const QList<int> &items)
{
    // Built once: appending a shared object is much cheaper than a new one.
    static const QList<QJsonObject> objects = [] {
        QList<QJsonObject> all;
        for (int item = 0; item < DewasaItemCount; ++item)
            all.append(QJsonObject{{QStringLiteral("index"), item},
                                   {QStringLiteral("name"), dewasaName(item)}});
        return all;
    }();
    QJsonArray array;
    for (int item : items)
        array.append(objects.value(item));
    return array;
}

QJsonArray eventsArray(const QList<Event> &events, const SdDate &day)
{
    QJsonArray array;
    for (const Event &event : events)
        array.append(dayEventJson(event, day));
    return array;
}

} // namespace

QJsonObject dayEventJson(const Event &event, const SdDate &day)
{
    return {{QStringLiteral("id"), event.id()},
            {QStringLiteral("nama"), expandPlaceholders(event.nama(), day)},
            {QStringLiteral("tipeEvent"), event.tipeEvent()},
            {QStringLiteral("tipeLibur"), event.tipeLibur()}};
}

QList<DayField> dayFields(const SdDate &day, DewasaSequence &dewasa, const QList<Event> &events)
{
    const int month2 = day.sasihMonth2();
    const bool second = day.hasSecondSasihDay();
    const int ekaJalaRsiIndex = ekaJalaRsi(day);
    // clang-format off
    return {
        {QStringLiteral("date"), day.date().toString(Qt::ISODate)},
        {QStringLiteral("pawukonDay"), day.pawukonDay()},
        coded("wuku",       day.wuku(),       "wukuName",       wukuName(day.wuku())),
        {QStringLiteral("wukuDeityName"), wukuDeityName(day.wuku())},
        coded("ekaWara",    day.ekaWara(),    "ekaWaraName",    ekaWaraName(day.ekaWara())),
        coded("dwiWara",    day.dwiWara(),    "dwiWaraName",    dwiWaraName(day.dwiWara())),
        coded("triWara",    day.triWara(),    "triWaraName",    triWaraName(day.triWara())),
        coded("caturWara",  day.caturWara(),  "caturWaraName",  caturWaraName(day.caturWara())),
        coded("pancaWara",  day.pancaWara(),  "pancaWaraName",  pancaWaraName(day.pancaWara())),
        coded("sadWara",    day.sadWara(),    "sadWaraName",    sadWaraName(day.sadWara())),
        coded("saptaWara",  day.saptaWara(),  "saptaWaraName",  saptaWaraName(day.saptaWara())),
        coded("astaWara",   day.astaWara(),   "astaWaraName",   astaWaraName(day.astaWara())),
        coded("sangaWara",  day.sangaWara(),  "sangaWaraName",  sangaWaraName(day.sangaWara())),
        coded("dasaWara",   day.dasaWara(),   "dasaWaraName",   dasaWaraName(day.dasaWara())),
        {QStringLiteral("sasihDay"), day.sasihDay()},
        {QStringLiteral("penanggal"), day.isPenanggal()},
        {QStringLiteral("sasihDay2"), day.sasihDay2(), {}, {}, second},
        {QStringLiteral("penanggal2"), day.isPenanggal2(), {}, {}, second},
        coded("sasihMonth", day.sasihMonth(), "sasihName",      sasihName(day.sasihMonth())),
        month2 != SdDate::Unset
            ? coded("sasihMonth2", month2,    "sasihName2",     sasihName(month2))
            : DayField{QStringLiteral("sasihMonth2"), month2, QStringLiteral("sasihName2"), {},
                       false, false},
        {QStringLiteral("sasihYear"), day.sasihYear()},
        {QStringLiteral("purnama"), day.isPurnama()},
        {QStringLiteral("tilem"), day.isTilem()},
        {QStringLiteral("ngunaratri"), day.hasSecondSasihDay()},
        coded("ingkel",     ingkel(day),      "ingkelName",     ingkelName(ingkel(day))),
        coded("jejepan",    jejepan(day),     "jejepanName",    jejepanName(jejepan(day))),
        coded("lintang",    lintang(day),     "lintangName",    lintangName(lintang(day))),
        coded("watekMadya", watekMadya(day),  "watekMadyaName", watekMadyaName(watekMadya(day))),
        coded("watekAlit",  watekAlit(day),   "watekAlitName",  watekAlitName(watekAlit(day))),
        coded("pangarasan", pangarasan(day),  "pangarasanName", pangarasanName(pangarasan(day))),
        coded("pancasuda",  pancasuda(day),   "pancasudaName",  pancasudaName(pancasuda(day))),
        coded("rakam",      rakam(day),       "rakamName",      rakamName(rakam(day))),
        coded("zodiak",     zodiak(day),      "zodiakName",     zodiakName(zodiak(day))),
        coded("ekaJalaRsi", ekaJalaRsiIndex,  "ekaJalaRsiName", ekaJalaRsiName(ekaJalaRsiIndex)),
        {QStringLiteral("ekaJalaRsiMeaning"), ekaJalaRsiMeaning(ekaJalaRsiIndex)},
        {QStringLiteral("urip"), day.urip()},
        {QStringLiteral("dewasa"), dewasaArray(dewasa.itemsOf(day))},
        {QStringLiteral("events"), eventsArray(events, day), {}, {}, !events.isEmpty()},
    };
    // clang-format on
}

QJsonObject dayJson(const SdDate &day, DewasaSequence &dewasa, const QList<Event> &events)
{
    QJsonObject object;
    for (const DayField &field : dayFields(day, dewasa, events)) {
        object.insert(field.key, field.value);
        if (!field.nameKey.isEmpty() && field.nameInJson)
            object.insert(field.nameKey, field.name);
    }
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
    case QJsonValue::Array: {
        out += '[';
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += ',';
            appendJsonValue(out, array.at(i));
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        out += '{';
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it != object.constBegin())
                out += ',';
            appendJsonString(out, it.key());
            out += ':';
            appendJsonValue(out, it.value());
        }
        out += '}';
        break;
    }
    default:
        out += "null";
    }
}

QStringList listNames(const QJsonArray &list)
{
    QStringList names;
    // Dewasa items carry a "name", events a "nama".
    for (const QJsonValue &item : list) {
        const QJsonObject object = item.toObject();
        names << object.value(object.contains(QStringLiteral("name")) ? QStringLiteral("name")
                                                                      : QStringLiteral("nama"))
                     .toString();
    }
    return names;
}

QString readable(const DayField &field)
{
    const QJsonValue &value = field.value;
    if (!field.nameKey.isEmpty())
        return field.name;
    if (value.isBool())
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    if (value.isDouble())
        return QString::number(value.toInt());
    if (value.isArray())
        return listNames(value.toArray()).join(QStringLiteral(", "));
    return value.toString();
}

} // namespace

void appendJsonPair(QByteArray &line, const QString &key, const QJsonValue &value)
{
    appendJsonString(line, key);
    line += ':';
    appendJsonValue(line, value);
}

QByteArray dayJsonLine(const SdDate &day, DewasaSequence &dewasa, const QList<Event> &events)
{
    QByteArray line;
    line.reserve(512);
    line += '{';
    bool first = true;
    for (const DayField &field : dayFields(day, dewasa, events)) {
        if (!first)
            line += ',';
        first = false;
        appendJsonPair(line, field.key, field.value);
        if (!field.nameKey.isEmpty() && field.nameInJson) {
            line += ',';
            appendJsonPair(line, field.nameKey, field.name);
        }
    }
    line += "}\n";
    return line;
}

QString dayText(const SdDate &day, DewasaSequence &dewasa, const QList<Event> &events)
{
    const QList<DayField> fields = dayFields(day, dewasa, events);
    qsizetype width = 0;
    for (const DayField &field : fields)
        width = qMax(width, field.key.size());
    QString text;
    for (const DayField &field : fields)
        if (field.inText)
            text += (field.key + QLatin1Char(':')).leftJustified(width + 2) + readable(field)
              + QLatin1Char('\n');
    return text;
}

const QStringList &dayKeys()
{
    // Read off any day: every day carries every field (sasihName2 included,
    // if only as a name left out of JSON). The seeds need no database.
    static const QStringList keys = [] {
        QDate pawukonPivot = Pivots::pawukonSeed();
        SdDate sasihPivot = Pivots::sasihSeed();
        sasihPivot.setPawukonPivot(&pawukonPivot);
        sasihPivot.computePawukon();
        const QDate date = sasihPivot.date();
        const SdDate day(date.year(), date.month(), date.day(), &pawukonPivot, &sasihPivot);
        DewasaSequence dewasa;
        QStringList all;
        for (const DayField &field : dayFields(day, dewasa, {})) {
            all << field.key;
            if (!field.nameKey.isEmpty())
                all << field.nameKey;
        }
        return all;
    }();
    return keys;
}

QList<DayCell> dayCells(const QList<DayField> &fields)
{
    QList<DayCell> cells;
    cells.reserve(dayKeys().size());
    for (const DayField &field : fields) {
        cells.append({field.value, readable(field), true, field.inText});
        if (!field.nameKey.isEmpty())
            cells.append({field.name, field.name, field.nameInJson, field.inText});
    }
    return cells;
}

QString csvText(const DayCell &cell)
{
    if (!cell.inJson)
        return QString();
    const QJsonValue &value = cell.value;
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        QByteArray number;
        appendJsonValue(number, value);
        return QString::fromLatin1(number);
    }
    case QJsonValue::Array:
        return listNames(value.toArray()).join(QStringLiteral("; "));
    default:
        return value.toString();
    }
}

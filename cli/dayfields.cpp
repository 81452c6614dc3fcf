#include "cli/dayfields.h"

#include "cli/visibletext.h"

#include "engine/dayattributes.h"
#include "engine/dewasa.h"
#include "texts/names.h"
#include "storage/pivotgeneration.h"
#include "eventrecord/placeholders.h"
#include "engine/sddate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace {

DayField coded(QLatin1String key, int code, QLatin1String nameKey, DayValue::NameOf nameOf)
{
    return {key, code, nameKey, DayValue::name(nameOf, code)};
}

// QDate::toString(Qt::ISODate) for the years it writes as four digits,
// without its general formatting.
void appendIsoDate(std::string &out, const QDate &date)
{
    int parts[3];
    date.getDate(&parts[0], &parts[1], &parts[2]); // one calendar lookup, not three
    if (parts[0] < 1 || parts[0] > 9999) {
        out += date.toString(Qt::ISODate).toStdString();
        return;
    }
    const int widths[] = {4, 2, 2};
    char text[10];
    int at = 0;
    for (int i = 0; i < 3; ++i) {
        for (int digit = widths[i] - 1, value = parts[i]; digit >= 0; --digit, value /= 10)
            text[at + digit] = char('0' + value % 10);
        at += widths[i];
        if (i < 2)
            text[at++] = '-';
    }
    out.append(text, sizeof text);
}

QList<EventEntry> eventItems(const DaySummary &events)
{
    QList<EventEntry> items;
    items.reserve(events.items().size());
    for (const DayEventItem &item : events.items())
        items.append({item.event.id(), item.name, item.event.tipeEvent(), item.tipeLibur()});
    return items;
}

} // namespace

QJsonObject dayEventJson(const DayEventItem &item)
{
    return {{QStringLiteral("id"), item.event.id()},
            {QStringLiteral("nama"), item.name},
            {QStringLiteral("tipeEvent"), item.event.tipeEvent()},
            {QStringLiteral("tipeLibur"), item.tipeLibur()}};
}

namespace {

constexpr qsizetype FieldCount = 38;

// The fields of dayFields() into `fields`, emptied first: a long run reuses
// one list instead of allocating one a day.
void fillDayFields(QList<DayField> &fields, const SdDate &day, DewasaSequence &dewasa,
                   const DaySummary &events)
{
    const int month2 = day.sasihMonth2();
    const bool second = day.hasSecondLunarDay();
    const int ekaJalaRsiIndex = ekaJalaRsi(day);
    // Appended one by one: a braced list would be copied into the list.
    fields.clear();
    fields.reserve(FieldCount);
    // clang-format off
    fields.append(DayField{QLatin1String("date"), DayValue::date(day.date())});
    fields.append(DayField{QLatin1String("pawukonDay"), day.pawukonDay()});
    fields.append(coded(QLatin1String("wuku"),       day.wuku(),       QLatin1String("wukuName"),       wukuName));
    fields.append(DayField{QLatin1String("wukuDeityName"), DayValue::name(wukuDeityName, day.wuku())});
    fields.append(coded(QLatin1String("ekaWara"),    day.ekaWara(),    QLatin1String("ekaWaraName"),    ekaWaraName));
    fields.append(coded(QLatin1String("dwiWara"),    day.dwiWara(),    QLatin1String("dwiWaraName"),    dwiWaraName));
    fields.append(coded(QLatin1String("triWara"),    day.triWara(),    QLatin1String("triWaraName"),    triWaraName));
    fields.append(coded(QLatin1String("caturWara"),  day.caturWara(),  QLatin1String("caturWaraName"),  caturWaraName));
    fields.append(coded(QLatin1String("pancaWara"),  day.pancaWara(),  QLatin1String("pancaWaraName"),  pancaWaraName));
    fields.append(coded(QLatin1String("sadWara"),    day.sadWara(),    QLatin1String("sadWaraName"),    sadWaraName));
    fields.append(coded(QLatin1String("saptaWara"),  day.saptaWara(),  QLatin1String("saptaWaraName"),  saptaWaraName));
    fields.append(coded(QLatin1String("astaWara"),   day.astaWara(),   QLatin1String("astaWaraName"),   astaWaraName));
    fields.append(coded(QLatin1String("sangaWara"),  day.sangaWara(),  QLatin1String("sangaWaraName"),  sangaWaraName));
    fields.append(coded(QLatin1String("dasaWara"),   day.dasaWara(),   QLatin1String("dasaWaraName"),   dasaWaraName));
    fields.append(DayField{QLatin1String("sasihDay"), day.sasihDay()});
    fields.append(DayField{QLatin1String("penanggal"), day.isPenanggal()});
    fields.append(DayField{QLatin1String("sasihDay2"), day.sasihDay2(), {}, QString(), second});
    fields.append(DayField{QLatin1String("penanggal2"), day.isPenanggal2(), {}, QString(), second});
    fields.append(coded(QLatin1String("sasihMonth"), day.sasihMonth(), QLatin1String("sasihName"),      sasihName));
    fields.append(day.opensNextMonth()
        ? coded(QLatin1String("sasihMonth2"), month2,    QLatin1String("sasihName2"),     sasihName)
        : DayField{QLatin1String("sasihMonth2"), month2, QLatin1String("sasihName2"), QString(),
                   false, false});
    fields.append(DayField{QLatin1String("sasihYear"), day.sasihYear()});
    fields.append(DayField{QLatin1String("purnama"), day.isPurnama()});
    fields.append(DayField{QLatin1String("tilem"), day.isTilem()});
    fields.append(DayField{QLatin1String("ngunaratri"), day.hasSecondLunarDay()});
    fields.append(coded(QLatin1String("ingkel"),     ingkel(day),      QLatin1String("ingkelName"),     ingkelName));
    fields.append(coded(QLatin1String("jejepan"),    jejepan(day),     QLatin1String("jejepanName"),    jejepanName));
    fields.append(coded(QLatin1String("lintang"),    lintang(day),     QLatin1String("lintangName"),    lintangName));
    fields.append(coded(QLatin1String("watekMadya"), watekMadya(day),  QLatin1String("watekMadyaName"), watekMadyaName));
    fields.append(coded(QLatin1String("watekAlit"),  watekAlit(day),   QLatin1String("watekAlitName"),  watekAlitName));
    fields.append(coded(QLatin1String("pangarasan"), pangarasan(day),  QLatin1String("pangarasanName"), pangarasanName));
    fields.append(coded(QLatin1String("pancasuda"),  pancasuda(day),   QLatin1String("pancasudaName"),  pancasudaName));
    fields.append(coded(QLatin1String("rakam"),      rakam(day),       QLatin1String("rakamName"),      rakamName));
    fields.append(coded(QLatin1String("zodiak"),     zodiak(day),      QLatin1String("zodiakName"),     zodiakName));
    fields.append(coded(QLatin1String("ekaJalaRsi"), ekaJalaRsiIndex,  QLatin1String("ekaJalaRsiName"), ekaJalaRsiName));
    fields.append(DayField{QLatin1String("ekaJalaRsiMeaning"), DayValue::name(ekaJalaRsiMeaning, ekaJalaRsiIndex)});
    fields.append(DayField{QLatin1String("urip"), day.urip()});
    fields.append(DayField{QLatin1String("dewasa"), DayValue::dewasa(dewasa.itemsOf(day))});
    fields.append(DayField{QLatin1String("events"), DayValue::events(eventItems(events)), {},
                           QString(), !events.isEmpty()});
    // clang-format on
    Q_ASSERT(fields.size() == FieldCount);
}

} // namespace

QList<DayField> dayFields(const SdDate &day, DewasaSequence &dewasa, const DaySummary &events)
{
    QList<DayField> fields;
    fillDayFields(fields, day, dewasa, events);
    return fields;
}

QJsonObject dayJson(const SdDate &day, DewasaSequence &dewasa, const DaySummary &events)
{
    QJsonObject object;
    for (const DayField &field : dayFields(day, dewasa, events)) {
        object.insert(field.key, field.value.toJson());
        if (!field.nameKey.isEmpty() && field.nameInJson)
            object.insert(field.nameKey, field.name.toJson());
    }
    return object;
}

namespace {

// Into a QByteArray or a std::string (the day line, cheaper to append to).
template <typename Buffer>
void appendJsonString(Buffer &out, const QString &text)
{
    // Plain ASCII, the common case (every key, every date), goes straight in.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x80 && c != QLatin1Char('"')
            && c != QLatin1Char('\\');
    });
    if (plain) {
        const auto at = out.size();
        out.resize(at + decltype(at)(text.size()) + 2);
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
    const QByteArray utf8 = escaped.toUtf8();
    out.append(utf8.constData(), decltype(out.size())(utf8.size()));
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

QString readableValue(const DayValue &value)
{
    switch (value.kind()) {
    case DayValue::Kind::Bool:
        return value.toJson().toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    case DayValue::Kind::Number:
        return QString::number(value.toJson().toInt());
    case DayValue::Kind::Dewasa:
    case DayValue::Kind::Events:
        return visibleText(value.names().join(QStringLiteral(", ")));
    case DayValue::Kind::Text:
    case DayValue::Kind::Name:
    case DayValue::Kind::Date:
        break;
    }
    return value.toJson().toString();
}

QString readable(const DayField &field)
{
    return readableValue(field.nameKey.isEmpty() ? field.value : field.name);
}

// As QByteArray::number() writes it, without a temporary array.
void appendNumber(std::string &out, qint64 number)
{
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    out.append(digits, std::size_t(end - digits));
}

// Name tables are small and fixed: each name is encoded once.
// A code below -1 never comes from the reckoning; encoded each time.
const std::string &encodedOutOfTable(DayValue::NameOf nameOf, int code)
{
    thread_local std::string bytes;
    bytes.clear();
    appendJsonString(bytes, nameOf(code));
    return bytes;
}

const std::string &encodedName(DayValue::NameOf nameOf, int code)
{
    // One slot per name table (a few dozen), found by its address; in it
    // the encoded names by code (from -1, "none").
    struct Table
    {
        DayValue::NameOf nameOf = nullptr;
        std::vector<std::string> byCode;
        std::vector<bool> known;
    };
    static std::array<Table, 128> tables;
    std::size_t slot = (quintptr(nameOf) >> 4) % tables.size();
    while (tables[slot].nameOf && tables[slot].nameOf != nameOf)
        slot = (slot + 1) % tables.size();
    Table &table = tables[slot];
    table.nameOf = nameOf;
    const std::size_t at = std::size_t(code + 1);
    if (code < -1)
        return encodedOutOfTable(nameOf, code);
    if (at >= table.byCode.size()) {
        table.byCode.resize(at + 1);
        table.known.resize(at + 1);
    }
    if (!table.known[at]) {
        appendJsonString(table.byCode[at], nameOf(code));
        table.known[at] = true;
    }
    return table.byCode[at];
}

const std::string &encodedDewasaItem(int item)
{
    // Built once, through the same writer as any JSON object.
    static const std::vector<std::string> encoded = [] {
        std::vector<std::string> all;
        for (int i = 0; i < DewasaItemCount; ++i) {
            QByteArray bytes;
            appendJsonValue(bytes, QJsonObject{{QStringLiteral("index"), i},
                                               {QStringLiteral("name"), dewasaName(i)}});
            all.push_back(bytes.toStdString());
        }
        return all;
    }();
    static const std::string none;
    return item >= 0 && item < DewasaItemCount ? encoded[std::size_t(item)] : none;
}

} // namespace

DayValue::DayValue(const QString &text)
    : m_kind(Kind::Text)
    // No payload for an empty text: every field without a name holds one.
    , m_payload(text.isEmpty() ? nullptr : std::make_shared<const Payload>(Payload{text, {}, {}}))
{
}

QString DayValue::text() const
{
    return m_payload ? m_payload->text : QString();
}

DayValue DayValue::date(const QDate &date)
{
    DayValue value;
    value.m_kind = Kind::Date;
    value.m_number = int(date.toJulianDay());
    return value;
}

DayValue DayValue::name(NameOf nameOf, int code)
{
    DayValue value;
    value.m_kind = Kind::Name;
    value.m_nameOf = nameOf;
    value.m_number = code;
    return value;
}

DayValue DayValue::dewasa(const QList<int> &items)
{
    DayValue value;
    value.m_kind = Kind::Dewasa;
    value.m_payload = std::make_shared<const Payload>(Payload{{}, items, {}});
    return value;
}

DayValue DayValue::events(const QList<EventEntry> &events)
{
    DayValue value;
    value.m_kind = Kind::Events;
    value.m_payload = std::make_shared<const Payload>(Payload{{}, {}, events});
    return value;
}

// The bytes appendJsonValue() writes for toJson(), without building it.
void DayValue::appendJson(std::string &out) const
{
    switch (m_kind) {
    case Kind::Number:
        appendNumber(out, m_number);
        return;
    case Kind::Bool:
        out += m_number ? "true" : "false";
        return;
    case Kind::Text:
        appendJsonString(out, text());
        return;
    case Kind::Name:
        out += encodedName(m_nameOf, m_number);
        return;
    case Kind::Date:
        out += '"';
        appendIsoDate(out, QDate::fromJulianDay(m_number));
        out += '"';
        return;
    case Kind::Dewasa:
        out += '[';
        for (qsizetype i = 0; i < m_payload->items.size(); ++i) {
            if (i > 0)
                out += ',';
            out += encodedDewasaItem(m_payload->items.at(i));
        }
        out += ']';
        return;
    case Kind::Events:
        out += '[';
        for (qsizetype i = 0; i < m_payload->events.size(); ++i) {
            const EventEntry &event = m_payload->events.at(i);
            // The keys in the (sorted) order of a QJsonObject.
            out += i > 0 ? ",{\"id\":" : "{\"id\":";
            appendNumber(out, event.id);
            out += ",\"nama\":";
            appendJsonString(out, event.nama);
            out += ",\"tipeEvent\":";
            appendNumber(out, event.tipeEvent);
            out += ",\"tipeLibur\":";
            appendNumber(out, event.tipeLibur);
            out += '}';
        }
        out += ']';
        return;
    }
}

QJsonValue DayValue::toJson() const
{
    switch (m_kind) {
    case Kind::Number:
        return m_number;
    case Kind::Bool:
        return m_number != 0;
    case Kind::Text:
        return text();
    case Kind::Name:
        return m_nameOf(m_number);
    case Kind::Date: {
        std::string text;
        appendIsoDate(text, QDate::fromJulianDay(m_number));
        return QString::fromStdString(text);
    }
    case Kind::Dewasa: {
        QJsonArray array;
        for (int item : m_payload->items)
            array.append(QJsonObject{{QStringLiteral("index"), item},
                                     {QStringLiteral("name"), dewasaName(item)}});
        return array;
    }
    case Kind::Events: {
        QJsonArray array;
        for (const EventEntry &event : m_payload->events)
            array.append(QJsonObject{{QStringLiteral("id"), event.id},
                                     {QStringLiteral("nama"), event.nama},
                                     {QStringLiteral("tipeEvent"), event.tipeEvent},
                                     {QStringLiteral("tipeLibur"), event.tipeLibur}});
        return array;
    }
    }
    return {};
}

QStringList DayValue::names() const
{
    QStringList names;
    if (!m_payload)
        return names;
    for (int item : m_payload->items)
        names << dewasaName(item);
    for (const EventEntry &event : m_payload->events)
        names << event.nama;
    return names;
}

void appendJsonPair(QByteArray &line, const QString &key, const DayValue &value)
{
    std::string pair;
    appendJsonString(pair, key);
    pair += ':';
    value.appendJson(pair);
    line.append(pair.data(), qsizetype(pair.size()));
}

QByteArray dayJsonLine(const SdDate &day, DewasaSequence &dewasa, const DaySummary &events)
{
    std::string line;
    appendDayJsonLine(line, day, dewasa, events);
    return QByteArray(line.data(), qsizetype(line.size()));
}

void appendDayJsonLine(std::string &line, const SdDate &day, DewasaSequence &dewasa,
                       const DaySummary &events)
{
    thread_local QList<DayField> fields;
    fillDayFields(fields, day, dewasa, events);
    // Every day has the same fields in the same order: their keys are
    // encoded once, each with the separator before it.
    struct EncodedKeys
    {
        std::string key;
        std::string nameKey;
    };
    static const QList<EncodedKeys> keys = [] {
        QList<EncodedKeys> all;
        for (const DayField &field : fields) {
            EncodedKeys encoded;
            if (!all.isEmpty())
                encoded.key += ',';
            appendJsonString(encoded.key, QString(field.key));
            encoded.key += ':';
            if (!field.nameKey.isEmpty()) {
                encoded.nameKey += ',';
                appendJsonString(encoded.nameKey, QString(field.nameKey));
                encoded.nameKey += ':';
            }
            all.append(encoded);
        }
        return all;
    }();
    Q_ASSERT(keys.size() == fields.size());

    line += '{';
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const DayField &field = fields.at(i);
        line += keys.at(i).key;
        field.value.appendJson(line);
        if (!field.nameKey.isEmpty() && field.nameInJson) {
            line += keys.at(i).nameKey;
            field.name.appendJson(line);
        }
    }
    line += "}\n";
}

QString dayText(const SdDate &day, DewasaSequence &dewasa, const DaySummary &events)
{
    const QList<DayField> fields = dayFields(day, dewasa, events);
    qsizetype width = 0;
    for (const DayField &field : fields)
        width = qMax(width, field.key.size());
    QString text;
    for (const DayField &field : fields)
        if (field.inText)
            text += (QString(field.key) + QLatin1Char(':')).leftJustified(width + 2) + readable(field)
              + QLatin1Char('\n');
    return text;
}

const QStringList &dayKeys()
{
    // Read off any day: every day carries every field (sasihName2 included,
    // if only as a name left out of JSON). The seeds need no database.
    static const QStringList keys = [] {
        const SasihPivot sasihPivot = Pivots::sasihSeed();
        const SdDate day(sasihPivot.date, Pivots::pawukonSeed(), sasihPivot);
        DewasaSequence dewasa;
        QStringList all;
        for (const DayField &field : dayFields(day, dewasa, {})) {
            all << QString(field.key);
            if (!field.nameKey.isEmpty())
                all << QString(field.nameKey);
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
            cells.append({field.name, readableValue(field.name), field.nameInJson, field.inText});
    }
    return cells;
}

QString csvText(const DayCell &cell)
{
    if (!cell.inJson)
        return QString();
    switch (cell.value.kind()) {
    case DayValue::Kind::Bool:
        return cell.value.toJson().toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case DayValue::Kind::Number: {
        std::string number;
        cell.value.appendJson(number);
        return QString::fromStdString(number);
    }
    case DayValue::Kind::Dewasa:
    case DayValue::Kind::Events:
        return cell.value.names().join(QStringLiteral("; "));
    case DayValue::Kind::Text:
    case DayValue::Kind::Name:
    case DayValue::Kind::Date:
        break;
    }
    return cell.value.toJson().toString();
}

#pragma once

// What the command-line tool says about one day: an ordered list of named
// values read off a reckoned SdDate. The JSON object and the readable text
// are both made from this one list, so a new field is added in one place.

#include "events/dayevents.h"

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class SdDate;

class DewasaSequence;

// One event on a day as the tool lists it, its name expanded for the day.
struct EventEntry
{
    qint64 id;
    QString nama;
    int tipeEvent;
    int tipeLibur;
};

// A field's value: a number, a yes/no, a text, the day's dewasa items or
// its events. Written to JSON straight from here; toJson() for the rest.
class DayValue
{
public:
    enum class Kind { Number, Bool, Text, Name, Date, Dewasa, Events };
    // A name table: the name of a code.
    using NameOf = QString (*)(int);

    DayValue(int number) : m_kind(Kind::Number), m_number(number) {}
    DayValue(bool yes) : m_kind(Kind::Bool), m_number(yes) {}
    DayValue(const QString &text);
    // The name of `code`, looked up only when shown; JSON takes it encoded
    // once per code.
    static DayValue name(NameOf nameOf, int code);
    // A date as YYYY-MM-DD.
    static DayValue date(const QDate &date);
    static DayValue dewasa(const QList<int> &items);
    static DayValue events(const QList<EventEntry> &events);

    Kind kind() const { return m_kind; }
    void appendJson(std::string &out) const;
    QJsonValue toJson() const;
    // The names of a list (dewasa item names, event names); empty otherwise.
    QStringList names() const;

private:
    DayValue() = default;
    QString text() const;

    // A text or a list; most values are a number or a name and need none,
    // which keeps a day's fields cheap to make and drop.
    struct Payload
    {
        QString text;
        QList<int> items;
        QList<EventEntry> events;
    };

    Kind m_kind = Kind::Number;
    int m_number = 0; // the number, yes/no, a name's code, a date's Julian day
    NameOf m_nameOf = nullptr;
    std::shared_ptr<const Payload> m_payload;
};

struct DayField
{
    QLatin1String key; // the JSON key
    DayValue value;
    // The display name of a code, given in JSON under nameKey right after
    // the code and shown in place of the code in readable text.
    QLatin1String nameKey = {};
    DayValue name = QString();
    // False for a value that only says "none" (no second lunar number):
    // JSON keeps it, readable text leaves the line out.
    bool inText = true;
    // False where the code says "none" and its name is left out of JSON
    // (the second sasih month of an ordinary day).
    bool nameInJson = true;
};

// Every key a day can carry, in the order of dayFields(), a code's name key
// right after the code.
const QStringList &dayKeys();

// One key's value on one day, as JSON gives it and as readable text and
// CSV show it. A key missing from a day's JSON (sasihName2 on most days) is
// there with inJson false.
struct DayCell
{
    DayValue value;
    QString readable; // names in place of codes, lists joined with ", "
    bool inJson = true;
    bool inText = true;
};

// The cells of a day, one per key of dayKeys(), in that order.
QList<DayCell> dayCells(const QList<DayField> &fields);

// A cell as CSV writes it before quoting: booleans as true/false, numbers
// as in JSON, lists (dewasa, events) as their names joined with "; ", empty
// where the day's JSON has no such key.
QString csvText(const DayCell &cell);

// The dewasa items come from `dewasa`, which remembers the month-wide items
// of the last sasih asked for: a range of days decides them once per sasih.
// `events` are those that fall on the day (DayEvents), listed last with
// their names expanded for the day.
QList<DayField> dayFields(const SdDate &day, DewasaSequence &dewasa,
                          const DaySummary &events);

QJsonObject dayJson(const SdDate &day, DewasaSequence &dewasa, const DaySummary &events);
// The same as one compact JSON line ending in a newline, keys in the order of
// dayFields() (a QJsonObject would sort them).
QByteArray dayJsonLine(const SdDate &day, DewasaSequence &dewasa, const DaySummary &events);
// The same line appended to `line`, for a long run written in large blocks.
void appendDayJsonLine(std::string &line, const SdDate &day, DewasaSequence &dewasa,
                       const DaySummary &events);
// `"key":value` as dayJsonLine() writes each of its pairs.
void appendJsonPair(QByteArray &line, const QString &key, const DayValue &value);
// One "key: value" line per field, keys aligned, names in place of codes.
QString dayText(const SdDate &day, DewasaSequence &dewasa, const DaySummary &events);

// One event as the tool shows it on a day: {"id", "nama" (expanded for the
// day), "tipeEvent", "tipeLibur"}.
QJsonObject dayEventJson(const DayEventItem &item);

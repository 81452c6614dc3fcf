#pragma once

// What the command-line tool says about one day: an ordered list of named
// values read off a reckoned SdDate. The JSON object and the readable text
// are both made from this one list, so a new field is added in one place.

#include "event.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

class SdDate;

class DewasaSequence;

struct DayField
{
    QString key; // the JSON key
    QJsonValue value;
    // The display name of a code, given in JSON under nameKey right after
    // the code and shown in place of the code in readable text.
    QString nameKey = {};
    QString name = {};
    // False for a value that only says "none" (no second lunar number):
    // JSON keeps it, readable text leaves the line out.
    bool inText = true;
};

// The dewasa items come from `dewasa`, which remembers the month-wide items
// of the last sasih asked for: a range of days decides them once per sasih.
// `events` are those that fall on the day (DayEvents), listed last with
// their names expanded for the day.
QList<DayField> dayFields(const SdDate &day, DewasaSequence &dewasa,
                          const QList<Event> &events);

QJsonObject dayJson(const SdDate &day, DewasaSequence &dewasa, const QList<Event> &events);
// The same as one compact JSON line ending in a newline, keys in the order of
// dayFields() (a QJsonObject would sort them).
QByteArray dayJsonLine(const SdDate &day, DewasaSequence &dewasa, const QList<Event> &events);
// One "key: value" line per field, keys aligned, names in place of codes.
QString dayText(const SdDate &day, DewasaSequence &dewasa, const QList<Event> &events);

// One event as the tool shows it on a day: {"id", "nama" (expanded for the
// day), "tipeEvent", "tipeLibur"}.
QJsonObject dayEventJson(const Event &event, const SdDate &day);

#pragma once

// What the command-line tool says about one day: an ordered list of named
// values read off a reckoned SdDate. The JSON object and the readable text
// are both made from this one list, so a new field is added in one place.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

class SdDate;

struct DayField
{
    QString key; // the JSON key
    QJsonValue value;
};

QList<DayField> dayFields(const SdDate &day);

QJsonObject dayJson(const SdDate &day);
// The same as one compact JSON line ending in a newline, keys in the order of
// dayFields() (a QJsonObject would sort them).
QByteArray dayJsonLine(const SdDate &day);
// One "key: value" line per field, keys aligned.
QString dayText(const SdDate &day);

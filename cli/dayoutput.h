#pragma once

// How `day` and `days` write each day: readable lines, one JSON object a
// line or one CSV row a day, with every key or only those asked for by
// --fields (in the order asked).

#include "events/dayevents.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <string>

class DewasaSequence;
class SdDate;

class DayOutput
{
public:
    enum class Format { Text, Json, Csv };

    // `keys` empty: every key. Callers check them with unknownKeys() first.
    DayOutput(Format format, const QStringList &keys);

    // The names among `keys` that no day carries.
    static QStringList unknownKeys(const QStringList &keys);

    // Written once before the first day: the CSV header row.
    QByteArray header() const;
    // Written between two days: readable days are separated by an empty line.
    QByteArray separator() const;
    QByteArray day(const SdDate &day, DewasaSequence &dewasa, const DaySummary &events) const;
    // The same appended to `out`.
    void appendDay(std::string &out, const SdDate &day, DewasaSequence &dewasa,
                   const DaySummary &events) const;

private:
    QByteArray selectedJson(const SdDate &day, DewasaSequence &dewasa,
                            const DaySummary &events) const;
    QByteArray selectedText(const SdDate &day, DewasaSequence &dewasa,
                            const DaySummary &events) const;
    QByteArray csvRow(const SdDate &day, DewasaSequence &dewasa,
                      const DaySummary &events) const;

    Format m_format;
    QStringList m_keys;     // as asked; every key when none were
    QList<int> m_positions; // of m_keys in dayKeys()
    bool m_everyKey;
};

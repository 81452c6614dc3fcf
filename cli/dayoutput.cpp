#include "cli/dayoutput.h"

#include "cli/csvfield.h"
#include "cli/dayfields.h"

namespace {

// RFC 4180: a field holding a comma, a quote or a line break is quoted,
// its quotes doubled; rows end in CRLF.
constexpr char CsvLineEnd[] = "\r\n";

QByteArray csvLine(const QStringList &texts)
{
    QStringList fields;
    fields.reserve(texts.size());
    for (const QString &text : texts)
        fields << csvField(text);
    return fields.join(QLatin1Char(',')).toUtf8() + CsvLineEnd;
}

} // namespace

DayOutput::DayOutput(Format format, const QStringList &keys)
    : m_format(format)
    , m_keys(keys.isEmpty() ? dayKeys() : keys)
    , m_everyKey(keys.isEmpty())
{
    m_keys.removeDuplicates();
    for (const QString &key : std::as_const(m_keys))
        m_positions << int(dayKeys().indexOf(key));
}

QStringList DayOutput::unknownKeys(const QStringList &keys)
{
    QStringList unknown;
    for (const QString &key : keys)
        if (!dayKeys().contains(key) && !unknown.contains(key))
            unknown << key;
    return unknown;
}

QByteArray DayOutput::header() const
{
    return m_format == Format::Csv ? csvLine(m_keys) : QByteArray();
}

QByteArray DayOutput::separator() const
{
    return m_format == Format::Text ? QByteArray("\n") : QByteArray();
}

void DayOutput::appendDay(std::string &out, const SdDate &day, DewasaSequence &dewasa,
                          const DaySummary &events) const
{
    if (m_format == Format::Json && m_everyKey) {
        appendDayJsonLine(out, day, dewasa, events);
        return;
    }
    const QByteArray bytes = this->day(day, dewasa, events);
    out.append(bytes.constData(), std::size_t(bytes.size()));
}

QByteArray DayOutput::day(const SdDate &day, DewasaSequence &dewasa,
                          const DaySummary &events) const
{
    switch (m_format) {
    case Format::Json:
        return m_everyKey ? dayJsonLine(day, dewasa, events) : selectedJson(day, dewasa, events);
    case Format::Csv:
        return csvRow(day, dewasa, events);
    case Format::Text:
        break;
    }
    return m_everyKey ? dayText(day, dewasa, events).toUtf8() : selectedText(day, dewasa, events);
}

QByteArray DayOutput::selectedJson(const SdDate &day, DewasaSequence &dewasa,
                                   const DaySummary &events) const
{
    const QList<DayCell> cells = dayCells(dayFields(day, dewasa, events));
    QByteArray line = "{";
    for (int i = 0; i < m_keys.size(); ++i) {
        const DayCell &cell = cells.at(m_positions.at(i));
        if (!cell.inJson)
            continue;
        if (line.size() > 1)
            line += ',';
        appendJsonPair(line, m_keys.at(i), cell.value);
    }
    return line + "}\n";
}

QByteArray DayOutput::selectedText(const SdDate &day, DewasaSequence &dewasa,
                                   const DaySummary &events) const
{
    const QList<DayCell> cells = dayCells(dayFields(day, dewasa, events));
    qsizetype width = 0;
    for (const QString &key : m_keys)
        width = qMax(width, key.size());
    QString text;
    for (int i = 0; i < m_keys.size(); ++i) {
        const DayCell &cell = cells.at(m_positions.at(i));
        if (cell.inText)
            text += (m_keys.at(i) + QLatin1Char(':')).leftJustified(width + 2) + cell.readable
                + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QByteArray DayOutput::csvRow(const SdDate &day, DewasaSequence &dewasa,
                             const DaySummary &events) const
{
    const QList<DayCell> cells = dayCells(dayFields(day, dewasa, events));
    QStringList texts;
    texts.reserve(m_positions.size());
    for (int position : m_positions)
        texts << csvText(cells.at(position));
    return csvLine(texts);
}

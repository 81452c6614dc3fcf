#include "ui/eventtablemodel.h"
#include "texts/datetext.h"

#include "events/eventstore.h"
#include "ui/eventrowstyle.h"
#include "eventrecord/placeholders.h"
#include "storage/reckoner.h"

#include <QDate>

namespace {

SdDate dayOf(const QDate &date)
{
    return Reckoner::day(date);
}

} // namespace

EventTableModel::EventTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

EventTableModel::EventTableModel(int month, int year, QObject *parent)
    : QAbstractTableModel(parent)
{
    setMonth(month, year);
}

EventTableModel::~EventTableModel() = default;

void EventTableModel::setMonth(int month, int year)
{
    m_month = month;
    m_year = year;
    const QDate first(year, month, 1);
    m_firstDay = std::make_unique<SdDate>(dayOf(first));
    m_lastDay = std::make_unique<SdDate>(m_firstDay->addDays(first.daysInMonth() - 1));

    beginResetModel();
    m_events.clear();
    m_positions.clear();
    m_rows.clear();
    // The indexed rows: a month costs no query of its own.
    DayEvents events = EventStore::instance().dayEvents();
    for (int offset = 0; offset < first.daysInMonth(); ++offset) {
        const SdDate day = offset == 0 ? *m_firstDay : m_firstDay->addDays(offset);
        appendRowsOf(day, events.of(day));
    }
    endResetModel();
}

void EventTableModel::setDay(int day, int month, int year)
{
    m_day = day;
    m_month = month;
    m_year = year;

    beginResetModel();
    m_events.clear();
    m_positions.clear();
    m_rows.clear();
    const SdDate shown = dayOf(QDate(year, month, day));
    appendRowsOf(shown, EventStore::instance().eventsOf(shown));
    endResetModel();
}

void EventTableModel::refresh(bool monthMode)
{
    if (monthMode)
        setMonth(m_month, m_year);
    else
        setDay(m_day, m_month, m_year);
}

void EventTableModel::appendRowsOf(const SdDate &day, const DaySummary &events)
{
    const QDate date = day.date();
    const QString dateText = QStringLiteral("%1 %2 %3")
                                 .arg(date.day())
                                 .arg(monthName(date.month()))
                                 .arg(date.year());
    for (const DayEventItem &item : events.items()) {
        // Stored events only: a holiday of the decree table is no row to edit.
        if (item.isTableHoliday())
            continue;
        // One record per event, however many days it falls on.
        qsizetype position = m_positions.value(item.event.id(), -1);
        if (position < 0) {
            position = m_events.size();
            m_positions.insert(item.event.id(), position);
            m_events.append(item.event);
        }
        m_rows.append({dateText, item.name, item.event.tipeEvent(), item.tipeLibur(),
                       int(position)});
    }
}

Event *EventTableModel::eventAt(int i)
{
    if (i < 0 || i >= m_events.size())
        return nullptr;
    return &m_events[i];
}

int EventTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int EventTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant EventTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_rows.size()
        || index.column() >= columnCount())
        return {};
    const Row &row = m_rows.at(index.row());
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        if (column == 0)
            return index.row() + 1;
        return column == 1 ? row.dateText : row.name;
    case Qt::DecorationRole:
        return column == 2 ? EventRowStyle::decoration(row.tipeEvent) : QVariant();
    case Qt::FontRole:
        return column != 0 ? EventRowStyle::font(row.tipeLibur) : QVariant();
    case Qt::ForegroundRole:
        return column != 0 ? EventRowStyle::foreground(row.tipeLibur) : QVariant();
    case Qt::UserRole:
        return row.eventIndex;
    default:
        return {};
    }
}

QVariant EventTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return tr("No");
    case 1:
        return tr("Tanggal");
    case 2:
        return tr("Event");
    default:
        return {};
    }
}

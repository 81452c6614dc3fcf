#include "ui/eventconftablemodel.h"

#include "storage/dbconnection.h"
#include "ui/eventrowstyle.h"

EventConfTableModel::EventConfTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void EventConfTableModel::search(const QString &text, bool resetPage)
{
    if (resetPage)
        m_currentPage = 1;
    beginResetModel();
    m_events.clear();
    m_searchText = text;
    m_events = DbConnection::searchEvents(text, m_currentPage, m_pageSize);
    m_maxPage = DbConnection::searchPageCount(text, m_pageSize);
    endResetModel();
    emit pageChanged(m_currentPage, m_maxPage);
}

void EventConfTableModel::goToPage(int page)
{
    m_maxPage = DbConnection::searchPageCount(m_searchText, m_pageSize);
    if (page > m_maxPage)
        page = m_maxPage;
    if (page < 1)
        return;
    m_currentPage = page;
    search(m_searchText, false);
}

void EventConfTableModel::refresh()
{
    goToPage(m_currentPage);
}

void EventConfTableModel::clear()
{
    beginResetModel();
    m_events.clear();
    m_searchText.clear();
    m_currentPage = 1;
    m_maxPage = 1;
    endResetModel();
    emit pageChanged(1, 1);
}

Event *EventConfTableModel::eventAt(int row)
{
    if (row < 0 || row >= m_events.size())
        return nullptr;
    return &m_events[row];
}

int EventConfTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_events.size());
}

int EventConfTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant EventConfTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_events.size()
        || index.column() >= columnCount())
        return {};
    const Event &event = m_events.at(index.row());
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        if (column == 0)
            return (m_currentPage - 1) * m_pageSize + index.row() + 1;
        return column == 1 ? event.nama() : event.deskripsi();
    case Qt::DecorationRole:
        return column == 1 ? EventRowStyle::decoration(event.tipeEvent()) : QVariant();
    case Qt::FontRole:
        return column == 1 ? EventRowStyle::font(event.tipeLibur()) : QVariant();
    case Qt::ForegroundRole:
        return column == 1 ? EventRowStyle::foreground(event.tipeLibur()) : QVariant();
    case Qt::UserRole:
        return event.id();
    default:
        return {};
    }
}

QVariant EventConfTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return tr("No");
    case 1:
        return tr("Event");
    case 2:
        return tr("Deskripsi");
    default:
        return {};
    }
}

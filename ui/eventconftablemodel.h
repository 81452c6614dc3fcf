#pragma once

#include "eventrecord/event.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The event catalogue: the stored events whose name or description holds a
// search text, one page at a time, names shown as stored.
class EventConfTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EventConfTableModel(QObject *parent = nullptr);

    // Runs the search on the current page (page 1 first when resetPage).
    void search(const QString &text, bool resetPage = true);
    // Clamps the page to the page count; pages below 1 change nothing.
    void goToPage(int page);
    void refresh();
    void clear();

    int currentPage() const { return m_currentPage; }
    int maxPage() const { return m_maxPage; }
    // The event of a row of the current page; valid until the next fill,
    // null when out of range.
    Event *eventAt(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void pageChanged(int currentPage, int maxPage);

private:
    QList<Event> m_events; // the current page
    QString m_searchText;
    int m_currentPage = 1;
    int m_maxPage = 1;
    int m_pageSize = 10;
};

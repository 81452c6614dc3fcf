#pragma once

#include "eventrecord/event.h"

class DaySummary;
#include "engine/sddate.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// The events that fall on one day, or on the days of one month: one row per
// event and day, with the name expanded for that day.
class EventTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EventTableModel(QObject *parent = nullptr);
    EventTableModel(int month, int year, QObject *parent = nullptr);
    ~EventTableModel() override;

    void setMonth(int month, int year);
    void setDay(int day, int month, int year);
    // Repeats the last setMonth() (month mode) or setDay().
    void refresh(bool monthMode);

    // The candidate at position i (read it from a row's Qt::UserRole);
    // valid until the next fill, null when out of range.
    Event *eventAt(int i);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // What a row shows; the values are fixed when the row is made.
    struct Row
    {
        QString dateText; // "5 March 2011"
        QString name;     // Nama expanded for the row's day
        int tipeEvent;
        int tipeLibur;
        int eventIndex;   // position in m_events
    };

    void appendRowsOf(const SdDate &day, const DaySummary &events);

    QList<Event> m_events;                 // the events the rows show, once each
    QHash<qint64, qsizetype> m_positions;  // ID -> position in m_events
    QList<Row> m_rows;
    std::unique_ptr<SdDate> m_firstDay;    // month mode: day 1 of the month
    std::unique_ptr<SdDate> m_lastDay;     // month mode: its last day
    int m_day = 0;
    int m_month = 0;
    int m_year = 0;
};

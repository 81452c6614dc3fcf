#pragma once

#include "events/dayevents.h"

#include <QObject>
#include <QString>

#include <memory>

// Where the program saves and deletes events, and where the window finds
// them: every row indexed once (EventIndex) and kept until the table
// changes, so that a month step with a hundred thousand rows looks only at
// the rows its days pin. Everything that shows events (the grid, the tray,
// an open page) refreshes on changed(), whichever page made the change.
class EventStore : public QObject
{
    Q_OBJECT

public:
    static EventStore &instance();

    // Inserts when the ID is -1, else updates that row; failures are
    // reported and give false, with *locked set when another program held
    // the database.
    bool save(const Event &event, bool *locked = nullptr);
    // False when the statement did not run.
    bool remove(qint64 id);

    // The events of days from the indexed rows; a write by this program or
    // by another one since the last call reads the rows again.
    DayEvents dayEvents();
    DaySummary eventsOf(const SdDate &day) { return dayEvents().of(day); }

    // Whether the days show the cuti bersama; a change is a changed().
    void setCutiBersama(bool shown);
    bool cutiBersama() const { return m_cutiBersama; }

signals:
    void changed();

private:
    EventStore() = default;

    // What the rows were read at: the file, SQLite's count of commits by
    // other connections and of changes by this one.
    struct Version
    {
        QString file;
        qint64 dataVersion = -1;
        qint64 ownChanges = -1;
        bool operator==(const Version &o) const
        {
            return file == o.file && dataVersion == o.dataVersion && ownChanges == o.ownChanges;
        }
    };
    static Version currentVersion();

    std::shared_ptr<const EventIndex> m_index;
    Version m_version;
    bool m_cutiBersama = true;
};

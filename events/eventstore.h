#pragma once

#include "eventrecord/event.h"

#include <QObject>

// Where the program saves and deletes events. Everything that shows events
// (the grid, the tray, an open page) refreshes on changed(), whichever page
// made the change.
class EventStore : public QObject
{
    Q_OBJECT

public:
    static EventStore &instance();

    // Inserts when the ID is -1, else updates that row; failures are
    // reported and give false.
    bool save(const Event &event);
    // False when the statement did not run.
    bool remove(qint64 id);

signals:
    void changed();

private:
    EventStore() = default;
};

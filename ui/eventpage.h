#pragma once

#include "engine/sddate.h"

#include <QWidget>

class Button;
class Event;
class EventConfTableModel;
class EventTableModel;
class PageHost;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class MonthNavigator;
class QMenu;
class QModelIndex;
class QPushButton;
class QTableView;
class QVBoxLayout;

// The event list of the main window, in one of three modes: the events of a
// day, of a month, or the stored catalogue searched page by page. From here
// the user moves between days, months and years, asks for the form to add or
// edit an event, deletes one, and goes back to the month grid.
class EventPage : public QWidget
{
    Q_OBJECT

public:
    enum Mode { DayMode = 0, MonthMode = 1, CatalogMode = 2 };

    EventPage(QWidget *parent, PageHost *host);
    ~EventPage() override;

    int currentMode() const { return mode; }
    // The day the page is about (its day survives month and year moves).
    const SdDate &date() const { return parentDate; }

public slots:
    void showDay(const SdDate &date);
    void showMonth(int month, int year);
    void showCatalog();
    void refresh();

signals:
    void createEvent(const SdDate &day, int showMode, QWidget *caller);
    void editEvent(Event *event, QWidget *caller);

public slots:
    void goToPrevMonth();
    void goToNextMonth();
    void goToNextYear();
    void goToPrevYear();
    void updateDisplay();
    void goToPrevDay();
    void goToNextDay();
    void setParentDate();
    void createNewEvent();
    void deleteSelectedEvent();
    void onEditContextMenuClicked();
    void onTableViewDoubleClicked(const QModelIndex &modelIndex);
    void onTableViewClicked(const QPoint &pos);
    void doSearch();
    void nextPage();
    void prevPage();
    void goToPage();
    void updatePaging(int currentPage, int maxPage);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // Follows the list's width (the page may be filled while hidden).
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildWidgets();
    // The middle column (date or name) as wide as its text, at most half the list.
    void fitColumns();
    void buildLayout();
    void connectControls();
    void setMode(int m);
    // The stored event of a row; null when the index is not a row.
    Event *eventOfRow(const QModelIndex &index);
    // Same day of another month and year, clamped to that month's last day.
    void goBack();

    int mode = MonthMode;
    PageHost *host;
    QLabel *eventsOnLabel;
    Button *backButton;
    MonthNavigator *navigator;
    Button *nextDayButton;
    Button *prevDayButton;
    QLabel *dateLabel;
    Button *addButton;
    Button *deleteButton;
    QLabel *searchLabel;
    QLineEdit *searchEdit;
    QPushButton *searchButton;
    Button *nextPageButton;
    QLabel *pageLabel;
    QLabel *pageCountLabel;
    QLineEdit *pageEdit;
    Button *prevPageButton;
    QMenu *contextMenu;
    SdDate parentDate;
    EventTableModel *eventModel;
    EventConfTableModel *confModel;
    QTableView *tableView;
    QVBoxLayout *mainLayout;
    QHBoxLayout *bottomRow;
    QHBoxLayout *navRow;
    QHBoxLayout *searchRow;
    QHBoxLayout *pagingRow; // owned by the page while out of mainLayout
};

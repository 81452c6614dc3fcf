#pragma once

// The "Cari Dewasa" page: which days of a range the almanac calls good for
// an activity (inner page "Dewasa"), and a person's otonan (inner page
// "Otonan"). It asks DewasaFinder and the otonan dates, lists their answers
// and hands a chosen day to the window: to open it, or to add an event on it.

#include "ui/page.h"

#include "engine/sddate.h"
#include "events/dewasafinder.h"

#include <QDate>
#include <QList>

class AnimatedStackedWidget;
class Event;
class PageTabs;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

class CariDewasaPage : public Page
{
    Q_OBJECT

public:
    enum InnerPage { DewasaPage, OtonanPage };
    static constexpr int DefaultRangeDays = 90;

    CariDewasaPage(QWidget *parent, PageHost *host);

    // The first day of the default range (the window's today).
    void setToday(const QDate &today);
    // The finder for one activity from a day on (the detail page's link),
    // searched at once.
    void showFinder(int activity, const QDate &from);
    void showInnerPage(InnerPage page);

    // The own event that marks a person's otonan from the birth on: it
    // recurs on the birth's wuku, sapta wara and panca wara.
    static Event otonanEvent(const QString &name, const SdDate &birth);
    // Whether that event is stored already.
    static bool holdsOtonanOf(const QString &name, const SdDate &birth);

    // Links to this page for the activities a day is good for, and the
    // activity a link names (-1 for none).
    static QString linksHtml(const SdDate &day);
    static int activityOfLink(const QString &link);

    // The listed days: the recommended ones, or the nearest misses.
    QList<DewasaFinding> findings() const { return m_found; }
    bool showsNearMisses() const { return m_nearMisses; }

signals:
    // Enter or a double-click on a result: that day's detail page, at its
    // dewasa items (or, for an otonan, at its Baya Oton texts).
    void dayChosen(const QDate &day, bool otonan);
    // "Tambah event": the event form for that day, named.
    void eventRequested(const QDate &day, const QString &name);
    // An otonan event was stored.
    void eventsChanged();

public slots:
    void search();
    void computeOtonan();
    void saveOtonan();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QWidget *buildDewasaPage();
    QWidget *buildOtonanPage();
    void showAdvice();
    void fillResults();
    void markStale();
    QList<int> chosenWeekdays() const;
    // The weekday and holy-day filters in force, in words; "" for none.
    QString filterText(const QList<int> &weekdays) const;
    static QString verdictHtml(const DewasaFinding &f, int activity);
    void openSelected();
    void addEventOnSelected();
    QDate selectedDate() const;
    void scaleFonts();

    AnimatedStackedWidget *m_stack;
    PageTabs *m_tabs;
    QDate m_today;

    QComboBox *m_activity;
    QLabel *m_activityNote;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QList<QCheckBox *> m_weekdays; // Redite .. Saniscara
    QComboBox *m_holyDays;
    QComboBox *m_order;
    QPushButton *m_searchButton;
    QLabel *m_summary;
    QTreeWidget *m_results;
    QTextEdit *m_advice;
    QPushButton *m_openButton;
    QPushButton *m_addButton;
    QList<DewasaFinding> m_found;
    bool m_nearMisses = false; // m_found holds the best days that fall short

    QLineEdit *m_name;
    QDateEdit *m_birth;
    QPushButton *m_otonanButton;
    QLabel *m_otonanName;
    QTreeWidget *m_otonanList;
    QPushButton *m_saveOtonanButton;
    QLabel *m_otonanStatus;

    QLabel *m_title;
    QLabel *m_foot;
};

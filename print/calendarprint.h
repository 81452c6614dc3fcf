#pragma once

// The calendar on paper: a month a page, portrait A4, A3 or Letter (any
// page works), drawn by the same painting as the window's grid. A page
// holds the title (month, year, Saka year and the sasih the month spans),
// the grid, and under it, in columns, the month's holy days and holidays,
// its purnama and tilem with their sasih, and the user's own events. A
// year is the twelve months, optionally after a page listing the year's
// holy days and holidays. Lists too long for their page go on to a
// following page rather than being cut off.

#include <QDate>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

class CalendarPrint
{
public:
    enum class Scope { Month, Year };

    // The month of `date`, or its whole year.
    CalendarPrint(const QDate &date, Scope scope, bool yearFirstPage = false);

    // Draws every page, a new page between them; false when the device
    // could not be painted on. Returns after the last page.
    bool paint(QPagedPaintDevice *device) const;
    // Through a temporary file beside `path`, renamed when the document is
    // complete; on failure no file is left and `error` says why.
    bool writePdf(const QString &path, const QPageSize &paper, QString *error,
                  QPageLayout::Orientation orientation = QPageLayout::Portrait) const;
    // The pages the last paint() drew.
    int pageCount() const { return m_pages; }

    QList<QDate> months() const;
    QString documentTitle() const;

private:
    QDate m_date;
    Scope m_scope;
    bool m_firstPage;
    mutable int m_pages = 0;
};

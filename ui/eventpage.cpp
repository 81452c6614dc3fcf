#include "ui/eventpage.h"
#include "texts/datetext.h"

#include "ui/button.h"
#include "storage/dbconnection.h"
#include "eventrecord/event.h"
#include "ui/eventconftablemodel.h"
#include "ui/eventtablemodel.h"
#include "ui/pagehost.h"
#include "storage/reckoner.h"
#include "ui/monthnavigator.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include "events/eventstore.h"
#include "ui/plainmessage.h"
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int SearchMaxLength = 100;
constexpr int NumberColumnWidth = 27;
constexpr int CatalogNumberColumnWidth = 31; // catalogue numbers run past 99
constexpr int PagingRowPosition = 2;         // after the navigation and search rows

// The years offered around the shown one.

// An empty page field is acceptable: Return on it goes to page 1.
class PageValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;
    State validate(QString &input, int &pos) const override
    {
        return input.isEmpty() ? Acceptable : QIntValidator::validate(input, pos);
    }
};

// The kept day moved into another month, clamped to that month's last day.
QDate clampedDate(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return QDate(year, month, std::min(day, first.daysInMonth()));
}

SdDate dayOf(const QDate &date)
{
    return Reckoner::day(date);
}

void setPixelSize(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

} // namespace

EventPage::EventPage(QWidget *parent, PageHost *host)
    : QWidget(parent)
    , host(host)
    , parentDate(dayOf(QDate::currentDate()))
{
    buildWidgets();
    buildLayout();
    connectControls();
    for (QWidget *w : std::initializer_list<QWidget *>{prevPageButton, nextPageButton, pageLabel, pageCountLabel,
                                                       pageEdit})
        w->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{eventsOnLabel, dateLabel})
        setPixelSize(w, 12);
    for (QWidget *w : navigator->texts())
        setPixelSize(w, 12);
    updateDisplay();
    setMode(MonthMode);
}

EventPage::~EventPage()
{
    // Out of the page's layout the paging row has no owner but the page.
    if (!pagingRow->parent())
        delete pagingRow;
}

void EventPage::buildWidgets()
{
    auto button = [this](const char *name, const char *image, QSize size, const QString &tip) {
        auto *b = new Button(this);
        b->setObjectName(QLatin1String(name));
        if (image)
            b->setPixmap(QPixmap(QLatin1String(image)));
        if (size.isValid())
            b->resize(size);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setToolTip(tip);
        return b;
    };
    backButton = button("backButton", ":/btnBackToMain.png", {35, 35}, tr("Kembali ke halaman utama"));
    navigator = new MonthNavigator(this);
    prevDayButton = button("prevDayButton", ":/btnPrev.png", {27, 27}, tr("Klik untuk ke hari Sebelumnya"));
    nextDayButton = button("nextDayButton", ":/btnNext.png", {25, 25}, tr("Klik untuk ke hari berikutnya"));
    nextPageButton = button("nextPageButton", ":/btnNext.png", {}, tr("halaman berikutnya"));
    prevPageButton = button("prevPageButton", ":/btnPrev.png", {}, tr("halaman sebelumnya"));
    addButton = button("addButton", ":/btnEventAdd.png", {35, 35}, tr("Tambah Acara"));
    deleteButton = button("deleteButton", ":/btnEventDelete.png", {35, 35}, tr("Hapus Acara"));

    eventsOnLabel = new QLabel(tr("Acara pada: "), this);
    dateLabel = new QLabel(this);
    dateLabel->setObjectName(QStringLiteral("dateLabel"));
    dateLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    dateLabel->setAlignment(Qt::AlignCenter);
    dateLabel->setToolTip(tr("Tanggal untuk daftar acara di bawah"));

    searchLabel = new QLabel(tr("Search: "), this);
    searchEdit = new QLineEdit(this);
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    searchEdit->setMaxLength(SearchMaxLength);
    searchEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    searchButton = new QPushButton(tr("&Search"), this);
    searchButton->setObjectName(QStringLiteral("searchButton"));
    searchButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    searchButton->setDefault(true);

    pageLabel = new QLabel(tr("Hal"), this);
    pageLabel->setObjectName(QStringLiteral("pageLabel"));
    pageCountLabel = new QLabel(this);
    pageCountLabel->setObjectName(QStringLiteral("pageCountLabel"));
    pageEdit = new QLineEdit(this);
    pageEdit->setObjectName(QStringLiteral("pageEdit"));
    pageEdit->setValidator(new PageValidator(pageEdit));
    pageEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pageEdit->setStyleSheet(QStringLiteral("QLineEdit{ width:15px; }"));

    contextMenu = new QMenu(this);
    contextMenu->setObjectName(QStringLiteral("contextMenu"));
    QAction *editAction = contextMenu->addAction(QIcon(QStringLiteral(":/btnEventEdit.png")), tr("Edit"));
    QAction *deleteAction = contextMenu->addAction(QIcon(QStringLiteral(":/btnEventDelete.png")), tr("Delete"));
    connect(editAction, &QAction::triggered, this, &EventPage::onEditContextMenuClicked);
    connect(deleteAction, &QAction::triggered, this, &EventPage::deleteSelectedEvent);

    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    eventModel = new EventTableModel(tableView);
    confModel = new EventConfTableModel(tableView);
    tableView->setModel(eventModel);
    tableView->setAlternatingRowColors(true);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->horizontalHeader()->setStretchLastSection(true);
    // The style's minimum would widen the narrow number column.
    tableView->horizontalHeader()->setMinimumSectionSize(NumberColumnWidth);
    tableView->setColumnWidth(0, NumberColumnWidth);
    tableView->verticalHeader()->hide();
    tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    tableView->viewport()->installEventFilter(this);
    QFont headerFont = tableView->horizontalHeader()->font();
    headerFont.setWeight(QFont::Bold);
    tableView->horizontalHeader()->setFont(headerFont);
}

void EventPage::buildLayout()
{
    navRow = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{eventsOnLabel, navigator, prevDayButton,
                                                       dateLabel, nextDayButton})
        navRow->addWidget(w);

    searchRow = new QHBoxLayout;
    searchRow->setSpacing(4);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(searchEdit);
    searchRow->addWidget(searchButton);

    // Joins the page's layout only while the catalogue has several pages.
    pagingRow = new QHBoxLayout;
    pagingRow->addStretch();
    pagingRow->setSpacing(5);
    for (QWidget *w : std::initializer_list<QWidget *>{prevPageButton, pageLabel, pageEdit, pageCountLabel,
                                                       nextPageButton})
        pagingRow->addWidget(w);

    bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(0, 0, 5, 0);
    bottomRow->setSpacing(0);
    bottomRow->addWidget(backButton);
    bottomRow->addWidget(addButton);
    bottomRow->addWidget(deleteButton);
    bottomRow->addStretch();

    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(5);
    mainLayout->addLayout(navRow);
    mainLayout->addLayout(searchRow);
    mainLayout->addWidget(tableView);
    mainLayout->addLayout(bottomRow);
}

void EventPage::connectControls()
{
    connect(backButton, &Button::clicked, this, &EventPage::goBack);
    connect(navigator, &MonthNavigator::dateChosen, this, [this](const QDate &d) {
        parentDate = dayOf(d);
        showMonth(d.month(), d.year());
    });
    connect(prevDayButton, &Button::clicked, this, &EventPage::goToPrevDay);
    connect(nextDayButton, &Button::clicked, this, &EventPage::goToNextDay);
    connect(addButton, &Button::clicked, this, &EventPage::createNewEvent);
    connect(deleteButton, &Button::clicked, this, &EventPage::deleteSelectedEvent);
    connect(tableView, &QTableView::activated, this, &EventPage::onTableViewDoubleClicked);
    connect(tableView, &QTableView::customContextMenuRequested, this, &EventPage::onTableViewClicked);
    connect(prevPageButton, &Button::clicked, this, &EventPage::prevPage);
    connect(nextPageButton, &Button::clicked, this, &EventPage::nextPage);
    connect(pageEdit, &QLineEdit::returnPressed, this, &EventPage::goToPage);
    connect(confModel, &EventConfTableModel::pageChanged, this, &EventPage::updatePaging);
    connect(searchEdit, &QLineEdit::returnPressed, this, &EventPage::doSearch);
    connect(searchButton, &QPushButton::clicked, this, &EventPage::doSearch);
    connect(eventModel, &QAbstractItemModel::modelReset, this, &EventPage::fitColumns);
    connect(confModel, &QAbstractItemModel::modelReset, this, &EventPage::fitColumns);
    // A save or delete anywhere shows at once in the list this page holds.
    connect(&EventStore::instance(), &EventStore::changed, this, [this] {
        if (mode == CatalogMode || parentDate.date().isValid())
            refresh();
    });

    // Keys: Insert or Ctrl+N adds, Delete on the list deletes (Enter on a
    // row edits through activated; Escape: keyPressEvent).
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Insert), QKeySequence(QKeySequence::New)}) {
        auto *shortcut = new QShortcut(key, this, this, &EventPage::createNewEvent);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    }
    auto *deleteKey = new QShortcut(QKeySequence::Delete, tableView, this, &EventPage::deleteSelectedEvent);
    deleteKey->setContext(Qt::WidgetShortcut);
}

void EventPage::fitColumns()
{
    tableView->resizeColumnToContents(1);
    const int half = tableView->viewport()->width() / 2;
    if (tableView->columnWidth(1) > half)
        tableView->setColumnWidth(1, half);
}

// Escape goes back like the back button. Taken here, as the children pass
// it on, rather than as a shortcut: an open menu still closes on Escape.
void EventPage::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        goBack();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool EventPage::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == tableView->viewport() && e->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, e);
}

void EventPage::setMode(int m)
{
    mode = m;
    eventsOnLabel->setVisible(m != CatalogMode);
    navigator->setVisible(m == MonthMode);
    for (QWidget *w : std::initializer_list<QWidget *>{prevDayButton, dateLabel, nextDayButton})
        w->setVisible(m == DayMode);
    for (QWidget *w : std::initializer_list<QWidget *>{searchLabel, searchEdit, searchButton})
        w->setVisible(m == CatalogMode);

    if (m == CatalogMode) {
        if (tableView->model() != confModel)
            tableView->setModel(confModel);
        confModel->clear();
        searchEdit->clear();
    } else if (tableView->model() != eventModel) {
        tableView->setModel(eventModel);
        tableView->setColumnWidth(0, NumberColumnWidth);
    }
    updatePaging(1, 1);
}

void EventPage::showMonth(int month, int year)
{
    eventModel->setMonth(month, year);
    parentDate = dayOf(clampedDate(year, month, parentDate.date().day()));
    updateDisplay();
    setMode(MonthMode);
}

void EventPage::showDay(const SdDate &date)
{
    const QDate day = date.date();
    eventModel->setDay(day.day(), day.month(), day.year());
    parentDate = dayOf(day);
    updateDisplay();
    setMode(DayMode);
}

void EventPage::showCatalog()
{
    setMode(CatalogMode);
}

void EventPage::refresh()
{
    if (mode == CatalogMode) {
        confModel->refresh();
        return;
    }
    eventModel->refresh(mode == MonthMode);
}

void EventPage::updateDisplay()
{
    const QDate d = parentDate.date();
    navigator->setDate(d);
    dateLabel->setText(longDate(d));
}

void EventPage::goToPrevMonth()
{
    navigator->stepMonths(-1);
}

void EventPage::goToNextMonth()
{
    navigator->stepMonths(1);
}

void EventPage::goToNextYear()
{
    navigator->stepYears(1);
}

void EventPage::goToPrevYear()
{
    navigator->stepYears(-1);
}

void EventPage::goToPrevDay()
{
    showDay(dayOf(parentDate.date().addDays(-1)));
}

void EventPage::goToNextDay()
{
    showDay(dayOf(parentDate.date().addDays(1)));
}

void EventPage::setParentDate()
{
    const QDate d = parentDate.date();
    host->setActiveDate(d);
}

void EventPage::goBack()
{
    setParentDate();
    host->toggleEventPage();
}

void EventPage::createNewEvent()
{
    emit createEvent(parentDate, mode, this);
}

Event *EventPage::eventOfRow(const QModelIndex &index)
{
    if (!index.isValid() || index.row() < 0)
        return nullptr;
    if (mode == CatalogMode)
        return confModel->eventAt(index.row());
    return eventModel->eventAt(index.data(Qt::UserRole).toInt());
}

void EventPage::onTableViewDoubleClicked(const QModelIndex &modelIndex)
{
    if (Event *event = eventOfRow(modelIndex))
        emit editEvent(event, this);
}

void EventPage::onEditContextMenuClicked()
{
    onTableViewDoubleClicked(tableView->currentIndex());
}

void EventPage::onTableViewClicked(const QPoint &)
{
    contextMenu->popup(QCursor::pos());
}

void EventPage::deleteSelectedEvent()
{
    const Event *event = eventOfRow(tableView->currentIndex());
    if (!event) {
        QMessageBox::information(this, tr("Information"), tr("Silakan pilih event yang akan dihapus"),
                                 QMessageBox::Ok);
        return;
    }
    // The list may be refilled while the question is open.
    const QString nama = event->nama();
    const qint64 id = event->id();
    const auto answer = plainMessage(this, QMessageBox::Question, tr("Konfirmasi"),
                                     tr("Hapus event '%1' ini?").arg(nama),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The store's change signal refreshes this page, the grid and the tray.
    if (!EventStore::instance().remove(id))
        plainMessage(this, QMessageBox::Critical, tr("Error"), tr("Error saat menghapus event: '%1'").arg(nama),
                     QMessageBox::Ok);
}

void EventPage::doSearch()
{
    tableView->setColumnWidth(0, CatalogNumberColumnWidth);
    confModel->search(searchEdit->text());
}

void EventPage::nextPage()
{
    confModel->goToPage(confModel->currentPage() + 1);
}

void EventPage::prevPage()
{
    confModel->goToPage(confModel->currentPage() - 1);
}

void EventPage::goToPage()
{
    bool isNumber = false;
    const int page = pageEdit->text().toInt(&isNumber);
    confModel->goToPage(isNumber ? page : 1);
    // A page below 1 is refused without a page change: show the current one.
    pageEdit->setText(QString::number(confModel->currentPage()));
}

void EventPage::updatePaging(int currentPage, int maxPage)
{
    const bool paged = maxPage > 1;
    for (QWidget *w : std::initializer_list<QWidget *>{prevPageButton, nextPageButton, pageCountLabel, pageEdit,
                                                       pageLabel})
        w->setVisible(paged);

    const bool inLayout = mainLayout->indexOf(pagingRow) == PagingRowPosition;
    if (paged && !inLayout) {
        mainLayout->insertLayout(PagingRowPosition, pagingRow);
    } else if (!paged && inLayout) {
        mainLayout->removeItem(pagingRow);
        pagingRow->setParent(nullptr);
    }

    pageCountLabel->setText(tr(" dari %2").arg(maxPage));
    pageEdit->setText(QStringLiteral("%1").arg(currentPage));
    const int digits = QString::number(maxPage).size();
    const int width = pageEdit->fontMetrics().horizontalAdvance(QLatin1Char('9')) * (digits + 1);
    const QString sheet = QStringLiteral("QLineEdit{ width:%1px; }").arg(width);
    if (pageEdit->styleSheet() != sheet) // a new sheet re-polishes the field
        pageEdit->setStyleSheet(sheet);
}

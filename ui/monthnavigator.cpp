#include "ui/monthnavigator.h"
#include "texts/datetext.h"

#include "ui/button.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>

namespace {

constexpr int YearMenuOffsets[] = {-20, -10, -3, -2, -1, 0, 1, 2, 3, 10, 20};

Button *makeButton(QWidget *parent, const char *name, const char *image, QSize size, const QString &tip)
{
    auto *b = new Button(parent);
    b->setObjectName(QLatin1String(name));
    if (image)
        b->setPixmap(QPixmap(QLatin1String(image)));
    b->resize(size);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setToolTip(tip);
    return b;
}

} // namespace

MonthNavigator::MonthNavigator(QWidget *parent)
    : QWidget(parent)
    , m_date(QDate::currentDate())
    , m_prevMonth(makeButton(this, "prevMonthButton", ":/btnPrev.png", {25, 25}, tr("Klik untuk ke bulan sebelumnya")))
    , m_month(makeButton(this, "monthButton", nullptr, {0, 25}, tr("Bulan aktif saat ini")))
    , m_nextMonth(makeButton(this, "nextMonthButton", ":/btnNext.png", {27, 27}, tr("Klik untuk bulan berikutnya")))
    , m_prevYear(makeButton(this, "prevYearButton", ":/btnPrev.png", {27, 27}, tr("Klik untuk ke tahun Sebelumnya")))
    , m_year(makeButton(this, "yearButton", nullptr, {70, 25}, tr("Tahun aktif saat ini")))
    , m_nextYear(makeButton(this, "nextYearButton", ":/btnNext.png", {25, 25}, tr("Klik untuk ke tahun berikutnya")))
    , m_monthMenu(new QMenu(this))
    , m_yearMenu(new QMenu(this))
{
    m_month->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (Button *b : {m_month, m_year}) {
        b->setAlignment(Qt::AlignCenter);
        // They open a menu: without this they would keep their hover look.
        b->setResetOnRelease(true);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_monthMenu->setObjectName(QStringLiteral("monthMenu"));
    m_yearMenu->setObjectName(QStringLiteral("yearMenu"));
    for (int month = 1; month <= 12; ++month) {
        // The number travels in the action: the text is the month's name.
        QAction *action = m_monthMenu->addAction(monthName(month));
        action->setData(month);
        connect(action, &QAction::triggered, this, [this, month] { choose(m_date.year(), month); });
    }

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    for (QWidget *w : {m_prevMonth, m_month, m_nextMonth, m_prevYear, m_year, m_nextYear})
        row->addWidget(static_cast<QWidget *>(w));

    connect(m_prevMonth, &Button::clicked, this, [this] { stepMonths(-1); });
    connect(m_nextMonth, &Button::clicked, this, [this] { stepMonths(1); });
    connect(m_prevYear, &Button::clicked, this, [this] { stepYears(-1); });
    connect(m_nextYear, &Button::clicked, this, [this] { stepYears(1); });
    connect(m_month, &Button::clicked, this, &MonthNavigator::showMonths);
    connect(m_year, &Button::clicked, this, &MonthNavigator::showYears);
    setDate(m_date);
}

void MonthNavigator::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_date = date;
    m_month->setText(monthName(date.month()));
    m_year->setText(QString::number(date.year()));
}

QList<QWidget *> MonthNavigator::texts() const
{
    return {m_month, m_year};
}

void MonthNavigator::stepMonths(int months)
{
    const QDate d = m_date.addMonths(months);
    choose(d.year(), d.month());
}

void MonthNavigator::stepYears(int years)
{
    choose(m_date.year() + years, m_date.month());
}

void MonthNavigator::choose(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return;
    setDate(QDate(year, month, qMin(m_date.day(), first.daysInMonth())));
    emit dateChosen(m_date);
}

void MonthNavigator::popUpBelow(QMenu *menu, QWidget *left, QWidget *middle, QWidget *right)
{
    const int x = left->x() + (left->width() + middle->width() + right->width() + 10) / 2
                  - menu->sizeHint().width() / 2;
    const int y = middle->y() + middle->height();
    menu->popup(mapToGlobal(QPoint(x, y)));
}

void MonthNavigator::showMonths()
{
    popUpBelow(m_monthMenu, m_prevMonth, m_month, m_nextMonth);
}

void MonthNavigator::showYears()
{
    m_yearMenu->clear();
    const int year = m_date.year();
    for (int offset : YearMenuOffsets) {
        QAction *action = m_yearMenu->addAction(QString::number(year + offset));
        action->setData(year + offset);
        connect(action, &QAction::triggered, this, [this, y = year + offset] { choose(y, m_date.month()); });
    }
    popUpBelow(m_yearMenu, m_prevYear, m_year, m_nextYear);
}

#include "ui/monthpage.h"
#include "texts/datetext.h"

#include "storage/reckoner.h"
#include "ui/button.h"
#include "ui/daystable.h"
#include "ui/gridlegend.h"
#include "ui/monthnavigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QDateTime>
#include <QTime>
#include <QVBoxLayout>

namespace {

constexpr int HeaderFontPx = 12;
// The page's size in the window's default size.
constexpr double DefaultWidth = 509.0;
constexpr double DefaultHeight = 523.0;

} // namespace

MonthPage::MonthPage(QWidget *parent, PageHost *host)
    : Page(parent, host)
    , m_sakaLabel(new QLabel(this))
    , m_navigator(new MonthNavigator(this))
    , m_grid(new DaysTable(this, host))
    , m_eventMonthButton(makeButton(":/btnEventMonth.png", {35, 35}, tr("Acara Bulanan")))
    , m_catalogButton(makeButton(":/btnEvent.png", {35, 35}, tr("Katalog Acara")))
    , m_giftButton(makeButton(":/btnDonation.png", {35, 35}, tr("Sundrela GiftWall")))
    , m_cariDewasaButton(makeButton(":/btnCariDewasa.png", {35, 35}, tr("Cari Dewasa (Ctrl+F)")))
    , m_todayButton(makeButton(nullptr, {160, 25}, tr("klik untuk ke tanggal saat ini")))
{
    m_todayButton->setAlignment(Qt::AlignCenter);
    m_grid->resize(299, 158);
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(5);
    header->addWidget(m_sakaLabel);
    header->addWidget(m_navigator);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(5);
    bottom->addWidget(m_eventMonthButton);
    bottom->addWidget(m_catalogButton);
    bottom->addWidget(m_cariDewasaButton);
    bottom->addWidget(m_giftButton);
    bottom->addStretch();
    bottom->addWidget(m_todayButton);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addLayout(header);
    column->addWidget(m_grid);
    column->addWidget(new GridLegend(this));
    column->addLayout(bottom);

    connect(m_eventMonthButton, &Button::clicked, this, &MonthPage::eventMonthClicked);
    connect(m_catalogButton, &Button::clicked, this, &MonthPage::catalogClicked);
    connect(m_giftButton, &Button::clicked, this, &MonthPage::giftClicked);
    connect(m_cariDewasaButton, &Button::clicked, this, &MonthPage::cariDewasaClicked);
    connect(m_todayButton, &Button::clicked, this, &MonthPage::todayClicked);
    scaleHeaderFont();
}

Button *MonthPage::makeButton(const char *image, QSize size, const QString &toolTip)
{
    auto *button = new Button(this);
    if (image)
        button->setPixmap(QPixmap(QLatin1String(image)));
    button->resize(size);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setToolTip(toolTip);
    return button;
}

void MonthPage::showMonthOf(const QDate &active)
{
    const SdDate day = Reckoner::day(active);
    m_sakaLabel->setText(QStringLiteral("<font>Tahun &Ccedil;aka %1</font>").arg(day.sasihYear()));
    m_navigator->setDate(active);
    m_grid->displayDate(active);
}

void MonthPage::setNow(const QDate &today, const QTime &time)
{
    m_todayButton->setText(QStringLiteral("<font size=\"4\"> &nbsp;%1&nbsp;</font>")
                               .arg(longDateTime(QDateTime(today, time))));
}

void MonthPage::resizeEvent(QResizeEvent *e)
{
    scaleHeaderFont();
    Page::resizeEvent(e);
}

void MonthPage::scaleHeaderFont()
{
    // The header grows a little with the window, from the default size.
    const double scale = qBound(1.0, qMin(width() / DefaultWidth, height() / DefaultHeight), 1.6);
    QFont headerFont = font();
    headerFont.setPixelSize(qRound(HeaderFontPx * scale));
    m_sakaLabel->setFont(headerFont);
    for (QWidget *w : m_navigator->texts())
        w->setFont(headerFont);
}

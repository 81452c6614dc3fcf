#include "ui/detailpage.h"
#include "texts/datetext.h"

#include "ui/animatedstackedwidget.h"
#include "ui/button.h"
#include "ui/caridewasapage.h"
#include "engine/dayattributes.h"
#include "texts/descriptions.h"
#include "ui/detailtexts.h"
#include "ui/labeldetail.h"
#include "texts/names.h"
#include "ui/pagehost.h"
#include "ui/pagetabs.h"
#include "storage/reckoner.h"

#include "events/dayevents.h"
#include "events/eventstore.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

struct WewaranRow
{
    const char *format; // %1: the day's name in this wewaran
    int (SdDate::*code)() const;
    QString (*name)(int urip);
};

// clang-format off
constexpr WewaranRow kWewaran[] = {
    {QT_TRANSLATE_NOOP("DetailPage", "Eka Wara %1"),   &SdDate::ekaWara,   ekaWaraName},
    {QT_TRANSLATE_NOOP("DetailPage", "Dwi Wara %1"),   &SdDate::dwiWara,   dwiWaraName},
    {QT_TRANSLATE_NOOP("DetailPage", "Tri Wara %1"),   &SdDate::triWara,   triWaraName},
    {QT_TRANSLATE_NOOP("DetailPage", "Catur Wara %1"), &SdDate::caturWara, caturWaraName},
    {QT_TRANSLATE_NOOP("DetailPage", "Panca Wara %1"), &SdDate::pancaWara, pancaWaraName},
    {QT_TRANSLATE_NOOP("DetailPage", "Sad Wara %1"),   &SdDate::sadWara,   sadWaraName},
    {QT_TRANSLATE_NOOP("DetailPage", "Sapta Wara %1"), &SdDate::saptaWara, saptaWaraName},
    {QT_TRANSLATE_NOOP("DetailPage", "Asta Wara %1"),  &SdDate::astaWara,  astaWaraName},
    {QT_TRANSLATE_NOOP("DetailPage", "Sanga Wara %1"), &SdDate::sangaWara, sangaWaraName},
    {QT_TRANSLATE_NOOP("DetailPage", "Dasa Wara %1"),  &SdDate::dasaWara,  dasaWaraName},
};
// clang-format on
static_assert(std::size(kWewaran) == 10);

using DayText = QString (*)(const SdDate &);

struct AttributeRow
{
    const char *caption;
    DayText value;
    DayText toolTip; // null: the value has none
};

QString watekValue(const SdDate &d)
{
    return watekMadyaName(watekMadya(d)) + QStringLiteral(" - ") + watekAlitName(watekAlit(d));
}

QString watekToolTip(const SdDate &d)
{
    return watekMadyaDescription(watekMadya(d)) + QStringLiteral(" - ")
           + watekAlitDescription(watekAlit(d));
}

QString uripValue(const SdDate &d)
{
    return QStringLiteral("%1 + %2 = %3").arg(d.saptaWara()).arg(d.pancaWara()).arg(d.urip());
}

// clang-format off
constexpr AttributeRow kAttributes[] = {
    {QT_TRANSLATE_NOOP("DetailPage", "Ingkel"),             [](const SdDate &d) { return ingkelName(ingkel(d)); },         [](const SdDate &d) { return ingkelDescription(ingkel(d)); }},
    {QT_TRANSLATE_NOOP("DetailPage", "Wuku"),               [](const SdDate &d) { return wukuName(d.wuku()); },            [](const SdDate &d) { return wukuDescription(d.wuku()); }},
    {QT_TRANSLATE_NOOP("DetailPage", "Bhatara/Bhatari"),    [](const SdDate &d) { return wukuDeityName(d.wuku()); },       nullptr},
    {QT_TRANSLATE_NOOP("DetailPage", "Jejepan"),            [](const SdDate &d) { return jejepanName(jejepan(d)); },       [](const SdDate &d) { return jejepanDescription(jejepan(d)); }},
    {QT_TRANSLATE_NOOP("DetailPage", "Watek Madya - Alit"), watekValue,                                                    watekToolTip},
    {QT_TRANSLATE_NOOP("DetailPage", "Lintang"),            [](const SdDate &d) { return lintangName(lintang(d)); },       [](const SdDate &d) { return lintangDescription(lintang(d)); }},
    {QT_TRANSLATE_NOOP("DetailPage", "Pancasuda"),          [](const SdDate &d) { return pancasudaName(pancasuda(d)); },   [](const SdDate &d) { return pancasudaDescription(pancasuda(d)); }},
    {QT_TRANSLATE_NOOP("DetailPage", "Pangarasan"),         [](const SdDate &d) { return pangarasanName(pangarasan(d)); }, [](const SdDate &d) { return pangarasanDescription(pangarasan(d)); }},
    {QT_TRANSLATE_NOOP("DetailPage", "Rakam"),              [](const SdDate &d) { return rakamName(rakam(d)); },           [](const SdDate &d) { return rakamDescription(rakam(d)); }},
    {QT_TRANSLATE_NOOP("DetailPage", "Zodiak"),             [](const SdDate &d) { return zodiakName(zodiak(d)); },         [](const SdDate &d) { return zodiakDescription(zodiak(d)); }},
    {QT_TRANSLATE_NOOP("DetailPage", "Eka Jala Rsi"),       [](const SdDate &d) { return ekaJalaRsiName(ekaJalaRsi(d)); }, [](const SdDate &d) { return ekaJalaRsiMeaning(ekaJalaRsi(d)); }},
    {QT_TRANSLATE_NOOP("DetailPage", "Urip (Saptawara + Pancawara)"), uripValue,                                           nullptr},
};
// clang-format on

constexpr int UripRow = int(std::size(kAttributes)) - 1;

// Pixel sizes as fractions of the page height; each is also capped by the
// width so that a tall, narrow window does not clip the header.
constexpr double DayNumberShare = 0.13;
constexpr double MonthShare = 0.05;
constexpr double WeekdayShare = 0.037;
constexpr double LunarShare = 0.031;
constexpr double ValueShare = 0.03;
constexpr double NavButtonShare = 0.045;
constexpr int SmallestValuePx = 9;
constexpr int MarkGap = 4; // between the moon and the event icons
constexpr int HeaderSpacing = 6;

int pixelSize(const QSize &page, double share)
{
    return std::max(SmallestValuePx, int(std::min(page.height(), page.width()) * share));
}

QFont sizedFont(QFont font, int px, bool bold = false)
{
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

const QString RedStyle = QStringLiteral("QLabel{ color:red;}");

struct HeaderFonts
{
    QFont day, month, weekday, lunar;
    int arrow = 0;    // height of the step buttons' images
    int dayWidth = 0; // the widest day number with its parentheses
    int icon = 0;     // side of one event icon
};

HeaderFonts headerFonts(const QFont &base, const QSize &page, double scale)
{
    HeaderFonts h;
    h.day = sizedFont(base, pixelSize(page, DayNumberShare * scale), true);
    h.month = sizedFont(base, pixelSize(page, MonthShare * scale), true);
    h.weekday = sizedFont(base, pixelSize(page, WeekdayShare * scale));
    h.lunar = sizedFont(base, pixelSize(page, LunarShare)); // a row of its own
    // The arrows keep their drawn size at the default window and grow with it.
    h.arrow = std::max(20, int(std::min(page.height(), page.width()) * NavButtonShare * scale));
    const QFontMetrics day(h.day);
    h.dayWidth = day.horizontalAdvance(QStringLiteral("(30.)")) + day.horizontalAdvance(QLatin1Char(' ')) + 4;
    // Two columns beside the number: the moon, and the icons one above the other.
    h.icon = day.height() / 2 - MarkGap;
    return h;
}

// The header row at its narrowest: arrows, number, the widest month and
// weekday texts, the marks, and the row's spacing.
int headerRowWidth(const HeaderFonts &h)
{
    const QFontMetrics month(h.month);
    const QFontMetrics weekday(h.weekday);
    int texts = 0;
    for (int m = 1; m <= 12; ++m)
        texts = std::max(texts, month.horizontalAdvance(monthName(m) + QStringLiteral(" 8888")));
    for (int d = 1; d <= 7; ++d)
        texts = std::max(texts, weekday.horizontalAdvance(
                                    saptaWaraName(SdDate::saptaWaraOfWeekday(d)) + QStringLiteral(" - ")
                                    + dayName(d)));
    return 2 * h.arrow + h.dayWidth + texts + 2 * h.icon + MarkGap + 6 * HeaderSpacing;
}

} // namespace

DetailPage::DetailPage(QWidget *parent, PageHost *host)
    : Page(parent, host)
    , m_host(host)
    , m_dayNumber(new QLabel(this))
    , m_monthYear(new QLabel(this))
    , m_weekday(new QLabel(this))
    , m_lunar(new QLabel(this))
    , m_holyDays(new QLabel(this))
    , m_markSlot(new QWidget(this))
    , m_prevButton(new Button(this))
    , m_nextButton(new Button(this))
    , m_stack(new AnimatedStackedWidget)
    , m_tabs(new PageTabs(m_stack, this))
    , m_prevImage(QStringLiteral(":/btnPrev.png"))
    , m_nextImage(QStringLiteral(":/btnNext.png"))
    , m_memoIcon(QStringLiteral(":/iconMemo.png"))
    , m_rerainanIcon(QStringLiteral(":/iconRerainan.png"))
{
    setFocusPolicy(Qt::StrongFocus);

    m_dayNumber->setObjectName(QStringLiteral("dayNumber"));
    m_monthYear->setObjectName(QStringLiteral("monthYear"));
    m_weekday->setObjectName(QStringLiteral("weekday"));
    m_lunar->setObjectName(QStringLiteral("lunar"));
    m_markSlot->setObjectName(QStringLiteral("marks"));
    m_prevButton->setObjectName(QStringLiteral("prevDate"));
    m_nextButton->setObjectName(QStringLiteral("nextDate"));
    m_dayNumber->setAlignment(Qt::AlignCenter);
    m_monthYear->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_weekday->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lunar->setAlignment(Qt::AlignCenter);
    m_lunar->setTextFormat(Qt::RichText);
    m_lunar->setWordWrap(true);
    m_holyDays->setObjectName(QStringLiteral("holyDays"));
    m_holyDays->setAlignment(Qt::AlignCenter);
    m_holyDays->setTextFormat(Qt::PlainText); // names are data
    m_holyDays->setWordWrap(true);

    m_prevButton->setToolTip(tr("Klik untuk ke tanggal sebelumnya"));
    m_prevButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_nextButton->setToolTip(tr("Klik untuk ke tanggal berikutnya"));
    m_nextButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *dateTexts = new QVBoxLayout;
    dateTexts->setSpacing(0);
    dateTexts->addWidget(m_monthYear);
    dateTexts->addWidget(m_weekday);

    auto *top = new QHBoxLayout;
    top->setSpacing(HeaderSpacing);
    top->addWidget(m_prevButton, 0, Qt::AlignVCenter);
    top->addStretch(1);
    top->addWidget(m_dayNumber);
    top->addLayout(dateTexts);
    top->addWidget(m_markSlot);
    top->addStretch(1);
    top->addWidget(m_nextButton, 0, Qt::AlignVCenter);

    m_stack->addWidget(buildAttributePage());
    m_stack->addWidget(buildDewasaPage());
    m_stack->addWidget(buildBayaOtonPage());
    m_tabs->addTab(tr("Wewaran"));
    m_tabs->addTab(tr("Ala Ayuning Dewasa"));
    m_tabs->addTab(tr("Baya Oton"));

    // The slide moves the stack to x = 0 of its parent and beyond its left
    // edge: a frame of its own keeps it in place and clips it.
    auto *stackFrame = new QWidget(this);
    auto *frameLayout = new QVBoxLayout(stackFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_stack);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addLayout(top);
    column->addWidget(m_lunar);
    column->addWidget(m_holyDays);
    column->addWidget(m_tabs);
    column->addWidget(stackFrame, 1);

    connect(m_nextButton, &Button::clicked, this, &DetailPage::gotoNextDate);
    connect(m_prevButton, &Button::clicked, this, &DetailPage::gotoPrevDate);
    connect(&EventStore::instance(), &EventStore::changed, this, [this] {
        if (m_day.date().isValid())
            showDay(m_day.date());
    });

    scaleFonts();
}

QWidget *DetailPage::buildAttributePage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);

    auto caption = [&](const QString &text, bool heading) {
        auto *label = new QLabel(text, page);
        label->setProperty("heading", heading);
        label->setStyleSheet(heading ? QString() : QStringLiteral("QLabel{ color:#606060;}"));
        m_captions.append(label);
        return label;
    };
    auto value = [&](const QString &name) {
        auto *label = new LabelDetail(page);
        label->setObjectName(name);
        label->setWordWrap(true);
        return label;
    };

    grid->addWidget(caption(tr("Wewaran"), true), 0, 0);
    for (int i = 0; i < int(std::size(kWewaran)); ++i) {
        m_wewaran.append(value(QStringLiteral("wewaran%1").arg(i)));
        grid->addWidget(m_wewaran.last(), i + 1, 0);
    }
    for (int i = 0; i < int(std::size(kAttributes)); ++i) {
        m_attributes.append(value(QString::fromLatin1(kAttributes[i].caption)));
        QLabel *label = caption(tr(kAttributes[i].caption), false);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == UripRow)
            m_uripCaption = label;
        grid->addWidget(label, i + 1, 1);
        grid->addWidget(m_attributes.last(), i + 1, 2);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // The rows share the page's height rather than bunching at its top.
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setRowStretch(row, 1);
    return page;
}

QTextEdit *DetailPage::newTextPane(QWidget *parent)
{
    auto *pane = new QTextEdit(parent);
    pane->setReadOnly(true);
    pane->setFrameShape(QFrame::NoFrame);
    // The arrow keys step through the days, not through the text.
    pane->setFocusPolicy(Qt::NoFocus);
    pane->viewport()->setAutoFillBackground(false);
    pane->setAutoFillBackground(false);
    return pane;
}

QWidget *DetailPage::buildDewasaPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 4, 0, 0);
    m_dewasa = newTextPane(page);
    m_dewasa->setObjectName(QStringLiteral("dewasa"));
    column->addWidget(m_dewasa);
    m_dewasaLinks = new QLabel(page);
    m_dewasaLinks->setObjectName(QStringLiteral("dewasaLinks"));
    m_dewasaLinks->setWordWrap(true);
    m_dewasaLinks->setTextFormat(Qt::RichText);
    m_dewasaLinks->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_dewasaLinks, &QLabel::linkActivated, this, [this](const QString &link) {
        emit finderRequested(CariDewasaPage::activityOfLink(link), m_day.date());
    });
    column->addWidget(m_dewasaLinks);
    return page;
}

QWidget *DetailPage::buildBayaOtonPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 4, 0, 0);
    m_bayaOtonTitle = new QLabel(page);
    m_bayaOtonTitle->setObjectName(QStringLiteral("bayaOtonTitle"));
    m_bayaOtonTitle->setAlignment(Qt::AlignCenter);
    m_bayaOton = newTextPane(page);
    m_bayaOton->setObjectName(QStringLiteral("bayaOton"));
    column->addWidget(m_bayaOtonTitle);
    column->addWidget(m_bayaOton, 1);
    return page;
}

void DetailPage::setHolidayWeekdays(const QList<int> &days)
{
    m_holidayWeekdays = days;
}

void DetailPage::showDay(const QDate &day)
{
    showDate(Reckoner::day(day));
}

// The day is taken as given: it carries its pivots, so it reads the same
// here as where it was reckoned.
void DetailPage::showDate(const SdDate &day)
{
    if (!day.isValid())
        return;
    m_day = day;
    m_marks = EventMarks();

    showEvents();
    showHeader();
    showAttributes();
    showTexts();
    update();
}

void DetailPage::showEvents()
{
    const DaySummary summary = EventStore::instance().eventsOf(m_day);
    m_marks.normalEvent = summary.hasNormalEvent();
    m_marks.memo = summary.hasMemo();
    m_marks.rerainan = summary.hasRerainan();
    m_marks.localHoliday = summary.hasLocalHoliday();
    m_marks.nationalHoliday = summary.hasNationalHoliday();
    m_dayNumber->setToolTip(summary.toolTip());
    m_markSlot->setToolTip(summary.toolTip());
    const QStringList holy = summary.holyDayNames();
    m_holyDays->setText(holy.join(QStringLiteral(" \u00b7 ")));
    m_holyDays->setVisible(!holy.isEmpty());
    setRed(m_holyDays, summary.hasNationalHoliday());
    m_dayNumber->setText(QString::number(m_day.date().day())
                         + (m_marks.normalEvent ? QStringLiteral(".") : QString()));
}

void DetailPage::showHeader()
{
    const QDate date = m_day.date();

    m_lunar->setText(lunarDateHtml(m_day));
    const QString lunarStyle = m_day.isPenanggal() ? RedStyle : QStringLiteral("QLabel{ color:black;}");
    if (m_lunar->styleSheet() != lunarStyle)
        m_lunar->setStyleSheet(lunarStyle);

    m_weekday->setText(QStringLiteral("%1 - %2").arg(saptaWaraName(m_day.saptaWara()),
                                                    dayName(date.dayOfWeek())));
    const bool red = m_holidayWeekdays.contains(date.dayOfWeek()) || m_marks.nationalHoliday;
    setRed(m_dayNumber, red);
    setRed(m_weekday, red);

    m_monthYear->setText(monthYear(date));
}

void DetailPage::setRed(QLabel *label, bool red)
{
    const QString style = red ? RedStyle : QString();
    if (label->styleSheet() != style)
        label->setStyleSheet(style);
}

void DetailPage::showAttributes()
{
    for (int i = 0; i < int(std::size(kWewaran)); ++i) {
        const int code = (m_day.*kWewaran[i].code)();
        m_wewaran[i]->setText(tr(kWewaran[i].format).arg(kWewaran[i].name(code)));
        m_wewaran[i]->setToolTip(wewaranDescription(i, code));
    }
    for (int i = 0; i < int(std::size(kAttributes)); ++i) {
        m_attributes[i]->setText(kAttributes[i].value(m_day));
        m_attributes[i]->setToolTip(kAttributes[i].toolTip ? kAttributes[i].toolTip(m_day) : QString());
    }
}

void DetailPage::showTexts()
{
    m_dewasa->clear();
    m_dewasa->setHtml(dewasaHtml(m_day));
    m_dewasaLinks->setText(CariDewasaPage::linksHtml(m_day));
    m_bayaOtonTitle->setText(bayaOtonTitle(m_day));
    m_bayaOton->setHtml(bayaOtonHtml(m_day));
}

void DetailPage::resetToFirstSubPage()
{
    m_stack->showPage(0);
}

void DetailPage::showSubPage(int index)
{
    m_stack->setCurrentIndex(index);
}

// Each step reckons the new day with its own year's pivots (SdDate::addDays
// would keep the pivots of the year it starts in).
void DetailPage::gotoNextDate()
{
    if (m_day.date().isValid())
        showDay(m_day.date().addDays(1));
}

void DetailPage::gotoPrevDate()
{
    if (m_day.date().isValid())
        showDay(m_day.date().addDays(-1));
}

void DetailPage::onMouseDoubleClicked()
{
    const QDate date = m_day.date();
    if (m_host && date.isValid())
        m_host->setActiveDate(date);
}

void DetailPage::goBack()
{
    if (!m_host)
        return;
    if (m_returnPage) {
        m_host->returnTo(m_returnPage);
        return;
    }
    onMouseDoubleClicked();
    m_host->showMonth();
}

void DetailPage::mouseDoubleClickEvent(QMouseEvent *)
{
    emit mouseDoubleClicked();
    goBack();
}

void DetailPage::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Left:
        gotoPrevDate();
        break;
    case Qt::Key_Right:
        gotoNextDate();
        break;
    case Qt::Key_Escape:
        goBack();
        break;
    default:
        Page::keyPressEvent(e);
    }
}

void DetailPage::showEvent(QShowEvent *e)
{
    Page::showEvent(e);
    setFocus();
}

void DetailPage::resizeEvent(QResizeEvent *e)
{
    Page::resizeEvent(e);
    scaleFonts();
}

void DetailPage::scaleFonts()
{
    const QSize page = size();
    const QFont base = font();

    // The header's fonts follow the page height; on a narrow page they all
    // shrink together until the widest month and weekday still fit its row.
    HeaderFonts header;
    for (double scale = 1.0;; scale *= 0.95) {
        header = headerFonts(base, page, scale);
        if (headerRowWidth(header) <= page.width() || scale < 0.3)
            break;
    }
    // Heights by the fonts, not the texts: the header keeps its shape from
    // the first paint on, whatever the day.
    auto setHeaderFont = [](QLabel *label, const QFont &font) {
        label->setFont(font);
        label->setMinimumHeight(QFontMetrics(font).height());
    };
    setHeaderFont(m_dayNumber, header.day);
    setHeaderFont(m_monthYear, header.month);
    setHeaderFont(m_weekday, header.weekday);
    setHeaderFont(m_lunar, header.lunar);
    m_prevButton->setPixmap(m_prevImage.scaledToHeight(header.arrow, Qt::SmoothTransformation));
    m_nextButton->setPixmap(m_nextImage.scaledToHeight(header.arrow, Qt::SmoothTransformation));
    m_dayNumber->setMinimumWidth(header.dayWidth);
    m_markSlot->setFixedSize(2 * header.icon + MarkGap, 2 * header.icon + MarkGap);
    m_memoScaled = m_memoIcon.scaled(header.icon, header.icon, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_rerainanScaled =
        m_rerainanIcon.scaled(header.icon, header.icon, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    const QFont valueFont = sizedFont(base, pixelSize(page, ValueShare));
    for (QLabel *caption : std::as_const(m_captions))
        caption->setFont(sizedFont(valueFont, valueFont.pixelSize(), caption->property("heading").toBool()));
    // The longest caption wraps only where it would crowd the values.
    const int uripWidth = QFontMetrics(valueFont).horizontalAdvance(m_uripCaption->text());
    m_uripCaption->setWordWrap(uripWidth > page.width() * 2 / 5);
    for (LabelDetail *label : std::as_const(m_wewaran))
        label->setFont(valueFont);
    for (LabelDetail *label : std::as_const(m_attributes))
        label->setFont(valueFont);
    m_dewasa->setFont(valueFont);
    m_dewasaLinks->setFont(valueFont);
    m_bayaOton->setFont(valueFont);
    m_bayaOtonTitle->setFont(sizedFont(valueFont, valueFont.pixelSize() * 5 / 4, true));
    m_tabs->setTabFont(valueFont);
}

void DetailPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    if (m_marks.localHoliday) {
        // Parentheses hugging the number wherever the label centres it.
        const QRect label = m_dayNumber->geometry();
        const QFontMetrics metrics(m_dayNumber->font());
        const int half = metrics.horizontalAdvance(m_dayNumber->text()) / 2;
        const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
        const int centre = label.center().x();
        painter.setFont(m_dayNumber->font());
        painter.setPen(Qt::red);
        painter.drawText(QRect(label.left() - label.width(), label.top(),
                               centre - half - gap - label.left() + label.width(), label.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("("));
        painter.drawText(QRect(centre + half + gap, label.top(), label.width(), label.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(")"));
    }

    const QRect slot = m_markSlot->geometry();
    const int icon = (slot.height() - MarkGap) / 2;
    if (m_day.isPurnama() || m_day.isTilem()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_day.isPurnama() ? Qt::red : Qt::black);
        const int moon = icon * 4 / 5;
        painter.drawEllipse(QRect(slot.left() + (icon - moon) / 2, slot.center().y() - moon / 2, moon, moon));
        painter.restore();
    }
    const int x = slot.left() + icon + MarkGap;
    if (m_marks.memo)
        painter.drawPixmap(x + (icon - m_memoScaled.width()) / 2, slot.top(), m_memoScaled);
    if (m_marks.rerainan)
        painter.drawPixmap(x + (icon - m_rerainanScaled.width()) / 2, slot.top() + icon + MarkGap,
                           m_rerainanScaled);
}

#include "ui/caridewasapage.h"

#include "ui/animatedstackedwidget.h"
#include "ui/pagetabs.h"

#include "engine/dewasa.h"
#include "engine/otonan.h"
#include "eventrecord/event.h"
#include "events/eventstore.h"
#include "storage/dbconnection.h"
#include "storage/reckoner.h"
#include "texts/descriptions.h"
#include "texts/dewasaactivities.h"
#include "texts/datetext.h"
#include "texts/names.h"
#include "texts/otonanname.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int OtonanRows = 12;
constexpr int ResultColumns = 4;
constexpr int NearMisses = 5;
constexpr int NameLimit = 80; // "Otonan " and the name fit the form's 100

// Redite .. Saniscara by urip, in the order of the week from Sunday.
constexpr int WeekUrips[] = {5, 4, 3, 7, 8, 6, 9};

// The one way this page obtains a day.
SdDate dayAt(const QDate &date)
{
    return Reckoner::day(date);
}

QDateEdit *newDateEdit(QWidget *parent)
{
    auto *edit = new QDateEdit(parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("d MMM yyyy"));
    edit->setLocale(interfaceLocale());
    edit->setDateRange(QDate(1900, 1, 1), QDate(2200, 12, 31));
    return edit;
}

QTreeWidget *newList(QWidget *parent, const QStringList &headers)
{
    auto *list = new QTreeWidget(parent);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setStretchLastSection(true);
    return list;
}

} // namespace

CariDewasaPage::CariDewasaPage(QWidget *parent, PageHost *host)
    : Page(parent, host)
    , m_stack(new AnimatedStackedWidget)
    , m_tabs(new PageTabs(m_stack, this))
    , m_today(QDate::currentDate())
{
    m_stack->addWidget(buildDewasaPage());
    m_stack->addWidget(buildOtonanPage());
    m_tabs->addTab(tr("Dewasa"));
    m_tabs->addTab(tr("Otonan"));

    // The slide moves the stack beyond its parent's edge: a frame clips it.
    auto *stackFrame = new QWidget(this);
    auto *frameLayout = new QVBoxLayout(stackFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_stack);

    m_title = new QLabel(tr("Cari Dewasa"), this);
    m_title->setObjectName(QStringLiteral("title"));

    m_foot = new QLabel(tr("Wariga dan padewasan hanyalah pedoman. Untuk menentukan hari upacara, "
                           "tanyakanlah kepada sulinggih atau pemangku."),
                        this);
    m_foot->setObjectName(QStringLiteral("foot"));
    m_foot->setWordWrap(true);
    m_foot->setStyleSheet(QStringLiteral("QLabel{ color:#606060;}"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_title);
    column->addWidget(m_tabs);
    column->addWidget(stackFrame, 1);
    column->addWidget(m_foot);

    // Keyboard: Alt+1 and Alt+2 choose the inner page; the buttons carry
    // their own Alt mnemonics.
    auto *toDewasa = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_1), this);
    connect(toDewasa, &QShortcut::activated, this, [this] { showInnerPage(DewasaPage); });
    auto *toOtonan = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_2), this);
    connect(toOtonan, &QShortcut::activated, this, [this] { showInnerPage(OtonanPage); });

    setToday(m_today);
    scaleFonts();
}

QWidget *CariDewasaPage::buildDewasaPage()
{
    auto *page = new QWidget;

    m_activity = new QComboBox(page);
    m_activity->setObjectName(QStringLiteral("activity"));
    for (int a = 0; a < DewasaActivityCount; ++a) {
        m_activity->addItem(dewasaActivityName(a), a);
        m_activity->setItemData(a, dewasaActivityDescription(a), Qt::ToolTipRole);
    }
    m_activityNote = new QLabel(page);
    m_activityNote->setObjectName(QStringLiteral("activityNote"));
    m_activityNote->setWordWrap(true);
    m_activityNote->setStyleSheet(QStringLiteral("QLabel{ color:#606060;}"));
    auto describe = [this](int index) {
        const int a = m_activity->itemData(index).toInt();
        m_activityNote->setText(tr("%1 (%2 dewasa baik, %3 tidak baik)")
                                    .arg(dewasaActivityDescription(a))
                                    .arg(dewasaActivityItems(a, DewasaTie::Good).size())
                                    .arg(dewasaActivityItems(a, DewasaTie::Bad).size()));
    };
    connect(m_activity, &QComboBox::currentIndexChanged, this, describe);
    describe(0);

    m_from = newDateEdit(page);
    m_from->setObjectName(QStringLiteral("from"));
    m_to = newDateEdit(page);
    m_to->setObjectName(QStringLiteral("to"));

    // Seven names do not fit one row of the default window: two rows.
    auto *weekdayRow = new QGridLayout;
    weekdayRow->setContentsMargins(0, 0, 0, 0);
    weekdayRow->setHorizontalSpacing(6);
    weekdayRow->setVerticalSpacing(0);
    for (int urip : WeekUrips) {
        auto *box = new QCheckBox(saptaWaraName(urip), page);
        box->setChecked(true);
        box->setProperty("saptaWara", urip);
        box->setToolTip(tr("Hanya hari %1").arg(saptaWaraName(urip)));
        weekdayRow->addWidget(box, m_weekdays.size() / 4, m_weekdays.size() % 4);
        m_weekdays.append(box);
    }

    m_holyDays = new QComboBox(page);
    m_holyDays->setObjectName(QStringLiteral("holyDays"));
    m_holyDays->addItem(tr("Semua hari"), int(DewasaFinder::HolyDays::Any));
    m_holyDays->addItem(tr("Tanpa hari raya/libur"), int(DewasaFinder::HolyDays::Without));
    m_holyDays->addItem(tr("Hanya hari raya/libur"), int(DewasaFinder::HolyDays::Only));
    m_order = new QComboBox(page);
    m_order->setObjectName(QStringLiteral("order"));
    m_order->addItem(tr("Urut tanggal"), int(DewasaFinder::Order::ByDate));
    m_order->addItem(tr("Urut peringkat"), int(DewasaFinder::Order::ByRank));
    m_searchButton = new QPushButton(tr("&Cari"), page);
    m_searchButton->setObjectName(QStringLiteral("search"));

    m_summary = new QLabel(page);
    m_summary->setObjectName(QStringLiteral("summary"));
    // The wuku waits in the day's advice: five columns do not fit the
    // default window.
    m_results = newList(page, {tr("Tanggal"), tr("Putusan"), tr("Sasih"), tr("Yang kurang")});
    m_results->setObjectName(QStringLiteral("results"));
    // The columns follow their texts at every font size.
    for (int c = 0; c < ResultColumns - 1; ++c)
        m_results->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    m_advice = new QTextEdit(page);
    m_advice->setObjectName(QStringLiteral("advice"));
    m_advice->setReadOnly(true);
    m_advice->setFocusPolicy(Qt::ClickFocus);
    m_openButton = new QPushButton(tr("&Buka hari"), page);
    m_openButton->setObjectName(QStringLiteral("openDay"));
    m_addButton = new QPushButton(tr("&Tambah event"), page);
    m_addButton->setObjectName(QStringLiteral("addEvent"));
    m_openButton->setEnabled(false);
    m_addButton->setEnabled(false);

    auto *form = new QGridLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(3);
    form->addWidget(new QLabel(tr("Kegiatan:"), page), 0, 0);
    form->addWidget(m_activity, 0, 1, 1, 4);
    form->addWidget(m_activityNote, 1, 1, 1, 4);
    form->addWidget(new QLabel(tr("Dari:"), page), 2, 0);
    form->addWidget(m_from, 2, 1);
    form->addWidget(new QLabel(tr("Sampai:"), page), 2, 2, Qt::AlignRight);
    form->addWidget(m_to, 2, 3);
    form->addWidget(new QLabel(tr("Hari:"), page), 3, 0);
    form->addLayout(weekdayRow, 3, 1, 1, 4);
    form->addWidget(new QLabel(tr("Hari raya:"), page), 4, 0);
    form->addWidget(m_holyDays, 4, 1);
    form->addWidget(m_order, 4, 2, 1, 2);
    form->addWidget(m_searchButton, 4, 4);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(m_openButton);
    buttons->addWidget(m_addButton);

    // A click on an empty spot stays here: the stack would slide to the
    // next inner page.
    page->setAttribute(Qt::WA_NoMousePropagation);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    column->addLayout(form);
    column->addWidget(m_results, 3);
    column->addLayout(buttons);
    column->addWidget(m_advice, 2);

    connect(m_searchButton, &QPushButton::clicked, this, &CariDewasaPage::search);
    // The list answers the form shown: any change to the form retires it.
    connect(m_activity, &QComboBox::currentIndexChanged, this, &CariDewasaPage::markStale);
    connect(m_from, &QDateEdit::dateChanged, this, &CariDewasaPage::markStale);
    connect(m_to, &QDateEdit::dateChanged, this, &CariDewasaPage::markStale);
    connect(m_holyDays, &QComboBox::currentIndexChanged, this, &CariDewasaPage::markStale);
    connect(m_order, &QComboBox::currentIndexChanged, this, &CariDewasaPage::markStale);
    for (QCheckBox *box : m_weekdays)
        connect(box, &QCheckBox::toggled, this, &CariDewasaPage::markStale);
    connect(m_results, &QTreeWidget::currentItemChanged, this, &CariDewasaPage::showAdvice);
    // Enter and a double-click both activate an item.
    connect(m_results, &QTreeWidget::itemActivated, this, &CariDewasaPage::openSelected);
    connect(m_openButton, &QPushButton::clicked, this, &CariDewasaPage::openSelected);
    connect(m_addButton, &QPushButton::clicked, this, &CariDewasaPage::addEventOnSelected);
    return page;
}

QWidget *CariDewasaPage::buildOtonanPage()
{
    auto *page = new QWidget;
    m_name = new QLineEdit(page);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setMaxLength(NameLimit);
    m_name->setPlaceholderText(tr("nama anak atau anggota keluarga"));
    m_birth = newDateEdit(page);
    m_birth->setObjectName(QStringLiteral("birth"));
    m_otonanButton = new QPushButton(tr("&Hitung"), page);
    m_otonanButton->setObjectName(QStringLiteral("computeOtonan"));
    m_otonanName = new QLabel(page);
    m_otonanName->setObjectName(QStringLiteral("otonanName"));
    m_otonanName->setWordWrap(true);
    m_otonanList = newList(page, {tr("Otonan"), tr("Tanggal"), tr("Sasih")});
    m_otonanList->setObjectName(QStringLiteral("otonanList"));
    m_saveOtonanButton = new QPushButton(tr("&Simpan sebagai event"), page);
    m_saveOtonanButton->setObjectName(QStringLiteral("saveOtonan"));
    m_saveOtonanButton->setToolTip(tr("Menyimpan event \"Otonan <nama>\" yang berulang setiap 210 hari, "
                                      "sehingga tampil di kalender, tray, dan ekspor iCalendar"));
    m_otonanStatus = new QLabel(page);
    m_otonanStatus->setObjectName(QStringLiteral("otonanStatus"));
    // The name is the user's text: never markup.
    m_otonanStatus->setTextFormat(Qt::PlainText);
    m_otonanName->setTextFormat(Qt::PlainText);
    m_otonanStatus->setWordWrap(true);

    auto *form = new QGridLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(6);
    form->addWidget(new QLabel(tr("Nama:"), page), 0, 0);
    form->addWidget(m_name, 0, 1, 1, 2);
    form->addWidget(new QLabel(tr("Tanggal lahir:"), page), 1, 0);
    form->addWidget(m_birth, 1, 1);
    form->addWidget(m_otonanButton, 1, 2);
    form->setColumnStretch(1, 1);

    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(m_otonanStatus, 1);
    saveRow->addWidget(m_saveOtonanButton);

    page->setAttribute(Qt::WA_NoMousePropagation);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(6);
    column->addLayout(form);
    column->addWidget(m_otonanName);
    column->addWidget(m_otonanList, 1);
    column->addLayout(saveRow);

    connect(m_otonanButton, &QPushButton::clicked, this, &CariDewasaPage::computeOtonan);
    connect(m_saveOtonanButton, &QPushButton::clicked, this, &CariDewasaPage::saveOtonan);
    connect(m_otonanList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item)
            emit dayChosen(item->data(1, Qt::UserRole).toDate(), true);
    });
    return page;
}

void CariDewasaPage::setToday(const QDate &today)
{
    m_today = today;
    m_from->setDate(today);
    m_to->setDate(today.addDays(DefaultRangeDays));
    if (m_otonanList->topLevelItemCount() == 0)
        m_birth->setDate(today);
}

void CariDewasaPage::showInnerPage(InnerPage page)
{
    if (m_stack->currentIndex() != page)
        m_stack->slideTo(page);
    QWidget *first = page == DewasaPage ? static_cast<QWidget *>(m_activity) : static_cast<QWidget *>(m_name);
    first->setFocus();
}

void CariDewasaPage::showFinder(int activity, const QDate &from)
{
    const int index = m_activity->findData(activity);
    if (index >= 0)
        m_activity->setCurrentIndex(index);
    m_from->setDate(from);
    m_to->setDate(from.addDays(DefaultRangeDays));
    if (m_stack->currentIndex() != DewasaPage)
        m_stack->setCurrentIndex(DewasaPage);
    search();
}

void CariDewasaPage::search()
{
    const int activity = m_activity->currentData().toInt();
    DewasaFinder finder(activity);
    const QList<int> weekdays = chosenWeekdays();
    finder.setWeekdays(weekdays);
    finder.setHolyDays(DewasaFinder::HolyDays(m_holyDays->currentData().toInt()));
    finder.setOrder(DewasaFinder::Order(m_order->currentData().toInt()));
    const QDate from = m_from->date();
    const QDate to = m_to->date();
    m_found = finder.find(from, to);
    // Nothing to recommend: the nearest misses, with what they lack.
    m_nearMisses = m_found.isEmpty();
    if (m_nearMisses)
        m_found = finder.nearMisses(from, to, NearMisses);
    fillResults();

    const qint64 days = from <= to ? from.daysTo(to) + 1 : 0;
    if (days == 0) {
        m_summary->setText(tr("Tanggal \"Dari\" jatuh setelah tanggal \"Sampai\"."));
    } else if (m_nearMisses) {
        const QString filters = filterText(weekdays);
        m_summary->setText(
            (filters.isEmpty() ? tr("Tidak ada hari yang dianjurkan untuk %1 dalam %2 hari ini.")
                                     .arg(dewasaActivityName(activity))
                                     .arg(days)
                               : tr("Tidak ada hari yang dianjurkan untuk %1 dalam %2 hari ini dengan saringan %3.")
                                     .arg(dewasaActivityName(activity))
                                     .arg(days)
                                     .arg(filters))
            + (m_found.isEmpty() ? QString() : tr(" Yang paling mendekati:")));
    } else {
        m_summary->setText(tr("%1 hari dianjurkan dari %2 hari").arg(m_found.size()).arg(days));
    }
    m_summary->setWordWrap(m_nearMisses);
    const bool any = !m_found.isEmpty();
    m_openButton->setEnabled(any);
    m_addButton->setEnabled(any);
    if (any) {
        m_results->setCurrentItem(m_results->topLevelItem(0));
        m_results->setFocus();
    }
}

void CariDewasaPage::fillResults()
{
    m_results->clear();
    m_advice->clear();
    QList<QTreeWidgetItem *> items;
    for (const DewasaFinding &f : m_found) {
        const QString verdict = f.rank > 0 ? tr("%1 ke-%2").arg(verdictName(f.verdict.verdict)).arg(f.rank)
                                           : verdictName(f.verdict.verdict);
        const QStringList faults = f.verdict.faults();
        auto *row = new QTreeWidgetItem({shortDate(f.day.date()), verdict, DewasaFinder::lunarDate(f.day),
                                         faults.isEmpty() ? tr("-") : faults.join(QStringLiteral("; "))});
        row->setData(0, Qt::UserRole, f.day.date());
        row->setToolTip(3, faults.join(QLatin1Char('\n')));
        row->setForeground(1, f.verdict.verdict == Verdict::Ayu     ? QColor(0, 120, 0)
                              : f.verdict.verdict == Verdict::Madya ? QColor(160, 100, 0)
                                                                    : QColor(180, 0, 0));
        items.append(row);
    }
    m_results->addTopLevelItems(items);
}

QList<int> CariDewasaPage::chosenWeekdays() const
{
    QList<int> weekdays;
    for (QCheckBox *box : m_weekdays) {
        if (box->isChecked())
            weekdays.append(box->property("saptaWara").toInt());
    }
    // None ticked reads as no choice, as all ticked does.
    if (weekdays.size() == m_weekdays.size())
        weekdays.clear();
    return weekdays;
}

QString CariDewasaPage::filterText(const QList<int> &weekdays) const
{
    QStringList parts;
    if (!weekdays.isEmpty()) {
        QStringList names;
        for (int urip : weekdays)
            names << saptaWaraName(urip);
        parts << tr("hanya %1").arg(names.join(QStringLiteral(", ")));
    }
    if (DewasaFinder::HolyDays(m_holyDays->currentData().toInt()) != DewasaFinder::HolyDays::Any)
        parts << m_holyDays->currentText().toLower();
    return parts.join(QStringLiteral("; "));
}

void CariDewasaPage::markStale()
{
    if (m_results->topLevelItemCount() == 0 && m_summary->text().isEmpty())
        return;
    m_found.clear();
    m_results->clear();
    m_advice->clear();
    m_openButton->setEnabled(false);
    m_addButton->setEnabled(false);
    m_summary->setWordWrap(true);
    m_summary->setText(tr("Pilihan berubah: tekan Cari untuk hasil yang sesuai."));
}

QDate CariDewasaPage::selectedDate() const
{
    const QTreeWidgetItem *item = m_results->currentItem();
    return item ? item->data(0, Qt::UserRole).toDate() : QDate();
}

void CariDewasaPage::showAdvice()
{
    const int row = m_results->indexOfTopLevelItem(m_results->currentItem());
    if (row < 0 || row >= m_found.size()) {
        m_advice->clear();
        return;
    }
    const DewasaFinding &f = m_found.at(row);
    QString html = QStringLiteral("<b>%1</b> &mdash; %2<br>")
                       .arg(longDate(f.day.date()),
                            otonanName(f.day.saptaWara(), f.day.pancaWara(), f.day.wuku()).toHtmlEscaped());
    const QStringList holy = EventStore::instance().eventsOf(dayAt(f.day.date())).holyDayNames();
    if (!holy.isEmpty())
        html += tr("Hari raya: %1").arg(holy.join(QStringLiteral(", ")).toHtmlEscaped()) + QStringLiteral("<br>");
    html += verdictHtml(f, m_activity->currentData().toInt());
    m_advice->setHtml(html);
}

QString CariDewasaPage::verdictHtml(const DewasaFinding &f, int activity)
{
    QString html = QStringLiteral("<p style=\"margin-top:4px\"><b>%1</b>").arg(verdictName(f.verdict.verdict));
    if (f.rank > 0)
        html += tr(", peringkat %1").arg(f.rank);
    if (f.verdict.verdict == Verdict::Madya)
        html += QStringLiteral(": ") + remedyText();
    else if (f.verdict.verdict == Verdict::Ala)
        html += tr(": larangan yang tidak dapat disempurnakan");
    html += QStringLiteral("</p><table cellspacing=\"2\">");
    // The ayu side and the ala side, factor by factor.
    for (const FactorJudgement &j : f.verdict.factors) {
        const char *colour = j.judgement == Judgement::Good ? "#007800" : j.judgement == Judgement::Bad ? "#b40000" : "#606060";
        const QString word = j.judgement == Judgement::Good ? tr("ayu") : j.judgement == Judgement::Bad ? tr("ala") : tr("netral");
        html += QStringLiteral("<tr><td><b>%1</b></td><td><font color=\"%2\">%3</font></td><td>%4</td></tr>")
                    .arg(factorName(j.factor), QLatin1String(colour), word, factorLine(j).toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    if (!hasPadewasanRules(activity))
        html += tr("<p><i>Sumber padewasan tidak memberi aturan wewaran, wuku, tanggal, atau sasih untuk kegiatan ini: "
                   "hari dinilai dari butir dewasa saja.</i></p>");
    for (int item : f.verdict.good)
        html += QStringLiteral("<br><b><font color=\"#007800\">%1</font></b><br>%2").arg(dewasaName(item), dewasaDescription(item));
    for (int item : f.verdict.bad)
        html += QStringLiteral("<br><b><font color=\"#b40000\">%1</font></b><br>%2").arg(dewasaName(item), dewasaDescription(item));
    return html;
}

void CariDewasaPage::openSelected()
{
    const QDate date = selectedDate();
    if (date.isValid())
        emit dayChosen(date, false);
}

void CariDewasaPage::addEventOnSelected()
{
    const QDate date = selectedDate();
    if (date.isValid())
        emit eventRequested(date, dewasaActivityName(m_activity->currentData().toInt()));
}

void CariDewasaPage::computeOtonan()
{
    const QDate birth = m_birth->date();
    const SdDate born = dayAt(birth);
    const QString wewaran = otonanName(born.saptaWara(), born.pancaWara(), born.wuku());
    const QString name = m_name->text().trimmed();
    m_otonanName->setText(name.isEmpty() ? tr("Otonan: %1").arg(wewaran)
                                         : tr("Otonan %1: %2").arg(name, wewaran));
    m_otonanList->clear();
    const int first = nextOtonanNumber(birth, m_today);
    QList<QTreeWidgetItem *> items;
    for (int n = first; n < first + OtonanRows; ++n) {
        const QDate date = otonanDate(birth, n);
        auto *row = new QTreeWidgetItem({tr("ke-%1").arg(n), longDate(date), DewasaFinder::lunarDate(dayAt(date))});
        row->setData(1, Qt::UserRole, date);
        items.append(row);
    }
    m_otonanList->addTopLevelItems(items);
    m_otonanList->resizeColumnToContents(0);
    m_otonanList->resizeColumnToContents(1);
    m_otonanList->setCurrentItem(m_otonanList->topLevelItem(0));
    m_otonanStatus->clear();
}

QString CariDewasaPage::linksHtml(const SdDate &day)
{
    const QList<int> items = allDewasaItems(day);
    QStringList links;
    for (int a = 0; a < DewasaActivityCount; ++a) {
        if (judgePadewasan(a, day, items).isRecommended())
            links << QStringLiteral("<a href=\"activity:%1\">%2</a>").arg(a).arg(dewasaActivityName(a).toHtmlEscaped());
    }
    if (links.isEmpty())
        return tr("Hari ini bukan dewasa ayu untuk kegiatan mana pun. <a href=\"activity:-1\">Cari Dewasa</a>");
    return tr("Baik untuk: %1 (pilih untuk mencari hari baik berikutnya)").arg(links.join(QStringLiteral(", ")));
}

int CariDewasaPage::activityOfLink(const QString &link)
{
    bool ok = false;
    const int activity = link.section(QLatin1Char(':'), 1).toInt(&ok);
    return ok && activity >= 0 && activity < DewasaActivityCount ? activity : -1;
}

Event CariDewasaPage::otonanEvent(const QString &name, const SdDate &birth)
{
    Event event;
    event.setNama(QStringLiteral("Otonan %1").arg(name));
    event.setDeskripsi(QStringLiteral("Otonan %1, lahir %2")
                           .arg(otonanName(birth.saptaWara(), birth.pancaWara(), birth.wuku()),
                                birth.date().toString(QStringLiteral("d-M-yyyy"))));
    event.setTipeEvent(Event::Normal);
    event.setTipeLibur(Event::TidakLibur);
    event.setSaptaWara(birth.saptaWara());
    event.setPancaWara(birth.pancaWara());
    event.setWuku(birth.wuku());
    return event;
}

bool CariDewasaPage::holdsOtonanOf(const QString &name, const SdDate &birth)
{
    // A stored otonan of this person falls on the birth's own wewaran.
    const Event wanted = otonanEvent(name, birth);
    for (const DayEventItem &item : EventStore::instance().eventsOf(birth).items()) {
        const Event &e = item.event;
        if (item.isOwn() && e.nama() == wanted.nama() && e.wuku() == wanted.wuku()
            && e.saptaWara() == wanted.saptaWara() && e.pancaWara() == wanted.pancaWara())
            return true;
    }
    return false;
}

void CariDewasaPage::saveOtonan()
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        m_otonanStatus->setText(tr("Isi nama terlebih dahulu."));
        m_name->setFocus();
        return;
    }
    const SdDate birth = dayAt(m_birth->date());
    if (holdsOtonanOf(name, birth)) {
        m_otonanStatus->setText(tr("Event \"Otonan %1\" sudah tersimpan.").arg(name));
        return;
    }
    if (!EventStore::instance().save(otonanEvent(name, birth))) {
        m_otonanStatus->setText(tr("Event tidak dapat disimpan ke database."));
        return;
    }
    m_otonanStatus->setText(tr("Tersimpan: event \"Otonan %1\".").arg(name));
    emit eventsChanged();
}

void CariDewasaPage::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A list has opened its day already and passes the key on.
        QWidget *focus = focusWidget();
        if (focus == m_results || focus == m_otonanList)
            return;
        if (m_stack->currentIndex() == DewasaPage)
            search();
        else
            computeOtonan();
        return;
    }
    Page::keyPressEvent(e);
}

void CariDewasaPage::resizeEvent(QResizeEvent *e)
{
    Page::resizeEvent(e);
    scaleFonts();
}

void CariDewasaPage::scaleFonts()
{
    // Everything grows a little with the window, from the default size, as
    // the month page's header does.
    const double scale = qBound(1.0, qMin(width() / 509.0, height() / 523.0), 1.6);
    QFont body = parentWidget() ? parentWidget()->font() : font();
    body.setPixelSize(qRound(12 * scale));
    if (font() != body)
        setFont(body);
    QFont titleFont = body;
    titleFont.setBold(true);
    titleFont.setPixelSize(qRound(18 * scale));
    m_title->setFont(titleFont);
    m_tabs->setTabFont(body);
    // Labels with a style sheet of their own do not inherit the page's font.
    m_activityNote->setFont(body);
    QFont foot = body;
    foot.setItalic(true);
    m_foot->setFont(foot);
}

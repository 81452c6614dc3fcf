#include "ui/pagetabs.h"

#include "ui/animatedstackedwidget.h"
#include "ui/button.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

namespace {

// The marked tab keeps a soft version of the hover gradient.
const QColor MarkedTop(255, 255, 215);
const QColor MarkedBottom(255, 196, 120);
const QColor HoverTop(255, 255, 180);
const QColor HoverBottom(255, 128, 0);

} // namespace

PageTabs::PageTabs(AnimatedStackedWidget *stack, QWidget *parent)
    : QWidget(parent)
    , m_stack(stack)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_stack, &AnimatedStackedWidget::currentChanged, this, &PageTabs::mark);
}

void PageTabs::addTab(const QString &caption)
{
    const int index = m_tabs.size();
    auto *tab = new Button(this);
    tab->setText(caption);
    tab->setAlignment(Qt::AlignCenter);
    tab->setResetOnRelease(true);
    tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tab->resize(0, fontMetrics().height() + 8);
    connect(tab, &Button::clicked, this, [this, index] {
        mark(index);
        if (m_stack->currentIndex() != index)
            m_stack->slideTo(index);
    });
    layout()->addWidget(tab);
    m_tabs.append(tab);
    mark(m_stack->currentIndex());
}

void PageTabs::setTabFont(const QFont &font)
{
    const int height = QFontMetrics(font).height() + font.pixelSize() / 2 + 4;
    for (int i = 0; i < m_tabs.size(); ++i) {
        QFont own = font;
        own.setBold(i == m_marked);
        m_tabs[i]->setFont(own);
        m_tabs[i]->resize(0, height);
    }
}

void PageTabs::mark(int index)
{
    m_marked = index;
    for (int i = 0; i < m_tabs.size(); ++i) {
        const bool on = i == index;
        m_tabs[i]->setColors(on ? MarkedTop : Qt::transparent, on ? MarkedBottom : Qt::transparent,
                             HoverTop, HoverBottom, HoverTop, HoverBottom);
        QFont font = m_tabs[i]->font();
        font.setBold(on);
        m_tabs[i]->setFont(font);
    }
}

void PageTabs::paintEvent(QPaintEvent *)
{
    // A rule under the row ties the tabs to the page below them.
    QPainter painter(this);
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

#pragma once

#include <QList>
#include <QWidget>

class AnimatedStackedWidget;
class Button;

// A row of captioned buttons over an AnimatedStackedWidget, one per page:
// the current page's button stands out, and a click slides to its page.
class PageTabs : public QWidget
{
    Q_OBJECT

public:
    PageTabs(AnimatedStackedWidget *stack, QWidget *parent = nullptr);

    // One per page of the stack, in the stack's order.
    void addTab(const QString &caption);
    Button *tab(int index) const { return m_tabs.value(index); }
    int marked() const { return m_marked; }

    // The captions' font; the row's height follows it.
    void setTabFont(const QFont &font);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void mark(int index);

    AnimatedStackedWidget *m_stack;
    QList<Button *> m_tabs;
    int m_marked = -1;
};

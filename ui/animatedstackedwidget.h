#pragma once

#include <QStackedWidget>

class QPropertyAnimation;

// A stacked widget that turns its own pages when clicked: the current page
// slides out to the left and the next one slides in (a double-click goes to
// the previous page instead).
class AnimatedStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit AnimatedStackedWidget(QWidget *parent = nullptr);

    // The same slide a click starts, aimed at the page at `index`.
    void slideTo(int index);
    // The page at `index` at once, ending a slide still running (whose end
    // would otherwise turn the page again).
    void showPage(int index);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private slots:
    void animator1Finished();

private:
    QPropertyAnimation *animator1;
    QPropertyAnimation *animator2;
    QWidget *leavingPage = nullptr;
    QWidget *nextPage = nullptr;
};

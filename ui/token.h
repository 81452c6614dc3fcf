#pragma once

#include <QLabel>

// A framed cell of the month grid. A press that turns into a drag (more than
// two moves) is not a click.
class Token : public QLabel
{
    Q_OBJECT

public:
    explicit Token(QWidget *parent = nullptr);

public slots:
    virtual void setRightEdge(bool edge);
    virtual void setBottomEdge(bool edge);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

    bool pressed = false;
    bool rightEdge = false;
    bool bottomEdge = false;
    int moveCount = 0;
};

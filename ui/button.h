#pragma once

// The interface paints its own controls instead of using the toolkit's push
// buttons: a label with a rounded gradient that follows hover and press, and
// an image drawn centred on it.

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QSize>

class Button : public QLabel
{
    Q_OBJECT

public:
    explicit Button(QWidget *parent = nullptr);

    // Stores the image and takes its size.
    void setPixmap(const QPixmap &pixmap);
    void setColors(const QColor &normalTop, const QColor &normalBottom, const QColor &hoverTop,
                   const QColor &hoverBottom, const QColor &pressedTop, const QColor &pressedBottom);

    QSize sizeHint() const override;

public slots:
    // Also what the button asks the layout for.
    virtual void resize(const QSize &size);
    virtual void resize(int w, int h);
    virtual void setResetOnRelease(bool reset);

signals:
    void clicked();

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    // Swallowed: a double-click is two clicks, a move is nothing.
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

    int state = 0; // 0 normal, 1 hovered, 2 pressed
    int stateBeforePress = 0;
    QPixmap image;
    QColor normalTop = Qt::transparent;
    QColor normalBottom = Qt::transparent;
    QColor hoverTop = QColor(255, 255, 180);
    QColor hoverBottom = QColor(255, 128, 0);
    QColor pressedTop = QColor(255, 255, 180);
    QColor pressedBottom = QColor(255, 128, 0);
    QSize hintSize = QSize(100, 100);
    bool resetOnRelease = false;
};

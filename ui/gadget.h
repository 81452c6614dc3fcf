#pragma once

// The desktop gadget every main window is built on: a frameless translucent
// window with a painted rounded frame, moved by its top strip and resized by
// its bottom-right corner, that fades in and out and lives on in the system
// tray (hide slides it off the bottom of the screen, show slides it back).
// On a desktop without a tray it is an ordinary window: closing it quits,
// the tray's menu opens from a title-bar button, and a tray that appears
// later is taken up.

#include "storage/autostart.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPropertyAnimation;
class ShrinkingButton;

class Gadget : public QWidget
{
    Q_OBJECT

public:
    explicit Gadget(QWidget *parent = nullptr);

    // Where the window rests (the last dragged-to or restored position),
    // also while it is in the tray.
    QPoint rememberedPosition() const { return rememberedPos; }
    // Moves the window to a stored position and rests it there, whole on
    // the available area of the screen that shows its top strip (else the
    // primary screen's).
    void restorePosition(const QPoint &pos);
    // Resizes the window to a stored size, kept within the primary screen's
    // available area and no smaller than the corner can grab.
    void restoreSize(const QSize &stored);
    static QSize usableSize(const QSize &stored);
    static QPoint visiblePosition(const QPoint &pos, const QSize &size);

    // Whether the window lives on in a tray (false: closing quits).
    bool usesTray() const { return trayAvailable; }

public slots:
    // Brings the window to the front, from the tray if it is there.
    void present();

signals:
    void quit();

protected slots:
    virtual void animationTimerEvent();
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    virtual void hideGadget();
    virtual void hideMe();
    virtual void showGadget();
    virtual void quitGadget();
    virtual void trayIconActivated(QSystemTrayIcon::ActivationReason reason);
    // The start-at-login entry follows the check mark; the mark follows the
    // entry each time the menu opens.
    void toggleAutostart(bool enabled);
    void showAutostartState();
    // Follows the desktop's tray as it comes and goes.
    void checkTray();

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

    // Placed right to left along the top edge; derived windows append.
    QList<QWidget *> titleBarWidgets;
    QColor backgroundColor = QColor(255, 255, 255, 255);
    ShrinkingButton *closeButton;
    QTimer animationTimer;
    QPoint pressPos = QPoint(0, 0);
    QSize pressSize = QSize(-1, -1);
    QLabel *logoLabel;
    QSystemTrayIcon *trayIcon;
    QMenu *trayMenu;
    QAction *hideAction;
    QAction *showAction;
    QAction *quitAction;
    QAction *autostartAction;
    Autostart autostart;
    QPoint rememberedPos = QPoint(0, 0);
    QPropertyAnimation *posAnimation;
    double opacityStep = 0.06;
    double maxOpacity = 1.0;
    bool dragging = false;
    bool resizing = false;
    bool quitting = false;
    bool fadingIn = false;
    bool hiddenToTray = false;
    bool trayAvailable = false;
    ShrinkingButton *menuButton;
    QTimer trayWatch;

private:
    bool inResizeCorner(const QPoint &p) const;
    void startFade(bool in, int interval, double step);
    void setTrayAvailable(bool available);
    void placeTitleBar();
};

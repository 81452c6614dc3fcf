#include "ui/gadget.h"

#include "storage/settings.h"
#include "ui/shrinkingbutton.h"

#include "storage/datafolder.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>

#ifdef SD_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

constexpr int CornerSize = 29;   // bottom-right resize handle and top drag strip
constexpr int SnapDistance = 19; // edges pull the window within this distance
constexpr int MinWidth = 305;    // below these the corner only enlarges
constexpr int MinHeight = 225;
constexpr int SlideMs = 1000;
// Qt 6.4 has no public signal for a tray coming or going (on X11 only a
// private one): a look now and then finds it.
constexpr int TrayWatchMs = 2000;

int snapped(int value, int target)
{
    return qAbs(value - target) <= SnapDistance ? target : value;
}

// The button sits at the right end of the title bar: the menu hangs from
// its right edge leftwards so it stays over the window. One wider than the
// window starts at the window's left edge; QMenu keeps it on the screen.
QPoint menuPosition(const QRect &window, const QRect &button, const QSize &menu)
{
    const int x = qMax(button.right() + 1 - menu.width(), window.left());
    return {x, button.bottom() + 1};
}

int primaryScreenHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

// Qt's xcb backend leaves an opacity change in its request buffer until
// something else flushes it, so a fade driven by a timer alone would stall
// on the screen at its first value.
void setOpacityNow(QWidget *window, double opacity)
{
    window->setWindowOpacity(opacity);
#ifdef SD_HAVE_XCB
    // The offscreen platform answers as X11 too, without a connection.
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t *connection = x11->connection())
            xcb_flush(connection);
    }
#endif
}

// Three bars, drawn like the close and About images (15 x 15).
QPixmap menuPixmap()
{
    QPixmap pixmap(15, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 70));
    for (int y : {3, 7, 11})
        painter.drawRect(2, y - 1, 11, 2);
    return pixmap;
}

QRect primaryAvailable()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

Gadget::Gadget(QWidget *parent)
    : QWidget(parent)
    , closeButton(new ShrinkingButton(this))
    , logoLabel(new QLabel(this))
    , trayIcon(new QSystemTrayIcon(this))
    , trayMenu(new QMenu(this))
    , hideAction(new QAction(QIcon(":/TrayIconHide.png"), tr("&Sembunyikan"), this))
    , showAction(new QAction(QIcon(":/TrayIconShow.png"), tr("&Tampilkan"), this))
    , quitAction(new QAction(QIcon(":/TrayIconClose.png"), tr("&Keluar"), this))
    , autostartAction(new QAction(tr("Jalankan saat login"), this))
    , posAnimation(nullptr)
    , menuButton(new ShrinkingButton(this))
{
    closeButton->setPixmap(QPixmap(":/btnClose.png"));
    closeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    closeButton->setColors(Qt::transparent, Qt::transparent, QColor(255, 100, 100), QColor(200, 0, 0),
                           QColor(255, 130, 130), QColor(180, 0, 0));
    closeButton->resize(20, 20);
    titleBarWidgets.append(closeButton);
    // Without a tray its menu (start at login, export, CalDAV, quit) opens here.
    menuButton->setPixmap(menuPixmap());
    menuButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    menuButton->resize(20, 20);
    menuButton->setToolTip(tr("Menu"));
    titleBarWidgets.append(menuButton);

    logoLabel->setPixmap(QPixmap(":/AppLogo.png"));
    logoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    logoLabel->adjustSize();
    logoLabel->move(5, 5);

    animationTimer.setInterval(15);
    maxOpacity = 1.0;
    opacityStep = 0.06;

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_QuitOnClose);
    setWindowOpacity(1.0);

    trayMenu->addAction(hideAction);
    trayMenu->addAction(showAction);
    trayMenu->addSeparator();
    autostartAction->setCheckable(true);
    trayMenu->addAction(autostartAction);
    trayMenu->addSeparator();
    trayMenu->addAction(quitAction);
    trayIcon->setContextMenu(trayMenu);
    trayIcon->setToolTip(tr("Sundrela Rididiri Agent"));
    trayIcon->setIcon(QIcon(":/AppIconSmall.png"));
    hiddenToTray = false;
    showAction->setVisible(false);
    setTrayAvailable(QSystemTrayIcon::isSystemTrayAvailable());
    showAutostartState();

    posAnimation = new QPropertyAnimation(this, "pos", this);

    connect(closeButton, &Button::clicked, this, &QWidget::close);
    connect(&animationTimer, &QTimer::timeout, this, &Gadget::animationTimerEvent);
    connect(hideAction, &QAction::triggered, this, &Gadget::hideGadget);
    connect(showAction, &QAction::triggered, this, &Gadget::showGadget);
    connect(quitAction, &QAction::triggered, this, &Gadget::quitGadget);
    connect(posAnimation, &QPropertyAnimation::finished, this, &Gadget::hideMe);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &Gadget::trayIconActivated);
    connect(autostartAction, &QAction::triggered, this, &Gadget::toggleAutostart);
    connect(trayMenu, &QMenu::aboutToShow, this, &Gadget::showAutostartState);
    connect(menuButton, &Button::clicked, this, [this] {
        const QRect window(mapToGlobal(QPoint(0, 0)), size());
        const QRect button(mapToGlobal(menuButton->pos()), menuButton->size());
        trayMenu->popup(menuPosition(window, button, trayMenu->sizeHint()));
    });
    connect(&trayWatch, &QTimer::timeout, this, &Gadget::checkTray);
    trayWatch.start(TrayWatchMs);
}

void Gadget::checkTray()
{
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    if (available != trayAvailable)
        setTrayAvailable(available);
}

void Gadget::setTrayAvailable(bool available)
{
    trayAvailable = available;
    trayIcon->setVisible(available);
    menuButton->setVisible(!available);
    // Hiding needs a tray to come back from; a window in a tray that went
    // away comes back now.
    if (!available && hiddenToTray)
        showGadget();
    hideAction->setVisible(available && !hiddenToTray);
    showAction->setVisible(available && hiddenToTray);
    placeTitleBar();
}

void Gadget::present()
{
    if (hiddenToTray) {
        showGadget();
    } else {
        if (isMinimized() || !isVisible())
            showNormal();
        raise();
    }
    activateWindow();
}

QPoint Gadget::visiblePosition(const QPoint &pos, const QSize &size)
{
    // The screen that shows enough of the top strip (what the user drags by)
    // to grab it, else the primary one; the window then lies whole on it,
    // close button and button row included.
    const QRect strip(pos, QSize(size.width(), 24));
    QRect area;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect seen = strip.intersected(screen->availableGeometry());
        if (seen.width() >= 40 && seen.height() >= 10) {
            area = screen->availableGeometry();
            break;
        }
    }
    if (area.isEmpty())
        area = primaryAvailable();
    if (area.isEmpty())
        return pos;
    const int x = qBound(area.left(), pos.x(), qMax(area.left(), area.right() + 1 - size.width()));
    const int y = qBound(area.top(), pos.y(), qMax(area.top(), area.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

void Gadget::restoreSize(const QSize &stored)
{
    resize(usableSize(stored));
}

QSize Gadget::usableSize(const QSize &stored)
{
    // Below the corner's own minimum the window cannot be grabbed to enlarge
    // it; above the screen's available area it cannot be seen whole (and a
    // huge one costs gigabytes of backing store).
    const QRect area = primaryAvailable();
    const int maxWidth = area.isEmpty() ? MinWidth : qMax(MinWidth, area.width());
    const int maxHeight = area.isEmpty() ? MinHeight : qMax(MinHeight, area.height());
    QSize size(qBound(MinWidth, stored.width(), maxWidth), qBound(MinHeight, stored.height(), maxHeight));
    if (!area.isEmpty())
        size = size.boundedTo(area.size());
    return size;
}

void Gadget::restorePosition(const QPoint &pos)
{
    rememberedPos = visiblePosition(pos, size());
    move(rememberedPos);
}

void Gadget::startFade(bool in, int interval, double step)
{
    fadingIn = in;
    animationTimer.setInterval(interval);
    opacityStep = step;
    maxOpacity = 1.0;
}

void Gadget::animationTimerEvent()
{
    double opacity = windowOpacity();
    if (fadingIn) {
        opacity += opacityStep;
        if (opacity >= maxOpacity) {
            animationTimer.stop();
            opacity = 1.0;
        }
    } else {
        opacity -= opacityStep;
        if (opacity <= 0) {
            animationTimer.stop();
            hide();
            if (quitting)
                emit quit();
            opacity = 0;
        }
    }
    setOpacityNow(this, opacity);
}

bool Gadget::event(QEvent *e)
{
    if (e->type() == QEvent::Show)
        startFade(true, 45, 0.09);
    return QWidget::event(e);
}

void Gadget::showEvent(QShowEvent *e)
{
    quitting = false;
    setOpacityNow(this, 0);
    animationTimer.start();
    QWidget::showEvent(e);
}

void Gadget::closeEvent(QCloseEvent *e)
{
    if (!trayAvailable) {
        // Nowhere to hide to: closing is quitting, settings saved.
        if (!quitting)
            quitGadget();
        e->ignore();
        return;
    }
    {
        Settings settings(settingsFilePath());
        if (settings.value("Calendar/firstTime").toBool()) {
            trayIcon->showMessage(tr("Om Swastyastu"),
                                  tr("Hi, Aplikasi telah disembunyikan. Silakan klik menu 'Tampilkan' di "
                                     "Sundrela Rididiri Agent (system tray) untuk menampilkan kembali "
                                     "Sundrela Rididiri."),
                                  QSystemTrayIcon::Information, 10000);
            settings.setValue("Calendar/firstTime", false);
        }
    }
    hideGadget();
    e->ignore();
}

void Gadget::hideGadget()
{
    raise();
    hiddenToTray = true;
    rememberedPos = pos();
    hideAction->setVisible(false);
    showAction->setVisible(true);

    // A slide still running the other way would otherwise keep its course.
    posAnimation->stop();
    posAnimation->setDuration(SlideMs);
    posAnimation->setStartValue(pos());
    posAnimation->setEndValue(QPoint(pos().x(), primaryScreenHeight()));
    posAnimation->setEasingCurve(QEasingCurve::InBack);
    posAnimation->start();

    startFade(false, 90, 0.06);
    setOpacityNow(this, 1.0);
    animationTimer.start();
}

void Gadget::hideMe()
{
    // The end of a slide back in leaves the window where it is.
    if (hiddenToTray)
        hide();
}

void Gadget::showGadget()
{
    raise();
    showNormal();
    hiddenToTray = false;
    showAction->setVisible(false);
    hideAction->setVisible(true);

    const QPoint below(rememberedPos.x(), primaryScreenHeight());
    posAnimation->stop();
    move(below);
    posAnimation->setDuration(SlideMs);
    posAnimation->setStartValue(below);
    posAnimation->setEndValue(rememberedPos);
    posAnimation->setEasingCurve(QEasingCurve::OutBack);
    posAnimation->start();
}

void Gadget::quitGadget()
{
    quitting = true;
    // From the current opacity: in the tray that is 0, so one tick ends it.
    startFade(false, 15, 0.06);
    animationTimer.start();
}

void Gadget::trayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // The context click shows the same menu through the toolkit.
    if (reason == QSystemTrayIcon::Trigger)
        trayMenu->popup(QCursor::pos());
}

void Gadget::toggleAutostart(bool enabled)
{
    autostart.setEnabled(enabled);
    // A failed write or removal leaves the mark where the file is.
    showAutostartState();
}

void Gadget::showAutostartState()
{
    autostartAction->setChecked(autostart.isEnabled());
}

bool Gadget::inResizeCorner(const QPoint &p) const
{
    return p.x() >= width() - CornerSize && p.y() >= height() - CornerSize;
}

void Gadget::mousePressEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        if (inResizeCorner(p)) {
            pressSize = size();
            pressPos = p;
            resizing = true;
            setCursor(Qt::SizeAllCursor);
        } else if (p.y() <= CornerSize) {
            unsetCursor();
            pressPos = p;
            dragging = true;
        }
    }
    QWidget::mousePressEvent(e);
}

void Gadget::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    if (inResizeCorner(p))
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();

    if (dragging) {
        QPoint target = pos() + (p - pressPos);
        const QRect area = primaryAvailable();
        // Snap targets are 0 and the far edges, each test on the result of
        // the one before.
        target.setX(snapped(target.x(), 0));
        target.setY(snapped(target.y(), 0));
        target.setX(snapped(target.x(), area.width() - width()));
        target.setY(snapped(target.y(), area.height() - height()));
        move(target);
        rememberedPos = target;
    } else if (resizing) {
        const bool small = width() <= MinWidth || height() <= MinHeight;
        const bool shrinking = p.x() < pressPos.x() || p.y() < pressPos.y();
        if (small && shrinking)
            return;
        resize(p.x() + pressSize.width() - pressPos.x(), p.y() + pressSize.height() - pressPos.y());
    }
    QWidget::mouseMoveEvent(e);
}

void Gadget::mouseReleaseEvent(QMouseEvent *e)
{
    dragging = false;
    resizing = false;
    unsetCursor();
    QWidget::mouseReleaseEvent(e);
}

void Gadget::resizeEvent(QResizeEvent *e)
{
    placeTitleBar();
    QWidget::resizeEvent(e);
}

void Gadget::placeTitleBar()
{
    int x = width() - 25;
    for (QWidget *w : std::as_const(titleBarWidgets)) {
        if (w->isHidden())
            continue;
        w->move(x, 2);
        x -= w->width();
    }
}

void Gadget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height() / 3);
    gradient.setColorAt(0, QColor(200, 200, 200, 120));
    gradient.setColorAt(0.3, QColor(255, 255, 255, 120));
    gradient.setColorAt(1.0, QColor(60, 60, 60, 60));

    const auto pen = [](const QColor &color, int width) {
        return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    };

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen(Qt::lightGray, 2));
    painter.setBrush(Qt::transparent);
    painter.drawRoundedRect(1, 1, width() - 2, height() - 2, 15, 15, Qt::AbsoluteSize);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen(Qt::black, 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(0, 0, width() - 1, height() - 1, 15, 15, Qt::AbsoluteSize);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen(Qt::lightGray, 2));
    painter.setBrush(Qt::transparent);
    painter.drawRoundedRect(5, 23, width() - 10, height() - 25, 15, 15, Qt::AbsoluteSize);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen(Qt::black, 1));
    painter.setBrush(backgroundColor);
    painter.drawRoundedRect(5, 24, width() - 11, height() - 26, 15, 15, Qt::AbsoluteSize);
}

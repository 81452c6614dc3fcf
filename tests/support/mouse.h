#pragma once

// Sends a mouse event straight to a widget, with the buttons a real mouse
// would report: none on a move, none held after a release.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testui {

inline void mouse(QWidget *w, QEvent::Type type, const QPoint &pos,
                  Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButton which = type == QEvent::MouseMove ? Qt::NoButton : button;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), which, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace testui

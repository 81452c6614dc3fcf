#include "page.h"

#include <QMetaObject>

class SdDate;

Page::Page(QWidget *window)
    : QWidget(window)
    , window(window)
{
}

void Page::mouseDoubleClickEvent(QMouseEvent *)
{
    emit mouseDoubleClicked();
    if (window) {
        SdDate *none = nullptr;
        QMetaObject::invokeMethod(window, "switchPage", Qt::DirectConnection, Q_ARG(SdDate *, none),
                                  Q_ARG(bool, false));
    }
}

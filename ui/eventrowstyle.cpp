#include "ui/eventrowstyle.h"

#include "eventrecord/event.h"

#include <QColor>
#include <QFont>
#include <QPixmap>

namespace EventRowStyle {

QVariant decoration(int tipeEvent)
{
    switch (tipeEvent) {
    case Event::Memo:
        return QPixmap(QStringLiteral(":/iconMemoSmall.png"));
    case Event::Rerainan:
        return QPixmap(QStringLiteral(":/iconRerainanSmall.png"));
    default:
        return {};
    }
}

QVariant font(int tipeLibur)
{
    if (tipeLibur != Event::LiburLokal && tipeLibur != Event::LiburNasional)
        return {};
    QFont bold;
    bold.setWeight(QFont::Bold);
    return bold;
}

QVariant foreground(int tipeLibur)
{
    if (tipeLibur != Event::LiburNasional)
        return {};
    return QColor(Qt::red);
}

} // namespace EventRowStyle

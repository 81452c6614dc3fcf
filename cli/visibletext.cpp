#include "cli/visibletext.h"

QString visibleText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code >= 0x20 && code != 0x7f) {
            shown += c;
            continue;
        }
        switch (code) {
        case '\n': shown += QLatin1String("\\n"); break;
        case '\r': shown += QLatin1String("\\r"); break;
        case '\t': shown += QLatin1String("\\t"); break;
        case 0: shown += QLatin1String("\\0"); break;
        default: shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        }
    }
    return shown;
}

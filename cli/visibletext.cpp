#include "cli/visibletext.h"

QString visibleText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        // C1 controls (U+0085 is a line break, U+009B a terminal's CSI).
        const bool c1 = code >= 0x80 && code <= 0x9f;
        if (c1 || code == 0x2028 || code == 0x2029) {
            shown += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
            continue;
        }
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

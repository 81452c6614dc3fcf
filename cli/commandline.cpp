#include "cli/commandline.h"

#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace commandline {

int badInput(const QString &message)
{
    std::fprintf(stderr, "sundrela-cli: %s\n", qPrintable(message));
    return ExitBadInput;
}

QDate isoDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch())
        return QDate();
    return QDate::fromString(text, Qt::ISODate);
}

OperandsAndJson operandsAndJson(const QStringList &arguments)
{
    OperandsAndJson parsed;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--json")) {
            parsed.json = true;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            parsed.error = QStringLiteral("unknown option '%1' (see --help)").arg(argument);
            break;
        } else {
            parsed.operands << argument;
        }
    }
    return parsed;
}

bool write(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
}

int finishOutput()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "sundrela-cli: cannot write the output: %s\n", std::strerror(errno));
        return ExitFailure;
    }
    return 0;
}

} // namespace commandline

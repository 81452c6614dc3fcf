#include "placeholders.h"

#include "names.h"
#include "sddate.h"

#include <array>

namespace {

using Value = QString (*)(const SdDate &);

QString number(int n)
{
    return QString::number(n);
}

struct Placeholder
{
    const char *word;
    Value value;
};

// Handled in this order; each is replaced everywhere before the next is
// looked for, and its value is computed only when it occurs.
// clang-format off
const std::array<Placeholder, 17> Placeholders = {{
    {"$sasihTanggal", [](const SdDate &d) { return sasihTanggalText(d); }},
    {"$sasihBulan",   [](const SdDate &d) { return sasihName(d.shownSasihMonth()); }},
    {"$sasihTahun",   [](const SdDate &d) { return number(d.sasihYear()); }},
    {"$tanggal",      [](const SdDate &d) { return number(d.date().day()); }},
    {"$bulan",        [](const SdDate &d) { return number(d.date().month()); }},
    {"$tahun",        [](const SdDate &d) { return number(d.date().year()); }},
    {"$wuku",         [](const SdDate &d) { return wukuName(d.wuku()); }},
    {"$ekaWara",      [](const SdDate &d) { return ekaWaraName(d.ekaWara()); }},
    {"$dwiWara",      [](const SdDate &d) { return dwiWaraName(d.dwiWara()); }},
    {"$triWara",      [](const SdDate &d) { return triWaraName(d.triWara()); }},
    {"$caturWara",    [](const SdDate &d) { return caturWaraName(d.caturWara()); }},
    {"$pancaWara",    [](const SdDate &d) { return pancaWaraName(d.pancaWara()); }},
    {"$sadWara",      [](const SdDate &d) { return sadWaraName(d.sadWara()); }},
    {"$saptaWara",    [](const SdDate &d) { return saptaWaraName(d.saptaWara()); }},
    {"$astaWara",     [](const SdDate &d) { return astaWaraName(d.astaWara()); }},
    {"$sangaWara",    [](const SdDate &d) { return sangaWaraName(d.sangaWara()); }},
    {"$dasaWara",     [](const SdDate &d) { return dasaWaraName(d.dasaWara()); }},
}};
// clang-format on

QString halfName(bool penanggal)
{
    return penanggal ? QStringLiteral("Penanggal") : QStringLiteral("Panglong");
}

} // namespace

QString sasihTanggalText(const SdDate &day)
{
    const int a = day.sasihDay();
    const int b = day.sasihDay2();
    if (b < 1)
        return QStringLiteral("%1 %2").arg(halfName(day.isPenanggal())).arg(a);
    if (day.isPenanggal() == day.isPenanggal2())
        return QStringLiteral("%1 %2/%3").arg(halfName(day.isPenanggal())).arg(a).arg(b);
    return QStringLiteral("%1 %2/%3 %4")
        .arg(halfName(day.isPenanggal())).arg(a).arg(halfName(day.isPenanggal2())).arg(b);
}

QString expandPlaceholders(const QString &text, const SdDate &day)
{
    if (!text.contains(QLatin1Char('$')))
        return text;
    QString result = text;
    for (const Placeholder &placeholder : Placeholders) {
        const QLatin1String word(placeholder.word);
        if (result.contains(word, Qt::CaseSensitive))
            result.replace(word, placeholder.value(day), Qt::CaseSensitive);
    }
    return result;
}

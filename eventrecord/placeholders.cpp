#include "eventrecord/placeholders.h"

#include "texts/names.h"
#include "engine/sddate.h"

#include <array>

namespace {

// `month` is the month "$sasihBulan" names.
using Value = QString (*)(const SdDate &, int month);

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
    {"$sasihTanggal", [](const SdDate &d, int) { return sasihTanggalText(d); }},
    {"$sasihBulan",   [](const SdDate &, int month) { return sasihName(month); }},
    {"$sasihTahun",   [](const SdDate &d, int) { return number(d.sasihYear()); }},
    {"$tanggal",      [](const SdDate &d, int) { return number(d.date().day()); }},
    {"$bulan",        [](const SdDate &d, int) { return number(d.date().month()); }},
    {"$tahun",        [](const SdDate &d, int) { return number(d.date().year()); }},
    {"$wuku",         [](const SdDate &d, int) { return wukuName(d.wuku()); }},
    {"$ekaWara",      [](const SdDate &d, int) { return ekaWaraName(d.ekaWara()); }},
    {"$dwiWara",      [](const SdDate &d, int) { return dwiWaraName(d.dwiWara()); }},
    {"$triWara",      [](const SdDate &d, int) { return triWaraName(d.triWara()); }},
    {"$caturWara",    [](const SdDate &d, int) { return caturWaraName(d.caturWara()); }},
    {"$pancaWara",    [](const SdDate &d, int) { return pancaWaraName(d.pancaWara()); }},
    {"$sadWara",      [](const SdDate &d, int) { return sadWaraName(d.sadWara()); }},
    {"$saptaWara",    [](const SdDate &d, int) { return saptaWaraName(d.saptaWara()); }},
    {"$astaWara",     [](const SdDate &d, int) { return astaWaraName(d.astaWara()); }},
    {"$sangaWara",    [](const SdDate &d, int) { return sangaWaraName(d.sangaWara()); }},
    {"$dasaWara",     [](const SdDate &d, int) { return dasaWaraName(d.dasaWara()); }},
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
    return expandPlaceholders(text, day, -1);
}

QString expandPlaceholders(const QString &text, const SdDate &day, int lunarMonth)
{
    if (!text.contains(QLatin1Char('$')))
        return text;
    const int month = lunarMonth >= 1 ? lunarMonth
                      : day.shownSasihMonth();
    QString result = text;
    for (const Placeholder &placeholder : Placeholders) {
        const QLatin1String word(placeholder.word);
        if (result.contains(word, Qt::CaseSensitive))
            result.replace(word, placeholder.value(day, month), Qt::CaseSensitive);
    }
    return result;
}

#include "ui/detailtexts.h"

#include "texts/descriptions.h"
#include "texts/dewasaactivities.h"
#include "engine/dewasa.h"
#include "texts/names.h"
#include "engine/sddate.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DetailPage", text);
}

} // namespace

QString lunarDateHtml(const SdDate &day)
{
    QString html = day.isPenanggal() ? tr("Penanggal ") : tr("Panglong ");
    html += QStringLiteral("<font>%1").arg(day.sasihDay());
    const QString tail = tr(" - Sasih %1 - &Ccedil;aka %2")
                             .arg(sasihName(day.shownSasihMonth()))
                             .arg(day.sasihYear());
    if (day.hasSecondLunarDay()) {
        html += QStringLiteral("/<font color=\"%1\">%2%3</font>")
                    .arg(day.isPenanggal2() ? QStringLiteral("red") : QStringLiteral("black"))
                    .arg(day.sasihDay2())
                    .arg(tail);
    } else {
        html += tail;
    }
    return html + QStringLiteral("</font>");
}

namespace {

// The activities whose item lists hold `item` on the `tie` side.
QStringList activitiesOf(int item, DewasaTie tie)
{
    QStringList names;
    for (int a = 0; a < DewasaActivityCount; ++a) {
        if (dewasaActivityItems(a, tie).contains(item))
            names << dewasaActivityName(a);
    }
    return names;
}

} // namespace

QString dewasaItemHtml(int item)
{
    const QStringList good = activitiesOf(item, DewasaTie::Good);
    const QStringList bad = activitiesOf(item, DewasaTie::Bad);
    QString mark;
    if (!good.isEmpty())
        mark += QStringLiteral(" <font color=\"#007800\">%1</font>").arg(tr("[ayu]"));
    if (!bad.isEmpty())
        mark += QStringLiteral(" <font color=\"#b40000\">%1</font>").arg(tr("[ala]"));
    QString html = QStringLiteral("<b>%1</b>%2<br>%3<br>").arg(dewasaName(item), mark, dewasaDescription(item));
    if (!good.isEmpty())
        html += QStringLiteral("<font color=\"#007800\">%1</font><br>").arg(tr("Baik untuk: %1").arg(good.join(QStringLiteral(", "))));
    if (!bad.isEmpty())
        html += QStringLiteral("<font color=\"#b40000\">%1</font><br>").arg(tr("Tidak baik untuk: %1").arg(bad.join(QStringLiteral(", "))));
    return html;
}

QString dewasaHtml(const SdDate &day)
{
    QString html;
    auto append = [&html](int item, const QString &gap) { html += dewasaItemHtml(item) + gap; };
    if (day.isSasihAnglawean())
        append(DewasaSasihAnglawean, QString());
    if (day.isWulanTanpaSirah()) {
        if (!html.isEmpty())
            html += QStringLiteral("<br>");
        append(DewasaWulanTanpaSirah, QString());
    }
    if (!html.isEmpty())
        html += QStringLiteral("<br>");
    const QList<int> items = dewasaItems(day);
    for (int item : items)
        append(item, QStringLiteral("<br>"));
    return html;
}

QString bayaOtonTitle(const SdDate &day)
{
    return tr("Baya Oton %1 %2").arg(saptaWaraName(day.saptaWara()), pancaWaraName(day.pancaWara()));
}

QString bayaOtonHtml(const SdDate &day)
{
    return tr("<b>Baya Panca Wara</b><br>") + otonanPancaWara(day.pancaWara())
           + tr("<br><br><b>Baya Sapta Wara</b><br>") + otonanSaptaWara(day.saptaWara())
           + tr("<br><br><b>Mantram Baya Oton</b><br><i>") + bayaOtonMantra() + QStringLiteral("</i>");
}

/*
 * Joins the sapta wara, panca wara and wuku names, space-separated, into one otonan name.
 */
#include "texts/otonanname.h"

#include "texts/names.h"

QString otonanName(int saptaWara, int pancaWara, int wuku)
{
    return QStringLiteral("%1 %2 %3").arg(saptaWaraName(saptaWara), pancaWaraName(pancaWara), wukuName(wuku));
}

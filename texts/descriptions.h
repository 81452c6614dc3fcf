#pragma once

// Sentence-length texts shown as rich text ("<br>" line breaks, some bold)
// in tool tips and on the day detail page. Same keys as the name tables; a
// key outside a table gives an empty string unless the function says
// otherwise.

#include <QString>

// Wewaran index: 0 eka wara .. 9 dasa wara.
enum class Wewaran { Eka, Dwi, Tri, Catur, Panca, Sad, Sapta, Asta, Sanga, Dasa };

QString dewasaDescription(int item);                 // " - " outside 0..193
QString wewaranDescription(int wewaran, int urip);   // " - " for undefined pairs
QString zodiakDescription(int zodiak);
QString wukuDescription(int wuku);
QString pangarasanDescription(int pangarasan);
QString lintangDescription(int lintang);
QString ingkelDescription(int ingkel);
QString jejepanDescription(int jejepan);
QString watekMadyaDescription(int watekMadya);
QString watekAlitDescription(int watekAlit);
QString rakamDescription(int rakam);
QString pancasudaDescription(int pancasuda);
QString otonanPancaWara(int urip);
QString otonanSaptaWara(int urip);
QString bayaOtonMantra();

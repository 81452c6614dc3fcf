#pragma once

#include <QString>

// How an otonan is called: "Buda Kliwon Dungulan", the birth's sapta wara
// and panca wara (by urip) and its wuku (0..29).
QString otonanName(int saptaWara, int pancaWara, int wuku);

#include "engine/dayattributes.h"

#include "engine/sddate.h"

#include <array>

namespace {

constexpr int Unset = SdDate::Unset;

// Sapta wara urip, in the order of the eka jala rsi columns.
enum SaptaUrip { Redite = 5, Soma = 4, Anggara = 3, Buda = 7, Wraspati = 8, Sukra = 6, Saniscara = 9 };

// A sapta wara urip (3..9) to a per-weekday value; 0 for anything else.
struct SaptaValue
{
    int urip;
    int pancasudaBase; // added to the panca wara urip
    int rakamNumber;   // Sukra 1 .. Wraspati 7
    int column;        // eka jala rsi column, Redite 0 .. Saniscara 6
};

// clang-format off
constexpr std::array<SaptaValue, 7> SaptaValues = {{
    {Redite,    6, 3, 0},
    {Soma,      4, 4, 1},
    {Anggara,   3, 5, 2},
    {Buda,      7, 6, 3},
    {Wraspati,  5, 7, 4},
    {Sukra,     7, 1, 5},
    {Saniscara, 8, 2, 6},
}};
// clang-format on

constexpr const SaptaValue *saptaValue(int urip)
{
    for (const SaptaValue &v : SaptaValues)
        if (v.urip == urip)
            return &v;
    return nullptr;
}

// Rakam numbers of the panca wara: Kliwon 1, Umanis 2, Paing 3, Pon 4, Wage 5.
constexpr int rakamPancaNumber(int urip)
{
    switch (urip) {
    case 8: return 1;
    case 5: return 2;
    case 9: return 3;
    case 7: return 4;
    case 4: return 5;
    default: return 0;
    }
}

// Last day of each month that still belongs to the sign of that month's
// first days; the sign after it is the next one (December wraps to 1).
constexpr std::array<int, 12> ZodiakBoundary = {20, 19, 20, 19, 20, 20, 21, 21, 21, 21, 20, 21};

// Eka jala rsi by wuku (rows) and sapta wara (Redite .. Saniscara).
// clang-format off
constexpr std::array<std::array<signed char, 7>, 30> EkaJalaRsiTable = {{
    {23,  7, 17,  7, 23, 23, 17},  //  0 Sinta
    { 9,  7, 13, 26, 24, 23, 20},  //  1 Landep
    {13,  7, 13, 25, 19,  5,  2},  //  2 Ukir
    {14, 26, 17, 20, 25, 22,  0},  //  3 Kulantir
    {10,  5, 15, 23,  7, 17, 23},  //  4 Tolu
    {17, 25,  4, 23,  2,  2,  2},  //  5 Gumbreg
    {12, 12,  4, 14, 12, 26, 26},  //  6 Wariga
    { 1, 23, 23, 15, 25, 15,  5},  //  7 Warigadean
    { 9, 25, 18, 25, 11, 15, 21},  //  8 Julungwangi
    {25, 25, 12,  0, 17, 13,  0},  //  9 Sungsang
    {15, 23, 12,  7, 16, 25, 18},  // 10 Dungulan
    {24, 12, 12,  5,  7,  5, 26},  // 11 Kuningan
    { 7,  5, 12,  7, 25,  2,  8},  // 12 Langkir
    {25, 25, 14, 15, 26,  7, 12},  // 13 Medangsia
    {20,  7,  5, 25, 25,  5, 13},  // 14 Pujut
    {25, 17, 13, 23,  5, 26, 20},  // 15 Pahang
    {25, 25, 23,  7, 18, 18, 17},  // 16 Krulut
    { 7, 17,  7,  4, 26, 17,  5},  // 17 Merakih
    { 9, 12, 12, 13, 25, 18, 18},  // 18 Tambir
    { 5,  2, 25, 25,  2, 25, 17},  // 19 Medangkungan
    {20, 14, 27, 23, 17,  8, 25},  // 20 Matal
    {17,  5, 17,  7,  6, 15, 18},  // 21 Uye
    {25,  2,  7, 13, 25, 20,  7},  // 22 Menail
    {15, 15, 23,  7,  8, 24,  2},  // 23 Prangbakat
    {12,  9, 24, 24, 17, 24, 20},  // 24 Bala
    { 7, 12, 12, 14, 18, 25, 20},  // 25 Ugu
    { 4, 18,  4, 20, 26, 12, 23},  // 26 Wayang
    {18, 17, 17, 25, 15,  2, 24},  // 27 Klawu
    { 3,  2, 23, 25, 18, 25, 20},  // 28 Dukut
    {14,  3,  2, 25,  7, 25, 17},  // 29 Watugunung
}};
// clang-format on

// A truncated remainder that is negative names nothing.
constexpr int nonNegativeOrUnset(int r)
{
    return r >= 0 ? r : Unset;
}

} // namespace

int ingkel(const SdDate &day)
{
    const QDate &pivot = day.pawukonPivot();
    if (!pivot.isValid() || !day.date().isValid())
        return Unset;
    // Weeks before the pivot count down from 5, hence floor division.
    const int n = int(pivot.daysTo(day.date()));
    return floorMod(floorDiv(n, 7), 6);
}

int jejepan(const SdDate &day)
{
    return nonNegativeOrUnset(day.pawukonDay() % 6);
}

int lintang(const SdDate &day)
{
    const int r = day.pawukonDay() % 35;
    if (r < 0)
        return Unset;
    return r == 0 ? 34 : r - 1;
}

int watekMadya(const SdDate &day)
{
    return nonNegativeOrUnset(day.urip() % 5);
}

int watekAlit(const SdDate &day)
{
    return nonNegativeOrUnset(day.urip() % 4);
}

int pangarasan(const SdDate &day)
{
    return nonNegativeOrUnset(day.urip() % 10);
}

int pancasuda(const SdDate &day)
{
    const SaptaValue *s = saptaValue(day.saptaWara());
    const int a = s ? s->pancasudaBase : 0;
    return nonNegativeOrUnset((a + day.pancaWara()) % 7);
}

int rakam(const SdDate &day)
{
    const SaptaValue *s = saptaValue(day.saptaWara());
    const int k = s ? s->rakamNumber : 0;
    return (k + rakamPancaNumber(day.pancaWara())) % 6;
}

int zodiak(const SdDate &day)
{
    const QDate date = day.date();
    const int month = date.month();
    if (month < 1 || month > 12)
        return Unset;
    if (date.day() <= ZodiakBoundary[month - 1])
        return month;
    return month % 12 + 1;
}

int ekaJalaRsi(const SdDate &day)
{
    const SaptaValue *s = saptaValue(day.saptaWara());
    const int w = day.wuku();
    if (!s || w < 0 || w >= int(EkaJalaRsiTable.size()))
        return Unset;
    return EkaJalaRsiTable[w][s->column];
}

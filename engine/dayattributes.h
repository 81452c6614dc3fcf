#pragma once

// The traditional attributes of a day that the detail page prints beside the
// wewaran. Each is a pure function of one SdDate and yields a small index into
// the matching name table (ingkelName(), lintangName(), ...); -1 where the
// day's inputs give none.

class SdDate;

// Floor division and a non-negative remainder, for the one rule (ingkel) that
// counts whole weeks before the pivot downwards; every other rule uses C++'s
// truncated % on purpose.
constexpr int floorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr int floorMod(int a, int b)
{
    return a - floorDiv(a, b) * b;
}

static_assert(floorDiv(-1, 7) == -1);
static_assert(floorDiv(-7, 7) == -1);
static_assert(floorDiv(-8, 7) == -2);
static_assert(floorDiv(0, 7) == 0);
static_assert(floorDiv(6, 7) == 0);
static_assert(floorDiv(7, 7) == 1);
static_assert(floorMod(-1, 6) == 5);
static_assert(floorMod(-6, 6) == 0);
static_assert(floorMod(13, 6) == 1);

// The urip total (sapta + panca wara, 7..18) is SdDate::urip().
int ingkel(const SdDate &day);      // 0..5; -1 without a Pawukon pivot
int jejepan(const SdDate &day);     // 0..5
int lintang(const SdDate &day);     // 0..34
int watekMadya(const SdDate &day);  // 0..4
int watekAlit(const SdDate &day);   // 0..3
int pangarasan(const SdDate &day);  // 0..9
int pancasuda(const SdDate &day);   // 0..6
int rakam(const SdDate &day);       // 0..5
int zodiak(const SdDate &day);      // 1..12, 1 = Capricorn
int ekaJalaRsi(const SdDate &day);  // 0..27

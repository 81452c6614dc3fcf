#include "events/padewasan.h"

#include "engine/dayattributes.h"
#include "texts/dewasaactivities.h"
#include "texts/names.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// What a rule looks at. The wewaran are urip codes as the engine gives
// them (Redite 5, Soma 4, Anggara 3, Buda 7, Wraspati 8, Sukra 6,
// Saniscara 9; Umanis 5, Paing 9, Pon 7, Wage 4, Kliwon 8; Beteng 4,
// Kajeng 7, Pasah 9; Tulus 6, Dadi 18), wuku 0 = Sinta, sasih 1 = Kasa.
enum class Kind {
    SaptaWara,  // a
    SaptaPanca, // a and panca wara b
    TriWara,    // a
    SangaWara,  // a
    UripRun,    // the day's urip (sapta + panca) is a, in a run of three such days
    WatekMadya, // a (Watu = 2)
    Wuku,       // a
    Ingkel,     // a (Wong = 0, Taru = 4, Buku = 5)
    PawukonSpan, // Pawukon days a..b
    PawukonDay, // Pawukon day a, from pawukonDay()
    Item,       // dewasa item a holds
    Sasih,      // a, leap months as the month they repeat
    Penanggal,  // penanggal a (0: any of 1..14)
    Panglong,   // panglong a (0: any of 1..14)
    Purnama,
    Tilem,
    Otherwise,  // no other row of the activity speaks of this factor for the day
};

enum class Weight { Best, Good, Neutral, Bad, Heavy, Forbid };

struct Rule
{
    const char *activity; // dewasaActivityId()
    PadewasanFactor factor;
    Kind kind;
    int a;
    int b;
    Weight weight;
    const char *reason;
};

using F = PadewasanFactor;
using K = Kind;
using W = Weight;

// Galungan (Buda Kliwon Dungulan) is Pawukon day 74, Pegatwakan (Buda
// Kliwon Pahang) day 109.
constexpr int Galungan = 74;
constexpr int Pegatwakan = 109;

constexpr int saptaIndex(int urip)
{
    return urip == 5 ? 0 : urip == 4 ? 1 : urip == 3 ? 2 : urip == 7 ? 3 : urip == 8 ? 4 : urip == 6 ? 5 : 6;
}

// Pawukon day 1 is Redite Paing Sinta; day n % 5 gives the panca wara
// (0 Umanis, 1 Paing, 2 Pon, 3 Wage, 4 Kliwon).
constexpr int pancaIndex(int urip)
{
    return urip == 5 ? 0 : urip == 9 ? 1 : urip == 7 ? 2 : urip == 4 ? 3 : 4;
}

// The one Pawukon day of a sapta wara, panca wara and wuku, as the texts
// name a day; a triple that never meets stops the build.
constexpr int pawukonDay(int saptaUrip, int pancaUrip, int wuku)
{
    const int day = wuku * 7 + saptaIndex(saptaUrip) + 1;
    return day % 5 == pancaIndex(pancaUrip) ? day : throw "no such day in the Pawukon";
}

// Sources, named in each row:
//  [RD] "Dewasa Ayu Nganten", rakussekali.blogspot.com (2019): Soma, Buda,
//       Wraspati, Sukra only; the order wewaran < wuku < penanggal < sasih
//       < dauh.
//  [GM] I Gede Marayana, wariga practitioner and almanac compiler
//       (balisaja.com 2008; Bali Express 2021): Katiga, Kapat, Kalima,
//       Kapitu, Kadasa good, Kadasa best; panglong and Was Panganten mended
//       with banten pamarisudha or caru dewasa.
//  [WS] wayansuyasa-webblog (2012): Kasa and Karo ala for weddings;
//       penanggal 1 and 10 best, panglong bad.
//  [LP] lontar Dewasa Pawarangan Anut Sasih (tatkala.co 2020): avoid Sadha.
//  [IT] IDN Times Bali, "Hari yang Tidak Baik untuk Pernikahan Bali":
//       Rangda Tiga, Uncal Balung (Galungan to Buda Kliwon Pahang), Ingkel
//       Wong. Others start Nguncal Balung at Buda Pon Sungsang (balisaja.com
//       2013, I Ketut Wiana, PHDI); we keep Galungan..Buda Kliwon Pahang.
//  [ID] info-denpasar.biz.id: in Nguncal Balung tawur, melasti, weddings,
//       melaspas, tooth filing and building a pura wait.
//  [KP] IB Putra Manik Aryana (Unhi), kabarportal.com: weddings on
//       penanggal days.
//  [PD] paduarsana.com (2012), after PHDI's rule for Pitra Yadnya: avoid
//       Semut Sedulur (three days of urip 13) and Kala Gotongan (urip 14).
//  [PY] Pitra Yadnya dewasa as the almanacs print it: no ngaben on Pasah,
//       Anggara Kasih, Buda Wage, Buda Kliwon, Tumpek, purnama or tilem.
//       No published page for these was found; the rows stay until one is.
//  [RB] Ida Rsi Bhujangga Waisnawa Putra Sara Shri Satya Jyoti, Tribun Bali
//       26 July 2021 ("Pedewasaan Ngaben"): Kasa, Karo, Katiga are the good
//       months for ngaben.
//  [PM] Ida Pedanda Gede Bang Buruan Manuaba, Tribun Bali 16 Oct 2020: no
//       ngaben until Buda Kliwon Pegat Uwakan (Pahang) is past; he counts
//       from Sugihan Jawa, we keep Galungan as [IT] does.
//  [BE] Titra Gunawijaya, Bali Express 2021, "Perhatikan Padewasan
//       Pembangunan Rumah": ngeruwak, nguwangun and melaspas on Beteng,
//       Soma, Buda, Wraspati, Sukra, Tulus, Dadi in Kasa, Katiga, Kapat,
//       Kadasa; nasarin on watek Watu in Kasa, Katiga, Kapat, Kalima, Kanem.
//  [IK] the ingkel of the wariga: Wong forbids rites of people, Taru the
//       planting of trees, Buku of plants with segments.
//  [PA] Pendidikan Agama Hindu dan Budi Pekerti, Kelas X (Kemdikbud, the
//       school book, p. 108): the sapta wara-panca wara-wuku days good for
//       planting rice, and the days banned for planting. Its seventh ban,
//       "Wraspati Pon Tambir", names no day (Wraspati Tambir is Paing; both
//       Redite and Sukra Tambir are Pon), so it is left out.
//  [TN] "Hari Baik Bercocok Tanam", rimaantari03.blogspot.com (2017), the
//       sapta wara list the same book asks for: each weekday its crop,
//       Saniscara for fences. Its "no start of field work on Redite or
//       Kajeng" is about opening the season, not planting, and is left out.
// clang-format off
constexpr Rule Rules[] = {
    {"pawiwahan", F::Wewaran, K::SaptaWara, 4, 0, W::Good, "Soma: bertemu kebahagiaan"}, // [RD]
    {"pawiwahan", F::Wewaran, K::SaptaWara, 7, 0, W::Good, "Buda: baik untuk nganten"}, // [RD]
    {"pawiwahan", F::Wewaran, K::SaptaWara, 8, 0, W::Good, "Wraspati: kinasihaning jana"}, // [RD]
    {"pawiwahan", F::Wewaran, K::SaptaWara, 6, 0, W::Good, "Sukra: berbahagia"}, // [RD]
    {"pawiwahan", F::Wewaran, K::SaptaWara, 5, 0, W::Bad, "Redite tidak baik untuk nganten"}, // [RD]
    {"pawiwahan", F::Wewaran, K::SaptaWara, 3, 0, W::Heavy, "Anggara sangat tidak baik untuk nganten"}, // [RD]
    {"pawiwahan", F::Wewaran, K::SaptaWara, 9, 0, W::Heavy, "Saniscara sangat tidak baik untuk nganten"}, // [RD]
    {"pawiwahan", F::Pawukon, K::Wuku, 6, 0, W::Forbid, "Rangda Tiga (wuku Wariga)"}, // [IT]
    {"pawiwahan", F::Pawukon, K::Wuku, 7, 0, W::Forbid, "Rangda Tiga (wuku Warigadean)"}, // [IT]
    {"pawiwahan", F::Pawukon, K::Wuku, 14, 0, W::Forbid, "Rangda Tiga (wuku Pujut)"}, // [IT]
    {"pawiwahan", F::Pawukon, K::Wuku, 15, 0, W::Forbid, "Rangda Tiga (wuku Pahang)"}, // [IT]
    {"pawiwahan", F::Pawukon, K::Wuku, 22, 0, W::Forbid, "Rangda Tiga (wuku Menail)"}, // [IT]
    {"pawiwahan", F::Pawukon, K::Wuku, 23, 0, W::Forbid, "Rangda Tiga (wuku Prangbakat)"}, // [IT]
    {"pawiwahan", F::Pawukon, K::Wuku, 26, 0, W::Forbid, "Wuku Wayang: cemer"}, // no published page found that bars weddings in the whole wuku; nearest: Tribun Bali 8 Jan 2021 (Kala Pati Tattwa, Kala hunts all week) and 30 Dec 2018 (Carik Walangati falls in Wayang)
    {"pawiwahan", F::Pawukon, K::Ingkel, 0, 0, W::Forbid, "Ingkel Wong"}, // [IT]
    {"pawiwahan", F::Pawukon, K::PawukonSpan, Galungan, Pegatwakan, W::Forbid, "Nguncal Balung"}, // [IT]
    {"pawiwahan", F::Pawukon, K::Item, 191, 0, W::Bad, "Was Panganten"}, // [GM]: mended with caru dewasa
    {"pawiwahan", F::Tanggal, K::Penanggal, 1, 0, W::Best, "Penanggal 1: terbaik untuk nganten"}, // [WS]
    {"pawiwahan", F::Tanggal, K::Penanggal, 2, 0, W::Best, "Penanggal 2: terbaik untuk nganten"}, // [RD]
    {"pawiwahan", F::Tanggal, K::Penanggal, 3, 0, W::Best, "Penanggal 3: terbaik untuk nganten"}, // [RD]
    {"pawiwahan", F::Tanggal, K::Penanggal, 5, 0, W::Best, "Penanggal 5: terbaik untuk nganten"}, // [RD]
    {"pawiwahan", F::Tanggal, K::Penanggal, 7, 0, W::Best, "Penanggal 7: terbaik untuk nganten"}, // [RD]
    {"pawiwahan", F::Tanggal, K::Penanggal, 10, 0, W::Best, "Penanggal 10: terbaik untuk nganten"}, // [WS]
    {"pawiwahan", F::Tanggal, K::Penanggal, 13, 0, W::Best, "Penanggal 13: terbaik untuk nganten"}, // [RD]
    {"pawiwahan", F::Tanggal, K::Penanggal, 0, 0, W::Good, "Penanggal: bulan menuju terang"}, // [KP]
    {"pawiwahan", F::Tanggal, K::Panglong, 0, 0, W::Bad, "Panglong: bulan menuju gelap"}, // [WS]; [GM] mends it
    {"pawiwahan", F::Tanggal, K::Purnama, 0, 0, W::Heavy, "Purnama dihindari untuk nganten"}, // [RD]
    {"pawiwahan", F::Tanggal, K::Tilem, 0, 0, W::Heavy, "Tilem dihindari untuk nganten"}, // [RD]
    {"pawiwahan", F::Sasih, K::Sasih, 10, 0, W::Best, "Kadasa: sukawinaya, sasih terbaik"}, // [GM]
    {"pawiwahan", F::Sasih, K::Sasih, 3, 0, W::Good, "Katiga: bala putra"}, // [GM]
    {"pawiwahan", F::Sasih, K::Sasih, 4, 0, W::Good, "Kapat: sugih rendah"}, // [GM]
    {"pawiwahan", F::Sasih, K::Sasih, 5, 0, W::Good, "Kalima: kasidhanan amertha"}, // [GM]; [LP] calls it lesser, we follow [GM]
    {"pawiwahan", F::Sasih, K::Sasih, 7, 0, W::Good, "Kapitu: rahayu dirgayusa"}, // [GM]
    {"pawiwahan", F::Sasih, K::Sasih, 1, 0, W::Forbid, "Kasa: ala untuk nganten"}, // [WS]
    {"pawiwahan", F::Sasih, K::Sasih, 2, 0, W::Forbid, "Karo: ala, sengsara"}, // [WS]
    {"pawiwahan", F::Sasih, K::Sasih, 13, 0, W::Forbid, "Sadha: kasambet dening buta yaksa"}, // [LP]
    {"pawiwahan", F::Sasih, K::Sasih, 11, 0, W::Heavy, "Jiyestha: dihindari untuk nganten"}, // outside [GM]'s five, kept bad but not forbidden
    {"pawiwahan", F::Sasih, K::Sasih, 6, 0, W::Neutral, "Kanem: diperdebatkan"}, // [GM] leaves it out, [LP] names it; we judge neither way
    {"pawiwahan", F::Sasih, K::Otherwise, 0, 0, W::Bad, "bukan sasih nganten"}, // [GM]: Kawolu, Kasanga offer no wedding day (2021)
    {"pitra-yadnya", F::Wewaran, K::TriWara, 9, 0, W::Heavy, "Pasah: tidak baik untuk ngaben"}, // [PY]
    {"pitra-yadnya", F::Wewaran, K::SaptaPanca, 3, 8, W::Heavy, "Anggara Kasih: tidak baik untuk ngaben"}, // [PY]
    {"pitra-yadnya", F::Wewaran, K::SaptaPanca, 7, 4, W::Heavy, "Buda Wage: tidak baik untuk ngaben"}, // [PY]
    {"pitra-yadnya", F::Wewaran, K::SaptaPanca, 7, 8, W::Heavy, "Buda Kliwon: tidak baik untuk ngaben"}, // [PY]
    {"pitra-yadnya", F::Wewaran, K::SaptaPanca, 9, 8, W::Heavy, "Tumpek: tidak baik untuk ngaben"}, // [PY]
    {"pitra-yadnya", F::Wewaran, K::UripRun, 13, 0, W::Heavy, "Semut Sedulur: kematian beriringan"}, // [PD]
    {"pitra-yadnya", F::Wewaran, K::UripRun, 14, 0, W::Heavy, "Kala Gotongan: kematian berturut-turut"}, // [PD]
    {"pitra-yadnya", F::Pawukon, K::PawukonSpan, Galungan, Pegatwakan, W::Forbid, "Nguncal Balung"}, // [IT], [ID], [PM]
    {"pitra-yadnya", F::Tanggal, K::Purnama, 0, 0, W::Heavy, "Purnama: tidak baik untuk ngaben"}, // [PY]
    {"pitra-yadnya", F::Tanggal, K::Tilem, 0, 0, W::Heavy, "Tilem: tidak baik untuk ngaben"}, // [PY]
    {"pitra-yadnya", F::Sasih, K::Sasih, 1, 0, W::Good, "Kasa: baik untuk ngaben"}, // [RB]
    {"pitra-yadnya", F::Sasih, K::Sasih, 2, 0, W::Good, "Karo: baik untuk ngaben"}, // [RB]
    {"pitra-yadnya", F::Sasih, K::Sasih, 3, 0, W::Good, "Katiga: baik untuk ngaben"}, // [RB]
    {"membangun-rumah", F::Wewaran, K::TriWara, 4, 0, W::Good, "Beteng: baik untuk ngeruwak dan nguwangun"}, // [BE]
    {"membangun-rumah", F::Wewaran, K::SaptaWara, 4, 0, W::Good, "Soma: baik untuk membangun"}, // [BE]
    {"membangun-rumah", F::Wewaran, K::SaptaWara, 7, 0, W::Good, "Buda: baik untuk membangun"}, // [BE]
    {"membangun-rumah", F::Wewaran, K::SaptaWara, 8, 0, W::Good, "Wraspati: baik untuk membangun"}, // [BE]
    {"membangun-rumah", F::Wewaran, K::SaptaWara, 6, 0, W::Good, "Sukra: baik untuk membangun"}, // [BE]
    {"membangun-rumah", F::Wewaran, K::SangaWara, 6, 0, W::Good, "Tulus: baik untuk membangun"}, // [BE]
    {"membangun-rumah", F::Wewaran, K::SangaWara, 18, 0, W::Good, "Dadi: baik untuk membangun"}, // [BE]
    {"membangun-rumah", F::Wewaran, K::WatekMadya, 2, 0, W::Good, "Watek Watu: baik untuk nasarin (fondasi)"}, // [BE]
    {"membangun-rumah", F::Sasih, K::Sasih, 1, 0, W::Good, "Kasa: baik untuk ngeruwak dan nasarin"}, // [BE]
    {"membangun-rumah", F::Sasih, K::Sasih, 3, 0, W::Good, "Katiga: baik untuk ngeruwak dan nasarin"}, // [BE]
    {"membangun-rumah", F::Sasih, K::Sasih, 4, 0, W::Good, "Kapat: baik untuk ngeruwak dan nasarin"}, // [BE]
    {"membangun-rumah", F::Sasih, K::Sasih, 10, 0, W::Good, "Kadasa: baik untuk ngeruwak"}, // [BE]
    {"membangun-rumah", F::Sasih, K::Sasih, 5, 0, W::Good, "Kalima: baik untuk nasarin"}, // [BE]
    {"membangun-rumah", F::Sasih, K::Sasih, 6, 0, W::Good, "Kanem: baik untuk nasarin"}, // [BE]
    {"membangun-rumah", F::Sasih, K::Otherwise, 0, 0, W::Bad, "bukan sasih untuk membangun"}, // [BE] names the months that suit
    {"membangun-rumah", F::Wewaran, K::Otherwise, 0, 0, W::Bad, "tidak ada wewaran baik untuk membangun"}, // [BE]
    {"melaspas", F::Wewaran, K::TriWara, 4, 0, W::Good, "Beteng: baik untuk melaspas"}, // [BE]
    {"melaspas", F::Wewaran, K::SaptaWara, 4, 0, W::Good, "Soma: baik untuk melaspas"}, // [BE]
    {"melaspas", F::Wewaran, K::SaptaWara, 7, 0, W::Good, "Buda: baik untuk melaspas"}, // [BE]
    {"melaspas", F::Wewaran, K::SaptaWara, 8, 0, W::Good, "Wraspati: baik untuk melaspas"}, // [BE]
    {"melaspas", F::Wewaran, K::SaptaWara, 6, 0, W::Good, "Sukra: baik untuk melaspas"}, // [BE]
    {"melaspas", F::Wewaran, K::SangaWara, 6, 0, W::Good, "Tulus: baik untuk melaspas"}, // [BE]
    {"melaspas", F::Wewaran, K::SangaWara, 18, 0, W::Good, "Dadi: baik untuk melaspas"}, // [BE]
    {"melaspas", F::Pawukon, K::PawukonSpan, Galungan, Pegatwakan, W::Forbid, "Nguncal Balung"}, // [ID]
    {"melaspas", F::Sasih, K::Sasih, 1, 0, W::Good, "Kasa: baik untuk melaspas"}, // [BE]
    {"melaspas", F::Sasih, K::Sasih, 3, 0, W::Good, "Katiga: baik untuk melaspas"}, // [BE]
    {"melaspas", F::Sasih, K::Sasih, 4, 0, W::Good, "Kapat: baik untuk melaspas"}, // [BE]
    {"melaspas", F::Sasih, K::Sasih, 10, 0, W::Good, "Kadasa: baik untuk melaspas"}, // [BE]
    {"melaspas", F::Sasih, K::Otherwise, 0, 0, W::Bad, "bukan sasih untuk melaspas"}, // [BE]
    {"melaspas", F::Wewaran, K::Otherwise, 0, 0, W::Bad, "tidak ada wewaran baik untuk melaspas"}, // [BE]
    {"dewa-yadnya", F::Pawukon, K::PawukonSpan, Galungan, Pegatwakan, W::Forbid, "Nguncal Balung"}, // [ID]: building a pura waits
    {"manusa-yadnya", F::Pawukon, K::Ingkel, 0, 0, W::Forbid, "Ingkel Wong"}, // [IT], [IK]
    {"manusa-yadnya", F::Pawukon, K::Item, 166, 0, W::Forbid, "Salah Wadi"}, // the item's own text
    {"manusa-yadnya", F::Pawukon, K::PawukonSpan, Galungan, Pegatwakan, W::Forbid, "Nguncal Balung"}, // [ID]: tooth filing waits
    {"bhuta-yadnya", F::Pawukon, K::PawukonSpan, Galungan, Pegatwakan, W::Forbid, "Nguncal Balung"}, // [ID]: tawur waits
    {"bercocok-tanam", F::Pawukon, K::Ingkel, 4, 0, W::Bad, "Ingkel Taru: jangan menanam pohon"}, // [IK]
    {"bercocok-tanam", F::Pawukon, K::Ingkel, 5, 0, W::Bad, "Ingkel Buku: jangan menanam tanaman beruas"}, // [IK]
    {"bercocok-tanam", F::Wewaran, K::SaptaWara, 5, 0, W::Good, "Redite: menanam tanaman beruas"}, // [TN]
    {"bercocok-tanam", F::Wewaran, K::SaptaWara, 4, 0, W::Good, "Soma: menanam umbi-umbian"}, // [TN]
    {"bercocok-tanam", F::Wewaran, K::SaptaWara, 3, 0, W::Good, "Anggara: menanam tanaman yang diambil daunnya"}, // [TN]
    {"bercocok-tanam", F::Wewaran, K::SaptaWara, 7, 0, W::Good, "Buda: menanam bunga"}, // [TN]
    {"bercocok-tanam", F::Wewaran, K::SaptaWara, 8, 0, W::Good, "Wraspati: menanam biji-bijian"}, // [TN]
    {"bercocok-tanam", F::Wewaran, K::SaptaWara, 6, 0, W::Good, "Sukra: menanam buah-buahan"}, // [TN]
    {"bercocok-tanam", F::Wewaran, K::SaptaWara, 9, 0, W::Neutral, "Saniscara: membuat pagar turus"}, // [TN]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(5, 5, 17), 0, W::Best, "Redite Umanis Merakih: hari baik menanam padi"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(4, 5, 4), 0, W::Best, "Soma Umanis Tolu: hari baik menanam padi"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(3, 5, 21), 0, W::Best, "Anggara Umanis Uye: hari baik menanam padi"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(7, 5, 8), 0, W::Best, "Buda Umanis Julungwangi: hari baik menanam padi"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(8, 5, 25), 0, W::Best, "Wraspati Umanis Ugu: hari baik menanam padi"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(6, 5, 12), 0, W::Best, "Sukra Umanis Langkir: hari baik menanam padi"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(9, 5, 29), 0, W::Best, "Saniscara Umanis Watugunung: hari baik menanam padi"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(8, 7, 1), 0, W::Forbid, "Wraspati Pon Landep: pantangan menanam"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(5, 7, 8), 0, W::Forbid, "Redite Pon Julungwangi: pantangan menanam"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(4, 7, 10), 0, W::Forbid, "Soma Pon Dungulan: pantangan menanam"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(3, 7, 12), 0, W::Forbid, "Anggara Pon Langkir: pantangan menanam"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(7, 7, 14), 0, W::Forbid, "Buda Pon Pujut: pantangan menanam"}, // [PA]
    {"bercocok-tanam", F::Pawukon, K::PawukonDay, pawukonDay(8, 7, 16), 0, W::Forbid, "Wraspati Pon Krulut: pantangan menanam"}, // [PA]
};
// clang-format on

// The weights of the factors in the practitioners' order [RD]; the
// dewasa items weigh as little as the wewaran.
constexpr std::array<int, PadewasanFactorCount> FactorWeight = {1, 2, 3, 4, 1};

int baseSasih(int code)
{
    if (code == 12)
        return 11; // Mala Jiyestha
    if (code == 14)
        return 13; // Mala Sadha
    return code > 20 ? code - 20 : code; // Nampi ...
}

int uripAt(const SdDate &day, int offset)
{
    const int saptaWara = SdDate::saptaWaraOfWeekday(day.date().addDays(offset).dayOfWeek());
    const int pancaWara = SdDate::pancaWaraOf(SdDate::pawukonDayAt(day.pawukonDay() - 1 + offset));
    return saptaWara + pancaWara;
}

// The day lies in a run of three days in a row whose urip is `urip`.
bool inUripRun(const SdDate &day, int urip)
{
    if (day.urip() != urip)
        return false;
    for (int start = -2; start <= 0; ++start) {
        if (uripAt(day, start) == urip && uripAt(day, start + 1) == urip && uripAt(day, start + 2) == urip)
            return true;
    }
    return false;
}

bool tanggalIs(const SdDate &day, bool penanggal, int number)
{
    if (day.isPenanggal() != penanggal || day.sasihDay() == 15)
        return false;
    return number == 0 || day.sasihDay() == number;
}

bool holds(const Rule &rule, const SdDate &day, const QList<int> &items)
{
    switch (rule.kind) {
    case Kind::SaptaWara: return day.saptaWara() == rule.a;
    case Kind::SaptaPanca: return day.saptaWara() == rule.a && day.pancaWara() == rule.b;
    case Kind::TriWara: return day.triWara() == rule.a;
    case Kind::SangaWara: return day.sangaWara() == rule.a;
    case Kind::UripRun: return inUripRun(day, rule.a);
    case Kind::WatekMadya: return watekMadya(day) == rule.a;
    case Kind::Wuku: return day.wuku() == rule.a;
    case Kind::Ingkel: return ingkel(day) == rule.a;
    case Kind::PawukonSpan: return day.pawukonDay() >= rule.a && day.pawukonDay() <= rule.b;
    case Kind::PawukonDay: return day.pawukonDay() == rule.a;
    case Kind::Item: return items.contains(rule.a);
    case Kind::Sasih: return baseSasih(day.sasihMonth()) == rule.a;
    case Kind::Penanggal: return tanggalIs(day, true, rule.a);
    case Kind::Panglong: return tanggalIs(day, false, rule.a);
    case Kind::Purnama: return day.isPurnama();
    case Kind::Tilem: return day.isTilem();
    case Kind::Otherwise: return false; // judgeFactor() decides
    }
    return false;
}

bool isBad(Weight weight) { return weight == Weight::Bad || weight == Weight::Heavy || weight == Weight::Forbid; }

QString factorValue(PadewasanFactor factor, const SdDate &day)
{
    switch (factor) {
    case PadewasanFactor::Wewaran:
        return QStringLiteral("%1 %2, %3, %4 (urip %5)")
            .arg(saptaWaraName(day.saptaWara()), pancaWaraName(day.pancaWara()), triWaraName(day.triWara()),
                 sangaWaraName(day.sangaWara()))
            .arg(day.urip());
    case PadewasanFactor::Pawukon:
        return QStringLiteral("Wuku %1, Ingkel %2").arg(wukuName(day.wuku()), ingkelName(ingkel(day)));
    case PadewasanFactor::Tanggal:
        if (day.isPurnama())
            return QStringLiteral("Purnama");
        if (day.isTilem())
            return QStringLiteral("Tilem");
        return QStringLiteral("%1 %2").arg(day.isPenanggal() ? QStringLiteral("Penanggal") : QStringLiteral("Panglong"))
            .arg(day.sasihDay());
    case PadewasanFactor::Sasih:
        return sasihName(day.sasihMonth());
    case PadewasanFactor::Dewasa:
        break;
    }
    return QString();
}

// One factor by the activity's rows: bad when any bad row holds, good when
// only good rows hold, neutral when no row speaks.
FactorJudgement judgeFactor(const QString &activity, PadewasanFactor factor, const SdDate &day,
                            const QList<int> &items, int &score)
{
    FactorJudgement result;
    result.factor = factor;
    result.value = factorValue(factor, day);
    QStringList goodReasons, badReasons;
    bool best = false;
    bool spoken = false;
    const auto take = [&](const Rule &rule) {
        spoken = true;
        if (isBad(rule.weight)) {
            badReasons << QString::fromUtf8(rule.reason);
            result.forbidding = result.forbidding || rule.weight == Weight::Forbid;
            result.heavy = result.heavy || rule.weight == Weight::Heavy;
        } else if (rule.weight != Weight::Neutral) {
            goodReasons << QString::fromUtf8(rule.reason);
            best = best || rule.weight == Weight::Best;
        }
    };
    for (const Rule &rule : Rules) {
        if (rule.factor == factor && rule.kind != Kind::Otherwise && activity == QLatin1String(rule.activity)
            && holds(rule, day, items))
            take(rule);
    }
    for (const Rule &rule : Rules) {
        if (!spoken && rule.factor == factor && rule.kind == Kind::Otherwise && activity == QLatin1String(rule.activity))
            take(rule);
    }
    const int weight = FactorWeight[std::size_t(factor)];
    if (!badReasons.isEmpty()) {
        result.judgement = Judgement::Bad;
        result.reason = badReasons.join(QStringLiteral("; "));
        score -= result.forbidding ? 3 * weight : result.heavy ? 2 * weight : weight;
    } else if (!goodReasons.isEmpty()) {
        result.judgement = Judgement::Good;
        // A "best" row speaks for the factor; the plain good ones add nothing.
        result.reason = best ? goodReasons.first() : goodReasons.join(QStringLiteral("; "));
        score += best ? 2 * weight : weight;
    }
    return result;
}

// The dewasa items: good or bad as the good or the bad ones outnumber.
FactorJudgement judgeItems(const PadewasanVerdict &verdict, int &score)
{
    FactorJudgement result;
    result.factor = PadewasanFactor::Dewasa;
    result.value = QStringLiteral("%1 baik, %2 tidak baik").arg(verdict.good.size()).arg(verdict.bad.size());
    const int weight = FactorWeight[std::size_t(PadewasanFactor::Dewasa)];
    QStringList names;
    if (verdict.bad.size() > verdict.good.size()) {
        result.judgement = Judgement::Bad;
        for (int item : verdict.bad)
            names << dewasaName(item);
        score -= weight;
    } else if (verdict.good.size() > verdict.bad.size()) {
        result.judgement = Judgement::Good;
        for (int item : verdict.good)
            names << dewasaName(item);
        score += weight;
    }
    result.reason = names.join(QStringLiteral(", "));
    return result;
}

// The best score the activity's rows allow: each factor's best row, and
// the items.
int bestScore(const QString &activity)
{
    std::array<int, PadewasanFactorCount> best = {0, 0, 0, 0, FactorWeight[std::size_t(PadewasanFactor::Dewasa)]};
    for (const Rule &rule : Rules) {
        if (activity != QLatin1String(rule.activity) || isBad(rule.weight))
            continue;
        const int weight = FactorWeight[std::size_t(rule.factor)];
        int &b = best[std::size_t(rule.factor)];
        b = std::max(b, rule.weight == Weight::Best ? 2 * weight : weight);
    }
    int sum = 0;
    for (int b : best)
        sum += b;
    return sum;
}

} // namespace

bool hasPadewasanRules(int activity)
{
    const QString id = dewasaActivityId(activity);
    for (const Rule &rule : Rules) {
        if (id == QLatin1String(rule.activity))
            return true;
    }
    return false;
}

PadewasanVerdict judgePadewasan(int activity, const SdDate &day, const QList<int> &items)
{
    PadewasanVerdict verdict;
    const QList<int> goodItems = dewasaActivityItems(activity, DewasaTie::Good);
    const QList<int> badItems = dewasaActivityItems(activity, DewasaTie::Bad);
    for (int item : items) {
        if (goodItems.contains(item))
            verdict.good.append(item);
        if (badItems.contains(item))
            verdict.bad.append(item);
    }
    const QString id = dewasaActivityId(activity);
    for (PadewasanFactor factor : {F::Wewaran, F::Pawukon, F::Tanggal, F::Sasih})
        verdict.factors.append(judgeFactor(id, factor, day, items, verdict.score));
    verdict.factors.append(judgeItems(verdict, verdict.score));
    // Half the best the activity allows; an activity judged by its items
    // alone needs more good items than bad.
    verdict.threshold = std::max(1, (bestScore(id) + 1) / 2);
    for (const FactorJudgement &f : verdict.factors) {
        if (f.forbidding)
            verdict.verdict = Verdict::Ala;
        else if (f.judgement == Judgement::Bad && verdict.verdict == Verdict::Ayu)
            verdict.verdict = Verdict::Madya;
    }
    return verdict;
}

bool PadewasanVerdict::isRecommended() const
{
    if (verdict == Verdict::Ayu)
        return score > 0;
    if (verdict == Verdict::Ala || score < threshold)
        return false;
    for (const FactorJudgement &f : factors) {
        if (f.judgement == Judgement::Bad && f.heavy)
            return false;
    }
    return true;
}

QStringList PadewasanVerdict::faults() const
{
    QStringList list;
    for (const FactorJudgement &f : factors) {
        if (f.judgement == Judgement::Bad)
            list << QStringLiteral("%1: %2").arg(factorName(f.factor), f.reason.isEmpty() ? f.value : f.reason);
    }
    return list;
}

QString factorName(PadewasanFactor factor)
{
    static const char *const Names[] = {"Wewaran", "Pawukon", "Tanggal", "Sasih", "Dewasa"};
    return QString::fromLatin1(Names[int(factor)]);
}

QString factorId(PadewasanFactor factor)
{
    static const char *const Ids[] = {"wewaran", "pawukon", "tanggal", "sasih", "dewasa"};
    return QString::fromLatin1(Ids[int(factor)]);
}

QString judgementId(Judgement judgement)
{
    static const char *const Ids[] = {"good", "neutral", "bad"};
    return QString::fromLatin1(Ids[int(judgement)]);
}

QString verdictId(Verdict verdict)
{
    static const char *const Ids[] = {"ayu", "madya", "ala"};
    return QString::fromLatin1(Ids[int(verdict)]);
}

QString verdictName(Verdict verdict)
{
    static const char *const Names[] = {"Ayu", "Madya", "Ala"};
    return QString::fromLatin1(Names[int(verdict)]);
}

QString factorLine(const FactorJudgement &judgement)
{
    if (judgement.reason.isEmpty())
        return judgement.value;
    // "Penanggal 1: terbaik ..." already names the value.
    if (judgement.reason.startsWith(judgement.value))
        return judgement.reason;
    return QStringLiteral("%1 \u2014 %2").arg(judgement.value, judgement.reason);
}

QString remedyText()
{
    return QStringLiteral("dapat disempurnakan dengan banten pamarisudha atau caru dewasa");
}

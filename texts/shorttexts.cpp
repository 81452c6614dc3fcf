// The short character and advice texts that the day detail page shows as
// tool tips of its attribute labels. They are shown as rich text, hence the
// "<br>" breaks.

#include "texts/descriptions.h"

#include <QtGlobal>

#include <cstddef>
#include <iterator>

namespace {

// Text at `index`, or an empty string outside the table.
template <std::size_t N>
QString textAt(const char *const (&texts)[N], int index)
{
    // A negative index fails the first test and is never used as a subscript. The casts to qint64
    // keep the second comparison between signed values instead of converting index to the unsigned
    // std::size_t. With kWatekAlit (N = 4), index 3 returns the last text, while 4 and -1 both
    // return an empty string.
    return index >= 0 && qint64(index) < qint64(N) ? QString::fromUtf8(texts[index]) : QString();
}

// clang-format off
// What not to begin on a day of each ingkel.
constexpr const char *kIngkel[] = {
    /* 0 */ "Hari ini tidak baik melaksanakan upacara Manusa Yadnya.",
    /* 1 */ "Hari ini tidak baik mulai menangkap/mengambil hewan ternak berkaki empat.",
    /* 2 */ "Hari ini tidak baik mulai memelihara ikan.",
    /* 3 */ "Hari ini tidak baik mulai memelihara unggas.",
    /* 4 */ "Hari ini tidak baik mulai memelihara/menebang kayu.",
    /* 5 */ "Hari ini tidak baik mulai menanam/menebang segala tanaman yang beruas,<br>misalnya tebu, bambu, rotan, dan sebagainya.",
};

// What not to do on a day of each jejepan.
constexpr const char *kJejepan[] = {
    /* 0 */ "Hari ini tidak baik mencari/menangkap burung.",
    /* 1 */ "Hari ini tidak baik mencari/menangkap ikan.",
    /* 2 */ "Hari ini tidak baik mencari/menebang kayu.",
    /* 3 */ "Hari ini tidak baik mulai memelihara hewan berkaki empat.",
    /* 4 */ "Hari ini tidak baik menulis hal-hal yang penting, sakral, atau utama.",
    /* 5 */ "Hari ini tidak baik melaksanakan upacara Manusa Yadnya.",
};

// The watek madya texts, indexed 0 to 4. Unlike most tables here, they are short phrases with no
// line breaks.
constexpr const char *kWatekMadya[] = {
    /* 0 */ "Suka bergaul",
    /* 1 */ "Suka berlaga",
    /* 2 */ "Pendiam",
    /* 3 */ "Tidak melihat",
    /* 4 */ "Suka bepergian",
};

// The watek alit texts, indexed 0 to 3.
constexpr const char *kWatekAlit[] = {
    /* 0 */ "Bekerja kalau lapar (perlu) saja",
    /* 1 */ "Bekerja sebentar kemudian berfoya-foya",
    /* 2 */ "Pekerjaannya membawa kerusakan",
    /* 3 */ "Giat bekerja dan banyak hasilnya",
};

// The character of a leader installed on the day.
constexpr const char *kRakam[] = {
    /* 0 */ "Sakit-sakitan, kepayahan kemudian,<br>berpulang sebelum habis masa jabatannya.",
    /* 1 */ "Terlalu berani, bertangan besi,<br>banyak musuhnya, bengis dan kejam.",
    /* 2 */ "Sering membuat aturan yang aneh-aneh<br>dan tidak punya pengikut.",
    /* 3 */ "Bijak bestari, teduh, melindungi, mengayomi.",
    /* 4 */ "Berkharisma, berwibawa, dihormati di mana-mana dan banyak mujurnya.",
    /* 5 */ "Membingungkan, perintahnya tidak tetap,kadang-kadang<br>bertentangan dengan perintah sebelumnya.<br>Mudah jatuh ke tangan musuh.",
};

// The pancasuda character texts, indexed 0 to 6. Several contain a <br>, which a rich-text tool
// tip renders as a line break.
constexpr const char *kPancasuda[] = {
    /* 0 */ "Serba kekurangan hidupnya, dijauhi keberuntungan<br>dan sulit mendapat kemajuan dalam pekerjaan.",
    /* 1 */ "Lapang dada, pemurah, pemaaf, berwibawa dan bertanggung jawab.<br>Umumnya banyak rejeki.",
    /* 2 */ "Angkuh, keras kepala, suka membantah, tapi rejekinya berkepanjangan.",
    /* 3 */ "Ksatria, jujur, memperoleh penghidupan dan kedudukan yang tinggi.",
    /* 4 */ "Suka memberi pertolongan, lemah-lembut, penyayang, dan dermawan.",
    /* 5 */ "Tidak suka bepergian jauh, suka bekerja, kuat menahan kecewa dan penderitaan,<br>rapi dan bersih hidupnya tetapi pendendam.",
    /* 6 */ "Pemarah, kurang bisa mengendalikan diri, kadang-kadang hatinya tentram.<br>Sering merasa wirang/malu karena perbuatan baiknya justru membawa hasil buruk.",
};

// The pangarasan character texts, indexed 0 to 9.
constexpr const char *kPangarasan[] = {
    /* 0 */ "Berkemampuan tinggi, cerdas, bijaksana, cocok sebagai dokter, tabib,<br>dan sastrawan tetapi kadang tinggi hati.",
    /* 1 */ "Bersifat ksatria dan pemberani, tetapi senang akan milik orang lain<br>dan keinginannya susah dikendalikan.",
    /* 2 */ "Banyak punya anak dan saudara, dicintai orang dan mudah memecahkan masalah.<br>Rajin bekerja dan cepat berhasil.",
    /* 3 */ "Perasaannya halus, sabar, tapi kurang kreatif.<br>Pandai berbahasa dan cocok berdagang.",
    /* 4 */ "Pandai bekerja, hidupnya senang, dicintai orang, berbudi halus tetapi agak malas.",
    /* 5 */ "Bertata-susila, sopan santun, agak pemalu,<br>banyak ide, berwibawa, tapi senang makan banyak.",
    /* 6 */ "Bisa menjadi pemimpin, pendiriannya teguh, dan wawasannya luas.<br>Jika tidak dituruti bisa menimbulkan percekcokan.",
    /* 7 */ "Berpikiran sederhana, tidak banyak bicara, dan senang bergaul.",
    /* 8 */ "Sering usil dan pemarah. Memiliki sifat tinggi hati.",
    /* 9 */ "Sifatnya pendiam, seperti Pandita, tapi senang dipuji, jahil, dan tidak tetap pendirian.",
};
// clang-format on

static_assert(std::size(kIngkel) == 6 && std::size(kJejepan) == 6 && std::size(kRakam) == 6);
// These asserts pin the length of every table. Adding or dropping an entry fails the build until
// the count here is changed too. The index range each public function accepts follows directly
// from these counts.
static_assert(std::size(kWatekMadya) == 5 && std::size(kWatekAlit) == 4);
// Seven pancasuda texts give indexes 0 to 6, and ten pangarasan texts give 0 to 9.
static_assert(std::size(kPancasuda) == 7 && std::size(kPangarasan) == 10);

} // namespace

// Each public function passes its index straight to textAt. An index outside its table therefore
// yields an empty string, not the " - " of the name tables. Valid ingkel indexes are 0 to 5.
QString ingkelDescription(int ingkel) { return textAt(kIngkel, ingkel); }
// Valid jejepan indexes are 0 to 5.
QString jejepanDescription(int jejepan) { return textAt(kJejepan, jejepan); }
// Valid watek madya indexes are 0 to 4.
QString watekMadyaDescription(int watekMadya) { return textAt(kWatekMadya, watekMadya); }
// Valid watek alit indexes are 0 to 3.
QString watekAlitDescription(int watekAlit) { return textAt(kWatekAlit, watekAlit); }
// Valid rakam indexes are 0 to 5.
QString rakamDescription(int rakam) { return textAt(kRakam, rakam); }
// Valid pancasuda indexes are 0 to 6.
QString pancasudaDescription(int pancasuda) { return textAt(kPancasuda, pancasuda); }
// Valid pangarasan indexes are 0 to 9.
QString pangarasanDescription(int pangarasan) { return textAt(kPangarasan, pangarasan); }

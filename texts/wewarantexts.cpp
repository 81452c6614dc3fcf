// The character of a person by each wewaran value, shown as the tool tip of
// the wewaran labels on the day detail page. Keyed like the name tables: the
// cycle, then the urip of the value (Dadi of the sanga wara is 18).

#include "texts/descriptions.h"

namespace {

// The text returned when no row matches a cycle and urip pair. It is the same placeholder the name
// tables give for a key outside their range.
constexpr char kNone[] = " - ";

// One row per wewaran value: the cycle, the value's urip and its text. A cycle of n values has n
// rows, from eka wara with one to dasa wara with ten. The table therefore holds 1 + 2 + ... + 10 =
// 55 rows, the count the static_assert checks, so adding or dropping a row breaks the build.
struct WewaranText
{
    // The cycle the row belongs to. It is compared as an int against the caller's argument, so a
    // caller must pass the enum's integer value, not some other numbering of the cycles.
    Wewaran wewaran;
    // The urip of the value within its cycle. The same urip recurs across cycles (4 appears under
    // dwi, tri, panca, sapta, asta, sanga and dasa wara), so it identifies a row only together
    // with the cycle.
    int urip;
    // UTF-8 text. The panca to asta wara entries put a <br> between the list of god, symbol, tree,
    // bird, animal and lake and the character sentence that follows, which rich-text display shows
    // as a line break.
    const char *text;
};

using W = Wewaran;

// Dwi and tri wara name the god (Sang Hyang), catur wara the sage, panca to
// asta wara the god with its symbol, tree, bird, animal and lake, sanga wara
// the kala, dasa wara the symbol the child is born with.
// clang-format off
constexpr WewaranText kTexts[] = {
    {W::Eka,     1, "Melambangkan kesunyian, lapang"},

    {W::Dwi,     4, "Dewanya Sang Hyang Kalima, berhati bersih"},
    {W::Dwi,     5, "Dewanya Sang Hyang Timira, mudah bergaul"},

    {W::Tri,     4, "Dewanya Sang Hyang Wacika, pandai bertutur kata dan ramai dalam pergaulan, namun hendaknya menjaga ucapan."},
    {W::Tri,     7, "Dewanya Sang Hyang Manacika, teguh pendirian dan tajam pikirannya, tetapi mudah tersinggung bila dipojokkan."},
    {W::Tri,     9, "Dewanya Sang Hyang Kayika, rajin bekerja dengan tangannya sendiri, jujur dan tidak suka berpangku tangan."},

    {W::Catur,   1, "Pendetanya Bhagawan Bhregu, berjiwa pemenang, tekun mengejar cita-cita dan tidak mudah menyerah."},
    {W::Catur,   5, "Pendetanya Bhagawan Kasyapa, pandai mencari keuntungan, hemat, dan rejekinya mengalir dari banyak arah."},
    {W::Catur,   6, "Pendetanya Bhagawan Wasista, lemah lembut, penyayang, dan hidupnya berkecukupan sandang pangan."},
    {W::Catur,   8, "Pendetanya Bhagawan Narada, cerdik dan cekatan, senang menengahi perselisihan, tetapi kadang kurang sabar."},

    {W::Panca,   4, "Dewanya Wisnu, simbolnya Cakra, kayunya Beringin, burungnya Gagak, hewannya Kerbau, telaganya Danau Tamblingan.<br>Pendiam dan tabah, kuat menanggung beban, tetapi keras hati bila sudah berkehendak."},
    {W::Panca,   5, "Dewanya Iswara, simbolnya Bajra, kayunya Cempaka Putih, burungnya Jalak Putih, hewannya Sapi, telaganya Danau Batur.<br>Ramah, manis tutur katanya, dan senang menyenangkan hati orang lain."},
    {W::Panca,   7, "Dewanya Mahadewa, simbolnya Nagapasa, kayunya Cempaka Kuning, burungnya Kepodang, hewannya Kuda, telaganya Danau Buyan.<br>Tenang dan penuh pertimbangan, pandai menyimpan rahasia dan setia kepada kawan."},
    {W::Panca,   8, "Dewanya Siwa, simbolnya Padma, kayunya Pule, burungnya Merak, hewannya Lembu Putih, telaganya Segara Anakan.<br>Berwibawa dan peka pada hal-hal gaib, suka merenung, dan menjadi tempat orang meminta nasihat."},
    {W::Panca,   9, "Dewanya Brahma, simbolnya Gada, kayunya Dadap, burungnya Kakatua Merah, hewannya Macan, telaganya Danau Beratan.<br>Bersemangat dan berani, cepat bertindak, tetapi mudah naik darah."},

    {W::Sad,     3, "Dewanya Yama, simbolnya Danda, kayunya Kamboja, burungnya Kedasih, hewannya Anjing Hitam, telaganya Telaga Waja.<br>Adil dan tegas, memegang teguh aturan, sehingga disegani walau kadang ditakuti."},
    {W::Sad,     5, "Dewanya Kala, simbolnya Taring, kayunya Kepuh, burungnya Celepuk, hewannya Babi Hutan, telaganya Telaga Gelap.<br>Berani menghadapi bahaya dan keras kemauannya, tetapi perlu belajar menahan amarah."},
    {W::Sad,     6, "Dewanya Baruna, simbolnya Gelombang, kayunya Ketapang, burungnya Cangak, hewannya Penyu, telaganya Telaga Nila.<br>Luas pandangannya, pandai menyesuaikan diri, namun suasana hatinya mudah berubah."},
    {W::Sad,     7, "Dewanya Indra, simbolnya Teja, kayunya Kelapa Gading, burungnya Elang, hewannya Gajah, telaganya Telaga Mas.<br>Berjiwa pemimpin dan murah hati, tetapi senang dipuji dan gemar bermewah-mewah."},
    {W::Sad,     8, "Dewanya Kuwera, simbolnya Peti Permata, kayunya Nangka, burungnya Perkutut, hewannya Kambing, telaganya Telaga Mirah.<br>Pandai mengatur harta, hemat dan teliti, sehingga hidupnya jarang kekurangan."},
    {W::Sad,     9, "Dewanya Bayu, simbolnya Angin, kayunya Bambu, burungnya Walet, hewannya Kijang, telaganya Telaga Sari.<br>Lincah, gesit, dan senang bepergian, tetapi kurang tekun menyelesaikan pekerjaan."},

    {W::Sapta,   3, "Dewanya Brahma, simbolnya Api, kayunya Intaran, burungnya Ayam Hutan, hewannya Banteng, telaganya Telaga Geni.<br>Berani, tegas, dan cepat mengambil keputusan, tetapi mudah marah bila ditentang."},
    {W::Sapta,   4, "Dewanya Uma, simbolnya Bulan, kayunya Sandat, burungnya Tekukur, hewannya Kucing, telaganya Telaga Amerta.<br>Lembut, pemaaf, dan penuh kasih, namun mudah terbawa perasaan."},
    {W::Sapta,   5, "Dewanya Surya, simbolnya Matahari, kayunya Kayu Putih, burungnya Garuda, hewannya Kuda Putih, telaganya Telaga Tirta.<br>Terang hatinya, berwibawa, dan senang menolong, tetapi agak tinggi hati."},
    {W::Sapta,   6, "Dewanya Sri, simbolnya Padi, kayunya Majegau, burungnya Kutilang, hewannya Kambing Putih, telaganya Telaga Subak.<br>Tekun, gemar akan keindahan, dan murah rejeki, tetapi kadang boros."},
    {W::Sapta,   7, "Dewanya Wisnu, simbolnya Air, kayunya Boni, burungnya Kokokan, hewannya Menjangan, telaganya Telaga Nirmala.<br>Pandai, luwes dalam bergaul, dan senang belajar, namun sering ragu dalam memilih."},
    {W::Sapta,   8, "Dewanya Guru, simbolnya Genitri, kayunya Cendana, burungnya Bangau, hewannya Lembu, telaganya Telaga Suci.<br>Bijaksana, senang mempelajari ajaran suci, dan cocok menjadi guru atau penasihat."},
    {W::Sapta,   9, "Dewanya Sanaiscara, simbolnya Batu Hitam, kayunya Jati, burungnya Puyuh, hewannya Kura-kura, telaganya Telaga Sunya.<br>Tekun dan tahan uji, lambat tetapi pasti dalam bekerja, namun pendiam dan sulit ditebak."},

    {W::Asta,    1, "Dewanya Bhatara Kala, simbolnya Gerhana, kayunya Rangdu, burungnya Beluk, hewannya Ular Sawa, telaganya Telaga Setra.<br>Kuat dan tahan menderita, tetapi sering menemui rintangan; hendaknya rajin menghaturkan caru penolak bala."},
    {W::Asta,    3, "Dewanya Bhatara Rudra, simbolnya Trisula, kayunya Kemenuh, burungnya Sikep, hewannya Badak, telaganya Telaga Rudira.<br>Pemberani dan tidak gentar menghadapi kesulitan, namun perkataannya sering tajam dan menyakitkan."},
    {W::Asta,    4, "Dewanya Bhatari Uma, simbolnya Bunga Teratai, kayunya Kwanitan, burungnya Kenari, hewannya Kelinci, telaganya Telaga Giri Putri.<br>Keibuan, setia, dan penuh kasih kepada keluarga, tetapi terlalu mudah percaya kepada orang."},
    {W::Asta,    5, "Dewanya Bhatara Indra, simbolnya Pelangi, kayunya Beringin Kurung, burungnya Cucak Rawa, hewannya Gajah Putih, telaganya Telaga Indrakila.<br>Gagah dan senang keindahan, pandai memikat hati orang banyak, tetapi suka berfoya-foya."},
    {W::Asta,    6, "Dewanya Bhatari Sri, simbolnya Bulir Padi, kayunya Nagasari, burungnya Manyar, hewannya Sapi Bali, telaganya Telaga Sri.<br>Tenang dan sabar, pandai merawat apa yang dimiliki, sehingga jarang kekurangan pangan."},
    {W::Asta,    7, "Dewanya Bhatara Brahma, simbolnya Lidah Api, kayunya Kesumba, burungnya Bondol, hewannya Singa, telaganya Telaga Bara.<br>Rajin, bersemangat, dan kreatif menciptakan hal baru, tetapi kurang sabar menunggu hasil."},
    {W::Asta,    8, "Dewanya Bhatara Guru, simbolnya Tongkat, kayunya Bila, burungnya Kuau, hewannya Lembu Nandini, telaganya Telaga Mahameru.<br>Berwibawa dan berpengetahuan luas, menjadi panutan, tetapi sulit menerima pendapat orang lain."},
    {W::Asta,    9, "Dewanya Bhatara Yama, simbolnya Tali Pengikat, kayunya Pangi, burungnya Dares, hewannya Kerbau Hitam, telaganya Telaga Yamani.<br>Adil dan jujur, berani menegakkan kebenaran, namun keras terhadap kesalahan orang lain."},

    {W::Sanga,   1, "Kalanya Ki Kala Ireng, pemberani dan tidak takut gelap, namun gampang terseret pergaulan yang kurang baik."},
    {W::Sanga,   3, "Kalanya Ki Dengen Putih, ramah dan suka bergaul, sehingga banyak sahabat yang menolongnya."},
    {W::Sanga,   4, "Kalanya Ki Buta Urung, banyak rencana tetapi sering batal di tengah jalan; kesabaran membawa keberhasilannya."},
    {W::Sanga,   5, "Kalanya Ki Buta Lawe, tenang dan tidak suka keributan, tetapi lamban mengambil keputusan."},
    {W::Sanga,   6, "Kalanya Ki Dengen Sakti, tulus dan lurus hatinya; usahanya berjalan lancar bila dikerjakan dengan jujur."},
    {W::Sanga,   7, "Kalanya Ki Buta Kalantaka, gelisah dan sering berubah pikiran, maka hendaknya belajar menetapkan hati."},
    {W::Sanga,   8, "Kalanya Ki Kala Bangkaran, keras kemauannya dan berani, namun sering bertindak kasar bila tidak sabar."},
    {W::Sanga,   9, "Kalanya Ki Buta Petak, teliti dalam hal kecil dan hemat, tetapi mudah ragu dan cemas."},
    {W::Sanga,  18, "Kalanya Ki Kala Prabu, cakap mewujudkan keinginan dan pandai memimpin; apa yang dimulainya biasanya jadi."},

    {W::Dasa,    1, "Terlahir dengan simbol raksasa. Kuat dan pemberani, tetapi mudah marah dan sulit mengalah."},
    {W::Dasa,    2, "Terlahir dengan simbol ketaatan. Patuh kepada orang tua dan aturan, rajin, dan disukai atasan."},
    {W::Dasa,    3, "Terlahir dengan simbol manusia, seimbang dalam suka dan duka."},
    {W::Dasa,    4, "Terlahir dengan simbol kesedihan. Perasa dan mudah tersinggung, tetapi sangat setia kepada orang yang dikasihinya."},
    {W::Dasa,    5, "Terlahir dengan simbol kebijaksanaan. Cerdas, tenang, dan senang memberi nasihat serta mempelajari ajaran agama."},
    {W::Dasa,    6, "Terlahir dengan simbol kemakmuran. Baik, murah rejeki, dan senang membantu."},
    {W::Dasa,    7, "Terlahir dengan simbol keteguhan. Berani dan tegas menghadapi tantangan, tetapi kadang keras kepala."},
    {W::Dasa,    8, "Terlahir dengan simbol kepemimpinan. Berwibawa, pandai mengatur, dan suka dihormati."},
    {W::Dasa,    9, "Terlahir dengan simbol kesucian. Berbudi luhur, sabar, dan penuh belas kasih kepada sesama."},
    {W::Dasa,   10, "Terlahir dengan simbol kegembiraan. Riang, senang bersenda gurau, dan mudah bergaul, tetapi agak boros."},
};
// clang-format on

static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == 55, "one text per wewaran value");

} // namespace

// Returns the text for a cycle and urip by scanning the rows for one that matches both. Each pair
// occurs only once in kTexts, so row order does not change the result. For example, the Sanga
// cycle with urip 18 returns the Ki Kala Prabu text, while Sanga with urip 2 matches no row and
// falls through to kNone.
QString wewaranDescription(int wewaran, int urip)
{
    // A linear scan over 55 constant rows; no index or map is built, and nothing is kept between
    // calls.
    for (const WewaranText &row : kTexts) {
        // Both fields must match. Checking the urip alone would return the first row with that
        // urip in any cycle, for example the Dwi row for urip 4 when a Tri value was asked for.
        // The enum is cast because the parameter is a plain int.
        if (static_cast<int>(row.wewaran) == wewaran && row.urip == urip)
            return QString::fromUtf8(row.text);
    }
    // No row matched, which includes a wewaran value that names no cycle in the table. The result
    // is " - ", not the empty string that the otonan and short-text lookups return for a missing
    // key.
    return QString::fromUtf8(kNone);
}

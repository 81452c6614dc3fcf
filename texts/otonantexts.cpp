// The Baya Oton page: the offerings of an otonan, the 210-day birthday, by
// the panca wara and the sapta wara of the birth day, and the mantra said
// over them. The texts are shown as rich text.

#include "texts/descriptions.h"

#include <cstddef>

namespace {

// One row of an otonan table: a wewaran urip and the rich text shown for a birth on a day with
// that urip. The rows hold only string literals, so both tables need no construction at run time
// and can stay constexpr.
struct OtonanText
{
    // The lookup key. Within one table each urip appears once, so the first match textOf finds is
    // the only match.
    int urip;
    // UTF-8 text with static storage duration. textOf converts it to a QString on every lookup, so
    // nothing is cached between calls.
    const char *text;
};

// Finds the text for `urip` by scanning `rows` in order. N is deduced from the array reference, so
// the same helper serves the five-row panca wara table and the seven-row sapta wara table without
// a size argument.
template <std::size_t N>
QString textOf(const OtonanText (&rows)[N], int urip)
{
    // A plain scan. The tables have at most seven rows, so it costs little, and row order does not
    // matter because no urip repeats within a table.
    for (const OtonanText &row : rows) {
        // Only the key is compared. The text is converted only for the one row that matches.
        if (row.urip == urip)
            return QString::fromUtf8(row.text);
    }
    // No row has this urip, so the result is an empty QString, not the " - " that the name tables
    // give outside their keys. For example, otonanPancaWara(6) ends here, since panca wara rows
    // exist only for 4, 5, 7, 8 and 9.
    return QString();
}

// Keyed by panca wara urip. Each ends with the debt (hutang) of the day:
// the urip, a zero and the urip again.
// clang-format off
constexpr OtonanText kPancaWara[] = {
    {4, // Wage
     "Prosesi dilakukan pada sore hari, bantennya: nasi pancungan, lauknya ayam hitam yang dipanggang utuh lalu disuwir, "
     "kacang-kacangan goreng, sambal bawang, sayur daun kelor, nasi kuning. "
     "Penjaga si kecil bernama Babu Lembana dan Babu Ngasuh, hendaknya dipanggil pada saat upacara. "
     "Tancapkan padang lepas (sejenis rumput). Hutangnya 404."},
    {5, // Umanis
     "Prosesi dilakukan di malam hari, bantennya: nasi pancungan, lauknya ayam putih yang dipotong-potong lalu digoreng "
     "dan disatukan kembali(winangun urip), waduh gerih, sambal gancah, sayur kulub ranti, nasi tape. "
     "Penjaga si kecil bernama Babu Juru dan Babu Kanendah, hendaknya dipanggil pada saat upacara. "
     "Tancapkan padang lepas (sejenis rumput). Hutangnya 505."},
    {7, // Pon
     "Prosesi dilakukan pada siang hari, bantennya: nasi pancungan, lauknya ayam kuning (wangkas) yang dibumbui kunyit lalu dipanggang, "
     "telur bebek rebus, sambal matah, sayur urab pakis, tipat kelanan. "
     "Penjaga si kecil bernama Babu Sakti dan Babu Rarung, hendaknya dipanggil pada saat upacara. "
     "Tancapkan padang lepas (sejenis rumput). Hutangnya 707."},
    {8, // Kliwon
     "Prosesi dilakukan pada tengah hari, bantennya: nasi pancungan, lauknya ayam brumbun yang dipotong-potong lalu dipanggang "
     "dan disusun kembali seperti utuh, sate lilit, sambal embe, sayur lawar nangka, jaja uli dan begina. "
     "Penjaga si kecil bernama Babu Sri dan Babu Mangku, hendaknya dipanggil pada saat upacara. "
     "Tancapkan padang lepas (sejenis rumput). Hutangnya 808."},
    {9, // Paing
     "Prosesi dilakukan pada pagi hari, bantennya: nasi pancungan, lauknya ayam biying (merah) yang direbus lalu dipanggang, "
     "ikan teri goreng, sambal tabia bun, sayur kacang panjang, jaja bantal. "
     "Penjaga si kecil bernama Babu Abra dan Babu Wasi, hendaknya dipanggil pada saat upacara. "
     "Tancapkan padang lepas (sejenis rumput). Hutangnya 909."},
};

// Keyed by sapta wara urip. The rice (catu) and the money both follow the
// urip: 5 catu and 500 kepeng for urip 5.
constexpr OtonanText kSaptaWara[] = {
    {3, // Anggara
     "Bantennya: beras 3 catu dan uang kepeng 300, ditaruh di atas tamas bersama canang sari, daksina, dan sebutir telur ayam.<br>"
     "Haturkan pula sesayut Cakra Geni, dengan isi sebagai berikut:<br>"
     "1. Kulit sesayut beralas taledan dengan sebuah tumpeng merah.<br>"
     "2. Ayam biying (merah) dipanggang utuh, kakinya diikat benang merah.<br>"
     "3. Tulung urip tiga buah dan sampian nagasari.<br>"
     "4. Sambal, garam, kacang-kacangan, dan ikan teri goreng.<br>"
     "5. Pisang mas, buah-buahan, dan jaja bantal.<br>"
     "6. Penyeneng dan sampian payasan.<br>"
     "Sesudah dihaturkan, anak diperciki tirta pabersihan, lalu diberi bija dan gelang benang tridatu agar teguh menghadapi rintangan."},
    {4, // Soma
     "Bantennya: beras 4 catu dan uang kepeng 400, ditempatkan di atas tamas beserta canang sari, daksina, dan pisang kayu satu sisir.<br>"
     "Lengkapi dengan sesayut Tirta Amerta, yang tersusun dari:<br>"
     "1. Kulit sesayut beralas taledan bundar dengan tumpeng putih.<br>"
     "2. Ayam putih siungan direbus lalu dipanggang, disusun utuh kembali.<br>"
     "3. Tulung urip empat buah dan sampian tangga.<br>"
     "4. Telur itik rebus, saur, sambal, dan garam.<br>"
     "5. Buah-buahan, jaja uli putih, dan jaja begina.<br>"
     "6. Sebuah cawan kecil berisi air kumkuman dengan bunga harum.<br>"
     "Setelah selesai dihaturkan, air kumkuman diusapkan ke ubun-ubun si anak sebagai lambang kesejukan hati dan pikiran yang jernih."},
    {5, // Redite
     "Bantennya: beras 5 catu dan uang kepeng 500, diletakkan di atas tamas bersama canang sari, daksina, dan sebutir kelapa gading.<br>"
     "Sertakan sesayut Pageh Urip, yang berisi:<br>"
     "1. Kulit sesayut beralas taledan berisi tumpeng putih kuning.<br>"
     "2. Ayam putih mulus dipanggang utuh (diguling).<br>"
     "3. Tulung urip lima buah dan sampian nagasari.<br>"
     "4. Kacang-kacangan, saur, garam, dan sambal bawang.<br>"
     "5. Pisang raja, buah-buahan, dan jaja kukus.<br>"
     "6. Penyeneng, tebasan, dan sampian payasan.<br>"
     "Usai dihaturkan, si anak menghadap ke timur, diperciki tirta, lalu diberi bija dan benang tridatu, memohon agar hidupnya terang seperti matahari."},
    {6, // Sukra
     "Bantennya: beras 6 catu dan uang kepeng 600, ditaruh di atas tamas beserta canang sari, daksina, dan segenggam padi bertangkai.<br>"
     "Haturkan juga sesayut Sida Purna, susunannya:<br>"
     "1. Kulit sesayut beralas taledan dengan tumpeng kuning dari nasi kunyit.<br>"
     "2. Ayam kuning (wangkas) dibumbui base genep lalu dipanggang.<br>"
     "3. Tulung urip enam buah dan sampian pusung.<br>"
     "4. Telur ayam rebus, sayur urab, sambal, dan garam.<br>"
     "5. Pisang mas, tebu, buah-buahan, dan jaja wajik.<br>"
     "6. Penyeneng, pasucian, dan sebuah canang pengraos.<br>"
     "Selesai dihaturkan, si anak diberi tirta dan bija serta dipakaikan gelang benang tridatu, memohon kepada Bhatari Sri agar sandang pangannya selalu cukup."},
    {7, // Buda
     "Bantennya: beras 7 catu dan uang kepeng 700, diatur di atas tamas bersama canang sari, daksina, dan sepasang ketipat kelanan.<br>"
     "Sertakan sesayut Tulus Ayu, dengan isi:<br>"
     "1. Kulit sesayut beralas taledan dengan tumpeng putih beralas daun pisang.<br>"
     "2. Ayam hitam (selem) dipanggang utuh, ditusuk dengan katik sate.<br>"
     "3. Tulung urip tujuh buah dan sampian tangga.<br>"
     "4. Sate lilit, kacang saur, sambal, dan garam.<br>"
     "5. Pisang batu, buah-buahan, dan jaja cacalan.<br>"
     "6. Penyeneng, tebasan, dan segehan putih kuning di bawah.<br>"
     "Setelah dihaturkan, si anak disembahyangkan menghadap ke utara, diberi tirta dan bija, memohon agar pikirannya tenang, tekun belajar, dan tulus dalam perbuatan."},
    {8, // Wraspati
     "Bantennya: beras 8 catu dan uang kepeng 800, ditaruh di atas tamas bersama canang sari, daksina, dan sehelai kain putih kuning.<br>"
     "Haturkan pula sesayut Sida Karya, yang terdiri dari:<br>"
     "1. Kulit sesayut beralas taledan dengan tumpeng putih dan sebutir telur di puncaknya.<br>"
     "2. Ayam putih siungan dipanggang utuh lalu diolesi minyak wangi.<br>"
     "3. Tulung urip delapan buah dan sampian nagasari.<br>"
     "4. Ikan laut goreng, kacang-kacangan, sambal, dan garam.<br>"
     "5. Pisang susu, buah-buahan, dan jaja gina.<br>"
     "6. Penyeneng, pasucian, dan dupa harum.<br>"
     "Usai dihaturkan, si anak menerima tirta dan bija dari yang dituakan, memohon kepada Bhatara Guru agar kelak bijaksana dan berhasil dalam setiap karyanya."},
    {9, // Saniscara
     "Bantennya: beras 9 catu dan uang kepeng 900, disusun di atas tamas beserta canang sari, daksina, dan seikat daun dapdap.<br>"
     "Lengkapi dengan sesayut Dirgayusa, yang tersusun dari:<br>"
     "1. Kulit sesayut beralas taledan berisi tumpeng panjang dari nasi putih.<br>"
     "2. Ayam brumbun dipanggang utuh, disertai sebutir telur itik.<br>"
     "3. Tulung urip sembilan buah dan sampian payasan.<br>"
     "4. Sayur kelor, kacang saur, sambal, dan garam.<br>"
     "5. Pisang kayu, buah-buahan, dan jaja uli hitam.<br>"
     "6. Penyeneng, tebasan, dan benang putih panjang.<br>"
     "Sesudah dihaturkan, benang putih dililitkan di pergelangan tangan si anak sambil memohon umur panjang, kesehatan, dan keselamatan lahir batin."},
};

// One mantra for every otonan, whatever the birth day. The adjacent literals join into a single
// char array, so sizeof covers every line plus the terminating NUL, which the static_assert below
// subtracts. Editing any line changes that count and stops the build until the assert is updated.
constexpr char kMantra[] =
    "Om Sri Durga Dewi manusa suda pata ya namah swaha.<br>"
    "Om Sang Hyang Kumara, sira angemit rare, amukti sari, anunggalaken bayu sabda idep, rahayu kang rare, dirgayusa paripurna ya namah swaha.<br>"
    "Om Sang Hyang Panca Dewata, Iswara, Brahma, Mahadewa, Wisnu, Siwa, lumingga ring angga sarira, angraksa ring purwa, daksina, pascima, uttara, madya, anyangga urip si rare ya namah swaha.<br>"
    "Om Ang Ung Mang, Sang Hyang Tri Purusa, angawe urip waras, amunahaken lara roga wighna, sakwehing mala papa petaka, sami sirna, sami lebur, sami pademan ya namah swaha.<br>"
    "Om Sang Hyang Ibu Pertiwi, Sang Hyang Akasa, Sang Hyang Surya Candra, amukti sari banten iki, weh kasidan jati, weh kaluputan, weh kadirghayusan ring sang rare.<br>"
    "Om kanda mpat sanak ingsun, Anggapati, Mrajapati, Banaspati, Banaspati Raja, aja sira lali ring ingsun, tunggunen, emit-emiten si rare, rahina wengi, tan kena ring sasab merana.<br>"
    "Om sidhirastu tatastu astu swaha.<br>"
    "Om dirgayur astu, awighnam astu, subham astu.<br>"
    "Om Shanti Shanti Shanti Om.";
// clang-format on

// 1,015 characters; plain ASCII, so the byte count is the character count.
static_assert(sizeof(kMantra) - 1 == 1015);

} // namespace

// Text for the birth's panca wara urip. Valid keys are 4, 5, 7, 8 and 9, and any other key gives
// an empty string.
QString otonanPancaWara(int urip) { return textOf(kPancaWara, urip); }
// Text for the birth's sapta wara urip. Valid keys run from 3 to 9: 5 gives the Redite offering of
// 5 catu and 500 kepeng, while 2 or 10 gives an empty string.
QString otonanSaptaWara(int urip) { return textOf(kSaptaWara, urip); }
// Takes no key, so it never misses. Each call converts the whole array into a new QString.
QString bayaOtonMantra() { return QString::fromUtf8(kMantra); }

/*
 * Turns the numbers produced by calendar code into display text, using fixed tables of string
 * literals built at compile time. Tables whose keys have gaps hold KeyName rows and are searched
 * by value through nameOf. Tables numbered by position are read through rowAt or nameAt, which
 * subtract the number of the first row and check both bounds. Every public name function passes
 * its lookup through nameOr, so an unknown number gives a fallback text instead of a read past a
 * table. The static_asserts fix table sizes and check the helpers while compiling, and daysInMonth
 * reuses rowAt to return a count.
 */
#include "texts/names.h"

#include <QtGlobal>

#include <cstddef>
#include <iterator>

namespace {

// Default fallback that nameOr returns when a lookup finds no row. Every name function shows it on
// a miss except dwiWaraName and weekdayName, which pass their own fallback.
constexpr char kNone[] = " - ";

// One entry of a table whose keys are not consecutive, so it is searched by value through nameOf
// rather than indexed.
struct KeyName
{
    // Compared against the caller's argument. Keys within one table must stay distinct, because
    // nameOf returns the first row that matches.
    int key;
    const char *name;
};

// One row per wuku index, so wukuName and wukuDeityName read the two texts from the same position.
struct WukuRow
{
    const char *name;
    const char *deity;
};

// Name and meaning share one row, so ekaJalaRsiName and ekaJalaRsiMeaning stay paired for any
// index.
struct EkaJalaRsiRow
{
    const char *name;
    const char *meaning;
};

// Row for `index` of a table whose first row has the number `first`, or
// nullptr outside it. Widened so that no key can overflow the subtraction.
template <typename Row, std::size_t N>
constexpr const Row *rowAt(const Row (&rows)[N], int index, int first = 0)
{
    // Example: rowAt(kZodiak, 1, 1) gives i = 0, the first row, while rowAt(kZodiak, 13, 1) gives
    // i = 12, which equals N.
    const qint64 i = qint64(index) - first;
    // Both bounds are tested, so negative values and values at or past N give nullptr. N is cast
    // to qint64 so the comparison stays signed.
    return i >= 0 && i < qint64(N) ? &rows[i] : nullptr;
}

// Linear search; the cost grows with the table, which here holds at most 20 rows.
template <std::size_t N>
constexpr const char *nameOf(const KeyName (&rows)[N], int key)
{
    for (const KeyName &row : rows) {
        // The first matching row wins. A key found in no row falls through to nullptr, which
        // nameOr turns into a fallback.
        if (row.key == key)
            return row.name;
    }
    return nullptr;
}

// For tables of plain names read by position; first is the number given to row 0, 1 for kZodiak
// and kWeekday and 0 elsewhere.
template <std::size_t N>
constexpr const char *nameAt(const char *const (&names)[N], int index, int first = 0)
{
    // rowAt returns a pointer to the array slot, so a miss is nullptr and a hit must be
    // dereferenced once more to reach the string.
    const char *const *name = rowAt(names, index, first);
    return name ? *name : nullptr;
}

// Every public name function ends here, so callers never see a null pointer. A new QString is
// decoded from the UTF-8 literal on each call.
QString nameOr(const char *name, const char *fallback = kNone)
{
    return QString::fromUtf8(name ? name : fallback);
}

// clang-format off
// Wewaran tables are keyed by urip, the value the engine and the events store.
constexpr KeyName kEkaWara[] = {
    {1, "Luang"},
};

// Pepet (4) is also the answer for every key that is not Menga.
constexpr KeyName kDwiWara[] = {
    {4, "Pepet"},
    {5, "Menga"},
};

// Only 4, 7 and 9 have names; any other urip gives kNone.
constexpr KeyName kTriWara[] = {
    {4, "Beteng"},
    {7, "Kajeng"},
    {9, "Pasah"},
};

constexpr KeyName kCaturWara[] = {
    {1, "Jaya"},
    {5, "Laba"},
    {6, "Sri"},
    {8, "Menala"},
};

constexpr KeyName kPancaWara[] = {
    {4, "Wage"},
    {5, "Umanis"},
    {7, "Pon"},
    {8, "Kliwon"},
    {9, "Paing"},
};

constexpr KeyName kSadWara[] = {
    {3, "Maulu"},
    {5, "Urukung"},
    {6, "Aryang"},
    {7, "Tungleh"},
    {8, "Paniron"},
    {9, "Was"},
};

// Keys run from 3 to 9 with no gap. Soma is key 4 here, while kWeekday puts Soma at Monday = 1, so
// the two numberings can't be swapped.
constexpr KeyName kSaptaWara[] = {
    {3, "Anggara"},
    {4, "Soma"},
    {5, "Redite"},
    {6, "Sukra"},
    {7, "Buda"},
    {8, "Wraspati"},
    {9, "Saniscara"},
};

// There is no key 2, so astaWaraName(2) gives kNone.
constexpr KeyName kAstaWara[] = {
    {1, "Kala"},
    {3, "Ludra"},
    {4, "Uma"},
    {5, "Indra"},
    {6, "Sri"},
    {7, "Brahma"},
    {8, "Guru"},
    {9, "Yama"},
};

// Dadi would be urip 8 like Jangur; it is keyed 18 to keep the keys distinct.
constexpr KeyName kSangaWara[] = {
    { 1, "Erangan"},
    { 3, "Nohan"},
    { 4, "Urungan"},
    { 5, "Dangu"},
    { 6, "Tulus"},
    { 7, "Ogan"},
    { 8, "Jangur"},
    { 9, "Gigis"},
    {18, "Dadi"},
};

// Keys 1 to 10 have no gap, yet the table is still searched by value through nameOf like the other
// wewaran tables.
constexpr KeyName kDasaWara[] = {
    { 1, "Raksasa"},
    { 2, "Manuh"},
    { 3, "Manusa"},
    { 4, "Duka"},
    { 5, "Pandita"},
    { 6, "Sri"},
    { 7, "Pati"},
    { 8, "Raja"},
    { 9, "Dewa"},
    {10, "Suka"},
};

// Numbered as QDate::dayOfWeek() numbers them, 1 = Monday.
constexpr const char *kWeekday[] = {
    /* 1 */ "Soma",
    /* 2 */ "Anggara",
    /* 3 */ "Buda",
    /* 4 */ "Wraspati",
    /* 5 */ "Sukra",
    /* 6 */ "Saniscara",
    /* 7 */ "Redite",
};

// Read from index 0 by position. A wuku outside 0 to 29 makes rowAt return nullptr, and both wuku
// functions then give kNone.
constexpr WukuRow kWuku[] = {
    /*  0 */ {"Sinta",        "Yamadipati"},
    /*  1 */ {"Landep",       "Mahadewa"},
    /*  2 */ {"Ukir",         "Mahayekti"},
    /*  3 */ {"Kulantir",     "Langsur"},
    /*  4 */ {"Tolu",         "Bayu"},
    /*  5 */ {"Gumbreg",      "Chandra"},
    /*  6 */ {"Wariga",       "Asmara"},
    /*  7 */ {"Warigadean",   "Maharsi"},
    /*  8 */ {"Julungwangi",  "Sambu"},
    /*  9 */ {"Sungsang",     "Ghana"},
    /* 10 */ {"Dungulan",     "Kamajaya"},
    /* 11 */ {"Kuningan",     "Indra"},
    /* 12 */ {"Langkir",      "Kala"},
    /* 13 */ {"Medangsia",    "Brahma"},
    /* 14 */ {"Pujut",        "Guritna"},
    /* 15 */ {"Pahang",       "Tantra"},
    /* 16 */ {"Krulut",       "Wisnu"},
    /* 17 */ {"Merakih",      "Surenggana"},
    /* 18 */ {"Tambir",       "Siwa"},
    /* 19 */ {"Medangkungan", "Basuki"},
    /* 20 */ {"Matal",        "Sakri"},
    /* 21 */ {"Uye",          "Kuwera"},
    /* 22 */ {"Menail",       "Citragotra"},
    /* 23 */ {"Prangbakat",   "Bhisma"},
    /* 24 */ {"Bala",         "Dhurga"},
    /* 25 */ {"Ugu",          "Singajalma"},
    /* 26 */ {"Wayang",       "Sri"},
    /* 27 */ {"Klawu",        "Sedana"},
    /* 28 */ {"Dukut",        "Sakti"},
    /* 29 */ {"Watugunung",   "Anantaboga"},
};

// A nampih month is keyed 20 + the month it doubles.
constexpr KeyName kSasih[] = {
    { 1, "Kasa"},
    { 2, "Karo"},
    { 3, "Katiga"},
    { 4, "Kapat"},
    { 5, "Kalima"},
    { 6, "Kanem"},
    { 7, "Kapitu"},
    { 8, "Kawolu"},
    { 9, "Kasanga"},
    {10, "Kadasa"},
    {11, "Jiyestha"},
    {12, "Mala Jiyestha"},
    {13, "Sadha"},
    {14, "Mala Sadha"},
    {21, "Nampi Kasa"},
    {22, "Nampi Karo"},
    {23, "Nampi Katiga"},
    {30, "Nampi Kadasa"},
    {31, "Nampi Jiyestha"},
    {33, "Nampi Sadha"},
};

// Row 0 holds the number 1, so zodiakName passes first = 1; both 0 and 13 fall outside.
constexpr const char *kZodiak[] = {
    /*  1 */ "Capricorn",
    /*  2 */ "Aquarius",
    /*  3 */ "Pisces",
    /*  4 */ "Aries",
    /*  5 */ "Taurus",
    /*  6 */ "Gemini",
    /*  7 */ "Cancer",
    /*  8 */ "Leo",
    /*  9 */ "Virgo",
    /* 10 */ "Libra",
    /* 11 */ "Scorpio",
    /* 12 */ "Sagitarius", // one t, as almanacs print it
};

// Read from index 0, so lintangName accepts 0 to 34.
constexpr const char *kLintang[] = {
    /*  0 */ "Gajah",
    /*  1 */ "Kiriman",
    /*  2 */ "Jong Sarad",
    /*  3 */ "Tiwa Tiwa",
    /*  4 */ "Sangka Tingkel",
    /*  5 */ "Bubu Bolong",
    /*  6 */ "Sungenge",
    /*  7 */ "Uluku",
    /*  8 */ "Pedati",
    /*  9 */ "Kuda",
    /* 10 */ "Gajah Mina",
    /* 11 */ "Bade",
    /* 12 */ "Magelut",
    /* 13 */ "Peglangan",
    /* 14 */ "Kala Sungsang",
    /* 15 */ "Kukus",
    /* 16 */ "Asu",
    /* 17 */ "Kartika",
    /* 18 */ "Naga",
    /* 19 */ "Banyak Angrem",
    /* 20 */ "Ru",
    /* 21 */ "Patrem",
    /* 22 */ "Lembu",
    /* 23 */ "Sidamalung",
    /* 24 */ "Tangis",
    /* 25 */ "Salah Ukur",
    /* 26 */ "Prau Pegat",
    /* 27 */ "Puwuh Atarung",
    /* 28 */ "Lawean",
    /* 29 */ "Kelapa",
    /* 30 */ "Yuyu",
    /* 31 */ "Lumbung",
    /* 32 */ "Kumba",
    /* 33 */ "Udang",
    /* 34 */ "Begong",
};

// Accepts 0 to 9. Rows 0 and 5 hold two names joined by a slash in one string, and they are
// returned that way.
constexpr const char *kPangarasan[] = {
    /* 0 */ "Aras Pepet/Lakuning Pandita Sakti",
    /* 1 */ "Aras Tuding",
    /* 2 */ "Aras Kembang",
    /* 3 */ "Lakuning Lintang",
    /* 4 */ "Lakuning Rembulan",
    /* 5 */ "Lakuning Srengenge/Surya",
    /* 6 */ "Lakuning Banyu",
    /* 7 */ "Lakuning Bumi",
    /* 8 */ "Lakuning Geni",
    /* 9 */ "Lakuning Angin",
};

// Six rows, 0 to 5. No static_assert fixes the size of this table or of the five that follow it,
// so their ranges come from the row count alone.
constexpr const char *kIngkel[] = {
    /* 0 */ "Wong",
    /* 1 */ "Sato",
    /* 2 */ "Mina",
    /* 3 */ "Manuk",
    /* 4 */ "Taru",
    /* 5 */ "Buku",
};

// Six rows, 0 to 5.
constexpr const char *kJejepan[] = {
    /* 0 */ "Paksi",
    /* 1 */ "Mina",
    /* 2 */ "Taru",
    /* 3 */ "Sato",
    /* 4 */ "Patra",
    /* 5 */ "Wong",
};

// Six rows, 0 to 5.
constexpr const char *kRakam[] = {
    /* 0 */ "Nuju Pati",
    /* 1 */ "Kala Tinantang",
    /* 2 */ "Demang Kandhuruwan",
    /* 3 */ "Sanggar Waringin",
    /* 4 */ "Mantri Sinaroja",
    /* 5 */ "Macan Katawan",
};

// Seven rows, 0 to 6.
constexpr const char *kPancasuda[] = {
    /* 0 */ "Lebu Ketiyub Angin",
    /* 1 */ "Wisesa Segara",
    /* 2 */ "Tunggak Semi",
    /* 3 */ "Satriya Wibawa",
    /* 4 */ "Sumur Sinaba",
    /* 5 */ "Bumi Kapetak",
    /* 6 */ "Satriya Wirang",
};

// Five rows, 0 to 4.
constexpr const char *kWatekMadya[] = {
    /* 0 */ "Wong",
    /* 1 */ "Gajah",
    /* 2 */ "Watu",
    /* 3 */ "Buta",
    /* 4 */ "Suku",
};

// Four rows, 0 to 3.
constexpr const char *kWatekAlit[] = {
    /* 0 */ "Lintah",
    /* 1 */ "Uler",
    /* 2 */ "Gajah",
    /* 3 */ "Lembu",
};

// Read from index 0 to 27. The meaning column is returned as stored, without translation.
constexpr EkaJalaRsiRow kEkaJalaRsi[] = {
    /*  0 */ {"Bagna Mapasah",      "Hancur lebur"},
    /*  1 */ {"Bahu Putra",         "Baik karena anak"},
    /*  2 */ {"Buat Astawa",        "Senang memuja Hyang Widhi"},
    /*  3 */ {"Buat Lara",          "Sangat sengsara"},
    /*  4 */ {"Buat Merang",        "Sangat malu"},
    /*  5 */ {"Buat Sebet",         "Sangat susah"},
    /*  6 */ {"Buat Kingking",      "Sangat sedih"},
    /*  7 */ {"Buat Suka",          "Amat senang"},
    /*  8 */ {"Dahat Kingking",     "Sangat Sedih"},
    /*  9 */ {"Kamaranan",          "Kesakitan atau kesengsaraan"},
    /* 10 */ {"Kamertaan",          "Memperoleh penghidupan"},
    /* 11 */ {"Kasobagian",         "Kebahagiaan"},
    /* 12 */ {"Kinasihanin Amerta", "Murah rejeki"},
    /* 13 */ {"Kinasihanin Jana",   "Dikasihi orang"},
    /* 14 */ {"Langgeng Kayohanan", "Cantik/Rupawan"},
    /* 15 */ {"Lewih Bagia",        "Lebih Bahagia"},
    /* 16 */ {"Manggih Bagia",      "Mendapatkan kebahagiaan"},
    /* 17 */ {"Manggih Suka",       "Mendapatkan kesenangan"},
    /* 18 */ {"Patining Amerta",    "Jatuh melarat"},
    /* 19 */ {"Rahayu",             "Selamat"},
    /* 20 */ {"Sidha Kasobagian",   "Mencapai kebahagiaan"},
    /* 21 */ {"Subagia",            "Sangat bahagia"},
    /* 22 */ {"Suka Kapanggih",     "Mendapat kesenangan"},
    /* 23 */ {"Suka Pinanggih",     "Menemukan kesenangan"},
    /* 24 */ {"Suka Rahayu",        "Senang sejahtera"},
    /* 25 */ {"Tininggaling Suka",  "Ditinggalkan kesenangan"},
    /* 26 */ {"Werdhi Putra",       "Bertambah anak"},
    /* 27 */ {"Werdhi Sarwa Mule",  "Bertambah kaya"},
};

// Alphabetical with a few exceptions; the index is the item code the rules use.
// 175 and 176 are two items that share one name.
constexpr const char *kDewasa[] = {
    /*   0 */ "Agni Agung Doyan Basmi",
    /*   1 */ "Agni Agung Patra Limutan",
    /*   2 */ "Amerta Akasa",
    /*   3 */ "Amerta Bhuwana",
    /*   4 */ "Amerta Dadi",
    /*   5 */ "Amerta Danta",
    /*   6 */ "Amerta Dewa",
    /*   7 */ "Amerta Dewata",
    /*   8 */ "Amerta Gati",
    /*   9 */ "Amerta Masa",
    /*  10 */ "Amerta Murti",
    /*  11 */ "Amerta Pageh",
    /*  12 */ "Amerta Papageran",
    /*  13 */ "Amerta Wija",
    /*  14 */ "Amerta Yoga",
    /*  15 */ "Asuajag Munggah",
    /*  16 */ "Asuajag Turun",
    /*  17 */ "Asuasa",
    /*  18 */ "Ayu Bhadra",
    /*  19 */ "Ayu Dana",
    /*  20 */ "Ayu Nulus",
    /*  21 */ "Babi Munggah",
    /*  22 */ "Babi Turun",
    /*  23 */ "Banyu Milir",
    /*  24 */ "Banyu Urung",
    /*  25 */ "Basah Cenik",
    /*  26 */ "Basah Gede",
    /*  27 */ "Bojog Munggah",
    /*  28 */ "Bojog Turun",
    /*  29 */ "Carik Walangati",
    /*  30 */ "Corok Kodong",
    /*  31 */ "Dagdig Karana",
    /*  32 */ "Dasa Amerta",
    /*  33 */ "Dasa Guna",
    /*  34 */ "Dauh Ayu",
    /*  35 */ "Derman Bagia",
    /*  36 */ "Dewa Mentas",
    /*  37 */ "Dewasa Ngelayang",
    /*  38 */ "Dewasa Tanian",
    /*  39 */ "Dewa Satata",
    /*  40 */ "Dewa Werdhi",
    /*  41 */ "Dewa Ngelayang",
    /*  42 */ "Dina Carik",
    /*  43 */ "Dina Jaya",
    /*  44 */ "Dina Mandi",
    /*  45 */ "Dirgha Ayu",
    /*  46 */ "Dirgha Yusa",
    /*  47 */ "Gagak Anungsung Pati",
    /*  48 */ "Geheng Manyinget",
    /*  49 */ "Geni Murub",
    /*  50 */ "Geni Rawana",
    /*  51 */ "Geni Rawana Rangkep",
    /*  52 */ "Geni Rawana Jejepan",
    /*  53 */ "Guntur Graha",
    /*  54 */ "Ingkel Macan",
    /*  55 */ "Istri Payasan",
    /*  56 */ "Jiwa Manganti",
    /*  57 */ "Kajeng Kliwon Enyitan",
    /*  58 */ "Kajeng Kliwon Uwudan",
    /*  59 */ "Kajeng Lulunan",
    /*  60 */ "Kajeng Rendetan",
    /*  61 */ "Kajeng Susunan",
    /*  62 */ "Kala Angin",
    /*  63 */ "Kala Atat",
    /*  64 */ "Kala Awus",
    /*  65 */ "Kala Bancaran",
    /*  66 */ "Kala Bangkung",
    /*  67 */ "Kala Beser",
    /*  68 */ "Kala Brahma",
    /*  69 */ "Kala Buingrau",
    /*  70 */ "Kala Cakra",
    /*  71 */ "Kala Caplokan",
    /*  72 */ "Kala Cepitan",
    /*  73 */ "Kala Dangastra",
    /*  74 */ "Kala Dangu",
    /*  75 */ "Kala Demit",
    /*  76 */ "Kala Empas",
    /*  77 */ "Kala Gacokan",
    /*  78 */ "Kala Garuda",
    /*  79 */ "Kala Geger",
    /*  80 */ "Kala Gotongan",
    /*  81 */ "Kala Graha",
    /*  82 */ "Kala Gumarang",
    /*  83 */ "Kala Guru",
    /*  84 */ "Kala Ingsor",
    /*  85 */ "Kala Isinan",
    /*  86 */ "Kala Jangkut",
    /*  87 */ "Kala Jengkang",
    /*  88 */ "Kala Jengking",
    /*  89 */ "Kala Katemu",
    /*  90 */ "Kala Keciran",
    /*  91 */ "Kala Kilang-Kilung",
    /*  92 */ "Kala Kutila",
    /*  93 */ "Kala Kutila Manik",
    /*  94 */ "Kala Luang",
    /*  95 */ "Kala Macan",
    /*  96 */ "Kala Mangap",
    /*  97 */ "Kala Matampak",
    /*  98 */ "Kala Mina",
    /*  99 */ "Kala Mereng",
    /* 100 */ "Kala Mretyu",
    /* 101 */ "Kala Muas",
    /* 102 */ "Kala Muncrat",
    /* 103 */ "Kala Nanggung",
    /* 104 */ "Kala Ngadeg",
    /* 105 */ "Kala Ngarabin",
    /* 106 */ "Kala Ngeruda",
    /* 107 */ "Kala Ngunya",
    /* 108 */ "Kala Olih",
    /* 109 */ "Kala Pacekan",
    /* 110 */ "Kala Pager",
    /* 111 */ "Kala Panyeneng",
    /* 112 */ "Kala Pati",
    /* 113 */ "Kala Pati Jengkang",
    /* 114 */ "Kala Pegat",
    /* 115 */ "Kala Prawani",
    /* 116 */ "Kala Raja",
    /* 117 */ "Kala Rau",
    /* 118 */ "Kala Rebutan",
    /* 119 */ "Kala Rumpuh",
    /* 120 */ "Kala Sapuhau",
    /* 121 */ "Kala Sarang",
    /* 122 */ "Kala Siyung",
    /* 123 */ "Kala Sor",
    /* 124 */ "Kala Sudangastra",
    /* 125 */ "Kala Sudukan",
    /* 126 */ "Kala Suwung",
    /* 127 */ "Kala Sungsang",
    /* 128 */ "Kala Tumapel",
    /* 129 */ "Kala Temah",
    /* 130 */ "Kala Upa",
    /* 131 */ "Kala Was",
    /* 132 */ "Kala Wisesa",
    /* 133 */ "Kala Wong",
    /* 134 */ "Kaleburau",
    /* 135 */ "Kamajaya",
    /* 136 */ "Karna Sula",
    /* 137 */ "Lanus",
    /* 138 */ "Lebur Awu",
    /* 139 */ "Lutung Magandong",
    /* 140 */ "Macekan Agung",
    /* 141 */ "Macekan Lanang",
    /* 142 */ "Macekan Wadon",
    /* 143 */ "Merta Sula",
    /* 144 */ "Pamacekan",
    /* 145 */ "Panca Merta",
    /* 146 */ "Panca Werdhi",
    /* 147 */ "Patipata",
    /* 148 */ "Patra Limutan",
    /* 149 */ "Prabu Pendah",
    /* 150 */ "Prangewa",
    /* 151 */ "Purna Suka",
    /* 152 */ "Purwanin Dina",
    /* 153 */ "Purwanin Tanggal",
    /* 154 */ "Purwanin Panglong",
    /* 155 */ "Rangda Tiga",
    /* 156 */ "Rarung Pagelangan",
    /* 157 */ "Ratu Magambahan",
    /* 158 */ "Ratu Magelung",
    /* 159 */ "Ratu Mangemban",
    /* 160 */ "Ratu Mangigel",
    /* 161 */ "Ratu Mangure",
    /* 162 */ "Ratu Ngemban Putra",
    /* 163 */ "Rekatadala Ayudana",
    /* 164 */ "Sadhana Tiba",
    /* 165 */ "Sadhana Yoga",
    /* 166 */ "Salah Wadi",
    /* 167 */ "Sampar Wangke",
    /* 168 */ "Sampi Gumarang Munggah",
    /* 169 */ "Sampi Gumarang Turun",
    /* 170 */ "Sarik Agung",
    /* 171 */ "Sarik Ketah",
    /* 172 */ "Sasih Anglawean",
    /* 173 */ "Semut Sadulur",
    /* 174 */ "Siwa Sampurna",
    /* 175 */ "Srigati",
    /* 176 */ "Srigati",
    /* 177 */ "Srigati Jenek",
    /* 178 */ "Srigati Munggah",
    /* 179 */ "Srigati Turun",
    /* 180 */ "Srimurti",
    /* 181 */ "Subha Cara",
    /* 182 */ "Swarga Menga",
    /* 183 */ "Tali Wangke",
    /* 184 */ "Tanpa Guru",
    /* 185 */ "Titi Buwuk",
    /* 186 */ "Tutur Mandi",
    /* 187 */ "Tutut Masih",
    /* 188 */ "Upadana Merta",
    /* 189 */ "Werdhi Guna",
    /* 190 */ "Uncal Balung",
    /* 191 */ "Was Panganten",
    /* 192 */ "Wisesa",
    /* 193 */ "Wulan Tanpa Sirah",
};

// Read from month 1 through rowAt with first = 1. February is fixed at 29, since daysInMonth takes
// no year.
constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// clang-format on

static_assert(std::size(kWuku) == 30);
// These checks stop the build when a table gains or loses a row. In the positional tables a lost
// row would shift every later index.
static_assert(std::size(kSasih) == 20);
static_assert(std::size(kZodiak) == 12);
static_assert(std::size(kLintang) == 35);
static_assert(std::size(kPangarasan) == 10);
static_assert(std::size(kEkaJalaRsi) == 28);
static_assert(std::size(kDewasa) == 194);
// rowAt is constexpr, so its bounds can be tested here. Month 0 lies outside the table, and month
// 2 lands on row 1, which holds 29.
static_assert(rowAt(kDaysInMonth, 0, 1) == nullptr && *rowAt(kDaysInMonth, 2, 1) == 29);
// Key 2 is absent from kSangaWara, so nameOf must report a miss.
static_assert(nameOf(kSangaWara, 2) == nullptr);

} // namespace

// Each wewaran function searches its table for an urip value, and unknown values give kNone.
QString ekaWaraName(int urip) { return nameOr(nameOf(kEkaWara, urip)); }
// The fallback here is "Pepet", so every urip except 5 yields Pepet; 4 reaches it through its own
// row and every other key through the fallback.
QString dwiWaraName(int urip) { return nameOr(nameOf(kDwiWara, urip), "Pepet"); }
QString triWaraName(int urip) { return nameOr(nameOf(kTriWara, urip)); }
QString caturWaraName(int urip) { return nameOr(nameOf(kCaturWara, urip)); }
QString pancaWaraName(int urip) { return nameOr(nameOf(kPancaWara, urip)); }
QString sadWaraName(int urip) { return nameOr(nameOf(kSadWara, urip)); }
QString saptaWaraName(int urip) { return nameOr(nameOf(kSaptaWara, urip)); }
QString astaWaraName(int urip) { return nameOr(nameOf(kAstaWara, urip)); }
// sangaWaraName(8) returns Jangur, and Dadi comes back only for 18.
QString sangaWaraName(int urip) { return nameOr(nameOf(kSangaWara, urip)); }
QString dasaWaraName(int urip) { return nameOr(nameOf(kDasaWara, urip)); }

// The month grid's column headers: outside a week it shows nothing at all.
QString weekdayName(int dayOfWeek) { return nameOr(nameAt(kWeekday, dayOfWeek, 1), ""); }

// Both wuku functions look up the same row. A miss gives kNone instead of an empty name.
QString wukuName(int wuku)
{
    const WukuRow *row = rowAt(kWuku, wuku);
    return nameOr(row ? row->name : nullptr);
}

// Same index as wukuName, second column.
QString wukuDeityName(int wuku)
{
    const WukuRow *row = rowAt(kWuku, wuku);
    return nameOr(row ? row->deity : nullptr);
}

// A nampih month is found only by its key of 20 plus the month, so 22 gives Nampi Karo. Keys with
// no row, such as 24 or 32, give kNone.
QString sasihName(int sasih) { return nameOr(nameOf(kSasih, sasih)); }
// Example: zodiakName(12) gives i = 11, the last row; zodiakName(0) gives kNone.
QString zodiakName(int zodiak) { return nameOr(nameAt(kZodiak, zodiak, 1)); }
QString lintangName(int lintang) { return nameOr(nameAt(kLintang, lintang)); }
QString pangarasanName(int pangarasan) { return nameOr(nameAt(kPangarasan, pangarasan)); }
QString ingkelName(int ingkel) { return nameOr(nameAt(kIngkel, ingkel)); }
QString jejepanName(int jejepan) { return nameOr(nameAt(kJejepan, jejepan)); }
QString rakamName(int rakam) { return nameOr(nameAt(kRakam, rakam)); }
QString pancasudaName(int pancasuda) { return nameOr(nameAt(kPancasuda, pancasuda)); }
QString watekMadyaName(int watekMadya) { return nameOr(nameAt(kWatekMadya, watekMadya)); }
QString watekAlitName(int watekAlit) { return nameOr(nameAt(kWatekAlit, watekAlit)); }

// Same row lookup as ekaJalaRsiMeaning, reading the name column.
QString ekaJalaRsiName(int ekaJalaRsi)
{
    const EkaJalaRsiRow *row = rowAt(kEkaJalaRsi, ekaJalaRsi);
    return nameOr(row ? row->name : nullptr);
}

// An index outside 0 to 27 gives kNone here as well, so a name and its meaning fail together.
QString ekaJalaRsiMeaning(int ekaJalaRsi)
{
    const EkaJalaRsiRow *row = rowAt(kEkaJalaRsi, ekaJalaRsi);
    return nameOr(row ? row->meaning : nullptr);
}

// item is a position in kDewasa, 0 to 193. Items 175 and 176 both return Srigati, so the text
// alone can't tell them apart.
QString dewasaName(int item) { return nameOr(nameAt(kDewasa, item)); }

// Returns a count rather than text, so an out-of-range month gives 0 instead of a fallback.
// Callers must treat 0 as no month.
int daysInMonth(int month)
{
    // With first = 1, month 12 reaches row 11 (31 days), while month 13 and anything below 1 give
    // nullptr.
    const int *days = rowAt(kDaysInMonth, month, 1);
    return days ? *days : 0;
}

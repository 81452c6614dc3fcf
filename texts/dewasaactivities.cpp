#include "texts/dewasaactivities.h"

#include <array>
#include <cstddef>

namespace {

enum Activity {
    Pawiwahan, Membangun, Melaspas, DewaYadnya, PitraYadnya, ManusaYadnya, BhutaYadnya, BercocokTanam,
    Panen, Usaha, Bepergian, Ternak, Belajar, ApiBesi, Perjanjian
};
static_assert(Perjanjian + 1 == DewasaActivityCount, "one row per activity");

struct ActivityRow
{
    const char *id;
    const char *name;
    const char *description;
    // The activity's words, joined by "|".
    const char *words;
};

// Words shared by every ceremony: a text that speaks of "segala upacara
// yadnya" or "dewasa ayu" speaks of each of them.
#define SD_CEREMONY "|segala upacara|segala jenis yadnya|upacara yadnya|melaksanakan yadnya|dewasa ayu|upacara besar|yadnya besar"

// clang-format off
constexpr std::array<ActivityRow, DewasaActivityCount> Activities = {{
    {"pawiwahan", "Pawiwahan", "Pernikahan: meminang, mempertemukan pengantin, upacara perkawinan", "perkawinan|pernikahan|meminang|pengantin" SD_CEREMONY}, // Pawiwahan
    {"membangun-rumah", "Membangun rumah", "Memulai bangunan, memasang fondasi dan tiang, mengatapi", "membangun|mendirikan bangunan|mendirikan tiang|memasang saka|fondasi|mengatapi|memasang atap|bubungan|memulai bangunan|memulai pembangunan|menyambung bangunan|memperbaiki bangunan"}, // Membangun
    {"melaspas", "Menempati rumah baru / melaspas", "Pindah ke rumah baru, meresmikan dan melaspas bangunan", "pindah rumah|melaspas|meresmikan bangunan|menempati"}, // Melaspas
    {"dewa-yadnya", "Dewa Yadnya", "Piodalan, ngenteg linggih, upacara di pura dan sanggah", "dewa yadnya|piodalan|ngenteg linggih|pura|pelinggih|sanggah|tempat suci|pratima|kahyangan|meru" SD_CEREMONY}, // DewaYadnya
    {"pitra-yadnya", "Pitra Yadnya", "Ngaben, memukur, nyekah", "pitra yadnya|ngaben|memukur|nyekah|upacara kematian" SD_CEREMONY}, // PitraYadnya
    {"manusa-yadnya", "Manusa Yadnya", "Otonan, tiga bulanan, menek kelih, potong gigi (mepandes)", "manusa yadnya|otonan|potong gigi|mepandes|tiga bulanan|menek kelih|upacara bayi" SD_CEREMONY}, // ManusaYadnya
    {"bhuta-yadnya", "Bhuta Yadnya", "Caru, segehan, upacara penyucian tempat", "bhuta yadnya|caru|segehan" SD_CEREMONY}, // BhutaYadnya
    {"bercocok-tanam", "Bercocok tanam", "Menyemai, membajak, menanam padi, palawija, dan pohon", "bercocok|menanam|menyemai|menabur|membajak|mengairi sawah|membuka lahan|membuka ladang"}, // BercocokTanam
    {"panen", "Panen", "Memanen, memetik, menjemur dan menyimpan hasil panen di lumbung", "panen|memanen|memetik|mengisi lumbung|padi di lumbung|padi ke lumbung|menjemur padi|mengikat padi"}, // Panen
    {"usaha", "Membuka usaha / berdagang", "Memulai usaha, membuka toko, berdagang", "usaha|berdagang|dagang|jual-beli"}, // Usaha
    {"bepergian", "Bepergian jauh", "Memulai perjalanan jauh, berlayar, melaut", "bepergian|perjalanan|berlayar|melaut"}, // Bepergian
    {"ternak", "Ternak", "Membeli, memelihara, dan membuat kandang hewan ternak", "ternak|beternak|memelihara|kandang|hewan|babi|sapi|unggas"}, // Ternak
    {"belajar", "Belajar", "Mulai berguru, belajar ilmu, kesenian, dan sastra", "belajar|berguru|mempelajari|ilmu|mengajar"}, // Belajar
    {"api-besi", "Pekerjaan api dan besi", "Menempa besi, membuat senjata, membakar bata dan gerabah", "api|besi|menempa|pande|membakar|membuat senjata|keris|tombak|alat-alat tajam"}, // ApiBesi
    {"perjanjian", "Perjanjian dan pinjaman", "Mengikat perjanjian, meminjam dan meminjamkan, menagih utang", "perjanjian|meminjam|meminjamkan|pinjaman|utang|penjamin|kerja sama"}, // Perjanjian
}};

struct TieRow
{
    Activity activity;
    unsigned char item;
    DewasaTie tie;
};

constexpr DewasaTie Good = DewasaTie::Good;
constexpr DewasaTie Bad = DewasaTie::Bad;

// What each advice text (texts/dewasadescriptions.cpp) says, one row per
// item and activity; tests/tst_dewasaactivities.cpp reads the texts again
// and holds this table to them.
constexpr TieRow Ties[] = {
    {Pawiwahan, 3, Good}, // Amerta Bhuwana
    {Pawiwahan, 4, Good}, // Amerta Dadi
    {Pawiwahan, 20, Good}, // Ayu Nulus
    {Pawiwahan, 29, Bad}, // Carik Walangati
    {Pawiwahan, 30, Bad}, // Corok Kodong
    {Pawiwahan, 32, Good}, // Dasa Amerta
    {Pawiwahan, 35, Good}, // Derman Bagia
    {Pawiwahan, 42, Bad}, // Dina Carik
    {Pawiwahan, 44, Bad}, // Dina Mandi
    {Pawiwahan, 47, Bad}, // Gagak Anungsung Pati
    {Pawiwahan, 49, Bad}, // Geni Murub
    {Pawiwahan, 50, Bad}, // Geni Rawana
    {Pawiwahan, 51, Bad}, // Geni Rawana Rangkep
    {Pawiwahan, 52, Bad}, // Geni Rawana Jejepan
    {Pawiwahan, 55, Good}, // Istri Payasan
    {Pawiwahan, 59, Bad}, // Kajeng Lulunan
    {Pawiwahan, 66, Bad}, // Kala Bangkung
    {Pawiwahan, 69, Bad}, // Kala Buingrau
    {Pawiwahan, 73, Bad}, // Kala Dangastra
    {Pawiwahan, 79, Bad}, // Kala Geger
    {Pawiwahan, 80, Bad}, // Kala Gotongan
    {Pawiwahan, 84, Bad}, // Kala Ingsor
    {Pawiwahan, 87, Bad}, // Kala Jengkang
    {Pawiwahan, 89, Bad}, // Kala Katemu
    {Pawiwahan, 91, Bad}, // Kala Kilang-Kilung
    {Pawiwahan, 94, Bad}, // Kala Luang
    {Pawiwahan, 97, Bad}, // Kala Matampak
    {Pawiwahan, 100, Bad}, // Kala Mretyu
    {Pawiwahan, 101, Bad}, // Kala Muas
    {Pawiwahan, 105, Bad}, // Kala Ngarabin
    {Pawiwahan, 108, Bad}, // Kala Olih
    {Pawiwahan, 110, Bad}, // Kala Pager
    {Pawiwahan, 111, Bad}, // Kala Panyeneng
    {Pawiwahan, 112, Bad}, // Kala Pati
    {Pawiwahan, 113, Bad}, // Kala Pati Jengkang
    {Pawiwahan, 114, Bad}, // Kala Pegat
    {Pawiwahan, 117, Bad}, // Kala Rau
    {Pawiwahan, 122, Bad}, // Kala Siyung
    {Pawiwahan, 124, Bad}, // Kala Sudangastra
    {Pawiwahan, 126, Bad}, // Kala Suwung
    {Pawiwahan, 127, Bad}, // Kala Sungsang
    {Pawiwahan, 130, Bad}, // Kala Upa
    {Pawiwahan, 131, Bad}, // Kala Was
    {Pawiwahan, 134, Bad}, // Kaleburau
    {Pawiwahan, 135, Good}, // Kamajaya
    {Pawiwahan, 137, Good}, // Lanus
    {Pawiwahan, 140, Bad}, // Macekan Agung
    {Pawiwahan, 143, Bad}, // Merta Sula
    {Pawiwahan, 144, Bad}, // Pamacekan
    {Pawiwahan, 145, Good}, // Panca Merta
    {Pawiwahan, 147, Bad}, // Patipata
    {Pawiwahan, 155, Bad}, // Rangda Tiga
    {Pawiwahan, 166, Bad}, // Salah Wadi
    {Pawiwahan, 170, Bad}, // Sarik Agung
    {Pawiwahan, 171, Bad}, // Sarik Ketah
    {Pawiwahan, 172, Bad}, // Sasih Anglawean
    {Pawiwahan, 181, Good}, // Subha Cara
    {Pawiwahan, 183, Bad}, // Tali Wangke
    {Pawiwahan, 184, Bad}, // Tanpa Guru
    {Pawiwahan, 185, Bad}, // Titi Buwuk
    {Pawiwahan, 188, Good}, // Upadana Merta
    {Pawiwahan, 190, Bad}, // Uncal Balung
    {Pawiwahan, 191, Bad}, // Was Panganten
    {Pawiwahan, 193, Bad}, // Wulan Tanpa Sirah
    {Membangun, 0, Bad}, // Agni Agung Doyan Basmi
    {Membangun, 1, Bad}, // Agni Agung Patra Limutan
    {Membangun, 2, Good}, // Amerta Akasa
    {Membangun, 9, Good}, // Amerta Masa
    {Membangun, 11, Good}, // Amerta Pageh
    {Membangun, 18, Good}, // Ayu Bhadra
    {Membangun, 26, Bad}, // Basah Gede
    {Membangun, 31, Bad}, // Dagdig Karana
    {Membangun, 36, Good}, // Dewa Mentas
    {Membangun, 39, Good}, // Dewa Satata
    {Membangun, 41, Good}, // Dewa Ngelayang
    {Membangun, 42, Bad}, // Dina Carik
    {Membangun, 46, Good}, // Dirgha Yusa
    {Membangun, 48, Bad}, // Geheng Manyinget
    {Membangun, 49, Bad}, // Geni Murub
    {Membangun, 50, Bad}, // Geni Rawana
    {Membangun, 51, Bad}, // Geni Rawana Rangkep
    {Membangun, 52, Bad}, // Geni Rawana Jejepan
    {Membangun, 53, Bad}, // Guntur Graha
    {Membangun, 61, Bad}, // Kajeng Susunan
    {Membangun, 62, Bad}, // Kala Angin
    {Membangun, 68, Bad}, // Kala Brahma
    {Membangun, 73, Bad}, // Kala Dangastra
    {Membangun, 81, Bad}, // Kala Graha
    {Membangun, 97, Bad}, // Kala Matampak
    {Membangun, 99, Bad}, // Kala Mereng
    {Membangun, 101, Bad}, // Kala Muas
    {Membangun, 104, Bad}, // Kala Ngadeg
    {Membangun, 109, Bad}, // Kala Pacekan
    {Membangun, 128, Bad}, // Kala Tumapel
    {Membangun, 129, Bad}, // Kala Temah
    {Membangun, 134, Bad}, // Kaleburau
    {Membangun, 138, Bad}, // Lebur Awu
    {Membangun, 140, Bad}, // Macekan Agung
    {Membangun, 144, Bad}, // Pamacekan
    {Membangun, 148, Bad}, // Patra Limutan
    {Membangun, 181, Good}, // Subha Cara
    {Membangun, 184, Bad}, // Tanpa Guru
    {Membangun, 190, Bad}, // Uncal Balung
    {Melaspas, 2, Good}, // Amerta Akasa
    {Melaspas, 8, Good}, // Amerta Gati
    {Melaspas, 18, Good}, // Ayu Bhadra
    {Melaspas, 41, Good}, // Dewa Ngelayang
    {Melaspas, 81, Bad}, // Kala Graha
    {Melaspas, 87, Bad}, // Kala Jengkang
    {Melaspas, 91, Bad}, // Kala Kilang-Kilung
    {Melaspas, 126, Bad}, // Kala Suwung
    {Melaspas, 129, Bad}, // Kala Temah
    {Melaspas, 190, Bad}, // Uncal Balung
    {DewaYadnya, 2, Good}, // Amerta Akasa
    {DewaYadnya, 3, Good}, // Amerta Bhuwana
    {DewaYadnya, 4, Good}, // Amerta Dadi
    {DewaYadnya, 6, Good}, // Amerta Dewa
    {DewaYadnya, 7, Good}, // Amerta Dewata
    {DewaYadnya, 9, Good}, // Amerta Masa
    {DewaYadnya, 10, Good}, // Amerta Murti
    {DewaYadnya, 20, Good}, // Ayu Nulus
    {DewaYadnya, 30, Bad}, // Corok Kodong
    {DewaYadnya, 32, Good}, // Dasa Amerta
    {DewaYadnya, 39, Good}, // Dewa Satata
    {DewaYadnya, 40, Good}, // Dewa Werdhi
    {DewaYadnya, 41, Good}, // Dewa Ngelayang
    {DewaYadnya, 51, Bad}, // Geni Rawana Rangkep
    {DewaYadnya, 59, Bad}, // Kajeng Lulunan
    {DewaYadnya, 73, Bad}, // Kala Dangastra
    {DewaYadnya, 79, Bad}, // Kala Geger
    {DewaYadnya, 101, Bad}, // Kala Muas
    {DewaYadnya, 104, Bad}, // Kala Ngadeg
    {DewaYadnya, 108, Bad}, // Kala Olih
    {DewaYadnya, 111, Bad}, // Kala Panyeneng
    {DewaYadnya, 112, Bad}, // Kala Pati
    {DewaYadnya, 124, Bad}, // Kala Sudangastra
    {DewaYadnya, 127, Bad}, // Kala Sungsang
    {DewaYadnya, 130, Bad}, // Kala Upa
    {DewaYadnya, 134, Bad}, // Kaleburau
    {DewaYadnya, 137, Good}, // Lanus
    {DewaYadnya, 140, Bad}, // Macekan Agung
    {DewaYadnya, 143, Bad}, // Merta Sula
    {DewaYadnya, 144, Bad}, // Pamacekan
    {DewaYadnya, 145, Good}, // Panca Merta
    {DewaYadnya, 147, Bad}, // Patipata
    {DewaYadnya, 151, Good}, // Purna Suka
    {DewaYadnya, 152, Good}, // Purwanin Dina
    {DewaYadnya, 153, Good}, // Purwanin Tanggal
    {DewaYadnya, 154, Good}, // Purwanin Panglong
    {DewaYadnya, 170, Bad}, // Sarik Agung
    {DewaYadnya, 171, Bad}, // Sarik Ketah
    {DewaYadnya, 172, Bad}, // Sasih Anglawean
    {DewaYadnya, 174, Good}, // Siwa Sampurna
    {DewaYadnya, 181, Good}, // Subha Cara
    {DewaYadnya, 184, Bad}, // Tanpa Guru
    {DewaYadnya, 185, Bad}, // Titi Buwuk
    {DewaYadnya, 188, Good}, // Upadana Merta
    {DewaYadnya, 190, Bad}, // Uncal Balung
    {DewaYadnya, 193, Bad}, // Wulan Tanpa Sirah
    {PitraYadnya, 3, Good}, // Amerta Bhuwana
    {PitraYadnya, 4, Good}, // Amerta Dadi
    {PitraYadnya, 20, Good}, // Ayu Nulus
    {PitraYadnya, 30, Bad}, // Corok Kodong
    {PitraYadnya, 32, Good}, // Dasa Amerta
    {PitraYadnya, 36, Good}, // Dewa Mentas
    {PitraYadnya, 51, Bad}, // Geni Rawana Rangkep
    {PitraYadnya, 59, Bad}, // Kajeng Lulunan
    {PitraYadnya, 73, Bad}, // Kala Dangastra
    {PitraYadnya, 79, Bad}, // Kala Geger
    {PitraYadnya, 101, Bad}, // Kala Muas
    {PitraYadnya, 108, Bad}, // Kala Olih
    {PitraYadnya, 111, Bad}, // Kala Panyeneng
    {PitraYadnya, 112, Bad}, // Kala Pati
    {PitraYadnya, 124, Bad}, // Kala Sudangastra
    {PitraYadnya, 127, Bad}, // Kala Sungsang
    {PitraYadnya, 130, Bad}, // Kala Upa
    {PitraYadnya, 137, Good}, // Lanus
    {PitraYadnya, 140, Bad}, // Macekan Agung
    {PitraYadnya, 143, Bad}, // Merta Sula
    {PitraYadnya, 144, Bad}, // Pamacekan
    {PitraYadnya, 145, Good}, // Panca Merta
    {PitraYadnya, 147, Bad}, // Patipata
    {PitraYadnya, 167, Bad}, // Sampar Wangke
    {PitraYadnya, 170, Bad}, // Sarik Agung
    {PitraYadnya, 171, Bad}, // Sarik Ketah
    {PitraYadnya, 172, Bad}, // Sasih Anglawean
    {PitraYadnya, 173, Bad}, // Semut Sadulur
    {PitraYadnya, 181, Good}, // Subha Cara
    {PitraYadnya, 182, Good}, // Swarga Menga
    {PitraYadnya, 184, Bad}, // Tanpa Guru
    {PitraYadnya, 185, Bad}, // Titi Buwuk
    {PitraYadnya, 188, Good}, // Upadana Merta
    {PitraYadnya, 190, Bad}, // Uncal Balung
    {PitraYadnya, 193, Bad}, // Wulan Tanpa Sirah
    {ManusaYadnya, 3, Good}, // Amerta Bhuwana
    {ManusaYadnya, 4, Good}, // Amerta Dadi
    {ManusaYadnya, 5, Good}, // Amerta Danta
    {ManusaYadnya, 20, Good}, // Ayu Nulus
    {ManusaYadnya, 30, Bad}, // Corok Kodong
    {ManusaYadnya, 32, Good}, // Dasa Amerta
    {ManusaYadnya, 45, Good}, // Dirgha Ayu
    {ManusaYadnya, 51, Bad}, // Geni Rawana Rangkep
    {ManusaYadnya, 55, Good}, // Istri Payasan
    {ManusaYadnya, 59, Bad}, // Kajeng Lulunan
    {ManusaYadnya, 69, Bad}, // Kala Buingrau
    {ManusaYadnya, 73, Bad}, // Kala Dangastra
    {ManusaYadnya, 79, Bad}, // Kala Geger
    {ManusaYadnya, 101, Bad}, // Kala Muas
    {ManusaYadnya, 108, Bad}, // Kala Olih
    {ManusaYadnya, 111, Bad}, // Kala Panyeneng
    {ManusaYadnya, 112, Bad}, // Kala Pati
    {ManusaYadnya, 117, Bad}, // Kala Rau
    {ManusaYadnya, 122, Bad}, // Kala Siyung
    {ManusaYadnya, 124, Bad}, // Kala Sudangastra
    {ManusaYadnya, 127, Bad}, // Kala Sungsang
    {ManusaYadnya, 130, Bad}, // Kala Upa
    {ManusaYadnya, 133, Bad}, // Kala Wong
    {ManusaYadnya, 137, Good}, // Lanus
    {ManusaYadnya, 140, Bad}, // Macekan Agung
    {ManusaYadnya, 141, Bad}, // Macekan Lanang
    {ManusaYadnya, 142, Bad}, // Macekan Wadon
    {ManusaYadnya, 143, Bad}, // Merta Sula
    {ManusaYadnya, 144, Bad}, // Pamacekan
    {ManusaYadnya, 145, Good}, // Panca Merta
    {ManusaYadnya, 147, Bad}, // Patipata
    {ManusaYadnya, 158, Good}, // Ratu Magelung
    {ManusaYadnya, 162, Good}, // Ratu Ngemban Putra
    {ManusaYadnya, 166, Bad}, // Salah Wadi
    {ManusaYadnya, 170, Bad}, // Sarik Agung
    {ManusaYadnya, 171, Bad}, // Sarik Ketah
    {ManusaYadnya, 172, Bad}, // Sasih Anglawean
    {ManusaYadnya, 181, Good}, // Subha Cara
    {ManusaYadnya, 184, Bad}, // Tanpa Guru
    {ManusaYadnya, 185, Bad}, // Titi Buwuk
    {ManusaYadnya, 188, Good}, // Upadana Merta
    {ManusaYadnya, 190, Bad}, // Uncal Balung
    {ManusaYadnya, 193, Bad}, // Wulan Tanpa Sirah
    {BhutaYadnya, 3, Good}, // Amerta Bhuwana
    {BhutaYadnya, 4, Good}, // Amerta Dadi
    {BhutaYadnya, 20, Good}, // Ayu Nulus
    {BhutaYadnya, 30, Bad}, // Corok Kodong
    {BhutaYadnya, 32, Good}, // Dasa Amerta
    {BhutaYadnya, 51, Bad}, // Geni Rawana Rangkep
    {BhutaYadnya, 57, Good}, // Kajeng Kliwon Enyitan
    {BhutaYadnya, 58, Good}, // Kajeng Kliwon Uwudan
    {BhutaYadnya, 59, Bad}, // Kajeng Lulunan
    {BhutaYadnya, 73, Bad}, // Kala Dangastra
    {BhutaYadnya, 75, Good}, // Kala Demit
    {BhutaYadnya, 79, Bad}, // Kala Geger
    {BhutaYadnya, 101, Bad}, // Kala Muas
    {BhutaYadnya, 108, Bad}, // Kala Olih
    {BhutaYadnya, 111, Bad}, // Kala Panyeneng
    {BhutaYadnya, 112, Bad}, // Kala Pati
    {BhutaYadnya, 124, Bad}, // Kala Sudangastra
    {BhutaYadnya, 127, Bad}, // Kala Sungsang
    {BhutaYadnya, 130, Bad}, // Kala Upa
    {BhutaYadnya, 137, Good}, // Lanus
    {BhutaYadnya, 140, Bad}, // Macekan Agung
    {BhutaYadnya, 143, Bad}, // Merta Sula
    {BhutaYadnya, 144, Bad}, // Pamacekan
    {BhutaYadnya, 145, Good}, // Panca Merta
    {BhutaYadnya, 147, Bad}, // Patipata
    {BhutaYadnya, 170, Bad}, // Sarik Agung
    {BhutaYadnya, 171, Bad}, // Sarik Ketah
    {BhutaYadnya, 172, Bad}, // Sasih Anglawean
    {BhutaYadnya, 181, Good}, // Subha Cara
    {BhutaYadnya, 184, Bad}, // Tanpa Guru
    {BhutaYadnya, 185, Bad}, // Titi Buwuk
    {BhutaYadnya, 188, Good}, // Upadana Merta
    {BhutaYadnya, 190, Bad}, // Uncal Balung
    {BhutaYadnya, 193, Bad}, // Wulan Tanpa Sirah
    {BercocokTanam, 9, Good}, // Amerta Masa
    {BercocokTanam, 12, Good}, // Amerta Papageran
    {BercocokTanam, 13, Good}, // Amerta Wija
    {BercocokTanam, 23, Good}, // Banyu Milir
    {BercocokTanam, 24, Bad}, // Banyu Urung
    {BercocokTanam, 25, Good}, // Basah Cenik
    {BercocokTanam, 28, Bad}, // Bojog Turun
    {BercocokTanam, 29, Bad}, // Carik Walangati
    {BercocokTanam, 34, Good}, // Dauh Ayu
    {BercocokTanam, 38, Good}, // Dewasa Tanian
    {BercocokTanam, 46, Good}, // Dirgha Yusa
    {BercocokTanam, 63, Bad}, // Kala Atat
    {BercocokTanam, 64, Bad}, // Kala Awus
    {BercocokTanam, 68, Bad}, // Kala Brahma
    {BercocokTanam, 74, Bad}, // Kala Dangu
    {BercocokTanam, 90, Bad}, // Kala Keciran
    {BercocokTanam, 97, Good}, // Kala Matampak
    {BercocokTanam, 109, Bad}, // Kala Pacekan
    {BercocokTanam, 112, Bad}, // Kala Pati
    {BercocokTanam, 120, Bad}, // Kala Sapuhau
    {BercocokTanam, 140, Bad}, // Macekan Agung
    {BercocokTanam, 141, Bad}, // Macekan Lanang
    {BercocokTanam, 144, Bad}, // Pamacekan
    {BercocokTanam, 146, Good}, // Panca Werdhi
    {BercocokTanam, 148, Good}, // Patra Limutan
    {BercocokTanam, 169, Bad}, // Sampi Gumarang Turun
    {BercocokTanam, 175, Good}, // Srigati
    {Panen, 19, Good}, // Ayu Dana
    {Panen, 25, Bad}, // Basah Cenik
    {Panen, 26, Bad}, // Basah Gede
    {Panen, 34, Good}, // Dauh Ayu
    {Panen, 61, Bad}, // Kajeng Susunan
    {Panen, 85, Bad}, // Kala Isinan
    {Panen, 94, Bad}, // Kala Luang
    {Panen, 99, Bad}, // Kala Mereng
    {Panen, 139, Good}, // Lutung Magandong
    {Panen, 148, Good}, // Patra Limutan
    {Panen, 176, Good}, // Srigati
    {Panen, 177, Good}, // Srigati Jenek
    {Panen, 178, Good}, // Srigati Munggah
    {Usaha, 8, Good}, // Amerta Gati
    {Usaha, 19, Good}, // Ayu Dana
    {Usaha, 20, Good}, // Ayu Nulus
    {Usaha, 31, Bad}, // Dagdig Karana
    {Usaha, 40, Good}, // Dewa Werdhi
    {Usaha, 43, Good}, // Dina Jaya
    {Usaha, 60, Bad}, // Kajeng Rendetan
    {Usaha, 64, Bad}, // Kala Awus
    {Usaha, 70, Bad}, // Kala Cakra
    {Usaha, 74, Bad}, // Kala Dangu
    {Usaha, 90, Bad}, // Kala Keciran
    {Usaha, 92, Bad}, // Kala Kutila
    {Usaha, 94, Bad}, // Kala Luang
    {Usaha, 96, Bad}, // Kala Mangap
    {Usaha, 111, Bad}, // Kala Panyeneng
    {Usaha, 115, Bad}, // Kala Prawani
    {Usaha, 118, Bad}, // Kala Rebutan
    {Usaha, 123, Bad}, // Kala Sor
    {Usaha, 126, Bad}, // Kala Suwung
    {Usaha, 129, Bad}, // Kala Temah
    {Usaha, 138, Bad}, // Lebur Awu
    {Usaha, 143, Bad}, // Merta Sula
    {Usaha, 145, Good}, // Panca Merta
    {Usaha, 146, Good}, // Panca Werdhi
    {Usaha, 156, Bad}, // Rarung Pagelangan
    {Usaha, 170, Bad}, // Sarik Agung
    {Usaha, 192, Good}, // Wisesa
    {Bepergian, 8, Good}, // Amerta Gati
    {Bepergian, 20, Good}, // Ayu Nulus
    {Bepergian, 37, Good}, // Dewasa Ngelayang
    {Bepergian, 47, Bad}, // Gagak Anungsung Pati
    {Bepergian, 53, Bad}, // Guntur Graha
    {Bepergian, 57, Bad}, // Kajeng Kliwon Enyitan
    {Bepergian, 62, Bad}, // Kala Angin
    {Bepergian, 65, Bad}, // Kala Bancaran
    {Bepergian, 70, Bad}, // Kala Cakra
    {Bepergian, 71, Bad}, // Kala Caplokan
    {Bepergian, 74, Bad}, // Kala Dangu
    {Bepergian, 75, Bad}, // Kala Demit
    {Bepergian, 82, Bad}, // Kala Gumarang
    {Bepergian, 87, Bad}, // Kala Jengkang
    {Bepergian, 100, Bad}, // Kala Mretyu
    {Bepergian, 106, Bad}, // Kala Ngeruda
    {Bepergian, 113, Bad}, // Kala Pati Jengkang
    {Bepergian, 124, Bad}, // Kala Sudangastra
    {Bepergian, 125, Bad}, // Kala Sudukan
    {Bepergian, 147, Bad}, // Patipata
    {Bepergian, 167, Bad}, // Sampar Wangke
    {Bepergian, 185, Bad}, // Titi Buwuk
    {Ternak, 16, Good}, // Asuajag Turun
    {Ternak, 21, Good}, // Babi Munggah
    {Ternak, 22, Good}, // Babi Turun
    {Ternak, 22, Bad}, // Babi Turun
    {Ternak, 27, Good}, // Bojog Munggah
    {Ternak, 40, Good}, // Dewa Werdhi
    {Ternak, 54, Bad}, // Ingkel Macan
    {Ternak, 66, Bad}, // Kala Bangkung
    {Ternak, 78, Bad}, // Kala Garuda
    {Ternak, 82, Bad}, // Kala Gumarang
    {Ternak, 98, Bad}, // Kala Mina
    {Ternak, 110, Good}, // Kala Pager
    {Ternak, 113, Bad}, // Kala Pati Jengkang
    {Ternak, 121, Bad}, // Kala Sarang
    {Ternak, 146, Good}, // Panca Werdhi
    {Ternak, 156, Bad}, // Rarung Pagelangan
    {Ternak, 168, Good}, // Sampi Gumarang Munggah
    {Ternak, 169, Good}, // Sampi Gumarang Turun
    {Ternak, 169, Bad}, // Sampi Gumarang Turun
    {Ternak, 183, Bad}, // Tali Wangke
    {Ternak, 187, Good}, // Tutut Masih
    {Belajar, 14, Good}, // Amerta Yoga
    {Belajar, 44, Good}, // Dina Mandi
    {Belajar, 83, Bad}, // Kala Guru
    {Belajar, 136, Bad}, // Karna Sula
    {Belajar, 160, Good}, // Ratu Mangigel
    {Belajar, 162, Good}, // Ratu Ngemban Putra
    {Belajar, 165, Good}, // Sadhana Yoga
    {Belajar, 186, Good}, // Tutur Mandi
    {Belajar, 189, Good}, // Werdhi Guna
    {ApiBesi, 0, Good}, // Agni Agung Doyan Basmi
    {ApiBesi, 1, Bad}, // Agni Agung Patra Limutan
    {ApiBesi, 26, Bad}, // Basah Gede
    {ApiBesi, 48, Bad}, // Geheng Manyinget
    {ApiBesi, 49, Good}, // Geni Murub
    {ApiBesi, 50, Good}, // Geni Rawana
    {ApiBesi, 52, Good}, // Geni Rawana Jejepan
    {ApiBesi, 68, Good}, // Kala Brahma
    {ApiBesi, 99, Bad}, // Kala Mereng
    {ApiBesi, 140, Good}, // Macekan Agung
    {ApiBesi, 143, Good}, // Merta Sula
    {ApiBesi, 148, Good}, // Patra Limutan
    {ApiBesi, 170, Good}, // Sarik Agung
    {Perjanjian, 5, Good}, // Amerta Danta
    {Perjanjian, 17, Bad}, // Asuasa
    {Perjanjian, 42, Bad}, // Dina Carik
    {Perjanjian, 61, Bad}, // Kajeng Susunan
    {Perjanjian, 65, Bad}, // Kala Bancaran
    {Perjanjian, 72, Bad}, // Kala Cepitan
    {Perjanjian, 86, Bad}, // Kala Jangkut
    {Perjanjian, 92, Bad}, // Kala Kutila
    {Perjanjian, 96, Bad}, // Kala Mangap
    {Perjanjian, 103, Good}, // Kala Nanggung
    {Perjanjian, 103, Bad}, // Kala Nanggung
    {Perjanjian, 108, Good}, // Kala Olih
    {Perjanjian, 115, Bad}, // Kala Prawani
    {Perjanjian, 118, Bad}, // Kala Rebutan
    {Perjanjian, 124, Bad}, // Kala Sudangastra
    {Perjanjian, 150, Bad}, // Prangewa
    {Perjanjian, 163, Good}, // Rekatadala Ayudana
    {Perjanjian, 183, Bad}, // Tali Wangke
};
// clang-format on
#undef SD_CEREMONY

bool valid(int activity)
{
    return activity >= 0 && activity < DewasaActivityCount;
}

} // namespace

QString dewasaActivityId(int activity)
{
    return valid(activity) ? QString::fromUtf8(Activities[std::size_t(activity)].id) : QString();
}

QString dewasaActivityName(int activity)
{
    return valid(activity) ? QString::fromUtf8(Activities[std::size_t(activity)].name) : QString();
}

QString dewasaActivityDescription(int activity)
{
    return valid(activity) ? QString::fromUtf8(Activities[std::size_t(activity)].description) : QString();
}

QStringList dewasaActivityWords(int activity)
{
    if (!valid(activity))
        return {};
    return QString::fromUtf8(Activities[std::size_t(activity)].words).split(QLatin1Char('|'));
}

QList<int> dewasaActivityItems(int activity, DewasaTie tie)
{
    QList<int> items;
    for (const TieRow &row : Ties) {
        if (row.activity == activity && row.tie == tie)
            items.append(row.item);
    }
    return items;
}

int dewasaActivityIndex(const QString &text)
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < DewasaActivityCount; ++i) {
        if (wanted.compare(dewasaActivityId(i), Qt::CaseInsensitive) == 0
            || wanted.compare(dewasaActivityName(i), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

#include "storage/defaultevents.h"

#include <algorithm>

namespace {

constexpr int Unset = -1;

// How a row's Deskripsi is made from its Nama.
enum class Kind { Same, Di, Own };

struct Deskripsi
{
    Kind kind;
    const char *text;
};

constexpr Deskripsi Same{Kind::Same, nullptr};
// "Piodalan Pura X" described as "Piodalan di Pura X".
constexpr Deskripsi Di{Kind::Di, nullptr};
constexpr Deskripsi own(const char *text) { return {Kind::Own, text}; }

struct GregorianRow
{
    int id;
    const char *nama;
    Deskripsi deskripsi;
    int day;
    int month;
    int tipeEvent;
    int tipeLibur;
};

struct PawukonRow
{
    int id;
    const char *nama;
    Deskripsi deskripsi;
    int pancaWara;
    int saptaWara;
    int wuku;
    int tipeLibur;
    // Only row 123 keeps a Gregorian date beside its Pawukon criteria.
    int tanggalMasehi = Unset;
    int bulanMasehi = Unset;
    int tahunMasehi = Unset;
};

struct SasihRow
{
    int id;
    const char *nama;
    Deskripsi deskripsi;
    int tanggalCaka;
    int tipeCaka; // 1 penanggal, 2 panglong
    int bulanCaka;
    int tipeLibur;
};

// clang-format off
// {ID, Nama, Deskripsi, TanggalMasehi, BulanMasehi, TipeEvent, TipeLibur}
constexpr GregorianRow GregorianRows[] = {
    {  1, "Tahun Baru $tahun", own("Selamat Tahun Baru"), 1, 1, 1, 3},
    {  2, "HUT Legiun Veteran", own("HUT Legiun Veteran RI"), 2, 1, 1, 1},
    {  3, "HUT Departemen Agama", own("HUT Departemen Agama RI"), 3, 1, 1, 1},
    {  4, "HUT Korp. Wanita Angk. Laut", own("HUT Korp. Wanita Angkatan Laut"), 5, 1, 1, 1},
    {  5, "Hari Tritura", own("Peringatan Hari Tritura"), 10, 1, 1, 1},
    {  6, "Hari Keselamatan dan Kesehatan Kerja", Same, 12, 1, 1, 1},
    {  7, "Hari Peristiwa Laut dan Samudra", Same, 15, 1, 1, 1},
    {  8, "Hari Gizi dan Makanan", Same, 25, 1, 1, 1},
    {  9, "HUT Garuda Indonesia", own("HUT Maskapai Penerbangan Garuda Indonesia"), 26, 1, 1, 1},
    { 10, "HUT N.U.", own("Hari Lahir NU(Nahdatul Ulama)"), 31, 1, 1, 1},
    { 11, "HUT HMI", own("HUT Himpunan Mahasiswa Islam"), 5, 2, 1, 1},
    { 12, "HUT Persatuan Wartawan Indonesia", Same, 9, 2, 1, 1},
    { 13, "HUT Persatuan Farmasi Indonesia", Same, 13, 2, 1, 1},
    { 14, "HUT KOHANUDNAS", Same, 19, 2, 1, 1},
    { 15, "HUT Rotary Club", Same, 23, 2, 1, 1},
    { 16, "Hari Kehakiman Indonesia", Same, 1, 3, 1, 1},
    { 17, "Hari Dewan Kerajinan Indonesia", Same, 3, 3, 1, 1},
    { 18, "HUT Kostrad", Same, 6, 3, 1, 1},
    { 19, "Hari Supersemar", Same, 11, 3, 1, 1},
    { 20, "Hari Arsitektur Indonesia", Same, 18, 3, 1, 1},
    { 21, "Hari Meteorologi Sedunia", Same, 23, 3, 1, 1},
    { 22, "Hari Peringatan Bandung Lautan Api", Same, 24, 3, 1, 1},
    { 23, "Hari Film Indonesia", Same, 30, 3, 1, 1},
    { 24, "HUT Kota Singaraja", Same, 30, 3, 1, 1},
    { 25, "Hari Nelayan", Same, 6, 4, 1, 1},
    { 26, "Hari Kesehatan Sedunia", Same, 7, 4, 1, 1},
    { 27, "Hari Penerbangan Nasional", Same, 9, 4, 1, 1},
    { 28, "Hari Zeni TNI AD", Same, 15, 4, 1, 1},
    { 29, "Hari KOPASSUS", Same, 16, 4, 1, 1},
    { 30, "Hari KAA", own("Hari Konferensi Asia Afrika"), 18, 4, 1, 1},
    { 31, "Hari Hansip", Same, 19, 4, 1, 1},
    { 32, "Hari Kartini", Same, 21, 4, 1, 1},
    { 33, "Hari Angkutan Nasional", Same, 24, 4, 1, 1},
    { 34, "Hari Pemasyarakatan Indonesia", Same, 27, 4, 1, 1},
    { 35, "Hari Puputan Klungkung Bali", Same, 28, 4, 1, 1},
    { 36, "Hari Pembebasan Irian Barat", Same, 1, 5, 1, 1},
    { 37, "Hari Pendidikan Nasional", Same, 2, 5, 1, 1},
    { 38, "Hari Palang Merah Sedunia", Same, 8, 5, 1, 1},
    { 39, "Hari Korps Cacat Veteran Indonesia", Same, 19, 5, 1, 1},
    { 40, "Hari Buku Nasional", Same, 21, 5, 1, 1},
    { 41, "HUT Kodam IX Udayana", Same, 27, 5, 1, 1},
    { 42, "Hari Lansia Nasional", Same, 29, 5, 1, 1},
    { 43, "Hari Tanpa Tembakau Sedunia", Same, 31, 5, 1, 1},
    { 44, "Hari Lahir Pancasila", Same, 1, 6, 1, 1},
    { 45, "Hari Anak-Anak Sedunia", Same, 1, 6, 1, 1},
    { 46, "Hari Pasar Modal Indonesia", Same, 3, 6, 1, 1},
    { 47, "Hari Lingkungan Hidup Sedunia", Same, 5, 6, 1, 1},
    { 48, "Hari Krida Pertanian", Same, 21, 6, 1, 1},
    { 49, "HUT Kota Jakarta", Same, 22, 6, 1, 1},
    { 50, "HUT Polisi Militer A.D. (POMAD)", own("HUT Polisi Militer Angkatan Darat (POMAD)"), 22, 6, 1, 1},
    { 51, "Hari Bidan Indonesia", Same, 24, 6, 1, 1},
    { 52, "Hari Keluarga Berencana Nasional", Same, 29, 6, 1, 1},
    { 53, "Hari Bhayangkara RI", Same, 1, 7, 1, 1},
    { 54, "Hari Anak-Anak Indonesia", Same, 1, 7, 1, 1},
    { 55, "Hari Bank Nasional", Same, 5, 7, 1, 1},
    { 56, "Hari Koperasi Indonesia", Same, 12, 7, 1, 1},
    { 57, "Hari Kejaksaan", Same, 22, 7, 1, 1},
    { 58, "HUT KNPI", Same, 23, 7, 1, 1},
    { 59, "Hari Bakti TNI AU", own("Hari Bakti TNI Angkatan Udara"), 29, 7, 1, 1},
    { 60, "HUT Dharma Wanita Indonesia", Same, 5, 8, 1, 1},
    { 61, "Hari Veteran Nasional", Same, 10, 8, 1, 1},
    { 62, "Hari Pramuka", Same, 14, 8, 1, 1},
    { 63, "HUT Provinsi Bali", Same, 14, 8, 1, 1},
    { 64, "Hari Proklamasi Kemerdekaan RI", Same, 17, 8, 1, 3},
    { 65, "Hari Deplu RI", own("Hari Departemen Luar Negeri RI"), 19, 8, 1, 1},
    { 66, "Hari Maritim Nasional", Same, 21, 8, 1, 1},
    { 67, "HUT TVRI", Same, 24, 8, 1, 1},
    { 68, "Hari AIDS Sedunia", Same, 1, 9, 1, 1},
    { 69, "Hari Polwan", Same, 1, 9, 1, 1},
    { 70, "Hari Aksara", Same, 8, 9, 1, 1},
    { 71, "Hari Pamong Praja", Same, 8, 9, 1, 1},
    { 72, "Hari RRI", Same, 11, 9, 1, 1},
    { 73, "Hari Perhubungan", Same, 17, 9, 1, 1},
    { 74, "Hari PMI", own("Hari Palang Merah Indonesia"), 17, 9, 1, 1},
    { 75, "Hari Puputan Badung Bali", Same, 20, 9, 1, 1},
    { 76, "Hari Bakti Agraria (UUPA)", Same, 24, 9, 1, 1},
    { 77, "Hari POSTEL", Same, 27, 9, 1, 1},
    { 78, "Hari Kereta Api", Same, 28, 9, 1, 1},
    { 79, "Hari Sarjana Indonesia", Same, 29, 9, 1, 1},
    { 80, "Hari Kesaktian Pancasila", Same, 1, 10, 1, 1},
    { 81, "HUT ABRI", Same, 5, 10, 1, 1},
    { 82, "Hari Pangan Sedunia", Same, 16, 10, 1, 1},
    { 83, "Hari Dokter Indonesia", Same, 24, 10, 1, 1},
    { 84, "Hari PBB", Same, 24, 10, 1, 1},
    { 85, "Hari Keuangan", Same, 26, 10, 1, 1},
    { 86, "Hari Listrik Nasional", Same, 27, 10, 1, 1},
    { 87, "Hari Sumpah Pemuda", Same, 28, 10, 1, 1},
    { 88, "Hari Pahlawan", Same, 10, 11, 1, 1},
    { 89, "Hari Kesehatan Nasional", Same, 12, 11, 1, 1},
    { 90, "Hari Brimob", Same, 14, 11, 1, 1},
    { 91, "Hari Puputan Margarana (Ngurah Rai)", Same, 20, 11, 1, 1},
    { 92, "Hari Guru (HUT PGRI)", Same, 25, 11, 1, 1},
    { 93, "Hari KORPRI", Same, 29, 11, 1, 1},
    { 94, "Hari Armada RI", Same, 9, 12, 1, 1},
    { 95, "Hari Hak Asasi Manusia", Same, 10, 12, 1, 1},
    { 96, "Hari Transmigrasi", Same, 12, 12, 1, 1},
    { 97, "Hari Mode Sedunia", Same, 13, 12, 1, 1},
    { 98, "Hari Infantri", Same, 15, 12, 1, 1},
    { 99, "Hari Trikora", Same, 19, 12, 1, 1},
    {100, "Hari Kesetiakawanan Sosial Indonesia", Same, 20, 12, 1, 1},
    {101, "Hari Ibu", Same, 22, 12, 1, 1},
    {102, "Hari KOWAD", own("Hari Korps Wanita Angkatan Darat"), 22, 12, 1, 1},
    {103, "Hari Raya Natal $tahun", own("Selamat Hari Raya Natal"), 25, 12, 3, 3},
    {104, "Indonesia Masuk PBB", Same, 27, 12, 1, 1},
};

// {ID, Nama, Deskripsi, PancaWara, SaptaWara, Wuku, TipeLibur}; TipeEvent 3
constexpr PawukonRow PawukonRows[] = {
    {105, "Hari Raya Galungan", Same, 8, 7, 10, 2},
    {106, "Hari Penampahan Galungan", Same, 4, 3, 10, 2},
    {107, "Hari Umanis Galungan", Same, 5, 8, 10, 2},
    {108, "Hari Penampahan Kuningan", Same, 4, 6, 11, 1},
    {109, "Hari Raya Kuningan", Same, 8, 9, 11, 2},
    {111, "Hari Raya Pagerwesi", Same, 8, 7, 0, 2},
    {115, "Hari Raya Saraswati", Same, 5, 9, 29, 2},
    {116, "Soma Ribek", Same, 7, 4, 0, 1},
    {117, "Sabuh Emas", Same, 4, 3, 0, 1},
    {118, "Tumpek Landep", Same, 8, 9, 1, 1},
    {119, "Tumpek Uduh/Pengatag", Same, 8, 9, 6, 1},
    {120, "Sugihan Jawa", Same, 4, 8, 9, 1},
    {121, "Sugihan Bali", Same, 8, 6, 9, 1},
    {122, "Panyekeban Galungan", Same, 9, 5, 10, 1},
    {123, "Penyajan Galungan", Same, 7, 4, 10, 1, 21, 3, 2011},
    {124, "Pamaridan Guru", Same, 7, 9, 10, 1},
    {125, "Ulihan", Same, 4, 5, 11, 1},
    {126, "Pemacekan Agung", Same, 8, 4, 11, 1},
    {127, "Pegat Uwakan", Same, 8, 7, 15, 1},
    {128, "Tumpek Kandang", Same, 8, 9, 21, 1},
    {129, "Tumpek Wayang", Same, 8, 9, 26, 1},
    {130, "Banyu Pinaruh", Same, 9, 5, 0, 1},
    {132, "Piodalan Pura Watu Klotok Klungkung", Di, 8, 3, 8, 1},
    {133, "Piodalan Pura Pasimpangan Besakih", Di, 8, 3, 8, 1},
    {134, "Piodalan Pura Lempuyang Luhur Karangasem", Di, 5, 8, 10, 1},
    {135, "Piodalan Pura Batukaru Tabanan", Same, 5, 8, 10, 1},
    {136, "Piodalan Pura Taman Pule Mas Ubud Gianyar", Di, 8, 9, 11, 1},
    {137, "Piodalan Pura Sakenan, Serangan Badung", Di, 8, 9, 11, 1},
    {138, "Piodalan Pura Tanah Lot Tabanan", Di, 4, 7, 12, 1},
    {139, "Piodalan Pura Bukcabe Mas Ubud Gianyar", Di, 4, 7, 12, 1},
    {140, "Piodalan Pura Luhur Uluwatu Badung", Di, 8, 3, 13, 1},
    {141, "Piodalan Pura Geria Sakti Manuaba Tegalalang Gianyar", Di, 8, 3, 13, 1},
    {142, "Piodalan Pura Andakasa Karangasem", Di, 8, 3, 13, 1},
    {143, "Piodalan Pura Goa Lawah Klungkung", Di, 8, 3, 13, 1},
    {144, "Piodalan Pura Taman Ayun Mengwi Badung", Di, 8, 3, 13, 1},
    {145, "Piodalan Pura Gede Prancak Jembrana", Di, 5, 7, 13, 1},
    {146, "Piodalan Pura Puseh Brahmana Kamasan Klungkung", Di, 5, 7, 13, 1},
    {147, "Piodalan Pura Dalem Petitenget Badung", Di, 4, 7, 17, 1},
    {148, "Piodalan Pura Rambut Siwi Jembrana", Di, 5, 7, 23, 1},
    {149, "Piodalan Pura Dalem Tarukan Pejeng Gianyar", Di, 5, 7, 23, 1},
};

// {ID, Nama, Deskripsi, TanggalCaka, TipeCaka, BulanCaka, TipeLibur}; TipeEvent 3
constexpr SasihRow SasihRows[] = {
    {112, "Hari Raya Nyepi (Tahun Baru Caka $sasihTahun)", own("Hari Raya Nyepi (Tahun Baru Caka)"), 1, 1, 10, 3},
    {113, "Hari Raya Siwaratri", own("Hari Raya Siwaratri, malam penebusan dosa."), 14, 2, 7, 1},
    {114, "Ngembak Geni", Same, 2, 1, 10, 2},
    {131, "Tawur Agung Kesanga", Same, 15, 2, 9, 1},
    {150, "Piodalan Pura Mangening Saraseda Tampaksiring Gianyar", Di, 15, 1, 1, 1},
    {151, "Piodalan Pura Agung Mandara Giri Semeru Lumajang Jawa Timur", Di, 15, 1, 1, 1},
    {152, "Piodalan Pura Ponjok Batu Tejakula Buleleng", Di, 15, 1, 2, 1},
    {153, "Piodalan Pura Gunung Kawi, Penaka Tampaksiring Gianyar", Di, 15, 1, 3, 1},
    {154, "Piodalan Pura Ulun Kulkul Besakih", Di, 15, 1, 3, 1},
    {155, "Piodalan Pelinggih Padma Tiga Penataran Agung Besakih", own("Piodalan ring Pelinggih Padma Tiga Penataran Agung Besakih"), 15, 1, 4, 1},
    {156, "Piodalan Pura Tirtha Empul Tampaksiring Gianyar", Di, 15, 1, 4, 1},
    {157, "Piodalan Pura Pulaki Buleleng", Di, 15, 1, 4, 1},
    {158, "Piodalan Pura Penataran Sasih, Pejeng Gianyar", Di, 15, 1, 9, 1},
    {159, "Piodalan Bhatara Turun Kabeh, Penataran Agung Besakih", Same, 15, 1, 10, 1},
    {160, "Piodalan Pura Ulundanu Batur, Bangli", Di, 15, 1, 10, 1},
    {161, "Piodalan Pura Agung Jagatnatha Denpasar", Same, 15, 1, 10, 1},
    {162, "Piodalan Pura Samuan Tiga Bedulu, Gianyar", Same, 15, 1, 10, 1},
    {163, "Purnama Sasih $sasihBulan", own("Purnama"), 15, 1, -1, 1},
    {164, "Tilem Sasih $sasihBulan", own("Tilem"), 15, 2, -1, 1},
};
// clang-format on

constexpr int Rerainan = 3;
constexpr int PancaIndex = 4;
constexpr int SaptaIndex = 6;

QString deskripsiOf(const char *nama, const Deskripsi &deskripsi)
{
    const QString name = QString::fromUtf8(nama);
    switch (deskripsi.kind) {
    case Kind::Same:
        return name;
    case Kind::Di: {
        static const QString Prefix = QStringLiteral("Piodalan Pura ");
        Q_ASSERT(name.startsWith(Prefix));
        return QStringLiteral("Piodalan di Pura ") + name.mid(Prefix.size());
    }
    case Kind::Own:
        break;
    }
    return QString::fromUtf8(deskripsi.text);
}

DefaultEvent blankEvent(int id, const char *nama, const Deskripsi &deskripsi)
{
    DefaultEvent event;
    event.id = id;
    event.nama = QString::fromUtf8(nama);
    event.deskripsi = deskripsiOf(nama, deskripsi);
    event.tipeEvent = 1;
    event.tipeLibur = 1;
    event.tanggalMasehi = Unset;
    event.bulanMasehi = Unset;
    event.tahunMasehi = Unset;
    event.wewaran.fill(Unset);
    event.wuku = Unset;
    event.tanggalCaka = Unset;
    event.tipeCaka = Unset;
    event.bulanCaka = Unset;
    event.tahunCaka = Unset;
    return event;
}

} // namespace

QList<DefaultEvent> defaultEvents()
{
    QList<DefaultEvent> events;
    for (const GregorianRow &row : GregorianRows) {
        DefaultEvent event = blankEvent(row.id, row.nama, row.deskripsi);
        event.tipeEvent = row.tipeEvent;
        event.tipeLibur = row.tipeLibur;
        event.tanggalMasehi = row.day;
        event.bulanMasehi = row.month;
        events.append(event);
    }
    for (const PawukonRow &row : PawukonRows) {
        DefaultEvent event = blankEvent(row.id, row.nama, row.deskripsi);
        event.tipeEvent = Rerainan;
        event.tipeLibur = row.tipeLibur;
        event.wewaran[PancaIndex] = row.pancaWara;
        event.wewaran[SaptaIndex] = row.saptaWara;
        event.wuku = row.wuku;
        event.tanggalMasehi = row.tanggalMasehi;
        event.bulanMasehi = row.bulanMasehi;
        event.tahunMasehi = row.tahunMasehi;
        events.append(event);
    }
    for (const SasihRow &row : SasihRows) {
        DefaultEvent event = blankEvent(row.id, row.nama, row.deskripsi);
        event.tipeEvent = Rerainan;
        event.tipeLibur = row.tipeLibur;
        event.tanggalCaka = row.tanggalCaka;
        event.tipeCaka = row.tipeCaka;
        event.bulanCaka = row.bulanCaka;
        events.append(event);
    }
    std::sort(events.begin(), events.end(),
              [](const DefaultEvent &a, const DefaultEvent &b) { return a.id < b.id; });
    return events;
}

qint64 lastDefaultEventId()
{
    static const qint64 last = [] {
        qint64 id = 0;
        for (const DefaultEvent &event : defaultEvents())
            id = std::max<qint64>(id, event.id);
        return id;
    }();
    return last;
}

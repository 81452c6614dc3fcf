#include "texts/descriptions.h"

#include <iterator>

namespace {

// Texts that the almanac gives to more than one item are written once and
// referenced from every row that uses them, so the rows cannot drift apart.

// 3 Amerta Bhuwana, 4 Amerta Dadi
constexpr char kAmertaYadnya[] =
    "Hari baik untuk melaksanakan segala jenis yadnya dan memulai pekerjaan yang bermanfaat bagi "
    "banyak orang, karena membawa kesejahteraan dan keselamatan.";
// 26 Basah Gede, 99 Kala Mereng
constexpr char kBasahMereng[] =
    "Tidak baik mengatapi rumah, menjemur padi, atau membakar bata dan genteng, karena pekerjaan "
    "mudah terganggu hujan dan hasilnya tidak sempurna.";
// 27 Bojog Munggah, 168 Sampi Gumarang Munggah
constexpr char kHewanMunggah[] =
    "Baik untuk membeli hewan ternak, membuat kandang, dan mulai memelihara hewan peliharaan, "
    "karena hewan akan betah dan cepat berkembang biak.";
// 49 Geni Murub, 50 Geni Rawana, 52 Geni Rawana Jejepan
constexpr char kGeni[] =
    "Hari berapi. Tidak baik membangun rumah, mengatapi, dan melaksanakan upacara perkawinan; "
    "baik untuk menempa besi, membuat senjata, dan pekerjaan lain yang memakai api.";
// 143 Merta Sula, 170 Sarik Agung
constexpr char kSula[] =
    "Tidak baik mengadakan upacara besar dan memulai usaha, karena hasilnya sering terganjal "
    "masalah; baik untuk membuat tombak, keris, dan alat-alat tajam.";
// 152 Purwanin Dina, 153 Purwanin Tanggal, 154 Purwanin Panglong
constexpr char kPurwani[] =
    "Hari menjelang hari utama. Baik untuk menyiapkan sarana upacara dan membersihkan tempat suci; "
    "tidak baik memulai pekerjaan besar.";

// Advice for every ala ayuning dewasa item, by item index.
// clang-format off
constexpr const char *kDewasaTexts[] = {
    /*   0 Agni Agung Doyan Basmi */ "Bersifat panas. Tidak baik membangun rumah, terutama tidak baik mengatapi rumah, karena mudah terbakar. Baik untuk mulai membakar bata, genteng, gerabah, keramik, tembikar, dan lain-lain.",
    /*   1 Agni Agung Patra Limutan */ "Hari berhawa api besar. Tidak baik membangun dapur, lumbung, atau rumah beratap alang-alang, dan tidak baik menyalakan api upacara yang besar.",
    /*   2 Amerta Akasa */ "Hari baik untuk upacara Dewa Yadnya, terutama melaspas meru dan pelinggih yang tinggi, serta untuk mulai membangun bangunan bertingkat.",
    /*   3 Amerta Bhuwana */ kAmertaYadnya,
    /*   4 Amerta Dadi */ kAmertaYadnya,
    /*   5 Amerta Danta */ "Baik untuk upacara potong gigi (mepandes), membuat perhiasan, dan mengikat perjanjian yang diharapkan membawa kebahagiaan.",
    /*   6 Amerta Dewa */ "Hari baik untuk upacara Dewa Yadnya, piodalan, dan menghaturkan bakti di pura, juga untuk memulai pekerjaan yang suci dan penting.",
    /*   7 Amerta Dewata */ "Hari baik untuk menyucikan dan menstanakan pratima, upacara ngenteg linggih, serta memohon anugerah di pura kahyangan.",
    /*   8 Amerta Gati */ "Hari baik untuk memulai perjalanan jauh, pindah rumah, dan membuka usaha baru, karena setiap langkah membawa hasil yang baik.",
    /*   9 Amerta Masa */ "Hari baik untuk Dewa Yadnya, mulai membangun, bercocok-tanam, dan mengadakan pertemuan.",
    /*  10 Amerta Murti */ "Hari sangat baik untuk segala pekerjaan dan upacara, terutama membuat arca, pratima, dan benda-benda sakral.",
    /*  11 Amerta Pageh */ "Baik untuk pekerjaan yang diharapkan kokoh dan langgeng, seperti memasang fondasi, membuat bendungan, dan mengikat tali persaudaraan.",
    /*  12 Amerta Papageran */ "Baik untuk membuat pagar dan tembok penyengker pekarangan, menanam tanaman pagar, serta memasang sarana penolak bala.",
    /*  13 Amerta Wija */ "Hari baik untuk menanam biji-bijian, menyemai benih padi, dan menyimpan bibit untuk musim tanam berikutnya.",
    /*  14 Amerta Yoga */ "Hari baik untuk melakukan yoga, semadi, dan tapa brata, serta mulai mempelajari ilmu kerohanian dan sastra suci.",
    /*  15 Asuajag Munggah */ "Baik untuk mulai berburu dan memasang jerat binatang buruan, juga untuk melatih anjing pemburu dan anjing penjaga.",
    /*  16 Asuajag Turun */ "Tidak baik berburu dan memasang jerat, karena hasilnya sia-sia dan anjing pemburu mudah celaka; baik untuk memperbaiki kandang dan pagar pekarangan.",
    /*  17 Asuasa */ "Tidak baik mengadakan perjanjian, meminjam atau meminjamkan uang, dan memulai kerja sama, karena mudah berujung pertengkaran.",
    /*  18 Ayu Bhadra */ "Hari baik untuk membangun rumah, meresmikan bangunan, dan mengadakan pertemuan keluarga, karena membawa kesejahteraan.",
    /*  19 Ayu Dana */ "Hari baik untuk membuka usaha dagang, menjual hasil panen, dan mencari nafkah, karena rezeki mudah datang.",
    /*  20 Ayu Nulus */ "Hari baik untuk segala pekerjaan yang diharapkan lancar tanpa halangan, seperti memulai usaha, bepergian, dan melaksanakan upacara yadnya.",
    /*  21 Babi Munggah */ "Baik untuk membeli anak babi, membuat kandang babi, dan mulai memelihara babi, karena ternak akan cepat besar dan sehat.",
    /*  22 Babi Turun */ "Tidak baik membeli atau mulai memelihara babi, karena ternak mudah sakit dan kurus; baik untuk menjual babi.",
    /*  23 Banyu Milir */ "Baik untuk menggali sumur, membuat saluran irigasi, memasang pancuran, dan mengairi sawah, karena air akan mengalir lancar.",
    /*  24 Banyu Urung */ "Tidak baik menggali sumur, membuat saluran air, atau mulai mengairi sawah, karena air sukar didapat atau tidak mau mengalir.",
    /*  25 Basah Cenik */ "Baik untuk menanam sayur-sayuran dan tanaman kecil yang memerlukan tanah lembab; tidak baik menjemur hasil panen.",
    /*  26 Basah Gede */ kBasahMereng,
    /*  27 Bojog Munggah */ kHewanMunggah,
    /*  28 Bojog Turun */ "Tidak baik menanam pohon buah-buahan dan palawija di ladang, karena tanaman mudah dirusak kera; baik untuk menghalau hama dan memasang orang-orangan.",
    /*  29 Carik Walangati */ "Tidak baik mulai menanam padi di sawah, karena tanaman mudah diserang belalang dan hama; juga tidak baik untuk upacara perkawinan.",
    /*  30 Corok Kodong */ "Hari buruk. Tidak baik untuk segala upacara yadnya, terutama Manusa Yadnya, dan tidak baik memulai pekerjaan penting.",
    /*  31 Dagdig Karana */ "Tidak baik membangun rumah dan memulai usaha, karena pekerjaan mudah tergesa-gesa dan berujung kerugian.",
    /*  32 Dasa Amerta */ "Hari sangat baik untuk segala jenis yadnya dan pekerjaan yang baik, karena membawa anugerah berlipat.",
    /*  33 Dasa Guna */ "Hari baik untuk pekerjaan yang memerlukan keahlian dan kecakapan, seperti mengukir, membuat kerajinan, dan memperbaiki alat.",
    /*  34 Dauh Ayu */ "Hari baik untuk pekerjaan sehari-hari dan upacara kecil, seperti memulai panen, menanam bunga, dan menghaturkan canang.",
    /*  35 Derman Bagia */ "Baik untuk upacara perkawinan, meminang, dan mengangkat anak, karena membawa kebahagiaan bagi keluarga.",
    /*  36 Dewa Mentas */ "Hari baik untuk upacara Pitra Yadnya seperti ngaben dan memukur, serta untuk membangun jembatan dan penyeberangan.",
    /*  37 Dewasa Ngelayang */ "Baik untuk memulai perjalanan jauh dan berlayar, serta untuk menerbangkan layang-layang pada upacara, karena perjalanan akan selamat.",
    /*  38 Dewasa Tanian */ "Hari baik untuk bercocok-tanam, membajak sawah, dan mulai menanam padi maupun palawija.",
    /*  39 Dewa Satata */ "Hari baik untuk membangun pura, sanggah, dan pelinggih, serta menetapkan hari piodalan yang tetap.",
    /*  40 Dewa Werdhi */ "Hari baik untuk upacara Dewa Yadnya yang memohon kemakmuran, serta untuk mulai memelihara ternak dan membuka usaha.",
    /*  41 Dewa Ngelayang */ "Hari baik untuk upacara Dewa Yadnya, melaspas bangunan, dan memulai pembangunan tempat suci.",
    /*  42 Dina Carik */ "Tidak baik untuk upacara perkawinan, memulai bangunan, dan mengadakan perjanjian, karena mudah terjadi perpecahan.",
    /*  43 Dina Jaya */ "Hari baik untuk memulai usaha, menghadapi perkara, dan bertanding, karena membawa kemenangan.",
    /*  44 Dina Mandi */ "Baik untuk meramu obat, belajar ilmu pengobatan, dan menyucikan sarana upacara; tidak baik untuk upacara perkawinan.",
    /*  45 Dirgha Ayu */ "Hari baik untuk upacara Manusa Yadnya seperti otonan dan tiga bulanan, agar yang diupacarai berumur panjang dan selamat.",
    /*  46 Dirgha Yusa */ "Baik untuk menanam pohon yang berumur panjang seperti kelapa dan beringin, membangun rumah, dan upacara memohon umur panjang.",
    /*  47 Gagak Anungsung Pati */ "Tidak baik untuk upacara perkawinan, bepergian jauh, dan menjenguk orang sakit, karena membawa pertanda duka.",
    /*  48 Geheng Manyinget */ "Bersifat panas membara. Tidak baik mengatapi rumah, membangun dapur, dan menyalakan api besar, karena mudah terjadi kebakaran.",
    /*  49 Geni Murub */ kGeni,
    /*  50 Geni Rawana */ kGeni,
    /*  51 Geni Rawana Rangkep */ "Hari api berlipat ganda. Sangat tidak baik membangun, mengatapi rumah, dan melaksanakan yadnya besar, karena bahaya api datang berlipat.",
    /*  52 Geni Rawana Jejepan */ kGeni,
    /*  53 Guntur Graha */ "Tidak baik mengatapi rumah, mendirikan bangunan tinggi, dan bepergian ke laut, karena mudah disambar petir dan badai.",
    /*  54 Ingkel Macan */ "Tidak baik membeli dan mulai memelihara hewan berkaki empat atau membuat kandangnya, karena ternak mudah diserang penyakit dan pemangsa.",
    /*  55 Istri Payasan */ "Baik untuk berhias, membuat dan mengenakan perhiasan, serta melaksanakan upacara menek kelih dan perkawinan.",
    /*  56 Jiwa Manganti */ "Baik untuk melamar pekerjaan, menghadap atasan, dan mengangkat pegawai, karena niat baik akan diterima.",
    /*  57 Kajeng Kliwon Enyitan */ "Hari keramat pada masa penanggal. Baik untuk menghaturkan segehan dan caru di halaman rumah; tidak baik bepergian pada malam hari.",
    /*  58 Kajeng Kliwon Uwudan */ "Hari keramat pada masa panglong. Baik untuk memohon perlindungan dan menghaturkan segehan di lebuh; tidak baik memulai pekerjaan besar.",
    /*  59 Kajeng Lulunan */ "Tidak baik melaksanakan pekerjaan baik dan upacara yadnya, karena hasilnya tergulung dan menjadi sia-sia.",
    /*  60 Kajeng Rendetan */ "Tidak baik memulai pekerjaan atau usaha baru, karena akan tersendat-sendat dan sulit diselesaikan.",
    /*  61 Kajeng Susunan */ "Tidak baik menumpuk padi di lumbung, menyusun batu fondasi, dan mengadakan perjanjian, karena semuanya mudah runtuh.",
    /*  62 Kala Angin */ "Tidak baik mengatapi rumah, memasang bubungan, dan berlayar, karena angin kencang membawa bahaya.",
    /*  63 Kala Atat */ "Tidak baik menanam padi dan jagung, karena hasilnya habis dimakan burung; tidak baik pula membeli burung peliharaan.",
    /*  64 Kala Awus */ "Tidak baik menanam, karena tanaman mudah layu dan kering; tidak baik pula memulai usaha yang diharapkan bertahan lama.",
    /*  65 Kala Bancaran */ "Tidak baik memulai perjalanan, mengadakan pesta, dan membuat perjanjian, karena mudah terjadi pertengkaran.",
    /*  66 Kala Bangkung */ "Tidak baik membeli atau mengawinkan babi betina, dan tidak baik melangsungkan perkawinan, karena mudah timbul perselisihan.",
    /*  67 Kala Beser */ "Tidak baik membuat perahu, bendungan, dan tempat air, karena mudah bocor; tidak baik pula mengadakan rapat.",
    /*  68 Kala Brahma */ "Hari panas. Tidak baik membangun rumah dan menanam, karena tanaman mudah layu; baik untuk pekerjaan pande besi dan membakar kapur.",
    /*  69 Kala Buingrau */ "Tidak baik untuk upacara Manusa Yadnya dan perkawinan, karena mudah mendatangkan kesedihan dan kesialan.",
    /*  70 Kala Cakra */ "Tidak baik memulai perjalanan dan membuka usaha baru, karena keadaan mudah berbalik; baik untuk memasang penangkal dan sarana penolak bala.",
    /*  71 Kala Caplokan */ "Baik untuk memasang bubu dan jaring penangkap ikan; tidak baik bepergian ke sungai atau laut, karena mudah tertimpa celaka.",
    /*  72 Kala Cepitan */ "Tidak baik membuat perjanjian, menjadi penjamin utang, dan menengahi perselisihan, karena mudah terjepit masalah.",
    /*  73 Kala Dangastra */ "Tidak baik untuk segala upacara dewasa ayu dan memulai pembangunan, karena mendatangkan bahaya dan kerugian.",
    /*  74 Kala Dangu */ "Tidak baik membuka usaha, memulai perjalanan, dan menanam, karena hasilnya lama dan hambar; baik untuk memasang perangkap.",
    /*  75 Kala Demit */ "Baik untuk menghaturkan caru dan mengusir hama di sawah; tidak baik bepergian ke tempat sepi dan angker.",
    /*  76 Kala Empas */ "Tidak baik membuat pagar, tanggul, dan bendungan, karena mudah jebol; tidak baik pula menyimpan barang berharga.",
    /*  77 Kala Gacokan */ "Tidak baik menyabung ayam dan bertaruh, karena mudah kalah; tidak baik pula membeli atau melatih ayam aduan.",
    /*  78 Kala Garuda */ "Tidak baik memelihara ayam dan itik serta menetaskan telur, karena anak unggas mudah disambar elang.",
    /*  79 Kala Geger */ "Tidak baik mengadakan pertemuan, pesta, dan upacara besar, karena mudah timbul kegaduhan dan perselisihan.",
    /*  80 Kala Gotongan */ "Tidak baik melangsungkan perkawinan dan pekerjaan gotong royong yang besar, karena beban pekerjaan terasa berat dan berlarut-larut.",
    /*  81 Kala Graha */ "Tidak baik membangun rumah, pindah rumah, dan memperbaiki bangunan, karena penghuni mudah tertimpa kesusahan.",
    /*  82 Kala Gumarang */ "Tidak baik bepergian jauh dan membeli kendaraan atau ternak besar, karena mudah tersesat dan merugi.",
    /*  83 Kala Guru */ "Tidak baik mulai berguru, belajar ilmu, dan menyerahkan anak kepada guru, karena ilmu sulit diserap.",
    /*  84 Kala Ingsor */ "Tidak baik mengangkat pemimpin, menerima jabatan, dan meminang, karena kedudukan mudah merosot.",
    /*  85 Kala Isinan */ "Tidak baik mengisi lumbung, menyimpan hasil panen, dan menabung, karena isinya mudah berkurang atau rusak.",
    /*  86 Kala Jangkut */ "Tidak baik meminjamkan barang, menagih utang, dan memulai perkara, karena urusan mudah berlarut-larut.",
    /*  87 Kala Jengkang */ "Tidak baik untuk upacara perkawinan, pindah rumah, dan bepergian, karena mudah terjungkal oleh kemalangan.",
    /*  88 Kala Jengking */ "Tidak baik masuk ke kebun dan semak, membersihkan lumbung, atau membongkar tumpukan kayu, karena mudah disengat binatang berbisa.",
    /*  89 Kala Katemu */ "Tidak baik mempertemukan pengantin, mengadakan pertemuan, dan menemui orang penting, karena pertemuan membawa kesialan.",
    /*  90 Kala Keciran */ "Tidak baik menanam, menabur benih, dan berdagang, karena hasilnya mudah tercecer dan berkurang.",
    /*  91 Kala Kilang-Kilung */ "Tidak baik melangsungkan perkawinan dan pindah rumah, karena hati mudah bimbang dan keadaan tidak menetap.",
    /*  92 Kala Kutila */ "Tidak baik membuat perjanjian, berdagang, dan menerima tamu asing, karena mudah tertipu.",
    /*  93 Kala Kutila Manik */ "Tidak baik membeli perhiasan, emas, dan permata, serta menitipkan barang berharga, karena mudah tertipu dan kehilangan.",
    /*  94 Kala Luang */ "Tidak baik melangsungkan perkawinan, mengisi lumbung, dan membuka usaha, karena hasilnya kosong.",
    /*  95 Kala Macan */ "Tidak baik masuk hutan, berburu, dan menebang pohon di hutan, karena mudah diserang binatang buas.",
    /*  96 Kala Mangap */ "Baik untuk memasang jerat dan perangkap binatang; tidak baik meminjamkan uang dan membuka usaha, karena rezeki mudah tertelan.",
    /*  97 Kala Matampak */ "Tidak baik membangun rumah dan melangsungkan perkawinan, karena kesialan datang dengan nyata; baik untuk membuka lahan.",
    /*  98 Kala Mina */ "Baik untuk menangkap ikan, memasang bubu, dan membuat jala; tidak baik mulai memelihara ikan di kolam.",
    /*  99 Kala Mereng */ kBasahMereng,
    /* 100 Kala Mretyu */ "Tidak baik bepergian jauh, melaut, dan melangsungkan perkawinan, karena membawa pertanda maut.",
    /* 101 Kala Muas */ "Tidak baik mengadakan upacara yadnya dan membangun rumah, karena hasilnya mudah pudar dan tidak langgeng.",
    /* 102 Kala Muncrat */ "Tidak baik memasak besar untuk upacara, membuat minyak, dan menyadap nira, karena hasilnya mudah tumpah dan terbuang.",
    /* 103 Kala Nanggung */ "Tidak baik meminjam uang, menjadi penjamin, dan menanggung beban orang lain; baik untuk menagih utang.",
    /* 104 Kala Ngadeg */ "Tidak baik mendirikan tiang rumah, memasang saka, dan membangun pura, karena bangunan tidak kokoh berdiri.",
    /* 105 Kala Ngarabin */ "Tidak baik melangsungkan perkawinan dan meminang, karena rumah tangga mudah diganggu perselisihan.",
    /* 106 Kala Ngeruda */ "Tidak baik bepergian jauh, memanjat pohon, dan naik ke tempat tinggi, karena mudah jatuh dan celaka.",
    /* 107 Kala Ngunya */ "Tidak baik mencari pekerjaan, melamar, dan meminta bantuan, karena permohonan mudah ditolak.",
    /* 108 Kala Olih */ "Baik untuk berburu, menangkap ikan, dan menagih utang, karena mudah memperoleh hasil; tidak baik untuk upacara yadnya.",
    /* 109 Kala Pacekan */ "Tidak baik menanam dan membangun, karena pekerjaan mudah terhenti; baik untuk memasang pasak dan memperkuat sambungan kayu.",
    /* 110 Kala Pager */ "Baik untuk membuat pagar pekarangan, kandang, dan penangkal hama; tidak baik untuk upacara perkawinan.",
    /* 111 Kala Panyeneng */ "Tidak baik mengadakan upacara yadnya dan menghias bangunan suci, karena upacara mudah tercela; tidak baik pula memulai usaha.",
    /* 112 Kala Pati */ "Tidak baik untuk upacara yadnya, perkawinan, dan menanam, karena mendatangkan kematian dan kegagalan; baik untuk membasmi hama.",
    /* 113 Kala Pati Jengkang */ "Tidak baik bepergian, membeli ternak, dan melangsungkan perkawinan, karena mudah terjadi musibah yang datang tiba-tiba.",
    /* 114 Kala Pegat */ "Tidak baik melangsungkan perkawinan dan mengikat persaudaraan, karena hubungan mudah putus; baik untuk memutuskan perkara.",
    /* 115 Kala Prawani */ "Tidak baik membuka usaha, berdagang, dan menagih utang, karena mudah timbul sengketa dan kerugian.",
    /* 116 Kala Raja */ "Tidak baik menghadap pemimpin, mengajukan permohonan, dan mencalonkan diri, karena mudah mendapat murka penguasa.",
    /* 117 Kala Rau */ "Tidak baik melangsungkan perkawinan dan upacara Manusa Yadnya, karena kebahagiaan mudah ditelan kesedihan seperti bulan ditelan Kala Rau.",
    /* 118 Kala Rebutan */ "Tidak baik membagi warisan, membeli tanah, dan membuat perjanjian jual-beli, karena mudah terjadi perebutan.",
    /* 119 Kala Rumpuh */ "Tidak baik memulai pekerjaan dan upacara, karena hasilnya lemah dan tidak berdaya.",
    /* 120 Kala Sapuhau */ "Tidak baik menanam padi dan palawija, karena hasilnya mudah tersapu hama; baik untuk membersihkan pekarangan.",
    /* 121 Kala Sarang */ "Tidak baik menetaskan telur dan membuat kandang unggas, karena sarangnya mudah dirusak; tidak baik pula mulai beternak lebah.",
    /* 122 Kala Siyung */ "Tidak baik untuk upacara potong gigi dan perkawinan, karena mudah timbul pertengkaran yang tajam.",
    /* 123 Kala Sor */ "Tidak baik melantik pemimpin, menaikkan pangkat, dan memulai usaha, karena hasilnya merosot; baik untuk membuat saluran pembuangan.",
    /* 124 Kala Sudangastra */ "Tidak baik mengadakan upacara dewasa ayu, bepergian jauh, dan membuat perjanjian, karena mudah terjadi perkelahian dan luka oleh senjata.",
    /* 125 Kala Sudukan */ "Tidak baik bepergian, membawa senjata tajam, dan menebang pohon, karena mudah tertusuk dan terluka.",
    /* 126 Kala Suwung */ "Tidak baik membuka usaha, pindah rumah, dan melangsungkan perkawinan, karena hasilnya sepi dan hampa.",
    /* 127 Kala Sungsang */ "Tidak baik memulai pekerjaan penting dan upacara yadnya, karena hasilnya mudah terbalik dari yang diharapkan.",
    /* 128 Kala Tumapel */ "Tidak baik memasang atap, menempel dinding, dan menyambung bangunan lama, karena bangunan mudah runtuh.",
    /* 129 Kala Temah */ "Tidak baik membangun rumah, pindah rumah, dan memulai usaha, karena mudah mendatangkan kesusahan dan kemiskinan.",
    /* 130 Kala Upa */ "Tidak baik untuk upacara yadnya dan memulai pekerjaan besar; baik untuk menyelesaikan pekerjaan yang tertunda.",
    /* 131 Kala Was */ "Tidak baik mengobati orang sakit dan melangsungkan perkawinan, karena mudah tertimpa penyakit yang berkepanjangan.",
    /* 132 Kala Wisesa */ "Tidak baik menghadapi perkara, menantang lawan, dan memulai pekerjaan besar, karena pihak lawan lebih berkuasa.",
    /* 133 Kala Wong */ "Tidak baik untuk upacara Manusa Yadnya dan mengangkat pekerja, karena mudah mendatangkan celaka bagi orang.",
    /* 134 Kaleburau */ "Tidak baik membangun rumah, mendirikan tempat suci, dan melangsungkan perkawinan, karena segala yang dimulai mudah hancur.",
    /* 135 Kamajaya */ "Hari baik untuk upacara perkawinan, meminang, dan mempererat kasih sayang, karena dinaungi Sang Hyang Kamajaya.",
    /* 136 Karna Sula */ "Tidak baik mengadakan rapat, memberi nasihat, dan mengajar, karena perkataan tidak didengar dan mudah menyakitkan hati.",
    /* 137 Lanus */ "Hari baik untuk melaksanakan yadnya dan pekerjaan, karena semuanya berjalan lancar sampai selesai.",
    /* 138 Lebur Awu */ "Tidak baik membangun rumah dan lumbung, karena bangunan mudah hancur menjadi abu; tidak baik pula memulai usaha.",
    /* 139 Lutung Magandong */ "Baik untuk memetik buah-buahan dan memanen hasil kebun; tidak baik menitipkan anak atau barang, karena mudah dibawa lari.",
    /* 140 Macekan Agung */ "Tidak baik untuk upacara besar, membangun rumah, dan menanam pohon, karena mudah terjadi kecelakaan; baik untuk membuat senjata dan pasak.",
    /* 141 Macekan Lanang */ "Tidak baik untuk upacara Manusa Yadnya bagi anak laki-laki dan memulai pekerjaan kaum pria, seperti membajak dan menebang pohon.",
    /* 142 Macekan Wadon */ "Tidak baik untuk upacara Manusa Yadnya bagi anak perempuan dan pekerjaan kaum wanita, seperti menenun dan membuat jejahitan.",
    /* 143 Merta Sula */ kSula,
    /* 144 Pamacekan */ "Tidak baik bercocok-tanam, membangun, dan mengadakan upacara yadnya, karena pekerjaan mudah terhenti di tengah jalan.",
    /* 145 Panca Merta */ "Hari baik untuk segala upacara yadnya dan memulai usaha, karena membawa lima macam kebaikan.",
    /* 146 Panca Werdhi */ "Hari baik untuk menanam, beternak, dan membuka usaha, karena hasilnya berkembang dan terus bertambah.",
    /* 147 Patipata */ "Hari buruk. Tidak baik untuk segala upacara dewasa ayu, bepergian, dan pekerjaan penting, karena mudah mendatangkan bencana.",
    /* 148 Patra Limutan */ "Tidak baik memasang atap dari daun atau alang-alang dan membangun lumbung, karena mudah terbakar; baik untuk membuka ladang dan membakar sisa panen.",
    /* 149 Prabu Pendah */ "Baik bagi pemimpin untuk meninjau rakyatnya, mendamaikan perselisihan, dan memberi anugerah, karena kewibawaannya dihormati.",
    /* 150 Prangewa */ "Tidak baik mengadakan rapat, musyawarah, dan perjanjian, karena mudah timbul pertengkaran dan permusuhan.",
    /* 151 Purna Suka */ "Hari baik untuk upacara syukuran, persembahan di pura, dan menyelesaikan pekerjaan besar, karena membawa kebahagiaan yang sempurna.",
    /* 152 Purwanin Dina */ kPurwani,
    /* 153 Purwanin Tanggal */ kPurwani,
    /* 154 Purwanin Panglong */ kPurwani,
    /* 155 Rangda Tiga */ "Tidak baik melangsungkan perkawinan, karena rumah tangga mudah bercerai atau ditinggal mati pasangan.",
    /* 156 Rarung Pagelangan */ "Tidak baik memulai usaha, berdagang, dan memelihara ternak, karena rezeki mudah lepas dari genggaman.",
    /* 157 Ratu Magambahan */ "Baik untuk menghadap pemimpin, mengajukan permohonan, dan meresmikan jabatan, karena maksud baik diterima dengan senang hati.",
    /* 158 Ratu Magelung */ "Baik untuk upacara menek kelih dan potong gigi, mengenakan busana adat, serta meresmikan kedudukan.",
    /* 159 Ratu Mangemban */ "Baik untuk menerima jabatan, melantik pengurus, dan menjalankan tanggung jawab baru, karena dapat mengayomi dengan bijak.",
    /* 160 Ratu Mangigel */ "Baik untuk mulai belajar menari, menabuh gamelan, dan mementaskan kesenian, karena membawa keindahan dan kegembiraan.",
    /* 161 Ratu Mangure */ "Baik untuk mengadakan pesta, menyambut tamu, dan merayakan keberhasilan, karena suasana penuh sukacita.",
    /* 162 Ratu Ngemban Putra */ "Baik untuk upacara bayi seperti tiga bulanan, mengangkat anak, dan menyerahkan anak belajar kepada guru.",
    /* 163 Rekatadala Ayudana */ "Baik untuk berdana punia, memberi pinjaman, dan bersedekah kepada yang membutuhkan, karena membawa pahala dan rezeki.",
    /* 164 Sadhana Tiba */ "Baik untuk membeli alat kerja, kendaraan, dan perlengkapan upacara, karena sarana yang didapat membawa manfaat.",
    /* 165 Sadhana Yoga */ "Baik untuk memulai tapa brata, belajar mantra, dan menyiapkan sarana upacara, karena tujuan tercapai dengan sempurna.",
    /* 166 Salah Wadi */ "Tidak baik untuk upacara Manusa Yadnya, perkawinan, dan potong gigi, karena mudah terjadi kesalahan yang membawa malu.",
    /* 167 Sampar Wangke */ "Tidak baik untuk upacara Pitra Yadnya, bepergian, dan mengunjungi orang sakit, karena mudah tertimpa musibah.",
    /* 168 Sampi Gumarang Munggah */ kHewanMunggah,
    /* 169 Sampi Gumarang Turun */ "Tidak baik membeli sapi dan mulai membajak sawah dengan sapi, karena ternak mudah sakit; baik untuk menjual sapi.",
    /* 170 Sarik Agung */ kSula,
    /* 171 Sarik Ketah */ "Tidak baik untuk upacara yadnya dan perkawinan, karena mudah mendatangkan kesialan dan penyakit.",
    /* 172 Sasih Anglawean */ "Pada sasih ini terjadi pengalantaka di penanggal/panglong 15.Tidak baik dipakai sebagai dewasa ayu.",
    /* 173 Semut Sadulur */ "Baik untuk pekerjaan bersama seperti gotong royong dan membentuk perkumpulan; tidak baik untuk upacara kematian, karena kematian mudah beruntun.",
    /* 174 Siwa Sampurna */ "Hari sangat baik untuk upacara Dewa Yadnya, mendirikan pura, dan menyucikan diri, karena membawa kesempurnaan.",
    /* 175 Srigati */ "Hari baik untuk upacara Dewi Sri di sawah, mulai menanam padi, dan membuat lumbung, karena padi akan tumbuh subur.",
    /* 176 Srigati */ "Hari baik untuk memanen padi, mengikat padi, dan mengolah hasil panen, karena hasilnya berlimpah dan tidak cepat habis.",
    /* 177 Srigati Jenek */ "Hari baik untuk menyimpan padi di lumbung dan membuat tempat beras, karena rezeki betah tinggal di rumah.",
    /* 178 Srigati Munggah */ "Hari baik untuk menaikkan padi ke lumbung dan menghaturkan banten di lumbung, karena persediaan pangan bertambah.",
    /* 179 Srigati Turun */ "Hari baik untuk menurunkan padi dari lumbung sebagai bibit atau untuk upacara; tidak baik menjual padi dalam jumlah besar.",
    /* 180 Srimurti */ "Hari baik untuk upacara bagi Dewi Sri, membuat nini dari ikatan padi, dan menyelenggarakan upacara ngusaba di sawah.",
    /* 181 Subha Cara */ "Hari baik untuk segala upacara yadnya, membangun rumah, dan mengadakan pertemuan penting.",
    /* 182 Swarga Menga */ "Hari baik untuk upacara Pitra Yadnya seperti ngaben dan nyekah, karena pintu surga terbuka bagi para roh.",
    /* 183 Tali Wangke */ "Tidak baik melangsungkan perkawinan, menambatkan ternak baru, dan mengikat perjanjian, karena ikatan yang dibuat membawa malapetaka.",
    /* 184 Tanpa Guru */ "Tidak baik memulai pekerjaan yang memerlukan petunjuk ahli, seperti membangun tempat suci dan upacara besar, karena pekerjaan berjalan tanpa tuntunan.",
    /* 185 Titi Buwuk */ "Tidak baik untuk segala upacara dewasa ayu, perkawinan, dan bepergian, karena ibarat meniti jembatan lapuk yang mudah patah.",
    /* 186 Tutur Mandi */ "Baik untuk memberi nasihat, berpidato, dan mengajarkan ilmu, karena perkataan mudah diterima.",
    /* 187 Tutut Masih */ "Baik untuk membeli dan mengawinkan ternak, serta upacara bagi hewan peliharaan, karena ternak menjadi jinak dan penurut.",
    /* 188 Upadana Merta */ "Hari baik untuk segala upacara yadnya dan memulai pekerjaan, karena sarana yang dipersembahkan membawa kesejahteraan.",
    /* 189 Werdhi Guna */ "Hari baik untuk mulai belajar ilmu pengetahuan dan keterampilan, karena kepandaian akan terus bertambah.",
    /* 190 Uncal Balung */ "Tidak baik untuk upacara dewasa ayu seperti perkawinan, membangun, dan melaspas, karena hari ini jatuh pada masa pantangan di sekitar hari raya Galungan.",
    /* 191 Was Panganten */ "Tidak baik melangsungkan perkawinan dan upacara pernikahan, karena rumah tangga mudah ditimpa kesusahan.",
    /* 192 Wisesa */ "Hari baik untuk memulai kepemimpinan, menghadapi perkara, dan mendirikan usaha besar, karena membawa kekuasaan dan keberhasilan.",
    /* 193 Wulan Tanpa Sirah */ "Sasih ini tidak baik untuk dewasa ayu/Yadnya, karena pada sasih ini tidak terdapat Saniscara Kliwon (Tumpek)",
};
// clang-format on

static_assert(std::size(kDewasaTexts) == 194, "one text per dewasa item 0..193");

} // namespace

QString dewasaDescription(int item)
{
    if (item < 0 || item >= static_cast<int>(std::size(kDewasaTexts)))
        return QStringLiteral(" - ");
    return QString::fromUtf8(kDewasaTexts[item]);
}

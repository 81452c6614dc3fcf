// Long character texts: zodiac personality, wuku character and lintang
// fortune. Shown as rich text in the tool tips of the day detail page.

#include "texts/descriptions.h"

#include <cstddef>
#include <iterator>

namespace {

// clang-format off

// Keyed by zodiac number; index 0 holds key 1 (Capricorn).
constexpr const char *zodiakTexts[] = {
    // 1 Capricorn
    "<b>Kepribadian:</b><br>"
    "Capricorn adalah pribadi yang tekun, sabar, dan berpikiran praktis. Ia memandang hidup sebagai tangga yang "
    "harus didaki setapak demi setapak dan jarang tergoda mengambil jalan pintas. Tanggung jawab dipikulnya dengan "
    "sungguh-sungguh, sehingga keluarga dan rekan kerja mudah menaruh kepercayaan kepadanya.<br>"
    "Ia hemat, teratur, dan pandai merencanakan masa depan. Cita-citanya tinggi, tetapi disimpan rapi di balik sikap "
    "yang tenang dan sopan. Capricorn menghormati orang tua, adat, dan aturan yang berlaku; baginya kedudukan dan "
    "nama baik harus diraih dengan kerja keras, bukan dengan pamer.<br>"
    "Kelemahannya, ia bisa terlalu kaku, dingin, dan mudah cemas akan hari esok. Kadang ia lupa beristirahat dan "
    "menilai orang lain hanya dari hasil kerjanya. Bila mau bersikap lebih lentur dan sesekali menikmati jerih "
    "payahnya, Capricorn tumbuh menjadi pemimpin yang bijak dan disegani.<br>"
    "Dalam pekerjaan ia cocok memegang urusan yang menuntut ketekunan dan ketelitian, seperti mengelola harta, "
    "memimpin usaha, membangun, atau bertani. Keberhasilannya biasanya datang perlahan, tetapi bertahan lama dan "
    "makin kokoh di usia matang.<br><br>"
    "<b>Asmara:</b><br>"
    "Dalam cinta Capricorn berhati-hati dan tidak mudah jatuh hati. Ia lebih suka mengamati lama sebelum membuka "
    "diri, karena baginya hubungan adalah janji yang harus ditepati. Sekali memilih, ia setia, bertanggung jawab, "
    "dan berusaha membangun rumah tangga yang kokoh dan berkecukupan.<br>"
    "Ia jarang mengumbar kata-kata manis; kasih sayangnya ditunjukkan lewat perbuatan nyata. Pasangannya perlu sabar "
    "menghadapi sikapnya yang tampak dingin di awal. Capricorn serasi dengan Taurus dan Virgo yang sama-sama "
    "membumi, juga dengan Scorpio dan Pisces yang mampu menghangatkan hatinya.",

    // 2 Aquarius
    "<b>Kepribadian:</b><br>"
    "Aquarius adalah pemikir yang bebas dan berpandangan jauh ke depan. Ia senang pada gagasan baru, ilmu "
    "pengetahuan, dan cara-cara yang belum pernah dicoba orang. Rasa ingin tahunya besar, dan ia tidak puas hanya "
    "menerima sesuatu karena sudah menjadi kebiasaan.<br>"
    "Ia ramah kepada siapa saja tanpa memandang derajat, sehingga kawannya banyak dan beragam. Jiwa sosialnya kuat: "
    "ia mudah tergerak membela orang yang diperlakukan tidak adil dan senang bekerja untuk kepentingan bersama. "
    "Pikirannya jernih dan ia pandai melihat persoalan dari sisi yang tak terduga.<br>"
    "Namun Aquarius bisa keras kepala mempertahankan pendapatnya dan tampak acuh terhadap perasaan orang dekat. Ia "
    "tidak suka diatur dan kadang sengaja melawan arus hanya untuk menunjukkan kebebasannya. Bila belajar mendengar "
    "dan menjaga kehangatan, gagasannya akan lebih mudah diterima.<br>"
    "Dalam pekerjaan ia cocok di bidang ilmu, teknik, pengobatan, atau kegiatan kemasyarakatan yang memberi ruang "
    "bagi gagasan baru. Ia bekerja paling baik bila dipercaya mengatur caranya sendiri dan tidak diawasi terlalu "
    "ketat.<br><br>"
    "<b>Asmara:</b><br>"
    "Bagi Aquarius, cinta berawal dari persahabatan. Ia tertarik pada orang yang cerdas, terbuka, dan dapat diajak "
    "bertukar pikiran tentang banyak hal. Ia memerlukan ruang pribadi dan tidak tahan pada pasangan yang terlalu "
    "mengekang atau cemburu berlebihan.<br>"
    "Walau tidak banyak menunjukkan perasaan, ia setia dan jujur bila sudah mantap memilih. Pasangannya sebaiknya "
    "menerima sifatnya yang unik dan kadang sulit ditebak. Aquarius cocok dengan Gemini dan Libra yang sama-sama "
    "gemar bergaul, serta dengan Aries dan Sagitarius yang menghargai kebebasan.",

    // 3 Pisces
    "<b>Kepribadian:</b><br>"
    "Pisces berhati lembut, penuh perasaan, dan kaya akan khayalan. Ia mudah merasakan suka dan duka orang lain, "
    "seakan-akan ikut mengalaminya sendiri. Karena itu ia dikenal penyayang, pemaaf, dan senang menolong tanpa "
    "mengharapkan balasan.<br>"
    "Bakat seninya sering menonjol, baik dalam musik, tari, lukisan, maupun kata-kata. Ia juga dekat dengan hal-hal "
    "rohani dan tertarik pada ajaran, doa, dan renungan. Kepekaannya membuat ia dapat menangkap tanda-tanda yang "
    "luput dari perhatian orang lain.<br>"
    "Kelemahannya, Pisces mudah terbawa suasana, ragu-ragu, dan suka menghindar bila menghadapi masalah berat. Ia "
    "bisa terlalu percaya kepada orang sehingga mudah dimanfaatkan. Bila belajar menetapkan batas dan berpijak pada "
    "kenyataan, kelembutannya menjadi kekuatan yang menyejukkan banyak orang.<br>"
    "Dalam pekerjaan ia cocok di bidang seni, pengobatan, pendidikan, atau pelayanan yang menuntut rasa welas asih. "
    "Ia bekerja paling baik dalam suasana yang tenang dan bersahabat, dan kurang betah di tempat yang penuh "
    "persaingan keras.<br><br>"
    "<b>Asmara:</b><br>"
    "Pisces adalah kekasih yang romantis dan rela berkorban. Ia mendambakan cinta yang tulus dan mendalam, dan sering "
    "membayangkan pasangannya lebih indah daripada kenyataan. Perhatian kecil dan kata-kata lembut sangat berarti "
    "baginya.<br>"
    "Ia membutuhkan pasangan yang sabar, dapat dipercaya, dan mampu memberinya rasa aman. Hatinya mudah terluka, "
    "tetapi juga cepat memaafkan. Pisces serasi dengan Cancer dan Scorpio yang sama-sama peka, serta dengan "
    "Capricorn dan Taurus yang dapat menjadi tempat bersandar.",

    // 4 Aries
    "<b>Kepribadian:</b><br>"
    "Aries adalah pelopor yang penuh semangat dan berani. Ia suka memulai hal baru, tidak takut tantangan, dan selalu "
    "ingin menjadi yang terdepan. Gerak-geriknya cepat, kata-katanya terus terang, dan tenaganya seakan tidak pernah "
    "habis.<br>"
    "Ia jujur dan tidak pandai menyembunyikan perasaan; apa yang dipikirkannya segera diucapkan. Jiwa pemimpinnya "
    "kuat, sehingga orang lain mudah ikut terbawa semangatnya. Ia pantang menyerah dan sanggup bangkit kembali "
    "setelah gagal.<br>"
    "Di sisi lain, Aries mudah marah, tidak sabar, dan kadang bertindak sebelum berpikir panjang. Ia cepat bosan pada "
    "pekerjaan yang berulang-ulang dan enggan mendengar nasihat. Amarahnya lekas naik tetapi lekas pula reda. Bila "
    "belajar menahan diri dan menyelesaikan apa yang telah dimulai, keberaniannya membawa hasil besar.<br>"
    "Dalam pekerjaan ia cocok menjadi perintis, pemimpin regu, prajurit, olahragawan, atau pedagang yang berani "
    "mengambil peluang. Ia paling bersemangat bila diberi tantangan dan kebebasan bergerak, bukan perintah yang "
    "berbelit-belit.<br><br>"
    "<b>Asmara:</b><br>"
    "Dalam asmara Aries bergairah dan tidak suka menunggu. Bila tertarik pada seseorang, ia akan mendekat dengan "
    "terang-terangan dan berusaha merebut hatinya. Ia senang pada pasangan yang menantang, bersemangat, dan tidak "
    "membosankan.<br>"
    "Ia setia dan melindungi orang yang dicintainya, tetapi juga menuntut perhatian dan mudah cemburu. Pasangannya "
    "perlu sabar menghadapi sifatnya yang lekas panas. Aries cocok dengan Leo dan Sagitarius yang sama-sama "
    "berapi-api, serta dengan Gemini dan Aquarius yang lincah.",

    // 5 Taurus
    "<b>Kepribadian:</b><br>"
    "Taurus adalah pribadi yang tenang, sabar, dan teguh pendirian. Ia tidak suka tergesa-gesa; setiap langkah "
    "ditimbang dengan matang, lalu dijalankan dengan tekun hingga selesai. Karena itu ia dikenal dapat diandalkan "
    "dan jarang mengingkari janji.<br>"
    "Ia mencintai keindahan dan kenyamanan: makanan yang lezat, rumah yang rapi, kebun yang subur, dan benda-benda "
    "yang bermutu. Taurus pandai mengelola uang dan senang menabung untuk hari tua. Ketenangannya membuat orang di "
    "sekitarnya merasa aman.<br>"
    "Kelemahannya adalah sifat keras kepala dan sulit menerima perubahan. Bila sudah memutuskan sesuatu, ia enggan "
    "bergeser walau keadaan menuntut. Ia juga bisa terlalu mementingkan harta dan kesenangan badan. Kemarahannya "
    "jarang muncul, tetapi sekali meledak sukar dipadamkan.<br>"
    "Dalam pekerjaan ia cocok di bidang pertanian, perdagangan, keuangan, bangunan, masakan, atau kerajinan yang "
    "menghasilkan barang indah dan berguna. Rejekinya tumbuh pelan tetapi pasti, seperti tanaman yang dirawat "
    "dengan telaten.<br><br>"
    "<b>Asmara:</b><br>"
    "Taurus mencintai dengan setia dan sepenuh hati. Ia tidak mudah jatuh cinta, tetapi sekali terikat ia akan "
    "bertahan dalam suka maupun duka. Kasih sayangnya hangat dan nyata, ditunjukkan lewat sentuhan, hadiah, dan "
    "perhatian sehari-hari.<br>"
    "Ia mendambakan hubungan yang stabil dan tenteram, dan kurang menyukai pasangan yang plin-plan. Rasa "
    "memilikinya kuat sehingga kadang cemburu. Taurus serasi dengan Virgo dan Capricorn yang sama-sama membumi, "
    "serta dengan Cancer dan Pisces yang lembut dan penyayang.",

    // 6 Gemini
    "<b>Kepribadian:</b><br>"
    "Gemini adalah pribadi yang cerdas, lincah, dan pandai berbicara. Pikirannya bergerak cepat, ia mudah memahami "
    "hal baru, dan senang berpindah dari satu minat ke minat lain. Rasa ingin tahunya membuat ia tak pernah "
    "kehabisan bahan percakapan.<br>"
    "Ia supel dan luwes dalam pergaulan, dapat menyesuaikan diri dengan siapa saja, dari anak-anak hingga orang tua. "
    "Kemampuannya menyampaikan gagasan membuat ia cocok menjadi guru, pedagang, penulis, atau juru bicara. Ia jenaka "
    "dan suasana menjadi ramai bila ia hadir.<br>"
    "Namun Gemini mudah gelisah dan cepat bosan. Perhatiannya terpecah pada banyak hal sehingga pekerjaan sering "
    "tertinggal setengah jalan. Sifatnya yang berubah-ubah kadang membuat orang bingung akan kehendaknya. Bila "
    "belajar memusatkan pikiran dan menepati janji, kecerdasannya menjadi berkah.<br>"
    "Dalam pekerjaan ia cocok di bidang yang banyak berhubungan dengan orang dan kabar, seperti perdagangan, "
    "pendidikan, tulis-menulis, dan perjalanan. Ia mampu mengerjakan beberapa hal sekaligus, asal ada yang "
    "mengingatkannya pada tujuan utama.<br><br>"
    "<b>Asmara:</b><br>"
    "Dalam cinta Gemini mencari teman bicara dan teman bermain. Ia tertarik pada orang yang cerdas, humoris, dan "
    "tidak membosankan. Percakapan yang hidup lebih memikatnya daripada rayuan yang berlebihan.<br>"
    "Ia butuh kebebasan dan suasana yang selalu segar, sehingga hubungan yang terlalu kaku membuatnya jenuh. Bila "
    "menemukan pasangan yang dapat mengimbangi pikirannya, ia menjadi kekasih yang riang dan penuh kejutan. Gemini "
    "cocok dengan Libra dan Aquarius, serta dengan Aries dan Leo yang bersemangat.",

    // 7 Cancer
    "<b>Kepribadian:</b><br>"
    "Cancer adalah pribadi yang penyayang, peka, dan sangat mencintai keluarga. Rumah baginya adalah tempat paling "
    "berharga, dan ia rela berkorban demi kebahagiaan orang-orang terdekat. Ia pandai merawat, mengayomi, dan "
    "membuat orang lain merasa diterima.<br>"
    "Ingatannya kuat, terutama akan kenangan masa lalu dan jasa orang kepadanya. Ia setia kawan dan tidak mudah "
    "melupakan kebaikan. Di balik sikapnya yang tampak pemalu, tersimpan kekuatan batin yang besar dan naluri "
    "yang tajam dalam membaca suasana hati orang.<br>"
    "Kelemahannya, perasaannya mudah berubah seperti pasang surut air laut. Ia gampang tersinggung, suka memendam "
    "kekecewaan, dan kadang menarik diri bila merasa terluka. Rasa khawatirnya juga berlebihan. Bila belajar "
    "mengungkapkan perasaan dengan terbuka, hidupnya menjadi lebih ringan.<br>"
    "Dalam pekerjaan ia cocok di bidang yang berhubungan dengan perawatan, pendidikan anak, masakan, penginapan, "
    "atau pengelolaan harta keluarga. Ia bekerja dengan tekun bila merasa dihargai dan diterima sebagai bagian dari "
    "sebuah keluarga besar.<br><br>"
    "<b>Asmara:</b><br>"
    "Cancer mencintai dengan lembut, setia, dan penuh perhatian. Ia mendambakan hubungan yang hangat dan aman, yang "
    "kelak berujung pada rumah tangga yang rukun. Ia senang memanjakan pasangannya dengan masakan, perhatian, dan "
    "kesetiaan.<br>"
    "Karena hatinya peka, ia membutuhkan pasangan yang sabar, jujur, dan tidak suka mempermainkan perasaan. Bila "
    "merasa tidak dihargai, ia mudah murung dan menutup diri. Cancer serasi dengan Scorpio dan Pisces yang "
    "sama-sama dalam perasaannya, serta dengan Taurus dan Virgo yang tenang dan dapat dipercaya.",

    // 8 Leo
    "<b>Kepribadian:</b><br>"
    "Leo adalah pribadi yang berwibawa, murah hati, dan penuh percaya diri. Seperti matahari, ia senang bersinar "
    "dan menjadi pusat perhatian. Kehadirannya menghangatkan suasana, dan ia tidak segan memimpin ketika orang lain "
    "ragu.<br>"
    "Ia setia kawan, pemurah, dan suka melindungi yang lemah. Harga dirinya tinggi, sehingga ia berusaha selalu "
    "tampil pantas dan menjaga nama baik. Semangatnya menular, dan ia pandai membangkitkan keberanian orang di "
    "sekitarnya. Banyak Leo berbakat dalam seni pertunjukan dan kepemimpinan.<br>"
    "Di sisi lain, Leo bisa angkuh, gila hormat, dan sulit mengakui kesalahan. Ia haus pujian dan mudah tersinggung "
    "bila diabaikan. Kadang ia boros demi menjaga gengsi. Bila belajar rendah hati dan menghargai jasa orang lain, "
    "kewibawaannya akan semakin dihormati.<br>"
    "Dalam pekerjaan ia cocok memimpin, mengatur orang banyak, atau tampil di depan umum sebagai seniman, pejabat, "
    "dan pengusaha. Ia bekerja paling baik bila jerih payahnya diakui, dan membalas kepercayaan dengan kesetiaan "
    "serta kemurahan hati.<br><br>"
    "<b>Asmara:</b><br>"
    "Dalam asmara Leo romantis, hangat, dan murah hati. Ia senang memanjakan kekasihnya dan ingin hubungan yang "
    "membanggakan. Sebaliknya, ia juga berharap dikagumi, diperhatikan, dan diberi pujian yang tulus.<br>"
    "Ia setia bila merasa dihargai, tetapi sangat terluka bila diremehkan atau dikhianati. Pasangannya sebaiknya "
    "tidak bersaing merebut perhatian, melainkan mendukung sinarnya. Leo cocok dengan Aries dan Sagitarius yang "
    "sama-sama bersemangat, serta dengan Gemini dan Libra yang pandai bergaul.",

    // 9 Virgo
    "<b>Kepribadian:</b><br>"
    "Virgo adalah pribadi yang teliti, rapi, dan cermat. Ia memperhatikan hal-hal kecil yang sering dilewatkan "
    "orang, dan tidak tenang sebelum pekerjaannya sempurna. Karena itu ia dikenal sebagai pekerja yang dapat "
    "diandalkan dan jarang membuat kesalahan.<br>"
    "Pikirannya tajam dan ia suka menganalisis, menimbang baik buruk sebelum bertindak. Ia rendah hati, sederhana, "
    "dan senang melayani orang lain tanpa banyak bicara. Virgo juga memperhatikan kesehatan, kebersihan, dan "
    "keteraturan hidup sehari-hari.<br>"
    "Kelemahannya, ia mudah cemas dan terlalu kritis, baik kepada orang lain maupun kepada dirinya sendiri. "
    "Keinginannya akan kesempurnaan kadang membuatnya sulit puas dan lambat memutuskan. Bila belajar menerima "
    "kekurangan dan memberi pujian, ia menjadi sahabat dan penasihat yang sangat berharga.<br>"
    "Dalam pekerjaan ia cocok di bidang yang menuntut ketelitian, seperti pembukuan, pengobatan, penelitian, tulis- "
    "menulis, dan kerajinan halus. Atasan menyukainya karena ia dapat dipercaya menyelesaikan tugas tepat waktu "
    "dengan hasil yang rapi.<br><br>"
    "<b>Asmara:</b><br>"
    "Virgo tidak terburu-buru dalam cinta. Ia mengamati calon pasangannya dengan saksama dan baru membuka hati "
    "setelah merasa yakin. Cintanya tenang dan setia, diwujudkan dalam perhatian dan bantuan sehari-hari.<br>"
    "Ia menghargai pasangan yang jujur, tertib, dan dapat diajak berbicara dengan akal sehat. Sikapnya yang suka "
    "mengoreksi kadang disalahartikan sebagai kurang kasih, padahal itu tanda kepeduliannya. Virgo serasi dengan "
    "Taurus dan Capricorn, serta dengan Cancer dan Scorpio yang dapat memahami kedalaman hatinya.",

    // 10 Libra
    "<b>Kepribadian:</b><br>"
    "Libra adalah pribadi yang ramah, sopan, dan mencintai keserasian. Ia tidak suka pertengkaran dan selalu "
    "berusaha menjadi penengah yang adil. Tutur katanya halus dan ia pandai menempatkan diri, sehingga disukai "
    "dalam pergaulan.<br>"
    "Rasa keindahannya tinggi; ia senang pada seni, busana yang serasi, dan lingkungan yang tertata. Ia mampu "
    "melihat persoalan dari dua sisi dan menimbangnya dengan tenang. Kemampuan ini membuatnya cocok menjadi juru "
    "damai, perunding, atau hakim dalam perselisihan.<br>"
    "Kelemahannya, Libra sering ragu dan sulit mengambil keputusan karena terlalu lama menimbang. Ia enggan "
    "menyakiti hati orang sehingga kadang tidak tegas menyatakan pendapatnya sendiri. Ia juga bisa bergantung pada "
    "pendapat orang lain. Bila belajar berani memilih, keadilannya menjadi teladan.<br>"
    "Dalam pekerjaan ia cocok di bidang hukum, seni, tata rias, perdagangan, dan urusan antarmanusia yang "
    "membutuhkan kepandaian berunding. Ia bekerja paling baik bersama rekan yang rukun dan dalam suasana yang "
    "tertata, jauh dari pertengkaran.<br><br>"
    "<b>Asmara:</b><br>"
    "Libra adalah kekasih yang romantis dan penuh perhatian. Baginya hidup terasa lengkap bila dijalani berdua, "
    "sehingga ia sungguh-sungguh mencari pasangan yang sepadan. Ia menyukai suasana yang indah, kata-kata yang "
    "lembut, dan sikap yang santun.<br>"
    "Ia menghindari pertengkaran dan berusaha menjaga hubungan tetap damai, kadang sampai memendam ketidakpuasan. "
    "Pasangannya perlu mengajaknya berbicara terbuka. Libra cocok dengan Gemini dan Aquarius yang cerdas dan "
    "ramah, serta dengan Leo dan Sagitarius yang memberinya semangat.",

    // 11 Scorpio
    "<b>Kepribadian:</b><br>"
    "Scorpio adalah pribadi yang kuat, tegas, dan penuh rahasia. Di balik sikapnya yang tenang tersimpan perasaan "
    "yang sangat dalam dan kemauan yang keras. Bila sudah menetapkan tujuan, ia akan mengejarnya dengan sepenuh "
    "tenaga sampai tercapai.<br>"
    "Nalurinya tajam; ia pandai membaca maksud orang dan sulit dibohongi. Ia setia kepada kawan, berani membela yang "
    "dipercayainya, dan mampu bertahan dalam keadaan yang sangat sulit. Banyak Scorpio tertarik pada ilmu pengobatan, "
    "penyelidikan, dan hal-hal yang tersembunyi.<br>"
    "Kelemahannya, ia mudah curiga, pencemburu, dan sulit melupakan sakit hati. Bila dikhianati, ia bisa menyimpan "
    "dendam lama. Ia juga cenderung menguasai dan tidak suka dikendalikan. Bila belajar memaafkan dan mempercayai "
    "orang lain, kekuatannya menjadi pelindung bagi banyak orang.<br>"
    "Dalam pekerjaan ia cocok di bidang pengobatan, penyelidikan, keuangan, atau ilmu kebatinan yang menuntut "
    "ketekunan dan keberanian menggali hal tersembunyi. Ia mampu bekerja keras tanpa banyak bicara dan jarang "
    "meninggalkan tugas sebelum tuntas.<br><br>"
    "<b>Asmara:</b><br>"
    "Dalam cinta Scorpio bergairah, setia, dan menyerahkan seluruh hatinya. Ia tidak menyukai hubungan yang "
    "dangkal; baginya cinta adalah ikatan jiwa yang harus dijaga sepenuhnya. Ia melindungi pasangannya dengan "
    "sungguh-sungguh.<br>"
    "Sebaliknya ia menuntut kesetiaan yang sama dan sangat terluka bila dibohongi. Rasa cemburunya besar, sehingga "
    "pasangannya perlu jujur dan terbuka. Scorpio serasi dengan Cancer dan Pisces yang sama-sama dalam perasaannya, "
    "serta dengan Virgo dan Capricorn yang setia dan teguh.",

    // 12 Sagitarius
    "<b>Kepribadian:</b><br>"
    "Sagitarius adalah pribadi yang riang, optimis, dan mencintai kebebasan. Ia gemar bepergian, mengenal tempat dan "
    "orang baru, serta mencari makna hidup lewat pengalaman dan ilmu. Pandangannya luas dan ia selalu percaya bahwa "
    "hari esok akan lebih baik.<br>"
    "Ia jujur dan terus terang, kadang terlalu blak-blakan sehingga tanpa sadar menyinggung perasaan orang. Jiwanya "
    "murah hati, humoris, dan mudah bergaul. Banyak Sagitarius tertarik pada filsafat, agama, pendidikan, dan "
    "perjalanan jauh; ia guru dan pencerita yang menyenangkan.<br>"
    "Kelemahannya, ia kurang sabar, mudah bosan, dan sering berjanji lebih dari yang sanggup ditepati. Ia tidak suka "
    "terikat aturan dan kadang ceroboh dalam urusan uang. Bila belajar menyelesaikan tugas dan menjaga ucapan, "
    "semangatnya akan membawa keberuntungan besar.<br>"
    "Dalam pekerjaan ia cocok menjadi guru, penerang agama, pedagang antardaerah, pemandu perjalanan, atau penulis. "
    "Ia bekerja paling baik bila diberi kebebasan bergerak dan tujuan yang luhur, bukan tugas yang berulang-ulang "
    "di tempat yang sama.<br><br>"
    "<b>Asmara:</b><br>"
    "Bagi Sagitarius, pasangan yang ideal adalah teman bertualang. Ia tertarik pada orang yang terbuka, cerdas, dan "
    "berani mencoba hal baru. Hubungan yang terlalu mengekang membuatnya gelisah dan ingin pergi.<br>"
    "Walau tampak bebas, ia dapat setia bila merasa dipercaya dan diberi ruang. Cintanya ceria, jujur, dan penuh "
    "tawa. Pasangannya sebaiknya tidak mudah tersinggung oleh kata-katanya yang terus terang. Sagitarius cocok "
    "dengan Aries dan Leo yang bersemangat, serta dengan Libra dan Aquarius yang menghargai kebebasan.",
};

// Keyed by wuku index 0 (Sinta) .. 29 (Watugunung).
constexpr const char *wukuTexts[] = {
    // 0 Sinta
    "Pembawaan Surya, kayunya Kayu putih dan Kandayakan, burungnya Gagak dan Bango-bango,<br>"
    "ternak Rangrangan. Gedung terkunci, lumbung kosong. Wataknya: Keras, suka pamer.<br>"
    "Perintahnya berawal panas, kemudian lembut. Pelindung orang sengsara dan sakit.<br>"
    "Memahami petunjuk gaib. Gemar bertapa. Bercita- cita mulia, cakap dan cekatan kerja.",
    // 1 Landep
    "Pembawaan Kala Wisaya, kayunya Kamedangan dan Angsana, burungnya Atat dan Merpati,<br>"
    "ternak Tingalun. Gedung tertutup, lumbung kosong. Wataknya: Terang hati, gemar bersamadi.<br>"
    "Perintahnya keras di awal, lalu melunak dan penuh kasih. Penolong orang sakit dan susah.<br>"
    "Elok parasnya, kuat ingatannya, cekatan bekerja. Dikasihi oleh atasannya.",
    // 2 Ukir
    "Pembawaan Gunung, kayunya Nagasari dan Beringin, burungnya Sudang-sudang dan Weri,<br>"
    "ternak Rusa. Gedung terbuka, lumbung berisi. Wataknya: Besar hati, ingin lebih dari sesamanya.<br>"
    "Berbudi baik, sopan dan elok rupanya, disukai atasan. Cerdas, teliti dan terampil bekerja.<br>"
    "Ibarat gunung, indah dipandang dari kejauhan.",
    // 3 Kulantir
    "Pembawaan Teja, kayunya Ingas dan Randu, burungnya Perkutut dan Serindit,<br>"
    "ternak Rase. Gedung tertutup, lumbung rusak. Wataknya: Lekas marah, kadang kurang lurus hati,<br>"
    "kurang tepat dijadikan tempat berlindung. Namun murah hati dan suka memberi.<br>"
    "Rejekinya datang dan pergi tak menentu, tetapi hari tuanya senang dan berkecukupan.",
    // 4 Tolu
    "Pembawaan Sangkala Gowa, kayunya Tengguh dan Walikukun, burungnya Taling dan Branjangan,<br>"
    "ternak Tinggili. Gedung cukup, lumbung tetap. Wataknya: Pandai mencari nafkah dan hemat,<br>"
    "tetapi kurang suka berbagi. Ucapannya tegas, tidak suka bertele-tele. Teguh memegang janji.<br>"
    "Mudah tersinggung, namun lekas pula reda amarahnya.",
    // 5 Gumbreg
    "Pembawaan Bumi, kayunya Bunut dan Tangi, burungnya Ayam hutan dan Puyuh,<br>"
    "ternak Sapi. Gedung terbuka, lumbung penuh. Wataknya: Luhur budi, teguh pendirian,<br>"
    "segala kehendaknya lekas tercapai. Menjadi pengayom keluarga dan kerabat.<br>"
    "Tutur katanya menyenangkan, dipercaya atasan. Kadang agak angkuh bila dipuji.",
    // 6 Wariga
    "Pembawaan Bulan, kayunya Sulastri dan Jepun, burungnya Kepodang dan Kedasih,<br>"
    "ternak Kambing. Gedung di depan, lumbung tertutup. Wataknya: Rupawan dan menarik hati,<br>"
    "mudah bergaul, disukai teman dan atasan. Suka prihatin dan sabar menunggu hasil kerja.<br>"
    "Namun kurang setia dalam asmara dan cepat cemburu.",
    // 7 Warigadean
    "Pembawaan Resi, kayunya Cemara dan Dadap, burungnya Betet dan Kelik-kelik,<br>"
    "ternak Kerbau. Gedung di depan dan di belakang, lumbung berisi. Wataknya: Hemat dan pandai<br>"
    "mencari rejeki, rajin bekerja keras. Bicaranya banyak, kadang besar mulut.<br>"
    "Beban hidupnya berat di masa muda, tetapi hari tuanya bahagia.",
    // 8 Julungwangi
    "Pembawaan Kembang, kayunya Cempaka dan Kenanga, burungnya Kutilang dan Jalak,<br>"
    "ternak Itik. Gedung terbuka, lumbung tetap. Wataknya: Lembut tutur katanya, senang<br>"
    "keindahan dan wewangian. Disayangi orang banyak karena manis budinya. Pandai<br>"
    "menyenangkan hati atasan, tetapi mudah terbujuk rayuan dan kurang berhati-hati.",
    // 9 Sungsang
    "Pembawaan Kilat, kayunya Pinang dan Tirisan, burungnya Nuri dan Perkici,<br>"
    "ternak Kijang. Gedung tertutup, lumbung setengah. Wataknya: Cerdik, cepat berpikir<br>"
    "dan pandai berbicara. Gemar menuntut ilmu dan suka menolong. Keinginannya sering<br>"
    "berubah, kadang tergesa-gesa mengambil keputusan. Rejekinya datang tiba-tiba.",
    // 10 Dungulan
    "Pembawaan Bintang, kayunya Tanjung dan Sandat, burungnya Bido dan Elang,<br>"
    "ternak Kuda. Gedung penuh, lumbung berisi. Wataknya: Pemberani dan berkemauan keras,<br>"
    "pantang menyerah dalam perjuangan. Elok rupanya, disukai lawan jenis. Suka bersolek<br>"
    "dan senang dipuji. Bila marah sulit ditenangkan, namun tidak pendendam.",
    // 11 Kuningan
    "Pembawaan Hujan, kayunya Wijayakusuma dan Cendana, burungnya Merak dan Urang-urangan,<br>"
    "ternak Lembu. Gedung terbuka, lumbung penuh. Wataknya: Berwibawa dan pemurah,<br>"
    "bagaikan hujan yang menyuburkan bumi. Pandai memimpin dan menyejahterakan orang<br>"
    "di sekitarnya. Kurang teliti mengatur harta sehingga kadang boros.",
    // 12 Langkir
    "Pembawaan Kala, kayunya Kepuh dan Bila, burungnya Celepuk dan Kokokan,<br>"
    "ternak Babi hutan. Gedung tertutup, lumbung kosong. Wataknya: Keras dan pemberani,<br>"
    "berhati panas, tidak mau kalah. Kuat menanggung derita dan tahan kerja berat.<br>"
    "Ditakuti lawan, dihormati kawan. Hendaknya rajin bersembahyang agar hatinya teduh.",
    // 13 Medangsia
    "Pembawaan Api, kayunya Asem dan Dadap merah, burungnya Pelatuk dan Tuwu-tuwu,<br>"
    "ternak Ayam biying. Gedung di belakang, lumbung setengah. Wataknya: Bersemangat menyala,<br>"
    "cepat bertindak dan berani memikul tanggung jawab. Pemarah tetapi jujur, tidak suka<br>"
    "berpura-pura. Terampil bekerja dengan tangan, cocok menjadi undagi atau pande.",
    // 14 Pujut
    "Pembawaan Angin, kayunya Rukem dan Jambu, burungnya Emprit dan Bondol,<br>"
    "ternak Domba. Gedung terbuka, lumbung kosong. Wataknya: Ringan tangan dan suka<br>"
    "bepergian, pandai bergaul dengan siapa saja. Perasaannya halus dan mudah iba.<br>"
    "Pendiriannya kurang tetap, mudah terbawa arus. Rejekinya cukup asal tekun bekerja.",
    // 15 Pahang
    "Pembawaan Awan, kayunya Kelapa dan Jaka, burungnya Dares dan Cangak,<br>"
    "ternak Landak. Gedung tertutup, lumbung tetap. Wataknya: Pendiam dan penuh rahasia,<br>"
    "sulit ditebak isi hatinya. Tekun dan sabar menyelesaikan pekerjaan. Hemat cenderung<br>"
    "kikir. Teguh memegang adat dan bijak menasihati orang muda.",
    // 16 Krulut
    "Pembawaan Air, kayunya Parijata dan Waru, burungnya Kuwir dan Raja udang,<br>"
    "ternak Angsa. Gedung terbuka, lumbung penuh. Wataknya: Sejuk hati dan penyabar,<br>"
    "bagaikan air yang mengalir. Pandai menyesuaikan diri dan suka menolong sesama.<br>"
    "Disegani karena bijaksana, murah rejeki, tetapi kurang tegas mengambil keputusan.",
    // 17 Merakih
    "Pembawaan Kabut, kayunya Trengguli dan Kelor, burungnya Kelonengan dan Sangsiah,<br>"
    "ternak Babi. Gedung di belakang, lumbung berisi. Wataknya: Sopan, pemalu, dan sulit<br>"
    "ditebak kehendaknya. Rajin dan teliti bekerja, disukai karena tidak banyak tingkah.<br>"
    "Kadang ragu-ragu dan lambat bertindak. Hidupnya makin baik di hari tua.",
    // 18 Tambir
    "Pembawaan Akasa, kayunya Upas dan Bodi, burungnya Prenjak dan Kuntul,<br>"
    "ternak Menjangan. Gedung terbuka, lumbung tetap. Wataknya: Luas pengetahuannya, gemar<br>"
    "mempelajari hal-hal rohani. Tenang dan berwibawa, kata-katanya didengar orang.<br>"
    "Kadang keras kepala dan sulit menerima nasihat. Cocok menjadi guru atau pemangku.",
    // 19 Medangkungan
    "Pembawaan Telaga, kayunya Plasa dan Pudak, burungnya Pelung dan Blekok,<br>"
    "ternak Ayam. Gedung di atas, lumbung penuh. Wataknya: Pandai berkata-kata, puas akan<br>"
    "nasibnya dan teguh pendiriannya. Hemat dan cermat mengatur harta. Gemar menyendiri<br>"
    "di tempat sunyi. Suka mengomentari orang lain, hendaknya lidahnya dijaga.",
    // 20 Matal
    "Pembawaan Besi, kayunya Sawo kecik dan Kemuning, burungnya Gelatik dan Sikep,<br>"
    "ternak Musang. Gedung tertutup, lumbung berisi. Wataknya: Kuat, tabah, dan tahan uji,<br>"
    "tidak mudah menyerah pada kesulitan. Tegas dalam bertindak, kadang kasar ucapannya.<br>"
    "Cakap dalam pekerjaan keras dan dapat dipercaya menjaga milik orang.",
    // 21 Uye
    "Pembawaan Emas, kayunya Tal dan Gebang, burungnya Gogik dan Tekukur,<br>"
    "ternak Kura-kura. Gedung penuh, lumbung penuh. Wataknya: Murah rejeki dan pandai<br>"
    "berdagang, hartanya bertambah dari tahun ke tahun. Ramah dan suka menjamu tamu.<br>"
    "Kadang terlalu mementingkan harta dan enggan mengalah dalam hal untung rugi.",
    // 22 Menail
    "Pembawaan Pelangi, kayunya Bayur dan Mundu, burungnya Sepahan dan Cerukcuk,<br>"
    "ternak Luwak. Gedung di depan, lumbung setengah. Wataknya: Pandai berhias dan senang<br>"
    "keindahan, berbakat dalam seni ukir, lukis, dan tari. Ramah tetapi mudah berubah<br>"
    "pikiran. Sering dikagumi orang, namun kurang tekun menyelesaikan pekerjaan.",
    // 23 Prangbakat
    "Pembawaan Batu karang, kayunya Kelampuak dan Juwet, burungnya Alap-alap dan Camar,<br>"
    "ternak Banteng. Gedung tertutup, lumbung tetap. Wataknya: Teguh memegang sumpah dan<br>"
    "janji, berani dan jujur. Tidak mudah dibujuk, sulit diubah pendiriannya. Pantang<br>"
    "mundur dalam perselisihan. Hendaknya belajar mengalah agar tidak banyak musuh.",
    // 24 Bala
    "Pembawaan Setra, kayunya Cangkring dan Kepundung, burungnya Kerkuak dan Bubut,<br>"
    "ternak Anjing. Gedung terkunci, lumbung rusak. Wataknya: Suka membuat gaduh dan<br>"
    "tidak takut kepada siapa pun. Pandai berkilah, ucapannya dipercaya orang. Bila<br>"
    "marah menakutkan. Hendaknya tekun bersembahyang agar terhindar dari perbuatan jahil.",
    // 25 Ugu
    "Pembawaan Singa, kayunya Wuni dan Sentigi, burungnya Jalak putih dan Kekep,<br>"
    "ternak Macan. Gedung di belakang, lumbung tertutup. Wataknya: Cerdik dan luas<br>"
    "wawasannya, kaya ilmu, hemat dan banyak rejeki. Rendah hati dan mau mengalah,<br>"
    "tetapi pencemburu dan agak kikir. Kurang suka bergaul dengan orang banyak.",
    // 26 Wayang
    "Pembawaan Padi, kayunya Manggis dan Sri Gading, burungnya Pipit dan Manyar,<br>"
    "ternak Kerbau putih. Gedung terbuka, lumbung penuh. Wataknya: Lemah lembut, elok<br>"
    "rupanya, dan pandai merawat. Disayangi keluarga dan murah sandang pangan.<br>"
    "Kadang mudah bersedih dan terlalu memikirkan omongan orang.",
    // 27 Klawu
    "Pembawaan Manik, kayunya Nangka dan Sentul, burungnya Cucak rawa dan Kenari,<br>"
    "ternak Tupai. Gedung penuh, lumbung berisi. Wataknya: Pandai mengumpulkan harta<br>"
    "dan menyimpannya dengan rapi. Tutur katanya manis dan suka bergurau. Hidupnya<br>"
    "berkecukupan, tetapi hendaknya tidak kikir kepada kerabat dan tetangga.",
    // 28 Dukut
    "Pembawaan Rumput, kayunya Pandan wangi dan Kayu manis, burungnya Belibis dan Trucuk,<br>"
    "ternak Kelinci. Gedung di belakang, lumbung penuh. Wataknya: Teguh budi dan mantap<br>"
    "pendirian, waspada seperti prajurit yang siaga. Senang pada kesunyian, pandai dan<br>"
    "setia. Namun kadang loba dan sombong bila sedang berhasil.",
    // 29 Watugunung
    "Pembawaan Naga, kayunya Pule dan Majagau, burungnya Garuda dan Puter,<br>"
    "ternak Ular. Gedung terbuka, lumbung tetap. Wataknya: Sakti, berwibawa, dan disegani.<br>"
    "Kuat tekadnya, berani menghadapi siapa pun. Bercita-cita tinggi, kadang melampaui<br>"
    "batas. Hendaknya ingat akan asal-usul dan tidak angkuh terhadap orang tua.",
};

// Keyed by lintang index 0 (Gajah) .. 34 (Begong).
constexpr const char *lintangTexts[] = {
    /*  0 Gajah */          "Berwibawa dan disegani, kuat tubuhnya dan besar tekadnya. Rejekinya melimpah, namun hendaknya waspada terhadap sifat angkuh dan boros.",
    /*  1 Kiriman */        "Sering mendapat rejeki dan pemberian yang tak terduga. Murah hati dan banyak kawan, tetapi harta yang datang dengan mudah pula perginya bila tidak dijaga.",
    /*  2 Jong Sarad */     "Bagaikan perahu sarat muatan: hidupnya penuh rejeki dan tanggungan. Ulet berusaha dan kaya di hari tua, tetapi sering memikul beban keluarga.",
    /*  3 Tiwa Tiwa */      "Perasaannya halus dan mudah berduka. Berbakti kepada leluhur dan tekun menjalankan upacara. Hidupnya sering diuji kesedihan, namun akhirnya menemukan ketenangan.",
    /*  4 Sangka Tingkel */ "Pandai berhitung dan teliti mengatur harta. Suka menyimpan dan berhemat, kadang terlalu kikir. Bila tekun berdagang, hidupnya berkecukupan.",
    /*  5 Bubu Bolong */    "Rejekinya banyak tetapi sulit tersimpan, ibarat bubu yang bolong. Pemurah dan suka bersenang-senang. Hendaknya belajar berhemat agar tidak kekurangan di hari tua.",
    /*  6 Sungenge */       "Bersinar dan menarik perhatian, senang menjadi pusat pergaulan. Penuh semangat dan terbuka hatinya, tetapi kadang ingin menang sendiri.",
    /*  7 Uluku */          "Pekerja keras, tekun, dan tidak kenal lelah. Cocok bertani atau bekerja mengolah tanah. Rejekinya datang dari keringat sendiri dan hasilnya langgeng.",
    /*  8 Pedati */         "Sabar, tahan menderita, dan setia memikul tanggung jawab. Langkahnya lambat tetapi pasti. Hidupnya tenteram bila tidak tergesa-gesa mengejar keinginan.",
    /*  9 Kuda */           "Lincah, cekatan, dan gemar bepergian. Bersemangat dalam bekerja dan cepat mencapai tujuan, namun kurang sabar dan mudah bosan.",
    /* 10 Gajah Mina */     "Besar cita-citanya dan luas pergaulannya. Pandai mencari rejeki di tempat jauh, terutama di laut atau di rantau. Kadang sulit mengendalikan keinginannya.",
    /* 11 Bade */           "Dihormati dan dijunjung tinggi oleh orang banyak. Berbakat memimpin upacara dan kegiatan adat. Hendaknya menjaga kesehatan dan tidak bersikap sombong.",
    /* 12 Magelut */        "Penuh kasih sayang, setia kepada pasangan dan keluarga, mudah akrab dengan orang lain. Rumah tangganya rukun, namun cenderung pencemburu.",
    /* 13 Peglangan */      "Menyukai keindahan dan perhiasan, pandai menata diri. Disukai karena ramah, tetapi kadang boros untuk hal-hal yang kurang perlu.",
    /* 14 Kala Sungsang */  "Hidupnya sering berbalik, kadang di atas kadang di bawah. Keras hati dan nekat. Hendaknya rajin bersembahyang dan menahan amarah agar terhindar dari celaka.",
    /* 15 Kukus */          "Namanya mudah dikenal dan tersebar luas, seperti asap yang membubung. Pandai berbicara tetapi kadang membesar-besarkan. Rejekinya sedang, hidupnya cukup.",
    /* 16 Asu */            "Setia, waspada, dan rajin menjaga milik keluarga. Berani membela yang benar, tetapi mudah curiga dan lekas marah kepada orang yang belum dikenalnya.",
    /* 17 Kartika */        "Terang pikirannya dan tinggi cita-citanya. Cerdas, berbakat dalam seni atau ilmu pengetahuan, dan dihormati orang. Hidupnya bahagia bila tetap rendah hati.",
    /* 18 Naga */           "Bertuah dan berwibawa, disegani oleh lawan. Kuat tekadnya dan pandai menyimpan rahasia. Rejekinya besar, tetapi hendaknya tidak bersikap angkuh.",
    /* 19 Banyak Angrem */  "Sabar dan tekun menunggu hasil, penyayang kepada anak dan keluarga. Hidupnya tenteram, rejekinya datang perlahan tetapi pasti.",
    /* 20 Ru */             "Tajam pikirannya dan cepat bertindak, lurus tujuannya seperti anak panah. Tidak suka berbelit-belit, namun kadang kata-katanya menusuk hati orang lain.",
    /* 21 Patrem */         "Berani dan pandai membela diri, tetapi mudah tersinggung. Cocok menjadi prajurit atau penjaga. Hendaknya menjaga lidah agar tidak menimbulkan permusuhan.",
    /* 22 Lembu */          "Sabar, jujur, dan rajin bekerja. Disayangi atasan karena kesetiaannya. Hidupnya makmur, tetapi kadang terlalu menurut kepada kehendak orang lain.",
    /* 23 Sidamalung */     "Kuat makan dan kuat bekerja. Rejekinya banyak tetapi suka bersenang-senang. Keras kepala bila kemauannya dihalangi.",
    /* 24 Tangis */         "Perasaannya mudah tersentuh dan gampang menangis. Berhati lembut dan suka menolong, tetapi sering dirundung kesedihan. Kebahagiaan datang setelah banyak cobaan.",
    /* 25 Salah Ukur */     "Sering keliru menimbang dan salah langkah dalam mengambil keputusan. Hendaknya meminta nasihat orang tua sebelum bertindak. Bila berhati-hati, hidupnya selamat.",
    /* 26 Prau Pegat */     "Ikatannya dengan keluarga atau kawan mudah putus, ibarat perahu yang lepas talinya. Suka merantau dan mandiri. Hendaknya menjaga tali persaudaraan.",
    /* 27 Puwuh Atarung */  "Suka bersaing dan tidak mau kalah, seperti burung puyuh yang diadu. Pemberani dan tangkas, tetapi sering terlibat perselisihan. Hendaknya belajar mengalah agar hidupnya damai.",
    /* 28 Lawean */         "Pandai bergaul dan menjadi perantara. Banyak teman dan kenalan, rejekinya datang dari pertolongan orang. Kadang kurang teguh pendiriannya.",
    /* 29 Kelapa */         "Berguna bagi banyak orang, seperti pohon kelapa yang seluruh bagiannya bermanfaat. Sabar, rendah hati, dan panjang umur. Hidupnya sederhana tetapi cukup.",
    /* 30 Yuyu */           "Ulet dan pantang melepaskan apa yang sudah digenggam. Pandai mencari rejeki, tetapi langkahnya kadang menyamping dan sulit ditebak maksudnya.",
    /* 31 Lumbung */        "Murah rejeki dan pandai menyimpan hasil kerja. Hidupnya berkecukupan dan menjadi tempat bergantung keluarga. Hendaknya tetap pemurah kepada sesama.",
    /* 32 Kumba */          "Berhati lapang, dapat menampung keluh kesah orang lain seperti tempayan menampung air. Tenang dan penyabar. Rejekinya mengalir terus asal tidak serakah.",
    /* 33 Udang */          "Lincah dan pandai menghindar dari bahaya. Cerdik mencari peluang, tetapi kadang mundur saat menghadapi kesulitan. Rejekinya datang dari air atau perdagangan.",
    /* 34 Begong */         "Pendiam dan lebih banyak berpikir daripada berbicara. Kadang bingung dan ragu dalam bertindak. Bila tekun menuntut ilmu, kelak menjadi orang yang bijaksana.",
};

// clang-format on

static_assert(std::size(zodiakTexts) == 12, "one text per zodiac sign");
static_assert(std::size(wukuTexts) == 30, "one text per wuku");
static_assert(std::size(lintangTexts) == 35, "one text per lintang");

// Key `first` maps to the table's first row; anything outside gives "".
template <std::size_t N>
QString lookup(const char *const (&table)[N], int key, int first)
{
    const long long row = static_cast<long long>(key) - first;
    if (row < 0 || row >= static_cast<long long>(N))
        return QString();
    return QString::fromUtf8(table[row]);
}

} // namespace

QString zodiakDescription(int zodiak)
{
    return lookup(zodiakTexts, zodiak, 1);
}

QString wukuDescription(int wuku)
{
    return lookup(wukuTexts, wuku, 0);
}

QString lintangDescription(int lintang)
{
    return lookup(lintangTexts, lintang, 0);
}

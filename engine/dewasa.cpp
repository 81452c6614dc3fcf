#include "engine/dewasa.h"

#include "engine/sddate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace {

using std::string_view;

// The conditions, one row per item, in the almanac's own notation:
// alternatives are separated by ";" and, within a list, by ","; a list of
// Pawukon patterns (one to three names that must all hold) and a list of
// lunar patterns ("penanggal 12", "panglong 4", "day 2" in either half,
// "... in Kasa") are joined by "+" when one of each must hold. A bare number
// repeats the half of the pattern before it ("penanggal 5, 15").
// clang-format off
constexpr std::array<string_view, DewasaItemCount> RuleRows = {
    "Anggara Brahma; Anggara + penanggal 15", // 0 Agni Agung Doyan Basmi
    "Redite Brahma", // 1 Agni Agung Patra Limutan
    "Anggara + penanggal 15", // 2 Amerta Akasa
    "Soma, Anggara, Redite Aryang, Redite Brahma + penanggal 15", // 3 Amerta Bhuwana
    "Soma Beteng; Kajeng + penanggal 15", // 4 Amerta Dadi
    "Redite + penanggal 6; Soma + penanggal 5, 15; Anggara + penanggal 4; Buda + penanggal 3, 10; Wraspati + penanggal 2; Sukra + penanggal 1; Saniscara + penanggal 5, 7", // 5 Amerta Danta
    "Redite + penanggal 6; Soma + penanggal 7; Anggara + penanggal 3; Buda + penanggal 2; Wraspati + penanggal 5; Sukra + penanggal 1; Saniscara + penanggal 4", // 6 Amerta Dewa
    "Sukra + penanggal 12", // 7 Amerta Dewata
    "Redite + penanggal 6; Soma, Saniscara + penanggal 7; Anggara + day 2, 3, 5; Buda + penanggal 2, 3; Wraspati + day 2, penanggal 5; Sukra + day 1, penanggal 12", // 8 Amerta Gati
    "day 10 in Kasa, day 7 in Karo, day 9 in Katiga, penanggal 15 in Kapat, panglong 15 in Kalima, day 8 in Kanem, day 13 in Kapitu, day 2 in Kawolu, day 6 in Kasanga, day 4 in Kadasa, day 5 in Jiyestha, day 1 in Sadha", // 9 Amerta Masa
    "Buda Kliwon + penanggal 12", // 10 Amerta Murti
    "Saniscara + penanggal 15", // 11 Amerta Pageh
    "Saniscara Yama; Saniscara + penanggal 15", // 12 Amerta Papageran
    "Wraspati + penanggal 15", // 13 Amerta Wija
    "Soma Landep, Soma Tolu, Soma Medangsia, Soma Krulut, Soma Medangkungan, Soma Menail, Soma Ugu, Soma Dukut; panglong 4 in Kadasa, panglong 1 in Sadha; Wraspati + panglong 4; Saniscara + panglong 5", // 14 Amerta Yoga
    "Redite Gumbreg, Soma Menail, Anggara Sungsang, Buda Wayang, Wraspati Medangsia, Sukra Sinta, Saniscara Merakih", // 15 Asuajag Munggah
    "Redite Matal, Soma Warigadean, Anggara Bala, Buda Kuningan, Wraspati Dukut, Sukra Pahang, Saniscara Ukir", // 16 Asuajag Turun
    "Redite Ukir, Redite Pujut, Soma Medangsia, Anggara Wariga, Buda Prangbakat, Wraspati Dungulan, Sukra Klawu", // 17 Asuasa
    "Soma + penanggal 7, 10; Anggara + penanggal 3; Buda + penanggal 12; Wraspati + penanggal 10; Saniscara + penanggal 11", // 18 Ayu Bhadra
    "Sukra + penanggal 15", // 19 Ayu Dana
    "Redite + penanggal 3, 6; Soma + penanggal 3; Anggara + penanggal 7; Buda + penanggal 12, 13; Wraspati, Saniscara + penanggal 5; Sukra + penanggal 1", // 20 Ayu Nulus
    "Redite Wariga, Anggara Dungulan, Buda Klawu, Wraspati Pujut, Sukra Landep, Saniscara Tambir", // 21 Babi Munggah
    "Redite Uye, Soma Julungwangi, Anggara Ugu, Buda Langkir, Wraspati Watugunung, Sukra Krulut, Saniscara Kulantir", // 22 Babi Turun
    "Redite Kulantir, Soma Warigadean, Buda Sinta, Sukra Langkir", // 23 Banyu Milir
    "Redite Sinta, Soma Sinta, Soma Landep, Soma Warigadean, Soma Sungsang, Soma Krulut, Soma Merakih, Soma Medangkungan, Soma Uye, Anggara Sinta, Anggara Tolu, Anggara Medangsia, Anggara Pahang, Anggara Krulut, Anggara Merakih, Anggara Matal, Anggara Menail, Buda Tolu, Buda Sungsang, Buda Tambir, Buda Matal, Buda Klawu, Wraspati Tolu, Wraspati Gumbreg, Wraspati Pujut, Wraspati Tambir, Wraspati Medangkungan, Wraspati Uye, Wraspati Prangbakat, Sukra Gumbreg, Sukra Dungulan, Sukra Pujut, Sukra Krulut, Sukra Klawu, Sukra Dukut, Saniscara Kulantir, Saniscara Warigadean, Saniscara Tambir", // 24 Banyu Urung
    "Landep, Kulantir, Tolu, Gumbreg, Wariga, Warigadean, Langkir, Medangsia, Pujut, Tambir, Bala", // 25 Basah Cenik
    "Sinta, Kulantir, Julungwangi, Medangkungan, Matal, Ugu, Wayang, Watugunung", // 26 Basah Gede
    "Redite Tolu, Redite Warigadean, Soma Uye, Soma Prangbakat, Anggara Julungwangi, Buda Ugu, Wraspati Langkir, Wraspati Watugunung, Sukra Watugunung, Saniscara Krulut", // 27 Bojog Munggah
    "Redite Medangkungan, Soma Warigadean, Anggara Prangbakat, Buda Dungulan, Wraspati Klawu, Sukra Pujut, Saniscara Landep", // 28 Bojog Turun
    "Sinta, Gumbreg, Wariga, Sungsang, Kuningan, Prangbakat, Bala, Wayang, Klawu, Watugunung", // 29 Carik Walangati
    "Wraspati Langkir", // 30 Corok Kodong
    "Redite, Sukra + day 2; Soma + day 1; Anggara + day 10; Buda, Saniscara + day 7; Wraspati + day 6", // 31 Dagdig Karana
    "Sukra Paing + penanggal 10", // 32 Dasa Amerta
    "Buda + day 15", // 33 Dasa Guna
    "Redite + day 4, 5, 6; Soma + day 2, 3, 5; Anggara + day 5, 7; Buda + day 4; Wraspati + day 1, 4; Sukra + day 1, 5, 6; Saniscara + day 5", // 34 Dauh Ayu
    "Soma + day 2, 3, 5, 12", // 35 Derman Bagia
    "Wraspati + penanggal 15", // 36 Dewa Mentas
    "Redite + penanggal 1, 8; Anggara + penanggal 7; Buda + penanggal 2, 13; Wraspati + penanggal 4; Sukra + penanggal 6; Saniscara + penanggal 5", // 37 Dewasa Ngelayang
    "Redite, Sukra, Saniscara + penanggal 10; Soma + penanggal 9; Anggara + penanggal 6; Buda + penanggal 8; Wraspati + penanggal 7", // 38 Dewasa Tanian
    "Redite, Saniscara + penanggal 10; Soma, Sukra + penanggal 9; Anggara + penanggal 6; Buda + penanggal 8; Wraspati + penanggal 1, 7", // 39 Dewa Satata
    "Sukra Wage + penanggal 10", // 40 Dewa Werdhi
    "penanggal 12 in Kasa, penanggal 5 in Karo, penanggal 15 in Karo; Redite + penanggal 6; Soma + penanggal 3; Anggara + penanggal 3, 7; Buda + penanggal 3, 13; Wraspati + penanggal 4, 5; Sukra + penanggal 1; Saniscara + penanggal 4", // 41 Dewa Ngelayang
    "Soma + penanggal 11; Anggara + penanggal 10; Buda + penanggal 9; Wraspati + penanggal 8; Sukra + penanggal 7; Saniscara + penanggal 6", // 42 Dina Carik
    "Redite + penanggal 6; Soma + penanggal 5; Buda + penanggal 3; Wraspati + penanggal 2; Sukra + penanggal 1; Saniscara + penanggal 7", // 43 Dina Jaya
    "Anggara + penanggal 15; Wraspati + penanggal 2; Sukra + penanggal 14; Saniscara + penanggal 3", // 44 Dina Mandi
    "Anggara Pon", // 45 Dirgha Ayu
    "Buda Pon + penanggal 10", // 46 Dirgha Yusa
    "penanggal 9", // 47 Gagak Anungsung Pati
    "Redite, Sukra + penanggal 14; Soma + penanggal 1, panglong 7; Anggara + penanggal 2, 10; Buda + panglong 10; Wraspati + panglong 5; Saniscara + penanggal 1, 9", // 48 Geheng Manyinget
    "Redite + penanggal 12; Soma + penanggal 1, 11; Anggara + penanggal 10; Buda + penanggal 9; Wraspati + penanggal 8; Sukra + penanggal 5, 7; Saniscara + penanggal 6", // 49 Geni Murub
    "day 4, penanggal 2, 8, 11, panglong 3, 9, 13, penanggal 12 in Kasa, penanggal 7 in Karo, day 3 in Katiga, penanggal 5 in Kalima, penanggal 12 in Kawolu, penanggal 1 in Kasanga, penanggal 5 in Kadasa, penanggal 1 in Jiyestha; Anggara + day 10", // 50 Geni Rawana
    "panglong 9 in Kasa, panglong 13 in Katiga, penanggal 11 in Kapat, penanggal 2 in Kalima, penanggal 11 in Kapitu, penanggal 2 in Kawolu", // 51 Geni Rawana Rangkep
    "Redite + penanggal 12; Soma + penanggal 11; Anggara + penanggal 10; Buda + penanggal 9; Wraspati + penanggal 8; Sukra + penanggal 7; Saniscara + penanggal 6", // 52 Geni Rawana Jejepan
    "Buda Landep, Buda Tolu, Wraspati Medangsia, Wraspati Merakih, Saniscara Medangkungan, Saniscara Ugu", // 53 Guntur Graha
    "Wraspati Wariga", // 54 Ingkel Macan
    "Soma + penanggal 8", // 55 Istri Payasan
    "Soma Tambir, Wraspati Landep, Wraspati Medangkungan, Sukra Wariga, Sukra Bala, Saniscara Watugunung", // 56 Jiwa Manganti
    "Kliwon Kajeng + penanggal 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14", // 57 Kajeng Kliwon Enyitan
    "Kliwon Kajeng + panglong 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14", // 58 Kajeng Kliwon Uwudan
    "Sukra Pahang", // 59 Kajeng Lulunan
    "Redite Julungwangi, Redite Merakih, Redite Wayang, Buda Gumbreg, Buda Pujut, Buda Prangbakat, Saniscara Ukir, Saniscara Kuningan, Saniscara Matal, Saniscara Watugunung", // 60 Kajeng Rendetan
    "Soma Medangsia", // 61 Kajeng Susunan
    "Redite Krulut, Redite Bala, Redite Klawu", // 62 Kala Angin
    "Soma Merakih, Buda Watugunung", // 63 Kala Atat
    "Buda Klawu", // 64 Kala Awus
    "Redite Sinta, Anggara Tolu, Anggara Dungulan, Sukra Kuningan, Saniscara Wariga", // 65 Kala Bancaran
    "Redite Pon, Soma Paing, Saniscara Wage, Soma Kulantir, Buda Kulantir, Buda Julungwangi, Buda Medangsia, Buda Tambir, Buda Dukut, Wraspati Klawu, Sukra Medangsia", // 66 Kala Bangkung
    "Redite Bala, Soma Merakih, Anggara Tolu, Anggara Dungulan, Buda Klawu, Wraspati Matal, Sukra Klawu, Sukra Watugunung, Saniscara Sinta", // 67 Kala Beser
    "Redite Menail, Anggara Medangsia, Buda Sinta, Sukra Kulantir, Sukra Bala, Sukra Watugunung, Saniscara Langkir", // 68 Kala Brahma
    "Redite Indra, Anggara Ludra, Buda Brahma, Wraspati Guru, Sukra Sri, Soma Krulut, Soma Bala, Sukra Warigadean, Sukra Uye, Sukra Bala, Sukra Watugunung, Saniscara Kulantir, Saniscara Ugu", // 69 Kala Buingrau
    "Saniscara Menail", // 70 Kala Cakra
    "Soma Julungwangi, Soma Merakih, Buda Prangbakat, Sukra Kuningan, Saniscara Julungwangi, Saniscara Pujut", // 71 Kala Caplokan
    "Soma Merakih", // 72 Kala Cepitan
    "Redite Kulantir, Redite Menail, Soma Sungsang, Soma Dukut, Anggara Medangsia, Anggara Pahang, Anggara Merakih, Buda Sinta, Buda Medangkungan, Wraspati Dungulan, Sukra Kulantir, Sukra Dungulan, Sukra Bala, Sukra Watugunung, Saniscara Langkir, Saniscara Pujut, Saniscara Krulut; Redite + penanggal 12; Soma + penanggal 11; Anggara + penanggal 10; Wraspati + penanggal 8; Sukra + penanggal 7; Saniscara + penanggal 6; Buda + penanggal 9", // 73 Kala Dangastra
    "Saniscara, Redite Tolu, Redite Langkir, Redite Uye, Redite Wayang, Soma Merakih, Anggara Ukir, Anggara Gumbreg, Anggara Dungulan, Anggara Krulut, Buda Sinta, Buda Julungwangi, Buda Tambir, Buda Klawu, Wraspati Wariga, Wraspati Pujut, Wraspati Prangbakat, Sukra Dungulan, Sukra Matal, Sukra Menail, Sukra Ugu", // 74 Kala Dangu
    "Saniscara Ukir", // 75 Kala Demit
    "Wage Kajeng", // 76 Kala Empas
    "Anggara Tambir", // 77 Kala Gacokan
    "Anggara Landep", // 78 Kala Garuda
    "Wraspati Wariga", // 79 Kala Geger
    "Redite Paing, Sukra Kliwon, Saniscara Umanis", // 80 Kala Gotongan
    "Soma Landep, Saniscara Tolu", // 81 Kala Graha
    "Redite Prangbakat, Buda Pujut, Buda Watugunung, Sukra Kulantir, Sukra Tambir", // 82 Kala Gumarang
    "Buda Landep", // 83 Kala Guru
    "Kulantir, Medangsia, Prangbakat", // 84 Kala Ingsor
    "Soma Dungulan, Soma Krulut, Buda Watugunung", // 85 Kala Isinan
    "Redite Kuningan, Redite Pujut, Redite Wayang, Redite Watugunung, Soma Tolu, Soma Warigadean, Soma Dungulan, Soma Medangkungan, Soma Menail, Soma Ugu, Anggara Sinta, Anggara Kulantir, Anggara Pahang, Anggara Tambir, Buda Ukir, Buda Gumbreg, Buda Merakih, Buda Matal, Wraspati Landep, Wraspati Dungulan, Wraspati Medangsia, Wraspati Krulut, Wraspati Ugu, Wraspati Dukut, Sukra Sinta, Sukra Kulantir, Sukra Langkir, Sukra Pahang, Sukra Tambir, Sukra Klawu, Saniscara Julungwangi, Saniscara Kuningan, Saniscara Prangbakat, Saniscara Wayang", // 86 Kala Jangkut
    "Redite Ukir", // 87 Kala Jengkang
    "Redite Ukir, Redite Bala, Soma Ugu, Anggara Tambir, Buda Gumbreg, Buda Kuningan, Wraspati Dukut, Sukra Uye, Saniscara Julungwangi, Saniscara Pujut", // 88 Kala Jengking
    "Saniscara Guru, Redite Sinta, Redite Julungwangi, Redite Pujut, Soma Ukir, Soma Tolu, Soma Krulut, Anggara Dungulan, Anggara Pahang, Anggara Tambir, Anggara Wayang, Buda Tolu, Buda Wariga, Buda Langkir, Buda Dukut, Wraspati Sinta, Wraspati Julungwangi, Wraspati Pujut, Sukra Ukir, Sukra Krulut, Saniscara Pahang; Guru + penanggal 9; Yama + penanggal 8; Brahma + penanggal 6; Kala + penanggal 4; Uma + penanggal 3; Sri + penanggal 2; Ludra + penanggal 7", // 89 Kala Katemu
    "Redite + penanggal 2, 4; Soma, Anggara + penanggal 10; Buda + penanggal 7; Wraspati + penanggal 6; Sukra + penanggal 2; Saniscara + penanggal 8", // 90 Kala Keciran
    "Soma Krulut, Wraspati Tambir", // 91 Kala Kilang-Kilung
    "Redite Ugu, Soma Tambir, Anggara Gumbreg, Anggara Kuningan, Buda Dukut, Wraspati Uye, Sukra Julungwangi, Sukra Pujut, Sukra Uye, Saniscara Landep", // 92 Kala Kutila
    "Redite Pujut, Redite Watugunung, Soma Landep, Soma Krulut, Anggara Kulantir, Anggara Tambir, Buda Gumbreg, Buda Merakih, Wraspati Warigadean, Wraspati Menail, Sukra Bala, Saniscara Sungsang, Saniscara Kuningan, Saniscara Wayang", // 93 Kala Kutila Manik
    "Redite Dungulan, Redite Kuningan, Soma Wayang, Anggara Sinta, Anggara Warigadean, Anggara Sungsang, Anggara Tambir, Anggara Menail, Anggara Watugunung, Buda Landep, Buda Tolu, Buda Gumbreg, Buda Pahang, Buda Merakih, Wraspati Klawu, Wraspati Dukut", // 94 Kala Luang
    "Wraspati Tambir", // 95 Kala Macan
    "Redite Umanis, Redite Dungulan, Redite Watugunung, Soma Sungsang, Soma Dukut, Anggara Medangsia, Anggara Pahang, Buda Sinta, Buda Medangkungan, Wraspati Tolu, Wraspati Wariga, Wraspati Dungulan, Wraspati Prangbakat, Wraspati Watugunung, Sukra Dungulan, Saniscara Pujut, Saniscara Krulut", // 96 Kala Mangap
    "Buda Indra, Redite Tolu, Redite Langkir, Redite Matal, Redite Dukut, Soma Ukir, Soma Dungulan, Soma Tambir, Soma Wayang, Anggara Warigadean, Anggara Pahang, Anggara Prangbakat, Buda Sinta, Buda Julungwangi, Wraspati Gumbreg, Wraspati Medangsia, Wraspati Uye, Wraspati Klawu, Wraspati Watugunung, Sukra Ukir, Sukra Kulantir, Sukra Kuningan, Sukra Medangkungan, Sukra Klawu, Saniscara Wariga, Saniscara Pujut, Saniscara Menail, Saniscara Prangbakat", // 97 Kala Matampak
    "Redite Bala, Soma Merakih, Anggara Tolu, Anggara Dungulan, Buda Klawu, Wraspati Matal, Sukra Warigadean, Saniscara Sinta", // 98 Kala Mina
    "Redite Julungwangi, Redite Prangbakat, Soma Dungulan, Soma Ugu, Anggara Langkir, Buda Pujut, Buda Watugunung, Wraspati Landep, Wraspati Krulut, Wraspati Tambir, Saniscara Matal", // 99 Kala Mereng
    "Redite Sinta, Redite Merakih, Redite Medangkungan, Soma Menail, Anggara Wayang, Buda Sinta, Wraspati Tolu, Sukra Julungwangi, Sukra Pujut, Saniscara Medangsia", // 100 Kala Mretyu
    "Redite Kulantir, Soma Wayang, Saniscara Pahang", // 101 Kala Muas
    "Soma Paing", // 102 Kala Muncrat
    "Redite Pon, Soma Paing, Buda Umanis, Saniscara Wage", // 103 Kala Nanggung
    "Redite Pujut, Redite Krulut, Soma Tambir, Soma Klawu, Anggara Dungulan, Buda Kuningan, Sukra Kuningan, Sukra Watugunung", // 104 Kala Ngadeg
    "Buda Krulut, Saniscara Merakih", // 105 Kala Ngarabin
    "Redite Dukut, Soma Sungsang, Soma Menail, Saniscara Sungsang", // 106 Kala Ngeruda
    "Redite Ukir", // 107 Kala Ngunya
    "Buda Prangbakat", // 108 Kala Olih
    "Anggara Tolu", // 109 Kala Pacekan
    "Wraspati Wariga", // 110 Kala Pager
    "Redite Wariga, Sukra Watugunung", // 111 Kala Panyeneng
    "Tolu, Dungulan, Menail, Klawu, Dukut, Redite Sungsang, Anggara Gumbreg, Anggara Medangsia, Anggara Wayang, Buda Sungsang, Buda Ugu, Saniscara Krulut", // 112 Kala Pati
    "Wraspati Urukung", // 113 Kala Pati Jengkang
    "Saniscara Ukir, Saniscara Merakih", // 114 Kala Pegat
    "Redite Sinta, Anggara Prangbakat, Buda Landep, Wraspati Tambir", // 115 Kala Prawani
    "Wraspati Dukut", // 116 Kala Raja
    "Redite Sinta, Sukra Gumbreg, Saniscara Ukir, Saniscara Kulantir, Saniscara Merakih", // 117 Kala Rau
    "Soma Ugu", // 118 Kala Rebutan
    "Redite Merakih, Redite Watugunung, Soma Julungwangi, Soma Medangsia, Buda Sungsang, Buda Tambir, Buda Bala, Buda Ugu, Buda Wayang, Wraspati Langkir, Wraspati Medangsia, Wraspati Krulut, Wraspati Uye, Wraspati Prangbakat, Sukra Dungulan, Sukra Kuningan, Saniscara Matal, Saniscara Menail, Saniscara Klawu, Saniscara Dukut", // 119 Kala Rumpuh
    "Soma Ukir, Anggara Wayang, Buda Klawu, Sukra Watugunung", // 120 Kala Sapuhau
    "Wariga, Krulut", // 121 Kala Sarang
    "Redite Landep, Redite Matal, Soma Sinta, Soma Sungsang, Soma Bala, Soma Dukut, Buda Sinta, Buda Medangkungan, Wraspati Prangbakat, Wraspati Ugu, Sukra Klawu, Saniscara Pujut, Saniscara Krulut", // 122 Kala Siyung
    "Soma Pon, Buda Wage, Sukra Umanis, Redite Urukung, Soma Urukung, Buda Urukung, Wraspati Urukung, Sukra Urukung, Saniscara Urukung, Anggara Sinta, Anggara Kulantir, Anggara Wariga, Anggara Julungwangi, Anggara Langkir, Anggara Medangsia, Anggara Prangbakat, Anggara Bala, Anggara Dukut", // 123 Kala Sor
    "Redite Prangbakat, Anggara Klawu, Buda Landep, Buda Kuningan, Wraspati Tambir, Saniscara Gumbreg", // 124 Kala Sudangastra
    "Redite Kuningan, Soma Landep, Soma Ukir, Soma Uye, Soma Bala, Anggara Gumbreg, Anggara Warigadean, Anggara Wayang, Buda Sinta, Buda Medangkungan, Wraspati Matal, Sukra Tolu, Sukra Prangbakat, Sukra Ugu, Saniscara Medangsia, Saniscara Pujut, Saniscara Pahang, Saniscara Krulut", // 125 Kala Sudukan
    "Soma Landep, Soma Wayang, Anggara Warigadean, Anggara Sungsang, Anggara Menail, Buda Tolu, Buda Gumbreg, Buda Pahang, Buda Merakih, Sukra Klawu, Sukra Watugunung, Saniscara Dungulan, Saniscara Langkir, Saniscara Medangsia", // 126 Kala Suwung
    "Wayang", // 127 Kala Sungsang
    "Anggara Kuningan, Buda Kuningan", // 128 Kala Tumapel
    "Redite Sinta, Redite Medangsia, Redite Pujut, Redite Klawu, Redite Dukut, Soma Landep, Soma Tolu, Soma Wariga, Soma Warigadean, Soma Julungwangi, Soma Langkir, Soma Pahang, Soma Medangkungan, Soma Watugunung, Anggara Ukir, Anggara Sungsang, Anggara Kuningan, Anggara Krulut, Anggara Tambir, Buda Kulantir, Buda Dungulan, Wraspati Ukir, Wraspati Tolu, Wraspati Sungsang, Wraspati Kuningan, Wraspati Krulut, Wraspati Tambir, Sukra Ukir, Sukra Tolu, Sukra Julungwangi, Sukra Langkir, Sukra Medangsia, Sukra Pujut, Sukra Pahang, Sukra Medangkungan, Sukra Menail, Sukra Klawu, Sukra Dukut, Sukra Watugunung, Saniscara Ukir, Saniscara Medangsia, Saniscara Pujut, Saniscara Klawu, Saniscara Dukut", // 129 Kala Temah
    "Paniron", // 130 Kala Upa
    "Soma Krulut", // 131 Kala Was
    "Redite Dukut, Soma Uye, Anggara Julungwangi, Anggara Pujut, Buda Landep, Wraspati Bala, Sukra Merakih, Saniscara Tolu, Saniscara Dungulan", // 132 Kala Wisesa
    "Buda Medangkungan", // 133 Kala Wong
    "Soma Beteng, Redite Landep, Redite Ukir, Redite Warigadean, Redite Medangsia, Redite Wayang, Redite Watugunung, Anggara Wariga, Anggara Langkir, Anggara Matal, Anggara Uye, Anggara Bala, Buda Krulut, Buda Matal, Buda Dukut, Wraspati Medangkungan, Sukra Gumbreg, Sukra Klawu, Saniscara Merakih, Saniscara Ugu; Soma + panglong 15", // 134 Kaleburau
    "Buda + penanggal 2, 3", // 135 Kamajaya
    "Redite + day 2, 12; Soma + day 11; Anggara, Wraspati + day 9; Saniscara + day 15", // 136 Karna Sula
    "Ukir, Sungsang, Dungulan, Kuningan, Pahang, Krulut, Merakih, Uye, Menail, Prangbakat, Klawu, Dukut", // 137 Lanus
    "Redite Indra, Soma Uma, Anggara Ludra, Buda Brahma, Wraspati Guru, Sukra Sri, Saniscara Yama", // 138 Lebur Awu
    "Wraspati Kliwon", // 139 Lutung Magandong
    "Redite + penanggal 12; Soma + penanggal 11; Anggara + penanggal 10; Buda + penanggal 9; Wraspati + penanggal 8; Sukra + penanggal 5, 7; Saniscara + penanggal 6", // 140 Macekan Agung
    "Redite + penanggal 2, 12; Soma + penanggal 1, 11; Anggara + penanggal 9, 11; Buda + penanggal 9; Wraspati + penanggal 8; Sukra + penanggal 5, 7; Saniscara + penanggal 6", // 141 Macekan Lanang
    "Redite + panglong 5; Soma + panglong 11; Anggara + panglong 10; Buda + panglong 9; Wraspati + panglong 8; Saniscara + panglong 13", // 142 Macekan Wadon
    "Wraspati + day 7", // 143 Merta Sula
    "day 15; Redite + day 12; Soma + day 11; Anggara + day 10; Buda + day 9; Wraspati + day 8; Sukra + day 7; Saniscara + day 6", // 144 Pamacekan
    "Buda Paing + penanggal 5", // 145 Panca Merta
    "Soma Paing + penanggal 5", // 146 Panca Werdhi
    "Soma Uye, Anggara Sungsang, Wraspati Sinta, Wraspati Wariga, Wraspati Pahang, Wraspati Tambir, Wraspati Klawu, Sukra Langkir; penanggal 10 in Kasa, penanggal 7 in Karo, penanggal 3 in Katiga, penanggal 4 in Kapat, penanggal 8 in Kalima, panglong 10 in Kalima, penanggal 6 in Kanem, panglong 8 in Kanem, day 11 in Kapitu, day 13 in Kawolu, penanggal 7 in Kasanga, panglong 6 in Kasanga, day 6 in Kadasa, penanggal 1 in Jiyestha, penanggal 4 in Sadha; Sukra + day 10, panglong 15", // 147 Patipata
    "Soma Beteng; Kajeng + panglong 15", // 148 Patra Limutan
    "Sukra + penanggal 14", // 149 Prabu Pendah
    "Anggara + penanggal 1", // 150 Prangewa
    "Sukra Umanis + penanggal 15", // 151 Purna Suka
    "Soma Wage, Anggara Kliwon, Buda Kliwon, Sukra Wage, Saniscara Kliwon", // 152 Purwanin Dina
    "penanggal 6, 8, 14", // 153 Purwanin Tanggal
    "panglong 6, 8, 14", // 154 Purwanin Panglong
    "Wariga, Warigadean, Pujut, Pahang, Menail, Prangbakat", // 155 Rangda Tiga
    "Wraspati + day 6", // 156 Rarung Pagelangan
    "Saniscara + panglong 6", // 157 Ratu Magambahan
    "Buda Menail", // 158 Ratu Magelung
    "Wraspati Tambir", // 159 Ratu Mangemban
    "Wraspati Matal", // 160 Ratu Mangigel
    "Wraspati Medangkungan", // 161 Ratu Mangure
    "Sukra + penanggal 5", // 162 Ratu Ngemban Putra
    "Redite + penanggal 1", // 163 Rekatadala Ayudana
    "Wraspati Wage + penanggal 7", // 164 Sadhana Tiba
    "Redite + day 8, 15; Soma + day 3; Anggara + day 7; Buda + day 2, 3; Wraspati + day 4, 5, 15; Sukra + day 1, 6; Saniscara + day 5, 15", // 165 Sadhana Yoga
    "Sinta, Landep, Gumbreg, Sungsang, Dungulan, Pahang, Tambir, Medangkungan, Prangbakat, Bala, Wayang, Watugunung", // 166 Salah Wadi
    "Soma Aryang", // 167 Sampar Wangke
    "Redite Kulantir, Soma Matal, Anggara Warigadean, Buda Pahang, Wraspati Kuningan, Sukra Dukut", // 168 Sampi Gumarang Munggah
    "Redite Tambir, Soma Gumbreg, Anggara Menail, Buda Sungsang, Wraspati Wayang, Sukra Medangsia", // 169 Sampi Gumarang Turun
    "Buda Kulantir, Buda Dungulan, Buda Merakih, Buda Bala", // 170 Sarik Agung
    "Saniscara + penanggal 4, 5", // 171 Sarik Ketah
    "", // 172: decided for the whole sasih, never listed
    "Redite Kliwon, Sukra Pon, Saniscara Wage", // 173 Semut Sadulur
    "Wraspati + penanggal 4, 5, 10", // 174 Siwa Sampurna
    "Redite Ukir, Soma Medangkungan, Anggara Wariga, Buda Prangbakat, Wraspati Dungulan, Sukra Klawu, Saniscara Pujut", // 175 Srigati
    "Redite Merakih, Soma Tolu, Anggara Uye, Buda Julungwangi, Wraspati Ugu, Sukra Langkir, Saniscara Watugunung", // 176 Srigati
    "Redite Watugunung, Soma Krulut, Anggara Kulantir, Buda Matal, Wraspati Warigadean, Sukra Bala, Saniscara Kuningan", // 177 Srigati Jenek
    "Redite Ukir, Soma Medangkungan, Anggara Wariga, Buda Prangbakat, Wraspati Dungulan, Sukra Klawu, Saniscara Pujut", // 178 Srigati Munggah
    "Redite Merakih, Soma Tolu, Anggara Uye, Buda Julungwangi, Wraspati Ugu, Sukra Langkir, Saniscara Watugunung", // 179 Srigati Turun
    "Redite Menail, Soma Sungsang, Soma Pahang, Anggara Ukir, Buda Ugu, Wraspati Tambir, Sukra Gumbreg, Sukra Kuningan, Saniscara Dukut", // 180 Srimurti
    "Redite + penanggal 3, 15; Soma + day 3; Anggara + day 7, 8, penanggal 2; Buda + day 2, 3, 6; Wraspati + day 5, 6; Sukra + day 2, 4, penanggal 1, 3; Saniscara + penanggal 4, 5", // 181 Subha Cara
    "Wraspati Kulantir; Anggara Ukir + penanggal 11", // 182 Swarga Menga
    "Soma Sinta, Soma Langkir, Soma Tambir, Soma Uye, Soma Bala, Anggara Wayang, Buda Landep, Wraspati Wariga, Sukra Kuningan, Saniscara Krulut", // 183 Tali Wangke
    "Gumbreg, Kuningan, Medangkungan, Klawu", // 184 Tanpa Guru
    "Redite Merakih, Redite Ugu, Redite Wayang, Redite Klawu, Redite Watugunung, Anggara Sinta, Anggara Wariga, Anggara Matal, Buda Landep, Buda Kulantir, Buda Tolu, Buda Sungsang, Buda Pujut, Buda Tambir, Buda Bala, Wraspati Gumbreg, Wraspati Langkir, Wraspati Krulut, Wraspati Uye, Wraspati Prangbakat, Sukra Ukir, Sukra Dungulan, Sukra Kuningan, Sukra Medangsia, Saniscara Pahang, Saniscara Matal, Saniscara Menail, Saniscara Dukut", // 185 Titi Buwuk
    "Redite Ugu, Wraspati Ukir, Wraspati Julungwangi, Wraspati Pujut, Wraspati Medangkungan, Wraspati Matal, Wraspati Prangbakat", // 186 Tutur Mandi
    "Redite Merakih, Soma Ukir, Soma Julungwangi, Soma Kuningan, Soma Langkir, Soma Wayang, Anggara Sungsang, Anggara Langkir, Anggara Krulut, Anggara Tambir, Anggara Prangbakat, Buda Pujut, Wraspati Sinta, Wraspati Landep, Wraspati Merakih, Sukra Pahang, Sukra Tambir, Sukra Uye, Sukra Wayang, Saniscara Matal", // 187 Tutut Masih
    "Redite + penanggal 1, 3, 6, 10", // 188 Upadana Merta
    "Buda Wage + penanggal 5 in Kasa", // 189 Werdhi Guna
    "Kuningan, Langkir, Medangsia, Pujut, Redite Pahang, Soma Pahang, Anggara Dungulan, Anggara Pahang, Buda Dungulan, Buda Pahang, Wraspati Dungulan, Sukra Dungulan, Saniscara Dungulan", // 190 Uncal Balung
    "Tolu, Dungulan, Krulut, Menail, Dukut", // 191 Was Panganten
    "Buda Paing + penanggal 13", // 192 Wisesa
    "", // 193: decided for the whole sasih, never listed
};
// clang-format on

enum class Cycle : signed char { Sapta, Panca, Tri, Sad, Asta, Wuku, Sasih };

struct NamedCode
{
    string_view name;
    Cycle cycle;
    signed char code; // wewaran by urip, wuku 0..29, sasih code
};

// Every name of a condition belongs to exactly one cycle ("Sri" is the asta
// wara Sri, "Was" the sad wara Was).
// clang-format off
constexpr std::array<NamedCode, 71> Names = {{
    {"Redite", Cycle::Sapta, 5}, {"Soma", Cycle::Sapta, 4}, {"Anggara", Cycle::Sapta, 3},
    {"Buda", Cycle::Sapta, 7}, {"Wraspati", Cycle::Sapta, 8}, {"Sukra", Cycle::Sapta, 6},
    {"Saniscara", Cycle::Sapta, 9},
    {"Umanis", Cycle::Panca, 5}, {"Paing", Cycle::Panca, 9}, {"Pon", Cycle::Panca, 7},
    {"Wage", Cycle::Panca, 4}, {"Kliwon", Cycle::Panca, 8},
    {"Pasah", Cycle::Tri, 9}, {"Beteng", Cycle::Tri, 4}, {"Kajeng", Cycle::Tri, 7},
    {"Tungleh", Cycle::Sad, 7}, {"Aryang", Cycle::Sad, 6}, {"Urukung", Cycle::Sad, 5},
    {"Paniron", Cycle::Sad, 8}, {"Was", Cycle::Sad, 9}, {"Maulu", Cycle::Sad, 3},
    {"Sri", Cycle::Asta, 6}, {"Indra", Cycle::Asta, 5}, {"Guru", Cycle::Asta, 8},
    {"Yama", Cycle::Asta, 9}, {"Ludra", Cycle::Asta, 3}, {"Brahma", Cycle::Asta, 7},
    {"Kala", Cycle::Asta, 1}, {"Uma", Cycle::Asta, 4},
    {"Sinta", Cycle::Wuku, 0}, {"Landep", Cycle::Wuku, 1}, {"Ukir", Cycle::Wuku, 2},
    {"Kulantir", Cycle::Wuku, 3}, {"Tolu", Cycle::Wuku, 4}, {"Gumbreg", Cycle::Wuku, 5},
    {"Wariga", Cycle::Wuku, 6}, {"Warigadean", Cycle::Wuku, 7}, {"Julungwangi", Cycle::Wuku, 8},
    {"Sungsang", Cycle::Wuku, 9}, {"Dungulan", Cycle::Wuku, 10}, {"Kuningan", Cycle::Wuku, 11},
    {"Langkir", Cycle::Wuku, 12}, {"Medangsia", Cycle::Wuku, 13}, {"Pujut", Cycle::Wuku, 14},
    {"Pahang", Cycle::Wuku, 15}, {"Krulut", Cycle::Wuku, 16}, {"Merakih", Cycle::Wuku, 17},
    {"Tambir", Cycle::Wuku, 18}, {"Medangkungan", Cycle::Wuku, 19}, {"Matal", Cycle::Wuku, 20},
    {"Uye", Cycle::Wuku, 21}, {"Menail", Cycle::Wuku, 22}, {"Prangbakat", Cycle::Wuku, 23},
    {"Bala", Cycle::Wuku, 24}, {"Ugu", Cycle::Wuku, 25}, {"Wayang", Cycle::Wuku, 26},
    {"Klawu", Cycle::Wuku, 27}, {"Dukut", Cycle::Wuku, 28}, {"Watugunung", Cycle::Wuku, 29},
    // Only the ordinary months occur in conditions: no condition holds in a
    // mala or nampih month.
    {"Kasa", Cycle::Sasih, 1}, {"Karo", Cycle::Sasih, 2}, {"Katiga", Cycle::Sasih, 3},
    {"Kapat", Cycle::Sasih, 4}, {"Kalima", Cycle::Sasih, 5}, {"Kanem", Cycle::Sasih, 6},
    {"Kapitu", Cycle::Sasih, 7}, {"Kawolu", Cycle::Sasih, 8}, {"Kasanga", Cycle::Sasih, 9},
    {"Kadasa", Cycle::Sasih, 10}, {"Jiyestha", Cycle::Sasih, 11}, {"Sadha", Cycle::Sasih, 13},
}};
// clang-format on

constexpr bool namesAreUnique()
{
    for (std::size_t i = 0; i < Names.size(); ++i)
        for (std::size_t j = i + 1; j < Names.size(); ++j)
            if (Names[i].name == Names[j].name)
                return false;
    return true;
}
static_assert(namesAreUnique(), "a name would belong to two cycles");

constexpr signed char Any = -1;

// The day has every named value; Any leaves a cycle free.
struct PawukonPattern
{
    signed char sapta = Any;
    signed char panca = Any;
    signed char tri = Any;
    signed char sad = Any;
    signed char asta = Any;
    signed char wuku = Any;
};

// A Pawukon pattern as one masked comparison: a byte per cycle, in the
// order of PawukonPattern, with the free cycles masked out.
struct PawukonMatch
{
    std::uint64_t mask = 0;
    std::uint64_t value = 0;
};

constexpr std::uint64_t packedCycles(const std::array<signed char, 6> &codes, bool asMask)
{
    std::uint64_t packed = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::uint64_t byte = asMask ? (codes[i] == Any ? 0x00 : 0xFF)
                                          : std::uint64_t(static_cast<unsigned char>(codes[i]));
        packed |= byte << (8 * i);
    }
    return packed;
}

constexpr PawukonMatch packed(const PawukonPattern &p)
{
    const std::array<signed char, 6> codes = {p.sapta, p.panca, p.tri, p.sad, p.asta, p.wuku};
    const std::uint64_t mask = packedCycles(codes, true);
    return {mask, packedCycles(codes, false) & mask};
}

// Anggara Brahma: sapta wara in the first byte, asta wara in the fifth.
static_assert(packed({3, Any, Any, Any, 7, Any}).mask == 0x000000FF000000FFu);
static_assert(packed({3, Any, Any, Any, 7, Any}).value == 0x0000000700000003u);

enum class Phase : signed char { Penanggal, Panglong, Either };

// One of the day's lunar numbers is `day` in that half, and, when `sasih`
// is set, sasihMonth or sasihMonth2 is that month.
struct LunarPattern
{
    signed char day = 0;
    Phase phase = Phase::Either;
    signed char sasih = 0; // 0 = any month
};

// Holds when one pattern of each non-empty list holds.
struct Alternative
{
    short firstPawukon = 0;
    short pawukonCount = 0;
    short firstLunar = 0;
    short lunarCount = 0;
};

struct ItemRule
{
    short firstAlternative = 0;
    short alternativeCount = 0; // 0: never from the day alone
};

// The parsed rows. Parsed twice at compile time: once with no room to
// count the patterns, then into arrays of exactly that size.
template <int PawukonCap, int LunarCap, int AlternativeCap>
struct RuleTable
{
    std::array<PawukonMatch, PawukonCap> pawukon{};
    std::array<LunarPattern, LunarCap> lunar{};
    std::array<Alternative, AlternativeCap> alternatives{};
    std::array<ItemRule, DewasaItemCount> items{};
    int pawukonCount = 0;
    int lunarCount = 0;
    int alternativeCount = 0;
    int badRow = -1; // the first row that does not read

    constexpr void add(const PawukonPattern &p)
    {
        if (pawukonCount < PawukonCap)
            pawukon[std::size_t(pawukonCount)] = packed(p);
        ++pawukonCount;
    }
    constexpr void add(const LunarPattern &p)
    {
        if (lunarCount < LunarCap)
            lunar[std::size_t(lunarCount)] = p;
        ++lunarCount;
    }
    constexpr void add(const Alternative &a)
    {
        if (alternativeCount < AlternativeCap)
            alternatives[std::size_t(alternativeCount)] = a;
        ++alternativeCount;
    }
};

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Words, numbers and the separators , ; +
struct Lexer
{
    string_view text;
    std::size_t pos = 0;

    constexpr string_view next()
    {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        const std::size_t start = pos;
        if (pos == text.size())
            return {};
        if (isDigit(text[pos])) {
            while (pos < text.size() && isDigit(text[pos]))
                ++pos;
        } else if (isLetter(text[pos])) {
            while (pos < text.size() && isLetter(text[pos]))
                ++pos;
        } else {
            ++pos;
        }
        return text.substr(start, pos - start);
    }
    constexpr string_view peek() const
    {
        Lexer copy = *this;
        return copy.next();
    }
};

constexpr const NamedCode *findName(string_view word)
{
    for (const NamedCode &n : Names)
        if (n.name == word)
            return &n;
    return nullptr;
}

constexpr bool isPhaseWord(string_view word)
{
    return word == "penanggal" || word == "panglong" || word == "day";
}

constexpr bool isNumber(string_view word)
{
    return !word.empty() && isDigit(word[0]);
}

constexpr int toNumber(string_view word)
{
    int n = 0;
    for (char c : word)
        n = n * 10 + (c - '0');
    return n;
}

constexpr bool endsPattern(string_view word)
{
    return word.empty() || word == "," || word == ";" || word == "+";
}

template <typename Table>
constexpr bool readPawukonList(Lexer &lx, Table &t)
{
    for (;;) {
        PawukonPattern p;
        int names = 0;
        while (!endsPattern(lx.peek())) {
            const NamedCode *n = findName(lx.next());
            if (!n)
                return false;
            signed char *slot = nullptr;
            switch (n->cycle) {
            case Cycle::Sapta: slot = &p.sapta; break;
            case Cycle::Panca: slot = &p.panca; break;
            case Cycle::Tri: slot = &p.tri; break;
            case Cycle::Sad: slot = &p.sad; break;
            case Cycle::Asta: slot = &p.asta; break;
            case Cycle::Wuku: slot = &p.wuku; break;
            case Cycle::Sasih: return false;
            }
            if (*slot != Any)
                return false; // two names of one cycle
            *slot = n->code;
            ++names;
        }
        if (names < 1 || names > 3)
            return false;
        t.add(p);
        if (lx.peek() != ",")
            return true;
        lx.next();
    }
}

template <typename Table>
constexpr bool readLunarList(Lexer &lx, Table &t)
{
    bool havePhase = false;
    Phase phase = Phase::Either;
    for (;;) {
        string_view word = lx.next();
        if (isPhaseWord(word)) {
            havePhase = true;
            phase = word == "penanggal" ? Phase::Penanggal
                  : word == "panglong"  ? Phase::Panglong
                                        : Phase::Either;
            word = lx.next();
        }
        if (!havePhase || !isNumber(word))
            return false;
        LunarPattern p;
        const int number = toNumber(word);
        if (number < 1 || number > 15)
            return false;
        p.day = static_cast<signed char>(number);
        p.phase = phase;
        if (lx.peek() == "in") {
            lx.next();
            const NamedCode *n = findName(lx.next());
            if (!n || n->cycle != Cycle::Sasih)
                return false;
            p.sasih = n->code;
        }
        t.add(p);
        if (lx.peek() != ",")
            return true;
        lx.next();
    }
}

template <typename Table>
constexpr bool readRow(string_view row, Table &t, ItemRule &item)
{
    Lexer lx{row};
    item.firstAlternative = static_cast<short>(t.alternativeCount);
    if (lx.peek().empty())
        return true;
    for (;;) {
        Alternative a;
        a.firstPawukon = static_cast<short>(t.pawukonCount);
        a.firstLunar = static_cast<short>(t.lunarCount);
        if (isPhaseWord(lx.peek())) {
            if (!readLunarList(lx, t))
                return false;
        } else {
            if (!readPawukonList(lx, t))
                return false;
            if (lx.peek() == "+") {
                lx.next();
                if (!readLunarList(lx, t))
                    return false;
            }
        }
        a.pawukonCount = static_cast<short>(t.pawukonCount - a.firstPawukon);
        a.lunarCount = static_cast<short>(t.lunarCount - a.firstLunar);
        t.add(a);
        ++item.alternativeCount;
        const string_view separator = lx.next();
        if (separator.empty())
            return true;
        if (separator != ";")
            return false;
    }
}

template <int P, int L, int A>
constexpr RuleTable<P, L, A> parseRules()
{
    RuleTable<P, L, A> t;
    for (int i = 0; i < DewasaItemCount; ++i) {
        ItemRule item;
        const bool monthWide = i == DewasaSasihAnglawean || i == DewasaWulanTanpaSirah;
        if (!readRow(RuleRows[std::size_t(i)], t, item)
            || (item.alternativeCount == 0) != monthWide) {
            t.badRow = i;
            return t;
        }
        t.items[std::size_t(i)] = item;
    }
    return t;
}

constexpr auto Counted = parseRules<0, 0, 0>();

// Names the offending row in the compiler's message.
template <int Row>
struct CheckRuleRow
{
    static_assert(Row < 0, "a dewasa rule row does not read");
    static constexpr bool ok = true;
};
static_assert(CheckRuleRow<Counted.badRow>::ok);

constexpr auto Rules = parseRules<Counted.pawukonCount, Counted.lunarCount, Counted.alternativeCount>();

// What the patterns look at, read once per day.
struct DayKey
{
    std::uint64_t pawukon;         // the cycles packed as in PawukonMatch
    int lunarCount;                // 0 when the lunar date was never reckoned
    std::array<int, 2> number;     // 1..15
    std::array<bool, 2> penanggal;
    std::array<int, 2> month;      // sasihMonth, sasihMonth2
};

DayKey keyOf(const SdDate &day)
{
    DayKey k{};
    // An unset value (-1) or a wuku out of range packs to a byte no
    // pattern names.
    auto byte = [](int code) { return static_cast<signed char>(code >= -1 && code < 127 ? code : -1); };
    k.pawukon = packedCycles({byte(day.saptaWara()), byte(day.pancaWara()), byte(day.triWara()),
                              byte(day.sadWara()), byte(day.astaWara()), byte(day.wuku())},
                             false);
    k.month = {day.sasihMonth(), day.sasihMonth2()};
    k.lunarCount = 0;
    // A day never given a lunar date keeps the defaults (penanggal 1, no
    // month); it must match no lunar term.
    if (!SdDate::isSet(day.sasihMonth()))
        return k;
    if (day.sasihDay() >= 1 && day.sasihDay() <= 15) {
        k.number[k.lunarCount] = day.sasihDay();
        k.penanggal[k.lunarCount] = day.isPenanggal();
        ++k.lunarCount;
    }
    if (day.hasSecondLunarDay() && day.sasihDay2() <= 15) {
        k.number[k.lunarCount] = day.sasihDay2();
        k.penanggal[k.lunarCount] = day.isPenanggal2();
        ++k.lunarCount;
    }
    return k;
}

inline bool holds(const PawukonMatch &p, const DayKey &k)
{
    return (k.pawukon & p.mask) == p.value;
}

inline bool holds(const LunarPattern &p, const DayKey &k)
{
    // Patterns name only ordinary months, so a mala or nampih month (or an
    // unset one) never satisfies a sasih condition.
    if (p.sasih != 0 && p.sasih != k.month[0] && p.sasih != k.month[1])
        return false;
    for (int i = 0; i < k.lunarCount; ++i) {
        if (k.number[std::size_t(i)] == p.day
            && (p.phase == Phase::Either || (p.phase == Phase::Penanggal) == k.penanggal[std::size_t(i)]))
            return true;
    }
    return false;
}

template <typename Pattern, std::size_t N>
bool anyHolds(const std::array<Pattern, N> &patterns, int first, int count, const DayKey &k)
{
    for (int i = first; i < first + count; ++i)
        if (holds(patterns[std::size_t(i)], k))
            return true;
    return false;
}

// An alternative holds when its Pawukon list and its lunar list both hold
// (an empty list always does). The Pawukon side depends on the cycle key
// alone (one of 210 days), the lunar side on the lunar date alone (a few
// hundred values): each side is decided once per key and run, and a day
// only joins the two.
constexpr int AlternativeCount = int(Rules.alternatives.size());

// A set of alternatives, one bit each, read a word at a time.
struct AlternativeSet
{
    std::array<std::uint64_t, std::size_t(AlternativeCount + 63) / 64> words{};

    void insert(int a) { words[std::size_t(a) / 64] |= std::uint64_t(1) << (a % 64); }
    AlternativeSet operator&(const AlternativeSet &other) const
    {
        AlternativeSet both;
        for (std::size_t w = 0; w < words.size(); ++w)
            both.words[w] = words[w] & other.words[w];
        return both;
    }
};

// The item each alternative belongs to.
constexpr std::array<unsigned char, std::size_t(AlternativeCount)> alternativeItems()
{
    std::array<unsigned char, std::size_t(AlternativeCount)> owner{};
    for (int i = 0; i < DewasaItemCount; ++i) {
        const ItemRule &item = Rules.items[std::size_t(i)];
        for (int a = item.firstAlternative; a < item.firstAlternative + item.alternativeCount; ++a)
            owner[std::size_t(a)] = static_cast<unsigned char>(i);
    }
    return owner;
}

constexpr auto AlternativeItem = alternativeItems();
static_assert(DewasaItemCount <= 256, "an item index must fit its byte");

template <typename Side>
AlternativeSet holdingAlternatives(Side side)
{
    AlternativeSet set;
    for (int a = 0; a < AlternativeCount; ++a)
        if (side(Rules.alternatives[std::size_t(a)]))
            set.insert(a);
    return set;
}

AlternativeSet pawukonAlternatives(const DayKey &k)
{
    return holdingAlternatives([&k](const Alternative &alt) {
        return alt.pawukonCount == 0
            || anyHolds(Rules.pawukon, alt.firstPawukon, alt.pawukonCount, k);
    });
}

// Looked up by the day's place in the 210-day cycle, the slot checked
// against the packed cycles themselves (so a day is never served another
// key's answer).
const AlternativeSet &pawukonSide(const DayKey &k, int pawukonDay)
{
    struct Slot
    {
        bool filled = false;
        std::uint64_t key = 0;
        AlternativeSet set;
    };
    thread_local std::array<Slot, 211> byDay;
    thread_local std::unordered_map<std::uint64_t, AlternativeSet> others;
    if (pawukonDay >= 1 && pawukonDay <= 210) {
        Slot &slot = byDay[std::size_t(pawukonDay)];
        if (!slot.filled || slot.key != k.pawukon)
            slot = {true, k.pawukon, pawukonAlternatives(k)};
        return slot.set;
    }
    auto found = others.find(k.pawukon);
    if (found == others.end())
        found = others.emplace(k.pawukon, pawukonAlternatives(k)).first;
    return found->second;
}

// Everything the lunar patterns read, in one number.
std::uint64_t lunarKey(const DayKey &k)
{
    std::uint64_t key = std::uint64_t(k.lunarCount);
    for (int i = 0; i < 2; ++i) {
        const bool used = i < k.lunarCount;
        key = key << 8 | std::uint8_t(used ? k.number[std::size_t(i)] : 0);
        key = key << 1 | std::uint64_t(used && k.penanggal[std::size_t(i)]);
        key = key << 8 | std::uint8_t(k.month[std::size_t(i)] + 1); // -1 .. 33
    }
    return key;
}

const AlternativeSet &lunarSide(const DayKey &k)
{
    thread_local std::unordered_map<std::uint64_t, AlternativeSet> decided;
    const std::uint64_t key = lunarKey(k);
    auto found = decided.find(key);
    if (found == decided.end())
        found = decided
                    .emplace(key, holdingAlternatives([&k](const Alternative &alt) {
                        return alt.lunarCount == 0
                            || anyHolds(Rules.lunar, alt.firstLunar, alt.lunarCount, k);
                    }))
                    .first;
    return found->second;
}

} // namespace

QList<int> dewasaItems(const SdDate &day)
{
    const DayKey k = keyOf(day);
    const AlternativeSet holding = pawukonSide(k, day.pawukonDay()) & lunarSide(k);
    // Few alternatives hold on a day: visit only those, marking their items,
    // then read the items out in ascending order.
    std::array<std::uint64_t, (DewasaItemCount + 63) / 64> items{};
    for (std::size_t w = 0; w < holding.words.size(); ++w) {
        for (std::uint64_t bits = holding.words[w]; bits != 0; bits &= bits - 1) {
            const int item = AlternativeItem[w * 64 + std::size_t(__builtin_ctzll(bits))];
            items[std::size_t(item / 64)] |= std::uint64_t(1) << (item % 64);
        }
    }
    std::array<unsigned char, DewasaItemCount> hits;
    int count = 0;
    for (std::size_t w = 0; w < items.size(); ++w)
        for (std::uint64_t bits = items[w]; bits != 0; bits &= bits - 1)
            hits[std::size_t(count++)] =
                static_cast<unsigned char>(w * 64 + std::size_t(__builtin_ctzll(bits)));
    QList<int> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result.append(hits[std::size_t(i)]);
    return result;
}

namespace {

QList<int> withMonthItems(QList<int> items, bool anglawean, bool tanpaSirah)
{
    // 172 and 193 slot in before the first larger index; both are absent
    // from the day rules, so no item is listed twice.
    for (int item : {DewasaSasihAnglawean, DewasaWulanTanpaSirah}) {
        if (!(item == DewasaSasihAnglawean ? anglawean : tanpaSirah))
            continue;
        const auto at = std::lower_bound(items.begin(), items.end(), item);
        items.insert(at, item);
    }
    return items;
}

} // namespace

QList<int> allDewasaItems(const SdDate &day)
{
    return withMonthItems(dewasaItems(day), day.isSasihAnglawean(), day.isWulanTanpaSirah());
}

QList<int> DewasaSequence::itemsOf(const SdDate &day)
{
    if (day.sasihYear() != m_sakaYear || day.sasihMonth() != m_sasihMonth) {
        m_sakaYear = day.sasihYear();
        m_sasihMonth = day.sasihMonth();
        m_anglawean = day.isSasihAnglawean();
        m_tanpaSirah = day.isWulanTanpaSirah();
    }
    return withMonthItems(dewasaItems(day), m_anglawean, m_tanpaSirah);
}

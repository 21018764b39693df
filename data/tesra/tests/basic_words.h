// A hundred basic words each way: the body, the family, food, the numbers one
// to ten, colours, common verbs and adjectives.
#pragma once

namespace tesra::test {

// Plain UTF-16 pointers with no closing null: the test takes the count from std::size, so a null
// entry at the end would be searched as if it were a word. Each word has to find an entry page as
// it is spelled here. The test allows 12 misses for this list as a fixed number rather than a
// share, so adding or dropping words changes how strict that limit is.
inline constexpr const char16_t* kBasicIndonesian[] = {
    // body
    u"kepala", u"rambut", u"mata", u"telinga", u"hidung", u"mulut", u"gigi", u"lidah", u"leher", u"tangan",
    u"jari", u"kaki", u"perut", u"darah", u"kulit",
    // family
    u"ibu", u"ayah", u"anak", u"kakak", u"adik", u"suami", u"istri", u"nenek", u"kakek", u"keluarga",
    // food
    u"nasi", u"roti", u"air", u"susu", u"daging", u"ikan", u"telur", u"garam", u"gula", u"buah", u"sayur",
    u"teh", u"kopi", u"minyak", u"apel",
    // numbers
    u"satu", u"dua", u"tiga", u"empat", u"lima", u"enam", u"tujuh", u"delapan", u"sembilan", u"sepuluh",
    // colours
    u"merah", u"putih", u"hitam", u"hijau", u"biru", u"kuning", u"cokelat", u"abu-abu",
    // verbs
    u"makan", u"minum", u"tidur", u"pergi", u"datang", u"lihat", u"dengar", u"tulis", u"baca", u"duduk",
    u"berdiri", u"lari", u"beli", u"jual", u"buka", u"tutup", u"beri", u"ambil", u"tahu", u"main", u"kerja",
    u"mandi",
    // adjectives
    u"besar", u"kecil", u"baru", u"lama", u"baik", u"buruk", u"panas", u"dingin", u"tinggi", u"pendek",
    u"panjang", u"cepat", u"lambat", u"mudah", u"sulit", u"cantik", u"tua", u"muda", u"senang", u"sakit",
};

// Not a translation of the list above, index by index: place 18 holds "kakak" there and the word
// for daughter here, so the two must not be paired. The words carry no vowel marks, and the test
// turns ignoreHarakat on before it looks them up. Its limit for this list is 22 misses.
inline constexpr const char16_t* kBasicArabic[] = {
    // body
    u"رأس", u"شعر", u"عين", u"أذن", u"أنف", u"فم", u"سن", u"لسان", u"رقبة", u"يد", u"إصبع", u"قدم", u"بطن",
    u"دم", u"جلد",
    // family
    u"أم", u"أب", u"ابن", u"بنت", u"أخ", u"أخت", u"زوج", u"زوجة", u"جد", u"عائلة",
    // food
    u"خبز", u"ماء", u"حليب", u"لحم", u"سمك", u"بيض", u"ملح", u"سكر", u"فاكهة", u"أرز", u"شاي", u"قهوة",
    u"زيت", u"تفاح", u"عسل",
    // numbers
    u"واحد", u"اثنان", u"ثلاثة", u"أربعة", u"خمسة", u"ستة", u"سبعة", u"ثمانية", u"تسعة", u"عشرة",
    // colours
    u"أحمر", u"أبيض", u"أسود", u"أخضر", u"أزرق", u"أصفر", u"بني", u"رمادي",
    // verbs
    u"أكل", u"شرب", u"نام", u"ذهب", u"جاء", u"رأى", u"سمع", u"كتب", u"قرأ", u"جلس", u"وقف", u"ركض",
    u"اشترى", u"باع", u"فتح", u"أغلق", u"أعطى", u"أخذ", u"عرف", u"لعب", u"عمل", u"غسل",
    // adjectives
    u"كبير", u"صغير", u"جديد", u"قديم", u"جيد", u"سيئ", u"حار", u"بارد", u"طويل", u"قصير", u"سريع", u"بطيء",
    u"سهل", u"صعب", u"جميل", u"مريض", u"سعيد", u"حزين", u"نظيف", u"غني",
};

}  // namespace tesra::test

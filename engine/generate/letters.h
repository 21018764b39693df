// Letter tests of the Arabic forms (Windows-1256) and the two image tables the
// word writers read: the case endings and the sun-letter set.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;

namespace ar {
inline constexpr unsigned char kHamza = 0xC1;       // ء
inline constexpr unsigned char kAlefMadda = 0xC2;   // آ
inline constexpr unsigned char kAlefHamza = 0xC3;   // أ
inline constexpr unsigned char kWawHamza = 0xC4;    // ؤ
inline constexpr unsigned char kAlefBelow = 0xC5;   // إ
inline constexpr unsigned char kYaHamza = 0xC6;     // ئ
inline constexpr unsigned char kAlef = 0xC7;        // ا
inline constexpr unsigned char kBa = 0xC8;          // ب
inline constexpr unsigned char kTaMarbuta = 0xC9;   // ة
inline constexpr unsigned char kTa = 0xCA;          // ت
inline constexpr unsigned char kKha = 0xCE;         // خ
inline constexpr unsigned char kDal = 0xCF;         // د
inline constexpr unsigned char kThal = 0xD0;        // ذ
inline constexpr unsigned char kRa = 0xD1;          // ر
inline constexpr unsigned char kZain = 0xD2;        // ز
inline constexpr unsigned char kTatweel = 0xDC;
inline constexpr unsigned char kKaf = 0xDF;        // ك
inline constexpr unsigned char kLam = 0xE1;         // ل
inline constexpr unsigned char kNun = 0xE4;         // ن
inline constexpr unsigned char kWaw = 0xE6;         // و
inline constexpr unsigned char kAlefMaqsura = 0xEC; // ى
inline constexpr unsigned char kYa = 0xED;          // ي
inline constexpr unsigned char kFathatan = 0xF0;
inline constexpr unsigned char kDammatan = 0xF1;
inline constexpr unsigned char kKasratan = 0xF2;
inline constexpr unsigned char kFatha = 0xF3;
inline constexpr unsigned char kDamma = 0xF5;
inline constexpr unsigned char kKasra = 0xF6;
inline constexpr unsigned char kShadda = 0xF8;
inline constexpr unsigned char kSukun = 0xFA;
inline constexpr unsigned char kArabicComma = 0xA1;
}  // namespace ar

// ا, و, ى, ي or a vowel mark: a word that ends in one takes no case text.
bool IsVowelLetterOrMark(unsigned char b);
// The text ends with a vowel letter (ا و ى ي) or a vowel mark.
int EndsWithVowelLetter(const char* text);
// A vowel mark; with flag also "آ" and "ى".
// The Windows-1256 byte at p, for comparing with the letters above.
inline unsigned char Byte(const char* p) { return static_cast<unsigned char>(*p); }
int IsVowelMarkByte(unsigned char byte, int flag);
// Ends the text after its current form (n + 1 bytes), then removes a leading
// "ال" when n is above 3.
void CutArticle(char* text, int n);
// The text begins with "ال".
bool StartsWithArticle(const char* text);
// The text of n bytes is "غير" and a word: a construct whose second word is
// in the genitive and takes the article (غير الكافي, غير القانونيين).
// The word of n bytes is غير.
bool IsGhayrWord(const char* word, std::size_t n);
// The word of n bytes is one of the prepositions written apart: عن من في على مع إلى.
bool IsPrepositionWord(const char* word, std::size_t n);
bool OpensWithGhayr(const char* text, std::size_t n);
// The last word of the first n bytes of text, after a blank, is one of the
// preposition words عن, من, في, على, مع, إلى (البحث عن, السيطرة على).
bool EndsWithPrepositionWord(const char* text, std::size_t n);
// The first n bytes of text open with a preposition word and another word
// after it (بدون تغيير, بلا فائدة, في حيرة): a phrase that the preposition
// governs, which agrees with nothing and takes no article. A phrase that ends
// in a relative adjective (فوق البنفسجي) is an adjective that agrees.
bool OpensWithPrepositionWord(const char* text, std::size_t n);
// The letter is in the dictionary's sun-letter set (empty when the set is
// missing or runs past the image).
bool IsSunLetter(const EngineContext& context, unsigned char letter);
// The case-ending text of case '1'-'3' (any other value takes the accusative);
// "" when the table lies outside the image or a text has no terminator in its row.
const char* CaseEndingText(const EngineContext& context, char nounCase);

}  // namespace engine

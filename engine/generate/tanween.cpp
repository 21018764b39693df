#include "generate/tanween.h"

#include <cstring>

#include "generate/adjective_forms.h"
#include "generate/letters.h"
#include "generate/output_text.h"
#include "generate/phrase_words.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "common/word_record.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

// flags3 of a word the word writer ends in the indefinite accusative.
constexpr std::uint32_t kIndefiniteAccusative = 0x8000;
// flags3 of an "of" that the "of" phrases pass keeps written (من), which
// then joins no construct.
constexpr std::uint32_t kOfWritten = 0x80;

bool IsTanween(unsigned char b) { return b == ar::kFathatan || b == ar::kDammatan || b == ar::kKasratan; }

// The letters of a text, its vowel marks and shadda left out.
struct Letters {
    static constexpr int kMax = 16;
    unsigned char at[kMax] = {};
    int count = 0;  // more than kMax when the text is longer

    Letters(const char* from, const char* to) {
        for (const char* p = from; p < to; ++p) {
            const unsigned char b = Byte(p);
            if (IsVowelMarkByte(b, 0) || b == ar::kShadda) continue;
            if (count < kMax) at[count] = b;
            ++count;
        }
    }
    unsigned char Last(int k = 0) const { return count > k && count - 1 - k < kMax ? at[count - 1 - k] : 0; }
};

// The letters after which a hamza on the line takes no seat of its own.
bool JoinsNextLetter(unsigned char b) {
    return b != 0 && b != ar::kAlef && b != ar::kAlefMadda && b != ar::kAlefHamza && b != ar::kAlefBelow &&
           b != ar::kWaw && b != ar::kWawHamza && b != ar::kDal && b != ar::kThal && b != ar::kRa &&
           b != ar::kZain && b != ar::kHamza && b != ar::kTaMarbuta;
}

// The form of the word is the plural it lists, not the singular after ';'.
bool WrittenAsPlural(const EngineContext& c, int word) {
    return Cls(c, word) == '1' && Feat(c, word, 3) == '3' && !(c.words[word].flags2 & WF2_SECOND_FORM);
}

// Words that never take tanween: broken plurals of the patterns of مساجد,
// مفاتيح and وزراء, أصدقاء, and adjectives of the patterns of أحمر (the
// invariable adjectives that begin with أ) and حمراء.
bool TakesNoTanween(const EngineContext& c, int word, const Letters& l) {
    // A word of four letters or more that ends in و after another letter is a
    // loanword written as it is said (فيديو, يورو, كيلو): it takes no ending;
    // the Arabic words in و are shorter (دلو, نمو) or end in a doubled و.
    if (l.count >= 4 && l.Last() == ar::kWaw && l.Last(1) != ar::kWaw) return true;
    if (WrittenAsPlural(c, word)) {
        if (l.count == 5 && l.at[2] == ar::kAlef && l.Last() != ar::kTaMarbuta) return true;
        // Neither pattern ends in ة: a word that does (صناعية after أقمار) is
        // the feminine adjective of a plural thing, and takes tanween.
        if (l.count == 6 && l.at[2] == ar::kAlef && l.at[4] == ar::kYa && l.Last() != ar::kTaMarbuta) return true;
        if (l.Last() == ar::kHamza && l.Last(1) == ar::kAlef)
            return l.count >= 6 || (l.count == 5 && l.at[0] != ar::kAlefHamza && l.at[0] != ar::kAlefMadda);
        return false;
    }
    if (Cls(c, word) != '3') return false;
    // The feminine of that pattern as well (حمراء, بيضاء).
    if (l.count == 5 && l.Last() == ar::kHamza && l.Last(1) == ar::kAlef) return true;
    // أفعل: four letters after a hamza on alif, the third no long vowel (أحمر,
    // أكبر; not أخير, أمين), or an invariable adjective, a comparative form or
    // one of three parts (a colour with its feminine فعلاء: أبيض, أسود) of that
    // pattern whatever its third letter (أطول, أسوأ).
    if (l.count == 4 && l.at[0] == ar::kAlefHamza)
        return (l.at[2] != ar::kAlef && l.at[2] != ar::kWaw && l.at[2] != ar::kYa) || Feat(c, word, 2) == '1' ||
               WrittenInComparativeForm(c, word) || Feat(c, word, 2) == '3';
    // أفعل of a doubled root (أهم, أشد).
    return (Feat(c, word, 2) == '1' || WrittenInComparativeForm(c, word)) && l.count == 3 && l.at[0] == ar::kAlefHamza;
}

}  // namespace

bool IsSoundFemininePlural(const EngineContext& c, int word, const char* form) {
    if (!IsRecordIndex(word) || form == nullptr) return false;
    // A noun whose only form is a plural ("machinery" آلات;آلات), not a name.
    const bool onlyPlural = Cls(c, word) == '1' && Feat(c, word, 1) != '1' &&
                            (c.words[word].flags2 & WF2_NO_OWN_PLURAL);
    if (!WrittenAsPlural(c, word) && !onlyPlural) return false;
    const char* end = form + std::strlen(form);
    const Letters l(form, end);
    return l.Last() == ar::kTa && l.Last(1) == ar::kAlef;
}

bool EndsWithTanween(const char* text) {
    const std::size_t n = text ? std::strlen(text) : 0;
    return n > 0 && IsTanween(Byte(text + n - 1));
}

bool IsFatherOrBrother(const EngineContext& c, int word) {
    const char* own = gen::Source(c, word);
    return std::strcmp(own, "father") == 0 || std::strcmp(own, "brother") == 0;
}

void SettleTanween(char* form, std::size_t size, char nounCase, bool definite) {
    if (!EndsWithTanween(form)) return;
    const std::size_t n = std::strlen(form);
    char& last = form[n - 1];
    if (Byte(&last) == ar::kKasratan) {
        // A defective word (قاضٍ, نادٍ): its ي comes back with the article, in
        // the construct and in the indefinite accusative (القاضي, قاضياً).
        if (!definite && nounCase != '2') return;
        last = static_cast<char>(ar::kYa);
        if (definite && nounCase == '2' && n + 1 < size) {
            form[n] = static_cast<char>(ar::kFatha);
            form[n + 1] = '\0';
        } else if (!definite && n + 2 < size) {
            form[n] = static_cast<char>(ar::kAlef);
            form[n + 1] = static_cast<char>(ar::kFathatan);
            form[n + 2] = '\0';
        }
        return;
    }
    if (definite) {
        const unsigned char own = Byte(&last) == ar::kFathatan ? ar::kFatha
                                  : Byte(&last) == ar::kDammatan ? ar::kDamma
                                                                 : ar::kKasra;
        last = static_cast<char>(nounCase == '1'   ? ar::kDamma
                                 : nounCase == '2' ? ar::kFatha
                                 : nounCase == '3' ? ar::kKasra
                                                   : own);
    } else if (nounCase == '1') {
        last = static_cast<char>(ar::kDammatan);
    } else if (nounCase == '3') {
        last = static_cast<char>(ar::kKasratan);
    } else if (nounCase == '2' && n + 1 < size) {
        last = static_cast<char>(ar::kAlef);
        form[n] = static_cast<char>(ar::kFathatan);
        form[n + 1] = '\0';
    }
}

namespace {

// The word stands indefinite with nothing it governs after it: no article, owner
// or dual, no noun after it, nor an owner's pronoun that goes on the noun after
// it (حقيبةُ مدرستِك).
bool IndefiniteAndLast(const EngineContext& c, int word) {
    const WordRecord& w = c.words[word];
    if ((w.flags & (WF_NOUN_GROUP | WF_PREMODIFIER | 0x10)) || w.possessiveLink != 0 || gen::IsTemplateWord(c, word))
        return false;
    const int next = gen::Next(c, word);
    return !(gen::IsRealWord(c, next) && (IsNounLikeWord(c, next) || (Cls(c, next) == '7' && Sub(c, next) != '0'))) &&
           !GovernsThroughOf(c, word);
}

}  // namespace

bool GovernsThroughOf(const EngineContext& c, int word) {
    int of = gen::Next(c, word);
    if (gen::IsDualOfFraction(c, of)) of = gen::Next(c, of);
    if (!gen::IsRealWord(c, of) || !gen::CodeIs(c, of, "54") || (c.words[of].flags3 & kOfWritten)) return false;
    const int after = gen::Next(c, of);
    return gen::IsRealWord(c, after) && Cls(c, after) == '1';
}

bool TakesIndefiniteEnding(const EngineContext& c, const char* text, int word) {
    const std::size_t n = text ? std::strlen(text) : 0;
    if (n < 2 || !gen::IsRealWord(c, word) || std::strchr(text, ' ') != nullptr) return false;
    const char cls = Cls(c, word), sub = Sub(c, word);
    if ((cls != '1' && cls != '3') || sub >= 'X' || (cls == '3' && sub == 'F') || Feat(c, word, 1) == '1')
        return false;
    // A name whose text holds its article is definite (منذ الاثنينِ).
    if (cls == '1' && sub == '2' && StartsWithArticle(text)) return false;
    return IndefiniteAndLast(c, word);
}

void WriteIndefiniteTanween(const EngineContext& c, char* text, int word) {
    // An indefinite construct of its own ends in the tanween of its second
    // noun's genitive (زرُ تشغيلٍ).
    const std::size_t length = text ? std::strlen(text) : 0;
    if (length > 0 && gen::IsRealWord(c, word) && Cls(c, word) == '1' && Feat(c, word, 1) == 'F' &&
        std::strchr(text, ' ') != nullptr) {
        if (Byte(text + length - 1) == ar::kKasra && IndefiniteAndLast(c, word))
            text[length - 1] = static_cast<char>(ar::kKasratan);
        return;
    }
    if (!TakesIndefiniteEnding(c, text, word)) return;
    const std::size_t n = std::strlen(text);
    const unsigned char last = Byte(text + n - 1);
    if (last != ar::kDamma && last != ar::kKasra) return;
    if (TakesNoTanween(c, word, Letters(text, text + n))) {
        // Such a word takes the fatha for its genitive (في مساجدَ).
        if (last == ar::kKasra) text[n - 1] = static_cast<char>(ar::kFatha);
        return;
    }
    text[n - 1] = static_cast<char>(last == ar::kDamma ? ar::kDammatan : ar::kKasratan);
}

bool EndsInIndefiniteAccusative(const EngineContext& c, const char* text, int word) {
    // After a noun the case is left unset, yet a second object is written
    // with its accusative fatha (أعطى الولد كتاباً): that fatha says the case.
    if ((c.nounCase != '2' && c.nounCase != 0) || !TakesIndefiniteEnding(c, text, word)) return false;
    if (Byte(text + std::strlen(text) - 1) != ar::kFatha) return false;
    // A noun after a determiner other than "a", or after an asking word, is
    // governed by it (أي كتابٍ).
    int x = gen::Prev(c, word);
    for (int guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount && Cls(c, x) == '3'; ++guard)
        x = gen::Prev(c, x);
    if (Cls(c, word) == '3' && gen::IsRealWord(c, x) && Cls(c, x) == '1') x = gen::Prev(c, x);
    return !(gen::IsRealWord(c, x) &&
             ((Cls(c, x) == '6' && Sub(c, x) != '7') || Cls(c, x) == 'D' || Cls(c, x) == 'E'));
}

void WriteCompoundTanween(const EngineContext& c, char* text, std::size_t size, int word) {
    const std::size_t n = text ? std::strlen(text) : 0;
    if (n < 3 || !gen::IsRealWord(c, word) || Cls(c, word) != '1' || Feat(c, word, 1) != 'B' ||
        std::strchr(text, ' ') == nullptr)
        return;
    const unsigned char mark = Byte(text + n - 1);
    if ((mark != ar::kDamma && mark != ar::kKasra) || !IndefiniteAndLast(c, word)) return;
    const char tanween = static_cast<char>(mark == ar::kDamma ? ar::kDammatan : ar::kKasratan);
    char result[kWorkBlockSize];
    const OutText r = OutText::Block(result, sizeof result);
    result[0] = '\0';
    for (const char* p = text; *p;) {
        const char* blank = std::strchr(p, ' ');
        const char* end = blank ? blank : text + n - 1;  // the last word without its mark
        if (end <= p) return;
        r.Put(result, p, static_cast<std::size_t>(end - p));
        const Letters l(p, end);
        const unsigned char last = l.Last();
        // A word with the article, or with ل before it (مسيل للدموع), ends
        // the compound as it is: the last keeps its short vowel, any other none.
        if (StartsWithArticle(p) || (Byte(p) == ar::kLam && Byte(p + 1) == ar::kLam)) {
            if (blank == nullptr) r.PutChar(result, static_cast<char>(mark));
            if (blank == nullptr) break;
            r.PutChar(result, ' ');
            p = blank + 1;
            continue;
        }
        // A sound plural or dual carries its case in its ending; a diptote
        // keeps the short vowel (هواتفُ محمولةٌ); a word in a long vowel none.
        const bool ending = last == ar::kNun && (l.Last(1) == ar::kWaw || l.Last(1) == ar::kYa || l.Last(1) == ar::kAlef);
        if (!IsVowelLetterOrMark(Byte(end - 1)) && !ending) {
            if (!TakesNoTanween(c, word, l))
                r.PutChar(result, tanween);
            else
                r.PutChar(result, static_cast<char>(mark == ar::kKasra ? ar::kFatha : ar::kDamma));
        }
        if (blank == nullptr) break;
        r.PutChar(result, ' ');
        p = blank + 1;
    }
    if (std::strlen(result) + 1 > size) return;
    std::memcpy(text, result, std::strlen(result) + 1);
}

void MarkIndefiniteAccusative(EngineContext& c, const char* text, int word) {
    if (EndsInIndefiniteAccusative(c, text, word)) c.words[word].flags3 |= kIndefiniteAccusative;
}

void WriteIndefiniteAccusative(const EngineContext& c, const OutText& out, char* s, char* written, int word) {
    char* e = out.End(s);
    if (e <= written || !IsRecordIndex(word)) return;
    // A noun of the sub-classes from 'X' on takes no case ending (نفسه, بالمئة).
    if (Cls(c, word) == '1' && Sub(c, word) >= 'X') return;
    if (TakesNoTanween(c, word, Letters(written, e))) return;
    if (IsVowelMarkByte(Byte(e - 1), 0)) out.CutAt(--e);
    if (e <= written || IsVowelMarkByte(Byte(e - 1), 1)) return;
    const Letters l(written, e);
    const unsigned char last = Byte(e - 1);
    // Digits and a word kept in Latin letters take no Arabic ending ("100", not "100اً").
    if (last < 0x80) return;
    if (WrittenAsPlural(c, word)) {
        // A sound plural: the feminine one takes kasratan, the masculine none.
        if (last == ar::kTa && l.Last(1) == ar::kAlef) {
            out.PutChar(s, static_cast<char>(ar::kKasratan));
            return;
        }
        if (last == ar::kNun && (l.Last(1) == ar::kYa || l.Last(1) == ar::kWaw)) return;
    }
    if (last == ar::kAlefHamza || last == ar::kAlef || last == ar::kTaMarbuta ||
        (last == ar::kHamza && l.Last(1) == ar::kAlef)) {
        out.PutChar(s, static_cast<char>(ar::kFathatan));
        return;
    }
    // A hamza on the line after a letter that joins the next one sits on a
    // seat once the alif follows it (شيء, شيئاً).
    if (last == ar::kHamza && JoinsNextLetter(l.Last(1))) e[-1] = static_cast<char>(ar::kYaHamza);
    out.PutChar(s, static_cast<char>(ar::kAlef));
    out.PutChar(s, static_cast<char>(ar::kFathatan));
}

}  // namespace engine

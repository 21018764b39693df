#include "generate/adjective_forms.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "generate/letters.h"
#include "transfer/referents.h"
#include "generate/output_text.h"
#include "generate/word_access.h"
#include "generate/word_output.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"
#include "tokenise/predicates.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

constexpr char kNegative[] = "\xDB\xED\xD1 ";  // "غير "
constexpr char kDualOblique[] = "\xED\xE4";    // "ين"
constexpr char kDualNominative[] = "\xC7\xE4"; // "ان"
constexpr char kPluralOblique[] = "\xED\xE4";  // "ين"
constexpr char kPluralNominative[] = "\xE6\xE4";  // "ون"
constexpr char kFemininePlural[] = "\xC7\xCA";  // "ات"

bool Is(const EngineContext& c, int r, char cls) { return gen::IsRealWord(c, r) && Cls(c, r) == cls; }

// The words after an adjective's first that it governs, which leave the
// agreement ending to that first word: a noun with the article (خائب الأمل,
// شديد النمو), a preposition and its noun (مثير للاهتمام, مميز بالألوان,
// مسؤول عن) or an adverb. Other words after it make a phrase whose ending
// stays at its end.
bool GovernedByFirstWord(std::string_view rest) {
    const auto opens = [&](std::string_view p) { return rest.substr(0, p.size()) == p; };
    if (opens("\xC7\xE1") || opens("\xC8\xC7\xE1") || opens("\xE1\xE1") || opens("\xDF\xC7\xE1")) return true;
    const std::size_t blank = rest.find(' ');
    const std::size_t n = blank == std::string_view::npos ? rest.size() : blank;
    // An adverb in its accusative (مخزنة مؤقتا, مدعوم جزئيا) is the adjective's too.
    if (blank == std::string_view::npos && n > 2 && Byte(rest.data() + n - 1) == ar::kAlef) return true;
    return IsPrepositionWord(rest.data(), n);
}

// The first word of an adjective's text after which the adjective is its
// last word: غير, لا, شبه, نصف (غير كافية, لا نهائية, شبه جافة, نصف مفتوحة).
bool AdjectiveIsLastWord(std::string_view word) {
    char bare[8];
    std::size_t n = 0;
    for (const char ch : word) {
        if (IsVowelMarkByte(static_cast<unsigned char>(ch), 0)) continue;
        if (n == sizeof bare) return false;
        bare[n++] = ch;
    }
    constexpr std::string_view kWords[] = {"\xDB\xED\xD1", "\xE1\xC7", "\xD4\xC8\xE5", "\xE4\xD5\xDD"};
    for (const std::string_view w : kWords)
        if (std::string_view(bare, n) == w) return true;
    return false;
}

// Where the first word of a regular adjective of several words ends, when it
// takes the agreement ending (مثيرة للاهتمام); npos when the ending goes at the
// text's end. A first word in ا (بعيدا عن) is an adverb that takes none there.
std::size_t HeadWordEnd(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos || blank == 0 || AdjectiveIsLastWord(text.substr(0, blank)) ||
        Byte(text.data() + blank - 1) == ar::kAlef || !GovernedByFirstWord(text.substr(blank + 1)))
        return std::string_view::npos;
    return blank;
}

// The ending a form built for the form number F (3 the masculine plural, 4 the
// feminine plural), in the dual or not, ends in: a plural part the entry lists
// (كبار) has none of them. A regular form of several words has it on the word
// that took it (headEnding), its first (مثيرين للاهتمام) unless that is غير or
// its like; a form the entry lists (مهتمون ب) is read at its end.
AdjectiveEnding EndingOf(const char* form, int F, bool dual, bool headEnding) {
    std::size_t n = std::strlen(form);
    if (const std::size_t head = headEnding ? HeadWordEnd(std::string_view(form, n)) : std::string_view::npos;
        head != std::string_view::npos)
        n = head;
    if (n < 2) return AdjectiveEnding::kNone;
    const unsigned char before = Byte(form + n - 2), last = Byte(form + n - 1);
    if (last == ar::kNun && (before == ar::kAlef || before == ar::kYa) && dual) return AdjectiveEnding::kDual;
    if (last == ar::kNun && (before == ar::kWaw || before == ar::kYa) && F == 3 && !dual)
        return AdjectiveEnding::kMasculinePlural;
    if (last == ar::kTa && before == ar::kAlef && F == 4 && !dual) return AdjectiveEnding::kFemininePlural;
    return AdjectiveEnding::kNone;
}

bool IsPartEnd(char ch) { return ch == ',' || ch == '%' || ch == '&' || ch == '\0'; }

// Part k (0-3) of an adjective's translation: parts are separated by ',' and
// end at ',', '%' or '&'; empty when the text has fewer parts.
std::string_view Part(const char* text, int k) {
    const char* p = text;
    for (int i = 0; i < k; ++i) {
        p = std::strchr(p, ',');
        if (p == nullptr) return {};
        ++p;
    }
    const char* e = p;
    while (!IsPartEnd(*e)) ++e;
    return {p, static_cast<std::size_t>(e - p)};
}

int PartCount(const char* text) {
    int n = 1;
    for (const char* p = text; *p; ++p)
        if (*p == ',') ++n;
    return n;
}

bool HasBlank(std::string_view part) { return part.find(' ') != std::string_view::npos; }

// A three-part text whose feminine ends in ة (غالية): its duals are regular
// (غاليتان), which those of the colours (حمراء) are not.
bool TaFeminine(const char* text) {
    const std::string_view second = Part(text, 1);
    return !second.empty() && !HasBlank(second) && Byte(&second.back()) == ar::kTaMarbuta;
}

// A colour's three-part text, its feminine ending in اء (حمراء): the feminine
// dual turns the hamza into و (حمراوان), the masculine adds the ending (أحمران).
bool ColourFeminine(const char* text) {
    const std::string_view second = Part(text, 1);
    return second.size() > 2 && !HasBlank(second) && Byte(&second.back()) == ar::kHamza &&
           Byte(&second[second.size() - 2]) == ar::kAlef;
}

// A work text bounded by the form limit.
struct Form {
    char* text;
    std::size_t size;
    void Put(std::string_view s) const { OutText::Block(text, size).Put(text, s.data(), s.size()); }
    void Put(const char* s) const { OutText::Block(text, size).Put(text, s); }
    std::size_t Length() const { return std::strlen(text); }
    unsigned char Last() const { return Length() ? Byte(text + Length() - 1) : 0; }
};

bool StartsWithNoCase(const char* text, const char* prefix, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (text[i] == '\0' || std::tolower(Byte(text + i)) != std::tolower(Byte(prefix + i))) return false;
    return true;
}

}  // namespace

bool WrittenInComparativeForm(const EngineContext& c, int a) {
    return IsRecordIndex(a) && Cls(c, a) == '3' && (c.words[a].flags4 & WF4_COMPARATIVE_FORM);
}

void AddNegativePrefix(EngineContext& c, int w, char* text, std::size_t size) {
    if (size == 0 || !(c.words[w].flags2 & (WF2_PREFIX_UN | WF2_PREFIX_DIS))) return;
    char old[kWorkBlockSize];
    CopyText(old, sizeof old, text);
    text[0] = '\0';
    const OutText t = OutText::Block(text, size);
    t.Put(text, kNegative);
    t.Put(text, old);
}

int CopulaThatForm(EngineContext& c, int a, char* dest, std::size_t size) {
    if (Sub(c, a) != 'F' || StartsWithNoCase(gen::Source(c, a), c.thatWord, 4)) return 0;
    const int b = gen::Prev(c, a);
    if (!Is(c, b, '9')) return 0;
    const char* bs = gen::Source(c, b);
    if (std::strcmp(bs, "is") != 0 && std::strcmp(bs, "are") != 0) return 0;
    for (int x = gen::Next(c, a), guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount;
         x = gen::Next(c, x), ++guard) {
        if (Cls(c, x) == '2') return 0;
        if (Cls(c, x) == '9' && Sub(c, x) != '4') {
            const OutText d = OutText::Block(dest, size);
            dest[0] = '\0';
            d.Put(dest, c.thatText, static_cast<std::size_t>(std::max(0, c.thatLength)));
            return 1;
        }
    }
    return 0;
}

namespace {

// The agreement an adjective takes.
struct AdjectiveAgreement {
    char gender;
    char number;
    char kind;
    bool dual;
};

// The adjective's current text as this call reads it into text (size bytes);
// the word keeps its own. A class-'D' word, or an 'F' word with a root, is
// derived from its root.
void ReadAdjectiveText(EngineContext& c, int a, char sub, char* text, std::size_t size) {
    WordRecord& w = c.words[a];
    CopyText(text, size, "");
    {
        // The word's form stops at the first ',' of a text of several forms (or
        // at the '%' of its comparative), but the choice among them is made
        // here, so the whole text is read; a "3X" word keeps its form, the
        // template its fill goes into.
        std::size_t n = BoundedLength(w.currentText, w.formLength);
        if (sub != 'X' && w.currentText && n == w.formLength && (w.currentText[n] == ',' || w.currentText[n] == '%'))
            n = BoundedLength(w.currentText, size - 1);
        n = std::min(n, size - 1);
        if (n) std::memcpy(text, w.currentText, n);
        text[n] = '\0';
    }
    // A verb's participle read as an adjective ("the painted wall") takes the
    // participle its verb's record gives (مدهون), not the verb's own stem.
    const bool participle = (sub == 'E' || sub == 'F') && (w.flags3 & WF3_RETAGGED) && text[0] != '\\';
    if (sub == 'D' || (sub == 'F' && std::strchr(text, '\\')) || participle) {
        int flag = 0;
        if (std::strchr(text, '\\') && text[0] != '\\') {
            w.flags3 |= WF3_RETAGGED;
            flag = 1;
        }
        if (w.flags3 & WF3_RETAGGED) {
            const char* ownText = w.currentText;
            const std::uint8_t ownLength = w.formLength;
            char derived[kWorkBlockSize];
            if (DeriveFromRoot(c, a, derived, sizeof derived, flag)) CopyText(text, size, derived);
            w.currentText = ownText;
            w.formLength = ownLength;
        }
    }
}

// An adjective of this kind and inflection type has a dual form of its own.
bool TakesDual(const EngineContext& c, int a, char sub, const char* text) {
    const char type = Feat(c, a, 2);
    const bool threeDual = type == '3' && (TaFeminine(text) || ColourFeminine(text));
    return sub != 'F' && (type == '0' || type == '2' || type == '4' || type == '5' || threeDual);
}

// The agreement from the adjective's head: its noun (refIndex), a pronoun, a
// class-'5' word before it, or the outer word of a gap; sets the article on
// the adjective before a definite noun.
void AgreeWithHead(EngineContext& c, int a, char sub, const char* text, AdjectiveAgreement& g) {
    WordRecord& w = c.words[a];
    int h = w.refIndex;
    if (!gen::IsRealWord(c, h) || h == a) h = 0;
    const int before = gen::Prev(c, a);
    bool withHead = true;
    Referent referent;
    if (h && (Cls(c, h) == '8' || Cls(c, h) == '7') && FindReferent(c, h, referent)) {
        // "it is", "they were": the noun the pronoun refers back to.
        g.gender = referent.gender, g.number = referent.number, g.kind = referent.human ? '1' : '0';
        if (referent.number == '2') g.dual = TakesDual(c, a, sub, text), g.number = '1';
        withHead = false;
    } else if (h && sub == 'F' && Is(c, before, '1')) {
        g.gender = Feat(c, h, 2), g.number = Feat(c, h, 3), g.kind = Feat(c, h, 4);
    } else if (h && Cls(c, h) == '8' && Feat(c, h, 3) != '0') {
        g.gender = Feat(c, h, 3), g.number = Feat(c, h, 4), g.kind = Feat(c, h, 5);
    } else if (!h) {
        if (Is(c, before, '5') && Sub(c, before) >= '0' && Sub(c, before) <= '2') {
            c.agreement[kAgreeGender] = c.agreement[kAgreeNumber] = '1';
            g.gender = g.number = g.kind = '1';
            withHead = false;
        } else {
            h = c.outerWord;
            if (!IsRecordIndex(h) || h == 0 || c.words[h].code == nullptr) withHead = false;
        }
    }
    if (withHead && h) {
        const char hc = Cls(c, h);
        g.dual = (c.words[h].flags & 0x10) && hc == '1' && TakesDual(c, a, sub, text);
        if (hc == '1' && (c.words[h].flags2 & WF2_SECOND_FORM)) {
            // The singular of a listed plural, written feminine or not (معلمة جيدة).
            g.gender = (c.words[h].flags3 & 0x20000) ? '2' : Feat(c, h, 6), g.number = '1';
        } else if (hc == '1') {
            g.gender = (c.words[h].flags3 & 0x20000) ? '2' : Feat(c, h, 2);
            g.number = Feat(c, h, 3);
            g.kind = Feat(c, h, 4);
            if (g.dual && Feat(c, h, 6) != '0') g.gender = Feat(c, h, 6);
            if (g.dual && (c.words[h].flags4 & WF4_PAIR_PREDICATE))
                g.gender = (c.words[h].flags4 & WF4_PAIR_FEMININE) ? '2' : '1';
        } else if (gen::CodeIs(c, h, "54")) {
            w.flags3 |= 0x1000;
            g.gender = g.number = g.kind = '1';
        } else if (hc >= 'A') {
            g.gender = Sub(c, h), g.number = g.kind = '1';
        }
        if (hc == '7') {
            const std::uint8_t* record = c.words[h].grammarRecord;
            if (record && ImageRoomFrom(c, record) > 4)
                g.gender = static_cast<char>(record[3]), g.number = static_cast<char>(record[4]);
            g.kind = Feat(c, h, 1);
        } else if (hc == '1' && Feat(c, h, 4) == '1' && !gen::CodeIs(c, h, "16") && h > a &&
                   (c.words[h].flags & WF_NOUN_GROUP) && !(w.flags & WF_NOUN_GROUP) && sub != 'F' &&
                   !Is(c, gen::Next(c, a), '5')) {
            // Only a definite noun gives the adjective before it the article: an
            // indefinite one keeps it indefinite ("a tall man" رجل طويل).
            const bool governed = Is(c, before, '2') || Is(c, before, '9') || (Is(c, before, '5') && Sub(c, before) > '4');
            if (!governed) w.flags |= WF_NOUN_GROUP;
        }
    }
    // The predicate of two subjects joined by "and" is their dual (هما طويلان).
    if (w.flags4 & WF4_PAIR_PREDICATE) {
        g.dual = TakesDual(c, a, sub, text);
        g.gender = (w.flags4 & WF4_PAIR_FEMININE) ? '2' : '1';
        g.number = '1';
    }
}

// A "3X" word: its template with the fill written in, or the form it keeps.
void WriteTemplateForm(EngineContext& c, int a, const char* text, const Form& f) {
    WordRecord& w = c.words[a];
    if (w.gapText != nullptr) {
        char fill[kWorkBlockSize];
        CopyText(fill, sizeof fill, w.gapText);
        const std::size_t n = std::strlen(fill);
        if (n > 0 && fill[n - 1] == '-') fill[n - 1] = '\0';
        const char* ownFill = w.gapText;
        w.gapText = fill;
        char filled[kWorkBlockSize];
        FillTemplate(c, a, filled, sizeof filled, text, 1);
        w.gapText = ownFill;
        f.Put(filled);
    } else {
        const char* p = text;
        if (Feat(c, a, 2) != '3') {
            const char* comma = std::strchr(text, ',');
            p = comma ? comma + 1 : text + std::strlen(text);
        }
        for (; *p && *p != ','; ++p) {
            if (*p == '*') {
                if (p[1]) ++p;
                continue;
            }
            f.Put(std::string_view(p, 1));
        }
        const std::size_t n = f.Length();
        if (n >= 2 && Byte(f.text + n - 2) == ar::kAlef && Byte(f.text + n - 1) == ar::kFathatan)
            f.text[n - 2] = '\0';
    }
}

// The form number: 1 masculine, 2 feminine, 3 masculine plural, 4 feminine
// plural, 5 the comparative's own form.
int ChooseFormNumber(EngineContext& c, int a, const char* text, char type, const AdjectiveAgreement& g) {
    WordRecord& w = c.words[a];
    int F = 1;
    auto rule = [&]() {
        if (g.gender == '1') return g.number == '3' && !g.dual ? 3 : 1;
        if (g.gender == '2') return g.number == '3' && !g.dual ? 4 : 1;
        return 1;
    };
    const std::string_view comparative = (w.flags2 & WF2_COMPARATIVE) ? ComparativeForm(text) : std::string_view();
    if (!comparative.empty()) {
        F = 5;
        w.flags4 |= WF4_COMPARATIVE_FORM;
    } else if (w.flags3 & 0x1000) {
        F = 3;
        c.agreement[kAgreeGender] = '1';
        c.agreement[kAgreeNumber] = '3';
    } else if (g.kind != '1' || g.number == '1' || g.dual) {
        if (g.gender == '2')
            F = 2;
        else if (g.kind != '1')
            F = 1;
        else
            F = rule();
    } else {
        F = rule();
    }
    if (type == '5') F = F == 3 ? 1 : F == 4 ? 2 : F;
    if (w.flags2 & 0x100) F = 1;
    if (F == 3 || F == 4 || g.dual) w.flags3 &= ~0x8000u;
    return F;
}

// A defective stem (كافٍ, the last word of غير كافٍ) takes its ي back before
// ة, ات and the dual ending (كافية, كافيان) and drops it before the sound
// masculine plural (كافون).
void PutStem(const Form& f, std::string_view part, bool ya) {
    if (part.empty() || Byte(&part.back()) != ar::kKasratan) {
        f.Put(part);
        return;
    }
    f.Put(part.substr(0, part.size() - 1));
    if (ya) f.Put("\xED");
}

// A stem in ى (مغطى, ملقى) takes ا before the feminine's ة (مغطاة) and ي
// before ات and the dual ending (مغطيات, مغطيان), and drops it before the
// sound masculine plural (مغطون); false for any other stem, for one of
// several words and for one that opens with أ (أقصى, whose feminine is a word
// of its own). Written as it stands it gave مغطىة.
bool PutMaqsuraStem(const Form& f, std::string_view part, int F) {
    if (part.empty() || Byte(&part.back()) != ar::kAlefMaqsura || HasBlank(part) ||
        Byte(part.data()) == ar::kAlefHamza)
        return false;
    f.Put(part.substr(0, part.size() - 1));
    const char alef[] = {static_cast<char>(ar::kAlef), '\0'};
    const char ya[] = {static_cast<char>(ar::kYa), '\0'};
    if (F == 2)
        f.Put(alef);
    else if (F != 3)
        f.Put(ya);
    return true;
}

// Writes form F of the text's parts, with the dual or plural ending it takes.
void WriteChosenForm(const EngineContext& c, const Form& f, const char* text, char type, int F, bool dual) {
    char* dest = f.text;
    const bool oblique = c.nounCase == '2' || c.nounCase == '3' || OpensWithGhayr(text, std::strlen(text));
    const char* dualEnding = oblique ? kDualOblique : kDualNominative;
    const std::string_view first = Part(text, 0), second = Part(text, 1), third = Part(text, 2);
    if (F == 5) {
        f.Put(ComparativeForm(text));
    } else if (type == '0' || type == '5') {
        // An adjective of several words takes its ending on its first, the
        // adjective itself (مثيرة للاهتمام, مميزون بالألوان); after a word of
        // negation or part the adjective is the last word, which takes it.
        std::string_view head = first, rest;
        if (const std::size_t blank = HeadWordEnd(first); blank != std::string_view::npos) {
            head = first.substr(0, blank);
            rest = first.substr(blank);
        }
        // ذو ("having") has forms of its own: ذات, ذوو, ذوات (ذات العلاقة).
        constexpr std::string_view kDhu = "\xD0\xE6";
        if (head == kDhu && !rest.empty()) {
            const std::string_view forms[] = {"\xD0\xE6", "\xD0\xC7\xCA", oblique ? "\xD0\xE6\xED" : "\xD0\xE6\xE6",
                                              "\xD0\xE6\xC7\xCA"};
            f.Put(forms[F >= 1 && F <= 4 ? F - 1 : 0]);
            f.Put(rest);
            return;
        }
        if (F == 1 && !dual)
            f.Put(head);
        else if (!PutMaqsuraStem(f, head, F))
            PutStem(f, head, F != 3);
        if (F == 1 && dual && !HasBlank(head)) f.Put(dualEnding);
        if (F == 2) {
            if (dual && !HasBlank(head)) {
                f.Put("\xCA");
                f.Put(dualEnding);
            } else {
                f.Put("\xC9");
            }
        }
        if (F == 3) f.Put(oblique ? kPluralOblique : kPluralNominative);
        if (F == 4) f.Put(kFemininePlural);
        f.Put(rest);
    } else if (type == '1') {
        f.Put(first);
    } else if (type == '2') {
        f.Put(F == 2 || F == 4 ? first : second);
    } else if (F == 1 || F == 5) {
        if (F == 1 && dual && TaFeminine(text)) {
            // The masculine dual is the feminine's stem (عاليان beside عال).
            f.Put(second.substr(0, second.size() - 1));
        } else if (F == 1 && dual) {
            PutStem(f, third, true);
        } else {
            f.Put(third);
        }
        if (F == 1 && dual && !third.empty() && !HasBlank(third)) f.Put(dualEnding);
    } else if (F == 2) {
        f.Put(second);
        if (dual && !second.empty() && !HasBlank(second)) {
            const std::size_t n = f.Length();
            if (f.Last() == ar::kAlefMaqsura)
                dest[n - 1] = static_cast<char>(ar::kYa);
            else if (f.Last() == ar::kTaMarbuta)
                dest[n - 1] = static_cast<char>(ar::kTa);
            else if (f.Last() == ar::kHamza)
                dest[n - 1] = static_cast<char>(ar::kWaw);
            else
                f.Put("\xCA");
            f.Put(dualEnding);
        }
    } else if (F == 3) {
        // The masculine plural is a part of its own when the text has four;
        // otherwise the masculine singular takes the sound plural ending.
        if (PartCount(text) >= 4) {
            // The ending is its first word's: "مسؤولون عن" is مسؤولين عن after كان.
            const std::size_t start = f.Length();
            const std::string_view plural = Part(text, 3);
            f.Put(plural);
            const std::size_t blank = plural.find(' ');
            const std::size_t n = start + (blank == std::string_view::npos ? plural.size() : blank);
            if (oblique && n >= start + 2 && Byte(dest + n - 2) == ar::kWaw && Byte(dest + n - 1) == ar::kNun)
                dest[n - 2] = static_cast<char>(ar::kYa);
        } else {
            PutStem(f, third, false);
            if (!third.empty()) f.Put(oblique ? kPluralOblique : kPluralNominative);
        }
    } else {
        f.Put(first);
    }
}

}  // namespace

AdjectiveEnding BuildAdjectiveForm(EngineContext& c, int a, char* dest, std::size_t size) {
    if (size == 0 || !IsRecordIndex(a)) return AdjectiveEnding::kNone;
    size = std::min(size, kAdjectiveFormMax + 1);
    dest[0] = '\0';
    WordRecord& w = c.words[a];
    AdjectiveAgreement g{c.agreement[kAgreeGender], c.agreement[kAgreeNumber], c.agreement[kAgreeKind], false};
    if (CopulaThatForm(c, a, dest, size)) return AdjectiveEnding::kNone;
    const char sub = Sub(c, a);
    char text[kWorkBlockSize];
    ReadAdjectiveText(c, a, sub, text, sizeof text);
    AgreeWithHead(c, a, sub, text, g);
    // An override stands in for the head's gender in the form choice.
    const char agreedBefore = c.agreement[kAgreeGender];
    bool override = false;
    if (c.genderOverride != 0) {
        c.agreement[kAgreeGender] = static_cast<char>(c.genderOverride & 0xFF);
        g.gender = agreedBefore;
        override = true;
    }
    const Form f{dest, size};
    if (sub == 'X') {
        WriteTemplateForm(c, a, text, f);
        if (override) c.agreement[kAgreeGender] = agreedBefore;
        AddNegativePrefix(c, a, dest, size);
        return AdjectiveEnding::kNone;
    }
    // A participle made an adjective whose verb's record holds no participle
    // keeps its verb's stem as it stands, never an empty form.
    const bool stemOnly = (w.flags3 & WF3_RETAGGED) && sub == 'E' && !HasDerivedForm(c, a, 0);
    // A phrase a preposition governs (بدون تغيير) takes no ending of agreement.
    const char type = stemOnly || OpensWithPrepositionWord(text, std::strlen(text)) ? '1' : Feat(c, a, 2);
    const int F = ChooseFormNumber(c, a, text, type, g);
    if (w.flags3 & 0x2000) {
        f.Put(std::string_view(c.thatText, static_cast<std::size_t>(std::max(0, c.thatLength))));
        c.nounCase = '2';
        return AdjectiveEnding::kNone;
    }
    WriteChosenForm(c, f, text, type, F, g.dual);
    AddNegativePrefix(c, a, dest, size);
    return EndingOf(dest, F, g.dual, type == '0' || type == '5');
}

}  // namespace engine

#include "tokenise/multiword_accept.h"

#include <cstring>
#include <strings.h>

#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/entry_walks.h"
#include "lexicon/lookup.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"
#include "common/word_record.h"

namespace engine {
namespace {

// The words around a record; every test on the head, the end record or a
// missing record fails.
struct Around {
    EngineContext& c;

    bool IsWord(int r) const { return IsRecordIndex(r) && r != c.sentenceHead && c.words[r].next != -1; }
    int Prev(int r) const { return IsRecordIndex(r) ? c.words[r].prev : -1; }
    char Cls(int r) const { return IsWord(r) && c.words[r].code != nullptr ? c.words[r].code[0] : 0; }
    char Sub(int r) const { return Cls(r) != 0 ? c.words[r].code[1] : 0; }
    char F(int r, int k) const { return IsWord(r) ? FeatureChar(c.words[r].features, k) : 0; }
    uint32_t Flags(int r) const { return IsWord(r) ? c.words[r].flags : 0; }
    bool Reading(int r) const { return (Flags(r) & WF_READING) != 0; }
    int Count(int r) const { return IsWord(r) ? c.words[r].readingCount : 0; }
    bool SourceIs(int r, const char* text) const {
        return IsWord(r) && c.words[r].sourceText != nullptr && std::strcmp(c.words[r].sourceText, text) == 0;
    }
    // The start of a noun phrase the entry would cut: "that" or "those" (class '6', sub-class '7', feature 0 '3').
    bool Demonstrative(int r) const { return Cls(r) == '6' && Sub(r) == '7' && F(r, 0) == '3'; }
};

char Feat(const char* F, int k) {
    return FeatureChar(F, k);
}
bool Shorter12(const char* F) {
    return F == nullptr || strnlen(F, 12) < 12;
}
char CodeClass(const char* code) {
    return code != nullptr ? code[0] : 0;
}
char CodeSub(const char* code) {
    return code != nullptr && code[0] != 0 ? code[1] : 0;
}
bool StartsWithIAm(const char* h) {
    const char* want = "i am";
    for (int i = 0; want[i] != 0; ++i) {
        char ch = h[i];
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
        if (ch != want[i]) return false;
    }
    return true;
}

// "that" right before a, after a verb of sub-class '6' (saying, knowing,
// thinking): the clause that such a verb takes starts at a.
bool ThatOpensClauseBefore(EngineContext& context, int a) {
    const Around w{context};
    const int P = w.Prev(a);
    if (!w.IsWord(P)) return false;
    const int T = FirstReadingOf(context, P);
    const char* source = w.IsWord(T) ? context.words[T].sourceText : nullptr;
    if (source == nullptr || strnlen(source, 5) != 4 || strncasecmp(source, context.thatWord, 4) != 0) return false;
    const int V = FindReadingOfClass(context, w.Prev(T), '2', 0, 0, 1);
    return V != 0 && w.Sub(V) == '6';
}

// A verb entry in its base form after a word with a class-'9' reading that
// governs the verb after it: the infinitive "to", an auxiliary that passes its
// form on (feature 4 '2'), or one that sets the next verb's mood ("could",
// "did not"). There the entry's first word can only be that verb. The word's
// readings stand before it in the chain, as many as its reading count.
bool BaseFormAfterGoverningAuxiliary(EngineContext& context, int P, const char* F) {
    if (Feat(F, 5) != '1' || Feat(F, 4) != '4' || Feat(F, 3) != '0') return false;
    const Around w{context};
    const int readings = w.Count(P) > 1 ? w.Count(P) : 1;
    for (int i = 0, r = P; i < readings && w.IsWord(r); ++i, r = w.Prev(r)) {
        if (w.Cls(r) != '9') continue;
        const char f3 = w.F(r, 3);
        if (w.F(r, 4) == '2' || f3 == '2' || f3 == '3') return true;
    }
    return false;
}

}  // namespace

bool VerbAfterVerbTo(EngineContext& context, const char* headword, std::size_t n, const char* after) {
    if (headword == nullptr || after == nullptr || n < 4 || strncasecmp(headword + n - 3, " to", 3) != 0) return false;
    while (*after == ' ') ++after;
    std::size_t k = 0;
    while (k < 32 && ((after[k] >= 'a' && after[k] <= 'z') || (after[k] >= 'A' && after[k] <= 'Z'))) ++k;
    EntryTexts next;
    if (k == 0 || k == 32 || !LookUpWord(context, after, k, &next) || next.headword == nullptr) return false;
    // Any of the word's readings ("help" and "pay" are nouns too), an auxiliary's ("be") as well. An
    // "-ing" form is never the infinitive: after "to" it is the gerund the phrase governs ("look
    // forward to meeting you" أتطلع إلى مقابلتك).
    const char* reading = LastOwnReading(context, next.headword);
    for (int i = 0; reading != nullptr && i < 64; ++i, reading = PreviousReading(context, reading)) {
        EntryTexts r;
        if (!ReadEntry(context, reading, r) || r.code == nullptr || (r.code[0] != '2' && r.code[0] != '9')) continue;
        const char* features = nullptr;
        DecodeFeatureRef(context, r.code, &features);
        if (r.code[0] == '2' && FeatureChar(features, 5) == '3') continue;
        return true;
    }
    return false;
}

bool WordAfterOne(EngineContext& context, const char* headword, std::size_t n, const char* after) {
    if (headword == nullptr || after == nullptr || n < 5 || strncasecmp(headword + n - 4, " one", 4) != 0)
        return false;
    while (*after == ' ') ++after;
    std::size_t k = 0;
    while (k < 32 && ((after[k] >= 'a' && after[k] <= 'z') || (after[k] >= 'A' && after[k] <= 'Z'))) ++k;
    if (k == 0 || k == 32) return false;
    if (k == 2 && strncasecmp(after, "of", 2) == 0) return true;
    EntryTexts next;
    if (!LookUpWord(context, after, k, &next) || next.headword == nullptr) return false;
    const char* reading = LastOwnReading(context, next.headword);
    for (int i = 0; reading != nullptr && i < 64; ++i, reading = PreviousReading(context, reading)) {
        EntryTexts r;
        if (ReadEntry(context, reading, r) && r.code != nullptr && (r.code[0] == '1' || r.code[0] == '3')) return true;
    }
    return false;
}

bool TimeAfterVerbPreposition(EngineContext& context, const char* headword, std::size_t n, const char* after) {
    if (headword == nullptr || after == nullptr || n < 4) return false;
    const char* tail = headword + n - 3;
    if (strncasecmp(tail, " at", 3) != 0 && strncasecmp(tail, " in", 3) != 0 && strncasecmp(tail, " on", 3) != 0)
        return false;
    // A number is a time when nothing follows it but what a time has: the end,
    // a mark, or "o'clock", "past", "to", "am" or "pm".
    while (*after == ' ') ++after;
    // A noun of time after the preposition, with or without its article: a
    // part of the day or a season (the adverbial noun kind, feature 7 '1'), a
    // length of time ("on time", "in a minute": feature 7 '4'); and "a
    // quarter" or "half" of a clock time.
    const char* word = after;
    if (strncasecmp(word, "the ", 4) == 0) word += 4;
    if (strncasecmp(word, "a ", 2) == 0) word += 2;
    std::size_t m = 0;
    while (m < 32 && ((word[m] >= 'a' && word[m] <= 'z') || (word[m] >= 'A' && word[m] <= 'Z'))) ++m;
    if (m > 0 && m < 32 && (strncasecmp(word, "quarter ", 8) == 0 || strncasecmp(word, "half ", 5) == 0)) {
        const char* link = word + m + 1;
        if (strncasecmp(link, "past ", 5) == 0 || strncasecmp(link, "to ", 3) == 0) return true;
    }
    // The preposition and the word after it, or the two words, are an adverb
    // of their own ("on Mondays" أيام الاثنين, "on Sunday", "in time").
    for (int words = 1; words <= 2; ++words) {
        char phrase[72];
        std::size_t length = 0;
        for (int seen = 0; after[length] != '\0' && length < 60; ++length) {
            const bool letter = (after[length] >= 'a' && after[length] <= 'z') ||
                                (after[length] >= 'A' && after[length] <= 'Z');
            if (!letter && (after[length] != ' ' || ++seen == words)) break;
        }
        if (length == 0 || length >= 60) break;
        std::memcpy(phrase, tail + 1, 2);
        phrase[2] = ' ';
        std::memcpy(phrase + 3, after, length);
        EntryTexts adverb;
        if (LookUpWord(context, phrase, length + 3, &adverb) && adverb.headword != nullptr) {
            const char* reading = LastOwnReading(context, adverb.headword);
            for (int i = 0; reading != nullptr && i < 64; ++i, reading = PreviousReading(context, reading)) {
                EntryTexts r;
                if (ReadEntry(context, reading, r) && r.code != nullptr && r.code[0] == '4') return true;
            }
        }
    }
    EntryTexts noun;
    if (m > 0 && m < 32 && LookUpWord(context, word, m, &noun) && noun.headword != nullptr) {
        const char* reading = LastOwnReading(context, noun.headword);
        for (int i = 0; reading != nullptr && i < 64; ++i, reading = PreviousReading(context, reading)) {
            EntryTexts r;
            const char* features = nullptr;
            if (!ReadEntry(context, reading, r) || r.code == nullptr || r.code[0] != '1') continue;
            DecodeFeatureRef(context, r.code, &features);
            if (Feat(features, 7) == kAdverbialNoun || Feat(features, 7) == kLengthOfTime) return true;
        }
    }
    std::size_t k = 0;
    if (*after >= '0' && *after <= '9') {
        while (after[k] >= '0' && after[k] <= '9') ++k;
    } else {
        while (k < 32 && ((after[k] >= 'a' && after[k] <= 'z') || (after[k] >= 'A' && after[k] <= 'Z'))) ++k;
        EntryTexts number;
        if (k == 0 || k == 32 || !LookUpWord(context, after, k, &number) || number.code == nullptr ||
            number.code[0] != 'E')
            return false;
    }
    const char* next = after + k;
    while (*next == ' ') ++next;
    if (!((*next >= 'a' && *next <= 'z') || (*next >= 'A' && *next <= 'Z'))) return true;
    for (const char* word : {"o'clock", "past ", "to ", "am", "pm", "a.m", "p.m"})
        if (strncasecmp(next, word, std::strlen(word)) == 0) return true;
    return false;
}

bool EntryFeature11IsOne(const char* F) {
    return Feat(F, 11) == '1';
}

bool VerbBeforeEntryTest(EngineContext& context, int verb, const char* F) {
    const Around w{context};
    const int V = verb;
    if (w.F(V, 5) == '2') {
        const int B = w.Prev(V);
        if (w.Flags(B) & WF_POSSESSIVE) return false;
        const char b = w.Cls(B);
        const bool comma = w.IsWord(B) && context.words[B].sourceText != nullptr &&
                           context.words[B].sourceText[0] == ',';
        return b == 'B' || b == 'A' || b == 'C' || IsUnknownLetterWord(context, B) || (comma && Feat(F, 4) == '3') ||
               b == '9' || (b == '2' && w.Sub(B) == '8') || b == '1' || b == '4';
    }
    return w.F(V, 2) != '0' && w.Sub(V) != '3' && Feat(F, 5) == '1' && Feat(F, 2) == '0';
}

bool VerbEntryBlockedAfterVerb(EngineContext& context, int a, const char* F) {
    const Around w{context};
    const int V = w.Prev(a);
    if (w.Cls(V) != '2') return false;
    if (w.Sub(V) == '8') return Feat(F, 5) != '2' && Feat(F, 5) != '4' && Feat(F, 7) != '6';
    if (w.Sub(V) == '3') return false;
    if (w.Count(V) < 2) {
        const int B = w.Prev(V);
        const bool blocked =
            (Feat(F, 11) == '0' && (w.F(V, 11) == '0' || (w.F(V, 0) == '1' && Feat(F, 3) != '1'))) ||
            (w.Cls(B) == '7' && w.Sub(B) == '0' && Feat(F, 11) == '0') ||
            (Feat(F, 3) != '1' && VerbBeforeEntryTest(context, V, F));
        if (blocked) TraceNote("Case 23");
        return blocked;
    }
    const int B = w.Prev(FirstReadingOf(context, V));
    if (w.Cls(B) == '7' && w.Sub(B) == '0') {
        TraceNote("NOT WELL DEBUGGED");
        return true;
    }
    return false;
}

bool VerbEntryBlockedAfterModifier(EngineContext& context, int a, const char* entryCode, const char* F) {
    const Around w{context};
    const int P = w.Prev(a);
    const int A = FindReadingOfClass(context, P, '3', 0, 0, 1);
    const char f2 = Feat(F, 2), f3 = Feat(F, 3), f4 = Feat(F, 4), f5 = Feat(F, 5);
    if (A == 0) {
        return w.IsWord(P) && w.Cls(P) == '2' && !w.Reading(P) && w.F(P, 5) == '2' && w.F(P, 11) != '0' &&
               CanPrecedeNoun(context, P, 1);
    }
    if (w.Cls(P) == '3' && w.Sub(P) == 'F' && !w.Reading(P)) {
        if (f3 == '1') return false;
        if (CodeSub(entryCode) == '3' && f5 == '2') return false;
        if (!(f5 == '1' && f4 == '3' && f2 == '0')) return true;
        return !w.SourceIs(P, "this");
    }
    if (w.Cls(P) == '3' && w.Count(P) < 2) return w.Sub(P) != 'X' || w.F(P, 3) != '1' || (f5 == '1' && f4 == '3');

    if (FindReadingOfClass(context, P, '1', 0, 0, 1) != 0) {
        if (f3 == '0' && f5 == '1' && f4 == '4') {
            if (w.Reading(P) && (w.Flags(P) & WF_HYPHEN_SECOND)) {
                const char s = w.Sub(P), g = w.Sub(FirstReadingOf(context, P));
                return s == 'Z' || s == 'Y' || g == 'Z' || g == 'Y';
            }
            return w.Sub(A) == 'G';
        }
        if (w.Sub(A) == 'G') {
            TraceNote("ny ");
            return true;
        }
        if (w.Sub(A) == 'F') {
            const bool blocked = f4 == '3' && w.Reading(A) && w.Cls(P) == '1' && w.F(P, 6) != '0';
            if (blocked) TraceNote("ny ");
            return blocked;
        }
        if (!(f4 == '3' && w.Count(P) == 2 && w.Cls(P) == '1' && w.F(P, 6) == '0' && w.IsWord(w.Prev(A))))
            return false;
        const int R = w.Prev(A);
        const int RB = w.Prev(R);
        if (w.Cls(R) == '1' && w.F(R, 6) != '0' && w.Reading(R) && w.Count(R) == 2 && w.Cls(RB) == '3' &&
            w.Sub(RB) == 'F') {
            TraceNote("ny ");
            return true;
        }
        if (w.Reading(R) || !(w.Cls(R) == '3' && w.Sub(R) == 'F') || w.SourceIs(R, "this")) return false;
        TraceNote("ny ");
        return true;
    }

    const int B = FirstReadingOf(context, P);
    const int BB = w.Prev(B);
    if (w.Cls(BB) == '6') return true;
    if (BB == context.sentenceHead && w.Cls(P) == '2' && w.F(P, 5) == '2' && w.F(P, 11) != '0') return true;
    if (f3 == '0' && w.Cls(B) == '4' &&
        ((w.Count(B) == 2 && w.Cls(P) == '3') || (w.Count(B) == 3 && w.Cls(P) == '2'))) {
        if (CanPrecedeNoun(context, B, 1)) return true;
        return w.Cls(BB) == '2' && w.Sub(BB) != '3' && w.Sub(BB) != '8' && !w.Reading(BB);
    }
    if (f3 == '0' && w.Cls(B) == '3' && w.Sub(B) == 'D' && w.Cls(BB) == '2' &&
        (w.F(BB, 5) == '2' || w.F(BB, 5) == '4'))
        return true;
    return w.Cls(B) == '3' && w.Sub(B) == 'E' && CanPrecedeNoun(context, B, 1);
}

bool VerbEntryBlockedByContext(EngineContext& context, const char* entry, int codeOffset, int a, const char* F) {
    const Around w{context};
    const char* code = entry + codeOffset;
    if (CodeClass(code) != '2') return false;
    const int P = w.Prev(a);
    const char p = w.Cls(P), ps = w.Sub(P);
    const char f2 = Feat(F, 2), f3 = Feat(F, 3), f4 = Feat(F, 4), f5 = Feat(F, 5);

    if (BaseFormAfterGoverningAuxiliary(context, P, F)) return false;
    if (p == '6' && f3 != '1') return !(w.F(P, 2) == '2' && f5 != '1');
    if ((p == '5' || (p == '8' && ps == 'F' && f5 != '2')) && ps != '5' && ps != '6' && f3 == '0' &&
        !(p == '5' && ps == '7'))
        return true;
    if (VerbEntryBlockedAfterModifier(context, a, code, F)) return true;
    if (VerbEntryBlockedAfterVerb(context, a, F)) return true;
    if (p == '-' && (w.Flags(P) & WF_NUMBER) && !(f5 == '1' && f4 == '4' && f3 == '0')) return true;
    if (w.Flags(P) & WF_POSSESSIVE) return true;
    if (p == '7' && (ps == '1' || ps == '2')) return true;
    if (Shorter12(F) && f5 != '2' && f5 != '4' && p == '2' && w.F(P, 5) == '1' && w.F(P, 3) == '0' && ps != '3' &&
        w.Count(P) == 0)
        return true;
    if (p == '9' && FindReadingOfClass(context, P, '9', 6 + 4, '2', 1) == 0) return true;

    if (w.IsWord(P)) {
        const int V = FindReadingOfClass(context, P, '2', 0, 0, 1);
        if (V != 0 && w.Sub(V) != '3') {
            const int G = FirstReadingOf(context, P);
            const int B = w.Prev(G);
            if (Shorter12(F) && w.Cls(B) == '7' && w.Sub(B) == '0') {
                TraceNote("NOT VERB!!!");
                return true;
            }
            if (w.Cls(B) == '9' && w.Sub(B) == '1') {
                if (FindReadingOfClass(context, B, '9', 6 + 4, '1', 1) != 0) return false;
                TraceNote("NOT VERB 1!!!");
                return true;
            }
            if (w.Cls(B) == '5' && w.Sub(B) == '7' && f5 == '1' && f4 == '4' && f2 == '0' && p == '1' &&
                w.F(P, 6) == '0' && w.Cls(G) == '2') {
                ChainChooseReading(context, G, G, LastReadingOf(context, G));
                return true;
            }
            return false;
        }
    }
    if (p == 'E' && ps != '7') return f4 == '3' && f5 == '1' && f2 == '0';
    if (f5 == '1' && f4 == '4' && f2 == '0' && w.IsWord(P) && context.gapMode == 0) {
        if (!IsNounLikeWord(context, P)) return false;
        if (w.Reading(P)) {
            const int B = w.Prev(FirstReadingOf(context, P));
            return w.Demonstrative(B) || (w.Cls(B) == '7' && w.Sub(B) != '0');
        }
        return w.Demonstrative(w.Prev(P));
    }
    const int B = w.Prev(P);
    return strnlen(code, 6) == 6 && (static_cast<unsigned char>(code[5]) & 0x01) && f5 == '2' && p == '4' &&
           w.Cls(B) == '5' && w.Sub(B) < '5';
}

// A noun compound that opens with a past form ("used books", "registered
// mail") right after a subject pronoun is that pronoun's verb and its object
// ("We used books." استخدمنا كتبا). "I", "we", "he", "she" and "they" are never
// objects; "you" and "it" may be ("I gave you used books"), so they allow it.
bool PastFormAfterSubjectPronoun(EngineContext& context, const char* headword, int a) {
    const Around w{context};
    const int P = w.Prev(a);
    if (w.Cls(P) != '7' || w.Sub(P) != '0' || w.SourceIs(P, "you") || w.SourceIs(P, "You") || w.SourceIs(P, "it") ||
        w.SourceIs(P, "It"))
        return false;
    const char* blank = std::strchr(headword, ' ');
    return blank != nullptr && blank - headword > 3 && blank[-2] == 'e' && blank[-1] == 'd';
}

int AcceptMultiWordEntry(EngineContext& context, const char* entry, int a, int followRecord) {
    EntryTexts e;
    if (entry == nullptr || !ReadEntry(context, entry, e)) return 0;
    const char* F = nullptr;
    DecodeFeatureRef(context, e.code, &F);
    const bool blank = std::strchr(e.headword, ' ') != nullptr;
    const char cls = CodeClass(e.code);

    if (a == 1) {
        const bool refuse = context.sentenceHead == 0 && cls == '2' && blank && Feat(F, 5) == '1' &&
                            Feat(F, 3) == '0' && (Feat(F, 4) == '3' || (Feat(F, 4) == '4' && Feat(F, 8) == '1'));
        return refuse ? 0 : 1;
    }
    // A pronoun and its copula in one class-'8' entry ("he is" هو) cannot open
    // the clause of "that" after a verb of saying or knowing: apart, the pronoun
    // joins the conjunction and the copula is not written (أعرف أنه هنا).
    if (blank && cls == '8' && ThatOpensClauseBefore(context, a)) return 0;
    const int codeOffset = static_cast<int>(e.code - e.headword);
    if (blank && VerbEntryBlockedByContext(context, entry, codeOffset, a, F)) {
        const Around w{context};
        const int P = w.Prev(a);
        const bool anyway = (w.Cls(P) == '3' && w.Sub(P) != 'F' && FindReadingOfClass(context, P, 'D', 0, 0, 1) != 0) ||
                            (EntryFeature11IsOne(F) && cls == '2') || (StartsWithIAm(e.headword) && cls == '9');
        return anyway ? 1 : 0;
    }
    if (blank && cls == '1' && PastFormAfterSubjectPronoun(context, e.headword, a)) return 0;
    if (cls == '1' && strnlen(e.code, 5) == 5 && e.code[4] == '0' &&
        FindReadingOfClass(context, followRecord, '9', 6 + 2, '3', 0) != 0) {
        if (!blank) return 1;
        const std::size_t first = static_cast<std::size_t>(std::strchr(e.headword, ' ') - e.headword);
        const bool ing = first > 5 && std::strncmp(e.headword + first - 3, "ing", 3) == 0;
        return ing ? 0 : 1;
    }
    return 1;
}

}  // namespace engine

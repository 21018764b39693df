// Reading the records of the current SentenceChain for the clause rules: the
// class, sub-class and features of a record, its neighbours, and the short
// forms of the shared neighbour tests. Every access refuses a record outside
// the words array and answers what a record without the field would (0, "").
#pragma once

#include <cstdint>
#include <cstring>

#include "common/string_helpers.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "tokenise/predicates.h"

namespace engine {

class RuleWords {
public:
    explicit RuleWords(EngineContext& context) : c(context) {}

    bool Valid(int r) const { return r > 0 && IsRecordIndex(r); }
    // The end record closes the chain; an index outside the array counts as it.
    bool IsEnd(int r) const { return !IsRecordIndex(r) || c.words[r].next == -1; }
    // The chain's head, or nothing at all before the first word.
    bool IsHead(int r) const { return !Valid(r) || r == c.sentenceHead; }
    int Next(int r) const { return IsRecordIndex(r) ? c.words[r].next : -1; }
    int Prev(int r) const { return IsRecordIndex(r) ? c.words[r].prev : -1; }
    const char* Code(int r) const { return Valid(r) && c.words[r].code ? c.words[r].code : kNoCode; }
    char Cls(int r) const { return Code(r)[0]; }
    char Sub(int r) const {
        const char* k = Code(r);
        return k[0] != '\0' ? k[1] : '\0';
    }
    bool CodeBegins(int r, const char* two) const { return Cls(r) == two[0] && Sub(r) == two[1]; }
    char Feat(int r, int k) const { return Valid(r) ? FeatureChar(c.words[r].features, k) : '\0'; }
    const char* Source(int r) const { return Valid(r) && c.words[r].sourceText ? c.words[r].sourceText : ""; }
    bool SourceIs(int r, const char* text) const { return std::strcmp(Source(r), text) == 0; }
    std::uint32_t Flags(int r) const { return Valid(r) ? c.words[r].flags : 0; }
    std::uint32_t Flags2(int r) const { return Valid(r) ? c.words[r].flags2 : 0; }
    std::size_t FormLength(int r) const { return Valid(r) ? c.words[r].formLength : 0; }
    int Replacement(int r) const { return Valid(r) ? c.words[r].replacementRecord : 0; }
    bool Possessive(int r) const { return (Flags(r) & WF_POSSESSIVE) != 0; }
    // A reading of a ReadingGroup that is still unresolved.
    bool Member(int r) const { return !IsEnd(r) && (Flags(r) & WF_READING) != 0; }
    int ReadingCount(int r) const { return Valid(r) ? c.words[r].readingCount : 0; }
    // A plain (not end) record of the class; sub 0 takes any sub-class.
    // Inline wherever a clause rule asks it, as the transfer view's tests are.
    [[gnu::always_inline]] bool Is(int r, char cls, char sub = 0) const {
        return Valid(r) && !IsEnd(r) && Cls(r) == cls && (sub == 0 || Sub(r) == sub);
    }
    bool IsPreposition(int r, char below) const { return Is(r, '5') && Sub(r) < below; }
    bool IsComma(int r) const { return Cls(r) == '-' && Source(r)[0] == ','; }

    // PrevIs and Find take a feature as its index k (-1 for none); the lexicon's
    // tests take it as a category position, kCategoryFeatureBase + k (0 for none).
    static int FeatureCategory(int k) { return k < 0 ? 0 : kCategoryFeatureBase + k; }

    // The record before r is a word of the class (sub-class, feature k = value).
    bool PrevIs(int r, char cls, char sub = 0, int k = -1, char value = 0) const {
        return Valid(r) && PrevWordHasCategory(c, r, cls, sub, FeatureCategory(k), value) != 0;
    }
    bool NextIs(int r, char cls, char sub = 0) const {
        return Valid(r) && NextWordHasCategory(c, r, cls, sub) != 0;
    }
    int Find(int r, char cls, int k = -1, char value = 0, int backwards = 0) const {
        if (!Valid(r) || IsEnd(r)) return 0;
        return FindReadingOfClass(c, r, cls, FeatureCategory(k), value, backwards);
    }
    bool Sub5Or6(int r) const { return Valid(r) && !IsEnd(r) && IsPrepositionSub5Or6(c, r) != 0; }
    bool NounLike(int r) const { return Valid(r) && !IsEnd(r) && IsNounLikeWord(c, r) != 0; }
    // The word opens a noun group, which a preposition before it governs
    // ("inside the box", "outside it", "inside 5 minutes").
    bool OpensNounGroup(int r) const {
        if (!Valid(r) || IsEnd(r)) return false;
        if (NounLike(r) || Find(r, '1')) return true;
        const char k = Cls(r);
        return k == '3' || k == '6' || k == '7' || k == 'E' ||
               (k == '-' && IsDigitChar(static_cast<unsigned char>(Source(r)[0])));
    }
    bool UnknownLetters(int r) const { return Valid(r) && !IsEnd(r) && IsUnknownLetterWord(c, r) != 0; }
    bool ModifierPhrase(int r, int useNext) const { return Valid(r) && StartsModifierPhrase(c, r, useNext) != 0; }
    // The word has a sense whose feature 3 is '2' (asked without installing it).
    bool SenseOfFeature3Two(int r) const {
        return Valid(r) && WordSelectSense(c, 0, r, kCategoryFeatureBase + 3, '2', 0, 0, 0, 0, 0, 1) != 0;
    }

    EngineContext& c;
};

// The verb's feature 13 is '3' or '4'.
inline bool Form13ThreeOrFour(const RuleWords& w, int V) { return w.Feat(V, 13) == '3' || w.Feat(V, 13) == '4'; }

// The readings of the ReadingGroup whose first record is `first`, by class
// (the last reading of each class); 0 for a class it does not have.
struct GroupReadings {
    int first = 0, last = 0;
    int noun = 0, verb = 0, adjective = 0, adverb = 0, classD = 0;
    int count = 0;
};

// Reads `count` readings forwards from first, or backwards from last, never
// past the head or the end record.
inline GroupReadings ReadGroupForward(const RuleWords& w, int first) {
    GroupReadings g;
    g.first = g.last = first;
    const int count = w.ReadingCount(first);
    for (int r = first, n = 0; n < count && w.Valid(r) && !w.IsEnd(r); ++n, r = w.Next(r)) {
        g.last = r;
        ++g.count;
        switch (w.Cls(r)) {
            case '1': g.noun = r; break;
            case '2': g.verb = r; break;
            case '3': g.adjective = r; break;
            case '4': g.adverb = r; break;
            case 'D': g.classD = r; break;
            default: break;
        }
    }
    return g;
}

inline GroupReadings ReadGroupBackward(const RuleWords& w, int last) {
    GroupReadings g;
    g.first = g.last = last;
    const int count = w.ReadingCount(last);
    for (int r = last, n = 0; n < count && w.Valid(r) && !w.IsHead(r); ++n, r = w.Prev(r)) {
        g.first = r;
        ++g.count;
        const char cls = w.Cls(r);
        // Walking backwards the first reading met of a class is its last one.
        if (cls == '1' && !g.noun) g.noun = r;
        if (cls == '2' && !g.verb) g.verb = r;
        if (cls == '3' && !g.adjective) g.adjective = r;
        if (cls == '4' && !g.adverb) g.adverb = r;
        if (cls == 'D' && !g.classD) g.classD = r;
    }
    return g;
}

}  // namespace engine

/*
 * Answers questions about the words of a sentence and retags some of them. The words are records
 * in context.words, linked by prev and next, and the first character of a record's code is its
 * class, the second its sub-class, with a string of feature characters beside it. Small helpers
 * turn a missing neighbour into -1 and a missing class, flag or feature into 0, so the tests above
 * them can be chained without checks of their own. Most functions read; the retagging, noun group,
 * year and "to" functions change records in place, so a class read before such a call may differ
 * after it.
 */
#include "tokenise/predicates.h"

#include <cstring>
#include <string_view>
#include <strings.h>

#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "lexicon/senses.h"
#include "sornvamber.h"
#include "platform/cp1256.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"
#include "common/word_record.h"

namespace engine {
namespace {

// The head and end records pass this test, because the index alone cannot tell them apart from
// words. Callers that must not see them go through PrevWord and NextWord or test for them.
const WordRecord* At(const EngineContext& context, int r) {
    return IsRecordIndex(r) ? &context.words[r] : nullptr;
}
// An index that is no record gives false here, not true, so callers that stop at the end test
// IsRecordIndex as well.
bool IsEnd(const EngineContext& context, int r) {
    return IsRecordIndex(r) && context.words[r].next == -1;
}
// The word before or after r, or -1 when there is none.
int PrevWord(const EngineContext& context, int r) {
    if (!IsRecordIndex(r)) return -1;
    const int p = context.words[r].prev;
    return IsSentenceWord(context, p) ? p : -1;
}
int NextWord(const EngineContext& context, int r) {
    if (!IsRecordIndex(r)) return -1;
    const int n = context.words[r].next;
    return IsSentenceWord(context, n) ? n : -1;
}
// Returns 0 for a missing record or code, which equals no class character. The -1 from PrevWord or
// NextWord can therefore be passed straight in, as NounKindRule does with its neighbours.
char ClassOf(const EngineContext& context, int r) {
    const WordRecord* w = At(context, r);
    return w != nullptr && w->code != nullptr ? w->code[0] : 0;
}
char SubClassOf(const EngineContext& context, int r) {
    const WordRecord* w = At(context, r);
    // The first character is tested before the second is read, since an empty code has nothing
    // after its terminator.
    return w != nullptr && w->code != nullptr && w->code[0] != 0 ? w->code[1] : 0;
}
bool HasCode(const EngineContext& context, int r, char cls, char sub) {
    return ClassOf(context, r) == cls && SubClassOf(context, r) == sub;
}
char Feature(const EngineContext& context, int r, int k) {
    const WordRecord* w = At(context, r);
    return w != nullptr ? FeatureChar(w->features, k) : 0;
}
uint32_t Flags(const EngineContext& context, int r) {
    const WordRecord* w = At(context, r);
    return w != nullptr ? w->flags : 0;
}
bool IsReading(const EngineContext& context, int r) {
    return (Flags(context, r) & WF_READING) != 0;
}
bool IsVerbalNoun(const EngineContext& context, int r) {
    return HasCode(context, r, '1', '6');
}
// The category test of a code and its features.
bool CategoryMatches(const char* code, const char* features, char cls, char subClass, int position, char value) {
    if (code == nullptr || code[0] != cls) return false;
    // A subClass of 0 accepts any sub-class.
    if (subClass != 0 && code[1] != subClass) return false;
    // Position 0 means no feature test, so features may then be null. Other positions are counted
    // from kCategoryFeatureBase and are not the plain indexes that Feature takes.
    return position == 0 || FeatureChar(features, position - kCategoryFeatureBase) == value;
}
// The texts begin alike with the ASCII letters folded.
bool StartsWithNoCase(const char* text, const char* prefix) {
    // Case is folded in the text alone, so the prefix must be given in lower case. A text shorter
    // than the prefix fails at its own terminator, before anything beyond it is read.
    for (; *prefix != 0; ++text, ++prefix) {
        char a = *text;
        if (a >= 'A' && a <= 'Z') a = char(a + 32);
        if (a != *prefix) return false;
    }
    return true;
}

}  // namespace

// Takes a length because the word may be the front of a longer text, as in StartsModifierPhrase.
// It is copied to get a terminator of its own, and one that does not fit with its terminator is
// refused, not cut.
bool LookUpWord(EngineContext& context, const char* word, std::size_t length, EntryTexts* entry) {
    char token[kWordTokenBuffer];
    if (word == nullptr || length == 0 || length >= sizeof token) return false;
    std::memcpy(token, word, length);
    token[length] = 0;
    char result[1000];  // TD_One's copy of the headword; only the entry is used
    const char* found = nullptr;
    if (LookUpOneWord(context.mainImageBlock, token, result, sizeof result, 1, &found, &context) != TD_OK) return false;
    return found != nullptr && ReadEntry(context, found, *entry);
}

// The first word of the sentence has no word before it and gives 0, whatever category is asked
// for.
int PrevWordHasCategory(const EngineContext& context, int word, char cls, char subClass, int position, char value) {
    const int p = PrevWord(context, word);
    return p >= 0 && CategoryMatches(context.words[p].code, context.words[p].features, cls, subClass, position, value);
}

int NextWordHasCategory(const EngineContext& context, int word, char cls, char subClass) {
    // Without this test a bad index would look like the last word of the sentence and be answered
    // from the next chunk's code.
    if (!IsRecordIndex(word)) return 0;
    const int n = NextWord(context, word);
    if (n >= 0) return CategoryMatches(context.words[n].code, nullptr, cls, subClass, 0, 0);
    // The sentence goes on in the next chunk.
    return cls == '5' && CategoryMatches(context.nextChunkCode, nullptr, '5', subClass, 0, 0);
}

// Counts class '1', the classes 'A', 'B' and 'C', and words of class '-' that are spelled with
// letters. The noun runs in VerbFollowsNounRun and ClassifyLeftContext rest on this.
int IsNounLikeWord(const EngineContext& context, int word) {
    const char c = ClassOf(context, word);
    return c == '1' || c == 'A' || c == 'B' || c == 'C' || IsUnknownLetterWord(context, word);
}

int IsUnknownLetterWord(const EngineContext& context, int word) {
    if (word == context.sentenceHead || !IsRecordIndex(word)) return 0;
    const WordRecord& w = context.words[word];
    if (ClassOf(context, word) != '-' || w.formLength <= 1 || w.sourceText == nullptr) return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(w.sourceText);
    if (!plat::IsCharAlpha1256(s[0])) return 0;
    // Two letters at the start are enough. The other way in is a capital O with an apostrophe,
    // which needs a formLength of at least 5; a lower case o does not pass.
    return plat::IsCharAlpha1256(s[1]) || (s[1] == '\'' && s[0] == 'O' && w.formLength > 4);
}

// Returns the index of the first record in a group of readings that has the class and feature
// asked for, or 0 for none. The walk starts at the word itself and goes forward or backward for as
// many records as the group is said to hold.
int FindReadingOfClass(const EngineContext& context, int word, char cls, int position, char value, int backwards) {
    if (!IsRecordIndex(word) || IsEnd(context, word)) return 0;
    const WordRecord& w = context.words[word];
    const char own = ClassOf(context, word);
    int count = w.readingCount;
    if (!backwards && own == '9' && w.readingCount == 0) {
        // A class '9' word with no reading count carries it as a digit in the fifth character of
        // its code: '3' gives 3 records to try. The length test keeps a shorter code from being
        // read past its end.
        count = w.code != nullptr && strnlen(w.code, 5) == 5 ? w.code[4] - '0' : 0;
    } else if (own != '9' && w.readingCount > 1 && !(w.flags & WF_READING)) {
        // A count above 1 on a word without WF_READING is not taken as a group to search, except
        // for class '9'.
        return 0;
    }
    if (count < 1) count = 1;  // the word itself is tested once
    // The readings of a group follow each other in the chain; their
    // alternative senses lie between them in record order, so the walk
    // follows the links rather than the record indexes.
    int r = word;
    // The count is an upper bound: the walk also ends at the edge of the sentence or at a record
    // without a code.
    for (int i = 0; i < count && IsSentenceWord(context, r) && context.words[r].code != nullptr; ++i) {
        const WordRecord& reading = context.words[r];
        if (CategoryMatches(reading.code, reading.features, cls, 0, position, value)) return r;
        r = backwards ? reading.prev : reading.next;
    }
    return 0;
}

// Decodes the features of the next chunk's first code and returns feature 5, the same one
// RetagVerbsAsVerbalNouns compares as a verb's form. A missing code or one that is not a verb
// gives 0, which matches no form.
char NextChunkVerbForm(const EngineContext& context) {
    const char* code = context.nextChunkCode;
    if (code == nullptr || code[0] != '2') return '\0';
    const char* features = nullptr;
    DecodeFeatureRef(context, code, &features);
    return FeatureChar(features, 5);
}

bool NextChunkOpensWithGerund(const EngineContext& context) { return NextChunkVerbForm(context) == '3'; }

int IsPrepositionSub5Or6(const EngineContext& context, int word) {
    return HasCode(context, word, '5', '5') || HasCode(context, word, '5', '6');
}

// With usePrevious set the question is about the record before word, otherwise about word itself.
// The head record is refused in either case.
int CanPrecedeNoun(const EngineContext& context, int word, int usePrevious) {
    const int r = usePrevious ? (IsRecordIndex(word) ? context.words[word].prev : -1) : word;
    if (!IsRecordIndex(r) || r == context.sentenceHead) return 0;
    const WordRecord& w = context.words[r];
    const char c = ClassOf(context, r);
    const char sub = SubClassOf(context, r);
    // A class '3' word counts unless it is one reading in a group of two or more; such a reading
    // needs the support of its neighbours, tested further down.
    if (c == '3' && (w.readingCount < 2 || !(w.flags & WF_READING))) return 1;
    if ((c == '7' && sub == '1') || c == '6' || (c == '5' && sub < '5') || (w.flags & WF_POSSESSIVE)) return 1;
    if (c == '2' && WordKindCode(context, r) == '6' && sub != '3' && sub != '8') return 1;
    if (c == '8' && WordKindCode(context, r) == '6') return 1;
    // RetagVerbsAsVerbalNouns stores the old verb code in this field, so the features of the verb
    // can still be asked for after the word has become a noun.
    if (c == '1' && sub == '6' && w.grammarRecord != nullptr) {
        // A verbal noun's grammarRecord field holds the code of its verb.
        const char* verbFeatures = nullptr;
        DecodeFeatureRef(context, reinterpret_cast<const char*>(w.grammarRecord), &verbFeatures);
        if (FeatureChar(verbFeatures, 1) == '6') {
            TraceRule("CHECK AT ONCE", 0, 0, context, r);
            return 1;
        }
    }
    // Two class '3' words joined by a class '4' word share one answer. With usePrevious set, the
    // call steps back once more: for X, '4', '3', word, it goes on to judge X.
    if (c == '3' && (w.flags & WF_READING) && PrevWordHasCategory(context, r, '4', 0, 0, 0) &&
        CanPrecedeNoun(context, w.prev, usePrevious))
        return 1;
    if (c == '2' && (w.flags & WF_READING) && PrevWordHasCategory(context, r, '3', 'F', 0, 0)) return 1;
    return 0;
}

// Tells whether word, or the one after it when useNext is set, opens a phrase that modifies. A
// word that is still one of several readings gives 0, as its class is not settled.
int StartsModifierPhrase(EngineContext& context, int word, int useNext) {
    if (!IsRecordIndex(word) || IsEnd(context, word)) return 0;
    const int r = useNext ? context.words[word].next : word;
    if (!IsRecordIndex(r) || IsEnd(context, r) || IsReading(context, r)) return 0;
    const WordRecord& w = context.words[r];
    switch (ClassOf(context, r)) {
        case '3':
        case '6':
        case '7':
            return 1;
        case '1': {
            if (w.sourceText == nullptr) return 0;
            if (std::strncmp(w.sourceText, "a ", 2) == 0 || std::strncmp(w.sourceText, "an ", 3) == 0) return 1;
            // A multi-word noun whose first word is a plain adjective.
            const char* blank = std::strchr(w.sourceText, ' ');
            EntryTexts first;
            // The length passed is the distance to the first blank: for "high school" it is 4, so
            // "high" is looked up. The lookup must come first in the condition, because first
            // holds nothing to test until it succeeds.
            return blank != nullptr && LookUpWord(context, w.sourceText, size_t(blank - w.sourceText), &first) &&
                   first.code[0] == '3' && strnlen(first.code, 5) == 5 &&
                   (first.code[4] == '0' || first.code[4] == '1');
        }
        case '4':
            // A class '4' word is passed over and the one after it decides. Each such call moves
            // one record on, so a row of them stops at the end record at the latest.
            return StartsModifierPhrase(context, r, 1);
        default:
            return 0;
    }
}

// Walks left until a word decides. 0 means the start of the sentence was reached without a
// decision; 1 and -3 need the deciding word to stand right before word; 4 and 5 are the same two
// verb tests met further back; 2 and -1 can come from any distance.
int ClassifyLeftContext(const EngineContext& context, int word) {
    if (!IsRecordIndex(word)) return 0;
    const int before = context.words[word].prev;
    int p = PrevWord(context, word);
    for (int steps = 0; p >= 0 && steps < kWordRecordCount; ++steps, p = PrevWord(context, p)) {
        // True on the first step at most, since later steps have moved past the neighbour.
        const bool adjacent = p == before;
        switch (ClassOf(context, p)) {
            case '-':
                if (!IsUnknownLetterWord(context, p)) return 2;
                break;
            case '1':
            case '3':
            case '6':
            case '7':
            case 'A':
            case 'B':
            case 'C':
            case 'E':
                break;
            case '2':
                if (Feature(context, p, 13) == '1') {
                    if (!adjacent) return 4;
                    // The category is asked of the word after next, because NextWordHasCategory
                    // itself moves one on from the index it is given.
                    return NextWordHasCategory(context, context.words[word].next, 'D', '2') ? -1 : 1;
                }
                if (Feature(context, p, 9) == '6') return adjacent ? 1 : 5;
                // A verb with neither feature is stepped over like a noun, and the walk goes on to
                // its left.
                break;
            case '4':
                if (PrevWordHasCategory(context, p, '9', 0, 0, 0)) return -1;
                break;
            case 'D':
                if (SubClassOf(context, p) == '2' && adjacent) return -3;
                break;
            case '9':
                return 2;
            default: {
                // Any other class ends the walk. It gives -1 when a class '3' word and before that
                // a class '9' word precede it: with '9', '3', '5', word, p is the '5', q the '3',
                // and the '9' is found before q.
                const int q = PrevWord(context, p);
                return q >= 0 && ClassOf(context, q) == '3' && PrevWordHasCategory(context, q, '9', 0, 0, 0) ? -1
                                                                                                              : 2;
            }
        }
    }
    return 0;
}

// Forward, skips the noun-like words after word and reports whether a verb comes next. Backward,
// starts at word itself, which must be class '1', and looks for a verb before the run of nouns.
int VerbFollowsNounRun(const EngineContext& context, int word, int backward) {
    if (!IsRecordIndex(word)) return 0;
    if (!backward) {
        int r = context.words[word].next;
        for (int steps = 0; IsRecordIndex(r) && steps < kWordRecordCount; ++steps, r = context.words[r].next) {
            if (IsEnd(context, r)) return 0;
            const char c = ClassOf(context, r);
            // A class '9' word counts as the verb unless its sub-class is '4'; that one ends the
            // run on the next line with 0.
            if (c == '9' && SubClassOf(context, r) != '4') return 1;
            if (!IsNounLikeWord(context, r)) return c == '2';
        }
        return 0;
    }
    bool marked = false;
    int r = word;
    for (int steps = 0; IsRecordIndex(r) && r != context.sentenceHead && steps < kWordRecordCount; ++steps) {
        const char c = ClassOf(context, r);
        // A verb before the nouns counts once a two-way group has been stepped over, not before.
        // For '9', a '2' with two readings, and a '1', the walk starts at the noun, marks at the
        // '2', moves to the '9' and returns 1.
        if (marked && (c == '9' || (c == '2' && !IsReading(context, r)))) return 1;
        if (c != '1') return 0;
        int p = context.words[r].prev;
        if (IsRecordIndex(p) && p != context.sentenceHead && ClassOf(context, p) == '2' &&
            context.words[p].readingCount == 2) {
            marked = true;  // a verb/noun group before the noun run: step over it
            p = context.words[p].prev;
        }
        r = p;
    }
    return 0;
}

// A noun-like word wins over a pronoun even when the pronoun is nearer; the nearest class '7' word
// is kept as the answer for when no noun turns up. The search goes left, does not test the record
// at stop, and returns 0 when it finds neither.
int FindPrecedingNounOrPronoun(const EngineContext& context, int word, int stop) {
    if (!IsRecordIndex(word)) return 0;
    int pronoun = 0;
    int r = context.words[word].prev;
    for (int steps = 0; IsSentenceWord(context, r) && r != stop && r != word && steps < kWordRecordCount; ++steps) {
        if (IsNounLikeWord(context, r)) return r;
        if (pronoun == 0 && ClassOf(context, r) == '7') pronoun = r;
        r = context.words[r].prev;
    }
    return pronoun;
}

// Rules exist for the values '1' and '8'. Any other value gives 0 even if the noun's feature 7
// equals it.
int NounKindRule(const EngineContext& context, int word, char value) {
    if (ClassOf(context, word) != '1' || Feature(context, word, 7) != value) return 0;
    const char sub = SubClassOf(context, word);
    if (sub == 'Z' || sub == 'Y') return 0;
    const int prev = PrevWord(context, word);
    const int next = NextWord(context, word);
    if (value == '1') {
        if (prev < 0) return 0;
        const char* nextText = next >= 0 ? context.words[next].sourceText : nullptr;
        // One of these is enough: a suitable word or punctuation after the noun, the end of the
        // sentence, a next chunk of class '5', or a settled noun-like word before it that is not
        // possessive. A class '3' word before the noun overrules them all.
        const bool fits =
            NextWordHasCategory(context, word, '4', 0) || NextWordHasCategory(context, word, '5', 0) || next < 0 ||
            (context.nextChunkCode != nullptr && context.nextChunkCode[0] == '5') ||
            (nextText != nullptr && IsPunctuationChar(static_cast<unsigned char>(nextText[0]))) ||
            ClassOf(context, next) == 'D' ||
            (IsNounLikeWord(context, prev) && !(Flags(context, prev) & (WF_READING | WF_POSSESSIVE)));
        return fits && ClassOf(context, prev) != '3';
    }
    if (value == '8') {
        const char n = ClassOf(context, next);
        if (ClassOf(context, prev) == 'E' && (n == '1' || n == '3')) {
            TraceRule("Case 15", 0, 0, context, word);
            return 1;
        }
    }
    return 0;
}

// kind and oldCode describe the verb that opened the run being retagged, not necessarily word.
// That is why a later word in the run gives 0 at once unless the kind is '6'.
int VerbalNounStandsAlone(const EngineContext& context, int word, char kind, int first, const char* oldCode) {
    if (kind == '6') return 1;
    if (word != first || !IsRecordIndex(word)) return 0;
    const int n = context.words[word].next;
    if (!IsRecordIndex(n) || IsEnd(context, n)) return 1;
    const char c = ClassOf(context, n);
    const char sub = SubClassOf(context, n);
    const char* text = context.words[n].sourceText;
    // A class '4' word counts when it is the last one, with the end record straight after it.
    if (c == '4' && IsEnd(context, context.words[n].next)) return 1;
    if (c == '8') return 1;
    if (c == 'D') return !(oldCode != nullptr && oldCode[0] == '2' && oldCode[1] == '6');
    if (c == '-' && text != nullptr && text[0] == '-') return 1;
    if (c == '5' && sub < '4') return 1;
    return c == '9' && sub == '4';
}

int VerbalNounNotFollowedByNoun(const EngineContext& context, int word, const char* oldFeatures) {
    if (FeatureChar(oldFeatures, 1) == '6') return 1;
    if (!IsRecordIndex(word)) return 0;
    const WordRecord& w = context.words[word];
    // A translation of more than one word already has something after its first noun, so it gives
    // 0 whatever follows in the chain.
    if (w.currentText != nullptr && std::strchr(w.currentText, ' ') != nullptr) return 0;
    const int n = w.next;
    if (!IsRecordIndex(n) || IsEnd(context, n)) return 1;
    const uint32_t f = context.words[n].flags;
    const char c = ClassOf(context, n);
    // A following word marked as a noun group stops counting once it is flagged as regrouped.
    // Classes 'A', 'B' and 'C' give 0 with or without the mark.
    if (((f & WF_NOUN_GROUP) && !(f & WF_REGROUPED)) || c == 'A' || c == 'B' || c == 'C') return 0;
    return 1;
}

namespace {

// Step 6 of the retag: a preposition of sub-class '5' or '6' after r followed
// by a verb of sub-class '6' or '7'. Returns that verb, or -1.
int VerbAfterLinkingPreposition(const EngineContext& context, int r) {
    const int p = NextWord(context, r);
    if (p < 0 || !IsPrepositionSub5Or6(context, p)) return -1;
    const int v = NextWord(context, p);
    const char sub = SubClassOf(context, v);
    return v >= 0 && ClassOf(context, v) == '2' && (sub == '6' || sub == '7') ? v : -1;
}

// A verb turned into its verbal noun governs its object as the second noun
// of a construct, in the genitive (شراء سيارةٍ), no longer in the indefinite
// accusative that transfer marked on the verb's object group (اشترى سيارةً).
// A pronoun after the noun is its suffix, and the group after that pronoun
// stays the second object (إعطاءه كتاباً); an adjective with no noun or
// article says how it is done (المجيء مبكراً); a verbal noun with the article
// governs nothing.
void ReleaseObjectGroup(EngineContext& context, int noun) {
    // WF_NOUN_GROUP stands for the article here, so RetagVerbsAsVerbalNouns must settle that flag
    // before it calls this.
    if (!IsRecordIndex(noun) || (context.words[noun].flags & WF_NOUN_GROUP)) return;
    int g = NextWord(context, noun);
    if (ClassOf(context, g) == '6') {
        const char* a = context.words[g].sourceText;
        // An article other than "a" or "an" leaves the group as it is. After one of those two,
        // clearing starts at the word behind it.
        if (a == nullptr || (strcasecmp(a, "a") != 0 && strcasecmp(a, "an") != 0)) return;
        g = NextWord(context, g);
    } else if (!IsNounLikeWord(context, g)) {
        return;
    }
    // Clears the unbroken run of marked words and stops at the first without the mark, so a later
    // object group keeps its own.
    for (int guard = 0; g >= 0 && (context.words[g].flags3 & WF3_OBJECT_GROUP) && guard < kWordRecordCount; ++guard) {
        context.words[g].flags3 &= ~WF3_OBJECT_GROUP;
        g = NextWord(context, g);
    }
}

}  // namespace

bool ActsOnInterfaceElement(const char* headword) {
    if (headword == nullptr) return false;
    // Texts equal without regard to case have one length: most headwords are
    // told apart by it alone, before any comparison.
    static constexpr std::string_view kVerbs[] = {"click", "double-click", "right-click", "press", "hit",
                                                  "choose", "select", "tap", "open"};
    // The bound is 12, the terminator included, which is also the length of "double-click", the
    // longest verb listed. A longer headword measures 12 as well and is then turned down by the
    // full comparison. A longer verb added to the list needs a larger bound.
    const std::size_t length = strnlen(headword, sizeof "right-click");
    for (const std::string_view verb : kVerbs)
        if (verb.size() == length && strcasecmp(headword, verb.data()) == 0) return true;
    return false;
}

bool NamesInterfaceElement(const char* headword) {
    if (headword == nullptr) return false;
    // The elements a command's label names: a dialog, a window or a box is
    // named by a title of its own ("the Printer Setup dialog" حوار إعداد الطابعة).
    static constexpr std::string_view kElements[] = {"menu", "submenu", "button", "tab", "icon"};
    // The bound is 8 and the longest element has 7 letters, so any longer headword measures 8 and
    // is never compared.
    const std::size_t length = strnlen(headword, sizeof "submenu");
    for (const std::string_view element : kElements)
        if (element.size() == length && strcasecmp(headword, element.data()) == 0) return true;
    return false;
}

// The outer loop takes one run of verbs at a time and the inner loop retags the run: a verb, then
// any verb of the same form linked to it by a preposition, directly or after a noun. A new run
// begins when a settled verb follows the last word directly.
void RetagVerbsAsVerbalNouns(EngineContext& context, int word) {
    BuiltInCodes& codes = context.builtInCodes;
    int a = word;
    // Every step moves forward along the chain, so the walk ends; the guard
    // keeps a damaged chain from looping.
    for (int guard = 0; IsSentenceWord(context, a) && guard < kWordRecordCount; ++guard) {
        const char kind = WordKindCode(context, a);
        const int first = a;
        // Kept now because the retagging below overwrites both fields. They stay those of the
        // run's first verb while later verbs of the run are handled.
        const char* oldCode = context.words[a].code;
        const char* oldFeatures = context.words[a].features;
        const char oldForm = FeatureChar(oldFeatures, 5);
        bool again = true;
        for (int inner = 0; again && IsSentenceWord(context, a) && inner < kWordRecordCount; ++inner) {
            again = false;
            // Comes first so that the length and the gender below are read from the record as the
            // noun sense leaves it.
            ApplyPreferredSenses(context, '1', a);
            WordRecord& w = context.words[a];
            // Cut at 255, the largest value the eight-bit formLength can hold.
            const size_t length = w.currentText != nullptr ? strnlen(w.currentText, 255) : 0;
            w.formLength = uint8_t(length);
            w.flags3 |= WF3_RETAGGED;
            // Must be read before w.features is replaced, as it chooses between the feature
            // strings below.
            const char gender = FeatureChar(w.features, 2);
            w.code = codes.codeVerbalNoun;
            if (gender == '1' || gender == '0') {
                const bool joined = oldCode != nullptr && oldCode[1] == '3' &&
                                    ClassOf(context, NextWord(context, a)) == '2' &&
                                    ((w.currentText != nullptr && std::strchr(w.currentText, ' ') != nullptr) ||
                                     FeatureChar(oldFeatures, 0) == '1');
                w.features = joined ? codes.featVerbalNoun3 : codes.featVerbalNoun1;
                if (joined) w.flags |= WF_NOUN_GROUP;
            } else {
                w.features = codes.featVerbalNoun2;
            }
            RetagAlternativeVerbSenses(context, a, '1');
            if (VerbalNounStandsAlone(context, a, kind, first, oldCode) &&
                (IsEnd(context, context.words[first].next) || VerbalNounNotFollowedByNoun(context, a, oldFeatures))) {
                // An assignment, not an addition: the noun loses every other flag it had, the
                // reading mark included.
                w.flags = WF_NOUN_GROUP;
                w.grammarRecord = reinterpret_cast<const uint8_t*>(oldCode);  // the verb it came from
                if (kind == '6') w.features = codes.featVerbalNoun3;
            }
            ReleaseObjectGroup(context, a);

            int v = VerbAfterLinkingPreposition(context, a);
            // A linked verb of another form is left as a verb. The word after a is then the
            // preposition, so the noun test below fails and the walk ends.
            if (v >= 0 && Feature(context, v, 5) == oldForm) {
                a = v;
                again = true;
                continue;
            }
            const int n = NextWord(context, a);
            if (n >= 0 && HasCode(context, n, '1', '1') && !(Flags(context, n) & WF_NOUN_GROUP)) {
                const int after = NextWord(context, n);
                const char afterSub = SubClassOf(context, after);
                const bool adjective = ClassOf(context, after) == '3' && (afterSub == '2' || afterSub == '3');
                // The noun is not marked when a class '3' word of sub-class '2' or '3' or an 'E7'
                // word follows it, and no linked verb is then looked for behind it.
                if (!adjective && !HasCode(context, after, 'E', '7')) {
                    MarkNounGroup(context, n);
                    v = VerbAfterLinkingPreposition(context, n);
                    if (v >= 0) {
                        // Ends the whole retagging, not just this run, when the verb behind the
                        // noun has another form.
                        if (Feature(context, v, 5) != oldForm) return;
                        a = v;
                        again = true;
                        continue;
                    }
                }
            }
        }
        const int n = NextWord(context, a);
        // A verb that is still one of several readings is not retagged, and it ends the walk.
        if (n < 0 || ClassOf(context, n) != '2' || IsReading(context, n)) return;
        a = n;
    }
}

// Marks the start word, then walks right, marking nouns and adjectives. head is the latest noun,
// and it gives up its mark when another noun follows: of two nouns in a row the second keeps it.
// The word that ends the group may also take the mark from the head.
void MarkNounGroup(EngineContext& context, int start) {
    if (!IsSentenceWord(context, start) || ClassOf(context, start) == '2') return;
    const bool afterPreposition4 = PrevWordHasCategory(context, start, '5', '4', 0, 0);
    context.words[start].flags |= WF_NOUN_GROUP;
    int head = ClassOf(context, start) == '1' ? start : -1;
    bool adjectiveSeen = false;
    auto clearHead = [&] {
        if (head >= 0) context.words[head].flags &= ~WF_NOUN_GROUP;
    };
    int r = context.words[start].next;
    for (int steps = 0; IsSentenceWord(context, r) && steps < kWordRecordCount; ++steps, r = context.words[r].next) {
        WordRecord& w = context.words[r];
        const char c = ClassOf(context, r);
        if (c == '3' && SubClassOf(context, r) != 'F' && !(w.flags2 & WF2_AMP_FORM)) {
            w.flags |= WF_NOUN_GROUP;
            // Never reset, so one adjective after a noun switches off the test for names further
            // down for the rest of the walk.
            if (head >= 0) adjectiveSeen = true;
            continue;
        }
        if (c == '1') {
            w.flags |= WF_NOUN_GROUP;
            clearHead();
            head = r;
            continue;
        }
        if (IsPrepositionSub5Or6(context, r) && ClassOf(context, NextWord(context, r)) == '1') {
            // Dropping the head without clearing it lets the noun before the preposition keep its
            // mark; the noun after it starts a new head.
            head = -1;
            continue;
        }
        if (head >= 0) {
            if (!adjectiveSeen && (c == 'A' || c == 'B' || c == 'C' || IsUnknownLetterWord(context, r))) {
                const bool headNounAfterNoun =
                    Feature(context, head, 4) == '1' && PrevWordHasCategory(context, head, '1', 0, 0, 0);
                // r < head compares record numbers, not places in the chain. The walk goes
                // forward, so it holds when a word that follows the head in the chain has a lower
                // number.
                if (afterPreposition4 || (r < head && (w.flags & WF_POSSESSIVE) && !headNounAfterNoun)) {
                    clearHead();
                    return;
                }
            } else if (c == '7' && SubClassOf(context, r) != '0') {
                if (r < head) {
                    clearHead();
                    return;
                }
                continue;
            }
        }
        if (c == '-' && w.sourceText != nullptr && w.sourceText[0] == ',' && (w.flags3 & 0x100)) {
            head = -1;
            continue;
        }
        if (head >= 0) {
            const bool verbalHead = IsVerbalNoun(context, head);
            // w.prev == head limits this to a name directly behind the noun; with adjectives
            // between them the mark stays.
            if ((c == 'A' || c == 'B') && w.prev == head && (r < head || verbalHead)) clearHead();
            else if ((c == '6' || c == '7' || c == '3') && verbalHead) clearHead();
            else if (c == 'C' && r < head) clearHead();
        }
        return;
    }
}

int YearAsName(EngineContext& context, int word, int previousWord, int nextWord, int testOnly) {
    if (!IsRecordIndex(word)) return 0;
    WordRecord& w = context.words[word];
    const char* digits = w.sourceText;
    if (digits == nullptr || w.formLength != 4) return 0;
    int year = 0;
    for (int i = 0; i < 4; ++i) {
        if (!IsDigitChar(static_cast<unsigned char>(digits[i]))) return 0;
        // Builds the number digit by digit: "2010" goes 2, 20, 201, 2010.
        year = year * 10 + (digits[i] - '0');
    }
    // Both ends are included: 1801 and 2029 pass, 1800 and 2030 do not.
    if (year < 1801 || year > 2029) return 0;
    // A test stops here, before the neighbours are looked at, so a 1 does not promise that the
    // full call would make the change.
    if (testOnly) return 1;

    if (!IsSentenceWord(context, previousWord) || !IsSentenceWord(context, nextWord)) return 0;
    const char pc = ClassOf(context, previousWord);
    const char ps = SubClassOf(context, previousWord);
    const uint32_t pf = Flags(context, previousWord);
    const bool before = pc == '6' || (pc == '7' && ps != '0') || (pc == '5' && ps <= '3') ||
                        (IsNounLikeWord(context, previousWord) && (pf & WF_POSSESSIVE)) ||
                        (pc == '3' && !(pf & WF_READING));
    const char nc = ClassOf(context, nextWord);
    if (!before || (nc != '1' && nc != '3')) return 0;
    // The year reads as a name: it takes the dictionary data of one and keeps its digits.
    if (ChainInsertWord(context, word, "Ali", 0, 0) == 0) return 0;
    // The digits pointer was taken before the insertion and is put back after it, so that the year
    // is shown and not the name whose data it borrows.
    w.sourceText = digits;
    w.currentText = digits;
    w.formLength = 4;
    return 1;
}

bool InfinitiveToEntry(EngineContext& context, EntryTexts* entry) {
    EntryTexts first;
    if (entry == nullptr || !LookUpWord(context, "to", 2, &first)) return false;
    *entry = first;
    const char* features = nullptr;
    DecodeFeatureRef(context, first.code, &features);
    // Feature 4 of '1' marks the entry to be passed over. If the next one is not another "to", the
    // first stays in *entry and the result is still true.
    if (FeatureChar(features, 4) != '1') return true;
    // This "to" is not the one wanted before a verb: take its next homograph.
    EntryTexts next;
    if (ReadEntry(context, first.next, next) &&
        CompareFolded(first.headword, next.headword, std::strlen(first.headword) + 1) == 0)
        *entry = next;
    return true;
}

// The result says that feature 13 of the word calls for a "to". It is also 1 when no record was
// inserted or when the inserted one already has the wanted code.
int InsertToBefore(EngineContext& context, int word) {
    if (Feature(context, word, 13) != '2') return 0;
    const int r = ChainInsertWord(context, context.words[word].prev, "to", 1, 0);
    EntryTexts to;
    if (r == 0 || !InfinitiveToEntry(context, &to) || to.code == context.words[r].code) return 1;
    WordRecord& rec = context.words[r];
    rec.currentText = to.translation;
    rec.code = to.code;
    DecodeFeatureRef(context, to.code, &rec.features);
    // Done after the text, code and features are replaced, so that the form is selected for the
    // new entry.
    rec.formLength = uint8_t(SelectTranslationForm(context, r, 0));
    rec.grammarRecord = nullptr;
    return 1;
}

// Looks at the last word alone, after trailing blanks. The four demonstratives match as
// beginnings, so "that's" counts too, while "such" must be the whole word and "suchlike" gives 0.
int EndsWithDemonstrative(const char* text) {
    if (text == nullptr) return 0;
    const char* end = text + std::strlen(text);
    while (end > text && end[-1] == ' ') --end;
    const char* begin = end;
    while (begin > text && begin[-1] != ' ') --begin;
    // Each word it looks for begins with 't' or 's'.
    if (begin == end || ((begin[0] | 0x20) != 't' && (begin[0] | 0x20) != 's')) return 0;
    for (const char* prefix : {"this", "that", "those", "these"})
        if (size_t(end - begin) >= std::strlen(prefix) && StartsWithNoCase(begin, prefix)) return 1;
    return end - begin == 4 && StartsWithNoCase(begin, "such");
}

// The tracing functions do nothing, so the rules that call them give the same result without them.
// The two below return fixed answers: no for a disabled rule, and the caller's default for a
// switch.
void TraceRule(const char*, int, int, const EngineContext&, int) {}
void TraceNote(const char*) {}
int DisabledRule(const EngineContext&, int, int) {
    return 0;
}
int RuleSwitch(const char*, int defaultValue) {
    return defaultValue;
}

// A pronoun joined to "is", "are" or "am" ("she is"), read from its headword.
bool EndsWithPresentCopula(const char* source) {
    if (source == nullptr) return false;
    const std::size_t n = std::strlen(source);
    // The blank is part of each ending, so "this" does not pass as " is". For "she is", n is 6 and
    // k is 3, and the comparison starts at offset 3.
    for (const char* copula : {" is", " are", " am"}) {
        const std::size_t k = std::strlen(copula);
        // n > k asks for at least one character before the blank, so the ending on its own is
        // refused.
        if (n > k && strcasecmp(source + n - k, copula) == 0) return true;
    }
    return false;
}

}  // namespace engine

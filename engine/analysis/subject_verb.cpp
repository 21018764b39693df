#include "analysis/subject_verb.h"

#include <strings.h>

#include "analysis/rule_words.h"
#include "common/string_helpers.h"
#include "lexicon/codes.h"
#include "lexicon/noun_agreement.h"
#include "lexicon/senses.h"

namespace engine {

namespace {

bool Punctuation(const RuleWords& w, int r) {
    return w.Is(r, '-') && IsPunctuationChar(static_cast<unsigned char>(w.Source(r)[0]));
}

// A word that opens a clause before its subject: a conjunction ("when",
// "because"), a question or relative word, or a comma.
bool ClauseOpener(const RuleWords& w, int r) { return w.Is(r, '8') || w.Is(r, 'D') || Punctuation(w, r); }

struct Subject {
    int noun = 0;              // the last noun of the phrase, which the verb follows
    bool determined = false;   // an article, a determiner or an owner before it
};

// The noun phrase that ends right before F and opens its clause: nouns, names,
// adjectives, numbers, determiners and owners, and the phrases of a
// preposition after one of its nouns ("Shares of the company"). 0 when a verb,
// an auxiliary or a pronoun comes first.
Subject SubjectBefore(const RuleWords& w, int F) {
    Subject s;
    const int B = w.Prev(F);
    const bool noun = w.Is(B, '1') || w.Is(B, 'A') || w.Is(B, 'B') || w.Is(B, 'C');
    if (!noun || w.Possessive(B) || w.Member(B)) return {};
    s.noun = B;
    bool afterPreposition = false;
    for (int r = w.Prev(B), k = 0; k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (w.IsHead(r) || ClauseOpener(w, r)) return afterPreposition ? Subject{} : s;
        if (w.Member(r)) return {};
        afterPreposition = false;
        // An adverb that opens the clause ("When the price rose", "Yesterday
        // prices fell") stands before the subject.
        if (w.Is(r, '4') && (w.IsHead(w.Prev(r)) || ClauseOpener(w, w.Prev(r)))) return s;
        if (w.Is(r, '6') || (w.Is(r, '7') && w.Sub(r) != '0')) {
            // A quantifier ("all", "some", "no") leaves a bare phrase the name
            // of a thing ("All text files").
            if (!w.Is(r, '6', '6')) s.determined = true;
        } else if (w.Is(r, '5') && !w.Sub5Or6(r)) {
            // The phrase of a preposition hangs on a noun before it.
            afterPreposition = true;
        } else if (!(w.Is(r, '1') || w.Is(r, 'A') || w.Is(r, 'B') || w.Is(r, 'C') || w.Is(r, '3') ||
                     w.Is(r, 'E'))) {
            return {};
        }
    }
    return {};
}

// What follows the group ends the clause or leads an adjunct: the end,
// punctuation, a preposition other than "of", an adverb or a number.
bool AdjunctOrEnd(const RuleWords& w, int A, bool* end) {
    *end = w.IsEnd(A) || Punctuation(w, A);
    if (*end) return true;
    if (w.Find(A, '5') && !w.Sub5Or6(A) && strcasecmp(w.Source(A), "of") != 0) return true;
    return w.Find(A, '4') || w.Find(A, 'E') || (w.Is(A, '-') && (w.Flags(A) & WF_NUMBER));
}

// A verb or an auxiliary of the clause after the group, which would be the
// clause's verb in its place; a verb after "to" is an infinitive ("The
// government plans to build"), no clause's verb.
bool VerbLater(const RuleWords& w, int A) {
    for (int r = A, k = 0; !w.IsEnd(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (ClauseOpener(w, r) || w.Sub5Or6(r)) return false;
        if (w.Member(r) || !(w.Is(r, '2') || w.Is(r, '9')) || strcasecmp(w.Source(r), "to") == 0) continue;
        const int before = w.Prev(r);
        if (w.Is(r, '2') && w.Valid(before) && strcasecmp(w.Source(before), "to") == 0) continue;
        // The object of a preposition is no verb ("in May").
        if (w.Is(before, '5') && !w.Sub5Or6(before) && strcasecmp(w.Source(before), "to") != 0) continue;
        return true;
    }
    return false;
}

// An object opens at A: an article or a determiner, an owner, or a word with
// a noun reading ("taxes", also the "-s" form of "tax").
bool ObjectOpensAt(const RuleWords& w, int A) {
    if (w.IsEnd(A)) return false;
    if (!w.Member(A)) return w.Is(A, '6') || (w.Is(A, '7') && w.Sub(A) != '0') || w.Is(A, '1');
    int r = A;
    for (int n = 0, count = w.ReadingCount(A); n < count && w.Valid(r) && !w.IsEnd(r); ++n, r = w.Next(r))
        if (w.Cls(r) == '1') return true;
    return false;
}

bool SensesHoldPast(EngineContext& c, int verb) {
    return WordSelectSense(c, 0, verb, kCategoryFeatureBase + 5, '2', 0, 0, 0, 0, 0, 1) != 0;
}

bool PastFormOpensNextChunk(const EngineContext& c) { return NextChunkVerbForm(c) == '2'; }

// An auxiliary earlier in the clause ("is the largest sand desert"): the noun
// phrase before the group is its complement, and the clause has its verb.
bool AuxiliaryEarlier(const RuleWords& w, int F) {
    for (int r = w.Prev(F), k = 0; w.Valid(r) && !w.IsHead(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (ClauseOpener(w, r) || w.Sub5Or6(r)) return false;
        if (!w.Member(r) && w.Is(r, '9')) return true;
        if (w.Is(r, '2')) return false;
    }
    return false;
}

// The past form among the readings of the word that opens at A, and the
// record after its last reading; 0 when it has none.
int PastReadingOfWordAt(const RuleWords& w, int A, int* after) {
    int past = 0, r = A;
    for (int n = 0, count = w.ReadingCount(A); n < count && w.Valid(r) && !w.IsEnd(r); ++n, r = w.Next(r))
        if (w.Cls(r) == '2' && w.Feat(r, 5) == '2') past = r;
    *after = r;
    return past;
}

}  // namespace

bool ClauseVerbOpensAt(EngineContext& c, int A) {
    RuleWords w(c);
    int after = 0;
    if (!w.Valid(A) || w.IsEnd(A) || !PastReadingOfWordAt(w, A, &after)) return false;
    bool end = false;
    return AdjunctOrEnd(w, after, &end) && !VerbLater(w, after);
}

int VerbAfterSubject(EngineContext& c, int F, int L) {
    RuleWords w(c);
    int past = 0, third = 0, base = 0, noun = 0, adjective = 0;
    for (int r = F, k = 0; w.Valid(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (w.Cls(r) == '1') noun = r;
        if (w.Cls(r) == '3') adjective = r;
        if (w.Cls(r) == '2') {
            if (w.Feat(r, 5) == '2') past = r;
            if (w.Feat(r, 5) == '1' && w.Feat(r, 4) == '3') third = r;
            if (w.Feat(r, 5) == '1' && w.Feat(r, 4) == '4') base = r;
        }
        if (r == L) break;
    }
    if (!(noun || adjective) || !(past || third || base) || c.gapMode != 0) return 0;
    if (noun && w.Is(w.Prev(F), '1') && AuxiliaryEarlier(w, F)) return noun;
    const Subject s = SubjectBefore(w, F);
    if (!s.noun) return 0;
    const int A = w.Next(L);
    bool end = false;
    if (!AdjunctOrEnd(w, A, &end)) {
        // A past form that is also a noun, after a subject that an article or
        // an owner opens and before its object, is the clause's verb ("The
        // government cut taxes.", "The factory cut the output."), where two
        // nouns after "the" would make a compound the English does not write.
        if (!noun || !s.determined || !ObjectOpensAt(w, A) || VerbLater(w, w.Next(A))) return 0;
        if (past) return past;
        // A verb whose past is its base form ("cut", "put") holds the past as
        // a sense of the base's reading: the clause's verb takes it.
        if (base && SensesHoldPast(c, base)) {
            WordSelectSense(c, 0, base, kCategoryFeatureBase + 5, '2', 0, 0, 0, 0, 0, 0);
            return base;
        }
        return 0;
    }
    // A participle with the clause's verb after it is an adjective of the noun
    // before it ("The city carved into rock was declared"), as a noun reading
    // is a noun there.
    if (VerbLater(w, A)) return noun ? noun : (past ? adjective : 0);
    if (!noun) return 0;
    if (past) return past;
    // A present form right before a past form that opens the next chunk is a
    // noun the participle's phrase hangs on ("The value types supported by the
    // binding cannot be used"): two verbs do not stand side by side.
    if (w.IsEnd(A) && PastFormOpensNextChunk(c)) return noun;
    // A present form: a bare noun phrase at the end of its clause is as often
    // a name of a thing ("Data transfers").
    if (end && !s.determined) return 0;
    const char number = w.Is(s.noun, '1') ? NounNumber(c, s.noun) : '1';
    if (third && number == '1') return third;
    if (base && number != '1') return base;
    return 0;
}

}  // namespace engine

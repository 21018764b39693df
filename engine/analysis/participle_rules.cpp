/*
 * Walks the word records of one sentence in order and decides which participles stay verbs and
 * which are recoded as adjectives or verbal nouns. For a participle, the walk first looks at the
 * other readings of the same word, then runs numbered rules from 1 to 36, where an answer may go
 * on, jump ahead or settle the word. A word to be recoded has its code, features, length and
 * grammar link rewritten in place in the context. Later words are judged against those changed
 * records, so the order of the walk matters. The walk also remembers one earlier word for a rule
 * that needs it.
 */
#include "analysis/participle_rules.h"

#include "analysis/subject_verb.h"

#include <cstring>
#include <strings.h>

#include "analysis/finder_words.h"
#include "analysis/gerund_rules.h"
#include "analysis/previous_word_rules.h"
#include "analysis/verb_rule_predicates.h"
#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "lexicon/senses.h"
#include "common/chunk_modes.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

// GoOn passes to the next rule and Jump to a named one; the rest end the search. Retag is still
// checked by Decide against the record after W, while RetagNow is returned only where N is 0. Keep
// and Leave both end with W unchanged.
enum class Do { GoOn, Jump, Keep, Retag, RetagNow, Leave };

struct Outcome {
    Do what = Do::GoOn;
    int rule = 0;  // for Jump
};

constexpr Outcome kGoOn{};
constexpr Outcome kKeep{Do::Keep};
constexpr Outcome kRetag{Do::Retag};
constexpr Outcome kRetagNow{Do::RetagNow};
constexpr Outcome Jump(int rule) { return {Do::Jump, rule}; }

// Equal text, case included, is how the rules tell another reading of a word from a neighbouring
// word, since each reading has its own record in the chain.
bool SameSource(const RuleWords& w, int a, int b) { return std::strcmp(w.Source(a), w.Source(b)) == 0; }

// The remembered word of the walk: a word whose code names a span of records
// after it (code character 4) that a participle there may be read against.
struct Remembered {
    // Record 0 means nothing is remembered.
    int record = 0, span = 0;
};

// One word W with the neighbours the rules compare it with. Neighbours() has to run before Rule(),
// because it moves P and N off W's own other readings; until then they are simply the adjacent
// records.
class Participle {
public:
    Participle(EngineContext& context, int W, const Remembered& M) : w(context), c(context), W(W), M(M.record) {
        // This flag picks the outcome as well as the rules: RetagW makes a verbal noun of W when
        // it is set and an adjective when it is not.
        noun = w.Feat(W, 5) == '3';
        // The head and the end of the chain become 0, so a rule can test "no word here" with plain
        // !P or !N.
        P = w.IsHead(w.Prev(W)) ? 0 : w.Prev(W);
        N = w.IsEnd(w.Next(W)) ? 0 : w.Next(W);
    }

    // Step 3: the readings of one word around W. False when W is settled.
    bool Neighbours();
    Outcome Rule(int k);
    void RetagW();
    // A past form after "not" and a noun, with no auxiliary before them, is
    // the participle of what the noun is ("File not found" الملف غير موجود,
    // "Files not copied are kept" الملفات غير المنسوخة), not a verb the noun
    // does: English writes no such verb without its auxiliary.
    bool NotAfterItsNoun() const {
        // The caller uses this without Neighbours(), on a word of a single reading, so P is the
        // record directly before W.
        if (!P || !IsWord(w, P, '4') || !SameTextNoCase(w.Source(P), "not")) return false;
        const int before = w.Prev(P);
        // A named field the program fills in names a thing too ("$(NAME) not found").
        const bool field = w.Valid(before) && (c.words[before].flags3 & WF3_AS_WRITTEN) && !(w.Flags(before) & WF_NUMBER);
        // The word before "not" must be able to name a thing: a noun, something noun-like, a
        // field, or a word of several readings with a noun among them.
        if (!w.IsHead(before) && !w.NounLike(before) && !field && !(w.Member(before) && w.Find(before, '1', -1, 0, 1)))
            return false;
        // The search goes back to the head, not just one word, because in a question the auxiliary
        // stands before the noun, as in "Has the file not arrived". The count bounds the walk.
        for (int r = before, n = 0; !w.IsHead(r) && n < kWordRecordCount; r = w.Prev(r), ++n)
            if (w.Is(r, '9') || w.Is(r, '8')) return false;
        return true;
    }
    // IsParticiple rejects a record with this flag, so a marked word is not decided a second time.
    void Mark() { c.words[W].flags3 |= WF3_RETAGGED; }
    Outcome MarkRetag() {
        Mark();
        return kRetag;
    }

    RuleWords w;
    EngineContext& c;
    const int W;
    // Only the record number is needed here; the span is used by ApplyVerbRules to tell when to
    // forget the word.
    const int M;
    int P = 0, N = 0;
    bool noun = false;

private:
    // True for the record directly after the sentence head, so a rule that needs two words before
    // W tests !First(P) before it steps back again.
    bool First(int r) const { return r > 0 && w.Valid(r) && w.Prev(r) == c.sentenceHead; }
    // The test for r > 0 lets rules pass a missing P or N and get false instead of reading record
    // 0.
    bool Word(int r, char cls, char sub = 0) const { return r > 0 && IsWord(w, r, cls, sub); }
    bool Code(int r, char cls, char sub) const { return Word(r, cls, sub); }
    bool Before(int r) const { return r > 0 && w.Valid(r) && !w.IsEnd(r) && CanPrecedeNoun(c, r, 0) != 0; }
    bool BeforeOf(int r) const { return r > 0 && w.Valid(r) && CanPrecedeNoun(c, r, 1) != 0; }
    bool Opens(int r) const { return r > 0 && w.ModifierPhrase(r, 0); }
    bool AfterOpens(int r) const { return r > 0 && w.ModifierPhrase(r, 1); }
    // A word of several readings fills several records. Stepping back from FirstOf, or forward
    // from LastOf, leaves the whole word instead of landing on another of its readings.
    int FirstOf(int r) const { return w.Member(r) ? FirstReadingOf(c, r) : r; }
    int LastOf(int r) const { return w.Member(r) ? LastReadingOf(c, r) : r; }
    bool SourceBegins(int r, char ch) const { return r > 0 && w.Source(r)[0] == ch; }
    bool Pronoun0(int r) const { return Code(r, '7', '0'); }

    Outcome Rule10();
    Outcome Rule11();
    Outcome Rule14();
    Outcome Rule18();
    Outcome Rule19();
    Outcome Rule22();
    Outcome Rule24();
    Outcome Rule27();
    Outcome Rule32();
    Outcome Rule34();
};

// Settles W at once when the reading beside it already is what W would become: an adjective before
// it, or a noun after it when W would be a verbal noun. W is then only marked, and Decide stops
// without running a rule.
bool Participle::Neighbours() {
    if (w.ReadingCount(W) <= 1) return true;
    if (P) {
        if (SameSource(w, P, W) && w.Is(P, '3') && !noun) {
            Mark();
            return false;
        }
        // Another reading of the same word is no word before it: the one
        // before the group is, or none when the group opens the sentence.
        if (SameSource(w, P, W)) P = First(P) || w.IsHead(w.Prev(P)) ? 0 : w.Prev(P);
    }
    if (N) {
        if (SameSource(w, N, W) && w.Is(N, '1') && noun) {
            Mark();
            // The noun reading stands in for W's verbal noun, so it gets the verb's code as its
            // grammar link, as RetagW does for a word it recodes itself. Feature 0 '1' goes
            // without the link.
            if (w.Feat(W, 0) != '1') {
                c.words[N].grammarRecord = reinterpret_cast<const uint8_t*>(c.words[W].code);
                c.words[N].flags3 |= WF3_RETAGGED;
            }
            return false;
        }
        // N now names the following word, or 0 if W's other reading was the last record.
        if (SameSource(w, N, W)) N = w.IsEnd(w.Next(N)) ? 0 : w.Next(N);
    }
    return true;
}

// Rule() calls this only with a P whose context suits a noun. The answer is retag unless something
// after W shows it still acting as a verb.
Outcome Participle::Rule10() {
    if (N) {
        const bool verbP = w.Is(P, '2');
        // Together with the tests below, a class '7' word after W keeps the verb except in two
        // cases: P is of class '5', or P is a verb with '6' in feature 1 or 9 and no '5' follows
        // N.
        if (verbP && w.Feat(P, 1) != '6' && w.Feat(P, 9) != '6' && w.Is(N, '7')) return kKeep;
        if (w.Is(P, 'E') && !noun && Opens(N)) return kKeep;
        if (w.Is(N, '7') && !verbP && !w.Is(P, '5')) return kKeep;
        if (w.Is(N, '7') && verbP && w.Is(w.Next(N), '5')) return kKeep;
        if (ModifierFrameTest(c, 0, W, 0, P)) return kKeep;
    }
    if (noun && w.Is(P, '6') && w.Feat(P, 2) == '1' && Word(w.Prev(P), '9')) {
        // This changes P, not W: its sense is chosen anew even though W itself is kept.
        WordSelectSense(c, 1, P, 0, 0, 0, 0, 0, 0, 0, 0);
        return kKeep;
    }
    return kRetag;
}

// Judges W mainly by what follows it. With nothing after or before W the answer depends on the gap
// mode: rule 17 inside a gap, an immediate retag otherwise.
Outcome Participle::Rule11() {
    if (N) {
        if (w.Is(N, '9') && w.Sub(N) != '4') {
            if (Pronoun0(P)) return kKeep;
            if (noun) {
                if (!P || !w.Is(P, '9')) return kRetag;
            } else {
                const char* s = w.Source(N);
                // "to ", with its space, is compared over three characters, so "to go" matches and
                // "today" does not ("tod"). "to", "no" and "not to" have to match whole.
                const bool toOrThat = strcasecmp(s, "to") == 0 || strcasecmp(s, "no") == 0 ||
                                      strcasecmp(s, "not to") == 0 || strncasecmp(s, "to ", 3) == 0 ||
                                      strncasecmp(s, "that ", 5) == 0;
                if (w.Feat(N, 4) != '5' && !toOrThat &&
                    (!P || (!w.Is(P, '9') && !(w.Is(P, 'D') && w.Feat(P, 2) == '0')))) {
                    // W stays a verb if the word cannot be put in. On success N is read again
                    // below, and a text whose first two letters are "to" leaves WF_NOUN_GROUP
                    // unset.
                    if (!InsertItOrWho(c, W, P, N)) return kKeep;
                    if (strncasecmp(w.Source(N), "to", 2) != 0) c.words[W].flags |= WF_NOUN_GROUP;
                    return kRetag;
                }
            }
        }
        // First in the gap of a perfect's question ("Have you eaten lunch?",
        // "Has the child | eaten lunch?"): the question word gives it its
        // tense, and the noun after it is its object.
        if (!P && c.gapMode == 255 && c.tenseWord != 0 && w.Feat(c.tenseWord, 5) == '2') return kKeep;
        // Jumping to 17 passes over rules 12 to 16, which all test the word before W, and here
        // there is none.
        if (!P && w.ReadingCount(W) == 0) {
            const bool groupVerbOrAdjective = (w.Is(N, '2') || w.Is(N, '3')) && w.Member(N);
            if (w.Is(N, '1') || groupVerbOrAdjective || (w.Is(N, '-') && SourceBegins(N, ',')) ||
                (!noun && w.Is(N, '2') && w.Feat(N, 11) == '1'))
                return kRetag;
            return Jump(17);
        }
        return kGoOn;
    }
    // There is no word after W at this point.
    if (!P) return c.gapMode ? Jump(17) : kRetagNow;
    return kGoOn;
}

// W is joined by "and" or "or" to an earlier word Q and takes over its role if Q already is an
// adjective or a noun of the fitting kind. P may not be first, since Q has to exist.
Outcome Participle::Rule14() {
    if (!P || !w.Sub5Or6(P) || First(P)) return kGoOn;
    const int Q = w.Prev(P);
    if (w.IsHead(Q)) return kGoOn;
    if (noun) {
        const int QF = FirstOf(Q);
        // A comma before the conjunction is looked through: in "swimming, and running" Q is the
        // comma and the word tested is "swimming". A noun with several readings counts only if its
        // first reading passes BeforeOf or opens the sentence.
        if ((Code(Q, '1', '6') && (!w.Member(Q) || BeforeOf(QF) || First(QF))) ||
            (w.Is(Q, '-') && SourceBegins(Q, ',') && Code(w.Prev(Q), '1', '6')))
            return kRetag;
    }
    const int before = w.Prev(Q);
    // In "a clean and painted wall" Q is "clean", the article stands before it and N is "wall", so
    // "painted" becomes an adjective too. An article or a '7' as N would start a new noun phrase,
    // which could be W's object, so that case goes on.
    if (w.Is(Q, '3') && w.Sub(Q) != 'F' &&
        (Word(before, '6') || (Word(before, '5') && w.Sub(before) < '5') || Code(before, '7', '1')) &&
        (!N || (!w.Is(N, '7') && !w.Is(N, '6'))))
        return kRetag;
    return kGoOn;
}

// Once the test on P is passed, this rule always settles W; rule 19 is reached only when it fails.
// A possessive, an adjective of a single reading or a suitable class '9' word before W speaks for
// an adjective, and the checks below pick out the followers that still need a verb.
Outcome Participle::Rule18() {
    if (noun) return Jump(19);
    const bool classNine = w.Is(P, '9') && !w.Find(P, '9', 2, '2', 1) && w.Sub(P) != '5';
    if (!((w.NounLike(P) && w.Possessive(P)) || (w.Is(P, '3') && w.ReadingCount(P) == 0) ||
          (w.Feat(W, 5) == '2' && classNine)))
        return Jump(19);
    const int before = w.Prev(P);
    // With this kind of adjective before it, W stays a verb if a class '8' word follows or if N
    // opens a phrase of its own.
    if (w.Is(P, '3') && ((w.Sub(P) == 'F' && !Word(before, '2')) || w.Feat(P, 4) == '1')) {
        if (w.Is(N, '8') ||
            (N && Opens(N) && (w.Feat(P, 4) != '1' || !Word(before, '6') || !w.Is(w.Next(W), '3'))))
            return kKeep;
    }
    if (w.Sub(P) == 'X' && N && w.Find(N, '2', 3, '1')) return kKeep;
    if (w.Sub(P) == 'F') {
        if (!N) return kRetag;
        if (Code(N, '9', '4')) return kKeep;
    }
    if (N && w.Is(P, '3') && w.Sub(P) != 'F') {
        if (w.Is(N, 'D')) return kKeep;
        if (!w.Member(P) && Code(before, '6', '8') && w.Is(N, '7')) return kKeep;
    }
    return kRetag;
}

// Handles an adjective P with feature 4 '1' or sub 'F'. The usual answer is retag; only a P with
// several readings and a 'D' in the record before it needs the closer look below.
Outcome Participle::Rule19() {
    if (!(w.Is(P, '3') && (w.Feat(P, 4) == '1' || w.Sub(P) == 'F'))) return kGoOn;
    if (N && NounKindRule(c, N, '1')) return kGoOn;
    if (w.ReadingCount(P) < 2 || !Word(w.Prev(P), 'D')) return kRetag;
    // Prev(P) may still be a reading of P's own word, so the search for a noun in front starts
    // from the first reading.
    const int beforeFirst = w.Prev(FirstReadingOf(c, P));
    if (w.IsHead(beforeFirst) || !w.Find(beforeFirst, '1', -1, 0, 1)) {
        if (!N) return kRetag;
        if (w.Is(N, '-')) return (w.Flags(N) & WF_NUMBER) ? kGoOn : kRetag;
        if (w.Is(N, '6') || w.Is(N, '7') || w.Is(N, 'E')) return kGoOn;
        return kRetag;
    }
    if (N) {
        const int L = LastOf(N);
        const int after = w.Next(L);
        // N's word ends in a noun and a class '9' word other than sub '4' follows, so N can be the
        // subject there and W its description. The walk back passes over articles, nouns and other
        // adjectives; reaching the head or another class retags.
        if (w.Is(L, '1') && w.Is(after, '9') && w.Sub(after) != '4') {
            int x = w.Prev(w.Prev(P));
            for (int steps = 0; steps < kWordRecordCount; ++steps) {
                if (w.IsHead(x)) return kRetag;
                if (w.Is(x, '1') || w.Is(x, '6') || (w.Is(x, '3') && w.Source(x) != w.Source(P))) {
                    x = w.Prev(FirstOf(x));
                    continue;
                }
                if (w.Is(x, '3')) break;  // P's own text: the rules go on
                return kRetag;
            }
        }
    }
    return kGoOn;
}

// Handles a one-character mark before W. Rule 20 has sent a missing N to rule 23, so N is a real
// record here.
Outcome Participle::Rule22() {
    if (!w.Is(P, '-') || c.words[P].formLength != 1 || First(P)) return kGoOn;
    const int before = w.Prev(P);
    const bool commaAfterAdjective = w.Source(P)[0] == ',' && Word(before, '3');
    if (!commaAfterAdjective) {
        if (!BeforeOf(P) || Code(N, '3', 'F') || w.Is(N, '6') || w.Is(N, '7')) return Jump(23);
        return kRetag;
    }
    // In "a quiet, painted room" P is the comma, "quiet" stands before it and N is "room", so
    // "painted" is one more adjective of the list. Another comma or an "and" as N also continues
    // the list.
    const char* text = c.words[N].currentText;
    if (!(text && text[0] == ',') && !w.Find(N, '1', -1, 0, 1) && !w.Sub5Or6(N)) return Jump(23);
    return kRetag;
}

// Asks whether W describes the noun after it or takes it as an object. N may also be a verb
// reading of a word with several readings, since that word can turn out to be a noun.
Outcome Participle::Rule24() {
    if (!(w.Is(N, '1') || (w.Is(N, '2') && w.Member(N)))) return kGoOn;
    const bool commaAfterAdjective = SourceBegins(P, ',') && Word(w.Prev(P), '3');
    // In "the men painted walls" P is a plain noun without the possessive or reading flag, so the
    // rule goes on instead of making "painted" describe "walls".
    if (!(!HasAgreeingVerbBefore(c, W, P) || commaAfterAdjective) || Pronoun0(P) ||
        !(noun || !w.NounLike(P) || (w.Flags(P) & (WF_POSSESSIVE | WF_READING))))
        return kGoOn;
    const int L = LastOf(N);
    if ((w.Is(N, '1') && w.Feat(N, 7) == '1' && !Before(P)) || (SourceBegins(P, ',') && Code(w.Next(L), '9', '4')))
        return Jump(25);
    // When the noun after W is joined by "and" or "or" to a word with a suitable verb reading, the
    // tests below do not apply.
    if (noun && w.Is(N, '1') && w.Feat(N, 6) != '0') {
        const int prep = w.Next(L);
        if (w.Is(prep, '5') && (w.Sub(prep) == '6' || w.Sub(prep) == '5') && w.Find(w.Next(prep), '2', 3, '1'))
            return Jump(25);
    }
    // From here W is retagged unless a pattern below keeps it. A class '4' word with something
    // before it is looked through further down; any other P is judged directly.
    if (!w.Is(P, '4') || First(P)) {
        if (w.Is(P, 'D') && w.Feat(P, 2) != '1') return kKeep;
        if (noun) {
            const bool nounP = w.Is(P, '1') && w.Feat(P, 6) != '0';
            if (nounP && w.Is(N, '1') && w.Sub(N) != '6') return kKeep;
            if (!nounP && w.Sub(W) == '3' && w.Is(N, '2')) return kKeep;
        }
        return kRetag;
    }
    const int B = w.Prev(P);
    if (!First(B) && w.Sub5Or6(B)) {
        int x = w.Prev(B);
        // After "and" or "or", the class '4' words before it are skipped to find the verb. If that
        // is of sub '8', W carries on its construction and stays a verb.
        for (int steps = 0; !w.IsHead(x) && w.Is(x, '4') && steps < kWordRecordCount; ++steps) x = w.Prev(x);
        if (!w.IsHead(x) && Code(x, '2', '8')) return kKeep;
    } else if (noun && w.Is(B, '-') && SourceBegins(B, ',') && w.Sub(W) == '5' &&
               (w.Is(N, '1') || w.Is(N, '3') || w.Is(N, '6') || w.Is(N, 'E'))) {
        return kKeep;
    }
    return kRetag;
}

// Settles W after "is" or "are" by the class of the word that follows. If no earlier rule has
// answered, "painted" in "The door is painted" has no N and becomes an adjective.
Outcome Participle::Rule27() {
    if (noun || !w.Is(P, '9') || AfterOpens(W) || !(w.SourceIs(P, "is") || w.SourceIs(P, "are"))) return kGoOn;
    // Used when N is of sub '4': W is retagged only if a pronoun or a noun-like word stands before
    // "is" or "are".
    const auto sub4 = [this]() -> Outcome {
        const int before = w.Prev(FirstReadingOf(c, P));
        if (Pronoun0(before) || (!w.IsHead(w.Prev(P)) && w.NounLike(w.Prev(P)))) return MarkRetag();
        return kGoOn;
    };
    if (!N) return MarkRetag();
    const char n = w.Cls(N);
    // A class of zero goes on as well, because strchr also finds the null that ends the string.
    if (std::strchr("137ABCDE", n)) return kGoOn;
    if (n == '4') {
        const int after = w.Next(N);
        if (w.Is(after, '3') || w.Is(after, '4') || w.Is(after, 'D')) return w.Sub(N) == '4' ? sub4() : kGoOn;
        return w.Sub(N) == '4' ? sub4() : MarkRetag();
    }
    if (n == '9') return w.Sub(N) == '4' ? sub4() : MarkRetag();
    if (n == '5') {
        if (w.Sub(N) <= '4') return MarkRetag();
        // W is joined to what follows. In "is painted and tall" A is "tall", an adjective of one
        // reading, so W is an adjective beside it. With two readings, the one after A has to be a
        // noun.
        const int A = w.Next(N);
        if (w.Sub(N) == '7' || !w.Is(A, '3') || w.Sub(A) == 'F') return kGoOn;
        if (!w.Member(A) || (w.ReadingCount(A) == 2 && w.Is(w.Next(A), '1'))) return MarkRetag();
        return kGoOn;
    }
    return MarkRetag();
}

// Like rule 14 for a word joined by "and" or "or", but here T, the word before the conjunction,
// may have several readings, and these are weighed against each other.
Outcome Participle::Rule32() {
    if (!w.Sub5Or6(P)) return kGoOn;
    const int T = w.Prev(P);
    if (w.IsHead(T)) return kGoOn;
    if (!w.Member(T) || w.Is(N, '7')) {
        if (w.Is(T, '3') && w.Sub(T) != 'F') return kRetag;
        // N followed by a class '9' word is the subject of a new clause, so W describes N and is
        // not a verb with N as its object.
        if (w.Is(N, '1') && w.Sub(N) != '6' && !w.Member(N) && w.Is(w.Next(N), '9') && w.Sub(w.Next(N)) != '4')
            return kRetag;
        return kGoOn;
    }
    // The readings of T are walked backwards, keeping the first hit of each class, the one nearest
    // to W. Afterwards x is the record before the whole word, or the head if T opens the sentence.
    int nounR = 0, verbR = 0, adjR = 0, x = T;
    for (int n = 0, count = w.ReadingCount(T); n < count && !w.IsHead(x); ++n, x = w.Prev(x)) {
        if (w.Cls(x) == '1' && !nounR) nounR = x;
        if (w.Cls(x) == '2' && !verbR) verbR = x;
        if (w.Cls(x) == '3' && !adjR) adjR = x;
    }
    if (!w.IsHead(x)) {
        const bool punctuation = w.Is(N, '-') && IsPunctuationChar(static_cast<unsigned char>(w.Source(N)[0]));
        const bool frames = (adjR && Before(x)) || (w.Is(x, '4') && BeforeOf(x));
        const bool modifier = adjR && w.Sub(adjR) != 'E' && N && ((w.Is(N, '5') && w.Sub(N) < '5') || Opens(N));
        // This retags only if T's surroundings fit a noun phrase, N is no punctuation and no
        // phrase follows that would hang on W.
        if (!(punctuation || !frames || modifier)) return kRetag;
    }
    // T can be a noun or a verb, and its verb form differs from W's. A verb after N's word then
    // shows that N is a subject, so W describes it.
    if (N && nounR && verbR && w.Feat(verbR, 5) != w.Feat(W, 5)) {
        const int Y = w.Next(LastOf(N));
        if ((w.Is(Y, '9') && w.Sub(Y) != '4') || (w.Is(Y, '2') && !w.Member(Y))) return kRetag;
        return Jump(33);
    }
    if (noun && nounR && w.Sub(nounR) == '6' && !verbR) return kRetag;
    return kGoOn;
}

// Judges W by the set of readings P's word has. A branch that matches ends in retag or in a jump
// to rule 35, so the order of the branches decides when two could match.
Outcome Participle::Rule34() {
    if (!w.Member(P) || !N) return kGoOn;
    FinderGroup g = SplitGroup(w, FirstReadingOf(c, P));
    if (!g.first) return kGoOn;
    const int before = w.Prev(g.first);
    if (g.N && g.J && !g.V && !g.R && w.Sub(g.J) == 'F') {
        const int after = w.Next(N);
        if (w.Is(N, '1') && w.Sub(N) != '6' && !w.Member(N) &&
            (w.Is(after, '2') || (w.Is(after, '9') && w.Sub(after) != '4')))
            return kRetag;
        return Jump(35);
    }
    if (!noun && g.V && w.Feat(g.V, 3) != '0') return Word(before, '2') && w.Feat(before, 5) == '2' ? kRetag : Jump(35);
    if (noun && g.J && g.N && !g.V && Code(N, '3', 'E')) {
        const int y = w.Next(LastOf(N));
        if (w.Valid(y) && !w.IsEnd(y) && !w.Is(y, '1') && w.NounLike(y) && w.Is(w.Next(y), '6')) return kRetag;
        return Jump(35);
    }
    if (!noun && g.V && First(g.first) && w.Feat(g.V, 5) == '1' && w.Feat(g.V, 4) == '4' && w.Feat(g.V, 2) == '0' &&
        Form13ThreeOrFour(w, g.V)) {
        if ((w.Is(N, '5') && w.Sub(N) < '4') || w.Is(N, '8')) return kRetag;
        return Jump(35);
    }
    if (g.J && g.R && Word(before, '2') && w.Feat(before, 5) == '1') {
        if (w.Feat(before, 2) == '0' && w.Feat(before, 4) == '4' && First(before)) return kRetag;
        return Jump(35);
    }
    // From here on the noun reading among those of N is needed, because N may be another reading
    // of that word.
    const int R = w.Find(N, '1', -1, 0, 1);
    if (!noun && g.J && BeforeOf(g.first) && R && !(w.Is(N, '1') && w.Feat(N, 7) == '1')) {
        const int X = before;
        if (!First(g.first) && w.Is(X, '7') && w.Sub(X) != '0' && !First(X))
            return w.Find(w.Prev(X), '2', -1, 0, 1) ? kRetag : Jump(35);
        if (!g.V && w.Feat(R, 6) == '0') {
            const int lastN = LastOf(N);
            const int Y = w.Member(N) ? w.Next(lastN) : w.Next(R);
            if ((w.IsEnd(Y) || (w.Flags(W) & WF_HYPHEN_FIRST)) && (w.IsEnd(w.Next(lastN)) || w.Is(w.Next(lastN), '4')))
                return Jump(35);
            // The last test keeps out a class of zero, which strchr would match at the end of its
            // string.
            if (!w.IsEnd(Y) && !w.Member(Y) && std::strchr("13ABC", w.Cls(Y)) && w.Cls(Y)) return Jump(35);
            if (w.Member(Y)) {
                const FinderGroup y = SplitGroup(w, FirstReadingOf(c, Y));
                if (!y.V && !(y.K && y.J)) return Jump(35);
            }
            return kRetag;
        }
    }
    return kGoOn;
}

// Answers for one rule number. The numbers are a priority order: a later rule may rely on what
// earlier ones have excluded, so moving a rule or changing a jump target changes the preconditions
// of those after it.
Outcome Participle::Rule(int k) {
    switch (k) {
        case 1: return (c.words[W].flags2 & WF2_PREFIX_UN) ? kRetag : kGoOn;
        case 2: return noun && HavingParticipleRule(c, W) ? kKeep : kGoOn;
        case 3: return !noun && w.Is(P, '5') && w.Feat(P, 3) == '2' ? kKeep : kGoOn;
        case 4: return !noun && P && !N && First(P) && !Pronoun0(P) ? kRetagNow : kGoOn;
        case 5: return !noun && Code(P, '2', '8') ? kKeep : kGoOn;
        // Rules 7 and 8 need a word before W, so a verbal noun without one goes straight to rule
        // 9.
        case 6: return noun && !P ? Jump(9) : kGoOn;
        case 7: {
            if (!noun || AfterOpens(W) || !w.Sub5Or6(P)) return kGoOn;
            // In "Music and dancing" b is "Music", a noun of one reading that opens the sentence,
            // so "dancing" becomes a noun beside it.
            const int b = w.Prev(P);
            return w.Is(b, '1') && !w.Member(b) && First(b) ? kRetag : kGoOn;
        }
        case 8: {
            if (!noun || !P || Code(P, '2', '3')) return kGoOn;
            // The return value says whether the gerund rules reached a decision; retag then says
            // which one.
            int retag = 0;
            if (!GerundRulesAfterWord(c, W, P, N, N ? w.Cls(N) : 0, w.Cls(P), 1, &retag)) return kGoOn;
            return retag ? kRetag : kKeep;
        }
        case 9: {
            if (!noun) return kGoOn;
            if (First(W)) {
                // "she is | waiting": the cut after the pronoun's copula leaves the
                // progressive's verb first in its chunk; it stays a verb. So too
                // after the subject of a question's copula ("Is the boy | reading?").
                if (c.chunkAfterPronounCopula || (c.copulaQuestionGap && c.chunkContinuesSentence)) return kKeep;
                const char* code = w.Code(W);
                // The low bit of the sixth code character decides: '3' is 51, odd, and W stays a
                // verb; '2' is 50, even, and it is retagged. The length is tested first so that
                // the character exists.
                const bool odd = std::strlen(code) > 5 && (static_cast<unsigned char>(code[5]) & 1);
                return odd ? kKeep : kRetag;
            }
            if (!P) return Jump(11);
            return Code(P, '9', '4') ? kRetag : kGoOn;
        }
        case 10: return P && ParticipleNounContext(c, P, W) ? Rule10() : kGoOn;
        case 11: return Rule11();
        case 12: return P && w.Possessive(P) ? kRetag : kGoOn;
        case 13: {
            if (!P || N) return kGoOn;
            if (!((w.Is(P, '3') && w.ReadingCount(P) == 0) || (w.Is(P, '-') && (c.words[P].flags2 & WF2_SYMBOL))))
                return kGoOn;
            // W ends its chunk here, so the decision looks into the next one. A following chunk
            // whose code begins with '5' leaves W as it is; a missing code counts as no such
            // chunk.
            const char* next = c.nextChunkCode;
            return next != nullptr && next[0] == '5' ? Outcome{Do::Leave} : kRetagNow;
        }
        case 14: return Rule14();
        case 15: {
            if (!w.Is(P, '4') || First(P)) return kGoOn;
            // The class '4' word is looked through: in "a newly painted house" R is "a", which can
            // stand before a noun, so W is an adjective.
            const int R = w.Prev(P);
            if (Before(R) && (!w.Is(R, '3') || w.Sub(R) == 'F' || !AfterOpens(W))) return kRetag;
            if (!noun && N && Code(R, '8', 'F') && w.Find(N, '1')) return kRetag;
            return kGoOn;
        }
        case 16:
            return (w.Flags(W) & WF_HYPHEN_SECOND) && P && ((w.Flags(P) & WF_HYPHEN_FIRST) || w.Is(P, '4')) ? kRetag
                                                                                                           : kGoOn;
        case 17:
            if (!AfterOpens(W)) {
                if (!P) return Jump(27);
                if (noun && VerbFollowsNounRun(c, P, 1) && (!N || !w.SourceIs(N, "that"))) return kRetag;
            }
            // Without a word before it, W skips to rule 27. The rules from there to 35 do not
            // settle such a word, so it comes to rest in rule 36.
            return P ? kGoOn : Jump(27);
        case 18: return Rule18();
        case 19: return Rule19();
        // This keeps N = 0 away from rules 21 and 22, which read N's record directly.
        case 20: return N ? kGoOn : Jump(23);
        case 21:
            // A participle alone between two one-character marks, as in "(painted)", has no object
            // or subject there and is retagged.
            if ((w.Is(P, '-') && c.words[P].formLength == 1 && w.Is(N, '-') && c.words[N].formLength == 1) ||
                Code(N, '5', '4'))
                return kRetag;
            return kGoOn;
        case 22: return Rule22();
        case 23:
            // Only the mark is set and the search goes on, so W counts as handled even if a later
            // rule keeps it as a verb.
            if (noun && w.Is(P, 'D')) Mark();
            return kGoOn;
        case 24: return Rule24();
        case 25:
            if (N && w.Is(P, '3') && !w.Member(P) && ((w.Is(N, '1') && !w.Member(N)) || (w.Is(N, '2') && w.Member(N))))
                return MarkRetag();
            return kGoOn;
        case 26: {
            if (!noun || !w.Is(P, '1') || First(P)) return kGoOn;
            const int B = w.Prev(P);
            if (!AfterOpens(W) && w.Is(B, '5') && (w.Sub(B) == '2' || w.Sub(B) == '0') && !w.Find(w.Next(W), '1') &&
                !Code(N, '9', '4'))
                return MarkRetag();
            if (Code(B, '6', '8') && Word(w.Prev(B), '2') && !AfterOpens(W)) return MarkRetag();
            return kGoOn;
        }
        case 27: return Rule27();
        case 28:
            if (!noun && N && w.Is(P, '7') && w.Sub(P) != '1' && w.Find(N, '1') && Word(w.Prev(P), '2') &&
                w.Sub(w.Prev(P)) != '6')
                return kRetag;
            return kGoOn;
        case 29: {
            if (!noun || !P) return kGoOn;
            const int V = w.Find(P, '2', 5, '2', 1);
            if (!V || w.Sub(V) == '3') return kGoOn;
            const int F = w.ReadingCount(P) >= 2 ? FirstReadingOf(c, P) : P;
            const int B = w.Prev(F);
            if (!w.IsHead(B) && ((w.NounLike(B) && !Before(B)) || (w.Is(P, '2') && w.Sub(P) != '3' && F != P &&
                                                                    w.Is(F, '3') && w.ReadingCount(P) == 2)))
                return MarkRetag();
            return kGoOn;
        }
        case 30:
            // The one rule that uses the remembered word: it has to open the sentence or be able
            // to stand before a noun, with an adjective before W and a noun after it.
            if (!noun && M && P && N && !Opens(N) && w.Find(N, '1') && !w.Is(P, '9') && w.Find(P, '3', -1, 0, 1) &&
                !w.Find(P, '1', -1, 0, 1) && (First(M) || BeforeOf(M)))
                return MarkRetag();
            return kGoOn;
        case 31:
            if (noun) return kGoOn;
            if (!P) return Jump(33);
            return w.Is(P, '3') && AdjectiveAdverbGroupBefore(c, P) ? kRetag : kGoOn;
        case 32: return P ? Rule32() : kGoOn;
        case 33:
            if (!noun && w.Is(P, '3') && w.Member(P)) {
                const int first = FirstReadingOf(c, P);
                if (w.Is(first, '4') && w.Feat(first, 2) == '2') return kRetag;
            }
            return kGoOn;
        case 34: return Rule34();
        case 35:
            // With a word before W this rule always gives an answer, keeping the verb by default,
            // so rule 36 sees only a W without one.
            if (!P) return kGoOn;
            if (!noun && Code(P, '2', '3') && (w.Feat(P, 5) == '2' || w.Feat(P, 3) != '0')) return kRetag;
            if (noun && Code(P, '8', 'F')) return kRetag;
            return kKeep;
        case 36:
            // The last rule always answers, so the search does not run past 36.
            if (!N) return kKeep;
            if (!noun && w.Is(N, '-') && SourceBegins(N, '=')) return kRetag;
            if (!noun && c.sentenceHead == 0 && AdjectiveRunEndsInNoun(c, N)) return kRetag;
            return kKeep;
        default: return kGoOn;
    }
}

// Rewrites W's record. The old code, kind and features are read before they are replaced, and the
// grammar link is written last because the sense choices in between can change it.
void Participle::RetagW() {
    WordRecord& x = c.words[W];
    // A verbal noun keeps a link to its verb's code. An adjective has none unless a sense is
    // chosen below.
    const char* linked = noun ? x.code : nullptr;
    if (x.alternativesHead == 0 && c.inParagraph) ApplyPreferredSenses(c, noun ? '1' : '3', W);
    if (w.Sub(W) == '3' || w.Sub(W) == '5') {
        const int after = w.Next(W);
        if (w.Is(after, '2') && !w.Member(after)) {
            x.flags |= WF_NOUN_GROUP;
            RetagVerbsAsVerbalNouns(c, after);
        } else if (N) {
            // Only subs '3' and '5' get here, so both comparisons admit sub '3' alone.
            if ((w.Is(N, '5') && w.Sub(W) < '5') || (w.Is(N, '9') && w.Sub(W) < '4')) {
                WordSelectSense(c, 1, W, 0, 0, 0, 0, 0, 0, 0, 0);
                // The choice of sense may have replaced x.code, so the link has to be taken again.
                linked = x.code;
                if (w.Is(N, '9')) x.flags |= WF_NOUN_GROUP;
            } else if (w.Is(N, '6') || w.NounLike(N) || w.Is(N, '7')) {
                WordSelectSense(c, 1, W, 0, 0, 0, 0, 0, 0, 0, 0);
                linked = x.code;
            }
        }
    }
    // A verbal noun or adjective is written whole, not by a verb form's length.
    const std::size_t length = x.currentText ? std::strlen(x.currentText) : 0;
    // The length is held in one byte, so a text of 300 bytes is stored as 255.
    x.formLength = static_cast<uint8_t>(length < 255 ? length : 255);
    x.flags3 |= WF3_RETAGGED;
    char classChar;
    if (!noun) {
        const char kind = WordKindCode(c, W);
        if (w.Feat(W, 0) == '1') {
            x.code = c.builtInCodes.code3F;
            x.features = c.builtInCodes.feat12400000;
        } else {
            x.features = c.builtInCodes.feat22400000;
            // Before its noun a participle is an adjective after it in Arabic
            // (الباب المتأثر), whatever the verb's kind.
            const bool beforeNoun = w.Is(N, '1') || (w.Is(N, '3') && w.Is(w.Next(N), '1'));
            x.code = kind == '6' && !beforeNoun ? c.builtInCodes.code3F : c.builtInCodes.code3E;
        }
        classChar = '3';
    } else {
        const int after = w.Next(W);
        // This has to come before the code is replaced, while W still has its verb senses. It
        // looks for another sense when the present one has feature 9 '2' but a preposition stands
        // before W and a possible object after it; a preference naming the word is respected.
        if (x.alternativesHead == 0 && w.Feat(W, 9) == '2' && !PreferenceNamesWord(c, W, '1') && w.Is(P, '5') &&
            (w.Is(after, '6') || w.Is(after, 'E') || w.Is(after, '3') || w.Is(after, '7') || w.NounLike(N)))
            WordSelectSense(c, 0, W, kCategoryFeatureBase + 9, '1', '3', '4', '5', 0, 0, 0);
        // Read here because the next lines replace W's code and features.
        const bool plain = w.Feat(W, 2) == '1';
        x.code = c.builtInCodes.codeVerbalNoun;
        x.features = plain ? c.builtInCodes.featVerbalNoun1 : c.builtInCodes.featVerbalNoun2;
        classChar = '1';
    }
    // The alternative senses get the same class, so that a later choice among them does not bring
    // the verb back.
    RetagAlternativeVerbSenses(c, W, classChar);
    x.grammarRecord = reinterpret_cast<const uint8_t*>(linked);
}

// "those" before a participle of the kind that takes a subject, with no noun
// after it, reads "those who are".
void ThoseRule(EngineContext& c, RuleWords& w, int those) {
    // In "those waiting outside" Y is "waiting" and Z "outside", so the result reads "those who
    // are waiting outside". In "those waiting passengers" Z is a noun, "those" belongs to it, and
    // nothing is inserted.
    const int Y = w.Next(those);
    if (w.Possessive(Y) || !w.Find(Y, '2', 3, '1')) return;
    const int Z = w.Next(w.Member(Y) ? LastReadingOf(c, Y) : Y);
    if (w.Is(Z, '1')) return;
    const int who = ChainInsertWord(c, those, "those who", 0, 0);
    if (!who) return;
    // "are" is placed relative to the record just inserted, so the order of the two calls matters.
    // A result of 0 means no record was made, and the rule stops there.
    const int are = ChainInsertWord(c, who, "are", 1, 0);
    if (!are || w.Feat(are, 2) == '3') return;
    // The "are" wanted is the homograph of feature 2 '3'.
    EntryTexts found;
    if (!LookUpWord(c, "are", 3, &found)) return;
    EntryTexts next = found;
    // The entry first found is not examined, only up to two after it. A different headword means
    // the homographs are used up, and the inserted "are" then stays as it was.
    for (int tries = 0; tries < 2; ++tries) {
        EntryTexts after;
        if (!ReadEntry(c, next.next, after) || after.headword == nullptr ||
            std::strcmp(after.headword, found.headword) != 0)
            return;
        next = after;
        const char* features = nullptr;
        DecodeFeatureRef(c, next.code, &features);
        if (FeatureChar(features, 2) != '3') continue;
        WordRecord& r = c.words[are];
        r.sourceText = next.headword;
        r.currentText = next.translation;
        r.code = next.code;
        r.features = features;
        // The form is chosen last because the call gets only the record number and depends on the
        // fields just set.
        r.formLength = static_cast<uint8_t>(SelectTranslationForm(c, are, 0));
        return;
    }
}

// The past form r opens a label of the interface (no full stop or exclamation
// mark, the chunk opens its sentence, p is the head) and no word from n on is
// a verb of the label's own: before a noun it names the thing it describes
// ("Linked images" الصور المربوطة, "Modified files" الملفات المعدلة), where
// "Reached the end of the document" has no noun after its verb. Only a form
// written apart from the base ("-ed", "-en") and of a verb that takes an
// object: "Read error" and "Failed check" are no participle's thing.
bool OpensLabel(const RuleWords& w, int r, int p, int n) {
    // The cheap tests come first; the scan of the following words runs only for a text that can be
    // a label.
    if (!w.IsHead(p) || !w.c.sentenceStart || (w.c.analyseMode & (kAnalyseFullStop | kAnalyseExclamation))) return false;
    const char* source = w.Source(r);
    const std::size_t length = std::strlen(source);
    // Under four letters is refused, so "red" does not pass for an "-ed" form while "used" does.
    // The length test also keeps source + length - 2 inside the text.
    if (length < 4 || (strcasecmp(source + length - 2, "ed") != 0 && strcasecmp(source + length - 2, "en") != 0) ||
        w.Feat(r, 9) == '2')
        return false;
    // A word that is a verb in its only reading rules the label out; one with several readings may
    // be a noun and is let through. With n at the end of the chain there is nothing to scan.
    for (int r = n, k = 0; !w.IsEnd(r) && k < kWordRecordCount; r = w.Next(r), ++k)
        if (w.Cls(r) == '2' && !w.Member(r)) return false;
    return true;
}

// A verb's past or base form that is also its participle ("used", "painted",
// "cut") after an article, a possessive or a number and before a noun is the
// participle: "a used car" has no verb in it.
bool PastBeforeItsNoun(const RuleWords& w, int r) {
    // Only the values '1' and '2' of this feature are accepted.
    const char set = w.Feat(r, 5);
    // The "-s" form (feature 4 '3') is never a participle.
    if (!w.Is(r, '2') || (set != '1' && set != '2') || w.Feat(r, 4) == '3' || w.Feat(r, 11) == '1') return false;
    // A word of several readings stands in the chain once a reading.
    int p = w.Prev(r), n = w.Next(r);
    // Both loops leave W's own readings behind, so p and n are the real neighbouring words.
    for (int k = 0; w.Member(p) && SameSource(w, p, r) && k < kWordRecordCount; ++k) p = w.Prev(p);
    for (int k = 0; w.Member(n) && SameSource(w, n, r) && k < kWordRecordCount; ++k) n = w.Next(n);
    // A pronoun of sub '0' does not count: in "They painted walls" the word before is the subject
    // and "painted" its verb.
    const bool before = w.CodeBegins(p, "67") || w.CodeBegins(p, "68") || w.Is(p, 'E') ||
                        (w.Is(p, '7') && w.Sub(p) != '0');
    // The noun may be a word of several readings ("the printed copy").
    const auto noun = [&w](int x) { return w.Is(x, '1') || (w.Member(x) && w.Find(x, '1')); };
    // A word that is a noun too, before a past form that can be the
    // clause's verb, is that verb's subject ("The cost rose sharply.").
    if (w.Member(r) && (w.Find(r, '1') || w.Find(r, '1', -1, 0, 1)) && ClauseVerbOpensAt(w.c, n)) return false;
    // One adjective may stand between: in "a used red car" n is "red" and the word after it,
    // "car", is the noun.
    const bool nounAfter = noun(n) || (w.Is(n, '3') && noun(w.Next(n)));
    // A label of the one participle names a state too ("Rounded", "Modified").
    return (nounAfter && (before || OpensLabel(w, r, p, n))) || (w.IsEnd(n) && OpensLabel(w, r, p, n));
}

// Feature 11 '1' on a verb makes it a participle here. The two flags exclude records that are
// already settled or marked otherwise.
bool IsParticiple(const RuleWords& w, int r) {
    const WordRecord& x = w.c.words[r];
    return w.Cls(r) == '2' && w.Feat(r, 11) == '1' && !(x.flags2 & WF2_SUB8_MARK) && !(x.flags3 & WF3_RETAGGED);
}

// Runs the rules for one participle and carries out the answer. Nothing is rewritten by the rules'
// answer itself until the search has ended.
void Decide(EngineContext& c, int W, const Remembered& M) {
    Participle p(c, W, M);
    if (!p.Neighbours()) return;
    Outcome o = kGoOn;
    // Jumps lead only to higher numbers, so the search ends within 36 steps; the limit of 64 is a
    // backstop against a jump backwards.
    for (int k = 1, steps = 0; k <= 36 && steps < 64; ++steps) {
        o = p.Rule(k);
        if (o.what == Do::GoOn) {
            ++k;
            continue;
        }
        if (o.what == Do::Jump) {
            k = o.rule;
            continue;
        }
        break;
    }
    switch (o.what) {
        case Do::Retag:
            // Neighbours has moved N past one reading, so N with W's text is a further record of
            // the same word. If its feature 5 is '4', W is only marked and that record is left to
            // stand for it.
            if (p.N && SameSource(p.w, p.N, W) && p.w.Feat(p.N, 5) == '4') {
                p.Mark();
                return;
            }
            p.RetagW();
            return;
        case Do::RetagNow: p.RetagW(); return;
        default: return;  // keep, or left as it stands
    }
}

}  // namespace

// The entry point for a sentence. The checks on each word run from the most specific to the most
// general, and a word that one of them handles does not update the remembered word.
void ApplyVerbRules(EngineContext& c) {
    RuleWords w(c);
    Remembered M;
    for (int W = w.Next(c.sentenceHead), steps = 0; w.Valid(W) && !w.IsEnd(W) && steps < kWordRecordCount;
         W = w.Next(W), ++steps) {
        // There is no continue here: the newly chosen sense may be a participle, and the tests
        // below have to see it. Without a sense marked '4' the word is left alone.
        if (PastBeforeItsNoun(w, W) && FindSenseWithFeature(c, '4', W, 0)) SelectSenseWithFeature(c, '4', W, 0);
        // Such a word has one reading and its answer is certain, so it is recoded directly,
        // without the numbered rules.
        if (w.Is(W, '2') && !w.Member(W) && w.Feat(W, 5) == '2') {
            Participle p(c, W, M);
            if (p.NotAfterItsNoun()) {
                p.RetagW();
                continue;
            }
        }
        if (IsParticiple(w, W)) {
            Decide(c, W, M);
            continue;
        }
        if (w.Is(W, '3', 'F') && strcasecmp(w.Source(W), "those") == 0 && !w.IsEnd(w.Next(W))) {
            ThoseRule(c, w, W);
            continue;
        }
        const char* code = w.Code(W);
        // A code too short to have a fifth character neither sets nor clears the memory.
        if (std::strlen(code) < 5) continue;
        if (code[4] != '0') {
            M.record = W;
            // With '2' in record 10 the word is remembered with span 2: record 11 leaves it in
            // place, and record 12 clears it if its own fifth character is '0'. A character that
            // is no digit gives span 0.
            M.span = IsDigitChar(static_cast<unsigned char>(code[4])) ? code[4] - '0' : 0;
        } else if (M.record && W >= M.record + M.span) {
            M = {};
        }
    }
}

}  // namespace engine

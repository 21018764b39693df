// The sub-rules that the word rule pass calls for the visited word.
#include <cstring>

#include "lexicon/lookup.h"
#include "lexicon/noun_agreement.h"
#include "transfer/chain_words.h"
#include "transfer/word_rules.h"

namespace engine {
namespace {

using xfer::ChainWords;

// Returns the index of the new record, or 0 when nothing was inserted. The record takes its text
// from the context instead of the literal "that", so the pointer and the length must be set
// together.
int InsertThatText(ChainWords& w, int after) {
    const int r = w.Insert(after, "that");
    if (r) {
        WordRecord& t = w.W(r);
        t.flags3 |= WF3_THAT_TEXT;
        t.currentText = w.c.thatText;
        t.formLength = uint8_t(w.c.thatLength);
    }
    return r;
}

// Marks the word as inserted only after the replacement succeeded; on false the caller can still
// try its other readings.
bool BecomeInserted(ChainWords& w, int b, const char* word) {
    if (!w.Replace(b, word)) return false;
    w.W(b).flags2 |= WF2_INSERTED;
    return true;
}

}  // namespace

// Rewrites the run "68" "32" "68" '1' "68" "32", where b is the first "32". The whole run is
// checked before the first edit, so a near match leaves the chain untouched.
void TheMoreConstruction(EngineContext& c, int b) {
    ChainWords w(c);
    if (!w.CodeIs(b, "32")) return;  // every word comes here: the neighbours only for a comparative
    const int d = w.PrevWord(b), a = w.NextWord(b);
    const int n = w.NextWord(a);
    const int c1 = w.NextWord(n);
    const int c2 = w.NextWord(c1);
    if (!w.CodeIs(d, "68") || !w.CodeIs(a, "68") || !w.Is(n, '1') || !w.CodeIs(c1, "68") ||
        !w.CodeIs(c2, "32"))
        return;
    w.Insert(w.Prev(d), "whensoever");
    w.Insert(d, "was");
    // The first swap brings b next to n, which the second needs. With the insertions the first
    // half then reads: whensoever, d, was, a, n, b, whensoever.
    ChainSwapAdjacent(c, b, a);
    ChainSwapAdjacent(c, b, n);
    w.Insert(b, "whensoever");
    w.Replace(c1, "a");
    // The second half is optional. By now the first half is already rewritten, and both returns
    // below leave it that way.
    const int dd = w.NextWord(c2), e = w.NextWord(dd);
    if (!w.CodeIs(dd, "68") || !w.Is(e, '1')) return;
    const int g = w.NextWord(w.NextWord(e));
    const int afterG = w.NextWord(g);
    // The second half keeps its order when g is a premodifier or is followed by a '5' word with a
    // sub-class from '4' to '6'.
    if (g && ((w.Is(afterG, '5') && w.Sub(afterG) >= '4' && w.Sub(afterG) <= '6') || (w.Flags(g) & WF_PREMODIFIER)))
        return;
    // The word before c2 is c1, now "a", so this half ends as: a, was, dd, e, c2.
    w.Insert(w.Prev(c2), "was");
    ChainSwapAdjacent(c, c2, dd);
    ChainSwapAdjacent(c, c2, e);
}

namespace {

// The scan of the words after an "8F" word's next word for the sense its
// clause asks for: 1 or 2, 0 undecided, -1 given up.
int Class8FSenseByScan(ChainWords& w, int b, int n) {
    // These counts cover only the words before r while its own class is tested; r is added at the
    // end of each round.
    int six = 0, nouns = 0, lowPrepositions = 0, adverbs = 0, adjectives3X = 0, prepositions56 = 0;
    for (int r = n, k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        int s = 0;
        const char cls = w.Cls(r);
        const bool afterSub56 = w.Sub5Or6(w.PrevWord(r));
        // A symbol or a comma gives up the scan, while another '-' word is passed over.
        if (cls == '-' && ((w.Flags2(r) & WF2_SYMBOL) || w.Char(r) == ',')) {
            s = -1;
        } else if (cls == '1' || cls == 'A' || cls == 'B' || cls == 'C') {
            // One noun-like word and one low preposition may pass; the next noun-like word after
            // both gives up.
            if (nouns && lowPrepositions) s = -1;
        } else if (cls == '2') {
            // Every branch for a '2' word sets s, so the scan never goes beyond the first one.
            if (six && lowPrepositions && afterSub56) {
                s = -1;
            } else if (w.CodeIs(w.NextWord(r), "94")) {
                s = 2;
            } else {
                const char f5 = w.Feat(r, 5);
                const int p = w.Prev(r);
                if (f5 != '2' && f5 != '4') {
                    s = 2;
                } else if (w.Is(p, '4') && w.Prev(p) == b) {
                    // Here a single '4' word stands between b and the verb. The flag also keeps
                    // the caller from turning this 1 into a 2. For example, feature 5 of '4' gives
                    // 1 here but 2 in the branch below.
                    w.W(b).flags3 |= WF3_CLAUSE_VERB;
                    s = 1;
                } else {
                    s = f5 == '2' ? 1 : 2;
                }
            }
        } else if (cls == '9' && w.Sub(r) != '4') {
            // Once a noun has been counted, a '9' word decides nothing and the scan goes on. Code
            // "94" never enters this branch.
            if (!nouns && !(six && lowPrepositions && afterSub56)) {
                if (w.Feat(r, 4) == '2')
                    s = w.Feat(r, 2) == '3' ? 2 : 1;
                else if (w.Prev(r) == n && w.CodeIs(n, "70"))
                    s = 2;
                else
                    s = -1;
            }
        } else if (cls == 'D') {
            s = -1;
        }
        if (s != 0) return s;
        // Both tests are taken before r is counted, so that r cannot serve as its own earlier noun
        // or preposition.
        const bool pronoun70After = w.CodeIs(r, "70") && six && nouns && prepositions56;
        const bool sub56AfterNoun = w.Sub5Or6(r) && nouns;
        if (cls == '1' || cls == 'A' || cls == 'B' || cls == 'C') ++nouns;
        if (cls == '6') ++six;
        if (w.Preposition(r, '5')) ++lowPrepositions;
        if (cls == '4') ++adverbs;
        if (w.CodeIs(r, "3X")) ++adjectives3X;
        if (w.Sub5Or6(r)) ++prepositions56;
        // Too much has gathered before a verb for a choice, so the result is 0 and the caller
        // installs nothing.
        if ((six && lowPrepositions && adverbs) || pronoun70After || sub56AfterNoun) return 0;
        if (w.Is(w.NextWord(r), '5') && adjectives3X && six && lowPrepositions) return 0;
    }
    return 0;
}

}  // namespace

// Settles the sense from the next one or two words where they suffice, and scans the rest of the
// chunk only when they don't. With no next word, or a '5' word next, the current sense stays.
void ChooseClass8FSense(EngineContext& c, int b) {
    ChainWords w(c);
    const int n = w.NextWord(b);
    if (!n || w.Is(n, '5')) return;
    if (w.Is(n, '9')) {
        w.Install(b, 1);
        return;
    }
    const int x = w.NextWord(n);
    if (w.CodeIs(n, "70") && (w.Is(x, '2') || (w.Is(x, '4') && w.Is(w.NextWord(x), '2')))) {
        // e is the verb, found past an optional '4' word, and y is what follows it.
        const int e = w.Is(x, '4') ? w.NextWord(x) : x;
        const int y = w.NextWord(e);
        const bool modifier = w.CodeIs(y, "70") && StartsModifierPhrase(c, w.NextWord(y), 1);
        // An object counts only when yet another word follows it. So "70" '2' '1' gives sense 1 if
        // the noun ends the chunk, and sense 2 if a word comes after it, unless y already opens a
        // modifier phrase.
        const bool object = w.IsWord(y) && w.IsWord(w.Next(y)) && (w.NounLike(y) || w.Is(y, '6') || w.CodeIs(y, "71"));
        w.Install(b, modifier || object ? 2 : 1);
        return;
    }
    if (w.Is(n, '2')) {
        w.Install(b, 1);
        if (w.Feat(n, 5) == '2' || w.Feat(n, 5) == '4') w.W(b).flags3 |= WF3_CLAUSE_VERB;
        return;
    }
    if (!x) {
        // The "70" word ends the chunk, so the first character of the next chunk's code stands in
        // for the missing verb.
        if (w.CodeIs(n, "70") && c.nextChunkCode && c.nextChunkCode[0] == '2') w.Install(b, 2);
        return;
    }
    int s = Class8FSenseByScan(w, b, n);
    // A scan result of 1 becomes 2 when the nouns, '3' and '7' words before b lead back to a '2'
    // word. A set clause-verb flag skips this walk.
    if (s == 1 && !(w.Flags3(b) & WF3_CLAUSE_VERB)) {
        int r = w.Prev(b);
        for (int k = 0; (w.NounLike(r) || w.Is(r, '3') || w.Is(r, '7')) && k < kWordRecordCount; ++k) r = w.Prev(r);
        if (w.Is(r, '2')) s = 2;
    }
    // Both 0 and -1 leave the sense as it was.
    if (s == 1 || s == 2) w.Install(b, s);
}

// Looks for a "that" after "such" and a "91" word, and rewrites both ends of the pair. A "that"
// standing as the last word isn't found, because the loop also asks for a word after r.
void SuchThatConstruction(EngineContext& c, int b) {
    ChainWords w(c);
    if (!w.TextIs(b, "such") || !w.CodeIs(w.NextWord(b), "91")) return;
    int that = 0;
    for (int r = w.NextWord(w.NextWord(b)), k = 0; w.IsWord(r) && w.IsWord(w.Next(r)) && k < kWordRecordCount;
         r = w.Next(r), ++k) {
        // The unsigned cast makes codes above 127 compare greater than 'C', and '-' sorts below
        // '0', so both end the search. This test comes before the text test: a "that" coded "70"
        // or '9' ends it too.
        const auto cls = static_cast<unsigned char>(w.Cls(r));
        if ((cls == '5' && w.Sub(r) >= '5') || cls <= '0' || cls == '2' || cls == '9' || cls > 'C' ||
            w.CodeIs(r, "70"))
            return;
        if (w.TextIs(r, "that")) {
            that = r;
            break;
        }
    }
    // "that" changes only if "such" did, so a failed first replacement leaves the pair as it was.
    if (that && w.Replace(b, "this is how")) w.Replace(that, "where");
}

// Returns true only when a '2' word is reached over permitted words and the feature is then
// installed. Running out of words gives false.
bool ChoosePrepositionAsConjunction(EngineContext& c, int b) {
    ChainWords w(c);
    if (w.Inserted(b) || !w.InstallFeature(b, 3, '2', 0, true)) return false;
    int nouns = 0, six = 0;
    for (int r = w.NextWord(b), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        const char cls = w.Cls(r);
        if (cls == '1' && !w.CodeIs(r, "16")) {
            ++nouns;
        } else if (cls == '6') {
            // A second '6' word after a noun means a second noun phrase before any verb: '6' '1'
            // '6' fails, while '6' '6' '1' goes on.
            if (six && nouns) return false;
            ++six;
        } else if (cls == '3' || cls == '4' || cls == 'A' || cls == 'B' || cls == 'C' || w.Sub5Or6(r) ||
                   w.OwnerPronoun(r)) {
        } else if (w.CodeIs(r, "70")) {
            // A "70" word passes only in one of these subject forms, in either case; "him", for
            // instance, ends the scan with false.
            static const char* const kSubjects[] = {"he", "she", "they", "we", "i", "it"};
            bool subject = false;
            for (const char* p : kSubjects) subject = subject || w.TextIsNoCase(r, p);
            if (!subject) return false;
        } else if (cls == '9' && w.TextIs(r, "no") && w.Prev(r) == b) {
        } else if (cls == '2' && !w.Sub5Or6(w.PrevWord(r))) {
            return w.InstallFeature(b, 3, '2');
        } else {
            return false;
        }
    }
    return false;
}

void EntireRule(EngineContext& c, int b, int h, int f) {
    ChainWords w(c);
    if (!w.CodeIs(b, "3F") || !w.HasSubClassSense(b, '3')) return;
    // A word before b that already determines the noun selects sub-class '3', and no "a" is
    // considered.
    if (w.OwnerPronoun(h) || (w.Flags(h) & WF_PREMODIFIER) || (w.CodeIs(h, "3F") && w.TextBegins(h, "th"))) {
        w.InstallSubClass(b, '3');
        return;
    }
    if (!f) return;
    int r = f;
    for (int k = 0; w.PlainAdjective(r) && k < kWordRecordCount; ++k) r = w.Next(r);
    // Insert places its word after b, so "entire" '3' '1' becomes "entire" "a" '3' '1' when the
    // noun's feature 6 is '0'.
    if (w.Is(r, '1') && w.Feat(r, 6) == '0' && w.TextIs(b, "entire")) w.Insert(b, "a");
}

namespace {

// The walk back from h that lets "following" read as "after".
bool FollowingAfterClause(ChainWords& w, int h, int f) {
    // The kind of word after b decides how far the walk may go: with one of these, any '5' word
    // can be passed, otherwise only those Sub5Or6 accepts.
    const bool anyPreposition = w.Is(f, '6') || w.CodeIs(f, "3F") || w.Is(f, 'C') || w.Is(f, '3') ||
                                (w.Is(f, '1') && (w.Feat(f, 7) == '1' || w.Feat(f, 7) == '3'));
    for (int r = h, k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        const char cls = w.Cls(r);
        if (cls == '2') return true;
        // A comma, punctuation mark or digit counts as a clause boundary and answers true. A word
        // of unknown letters is walked over, and any other '-' word answers false.
        if (cls == '-') {
            const auto first = static_cast<unsigned char>(w.Char(r));
            if (first == ',' || IsPunctuationChar(first) || IsDigitChar(first)) return true;
            if (w.UnknownLetters(r)) continue;
            return false;
        }
        if (cls == '9') return w.Feat(r, 4) == '1';
        // strchr also finds the closing NUL of its string, so without the second test a record
        // with class 0 would be passed over as if listed.
        if (std::strchr("13467ABCE", cls) != nullptr && cls != 0) continue;
        if (cls == '5' && (w.Sub5Or6(r) || anyPreposition)) continue;
        return false;
    }
    return false;
}

// An "-ing" word whose headword reads first as a preposition ("following",
// "including", "regarding"): its text, NUL-ended, in word; false for any other.
bool PrepositionIngWord(ChainWords& w, int b, char (&word)[32]) {
    const std::string_view t = w.Text(b);
    // The limits keep 5 to 31 characters, which leaves room for the NUL. "king", with 4, is turned
    // away without a lookup.
    if (w.Is(b, '5') || t.size() < 5 || t.size() >= sizeof word || t.substr(t.size() - 3) != "ing") return false;
    std::memcpy(word, t.data(), t.size());
    word[t.size()] = '\0';
    char result[1000];
    const char* entry = nullptr;
    if (LookUpOneWord(w.c.mainImageBlock, word, result, sizeof result, 1, &entry, &w.c) != 0 || entry == nullptr)
        return false;
    EntryTexts texts;
    return ReadEntry(w.c, entry, texts) && texts.code != nullptr && texts.code[0] == '5';
}

}  // namespace

// Tries to replace b with its preposition reading, first by its direct neighbours and then by the
// wider context. A failed replacement falls through to the later tests.
void FollowingRule(EngineContext& c, int b, int h, int f) {
    ChainWords w(c);
    char word[32];
    const bool following = w.TextIs(b, "following");
    if (!PrepositionIngWord(w, b, word)) {
        // "following" of no preposition reading of its own reads as "after".
        if (!following) return;
        // Six bytes are the five letters and the closing NUL.
        std::memcpy(word, "after", 6);
    }
    // After a noun or a comma and before a noun phrase it opens a phrase of its
    // own ("a question regarding the price", "50 dollars, including tax");
    // "following" there is as often the verb ("the car following us"), and
    // keeps the walk below.
    const bool afterNoun = h && f && !following && (w.Is(h, '1') || w.CommaToken(h)) &&
                           (w.NounLike(f) || w.Is(f, '6') || w.Is(f, 'E') || w.OwnerPronoun(f));
    if (afterNoun && BecomeInserted(w, b, word)) return;
    if (h) {
        // With a word before b, any one of four neighbour patterns lets the rule go on; failing
        // those, b must be unable to precede a noun.
        const bool goOn = (w.Is(h, '2') && w.Feat(h, 5) == '2') ||
                          (w.PlainAdjective(h) && (w.PrevIs(h, '9') || w.PrevIs(h, '2'))) ||
                          (w.Inserted(h) && w.CodeIs(h, "67") && w.PrevIs(h, '2', 0, 5, '2')) ||
                          (f && w.Is(h, '1') && w.Is(b, '3') && w.NounLike(f)) || !CanPrecedeNoun(c, b, 1);
        if (!goOn) return;
    } else if (CanPrecedeNoun(c, b, 1)) {
        return;
    }
    bool after = false;
    // When a noun phrase seems to open after b, the place of b or the walk back from h decides.
    // Otherwise the pair h and f must match one of the patterns below.
    if (w.CodeIs(f, "71") || w.CodeIs(f, "72") || (w.Flags(w.NextWord(b)) & WF_PREMODIFIER) || w.Is(f, '3') ||
        w.Is(f, '6')) {
        after = (w.IsFirst(b) && c.sentenceHead == 0) ||
                (w.Is(h, '-') && !w.UnknownLetters(h) && (w.Flags(b) & WF_CAPITAL)) || w.PrevIs(b, '2') ||
                FollowingAfterClause(w, h, f);
    } else if (h && f) {
        after = (w.Is(f, '1') && w.Is(h, '2') && w.Feat(h, 5) == '2') ||
                (w.Is(h, '1') && (w.Is(f, 'E') || w.Is(f, '1'))) ||
                ((w.OneChar(f, '\'') || w.OneChar(f, '"')) && w.Is(h, '6') && w.Inserted(h)) ||
                (w.Is(h, '1') && w.Is(f, '8') && (w.Sub(f) == '1' || w.Sub(f) == '2'));
    }
    if (after && BecomeInserted(w, b, word)) return;
    const int n = w.NextWord(b);
    // This last resort is for "following" alone, opening its chain before a '9' word.
    if (w.IsFirst(b) && w.Is(n, '9') && w.Feat(n, 4) == '1' && following)
        BecomeInserted(w, b, "hereunder");
}

// Installs sense 1 when no noun is found for b: '6' '3' '2' gets it, while '6' '3' '1' keeps its
// sense.
void ChooseClass6Sense(EngineContext& c, int b, int f) {
    ChainWords w(c);
    if (!w.Is(b, '6') || w.Feat(b, 2) != '2' || !f || !(w.Is(f, '2') || w.Is(f, '3'))) return;
    if (w.Is(f, '3')) {
        int r = w.NextWord(f);
        if (w.Sub5Or6(r)) r = w.Next(r);
        for (int k = 0; w.PlainAdjective(r) && k < kWordRecordCount; ++k) r = w.Next(r);
        if (w.Is(r, '1')) return;
    }
    w.Install(b, 1);
}

// True asks the caller for a pronoun. False can also mean that "that" was already inserted here,
// so the caller must not take it as an unchanged chain.
bool NeedsRelativePronoun(EngineContext& c, int b, int h) {
    ChainWords w(c);
    const int p = w.PrevWord(b);
    if (!w.Is(p, '1') || (w.Flags(p) & WF_PREMODIFIER)) return false;
    const int q = w.PrevWord(p);
    if (w.Is(q, '5') || w.Is(q, '7') || w.Is(q, 'D')) return false;
    const int n = w.NextWord(b);
    if (w.IsName(b) || (w.Is(b, '9') && w.Feat(b, 4) == '2' && w.TextIsNoCase(b, "i am"))) {
        if (!w.NextIs(b, '2') || w.Feat(p, 4) == '1' || !w.IsName(b)) return false;
        // For a name, the nouns and adjectives before it must lead back to a '6' word: '6' '3'
        // '1', name, '2' gives true.
        int r = p;
        for (int k = 0; (w.Is(r, '1') || w.Is(r, '3')) && k < kWordRecordCount; ++k) r = w.Prev(r);
        return w.Is(r, '6');
    }
    if (!w.CodeIs(b, "70") || w.Feat(b, 2) == '1') return false;
    // The verb may open the next chunk ("the house we | talked about").
    const bool verbInNextChunk = !n && c.nextChunkCode != nullptr && c.nextChunkCode[0] == '2';
    if (!(verbInNextChunk || (w.Is(n, '9') && w.Feat(n, 4) == '2') || (w.Is(n, '2') && VerbFollowsNounRun(c, n, 0))))
        return false;
    if (!h) return true;
    const int beforeH = w.PrevWord(h);
    // A noun right after a "26" word gets its "that" here, and false prevents a second insertion.
    if (w.Is(h, '1') && w.CodeIs(beforeH, "26")) {
        InsertThatText(w, h);
        return false;
    }
    // The same case with an inserted '6' word between the "26" word and the noun. This "that" is
    // flagged but keeps its own text rather than the context's.
    if (w.Is(h, '1') && w.Feat(h, 7) == '1' && w.Is(beforeH, '6') && w.Feat(beforeH, 0) == '3' &&
        w.Inserted(beforeH) && w.CodeIs(w.PrevWord(beforeH), "26")) {
        if (const int r = w.Insert(h, "that")) w.W(r).flags3 |= WF3_THAT_TEXT;
        return false;
    }
    return true;
}

bool AdjectiveAfterDeterminerCondition(EngineContext& c, int b) {
    ChainWords w(c);
    const int n = w.NextWord(b);
    // At the end of a chunk the next chunk's preposition stands in for n.
    const char sub = n ? w.Sub(n) : (c.nextChunkCode && c.nextChunkCode[0] ? c.nextChunkCode[1] : '\0');
    const int after = w.NextWord(n);
    // A sub of '\0', when neither a word nor a next chunk supplies one, also falls below '5' and
    // is decided here.
    if (sub < '5') return !w.Is(after, '1') || w.Feat(after, 7) != '3' || !w.CodeIs(b, "3G");
    if (!w.Is(after, '6')) return false;
    int x = w.NextWord(after);
    if (w.Is(x, '6')) x = w.NextWord(x);
    if (!w.Is(x, '3')) return false;
    const int e = w.Next(x);
    // The '3' word must close its phrase: '6' '3' at the end of the chain passes, '6' '3' '1'
    // doesn't.
    return w.IsEnd(e) || w.Is(e, '2') || w.Is(e, '9') || (w.Is(e, '5') && w.Sub(e) != '5' && w.Sub(e) != '6');
}

// Wants a noun run from f, then "70", then a fitting '9' word. For example b '1' "70" '9' becomes
// b "the" '1' "that" "70" '9'.
bool InsertThatAfterReportingVerb(EngineContext& c, int b, int h, int f) {
    ChainWords w(c);
    if (!h || !f) return false;
    bool noun = false;
    int r = f;
    for (int k = 0; k < kWordRecordCount; r = w.Next(r), ++k) {
        if (!w.IsWord(r)) return false;
        if (w.Is(r, '1') && !w.CodeIs(r, "16"))
            noun = true;
        else if (!w.PlainAdjective(r) && !w.CodeIs(r, "68"))
            break;
    }
    const int n = w.NextWord(r);
    if (!noun || !w.CodeIs(r, "70") || !w.Is(n, '9') || w.Feat(n, 4) != '2' || w.Feat(n, 2) != '1') return false;
    // "that" goes in first, so if it fails the chain has no stray "the".
    if (!InsertThatText(w, w.Prev(r))) return false;
    if (!w.Is(f, '6')) w.Insert(b, "the");
    return true;
}

bool NeedsWordABeforeAdjective(EngineContext& c, int b, int h, int f) {
    ChainWords w(c);
    if (!w.Is(h, '2') || (w.Flags(b) & WF_PREMODIFIER) || w.Is(b, '1')) return false;
    int r = w.Next(f);
    for (int k = 0; w.PlainAdjective(r) && k < kWordRecordCount; ++k) r = w.Next(r);
    if (w.IsEnd(r)) return true;
    // Before a noun the answer depends on feature 9 of the verb h; before any other word it is
    // true.
    return !w.Is(r, '1') || w.Feat(h, 9) == '4';
}

bool ReorderNounPrepositionNoun(EngineContext& c, int b, int f, int h) {
    ChainWords w(c);
    const auto modifier = [&](int r) { return w.PlainAdjective(r) || w.Is(r, 'E') || w.Is(r, '1'); };
    const int before = w.Prev(h);
    const int cc = w.NextWord(f);
    // All refusals come before the swaps, so false means the chain is unchanged.
    if (!w.Is(h, '1') || !w.Is(f, '1') || (w.Flags(f) & WF_PREMODIFIER) || w.Sub(f) == '6') return false;
    if (!w.IsHead(before) && modifier(before)) return false;
    if (!w.Is(cc, '1') || (w.Flags(cc) & WF_PREMODIFIER)) return false;
    if (w.IsWord(w.Next(cc)) && modifier(w.Next(cc))) return false;
    if (w.Next(h) != b || w.Next(b) != f) return false;
    // The swaps share b, f and h, so each works on the result of the one before and their order
    // must stay.
    SwapWordRecords(c, cc, h);
    SwapWordRecords(c, f, b);
    SwapWordRecords(c, b, h);
    const int q = w.Prev(h);
    if (!w.IsHead(q)) {
        // This word before the group calls for a single "a"; the ones tested next call for no
        // article at all.
        if (w.Is(q, '6') && w.Feat(q, 0) == '3') {
            w.Insert(b, "a");
            return true;
        }
        if ((w.Flags(q) & WF_PREMODIFIER) || w.Is(q, '7') || w.Is(q, 'A') || w.Is(q, 'B') || w.Is(q, 'C')) return true;
    }
    // A "68" word already there takes the place of the first "the", but the second is still
    // inserted.
    if (!w.CodeIs(q, "68")) w.Insert(q, "the");
    w.Insert(b, "the");
    return true;
}

// Returns true when the condition holds. Several false paths have already inserted "who" or "that"
// before b, so false doesn't mean that nothing changed.
bool RelativeClauseCondition(EngineContext& c, int b, int f, int h) {
    ChainWords w(c);
    if (w.Is(h, '1') && w.Feat(h, 7) == '3' && w.CodeIs(f, "3G")) return false;
    // A singular noun that opens the sentence without a determiner is no head
    // of a relative clause ("Water the plants."): English would give it one.
    if (w.IsFirst(h) && w.Is(h, '1') && NounNumber(c, h) != '3') return false;
    if (w.BeginsWithPunctuation(f)) return false;
    // A word the dictionary lacks before "the" is most often a verb and its
    // object ("The court fined the company."), or a name before its
    // apposition: no relative clause opens there, so no comma or relative
    // pronoun the English lacks.
    if (w.UnknownLetters(h)) return false;
    int preposition = 0, nine = 0, classD = 0, eight = 0;
    int ended = w.First();
    for (int r = w.Prev(h), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        ended = r;
        // A '5' word with sub-class '5' is passed over, while one with '2' or '7' stops the walk
        // and is recorded below.
        if (w.OwnerPronoun(r) || w.Is(r, '3') || w.Is(r, '6') || w.NounLike(r) ||
            (w.Is(r, '5') && w.Sub(r) >= '4' && w.Sub(r) != '7'))
            continue;
        // The whole run of '9' words is skipped to see whether a verb stands before it.
        if (w.CodeIs(r, "94")) {
            int x = r;
            for (int j = 0; w.Is(x, '9') && j < kWordRecordCount; ++j) x = w.Prev(x);
            return !w.Is(x, '2');
        }
        // A verb before h always ends in false. A "26" verb with a fitting '9' word ahead gets
        // "that"; another verb with a '2' or '9' word ahead gets "who", unless its feature 9 is
        // '4'.
        if (w.Is(r, '2')) {
            int x = w.Next(f);
            for (int j = 0; (w.NounLike(x) || w.Is(x, '3') || w.Is(x, '4') ||
                             (w.Is(x, '5') && w.Sub(x) >= '4' && w.Sub(x) != '7')) &&
                            j < kWordRecordCount;
                 ++j)
                x = w.Next(x);
            const bool clause9 = w.Is(x, '9') && w.Sub(x) != '4';
            if (w.Sub(r) == '6' && clause9 && w.Feat(x, 4) == '2') {
                w.Insert(w.Prev(b), "that");
            } else if (w.Sub(r) != '6' && (w.Is(x, '2') || clause9) && w.Feat(r, 9) != '4') {
                w.Insert(w.Prev(b), "who");
            }
            return false;
        }
        // The walk breaks right after this, so at most one of the four is set.
        if (w.Is(r, '5')) preposition = r;
        if (w.Is(r, '9')) nine = r;
        if (w.Is(r, 'D')) classD = r;
        if (w.Is(r, '8')) eight = r;
        break;
    }
    // For example, a '5' word with sub-class '2' leaves only preposition set and gives true; a '9'
    // or 'D' word goes straight to the "who" below.
    if (!nine && !classD) {
        const bool eightKind = eight && (w.Feat(eight, 1) == '6' || w.Sub(eight) == 'F');
        if ((!eight || eightKind) &&
            (preposition || eightKind || (w.Is(ended, '1') && w.Feat(ended, 7) == '1') ||
             (w.NounLike(h) && !w.Is(h, '1'))))
            return true;
    }
    w.Insert(w.Prev(b), "who");
    return false;
}

}  // namespace engine

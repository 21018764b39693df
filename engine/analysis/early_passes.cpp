/*
 * Settles words from their immediate neighbours, in separate passes that each walk the sentence
 * chain from its head. The passes read through a RuleWords view and write to the records or relink
 * the chain directly. Where a pass replaces a word or picks one reading of a group, it carries on
 * from the record it gets back, because the old one may have left the chain. Step caps end each
 * walk even if the links run in a circle.
 */
#include "analysis/early_passes.h"

#include <cstring>
#include <strings.h>

#include "analysis/finder_words.h"
#include "analysis/noun_verb_rule.h"
#include "common/string_helpers.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"

namespace engine {

namespace {

// The word's text: a token's formLength bytes of the sentence, or the headword.
bool TextIsNoCase(const RuleWords& w, int r, const char* text) {
    // Lengths must agree for a token, so a token that merely begins with the text does not match.
    const char* s = w.Source(r);
    const std::size_t n = std::strlen(text);
    if (w.Cls(r) == '-') return w.FormLength(r) == n && strncasecmp(s, text, n) == 0;
    return strcasecmp(s, text) == 0;
}

// The single character of a one-character token, else 0.
unsigned char OneCharToken(const RuleWords& w, int r) {
    if (!w.Valid(r) || w.IsEnd(r) || w.Cls(r) != '-' || w.FormLength(r) != 1) return 0;
    // Returned unsigned so that bytes such as 0x93 compare equal to their constants; a signed char
    // would make them negative.
    return static_cast<unsigned char>(w.Source(r)[0]);
}

bool IsQuote(unsigned char ch) { return ch == '"' || ch == '\'' || ch == 0x93; }

// The word before r, or 0 at the head.
int WordBefore(const RuleWords& w, int r) {
    // The head is no word; returning 0 for it lets callers write "P && ..." to cover the start of
    // the sentence.
    const int p = w.Prev(r);
    return w.IsHead(p) ? 0 : p;
}

}  // namespace

void StripOneWordQuotes(EngineContext& c) {
    RuleWords w(c);
    for (int Q = w.Next(c.sentenceHead), steps = 0; w.Valid(Q) && !w.IsEnd(Q) && steps < kWordRecordCount;
         ++steps) {
        const unsigned char quote = OneCharToken(w, Q);
        const int W = w.Next(Q);
        if (!IsQuote(quote) || w.IsEnd(W) || w.Cls(W) == '9') {
            Q = W;
            continue;
        }
        // All readings of a group lie between the two quotes, so the closing quote is looked for
        // after the last one.
        const int Z = w.Member(W) ? LastReadingOf(c, W) : W;
        const int C = w.Next(Z);
        const unsigned char closing = OneCharToken(w, C);
        if (closing == 0 || !(closing == quote || (quote == 0x93 && closing == 0x94))) {
            // Moves on by one record, so a quote that closed nothing here can still open a pair
            // further on.
            Q = W;
            continue;
        }
        const int before = w.Prev(Q), after = w.Next(C);
        // Both quotes drop out at once: p " A B " n, with A and B readings of one word, becomes p
        // A B n.
        c.words[before].next = W;
        c.words[W].prev = before;
        c.words[Z].next = after;
        c.words[after].prev = Z;
        const uint32_t mark = quote == '\'' ? WF4_SINGLE_QUOTES : WF4_DOUBLE_QUOTES;
        // Each reading gets the mark, so it is there whichever reading is chosen later.
        for (int r = W, n = 0; w.Valid(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
            c.words[r].flags4 |= mark;
            if (r == Z) break;
        }
        // Goes on behind the closing quote, which therefore cannot open another pair.
        Q = after;
    }
}

void MarchAsMonth(EngineContext& c) {
    RuleWords w(c);
    for (int R = w.Next(c.sentenceHead), steps = 0; w.Valid(R) && !w.IsEnd(R) && steps < kWordRecordCount;
         R = w.Next(R), ++steps) {
        if (!TextIsNoCase(w, R, "march")) continue;
        const int P = WordBefore(w, R);
        // A capital is enough by itself, so "March" at the start of a sentence counts as the month
        // too.
        const bool month = (w.Flags(R) & WF_CAPITAL) || (P && ((w.Flags(P) & WF_NUMBER) || w.Cls(P) == 'E')) ||
                           ClassEAheadTest(c, w.Next(R), 0);
        if (!month) continue;
        if (w.Member(R)) {
            const int last = LastReadingOf(c, R);
            // The readings from R to last shrink to one, and R moves to the surviving record so
            // that the loop's Next starts from a word still in the chain.
            R = ChainChooseReading(c, last, R, last);
            if (!w.Valid(R)) return;
        }
        const char* text = nullptr;
        const char* code = nullptr;
        if (SenseOfWord(c, R, 1, &text, &code, false) <= 0 || text == nullptr || code == nullptr) continue;
        // A sense that names an English word is no month's Arabic: the pass stops.
        if (static_cast<unsigned char>(text[0]) < 127) return;
        WordRecord& r = c.words[R];
        // SelectTranslationForm is handed just the record number, so the new text, code and
        // features are stored before it is called; its result becomes the form length.
        r.currentText = text;
        r.code = code;
        DecodeFeatureRef(c, code, &r.features);
        r.formLength = static_cast<uint8_t>(SelectTranslationForm(c, R, (r.flags2 & WF2_SEMICOLON_FORMS) ? 1 : 0));
        r.grammarRecord = GrammarRecordOf(code, c);
    }
}

void TillUntilRule(EngineContext& c) {
    RuleWords w(c);
    for (int R = w.Next(c.sentenceHead), steps = 0; w.Valid(R) && !w.IsEnd(R) && steps < kWordRecordCount;
         R = w.Next(R), ++steps) {
        if (!w.Is(R, '1') || w.ReadingCount(R) >= 2 || !w.SourceIs(R, "till")) continue;
        const int P = WordBefore(w, R);
        // At the start of the sentence P is 0, so nothing marks a noun and "till" is replaced
        // there as well.
        const bool noun = P && (w.Cls(P) == '6' || IsWord(w, P, '5', '4') || IsWord(w, P, 'E', '7') ||
                                (w.Cls(P) == '7' && w.Sub(P) != '0') ||
                                (w.Cls(P) == '3' && !w.Member(P) && w.Sub(P) != 'F'));
        if (noun) continue;
        const int until = ChainInsertWord(c, R, "until", 0, 0);
        // Continues from the word put in, so it is not visited again; an invalid result leaves R
        // where it was.
        if (w.Valid(until)) R = until;
    }
}

namespace {

// The first adjective among the readings from g on (at most its reading count).
int FirstAdjectiveFrom(const RuleWords& w, int g) {
    // A reading count of 0 is treated as 1, so a plain word is still examined.
    const int count = w.ReadingCount(g) > 0 ? w.ReadingCount(g) : 1;
    for (int r = g, n = 0; n < count && w.Valid(r) && !w.IsEnd(r); ++n, r = w.Next(r))
        if (w.Cls(r) == '3') return r;
    return 0;
}

// Keeps the adjective of the word from g (a group or the adjective itself),
// when it is one of the "3G" kind that takes "of" before a counted noun.
int KeepOfAdjective(EngineContext& c, const RuleWords& w, int g) {
    // g may be any reading of its group: one caller passes the record before the noun, which is
    // the group's end, the other the record after it, which is its start.
    const int first = FirstReadingOf(c, g);
    const int last = w.Member(first) ? LastReadingOf(c, first) : first;
    const int adjective = FirstAdjectiveFrom(w, first);
    // Tested before a reading is chosen, so a word that is refused keeps all its readings. Just
    // the first adjective counts; a "3G" one behind it is not looked for.
    if (!adjective || !w.CodeBegins(adjective, "3G")) return 0;
    if (first == last) return adjective;
    const int kept = ChainChooseReading(c, adjective, first, last);
    return w.Valid(kept) ? kept : 0;
}

// The first character decides, so "5," with its comma passes as well as "5".
bool DigitToken(const RuleWords& w, int r) {
    return w.Is(r, '-') && w.FormLength(r) > 0 && IsDigitChar(static_cast<unsigned char>(w.Source(r)[0]));
}

}  // namespace

void HyphenAndOfGroups(EngineContext& c) {
    RuleWords w(c);
    for (int W = w.Next(c.sentenceHead), steps = 0; w.Valid(W) && !w.IsEnd(W) && steps < kWordRecordCount;
         W = w.Next(W), ++steps) {
        if (!w.Is(W, '1') || w.Feat(W, 0) != '3') continue;
        const int before = w.Prev(W), after = w.Next(W);
        // Adjective, noun, number: the noun and number are already in order and "of" is all that
        // is added.
        if (w.Is(after, '-') && ((w.Flags(after) & WF_NUMBER) || w.Source(after)[0] == ',') && !w.IsHead(before) &&
            w.Find(before, '3', -1, 0, 1)) {
            // An adjective before the counted noun: "... of" noun number.
            const int adjective = KeepOfAdjective(c, w, before);
            if (adjective && ChainInsertWord(c, adjective, "of", 1, 0)) c.words[adjective].flags |= WF_NOUN_GROUP;
            continue;
        }
        if (w.Find(after, '3')) {
            const int last = LastReadingOf(c, after);
            if (DigitToken(w, w.Next(last))) {
                // noun, adjective, number: adjective "of" noun number.
                const int adjective = KeepOfAdjective(c, w, after);
                if (!adjective) continue;
                // The adjective is now a single record, so one swap with the noun gives adjective,
                // noun, number, and "of" then goes in behind the adjective.
                ChainSwapAdjacent(c, W, adjective);
                if (ChainInsertWord(c, adjective, "of", 1, 0)) c.words[adjective].flags |= WF_NOUN_GROUP;
                // The noun now stands behind the adjective; going back to the adjective keeps the
                // walk in chain order, and the noun is met once more with its number after it.
                W = adjective;
                continue;
            }
        }
        const int next = w.Next(after);
        if (DigitToken(w, after) && c.words[after].formLength > 1 &&
            w.Source(after)[c.words[after].formLength - 1] == ',' && DigitToken(w, next)) {
            // noun "5," "6": the number goes before the noun, its comma dropped.
            ChainSwapAdjacent(c, W, after);
            // A token's text lies in the sentence, so the comma is dropped by shortening the
            // length: "12," goes from 3 to 2.
            --c.words[after].formLength;
        }
    }
}

void RetagPossessiveAsNoun(EngineContext& c) {
    RuleWords w(c);
    for (int R = w.Next(c.sentenceHead), steps = 0; w.Valid(R) && !w.IsEnd(R) && steps < kWordRecordCount;
         R = w.Next(R), ++steps) {
        if (!w.Possessive(R) || (w.Cls(R) != '4' && w.Cls(R) != '8')) continue;
        // Code and features alone change; the text and its length stay those of the adverb or
        // class-'8' word.
        c.words[R].code = c.builtInCodes.code11;
        c.words[R].features = c.builtInCodes.featVerbalNoun1;
    }
}

void KeepAsWritten(EngineContext& c, int word) {
    WordRecord& r = c.words[word];
    // The default code and features take the place of the dictionary sense, so its grammar no
    // longer applies to the word.
    r.code = c.defaultCode;
    r.features = c.defaultFeatures;
    r.currentText = r.sourceText;
    // Untranslated tokens are copied by their form length: the headword's own.
    const std::size_t n = r.sourceText ? std::strlen(r.sourceText) : 0;
    r.formLength = static_cast<uint8_t>(n < 255 ? n : 255);
}

void TheEntryArticle(EngineContext& c) {
    RuleWords w(c);
    for (int R = w.Next(c.sentenceHead), steps = 0; w.Valid(R) && !w.IsEnd(R) && steps < kWordRecordCount;
         R = w.Next(R), ++steps) {
        const int P = WordBefore(w, R);
        // After "the" that a verb acting on the interface governs, or before
        // the noun of an element, the capitalised verb names that element
        // ("Click the Save button.", "The Undo button is grey."): the labels
        // pass writes it as its noun.
        const bool element = P && (ActsOnInterfaceElement(w.Source(WordBefore(w, P))) ||
                                   (!w.IsEnd(w.Next(R)) && NamesInterfaceElement(w.Source(w.Next(R)))));
        // A verb with other readings, or with '*' in its headword, is left alone, and so is one at
        // the start of the sentence, where the capital says nothing about a name.
        if (w.Is(R, '2') && !w.Member(R) && !std::strchr(w.Source(R), '*') && (w.Flags(R) & WF_CAPITAL) && P &&
            CanPrecedeNoun(c, P, 0) && !element) {
            KeepAsWritten(c, R);
        } else if (w.Is(R, '1') && !w.Member(R) && strncasecmp(w.Source(R), "the ", 4) == 0) {
            // Inserted behind the previous record, which may be the head, so this also works for
            // the first word. R stays on the noun, so the noun gets one "a" and is not met again.
            ChainInsertWord(c, w.Prev(R), "a", 1, 0);
        }
    }
}

void PmAsPrimeMinister(EngineContext& c) {
    RuleWords w(c);
    for (int R = w.Next(c.sentenceHead), steps = 0; w.Valid(R) && !w.IsEnd(R) && steps < kWordRecordCount;
         R = w.Next(R), ++steps) {
        const int P = WordBefore(w, R);
        // The time in "5 PM" is kept by the number flag on the word before; a "PM" that opens the
        // sentence has no word before it and is left alone too.
        if (!w.Is(R, '8') || !TextIsNoCase(w, R, "pm") || !(w.Flags(R) & WF_CAPITAL) || !P ||
            (w.Flags(P) & WF_NUMBER))
            continue;
        const int r = ChainInsertWord(c, R, "prime minister", 0, 0);
        if (w.Valid(r)) R = r;
    }
}

}  // namespace engine

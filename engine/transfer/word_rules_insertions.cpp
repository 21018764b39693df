// The word rules after the number gate: inserted articles and pronouns,
// "will", compass words, "ibn", names, quotes and split possessives.
#include <cctype>
#include <cstring>

#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "lexicon/noun_agreement.h"
#include "common/string_helpers.h"
#include "tokenise/proper_names.h"
#include "transfer/modal_force.h"
#include "transfer/word_rule_step.h"
#include "transfer/word_rules.h"

namespace engine::xfer {
namespace {

// Runs a fixed series of small rules on the word the pass is visiting, each testing class codes,
// features and text of the word and its neighbours and then editing the chain of word records in
// place. ApplyLaterWordRules calls them in order and hands each the same WordStep: the word b, the
// word h before it and the word f after it. h and f are not refreshed when a rule inserts, swaps
// or unlinks, so rules that relink first check with Next that the words still touch. Later rules
// see what earlier ones changed, so the order of calls is part of the behaviour. A rule that takes
// b out of the chain sets resume, which ends the visit early.
bool AsciiUpper(char ch) { return ch >= 'A' && ch <= 'Z'; }
bool AsciiLetterOrDigit(char ch) { return IsLatinLetter(static_cast<unsigned char>(ch)) || IsDigitChar(static_cast<unsigned char>(ch)); }

// A token's own bytes in the sentence text, which a rule may rewrite; null
// for a headword or any text the chain does not own.
char* TokenBytes(ChainWords& w, int r) {
    if (!w.Is(r, '-')) return nullptr;
    const char* text = w.W(r).sourceText;
    const auto* u = reinterpret_cast<const std::uint8_t*>(text);
    const EngineContext& c = w.c;
    // Text lying inside the loaded image or the delimiter set is not this token's own, and writing
    // there would change it for every other user of that text. Callers get null and leave the word
    // as it is.
    if (text == nullptr || (c.image && u >= c.image && u < c.image + c.imageSize)) return nullptr;
    if (text >= c.delimiterSet && text < c.delimiterSet + sizeof c.delimiterSet) return nullptr;
    return const_cast<char*>(text);
}

// Keeps the first character and lowers ASCII capitals in the rest, so "LONDON" becomes "London"
// and "ABC-DEF" becomes "Abc-def". The bytes are changed in the sentence text itself. Where
// TokenBytes gives null nothing happens.
void LowerAfterFirst(ChainWords& w, int r) {
    char* t = TokenBytes(w, r);
    const std::size_t n = w.Text(r).size();
    for (std::size_t i = 1; t && i < n; ++i)
        if (AsciiUpper(t[i])) t[i] = char(t[i] - 'A' + 'a');
}

void ArticleBetweenNounAndAdjective(ChainWords& w, const WordStep& s) {
    const int b = s.b;
    if (!w.PlainAdjective(b) || !w.PrevIs(b, '1') || !s.h) return;
    const int n = w.NextWord(b);
    // Insert places the new word behind the record it is given, so passing h puts "a" between the
    // noun and the adjective. An adjective that still has an ordinary word after it gets the
    // article only if one of the two step flags is set.
    if (!n || w.Preposition(n, '4') || w.Is(n, '8') || s.insertedLanguage || s.adjectiveSenseRule) w.Insert(s.h, "a");
}

void CompassLetter(ChainWords& w, const WordStep& s) {
    const int b = s.b;
    if (!w.IsWord(b) || w.W(b).formLength != 1 || !(w.Flags(b) & WF_CAPITAL) || !w.NextIs(b, 'C') ||
        w.PrevIs(b, '1', '6'))
        return;
    // Only a lone capital directly before a class 'C' word gets here, as in "S Korea", which
    // becomes "southern Korea". A letter after a class '1' or '6' word is left as a letter.
    static const char* const kCompass[][2] = {
        {"C", "central"}, {"E", "eastern"}, {"N", "northern"}, {"S", "southern"}, {"W", "western"}};
    for (const auto& k : kCompass)
        if (w.Char(b) == k[0][0]) w.Replace(b, k[1]);
}

void NameBeforeAdjective(ChainWords& w, const WordStep& s) {
    const int b = s.b;
    if (!(w.IsName(b) || w.Is(b, 'C'))) return;
    const int n = w.NextWord(b);
    if (!(w.Flags(b) & WF_PREMODIFIER) && w.PlainAdjective(n) &&
        w.Feat(n, 4) != '1' && w.Feat(n, 1) != '1')
        w.W(b).flags |= WF_PREMODIFIER;
}

// "his country house": the country word moves behind its noun group with "in".
void CountryAfterItsGroup(ChainWords& w, WordStep& s) {
    if (!w.OwnerPronoun(s.b) || !s.f) return;
    int country = 0;
    if (w.Is(s.f, 'C')) {
        country = s.f;
    } else if (w.PlainAdjective(s.f)) {
        // Adjectives may stand between the owner and the country. b then moves on to the last of
        // them, and the remaining rules of this visit work on that word, while h and f keep their
        // old values.
        int r = s.f;
        for (int n = 0; w.PlainAdjective(r) && n < kWordRecordCount; ++n) r = w.Next(r);
        if (!w.Is(r, 'C')) return;
        country = r;
        s.b = w.Prev(country);
    } else {
        return;
    }
    // Finds the last noun of the group behind the country. Adjectives are passed only before the
    // first noun; one after a noun ends the group. Without a noun, last stays 0 and the country is
    // not moved.
    int last = 0;
    bool nounPassed = false;
    for (int r = w.NextWord(country), n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        if (w.Is(r, '1')) {
            nounPassed = true;
            last = r;
        } else if (w.PlainAdjective(r) && !nounPassed) {
            last = 0;
        } else {
            break;
        }
    }
    if (!last) return;
    // Swaps the country forward until the group's last noun stands directly before it. For "his
    // France big house" it passes "big", then "house", and "in" goes in behind "house": "his big
    // house in France".
    for (int n = 0; w.Prev(country) != last && w.IsWord(w.Next(country)) && n < kWordRecordCount; ++n)
        w.SwapWithNext(country);
    w.Insert(w.Prev(country), "in");
}

// The entry after "will" when the one found is of sub-class '5'.
void WillInPlace(ChainWords& w, int b) {
    if (!w.Replace(b, "will") || w.Sub(b) != '5') return;
    EntryTexts found, next;
    // The following entry is inserted only when both the lookup and the read succeed; otherwise b
    // simply keeps the "will" it was given.
    if (LookUpWord(w.c, "will", 4, &found) && ReadEntry(w.c, found.next, next))
        ChainInsertEntry(w.c, b, "will", next.headword, 0, 0);
}

void WillForIsTo(ChainWords& w, const WordStep& s, WordPass& pass) {
    const int b = s.b;
    if (pass.willDone || w.c.sentenceHead != 0 || w.IsFirst(b) || !w.Is(b, '9')) return;
    const int n = w.NextWord(b);
    if (!(w.Sub(b) == '4' || w.TextIs(b, "is to")) || w.Feat(b, 4) != '2') return;
    if (!w.Is(n, '2') || w.Feat(n, 4) != '4' || w.Feat(n, 3) != '0') return;
    // Set before the subject is checked, so a candidate whose subject fails below also uses up the
    // pass's one attempt.
    pass.willDone = true;
    bool noun = false;
    // Walks back from the word before "is to" and demands that everything up to the start can
    // belong to a subject. One unsuitable word ends the rule with the text unchanged, and at least
    // one noun or name must be met.
    for (int r = s.h, k = 0; k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (!w.IsWord(r)) break;  // the head: the walk reached it
        const char cls = w.Cls(r);
        if (cls == '-') {
            if (!(w.Flags(r) & WF_CAPITAL)) return;
            noun = true;
        } else if (cls == 'A' || cls == 'B' || cls == 'C') {
            noun = true;
        } else if (cls == '1') {
            if (w.Sub(r) != '2' && w.Feat(r, 4) != '1' && !w.HasSubClassSense(r, '2')) return;
            noun = true;
        } else if (cls == '3') {
            // An adjective is accepted inside the subject but not directly before b, where no noun
            // would separate it from "is to".
            if (w.CodeIs(r, "3F") || w.Next(r) == b) return;
        } else if (cls == '6' && w.IsFirst(r)) {
            break;  // an article opening the sentence stands for its start
        } else {
            return;
        }
    }
    if (noun) WillInPlace(w, b);
}

void AdjectiveByReplacement(ChainWords& w, const WordStep& s) {
    const int b = s.b;
    const int r = w.IsWord(b) ? w.W(b).replacementRecord : 0;
    if (!w.Is(b, '3') || r == 0) return;
    const int n = w.NextWord(b);
    if (!w.Is(n, '9') || w.Feat(n, 4) != '2' || w.Is(s.h, 'D')) return;
    // The stand-in must be a record of its own outside the chain, or the links would ring.
    if (!IsRecordIndex(r) || r >= kChainRecordLimit || r == w.c.sentenceHead || r == b || InChain(w, r)) return;
    const int p = w.Prev(b);
    WordRecord& rep = w.W(r);
    rep.prev = p;
    rep.next = n;
    w.W(p).next = r;
    w.W(n).prev = r;
}

// Number, noun with feature 7 of '0', then a word of code "54": "of" goes in between the number
// and the noun. An owner pronoun before the number blocks it, as does an adjective that itself
// follows a class '7' word.
void OfAfterNumber(ChainWords& w, const WordStep& s) {
    const int b = s.b, h = s.h, f = s.f;
    if (!w.Is(b, 'E')) return;
    const int g = w.NextWord(f);
    if (!w.Is(f, '1') || w.Feat(f, 7) != '0' || !w.CodeIs(g, "54") || w.OwnerPronoun(h)) return;
    const int x = w.NextWord(g);
    if (w.CodeIs(x, "3F") && w.W(x).replacementRecord != 0) return;
    if (w.Is(h, '3') && w.PrevIs(h, '7')) return;
    w.Insert(b, "of");
}

void Whose(ChainWords& w, const WordStep& s) {
    const int b = s.b, h = s.h;
    if (!w.Is(b, 'D') || !w.TextIs(b, "whose") || w.IsFirst(b)) return;
    // The owner must be a noun directly before "whose", or one step further back with a comma or a
    // code "94" word between them.
    if (!w.NounLike(h) && !((w.CodeIs(h, "94") || w.CommaToken(h)) && w.NounLike(w.PrevWord(h)))) return;
    int r = s.f;
    // Adjectives and numbers may stand between "whose" and the thing owned, but the first word
    // after them has to be a noun.
    for (int n = 0; (w.PlainAdjective(r) || w.Is(r, 'E')) && n < kWordRecordCount; ++n) r = w.Next(r);
    if (!w.Is(r, '1')) return;
    // Steps over the comma or class '9' word to the owner itself, since its number and gender
    // choose the pronoun. For "the men, whose houses", h is the comma and a is "men", which gives
    // "their".
    const int a = (w.Is(h, '9') || w.Is(h, '-')) ? w.PrevWord(h) : h;
    // The owner pronoun of the noun "whose" follows: "their" for a plural
    // (which a plural of things writes ها), else by the gender.
    const char* owner = (w.Is(a, '1') && NounNumber(w.c, a) == '3') ? "their"
                        : (w.Is(a, 'A') || (w.Is(a, '1') ? NounGender(w.c, a) == '1' : w.Feat(a, 2) == '1')) ? "his"
                                                                                                             : "her";
    if (const int p = w.Insert(b, owner)) {
        w.RenewGrammar(p);
        // Turns the order h, "whose", pronoun into "whose", h, pronoun. The test of Next guards
        // against h no longer being b's direct neighbour.
        if (w.Is(h, '9') && w.Next(h) == b) ChainSwapAdjacent(w.c, h, b);
    }
}

void ArticleAfterVerb(ChainWords& w, const WordStep& s) {
    const int b = s.b, f = s.f;
    if (!w.Is(b, '2') || w.Feat(b, 1) == '6' || !w.NounLike(s.h) || !w.NextIs(b, '1')) return;
    // The noun after the verb picks the article: "the" when its feature 6 is set, otherwise "a"
    // unless it has a sense of sub-class '6', in which case it stays bare.
    if (w.Feat(f, 6) != '0')
        w.Insert(b, "the");
    else if (!w.HasSubClassSense(f, '6'))
        w.Insert(b, "a");
}

void BinAsIbn(ChainWords& w, const WordStep& s) {
    const int b = s.b;
    if (!w.TextIsNoCase(b, "bin")) return;
    const int n = w.NextWord(b);
    // These readings keep "bin" as the ordinary noun. Past them it still takes a name or an
    // unknown word of letters on at least one side, as in "Salem bin Ahmed", to become "ibn".
    if (w.CodeIs(b, "1Z") || w.CodeIs(b, "1Y") || w.Sub(b) == '2' || StartsModifierPhrase(w.c, b, 1)) return;
    if (w.PrevIs(b, 'A') || w.PrevIs(b, 'B') || w.UnknownLetters(s.h) || w.IsName(n) || w.UnknownLetters(n))
        w.Replace(b, "ibn");
}

void DemonstrativeOrder(ChainWords& w, const WordStep& s) {
    const int b = s.b, n = w.NextWord(b);
    if (w.CodeIs(b, "3F")) {
        const int p = w.PrevWord(b), a = w.PrevWord(p);
        if ((w.CodeIs(p, "56") || w.CodeIs(p, "55")) && w.PlainAdjective(n) && w.PlainAdjective(a) &&
            (w.Preposition(w.PrevWord(a), '5') || w.Is(w.PrevWord(a), '6'))) {
            // Brings the code "3F" word to the front of the group. With a the adjective and p the
            // joining word, a p b becomes a b p and then b a p, with the second adjective still
            // following.
            ChainSwapAdjacent(w.c, p, b);
            ChainSwapAdjacent(w.c, a, b);
            return;
        }
    }
    const int m = w.NextWord(n);
    // The text's ending is measured last: every word comes here, few before a name.
    if (w.CodeIs(n, "11") && !(w.Flags(n) & WF_PREMODIFIER) && w.IsName(m) && (w.Flags(m) & WF_PREMODIFIER) &&
        w.TextEndsWithDemonstrative(b))
        w.InsertComma(n);
}

// "PARIS, France" becomes "Paris, France". Only the first two characters are tested for capitals,
// and words of one or two characters are left alone, so short abbreviations keep their case.
void CapitalNameBeforeCountry(ChainWords& w, const WordStep& s) {
    const int b = s.b;
    if (!w.Is(b, '-') || w.W(b).formLength <= 2) return;
    const int n = w.NextWord(b);
    if (AsciiUpper(w.Char(b, 0)) && AsciiUpper(w.Char(b, 1)) && w.CommaToken(n) && w.Is(w.NextWord(n), 'C'))
        LowerAfterFirst(w, b);
}

// Inserting behind the sentence head puts "the" before the first word. The tests on f keep the
// article away where the adjective opens no noun group: before a class '9' word, a preposition of
// sub-class '4', or a comma with no adjective after it.
void TheAtSentenceStart(ChainWords& w, const WordStep& s) {
    EngineContext& c = w.c;
    const int b = s.b, f = s.f;
    if (!w.IsFirst(b) || c.sentenceHead != 0 || !w.Is(b, '3') || w.Feat(b, 4) == '1' || w.Sub(b) == 'F' ||
        !c.inParagraph || !f)
        return;
    const int g = w.NextWord(f);
    if (w.Char(f) == ',' && !w.PlainAdjective(g)) return;
    if (w.Preposition(f, '4') || w.Is(f, '9')) return;
    if (w.CodeIs(f, "57") && w.PlainAdjective(g) && !w.Is(w.NextWord(g), '1')) return;
    w.Insert(c.sentenceHead, "the");
}

// Moves the word before the second adjective to the front of the pair, so "big and very heavy" is
// ordered as "very big and heavy".
void AdverbBetweenAdjectives(ChainWords& w, const WordStep& s, const WordPass&) {
    const int b = s.b, h = s.h, f = s.f;
    if (!w.Sub5Or6(b) || !w.PlainAdjective(h) || !w.Is(f, '4') || !w.PlainAdjective(w.NextWord(f))) return;
    if (w.Next(h) != b || w.Next(b) != f) return;
    const int a = w.PrevWord(h);
    // A class '4' word already before the first adjective is taken out of the chain and hung on
    // that adjective through phraseLink. It thus stays with its adjective when f is put in front.
    if (w.Is(a, '4')) {
        ChainSwapAdjacent(w.c, a, h);
        w.Unlink(a, a, true);
        w.W(h).phraseLink = a;
    }
    // From h b f, the first swap gives h f b and the second f h b.
    ChainSwapAdjacent(w.c, b, f);
    ChainSwapAdjacent(w.c, h, f);
}

void Names(ChainWords& w, const WordStep& s) {
    const int b = s.b, f = s.f;
    if (!w.IsName(b) && !(w.Is(b, '1') && w.Feat(b, 2) == '2' && w.TextIsNoCase(b, "united states"))) return;
    const std::string_view text = w.Text(b);
    const char* current = w.W(b).currentText;
    const std::size_t blank = text.rfind(' ');
    // A headword is terminated where its text ends; only then is its last part a text of its own.
    // Only a name's own headword teaches its last word as a name: "no one" of
    // the same class is written in lower case, and "One" must stay a number.
    if (blank != std::string_view::npos && current && std::strchr(current, ' ') && text.data()[text.size()] == '\0' &&
        blank + 1 < text.size() && std::isupper(static_cast<unsigned char>(text[blank + 1])))
        NameListAdd(w.c, 0, text.data() + blank + 1);
    // In "John, Mary went" the comma joins two subjects, so it becomes "and". The sign for this is
    // a verb after the second name, either at once or behind one noun.
    const int g = w.NextWord(f);
    if (!w.CommaToken(f) || w.W(f).formLength != 1 || !g) return;
    if (!(w.IsName(g) || (w.Is(g, 'C') && w.Is(b, '1')))) return;
    const int x = w.NextWord(g);
    if (w.Is(x, '2') || (w.Is(x, '1') && w.Is(w.NextWord(x), '2'))) w.Replace(f, "and");
}

// An entry whose own text opens with "a " or "an " gets an "a" before it, unless the word before
// is already an article of that kind. Otherwise an adjective directly before an owner pronoun gets
// "a" behind it.
void IndefiniteEntries(ChainWords& w, const WordStep& s) {
    const int b = s.b, h = s.h, f = s.f;
    if (h && (w.Is(b, '1') || w.Is(b, 'E')) && (w.TextBeginsNoCase(b, "a ") || w.TextBeginsNoCase(b, "an ")) &&
        !(w.Is(h, '6') && w.Feat(h, 0) == '3'))
        w.Insert(h, "a");
    else if (f && w.PlainAdjective(b) && w.OwnerPronoun(f))
        w.Insert(b, "a");
}

void Feature13Four(ChainWords& w, const WordStep& s) {
    const int b = s.b;
    if (w.Feat(b, 13) != '4' || !w.IsWord(s.f)) return;
    bool adjective = false, toEnd = false;
    int stop = 0;
    // Looks for one real adjective after b, with class '4' words passed over. Adjectives whose
    // feature 4 is '1' are passed too but do not count, and a second adjective after the real one
    // stops the scan like any other word.
    for (int r = s.f, n = 0; n < kWordRecordCount; r = w.Next(r), ++n) {
        if (!w.IsWord(r)) {
            toEnd = true;
            break;
        }
        if (w.Is(r, '4')) continue;
        if (!adjective && (w.PlainAdjective(r) || (w.CodeIs(r, "3F") && w.Feat(r, 4) == '1'))) {
            if (w.Feat(r, 4) != '1') adjective = true;
            continue;
        }
        stop = r;
        break;
    }
    const bool ends = toEnd || (w.Is(stop, '-') && w.BeginsWithPunctuation(stop)) || w.Is(stop, '5') ||
                      w.Is(stop, '9') || w.Is(stop, 'D');
    // The feature changes from '4' to '3' only when the adjective closes its phrase. With b,
    // adjective, end of chain it changes; with b, adjective, noun the scan stops at the noun and b
    // stays as it was.
    if (ends && adjective && w.InstallFeature(b, 13, '3')) w.RenewGrammar(b);
}

void VerbalNounBeforeVerb(ChainWords& w, const WordStep& s) {
    const int f = s.f;
    if (!w.Is(f, '2') || !IsVerbalNounOfSubClass3(w.c, s.b)) return;
    // The sub-class changes only when this is the last verb in a row; with another verb right
    // after it, it keeps '3'.
    if (w.Sub(f) == '3' && !w.Is(w.NextWord(f), '2')) w.InstallSubClass(f, '7');
    RetagVerbsAsVerbalNouns(w.c, f);
}

// Lowers headline words but leaves codes and abbreviations. Each run of letters or digits closed
// by another character must have at least three characters. "ABC-DEFG" passes and becomes
// "Abc-defg", while "AB-CDEF" stops at the hyphen with a run of two. The last run is not measured.
void CapitalToken(ChainWords& w, const WordStep& s) {
    const int b = s.b;
    if (!w.Is(b, '-') || !(w.Flags(b) & WF_CAPITAL) || w.W(b).formLength <= 5 || !AsciiUpper(w.Char(b, 1))) return;
    const std::string_view t = w.Text(b);
    int segment = 2;  // the first two characters open the first segment
    for (std::size_t i = 2; i < t.size(); ++i) {
        if (AsciiLetterOrDigit(t[i])) {
            ++segment;
        } else {
            if (segment < 3) return;
            segment = 0;
        }
    }
    LowerAfterFirst(w, b);
}

// 0x96 is the en dash in Windows-1252. Each leading one is overwritten by a single hyphen byte, so
// the text keeps its length and formLength stays true.
void EnDash(ChainWords& w, const WordStep& s) {
    if (static_cast<unsigned char>(w.Char(s.b)) != 0x96) return;
    char* t = TokenBytes(w, s.b);
    const std::size_t n = w.Text(s.b).size();
    for (std::size_t i = 0; t && i < n && static_cast<unsigned char>(t[i]) == 0x96; ++i) t[i] = '-';
}

void NumbersBeforeNames(ChainWords& w, const WordStep& s, const WordPass&) {
    const int b = s.b, h = s.h, f = s.f;
    if (w.Is(h, 'E') && w.Is(b, '1') && w.Feat(b, 7) == '3' && !(w.Flags(b) & WF_PREMODIFIER) && w.Is(f, '1')) {
        // In number, noun, noun the number either takes the entry "Ali" under its own text or is
        // set apart by a comma, depending on whether it can stand before a noun and does not
        // follow a class '5' word.
        if (CanPrecedeNoun(w.c, h, 1) && !w.Is(w.PrevWord(h), '5'))
            ReplaceKeepingText(w, h, "Ali");
        else
            w.InsertComma(b);
    }
    // The replacement is the last test, so when it fails the chain has not been touched. On
    // success h b f becomes b h f, then h leaves the chain and hangs on b through nameLink, which
    // leaves b f.
    if (f && w.Is(b, 'E') && w.Is(h, '1') && w.Feat(h, 7) == '3' && w.Is(f, '1') && w.Next(h) == b &&
        ReplaceKeepingText(w, b, "Ali")) {
        ChainSwapAdjacent(w.c, h, b);
        w.Unlink(h, h, true);
        w.W(b).nameLink = h;
    }
}

// With a number after the code "3F" word and its adjectives, "these last three" becomes "these the
// last three".
void TheBeforeNumberAfterDemonstrative(ChainWords& w, const WordStep& s) {
    if (!w.CodeIs(s.b, "3F") || !s.f) return;
    int r = s.f;
    for (int n = 0; w.PlainAdjective(r) && n < kWordRecordCount; ++n) r = w.Next(r);
    if (w.Is(r, 'E')) w.Insert(s.b, "the");
}

void DeterminerAnd3G(ChainWords& w, const WordStep& s) {
    const int b = s.b, h = s.h, f = s.f;
    if (!w.CodeIs(b, "68") || !w.Is(h, '1') || w.Feat(h, 7) != '3' || !w.CodeIs(f, "3G")) return;
    if (w.Next(h) != b || w.Next(b) != f) return;
    // The two swaps carry the noun to the back: h b f becomes b h f, then b f h. With the
    // insertion the result is b f "of" h, and the flag marks this "of" as added by the rule rather
    // than written in the sentence.
    ChainSwapAdjacent(w.c, h, b);
    ChainSwapAdjacent(w.c, h, f);
    if (const int r = w.Insert(f, "of")) w.W(r).flags3 |= WF3_INSERTED_OF;
}

void Adjective33WithDeterminer(ChainWords& w, const WordStep& s) {
    const int b = s.b, f = s.f;
    if (!w.CodeIs(b, "33") || !w.CodeIs(f, "54")) return;
    const int g = w.NextWord(f);
    if (!w.CodeIs(g, "67") || w.Feat(g, 2) != '1') return;
    int n = w.Next(g);
    // A code "68" word is skipped only if a word follows it. If it ends the chain it stays as n
    // and falls to the last branch, where f becomes "from" without a change of sense.
    if (w.CodeIs(n, "68") && w.IsWord(w.Next(n))) n = w.Next(n);
    const auto fromAndSecondSense = [&] {
        if (w.Replace(f, "from")) w.Install(w.NextWord(f), 2);
    };
    if (w.IsEnd(n)) {
        fromAndSecondSense();
    } else if (w.Is(n, '1') && w.Feat(n, 6) != '0') {
        const char* current = w.W(n).currentText;
        const char* comma = current ? std::strchr(current, ',') : nullptr;
        // Without a comma in its text the noun offers no second form, and everything is left
        // unchanged.
        if (!comma) return;
        // Links b straight to the noun, which drops f, the word g and a skipped code "68" word
        // from the chain. The noun then shows only the part of its text after the comma, and its
        // feature 6 is kept on b in wordExtra.
        w.W(b).next = n;
        w.W(n).prev = b;
        w.W(b).wordExtra = static_cast<unsigned char>(w.Feat(n, 6));
        w.W(n).currentText = comma + 1;
        // formLength is a single byte, so a longer text is recorded as 255.
        w.W(n).formLength = uint8_t(std::min<std::size_t>(std::strlen(comma + 1), 255));
    } else if (w.Is(n, '9') || w.Char(n) == ',') {
        fromAndSecondSense();
    } else {
        w.Replace(f, "from");
    }
}

void OrBetweenAdjectives(ChainWords& w, const WordStep& s) {
    const int b = s.b;
    if (!w.CodeIs(b, "57") || !w.PlainAdjective(w.PrevWord(b)) || !w.PlainAdjective(w.NextWord(b))) return;
    // Replace sets the text of the new entry as well, so the old text and length are saved and put
    // back: the word gets the grammar of "or" and keeps its own wording.
    const char* current = w.W(b).currentText;
    const uint8_t length = w.W(b).formLength;
    if (!w.Replace(b, "or")) return;
    w.W(b).currentText = current;
    w.W(b).formLength = length;
}

void SplitPossessive(ChainWords& w, WordStep& s) {
    const int b = s.b, f = s.f;
    if (!w.OneChar(b, '\'') || !(w.OneChar(f, 's') || w.OneChar(f, 'S')) || w.Next(b) != f) return;
    // p is read before the cut, because the walk must go on from whatever follows p once the
    // apostrophe and the "s" are gone.
    const int p = w.Prev(b);
    w.Unlink(b, f, false);
    s.resume = w.Next(p);
}

// Removes the comma before the conjunction in a list: "red, green, and blue" becomes "red, green
// and blue". An earlier comma is required, so a comma that is the only one in the group stays.
void SecondListComma(ChainWords& w, const WordStep& s) {
    const int b = s.b, h = s.h, f = s.f;
    if (!h || !f || !w.Sub5Or6(b)) return;
    const int a = w.PrevWord(h);
    if (!w.CommaToken(h) || !w.PlainAdjective(a) || !w.PlainAdjective(f) ||
        !w.CommaToken(w.PrevWord(a)))
        return;
    if (w.Next(a) == h && w.Next(h) == b) w.Unlink(h, h, false);
}

void QuotesAroundWord(ChainWords& w, WordStep& s) {
    const int b = s.b, h = s.h, f = s.f;
    if (!h || !f || !(w.OneChar(b, '"') || w.OneChar(b, '\''))) return;
    const char quote = w.Char(b);
    // Two cases qualify: an article before the quote with a code "16" word after it, and an
    // adjective before the quote. In the first, the quote moves in front of the article so that
    // the article touches its word.
    const bool article = w.Is(h, '6') && (w.Sub(h) == '8' || w.Feat(h, 0) == '3') && w.CodeIs(f, "16");
    if (!article && !w.Is(h, '3')) return;
    if (w.Next(h) != b) return;
    if (w.Is(h, '3')) w.W(h).flags3 &= ~WF3_LONE_ADJECTIVE;
    ChainSwapAdjacent(w.c, h, b);
    const int adverb = w.Prev(b);
    const int open = w.Prev(adverb);
    // After the swap an adverb may stand alone between two equal quotes. From "very good" in
    // quotes the order is now quote, very, quote, good.
    if (!w.Is(adverb, '4') || !w.IsWord(open) || !w.OneChar(open, quote)) return;
    const int p = w.Prev(open), n = w.Next(b);
    // Drops both quote tokens by linking the adverb to its outer neighbours, and records the kind
    // of quote in its flags so that it is not lost. The visit resumes at the word after the
    // adverb, since b is no longer in the chain.
    w.W(p).next = adverb;
    w.W(adverb).prev = p;
    w.W(adverb).next = n;
    if (IsRecordIndex(n)) w.W(n).prev = adverb;
    w.W(adverb).flags4 |= quote == '\'' ? WF4_SINGLE_QUOTES : WF4_DOUBLE_QUOTES;
    s.resume = n;
}

// A title-like noun before a name gets "the" when it opens its phrase, that is after punctuation
// or a class 'D' word: ", minister Smith" becomes ", the minister Smith".
void TheAfterNameGroup(ChainWords& w, const WordStep& s) {
    const int b = s.b, h = s.h;
    if (!h || !w.NounLike(b) || w.Is(b, '1') || !w.Is(h, '1') || w.Sub(h) == '2' || w.Feat(h, 4) != '1') return;
    const int p = w.PrevWord(h);
    if (w.Is(p, 'D') || (w.Is(p, '-') && w.BeginsWithPunctuation(p))) w.Insert(p, "the");
}

}  // namespace

// "let" after its subject ("I let him go.") is the past: its base form is
// its past form too, and a story tells what was let (تركته يذهب).
void LetAfterSubject(ChainWords& w, const WordStep& s) {
    if (!w.Is(s.b, '2') || !w.TextIsNoCase(s.b, "let") || !s.h) return;
    if (w.Feat(s.b, 4) != '4' || w.Feat(s.b, 5) != '1') return;
    if (!(w.CodeIs(s.h, "70") || w.NounLike(s.h))) return;
    w.W(s.b).formKind = '2';
}

// "send me the report": the person a thing goes to, between the verb and the
// thing, is ل and its pronoun in Arabic (أرسل لي التقرير), not the verb's
// object (أرسلني, "send me away"); only a verb whose Arabic takes two objects
// keeps it (أعطني المفتاح). The thing opens with an article or an owner, so
// that "make him angry", "call him John" or "leaves them three points behind"
// are left alone.
void PersonGivenTo(ChainWords& w, const WordStep& s) {
    const int b = s.b, verb = s.h, thing = s.f;
    // Both Next tests require verb, person and thing to touch, so a word between them rules the
    // pattern out. Feature 10 of 'O' marks the verbs that keep two objects.
    if (!w.Is(b, '7') || !w.Is(verb, '2') || w.Feat(verb, 10) == 'O' || w.Next(verb) != b || w.Next(b) != thing)
        return;
    if (!w.TextIs(b, "me") && !w.TextIs(b, "us") && !w.TextIs(b, "him") && !w.TextIs(b, "them")) return;
    if (!w.Is(thing, '6') && !w.OwnerPronoun(thing)) return;
    w.Insert(verb, "for");
}

// Runs the rules in their fixed order on one visited word. resume has to be negative on entry,
// because a value of 0 or more is taken to mean that b has left the chain and skips the rest.
void ApplyLaterWordRules(ChainWords& w, WordStep& s, WordPass& pass) {
    EngineContext& c = w.c;
    PersonGivenTo(w, s);
    LetAfterSubject(w, s);
    ModalOfRule(w, s);
    ModalWithoutSubject(w, s);
    ArticleBetweenNounAndAdjective(w, s);
    if (w.CodeIs(s.b, "26") && w.Feat(s.b, 5) == '1') InsertThatAfterReportingVerb(c, s.b, s.h, s.f);
    // The relative a clause without "that" takes, with the forms that agree with its noun.
    if (s.h && NeedsRelativePronoun(c, s.b, s.h))
        if (const int r = w.Insert(s.h, w.Feat(s.h, 4) == '1' ? "who" : "which")) w.RenewGrammar(r);
    CompassLetter(w, s);
    NameBeforeAdjective(w, s);
    CountryAfterItsGroup(w, s);
    WillForIsTo(w, s, pass);
    AdjectiveByReplacement(w, s);
    if (w.Is(s.b, 'E')) YearAsName(c, s.b, s.h, s.f, 0);
    OfAfterNumber(w, s);
    Whose(w, s);
    if (w.CodeIs(s.b, "8F") && w.NextWord(s.b)) ChooseClass8FSense(c, s.b);
    if (w.CodeIs(s.b, "3F")) SuchThatConstruction(c, s.b);
    TheMoreConstruction(c, s.b);
    if (w.Is(s.b, '2') && w.PrevIs(s.b, '2', '3')) InsertToBefore(c, s.b);
    ArticleAfterVerb(w, s);
    BinAsIbn(w, s);
    DemonstrativeOrder(w, s);
    CapitalNameBeforeCountry(w, s);
    TheAtSentenceStart(w, s);
    AdverbBetweenAdjectives(w, s, pass);
    // A noun with feature 6 of '0' right after a verb or a preposition of sub-class '4' takes its
    // sub-class '6' sense.
    if (w.Is(s.b, '1') && w.Sub(s.b) != '6' && w.Feat(s.b, 6) == '0' && (w.Preposition(s.h, '4') || w.Is(s.h, '2')))
        w.InstallSubClass(s.b, '6');
    EntireRule(c, s.b, s.h, s.f);
    if (w.CodeIs(s.b, "16") && w.Is(s.h, '2') && w.Feat(s.h, 1) != '6' && w.Is(s.f, '1') &&
        w.CodeIs(w.NextWord(s.f), "54"))
        w.Insert(s.h, "the");
    Names(w, s);
    IndefiniteEntries(w, s);
    // A capital "A" that is the whole sentence is a letter used as a name, not an article, as
    // there is nothing for it to introduce.
    if (!s.h && !s.f && (w.Flags(s.b) & WF_CAPITAL) && w.TextIs(s.b, "a")) MarkAsProperName(c, s.b, 0);
    // Puts the noun directly behind its owner pronoun and the class '4' word after the noun.
    if (w.Is(s.b, '4') && w.OwnerPronoun(s.h) && w.Is(s.f, '1') && w.Next(s.b) == s.f) ChainSwapAdjacent(c, s.b, s.f);
    // The "e-" of words such as "e-mail" stands as a token of its own, marked by its hyphen.
    if (w.Is(s.b, '-') && w.W(s.b).formLength == 1 && (w.Flags(s.b) & WF_HYPHEN_FIRST) &&
        (w.Char(s.b) == 'e' || w.Char(s.b) == 'E'))
        w.Replace(s.b, "electronic");
    Feature13Four(w, s);
    VerbalNounBeforeVerb(w, s);
    if (w.Is(s.b, '5') && s.f) ChoosePrepositionAsConjunction(c, s.b);
    if (w.CodeIs(s.b, "3X") && w.Feat(s.b, 3) == '1') w.Insert(s.b, "a");
    CapitalToken(w, s);
    if (w.Is(s.b, '-')) EnDash(w, s);
    NumbersBeforeNames(w, s, pass);
    if (w.Sub5Or6(s.b) && s.f && s.h) ReorderNounPrepositionNoun(c, s.b, s.f, s.h);
    TheBeforeNumberAfterDemonstrative(w, s);
    if (w.OwnerPronoun(s.b) && w.Is(s.f, '1') &&
        (w.Feat(s.f, 8) == '9' || w.Feat(s.f, 7) == '1' || w.Feat(s.f, 1) == '1'))
        w.Replace(s.b, "the");
    DeterminerAnd3G(w, s);
    ChooseClass6Sense(c, s.b, s.f);
    Adjective33WithDeterminer(w, s);
    OrBetweenAdjectives(w, s);
    SplitPossessive(w, s);
    if (s.resume >= 0) return;  // b left the chain
    SecondListComma(w, s);
    QuotesAroundWord(w, s);
    if (s.resume >= 0) return;
    TheAfterNameGroup(w, s);
}

}  // namespace engine::xfer

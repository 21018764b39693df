#include "transfer/word_rules.h"

#include <algorithm>
#include <cstring>

#include "lexicon/codes.h"
#include "lexicon/noun_agreement.h"
#include "lexicon/spelling.h"
#include "common/string_helpers.h"
#include "transfer/comparison.h"
#include "transfer/word_rule_step.h"

namespace engine {
namespace xfer {
namespace {

// A token counts its comma only when the comma is part of its own text; the
// tokeniser cuts a comma after a word off as a token of its own.
bool HoldsComma(const ChainWords& w, int r) { return w.Text(r).find(',') != std::string_view::npos; }

// The alternatives 1-7: the first whose condition holds is applied, the
// others are skipped. True when one of them held.
bool ThatAfterReportingVerb(ChainWords& w, const WordStep& s) {
    const int b = s.b, h = s.h, f = s.f;
    if (!w.CodeIs(b, "26") || (w.Flags(b) & WF_IMPERATIVE) || w.IsFirst(b) || w.CodeIs(h, "94")) return false;
    if (!w.CodeIs(f, "70") || w.Inserted(f)) return false;
    const int g = w.NextWord(f);
    const bool verbFollows =
        w.Is(g, '2') || (w.Is(g, '9') && w.Sub(g) != '4' && !w.TextBegins(g, "that "));
    if (verbFollows) {
        if (const int r = w.Insert(b, "that")) w.W(r).flags3 |= WF3_THAT_TEXT;
    }
    return true;
}

bool SomeBeforeNumber(ChainWords& w, const WordStep& s) {
    if (!w.TextIsNoCase(s.b, "some") || !s.f) return false;
    if (!w.Is(s.f, 'E') && w.Char(s.f) != '$') return false;
    w.Replace(s.b, "about");
    return true;
}

bool LargeNumberWord(ChainWords& w, const WordStep& s, const char* word, bool byAmount) {
    const int b = s.b;
    const bool comma = HoldsComma(w, b);
    const bool after = byAmount ? (w.Char(s.h) == '$' || static_cast<unsigned char>(w.Char(s.h)) == 0xA3)
                                : (w.Flags(s.h) & WF_NUMBER) != 0;
    if (after && w.Replace(b, word) && comma) w.InsertComma(b);
    return true;
}

bool BillionAbbreviation(ChainWords& w, const WordStep& s) {
    const int n = w.IsWord(s.b) ? w.W(s.b).formLength : 0;
    if (!w.TextBegins(s.b, "bn") && !w.TextBegins(s.b, "bln")) return false;
    if (!(n == 2 || n == 3 || (n == 4 && w.Char(s.b, 3) == ','))) return false;
    if (!w.Is(s.b, '-')) return false;
    return LargeNumberWord(w, s, "billion", false);
}

bool MillionAbbreviation(ChainWords& w, const WordStep& s) {
    const int n = w.IsWord(s.b) ? w.W(s.b).formLength : 0;
    if (!w.Is(s.b, '-') || w.Char(s.b) != 'm') return false;
    if (!(n == 1 || (n == 2 && w.Char(s.b, 1) == ','))) return false;
    return LargeNumberWord(w, s, "million", true);
}

// An adverbial noun of time with no determiner takes "a" before it, as an
// adverb of its own, except after a number that counts it ("three evenings");
// after a preposition it takes the article (عند الشروق, قبل الفجر), but for
// "per", which counts each (لكل ليلة).
bool NounOfKindOne(ChainWords& w, const WordStep& s) {
    if (!NounKindRule(w.c, s.b, '1')) return false;
    const bool counted = w.Is(s.h, 'E') || (w.Is(s.h, '-') && (w.Flags(s.h) & WF_NUMBER));
    const bool the = w.Is(s.h, '5') && !w.TextIsNoCase(s.h, "per");
    if (!w.IsFirst(s.b) && !w.PrevIs(s.b, '6') && s.h && !counted) w.Insert(s.h, the ? "the" : "a");
    return true;
}

bool CommaBeforeNumberNoun(ChainWords& w, const WordStep& s) {
    const int b = s.b, h = s.h;
    const int before = w.PrevWord(h);
    if (!h || !w.Is(b, '1') || w.Feat(b, 7) != '5' || !w.Is(h, 'E')) return false;
    if (!w.Is(before, '1') || w.Sub(before) == '6' || (w.Flags(before) & WF_PREMODIFIER)) return false;
    w.InsertComma(before);
    return true;
}

// A verb directly after another verb reads as a verbal noun or an adjective.
void RetagVerbAfterVerb(ChainWords& w, int b) {
    WordRecord& r = w.W(b);
    EngineContext& c = w.c;
    if (r.alternativesHead == 0 && c.inParagraph) ApplyPreferredSenses(c, w.Feat(b, 5) == '3' ? '1' : '3', b);
    r.formLength = uint8_t(std::min<std::size_t>(LengthOrZero(r.currentText), 255));
    r.flags3 |= WF3_RETAGGED;
    char retag;
    if (w.Feat(b, 5) == '3') {
        r.features = w.Feat(b, 2) == '1' ? c.builtInCodes.featVerbalNoun1 : c.builtInCodes.featVerbalNoun2;
        r.code = c.builtInCodes.codeVerbalNoun;
        retag = '1';
    } else if (FirstFeatureChar(c, b) == '1') {
        r.code = c.builtInCodes.code3F;
        r.features = c.builtInCodes.feat12400000;
        retag = '3';
    } else {
        r.code = WordKindCode(c, b) == '6' ? c.builtInCodes.code3F : c.builtInCodes.code3E;
        r.features = c.builtInCodes.feat22400000;
        retag = '3';
    }
    RetagAlternativeVerbSenses(c, b, retag);
    r.grammarRecord = nullptr;
}

bool VerbAfterVerbOrThat(ChainWords& w, const WordStep& s) {
    const int b = s.b, h = s.h, f = s.f;
    if (!w.TextIs(b, "that")) {
        if (w.Is(b, '2') && w.Feat(b, 11) == '1' && !(w.Flags2(b) & WF2_SUB8_MARK) && w.Is(h, '2') &&
            w.Sub(h) != '3' && !(w.Feat(b, 3) == '1' && w.Feat(h, 5) == '2'))
            RetagVerbAfterVerb(w, b);
    } else if (w.Is(f, '7') && !w.Is(h, '1')) {
        WordRecord& r = w.W(b);
        r.flags3 |= WF3_THAT_TEXT;
        r.currentText = w.c.thatText;
        r.formLength = uint8_t(w.c.thatLength);
        r.grammarRecord = nullptr;  // the relative's forms would be written over the conjunction
    }
    return true;
}

// Called one after the other rather than through a table of pointers: every
// word runs them, and an indirect call per rule costs a mispredicted jump.
void AlternativeRules(ChainWords& w, const WordStep& s) {
    (void)(ThatAfterReportingVerb(w, s) || SomeBeforeNumber(w, s) || BillionAbbreviation(w, s) ||
           MillionAbbreviation(w, s) || NounOfKindOne(w, s) || CommaBeforeNumberNoun(w, s) ||
           VerbAfterVerbOrThat(w, s));
}

// ---- rules 8 to 19 -----------------------------------------------------------

void NounSenseAfterNumber(ChainWords& w, const WordStep& s) {
    const int b = s.b;
    if (w.W(b).alternativesHead != 0 || !w.Is(b, '1') || w.Feat(b, 8) != '2' || PreferenceNamesWord(w.c, b)) return;
    for (int r = s.h, n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.Prev(r), ++n) {
        if (w.Is(r, 'E') || w.CodeIs(r, "3G")) {
            w.InstallFeature(b, 8, '1');
            return;
        }
        if (w.PlainAdjective(r)) continue;
        if (w.CodeIs(r, "11")) {
            if (r == s.h && (w.Flags(r) & WF_PREMODIFIER)) return;
            continue;
        }
        if (w.Is(r, '6') && w.Feat(r, 0) == '3') {
            if (w.Feat(b, 9) == '4' && w.Feat(b, 6) == '0' && !w.Is(s.f, '1')) w.InstallFeature(b, 8, '1');
            return;
        }
        return;
    }
}

void AdjectiveOfFeature4Three(ChainWords& w, WordStep& s) {
    const int b = s.b;
    if (!w.Is(b, '3') || w.Feat(b, 4) != '3') return;
    for (int r = s.f, n = 0; s.f && w.IsWord(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        if ((w.Is(r, '1') && w.Feat(r, 6) == '0') || w.PlainAdjective(r)) continue;
        if (w.Is(r, '1')) return;  // a noun of another number cancels the rule
        break;
    }
    s.adjectiveSenseRule = true;
    if (w.Install(b, 1) && w.Is(s.h, '2') && w.Feat(s.h, 13) == '4') w.InstallFeature(s.h, 13, '3');
}

bool NextHasNoAlternatives(ChainWords& w, int b) {
    const int n = w.NextWord(b);
    return !n || w.W(n).alternativesHead == 0;
}

// True when the number gate took b out of the chain and hung it on f.
bool SubClassRules(ChainWords& w, const WordStep& s, const WordPass&) {
    const int b = s.b, h = s.h, f = s.f;
    const char adjectiveSub = w.CodeIs(b, "3C") ? 'C' : w.CodeIs(b, "37") ? '7' : 0;
    if (adjectiveSub && w.Is(h, '3') && NextHasNoAlternatives(w, b) && !PreferenceNamesWord(w.c, h))
        w.InstallSubClass(h, adjectiveSub);
    if (w.NounLike(b) && w.PlainAdjective(f) && w.Sub(f) < 'X' && !w.CodeIs(b, "16")) {
        if (NeedsWordABeforeAdjective(w.c, b, h, f))
            w.Insert(b, "a");
        else if (w.Is(b, '1') && !(w.Flags(b) & WF_PREMODIFIER))
            w.W(b).flags |= WF_PREMODIFIER;
    }
    if (w.Is(b, 'C') && (w.Flags(b) & WF_PREMODIFIER) && !w.IsFirst(b) && (w.IsName(h) || w.UnknownLetters(h)))
        w.InsertComma(h);
    if (w.Is(b, '3') && w.Sub(b) != 'C' && w.Sub(b) != 'F' && w.Sub(b) != 'G' && w.PrevIs(b, '6', '8') &&
        (w.Feat(b, 2) == '0' || w.Feat(b, 2) == '4')) {
        const int n = w.NextWord(b);
        if (!w.NounLike(n) && !w.Is(n, '3') && !w.Is(n, 'E') && !(w.CommaToken(n) && w.Is(w.NextWord(n), '3'))) {
            if (!w.NextIs(b, '5') || AdjectiveAfterDeterminerCondition(w.c, b)) w.W(b).flags3 |= WF3_LONE_ADJECTIVE;
        }
    }
    // The number gate: a number that belongs to the next word hangs on it.
    if (w.Is(b, 'E') && (w.Flags(b) & WF_HYPHEN_FIRST) && w.W(b).phraseLink == 0 && f && w.Next(b) == f &&
        !w.CodeIs(f, "3X") && !w.Is(f, 'E') && !w.CodeIs(f, "54")) {
        w.Unlink(b, b, false);
        w.W(f).phraseLink = b;
        return true;
    }
    return false;
}

}  // namespace

// A compound of a plural head ("dried herbs", "used cars") is named again by
// its head alone, its last word in the plural (أقوى من الأعشاب الطازجة): its
// own adjective is not the new one's. False for a noun of one word, or a head
// the dictionary does not hold.
bool HeadForOnes(ChainWords& w, int noun, int ones) {
    const char* source = w.W(noun).sourceText;
    const char* blank = source ? std::strrchr(source, ' ') : nullptr;
    char head[64];
    const std::size_t n = blank ? std::strlen(blank + 1) : 0;
    if (n == 0 || n >= sizeof head) return false;
    std::memcpy(head, blank + 1, n + 1);
    PluralToSingular(head, static_cast<int>(n));  // the head as the compound holds it, singular or plural
    if (!w.ReplaceWithPlural(ones, head)) return false;
    w.RenewGrammar(ones);
    return true;
}

// "ones" after an adjective stands for the plural noun met before it ("than
// the new ones" من السيارات الجديدة): Arabic names that noun again, and the
// adjective agrees with it.
void NounForOnes(ChainWords& w, const WordStep& s) {
    if (!w.TextIsNoCase(s.b, "ones") || !w.Is(s.h, '3')) return;
    for (int x = w.PrevWord(s.h), k = 0; x && k < kWordRecordCount; x = w.PrevWord(x), ++k) {
        if (w.Is(x, '1') && HeadForOnes(w, x, s.b)) return;
        if (!w.Is(x, '1') || NounNumber(w.c, x) != '3') continue;
        // The noun's own reading, plural as it is: a word that is a verb too
        // ("books") must not be read again.
        const WordRecord& noun = w.W(x);
        WordRecord& ones = w.W(s.b);
        ones.sourceText = noun.sourceText;
        ones.currentText = noun.currentText;
        ones.formLength = noun.formLength;
        ones.code = noun.code;
        ones.features = noun.features;
        ones.grammarRecord = noun.grammarRecord;
        return;
    }
}

bool ApplyEarlyWordRules(ChainWords& w, WordStep& s, const WordPass& pass) {
    EngineContext& c = w.c;
    NounForOnes(w, s);
    AlternativeRules(w, s);
    const int b = s.b, h = s.h, f = s.f;
    // "this working" is the work itself; "this works" keeps its verb.
    if (w.CodeIs(b, "3F") && w.Is(f, '2') && w.Feat(f, 3) == '1' && w.Feat(f, 5) == '3')
        RetagVerbsAsVerbalNouns(c, f);
    if (w.CodeIs(b, "68") && w.NounLike(h) && !w.CodeIs(h, "16") && f && RelativeClauseCondition(c, b, f, h))
        w.InsertComma(h);
    if (w.Is(b, '2') && (w.Flags3(b) & WF3_POSSESSIVE) && !CanPrecedeNoun(c, b, 1)) w.W(b).flags3 &= ~WF3_POSSESSIVE;
    FollowingRule(c, b, h, f);
    if (w.Is(b, '4') && w.Feat(b, 2) == '2' && f &&
        ((w.PlainAdjective(f) && w.Sub(f) != '7' && w.Feat(f, 4) != '1') || (w.Is(f, '1') && w.Feat(f, 1) == '3')))
        w.Replace(b, "very");
    bool intensifier = false;
    if (w.Is(b, '4')) {
        if ((w.TextIs(b, "so") || w.TextIs(b, "very") || w.TextIs(b, "most")) && w.Is(f, '4')) {
            if (w.Feat(f, 2) == '2' && w.Is(w.NextWord(f), '3')) w.Replace(f, "very");
            if (w.Sub(b) != '3') w.SwapWithNext(b);
            intensifier = true;
        } else if (w.PrevIs(b, '3', '2', 4, '1') && !w.Is(f, '1') && !w.Is(f, '3')) {
            ChainSwapAdjacent(c, w.Prev(b), b);
            intensifier = true;
        }
    }
    if (!intensifier && w.CodeIs(b, "37") && h &&
        (w.Preposition(h, '5') || w.Is(h, '2') || w.Is(h, '3')) && !f)
        s.insertedLanguage = w.Insert(b, "language") != 0;
    // A possessive before punctuation moves past it; an object pronoun ("Help
    // me, please.") stays with its verb, whose suffix it is.
    const std::uint8_t* g = w.IsWord(b) ? w.W(b).grammarRecord : nullptr;
    const bool object = g != nullptr && g[0] == '1';
    if (w.CodeIs(b, "71") && !object && w.Is(f, '-') && w.BeginsWithPunctuation(w.NextWord(b))) w.SwapWithNext(b);
    NounSenseAfterNumber(w, s);
    if (w.Is(b, '1') && w.Feat(b, 8) == '8' && w.NounLike(h)) w.Install(b, 1);
    AdjectiveOfFeature4Three(w, s);
    return !SubClassRules(w, s, pass);
}

bool ReplaceKeepingText(ChainWords& w, int r, const char* word) {
    if (!w.IsWord(r)) return false;
    const char* own = w.W(r).sourceText;
    const uint8_t length = w.W(r).formLength;
    if (!w.Replace(r, word)) return false;
    w.W(r).sourceText = w.W(r).currentText = own;
    w.W(r).formLength = length;
    return true;
}

bool InChain(const ChainWords& w, int r) {
    int k = w.First();
    for (int n = 0; w.IsWord(k) && n < kWordRecordCount; ++n, k = w.Next(k))
        if (k == r) return true;
    return false;
}

}  // namespace xfer

void ApplyWordRules(EngineContext& context) {
    MarkComparisons(context);
    xfer::ChainWords w(context);
    xfer::WordPass pass;
    int b = w.First();
    // Each visit moves on to a record after the visited word, and insertions
    // stop at the record limit, so the walk ends; the bound only guards
    // against a chain that a damaged record links in a ring.
    for (int visits = 0; w.IsWord(b) && visits < 2 * kWordRecordCount; ++visits) {
        xfer::WordStep s{b, w.PrevWord(b), w.NextWord(b)};
        if (!xfer::ApplyEarlyWordRules(w, s, pass)) {
            b = s.f;
            continue;
        }
        xfer::ApplyLaterWordRules(w, s, pass);
        b = s.resume >= 0 ? s.resume : w.Next(s.b);
    }
}

}  // namespace engine

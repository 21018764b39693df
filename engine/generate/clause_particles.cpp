// Relative pronouns, clause conjunctions and particles that the Arabic needs
// where the English leaves them out, and the verb a translation names by code.
#include "generate/clause_particles.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "common/code_layout.h"
#include "common/data_constants.h"
#include "generate/append_text.h"
#include "generate/article_patterns.h"
#include "generate/conjugation.h"
#include "generate/output_text.h"
#include "generate/pronoun_forms.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"
#include "tokenise/predicates.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

// The blank is part of the string, so the next word can follow without another one.
constexpr char kEmphatic[] = "\xC5\xE4\xF8 ";  // "إنّ "
// This code and the features below are lent to the word by WriteCodedVerb while ConjugateVerb
// runs; the word gets its own back afterwards.
constexpr char kCodedVerbCode[] = "270000";
constexpr char kCodedVerbFeatures[] = "220041010";
constexpr std::size_t kCodedVerbRoom = 100;  // bytes a conjugated form may add to its template
// ThreeHexDigits turns a larger code into -1, so the verb table is not asked for a record past its
// end.
constexpr int kMaxVerbCode = data::kVerbTableSlots - 1;

// Three hexadecimal digits, -1 when one is not a digit or the value exceeds limit.
int ThreeHexDigits(const char* text, int limit) {
    int value = 0;
    for (int k = 0; k < 3; ++k) {
        const int d = HexDigitValue(text[k]);
        if (d < 0) return -1;
        // "01A" gives 0, then 1, then 1 * 16 + 10 = 26.
        value = value * 16 + d;
    }
    return value <= limit ? value : -1;
}

bool Real(const EngineContext& c, int r) { return gen::IsRealWord(c, r); }
// The record is tested before its class is read, so callers may pass whatever Prev or Next returns
// at either end of the sentence.
bool Is(const EngineContext& c, int r, char k) { return Real(c, r) && Cls(c, r) == k; }
bool IsHead(const EngineContext& c, int r) { return r == c.sentenceHead; }
bool IsAdjectiveNotF(const EngineContext& c, int r) { return Is(c, r, '3') && Sub(c, r) != 'F'; }
bool IsPrep56(const EngineContext& c, int r) { return Is(c, r, '5') && (Sub(c, r) == '5' || Sub(c, r) == '6'); }

bool IsThat(const EngineContext& c, int r) {
    // An empty thatWord matches no word, not even one whose source is empty.
    return Real(c, r) && c.thatWord[0] && strcasecmp(gen::Source(c, r), c.thatWord) == 0;
}

// The n-th (0-3) comma-separated form of a translation, into dest.
void CommaForm(const char* text, int n, const OutText& d, char* dest) {
    const char* p = text;
    for (int k = 0; k < n; ++k) {
        const char* comma = std::strchr(p, ',');
        // With fewer forms than asked for, the last one is taken: "a,b" with n = 3 gives "b", and
        // a text without commas serves for all four.
        if (comma == nullptr) break;
        p = comma + 1;
    }
    const char* comma = std::strchr(p, ',');
    d.Put(dest, p, comma ? static_cast<std::size_t>(comma - p) : std::strlen(p));
}

// Step 4 of InsertWho: no relative pronoun after the governing word g.
bool GovernorRefusesWho(const EngineContext& c, int g, int w) {
    // After such a preposition the pronoun needs a noun before it, directly or with one adjective
    // between; a preposition that opens the sentence refuses it.
    if (Is(c, g, '5') && Sub(c, g) < '4') {
        const int p = gen::Prev(c, g);
        if (IsHead(c, p)) return true;
        const bool noun = Is(c, p, '1');
        const bool adjectiveAfterNoun = IsAdjectiveNotF(c, p) && Is(c, gen::Prev(c, p), '1');
        return !noun && !adjectiveAfterNoun;
    }
    if (gen::CodeIs(c, g, "94") && Sub(c, w) == '6') return true;
    if (Is(c, g, '2') && (Feat(c, g, 1) == '6' || Feat(c, g, 9) == '6')) return true;
    const bool sixth = Feat(c, w, 1) == '6' || Feat(c, w, 9) == '6';
    // A word w with the '6' feature takes the pronoun only directly after a noun, and not when a
    // class '7' word of nonzero subclass precedes that noun.
    if (sixth) {
        const int before = gen::Prev(c, w);
        if (!Is(c, before, '1')) return true;
        const int bb = gen::Prev(c, before);
        if (Is(c, bb, '7') && Sub(c, bb) != '0') return true;
    }
    if (!sixth && Feat(c, w, 13) == '3' && Is(c, gen::Next(c, w), '3')) return true;
    if (Is(c, g, '3') && Sub(c, g) == 'F' && c.words[g].replacementRecord == 0) return true;
    return false;
}

}  // namespace

// Walks back from w over adjectives and nouns to the antecedent, lets GovernorRefusesWho judge the
// word before it, then appends the form of "who" that agrees. Each refusal returns s with nothing
// written. The agreement taken from the antecedent stays set afterwards.
char* InsertWho(EngineContext& c, const OutText& out, char* s, int w) {
    if (!Real(c, w) || Feat(c, w, 5) != '3' || Feat(c, w, 3) != '1') return s;
    if (!StartsModifierPhrase(c, w, 0)) {
        const int n = gen::Next(c, w);
        if (!Real(c, n) || !IsNounLikeWord(c, n)) return s;
        if (Cls(c, n) == '1' && Feat(c, n, 6) == '0' && !(c.words[n].flags & WF_REGROUPED)) return s;
    }
    const int a = gen::Prev(c, w);
    if (!((Is(c, a, '1') && Feat(c, a, 7) == '0') || IsAdjectiveNotF(c, a))) return s;
    if (Is(c, gen::Prev(c, a), 'D')) return s;
    int b = a;
    // Steps from the adjectives back to their noun. The guard, here and in the other walks, ends
    // the loop after kWordRecordCount steps even if the links never reach an end.
    for (int guard = 0; IsAdjectiveNotF(c, b) && guard < kWordRecordCount; ++guard) b = gen::Prev(c, b);
    int antecedent = 0;
    // A noun that opens the sentence leaves antecedent at 0: no governor is tested, and the form
    // follows the agreement already in the context.
    if (Is(c, b, '1') && !IsHead(c, gen::Prev(c, b))) {
        int e = b;
        // In a run of nouns the first one is the antecedent, so its gender and number choose the
        // form, not those of the noun next to w.
        for (int guard = 0; Is(c, gen::Prev(c, e), '1') && guard < kWordRecordCount; ++guard) e = gen::Prev(c, e);
        antecedent = e;
        int f = gen::Prev(c, e);
        // With nothing before the run, the noun stands in as its own governor, and only the tests
        // on w can still refuse.
        if (IsHead(c, f)) f = e;
        int g = f;
        // The governor lies beyond a class '6' word, or beyond a linking preposition together with
        // the noun before it and that noun's own class '6' word. The antecedent stays the noun
        // after the preposition.
        if (Is(c, f, '6') && !IsHead(c, gen::Prev(c, f))) {
            g = gen::Prev(c, f);
        } else if (IsPrep56(c, f) && f != gen::Next(c, c.sentenceHead)) {
            g = gen::Prev(c, f);
            if (Real(c, g) && IsNounLikeWord(c, g) && !IsHead(c, gen::Prev(c, g))) {
                g = gen::Prev(c, g);
                if (Is(c, g, '6') && !IsHead(c, gen::Prev(c, g))) g = gen::Prev(c, g);
            }
        }
        if (GovernorRefusesWho(c, g, w)) return s;
    }
    EntryTexts who;
    if (!LookUpWord(c, "who", 3, &who) || who.translation == nullptr) return s;
    if (antecedent) {
        c.agreement[kAgreeGender] = Feat(c, antecedent, 2);
        c.agreement[kAgreeNumber] = Feat(c, antecedent, 3);
        // The kind is the antecedent's human feature, as the verb agreement reads it.
        c.agreement[kAgreeKind] = Feat(c, antecedent, 4);
        c.agreement[kAgreePerson] = '3';
    }
    const bool masculine = c.agreement[kAgreeGender] == '1';
    const bool plural = c.agreement[kAgreeNumber] == '3';
    // Form 1 is masculine plural, 2 feminine singular, 3 masculine singular and 0 feminine plural.
    // A number other than '3' counts as singular here, and a gender other than '1' as feminine.
    const int form = masculine && plural ? 1 : !masculine && !plural ? 2 : masculine ? 3 : 0;
    char text[kWorkBlockSize];
    text[0] = '\0';
    CommaForm(who.translation, form, OutText::Block(text), text);
    const std::size_t n = std::strlen(text);
    // The two extra bytes are for the blanks on either side, so the pronoun is written whole or
    // not at all.
    if (n == 0 || !out.Fits(s, n + 2)) return s;
    // At the very start of the output area there is no byte before e to look at.
    char* e = out.End(s);
    if (e > out.area && e[-1] != ' ') out.Put(s, " ", 1);
    out.Put(s, text, n);
    out.Put(s, " ", 1);
    return s;
}

// Scans from x for the verb or auxiliary that makes the words after "that" a clause: 1 is yes, 0
// is no, and -1 means the words ran out undecided, which leaves the choice to ThatStartsClause.
int ClauseAfterThat(EngineContext& c, int key, int x, int checkThat) {
    int verbs = 0;
    for (int guard = 0; Real(c, x) && guard < kWordRecordCount; ++guard, x = gen::Next(c, x)) {
        if (checkThat && IsThat(c, x)) return 0;
        const int before = gen::Prev(c, x);
        if (Cls(c, x) == '2') {
            if (Feat(c, x, 3) == '1' && !Is(c, before, '9')) return 0;
            // A second verb is reached only when the first followed a class 'D' or '7' word other
            // than "70"; any other accepted verb has already returned 1.
            if (++verbs > 1) return 0;
            if (!Is(c, before, 'D') && !Is(c, before, '7')) return 1;
            if (gen::CodeIs(c, before, "70")) return 1;
        } else if (Cls(c, x) == '9') {
            // An auxiliary directly after key, or one whose source begins with "so", decides
            // nothing and the scan goes on.
            if (strncasecmp(gen::Source(c, x), "so", 2) != 0 && before != key) return 1;
        }
    }
    return -1;
}

// Decides whether the "that" at t opens a clause after v. It is more than a test: on one path it
// also changes the flags of the following noun.
int ThatStartsClause(EngineContext& c, int v, int t, int check) {
    const int n = gen::Next(c, t);
    if (!Real(c, n)) return 0;
    const int before = gen::Prev(c, t);
    const WordRecord& nw = c.words[n];
    if (Cls(c, n) != '1' || Sub(c, n) == '2' || (nw.flags & WF_REGROUPED)) {
        if (Is(c, before, '1') && (c.words[before].flags & WF_NOUN_GROUP) && gen::CodeIs(c, n, "70")) return 0;
        if (gen::CodeIs(c, before, "54")) return 0;
        const int r = ClauseAfterThat(c, t, n, check);
        if (r != -1) return r;
        // The sentence ended undecided, so a next chunk whose code begins with '2' supplies the
        // verb.
        return c.nextChunkCode && c.nextChunkCode[0] == '2' ? 1 : 0;
    }
    const int a = gen::Next(c, n);
    if (check && Real(c, a) && strncasecmp(gen::Source(c, a), "that", 4) == 0) return 0;
    if (Real(c, a)) {
        if (Is(c, a, '7') && Sub(c, a) != '0') {
            // The noun begins the clause here, so it must no longer count as part of a noun group.
            c.words[n].flags &= ~WF_NOUN_GROUP;
            return 1;
        }
        if (gen::CodeIs(c, a, "54") && !gen::CodeIs(c, n, "16") && Feat(c, v, 9) != '2') return 0;
        if (Is(c, a, '1') && (c.words[a].flags & WF_REGROUPED)) return 1;
        const int r = ClauseAfterThat(c, t, a, check);
        if (r != -1) return r;
    }
    if (Is(c, a, '5') && Is(c, before, '1') && Sub(c, before) == '1' && Feat(c, before, 7) == '1') return 1;
    // The head is tested first, so its flags are not read. A "that" directly after a word already
    // made a conjunction by LinkThatClause is not made a second one.
    if (Real(c, a)) return IsHead(c, before) || !(c.words[before].flags3 & WF3_THAT_TEXT) ? 1 : 0;
    return 0;
}

// Looks from x for a "that" opening a clause of v, and returns its record or 0. The first
// candidate settles the search, even when it is refused. With first set, a verb on the way ends
// the search; later searches pass over verbs, since the clause already found has its own.
int FindThatWord(EngineContext& c, int v, int x, int first) {
    for (int guard = 0; guard < kWordRecordCount; ++guard, x = gen::Next(c, x)) {
        if (!Real(c, x)) return 0;
        if (IsThat(c, x) && !gen::CodeIs(c, gen::Prev(c, x), "94"))
            return ThatStartsClause(c, v, x, first) == 1 ? x : 0;
        const char k = Cls(c, x);
        if (k == '2' && first) return 0;
        if (k == '5') {
            const char sub = Sub(c, x);
            // Subclass '4' is passed over in both kinds of search, '5' and '6' only in later ones.
            // Another preposition ends the search unless its record number is below v.
            if (sub == '4' || (!first && (sub == '5' || sub == '6')) || x < v) continue;
            return 0;
        }
        if (k == '8' || k == 'D') return 0;
        if (k == '9' && Feat(c, x, 0) != '3') return 0;
    }
    return 0;
}

// Turns the "that" after w, and further ones parallel to it, into the Arabic conjunction. Returns
// the first one's record, 0 when there is none, or lastWord when no word follows w.
int LinkThatClause(EngineContext& c, int w, int lastWord, char* state) {
    if (!Real(c, w)) return 0;
    if (!Real(c, gen::Next(c, w))) return lastWord;
    const int found = FindThatWord(c, w, gen::Next(c, w), 1);
    if (found == 0) return 0;
    // A length outside 1 to 7 becomes 0, so the conjunction then has no text: 7 is kept, 8 gives
    // 0.
    const std::uint8_t thatLength = static_cast<std::uint8_t>(c.thatLength > 0 && c.thatLength < 8 ? c.thatLength : 0);
    auto makeConjunction = [&](int t) {
        // The word points at the context's shared text, so thatText must stay unchanged until the
        // sentence is written.
        c.words[t].currentText = c.thatText;
        c.words[t].formLength = thatLength;
        c.words[t].flags3 |= WF3_THAT_TEXT;
    };
    makeConjunction(found);
    c.nounCase = '2';
    if (!gen::CodeIs(c, w, "26")) {
        SelectSenseWithFeature(c, '6', w, 1);
        // Read after the sense is chosen, because the new sense can bring other features.
        if (state) *state = Feat(c, w, 0);
    }
    // Each search starts after the "that" just converted, so "that A and that B" gets both
    // conjunctions. The flag set on the earlier one is what ThatStartsClause checks.
    for (int x = FindThatWord(c, w, gen::Next(c, found), 0), guard = 0; x != 0 && guard < kWordRecordCount;
         x = FindThatWord(c, w, gen::Next(c, x), 0), ++guard)
        makeConjunction(x);
    return found;
}

char* WriteEmphaticParticle(EngineContext& c, const OutText& out, char* s, int w) {
    if (!Real(c, w) || !(c.words[w].flags3 & WF3_SUBJECT_BEFORE_IS)) return s;
    // When the particle does not fit, the case stays as it was, since the accusative is due only
    // after a written particle.
    if (!out.PutChecked(s, kEmphatic, sizeof kEmphatic - 1)) return s;
    c.nounCase = '2';
    return s;
}

// Gives a noun joined to an earlier one that noun's possessive, as in "his father and brother",
// where Arabic repeats the suffix. The suffix goes onto the text at written; s comes back
// unchanged.
char* ShareLinkedSuffix(EngineContext& c, const OutText& out, char* s, int w, char* written) {
    if (!Is(c, w, '1') || written == nullptr) return s;
    const std::uint32_t flags = c.words[w].flags;
    if (!(flags & (0x20 | 0x40 | 0x20000)) || (flags & WF_REGROUPED)) return s;
    for (int x = gen::Next(c, w), guard = 0; Real(c, x) && guard < kWordRecordCount; x = gen::Next(c, x), ++guard) {
        const char k = Cls(c, x);
        if (k != '1' && k != '3' && k != 'E') break;
        if (c.words[x].flags & WF_REGROUPED) return s;
    }
    int owner = 0;
    for (int x = gen::Prev(c, w), guard = 0; Real(c, x) && guard < kWordRecordCount; x = gen::Prev(c, x), ++guard) {
        const char k = Cls(c, x);
        if (k == '1') {
            // Nouns without a possessive are passed over, so the nearest one that has it becomes
            // the owner.
            if (c.words[x].possessiveLink > 0) {
                owner = x;
                break;
            }
            continue;
        }
        // A comma is crossed only if it is marked as separating nouns and w carries 0x20 or
        // 0x20000; 0x40 alone does not suffice.
        const bool comma = k == '-' && gen::Source(c, x)[0] == ',' && (c.words[x].flags3 & WF3_NOUN_COMMA) &&
                           (flags & (0x20 | 0x20000));
        if (IsAdjectiveNotF(c, x) || k == 'E' || (k == '5' && Sub(c, x) > '4') || comma) continue;
        return s;
    }
    if (owner == 0) return s;
    const int l = c.words[owner].possessiveLink;
    if (!IsRecordIndex(l) || c.words[l].grammarRecord == nullptr) return s;
    // In the order verb, owner, w, verb, with only nouns and adjectives between w and the second
    // verb, w gets no suffix.
    if (Is(c, gen::Prev(c, owner), '2')) {
        bool upToVerb = false;
        for (int x = w, guard = 0; Real(c, x) && guard < kWordRecordCount; x = gen::Next(c, x), ++guard) {
            const char k = Cls(c, x);
            if (k == '2') {
                upToVerb = true;
                break;
            }
            if (k != '1' && k != '3') break;
        }
        if (upToVerb) return s;
    }
    const char* entry = SelectPronounEntry(c, c.words[l].grammarRecord, '1', l);
    if (entry == nullptr) return s;
    // The suffix text starts at byte 3 of the entry, after kind, gender and number, so its length
    // is counted from there.
    PlacePossessive(c, out, written, entry, std::strlen(entry + 3), l, 0, WordKindCode(c, w));
    // The link makes w an owner in turn: in a list of three nouns, the third finds the possessive
    // on the second.
    c.words[w].possessiveLink = l;
    for (int x = gen::Next(c, w), guard = 0; Real(c, x) && guard < kWordRecordCount; x = gen::Next(c, x), ++guard) {
        if (Cls(c, x) != '3' && Cls(c, x) != 'E') break;
        c.words[x].flags |= WF_NOUN_GROUP;
    }
    return s;
}

// Writes the text before '%', then conjugates the stem after it by lending the word a verb's code,
// features and table record. Returns null only when the output bound stops it; a text without '%'
// is written as it stands.
char* WriteCodedVerb(EngineContext& c, const OutText& out, char* s, const char* t, int w) {
    WordRecord& r = c.words[w];
    const char* percent = std::strchr(t, '%');
    if (percent == nullptr) return out.PutChecked(s, t, std::strlen(t)) ? s : nullptr;
    const char* digit = percent + 1;
    while (*digit && !IsDigitChar(static_cast<unsigned char>(*digit))) ++digit;
    // The code starts at the first decimal digit after the '%', so the stem before it may hold
    // letters but no digits.
    const int code = *digit ? ThreeHexDigits(digit, kMaxVerbCode) : -1;
    const std::uint8_t* record = code >= 0 ? GrammarTableRecord(c, data::kIndexVerbTable, code) : nullptr;

    // ConjugateVerb reads the word and the context, so all that is lent or may change is kept here
    // and put back below, also when the text does not fit.
    const char* savedCode = r.code;
    const char* savedFeatures = r.features;
    const std::uint8_t* savedGrammar = r.grammarRecord;
    const char* savedText = r.currentText;
    const std::uint8_t savedLength = r.formLength;
    const std::int32_t savedTense = c.tenseWord;
    const char savedMood = c.agreement[kAgreeMood];
    const char savedFormSet = c.agreement[kVerbFormSet];
    const std::int32_t savedNext = c.saveNextAgreement;

    if (t[0] != '%') out.DropTrailingBlank(s);
    const std::size_t before = static_cast<std::size_t>(percent - t);
    bool fits = out.PutChecked(s, t, before);
    if (fits) {
        // Mood and form set come from the word's own features 6 and 7, taken through the saved
        // pointer before the lent ones replace them.
        c.agreement[kAgreeMood] = FeatureChar(savedFeatures, 6);
        c.agreement[kVerbFormSet] = FeatureChar(savedFeatures, 7);
        r.code = kCodedVerbCode;
        r.features = kCodedVerbFeatures;
        r.grammarRecord = record;
        // The stem follows the '%'; the conjugation reads it up to the code digits.
        r.currentText = percent + 1;
        // The length field is one byte, so a longer rest of the template is capped at 255 instead
        // of wrapping round.
        r.formLength = static_cast<std::uint8_t>(std::min<std::size_t>(std::strlen(percent + 1), 255));
        c.tenseWord = 0;
        char work[kWorkBlockSize];
        // A template of 40 bytes gives the conjugation 140, and the work block's size is the
        // ceiling.
        const std::size_t room = std::min(std::strlen(t) + kCodedVerbRoom, sizeof work);
        work[0] = '\0';
        // Without a table record work stays empty: the text before the '%' stands alone and the
        // call still succeeds.
        if (record != nullptr) ConjugateVerb(c, w, work, room);
        const std::size_t n = std::strlen(work);
        fits = out.Fits(s, n);
        if (fits) AppendWordText(c, out, s, work, n, w);
    }
    r.code = savedCode;
    r.features = savedFeatures;
    r.grammarRecord = savedGrammar;
    r.currentText = savedText;
    r.formLength = savedLength;
    c.tenseWord = savedTense;
    c.agreement[kAgreeMood] = savedMood;
    c.agreement[kVerbFormSet] = savedFormSet;
    c.saveNextAgreement = savedNext;
    return fits ? s : nullptr;
}

}  // namespace engine

// Step 3: verbs whose dictionary has phrase entries ("take place", "give
// up", a noun compound joined by a preposition): when the other word of the
// phrase stands in the sentence, both words take the senses whose Arabic
// together make up the phrase's translation.
#include "transfer/phrasal_verbs.h"

#include <cstring>
#include <string>
#include <string_view>

#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "lexicon/vowel_marks.h"
#include "sornvamber.h"
#include "transfer/chain_words.h"
#include "transfer/sense_passes.h"

namespace engine {
namespace {

using xfer::ChainWords;
using xfer::EqualNoCase;

constexpr std::size_t kPhraseText = 512;

// The Arabic text without its vowel marks, cut at its first digit.
std::string Bare(std::string_view text) {
    text = text.substr(0, FirstDigitIndex(std::string(text).c_str()));
    std::string in(text);
    std::string out(in.size() + 1, '\0');
    CopyWithoutVowelMarks(in.c_str(), out.data());
    out.resize(std::strlen(out.c_str()));
    return out;
}

// The word's current form, cut at its first digit.
std::string CurrentForm(const ChainWords& w, int r) {
    const WordRecord& x = w.c.words[r];
    if (!x.currentText) return {};
    return Bare(std::string_view(x.currentText, strnlen(x.currentText, x.formLength ? x.formLength : kPhraseText)));
}

// Looks the text first + between + second up as a headword; the entry, or
// null. The text is put together in a buffer of its own, not on the heap (the
// passes look up a phrase for every verb and preposition), and a text that
// does not fit the lookup's buffer is not looked up.
const char* LookUpJoined(EngineContext& c, std::string_view first, std::string_view between, std::string_view second) {
    const std::size_t size = first.size() + between.size() + second.size();
    if (size == 0 || size >= kPhraseText) return nullptr;
    char text[kPhraseText];
    std::size_t at = 0;
    for (const std::string_view part : {first, between, second}) {
        if (part.empty()) continue;  // an empty part may have no bytes to point at
        std::memcpy(text + at, part.data(), part.size());
        at += part.size();
    }
    text[size] = '\0';
    char result[kPhraseText] = {};
    const char* entry = nullptr;
    if (LookUpOneWord(c.mainImageBlock, text, result, sizeof result, 1, &entry, &c) != TD_OK) return nullptr;
    return entry;
}

const char* LookUp(EngineContext& c, std::string_view text) { return LookUpJoined(c, text, {}, {}); }

struct Entry {
    EntryTexts texts;
    const char* features = nullptr;
    std::string_view particle;  // the headword after the verb and its blank
};

bool Read(EngineContext& c, const char* at, Entry& e) {
    if (!at || !ReadEntry(c, at, e.texts) || !e.texts.code) return false;
    DecodeFeatureRef(c, e.texts.code, &e.features);
    return true;
}

// A noun's "plural;singular" text as its singular, the form a phrase names;
// any other text as it is.
std::string_view Singular(std::string_view t) {
    const std::size_t semicolon = t.find(';');
    return semicolon == std::string_view::npos ? t : t.substr(semicolon + 1);
}

// Sense n of the word without vowel marks, cut at its first digit (and at
// its first ',' when asked).
std::string SenseText(EngineContext& c, int r, int n, bool cutComma) {
    const char* text = nullptr;
    const char* code = nullptr;
    if (SenseOfWord(c, r, n, &text, &code) == 0 || !text) return {};
    std::string_view t(text);
    if (cutComma) t = t.substr(0, t.find(','));
    return Bare(Singular(t));
}

// The singular of sense n of a plural word, the text after its ',' or ';';
// empty when it has neither.
std::string SenseSingular(EngineContext& c, int r, int n) {
    const char* text = nullptr;
    const char* code = nullptr;
    if (SenseOfWord(c, r, n, &text, &code) == 0 || !text) return {};
    const std::string_view t(text);
    const std::size_t mark = t.find_first_of(",;");
    return mark == std::string_view::npos ? std::string() : Bare(t.substr(mark + 1));
}

int SenseCount(EngineContext& c, int r) {
    const char* text = nullptr;
    const char* code = nullptr;
    return SenseOfWord(c, r, 1, &text, &code);
}

// Installs sense n (0: the word keeps its current one).
void Take(ChainWords& w, int r, int n) {
    if (n > 0 && w.Install(r, n)) w.RenewGrammar(r);
}

// The counters of the forward search for a noun particle.
struct Counted {
    int nouns = 0, determiners = 0, verbs = 0, auxiliaries = 0, prepositions = 0, pronouns = 0, numbers = 0,
        punctuation = 0, class8 = 0, demonstratives = 0;
    bool afterNoun = false;
};

enum class Scan { Found, Failed, Pass };

bool LeadsNo(const ChainWords& w, int r) {
    const std::string_view t = w.Text(r);
    return !t.empty() && t.size() <= 2 && EqualNoCase(t, std::string_view("no").substr(0, t.size()));
}

// The text is the regular plural of the noun ("mistakes", "speeches",
// "parties").
bool PluralOf(std::string_view text, std::string_view noun) {
    if (noun.size() > 1 && noun.back() == 'y' && text.size() == noun.size() + 2 &&
        text.substr(0, noun.size() - 1) == noun.substr(0, noun.size() - 1) && text.substr(noun.size() - 1) == "ies")
        return true;
    if (noun.empty() || text.size() <= noun.size() || text.substr(0, noun.size()) != noun) return false;
    const std::string_view ending = text.substr(noun.size());
    return ending == "s" || ending == "es";
}

// The noun is a compound whose head, its last word, is the noun of the
// phrase ("phone number" for "enter number", "credit cards" for "card").
bool CompoundHeadIs(std::string_view text, std::string_view noun) {
    const std::size_t blank = text.rfind(' ');
    if (blank == std::string_view::npos || blank + 1 >= text.size()) return false;
    const std::string_view head = text.substr(blank + 1);
    return head == noun || PluralOf(head, noun);
}

// One word of the forward search for a noun particle. A noun the search
// compares with the particle is a stop (Scan::Found): the search for an
// entry whose particle it is ends there, any other goes on past it.
Scan Step(const ChainWords& w, int v, int r, bool passive, bool& skipNoun, Counted& n) {
    const auto countNoun = [&] {
        if (skipNoun) {
            skipNoun = false;
            return;
        }
        ++n.nouns;
        if (n.determiners) n.afterNoun = true;
    };
    if (w.Is(r, '1') && !passive) {
        const bool stop = !(w.Flags(r) & WF_PREMODIFIER);
        countNoun();
        return stop ? Scan::Found : Scan::Pass;
    }
    if (n.punctuation >= 2 && n.demonstratives && n.pronouns) return Scan::Failed;
    if (w.Is(r, '9')) {
        if ((!w.CodeIs(r, "94") && !LeadsNo(w, r)) || n.afterNoun || n.nouns) return Scan::Failed;
        ++n.auxiliaries;
        return Scan::Pass;
    }
    if (w.Is(r, '6')) {
        if (n.verbs >= 2 || (n.afterNoun && n.prepositions && n.verbs && n.nouns) ||
            (n.afterNoun && n.nouns && n.punctuation))
            return Scan::Failed;
        ++n.determiners;
        return Scan::Pass;
    }
    if (w.Is(r, '5')) {
        if (w.Sub(r) <= '3' && n.auxiliaries) return Scan::Failed;
        if (n.prepositions == 0) {
            if (w.CodeIs(v, "16")) return Scan::Failed;
            ++n.prepositions;
            return n.afterNoun || n.nouns ? Scan::Failed : Scan::Pass;
        }
        if (w.Sub5Or6(r)) {
            if (n.numbers && n.pronouns && n.auxiliaries) return Scan::Failed;
            ++n.prepositions;
            return Scan::Pass;
        }
        if (w.Sub(r) < '4' && (n.afterNoun || n.nouns || (n.verbs && n.pronouns))) return Scan::Failed;
        if (w.CodeIs(r, "54") && ((n.pronouns && n.prepositions) || n.afterNoun)) return Scan::Failed;
        if (n.prepositions >= 2 && n.class8) return Scan::Failed;
        ++n.prepositions;
        return Scan::Pass;
    }
    if (w.Is(r, '7')) {
        ++n.pronouns;
        return Scan::Pass;
    }
    if (w.Is(r, '2')) {
        if (n.numbers && n.auxiliaries && n.pronouns) return Scan::Failed;
        ++n.verbs;
        return Scan::Pass;
    }
    if (w.CodeIs(r, "8F") && n.auxiliaries) return Scan::Failed;
    if (w.Is(r, 'E') || (w.Is(r, '-') && (w.Flags(r) & WF_NUMBER))) {
        ++n.numbers;
    } else if (w.Is(r, '8') && (w.Sub(r) == '1' || w.Sub(r) == '2')) {
        ++n.class8;
    } else if (w.CodeIs(r, "3F")) {
        ++n.demonstratives;
    } else if (w.BeginsWithPunctuation(r)) {
        ++n.punctuation;
    } else if (w.NounLike(r)) {
        countNoun();
    } else if (w.Is(r, 'D') && n.nouns) {
        return Scan::Failed;
    }
    return Scan::Pass;
}

// The noun a phrase of "of" before the word hangs on ("shares" of "Shares of
// the company fell"), else 0.
int HeadOfOfPhrase(const ChainWords& w, int noun) {
    int r = w.PrevWord(noun);
    for (int k = 0; w.Is(r, '6') && k < 2; ++k) r = w.PrevWord(r);
    if (!w.Is(r, '5') || !w.TextIsNoCase(r, "of")) return 0;
    r = w.PrevWord(r);
    return w.Is(r, '1') && !(w.Flags(r) & WF_PREMODIFIER) ? r : 0;
}

// The noun is the particle: the same noun, its plural, or (with heads) a
// compound it heads.
bool NounIs(const ChainWords& w, int r, std::string_view particle, bool heads) {
    const std::string_view t = w.Text(r);
    return t == particle || PluralOf(t, particle) || (heads && CompoundHeadIs(t, particle));
}

// The words the three searches for a noun particle compare with it. Each
// search walks the same words whatever the particle and stops at the first
// of its stops that is the particle, so the walks are made once for the verb
// and each of its phrasal entries compares only these nouns.
struct ParticleStops {
    int ofHead = 0;  // the noun an "of" phrase before the verb hangs on, compared first
    int after[kWordRecordCount];  // the nouns of the forward search, in its order
    int afterCount = 0;
    bool auxiliary = false;  // the backward search passed an auxiliary
    int before = 0;          // the noun before it
    int antecedent = 0;      // the noun a relative clause describes
    bool relativeNoun = false;  // that noun stands in the chunk before: the context's headword

    bool Any() const { return ofHead || afterCount || before || antecedent || relativeNoun; }
};

// The forward search: from the word after the verb (or from the noun before
// it, the subject: the noun itself or the one its "of" phrase hangs on).
void FindStopsAfter(const ChainWords& w, int v, bool passive, ParticleStops& stops) {
    int start = w.NextWord(v);
    const int before = w.PrevWord(v), after = w.NextWord(v);
    bool skipNoun = false;
    // Before an infinitive the verb has another frame, which its subject does
    // not choose ("The engine failed to start." فشل المحرك في البدء).
    if (w.Is(before, '1') && (!after || !(w.NounLike(after) || w.Is(after, '7') || w.CodeIs(after, "94")))) {
        start = before;
        skipNoun = w.Feat(v, 5) == '2' || w.Feat(v, 5) == '4';
        const int head = HeadOfOfPhrase(w, before);
        if (head && !passive) stops.ofHead = head;
    }
    Counted n;
    for (int r = start, k = 0; k < kWordRecordCount; r = w.Next(r), ++k) {
        if (!w.IsWord(r)) return;
        if (r == v) continue;
        switch (Step(w, v, r, passive, skipNoun, n)) {
        case Scan::Found:
            stops.after[stops.afterCount++] = r;
            break;
        case Scan::Failed:
            return;
        case Scan::Pass:
            break;
        }
    }
}

// The noun particle of the phrasal entry after the verb; 0 when the entry fails.
int ParticleAfter(const ChainWords& w, const ParticleStops& stops, std::string_view particle, bool heads) {
    if (stops.ofHead && NounIs(w, stops.ofHead, particle, false)) return stops.ofHead;
    for (int i = 0; i < stops.afterCount; ++i)
        if (NounIs(w, stops.after[i], particle, heads)) return stops.after[i];
    return 0;
}

// An auxiliary the backward search passes ("was" before "taken"): a past form
// of "be" (kind 1, mood 2: "was", "were", "has been"), or one of kind 2.
bool PassiveAuxiliary(const ChainWords& w, int r) {
    if (!w.Is(r, '9')) return false;
    if (w.Feat(r, 4) == '1') return w.Feat(r, 3) == '2';
    return w.Feat(r, 4) == '2' &&
           ((w.Feat(r, 5) == '2' && w.Feat(r, 5) == w.Feat(r, 3)) || (w.Feat(r, 5) == '1' && w.Feat(r, 3) > '3'));
}

// The backward search: the noun before the verb, across at least one auxiliary.
void FindStopBefore(const ChainWords& w, int v, ParticleStops& stops) {
    bool& auxiliary = stops.auxiliary;
    // A present or bare "be" before a participle is a passive too ("is held
    // every year", "will be held").
    const bool participle = w.Feat(v, 5) == '4' || w.Feat(v, 5) == '2';
    for (int r = w.PrevWord(v), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (w.Is(r, '4')) continue;
        if (PassiveAuxiliary(w, r) ||
            (participle && w.Is(r, '9') && w.Feat(r, 4) == '0' && (w.Feat(r, 3) == '1' || w.Feat(r, 3) == '2'))) {
            auxiliary = true;
            continue;
        }
        // The modal before "be" ("will be held", "can be held").
        if (auxiliary && w.Is(r, '9')) continue;
        // The subject may be the phrase's noun in the plural or a compound it
        // heads ("Meal vouchers can be collected").
        if (auxiliary && w.Is(r, '1')) stops.before = r;
        break;
    }
}

// The noun particle before the verb; -1 when the walk met no auxiliary (the
// search ends), 0 when the entry fails.
int ParticleBefore(const ChainWords& w, const ParticleStops& stops, std::string_view particle) {
    if (!stops.auxiliary) return -1;
    return stops.before && NounIs(w, stops.before, particle, true) ? stops.before : 0;
}

// The noun a relative clause with a subject of its own describes, where the
// clause's verb has no object after it: that noun is the verb's object ("The
// text you entered" أدخلته, "the code that the user typed"). 0 for none.
// The clause's subject and verb may open a chunk of their own, with the noun
// in the chunk before: the context keeps its headword, and -1 stands for it.
void FindAntecedent(const ChainWords& w, int v, ParticleStops& stops) {
    const int next = w.NextWord(v);
    if (next && (w.NounLike(next) || w.Is(next, '6') || w.Is(next, '7') || w.Is(next, 'E'))) return;
    const EngineContext& c = w.c;
    if (!w.PrevWord(v) && c.relativeOpen == kRelativeObjectGap && !c.relativeVerb) {
        stops.relativeNoun = true;
        return;
    }
    int r = w.PrevWord(v);
    for (int k = 0; (w.Is(r, '4') || w.Is(r, '9')) && k < kWordRecordCount; ++k) r = w.PrevWord(r);
    if (w.Is(r, '7') && w.Sub(r) == '0') {
        r = w.PrevWord(r);
    } else if (w.NounLike(r)) {
        r = w.PrevWord(r);
        for (int k = 0; (w.Is(r, '6') || w.Is(r, '3')) && k < kWordRecordCount; ++k) r = w.PrevWord(r);
    } else {
        return;
    }
    if (w.Is(r, 'D') && w.Sub(r) == '1') r = w.PrevWord(r);
    if (w.Is(r, '1')) stops.antecedent = r;
}

int ParticleAsAntecedent(const ChainWords& w, const ParticleStops& stops, std::string_view particle) {
    if (stops.relativeNoun) {
        const EngineContext& c = w.c;
        const std::string_view noun(c.relativeNoun, strnlen(c.relativeNoun, sizeof c.relativeNoun));
        return noun == particle || PluralOf(noun, particle) ? -1 : 0;
    }
    return stops.antecedent && NounIs(w, stops.antecedent, particle, false) ? stops.antecedent : 0;
}

// Where the particle's text stands in the phrase as its last word: the verb
// part before it, or false.
bool FindAndSplit(const std::string& phrase, const std::string& particle, std::string* verbPart) {
    if (particle.empty()) return false;
    const char* at = FindTextNoCase(phrase.c_str(), particle.c_str());
    return at && SplitVerbPart(particle.c_str(), std::size_t(at - phrase.c_str()), phrase.c_str(), verbPart);
}

// The first sense of the word whose text (cut at its first digit) is `text`,
// of the form the word now has where one is: a verb whose past is its base
// form ("cut", "put") lists each sense once for each form, and the past
// ("The council cut the budget." خفض) is not to turn into the present.
int SenseWithText(EngineContext& c, int r, const std::string& text) {
    const int count = SenseCount(c, r);
    const ChainWords w(c);
    int first = 0;
    for (int s = 1; s <= count; ++s) {
        if (!EqualNoCase(SenseText(c, r, s, false), text)) continue;
        if (!first) first = s;
        const char* senseText = nullptr;
        const char* code = nullptr;
        const char* features = nullptr;
        if (SenseOfWord(c, r, s, &senseText, &code) == 0 || !code) continue;
        DecodeFeatureRef(c, code, &features);
        if (FeatureChar(features, 5) == w.Feat(r, 5) && FeatureChar(features, 4) == w.Feat(r, 4)) return s;
    }
    return first;
}

// The verb's part of the phrase's translation (its first `length` bytes,
// "التقط" of "التقط صورة") as the verb's text, conjugated by the phrase's
// entry, where the translation carries no vowel marks to shift its length.
bool WritePhraseVerbPart(EngineContext& c, int v, const EntryTexts& t, std::size_t length) {
    if (!t.translation || !t.code || length == 0 || length > 255 || Bare(t.translation) != t.translation ||
        std::strlen(t.translation) <= length || t.translation[length] != ' ')
        return false;
    WordRecord& x = c.words[v];
    x.currentText = t.translation;
    x.formLength = static_cast<std::uint8_t>(length);
    x.grammarRecord = GrammarRecordOf(t.code, c);
    return true;
}

void InstallNounParticle(ChainWords& w, int v, int p, const Entry& e, bool nounOnly = false) {
    EngineContext& c = w.c;
    const std::string phrase = Bare(e.texts.translation);
    std::string verbPart;
    int matched = 0;  // P's sense that splits the phrase; 0 its current text
    // A plural noun ("made mistakes") splits the phrase by its singular, the
    // text after its ',' (أخطاء,خطأ) or its ';' (أسعار;سعر), and stays a
    // plural of its own.
    const char* text = w.W(p).currentText;
    const std::string_view whole = text ? std::string_view(text, strnlen(text, kPhraseText)) : std::string_view();
    const std::size_t comma = whole.find_first_of(",;");
    const bool plural = comma != std::string_view::npos && w.Feat(p, 3) == '3' &&
                        FindAndSplit(phrase, Bare(whole.substr(comma + 1)), &verbPart);
    if (!plural && !FindAndSplit(phrase, CurrentForm(w, p), &verbPart)) {
        const int count = SenseCount(c, p);
        // A plural headword's sense is "plural,singular" (أطراف,طرف): the phrase
        // names its singular.
        const bool pluralWord = w.Feat(p, 3) == '3';
        for (int s = 1; s <= count && !matched; ++s)
            if (FindAndSplit(phrase, SenseText(c, p, s, true), &verbPart) ||
                (pluralWord && FindAndSplit(phrase, SenseSingular(c, p, s), &verbPart)))
                matched = s;
        // A compound keeps its own text; the phrase names the word its Arabic
        // opens with, its head (أدخل رقم for رقم هاتف), of a plural its
        // singular's (انخفض سعر for أسعار نفط;سعر نفط).
        const std::string form = CurrentForm(w, p);
        const std::string singular =
            comma != std::string_view::npos ? Bare(whole.substr(comma + 1)) : std::string();
        if (!matched && !(CompoundHeadIs(w.Text(p), std::string_view(e.texts.headword).substr(
                              std::string_view(e.texts.headword).rfind(' ') + 1)) &&
                          (FindAndSplit(phrase, form.substr(0, form.find(' ')), &verbPart) ||
                           FindAndSplit(phrase, singular.substr(0, singular.find(' ')), &verbPart))))
            return;
    }
    if (nounOnly) {
        if (matched) Take(w, p, matched);
        w.W(p).flags4 |= WF4_PHRASE_SENSE;
        return;
    }
    if (EqualNoCase(CurrentForm(w, v), verbPart)) {
        Take(w, p, matched);
    } else {
        int chosen = SenseWithText(c, v, verbPart);
        if (!plural && JoinDirectParticle(c, v, p, e.texts.headword)) {
            w.W(v).flags2 |= WF2_JOINED_PARTICLE;
            return;
        }
        // -1: the verb keeps the text just written, which no sense of its own holds.
        if (!chosen && plural && WritePhraseVerbPart(c, v, e.texts, verbPart.size())) chosen = -1;
        if (!chosen) return;
        Take(w, p, matched);
        Take(w, v, chosen);
    }
    w.W(v).flags4 |= WF4_PHRASE_SENSE;
    w.W(p).flags4 |= WF4_PHRASE_SENSE;
}

// An adverb particle: the verb and the adverb take the senses of the phrase
// "verb adverb".
void AdverbParticle(ChainWords& w, int v, const std::string& base) {
    EngineContext& c = w.c;
    int a = 0;
    if (w.Is(w.PrevWord(v), '4')) {
        a = w.PrevWord(v);
    } else if (w.Is(w.NextWord(v), '4')) {
        a = w.NextWord(v);
    } else {
        int r = w.NextWord(v);
        for (int k = 0; (w.Is(r, '1') || w.Is(r, '3') || w.Is(r, '6') || w.Is(r, '7') || w.Is(r, 'E')) &&
                        k < kWordRecordCount;
             ++k)
            r = w.NextWord(r);
        if (r != w.NextWord(v) && w.Is(r, '4')) a = r;
    }
    if (!a) return;
    Entry e;
    if (!Read(c, LookUpJoined(c, base, " ", w.Text(a)), e) || !e.texts.translation) return;
    const std::string phrase = Bare(e.texts.translation);
    const auto split = [&](const std::string& text, std::string* verbPart) {
        if (text.empty() || phrase.size() <= text.size() + 1) return false;
        const std::size_t at = phrase.size() - text.size();
        if (phrase[at - 1] != ' ' || !EqualNoCase(std::string_view(phrase).substr(at), text)) return false;
        *verbPart = phrase.substr(0, at - 1);
        return true;
    };
    std::string verbPart;
    int matched = 0;
    if (!split(CurrentForm(w, a), &verbPart)) {
        const int count = SenseCount(c, a);
        for (int s = 1; s <= count && !matched; ++s)
            if (split(SenseText(c, a, s, true), &verbPart)) matched = s;
        if (!matched) return;
    }
    if (!EqualNoCase(CurrentForm(w, v), verbPart)) {
        const int chosen = SenseWithText(c, v, verbPart);
        if (!chosen) return;
        Take(w, v, chosen);
    }
    Take(w, a, matched);
}

// The verb's entry for the search: that of its base form (general.dat) when
// it is not a base form itself, else its own.
const char* VerbEntry(ChainWords& w, int v, std::string* base) {
    EngineContext& c = w.c;
    const std::string source(w.Text(v));
    if (!(w.Feat(v, 5) == '1' && w.Feat(v, 4) == '4' && w.Feat(v, 3) == '0')) {
        const std::size_t blank = source.find(' ');
        const std::string first = source.substr(0, blank);
        const char* value = first.size() < kPhraseText ? GeneralDatLookup(c, first.c_str()) : nullptr;
        if (value && strnlen(value, kPhraseText) < kPhraseText) {
            const std::string text = value + (blank == std::string::npos ? std::string() : source.substr(blank));
            if (const char* entry = LookUp(c, text)) {
                *base = text;
                return entry;
            }
        }
    }
    *base = source;
    return LookUp(c, source);
}

// The phrasal entries after a verb's entry, in their order, each walked to
// once however many passes read them: the first few are kept, and a pass
// that reads on past them walks on from the last one kept.
class PhrasalEntries {
public:
    PhrasalEntries(EngineContext& c, const char* headword, const char* verbEntry)
        : c_(c), headword_(headword), verbEntry_(verbEntry) {}
    // The i-th of them (from 0), or null when there are no more.
    const char* At(int i) {
        if (i < count_) return kept_[i];
        if (end_ >= 0 && i >= end_) return nullptr;
        int j = count_ - 1;
        const char* at = count_ > 0 ? kept_[count_ - 1] : verbEntry_;
        while (j < i) {
            at = NextPhrasalEntry(c_, headword_, at);
            ++j;
            if (at == nullptr) {
                end_ = j;
                return nullptr;
            }
            if (j == count_ && count_ < kKept) kept_[count_++] = at;
        }
        return at;
    }

private:
    static constexpr int kKept = 32;
    EngineContext& c_;
    const char* headword_;
    const char* verbEntry_;
    const char* kept_[kKept];
    int count_ = 0;
    int end_ = -1;  // the index past the last, once a walk has reached it
};

// The verb's part of the phrase's translation (أدخل of أدخل نص) as its
// sense, for a noun that stands in an earlier chunk: the phrase is split at
// that noun's own Arabic, the singular or the plural. A verb part of more
// than one word governs a preposition (نجح في), which the clause would need
// to give the noun's pronoun: that verb keeps its sense.
bool TakeVerbPartOfPhrase(ChainWords& w, int v, const Entry& e, const std::string& noun) {
    EngineContext& c = w.c;
    Entry own;
    if (!e.texts.translation || !Read(c, LookUp(c, noun), own) || !own.texts.translation) return false;
    const std::string phrase = Bare(e.texts.translation);
    const std::string arabic = Bare(own.texts.translation);
    const std::size_t cut = arabic.find_first_of(",;");
    std::string verbPart;
    if (!FindAndSplit(phrase, arabic.substr(0, cut), &verbPart) &&
        !(cut != std::string::npos && FindAndSplit(phrase, arabic.substr(cut + 1, arabic.find_first_of(",;", cut + 1) - cut - 1), &verbPart)))
        return false;
    if (verbPart.find(' ') != std::string::npos) return false;
    const int chosen = SenseWithText(c, v, verbPart);
    if (!chosen) return false;
    Take(w, v, chosen);
    w.W(v).flags4 |= WF4_PHRASE_SENSE;
    return true;
}

// A phrase of the verb and a noun particle, after it or before it.
bool NounParticle(ChainWords& w, int v, const char* verbEntry, bool passive) {
    EngineContext& c = w.c;
    EntryTexts own;
    if (!ReadEntry(c, verbEntry, own) || !own.headword) return false;
    ParticleStops stops;
    FindStopsAfter(w, v, passive, stops);
    FindStopBefore(w, v, stops);
    FindAntecedent(w, v, stops);
    // Without a noun to compare no entry can match: its entries are not walked.
    if (!stops.Any()) return false;
    const std::size_t n = std::strlen(own.headword);
    PhrasalEntries phrases(c, own.headword, verbEntry);
    Entry e;
    int p = 0;
    // A noun of the phrase itself first, then a compound it heads.
    for (const bool heads : {false, true}) {
        for (int i = 0; !p && (stops.ofHead || stops.afterCount); ++i) {
            const char* at = phrases.At(i);
            if (at == nullptr) break;
            if (!Read(c, at, e)) return false;
            p = ParticleAfter(w, stops, std::string_view(e.texts.headword).substr(n + 1), heads);
        }
    }
    for (int i = 0; !p && stops.before; ++i) {
        const char* at = phrases.At(i);
        if (at == nullptr) break;
        if (!Read(c, at, e)) return false;
        const int found = ParticleBefore(w, stops, std::string_view(e.texts.headword).substr(n + 1));
        if (found < 0) break;
        p = found;
    }
    for (int i = 0; !p && (stops.antecedent || stops.relativeNoun); ++i) {
        const char* at = phrases.At(i);
        if (at == nullptr) break;
        if (!Read(c, at, e)) return false;
        p = ParticleAsAntecedent(w, stops, std::string_view(e.texts.headword).substr(n + 1));
    }
    if (p < 0) return TakeVerbPartOfPhrase(w, v, e, std::string(std::string_view(e.texts.headword).substr(n + 1)));
    if (!p) return false;
    InstallNounParticle(w, v, p, e);
    return true;
}

// A verb that took a phrasal sense of its own ("agree on") still names the
// sense of its subject right before it by the noun phrases of its first word
// ("The parties agreed on a price": الطرفان, not الحفلتان); the verb keeps its
// phrasal sense.
void SubjectOfPhrasalVerb(ChainWords& w, int v, const char* verbEntry) {
    EngineContext& c = w.c;
    const int s = w.PrevWord(v);
    if (!w.Is(s, '1') || (w.Flags(s) & WF_PREMODIFIER)) return;
    EntryTexts own;
    if (!ReadEntry(c, verbEntry, own) || !own.headword) return;
    const std::string_view whole(own.headword);
    const std::string first(whole.substr(0, whole.find(' ')));
    const char* entry = first.size() == whole.size() ? verbEntry : LookUp(c, first);
    EntryTexts base;
    if (!entry || !ReadEntry(c, entry, base) || !base.headword) return;
    const std::size_t n = std::strlen(base.headword);
    Entry e;
    for (const char* at = NextPhrasalEntry(c, base.headword, entry); at; at = NextPhrasalEntry(c, base.headword, at)) {
        if (!Read(c, at, e)) return;
        const std::string_view noun = std::string_view(e.texts.headword).substr(n + 1);
        if (w.Text(s) == noun || PluralOf(w.Text(s), noun)) {
            InstallNounParticle(w, v, s, e, true);
            return;
        }
    }
}

// Whether the text begins with the word, followed by its end or ','.
bool BeginsWord(const std::string& text, const std::string& word) {
    return !word.empty() && text.compare(0, word.size(), word) == 0 &&
           (text.size() == word.size() || text[word.size()] == ',');
}

// 0 when the word's current text begins with `word`, else its first sense
// that does, else -1.
int SenseBeginning(ChainWords& w, int r, const std::string& word) {
    if (CurrentForm(w, r).compare(0, word.size(), word) == 0 && !word.empty()) return 0;
    const int count = SenseCount(w.c, r);
    for (int s = 1; s <= count; ++s)
        if (BeginsWord(SenseText(w.c, r, s, false), word)) return s;
    return -1;
}

// "history" in "book of history": the two nouns of a compound entry
// "history book" take the senses its translation is made of.
void NounCompound(ChainWords& w, int x) {
    EngineContext& c = w.c;
    const int noun = w.PrevWord(x);
    if (!w.Preposition(x, '5') || !w.Is(noun, '1') || !w.NextWord(w.NextWord(x))) return;
    int p = 0;
    bool nounPassed = false;
    for (int r = w.NextWord(x), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (w.IsNoun(r)) {
            nounPassed = true;
        } else if (!((w.Is(r, '3') && !nounPassed) || w.Is(r, '6') || w.Is(r, 'E') || w.OwnerPronoun(r))) {
            break;
        }
        p = r;
    }
    if (!p) return;
    const std::string_view a = w.Text(p), b = w.Text(noun);
    Entry e;
    if (!Read(c, LookUpJoined(c, a, " ", b), e) && !Read(c, LookUpJoined(c, a, "-", b), e)) return;
    if (e.texts.code[0] != '1' || !e.texts.translation) return;
    std::string t(e.texts.translation);
    t = Bare(Singular(std::string_view(t).substr(0, t.find(','))));
    const std::size_t blank = t.find(' ');
    if (blank == std::string::npos || t.find(' ', blank + 1) != std::string::npos) return;
    const int ps = SenseBeginning(w, p, t.substr(blank + 1));
    const int ns = SenseBeginning(w, noun, t.substr(0, blank));
    if (ps < 0 || ns < 0) return;
    Take(w, p, ps);
    Take(w, noun, ns);
}

// The phrasal entry of the verb v under headword phrase, or false: of the
// headword's verb readings the one in v's form ("set up" the past after "set"
// the past), else the first.
bool PhrasalEntryInForm(ChainWords& w, int v, const std::string& phrase, Entry& e) {
    bool found = false;
    Entry x;
    int k = 0;
    for (const char* at = LookUp(w.c, phrase); at && Read(w.c, at, x) && k < kWordRecordCount; at = x.texts.next, ++k) {
        if (!x.texts.headword || !EqualNoCase(x.texts.headword, phrase)) break;
        // A phrase of the verb and its object noun ("take photo") is no
        // particle verb: "Take your photo." keeps its noun.
        if (x.texts.code[0] != '2' || !x.texts.translation || FeatureChar(x.features, 12) == '1') continue;
        const bool form = FeatureChar(x.features, 5) == w.Feat(v, 5) && FeatureChar(x.features, 4) == w.Feat(v, 4);
        if (!found || form) e = x;
        found = true;
        if (form) break;
    }
    return found;
}

// The phrasal entry of verb v and particle p when p ends its clause, or false.
// *last is the particle's last word: a preposition that ends the clause after
// a particle that is none is the phrase's own where the dictionary has both
// ("plug it back in" أعد توصيله, "put the lid back on").
bool ParticleEntry(ChainWords& w, int v, int p, Entry& e, int* last) {
    if (!w.Is(p, '4') && !w.Is(p, '5') && !w.Is(p, '3') && !w.Is(p, '1')) return false;
    *last = p;
    const int after = w.NextWord(p);
    const std::string phrase = std::string(w.Text(v)) + " " + std::string(w.Text(p));
    if (after && w.Is(after, '5') && !w.Is(p, '5')) {
        const int end = w.NextWord(after);
        std::string longer = phrase;
        longer += ' ';
        longer += w.Text(after);
        if ((!end || w.Is(end, '-')) && PhrasalEntryInForm(w, v, longer, e)) {
            *last = after;
            return true;
        }
    }
    // A preposition may follow a particle that is no preposition itself ("put
    // it back in the drawer", "put it back without a word"); "put it on the
    // table" keeps its own.
    if (after && !w.Is(after, '-') && !w.Is(after, '4') && !(w.Is(after, '5') && w.Sub(after) >= '5') &&
        !(w.Is(after, '5') && !w.Is(p, '5')))
        return false;
    return PhrasalEntryInForm(w, v, phrase, e);
}

// A phrasal verb whose object stands between its words ("He picked it up.",
// "Turn the radio off."): the object is a pronoun ("it", "them", "her") or a
// short noun phrase ending in its noun ("the radio", "her coat"). The verb
// takes the phrase's entry in its own form ("picked up" التقط) and keeps its
// agreement, and the particle goes, where the particle ends its clause ("put
// it on the table" keeps its preposition).
bool SplitPhrasalVerb(ChainWords& w, int v, std::string* particle) {
    EngineContext& c = w.c;
    int o = w.NextWord(v), p = 0, article = 0, last = 0;
    Entry e;
    // An owner's pronoun ("our offer") opens a noun phrase like "the".
    const bool owner = w.Is(o, '7') && w.Sub(o) != '0' && w.IsNoun(w.NextWord(o));
    if (w.Is(o, '7') && w.Sub(o) != '2' && !owner) {
        if (w.Sub(o) == '0' && !w.TextIsNoCase(o, "it") && !w.TextIsNoCase(o, "you")) return false;
        p = w.NextWord(o);
        if (!ParticleEntry(w, v, p, e, &last)) return false;
    } else {
        for (int k = 0;
             k < 4 && !p && (w.Is(o, '6') || w.Is(o, '3') || w.Is(o, '1') || w.Is(o, '7', '2') || (k == 0 && owner));
             ++k) {
            const bool end = w.Is(o, '1') || (k == 0 && w.Is(o, '7'));
            // An article the rules gave the particle read as an adjective
            // ("the radio off") goes with it.
            int q = w.NextWord(o);
            if (w.Is(q, '6') && w.Feat(q, 0) == '3') {
                article = q;
                q = w.NextWord(q);
            }
            if (end && ParticleEntry(w, v, q, e, &last)) p = q;
            o = w.NextWord(o);
        }
        if (!p) return false;
    }
    WordRecord& x = w.W(v);
    x.code = e.texts.code;
    x.features = e.features;
    x.currentText = e.texts.translation;
    x.formLength = uint8_t(SelectTranslationForm(c, v, 0));
    x.grammarRecord = GrammarRecordOf(e.texts.code, c);
    *particle = std::string(w.Text(p));
    if (last != p) {
        *particle += ' ';
        *particle += w.Text(last);
    }
    const int first = article && w.NextWord(article) == p ? article : p;
    // The noun before the particle ends the object: it modifies nothing now.
    const int noun = w.PrevWord(first);
    if (w.Is(noun, '1')) w.W(noun).flags &= ~WF_PREMODIFIER;
    w.Unlink(first, last, false);
    return true;
}

}  // namespace

std::size_t FirstDigitIndex(const char* text) {
    std::size_t i = 0;
    for (; text && text[i]; ++i)
        if (text[i] >= '0' && text[i] <= '9') break;
    return i;
}

const char* NextPhrasalEntry(EngineContext& c, const char* verbHeadword, const char* entry) {
    if (!verbHeadword || !entry) return nullptr;
    const std::string_view verb(verbHeadword);  // measured once for the walk
    const std::size_t n = verb.size();
    EntryTexts t;
    if (!ReadEntry(c, entry, t)) return nullptr;
    for (const char* at = t.next; at; at = t.next) {
        if (!ReadEntry(c, at, t) || !t.headword || !t.code) return nullptr;
        // ReadEntry found the headword's terminator just before the translation.
        const std::string_view h(t.headword, static_cast<std::size_t>(t.translation - t.headword - 1));
        // The entries walked mostly begin with the verb as it is written: the
        // bytes are compared first, its case folded only where they differ.
        if (h.size() < n || (h.compare(0, n, verb) != 0 && !EqualNoCase(h.substr(0, n), verb))) return nullptr;
        if (h.size() <= n + 1 || h[n] != ' ' || t.code[0] != '2') continue;
        const char* features = nullptr;
        DecodeFeatureRef(c, t.code, &features);
        if (FeatureChar(features, 12) == '1') return at;
    }
    return nullptr;
}

bool SplitVerbPart(const char* particle, std::size_t at, const char* phrase, std::string* verbPart) {
    if (!particle || !phrase || at < 3 || at > std::strlen(phrase)) return false;
    if (std::strlen(particle) != std::strlen(phrase + at)) return false;
    if (phrase[at - 1] == ' ') {
        *verbPart = std::string(phrase, at - 1);
        return true;
    }
    // "ال" after a blank.
    if (phrase[at - 3] == ' ' && static_cast<unsigned char>(phrase[at - 2]) == 0xC7 &&
        static_cast<unsigned char>(phrase[at - 1]) == 0xE1) {
        *verbPart = std::string(phrase, at - 3);
        return true;
    }
    return false;
}

bool JoinDirectParticle(EngineContext& c, int v, int particle, const char* entry) {
    ChainWords w(c);
    const int next = w.NextWord(v);
    if (next != particle &&
        (!(w.Is(next, '6') && (w.Sub(next) == '8' || w.Feat(next, 0) == '3')) || w.NextWord(next) != particle))
        return false;
    EntryTexts t;
    if (!entry || !ReadEntry(c, entry, t) || !t.translation || !t.code) return false;
    const unsigned char first = static_cast<unsigned char>(t.translation[0]);
    if (first <= 126 || std::strchr(t.translation, ' ') != nullptr) return false;
    WordRecord& x = w.W(v);
    x.currentText = t.translation;
    x.formLength = uint8_t(SelectTranslationForm(c, v, 0));
    x.grammarRecord = GrammarRecordOf(t.code, c);
    const int after = w.Next(particle);
    x.next = after;
    if (IsRecordIndex(after)) c.words[after].prev = v;
    return true;
}

void ResolvePhrasalVerbs(EngineContext& c) {
    ChainWords w(c);
    for (int r = w.First(), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (PreferenceNamesWord(c, r)) continue;
        const char* code = w.Code(r);
        const bool verb = (w.Is(r, '2') && w.Feat(r, 12) == '0') || (w.CodeIs(r, "16") && (w.Flags3(r) & WF3_RETAGGED));
        if (verb && std::strlen(code) > 5 && ((code[5] - '0') & 1) == 0) {
            std::string base;
            const char* entry = VerbEntry(w, r, &base);
            if (!entry) continue;
            const int before = w.PrevWord(r);
            // A participle after any form of "be" is a passive ("was held",
            // "will be held", "is held every year"): its subject is the phrase's object.
            const bool passive = w.Is(before, '9') && w.Feat(before, 3) == '2' &&
                                 (w.Feat(before, 5) == '2' || w.Feat(r, 5) == '4');
            std::string particle;
            if (w.Is(r, '2') && SplitPhrasalVerb(w, r, &particle)) {
                // The object between the words may still choose the phrasal
                // verb's sense ("turn the heat down" خفض الحرارة).
                if (const char* phrasal = LookUpJoined(c, base, " ", particle)) NounParticle(w, r, phrasal, passive);
                SubjectOfPhrasalVerb(w, r, entry);
                continue;
            }
            if (NounParticle(w, r, entry, passive)) continue;
            AdverbParticle(w, r, base);
            if (base.find(' ') != std::string::npos) SubjectOfPhrasalVerb(w, r, entry);
        } else if (w.Is(r, '5')) {
            NounCompound(w, r);
        }
    }
}

}  // namespace engine

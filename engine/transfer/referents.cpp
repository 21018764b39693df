#include "transfer/referents.h"

#include <cstring>
#include <string_view>

#include "transfer/chain_words.h"
#include "instance/engine_context.h"
#include "lexicon/noun_agreement.h"

namespace engine {

namespace {

using xfer::ChainWords;

constexpr int kNow = 0, kBefore = 1;
constexpr int kSingular = 0, kPlural = 1;
constexpr int kFirstFree = 0, kLastFree = 1, kLastAny = 2;

using Slot = char[3];  // gender, number, kind

bool Filled(const Slot& s) { return s[1] != 0; }

void Put(Slot& s, char gender, char number, char kind) {
    s[0] = gender;
    s[1] = number;
    s[2] = kind;
}

using Slots = Slot[3];

void Remember(Slots& slots, char gender, char number, char kind, bool free) {
    if (free) {
        if (!Filled(slots[kFirstFree])) Put(slots[kFirstFree], gender, number, kind);
        Put(slots[kLastFree], gender, number, kind);
    }
    Put(slots[kLastAny], gender, number, kind);
}

// The noun stands in a prepositional phrase: a preposition (not "and" or
// "or") comes before it, past its article, numbers and adjectives. A
// pronoun seldom refers back to such a noun when another one is there
// ("I took the book from the shelf and read it").
bool AfterPreposition(const ChainWords& w, int noun) {
    int x = w.PrevWord(noun);
    for (int guard = 0; x > 0 && guard < kWordRecordCount; ++guard, x = w.PrevWord(x)) {
        const char k = w.Cls(x);
        if (k == '6' || k == '3' || k == 'E' || k == '4') continue;
        return k == '5' && w.Sub(x) <= '4';
    }
    return false;
}

enum class Wanted { None, Singular, Plural };

// Which pronoun the word is, by its English text: "it" and "its" a singular,
// "they", "them" and "their" a plural, alone or opening an entry ("it is").
Wanted WantedBy(std::string_view source, bool* object, bool* itWord) {
    static const struct {
        const char* word;
        Wanted wanted;
        bool object;
    } kPronouns[] = {{"it", Wanted::Singular, false},  {"its", Wanted::Singular, false},
                     {"they", Wanted::Plural, false},  {"them", Wanted::Plural, true},
                     {"their", Wanted::Plural, false}};
    const std::string_view first = source.substr(0, source.find(' '));
    for (const auto& p : kPronouns) {
        if (xfer::EqualNoCase(first, p.word)) {
            *object = p.object;
            *itWord = first.size() == 2;
            return p.wanted;
        }
    }
    return Wanted::None;
}

// The "it" that stands for what follows, not for a noun before it: "it is
// easy to see", "it was clear that ...", "it seems", "it rained". Its
// copula and predicate come before an infinitive or a clause.
bool AnticipatoryIt(const ChainWords& w, int word) {
    static const char* const kImpersonal[] = {"seem", "appear", "rain", "snow"};
    int x = w.NextWord(word);
    if (w.Is(x, '2')) {
        for (const char* verb : kImpersonal)
            if (w.TextBeginsNoCase(x, verb)) return true;
        return false;
    }
    for (int guard = 0; guard < kWordRecordCount; ++guard) {
        if (x <= 0) {
            // The chunk ends: the clause or infinitive may open the next one.
            const char* next = w.c.nextChunkCode;
            return next && (next[0] == 'D' || (next[0] == '9' && next[1] == '4'));
        }
        const char k = w.Cls(x);
        if (k == 'D' || w.CodeIs(x, "94")) return true;
        if (k != '9' && k != '3' && k != '4') return false;
        x = w.NextWord(x);
    }
    return false;
}

// An object pronoun: "them", or "it" after its verb or preposition and
// before no verb of its own ("make sure it works" has it as a subject).
bool ObjectPosition(const ChainWords& w, int word) {
    const int b = w.PrevWord(word), n = w.NextWord(word);
    const char k = w.Cls(b);
    if (w.Is(n, '2') || w.Is(n, '9')) return false;
    return k == '2' || (k == '5' && w.Sub(b) <= '4') || w.CodeIs(b, "16");
}

// The noun as a word a pronoun may stand for, in the slots of its number
// (plural true for the plural's): false when it is none.
bool Candidate(const ChainWords& words, int noun, bool& plural, char (&values)[3], bool& free) {
    if (!words.Is(noun, '1')) return false;
    const WordRecord& w = words.c.words[noun];
    if ((w.flags & WF_PREMODIFIER) || (words.CodeIs(noun, "16") && (w.flags3 & WF3_RETAGGED))) return false;
    char gender = NounGender(words.c, noun);
    char number = NounNumber(words.c, noun);
    if (w.flags & WF_RUN_AGREEMENT) {
        gender = (w.flags & WF_RUN_FEMININE) ? '2' : '1';
        number = (w.flags & WF_RUN_PLURAL) ? '3' : '2';
    }
    const char kind = words.Feat(noun, 4) == '1' ? '1' : '0';
    if (number != '2' && number != '3') {
        // "it" stands for a thing; a person is "he" or "she".
        if (kind == '1') return false;
        number = '1';
    }
    plural = number != '1';
    Put(values, gender == '2' ? '2' : '1', number, kind);
    free = !AfterPreposition(words, noun);
    return true;
}

// Each noun of the chain from its first word up to (not including) the end
// word into the slots of the number wanted.
void RememberChain(const ChainWords& words, int end, bool pluralWanted, Slots& slots) {
    for (int r = words.First(), k = 0; words.IsWord(r) && r != end && k < kWordRecordCount; r = words.Next(r), ++k) {
        bool plural = false, free = false;
        char values[3];
        if (Candidate(words, r, plural, values, free) && plural == pluralWanted)
            Remember(slots, values[0], values[1], values[2], free);
    }
}

// "it" that stands for no noun before it, before its copula and a noun of
// one ("It was a good idea."): it is that noun, whose gender the copula
// and the pronoun take (كانت فكرة جيدة, هي فكرة جيدة).
// The word after the copula of "it" ("it is" is one word with its copula);
// 0 when no copula follows.
int AfterItsCopula(const ChainWords& w, int it) {
    int x = it;
    if (!w.Is(it, '8')) {
        x = w.NextWord(it);
        if (!w.Is(x, '9')) return 0;
    }
    return w.NextWord(x);
}

// "it is one of the oldest cities": the copula and the pronoun agree with
// "one", which takes the gender of the singular of the noun after "of"
// (هي واحدة من أقدم المدن, كان واحداً من أفضل الأيام), whatever "it"
// would otherwise stand for.
bool OneOfPredicate(const ChainWords& w, int it, Referent& r) {
    const int one = AfterItsCopula(w, it);
    if (!w.Is(one, 'E') || !w.TextIsNoCase(one, "one") || !w.CodeIs(w.NextWord(one), "54")) return false;
    int x = w.NextWord(w.NextWord(one));
    // Past the article and adjectives, and "and" between two of them ("one of
    // the largest and oldest cities").
    const auto modifier = [&](int r) { return w.Is(r, '6') || w.Is(r, '3') || w.Is(r, '4'); };
    for (int k = 0; (modifier(x) || (w.TextIs(x, "and") && modifier(w.NextWord(x)))) && k < kWordRecordCount; ++k)
        x = w.NextWord(x);
    if (!w.Is(x, '1') || NounNumber(w.c, x) != '3') return false;
    const char singular = w.Feat(x, 6);
    r.gender = (singular == '0' ? w.Feat(x, 2) : singular) == '2' ? '2' : '1';
    r.number = '1';
    r.human = false;
    return true;
}

bool PredicateNoun(const ChainWords& w, int it, Referent& r) {
    int x = AfterItsCopula(w, it);
    for (int k = 0; (w.Is(x, '6') || w.Is(x, '3') || w.Is(x, '4')) && k < kWordRecordCount; ++k) x = w.NextWord(x);
    if (!w.Is(x, '1') || NounNumber(w.c, x) != '1') return false;
    r.gender = NounGender(w.c, x) == '2' ? '2' : '1';
    r.number = '1';
    r.human = w.Feat(x, 4) == '1';
    return true;
}

}  // namespace

void RememberReferents(EngineContext& c) {
    const ChainWords words(c);
    // One walk fills the slots of both numbers, each noun into its own's, in
    // the order a walk for each number would.
    for (int r = words.First(), k = 0; words.IsWord(r) && k < kWordRecordCount; r = words.Next(r), ++k) {
        bool plural = false, free = false;
        char values[3];
        if (Candidate(words, r, plural, values, free))
            Remember(c.referents[kNow][plural ? kPlural : kSingular], values[0], values[1], values[2], free);
    }
}

void ReferentsAtSentenceEnd(EngineContext& c) {
    for (int n = kSingular; n <= kPlural; ++n) {
        auto& now = c.referents[kNow][n];
        if (Filled(now[kLastAny])) std::memcpy(c.referents[kBefore][n], now, sizeof now);
        std::memset(now, 0, sizeof now);
    }
}

void ForgetReferents(EngineContext& c) { std::memset(c.referents, 0, sizeof c.referents); }

bool FindReferent(EngineContext& c, int word, Referent& r) {
    const ChainWords w(c);
    if (!w.IsWord(word)) return false;
    bool object = false, itWord = false;
    const Wanted wanted = WantedBy(w.Text(word), &object, &itWord);
    if (wanted == Wanted::None) return false;
    if (itWord && w.Text(word).find(' ') == std::string_view::npos) object = ObjectPosition(w, word);
    if (itWord && !object && AnticipatoryIt(w, word)) return false;
    if (itWord && !object && OneOfPredicate(w, word, r)) return true;
    const int n = wanted == Wanted::Singular ? kSingular : kPlural;
    // The sentence so far: its chunks before this one, then this chunk's
    // nouns before the pronoun.
    // The subject of a relative clause ("the boxes that they carried") is
    // not the noun the relative stands for: only the nouns before that one.
    const int before = w.PrevWord(word);
    const bool relativeSubject = !object && w.CodeIs(before, "D1") && w.NounLike(w.PrevWord(before));
    Slots now;
    std::memcpy(now, c.referents[kNow][n], sizeof now);
    RememberChain(w, relativeSubject ? w.PrevWord(before) : word, n == kPlural, now);
    // This sentence first: a subject or an owner refers back to the first
    // noun, an object to the last one outside a prepositional phrase
    // ("The boys washed the apples and dried them"); then the sentence before.
    static const int kSubjectOrder[] = {kFirstFree, kLastFree, kLastAny};
    static const int kObjectOrder[] = {kLastFree, kLastAny, kFirstFree};
    const Slot* found = nullptr;
    for (int slot : object ? kObjectOrder : kSubjectOrder)
        if (!found && Filled(now[slot])) found = &now[slot];
    for (int slot : kSubjectOrder)
        if (!found && Filled(c.referents[kBefore][n][slot])) found = &c.referents[kBefore][n][slot];
    if (found == nullptr) return itWord && !object && PredicateNoun(w, word, r);
    Slot s;
    std::memcpy(s, *found, sizeof s);
    r.human = s[2] == '1';
    r.number = s[1] == '3' && !r.human ? '1' : s[1];
    r.gender = s[1] == '3' && !r.human ? '2' : s[0];
    return true;
}

const char* ReferentPronounEntry(const Referent& r, char kind) {
    static const char* const kAttached[] = {"111\xE5", "121\xE5\xC7", "112\xE5\xE3\xC7", "113\xE5\xE3",
                                            "123\xE5\xE4"};  // ه ها هما هم هن
    static const char* const kFree[] = {"211\xE5\xE6", "221\xE5\xED", "212\xE5\xE3\xC7", "213\xE5\xE3",
                                        "223\xE5\xE4"};  // هو هي هما هم هن
    const char* const* forms = kind == '1' ? kAttached : kFree;
    if (r.number == '2') return forms[2];
    if (r.number == '3') return forms[r.gender == '2' ? 4 : 3];
    return forms[r.gender == '2' ? 1 : 0];
}

}  // namespace engine

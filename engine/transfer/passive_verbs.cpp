#include "transfer/passive_verbs.h"

#include <cstring>
#include <string>
#include <string_view>
#include <strings.h>

#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "lexicon/senses.h"
#include "tokenise/predicates.h"
#include "transfer/chain_words.h"

namespace engine {

namespace {

using xfer::ChainWords;

enum class BeTense { Past, Present, Bare };

struct BeForm {
    std::string_view text;
    BeTense tense;
    std::uint32_t negation;  // WF4_NEGATED_PAST, WF4_NEGATED_PRESENT or 0
    bool written = false;    // "was being": كان stays, before the imperfect (كان يُبنى)
};

// The auxiliaries that are forms of "be". A bare "be" takes the mood of the
// words before it ("will be" the indicative, "can be" and "to be" the
// subjunctive after أن, "will not be" the subjunctive after لن).
constexpr BeForm kBeForms[] = {
    {"was", BeTense::Past, 0},
    {"were", BeTense::Past, 0},
    {"we were", BeTense::Past, 0},
    {"been", BeTense::Past, 0},
    {"has been", BeTense::Past, 0},
    {"have been", BeTense::Past, 0},
    {"had been", BeTense::Past, 0},
    {"is", BeTense::Present, 0},
    {"are", BeTense::Present, 0},
    {"am", BeTense::Present, 0},
    {"i am", BeTense::Present, 0},
    {"be", BeTense::Bare, 0},
    {"is being", BeTense::Present, 0},
    {"are being", BeTense::Present, 0},
    {"was being", BeTense::Present, 0, true},
    {"were being", BeTense::Present, 0, true},
    {"was not", BeTense::Past, WF4_NEGATED_PAST},
    {"were not", BeTense::Past, WF4_NEGATED_PAST},
    {"we were not", BeTense::Past, WF4_NEGATED_PAST},
    {"is not", BeTense::Present, WF4_NEGATED_PRESENT},
    {"are not", BeTense::Present, WF4_NEGATED_PRESENT},
    {"i am not", BeTense::Present, WF4_NEGATED_PRESENT},
};

// A pronoun and its copula written as the pronoun ("she is" هي): the pronoun
// stays, and the passive verb follows it (هي تُحَبُّ).
constexpr std::string_view kPronounCopulas[] = {"he is", "she is", "it is", "we are", "they are", "you are"};

const BeForm* BeFormOf(const ChainWords& w, int r) {
    if (!w.Is(r, '9')) return nullptr;
    for (const BeForm& f : kBeForms)
        if (w.TextIsNoCase(r, f.text)) return &f;
    return nullptr;
}

bool PronounCopula(const ChainWords& w, int r) {
    if (!w.Is(r, '8')) return false;
    for (const std::string_view t : kPronounCopulas)
        if (w.TextIsNoCase(r, t)) return true;
    return false;
}

// The verb's past or participle form: "opened" and "sold" are both, "written"
// only the participle; a form of "be" before either makes it passive. A form
// that is also the base ("read", "put") takes its participle's sense.
bool ParticipleForm(ChainWords& w, int v) {
    if (!w.Is(v, '2')) return false;
    const char set = w.Feat(v, 5);
    if (set == '2' || set == '4') return true;
    for (const char wanted : {'4', '2'})
        if (w.InstallFeature(v, 5, wanted, 0, true) && w.InstallFeature(v, 5, wanted)) {
            w.RenewGrammar(v);
            return true;
        }
    return false;
}

// A participle the analysis made an adjective after a form of "be" is the
// passive verb again: its adjective has a form only where the dictionary lists
// the passive participle, and would be lost elsewhere ("The letter is written.").
void VerbAgain(ChainWords& w, int r) {
    if (!w.Is(r, '3') || (w.Sub(r) != 'E' && w.Sub(r) != 'F') || !(w.Flags3(r) & WF3_RETAGGED)) return;
    const std::string_view text = w.Text(r);
    char word[kWordTokenBuffer];
    if (text.empty() || text.size() >= sizeof word) return;
    text.copy(word, text.size());
    word[text.size()] = '\0';
    EntryTexts found;
    if (!LookUpWord(w.c, word, text.size(), &found) || found.code == nullptr || found.code[0] != '2') return;
    if (w.Replace(r, word)) w.RenewGrammar(r);
}

// The letters of an Arabic word that may be letters of its root: its long
// vowels, hamza seats, ة and marks left out. The word ends at a blank or at
// the separator of its next form.
std::string RootLetters(const char* text) {
    static const unsigned char kNotRoot[] = {0xC7, 0xC3, 0xC5, 0xC2, 0xE6, 0xED, 0xEC, 0xC1, 0xC4, 0xC6, 0xC9};
    std::string letters;
    for (const char* p = text; p && *p && !std::strchr(" ,;%", *p); ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b < 0xC1 || b >= 0xF0 || std::memchr(kNotRoot, b, sizeof kNotRoot)) continue;
        letters += *p;
    }
    return letters;
}

// The adjective is a participle of the verb's own root (مغلق of أغلق, مكسور
// of كسر): every root letter of the verb stands in it, in order.
bool SharesRoot(const char* adjective, const char* verb) {
    const std::string a = RootLetters(adjective), v = RootLetters(verb);
    if (v.empty()) return true;
    std::size_t at = 0;
    for (const char ch : v) {
        at = a.find(ch, at);
        if (at == std::string::npos) return false;
        ++at;
    }
    return true;
}

// The verb entry among the homographs of the word's text ("fixed" the
// adjective and the past of "fix").
bool VerbEntryOf(const ChainWords& w, int r, EntryTexts& verb) {
    const std::string_view text = w.Text(r);
    char word[kWordTokenBuffer];
    if (text.empty() || text.size() >= sizeof word) return false;
    text.copy(word, text.size());
    word[text.size()] = '\0';
    const char* entry = FindEntryForWord(w.c, word, static_cast<int>(text.size()));
    for (int k = 0; entry != nullptr && k < kWordRecordCount; ++k) {
        EntryTexts e;
        if (!ReadEntry(w.c, entry, e) || e.headword == nullptr || strncasecmp(e.headword, word, text.size()) != 0 ||
            e.headword[text.size()] != '\0')
            return false;
        // Only the verb's past or participle form: "present" the adjective
        // is no action done, though "present" is also a verb.
        const char* features = nullptr;
        DecodeFeatureRef(w.c, e.code, &features);
        const char set = FeatureChar(features, 5);
        if (e.code != nullptr && e.code[0] == '2' && e.translation != nullptr && (set == '2' || set == '4')) {
            verb = e;
            return true;
        }
        entry = e.next;
    }
    return false;
}

// The agent: the first "by" after the verb in its clause.
int AgentBy(const ChainWords& w, int v) {
    for (int r = w.NextWord(v), k = 0; r && k < kWordRecordCount; r = w.NextWord(r), ++k) {
        if (w.Is(r, '5') && w.TextIsNoCase(r, "by")) return r;
        if (w.Is(r, '2') || w.Is(r, '9') || w.Is(r, 'D') || w.Is(r, '8') ||
            (w.Is(r, '-') && w.BeginsWithPunctuation(r)))
            return 0;
    }
    return 0;
}

// A person after the agent's "by" (a noun of a person, a name or a pronoun,
// past its articles and adjectives): someone did it ("The bread was frozen by
// the baker." جُمِّد الخبز من قبل الخباز), where a thing after "by" may be
// what the state is made of ("covered by snow" مغطى بالثلج).
bool PersonAgent(const ChainWords& w, int v) {
    const int by = AgentBy(w, v);
    if (!by) return false;
    int r = w.NextWord(by);
    for (int k = 0; (w.Is(r, '6') || w.Is(r, '3') || w.OwnerPronoun(r)) && k < 4; ++k) r = w.NextWord(r);
    return w.IsName(r) || w.Is(r, '7') || (w.Is(r, '1') && w.Feat(r, 4) == '1');
}

// After "was" or "has been", an adjective that is also a verb's participle
// says the action done when it is another word than the verb's participle
// ("The car was fixed." أُصلحت, not ثابتة): the word becomes the verb, whose
// passive follows. A participle of the verb's own root is the state it
// leaves and stays ("The door was closed." مغلقاً), unless a person did it.
void ActionAfterPastBe(ChainWords& w, int r, const BeForm* be) {
    if (be == nullptr || be->tense != BeTense::Past || be->negation != 0 || !w.PlainAdjective(r) ||
        (w.Flags3(r) & WF3_RETAGGED))
        return;
    EntryTexts verb;
    if (!VerbEntryOf(w, r, verb) || (SharesRoot(w.W(r).currentText, verb.translation) && !PersonAgent(w, r)))
        return;
    WordRecord& x = w.W(r);
    x.currentText = verb.translation;
    x.code = verb.code;
    DecodeFeatureRef(w.c, x.code, &x.features);
    x.formLength = static_cast<uint8_t>(SelectTranslationForm(w.c, r, 0));
    w.RenewGrammar(r);
}

// The senses of "could not" and "cannot" before a verb's noun (تعذر, لا يمكن).
constexpr int kCouldNotBeforeNoun = 2;
constexpr int kCannotBeforeNoun = 3;

// The words from the chain's first to `last` are a noun phrase that can be
// the object of a verb's noun: nouns, names, adjectives, articles and
// determiners, owners, tokens that are no punctuation, and "of". Two nouns
// with no article or owner before them ("Image file", "User installation")
// would take the verb's noun's article on the wrong one: they stay.
bool SubjectPhrase(const ChainWords& w, int last) {
    int n = 0, nouns = 0;
    bool determined = false;
    for (int r = w.First(); w.IsWord(r); r = w.Next(r)) {
        const bool word = w.IsNoun(r) || w.Is(r, '3') || w.Is(r, '6') || w.OwnerPronoun(r) ||
                          (w.Is(r, '-') && !w.BeginsWithPunctuation(r)) ||
                          (w.Is(r, '5') && w.TextIsNoCase(r, "of"));
        if (!word || ++n > 8) return false;
        determined = determined || w.Is(r, '6') || w.OwnerPronoun(r);
        if (w.IsNoun(r) || w.Is(r, '-')) ++nouns;
        if (r == last) return (w.IsNoun(r) || w.Is(r, '-')) && (determined || nouns == 1);
    }
    return false;
}

// "The image could not be saved." says what could not be done, as "Could not
// save the image." does: تعذر حفظ الصورة, where the subject's "could not" of
// ability would say the image was not able (ما استطاعت أن تُحفظ). The modal
// takes its sense before a verb's noun, the verb becomes that noun, "be"
// goes, and the subject stands after it as its object ("cannot": لا يمكن
// استخدام الرابط), for people as for things (تعذر إيجاد الأطفال). Only for a
// noun phrase that opens the chunk: a pronoun or a name keeps its verb.
bool WhatCouldNotBeDone(ChainWords& w, int modal, int be, int verb) {
    const int sense = !w.Is(modal, '9')                  ? 0
                      : w.TextIsNoCase(modal, "could not") ? kCouldNotBeforeNoun
                      : w.TextIsNoCase(modal, "cannot")    ? kCannotBeforeNoun
                                                           : 0;
    if (sense == 0) return false;
    const int last = w.PrevWord(modal);
    if (!last || w.IsFirst(modal) || !SubjectPhrase(w, last) || w.IsName(last)) return false;
    if (!w.Install(modal, sense)) return false;
    const int first = w.First();
    const int after = w.Next(verb);
    if (!IsRecordIndex(after)) return false;
    EngineContext& c = w.c;
    // The verb's noun says what "be" did: it is written with it.
    w.W(be).flags4 |= WF4_WRITTEN;
    w.Unlink(be, be, false);
    // The subject's words move after the verb, in their order.
    c.words[c.sentenceHead].next = modal;
    c.words[modal].prev = c.sentenceHead;
    c.words[verb].next = first;
    c.words[first].prev = verb;
    c.words[last].next = after;
    c.words[after].prev = last;
    RetagVerbsAsVerbalNouns(c, verb);
    return true;
}

}  // namespace

void MarkPassiveVerbs(EngineContext& c) {
    ChainWords w(c);
    for (int v = w.First(), k = 0; w.IsWord(v) && k < kWordRecordCount; v = w.Next(v), ++k) {
        int b = w.PrevWord(v);
        for (int n = 0; w.Is(b, '4') && n < kWordRecordCount; ++n) b = w.PrevWord(b);
        const BeForm* be = BeFormOf(w, b);
        // A pronoun and its copula end the chunk before the verb ("she is | loved").
        const bool afterCopula = PronounCopula(w, b) || (w.IsFirst(v) && c.chunkAfterPronounCopula);
        if (be == nullptr && !afterCopula) continue;
        VerbAgain(w, v);
        ActionAfterPastBe(w, v, be);
        if (!ParticipleForm(w, v)) continue;
        if (be != nullptr && be->tense == BeTense::Bare && WhatCouldNotBeDone(w, w.PrevWord(b), b, v)) continue;
        // What is done to the subject is said by the verb's transitive sense
        // where its first is intransitive ("The house was burned." أُحرق, not
        // احتُرق; "The lake was frozen." جُمّدت).
        if (w.Feat(v, 9) == '2' &&
            WordSelectSense(c, 0, v, kCategoryFeatureBase + 9, '1', '3', '4', '5', '6', 0, 0))
            w.RenewGrammar(v);
        WordRecord& verb = w.W(v);
        verb.flags4 |= WF4_PASSIVE;
        if (be != nullptr) {
            if (!be->written) w.W(b).flags4 |= WF4_CARRIED;
            verb.flags4 |= be->negation;
            if (be->tense == BeTense::Past && be->negation == 0) verb.flags4 |= WF4_PASSIVE_PERFECT;
            if (be->tense == BeTense::Bare) {
                verb.flags4 |= WF4_PASSIVE_MOOD;
                // What may be done is impersonal (يمكن أن يُحلَّ), not a subject's
                // ability (يستطيع).
                const int modal = w.PrevWord(b);
                if (w.Is(modal, '9') && (w.TextIsNoCase(modal, "can") || w.TextIsNoCase(modal, "could") ||
                                         w.TextIsNoCase(modal, "cannot")))
                    w.Install(modal, 2);
            }
        }
        // The agent's "by" is من قبل, not the ب of means ("by car"); before a
        // time it keeps its sense of one ("will be finished by 2028" بحلول).
        if (const int by = AgentBy(w, v); by && w.Feat(by, 3) != '4') w.Install(by, 2);
    }
}

}  // namespace engine

#include "transfer/passive_verbs.h"

#include <string_view>

#include "lexicon/lookup.h"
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
        if (!ParticipleForm(w, v)) continue;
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
        // The agent's "by" is من قبل, not the ب of means ("by car").
        if (const int by = AgentBy(w, v)) w.Install(by, 2);
    }
}

}  // namespace engine

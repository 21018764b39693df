#include "transfer/modal_force.h"

#include "transfer/chain_words.h"
#include "transfer/word_rule_step.h"

namespace engine::xfer {

namespace {

constexpr const char* kRuleModals[] = {"may", "may not", "shall", "shall not"};
constexpr int kRuleSense = 2;
// What a rule makes so is stated in the present (تسوى النزاعات بالتحكيم).
constexpr int kStatedSense = 3;

// A verb of state, or of what befalls its subject, carries feature 8 '4'.
constexpr char kStateVerb = '4';

// The subject before the modal: a noun of people ("students", "the buyer"),
// a name or a pronoun of persons ("you", "they"; not "it"). Adverbs between
// ("You also may") are passed over. "I" and the "we" of "shall" speak of
// what they will do or may do, not of a rule (قد أذهب, سنعود).
int PastAdverbsBack(const ChainWords& w, int r) {
    for (int n = 0; w.Is(r, '4') && n < kWordRecordCount; ++n) r = w.PrevWord(r);
    return r;
}

bool PersonOrParty(const ChainWords& w, int r, bool shall) {
    r = PastAdverbsBack(w, r);
    if (w.Is(r, '7', '0'))
        return w.Feat(r, 1) == '1' && !w.TextIsNoCase(r, "i") && !(shall && w.TextIsNoCase(r, "we"));
    return w.IsName(r) || (w.Is(r, '1') && w.Feat(r, 4) == '1');
}

// The verb after the modal, past its adverbs ("may only use"), is one of
// action: "be" and "have" are auxiliaries, and a verb of state says what may
// happen.
bool ActionVerb(const ChainWords& w, int r) {
    for (int n = 0; w.Is(r, '4') && n < kWordRecordCount; ++n) r = w.NextWord(r);
    return w.Is(r, '2') && w.Feat(r, 8) != kStateVerb;
}

// The subject of what a rule makes so, where "shall" is no duty of a person:
// a noun ("This Agreement shall be governed", "The guarantor shall be
// liable"); a pronoun's "shall" is the future (سنرى).
bool ThingRuled(const ChainWords& w, int r) {
    r = PastAdverbsBack(w, r);
    return w.Is(r, '1') && !w.IsName(r);
}

}  // namespace

void ModalOfRule(ChainWords& w, const WordStep& s) {
    if (!w.Is(s.b, '9')) return;
    for (const char* modal : kRuleModals) {
        if (!w.TextIsNoCase(s.b, modal)) continue;
        const bool shall = modal[0] == 's';
        if (PersonOrParty(w, w.PrevWord(s.b), shall) && ActionVerb(w, w.NextWord(s.b))) w.Install(s.b, kRuleSense);
        else if (shall && ThingRuled(w, w.PrevWord(s.b))) w.Install(s.b, kStatedSense);
        return;
    }
}

}  // namespace engine::xfer

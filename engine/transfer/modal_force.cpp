#include "transfer/modal_force.h"

#include "tokenise/predicates.h"
#include "transfer/chain_words.h"
#include "transfer/word_rule_step.h"

namespace engine::xfer {

namespace {

constexpr const char* kRuleModals[] = {"may", "may not", "shall", "shall not"};
constexpr int kRuleSense = 2;
// What a rule makes so is stated in the present (تسوى النزاعات بالتحكيم).
constexpr int kStatedSense = 3;
// The senses of "cannot" and "could not" that say what cannot be done.
constexpr int kCannotImpersonalSense = 3;
constexpr int kCouldNotImpersonalSense = 2;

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

// What "may" says of others that act on the reader is what may happen to
// him, not what they are allowed ("Inspectors may check your ticket." قد
// يفحص المفتشون تذكرتك, "Staff may contact you."): a word of the second
// person after the verb, in the modal's clause, with a subject that is not
// "you" ("You may leave your bags here." stays a permission).
bool ActsOnTheReader(const ChainWords& w, int subject, int verb) {
    if (w.Is(subject, '7') && w.Feat(subject, 0) == '2') return false;
    for (int r = verb, n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.NextWord(r), ++n) {
        if (w.Cls(r) == '-' && w.BeginsWithPunctuation(r)) return false;
        if (w.Sub5Or6(r) || w.Is(r, 'D')) return false;
        if (w.Is(r, '7') && w.Feat(r, 0) == '2') return true;
    }
    return false;
}

// A noun that has a sense of a person or party beside others ("party": حفلة,
// طرف) is that party where "shall" binds it, or where "may" lets it do a
// thing to something ("The party may terminate the contract." الطرف): a
// party's "may" with no object after its verb may be a celebration's ("The
// party may start late.").
void TakePartySense(ChainWords& w, int subject, int verb, bool shall) {
    if (!w.Is(subject, '1') || w.Feat(subject, 4) == '1' || !ActionVerb(w, verb)) return;
    if (!shall) {
        int after = verb;
        for (int n = 0; w.Is(after, '4') && n < kWordRecordCount; ++n) after = w.NextWord(after);
        after = w.NextWord(after);
        const bool object = w.NounLike(after) || w.Is(after, '6') || w.Is(after, '7') || w.CodeIs(after, "3F") ||
                            IsNumberWord(w, after);
        if (!object) return;
    }
    if (w.InstallFeature(subject, 4, '1', 0, true)) w.InstallFeature(subject, 4, '1');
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
        const int subject = PastAdverbsBack(w, w.PrevWord(s.b));
        TakePartySense(w, subject, w.NextWord(s.b), shall);
        const bool possibility = modal == kRuleModals[0] && ActsOnTheReader(w, subject, w.NextWord(s.b));
        if (PersonOrParty(w, w.PrevWord(s.b), shall) && ActionVerb(w, w.NextWord(s.b)) && !possibility)
            w.Install(s.b, kRuleSense);
        else if (shall && ThingRuled(w, w.PrevWord(s.b))) w.Install(s.b, kStatedSense);
        return;
    }
}

void ModalWithoutSubject(ChainWords& w, const WordStep& s) {
    if (!w.IsFirst(s.b) || w.c.chunkContinuesSentence) return;
    // "Unable to" opening a message is its "could not" (تعذر إرسال الملف).
    if (w.Is(s.b, '3') && w.TextIsNoCase(s.b, "unable")) {
        const int to = w.NextWord(s.b), verb = w.NextWord(to);
        if (!w.TextIsNoCase(to, "to") || !w.Is(verb, '2') || w.Feat(verb, 4) != '4' || w.Feat(verb, 5) != '1') return;
        if (!w.Replace(s.b, "could not")) return;
        w.Unlink(to, to, false);
    }
    if (!w.Is(s.b, '9')) return;
    const int sense = w.TextIsNoCase(s.b, "cannot") ? kCannotImpersonalSense
                      : w.TextIsNoCase(s.b, "could not") ? kCouldNotImpersonalSense
                                                         : 0;
    const int verb = w.NextWord(s.b);
    if (sense == 0 || !w.Is(verb, '2') || w.Feat(verb, 4) != '4' || w.Feat(verb, 5) != '1') return;
    // An object of two nouns with no article ("get image height") would take
    // the verbal noun's article on the wrong noun: the verb keeps its subject.
    const int object = w.NextWord(verb);
    if (w.IsNoun(object) && w.IsNoun(w.NextWord(object))) return;
    if (w.Install(s.b, sense)) RetagVerbsAsVerbalNouns(w.c, verb);
}

}  // namespace engine::xfer

// Verb senses by what follows the verb: transitive senses before an object,
// and the senses of sub-class '3' and '5' verbs by the word after them.
#include "transfer/chain_words.h"
#include "transfer/sense_passes.h"

namespace engine {
namespace {

using xfer::ChainWords;

// The first sense whose feature 9 says the verb takes an object.
bool InstallTransitive(ChainWords& w, int v, char subClass = 0) {
    if (!WordSelectSense(w.c, 0, v, kCategoryFeatureBase + 9, '1', '3', '4', '5', '6', subClass, 0)) return false;
    w.RenewGrammar(v);
    return true;
}

// "to" and a verb after a verb whose frame takes that verb's noun as its
// object ("failed to start" فشل في البدء, "tried to leave" حاول المغادرة).
bool InfinitiveObject(const ChainWords& w, int v, int a) {
    return w.Feat(v, 13) == '1' && w.Is(a, '9', '4') && w.Is(w.NextWord(a), '2');
}

bool ObjectFollows(const ChainWords& w, int v, int a) {
    if (!a) return NextChunkOpensWithGerund(w.c);
    const int a2 = w.NextWord(a);
    if (w.Is(a, '7') || w.NounLike(a)) return true;
    if (w.Is(a, '6') && (!w.Inserted(a) || !w.IsNoun(a2) || w.Feat(a2, 7) != '1')) return true;
    if (w.Is(a, 'E') && (w.IsNoun(a2) || (w.Is(a2, '3') && w.IsNoun(w.NextWord(a2))))) return true;
    if (w.Feat(v, 9) == '2') {
        int r = a;
        for (int k = 0; w.Is(r, '3') && w.Sub(r) != 'F' && w.Sub(r) <= 'X' && k < kWordRecordCount; ++k) r = w.NextWord(r);
        return r != a && w.IsNoun(r);
    }
    return false;
}

// Whether a noun, pronoun or clause the verb governs follows it.
bool ScanForObject(const ChainWords& w, int v) {
    if (!w.NextWord(v)) return NextChunkOpensWithGerund(w.c);
    for (int r = w.NextWord(v), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        const char cls = w.Cls(r);
        if (cls == '-') {
            if (!w.UnknownLetters(r) && !IsDigitChar(static_cast<unsigned char>(w.Char(r)))) return false;
            return true;
        }
        if (cls == '1' || cls == '7' || cls == 'A' || cls == 'B' || cls == 'C' || cls == 'E') {
            if (cls == '1' && (w.Feat(r, 7) == '1' || w.Feat(r, 7) == '5') && !w.IsNoun(w.NextWord(r))) return false;
            if (w.CodeIs(r, "70") && w.Is(w.NextWord(r), '9', '1')) return false;
            return true;
        }
        if (cls == '2' || cls == '8') continue;
        if (cls == '3' || cls == '6') {
            if (r != w.NextWord(v) && w.Sub5Or6(w.Prev(r))) return false;
            if (w.CodeIs(r, "3F")) return true;
            for (int x = w.NextWord(r), n = 0; w.IsWord(x) && n < kWordRecordCount; x = w.Next(x), ++n) {
                if (w.IsNoun(x)) return true;
                if (w.Is(x, '3') || w.Sub5Or6(x)) continue;
                if (w.Is(x, '4') && w.Is(w.NextWord(x), '3')) continue;
                if (w.Char(x) == ',' && w.Is(w.Prev(x), '3') && w.Prev(x) != r) continue;
                break;
            }
            continue;
        }
        if (cls == '5') {
            if (w.Sub(r) >= '4' && w.Sub(r) != '7') continue;
            return false;
        }
        if (cls == 'D') {
            if (w.TextIs(r, "what")) return true;
            continue;
        }
        return false;
    }
    return false;
}

enum class Governed { None, Subject, Copula };

// What governs a verb with no object, walking back from it.
Governed GovernorBefore(const ChainWords& w, int v) {
    bool subject = false;
    for (int r = w.Prev(v), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        const char cls = w.Cls(r);
        if (w.IsNoun(r) || cls == 'C' || cls == '3' || cls == '6' || cls == 'E') return Governed::Subject;
        if (cls == '7') {
            subject = true;
            continue;
        }
        if (cls == '8') {
            subject = true;
            if (w.Sub(r) == 'C') break;
            continue;
        }
        if (cls == 'D' && w.CodeIs(w.Next(r), "70")) break;
        if (cls == '2' || cls == 'D') {
            if (cls == '2' && w.Sub(r) == '3' && w.Next(r) == v) return Governed::Subject;
            continue;
        }
        if (cls == '9') {
            if (w.Feat(r, 2) == '3' || w.Sub(r) == '4') return Governed::Subject;
            // A past "be" before a participle makes a passive, before an
            // "-ing" form the past progressive of the subject before it ("The
            // snow was melting." كان يذوب).
            const char f3 = w.Feat(r, 3), f5 = w.Feat(r, 5);
            if (w.Feat(v, 5) != '3' && ((f3 > '2' && f5 == '1') || (f3 == '2' && f5 == '2'))) break;
            // A participle after "is" or "are" is a passive as after "was":
            // its subject is the object of the transitive sense ("The cake
            // is divided into four parts." تقسم).
            if (w.Sub(r) == '1' && (w.Feat(v, 5) == '2' || w.Feat(v, 5) == '4')) break;
            return Governed::Copula;
        }
    }
    return subject ? Governed::Subject : Governed::None;
}

}  // namespace

bool IsTransitivityCandidate(EngineContext& c, int v) {
    ChainWords w(c);
    if (!w.Is(v, '2')) return false;
    const int p = w.PrevWord(v), a = w.NextWord(v);
    const bool object = ObjectFollows(w, v, a);
    const char sub = w.Sub(v);
    if (!(w.Flags2(v) & WF2_JOINED_PARTICLE) && sub != '5' && sub != '3' && (sub != '6' || object) &&
        !(w.IsFirst(v) && w.Sub5Or6(a)) && (!(w.Is(p, '9') && w.Feat(p, 5) == '3') || object) && !w.CodeIs(p, "96")) {
        if (object) return true;
        if (w.Is(a, 'D') && w.TextIs(a, "what")) return true;
        if (w.CodeIs(a, "3F") && w.NextWord(a)) {
            const int x = w.NextWord(a);
            return !w.Is(x, '1') || w.Feat(x, 7) == '0';
        }
    }
    if (w.Feat(v, 9) != '2' || !p) return false;
    if (w.Is(p, '9') && w.Sub(p) != '4') return true;
    const int q = w.PrevWord(p);
    return w.Is(p, '4') && w.Is(q, '9') && w.Sub(q) != '4';
}

void ChooseVerbTransitivity(EngineContext& c) {
    ChainWords w(c);
    for (int v = w.First(), k = 0; w.IsWord(v) && k < kWordRecordCount; v = w.Next(v), ++k) {
        // A verb that took a phrase's sense with its object ("leave the room"
        // غادر الغرفة) keeps it.
        if ((w.W(v).flags4 & WF4_PHRASE_SENSE) || PreferenceNamesWord(c, v)) continue;
        // Before "to" and a verb, the sense that governs that verb's noun with
        // its own preposition ("managed to finish" تمكن من الإكمال, where
        // "managed the team" is أدار).
        if (InfinitiveObject(w, v, w.NextWord(v)) && w.Feat(v, 1) != '6' && w.InstallFeature(v, 1, '6', 0, true) &&
            w.InstallFeature(v, 1, '6')) {
            w.RenewGrammar(v);
            continue;
        }
        if (!IsTransitivityCandidate(c, v)) continue;
        if (ScanForObject(w, v)) {
            if (w.Feat(v, 9) == '2') InstallTransitive(w, v);
        } else if (GovernorBefore(w, v) == Governed::None && w.Feat(v, 9) == '2') {
            InstallTransitive(w, v);
        }
    }
}

void ChooseVerbSenseByFollower(EngineContext& c) {
    ChainWords w(c);
    for (int v = w.First(), k = 0; w.IsWord(v) && k < kWordRecordCount; v = w.Next(v), ++k) {
        if (!w.Is(v, '2')) continue;
        const int n = w.NextWord(v);
        if (w.Sub(v) == '5') {
            if (n && w.Install(v, 1)) w.RenewGrammar(v);
            continue;
        }
        if (w.Sub(v) != '3') continue;
        if (w.Is(n, '2')) {
            w.W(n).flags3 &= ~WF3_POSSESSIVE;
            continue;
        }
        char wanted = 0;
        bool linked = false, unchanged = false;
        for (int r = n, m = 0; w.IsWord(r) && m < kWordRecordCount; r = w.Next(r), ++m) {
            if (w.Is(r, '3') || w.Is(r, '6')) {
                if (w.W(r).replacementRecord) linked = true;
                continue;
            }
            if (w.IsName(r)) {
                if (w.Flags(r) & WF_PREMODIFIER) continue;
                wanted = '1';
                break;
            }
            if (w.Is(r, '1')) {
                if (r == n && w.Sub(r) == '6') {
                    unchanged = true;
                    break;
                }
                if (w.Flags(r) & WF_PREMODIFIER) continue;
                wanted = w.Feat(r, 4);
                break;
            }
            if (w.Is(r, '7')) {
                if (w.CodeIs(r, "70") && w.Feat(r, 1) == '1') {
                    wanted = '1';
                    break;
                }
                continue;
            }
            if (w.Is(r, '4') && r == n) {
                if (w.Is(w.NextWord(r), '2')) unchanged = true;
                if (unchanged) break;
                continue;
            }
            break;
        }
        if (unchanged) continue;
        if (wanted && wanted != '0') {
            bool done;
            if (linked && w.HasSubClassSense(v, '6'))
                done = w.InstallSubClass(v, '6');
            else
                done = ChooseSenseByFeature(c, v, wanted, '2', false) || w.InstallSubClass(v, '7');
            if (done) w.RenewGrammar(v);
            continue;
        }
        bool done;
        if (n && (w.NounLike(n) || w.Is(n, '6') || w.OwnerPronoun(n))) {
            done = InstallTransitive(w, v, '7');
        } else if (!n || !w.TextIs(n, "that")) {
            done = w.Install(v, 1);
        } else if (w.HasSubClassSense(v, '6')) {
            done = w.InstallSubClass(v, '6');
            WordRecord& that = w.W(n);
            that.flags3 |= WF3_THAT_TEXT;
            that.currentText = c.thatText;
            that.formLength = uint8_t(strnlen(c.thatText, sizeof c.thatText));
        } else {
            done = w.InstallSubClass(v, '7');
        }
        if (done) w.RenewGrammar(v);
    }
}

}  // namespace engine

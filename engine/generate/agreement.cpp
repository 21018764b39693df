#include "generate/agreement.h"

#include <cstring>

#include "generate/phrase_words.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/noun_agreement.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

constexpr int kWalkLimit = 100;

enum class Walk { Go, Blocked, NoWrite };

// Step 5 of the preposition rule: the words before x back to the head.
Walk BeforePreposition(const EngineContext& c, int x) {
    const int before = gen::Prev(c, x);
    const bool afterNumber = gen::IsRealWord(c, before) && Cls(c, before) == 'E';
    int y = before;
    for (int guard = 0; gen::IsRealWord(c, y) && guard < kWordRecordCount; ++guard, y = gen::Prev(c, y)) {
        if (IsNounLikeWord(c, y)) return Walk::NoWrite;
        if (Cls(c, y) == '2' && afterNumber) return Walk::Blocked;
    }
    return Walk::Go;
}

// A class-'D' word follows w, past words of classes '1', '3' and 'E' at lower records.
bool ClassDFollows(const EngineContext& c, int w) {
    int y = gen::Next(c, w);
    for (int guard = 0; gen::IsRealWord(c, y) && guard < kWordRecordCount; ++guard, y = gen::Next(c, y)) {
        const char k = Cls(c, y);
        if (k == 'D') return true;
        if (!((k == '1' || k == '3' || k == 'E') && y < w)) return false;
    }
    return false;
}

Walk PrepositionRule(const EngineContext& c, int w, int x, int tokens, int prepositions) {
    // The age the transfer puts after its noun ("a 5-year-old boy" ولد بعمر 5
    // سنوات) is that noun's phrase: its unit is never the verb's subject.
    if (gen::SourceIs(c, x, "at age")) return Walk::NoWrite;
    const int y = gen::Prev(c, x);
    if (gen::IsRealWord(c, y) && Cls(c, y) == 'E') {
        const int z = gen::Prev(c, y);
        const char k = gen::IsRealWord(c, z) ? Cls(c, z) : '\0';
        if (k == '5' || k == '6' || k == 'D' || k == '8' || z == c.sentenceHead) return Walk::Go;
    }
    const int next = gen::Next(c, w);
    if (Cls(c, w) == '1' && Sub(c, w) == '2') {
        if (gen::IsRealWord(c, next) && IsNounLikeWord(c, next)) return Walk::Go;
    } else if (IsNounLikeWord(c, w) && NextWordHasCategory(c, w, '2', 0)) {
        if (Cls(c, w) == 'C' || Sub(c, x) == '4') return Walk::NoWrite;
        const int after = gen::Next(c, x);
        if (gen::IsRealWord(c, after) && Cls(c, after) == 'E' && after == gen::Prev(c, w)) return Walk::Go;
        if (tokens > 0 && prepositions > 0) return Walk::Blocked;
    } else if (x == gen::Prev(c, w) && ClassDFollows(c, w)) {
        return Walk::Blocked;
    }
    return BeforePreposition(c, x);
}

// The walk back from the word: false when the call must not write.
bool SubjectTest(const EngineContext& c, int w) {
    const int next = gen::Next(c, w);
    bool blocked = IsNounLikeWord(c, w) && gen::IsRealWord(c, next) && Cls(c, next) == '9' && Sub(c, next) != '4' &&
                   Feat(c, next, 4) == '2';
    int tokens = 0, prepositions = 0;
    int x = gen::Prev(c, w);
    for (int steps = 0; !blocked && x != w && x != c.sentenceHead && gen::IsRealWord(c, x); ++steps) {
        const WordRecord& r = c.words[x];
        if (r.sourceText == nullptr || r.code == nullptr || steps >= kWalkLimit) break;
        const char k = Cls(c, x), s = Sub(c, x);
        Walk result = Walk::Go;
        switch (k) {
        case '-':
            if (r.sourceText[0] == ',')
                result = Walk::Blocked;
            else
                ++tokens;
            break;
        case '2':
            if (WordKindCode(c, x) == '6') return false;
            break;
        case '3':
            if (s == 'F') result = Walk::Blocked;
            break;
        case '5':
            if (s == '5' || s == '6')
                ++prepositions;
            else if (s == '0' || s == '2' || s == '4')
                result = PrepositionRule(c, w, x, tokens, prepositions);
            break;
        case '6':
        case 'D':
            result = Walk::Blocked;
            break;
        case '7':
            if (s == '1') break;
            [[fallthrough]];
        case '8':
            if (Cls(c, w) == 'C' && s == '4') return false;
            if (s == 'F' && x == gen::Prev(c, w)) result = Walk::Blocked;
            break;
        case '9':
            if (s == '4' && Feat(c, x, 4) == '1') {
                if (!gen::IsRealWord(c, next) || Cls(c, next) != 'D') return false;
                result = Walk::Blocked;
            }
            break;
        default:
            break;
        }
        if (result == Walk::NoWrite) return false;
        if (result == Walk::Blocked) break;
        const int before = gen::Prev(c, x);
        if (!IsRecordIndex(before) || gen::Prev(c, before) == x) break;
        x = before;
    }
    return true;
}

// The word before a noun decides whether the noun can be a subject.
bool HeadTest(const EngineContext& c, int w) {
    const int p = gen::Prev(c, w);
    if (p == c.sentenceHead || !gen::IsRealWord(c, p)) return true;
    const char k = Cls(c, p);
    // A name after "of" closes its construct as a noun does: the verb agrees
    // with the noun before it (عمدة القاهرة قد استقال).
    const char n = Cls(c, w);
    if ((n == 'A' || n == 'B' || n == 'C') && k == '5' && Sub(c, p) == '4') return false;
    if (n != '1' || Sub(c, w) == '2') return true;
    // "My father let me go." تركني أبي أذهب: the subject moved behind "let"
    // and its object leaves the verb after them to the object's person.
    const int verb = FrontedVerbOfObject(c, p);
    if (verb && c.words[verb].sourceText != nullptr && std::strcmp(c.words[verb].sourceText, "let") == 0)
        return false;
    if (k == '1') return Sub(c, p) == '6' && NextWordHasCategory(c, w, '2', 0);
    if (k == '2') {
        const int next = gen::Next(c, w);
        return !(gen::IsRealWord(c, next) && IsPrepositionSub5Or6(c, next) && NextWordHasCategory(c, next, '2', 0));
    }
    if (k == '5' && Sub(c, p) == '4') return false;
    return true;
}

// The people a fraction counts ("two thirds of the voters", "half of the
// members"): the verb after them agrees with the people, not the fraction
// (ثلثا الناخبين وافقوا), where any other noun before "of" keeps its own
// agreement (أبو الأولاد وافق).
bool PeopleOfFraction(const EngineContext& c, int w) {
    if (Cls(c, w) != '1' || Feat(c, w, 4) != '1' || NounNumber(c, w) != '3') return false;
    const int of = gen::Prev(c, w);
    if (!gen::IsRealWord(c, of) || !gen::CodeIs(c, of, "54")) return false;
    int fraction = gen::Prev(c, of);
    if (gen::IsDualOfFraction(c, fraction)) fraction = gen::Prev(c, fraction);
    return gen::IsRealWord(c, fraction) && gen::IsFraction(c, fraction);
}

}  // namespace

bool PastRelativeClause(const EngineContext& c, int w) {
    if (!c.relativeOpen || !c.relativeVerb) return false;
    if (RelativeHasOwnSubject(c)) return true;
    gen::Walk walk;
    // Back to the clause's own verb in this chunk, past its object: a
    // demonstrative or an asking word there opens a subject of w's own ("what
    // kind of events this widget gets"), and so may the chunk's start.
    for (int x = gen::Prev(c, w); gen::IsRealWord(c, x) && walk.Step(); x = gen::Prev(c, x)) {
        if (gen::CodeIs(c, x, "3F") || Cls(c, x) == 'D') return false;
        if (Cls(c, x) == '2') return true;
    }
    return false;
}

int FrontedVerbOfObject(const EngineContext& c, int p) {
    if (!gen::IsRealWord(c, p) || Cls(c, p) != '7' || Sub(c, p) != '1') return 0;
    const int object = Cls(c, gen::Prev(c, p)) == '7' ? gen::Prev(c, p) : p;
    const int verb = gen::Prev(c, object);
    if (Sub(c, object) != '1' || !gen::IsRealWord(c, verb) || Cls(c, verb) != '2') return 0;
    return (c.words[verb].flags4 & WF4_FRONTED_VERB) ? verb : 0;
}

void SetVerbAgreement(EngineContext& c, char gender, char number, char kind, char person, int word) {
    const WordRecord* w = word != 0 ? gen::At(c, word) : nullptr;
    if (word != 0) {
        if (w == nullptr) return;
        const bool counted = PeopleOfFraction(c, word);
        if (!counted && word != c.carriedNounRecord && !SubjectTest(c, word)) return;
        if (!counted && !HeadTest(c, word)) return;
    }
    const bool secondForm = w && Cls(c, word) == '1' && (w->flags2 & WF2_SECOND_FORM);
    if (gender) c.agreement[kAgreeGender] = secondForm ? ((w->flags3 & 0x20000) ? '2' : Feat(c, word, 6)) : gender;
    if (number) c.agreement[kAgreeNumber] = secondForm ? '1' : number;
    if (kind) c.agreement[kAgreeKind] = kind;
    if (person) c.agreement[kAgreePerson] = person;
    if (c.agreement[kAgreeKind] == '3') c.agreement[kAgreeKind] = '0';
}

}  // namespace engine

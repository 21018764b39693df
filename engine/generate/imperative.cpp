#include "generate/imperative.h"

#include "common/data_constants.h"
#include "generate/phrase_words.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"
#include "tokenise/predicates.h"

namespace engine {

using namespace gen;

namespace {

// The verb-table entry that "let" takes before its verb.
constexpr int kLetVerbEntry = 0x2D;

bool IsVerb(const EngineContext& c, int r) { return Cls(c, r) == '2'; }

// A quotation mark token ('"', one byte of the sentence text).
bool IsQuoteMark(const EngineContext& c, int r) {
    return Cls(c, r) == '-' && Source(c, r)[0] == '"' && c.words[r].formLength == 1;
}
bool BaseImperative(const EngineContext& c, int r) { return Feat(c, r, 4) == '4' && Feat(c, r, 5) == '1'; }

bool HasImperativeSense(EngineContext& c, int V) {
    if (BaseImperative(c, V)) return true;
    const char f5 = Feat(c, V, 5);
    // The search takes feature 5 '1' or '3'.
    return f5 != '1' && f5 != '3' && FindSenseWithFeature(c, '1', V, 0) != 0;
}

// After the first imperative: its objects and the words of its phrase.
bool PassedAfterFirstVerb(const EngineContext& c, int r) {
    if (IsNoun(c, r) || IsAdjective(c, r) || CodeIs(c, r, "94")) return true;
    // An owner before its noun ("Wash your hands").
    if (Cls(c, r) == '7' && Sub(c, r) == '1') return IsNoun(c, NextWord(c, r));
    return Cls(c, r) == '7' && !IsVerb(c, NextWord(c, r));
}

void MarkImperative(EngineContext& c, int V, bool& letSeen) {
    WordRecord& v = c.words[V];
    v.flags |= WF_IMPERATIVE;
    const std::uint8_t* let = nullptr;
    if (SourceIs(c, V, "let") && kLetVerbEntry < data::kVerbTableSlots)
        let = GrammarTableRecord(c, data::kIndexVerbTable, kLetVerbEntry);
    if (let != nullptr) {
        v.grammarRecord = let;
        letSeen = true;
    } else if (!letSeen && Feat(c, V, 5) != '1' && Feat(c, V, 5) != '3') {
        SelectSenseWithFeature(c, '1', V, 0);
    }
    Walk walk;
    for (int a = v.alternativesHead; a > 0 && IsRecordIndex(a) && walk.Step(); a = c.words[a].next)
        c.words[a].flags |= WF_IMPERATIVE;
}

// The opening verb passes the imperative to the verbs joined to it.
void PropagateImperative(EngineContext& c) {
    Walk walk;
    int P = First(c);
    while (IsRealWord(c, P) && !(IsVerb(c, P) && BaseImperative(c, P) && (Flags(c, P) & WF_IMPERATIVE)) &&
           walk.Step())
        P = Next(c, P);
    if (!IsRealWord(c, P)) return;
    bool quoted = false;
    for (int Q = Next(c, P); IsRealWord(c, Q) && walk.Step(); Q = Next(c, Q)) {
        if (IsQuoteMark(c, Q)) quoted = !quoted;
        if (!IsVerb(c, Q)) continue;
        const int before = Prev(c, Q);
        if (BaseImperative(c, Q) && (IsPrepositionSub5Or6(c, before) || Cls(c, before) == '4')) {
            c.words[Q].flags |= WF_IMPERATIVE;
            continue;
        }
        // A verb inside the step does not end the command: a label in quotes
        // ("click \"Forgot password?\" and follow ..."), an infinitive after
        // "to", a participle that describes its noun ("fill in the attached
        // form and return it").
        const bool describes = Feat(c, Q, 5) != '1' && (IsNoun(c, before) || Cls(c, before) == '6');
        if (!quoted && !CodeIs(c, before, "94") && !describes) return;
    }
}

// The word transfer found at the end of the words leading up to a command
// ("Then, click ...", "To save it, choose ...", "If so, do not ..."), else
// the first word.
int OpeningWord(const EngineContext& c) {
    Walk walk;
    for (int r = First(c); IsRealWord(c, r) && walk.Step(); r = Next(c, r))
        if (c.words[r].flags4 & WF4_COMMAND) return r;
    return First(c);
}

void ExamineOpening(EngineContext& c) {
    bool letSeen = false, firstVerbSeen = false;
    Walk walk;
    int X = OpeningWord(c);
    while (IsRealWord(c, X) && walk.Step()) {
        const char k = Cls(c, X);
        if (k == '2') {
            const int before = PrevWord(c, X);
            if (IsNoun(c, before) || IsAdjective(c, before) || !HasImperativeSense(c, X)) {
                c.sentenceStart = 0;
                return;
            }
            MarkImperative(c, X, letSeen);
            X = Next(c, X);
            if (!firstVerbSeen)
                while (IsRealWord(c, X) && PassedAfterFirstVerb(c, X) && walk.Step()) X = Next(c, X);
            firstVerbSeen = true;
            continue;
        }
        const bool doBeforeVerb = k == '9' && (SourceIs(c, X, "do not") || (SourceIs(c, X, "do") && Feat(c, X, 0) == '3')) &&
                                  IsVerb(c, NextWord(c, X));
        const bool quoteBeforeVerb = IsQuoteMark(c, X) && Prev(c, X) == c.sentenceHead && IsVerb(c, NextWord(c, X));
        // A comma between commands ("Open the file, then save it."): the series
        // goes on, in this chunk or in the next one, which opens with its verb.
        const int afterComma = NextWord(c, X);
        const bool commaInSeries =
            firstVerbSeen && k == '-' && Source(c, X)[0] == ',' &&
            (IsVerb(c, afterComma) || Cls(c, afterComma) == '4' || IsPrepositionSub5Or6(c, afterComma) ||
             (afterComma <= 0 && gen::IsEnd(c, Next(c, X)) && c.nextChunkCode && c.nextChunkCode[0] == '2'));
        if (k == '4' || (k == '5' && static_cast<unsigned char>(Sub(c, X)) > '4') || doBeforeVerb || quoteBeforeVerb ||
            commaInSeries) {
            X = Next(c, X);
            continue;
        }
        c.sentenceStart = 0;
        return;
    }
}

// A word of the subject run: nouns (not "nobody", "nothing"), adjectives
// other than "3F", unknown words of letters, and numbers unless the verb's
// feature 5 is '2'.
bool RunWord(const EngineContext& c, int r, char verbForm) {
    if (IsNoun(c, r)) return !SourceIs(c, r, "nobody") && !SourceIs(c, r, "nothing");
    if (IsAdjective(c, r)) return !CodeIs(c, r, "3F");
    if (IsUnknownLetterWord(c, r)) return true;
    return IsNumber(c, r) && verbForm != '2';
}

bool TakesSubjectRun(const EngineContext& c, int V) {
    const WordRecord& v = c.words[V];
    if (!v.currentText || v.currentText[0] == '!' || FindChar(v.currentText, ' ') == nullptr || v.gapText) return false;
    return Feat(c, V, 4) == '3' || Feat(c, V, 5) == '2' || (Feat(c, V, 4) == '4' && Feat(c, V, 2) == '0');
}

void SubjectRunOf(EngineContext& c, int V) {
    WordRecord& v = c.words[V];
    v.subjectRun = 0;
    const char form = Feat(c, V, 5);
    int A = Prev(c, V), B = 0;
    Walk walk;
    while (walk.Step()) {
        if (!IsRealWord(c, A)) break;
        if (RunWord(c, A, form)) {
            if ((Flags(c, A) & 0x40) || Cls(c, PrevWord(c, A)) == '9') return;
            c.words[A].subjectRun = 0;
            B = A;
            A = Prev(c, A);
            continue;
        }
        if (Cls(c, A) == '7') return;
        if ((Flags(c, A) & 0x40) || (Cls(c, A) == '5' && Feat(c, A, 3) != '2') || Cls(c, A) == '6' ||
            IsNumber(c, A) || CodeIs(c, A, "94"))
            return;
        break;
    }
    if (B == 0) return;
    if (IsRealWord(c, A)) {
        if (CodeIs(c, A, "3F") || IsVerb(c, A) || Cls(c, A) == 'D' || IsNumber(c, A)) return;
        if (c.words[A].flags3 & kCopulaMarks) return;
    }
    // The run keeps its links; its last record still names V.
    const int before = Prev(c, B);
    if (!IsRecordIndex(before)) return;
    c.words[before].next = V;
    v.prev = before;
    v.subjectRun = B;
    v.alternativesHead = 0;
}

}  // namespace

void MarkSentenceImperative(EngineContext& c) {
    if (c.sentenceStart != 0) ExamineOpening(c);
    PropagateImperative(c);
}

void MarkSubjectRuns(EngineContext& c) {
    const int first = First(c);
    if (!IsRealWord(c, first)) return;
    c.words[first].subjectRun = 0;
    Walk walk;
    for (int V = first; IsRealWord(c, V) && walk.Step(); V = Next(c, V))
        if (IsVerb(c, V) && TakesSubjectRun(c, V)) SubjectRunOf(c, V);
}

}  // namespace engine

#include "transfer/clause_order.h"

#include <cstring>

#include "transfer/chain_words.h"

namespace engine {

using xfer::ChainWords;

void MoveRecordAfter(EngineContext& c, int a, int r) {
    ChainWords w(c);
    if (!w.IsWord(a) || !IsRecordIndex(r) || a == r || w.IsEnd(r) || w.Next(r) == a) return;
    w.Unlink(a, a, false);
    ChainLinkRunAfter(c, a, a, r);
}

void NoteClauseVerbFeature(EngineContext& c) {
    ChainWords w(c);
    for (int x = w.First(), n = 0; w.IsWord(x) && n < kWordRecordCount; x = w.Next(x), ++n) {
        if (w.Feat(x, 7) != '6') continue;
        bool preposition = false;
        for (int r = w.Next(x), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
            if (w.CodeIs(r, "49")) {
                w.W(x).formKind = '2';
                break;
            }
            if (w.Sub5Or6(r)) {
                preposition = true;
            } else if (preposition && w.Is(r, '2') && w.Feat(r, 7) != '6') {
                w.W(x).formKind = w.Feat(r, 5);
                break;
            } else if (preposition && !w.Is(r, '2') && !w.Is(r, '7') && w.W(r).possessiveLink == 0) {
                break;
            }
        }
    }
}

void MoveVerbAfterAuxiliary(EngineContext& c) {
    ChainWords w(c);
    for (int a = w.First(), n = 0; w.IsWord(a) && n < kWordRecordCount; a = w.Next(a), ++n) {
        const int next = w.NextWord(a);
        if (!w.Is(a, '9') || w.Feat(a, 4) != '2' || w.Feat(a, 0) != '1' || !next || w.Is(next, '2') ||
            (w.Is(next, '9') && w.Feat(next, 6) != '0'))
            continue;
        int verb = 0, commas = 0;
        for (int r = next, k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
            if (w.Is(r, '2')) {
                verb = r;
                break;
            }
            if (w.Char(r) == ',' && w.Is(r, '-')) ++commas;
            if (commas && w.Is(r, '-') && (w.Flags2(r) & WF2_SYMBOL)) break;
        }
        if (!verb || w.CodeIs(w.PrevWord(verb), "70")) continue;
        if (w.Flags3(verb) & WF3_FRONTED) {
            w.W(a).flags3 |= WF3_FRONTED;
            continue;
        }
        for (int k = 0; w.Prev(verb) != a && w.IsWord(w.Prev(verb)) && k < kWordRecordCount; ++k)
            ChainSwapAdjacent(c, w.Prev(verb), verb);
    }
}

namespace {

// A verb FrontVerbs may move: not an auxiliary-like sub-class, of feature 2
// '0', not of kind '6', and a translation of one word.
bool FrontableVerb(const ChainWords& w, int v) {
    return w.Is(v, '2') && w.Sub(v) != '3' && w.Sub(v) != '8' && w.Feat(v, 2) == '0' && w.Feat(v, 1) != '6' &&
           w.Feat(v, 9) != '6' && w.NoBlank(v);
}

// What may follow a fronted verb (after its adjectives).
bool AllowsFronting(const ChainWords& w, int v, int k) {
    if (!w.IsWord(k)) return true;
    if (w.Is(k, '7')) {
        if (w.Sub(k) == '2') return w.Is(w.NextWord(k), '1') || w.Is(w.NextWord(k), '3') || w.Is(w.NextWord(k), 'E');
        return w.Sub(k) != '0';
    }
    return w.Is(k, '6') || w.NounLike(k) || (w.Is(k, '9') && !(w.CodeIs(k, "94") && w.Feat(v, 13) == '1')) ||
           w.Is(k, 'E') || (w.Is(k, 'D') && (w.Flags3(k) & WF3_THAT_TEXT)) || (w.Is(k, '5') && w.Sub(k) >= '4') ||
           w.Is(k, '4');
}

// A class-'D' "that" closes the subject group only after a verb (not of
// sub-class '6') or a plain noun phrase.
bool ThatClosesGroup(const ChainWords& w, int r) {
    int x = w.Prev(r);
    for (int k = 0; (w.Is(x, '3') || w.NounLike(x) || w.Is(x, '6') || w.Is(x, '4')) && k < kWordRecordCount; ++k)
        x = w.Prev(x);
    return !w.IsWord(x) || (w.Is(x, '2') && w.Sub(x) != '6');
}

// A pronoun whose form record makes it an object ("me", "him", "us").
bool ObjectPronoun(ChainWords& w, int r) {
    const std::uint8_t* g = w.IsWord(r) && w.Is(r, '7') ? w.W(r).grammarRecord : nullptr;
    return g != nullptr && g[0] == '1';
}

// A conjunction that gives its verb a mood (أن, لم) stands right before that
// verb in Arabic: "before the film starts" is قبل أن يبدأ الفيلم.
bool GovernsMood(const ChainWords& w, int r) { return w.Is(r, '8') && w.Feat(r, 10) != '0'; }

// A conjunction whose clause opens with its verb (feature 11 'V': عندما, إذا,
// لو): "when the guests left" is عندما غادر الضيوف.
bool OpensWithVerb(const ChainWords& w, int r) { return w.Is(r, '8') && w.Feat(r, 11) == 'V'; }

// An asking adverb inside a sentence ("I know when the shop opens.", "Ask him
// where the station is."): the clause it asks about opens with its verb, as
// after عندما (متى يفتح المتجر). At the head it asks a question of its own.
bool AsksAboutClause(const ChainWords& w, int r) { return w.Is(r, '4') && w.Sub(r) == '2' && w.IsWord(w.PrevWord(r)); }

struct SubjectGroup {
    int start = 0;  // its first word, 0 when the verb stays
    bool atHead = false;
};

// The subject group that ends at j, walking back; start 0 when the verb stays.
SubjectGroup FindSubjectGroup(const ChainWords& w, int v, int j, bool conjunction) {
    SubjectGroup g;
    bool inGroup = false, noun = false, prepositionUsed = false, plural = false;
    int start = 0;
    for (int r = j, k = 0; k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (!w.IsWord(r)) {
            g.atHead = true;
            break;
        }
        const bool closes = (w.Is(r, 'D') && w.Sub(r) != '2' && !(w.Flags3(r) & WF3_THAT_TEXT) &&
                             (!w.TextIs(r, "that") || ThatClosesGroup(w, r))) ||
                            (w.Is(r, '5') && w.Feat(r, 3) == '2') || GovernsMood(w, r) || OpensWithVerb(w, r) ||
                            AsksAboutClause(w, r) || w.CommaToken(r);
        if (w.Is(r, '6')) {
            start = r;
        } else if (w.NounLike(r)) {
            inGroup = noun = true;
            plural = plural || (w.Is(r, '1') && w.Feat(r, 6) != '0');
            start = r;
        } else if (inGroup && ((w.Is(r, '3') && w.c.words[r].replacementRecord == 0) || w.OwnerPronoun(r) ||
                               w.Sub5Or6(r) || w.Is(r, 'E') || (w.Is(r, '4') && !AsksAboutClause(w, r)) ||
                               (w.CommaToken(r) && (w.Flags3(r) & WF3_NOUN_COMMA)) ||
                               (conjunction && w.TextIs(r, "no")))) {
            start = r;
        } else if (closes) {
            break;
        } else if (inGroup && w.CodeIs(r, "54") && !prepositionUsed && w.Feat(v, 5) == '1' && w.Feat(v, 4) == '4' &&
                   !plural) {
            prepositionUsed = true;
            start = r;
        } else if ((w.CodeIs(r, "8F") && w.Feat(r, 0) != '1') || (w.Is(r, '-') && (w.Flags2(r) & WF2_SYMBOL))) {
            break;
        } else {
            return {};
        }
    }
    // "54" joins the group only when no noun of it is plural.
    if (!noun || (prepositionUsed && plural)) return {};
    g.start = start;
    return g;
}

// A subject group without "the", a name, a pronoun or an owner: Arabic does
// not open a sentence with it, so even a verb that ends the sentence goes
// before it ("جاءت بنتان", not "بنتان جاءتا").
bool IndefiniteGroup(const ChainWords& w, int start, int j) {
    for (int r = start, k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        // An asking number ("how many") opens its question (كم شخصا جاء؟).
        if (w.CodeIs(r, "68") || w.Is(r, '7') || w.Is(r, 'D') || w.IsName(r) || w.Is(r, 'C') ||
            (w.Is(r, 'E') && w.TextIsNoCase(r, "how many")) ||
            (w.Flags(r) & WF_PREMODIFIER) || w.c.words[r].possessiveLink != 0 || (w.Is(r, '3') && w.Sub(r) == 'F'))
            return false;
        if (r == j) return true;
    }
    return false;
}

bool ArabicOfSeveralWords(const ChainWords& w, int r) {
    const WordRecord& t = w.c.words[r];
    return t.currentText != nullptr && std::memchr(t.currentText, ' ', t.formLength) != nullptr;
}

}  // namespace

void FrontVerbs(EngineContext& c) {
    ChainWords w(c);
    bool conjunction = false;
    int r = w.First();
    for (int visits = 0; w.IsWord(r) && visits < 2 * kWordRecordCount; ++visits) {
        if ((w.Is(r, '5') && w.Feat(r, 3) == '2') || GovernsMood(w, r) || OpensWithVerb(w, r) ||
            AsksAboutClause(w, r))
            conjunction = true;
        if (!FrontableVerb(w, r)) {
            r = w.Next(r);
            continue;
        }
        const int v = r;
        const bool seen = conjunction;
        conjunction = false;
        // After a conjunction the negation goes before the subject with its
        // verb: "if the bleeding does not stop" is إذا لم يتوقف النزيف.
        const int negation = seen && w.CodeIs(w.PrevWord(v), "96") ? w.PrevWord(v) : 0;
        int j = w.PrevWord(negation ? negation : v);
        const int after = w.NextWord(v);
        // An adverb between the subject and the verb stays after the subject
        // as the verb comes first (عندما فتح الباب أخيرا); one that is itself a
        // verb phrase (still لا يزال) keeps the verb after it.
        if (seen && !negation && w.Is(j, '4') && w.NounLike(w.PrevWord(j)) && !ArabicOfSeveralWords(w, j))
            j = w.PrevWord(j);
        const bool goOn = j && ((after && (seen || w.Feat(v, 5) != '2' || !(w.Is(after, '5') && w.Sub(after) <= '4'))) ||
                                !after);
        int k = after;
        for (int n = 0; w.Is(k, '3') && n < kWordRecordCount; ++n) k = w.NextWord(k);
        const int resume = w.IsWord(k) ? w.Next(k) : -1;
        if (!goOn || (!seen && !AllowsFronting(w, v, k))) {
            r = w.Next(v);
            continue;
        }
        const SubjectGroup g = FindSubjectGroup(w, v, j, seen);
        if (!g.start || (g.atHead && c.gapMode != 0) || (!after && !seen && !IndefiniteGroup(w, g.start, j))) {
            r = w.Next(v);
            continue;
        }
        const int x = w.NextWord(v);
        if (w.CodeIs(x, "68")) {
            w.Insert(v, "a");
        } else if ((w.NounLike(x) && w.W(x).possessiveLink == 0) || w.Is(x, 'E') ||
                   (w.Is(x, '3') && !w.CodeIs(w.NextWord(x), "16"))) {
            w.Insert(v, w.Is(x, '1') ? "the" : "a");
        }
        int o = g.start;
        if (w.Sub5Or6(o)) o = w.NextWord(o);
        if (negation) {
            MoveRecordAfter(c, negation, w.Prev(o));
            MoveRecordAfter(c, v, negation);
        } else {
            MoveRecordAfter(c, v, w.Prev(o));
        }
        w.W(v).flags4 |= WF4_FRONTED_VERB;
        if (w.Is(o, '9')) {
            if (w.Feat(v, 5) == '2' || w.Feat(v, 5) == '4') {
                w.W(o).flags3 |= WF3_BEFORE_SUBJUNCTIVE;
                w.W(o).grammarRecord = nullptr;
            }
            w.W(v).flags3 |= WF3_FRONTED;
            w.W(o).flags3 |= WF3_FRONTED;
            ChainSwapAdjacent(c, v, o);
        } else if (w.CodeIs(after, "70") || ObjectPronoun(w, after)) {
            // The pronoun after the verb goes with it: its suffix ("My father
            // let me go." تركني أبي أذهب), never left behind the subject.
            MoveRecordAfter(c, after, v);
        }
        r = resume;
    }
}

}  // namespace engine

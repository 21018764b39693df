#include "analysis/auxiliary_entries.h"

#include <cstring>

#include "analysis/complement_search.h"
#include "analysis/finder_words.h"
#include "analysis/group_after_auxiliary.h"
#include "analysis/verb_rule_predicates.h"
#include "analysis/verb_search.h"
#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

// The entries of a run, or the variants of an idiom, by feature 4.
struct EntryKinds {
    int first = 0;  // feature 4 '1'
    int plain = 0;  // the first other one
    int third = 0;  // feature 4 '3', or another after the plain one

    void Sort(const RuleWords& w, int X) {
        const char f4 = w.Feat(X, 4);
        if (f4 == '1')
            first = X;
        else if (f4 == '3' || plain)
            third = X;
        else
            plain = X;
    }
};

bool AgreesWithSubject(const RuleWords& w, int X, char S) {
    const char f8 = w.Feat(X, 8);
    return (S == '2' && f8 != '1') || (S == '1' && f8 != '2');
}

// The end record of the chain that holds r, or 0.
int EndRecordFrom(const RuleWords& w, int r) {
    for (int steps = 0; w.Valid(r) && steps < kWordRecordCount; ++steps, r = w.Next(r))
        if (w.IsEnd(r)) return r;
    return 0;
}

// The senses of W's code become X5's alternatives, written from the chain's
// end record on, with a new end record after them; never past the chain limit.
void AddCrossReferenceAlternatives(EngineContext& c, int W, int X5) {
    RuleWords w(c);
    const int E = EndRecordFrom(w, X5);
    if (!E || E + 1 >= kChainRecordLimit) return;
    const int U = w.Prev(E);
    const char* text = nullptr;
    const char* code = nullptr;
    int n = SenseOfWord(c, W, 1, &text, &code);
    if (n <= 0 || !IsRecordIndex(U)) return;
    if (E + n >= kChainRecordLimit) n = kChainRecordLimit - 1 - E;
    WordRecord* words = c.words;
    const WordRecord& x5 = words[X5];
    for (int i = 0; i < n; ++i) {
        const int r = E + i;
        if (SenseOfWord(c, W, i + 1, &text, &code) <= 0) break;
        WordRecord& alt = words[r];
        alt = WordRecord{};
        alt.sourceText = x5.sourceText;
        alt.currentText = text;
        alt.code = code;
        DecodeFeatureRef(c, code, &alt.features);
        if (i > 0) {
            alt.flags = x5.flags;
            alt.flags2 = x5.flags2;
            alt.flags3 = x5.flags3;
        }
        alt.formLength = static_cast<uint8_t>(SelectTranslationForm(c, r, 0));
        alt.prev = i > 0 ? r - 1 : X5;
        alt.next = i + 1 < n ? r + 1 : -1;
    }
    words[X5].alternativesHead = E;
    const int end = E + n;
    words[end] = WordRecord{};
    words[end].next = -1;
    words[end].prev = U;
    words[U].next = end;
}

// A cross-referenced entry in use: a Latin text names the English word whose
// entry it takes (the sentence's spelling kept); any other becomes a verbal noun.
void UseCrossReference(EngineContext& c, int W, int X5) {
    WordRecord& x = c.words[X5];
    const char* form = x.currentText ? x.currentText : "";
    if (!IsLatinLetter(static_cast<unsigned char>(form[0]))) {
        x.code = c.builtInCodes.codeVerbalNoun;
        x.features = c.builtInCodes.featVerbalNoun2;
        return;
    }
    char word[kWordTokenBuffer];
    const std::size_t length = strnlen(form, x.formLength < kWordTokenMax ? x.formLength : kWordTokenMax);
    std::memcpy(word, form, length);
    word[length] = '\0';
    const char* source = x.sourceText;
    const int r = ChainInsertWord(c, X5, word, 0, 0);
    x.sourceText = source;
    if (r != 0 && (c.options & TD_PARA_ALTERNATIVES)) AddCrossReferenceAlternatives(c, W, X5);
}

// Step 4.2's subject test: back from P over adverbs to the first other word.
bool SubjectBefore(const RuleWords& w, int P) {
    int Y = P;
    for (int steps = 0; steps < kWordRecordCount && !w.IsHead(Y) && IsWord(w, Y, '4'); ++steps) Y = w.Prev(Y);
    if (w.IsHead(Y)) return false;
    return (IsWord(w, Y, '1') && w.Feat(Y, 4) == '1') || (IsWord(w, Y, '7') && w.Source(Y)[0] != 'i') ||
           IsWord(w, Y, 'A') || IsWord(w, Y, 'B');
}

// A run such as "to" that holds a preposition beside an entry that asks for a
// verb (feature 4 '2'): with no verb ahead and a word that opens a noun phrase
// right after the run, the preposition is meant ("to school", "to Cairo",
// "to the market"), and so does the address that the paragraph writes as it
// stands after the sentence's last word ("Send it to info@example.com." إلى).
// Without this the entry asking for a verb would be kept when it comes first
// in the run, and "to school" would read as "that school".
int PrepositionBeforeNounPhrase(const RuleWords& w, const EntryKinds& k, int deciding, int R) {
    if (IsWord(w, deciding, '2') || IsWord(w, deciding, '9')) return 0;
    int preposition = 0, verbEntry = 0;
    for (const int X : {k.plain, k.third}) {
        if (IsWord(w, X, '5')) preposition = X;
        else if (w.Valid(X) && X != 0 && w.Feat(X, 4) == '2') verbEntry = X;
    }
    if (!preposition || !verbEntry) return 0;
    // A chunk cut off before a later one (nextChunkCode) does not end the piece.
    if (w.IsEnd(R)) return w.c.addressFollows && w.c.nextChunkCode == nullptr ? preposition : 0;
    if (w.Member(R)) return 0;
    const char cls = w.Cls(R);
    return (w.NounLike(R) || cls == '6' || cls == '3' || cls == '7' || cls == 'E') ? preposition : 0;
}

}  // namespace

int UseToInfinitiveText(EngineContext& c, char S, int G, int X) {
    RuleWords w(c);
    if (!w.Valid(X) || w.Feat(X, 8) != '2' || S != '2' || (G != 4 && G != 1) || w.Feat(X, 4) != '2') return 0;
    EntryTexts to;
    if (!InfinitiveToEntry(c, &to)) return 0;
    WordRecord& x = c.words[X];
    x.currentText = to.translation;
    x.formLength = static_cast<uint8_t>(SelectTranslationForm(c, X, 0));
    x.grammarRecord = nullptr;
    return 1;
}

namespace {

// A subject pronoun that ends the chunk before its verb ("did he | come"): the
// verb that opens the next chunk decides, as it would inside one chunk. The
// answer is the third-kind entry that verb's form set asks for, else 0.
int NextChunkVerbChoice(EngineContext& c, const RuleWords& w, const EntryKinds& k, int R) {
    if (!k.third || !IsWord(w, R, '7') || !w.IsEnd(w.Next(R))) return 0;
    if (c.nextChunkCode == nullptr || c.nextChunkCode[0] != '2') return 0;
    const char* features = nullptr;
    DecodeFeatureRef(c, c.nextChunkCode, &features);
    char form = FeatureChar(features, 5);
    if (form == '4') form = '2';
    return w.Feat(k.third, 4) != '3' && w.Feat(k.third, 2) == form ? k.third : 0;
}

}  // namespace

int AuxiliaryEntryRule(EngineContext& c, int W) {
    RuleWords w(c);
    if (!w.Valid(W)) return W;
    const int P = w.Prev(W);
    int G = !w.IsHead(P) && w.Feat(P, 13) == '1' ? 4 : 0;
    char S = '2';
    if (w.NounLike(P)) {
        G = ClassifyLeftContext(c, W);
        S = G == 4 || G == 5 ? '2' : '1';
    }
    EntryKinds k;
    int L = W, R = w.Next(W);
    if (!w.IsEnd(W)) {
        const char* text = w.Source(W);
        int X = W;
        for (int steps = 0; steps < kWordRecordCount && w.Valid(X) && !w.IsEnd(X) && w.SourceIs(X, text);
             ++steps, X = w.Next(X)) {
            UseToInfinitiveText(c, S, G, X);
            if (AgreesWithSubject(w, X, S)) k.Sort(w, X);
            L = X;
        }
        R = X;
    }

    // A cross-referenced entry (sub-class '5').
    const int X5 = w.Sub(k.plain) == '5' ? k.plain : w.Sub(k.third) == '5' ? k.third : 0;
    if (X5) {
        const bool unused =
            w.IsHead(P) ||
            ((!w.NounLike(P) || !w.Possessive(P)) && (!IsWord(w, P, '7') || w.Sub(P) == '0') &&
             (!IsWord(w, P, '6') || w.Feat(P, 2) == '1') && !w.Possessive(X5) && !IsWord(w, P, '5', '4'));
        if (!unused) {
            UseCrossReference(c, W, X5);
            ChainChooseReading(c, X5, W, L);
            return X5;
        }
        if (X5 == k.plain) k.plain = k.third;
        k.third = 0;
    }

    // The choice by the words ahead.
    if (!k.first) {
        const int deciding = FindVerbAhead(c, R, k.plain, k.third, 0);
        if (!k.plain && !k.third) return L;
        if (const int chosen = deciding ? 0 : NextChunkVerbChoice(c, w, k, R))
            return LinkChosenReading(c, 0, chosen, 0, 0, W, L, 1);
        if (const int preposition = PrepositionBeforeNounPhrase(w, k, deciding, R))
            return LinkChosenReading(c, 0, preposition, 0, 0, W, L, 1);
        return LinkChosenReading(c, 0, k.plain, k.third, deciding, W, L, 1);
    }
    if (!k.plain && !k.third) {
        const int M = ResolveComplementAhead(c, R, 0, k.first);
        return LinkChosenReading(c, k.first, 0, 0, M, W, L, 1);
    }
    int M = ResolveGroupAfterAuxiliary(c, R, k.plain, k.third, k.first);
    if (IsWord(w, M, '9') && M != k.first && M != k.plain && M != k.third && c.gapMode == 0 &&
        (w.SourceIs(M, "no") || w.Sub(M) == '7'))
        k.plain = 0;
    if ((w.Sub(k.plain) == '6' || w.Sub(k.third) == '6') && (!M || IsWord(w, M, '2'))) {
        const bool subject = SubjectBefore(w, P);
        if (w.Sub(k.third) == '6') return LinkChosenReading(c, 0, subject ? k.third : k.plain, 0, 0, W, L, 1);
        if (!(w.Sub(k.plain) == '6' && subject)) k.plain = k.third;
        k.third = 0;
        M = 0;
    }
    return LinkChosenReading(c, k.first, k.plain, k.third, M, W, L, 1);
}

namespace {

// Gap mode other than 255: the variant that agrees with the sentence's last verb.
int VariantByVerb(EngineContext& c, RuleWords& w, int firstVariant) {
    int fallback = 0, chosen = 0;
    bool compared = false;
    // 1 when a variant of feature 4 '2' has feature 2 equal to key.
    const auto compare = [&](char key) {
        compared = true;
        bool anyTwo = false;
        for (int v = firstVariant, steps = 0; w.Valid(v) && steps < kWordRecordCount; v = w.Next(v), ++steps) {
            if (w.Feat(v, 4) == '2') {
                anyTwo = true;
                fallback = v;
                if (w.Feat(v, 2) == key) {
                    chosen = v;
                    return true;
                }
            }
            if (c.words[v].next == -1) break;
        }
        if (!anyTwo) fallback = firstVariant;
        return false;
    };

    int verb = 0, verbFirst = 0, verbLast = 0, auxiliary = 0;
    const int end = EndRecordFrom(w, w.Next(c.sentenceHead));
    int Y = end ? w.Prev(end) : 0;
    for (int steps = 0; steps < kWordRecordCount && !w.IsHead(Y); ++steps) {
        int candidate = 0, groupFirst = 0, groupLast = 0, before;
        if (w.Member(Y)) {
            groupFirst = FirstReadingOf(c, Y);
            groupLast = Y;
            const FinderGroup g = SplitGroup(w, groupFirst);
            before = w.Prev(groupFirst);
            if (!IsWord(w, before, '6')) candidate = g.V;
        } else {
            if (w.Is(Y, '2')) candidate = Y;
            if (w.Is(Y, '9') && w.Feat(Y, 4) == '2') auxiliary = Y;
            before = w.Prev(Y);
        }
        if (candidate) {
            if (!verb) {
                verb = candidate;
                verbFirst = groupFirst;
                verbLast = groupLast;
            }
            if (compare(w.Feat(candidate, 5))) break;
        } else if (auxiliary) {
            if (compare(w.Feat(auxiliary, 5))) break;
        }
        Y = before;
    }
    if (!chosen) {
        chosen = c.pendingIdiomRecord;
        if (compared) {
            chosen = fallback;
        } else {
            for (int v = firstVariant, steps = 0; w.Valid(v) && steps < kWordRecordCount; v = w.Next(v), ++steps) {
                if (w.Feat(v, 4) != '2') {
                    chosen = v;
                    break;
                }
                if (c.words[v].next == -1) break;
            }
        }
        if (verb && verbFirst) ChainChooseReading(c, verb, verbFirst, verbLast);
    }
    if (w.Valid(chosen)) c.pendingIdiomRecord = chosen;
    return verb ? 0 : 1;
}

// Gap mode 255: the variants are chosen as the entries of an auxiliary.
int VariantAsEntries(EngineContext& c, RuleWords& w, int firstVariant) {
    EntryKinds k;
    int special = 0, L = firstVariant;
    const char* text = w.Source(firstVariant);
    const std::size_t length = std::strlen(text);
    const int word = w.Next(c.sentenceHead);
    const bool onePronoun = IsWord(w, word, '7', '0') && w.IsEnd(w.Next(word)) && c.tokeniserDepth == 2;
    for (int v = firstVariant, steps = 0; w.Valid(v) && steps < kWordRecordCount; v = w.Next(v), ++steps) {
        if (std::strncmp(w.Source(v), text, length) != 0) break;
        L = v;
        if (w.Feat(v, 4) == 'E') {
            if (onePronoun) special = v;
        } else {
            k.Sort(w, v);
        }
        // The last variant ends the list and is a variant too.
        if (c.words[v].next == -1) break;
    }
    int chosen = 0, result = 1;
    if (special) {
        chosen = LinkChosenReading(c, special, 0, 0, special, special, L, 1);
    } else {
        const int F = w.Next(c.sentenceHead);
        int M = 0;
        if (!k.first)
            M = FindVerbAhead(c, F, k.plain, k.third, 0);
        else if (k.plain || k.third)
            M = ResolveGroupAfterAuxiliary(c, F, k.plain, k.third, k.first);
        else
            M = ResolveComplementAhead(c, F, 0, k.first);
        chosen = LinkChosenReading(c, k.first, k.plain, k.third, M, firstVariant, L, 0);
        result = M && w.Is(M, '2') ? 0 : 1;
    }
    if (w.Valid(chosen)) c.pendingIdiomRecord = chosen;
    return result;
}

}  // namespace

int IdiomVariantRule(EngineContext& c) {
    RuleWords w(c);
    const int firstVariant = c.pendingIdiomRecord;
    if (!w.Valid(firstVariant)) return 1;
    return c.gapMode == 255 ? VariantAsEntries(c, w, firstVariant) : VariantByVerb(c, w, firstVariant);
}

int NounPreferredOverVerb(EngineContext& c, int first, int N, int V, int, int, int last, int stop, int guard) {
    RuleWords w(c);
    (void)first;
    if (!guard || !N || !V) return 0;
    if (w.Feat(V, 5) != '1' || w.Feat(V, 4) != '4' || w.Feat(V, 3) != '0' || w.Feat(V, 9) == '2' ||
        w.Feat(N, 9) != 'F')
        return 0;
    const int A = w.Next(last);
    if (stop)
        return w.IsEnd(A) || (w.Is(A, 'D') && !w.Member(A)) || w.IsPreposition(A, '4') || w.Is(A, '9', '4');
    return !w.ModifierPhrase(last, 1) && (w.IsEnd(A) || w.Member(A) || !w.NounLike(A));
}

}  // namespace engine

#include "analysis/noun_verb_rule.h"

#include <strings.h>

#include <cstring>

#include "analysis/analyse.h"
#include "analysis/finder_words.h"
#include "analysis/reading_choice.h"
#include "analysis/sentence_start_verb.h"

namespace engine {

namespace {

inline constexpr int kNoDecisionAtStart = 222;
// Feature 10 of a noun or adjective whose word, opening a label, is its verb.
inline constexpr char kLabelCommand = 'V';

// An auxiliary of class '8' that asks for a verb after it.
bool VerbAuxiliary(const RuleWords& w, int r) { return IsWord(w, r, '8') && w.Feat(r, 3) != '0' && w.Feat(r, 1) != '6'; }

// A headword of several words one of which is "is", "are" or "am".
bool HoldsCopula(const char* text) {
    const char* p = std::strchr(text, ' ');
    while (p != nullptr) {
        const char* word = p + 1;
        const std::size_t n = std::strcspn(word, " ");
        if ((n == 2 && (strncasecmp(word, "is", 2) == 0 || strncasecmp(word, "am", 2) == 0)) ||
            (n == 3 && strncasecmp(word, "are", 3) == 0))
            return true;
        p = std::strchr(word, ' ');
    }
    return false;
}

bool NumberToken(const RuleWords& w, int r) { return IsWord(w, r, '-') && (w.Flags(r) & WF_NUMBER) != 0; }

bool ThemeIsJ(const EngineContext& c) { return c.theme && c.theme[0] == 'J'; }

bool ChunkFollows(const EngineContext& c) { return c.nextChunkCode && c.nextChunkCode[0]; }

// A conjunction of a clause ("while", "because"), or "before", "after" or
// "until" before a subject pronoun: the verbs after it are its clause's.
bool OpensSubordinateClause(const RuleWords& w, int r) {
    if (w.Member(r)) return false;
    return w.Is(r, '8') || (w.Is(r, '5') && !w.Sub5Or6(r) && w.NextIs(r, '7', '0'));
}

// Some word from r to the chunk's end may be a verb. Those of a clause of its
// own ("while it is wet") are not counted. A word of several
// readings right after an article, a determiner or an adjective (or after one
// and a comma or "and") stands where a noun or an adjective does ("in a cool
// place", "in a cool, dry place"): its verb reading is no verb. Nor is a bare
// verb after "and", "then" or a comma: the next step of the same command
// ("Garnish with mint and serve cold.").
bool VerbAhead(RuleWords& w, int r) {
    const auto nextStep = [&w](int verb, int before) {
        return w.Feat(verb, 4) == '4' && w.Feat(verb, 5) == '1' &&
               (SameTextNoCase(w.Source(before), "and") || SameTextNoCase(w.Source(before), "then") ||
                w.IsComma(before));
    };
    for (int n = 0; !w.IsEnd(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        if (OpensSubordinateClause(w, r)) return false;
        if (w.Member(r)) {
            const FinderGroup g = SplitGroup(w, r);
            if (g.last == 0) return true;
            int before = g.P;
            if (!w.IsHead(before) && (w.Sub5Or6(before) || (w.Is(before, '-') && w.Source(before)[0] == ',')))
                before = w.Prev(before);
            // So does one right after an owner ("your answers") or a
            // preposition other than "to" ("in pairs").
            const bool afterPreposition = !w.IsHead(g.P) && w.Is(g.P, '5') && !w.Sub5Or6(g.P) &&
                                          !SameTextNoCase(w.Source(g.P), "to");
            const bool afterOwner = !w.IsHead(g.P) && w.Is(g.P, '7') && w.Sub(g.P) != '0';
            const bool nounPlace = (g.N || g.J) && !w.IsHead(before) &&
                                   (w.Is(before, '6') || w.Is(before, '3') || (g.N && (afterPreposition || afterOwner)));
            if (g.V && !nounPlace && !nextStep(g.V, g.P)) return true;
            r = g.last;
            continue;
        }
        if (w.Cls(r) == '2' && !nextStep(r, w.Prev(r))) return true;
    }
    return false;
}

// The chunk after this one, if any, opens with no subject of a verb of its
// own: an adjective, an adverb, a preposition, a conjunction of a clause
// ("while it is wet") or a bare verb ("Store in a cool, dry place.", "Cook
// for ten minutes, then drain.").
bool NoClauseFollows(const EngineContext& c) {
    if (!ChunkFollows(c)) return true;
    const char k = c.nextChunkCode[0];
    return k == '3' || k == '4' || k == '5' || k == '8' || (k == '2' && !FiniteVerbOpensNextChunk(c));
}

// The bare verb of a command that the words from r back belong to: the first
// verb before r is a bare one standing where a command opens (the chunk's
// start in a sentence that may open with one, or after a comma, an adverb,
// a quotation mark, a colon or "please").
bool CommandBefore(const RuleWords& w, int r) {
    for (int x = w.Prev(r), n = 0; !w.IsHead(x) && n < kWordRecordCount; x = w.Prev(x), ++n) {
        if (!IsWord(w, x, '2')) continue;
        if (w.Feat(x, 4) != '4' || w.Feat(x, 5) != '1') return false;
        const int before = w.Prev(x);
        if (w.IsHead(before)) return w.c.sentenceStart != 0 || w.c.chunkContinuesSentence != 0;
        const char k = w.Cls(before);
        return w.IsComma(before) || k == '4' || (k == '-' && (w.Source(before)[0] == '"' || w.Source(before)[0] == ':')) ||
               (k == '9' && SameTextNoCase(w.Source(before), "please"));
    }
    return false;
}

// The word at r has a bare verb's reading (a next step).
bool BareVerbAt(RuleWords& w, int r) {
    if (w.IsEnd(r)) return false;
    const int V = w.Member(r) ? SplitGroup(w, r).V : (w.Is(r, '2') ? r : 0);
    return V && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1';
}

// The comma at W closes a purpose clause or a condition that opens the
// sentence ("To clean it,", "If it is dry,"): a command may follow it.
bool AfterLeadingClause(const RuleWords& w, int W) {
    if (!w.IsComma(W) || !w.c.sentenceStart) return false;
    const char* first = w.Source(w.Next(w.c.sentenceHead));
    for (const char* opening : {"to", "if", "when", "before", "after", "once"})
        if (SameTextNoCase(first, opening)) return true;
    return false;
}

// A preposition other than "of", "to" of the infinitive too: "to" stands as
// both readings.
bool PrepositionAt(const RuleWords& w, int A) {
    if (w.IsEnd(A)) return false;
    if (SameTextNoCase(w.Source(A), "to")) return true;
    return w.Is(A, '5') && !w.Sub5Or6(A) && !SameTextNoCase(w.Source(A), "of");
}

// A word after which a noun/verb word that follows "and" is the next step of
// a command, not a noun joined to the last one: the end of the clause, a
// determiner, an owner, a number, a name or a label ("Add the onions and
// stir.", "Enter your name and press Enter.").
//
// The group's readings stand in the chain last entry first: the verb is its
// word's first entry where it is the group's last record L.
bool EndsOrOpensObject(const EngineContext& c, const RuleWords& w, int A, int andWord, int V, int L) {
    const char k = w.Cls(A);
    const char ch = k == '-' ? w.Source(A)[0] : '\0';
    const bool end = w.IsEnd(A) || ch == '.' || ch == ',' || ch == ';' || ch == '!' || ch == '?';
    const bool adverb = !w.IsEnd(A) && (k == '4' || (w.Member(A) && w.Find(A, '4')));
    if (end || adverb || PrepositionAt(w, A)) {
        if (w.IsEnd(A) && ChunkFollows(c)) return false;
        // There the word may also be a noun joined to the one before "and"
        // ("Add the milk and water."): it
        // is the verb after a word that no noun would join, after a plural
        // one ("the onions") at the clause's end, or where it is first of all
        // a verb ("Add water and stir.", "Add the sugar and stir well.").
        const int before = w.Prev(andWord);
        if (V == L) return true;
        // An adverb of several words says how a step is done ("and cook over
        // a low heat", "and serve at room temperature"), not how a noun is.
        if (w.Is(A, '4') && std::strchr(w.Source(A), ' ') != nullptr) return true;
        return end && (!w.NounLike(before) || (IsWord(w, before, '1') && (w.Flags2(before) & WF2_SEMICOLON_FORMS)));
    }
    if (k == '-') return (w.Flags(A) & WF_NUMBER) || ch == '"';
    return k == '6' || k == 'E' || (k == '7' && w.Sub(A) != '0') || (w.Flags(A) & WF_CAPITAL);
}

// A label of the interface, or a one-step instruction: the string opens with
// the word and ends with no question or exclamation mark, and what follows
// the word, if anything, is a noun phrase with no verb of its own ("Show
// hidden files", "Copy link address", "Open Document", "Open the folder.").
// A printf conversion of a string ("%s", "%1$s", "%ls"): the name of what the
// program fills in, where "%d" and "%1" are numbers.
bool StringPlaceholder(const char* text) {
    if (text == nullptr || text[0] != '%') return false;
    const char* p = text + 1;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '$') ++p;
    if (*p == 'l') ++p;
    return (*p == 's' || *p == 'S') && !((p[1] | 0x20) >= 'a' && (p[1] | 0x20) <= 'z');
}

bool LabelOfCommand(const EngineContext& c, RuleWords& w, int A, int F, int mode) {
    if (w.Next(c.sentenceHead) != F || (mode & kAnalyseExclamation) || ChunkFollows(c)) return false;
    // A label of the one word is its command too ("Copy" انسخ, "Print..." اطبع).
    if (w.IsEnd(A)) return c.sentenceStart != 0;
    // A sign or a bracket after the word makes it a name of its own ("Underline
    // (wave)"), and a number no object the verb can be told from ("Change %1");
    // a named field the program fills in is ("Close %APPNAME", "Open %s").
    const bool named = ((c.words[A].flags3 & WF3_AS_WRITTEN) && !(w.Flags(A) & WF_NUMBER)) ||
                       StringPlaceholder(w.Source(A));
    if (w.IsEnd(A) || (w.Cls(A) == '-' && !named)) return false;
    // "of" makes the word a noun with its phrase ("Use of colour").
    if (SameTextNoCase(w.Source(A), "of")) return false;
    for (int r = A, n = 0; !w.IsEnd(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        if (w.Member(r)) {
            const FinderGroup g = SplitGroup(w, r);
            if (g.last == 0 || (g.V && !g.N && !g.J)) return false;
            r = g.last;
            continue;
        }
        const char k = w.Cls(r);
        if (k == '2' || k == '8' || k == '9') return false;
        if (k == '-' && std::strchr("?!(", w.Source(r)[0])) return false;
    }
    return true;
}

}  // namespace

int NounVerbRule(EngineContext& c, int A, int N, int V, int J, int, int F, int L, char PC, int nd, int P, char PS,
                 int E, int mode) {
    RuleWords w(c);
    const int W = w.Prev(F);
    const int W2 = w.IsHead(W) ? 0 : w.Prev(W);
    const bool adverbBefore = IsWord(w, W, '4');
    // After a pronoun with its copula ("it is", "there are") a verb is a
    // participle ("he is working"), never a present form ("it is water",
    // "there are books").
    const bool copulaBeforePresent = IsWord(w, W, '8') && HoldsCopula(w.Source(W)) && w.Feat(V, 5) == '1';
    // What a person or thing is, is an adjective where the word is one ("She
    // is fine."); "there is" and "there are" name a thing.
    if (V && N && copulaBeforePresent) return J && strncasecmp(w.Source(W), "there ", 6) != 0 ? J : N;
    // After "let" and its object the word is the verb the object does ("Let
    // me help you." دعني أساعدك, "She let me drive." تركتني أقود).
    if (V && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1' && (IsWord(w, W, '7') || w.NounLike(W)) && LetBefore(w, W))
        return V;
    if (V && N && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1' && w.Sub5Or6(W) && EndsOrOpensObject(c, w, A, W, V, L) &&
        CommandBefore(w, W))
        return V;
    // A step between commas and "and" in a list of steps ("Add the beans,
    // cover and simmer.").
    if (V && N && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1' && w.IsComma(W) && w.Sub5Or6(A) &&
        BareVerbAt(w, w.Next(A)) && CommandBefore(w, W))
        return V;
    if (V && VerbAuxiliary(w, W)) return V;
    if (V && adverbBefore && VerbAuxiliary(w, W2)) return V;
    if (V && N && !J && w.Feat(V, 5) == '1' && w.Feat(V, 3) != '1' && IsWord(w, W, '8', 'F') &&
        !w.ModifierPhrase(L, 1))
        return N;
    if (N && w.Possessive(N)) return N;
    if (PC == '-' && !w.IsEnd(A) && static_cast<unsigned char>(w.Source(P)[0]) < 0x41 && IsWord(w, A, '-') &&
        static_cast<unsigned char>(w.Source(A)[0]) < 0x41)
        return N ? N : J;
    bool numberAhead = false;
    if (V && IsWord(w, W, '8') && (w.Sub(W) == 'C' || w.Sub(W) == 'D') && !w.Possessive(L)) return V;
    if ((V && PC == 'E') || (PC == '-' && (w.Flags(P) & WF_NUMBER))) numberAhead = true;
    if (numberAhead && !w.IsEnd(A) && (IsWord(w, A, 'E') || NumberToken(w, A))) {
        if (N && w.Feat(N, 6) == '0' && w.Feat(N, 7) == '5' && IsWord(w, W, 'E', '7')) return N;
        return V;
    }
    char C = PC, S = PS;
    if (adverbBefore && !w.IsHead(W2)) {
        C = w.Cls(W2);
        S = w.Sub(W2);
    }
    // The word that opens a label and names its command ("Show hidden files"
    // أظهر الملفات المخفية, "Open Document" افتح المستند).
    const bool labelWord = (N && w.Feat(N, 10) == kLabelCommand) || (J && w.Feat(J, 10) == kLabelCommand);
    if (V && labelWord && w.Feat(V, 4) == '4' && w.Feat(V, 5) == '1' && LabelOfCommand(c, w, A, F, mode))
        return V;
    if (V && VerbBeforeModifierTest(c, N, V, J, F, L)) return V;
    if (NounPositionTest(c, F, L, N, V, J, C, S)) return ChooseNounOrOtherReading(c, L, N, J ? J : E, F, V);
    // A word that is first of all a verb, before a bare noun and a phrase or
    // an adverb of a sentence with no verb of its own, opens a command ("Sprinkle salt
    // on the stain.", "To clean it, rub salt into it."), where a label of two
    // words stays a noun phrase ("Sort order").
    const bool opens = w.Next(c.sentenceHead) == F || AfterLeadingClause(w, W);
    if (V && N && V == L && opens && w.Feat(V, 5) == '1' && w.Feat(V, 4) == '4' && (mode & kAnalyseFullStop) &&
        !w.IsEnd(A) && (w.Is(A, '1') || w.Find(A, '1')) && !w.Possessive(A)) {
        // After the noun a phrase or an adverb: the noun is no head of a
        // longer noun phrase ("Scroll value max.").
        const int after = w.Next(w.Member(A) ? LastReadingOf(c, A) : A);
        const bool phrase = PrepositionAt(w, after) || IsWord(w, after, '4');
        if (phrase && NoClauseFollows(c) && !VerbAhead(w, after)) return V;
    }
    if (w.Next(c.sentenceHead) != F || !V) return nd;
    if (w.Feat(V, 5) != '1' || w.Feat(V, 4) != '4') return nd;
    // A sentence of one noun/verb word and a phrase after it ("Cook for ten
    // minutes.", "Store in a cool place."): with a full stop and no verb of
    // its own ahead it is a command, not a heading; "of" makes it a noun's
    // phrase ("End of presentation.").
    if (N && (mode & (kAnalyseFullStop | kAnalyseExclamation)) && IsWord(w, A, '5') && !w.Sub5Or6(A) &&
        !SameTextNoCase(w.Source(A), "of") && NoClauseFollows(c) && !VerbAhead(w, A))
        return V;
    const bool exclamation = (mode & kAnalyseExclamation) != 0;
    if (!exclamation) nd = kNoDecisionAtStart;
    if ((!N && !J) || exclamation ||
        ((!w.IsEnd(A) || ChunkFollows(c)) && !ClassEAheadTest(c, A, 1) && w.Feat(V, 8) != '1'))
        return SentenceStartVerbRule(c, A, N, V, J, F, L, C, nd);
    if (w.NextIs(L, 'E') || w.ModifierPhrase(L, 1)) return (J && w.Sub(J) == 'F') ? J : V;
    if (!N) return J;
    if (J && (w.Find(A, '1') || w.Find(A, '3'))) return ChooseNounOrOtherReading(c, L, N, J, F, V);
    if (w.NextIs(L, '9', '4') || w.ModifierPhrase(L, 1) || w.NextIs(L, '4')) {
        if (!w.NextIs(L, '4')) return V;
        const int adverb = w.Member(A) ? LastReadingOf(c, A) : A;
        const int T = w.Next(adverb);
        if (w.IsEnd(T)) return V;
        if (!w.Member(T)) return w.Is(T, '2') ? N : V;
        const FinderGroup t = SplitGroup(w, T);
        return (t.V && w.ModifierPhrase(t.last, 1)) ? N : V;
    }
    return ThemeIsJ(c) ? V : N;
}

int NounPositionTest(EngineContext& c, int F, int L, int N, int V, int, char C, char S) {
    RuleWords w(c);
    if (C == '7' && S != '0') return 1;
    if (C == '6' || C == 'E') return 1;
    if (C == '5' && S != '5' && S != '6') {
        if (S != '7') return 1;
        const int A = w.Next(L);
        return (IsWord(w, A, '9') && SameTextNoCase(w.Source(A), "no")) ? 0 : 1;
    }
    const int W = w.Prev(F);
    if (w.IsHead(W)) return 0;
    if (w.Possessive(W)) return 1;
    if (IsWord(w, W, '8') && (w.Sub(W) == '7' || w.Feat(W, 1) == '6')) return 1;
    const int W2 = w.Prev(W);
    if (IsWord(w, W, '4') && IsWord(w, W2, '2') && w.Sub(W2) != '3' && (w.Feat(W2, 1) == '6' || (N && V))) return 1;
    const int A = w.Next(L);
    if (IsWord(w, W, '1', '6') && IsWord(w, W2, '5') && !w.IsEnd(A) && w.Sub5Or6(A)) return 1;
    return 0;
}

int VerbBeforeModifierTest(EngineContext& c, int, int V, int J, int F, int L) {
    RuleWords w(c);
    const int A = w.Next(L);
    const int W = w.Prev(F);
    const int W2 = w.IsHead(W) ? 0 : w.Prev(W);
    if (w.ModifierPhrase(L, 1)) {
        if ((IsWord(w, A, '3') && (w.Sub(A) == 'F' || w.Sub(A) == 'X')) || IsWord(w, A, '7', '0') ||
            IsWord(w, A, '4'))
            return 0;
        if (IsWord(w, W, '3') && w.Sub(W) != '2' && w.Sub(W) != '3' && w.Sub(W) != 'F' && IsWord(w, W2, '6', '8') &&
            (!J || w.Feat(V, 2) == '0' || (!IsWord(w, A, '3') && !IsWord(w, A, '1'))))
            return w.IsPreposition(w.Prev(W2), '4') ? 0 : 1;
        if (IsWord(w, W, '7', '2') && IsWord(w, W2, '2')) return 1;
    }
    if (J && w.Sub(J) == 'D' && V && IsWord(w, W, '4') && !w.IsHead(W2)) {
        if (w.NounLike(W2) && w.NounLike(A)) return 1;
        const int W3 = w.Prev(W2);
        if (w.Sub5Or6(W2) && w.NextIs(L, 'E') && IsWord(w, W3, '2') && w.Feat(W3, 3) == '1') return 1;
    }
    return 0;
}

int ClassEAheadTest(EngineContext& c, int R, int flag) {
    RuleWords w(c);
    for (int r = R, steps = 0; w.Valid(r) && !w.IsEnd(r) && steps < kWordRecordCount; r = w.Next(r), ++steps) {
        if (w.Cls(r) == 'E' || (w.Cls(r) == '-' && (w.Flags(r) & WF_NUMBER))) return 1;
        if (w.Cls(r) == '7') return 0;
        if (flag == 0 && (w.CodeBegins(r, "94") || w.Cls(r) == '5')) return 0;
    }
    return 0;
}

}  // namespace engine

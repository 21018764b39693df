#include "generate/theme_senses.h"

#include "generate/phrase_words.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "tokenise/predicates.h"

namespace engine {

using namespace gen;

namespace {

constexpr std::uint32_t kSenseFixed = 0x4;  // flags4: no theme changes the sense
constexpr int kMaxCandidates = 3;

// The FeatureString position of a word's theme character; -1 for classes without one.
int ThemePosition(const EngineContext& c, int r) {
    switch (Cls(c, r)) {
    case '1':
        return 12;
    case '2':
        return 14;
    case '3':
        return 6;
    default:
        return -1;
    }
}

char ThemeOf(const EngineContext& c) { return c.theme ? c.theme[0] : '\0'; }
bool ThemeOn(char t) { return t != '\0' && t != '0'; }

// The word takes its first sense whose theme character at p is t; a verb
// whose sense changed takes the grammar record of its new code.
void TakeThemeSense(EngineContext& c, int W, int p, char t) {
    const char* before = c.words[W].code;
    if (WordSelectSense(c, 0, W, kCategoryFeatureBase + p, t, t, t, t, t, 0, 0) && Cls(c, W) == '2' &&
        c.words[W].code != before)
        c.words[W].grammarRecord = GrammarRecordOf(c.words[W].code, c);
}

void CountThemes(EngineContext& c) {
    Walk walk;
    for (int r = First(c); IsRealWord(c, r) && walk.Step(); r = Next(c, r)) {
        const int p = ThemePosition(c, r);
        if (p < 0) continue;
        const char ch = Feat(c, r, p);
        if (ch != '\0' && ch != '0') ++c.themeCounts[static_cast<unsigned char>(ch)];
    }
}

// The automatic choice among at most three candidates; 1 when it examined the word.
int AutomaticChoice(EngineContext& c, int W, int p) {
    if (!ThemeOn(ThemeOf(c)) || (c.words[W].flags4 & kSenseFixed)) return 0;
    const char* translation = nullptr;
    const char* code = nullptr;
    const int count = SenseOfWord(c, W, 1, &translation, &code);
    if (count <= 0) return 0;
    char candidates[kMaxCandidates];
    int n = 0;
    const char current = Feat(c, W, p);
    if (current != '\0' && current != '0') candidates[n++] = current;
    for (int s = 1; s <= count && n < kMaxCandidates; ++s) {
        if (SenseOfWord(c, W, s, &translation, &code) <= 0 || code == nullptr) break;
        const char* features = nullptr;
        DecodeFeatureRef(c, code, &features);
        const char ch = FeatureChar(features, p);
        if (ch != '\0' && ch != '0') candidates[n++] = ch;
    }
    if (n == 0) return 1;
    // From the last to the first, replacing only on a higher count: a tie
    // goes to the candidate later in the list.
    int best = n - 1;
    for (int i = n - 2; i >= 0; --i)
        if (c.themeCounts[static_cast<unsigned char>(candidates[i])] >
            c.themeCounts[static_cast<unsigned char>(candidates[best])])
            best = i;
    const char winner = candidates[best];
    if (c.themeCounts[static_cast<unsigned char>(winner)] == 0) return 1;
    if (winner != current) TakeThemeSense(c, W, p, winner);
    return 1;
}

void SubjectRunThemes(EngineContext& c, int V, char t) {
    const int run = c.words[V].subjectRun;
    if (run <= 0 || !IsRecordIndex(run)) return;
    if (t == '*') {
        AutomaticChoice(c, run, 12);
        return;
    }
    if (t == Feat(c, run, 12) && static_cast<unsigned char>(t) <= 127) return;
    Walk walk;
    for (int x = run; IsRecordIndex(x) && x > 0 && x != V && x != c.sentenceHead && c.words[x].next != -1 &&
                      walk.Step();
         x = c.words[x].next)
        if (IsNoun(c, x)) WordSelectSense(c, 0, x, kCategoryFeatureBase + 12, t, t, t, t, t, 0, 0);
}

void ChooseByTheme(EngineContext& c, int W, char t) {
    if (!ThemeOn(t)) return;
    const int p = ThemePosition(c, W);
    if (p >= 0) {
        if (t == '*')
            AutomaticChoice(c, W, p);
        else if (!(c.words[W].flags4 & kSenseFixed) && Feat(c, W, p) != t)
            TakeThemeSense(c, W, p, t);
    }
    if (Cls(c, W) == '2') SubjectRunThemes(c, W, t);
}

// A verb made a verbal noun; a verb of sub-class '3' takes the verb after it along.
void RetagVerb(EngineContext& c, int W) {
    const bool sub3 = Sub(c, W) == '3';
    RetagVerbsAsVerbalNouns(c, W);
    const int after = NextWord(c, W);
    if (sub3 && Cls(c, after) == '2') RetagVerbsAsVerbalNouns(c, after);
}

bool BeginsWithArticle(const char* text) {
    return text && static_cast<unsigned char>(text[0]) == 0xC7 && static_cast<unsigned char>(text[1]) == 0xE1;
}

// Rules 1 to 5 of the walk; false when W left the chain.
bool WordRules(EngineContext& c, int W) {
    const int before = PrevWord(c, W), after = NextWord(c, W);
    const bool verb = Cls(c, W) == '2';
    if (verb && Cls(c, before) == '9' && Feat(c, before, 5) == '3' && !CodeIs(c, after, "D2")) {
        if (!InsertToBefore(c, W)) RetagVerb(c, W);
    } else if (verb && (CodeIs(c, before, "8C") || CodeIs(c, before, "8D")) && !CodeIs(c, after, "D2")) {
        if (!InsertToBefore(c, W)) RetagVerbsAsVerbalNouns(c, W);
    }
    if (Cls(c, W) == '1' && SourceIs(c, W, "people") &&
        (CodeIs(c, after, "37") || (CodeIs(c, after, "54") && Cls(c, NextWord(c, after)) == 'C')))
        WordSelectSense(c, 1, W, 0, 0, 0, 0, 0, 0, 0, 0);
    const WordRecord& w = c.words[W];
    if (CodeIs(c, W, "1Z") && w.formLength == 2 && BeginsWithArticle(w.currentText) && after > 0) {
        const char k = Cls(c, after);
        if ((k == 'A' || k == 'B' || k == 'C') && c.words[after].formLength >= 5 &&
            BeginsWithArticle(c.words[after].currentText)) {
            UnlinkRun(c, W, W);
            return false;
        }
    }
    if (IsNounLikeWord(c, W) && (w.flags & WF_PREMODIFIER) && IsAdjective(c, after) &&
        (c.words[after].flags & WF_AND_BEFORE)) {
        const int second = NextWord(c, after);
        if (IsAdjective(c, second) && !(c.words[second].flags & WF_AND_BEFORE)) {
            c.words[after].flags &= ~WF_AND_BEFORE;
            c.words[second].flags |= WF_AND_BEFORE;
        }
    }
    return true;
}

}  // namespace

void ChooseThemeSenses(EngineContext& c) {
    const char t = ThemeOf(c);
    if (ThemeOn(t)) CountThemes(c);
    Walk walk;
    for (int W = First(c); IsRealWord(c, W) && walk.Step();) {
        const int next = Next(c, W);  // an unlinked word keeps it
        if (WordRules(c, W)) ChooseByTheme(c, W, t);
        W = next;
    }
}

}  // namespace engine

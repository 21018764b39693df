#include "transfer/verb_phrases.h"

#include <string_view>

#include "transfer/chain_words.h"

namespace engine {

namespace {

using xfer::ChainWords;

bool TextIn(const ChainWords& w, int r, std::initializer_list<std::string_view> texts) {
    for (const std::string_view t : texts)
        if (w.TextIsNoCase(r, t)) return true;
    return false;
}

// The next word that is not an adverb.
int NextOverAdverbs(const ChainWords& w, int r) {
    int n = w.NextWord(r);
    for (int k = 0; w.Is(n, '4') && k < kWordRecordCount; ++k) n = w.NextWord(n);
    return n;
}

int PrevOverAdverbs(const ChainWords& w, int r) {
    int p = w.PrevWord(r);
    for (int k = 0; w.Is(p, '4') && k < kWordRecordCount; ++k) p = w.PrevWord(p);
    return p;
}

// The infinitive "to" (the auxiliary "94") and the verb after it.
int VerbAfterTo(const ChainWords& w, int r) {
    const int to = w.NextWord(r);
    const int v = w.NextWord(to);
    return w.CodeIs(to, "94") && w.Is(v, '2') ? v : 0;
}

// "going to" before a verb is the future of "will" (سيبنون); "used to" the
// past of a habit, كان and the imperfect (كنت ألعب), as "had been" gives them:
// "was" would take a singular before a plural subject that follows it, and
// here the subject stands before (كانوا يعملون). The "to" goes. This runs after
// the passive is marked, so "had been" before a participle ("used to read")
// is not taken for a passive.
void FutureAndHabit(ChainWords& w, int r) {
    if (!w.Is(r, '2') || !VerbAfterTo(w, r)) return;
    const char* as = nullptr;
    if (w.TextIsNoCase(r, "going") && w.Feat(r, 5) == '3') {
        as = "will";
    } else if (w.TextIsNoCase(r, "used") && w.Feat(r, 5) != '3') {
        // Not "is used to" (a passive, or "accustomed") nor "got used to".
        const int before = PrevOverAdverbs(w, r);
        if (w.Is(before, '9') || w.Is(before, '8') || (w.Is(before, '2') && TextIn(w, before, {"get", "got"})) ||
            (w.IsFirst(r) && w.c.chunkAfterPronounCopula))
            return;
        as = "had been";
    }
    if (as == nullptr) return;
    const int to = w.NextWord(r);
    if (!w.Replace(r, as)) return;
    w.Unlink(to, to, false);
}

bool PerfectAuxiliary(const ChainWords& w, int r) {
    return w.Is(r, '9') && TextIn(w, r, {"has", "have"}) && w.Feat(r, 4) == '2';
}

// A verb after "has" or "have" is their perfect even where the analysis kept
// the entry of owning ("The boy has read the book.": the verb's base and
// participle are one word): the perfect's entry and the verb's participle.
void PerfectBeforeVerb(ChainWords& w, int r) {
    if (!w.Is(r, '9') || !TextIn(w, r, {"has", "have", "had"}) || w.Feat(r, 4) == '2') return;
    const int v = NextOverAdverbs(w, r);
    if (!w.Is(v, '2') || w.Feat(v, 5) == '3') return;
    if (w.Feat(v, 5) != '2' && w.Feat(v, 5) != '4') {
        if (!w.InstallFeature(v, 5, '4', 0, true) || !w.InstallFeature(v, 5, '4')) return;
        w.RenewGrammar(v);
    }
    char word[8];
    const std::string_view text = w.Text(r);
    if (text.size() >= sizeof word) return;
    text.copy(word, text.size());
    word[text.size()] = '\0';
    if (w.Replace(r, word)) w.RenewGrammar(r);
}

// The nouns of a length of time ("for ten years", "for a long time").
bool TimeNoun(const ChainWords& w, int r) {
    return w.Is(r, '1') && TextIn(w, r, {"second", "minute", "hour", "day", "week", "month", "year", "decade",
                                         "century", "time", "while", "age", "moment"});
}

// "for" before a length of time, or "since": the state goes on until now.
int SinceOrFor(const ChainWords& w, int from) {
    for (int r = w.NextWord(from), k = 0; r && k < kWordRecordCount; r = w.NextWord(r), ++k) {
        if (w.Is(r, '5') && w.TextIsNoCase(r, "since")) return r;
        if (w.Is(r, '5') && w.TextIsNoCase(r, "for")) {
            int n = w.NextWord(r);
            for (int j = 0; (w.Is(n, '6') || w.Is(n, 'E') || w.Is(n, '3')) && j < kWordRecordCount; ++j)
                n = w.NextWord(n);
            return TimeNoun(w, n) ? r : 0;
        }
        if (w.Is(r, '2') || w.Is(r, '9') || w.Is(r, '8') || w.Is(r, 'D') ||
            (w.Is(r, '-') && w.BeginsWithPunctuation(r)))
            return 0;
    }
    return 0;
}

// "has lived here for ten years": the Arabic says it of now, the imperfect
// with منذ (تعيش هنا منذ عشر سنوات); the perfect with منذ would say it began ten
// years ago and is over. "has been" of a state is لا يزال (لا يزال مريضا منذ أسبوع).
void StateGoingOn(ChainWords& w, int r) {
    const bool been = w.Is(r, '9') && TextIn(w, r, {"has been", "have been"});
    if (!PerfectAuxiliary(w, r) && !been) return;
    const int v = NextOverAdverbs(w, r);
    if (been && w.Is(v, '2')) return;  // the passive's "has been"
    if (!been && !w.Is(v, '2')) return;
    const int marker = SinceOrFor(w, been ? r : v);
    if (!marker) return;
    if (w.TextIsNoCase(marker, "for")) w.Install(marker, 2);
    if (been) {
        w.Install(r, 2);
        return;
    }
    w.W(r).flags4 |= WF4_CARRIED;
    w.W(v).formKind = '1';
}

// "just" by the perfect's verb is للتو ("He has just gone." قد ذهب للتو).
void JustAfterPerfect(ChainWords& w, int r) {
    if (!PerfectAuxiliary(w, r)) return;
    for (int a = w.NextWord(r), k = 0; a && k < 4; a = w.NextWord(a), ++k) {
        if (w.Is(a, '4') && w.TextIsNoCase(a, "just")) {
            w.Install(a, 2);
            return;
        }
        if (!w.Is(a, '4') && !w.Is(a, '2')) return;
    }
}

}  // namespace

void RewriteVerbPhrases(EngineContext& c) {
    ChainWords w(c);
    for (int r = w.First(), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        FutureAndHabit(w, r);
        PerfectBeforeVerb(w, r);
        StateGoingOn(w, r);
        JustAfterPerfect(w, r);
    }
}

}  // namespace engine

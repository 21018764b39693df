#include "analysis/object_state.h"

#include "analysis/finder_words.h"
#include "analysis/rule_words.h"

namespace engine {

namespace {

// Verbs whose object a bare verb may follow ("Help the children clean.",
// "I watched them dry the dishes."): the group is that verb.
constexpr const char* kBareVerbTakers[] = {"let",   "lets",   "help",  "helps",  "helped", "watch",
                                           "watches", "watched", "see", "sees",  "saw",    "hear",
                                           "hears", "heard",  "feel",  "feels",  "felt",   "notice"};

bool TakesBareVerb(const RuleWords& w, int r) {
    for (const char* verb : kBareVerbTakers)
        if (SameTextNoCase(w.Source(r), verb)) return true;
    return false;
}

// The clause ends at A: the sentence's end, a comma, "and" or "or".
bool ClauseEndsAt(const RuleWords& w, int A) {
    if (w.IsEnd(A)) return true;
    if (w.IsComma(A)) return true;
    return w.Is(A, '5', '5') || w.Is(A, '5', '6');
}

}  // namespace

bool StateOfObject(EngineContext& c, int B, int A) {
    RuleWords w(c);
    if (!w.Is(B, '1') || !ClauseEndsAt(w, A)) return false;
    // Back over the noun phrase: its nouns, adjectives, article, determiner or owner.
    int x = w.Prev(B);
    for (int n = 0; n < 6 && !w.IsHead(x) && (w.Is(x, '1') || w.Is(x, '3') || w.Is(x, '6') || w.Is(x, '7', '2'));
         ++n)
        x = w.Prev(x);
    return !w.IsHead(x) && w.Is(x, '2') && !w.Member(x) && !TakesBareVerb(w, x);
}

}  // namespace engine

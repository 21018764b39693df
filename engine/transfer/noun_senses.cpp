// A noun with a sense of its own before "of" or "in" (feature 10: 'O', 'I')
// takes it there: "the number of students" counts them (عدد الطلاب, where a
// number alone is a figure, رقم), "a fall in prices" is a drop (انخفاض, where
// the fall of a city is سقوط), and "a drop in sales" no drop of water. After
// such a noun of change the thing that changes, said in general, takes the
// article in Arabic (ارتفاع في الأسعار, انخفاض في البطالة).
#include "lexicon/noun_agreement.h"
#include "transfer/chain_words.h"
#include "transfer/sense_passes.h"

namespace engine {
namespace {

using xfer::ChainWords;

// The noun the words after the preposition lead to (past articles,
// determiners, numbers and adjectives), or 0; `bare` tells whether nothing
// stood before it.
int NounAfter(const ChainWords& w, int p, bool* bare) {
    *bare = true;
    int r = w.NextWord(p);
    for (int k = 0; k < 4 && (w.Is(r, '6') || w.Is(r, '3') || w.Is(r, 'E') || w.OwnerPronoun(r)); ++k) {
        *bare = false;
        r = w.NextWord(r);
    }
    return w.Is(r, '1') ? r : 0;
}

}  // namespace

void ChooseNounSenseByPreposition(EngineContext& c) {
    ChainWords w(c);
    for (int a = w.First(), k = 0; w.IsWord(a) && k < kWordRecordCount; a = w.Next(a), ++k) {
        const int p = w.NextWord(a);
        if (!w.Is(a, '1') || (w.Flags(a) & WF_PREMODIFIER) || !w.Is(p, '5') || PreferenceNamesWord(c, a)) continue;
        const bool of = w.TextIsNoCase(p, "of"), in = w.TextIsNoCase(p, "in");
        if (!of && !in) continue;
        bool bare = false;
        const int noun = NounAfter(w, p, &bare);
        // "of" counts only what there are many of ("the number of the room"
        // is its figure).
        if (!noun || (of && NounNumber(c, noun) == '1')) continue;
        const char wanted = of ? 'O' : 'I';
        if (w.Feat(a, 10) != wanted && !w.InstallFeature(a, 10, wanted)) continue;
        w.RenewGrammar(a);
        // The bare noun after the change is the kind in general; a name keeps
        // its own form.
        if (in && bare && !w.IsName(noun) && !(w.Flags(noun) & WF_CAPITAL)) w.Insert(p, "the");
    }
}

}  // namespace engine

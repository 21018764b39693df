// "minus" with a number of degrees: a temperature below zero is said after
// its degrees (درجتين تحت الصفر), not as the arithmetic's "minus" (ناقص);
// between two numbers "minus" stays the arithmetic's.
#include "transfer/chain_words.h"
#include "transfer/sense_passes.h"

namespace engine {
namespace {

using xfer::ChainWords;

bool IsDegree(const ChainWords& w, int r) {
    return w.Is(r, '1') && (w.TextIsNoCase(r, "degree") || w.TextIsNoCase(r, "degrees"));
}

// The degrees that "minus" at r counts: after its numbers ("minus 2
// degrees"), or right after it once the numbers were put before it as its
// adjective's noun ("2 minus degrees"); 0 when it counts none.
int DegreesOf(const ChainWords& w, int r) {
    const int n = w.NextWord(r);
    if (IsDegree(w, n)) return IsNumberWord(w, w.PrevWord(r)) ? n : 0;
    if (!IsNumberWord(w, n) || IsNumberWord(w, w.PrevWord(r))) return 0;
    int last = n;
    for (int m = 0; IsNumberWord(w, w.NextWord(last)) && m < kWordRecordCount; ++m) last = w.NextWord(last);
    return IsDegree(w, w.NextWord(last)) ? w.NextWord(last) : 0;
}

}  // namespace

void ChooseNegativeNumbers(EngineContext& c) {
    ChainWords w(c);
    if (!HoldsNumber(w)) return;  // "minus" counts degrees only beside a number
    for (int r = w.First(), k = 0; w.IsWord(r) && k < kWordRecordCount; ++k) {
        const int next = w.Next(r);
        int unit = w.TextIsNoCase(r, "minus") ? DegreesOf(w, r) : 0;
        if (!unit) {
            r = next;
            continue;
        }
        // "Celsius" or "centigrade" after the degrees stays with them.
        const int scale = w.NextWord(unit);
        if (w.TextIsNoCase(scale, "Celsius") || w.TextIsNoCase(scale, "centigrade")) unit = scale;
        // The word itself becomes "below zero" after them.
        ChainUnlinkRun(c, r, r);
        ChainLinkRunAfter(c, r, r, unit);
        if (w.Replace(r, "below zero")) w.RenewGrammar(r);
        r = next;
    }
}

}  // namespace engine

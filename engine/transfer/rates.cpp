// A count of times or an amount with "a" or "per" before a length of time
// ("twice a day", "three times a week", "eight hours a day", "100 kilometres
// per hour") says how often or how much in each: Arabic writes the length's
// adverb, or في and the article where it has none (مرتين يوميا, ثماني ساعات
// يوميا, 100 كيلومتر في الساعة). Read
// word for word it was a day of its own (مرتين يوما) or one of each (لكل ساعة).
#include <string>
#include <string_view>

#include "lexicon/noun_agreement.h"
#include "transfer/chain_words.h"
#include "transfer/sense_passes.h"

namespace engine {
namespace {

using xfer::ChainWords;

// The word before the article counts: "once", "twice" or "thrice", a count
// of times said as one word ("three times"), or a noun a number or a
// quantity counts ("two tablets", "eight hours").
bool Counts(const ChainWords& w, int r) {
    if (w.Is(r, '4')) {
        const std::string_view t = w.Text(r);
        return w.TextIsNoCase(r, "once") || w.TextIsNoCase(r, "twice") || w.TextIsNoCase(r, "thrice") ||
               (t.size() > 6 && t.substr(t.size() - 6) == " times");
    }
    if (!w.NounLike(r)) return false;
    const int before = w.PrevWord(r);
    return xfer::IsNumberWord(w, before) ||
           (w.Is(before, '6') && !w.TextIsNoCase(before, "the") && !w.TextIsNoCase(before, "a") &&
            !w.TextIsNoCase(before, "an") && w.Feat(before, 0) != '2');
}

}  // namespace

void ChooseRates(EngineContext& c) {
    ChainWords w(c);
    for (int a = w.First(), k = 0; w.IsWord(a) && k < kWordRecordCount; a = w.Next(a), ++k) {
        const bool article = w.Is(a, '6') && (w.TextIsNoCase(a, "a") || w.TextIsNoCase(a, "an"));
        if (!article && !(w.Is(a, '5') && w.TextIsNoCase(a, "per"))) continue;
        const int noun = w.NextWord(a);
        // "two days a week ago" is when, not how often.
        if (!w.Is(noun, '1') || w.Feat(noun, 7) != '4' || NounNumber(c, noun) != '1' || !Counts(w, w.PrevWord(a)) ||
            w.Is(w.NextWord(noun), '4'))
            continue;
        // The length's own adverb where it has one ("per day" يوميا), else في
        // and the article (في الساعة).
        std::string rate = "per ";
        for (const char ch : w.Text(noun)) rate += (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch;
        // ("per day" itself is one word from the start).
        if (article && w.Replace(noun, rate.c_str())) {
            w.RenewGrammar(noun);
            w.Unlink(a, a, false);
            continue;
        }
        if (!w.Replace(a, "in")) continue;
        w.RenewGrammar(a);
        w.Insert(a, "the");
    }
}

}  // namespace engine

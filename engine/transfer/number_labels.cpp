// A noun named by the number after it ("page 12", "room 5", "page No. 12"):
// Arabic makes the noun definite and writes the number after it as its label
// (الصفحة 12, الصفحة رقم 12), where "No." stays رقم after the noun rather
// than opening a construct with it (not رقم صفحة 12).
#include <string_view>

#include "lexicon/noun_agreement.h"
#include "transfer/chain_words.h"
#include "transfer/sense_passes.h"

namespace engine {
namespace {

using xfer::ChainWords;

// A number written in digits.
bool IsDigits(const ChainWords& w, int r) {
    const std::string_view t = w.Text(r);
    return IsNumberWord(w, r) && !t.empty() && t[0] >= '0' && t[0] <= '9';
}

// A token of one letter, a unit of measure ("g", "m") or an initial.
bool Letter(const ChainWords& w, int r) {
    const std::string_view t = w.Text(r);
    return w.Is(r, '-') && t.size() == 1 && ((t[0] >= 'a' && t[0] <= 'z') || (t[0] >= 'A' && t[0] <= 'Z'));
}

// The noun stands bare: no article, determiner, owner, number, name or
// other word of a name before it ("BenQ X-Touch 730").
bool Bare(const ChainWords& w, int noun) {
    const int p = w.PrevWord(noun);
    return !(w.Is(p, '6') || w.OwnerPronoun(p) || IsNumberWord(w, p) || w.Is(p, '3') || w.Is(p, '1') || w.IsName(p) ||
             w.UnknownLetters(p) || Letter(w, p));
}

}  // namespace

void ChooseNumberLabels(EngineContext& c) {
    ChainWords w(c);
    for (int r = w.First(), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (!w.Is(r, '1') || w.Sub(r) == '2' || NounNumber(c, r) != '1' || w.Feat(r, 7) != '0') continue;
        int label = w.NextWord(r);
        const bool numberWord = w.TextIsNoCase(label, "number");
        if (numberWord) label = w.NextWord(label);
        // A number that counts or measures what follows it ("250 g", "20%") is no label.
        const int after = w.NextWord(label);
        if (!IsDigits(w, label) || w.Text(label).find('%') != std::string_view::npos || w.NounLike(after) ||
            w.UnknownLetters(after) || IsNumberWord(w, after) || w.TextIs(after, "%") || Letter(w, after))
            continue;
        // "number" is the noun's label, which opens no compound with it: the
        // word that writes رقم before a number and governs nothing.
        if (numberWord && w.Replace(w.NextWord(r), "No.")) w.RenewGrammar(w.NextWord(r));
        if (Bare(w, r)) w.Insert(w.Prev(r), "the");
    }
}

}  // namespace engine

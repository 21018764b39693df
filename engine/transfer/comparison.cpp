#include "transfer/comparison.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "lexicon/senses.h"
#include "transfer/chain_words.h"

namespace engine {

namespace {

using xfer::ChainWords;

// Written like a quantifier before its noun (join '2'): the noun after it is in
// the genitive, indefinite after the singular's code (أطول مبنى, like كل مبنى)
// and definite after the plural's kind '6' (أطول المباني, like معظم المباني).
constexpr char kConstructCode[] = "66000000";
constexpr char kBeforeSingular[] = "2200000000000";
constexpr char kBeforePlural[] = "2600000000000";

// Feature 7 of an adjective entry that is itself a superlative ("best").
constexpr char kSuperlativeEntry = '2';

bool PlainAdjective(const ChainWords& w, int r) { return w.PlainAdjective(r) && !(w.Flags(r) & WF_READING); }

bool Superlative(ChainWords& w, int a) {
    return PlainAdjective(w, a) && ((w.W(a).flags4 & WF4_SUPERLATIVE) || w.Feat(a, 7) == kSuperlativeEntry);
}

// The text a superlative is written with: its comparative form, or the
// entry's own form.
std::string_view SuperlativeText(ChainWords& w, int a) {
    const WordRecord& x = w.W(a);
    if (x.flags2 & WF2_COMPARATIVE) {
        const std::string_view form = ComparativeForm(x.currentText);
        if (!form.empty()) return form;
    }
    if (w.Feat(a, 7) != kSuperlativeEntry || x.currentText == nullptr) return {};
    return {x.currentText, strnlen(x.currentText, x.formLength)};
}

void WriteWith(WordRecord& x, std::string_view text) {
    x.currentText = text.data();
    x.formLength = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), 255));
}

// "the largest and most important": "most" after "and" and a superlative
// that follows "the" is the second superlative of the same noun.
bool AfterSuperlativeAnd(ChainWords& w, int r) {
    const int andWord = w.PrevWord(r), first = w.PrevWord(andWord);
    return w.TextIs(andWord, "and") && Superlative(w, first) && w.CodeIs(w.PrevWord(first), "68");
}

// "more" (or "the most") before an adjective that carries its comparative
// form: the adjective takes that form (أطول, أكثر حذرا) and the word goes.
void MoreAndMost(ChainWords& w) {
    int r = w.First();
    for (int guard = 0; w.IsWord(r) && guard < kWordRecordCount; ++guard) {
        const int next = w.Next(r);
        const bool most = w.TextIs(r, "most") && (w.CodeIs(w.PrevWord(r), "68") || AfterSuperlativeAnd(w, r));
        if (!most && !w.TextIs(r, "more")) {
            r = next;
            continue;
        }
        const int a = w.NextWord(r);
        if (PlainAdjective(w, a) && !(w.Flags2(a) & WF2_COMPARATIVE) &&
            !ComparativeForm(w.W(a).currentText).empty()) {
            w.W(a).flags2 |= WF2_COMPARATIVE;
            if (most) w.W(a).flags4 |= WF4_SUPERLATIVE;
            // The adjective writes what it says: the word counts as written.
            w.W(r).flags4 |= WF4_WRITTEN;
            w.Unlink(r, r, false);
        }
        r = next;
    }
}

// The superlative a written as the opening of a construct before a noun of
// the number plural says.
void OpenConstruct(ChainWords& w, int a, std::string_view text, bool plural) {
    WordRecord& x = w.W(a);
    x.code = kConstructCode;
    x.features = plural ? kBeforePlural : kBeforeSingular;
    WriteWith(x, text);
    x.grammarRecord = nullptr;
    x.flags2 &= ~WF2_COMPARATIVE;
    x.flags4 &= ~WF4_SUPERLATIVE;
    // Its alternatives, its other senses, are listed in their comparative too.
    for (int r = x.alternativesHead, k = 0; r > 0 && IsRecordIndex(r) && k < kWordRecordCount;
         r = w.W(r).next, ++k) {
        const std::string_view other = ComparativeForm(w.W(r).currentText);
        if (!other.empty()) WriteWith(w.W(r), other);
    }
}

// The one-word superlative text of a, or nothing.
std::string_view OneWordSuperlative(ChainWords& w, int a) {
    if (!Superlative(w, a)) return {};
    const std::string_view text = SuperlativeText(w, a);
    return text.find(' ') == std::string_view::npos ? text : std::string_view{};
}

// "the" + a superlative of one word + a noun: the superlative opens the
// construct in place of the article (أطول مبنى, أفضل طالبة, أفضل الطلاب). A
// superlative of several words (أكثر حذرا) stays after its noun, with the article.
void SuperlativeConstructs(ChainWords& w) {
    int a = w.First();
    for (int guard = 0; w.IsWord(a) && guard < kWordRecordCount; ++guard, a = w.Next(a)) {
        const int the = w.PrevWord(a);
        if (!w.CodeIs(the, "68")) continue;
        int n = w.NextWord(a);
        const std::string_view text = OneWordSuperlative(w, a);
        if (text.empty()) continue;
        // "the largest and oldest cities": both open the construct (أكبر وأقدم المدن).
        int second = 0;
        std::string_view secondText;
        if (w.TextIs(n, "and")) {
            second = w.NextWord(n);
            secondText = OneWordSuperlative(w, second);
            if (secondText.empty()) continue;
            n = w.NextWord(second);
        }
        if (!w.Is(n, '1') || (w.Flags(n) & WF_READING)) continue;
        const bool plural = w.Feat(n, 3) == '3' && !(w.Flags2(n) & WF2_SECOND_FORM);
        OpenConstruct(w, a, text, plural);
        if (second) OpenConstruct(w, second, secondText, plural);
        w.Unlink(the, the, false);
    }
}

// "more" before a noun with no "than" after it is a quantity (المزيد من), which
// opens a construct like "most" (معظم): the noun after it takes the article
// ("We need more time." نحتاج المزيد من الوقت, "Add more books." المزيد من
// الكتب). Before "than" it stays the comparison, after its noun (مال أكثر من).
void MoreBeforeNoun(ChainWords& w) {
    static constexpr char kMoreOf[] = "\xC7\xE1\xE3\xD2\xED\xCF \xE3\xE4";  // المزيد من
    for (int r = w.First(), guard = 0; w.IsWord(r) && guard < kWordRecordCount; ++guard, r = w.Next(r)) {
        if (!w.Is(r, '4') || !w.TextIs(r, "more")) continue;
        const int n = w.NextWord(r), before = w.PrevWord(r);
        if (!w.Is(n, '1') || (w.Flags(n) & WF_READING)) continue;
        // "no more", "once more" and "two more nights" (ليلتين إضافيتين) are no quantity of it.
        if (w.TextIs(before, "no") || w.TextIs(before, "any") || w.TextIs(before, "once") || w.Is(before, '6') ||
            w.Is(before, 'E') || (w.Is(before, '-') && (w.Flags(before) & WF_NUMBER)) || w.TextIs(before, "few"))
            continue;
        int than = 0;
        for (int x = w.NextWord(n), k = 0; x && k < 3 && !than; x = w.NextWord(x), ++k)
            if (w.TextIs(x, "than")) than = x;
        if (than) {
            // The comparison follows what it counts (لديهم مال أكثر منا): the
            // noun and its words come first, أكثر stands before من.
            for (int k = 0; w.IsWord(w.Next(r)) && w.Next(r) != than && k < 4; ++k) w.SwapWithNext(r);
            continue;
        }
        WordRecord& m = w.W(r);
        m.code = kConstructCode;
        m.features = kBeforePlural;
        WriteWith(m, kMoreOf);
        m.grammarRecord = nullptr;
        m.alternativesHead = 0;
    }
}

}  // namespace

bool OpensSuperlativeConstruct(const EngineContext& context, int r) {
    return IsRecordIndex(r) && context.words[r].code == kConstructCode;
}

void MarkComparisons(EngineContext& context) {
    ChainWords w(context);
    MoreAndMost(w);
    SuperlativeConstructs(w);
    MoreBeforeNoun(w);
}

}  // namespace engine

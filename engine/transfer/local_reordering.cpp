// The small transfer passes that look at a word and its neighbours: they move
// words into Arabic order, drop a word, keep words untranslated or set a mark
// that generation reads.
#include "transfer/local_reordering.h"

#include <algorithm>
#include <cstring>

#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "platform/cp1256.h"
#include "transfer/chain_words.h"

namespace engine {
namespace {

using xfer::ChainWords;

// Walks the words from the first on; step answers the record to go on with
// (its own next unless it moved words). The bound guards against a ring.
template <typename Step>
void EachWord(ChainWords& w, Step step) {
    int r = w.First();
    for (int n = 0; w.IsWord(r) && n < 2 * kWordRecordCount; ++n) r = step(r);
}

bool TextIsOneOf(const ChainWords& w, int r, std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        if (w.TextIs(r, t)) return true;
    return false;
}

// The word stays English: its own text with the default code.
void Untranslated(ChainWords& w, int r, std::size_t length) {
    WordRecord& x = w.W(r);
    x.code = w.c.defaultCode;
    x.features = w.c.defaultFeatures;
    x.currentText = x.sourceText;
    x.formLength = uint8_t(std::min<std::size_t>(length, 255));
}

}  // namespace

void MarkSubjectBeforeIsTo(EngineContext& c) {
    ChainWords w(c);
    const int first = w.First();
    if (c.sentenceHead != 0 || !w.TextIs(first, "the") || !w.NextWord(first)) return;
    int candidate = 0;
    bool preposition = false;
    for (int r = w.NextWord(first), n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        if (w.Is(r, '1') && !preposition) {
            candidate = r;
        } else if (w.Is(r, '5')) {
            preposition = true;
        } else if (w.Is(r, '9')) {
            if (candidate && TextIsOneOf(w, r, {"is", "are", "is to", "are to"}))
                w.W(candidate).flags3 |= WF3_SUBJECT_BEFORE_IS;
            return;
        }
    }
}

void FixCommaAndClassEOrder(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int a) {
        const int n = w.NextWord(a);
        if (w.Sub5Or6(a) && w.Is(n, '-') && w.CurrentChar(n) == ',') {
            SwapWordRecords(c, a, n);
            return w.Next(n);
        }
        if (w.PlainAdjective(a) && !w.PrevIs(a, '6', '8') && w.Is(n, 'E')) w.SwapWithNext(a);
        return w.Next(a);
    });
}

void FrontNegationNo(EngineContext& c) {
    ChainWords w(c);
    const auto isNo = [&](int r) {
        const int x = w.NextWord(r);
        return w.Is(r, '9') && w.TextIs(r, "no") && (w.Is(x, '3') || w.Is(x, '1'));
    };
    EachWord(w, [&](int a) {
        const int b = w.NextWord(a);
        if (!w.Is(a, '2') || !b) return w.Next(a);
        int no = 0;
        if (isNo(b)) {
            no = b;
        } else if (w.CodeIs(b, "70") && isNo(w.NextWord(b))) {
            no = w.NextWord(b);
            ChainSwapAdjacent(c, b, no);
        }
        if (!no) return w.Next(a);
        if (w.Feat(a, 5) == '2' || w.Feat(a, 5) == '4') {
            w.W(no).flags3 |= WF3_POSSESSIVE;  // the mark a fronted "no" of a subjunctive verb carries
            w.W(no).grammarRecord = nullptr;
        }
        w.W(a).flags3 |= WF3_FRONTED;
        w.W(no).flags3 |= WF3_FRONTED;
        ChainSwapAdjacent(c, a, no);
        return w.Next(a);
    });
}

void DropPronounBeforeThat(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int r) {
        const int n = w.NextWord(r);
        const std::string_view t = w.Text(n);
        const bool that = !t.empty() && t.size() <= 4 && std::equal(t.begin(), t.end(), "that", [](char x, char y) {
            return (x >= 'A' && x <= 'Z' ? char(x - 'A' + 'a') : x) == y;
        });
        if (w.Is(r, '7') && w.Feat(r, 2) == '1' && w.PrevIs(r, '2', '6') && that) {
            w.Unlink(r, r, false);
            return n;
        }
        return w.Next(r);
    });
}

void MarkInitialNounGroup(EngineContext& c) {
    ChainWords w(c);
    int noun = w.First();
    if (!w.IsWord(noun)) return;
    if (w.BeginsWithPunctuation(noun) && w.Is(w.NextWord(noun), '1')) noun = w.NextWord(noun);
    if (!w.Is(noun, '1') || WordKindCode(c, noun) == '1') return;
    const int n = w.Next(noun);
    const int m = w.NextWord(n);
    const bool mark = w.IsEnd(n) || w.Is(n, '2') || (w.Is(n, '-') && w.CurrentChar(n) == ',') ||
                      w.CodeIs(n, "56") || (w.Is(n, '9') && c.gapMode == 0) ||
                      (w.Sub(noun) != '6' && (w.Is(n, 'A') || w.Is(n, 'B') || w.Is(n, 'C') || w.UnknownLetters(n))) ||
                      w.Is(n, '4') || w.Is(n, 'D') ||
                      (w.Preposition(n, '4') && (w.CodeIs(m, "71") || w.CodeIs(m, "72") || w.Is(m, '6')));
    if (mark) w.W(noun).flags |= WF_NOUN_GROUP;
}

void OrderAdjectivePairs(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int a) {
        const int n = w.NextWord(a);
        if (w.PlainAdjective(a) && (w.Flags(a) & WF_HYPHEN_FIRST) && w.PlainAdjective(n)) {
            SwapWordRecords(c, a, n);
            return w.Next(n);
        }
        return w.Next(a);
    });
}

void MoveAdjective38BeforeNoun(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int a) {
        const int p = w.PrevWord(a), n = w.NextWord(a);
        if (w.CodeIs(a, "38") && n && p && w.Is(p, '1') && w.Feat(p, 4) == '1' && (!w.Is(n, '1') || w.Sub(n) == '2'))
            SwapWordRecords(c, a, p);
        return w.Next(a);
    });
}

void ReorderAdjectiveGroups(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int a) {
        const int b = w.NextWord(a), p = w.NextWord(b);
        int d = w.NextWord(p);
        if (w.CodeIs(d, "68") && w.NextWord(d)) d = w.NextWord(d);
        const int e = w.NextWord(d);
        if (!w.Is(a, '3') || !w.Is(b, '3') || !w.Is(p, '5') || w.Sub(p) <= '4' || !w.Is(d, '3') || !w.Is(e, '3'))
            return w.Next(a);
        if (w.Is(w.NextWord(e), '3')) return w.Next(a);
        w.SwapWithNext(e);
        SwapWordRecords(c, b, w.Sub(a) == 'F' && w.Sub(d) == 'F' ? a : d);
        return w.Next(e);
    });
    EachWord(w, [&](int r) {
        const int n = w.NextWord(r), m = w.NextWord(n);
        char text[64];
        const std::string_view t = w.Text(r);
        if (!w.CodeIs(r, "3F") || !n || t.size() >= sizeof text) return w.Next(r);
        std::memcpy(text, t.data(), t.size());
        text[t.size()] = '\0';
        if (!EndsWithDemonstrative(text) || (w.TextBegins(r, "that") && !w.PrevIs(r, '5'))) return w.Next(r);
        if (!w.Is(n, '1') || !(w.Flags(n) & WF_POSSESSIVE) || !w.Is(m, '1')) return w.Next(r);
        const int before = w.Prev(r);
        w.W(n).flags &= ~WF_POSSESSIVE;
        SwapWordRecords(c, r, n);
        SwapWordRecords(c, m, r);
        w.Insert(before, "a");
        return w.Next(m);
    });
}

void MoveAdjectiveFBeforePronoun(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int p) {
        const int a = w.NextWord(p);
        if (w.OwnerPronoun(p) && w.CodeIs(a, "3F") && !w.ObjectBeforeDemonstrative(p, a)) w.SwapWithNext(p);
        return w.Next(p);
    });
}

void InsertTheBeforeAdjectiveG(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int r) {
        if (!w.Is(r, '3') || w.Feat(r, 5) != 'G') return w.Next(r);
        w.W(r).alternativesHead = 0;
        w.Insert(w.Prev(r), "the");
        const int n = w.NextWord(r);
        if (!w.Is(n, '3')) return w.Next(r);
        const char* translation = nullptr;
        const char* code = nullptr;
        // Before another adjective it takes its first sense's text and features, keeping its code.
        if (SenseOfWord(c, r, 1, &translation, &code) > 0 && translation &&
            static_cast<unsigned char>(translation[0]) > 126) {
            WordRecord& x = w.W(r);
            x.currentText = translation;
            DecodeFeatureRef(c, code, &x.features);
            x.formLength = uint8_t(SelectTranslationForm(c, r, 0));
        }
        return w.Next(n);
    });
}

void KeepNamePremodifiers(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int noun) {
        if (!w.Is(noun, '1') || w.Feat(noun, 5) != '4' || w.IsFirst(noun)) return w.Next(noun);
        int a = 0, joined = 0;
        int r = w.Prev(noun);
        for (int n = 0; w.IsWord(r) && n < kWordRecordCount; ++n, r = w.Prev(r)) {
            const bool capital = (w.Flags(r) & WF_CAPITAL) && !(a && w.Is(r, '6') && WordKindCode(c, r) == '6');
            if (capital || (r == w.Prev(noun) && w.CommaToken(r))) {
                a = joined = r;
                continue;
            }
            if (a && (w.Is(r, '5') || w.Is(r, '9') || (w.Is(r, '6') && WordKindCode(c, r) == '6'))) break;
            const int x = w.Next(r);
            if (w.Is(x, '5') && w.NextWord(x)) a = w.Next(x);
            break;
        }
        for (int k = joined, n = 0; joined && w.IsWord(k) && k != noun && n < kWordRecordCount; k = w.Next(k), ++n)
            w.W(k).flags |= WF_CAPITAL;
        if (!a) return w.Next(noun);
        for (int k = a, n = 0; w.IsWord(k) && k != noun && n < kWordRecordCount; k = w.Next(k), ++n)
            if (!w.Is(k, '-') && !w.Is(k, 'A') && !w.Is(k, 'B')) Untranslated(w, k, w.Text(k).size());
        return w.Next(noun);
    });
    EachWord(w, [&](int r) {
        const int p = w.PrevWord(r), n = w.NextWord(r);
        const auto oneChar = [&](int k) { return w.Is(k, '-') && w.W(k).formLength == 1; };
        if (w.Is(r, '6') && w.TextIs(r, "a") && (w.Flags(r) & WF_CAPITAL) && oneChar(p) && oneChar(n))
            Untranslated(w, r, 1);
        return w.Next(r);
    });
}

void SelectAdverbSecondForm(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int r) {
        const char* current = w.IsWord(r) ? w.W(r).currentText : nullptr;
        const char* comma = current ? std::strchr(current, ',') : nullptr;
        if (!w.Is(r, '4') || (w.Sub(r) != '2' && w.Sub(r) != '3') || !comma) return w.Next(r);
        const int p = w.PrevWord(r), n = w.NextWord(r);
        bool change = false;
        if (w.Sub(r) == '2' && (w.IsFirst(r) || w.IsFirst(p))) {
            change = !w.PlainAdjective(n) && !(w.Is(n, '-') && current[0] == ',');
        } else if (w.Sub(r) == '2') {
            change = w.CurrentChar(p) == ',' || w.Is(n, '7') || w.NounLike(n) ||
                     IsPunctuationChar(static_cast<unsigned char>(w.CurrentChar(p)));
        } else if (n) {
            const int y = w.NextWord(n);
            if (w.PlainAdjective(n) && w.Sub(n) != '7') {
                change = true;
            } else if (w.Is(n, '4') && w.Is(y, '3')) {
                change = true;
                if (w.Sub(y) == 'F') w.SwapWithNext(r);
            }
        }
        if (change) {
            w.W(r).currentText = comma + 1;
            w.W(r).formLength = uint8_t(std::min<std::size_t>(std::strlen(comma + 1), 255));
        }
        return w.Next(r);
    });
}

void MarkNamePremodifiers(EngineContext& c) {
    ChainWords w(c);
    EachWord(w, [&](int p) {
        const bool name = w.Is(p, 'A') || w.Is(p, 'B') || w.Is(p, 'C') ||
                          (w.Is(p, '-') && w.W(p).formLength >= 3 &&
                           plat::IsCharAlpha1256(static_cast<unsigned char>(w.Char(p))));
        const int n = w.NextWord(p);
        const bool modified = (w.Is(n, '1') && w.Sub(n) != '2' && w.Sub(n) != 'Y' && w.Sub(n) != 'Z') ||
                              w.PlainAdjective(n);
        if (name && modified) {
            const int x = w.NextWord(n);
            const bool humanAfterJoin = w.Is(n, '3') && w.Feat(n, 4) == '1' && w.Sub5Or6(w.PrevWord(p));
            if (!humanAfterJoin && !w.CodeIs(x, "54") && !w.CodeIs(x, "3F")) w.W(p).flags |= WF_POSSESSIVE;
        }
        return w.Next(p);
    });
}

}  // namespace engine

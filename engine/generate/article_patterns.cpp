#include "generate/article_patterns.h"

#include <algorithm>
#include <cstring>

#include "generate/append_text.h"
#include "generate/letters.h"
#include "generate/output_text.h"
#include "generate/word_access.h"
#include "tokenise/predicates.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "sornvamber.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Sub;

constexpr std::size_t kArticleSpare = 50;  // bytes of articles a pattern may add to its phrase
constexpr std::size_t kPhraseMax = 2 * kWorkBlockSize;
constexpr int kMaxWords = 64;

// Joins a possessive's attached text to the stem that ends the text at s. Before
// the first person's "ي" the stem's last letter is read with a kasra whatever
// case it is in (كتابِي, never كتابَي), so a fatha or damma there gives way.
// A final hamza takes the seat its case vowel asks for once a suffix follows
// it: on the line with a fatha (أصدقاءَه), on waw with a damma (أصدقاؤُه), on
// ya with a kasra (أصدقائِه). Written without a case mark and after no noun
// or preposition that governs it, the word is the subject that opens its
// clause, so a hamza after an alif sits on waw (أسماؤهم على القائمة); a
// hamza after another letter takes ya (شيئه).
// Returns the stem's end, where the suffix begins.
char* JoinSuffix(EngineContext& c, const OutText& out, char* s, const char* suffix, std::size_t n, int u) {
    const bool firstPerson = n == 1 && Byte(suffix) == ar::kYa;
    char* e = out.End(s);
    const unsigned char mark = e - s >= 2 ? Byte(e - 1) : 0;
    const bool hamza = e - s >= 2 && Byte(e - 2) == ar::kHamza;
    const int before = gen::Prev(c, u);
    const bool governed = gen::IsRealWord(c, before) && (IsNounLikeWord(c, before) || Cls(c, before) == '5');
    const bool unmarkedAfterAlef =
        !firstPerson && !governed && e - s >= 2 && mark == ar::kHamza && Byte(e - 2) == ar::kAlef;
    PrepareStemForSuffix(s, 0);
    out.Forget();
    e = out.End(s);
    if (unmarkedAfterAlef && e > s && Byte(e - 1) == ar::kYaHamza) e[-1] = static_cast<char>(ar::kWawHamza);
    if (firstPerson && e > s && (mark == ar::kFatha || mark == ar::kDamma) && Byte(e - 1) == mark)
        e[-1] = static_cast<char>(ar::kKasra);
    else if (hamza && !firstPerson && e - s >= 2 && Byte(e - 2) == ar::kYaHamza && Byte(e - 1) == mark)
        e[-2] = static_cast<char>(mark == ar::kFatha ? ar::kHamza : mark == ar::kDamma ? ar::kWawHamza : ar::kYaHamza);
    AppendWordText(c, out, s, suffix, n, u);
    return e;
}

// What a pattern does to one word of the phrase.
enum class Put { Nothing, Article, AfterFirstLetter, DoubledLam };
struct Step {
    Put put = Put::Nothing;
    bool shadda = false;  // a sun letter after the article takes a shadda
};

struct Pattern {
    int minWords = 2;
    bool known = true;
};

// The pattern of a kind code: how many words it needs and, for word i (0-based)
// of a phrase, what it writes.
Pattern PatternOf(char k) {
    switch (k) {
    case '3': case 'L': return {1, true};
    case '9': case 'A': case 'B': case 'F': case 'J': case 'M': return {2, true};
    case 'C': case 'D': case 'E': case 'G': case 'H': case 'I': case 'Q': return {3, true};
    case 'P': return {4, true};
    case '5': case '6': return {0, true};
    default: return {2, false};
    }
}

Step StepOf(char k, int i, bool m) {
    const Step none{}, art{Put::Article, false}, artShadda{Put::Article, true}, after{Put::AfterFirstLetter, false};
    switch (k) {
    case '3': return i == 0 ? (m ? art : none) : artShadda;
    case '9': return i == 0 ? (m ? art : none) : i == 1 ? after : none;
    case 'A': return i == 1 ? after : none;
    case 'B': return i == 0 ? (m ? art : none) : i == 1 ? art : none;
    case 'C': return i == 1 ? (m ? art : none) : i == 2 ? art : none;
    case 'D': return i == 0 ? (m ? art : none) : i == 1 ? (m ? Step{Put::DoubledLam, false} : none) : i == 2 ? art : none;
    case 'E': return i == 0 ? (m ? art : none) : i == 2 ? art : none;
    case 'F': return i == 1 && m ? art : none;
    case 'G': return i == 0 ? (m ? art : none) : i == 1 ? after : i == 2 ? art : none;
    case 'H': return i == 2 ? (m ? art : none) : i >= 3 ? art : none;
    case 'I': return i == 0 ? (m ? art : none) : i == 1 ? art : i == 2 ? after : none;
    case 'J': return i == 0 ? (m ? art : none) : i == 1 ? after : none;
    case 'L': return i == 0 ? (m ? art : none) : i <= 2 ? artShadda : none;
    case 'M': return i == 1 ? (m ? art : none) : i == 2 || i == 3 ? artShadda : none;
    case 'P': return i == 0 ? (m ? artShadda : none) : i == 1 || i == 3 ? artShadda : none;
    case 'Q': return i == 1 ? (m ? art : none) : i == 2 ? after : none;
    case '5': case '6': return none;
    default: return i == 0 ? (m ? art : none) : i == 1 ? artShadda : none;
    }
}

// Bytes that may still be added after the text at s under the output bound.
std::size_t RoomAfter(const OutText& out, char* s) {
    char* e = out.End(s);
    if (e == nullptr || out.area == nullptr || e < out.area) return 0;
    const std::size_t used = static_cast<std::size_t>(e - out.area) + out.reserve;
    return used < out.room ? out.room - used : 0;
}

// Applies pattern k to the phrase at s.
void ApplyPattern(const EngineContext& c, const OutText& out, char* s, char k, bool marker) {
    const Pattern pattern = PatternOf(k);
    if (pattern.minWords == 0 || c.articleLength <= 0) return;
    const std::size_t length = std::strlen(s);
    if (length == 0 || length >= kPhraseMax) return;
    const char* starts[kMaxWords];
    std::size_t lengths[kMaxWords];
    int words = 0;
    for (const char* p = s; *p && words < kMaxWords;) {
        const char* e = std::strchr(p, ' ');
        const std::size_t n = e ? static_cast<std::size_t>(e - p) : std::strlen(p);
        starts[words] = p;
        lengths[words++] = n;
        if (e == nullptr) break;
        p = e + 1;
    }
    if (words < pattern.minWords) return;
    const std::size_t articleBytes = std::min<std::size_t>(2, static_cast<std::size_t>(c.articleLength));
    std::size_t budget = std::min(kArticleSpare, RoomAfter(out, s));
    const bool shaddaWanted = (c.options & TD_PARA_SHADDA) != 0;
    // "ل" joined before the phrase already stands for the article's first letter.
    const bool lamBefore = k == 'J' && s > out.area && Byte(s - 1) == ar::kLam;
    char result[kPhraseMax + kArticleSpare + 1];
    std::size_t r = 0;
    auto put = [&](const char* text, std::size_t n) {
        std::memcpy(result + r, text, n);
        r += n;
    };
    for (int i = 0; i < words; ++i) {
        if (i > 0) put(" ", 1);
        const char* word = starts[i];
        std::size_t n = lengths[i];
        Step step = StepOf(k, i, marker);
        if (n == 0) step.put = Put::Nothing;
        const char* article = c.articleText;
        std::size_t bytes = articleBytes;
        if (i == 0 && lamBefore && Byte(word) != ar::kLam && bytes == 2) article += 1, bytes = 1;
        switch (step.put) {
        case Put::Nothing:
            put(word, n);
            break;
        case Put::DoubledLam:
            if (budget >= 2 && articleBytes == 2) {
                put(c.articleText + 1, 1);
                put(c.articleText + 1, 1);
                budget -= 2;
            }
            put(word, n);
            break;
        case Put::Article: {
            if (budget < bytes) {
                put(word, n);
                break;
            }
            put(article, bytes);
            budget -= bytes;
            const bool shadda = step.shadda && shaddaWanted && budget >= 1 && IsSunLetter(c, Byte(word));
            put(word, 1);
            if (shadda) {
                const char mark = static_cast<char>(ar::kShadda);
                put(&mark, 1);
                --budget;
            }
            put(word + 1, n - 1);
            break;
        }
        case Put::AfterFirstLetter:
            put(word, 1);
            if (budget >= bytes) {
                put(article, bytes);
                budget -= bytes;
            }
            put(word + 1, n - 1);
            break;
        }
    }
    // Words past the last one counted stay as they were.
    if (words == kMaxWords && starts[words - 1] + lengths[words - 1] < s + length) {
        const char* rest = starts[words - 1] + lengths[words - 1];
        put(rest, static_cast<std::size_t>(s + length - rest));
    }
    result[r] = '\0';
    std::memcpy(s, result, r + 1);
    out.Forget();
}

// The end of the first word group of the phrase for a possessive: after w1,
// after w2 for 'C', 'D', 'F', 'H', 'M' and 'Q' when there is one, after w3 for 'H'.
char* GroupEnd(char* s, char k) {
    int group = 1;
    if (std::strchr("CDFHMQ", k)) group = 2;
    if (k == 'H') group = 3;
    char* p = s;
    for (int i = 0; i < group; ++i) {
        char* blank = std::strchr(p, ' ');
        if (blank == nullptr) return i == 0 ? nullptr : s + std::strlen(s);
        p = blank + 1;
        if (i == group - 1) return blank;
    }
    return nullptr;
}

bool InSet(char k, const char* set) { return k != '\0' && std::strchr(set, k) != nullptr; }

}  // namespace

char* PlaceArticle(EngineContext& c, const OutText& out, char* s, char k, int marker) {
    if (s == nullptr) return s;
    const bool known = PatternOf(k).known;
    ApplyPattern(c, out, s, k, known && marker != 0);
    return k == 'J' ? out.End(s) : s;
}

char* PlacePossessive(EngineContext& c, const OutText& out, char* s, const char* f, std::size_t n, int u, int flag,
                      char k) {
    if (s == nullptr || f == nullptr || std::strlen(f) < 3) return s;
    if (k == '2' && flag) k = '3';
    const char* suffix = f + 3;
    n = BoundedLength(suffix, n);
    if (k == '2' || k == '4') {
        char* e = out.End(s);
        if (e == s) return s;
        char* stemEnd = JoinSuffix(c, out, s, suffix, n, u);
        return stemEnd > s ? stemEnd - 1 : s;
    }
    if (!InSet(k, "359ABCDEFGHIJLMQ")) return s;
    char* split = GroupEnd(s, k);
    if (split == nullptr) return s;  // one word: no suffix here
    char kept[kPhraseMax];
    const std::size_t keptLength = std::min(std::strlen(split), sizeof kept - 1);
    std::memcpy(kept, split, keptLength);
    kept[keptLength] = '\0';
    out.CutAt(split);
    while (out.DropTrailingBlank(s)) {
    }
    if (f[0] == '2') {
        out.Put(s, " ", 1);
        AppendWordText(c, out, s, suffix, n, u);
    } else {
        JoinSuffix(c, out, s, suffix, n, u);
    }
    char* keptAt = out.End(s);
    out.Put(s, kept, keptLength);
    const bool patterned = (k == '3' && !flag) || InSet(k, "BCDEGHIJLMPQ");
    if (patterned) {
        // The pattern's words are counted from the phrase start; for 'Q' from the kept words.
        char* at = k == 'Q' ? keptAt + (*keptAt == ' ' ? 1 : 0) : s;
        ApplyPattern(c, out, at, k, false);
    }
    return s;
}

char* AttachPossessive(EngineContext& c, const OutText& out, int w, char* t, const char* f, std::size_t n, int u,
                       char* state) {
    if (t == nullptr || f == nullptr || std::strlen(f) < 3) return t;
    char k = WordKindCode(c, w);
    const WordRecord& word = c.words[w];
    if (gen::CodeIs(c, w, "16") && word.grammarRecord && ImageRoomFrom(c, word.grammarRecord) > 0 &&
        word.grammarRecord[0] == '1') {
        k = 'A';
        if (state) *state = '1';
    }
    if (InSet(k, "39ABCDEFGHIJLMQ")) {
        if (!out.Fits(t, static_cast<std::size_t>(std::max(0, c.articleLength)))) return nullptr;
        return PlacePossessive(c, out, t, f, n, u, 0, k);
    }
    if (t < out.area || static_cast<std::size_t>(t - out.area) + n + out.reserve > out.room) return nullptr;
    const bool adjectiveX = Cls(c, w) == '3' && Sub(c, w) == 'X';
    const bool several = word.currentText && std::memchr(word.currentText, ' ', BoundedLength(word.currentText, word.formLength));
    if (several && ((Cls(c, w) == '1' && k == '2') || adjectiveX)) return PlacePossessive(c, out, t, f, n, u, 1, '2');
    if (!out.Fits(t, n + 1)) return nullptr;
    if (f[0] == '2') {
        out.Put(t, " ", 1);
        AppendWordText(c, out, t, f + 3, n, u);
    } else {
        JoinSuffix(c, out, t, f + 3, n, u);
    }
    c.words[u].currentText = f + 3;
    c.words[u].formLength = static_cast<std::uint8_t>(std::min<std::size_t>(n, 255));
    return t;
}

}  // namespace engine

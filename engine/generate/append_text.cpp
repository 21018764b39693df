#include "generate/append_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "generate/letters.h"
#include "generate/output_text.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "sornvamber.h"

namespace engine {

namespace {

using gen::Cls;

// The index where the word holding x[at] begins.
std::size_t WordStart(const char* x, std::size_t at) {
    while (at > 0 && x[at - 1] != ' ') --at;
    return at;
}

// The start of the text's last word (one trailing blank skipped), not before s.
char* LastWordStart(char* s, char* end) {
    char* p = end;
    if (p > s && p[-1] == ' ') --p;
    while (p > s && p[-1] != ' ') --p;
    return p;
}

bool EqualNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(Byte(a)) != std::tolower(Byte(b))) return false;
    return *a == *b;
}

// The prepositions after which "me" becomes part of the preposition.
constexpr const char* kMePrepositions[] = {
    "\xC5\xE1\xEC ", "\xC7\xE1\xEC ", "\xDD\xED ", "\xDA\xE4 ", "\xE3\xE4 ",
    "\xDA\xE1\xEC ", "\xC8 ",         "\xE1 ",     "\xDF ",     "\xE3\xF6\xE4\xFA",
};

// The preposition of the list that the text's last word (with the blank after it) is, else null.
const char* MePreposition(const char* l, std::size_t ln) {
    for (const char* prep : kMePrepositions)
        if (std::strlen(prep) == ln && std::memcmp(l, prep, ln) == 0) return prep;
    return nullptr;
}

}  // namespace

bool EndsWithMePreposition(const OutText& out, char* s) {
    char* end = out.End(s);
    if (s == nullptr || end == nullptr) return false;
    const char* l = LastWordStart(s, end);
    return MePreposition(l, static_cast<std::size_t>(end - l)) != nullptr;
}

const char* SelectPronounForm(const EngineContext& c, const char* t, int w) {
    if (t == nullptr || std::strchr(t, ',') == nullptr) return t;
    const int p = gen::Prev(c, w);
    if (!gen::IsRealWord(c, p)) return t;
    const char k = Cls(c, p);
    if ((k == '1' && !gen::CodeIs(c, p, "16")) || k == 'A' || k == 'B') return std::strchr(t, ',') + 1;
    return t;
}

void ApplyPhraseReplacement(const EngineContext& c, char* x, std::size_t room) {
    if (x == nullptr || c.witTable == nullptr || std::strchr(x, ' ') == nullptr) return;
    for (const char* key = c.witTable; *key;) {
        const char* value = key + std::strlen(key) + 1;
        if (EqualNoCase(key, x)) {
            const std::size_t n = std::min(std::strlen(value), room > 0 ? room - 1 : 0);
            std::memmove(x, value, n);
            x[n] = '\0';
            return;
        }
        key = value + std::strlen(value) + 1;
    }
}

char* PrepareStemForSuffix(char* x, int flag) {
    if (x == nullptr) return x;
    std::size_t n = std::strlen(x);
    if (n == 0) return x;
    std::size_t last = n - 1;
    const unsigned char mark = Byte(x + last);
    if ((mark == 0xF3 || mark == 0xF5 || mark == 0xF6 || mark == 0xFA) && last > 0) --last;
    const unsigned char letter = Byte(x + last);
    if (letter == ar::kAlefMaqsura) {
        // The letter before the final "ى", past the vowel mark a voweled form puts on it.
        std::size_t seat = last > 0 ? last - 1 : 0;
        if (seat > 0 && IsVowelMarkByte(Byte(x + seat), 0)) --seat;
        const bool hamzaBefore = last > 0 && Byte(x + seat) >= 0xC2 && Byte(x + seat) <= 0xC5;
        if (n > 1 && hamzaBefore) {
            // "أَى" before a suffix is written "آ": the seat takes the madda, its mark and the "ى" go.
            x[seat] = static_cast<char>(ar::kAlefMadda);
            std::memmove(x + seat + 1, x + last + 1, n - last);
        } else if (last == WordStart(x, last) + 1 && (Byte(x + last - 1) == 0xC6 || Byte(x + last - 1) == ar::kAlef)) {
            // A word of "ا" or "ئ" and "ى" alone; the first letter of a longer word
            // ("اشترى" + "ه" is "اشتراه") or of the text before it leaves the "ى" to the rule below.
            x[last - 1] = static_cast<char>(ar::kAlefMadda);
            std::memmove(x + last, x + last + 1, n - last);
        } else {
            x[last] = static_cast<char>(flag ? ar::kYa : ar::kAlef);
        }
    } else if (letter == ar::kTaMarbuta) {
        x[last] = static_cast<char>(ar::kTa);
    } else if (letter == 0xC1) {
        x[last] = static_cast<char>(0xC6);
    } else if (letter == 0xC3 && mark == 0xF5) {
        // A hamza with the indicative's damma sits on و before a suffix (يقرأُ, يقرؤه).
        x[last] = static_cast<char>(0xC4);
    } else if (letter == ar::kAlef && last > 0) {
        // The plural's "وا" loses its alif before a suffix, past the sukun a
        // voweled form puts on the waw (رَأَوْا + ه is رَأَوْه).
        const std::size_t waw = last > 1 && Byte(x + last - 1) == ar::kSukun ? last - 2 : last - 1;
        if (Byte(x + waw) == ar::kWaw) std::memmove(x + last, x + last + 1, n - last);
    }
    return x;
}

char* DropTrailingArticle(char* x) {
    if (x == nullptr) return x;
    const std::size_t n = std::strlen(x);
    if (n >= 2 && Byte(x + n - 1) == ar::kLam) {
        if (Byte(x + n - 2) == ar::kAlef)
            x[n - 2] = '\0';
        else if (Byte(x + n - 2) == ar::kLam)
            x[n - 1] = '\0';
    }
    return x;
}

int MarkShadda(const EngineContext& c, char* x, std::size_t room) {
    if (!(c.options & TD_PARA_SHADDA) || x == nullptr) return 0;
    const std::size_t n = std::strlen(x);
    if (n < 3 || n + 2 > room || !IsSunLetter(c, Byte(x + 2))) return 0;
    std::memmove(x + 4, x + 3, n - 3 + 1);
    x[3] = static_cast<char>(ar::kShadda);
    return 1;
}

namespace {

// The next "ةين" (a ta marbuta the dual or plural ending follows) at or after
// p, before the text's end: a search for its first byte over the known length
// costs less than a general substring search up to the terminator.
char* NextTaMarbutaBeforeYaNun(char* p, char* end) {
    while (p < end && (p = static_cast<char*>(std::memchr(p, ar::kTaMarbuta, static_cast<std::size_t>(end - p))))) {
        if (end - p >= 3 && Byte(p + 1) == ar::kYa && Byte(p + 2) == ar::kNun) return p;
        ++p;
    }
    return nullptr;
}

}  // namespace

char* AppendWordText(EngineContext& c, const OutText& out, char* s, const char* t, std::size_t n, int w) {
    if (s == nullptr) return s;
    n = BoundedLength(t, n);
    char* const areaEnd = out.area + out.room;
    const std::size_t room = [&](char* p) { return p < areaEnd ? static_cast<std::size_t>(areaEnd - p) : 0; }(s);
    const int before = gen::Prev(c, w);
    const bool beforeIsWord = w != 0 && gen::IsRealWord(c, before);
    if (w == 0 || Cls(c, w) != '7') {
        char* end = out.End(s);
        char* last = nullptr;
        if (Cls(c, w) == '9' && beforeIsWord && Cls(c, before) == '7') last = LastWordStart(s, end);
        char* appended = end;
        out.Put(s, t, n);
        if (last) {
            ApplyPhraseReplacement(c, last, static_cast<std::size_t>(areaEnd - last));
            out.Forget();
        }
        for (char* p = s, *e = out.End(s); (p = NextTaMarbutaBeforeYaNun(p, e)) != nullptr; ++p)
            *p = static_cast<char>(ar::kTa);
        if (!last && Cls(c, w) == '9' && beforeIsWord && Cls(c, before) == '9') {
            char* r = LastWordStart(s, appended);
            if (std::strncmp(r, "\xC3\xF3\xE4\xFA \xC3\xF3\xE4\xFA", 9) == 0) {
                out.CutTo(s, static_cast<std::size_t>(r - s));
                out.Put(s, "\xE1\xDF\xED");
                return r;
            }
        }
        (void)room;
        return s;
    }
    char form[kWorkBlockSize];
    const std::size_t k = std::min(n, sizeof form - 1);
    if (k) std::memcpy(form, t, k);
    form[k] = '\0';
    const char* f = SelectPronounForm(c, form, w);
    const char* comma = std::strchr(f, ',');
    if (comma && comma != f) {
        out.Put(s, f, static_cast<std::size_t>(comma - f));
        return s;
    }
    char* end = out.End(s);
    char* l = nullptr;
    const bool me = std::strcmp(gen::Source(c, w), "me") == 0;
    // A verb that takes its object through the preposition it ends in ("استمع إلى").
    const bool throughPreposition = beforeIsWord && Cls(c, before) == '2' && WordKindCode(c, before) == '6';
    if (!comma) {
        l = LastWordStart(s, end);
        if (me) {
            const std::size_t ln = static_cast<std::size_t>(end - l);
            if (MePreposition(l, ln) != nullptr) {
                char* letter = end[-1] == ' ' ? end - 2 : end - 1;
                if (Byte(letter) == ar::kYa || Byte(letter) == ar::kAlefMaqsura) {
                    *letter = static_cast<char>(ar::kYa);
                    if (end[-1] == ' ') end[-1] = static_cast<char>(ar::kShadda);
                } else if (ln >= 2 && k >= 2) {
                    end[-2] = form[0];
                    end[-1] = form[1];
                }
                return s;
            }
            if (ln == 1 && (Byte(l) == 0xDF || Byte(l) == ar::kBa || Byte(l) == ar::kLam) && f[0]) {
                f = f + 1;
            } else if (ln >= 3 && std::strncmp(l, "\xC5\xE1\xED", 3) == 0 && !throughPreposition) {
                out.CutAt(l);
                out.Put(s, "\xE1\xED");
                return s;
            } else if (ln == 2 && std::strncmp(l, "\xDA\xE4", 2) == 0) {
                out.CutAt(l);
                out.Put(s, "\xDA\xE4\xF8\xED");
                return s;
            }
        }
    }
    if (me && beforeIsWord) {
        const char k2 = Cls(c, before);
        if (throughPreposition && std::strlen(f) == 2) {
            // "me" joins the verb's preposition, "إليّ", "معي", not the verb's "ني".
            if (Byte(out.End(s) - 1) == ar::kYa)
                out.PutChar(s, static_cast<char>(ar::kShadda));
            else
                out.Put(s, f + 1, 1);
        } else if ((k2 == '1' || k2 == '5') && std::strlen(f) == 2) {
            out.Put(s, f + 1, 1);
        } else if (Byte(out.End(s) - 1) == ar::kYa && out.End(s) > s && k2 != '2') {
            out.PutChar(s, static_cast<char>(ar::kShadda));
        } else {
            out.Put(s, f);
        }
    } else {
        out.Put(s, f);
    }
    if (l && *l && !(beforeIsWord && Cls(c, before) == 'D' && (c.words[before].flags2 & 0x20000))) {
        ApplyPhraseReplacement(c, l, static_cast<std::size_t>(areaEnd - l));
        out.Forget();
    }
    return s;
}

}  // namespace engine

#include "text/replace_words.h"

#include <cstring>

#include "common/lookup_order.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

// The Windows-1256 bytes of Arabic letters and marks that count as word letters.
constexpr unsigned char kArabicWordLetters[] = {
    0xC7, 0xC8, 0xCA, 0xEC, 0xCB, 0xCC, 0xCD, 0xCE, 0xE1, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3, 0xD4,
    0xD5, 0xD6, 0xD8, 0xD9, 0xDA, 0xDB, 0xDD, 0xDE, 0xDF, 0xE3, 0xE4, 0xE5, 0xE6, 0xED, 0xC3,
    0xC5, 0xC9, 0xF3, 0xF0, 0xF5, 0xF1, 0xF6, 0xF2, 0xFA, 0xC4, 0xC6, 0xC1, 0xF8, 0xC2,
};

// The first n bytes of a (which may be shorter) equal b's.
bool SameText(const char* a, const char* b, std::size_t n, bool caseSensitive) {
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x == 0) return false;
        if (caseSensitive ? x != y : FoldAscii(x) != FoldAscii(y)) return false;
    }
    return true;
}

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// First occurrence of search (n bytes) in text at or after `from`, or null.
// The library's byte search finds each place where a byte of the search
// stands, so the text is compared only there: the first byte that is no
// letter (the period of an abbreviation, which text holds far more rarely
// than letters, and which matches only itself), else the first byte in
// either case.
char* FindFrom(char* from, const char* search, std::size_t n, bool caseSensitive) {
    std::size_t k = 0;
    while (k < n && IsAsciiLetter(static_cast<unsigned char>(search[k]))) ++k;
    if (k > 0 && k < n) {
        // A match starts at or after `from`, so its mark lies k bytes on at least.
        if (strnlen(from, k) < k) return nullptr;
        for (char* p = from + k; (p = std::strchr(p, search[k])) != nullptr; ++p)
            if (SameText(p - k, search, n, caseSensitive)) return p - k;
        return nullptr;
    }
    const unsigned char first = static_cast<unsigned char>(search[0]);
    const unsigned char lower = caseSensitive ? first : FoldAscii(first);
    const unsigned char upper = lower >= 'a' && lower <= 'z' && !caseSensitive ? static_cast<unsigned char>(lower - 32)
                                                                               : first;
    const char starts[3] = {static_cast<char>(lower), static_cast<char>(upper), '\0'};
    for (char* p = from; (p = lower == upper ? std::strchr(p, lower) : std::strpbrk(p, starts)) != nullptr; ++p)
        if (SameText(p, search, n, caseSensitive)) return p;
    return nullptr;
}

bool IsWordCharacter(unsigned char c) { return IsWordLetter(c) || IsDigitChar(c); }

// Only blanks, closing quotes and brackets follow: a period that ends a match
// here is also the end of the paragraph's last sentence.
bool EndsText(const char* rest) {
    while (*rest == ' ' || *rest == '"' || *rest == '\'' || *rest == ')' || *rest == ']') ++rest;
    return *rest == '\0';
}

}  // namespace

int IsWordLetter(unsigned char c) {
    if (IsLatinLetter(c)) return 1;
    return std::memchr(kArabicWordLetters, c, sizeof kArabicWordLetters) != nullptr ? 1 : 0;
}

bool IsWholeWordAt(const char* text, const char* match, std::size_t n) {
    const unsigned char before = match > text ? static_cast<unsigned char>(match[-1]) : 0;
    const unsigned char after = static_cast<unsigned char>(match[n]);
    if (IsWordCharacter(before) || IsWordCharacter(after) || (before == '.' && after == '.')) return false;
    // A two-letter "us" or "un" is the pronoun or prefix unless written in capitals.
    if (n == 2 && ((SameText(match, "us", 2, false) && std::memcmp(match, "US", 2) != 0) ||
                   (SameText(match, "un", 2, false) && std::memcmp(match, "UN", 2) != 0)))
        return false;
    return true;
}

bool JoinsNextWord(const char* replacement) {
    const unsigned char single = static_cast<unsigned char>(replacement[0]);
    return replacement[0] != '\0' && replacement[1] == '\0' && (single == 0xC8 || single == 0xDF || single == 0xE1);
}

void ReplaceWholeWords(char* text, std::size_t capacity, const char* search, const char* replacement,
                       int evenWhenShorter, int caseSensitive) {
    if (!text || !search || capacity == 0) return;
    const std::size_t n = std::strlen(search);
    if (n == 0) return;
    const std::size_t r = replacement ? std::strlen(replacement) : 0;
    char* s = text;
    for (;;) {
        char* match = FindFrom(s, search, n, caseSensitive != 0);
        if (!match) return;
        if (!IsWholeWordAt(text, match, n)) {
            s = match + 1;
            continue;
        }
        const unsigned char before = match > text ? static_cast<unsigned char>(match[-1]) : 0;
        // An abbreviation's period at the end of the text still ends the sentence.
        const std::size_t period = search[n - 1] == '.' && EndsText(match + n) ? 1 : 0;
        if (!replacement) {
            if (!period) match[n - 1] = ' ';
            s = match + 1;
            continue;
        }
        if (r < n && !evenWhenShorter) {
            std::memset(match, ' ', n);
            std::memcpy(match, replacement, r);
            if (period) match[r] = '.';
            s = match + n;
            continue;
        }
        if (match[0] == '&' && match[1] == '#') return;
        if (match != s && (before == '.' || (before == '\'' && FoldAscii(static_cast<unsigned char>(match[0])) == 's')))
            return;
        const std::size_t length = std::strlen(text);
        char* rest = match + n;
        // The Arabic clitic letters join the word that follows.
        if (JoinsNextWord(replacement) && *rest == ' ') ++rest;
        const std::size_t restLength = length - static_cast<std::size_t>(rest - text);
        const std::size_t newLength = static_cast<std::size_t>(match - text) + r + period + restLength;
        if (newLength + 1 > capacity) {
            s = match + 1;
            continue;
        }
        std::memmove(match + r + period, rest, restLength + 1);
        std::memcpy(match, replacement, r);
        if (period) match[r] = '.';
        s = match + r + period;
    }
}

}  // namespace engine

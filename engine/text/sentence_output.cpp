/*
 * Edits a sentence's Arabic in place, by hit.tbl pairs and by trimming blanks, picks the Arabic
 * form of its split mark, and tests the room in the caller's buffer. The functions share no state
 * of their own.
 */
#include "text/sentence_output.h"

#include <cstring>

#include "instance/engine_context.h"
#include "text/replace_words.h"
#include "common/string_helpers.h"

namespace engine {

namespace {
constexpr std::size_t kLongestReplacedSentence = 10000;
constexpr std::size_t kCallerMargin = 10;
}  // namespace

char* HitTableReplace(const EngineContext& context, char* text, std::size_t capacity) {
    if (!text || !context.hitTable || std::strlen(text) > kLongestReplacedSentence) return text;
    for (const char* pair = context.hitTable; *pair;) {
        // The table alternates search text and replacement, each NUL-ended, and an empty search
        // text ends it. A pair with an empty replacement is skipped.
        const char* replacement = pair + std::strlen(pair) + 1;
        // The list's own two flags as it is applied to Arabic text: a shorter
        // replacement closes up the text, and letters match in either case.
        if (*replacement) ReplaceWholeWords(text, capacity, pair, replacement, 1, 0);
        pair = replacement + std::strlen(replacement) + 1;
    }
    return text;
}

char* TrimBlanks(char* text) {
    if (!text || !*text) return text;
    char* end = text + std::strlen(text);
    while (end > text && end[-1] == ' ') *--end = '\0';
    // A text of blanks alone is empty by now, so the scan stops at once on its terminator.
    char* first = text;
    while (*first == ' ') ++first;
    return first;
}

char ArabicPunctuation(const char* arabic, char split) {
    switch (split) {
        case ',': return static_cast<char>(0xA1);
        case '?': return static_cast<char>(0xBF);
        case ';': {
            const std::size_t n = LengthOrZero(arabic);
            // Steps back over the final digits: for "&#1575" i stops at 2, just after "&#", and
            // the ';' is kept.
            std::size_t i = n;
            while (i > 0 && IsDigitChar(static_cast<unsigned char>(arabic[i - 1]))) --i;
            if (n > 1 && i >= 2 && arabic[i - 1] == '#' && arabic[i - 2] == '&') return ';';
            return static_cast<char>(0xBA);
        }
        default: return split;
    }
}

bool FitsCallerBuffer(std::size_t used, std::size_t added, long long capacity) {
    // With 80 bytes used and a capacity of 100, 10 more fit and 11 do not.
    return static_cast<long long>(used + added + kCallerMargin) <= capacity;
}

}  // namespace engine

#include "text/abbreviations.h"

#include <cstring>

#include "instance/engine_context.h"
#include "sornvamber.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

bool IsUpperAscii(unsigned char c) { return c >= 'A' && c <= 'Z'; }

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

}  // namespace

void CopySubstring(const char* text, std::size_t position, long count, char* destination, std::size_t size) {
    if (!destination || size == 0) return;
    destination[0] = '\0';
    if (!text || count < 1 || position > std::strlen(text)) return;
    std::size_t n = strnlen(text + position, static_cast<std::size_t>(count));
    if (n > size - 1) n = size - 1;
    std::memcpy(destination, text + position, n);
    destination[n] = '\0';
}

int IsJoiningWord(const char* text) {
    if (!text) return 0;
    const char* end = text;
    while (IsLatinLetter(static_cast<unsigned char>(*end))) ++end;
    if (*end == '\0') return 0;
    static const char* const kJoining[] = {"in", "on", "for", "of", "with", "de", "from", "the"};
    for (const char* word : kJoining)
        if (static_cast<std::size_t>(end - text) >= std::strlen(word) && StartsWith(text, word)) return 1;
    return 0;
}

const char* KnownExpansion(std::string_view word, char** keys, char** expansions) {
    // A key's first letter is compared before the key is measured: most words end there.
    for (int k = 0; k < kAbbrevCount && keys[k] && keys[k][0]; ++k)
        if (!word.empty() && keys[k][0] == word[0] && word == keys[k]) return expansions[k] ? expansions[k] : "";
    return nullptr;
}

void AbbreviationWalk::Seek(std::size_t index) {
    while (walked_.size() > index) {
        pending_ += walked_.back();
        walked_.pop_back();
    }
    while (walked_.size() < index && Peek() != '\0') Advance();
}

int LearnAbbreviation(std::string abbreviation, const std::string& copy, std::size_t position, char** keys,
                      char** expansions) {
    const std::size_t first = abbreviation.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    abbreviation = abbreviation.substr(first, abbreviation.find_last_not_of(' ') - first + 1);
    if (abbreviation.size() >= static_cast<std::size_t>(kAbbrevTextSize)) return 0;
    for (char c : abbreviation)
        if (!IsUpperAscii(static_cast<unsigned char>(c))) return 0;
    int free = 0;
    for (; free < kAbbrevCount && keys[free] && keys[free][0]; ++free)
        if (abbreviation == keys[free]) return 0;
    if (free == kAbbrevCount || !keys[free] || !expansions[free]) return 0;
    // The '(' index comes from the text, which earlier expansions may have made longer than the copy.
    if (position == 0 || position > copy.size()) return 0;
    long e = static_cast<long>(position) - 1;
    if (copy[static_cast<std::size_t>(e)] == ' ') --e;
    if (e < 0) return 0;

    long j = static_cast<long>(abbreviation.size()) - 1;
    int skipped = 0;
    long start = -1;
    for (long k = e; k >= 0; --k) {
        // A long form that reaches this far back cannot fit its buffer.
        if (e - k + 1 >= static_cast<long>(kAbbrevTextSize)) return 0;
        const unsigned char c = static_cast<unsigned char>(copy[static_cast<std::size_t>(k)]);
        if (c == ' ') continue;
        if (!IsLatinLetter(c)) return 0;
        // Before the word of the first initial a non-letter starts the word as a blank does.
        const unsigned char previous = k > 0 ? static_cast<unsigned char>(copy[static_cast<std::size_t>(k - 1)]) : ' ';
        const bool wordStart = previous == ' ' || (j == 0 && !IsLatinLetter(previous));
        if (!wordStart) continue;
        if (static_cast<char>(c) == abbreviation[static_cast<std::size_t>(j)]) {
            if (j == 0) {
                start = k;
                break;
            }
            --j;
            skipped = 0;
        } else {
            if (skipped == 2 || !IsJoiningWord(copy.c_str() + k)) return 0;
            ++skipped;
        }
    }
    if (start < 0) return 0;
    const std::size_t longLength = static_cast<std::size_t>(e - start + 1);
    if (longLength <= 1 || longLength >= static_cast<std::size_t>(kAbbrevTextSize)) return 0;
    CopySubstring(copy.c_str(), static_cast<std::size_t>(start), static_cast<long>(longLength), expansions[free],
                  kAbbrevTextSize);
    CopyText(keys[free], kAbbrevTextSize, abbreviation.c_str());
    return 0;
}

}  // namespace engine

using namespace engine;

extern "C" TD_API int TD_CheckForAbb(char* text, char** keys, char** expansions, int32_t size) {
    if (!text || !keys || !expansions || size <= 0) return 0;
    const std::size_t room = static_cast<std::size_t>(size);
    std::size_t length = strnlen(text, room);
    if (length >= room) return 0;  // no terminator within the buffer
    if (length + 2 > room) return 0;
    text[length++] = ' ';
    text[length] = '\0';
    // With no bracket to learn an abbreviation from and no known one in the
    // text (a word that is a key holds it), the walk would give the text back
    // as it stands: it is not walked.
    if (std::memchr(text, '(', length) == nullptr) {
        bool keyInText = false;
        for (int k = 0; k < kAbbrevCount && keys[k] && keys[k][0] && !keyInText; ++k)
            keyInText = std::strstr(text, keys[k]) != nullptr;
        if (!keyInText) return 0;
    }
    const std::string copy(text, length);
    AbbreviationWalk walk(copy);
    std::size_t mark = 0;
    bool firstNonLetter = true;
    for (char c; (c = walk.Peek()) != '\0';) {
        const std::size_t i = walk.Index();
        if (IsLatinLetter(static_cast<unsigned char>(c))) {
            walk.Advance();
            continue;
        }
        const std::size_t start = firstNonLetter ? 0 : mark + 1;
        firstNonLetter = false;
        // A word as long as a key's buffer cannot be a key.
        if (i > start + 1 && i - start < static_cast<std::size_t>(kAbbrevTextSize)) {
            const char* expansion = KnownExpansion(walk.Walked().substr(start), keys, expansions);
            const std::size_t e = expansion ? strnlen(expansion, kAbbrevTextSize - 1) : 0;
            if (expansion && walk.Length() - (i - start) + e + 1 <= room) {
                walk.Replace(start, std::string_view(expansion, e));
                // The walk goes on at the same index, which may now lie inside
                // the expansion or (after a shorter one) past the next characters.
                if (i >= walk.Length()) break;
                walk.Seek(i);
            }
        }
        mark = i;
        if (walk.Peek() == '(') {
            walk.Advance();
            std::string inside;
            for (char d; (d = walk.Peek()) != '\0' && d != ')'; walk.Advance()) inside += d;
            if (!inside.empty()) LearnAbbreviation(inside, copy, i, keys, expansions);
            if (walk.Peek() == '\0') break;
        }
        walk.Advance();
    }
    const std::string result = walk.Text();
    std::memcpy(text, result.c_str(), result.size() + 1);
    return 0;
}

/*
 * Finds the English meanings of an Arabic word by scanning a scrambled list from its start,
 * holding one chunk in memory at a time. The exported function works on a bounded copy of the
 * word: it searches once as given, then, after a miss or empty meanings, once more with blanks
 * trimmed and a leading alef-lam taken off. The list file is chosen by the first letter of the
 * folded word.
 */
#include "lexicon/word_meanings.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "common/scramble.h"
#include "platform/cp1256.h"
#include "platform/paths.h"
#include "sornvamber.h"

namespace engine {
namespace {

unsigned char U(char c) { return static_cast<unsigned char>(c); }

constexpr unsigned char kAlef = 0xC7, kLam = 0xE1;

// The word without the blanks around it.
void TrimBlanks(char* text) {
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    std::size_t lead = 0;
    while (text[lead] == ' ') ++lead;
    // The terminator moves too: for two blanks, "ab" and a blank, n is 4, lead is 2 and three
    // bytes move.
    if (lead) std::memmove(text, text + lead, n - lead + 1);
}

}  // namespace

bool HasLatinByte(const char* text) {
    for (const char* p = text; *p; ++p)
        if (U(*p) < 127) return true;
    return false;
}

void FoldArabicForms(char* text, bool foldAlef) {
    char* out = text;
    for (const char* p = text; *p; ++p) {
        const unsigned char b = U(*p);
        if (plat::IsVowelMark1256(b)) continue;
        *out++ = foldAlef && (b == 0xC2 || b == 0xC3 || b == 0xC5) ? static_cast<char>(kAlef) : *p;
    }
    *out = '\0';
}

bool ReadEnglishMeanings(char* word, char* result, std::size_t size, const char* folder) {
    if (word == nullptr || result == nullptr || size == 0 || folder == nullptr) return false;
    if (HasLatinByte(word)) return false;
    FoldArabicForms(word, true);
    const std::size_t n = std::strlen(word);
    if (n == 0 || n > kMeaningWordMax) return false;
    // The blank on each side makes strstr match a whole headword, not a part of a longer one.
    std::string key = " ";
    key.append(word).append(" ");
    const std::string path =
        plat::FindInFolder(folder, U(word[0]) == kMeem ? kMeemListFile : kMeaningListFile);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    const std::unique_ptr<char[]> chunk(new (std::nothrow) char[kMeaningChunk + 1]);
    bool found = false;
    while (chunk && !found) {
        const std::size_t got = std::fread(chunk.get(), 1, kMeaningChunk, f);
        if (got == 0) break;
        chunk[got] = '\0';
        if (got > 1) CyclicShiftScramble(chunk.get(), 0);
        const char* hit = std::strstr(chunk.get(), key.c_str());
        if (hit == nullptr) continue;
        // After the key's closing blank comes the opening character, then the meanings up to ']'.
        const char* begin = hit + key.size();
        // A key that ends the chunk leaves begin on the terminator, which must not be stepped
        // over.
        if (*begin != '\0') ++begin;
        // A record cut by the chunk's end is damaged: its meanings would come back cut short.
        const char* end = std::strchr(begin, ']');
        if (end == nullptr) continue;
        const std::size_t length = static_cast<std::size_t>(end - begin);
        // size is at least 1 here, so size - 1 cannot wrap; with size 10, meanings of 25 bytes are
        // cut to 9.
        const std::size_t copied = length < size - 1 ? length : size - 1;
        std::memcpy(result, begin, copied);
        result[copied] = '\0';
        found = true;
    }
    std::fclose(f);
    return found;
}

}  // namespace engine

using namespace engine;

extern "C" TD_API int TD_Get_English_Repeat_Words(char* word, char* result, const char* folder, int32_t resultSize) {
    constexpr int kFirst = 1, kSecond = 2;
    if (word == nullptr || result == nullptr || folder == nullptr || resultSize <= 0) return kSecond;
    const std::size_t size = static_cast<std::size_t>(resultSize);
    // A word longer than any list key is never found, and never copied.
    if (std::strlen(word) > kMeaningWordMax) return kSecond;
    // The searches work on a copy; the caller's word gets back only the folded, trimmed word.
    char copy[kMeaningWordMax + 1];
    std::memcpy(copy, word, std::strlen(word) + 1);
    if (ReadEnglishMeanings(copy, result, size, folder) && result[0] != '\0') {
        std::memcpy(word, copy, std::strlen(copy) + 1);
        return kFirst;
    }
    // A blank counts as a Latin byte, so a padded word failed the first search before a list was
    // opened; trimming lets the second one run.
    TrimBlanks(copy);
    // At least three letters must remain after the cut, so a four-letter word keeps its alef-lam.
    if (std::strlen(copy) >= 5 && U(copy[0]) == kAlef && U(copy[1]) == kLam)
        std::memmove(copy, copy + 2, std::strlen(copy + 2) + 1);
    std::memcpy(word, copy, std::strlen(copy) + 1);
    // The outcome is not returned: kSecond also covers a miss, which leaves result as the first
    // search left it.
    ReadEnglishMeanings(copy, result, size, folder);
    return kSecond;
}

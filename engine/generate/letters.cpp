/*
 * Tests Windows-1256 letters and words for the writers of Arabic forms, and reads two tables of
 * the dictionary image. The phrase tests cut out a word at a blank and compare its bytes whole
 * with a fixed list, so a listed preposition carrying vowel marks does not match. Both table
 * readers go through one bounds check, and a missing or overrunning table gives "not a sun letter"
 * or an empty ending. CutArticle alone changes the text it is given.
 */
#include "generate/letters.h"

#include <cstdint>
#include <cstring>

#include "common/data_constants.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "platform/cp1256.h"

namespace engine {

namespace {

constexpr int kCaseRowSize = 30;

// The text at mainIndex + offset when it ends inside both the image and max bytes.
const char* TextInImage(const EngineContext& c, std::int64_t offset, std::size_t max) {
    if (c.mainIndex == nullptr || offset < 0) return nullptr;
    const std::uint8_t* p = c.mainIndex + offset;
    const std::int32_t room = ImageRoomFrom(c, p);
    if (room <= 0) return nullptr;
    // The nearer bound wins: 12 bytes left in the image and a max of 30 search 12.
    const std::size_t limit = static_cast<std::size_t>(room) < max ? static_cast<std::size_t>(room) : max;
    // The terminator must lie inside the limit, since callers go on to use the result as a C
    // string.
    if (std::memchr(p, 0, limit) == nullptr) return nullptr;
    return reinterpret_cast<const char*>(p);
}

}  // namespace

bool IsVowelLetterOrMark(unsigned char b) {
    return b == ar::kAlef || b == ar::kWaw || b == ar::kAlefMaqsura || b == ar::kYa || plat::IsVowelMark1256(b);
}

int EndsWithVowelLetter(const char* text) {
    const std::size_t n = text ? std::strlen(text) : 0;
    // The n > 0 test keeps n - 1 from wrapping on null or empty text.
    return n > 0 && IsVowelLetterOrMark(static_cast<unsigned char>(text[n - 1])) ? 1 : 0;
}

int IsVowelMarkByte(unsigned char byte, int flag) {
    if (plat::IsVowelMark1256(byte)) return 1;
    return flag && (byte == ar::kAlefMadda || byte == ar::kAlefMaqsura) ? 1 : 0;
}

bool StartsWithArticle(const char* text) {
    // The second byte is read only after the first matched, so empty text is never read past its
    // terminator.
    return text && static_cast<unsigned char>(text[0]) == ar::kAlef && static_cast<unsigned char>(text[1]) == ar::kLam;
}

namespace {
constexpr char kGhayr[] = "\xDB\xED\xD1";  // غير
}  // namespace

bool IsGhayrWord(const char* word, std::size_t n) { return n == 3 && std::strncmp(word, kGhayr, 3) == 0; }

bool OpensWithGhayr(const char* text, std::size_t n) {
    // غير, its case mark after it, then the word it governs.
    if (text == nullptr || n < 5 || std::strncmp(text, kGhayr, 3) != 0) return false;
    std::size_t i = 3;
    while (i < n && IsVowelMarkByte(static_cast<unsigned char>(text[i]), 0)) ++i;
    // A blank alone is not enough, a byte must follow it: three letters, one mark, a blank and one
    // letter give i = 4 and n = 6, which passes.
    return i + 1 < n && text[i] == ' ';
}

bool IsPrepositionWord(const char* word, std::size_t n) {
    // عن من في على مع إلى
    for (const char* p : {"\xDA\xE4", "\xE3\xE4", "\xDD\xED", "\xDA\xE1\xEC", "\xE3\xDA", "\xC5\xE1\xEC"})
        if (std::strlen(p) == n && std::memcmp(word, p, n) == 0) return true;
    return false;
}

bool EndsWithPrepositionWord(const char* text, std::size_t n) {
    if (text == nullptr) return false;
    std::size_t start = n;
    while (start > 0 && text[start - 1] != ' ') --start;
    // A start of 0 means no blank was found, so a preposition standing alone is refused. For البحث
    // عن, n is 8, start is 6 and two bytes are compared.
    return start > 0 && IsPrepositionWord(text + start, n - start);
}

bool OpensWithPrepositionWord(const char* text, std::size_t n) {
    // بدون, دون, بلا, في, على, من, عن, إلى, مع, تحت, فوق, ضد, قيد, خارج, داخل, حول, بين, عند
    static constexpr const char* kWords[] = {
        "\xC8\xCF\xE6\xE4", "\xCF\xE6\xE4", "\xC8\xE1\xC7", "\xDD\xED", "\xDA\xE1\xEC", "\xE3\xE4",
        "\xDA\xE4", "\xC5\xE1\xEC", "\xE3\xDA", "\xCA\xCD\xCA", "\xDD\xE6\xDE", "\xD6\xCF",
        "\xDE\xED\xCF", "\xCE\xC7\xD1\xCC", "\xCF\xC7\xCE\xE1", "\xCD\xE6\xE1", "\xC8\xED\xE4",
        "\xDA\xE4\xCF"};
    if (text == nullptr) return false;
    const char* blank = static_cast<const char*>(std::memchr(text, ' ', n));
    if (blank == nullptr || blank + 1 >= text + n) return false;
    // A relative adjective at its end agrees as any adjective does (فوق
    // البنفسجي, الأشعة فوق البنفسجية): that is one adjective, not a phrase.
    unsigned char last[3] = {};
    // Collects up to three final letters in reverse, skipping vowel marks and stopping at the
    // first blank: البنفسجية gives ة, then ي.
    int letters = 0;
    for (const char* p = text + n; p > blank + 1 && letters < 3;) {
        const unsigned char b = Byte(--p);
        if (IsVowelMarkByte(b, 0)) continue;
        last[letters++] = b;
    }
    // The endings ي, ية and يات, read backwards; entries left at zero match no letter.
    if (last[0] == ar::kYa || (last[0] == ar::kTaMarbuta && last[1] == ar::kYa) ||
        (last[0] == ar::kTa && last[1] == ar::kAlef && last[2] == ar::kYa))
        return false;
    const std::size_t k = static_cast<std::size_t>(blank - text);
    for (const char* w : kWords)
        if (std::strlen(w) == k && std::memcmp(text, w, k) == 0) return true;
    return false;
}

void CutArticle(char* text, int n) {
    if (text == nullptr || n < 0) return;
    const std::size_t length = std::strlen(text);
    // The cut comes before the article is removed because n counts the article's two bytes: with n
    // = 5, six bytes stay and then four.
    if (static_cast<std::size_t>(n) + 1 < length) text[n + 1] = '\0';
    if (n > 3 && StartsWithArticle(text)) std::memmove(text, text + 2, std::strlen(text + 2) + 1);
}

bool IsSunLetter(const EngineContext& c, unsigned char letter) {
    // strchr also finds the terminator, so a zero letter would otherwise count as a member of the
    // set.
    if (letter == 0) return false;
    // The largest size_t as max leaves the image's end as the only bound.
    const char* set = TextInImage(c, c.mainTableBase, static_cast<std::size_t>(-1));
    return set != nullptr && std::strchr(set, static_cast<char>(letter)) != nullptr;
}

const char* CaseEndingText(const EngineContext& c, char nounCase) {
    if (c.mainIndex == nullptr) return "";
    const std::uint8_t* slot = c.mainIndex + data::kIndexCaseEndings;
    if (ImageRoomFrom(c, slot) < 4) return "";
    std::int32_t offset = 0;
    // Copied bytewise, as the slot need not be aligned for a 32-bit read.
    std::memcpy(&offset, slot, 4);
    const int row = nounCase >= '1' && nounCase <= '3' ? nounCase - '1' : 1;
    // The stored offset is rebased by poolAdjust in 64 bits, then moved to the row: case '3' is
    // row 2, 60 bytes on.
    const char* text =
        TextInImage(c, static_cast<std::int64_t>(offset) - c.poolAdjust + kCaseRowSize * row, kCaseRowSize);
    return text ? text : "";
}

}  // namespace engine

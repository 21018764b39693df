// Tokens the dictionary does not translate: currency amounts, the comma,
// brackets and quotes, acronyms spelt with letter names and names
// transliterated with the dictionary's key tables.
#include "generate/untranslated_tokens.h"

#include <cctype>
#include <cstring>

#include "common/data_constants.h"
#include "generate/agreement.h"
#include "generate/letters.h"
#include "generate/output_text.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "platform/cp1256.h"
#include "sornvamber.h"

namespace engine {

namespace {

using gen::Cls;

constexpr int kLetterNameSize = 9;
constexpr int kLetterCount = 26;
constexpr int kLongestKey = 7;
constexpr int kValueSize = 8;
constexpr char kSin[] = "\xD3";  // "س" for a final "ce"
constexpr std::size_t kTokenMax = 255;

bool IsUpper(unsigned char b) { return b >= 'A' && b <= 'Z'; }
bool IsLower(unsigned char b) { return b >= 'a' && b <= 'z'; }
bool IsLatin(unsigned char b) { return IsUpper(b) || IsLower(b); }
// The guillemets («, ‹ and », ›) open and close as brackets do.
bool IsOpening(char ch, bool quoteOpens) { return std::strchr("[({<\xAB\x8B", ch) ? ch != '\0' : (ch == '"' && quoteOpens); }
bool IsClosing(char ch, bool quoteCloses) { return std::strchr("])}>\xBB\x9B", ch) ? ch != '\0' : (ch == '"' && quoteCloses); }

// Writes pieces after the text at s under the sentence bound: a one-byte piece
// leaves one byte more free.
struct Writer {
    const OutText& out;
    char* s;
    bool stopped = false;
    bool Put(const char* text, std::size_t n) {
        if (stopped || !out.Fits(s, n + (n == 1 ? 1 : 0))) return !(stopped = true);
        out.Put(s, text, n);
        return true;
    }
    bool Put(const char* text) { return Put(text, std::strlen(text)); }
    char Last() const {
        const char* e = out.End(s);
        return e > s ? e[-1] : '\0';
    }
};

// The letter-name table: 26 names of 9 bytes, each ending inside its slot,
// all inside the image; null when any of it is not.
const char* LetterNames(const EngineContext& c) {
    const std::uint8_t* table = GrammarTableRecord(c, data::kIndexLetterTables, 0);
    if (table == nullptr || ImageRoomFrom(c, table) < kLetterNameSize * kLetterCount) return nullptr;
    for (int k = 0; k < kLetterCount; ++k)
        if (std::memchr(table + k * kLetterNameSize, 0, kLetterNameSize) == nullptr) return nullptr;
    return reinterpret_cast<const char*>(table);
}

// The value of the key of `length` letters that equals text (without case),
// lower-case or upper-case value by the text's first letter; null when the
// table has no such key or ends outside the image.
const char* FindTransliteration(const EngineContext& c, int length, const char* text) {
    const std::uint8_t* table = GrammarTableRecord(c, data::kIndexLetterTables, length);
    if (table == nullptr) return nullptr;
    const std::int32_t room = ImageRoomFrom(c, table);
    const std::int32_t entry = length + 2 * kValueSize;
    for (std::int32_t at = 0; at + entry <= room; at += entry) {
        const char* key = reinterpret_cast<const char*>(table + at);
        if (key[0] == '\0') return nullptr;
        bool same = true;
        for (int k = 0; k < length && same; ++k)
            same = std::tolower(Byte(key + k)) == std::tolower(Byte(text + k));
        if (!same) continue;
        const char* value = key + length + (IsUpper(Byte(text)) ? kValueSize : 0);
        if (std::memchr(value, 0, kValueSize) == nullptr) return nullptr;
        return value;
    }
    return nullptr;
}

// Each letter of an acronym as its letter name; false at the output bound.
bool SpellAcronym(const EngineContext& c, Writer& w, const char* text, std::size_t n) {
    const char* names = LetterNames(c);
    if (names == nullptr) return w.Put(text, n);
    for (std::size_t k = 0; k < n; ++k) {
        const unsigned char b = Byte(text + k);
        const char* piece = text + k;
        std::size_t length = 1;
        if (IsLatin(b)) {
            piece = names + (std::toupper(b) - 'A') * kLetterNameSize;
            length = std::strlen(piece);
            if (length == 0) piece = text + k, length = 1;
        }
        if (!w.Put(piece, length)) return false;
        if (Byte(piece + length - 1) > '9' && !w.Put(" ", 1)) return false;
    }
    return true;
}

// A name in Arabic letters, by the longest key at each point; false at the output bound.
bool Transliterate(const EngineContext& c, Writer& w, const char* text, std::size_t n) {
    std::size_t at = 0;
    while (at < n) {
        if (text[at] == ' ') {
            if (!w.Put(" ", 1)) return false;
            ++at;
            continue;
        }
        const char* value = nullptr;
        int length = kLongestKey;
        for (; length >= 1 && value == nullptr; --length)
            if (at + static_cast<std::size_t>(length) <= n) value = FindTransliteration(c, length, text + at);
        if (value == nullptr) return w.Put(text + at, n - at);
        ++length;
        std::size_t valueLength = std::strlen(value);
        if (IsUpper(Byte(text + at))) valueLength = valueLength >= 2 ? valueLength - 2 : 0;
        if (!w.Put(value, valueLength)) return false;
        at += static_cast<std::size_t>(length);
        const std::size_t rest = n - at;
        if (rest == 2 && text[at] == 'c' && text[at + 1] == 'e') return w.Put(kSin, 1);
        if (rest == 1 && text[at] == 'e') return true;
    }
    return true;
}

}  // namespace

void BracketAgreement(EngineContext& c, int t) {
    const WordRecord& w = c.words[t];
    const char first = w.sourceText ? w.sourceText[0] : '\0';
    if (w.formLength == 1 && first) {
        if (std::strchr("(<]}", first)) {
            c.savedBracketAgreement[0] = c.agreement[kAgreePerson];
            c.savedBracketAgreement[1] = c.agreement[kAgreeGender];
            c.savedBracketAgreement[2] = c.agreement[kAgreeKind];
            c.savedBracketAgreement[3] = c.agreement[kAgreeNumber];
            return;
        }
        if (std::strchr(")>[{", first)) {
            if (c.savedBracketAgreement[1] != 0) {
                c.agreement[kAgreePerson] = c.savedBracketAgreement[0];
                c.agreement[kAgreeGender] = c.savedBracketAgreement[1];
                c.agreement[kAgreeKind] = c.savedBracketAgreement[2];
                c.agreement[kAgreeNumber] = c.savedBracketAgreement[3];
            }
            return;
        }
    }
    const int next = gen::NextWord(c, t);
    if ((next > 0 && Cls(c, next) == '9') || (w.flags & 0x4)) return;
    SetVerbAgreement(c, '1', '1', '1', '3', t);
}

char* WriteUntranslatedToken(EngineContext& c, const OutText& out, char* s, int t, int attach, int* quoteState) {
    WordRecord& word = c.words[t];
    const char* source = word.currentText ? word.currentText : word.sourceText;
    char text[kTokenMax + 1];
    std::size_t n = BoundedLength(source, word.formLength);
    if (n > kTokenMax) n = kTokenMax;
    if (n) std::memcpy(text, source, n);
    text[n] = '\0';
    Writer w{out, s};

    // The currency sign goes behind its amount.
    if (n > 1 && (Byte(text) == 0xA3 || text[0] == '$')) {
        const char sign = text[0];
        std::size_t end = 1;
        while (end < n && (std::isdigit(Byte(text + end)) || text[end] == ',' || text[end] == '.')) ++end;
        std::memmove(text, text + 1, end - 1);
        text[end - 1] = sign;
    }
    // Only a quote mark opens or closes a quotation: a comma or a number
    // inside it leaves it open ("I am tired," she said.).
    int quotes = quoteState ? *quoteState : 0;
    const bool quoteCloses = quotes == 1;
    if (n >= 1 && text[0] == '"') quotes = quoteCloses ? 0 : 1;
    c.nounCase = 0;
    c.agreement[kAgreeMood] = '0';
    bool early = attach != 0;
    if (n == 1 && text[0] == ',') {
        out.DropTrailingBlank(s);
        const char comma = static_cast<char>(ar::kArabicComma);
        if (!w.Put(&comma, 1)) return nullptr;
    } else {
        if (!(word.flags & WF_NAME)) BracketAgreement(c, t);
        const unsigned char first = Byte(text);
        // A one-letter preposition joined to the word after it stands apart
        // from a link, address or path, and from an amount led by its sign.
        const bool sign = first == 0x80 || first == 0xA3 || first == 0xA5 || first == '$';
        if ((word.flags3 & WF3_AS_WRITTEN) || ((word.flags & WF_NUMBER) && sign)) {
            const char* e = out.End(s);
            const auto before = e > out.area ? static_cast<unsigned char>(e[-1]) : 0;
            if (before >= 0x80 && plat::IsCharAlpha1256(before) && !w.Put(" ", 1)) return nullptr;
        }
        if (word.flags3 & WF3_AS_WRITTEN) {
            if (!w.Put(text, n)) return nullptr;
        } else if (word.flags & 0x8) {
            if ((word.flags & 0x1) && c.articleLength > 0) {
                if (w.Last() != ' ' && !w.Put(" ", 1)) return nullptr;
                if (!w.Put(c.articleText, static_cast<std::size_t>(c.articleLength))) return nullptr;
            }
            if (!w.Put(text, n)) return nullptr;
        } else if (IsUpper(first) || (word.flags & WF_CAPITAL)) {
            if (word.flags & WF_NAME) c.agreement[kAgreeKind] = '1';
            const unsigned char second = n > 1 ? Byte(text + 1) : 0;
            const bool acronym = n == 1 || ((IsUpper(second) || std::isdigit(second) || !IsLatin(second)) && second != '\'');
            const bool forced = (word.flags3 & WF3_VERBATIM) != 0;
            bool done = true;
            if (acronym) {
                if (((c.options & TD_PARA_ABBREVIATIONS) || forced) && first <= 126)
                    done = SpellAcronym(c, w, text, n);
                else
                    done = w.Put(text, n);
            } else {
                if (((c.options & TD_PARA_PROPER_NOUNS) || forced) && first <= 126)
                    done = Transliterate(c, w, text, n);
                else
                    done = w.Put(text, n);
            }
            if (!done) return nullptr;
        } else {
            const bool closing = IsClosing(text[0], quoteCloses);
            if (closing && w.Last() == ' ') out.DropTrailingBlank(s);
            if (!w.Put(text, n)) return nullptr;
            if (IsOpening(text[0], !quoteCloses)) early = true;
        }
    }
    if (quoteState) *quoteState = quotes;
    if (!early && w.Last() != ' ' && !w.Put(" ", 1)) return nullptr;
    return s;
}

}  // namespace engine

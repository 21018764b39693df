#include "text/normalise.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/data_constants.h"
#include "common/lookup_order.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "lexicon/spelling.h"
#include "platform/cp1256.h"
#include "text/quantifier_order.h"
#include "text/replace_words.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

constexpr std::size_t kLongestNormalisedText = 10000;  // a longer text skips the fixed list and bit.tbl
constexpr int kContractionRecord = 30;
constexpr int kContractionTextMax = 9;

// One row of the fixed list: a null replacement blanks the match's last
// character, so an abbreviation's period no longer ends a sentence.
struct FixedAbbreviation {
    const char* search;
    const char* replacement;
    int evenWhenShorter;
    int caseSensitive;
};

// Titles, the months and the Latin abbreviations of running text: none of
// them ends its sentence.
constexpr FixedAbbreviation kFixedAbbreviations[] = {
    {"Mr.", nullptr, 0, 1},      {"MR.", nullptr, 0, 1},
    {"e.g.", "for example", 1, 0}, {"i.e.", "that is to say", 1, 0},
    {"Dr.", nullptr, 0, 1},
    {"DR.", nullptr, 0, 1},      {"St.", nullptr, 0, 0},
    {"Mrs.", nullptr, 0, 0},     {"Ms.", nullptr, 0, 1},
    {"Tel.", nullptr, 0, 0},
    {"Ltd.", nullptr, 0, 0},     {"Prof.", nullptr, 0, 0},
    {"Miss.", nullptr, 0, 0},    {"U.S.A", " united states", 1, 0},
    {"U.S.", "US", 1, 1},        {"a.m.", " am", 0, 0},
    {"p.m.", " pm", 0, 0},       {"U.S", "US", 1, 0},
    {"u.n.", "united nations", 1, 0}, {"u.k.", "united kingdom", 1, 0},
    {"etc.", nullptr, 0, 0},     {"vs.", nullptr, 0, 0},
    {"approx.", nullptr, 0, 0},
    {"can't", "cannot", 1, 0},
};

// Abbreviations that are words of a number or a date only beside a number:
// "No." before one is "number" ("page No. 5"), elsewhere maybe the answer
// that ends a sentence; a month's abbreviation has a day or a year beside it
// ("5 Dec.", "Dec. 5"), elsewhere it may be a name.
struct NumberAbbreviation {
    const char* search;
    const char* replacement;
    bool numberBefore;  // a number before it counts as well as one after it
};

constexpr NumberAbbreviation kNumberAbbreviations[] = {
    {"No.", "number", false},   {"Jan.", "January", true},    {"Feb.", "February", true},
    {"Mar.", "March", true},    {"Apr.", "April", true},      {"Jun.", "June", true},
    {"Jul.", "July", true},     {"Aug.", "August", true},     {"Sept.", "September", true},
    {"Sep.", "September", true}, {"Oct.", "October", true},   {"Nov.", "November", true},
    {"Dec.", "December", true},
};

// The first record of the contraction table, or null when the image has no
// table where its index says; CountedRecord tells how far it may be read.
const std::uint8_t* ContractionTable(const EngineContext& context) {
    if (!context.mainLoaded) return nullptr;
    return GrammarTableRecord(context, data::kIndexContractions, 0);
}

// The record at `record` when it lies wholly inside the image and its three
// lengths are usable; null ends the table.
const std::uint8_t* UsableRecord(const EngineContext& context, const std::uint8_t* record) {
    if (ImageRoomFrom(context, record) < kContractionRecord) return nullptr;
    if (record[0] == 0 || record[0] > kContractionTextMax || record[10] > kContractionTextMax ||
        record[20] > kContractionTextMax)
        return nullptr;
    return record;
}

bool IsLatinLetterChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A row whose before-text is "*" stands for any word of letters ("the
// book'll", "the men're"); there the after-text must end the word. The rows
// of named words are tried first.
const std::uint8_t* FindContraction(const EngineContext& context, const char* word, std::size_t length,
                                    const char* after) {
    const std::uint8_t* table = ContractionTable(context);
    if (!table) return nullptr;
    bool letters = length > 0;
    for (std::size_t i = 0; i < length; ++i) letters = letters && IsLatinLetterChar(word[i]);
    for (const bool anyWord : {false, true}) {
        if (anyWord && !letters) break;
        for (const std::uint8_t* r = table; (r = UsableRecord(context, r)) != nullptr; r += kContractionRecord) {
            const char* before = reinterpret_cast<const char*>(r + 1);
            const char* rest = reinterpret_cast<const char*>(r + 11);
            const bool wildcard = r[0] == 1 && before[0] == '*';
            if (wildcard != anyWord || CompareFolded(rest, after, r[10]) != 0) continue;
            if (wildcard ? !IsLatinLetterChar(after[r[10]]) : r[0] == length && CompareFolded(before, word, length) == 0)
                return r;
        }
    }
    return nullptr;
}

std::size_t CountChar(const char* text, char c) {
    std::size_t n = 0;
    for (const char* p = text; *p; ++p) n += *p == c;
    return n;
}

}  // namespace

WorkCopy::~WorkCopy() { std::free(block_); }

bool WorkCopy::Reserve(std::size_t bytes) {
    const std::size_t wanted = bytes + kLeadBytes;
    if (wanted <= size_) return true;
    char* grown = static_cast<char*>(std::realloc(block_, wanted));
    if (!grown) return false;
    std::memset(grown + size_, 0, wanted - size_);
    block_ = grown;
    size_ = wanted;
    return true;
}

void ControlCharsToBlank(char* text) {
    if (!text) return;
    char* out = text;
    for (const char* p = text; *p;) {
        if (static_cast<unsigned char>(*p) < 0x20) {
            // Past the run first: the blank may land on its first character.
            while (*p && static_cast<unsigned char>(*p) < 0x20) ++p;
            *out++ = ' ';
        } else {
            *out++ = *p++;
        }
    }
    *out = '\0';
}

namespace {

// The ASCII letter an accented Latin letter of Windows-1256 folds to, or 0.
char AccentFolded(unsigned char c) {
    switch (c) {
        case 0xE0: case 0xE2: return 'a';
        case 0xE7: return 'c';
        case 0xE8: case 0xE9: case 0xEA: return 'e';
        case 0xEF: return 'i';
        case 0xF4: return 'o';
        case 0xFC: return 'u';
        default: return 0;
    }
}

// The dictionary knows the word, or its singular.
bool KnownWord(const EngineContext& context, const char* word, std::size_t length) {
    char token[kWordTokenBuffer];
    if (length == 0 || length > static_cast<std::size_t>(kWordTokenMax)) return false;
    std::memcpy(token, word, length);
    token[length] = '\0';
    const int n = static_cast<int>(length);
    if (FindEntryForWord(context, token, n) != nullptr) return true;
    return PluralToSingular(token, n) && FindEntryForWord(context, token, static_cast<int>(std::strlen(token))) != nullptr;
}

}  // namespace

void Windows1252ToAscii(const EngineContext& context, char* text) {
    if (!text) return;
    for (char* p = text; *p;) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == 0x91 || c == 0x92) {
            *p++ = '\'';
        } else if (c == 0xC0) {
            *p++ = 'A';
        } else if (c == 0xFE) {
            *p++ = 'u';
        } else if (plat::IsCharAlpha1256(c)) {
            // A word with accents is read without them when that makes it a
            // dictionary word ("café" is "cafe"); a word the dictionary lacks
            // either way (a name: "Mosè") keeps its letters as written.
            char* end = p;
            bool accented = false;
            while (*end && plat::IsCharAlpha1256(static_cast<unsigned char>(*end)) &&
                   static_cast<unsigned char>(*end) != 0xC0 && static_cast<unsigned char>(*end) != 0xFE) {
                accented = accented || AccentFolded(static_cast<unsigned char>(*end)) != 0;
                ++end;
            }
            const std::size_t length = static_cast<std::size_t>(end - p);
            if (accented && length <= static_cast<std::size_t>(kWordTokenMax)) {
                char folded[kWordTokenBuffer];
                for (std::size_t i = 0; i < length; ++i) {
                    const char f = AccentFolded(static_cast<unsigned char>(p[i]));
                    folded[i] = f != 0 ? f : p[i];
                }
                if (KnownWord(context, folded, length)) std::memcpy(p, folded, length);
            }
            p = end;
        } else {
            ++p;
        }
    }
}

void ExpandContractions(const EngineContext& context, const char* source, WorkCopy& work) {
    const std::size_t length = std::strlen(source);
    // Each contraction adds at most a blank and a replacement of 9 bytes.
    if (!work.Reserve(length + 10 * CountChar(source, '\'') + 1)) {
        CopyText(work.text(), work.capacity(), source);
        return;
    }
    char* out = work.text();
    std::size_t o = 0;
    const char* p = source;
    for (;;) {
        const char* apostrophe = std::strchr(p, '\'');
        if (!apostrophe) {
            const std::size_t rest = std::strlen(p);
            std::memcpy(out + o, p, rest);
            o += rest;
            break;
        }
        const char* word = apostrophe;
        while (word > p && word[-1] != ' ' && !IsPunctuationChar(static_cast<unsigned char>(word[-1]))) --word;
        const std::uint8_t* record =
            FindContraction(context, word, static_cast<std::size_t>(apostrophe - word), apostrophe + 1);
        const std::size_t before = static_cast<std::size_t>(apostrophe - p);
        std::memcpy(out + o, p, before);
        o += before;
        if (record) {
            // "don't" loses the n that the replacement "not" brings back.
            if (record[11] == 't') out[o - 1] = ' ';
            else out[o++] = ' ';
            std::memcpy(out + o, record + 21, record[20]);
            o += record[20];
            p = apostrophe + 1 + record[10];
        } else {
            out[o++] = '\'';
            p = apostrophe + 1;
        }
    }
    out[o] = '\0';
}

namespace {

bool NumberBefore(const char* text, const char* at) {
    while (at > text && at[-1] == ' ') --at;
    return at > text && IsDigitChar(static_cast<unsigned char>(at[-1]));
}

void ReplaceBesideNumbers(WorkCopy& work, const NumberAbbreviation& row) {
    const std::size_t n = std::strlen(row.search), r = std::strlen(row.replacement);
    std::size_t length = std::strlen(work.text());
    if (r > n && !work.Reserve(length + (length / n + 1) * (r - n) + 1)) return;
    char* text = work.text();
    for (char* match = std::strstr(text, row.search); match; match = std::strstr(match + 1, row.search)) {
        const char* after = match + n;
        while (*after == ' ') ++after;
        const bool wordStart = match == text || !IsWordLetter(static_cast<unsigned char>(match[-1]));
        const bool number =
            IsDigitChar(static_cast<unsigned char>(*after)) || (row.numberBefore && NumberBefore(text, match));
        if (!wordStart || !number) continue;
        std::memmove(match + r, match + n, length - static_cast<std::size_t>(match + n - text) + 1);
        std::memcpy(match, row.replacement, r);
        length = length + r - n;
    }
}

}  // namespace

void ReplaceFixedAbbreviations(const EngineContext& context, WorkCopy& work) {
    std::size_t length = std::strlen(work.text());
    if (length > kLongestNormalisedText) return;
    for (const NumberAbbreviation& row : kNumberAbbreviations) ReplaceBesideNumbers(work, row);
    for (const FixedAbbreviation& row : kFixedAbbreviations) {
        const std::size_t n = std::strlen(row.search);
        const std::size_t r = row.replacement ? std::strlen(row.replacement) : 0;
        // Room for every possible match to grow; without it a match stays as
        // it is. Only a row that may grow the text measures it.
        if (r > n) {
            length = std::strlen(work.text());
            work.Reserve(length + (length / n + 1) * (r - n) + 1);
        }
        ReplaceWholeWords(work.text(), work.capacity(), row.search, row.replacement, row.evenWhenShorter,
                          row.caseSensitive);
    }
    ApplySourceReplacements(context, work);
}

void ApplySourceReplacements(const EngineContext& context, WorkCopy& work) {
    const char* pairs = context.bitTable;
    if (!pairs || !*pairs || !work.text() || !*work.text()) return;
    std::size_t length = std::strlen(work.text());
    std::size_t p = 0;
    while (p < length) {
        char* text = work.text();
        while (text[p] == ' ' || (text[p] != '&' && IsPunctuationChar(static_cast<unsigned char>(text[p])))) ++p;
        if (text[p] == '\0') break;
        for (const char* pair = pairs; *pair;) {
            text = work.text();
            const std::size_t n = std::strlen(pair);
            const char* replacement = pair + n + 1;
            const std::size_t r = std::strlen(replacement);
            const char* next = replacement + r + 1;
            const int order = CompareFolded(text + p, pair, n);
            if (order < 0) {
                // A number with an apostrophe ("90's") may still match a longer
                // search text further on. The text is measured only that far.
                if (n > 3 && IsDigitChar(static_cast<unsigned char>(text[p])) && strnlen(text + p, n) == n &&
                    text[p + n - 1] == '\'') {
                    pair = next;
                    continue;
                }
                break;
            }
            if (order > 0 || !IsWholeWordAt(text, text + p, n) || (pair[0] == '&' && text[p + 1] == '#')) {
                pair = next;
                continue;
            }
            std::size_t taken = n;
            if (JoinsNextWord(replacement) && text[p + n] == ' ') ++taken;
            if (!work.Reserve(length - taken + r + 1)) {
                pair = next;
                continue;
            }
            text = work.text();
            std::memmove(text + p + r, text + p + taken, length - p - taken + 1);
            std::memcpy(text + p, replacement, r);
            length = length - taken + r;
            // The same pair is tried again at this place, unless its replacement
            // begins with its own search text and would be replaced for ever.
            if (CompareFolded(replacement, pair, n) == 0) pair = next;
        }
        text = work.text();
        while (text[p] && text[p] != ' ' && !(text[p] == '-' && IsDigitChar(static_cast<unsigned char>(text[p + 1]))))
            ++p;
    }
}

void CollapseBlanks(char* text) {
    if (!text) return;
    char* out = text;
    for (const char* p = text; *p; ++p)
        if (!(*p == ' ' && p[1] == ' ')) *out++ = *p;
    *out = '\0';
}

void NormaliseParagraph(EngineContext& context, char* paragraph, WorkCopy& work) {
    ControlCharsToBlank(paragraph);
    Windows1252ToAscii(context, paragraph);
    ExpandContractions(context, paragraph, work);
    ReplaceFixedAbbreviations(context, work);
    CollapseBlanks(work.text());
    QuantifierBeforeAuxiliary(work.text());
}

void ResetLearnedState(EngineContext& context) {
    for (int i = 0; i < kAbbrevCount; ++i) {
        if (context.abbrevKeys[i]) std::memset(context.abbrevKeys[i], 0, kAbbrevTextSize);
        if (context.abbrevExpansions[i]) std::memset(context.abbrevExpansions[i], 0, kAbbrevTextSize);
    }
    for (int i = 0; i < kNameCount; ++i)
        if (context.nameList[i]) std::memset(context.nameList[i], 0, kNameTextSize);
    std::memset(context.themeCounts, 0, sizeof context.themeCounts);
}

}  // namespace engine

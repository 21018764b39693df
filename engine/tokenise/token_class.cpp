#include "tokenise/token_class.h"

#include <array>
#include <cstring>

#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "platform/cp1256.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"
#include "tokenise/record_fill.h"
#include "common/word_record.h"

namespace engine {
namespace {

// Marks that end a number and stand as tokens of their own.
bool IsBreakingMark(unsigned char c) {
    static constexpr char kMarks[] = "'\"()[]{}<>`~*+;=:!#%&?^|@\\/-_";
    return c != 0 && std::memchr(kMarks, c, sizeof kMarks - 1) != nullptr;
}
bool IsNumberChar(unsigned char c) {
    return (c >= '0' && c <= '9') || c == '$' || c == 0xA3;
}
char Mirrored(char c) {
    switch (c) {
        case '[':
            return ']';
        case ']':
            return '[';
        case '{':
            return '}';
        case '}':
            return '{';
        default:
            return c;
    }
}

// An HTML numeric character reference "&#" digits ';': the length of "&#" and
// the digits, or 0.
int NumericReferenceLength(const char* s) {
    if (s[0] != '&' || s[1] != '#' || !IsDigitChar(static_cast<unsigned char>(s[2]))) return 0;
    int n = 2;
    while (IsDigitChar(static_cast<unsigned char>(s[n]))) ++n;
    return s[n] == ';' ? n : 0;
}

// Makes the letters of [from, to) upper case; letters without case stay.
void UpperCase(char* from, const char* to) {
    for (char* p = from; p < to; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (plat::IsCharAlpha1256(c)) *p = char(plat::ToUpper1256(c));
    }
}

char ClassOf(const EngineContext& context, int r) {
    const char* code = IsRecordIndex(r) ? context.words[r].code : nullptr;
    return code != nullptr ? code[0] : 0;
}

// The code of the dictionary entry stored just before the entry whose headword
// is given. Bucket entries follow the grammar tables after the bucket index
// (entries of the entry area lie between mainEntries and the index); the scan
// back never leaves the region of the entry it starts from.
const char* PreviousEntryCode(const EngineContext& context, const char* headword) {
    const auto* image = reinterpret_cast<const char*>(context.image);
    const auto* entries = reinterpret_cast<const char*>(context.mainEntries);
    const auto* index = reinterpret_cast<const char*>(context.mainIndex);
    if (headword == nullptr || image == nullptr || entries == nullptr || index == nullptr) return nullptr;
    if (headword < image || headword >= image + context.imageSize) return nullptr;
    const char* lower = headword >= index ? index + kGrammarTablesEnd : entries;
    if (headword - 2 < lower || headword[-1] != 0) return nullptr;  // the previous code ends right before
    const char* p = headword - 2;
    while (p >= lower && *p != 0) --p;
    return p >= lower && p + 1 < headword - 1 ? p + 1 : nullptr;
}

bool FeatureIs(const char* features, int k, char value) {
    return FeatureChar(features, k) == value;
}

bool IsWordRecord(const EngineContext& context, int r) {
    return IsRecordIndex(r) && r != context.sentenceHead && context.words[r].next != -1;
}

bool IsLetter(char c) {
    return plat::IsCharAlpha1256(static_cast<unsigned char>(c));
}

// A number word of the dictionary (class 'E').
bool IsNumberWord(EngineContext& context, const char* word, size_t length) {
    EntryTexts entry;
    return LookUpWord(context, word, length, &entry) && entry.code[0] == 'E';
}

bool EqualsNoCase(const char* text, const char* lower) {
    if (text == nullptr) return false;
    for (; *lower != 0; ++text, ++lower) {
        char a = *text;
        if (a >= 'A' && a <= 'Z') a = char(a + 32);
        if (a != *lower) return false;
    }
    return *text == 0;
}

// Second letters allowed after each first letter of a two-letter country domain.
const char* const kCountrySecondLetters[26] = {
    "DEFGILMNOQRSTUWZ",      "ABDEFGHIJMNORSTVWYZ", "ACDFGHIKLMNORUVXYZ", "EJKMOZ", "CEGHRST",
    "IJKMORX",               "ABDEFHILMNPQRSTUWY",  "KMNRTU",             "DELNOQRST", "MOP",
    "EGHIMNPRWYZ",           "ABCIKRSTUVY",         "ACDGHKLMNOPQRSTUVWXYZ", "ACEFGILOPRTUZ", "M",
    "AEFGHKLMNRTWY",         "A",                   "EOUW",               "ABCDEGHIJKLMNORTVYZ", "CDFGHJKMNOPRTVWZ",
    "AGKMSYZ",               "ACEGINU",             "FS",                 "",       "ETU",
    "AMRW",
};

unsigned char UpperAscii(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

bool IsCountryCode(unsigned char first, unsigned char second) {
    first = UpperAscii(first);
    second = UpperAscii(second);
    if (first < 'A' || first > 'Z' || second < 'A' || second > 'Z') return false;
    return std::strchr(kCountrySecondLetters[first - 'A'], second) != nullptr;
}

bool StartsWithNoCase(const char* text, const char* end, const char* prefix) {
    for (; *prefix; ++text, ++prefix)
        if (text >= end || UpperAscii(static_cast<unsigned char>(*text)) != UpperAscii(static_cast<unsigned char>(*prefix)))
            return false;
    return true;
}

bool IsAlnum(unsigned char c) { return IsLatinLetter(c) || IsDigitChar(c); }

// The token's last '.' begins a generic or a country domain that ends it.
bool EndsWithDomain(const char* text, const char* end) {
    const char* lastDot = nullptr;
    for (const char* p = text; p < end; ++p)
        if (*p == '.') lastDot = p;
    if (lastDot == nullptr || lastDot == text) return false;
    static const char* const kGenericDomains[] = {".com", ".net", ".org", ".gov", ".mil", ".edu", ".int"};
    const auto after = [end](const char* p) { return p < end ? static_cast<unsigned char>(*p) : 0; };
    for (const char* domain : kGenericDomains)
        if (StartsWithNoCase(lastDot, end, domain) && !IsLatinLetter(after(lastDot + 4))) return true;
    return end - lastDot >= 3 && IsCountryCode(after(lastDot + 1), after(lastDot + 2)) && !IsLatinLetter(after(lastDot + 3));
}

// Only the characters of a host name and the path and query after it.
bool IsAddressText(const char* text, const char* end) {
    for (const char* p = text; p < end; ++p)
        if (!IsAlnum(static_cast<unsigned char>(*p)) && !std::strchr(".-_/?=&%#:~+@", *p)) return false;
    return true;
}

bool IsEmail(const char* text, const char* end) {
    const char* at = static_cast<const char*>(std::memchr(text, '@', static_cast<std::size_t>(end - text)));
    if (at == nullptr || at == text || at + 1 >= end) return false;
    for (const char* p = text; p < at; ++p)
        if (!IsAlnum(static_cast<unsigned char>(*p)) && !std::strchr("._%+-", *p)) return false;
    bool dot = false;
    for (const char* p = at + 1; p < end; ++p) {
        if (*p == '.') dot = true;
        else if (!IsAlnum(static_cast<unsigned char>(*p)) && *p != '-') return false;
    }
    // The last label is the top-level domain: two letters or more.
    const char* tld = end;
    while (tld > at + 1 && tld[-1] != '.') --tld;
    if (!dot || end - tld < 2) return false;
    for (const char* p = tld; p < end; ++p)
        if (!IsLatinLetter(static_cast<unsigned char>(*p))) return false;
    return true;
}

bool IsPath(const char* text, const char* end) {
    const auto at = [&](int i) { return text + i < end ? static_cast<unsigned char>(text[i]) : 0; };
    const auto name = [](unsigned char c) { return IsAlnum(c) || c == '.' || c == '_' || c == '~' || c == '-'; };
    if (at(0) == '/' || at(0) == '\\') return name(at(1)) || (at(0) == '\\' && at(1) == '\\' && name(at(2)));
    if ((at(0) == '~' && at(1) == '/') || (at(0) == '.' && at(1) == '/') || (at(0) == '.' && at(1) == '.' && at(2) == '/'))
        return true;
    if (IsLatinLetter(at(0)) && at(1) == ':' && (at(2) == '\\' || at(2) == '/')) return true;
    // A relative path names a file: a separator, then a name with an extension.
    const char* separator = nullptr;
    for (const char* p = text; p < end; ++p)
        if (*p == '/' || *p == '\\') separator = p;
    if (separator == nullptr || separator == text) return false;
    const char* dot = static_cast<const char*>(std::memchr(separator, '.', static_cast<std::size_t>(end - separator)));
    if (dot == nullptr || dot == separator + 1 || end - dot < 2 || end - dot > 5) return false;
    for (const char* p = dot + 1; p < end; ++p)
        if (!IsAlnum(static_cast<unsigned char>(*p))) return false;
    for (const char* p = text; p < end; ++p)
        if (!name(static_cast<unsigned char>(*p)) && *p != '/' && *p != '\\') return false;
    return true;
}

// An amount: digits (with ',' and '.' between them) after or before a currency
// sign other than '$', which the number characters already carry: the pound
// (0xA3), the euro (0x80), the yen (0xA5) and the cent (0xA2).
bool IsAmount(const char* text, const char* end) {
    const auto sign = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0xA3 || b == 0x80 || b == 0xA5 || b == 0xA2;
    };
    const char* digits = text;
    const char* digitsEnd = end;
    if (sign(*text)) ++digits;
    else if (sign(end[-1])) --digitsEnd;
    else return false;
    if (digits >= digitsEnd || !IsDigitChar(static_cast<unsigned char>(*digits)) ||
        !IsDigitChar(static_cast<unsigned char>(digitsEnd[-1])))
        return false;
    for (const char* p = digits; p < digitsEnd; ++p)
        if (!IsDigitChar(static_cast<unsigned char>(*p)) && *p != ',' && *p != '.') return false;
    return true;
}

// A named field that a program fills in before the user sees the text: "%"
// and a capital-letter name of two characters or more (with digits and '_',
// and a closing '%' if it has one), or "$(" and a name up to the bracket
// that closes it. It stays as it is written, for the program must
// find it again in the translation.
bool IsPlaceholder(const char* text, const char* end) {
    const auto nameChar = [](unsigned char c, bool capitalsOnly) {
        return (c >= 'A' && c <= 'Z') || IsDigitChar(c) || c == '_' || (!capitalsOnly && c >= 'a' && c <= 'z');
    };
    if (*text == '%') {
        const char* nameEnd = end > text + 1 && end[-1] == '%' ? end - 1 : end;
        if (nameEnd - text < 3 || !(text[1] >= 'A' && text[1] <= 'Z')) return false;
        for (const char* p = text + 1; p < nameEnd; ++p)
            if (!nameChar(static_cast<unsigned char>(*p), true)) return false;
        return true;
    }
    if (*text == '$' && end - text >= 4 && text[1] == '(') {
        if (end[-1] != ')') return false;
        for (const char* p = text + 2; p < end - 1; ++p)
            if (!nameChar(static_cast<unsigned char>(*p), false)) return false;
        return true;
    }
    return false;
}

}  // namespace

int PlaceholderLength(const char* text) {
    if (text == nullptr) return 0;
    const auto u = [](char c) { return static_cast<unsigned char>(c); };
    const auto capital = [&](char c) { return u(c) >= 'A' && u(c) <= 'Z'; };
    const auto nameChar = [&](char c) { return capital(c) || IsDigitChar(u(c)) || c == '_'; };
    const char* p = text + 1;
    if (text[0] == '$' && text[1] == '(') {
        p = text + 2;
        while (nameChar(*p) || (u(*p) >= 'a' && u(*p) <= 'z')) ++p;
        return *p == ')' && p > text + 2 && p - text < kWholeTokenMax ? static_cast<int>(p - text) + 1 : 0;
    }
    if (text[0] != '%') return 0;
    if (capital(*p)) {
        while (nameChar(*p) && p - text < kWholeTokenMax) ++p;
        if (p - text < 3) return 0;
        return static_cast<int>(p - text) + (*p == '%' ? 1 : 0);
    }
    // A printf conversion: its argument's number, flags (no blank: "100% is"
    // is no conversion), width, precision and length, then its letter.
    const char* q = p;
    while (IsDigitChar(u(*q))) ++q;
    if (*q == '$' && q > p) p = q + 1;
    while (*p == '-' || *p == '+' || *p == '#' || *p == '0') ++p;
    // A width or precision may be given as an argument ("%.*s").
    if (*p == '*') {
        ++p;
    } else {
        while (IsDigitChar(u(*p))) ++p;
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') ++p;
        while (IsDigitChar(u(*p))) ++p;
    }
    while (*p == 'l' || *p == 'h' || *p == 'z' || *p == 'j' || *p == 'L') ++p;
    if (*p == '\0' || !std::strchr("diouxXeEfFgGcsSp", *p)) return 0;
    // A letter after it makes it a word ("%sum").
    if ((u(p[1]) | 0x20) >= 'a' && (u(p[1]) | 0x20) <= 'z') return 0;
    return p - text < kWholeTokenMax ? static_cast<int>(p - text) + 1 : 0;
}

int CodeNameLength(const char* text) {
    if (text == nullptr) return 0;
    const auto u = [](char c) { return static_cast<unsigned char>(c); };
    const auto part = [&](char c) { return (u(c) >= 'A' && u(c) <= 'Z') || IsDigitChar(u(c)); };
    // It opens with two capitals: "F-16" and "A-4" are left to the words' rules.
    if (!(u(text[0]) >= 'A' && u(text[0]) <= 'Z' && u(text[1]) >= 'A' && u(text[1]) <= 'Z')) return 0;
    const char* p = text;
    bool digit = false, hyphen = false;
    while (p - text < kWholeTokenMax) {
        if (part(*p)) {
            digit = digit || IsDigitChar(u(*p));
            ++p;
        } else if (*p == '-' && part(p[-1]) && part(p[1])) {
            hyphen = true;
            ++p;
        } else {
            break;
        }
    }
    // A small letter or a hyphen after it makes it a word ("ISO-based").
    if ((u(*p) >= 'a' && u(*p) <= 'z') || *p == '-' || p - text >= kWholeTokenMax) return 0;
    return digit && hyphen ? static_cast<int>(p - text) : 0;
}

namespace {

// The bytes of which every whole token holds one: the '.' of a domain or of
// "www.", the '@' of an address, a path's or a scheme's '/' or '\\', the '%' or
// '$' that opens a field, an amount's currency sign. A word without any (most
// tokens) is no whole token, and the tests of each kind are not run for it.
constexpr auto kWholeTokenMarks = [] {
    std::array<bool, 256> marks{};
    for (const char* m = ".@/\\%$\xA3\x80\xA5\xA2"; *m != '\0'; ++m) marks[static_cast<unsigned char>(*m)] = true;
    return marks;
}();

bool HoldsWholeTokenMark(const char* text, const char* end) {
    for (const char* p = text; p < end; ++p)
        if (kWholeTokenMarks[static_cast<unsigned char>(*p)]) return true;
    return false;
}

}  // namespace

int WholeTokenLength(const char* text, const char* end, WholeTokenKind* kind) {
    if (kind) *kind = WholeTokenKind::kNone;
    if (text == nullptr || end == nullptr || end <= text || !HoldsWholeTokenMark(text, end)) return 0;
    // Marks after the token that end its sentence or clause, and a closing
    // bracket or quote whose opening one stands before it, are not part of it.
    const auto opens = [&](char close) {
        const char open = close == ')' ? '(' : close == ']' ? '[' : close == '}' ? '{' : close == '>' ? '<' : close;
        for (const char* p = text; p < end - 1; ++p)
            if (*p == open) return true;
        return false;
    };
    while (end > text && (std::strchr(".,;:!?", end[-1]) || (std::strchr(")]}>\"'", end[-1]) && !opens(end[-1]))))
        --end;
    if (end - text < 2 || end - text > kWholeTokenMax) return 0;
    WholeTokenKind found = WholeTokenKind::kNone;
    if (StartsWithNoCase(text, end, "http://") || StartsWithNoCase(text, end, "https://") ||
        StartsWithNoCase(text, end, "ftp://") || (StartsWithNoCase(text, end, "www.") && end - text > 4))
        found = WholeTokenKind::kWebAddress;
    else if (IsEmail(text, end))
        found = WholeTokenKind::kEmail;
    else if (IsPath(text, end))
        found = WholeTokenKind::kPath;
    else if (IsAmount(text, end))
        found = WholeTokenKind::kAmount;
    else if (IsPlaceholder(text, end))
        found = WholeTokenKind::kPlaceholder;
    else if (IsLatinLetter(static_cast<unsigned char>(*text)) && IsAddressText(text, end) && EndsWithDomain(text, end))
        found = WholeTokenKind::kWebAddress;
    if (found == WholeTokenKind::kNone) return 0;
    if (kind) *kind = found;
    return static_cast<int>(end - text);
}

int MakeSymbolToken(EngineContext& context, char* s, int* length, int record, int escaped, int verbatim) {
    // Records from the chain limit on are not the sentence's: nothing is written there.
    if (record < 0 || record >= kChainRecordLimit || s == nullptr || length == nullptr) return record;
    const auto first = static_cast<unsigned char>(s[0]);
    int n = *length;
    if (first == ',' || first == 0x93 || first == 0x94) n = 1;

    int count = 0;
    bool number = false;
    for (int i = 0; count < n && s[i] != 0; ++i) {
        s[i] = Mirrored(s[i]);  // brackets face the right way in right-to-left output
        const auto c = static_cast<unsigned char>(s[i]);
        if (!verbatim && IsBreakingMark(c)) {
            if (!number) ++count;  // a mark alone is a token; after digits the number ends before it
            break;
        }
        if (IsNumberChar(c)) number = true;
        ++count;
    }
    if (const int reference = NumericReferenceLength(s)) count = reference;
    if (count == n && n > 1 && s[count - 1] == ',') --count;
    if (count != 0) n = count;
    if (n > kTokenLengthMax) n = kTokenLengthMax;
    if (n < 0) n = 0;
    *length = n;

    WordRecord& w = context.words[record];
    w.sourceText = s;
    w.currentText = s;
    w.formLength = uint8_t(n);
    w.code = context.defaultCode;
    w.features = context.defaultFeatures;
    w.grammarRecord = nullptr;
    RecordReset(context, record);
    w.flags4 = 0;
    w.flags = number && !escaped && first != ',' ? WF_NUMBER : 0;
    if (number || verbatim) {
        w.flags2 = 0;
        w.flags3 = verbatim ? WF3_VERBATIM : 0;
    } else {
        w.flags2 = WF2_SYMBOL;
        w.flags3 = 0;
    }
    if (IsDigitChar(first) && s[n] == '-') w.flags |= WF_HYPHEN_FIRST;

    // The record after the token is the new end record, cleared: a word read
    // into it next must not take a gap text of an earlier paragraph, which
    // points into that call's output.
    LinkEndRecord(context, record, record + 1);
    return record + 1;
}

char* EscapedSegment(EngineContext&, char* t, char** scan, char** end, int* escaped, int* verbatim) {
    if (t == nullptr || t[0] != '^' || (t[1] != '%' && t[1] != '^')) return t;
    char* start = t + 2;
    char* close = std::strstr(start, t[1] == '%' ? "^%" : "^^");
    char* stop = close;
    if (t[1] == '%') {
        if (close == nullptr) return t;  // "^%" escapes only up to a closing mark
        UpperCase(start, close);
    } else if (close != nullptr) {
        // A name escaped whole: capital first letter, lower-case second.
        if (start < close && plat::IsCharLower1256(static_cast<unsigned char>(start[0])))
            start[0] = char(plat::ToUpper1256(static_cast<unsigned char>(start[0])));
        if (start + 1 < close && plat::IsCharUpper1256(static_cast<unsigned char>(start[1])))
            start[1] = char(plat::ToLower1256(static_cast<unsigned char>(start[1])));
    } else {
        stop = start;
        while (*stop != 0 && *stop != ' ') ++stop;
        UpperCase(start, stop);
    }
    char* after = stop;
    if (close != nullptr) {
        close[0] = close[1] = ' ';
        after = close + 2;
    }
    if (scan != nullptr) *scan = after;
    if (end != nullptr) *end = stop;
    if (escaped != nullptr) *escaped = 1;
    if (verbatim != nullptr) *verbatim = 1;
    return start;
}

bool IsInitialLetter(const char* text) {
    return text != nullptr && (text[0] == 'A' || text[0] == 'I') && text[1] == '.';
}

int IsHyphenatedToken(const char* w) {
    if (w == nullptr) return 0;
    const char* h = std::strchr(w, '-');
    if (h == nullptr) return 0;
    if (std::strlen(h + 1) <= 1) return h == w ? 0 : 1;
    const bool letterAfter = plat::IsCharAlpha1256(static_cast<unsigned char>(h[1]));
    const bool letterBefore = h > w && plat::IsCharAlpha1256(static_cast<unsigned char>(h[-1]));
    if (!letterAfter && (h == w || !letterBefore)) {
        for (const char* p = h + 1; *p != 0; ++p)
            if (plat::IsCharAlpha1256(static_cast<unsigned char>(*p))) return 1;
        return 0;
    }
    return 1;
}

int HasSeveralReadings(const EngineContext& context, const char* headword, const char* code, int combinedSource,
                       int hyphenState) {
    if (code == nullptr || strnlen(code, 5) < 5) return 0;
    const char c = code[0];
    const char k = code[4];
    if (c >= '5' && c <= '9') {
        if (hyphenState == 0 || k != '2') return c == '8' && code[1] == 'J';
        const char* before = PreviousEntryCode(context, headword);
        return (before != nullptr && before[0] != 0 && before[1] == 'Z') || code[1] == 'Y';
    }
    if (context.lookupSource == 1 && combinedSource == 0) return 0;
    if (c == 'A' || c == 'B' || c == 'C') return 0;
    if (k >= '2') return 1;
    if (k == '0') {
        if (c >= '1' && c <= '4' && combinedSource != 0) return 1;
        if (c == '2' && headword != nullptr && std::strchr(headword, '*') == nullptr) return 1;
    }
    return 0;
}

int AllowsClauseCut(const EngineContext&, const char* codeBefore, const char* code) {
    if (codeBefore == nullptr || code == nullptr || codeBefore[0] != '2' || code[0] != '2') return 1;
    if (strnlen(code, 6) < 6) return 1;
    return (static_cast<unsigned char>(code[5]) & 0x1) ? 0 : 1;
}

int HavePhraseCheck(EngineContext& context, const char* headword, const char* text) {
    if (headword == nullptr || text == nullptr) return 1;
    const char* lastBlank = std::strrchr(headword, ' ');
    if (lastBlank == nullptr) return 1;
    const size_t offset = size_t(lastBlank + 1 - headword);
    if (strnlen(text, offset) < offset) return 1;
    const char* word = text + offset;
    const char* blank = std::strchr(word, ' ');
    if (blank == nullptr) return 1;
    const bool have = std::strncmp(word, "have", 4) == 0 || std::strncmp(word, "had", 3) == 0 ||
                      std::strncmp(word, "has", 3) == 0 || std::strncmp(word, "having", 6) == 0;
    if (!have) return 1;
    EntryTexts entry;
    if (!LookUpWord(context, word, size_t(blank - word), &entry)) return 1;
    const int homographs = strnlen(entry.code, 4) == 4 ? HomographCount(entry.code + 2) : 0;
    // The entries after the word's own: does the text go on with a multi-word verb entry?
    for (int i = 1; i < homographs; ++i) {
        if (!ReadEntry(context, entry.next, entry)) break;
        const size_t length = std::strlen(entry.headword);
        const int order = CompareFolded(entry.headword, word, length);
        if (order > 0) return 1;
        if (order == 0 && (word[length] == ' ' || word[length] == 0) && std::strchr(entry.headword, ' ') != nullptr &&
            entry.code[0] == '2')
            return 0;
    }
    return 1;
}

int PrepositionPhraseCheck(EngineContext& context, const char* code, int matched, const char* t, int record) {
    const char* features = nullptr;
    DecodeFeatureRef(context, code, &features);
    if (FeatureChar(features, 4) != '5') return 1;
    if (PrevWordHasCategory(context, record, '1', 0, 0, 0)) return 0;
    if (t == nullptr || matched < 0 || strnlen(t, size_t(matched)) < size_t(matched)) return 1;
    const char after = t[matched];
    if (after == '-') return 0;
    if (IsPunctuationChar(static_cast<unsigned char>(after)) || after != ' ' || !IsLetter(t[matched + 1])) return 1;
    // The next word must be a preposition (not "of"-like sub-class '4') followed by a blank.
    const char* next = t + matched;
    while (*next == ' ') ++next;
    const char* end = std::strchr(next, ' ');
    EntryTexts entry;
    if (end == nullptr || !LookUpWord(context, next, size_t(end - next), &entry) || entry.code[0] != '5' ||
        entry.code[1] == '4')
        return 0;
    if (!((t[0] == 'a' || t[0] == 'A') && t[1] == ' ')) return 1;
    // "a ..." needs a number word before its nouns and adjectives.
    int r = IsRecordIndex(record) ? context.words[record].prev : -1;
    for (int steps = 0; IsWordRecord(context, r) && steps < kWordRecordCount; ++steps, r = context.words[r].prev) {
        const char* c = context.words[r].code;
        const char cls = c != nullptr ? c[0] : 0;
        if (cls == 'E') return 1;
        if (cls == '1' || (cls == '3' && c[1] != 'F')) continue;
        return 0;
    }
    return 0;
}

int TimeNumberGapTest(EngineContext& context, const char* g, const char* headword) {
    if (g == nullptr || headword == nullptr) return 0;
    size_t n = 0;
    int value = 0;
    const bool digits = IsDigitChar(static_cast<unsigned char>(g[0]));
    if (digits) {
        for (; IsDigitChar(static_cast<unsigned char>(g[n])); ++n)
            if (value <= 59) value = value * 10 + (g[n] - '0');
    } else {
        while (IsLetter(g[n])) ++n;
    }
    if (n == 0 || value > 59) return 0;
    size_t rest = n;
    while (g[rest] == ' ') ++rest;
    if (g[rest] != 0) return 0;
    if (!digits && !IsNumberWord(context, g, n)) return 0;

    const char* star = std::strchr(headword, '*');
    if (star == nullptr) return 0;
    const char* remaining = star + 1;
    while (*remaining == ' ') ++remaining;
    const size_t remainingLength = std::strlen(remaining);
    if (remainingLength == 0) return 1;  // the entry ends with its gap: the text ends there
    // The gap text was cut where the remaining words begin; they stand in the
    // sentence text after the cut, and the text may end right after them.
    const char* p = g + rest;
    for (size_t i = 1; i <= remainingLength; ++i)
        if (p[i] == 0) return 1;
    p += remainingLength + 1;
    while (*p == ' ') ++p;
    if (*p == 0 || IsDigitChar(static_cast<unsigned char>(*p))) return 1;
    size_t word = 0;
    while (IsLetter(p[word])) ++word;
    return word > 0 && IsNumberWord(context, p, word) ? 1 : 0;
}

int VeryGapCheck(EngineContext& context, const char* expectedCode, int gapKind, const char*) {
    if (expectedCode == nullptr) return 1;
    const int head = context.sentenceHead;
    if (!IsRecordIndex(head)) return 1;
    if (expectedCode[0] == '2' && gapKind >= 1 && gapKind <= 3) {
        int words = 0;
        int previous = -1;
        for (int r = context.words[head].next, steps = 0; IsWordRecord(context, r) && steps < kWordRecordCount;
             previous = r, r = context.words[r].next, ++steps) {
            const WordRecord& w = context.words[r];
            const char cls = ClassOf(context, r);
            const char sub = w.code != nullptr ? w.code[1] : 0;
            const bool last = !IsWordRecord(context, w.next);
            ++words;
            if ((cls == '5' && sub != '4') || cls == '9') return 0;
            if (cls == '2' && !(w.flags & WF_READING)) return 0;
            if (cls == '2' && w.readingCount == 2 && FeatureIs(w.features, 5, '2') && last) return 0;
            if (cls == '6' && ClassOf(context, previous) == '1') return 0;
        }
        const char* features = nullptr;
        DecodeFeatureRef(context, expectedCode, &features);
        if (FeatureIs(features, 10, 'X') && words != 1) return 0;
        return 1;
    }
    if (expectedCode[0] == '8' && expectedCode[1] == 'C') {
        int last = -1;
        for (int r = context.words[head].next, steps = 0; IsWordRecord(context, r) && steps < kWordRecordCount;
             r = context.words[r].next, ++steps)
            last = r;
        if (last >= 0 && ClassOf(context, last) == '4' && FeatureIs(context.words[last].features, 2, '2'))
            ChainInsertWord(context, last, "very", 0, 0);
    }
    return 1;
}

void GapClauseCheck(EngineContext& context, const char* expectedCode) {
    context.gapAllWords = 1;
    context.gapRejected = 0;
    const int head = context.sentenceHead;
    if (!IsRecordIndex(head)) return;
    const int first = context.words[head].next;
    if (!IsRecordIndex(first) || context.words[first].next == -1) return;
    const bool expects92 = expectedCode != nullptr && std::strncmp(expectedCode, "92", 2) == 0;
    const bool expects91 = expectedCode != nullptr && std::strncmp(expectedCode, "91", 2) == 0;
    const char firstClass = ClassOf(context, first);

    auto forEachLater = [&](auto visit) {
        int r = context.words[first].next;
        for (int steps = 0; IsRecordIndex(r) && context.words[r].next != -1 && steps < kWordRecordCount; ++steps) {
            if (!visit(r)) return false;
            r = context.words[r].next;
        }
        return true;
    };

    if (firstClass == '-') {
        context.gapAllWords = 0;
        forEachLater([&](int r) {
            const char c = ClassOf(context, r);
            if (c == '2' || c == '9') context.gapRejected = 1;
            return context.gapRejected == 0;
        });
        return;
    }
    if (firstClass == '2' || firstClass == '9') {
        context.gapRejected = 1;
        return;
    }
    int verbs = 0;
    int others = 0;
    const bool reachedEnd = forEachLater([&](int r) {
        const char c = ClassOf(context, r);
        if (c == '-') {
            context.gapAllWords = 0;
            if (expects92 || (expects91 && verbs > 0 && others > 0)) context.gapRejected = 1;
            return false;
        }
        if (expects92 && (c == '9' || c == '5')) context.gapRejected = 1;
        if (c == '2') ++verbs;
        else if (c != '5' && c != '4' && c != '7' && c != '9') ++others;
        return true;
    });
    if (reachedEnd && expects92 && firstClass != '4') context.gapRejected = 1;
}

void AuxiliaryGroupRule(EngineContext& context, int g) {
    if (!IsRecordIndex(g)) return;
    const int before = context.words[g].prev;
    if (!IsRecordIndex(before) || before == context.sentenceHead) return;
    const char* code = context.words[before].code;
    if (code == nullptr || code[0] != '9' || code[1] != '4') return;
    int first = 0, last = 0, noun = 0, verb = 0, adjective = 0, adverb = 0, classD = 0, other = 0;
    if (SplitReadingsByClass(context, g, &first, &last, &noun, &verb, &adjective, &adverb, &classD, &other) == 0 ||
        verb == 0)
        return;
    const WordRecord& v = context.words[verb];
    if (FeatureIs(v.features, 3, '0') && FeatureIs(v.features, 4, '4') && FeatureIs(v.features, 5, '1') &&
        FeatureIs(v.features, 9, '2') && !EqualsNoCase(v.sourceText, "march"))
        ChainChooseReading(context, verb, first, last);
}

int NonNullStub(const EngineContext&, int value) {
    return value != 0 ? value : 1;
}

}  // namespace engine

#include "text/interface_marks.h"

#include <cstring>

#include "common/string_helpers.h"

namespace engine {

namespace {

// A label is short: a sentence or a description carries no mnemonic.
constexpr std::size_t kLabelBytes = 80;
constexpr int kLabelBlanks = 7;

constexpr unsigned char kEllipsis = 0x85;  // "…" in cp1256

bool Lower(unsigned char ch) { return ch >= 'a' && ch <= 'z'; }
bool Upper(unsigned char ch) { return ch >= 'A' && ch <= 'Z'; }
bool Alphanumeric(unsigned char ch) { return IsLatinLetter(ch) || IsDigitChar(ch); }

// An Arabic letter of cp1256 (its own letters and the four of Persian), or a
// Latin letter or digit: where the first word of the Arabic starts.
bool WordByte(unsigned char ch) {
    return Alphanumeric(ch) || (ch >= 0xC1 && ch != 0xD7 && ch != 0xE0 && ch != 0xE2 && ch != 0xE7 &&
                                !(ch >= 0xE8 && ch <= 0xEB) && ch != 0xEE && ch != 0xEF && ch != 0xF4 && ch != 0xF7 &&
                                ch != 0xF9 && ch != 0xFB && ch != 0xFC) ||
           ch == 0x81 || ch == 0x8D || ch == 0x8E || ch == 0x90;
}

// "&name;" names a character of markup.
bool Entity(const char* at) {
    const char* p = at + 1;
    while (IsLatinLetter(static_cast<unsigned char>(*p))) ++p;
    return *p == ';' && p > at + 1;
}

bool Opening(char ch) { return ch == '(' || ch == '"' || ch == '\''; }
bool Closing(char ch) {
    return ch == '.' || ch == ':' || ch == ')' || ch == '"' || ch == '\'' || ch == '?' || ch == '!' ||
           static_cast<unsigned char>(ch) == kEllipsis;
}

// The marker at i marks the letter after it in a word of letters: at the
// word's start ("_File", "Save _As", "&Open"), or inside a word that opens
// with a capital and goes on in small letters ("E_xit", "E&xport"). A word
// with other signs in it is a name or an address ("font_size", "MAX_VALUE",
// "?x=1&y=2").
bool MarksLetter(const char* text, std::size_t i) {
    if (!IsLatinLetter(static_cast<unsigned char>(text[i + 1]))) return false;
    std::size_t start = i;
    while (start > 0 && IsLatinLetter(static_cast<unsigned char>(text[start - 1]))) --start;
    if (start > 0 && text[start - 1] != ' ' && !Opening(text[start - 1])) return false;
    std::size_t end = i + 1;
    while (Alphanumeric(static_cast<unsigned char>(text[end]))) ++end;
    while (Closing(text[end])) ++end;
    if (text[end] != '\0' && text[end] != ' ') return false;
    if (start == i) return true;
    if (!Upper(static_cast<unsigned char>(text[start]))) return false;
    for (std::size_t k = start + 1; k < i; ++k)
        if (!Lower(static_cast<unsigned char>(text[k]))) return false;
    return Lower(static_cast<unsigned char>(text[i + 1]));
}

}  // namespace

char TakeMnemonic(char* text) {
    if (text == nullptr) return 0;
    const std::size_t length = strnlen(text, kLabelBytes + 1);
    if (length > kLabelBytes) return 0;
    int blanks = 0;
    std::size_t at = length;
    for (std::size_t i = 0; i < length; ++i) {
        const char ch = text[i];
        if (ch == ' ' && ++blanks > kLabelBlanks) return 0;
        if (ch == '&') {
            if (text[i + 1] == '&') {
                ++i;  // a written "&"
                continue;
            }
            if (Entity(text + i) || !MarksLetter(text, i)) continue;
        } else if (ch == '_') {
            // An underscore that marks nothing belongs to a name: the text is no label.
            if (!MarksLetter(text, i)) return 0;
        } else {
            continue;
        }
        if (at != length) return 0;  // two markers: neither is sure
        at = i;
    }
    if (at == length) return 0;
    const char mark = text[at];
    std::memmove(text + at, text + at + 1, length - at);
    return mark;
}

void RestoreInterfaceMarks(const char* source, char mnemonic, char* out, std::size_t room) {
    if (source == nullptr || out == nullptr || room == 0) return;
    std::size_t n = strnlen(out, room);
    if (n == room) return;
    // The sentence splitter reads each dot of "..." as a stop of its own.
    if (std::strstr(source, "..") != nullptr) {
        std::size_t to = 0;
        for (std::size_t from = 0; from < n; ++from) {
            if (out[from] == ' ' && to > 0 && out[to - 1] == '.' && out[from + 1] == '.') continue;
            out[to++] = out[from];
        }
        out[to] = '\0';
        n = to;
    }
    // "…" after a word stays after the Arabic word ("Loading…").
    const char* ellipsis = std::strchr(source, static_cast<char>(kEllipsis));
    if (ellipsis != nullptr && ellipsis > source && ellipsis[-1] != ' ') {
        std::size_t to = 0;
        for (std::size_t from = 0; from < n; ++from) {
            if (out[from] == ' ' && to > 0 && out[to - 1] != ' ') {
                std::size_t k = from;
                while (out[k] == ' ') ++k;
                if (static_cast<unsigned char>(out[k]) == kEllipsis) continue;
            }
            out[to++] = out[from];
        }
        out[to] = '\0';
        n = to;
    }
    if (mnemonic == 0 || n + 2 > room) return;
    std::size_t at = 0;
    while (at < n && !WordByte(static_cast<unsigned char>(out[at]))) ++at;
    if (at == n) return;
    std::memmove(out + at + 1, out + at, n - at + 1);
    out[at] = mnemonic;
}

}  // namespace engine

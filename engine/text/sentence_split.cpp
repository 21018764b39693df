#include "text/sentence_split.h"

#include <cstring>

#include "instance/engine_context.h"
#include "common/string_helpers.h"
#include "tokenise/token_class.h"

namespace engine {

namespace {

bool IsUpperAscii(unsigned char c) { return c >= 'A' && c <= 'Z'; }

char MirrorBracket(char c) {
    switch (c) {
        case '[': return ']';
        case ']': return '[';
        case '{': return '}';
        case '}': return '{';
        default: return c;
    }
}

// A web address, an e-mail address or a file path, whatever marks it holds;
// the sentence's own final mark after it, and a bracket around it, are not
// part of it.
bool IsAddressToken(const char* token, const char* tokenEnd) {
    // An opening bracket or quote before it is not part of it.
    while (token < tokenEnd && std::strchr("([{<\"'", *token)) ++token;
    if (tokenEnd - token >= 4 && (token[0] | 0x20) == 'h' && (token[1] | 0x20) == 't' && (token[2] | 0x20) == 't' &&
        (token[3] | 0x20) == 'p')
        return true;
    WholeTokenKind kind = WholeTokenKind::kNone;
    return WholeTokenLength(token, tokenEnd, &kind) > 0 && kind != WholeTokenKind::kAmount;
}

}  // namespace

int ScanWebAddress(const char** position, const char* sentenceStart) {
    const char* at = *position;
    if (*at == '.' && ((at > sentenceStart && at[-1] == '.') || at[1] == '.')) return 0;
    const char* p = at;
    while (p > sentenceStart && p[-1] != ' ' && p[-1] != '\0') --p;
    const bool atSentenceStart = p == sentenceStart;
    if (p[0] == '.' && p[1] == '.') return 0;
    // No address is longer than a token may be: the scan stops there, so a long
    // text without blanks costs no more at each of its marks.
    const char* end = p;
    while (*end && *end != ' ' && end - p <= kWholeTokenMax) ++end;
    if (end - p > kWholeTokenMax || !IsAddressToken(p, end)) return 0;
    if (atSentenceStart) return static_cast<int>(end - p);
    *position = p - 1;  // the blank before the token
    return 0;
}

SentenceSplitter::SentenceSplitter(const EngineContext& context, char* text)
    : text_(text), length_(static_cast<int>(std::strlen(text))) {
    for (const char* e = context.sentenceEnds; *e != '\0'; ++e) endByte_[static_cast<unsigned char>(*e)] = true;
    for (const char* p = text; (p = std::strchr(p, '^')) != nullptr; ++p)
        if (p[1] == '^' || p[1] == '%') lastMarker_ = static_cast<int>(p - text);
}

int SentenceSplitter::NextDigitOrBlank(int from, Cache& cache) const {
    int i = from;
    if (cache.from >= 0 && cache.from <= from && from <= cache.found) i = cache.found;
    while (i < length_ && text_[i] != ' ' && !IsDigitChar(static_cast<unsigned char>(text_[i]))) ++i;
    cache.from = from;
    cache.found = i;
    return i;
}

bool SentenceSplitter::IsCandidate(int i) const {
    const char c = text_[i];
    return endByte_[static_cast<unsigned char>(c)] && i > lastMarker_;
}

bool SentenceSplitter::DigitRuleHolds(int i) {
    int q = i + 1;
    while (q < length_ && text_[q] == ' ') ++q;
    const int r = NextDigitOrBlank(q, ruleCache_);
    return r < length_ && IsDigitChar(static_cast<unsigned char>(text_[r])) && digitFlag_;
}

bool SentenceSplitter::LetterRulesSplit(int i) const {
    const unsigned char c = static_cast<unsigned char>(text_[i]);
    const unsigned char prev = i > 0 ? static_cast<unsigned char>(text_[i - 1]) : 0;
    const unsigned char prev2 = i > 1 ? static_cast<unsigned char>(text_[i - 2]) : 0;
    const unsigned char next = static_cast<unsigned char>(text_[i + 1]);
    const bool nextLetter = IsLatinLetter(next);
    if (!(nextLetter && !IsDigitChar(prev))) {
        const bool initial = c == '.' && IsUpperAscii(prev) && (prev2 == ' ' || prev2 == '.' || i < 2);
        if (!initial) return true;
    }
    // An abbreviation or initial: only a '.' inside a word of letters ends a sentence.
    if (c != '.') return true;
    if (!nextLetter) return false;
    if (endByte_[prev]) return true;
    return IsLatinLetter(prev);
}

bool SentenceSplitter::SplitIntoSentences(int from, SentencePiece& piece) {
    for (int i = from; i < length_; ++i) {
        if (i >= mirrored_) {
            text_[i] = MirrorBracket(text_[i]);
            mirrored_ = i + 1;
        }
        if (!IsCandidate(i)) {
            if (mark_ < 0 || mark_ < i) {
                mark_ = NextDigitOrBlank(i, markCache_);
                digitFlag_ = mark_ < length_ && IsDigitChar(static_cast<unsigned char>(text_[mark_]));
            }
            continue;
        }
        if (DigitRuleHolds(i) || !LetterRulesSplit(i)) continue;
        const char* position = text_ + i;
        const int address = ScanWebAddress(&position, text_ + from);
        piece = SentencePiece{};
        piece.start = from;
        if (address > 0) {
            piece.addressLength = address;
            piece.end = from + address;
            piece.next = piece.end;
            piece.atSplit = true;
        } else if (position != text_ + i) {
            piece.end = static_cast<int>(position - text_) + 1;  // through the blank before the address
            piece.next = piece.end;
            piece.beforeAddress = true;
        } else {
            piece.end = i + 1;
            piece.next = i + 1;
            piece.atSplit = true;
        }
        return true;
    }
    return false;
}

}  // namespace engine

#include "tokenise/sentence_walk.h"

namespace engine::sentence_walk {

namespace {

// A span longer than a token is cut to a token anyway: reading two bytes past
// the longest token decides the token as reading the whole span would.
constexpr std::ptrdiff_t kSpanReach = kTokenLengthMax + 2;

// How far ahead of the walk the text is searched afresh for a digit or blank.
// The walk changes the text only within a word's reach of where it stands (a
// cut mark, a split hyphen), so beyond this the text is as an earlier search
// saw it.
constexpr std::ptrdiff_t kFreshReach = 3 * kWordTokenBuffer;

}  // namespace

char* Walk::DigitOrBlankAhead() {
    if (!digitTable_[0]) {
        digitTable_[0] = 1;  // NUL ends the search; the table is filled
        for (const char* d = c_.digitSet; *d != '\0'; ++d) digitTable_[U(*d)] = 1;
    }
    char* p = pos_;
    for (std::ptrdiff_t i = 0; i < kFreshReach; ++i, ++p)
        if (digitTable_[U(*p)]) return *p == '\0' ? nullptr : p;
    // Farther on: the last search's answer while it still lies ahead.
    if (farFrom_ == nullptr || p < farFrom_ || (farHit_ != nullptr && farHit_ < p)) {
        farFrom_ = p;
        farHit_ = std::strpbrk(p, c_.digitSet);
    }
    return farHit_;
}

Walk::Step Walk::SymbolMark() {
    if (gapKind_ != 0 && gapKind_ != '3') {
        const int before = c_.words[st_.current].prev;
        const char* text = IsRecordIndex(before) && before != head_ ? c_.words[before].sourceText : nullptr;
        if (text == nullptr || text[0] != ',') *remaining_ = savedRemaining_;
        return Step::EndWalk;
    }
    char* end = pos_;
    while (*end != '\0' && *end != ' ') ++end;
    int length = static_cast<int>(end - pos_);
    st_.current = MakeSymbolToken(c_, pos_, &length, st_.current, 0, 0);
    pos_ = end;
    if (LimitReached() && !AnalyseAndRestart(kAnalyseRecordLimit)) return Step::Fail;
    return Step::Next;
}

Walk::Step Walk::TokenOrWord() {
    // S1: escaped text.
    if (pos_[0] == '^' && (pos_[1] == '^' || pos_[1] == '%')) {
        char* scan = pos_;
        char* end = pos_;
        int escaped = 0, verbatim = 0;
        char* start = EscapedSegment(c_, pos_, &scan, &end, &escaped, &verbatim);
        if (start != pos_ && end > start)
            return Token(start, static_cast<int>(end - start), scan, escaped, verbatim);
    }
    // A blanked character still ahead (the word before it was split and is
    // read again) goes back before the text is scanned anew.
    if (cutAt_ != nullptr && cutAt_ > pos_) {
        *cutAt_ = cutChar_;
        cutAt_ = nullptr;
        cutChar_ = 0;
    }
    // A link, address or path is one token however many marks it holds, and
    // is written as it stands; an amount is a number token whole.
    WholeTokenKind kind = WholeTokenKind::kNone;
    if (const int whole = WholeTokenHere(&kind); whole > 0) {
        if (kind == WholeTokenKind::kAmount) return Token(pos_, whole, nullptr, 0, 0);
        return Token(pos_, whole, nullptr, 1, 1, true);
    }
    // S2: digits ahead. Every scan here stops within a token's reach of the
    // position, so that a line without blanks costs in proportion to its length.
    char* spanEnd = nullptr;
    char* digit = DigitOrBlankAhead();
    if (digit != nullptr && !(*digit == ' ' && !(digit[1] >= '1' && digit[1] <= '8'))) {
        const unsigned char first = U(*pos_);
        if (plat::IsCharAlpha1256(first) && first >= 'A' && first != 0x9C) {
            // A word longer than the word token is cut by its length alone.
            char* p = pos_ + 1;
            while (*p != '\0' && p - pos_ <= kWordTokenMax) {
                const unsigned char q = U(*p);
                if (q >= 'A' || q == '\'') {
                    ++p;
                } else if (q == '-' && U(p[-1]) >= 'A' && U(p[1]) >= 'A') {
                    ++p;
                } else {
                    break;
                }
            }
            if (*p != '\0' && p - pos_ <= kWordTokenMax) {
                cutAt_ = p;
                cutChar_ = *p;
                *p = ' ';
            }
        } else {
            char* p = pos_;
            while (*p != '\0' && U(*p) < 'A' && *p != ' ' && p - pos_ < kSpanReach) ++p;
            spanEnd = p;
        }
    }
    // S4: a run of delimiters.
    if (spanEnd == nullptr || spanEnd == pos_) {
        spanEnd = pos_;
        while (InSet(c_.delimiterSet, *spanEnd) && spanEnd - pos_ < kSpanReach) ++spanEnd;
    }
    if (spanEnd == pos_) return Word();
    int length = static_cast<int>(spanEnd - pos_);
    if (length > 1 && InSet(c_.sentenceEnds, pos_[length - 1])) --length;
    return Token(pos_, length, nullptr, 0, 0);
}

int Walk::WholeTokenHere(WholeTokenKind* kind) const {
    // A field a program fills in ends where its name or conversion does; it
    // opens after any mark ("%CURRENT/%TOTAL", "“$(DOC)”"), not inside a word.
    const bool afterMark = pos_ == start_ || !(plat::IsCharAlpha1256(U(pos_[-1])) || IsDigitChar(U(pos_[-1])));
    if (const int field = afterMark ? PlaceholderLength(pos_) : 0; field > 0) {
        if (kind) *kind = WholeTokenKind::kPlaceholder;
        return field;
    }
    if (const int code = afterMark ? CodeNameLength(pos_) : 0; code > 0) {
        if (kind) *kind = WholeTokenKind::kCodeName;
        return code;
    }
    // Only where a token begins: "and/or" holds no path "/or".
    if (pos_ > start_ && pos_[-1] != ' ' && !std::strchr("([{<\"']}", pos_[-1])) return 0;
    const char* end = pos_;
    while (*end != '\0' && *end != ' ' && end - pos_ <= kWholeTokenMax) ++end;
    return end - pos_ > kWholeTokenMax ? 0 : WholeTokenLength(pos_, end, kind);
}

Walk::Step Walk::Token(char* start, int length, char* after, int escaped, int verbatim, bool asWritten) {
    const bool digitFirst = IsDigitChar(U(start[0]));
    bool accepted;
    if (gapKind_ == 0 || gapKind_ == '3') {
        accepted = true;
    } else if (IsGapNumberKind(gapKind_)) {
        accepted = digitFirst && gapHead_ == nullptr;
    } else if (gapKind_ == 'I') {
        accepted =
            GapClassTest(c_, nullptr, nullptr, expected_, gapHead_) && digitFirst && gapHead_ == nullptr;
    } else if (gapKind_ == 'a') {
        accepted = digitFirst || start[0] == '$' || start[0] == '%' || U(start[0]) == 0xA3;
    } else {
        accepted = false;
    }
    if (!accepted) {
        if (start[0] != ',') {
            if ((gapKind_ == '1' || gapKind_ == '2') && gapHead_ != nullptr) {
                if (cutChar_ == ',') *remaining_ += cutAt_ + 1 == pos_ ? 1 : 2;
            } else {
                *remaining_ = savedRemaining_;
            }
        }
        if (gapKind_ != 3) return Step::EndWalk;
    }
    const int record = st_.current;
    st_.current = MakeSymbolToken(c_, start, &length, record, escaped, verbatim);
    // Written as it stands: neither spelt out nor transliterated like escaped text.
    if (asWritten && st_.current != record) c_.words[record].flags3 = WF3_AS_WRITTEN;
    *remaining_ -= length;
    if (IsGapNumberKind(gapKind_) && digitFirst) {
        gapHead_ = c_.builtInCodes.codeDigitToken;
        if (gapKind_ == '1') c_.words[record].flags |= WF_NOUN_GROUP;
    }
    pos_ = after != nullptr ? after : start + length;
    if (LimitReached() && !AnalyseAndRestart(kAnalyseRecordLimit)) return Step::Fail;
    return Step::Next;
}

}  // namespace engine::sentence_walk

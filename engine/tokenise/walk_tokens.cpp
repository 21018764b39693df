#include "tokenise/sentence_walk.h"

namespace engine::sentence_walk {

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
    // S2: digits ahead.
    char* spanEnd = nullptr;
    char* digit = std::strpbrk(pos_, c_.digitSet);
    if (digit != nullptr && !(*digit == ' ' && !(digit[1] >= '1' && digit[1] <= '8'))) {
        const unsigned char first = U(*pos_);
        if (plat::IsCharAlpha1256(first) && first >= 'A' && first != 0x9C) {
            char* p = pos_ + 1;
            while (*p != '\0') {
                const unsigned char q = U(*p);
                if (q >= 'A' || q == '\'') {
                    ++p;
                } else if (q == '-' && U(p[-1]) >= 'A' && U(p[1]) >= 'A') {
                    ++p;
                } else {
                    break;
                }
            }
            if (*p != '\0') {
                cutAt_ = p;
                cutChar_ = *p;
                *p = ' ';
            }
        } else {
            char* p = pos_;
            while (*p != '\0' && U(*p) < 'A' && *p != ' ') ++p;
            spanEnd = p;
        }
    }
    // S4: a run of delimiters.
    if (spanEnd == nullptr || spanEnd == pos_) {
        spanEnd = pos_;
        while (InSet(c_.delimiterSet, *spanEnd)) ++spanEnd;
    }
    if (spanEnd == pos_) return Word();
    int length = static_cast<int>(spanEnd - pos_);
    if (length > 1 && InSet(c_.sentenceEnds, pos_[length - 1])) --length;
    return Token(pos_, length, nullptr, 0, 0);
}

int Walk::WholeTokenHere(WholeTokenKind* kind) const {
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

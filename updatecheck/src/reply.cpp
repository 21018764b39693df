#include "reply.h"

namespace vlu {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// C atoi over `text`: leading blanks, an optional sign, then digits. The
// texts read here are at most 15 characters, so a long long cannot overflow.
long long LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

// A digit of a group: '*' to '?' count as their low four bits (so '0' to '9'
// are themselves), 'A' to 'F' and 'a' to 'f' as 10 to 15; -1 ends the number.
int GroupDigit(char c) {
    if (c >= 0x2A && c <= 0x3F) return c & 0x0F;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

constexpr std::size_t kLengthWindow = 15;
constexpr std::size_t kCodeWindow = 15;

}  // namespace

bool PieceCutter::Feed(std::string_view bytes) {
    if (stopped_) return false;
    fed_ += static_cast<long long>(bytes.size());
    for (char c : bytes) {
        if (c == '\r') continue;
        piece_.push_back(c);
        if (c == '\n' || piece_.size() == kPieceChars) {
            stopped_ = !sink_(piece_);
            piece_.clear();
            if (stopped_) return false;
        }
    }
    return true;
}

bool PieceCutter::Finish() {
    if (stopped_) return false;
    if (piece_.empty()) return true;
    stopped_ = !sink_(piece_);
    piece_.clear();
    return !stopped_;
}

std::string_view StoredPart(std::string_view piece) {
    return piece.substr(0, piece.find('\0'));
}

std::optional<long long> AnnouncedLength(std::string_view firstPiece) {
    std::string_view text = StoredPart(firstPiece);
    if (text.find('%') == std::string_view::npos) return std::nullopt;
    return LeadingNumber(text.substr(0, kLengthWindow));
}

int CodeReplyValue(std::string_view text) {
    long long value = LeadingNumber(StoredPart(text).substr(0, kCodeWindow));
    return static_cast<int>(value);
}

DecodeStatus DecodeGroups(std::string_view text, std::string& out) {
    out.clear();
    std::size_t pos = text.find('%');
    if (pos == std::string_view::npos) return DecodeStatus::NoGroups;
    // Past the end reads as NUL, which is neither '%' nor a digit.
    auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    while (at(pos) == '%') {
        // One digit when a '%' follows it, else two.
        std::size_t digits = at(pos + 2) == '%' ? 1 : 2;
        unsigned value = 0;
        for (std::size_t k = 1; k <= digits; ++k) {
            int d = GroupDigit(at(pos + k));
            if (d < 0) break;
            value = value * 16 + static_cast<unsigned>(d);
        }
        out.push_back(static_cast<char>(value & 0xFF));
        pos += 1 + digits;
    }
    bool whole = pos >= text.size() || (pos + 1 == text.size() && text[pos] == '\n');
    return whole ? DecodeStatus::Whole : DecodeStatus::Incomplete;
}

}  // namespace vlu

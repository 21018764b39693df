// The update reply as the server sends it and as it is stored: the body cut
// into text-line pieces, the announced length L, code replies and the
// "%hex" groups of a file reply.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vlu {

// A piece holds at most this many characters; it also ends after a line feed.
inline constexpr std::size_t kPieceChars = 1022;
// What each piece adds to the "done" count reported to the caller.
inline constexpr long long kPieceStep = 1023;
// The largest length a reply may announce.
inline constexpr long long kMaxAnnounced = 64LL * 1024 * 1024;
// How far a stored reply may run past its announced length.
inline constexpr long long kReadSlack = 100;
// Stored replies shorter than this are code replies; from here on file replies.
inline constexpr std::size_t kCodeReplyBelow = 4;
inline constexpr std::size_t kFileReplyFrom = 1000;

// Cuts a body, fed in arbitrary chunks, into the pieces a text-line read of
// kPieceChars characters gives; carriage returns are dropped.
class PieceCutter {
public:
    // Receives each piece; returns false to stop.
    using Sink = std::function<bool(std::string_view piece)>;

    explicit PieceCutter(Sink sink) : sink_(std::move(sink)) {}
    // False once the sink has stopped.
    bool Feed(std::string_view bytes);
    // Hands on the last piece, which ends without a line feed; false when the sink stops.
    bool Finish();
    // The bytes of the body fed so far, carriage returns included.
    long long Fed() const { return fed_; }

private:
    Sink sink_;
    std::string piece_;
    long long fed_ = 0;
    bool stopped_ = false;
};

// The text of a piece as it is stored: up to its first NUL.
std::string_view StoredPart(std::string_view piece);

// The length announced by the first piece: nullopt when the piece holds no '%';
// otherwise the decimal number at its start (leading blanks, optional sign,
// digits, at most the first 15 characters looked at), 0 when there is none.
std::optional<long long> AnnouncedLength(std::string_view firstPiece);

// The value of a code reply, read like C atoi (0 when it is not a number).
int CodeReplyValue(std::string_view text);

enum class DecodeStatus {
    Whole,       // every group up to the end of the text (a final line feed aside) was decoded
    NoGroups,    // the text holds no '%'
    Incomplete,  // decoding stopped before the end of the text
};

// Decodes the "%hex" groups from the first '%' of `text` into `out`.
DecodeStatus DecodeGroups(std::string_view text, std::string& out);

}  // namespace vlu

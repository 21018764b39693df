// The raw reply on its way into the temporary file.
#pragma once
#include <chrono>
#include <cstdio>
#include <string_view>

#include "vynliveupdate.h"

namespace vlu {

// Takes the announced length from the first piece, reports each piece to the
// caller before storing it, and stops on a cancel, on a length no reply may
// announce, on a reply that runs past what it announced, or on a write error.
// A reply that announces nothing has only its first 100 bytes stored. While
// no piece arrives the caller is asked again at least once a second, so that
// a cancel never waits for a slow server.
class ReplyStore {
public:
    using Clock = std::chrono::steady_clock;
    // The longest the caller goes unasked while the transfer ticks.
    static constexpr Clock::duration kAskAgainAfter = std::chrono::milliseconds(500);

    ReplyStore(std::FILE* file, UpdateProgressCallback progress)
        : file_(file), progress_(progress), lastAsked_(Clock::now()) {}

    // The sink of the PieceCutter: false stops the transfer.
    bool OnPiece(std::string_view piece);
    // The transfer's tick: the caller is asked again, with the count it last
    // saw, once kAskAgainAfter has passed since it was last asked; false stops.
    bool OnTick();

    bool Cancelled() const { return cancelled_; }
    bool WriteFailed() const { return writeFailed_; }
    // L: 0 until (and unless) the first piece announces it.
    long long Announced() const { return announced_; }
    long long Stored() const { return stored_; }

private:
    // Reports the pieces so far; false (and Cancelled) when the caller cancels.
    bool Ask();

    std::FILE* file_;
    UpdateProgressCallback progress_;
    Clock::time_point lastAsked_;
    long long pieces_ = 0;
    long long announced_ = 0;
    bool hasAnnounced_ = false;
    long long stored_ = 0;
    bool cancelled_ = false;
    bool writeFailed_ = false;
};

}  // namespace vlu

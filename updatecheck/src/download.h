// One update request over libcurl.
#pragma once
#include <functional>
#include <string>

#include "reply.h"

namespace vlu {

// Redirects (301, 302 and 303) followed in a row before the request fails.
inline constexpr int kMaxRedirects = 10;

// The slowest transfer that is still going: bytes a second, on average.
inline constexpr long kLowSpeedBytes = 4096;

struct TransferLimits {
    long connectSeconds = 30;
    // A transfer that moves fewer than lowSpeedBytes a second for this long has failed.
    long lowSpeedBytes = kLowSpeedBytes;
    long stallSeconds = 60;
    // The whole check, redirects included: long enough for the largest reply
    // the check accepts at the lowest speed, so that only a server slower than
    // that, or one that never ends its reply, reaches it.
    long totalSeconds = 60 + (kMaxAnnounced + kReadSlack) / kLowSpeedBytes;
};

// Called at least once a second while a transfer runs, also while nothing
// arrives; false stops the transfer.
using TransferTick = std::function<bool()>;

// Sends a GET for `request` and hands the body of the final reply to `cutter`,
// including the last piece. True only when that reply has status 200, arrived
// whole, and neither the cutter nor the tick stopped it. No other body reaches
// the cutter.
bool DownloadReply(const std::string& request, PieceCutter& cutter, const TransferLimits& limits = {},
                   const TransferTick& tick = {});

}  // namespace vlu

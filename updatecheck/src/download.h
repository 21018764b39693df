// One update request over libcurl.
#pragma once
#include <string>

#include "reply.h"

namespace vlu {

// Redirects (301, 302 and 303) followed in a row before the request fails.
inline constexpr int kMaxRedirects = 10;

struct TransferLimits {
    long connectSeconds = 30;
    // A transfer that moves less than a byte a second for this long has failed.
    long stallSeconds = 60;
};

// Sends a GET for `request` and hands the body of the final reply to `cutter`,
// including the last piece. True only when that reply has status 200, arrived
// whole, and the cutter never stopped. No other body reaches the cutter.
bool DownloadReply(const std::string& request, PieceCutter& cutter, const TransferLimits& limits = {});

}  // namespace vlu

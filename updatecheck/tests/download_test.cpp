// The transfer's own limits, shortened, against servers that stop sending or
// send too slowly, and the tick that lets the caller stop a transfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "download.h"
#include "loopback_server.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Headers and half of the announced body.
std::string HalfReply(std::size_t body) {
    std::string reply = HttpReply(200, std::string(body, 'x'));
    reply.resize(reply.size() - body / 2);
    return reply;
}

TEST(DownloadReply, AServerThatStopsSendingFailsWithinTheStallLimit) {
    LoopbackServer server;
    server.ServeThenStall("/stalls", HalfReply(2000));
    vlu::PieceCutter cutter([](std::string_view) { return true; });
    const auto start = Clock::now();
    EXPECT_FALSE(vlu::DownloadReply(server.Url("/stalls"), cutter, {.connectSeconds = 2, .stallSeconds = 1}));
    // Far below the minute the program allows: the shortened limit ended it.
    EXPECT_LT(SecondsSince(start), 30);
}

TEST(DownloadReply, SlowServersAreStoppedByTheLowSpeedAndTheOverallBound) {
    struct Case {
        const char* name;
        std::size_t bytes;  // sent every 50 ms
        vlu::TransferLimits limits;
    };
    const Case cases[] = {
        // 20 bytes a second, below the low speed of 100: stopped after the stall time.
        {"a byte at a time", 1, {.connectSeconds = 2, .lowSpeedBytes = 100, .stallSeconds = 1, .totalSeconds = 60}},
        // 4,000 bytes a second, fast enough, but the reply never ends: the overall bound.
        {"fast enough, never done", 200, {.connectSeconds = 2, .lowSpeedBytes = 100, .stallSeconds = 1, .totalSeconds = 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        std::string lines;
        while (lines.size() < (1 << 20)) lines += "a line\n";
        server.ServeDripping("/drips", HttpReply(200, lines), c.bytes, 50);
        std::size_t received = 0;
        const auto start = Clock::now();
        vlu::PieceCutter cutter([&](std::string_view piece) {
            received += piece.size();
            return SecondsSince(start) < 12;  // a transfer without its bounds ends here, too late
        });
        EXPECT_FALSE(vlu::DownloadReply(server.Url("/drips"), cutter, c.limits));
        EXPECT_LT(SecondsSince(start), 10);
        EXPECT_GT(received, 0u) << "the reply had begun to arrive";
    }
}

TEST(DownloadReply, TheTickComesAtLeastOnceASecondAndStopsTheTransfer) {
    LoopbackServer server;
    server.ServeThenStall("/stalls", HalfReply(2000));
    vlu::PieceCutter cutter([](std::string_view) { return true; });
    std::vector<double> ticks;
    const auto start = Clock::now();
    // The stall limit is far off: only the tick can end this transfer soon.
    const vlu::TransferTick tick = [&] {
        ticks.push_back(SecondsSince(start));
        return ticks.back() < 3;
    };
    EXPECT_FALSE(vlu::DownloadReply(server.Url("/stalls"), cutter, {.connectSeconds = 2, .stallSeconds = 12}, tick));
    EXPECT_LT(SecondsSince(start), 10);
    ASSERT_FALSE(ticks.empty());
    double gap = ticks.front();
    for (std::size_t i = 1; i < ticks.size(); ++i) gap = std::max(gap, ticks[i] - ticks[i - 1]);
    // libcurl comes back about once a second while nothing arrives; a loaded machine may be late.
    EXPECT_LE(gap, 1.5) << "far more than a second without a tick";
}

}  // namespace

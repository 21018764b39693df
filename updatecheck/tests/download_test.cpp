// The transfer's own limits, shortened, against a server that stops sending.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "download.h"
#include "loopback_server.h"

namespace {

TEST(DownloadReply, AServerThatStopsSendingFailsWithinTheStallLimit) {
    LoopbackServer server;
    // Headers and half of the announced body, then silence.
    std::string reply = HttpReply(200, std::string(2000, 'x'));
    reply.resize(reply.size() - 1000);
    server.ServeThenStall("/stalls", reply);

    vlu::PieceCutter cutter([](std::string_view) { return true; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(vlu::DownloadReply(server.Url("/stalls"), cutter, {.connectSeconds = 2, .stallSeconds = 1}));
    const auto waited = std::chrono::steady_clock::now() - start;
    // Far below the minute the program allows: the shortened limit ended it.
    EXPECT_LT(waited, std::chrono::seconds(30));
}

}  // namespace

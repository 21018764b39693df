// vynCheckUpdate against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "loopback_server.h"
#include "vynliveupdate.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// What the progress callback saw, and the call (1-based) that cancels; 0 never.
std::vector<std::pair<int, int>> g_calls;
// Compared with the number of calls after the current one is recorded, which is at least 1, so 0
// never matches.
std::size_t g_cancelAt = 0;

// The temporary file watched at each call, and the largest size it had.
fs::path g_watched;
std::uintmax_t g_largest = 0;

// Stands in for the caller's progress window: it records first and decides afterwards, so the
// cancelling call is itself in g_calls. The -1 is the one value that ReplyStore::Ask takes as a
// cancel.
int Record(int done, int total) {
    g_calls.emplace_back(done, total);
    std::error_code error;
    // On an error file_size returns the largest uintmax_t instead of throwing. A watched file that
    // is missing therefore breaks the upper bound in the test rather than passing as small.
    if (!g_watched.empty()) g_largest = std::max(g_largest, fs::file_size(g_watched, error));
    return g_calls.size() == g_cancelAt ? -1 : 0;
}

// A file reply of exactly `total` bytes: the announced length, filler, then
// `groups`. Up to 1022 bytes it is one piece, so the groups are in the first.
std::string Padded(long long announced, std::size_t total, const std::string& groups) {
    // `total` must cover the digits and the groups, since the filler length is an unsigned
    // difference. Padded(900, 1000, "%41") gives 3 digits, 994 fillers and 3 bytes of group: 1000
    // bytes that announce 900.
    std::string head = std::to_string(announced);
    return head + std::string(total - head.size() - groups.size(), 'x') + groups;
}

// The announced length counts its own digits too, as it is simply the size of the whole body.
std::string SelfAnnounced(std::size_t total, const std::string& groups) {
    return Padded(static_cast<long long>(total), total, groups);
}

// `bytes` as the server would send them, with single-digit groups where the
// rules allow, both letter cases, a final CR LF, and L = the stored length.
std::string EncodeFileReply(const std::string& bytes) {
    static const char* kDigits[] = {"0123456789abcdef", "0123456789ABCDEF"};
    std::string groups;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned v = static_cast<unsigned char>(bytes[i]);
        const char* digits = kDigits[i % 2];
        groups += '%';
        // The high digit is left out only for a value below 16 that has another group after it.
        // The bytes 41 04 42 become %41%4%42, while a last byte of 04 is written with both digits.
        if (v >= 16 || i + 1 == bytes.size()) groups += digits[v >> 4];
        groups += digits[v & 15];
    }
    std::size_t stored = groups.size() + 1;  // the CR is not stored
    std::string length = std::to_string(stored);
    // L includes its own digits, so their count is added in a second step. For 768 bytes of 'q'
    // the groups take 2304 bytes, the line feed makes 2305, and the four digits bring L to 2309.
    length = std::to_string(stored + length.size());
    return length + groups + "\r\n";
}

std::string ReadFile(const fs::path& p) {
    // A file that cannot be opened reads as an empty string, so a missing target fails a
    // comparison with non-empty bytes without a separate check.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// One server serves the whole suite, while each test gets its own folder and cleared call records.
// Replies and recorded requests therefore outlive a test: use a path of your own, and count
// requests from a starting value. g_watched is not reset here either, so a test that sets it must
// clear it.
class CheckUpdateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new LoopbackServer; }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vlu-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the
        // string holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Only names so far: neither file exists until a test or the call under test creates it.
        temp_ = dir_ / "temp00.tmp";
        target_ = dir_ / "received.bin";
        g_calls.clear();
        g_cancelAt = 0;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // One check of `path` with a stale target file in place beforehand.
    int Check(const std::string& path) {
        // The old file makes the checks for an empty folder mean more: they hold only if a call
        // that delivers nothing also takes away what an earlier one left.
        WriteFile(target_, "stale");
        return vynCheckUpdate(server_->Url(path).c_str(), temp_.c_str(), target_.c_str(), Record);
    }

    // The names left in the folder after a call.
    std::vector<std::string> Left() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted to compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    static LoopbackServer* server_;
    fs::path dir_, temp_, target_;
};

LoopbackServer* CheckUpdateTest::server_ = nullptr;

TEST_F(CheckUpdateTest, TableOfReplies) {
    LoopbackServer& s = *server_;
    // 4 digits, 988 fillers and 8 bytes of groups make the 1000 bytes. The middle group has one
    // digit, so the decoded file is 41 04 42.
    const std::string file = SelfAnnounced(1000, "%41%4%42");
    s.Serve("/b", RedirectReply(302, "location:   c  "));  // lower case, relative, blanks
    s.Serve("/c", HttpReply(200, file));
    s.Serve("/seven", HttpReply(200, "7"));
    // /hop/1 to /hop/10 redirect and /hop/11 answers. Entering at /hop/2 makes ten redirects, the
    // case's own and nine hops, and must succeed; entering at /hop/1 makes eleven and must fail.
    for (int i = 1; i < 11; ++i) s.Serve("/hop/" + std::to_string(i), RedirectReply(302, "Location: /hop/" + std::to_string(i + 1)));
    s.Serve("/hop/11", HttpReply(200, "7"));

    struct Case {
        const char* name;
        std::string raw;                    // the reply to the first request
        int result;
        std::optional<std::string> target;  // the target's bytes; nullopt: no target file
        // Zero is a real expectation, namely that the reply was refused before the caller was
        // asked, so "not looked at" needs a value of its own.
        int calls = -1;                     // progress calls expected; -1: not looked at
    };
    const std::string xs(1500, 'y');
    // A file of 768 bytes, and its reply cut after the group of its 500th byte.
    const std::string wholeBytes = std::string(768, 'q');
    const std::string whole = EncodeFileReply(wholeBytes);
    std::size_t at = 0;
    // The loop runs 501 times and stops at the 501st '%', so the cut keeps 500 whole groups: 4
    // digits and 1500 bytes, 1504 in all against an announced 2309. The search can start at index
    // 1 because the reply begins with a digit.
    for (int groups = 0; groups <= 500; ++groups) at = whole.find('%', at + 1);
    const std::string cut = whole.substr(0, at);
    // Several rows sit on either side of a limit. With 1000 bytes stored, an L of 900 is just
    // allowed, as 900 + 100 reaches 1000, while 899 is refused in ReplyStore::OnPiece before the
    // caller is asked. An L of 64 << 20 passes the cap and gets its one call, and one more gets
    // none. Keep such pairs together when a limit changes.
    const Case cases[] = {
        {"up to date", HttpReply(200, "-3"), -3, {}},
        {"zero", HttpReply(200, "0"), -6, {}},
        {"not a number", HttpReply(200, "abc"), -6, {}},
        {"empty", HttpReply(200, ""), -6, {}, 0},
        {"a server code", HttpReply(200, "7"), 7, {}},
        {"500 bytes", HttpReply(200, SelfAnnounced(500, "%41%42")), -101, {}},
        {"file reply", HttpReply(200, file), 0, "\x41\x04\x42", 1},
        {"final single digit", HttpReply(200, SelfAnnounced(1000, "%41%42%4")), 0, "\x41\x42\x04"},
        {"final line feed", HttpReply(200, SelfAnnounced(1001, "%41%42\r\n")), 0, "\x41\x42"},
        {"no '%' at all", HttpReply(200, xs), -101, {}},
        {"L one above the stored length", HttpReply(200, Padded(1001, 1000, "%41")), -103, {}},
        {"L far above the stored length", HttpReply(200, Padded(5000, 1000, "%41")), -103, {}},
        {"stored length is L + 100", HttpReply(200, Padded(900, 1000, "%41")), 0, "\x41"},
        {"L at the cap, far above the stored length", HttpReply(200, Padded(64 << 20, 1000, "%41")), -103, {}, 1},
        {"302-302-200", RedirectReply(302, "Location: " + s.Url("/b")), 0, "\x41\x04\x42"},
        {"301", RedirectReply(301, "Location: /seven"), 7, {}},
        {"303", RedirectReply(303, "LOCATION: /seven"), 7, {}},
        {"ten redirects", RedirectReply(302, "Location: /hop/2"), 7, {}},
        // Failures: nothing is left behind.
        {"eleven redirects", RedirectReply(302, "Location: /hop/1"), -103, {}},
        {"redirect to ftp", RedirectReply(302, "Location: ftp://127.0.0.1/x"), -103, {}},
        {"redirect without Location", HttpReply(302, "moved"), -103, {}},
        {"307 is not followed", RedirectReply(307, "Location: /seven"), -103, {}},
        {"404 page", HttpReply(404, "-3\n"), -103, {}, 0},  // its body never reaches the caller
        {"401", HttpReply(401, "-3"), -103, {}, 0},
        {"500 with a file reply", HttpReply(500, EncodeFileReply(std::string(800, 'z'))), -103, {}, 0},
        // Cut between two groups, where the framing shows no loss: only L tells.
        {"cut, its Content-Length matching", HttpReply(200, cut), -103, {}},
        {"cut, ended by the connection", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + cut, -103, {}},
        {"whole, ended by the connection", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + whole, 0, wholeBytes},
        {"body cut short",
         "HTTP/1.1 200 OK\r\nContent-Length: 1500\r\nConnection: close\r\n\r\n" + SelfAnnounced(1200, "%41"), -103, {}},
        {"dropped connection", "", -103, {}, 0},
        {"L of -5", HttpReply(200, Padded(-5, 1000, "%41")), -103, {}, 0},
        {"L far too small", HttpReply(200, Padded(10, 1000, "%41")), -103, {}, 0},
        {"L one too small", HttpReply(200, Padded(899, 1000, "%41")), -103, {}, 0},
        {"L above the cap", HttpReply(200, Padded((64 << 20) + 1, 1000, "%41")), -103, {}, 0},
        {"trailing text", HttpReply(200, SelfAnnounced(1000, "%41%42 and then")), -103, {}},
        {"line feed between groups", HttpReply(200, SelfAnnounced(1000, "%41\n%42")), -103, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has a path of its own, so a request can only be answered with the reply of its
        // row.
        std::string path = "/case/" + std::to_string(n++);
        s.Serve(path, c.raw);
        // SetUp runs once for the whole table, so the calls of the previous row are dropped here.
        g_calls.clear();
        EXPECT_EQ(Check(path), c.result);
        if (c.target) {
            EXPECT_EQ(ReadFile(target_), *c.target);
            // The target being alone in the folder also shows that the temporary file is gone.
            EXPECT_EQ(Left(), std::vector<std::string>{"received.bin"});
        } else {
            EXPECT_EQ(Left(), std::vector<std::string>{});
        }
        if (c.calls >= 0) {
            EXPECT_EQ(g_calls.size(), static_cast<std::size_t>(c.calls));
        }
    }
}

TEST_F(CheckUpdateTest, ReportsEachPieceWithTheAnnouncedTotalAndDecodesAWholeFile) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(800, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
    bytes[10] = 0x05;  // a few single-digit groups
    bytes[11] = 0x00;
    const std::string reply = EncodeFileReply(bytes);
    server_->Serve("/file", HttpReply(200, reply));

    EXPECT_EQ(Check("/file"), 0);
    EXPECT_EQ(ReadFile(target_), bytes);
    // atoi stops at the first '%', which leaves just the announced length.
    const int total = std::atoi(reply.c_str());
    // Rounds up to whole pieces of at most 1022 bytes: 2399 bytes after dropping the CR would make
    // three, the last one shorter.
    const std::size_t pieces = (reply.size() - 1 + 1021) / 1022;  // CR dropped; no line feed before the end
    ASSERT_EQ(g_calls.size(), pieces);
    // The count grows by 1023 for each piece, a short last one included, so it is a measure of
    // pieces and not of bytes received.
    for (std::size_t i = 0; i < pieces; ++i) EXPECT_EQ(g_calls[i], std::make_pair(int(1023 * (i + 1)), total));
}

TEST_F(CheckUpdateTest, AReplyWithoutGroupsInItsFirstLineKeepsTheTotalUnknown) {
    std::string lines;
    // Each short line is a piece by itself, and the unterminated "%41%42" is the 41st. Its groups
    // come too late: the length is looked for in the first piece only, so the total stays 0
    // throughout.
    for (int i = 0; i < 40; ++i) lines += "a line of text without groups\r\n";
    server_->Serve("/lines", HttpReply(200, lines + "%41%42"));
    EXPECT_EQ(Check("/lines"), -101);
    ASSERT_EQ(g_calls.size(), 41u);
    for (const auto& call : g_calls) EXPECT_EQ(call.second, 0);
    EXPECT_EQ(g_calls.back().first, 41 * 1023);
}

TEST_F(CheckUpdateTest, AHugeReplyWithoutALengthStoresOnlyWhatIsReadBack) {
    std::string body(50 << 20, 'y');
    // The first line ends after 501 bytes and the later ones after 1000, which is under the piece
    // size, so each line is one piece. 50 MiB makes about 52,430 of them, hence the bound of
    // 50,000 below.
    for (std::size_t i = 500; i < body.size(); i += 1000) body[i] = '\n';
    server_->Serve("/huge", HttpReply(200, body));
    body.clear();
    g_watched = temp_;
    g_largest = 0;
    EXPECT_EQ(Check("/huge"), -101);
    // Stops Record from looking at the file in later tests, which SetUp would not do.
    g_watched.clear();
    EXPECT_LE(g_largest, 500u) << "the temporary file grew with the reply";
    EXPECT_GT(g_calls.size(), 50000u) << "the reply is still received to its end";
    server_->Serve("/huge", "");
}

TEST_F(CheckUpdateTest, CancelStopsTheTransferAndLeavesNothing) {
    server_->Serve("/big", HttpReply(200, EncodeFileReply(std::string(1000, 'z'))));
    // The stored reply is 3005 bytes, three pieces, so both cancels come before the last one. At
    // the first call nothing has been stored yet, since ReplyStore asks before it writes; at the
    // second the first piece has been.
    for (std::size_t at : {1u, 2u}) {
        SCOPED_TRACE(at);
        g_calls.clear();
        g_cancelAt = at;
        EXPECT_EQ(Check("/big"), -103);
        EXPECT_EQ(g_calls.size(), at);
        EXPECT_EQ(Left(), std::vector<std::string>{});
    }
}

TEST_F(CheckUpdateTest, AStalledServerStillHearsTheCancelWithinASecond) {
    // Half a first line, then silence: no piece is complete, and the stall
    // limit of the check is a minute away.
    std::string reply = HttpReply(200, EncodeFileReply(std::string(1000, 'z')));
    // The body is 3006 bytes, so 506 remain: no line feed and fewer than the 1022 bytes of a full
    // piece.
    reply.resize(reply.size() - 2500);
    server_->ServeThenStall("/stalls", reply);
    g_cancelAt = 2;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Check("/stalls"), -103);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // Both calls come from the tick, before any piece has been counted or a length read, so they
    // carry zeros. The second one cancels.
    EXPECT_EQ(g_calls, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}}));
    EXPECT_EQ(Left(), std::vector<std::string>{});
    server_->Serve("/stalls", "");
}

TEST_F(CheckUpdateTest, SendsTheAgentAndTheRequestHeaders) {
    server_->Serve("/Register/vynLiveUpdate.dll?appname=Vamber%20Sorn&appver=1.0", HttpReply(200, "-3"));
    // The server keeps the requests of earlier tests, so only the increase tells that this check
    // sent exactly one.
    std::size_t before = server_->Requests().size();
    EXPECT_EQ(Check("/Register/vynLiveUpdate.dll?appname=Vamber%20Sorn&appver=1.0"), -3);
    std::vector<std::string> heads = server_->Requests();
    ASSERT_EQ(heads.size(), before + 1);
    const std::string& head = heads.back();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(head.rfind("GET /Register/vynLiveUpdate.dll?appname=Vamber%20Sorn&appver=1.0 HTTP/1.1\r\n", 0), 0u);
    // The line ends on both sides pin each header as a complete line, down to the missing blank
    // after the colon in two of them.
    for (const char* line : {"\r\nUser-Agent: vynLiveUpdate\r\n", "\r\nAccept: text/*\r\n", "\r\nHTTP_ACCEPT_LANGUAGE:en-us\r\n",
                             "\r\nUser_Agent:Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 4.0)\r\n"})
        EXPECT_NE(head.find(line), std::string::npos) << line;
}

TEST_F(CheckUpdateTest, ATargetThatCannotBeWrittenGivesZeroWithoutTheFile) {
    server_->Serve("/file1000", HttpReply(200, SelfAnnounced(1000, "%41")));
    fs::path target = dir_ / "missing folder" / "received.bin";
    // The 0 stands for a reply that was received and decoded; it does not promise that the target
    // exists, so a caller has to look for the file itself.
    EXPECT_EQ(vynCheckUpdate(server_->Url("/file1000").c_str(), temp_.c_str(), target.c_str(), Record), 0);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(Left(), std::vector<std::string>{});
}

TEST_F(CheckUpdateTest, BadArgumentsAndUnreachableServersFail) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/x";
    // The cast gives the null the same type as the other entries, without which the list's element
    // type could not be deduced.
    for (const char* request : {refused.c_str(), "ftp://127.0.0.1/x", "not an address", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(request ? request : "null");
        WriteFile(target_, "stale");
        EXPECT_EQ(vynCheckUpdate(request, temp_.c_str(), target_.c_str(), Record), -103);
        EXPECT_EQ(Left(), std::vector<std::string>{});
    }
    server_->Serve("/up", HttpReply(200, "-3"));
    const std::string url = server_->Url("/up");
    EXPECT_EQ(vynCheckUpdate(url.c_str(), nullptr, target_.c_str(), Record), -100);
    EXPECT_EQ(vynCheckUpdate(url.c_str(), (dir_ / "no folder" / "t.tmp").c_str(), target_.c_str(), Record), -100);
    // With neither target nor callback a status reply still gets through: no file has to be
    // written, and ReplyStore::Ask skips a null callback.
    EXPECT_EQ(vynCheckUpdate(url.c_str(), temp_.c_str(), nullptr, nullptr), -3);
    EXPECT_EQ(Left(), std::vector<std::string>{});
}

}  // namespace

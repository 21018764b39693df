// The reply rules on their own: pieces, announced length, codes, groups, addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address.h"
#include "reply.h"

using namespace std::string_literals;
using vlu::DecodeStatus;

// A group is '%' and up to two digits. Status and bytes are checked together, since an Incomplete
// result still leaves what was decoded before the stray text: "%41\n%42" yields 'A' and stops at
// the inner line feed.
TEST(DecodeGroups, FollowsTheDigitRules) {
    struct Case {
        std::string text;
        DecodeStatus status;
        // Rows with NUL bytes need the s suffix: as a plain literal the last two bytes of the
        // "%fF%aB%0%00" row would be lost.
        std::string bytes;
    };
    // In the "%:?%*" row ':' is 0x3A and '?' is 0x3F, so their low four bits A and F make 0xAF;
    // '*' is 0x2A and gives 0x0A.
    const Case cases[] = {
        {"%41%4%42", DecodeStatus::Whole, "\x41\x04\x42"},
        {"%41%4", DecodeStatus::Whole, "\x41\x04"},             // a final single digit
        {"1000 filler %41%42\n", DecodeStatus::Whole, "\x41\x42"},  // from the first '%'; final line feed
        {"%4\n", DecodeStatus::Whole, "\x04"},
        {"%fF%aB%0%00", DecodeStatus::Whole, "\xff\xab\x00\x00"s},
        {"%:?%*", DecodeStatus::Whole, "\xaf\x0a"},             // '*' to '?' count by their low bits
        {"%4x%41", DecodeStatus::Whole, "\x04\x41"},            // a non-digit ends the number
        {"%41%42\n\n", DecodeStatus::Incomplete, "\x41\x42"},
        {"%41\n%42", DecodeStatus::Incomplete, "\x41"},
        {"%41%42 trailing", DecodeStatus::Incomplete, "\x41\x42"},
        {"no groups at all", DecodeStatus::NoGroups, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string out;
        EXPECT_EQ(vlu::DecodeGroups(c.text, out), c.status);
        EXPECT_EQ(out, c.bytes);
    }
}

// A piece without '%' gives no length at all (nullopt), while one with '%' but no leading number
// gives 0.
TEST(AnnouncedLength, ReadsTheLeadingNumberOfAPieceWithGroups) {
    EXPECT_EQ(vlu::AnnouncedLength("1234%41"), 1234);
    EXPECT_EQ(vlu::AnnouncedLength("  -5 %41"), -5);
    EXPECT_EQ(vlu::AnnouncedLength("+77%"), 77);
    EXPECT_EQ(vlu::AnnouncedLength("abc%41"), 0);
    // Sixteen nines go in and fifteen come out, a value too large for a 32-bit int.
    EXPECT_EQ(vlu::AnnouncedLength("9999999999999999%41"), 999999999999999);  // 15 characters looked at
    EXPECT_EQ(vlu::AnnouncedLength("1234 no groups\n"), std::nullopt);
    // The s suffix keeps the bytes after the NUL; without it the '%' would never reach the
    // function.
    EXPECT_EQ(vlu::AnnouncedLength("1234\0%41"s), std::nullopt);  // the piece counts up to its NUL
}

// Text without a number and empty text both give 0, so the result alone cannot tell them from a
// real 0.
TEST(CodeReplyValue, ReadsLikeAtoi) {
    EXPECT_EQ(vlu::CodeReplyValue("-3"), -3);
    EXPECT_EQ(vlu::CodeReplyValue("7"), 7);
    EXPECT_EQ(vlu::CodeReplyValue(" 12"), 12);
    EXPECT_EQ(vlu::CodeReplyValue("abc"), 0);
    EXPECT_EQ(vlu::CodeReplyValue(""), 0);
}

TEST(PieceCutter, CutsAfterLineFeedsAndAtTheMaximumAndDropsCarriageReturns) {
    const std::string longLine(vlu::kPieceChars + 5, 'a');
    const std::string body = "ab\r\ncd\r\n" + longLine + "\r\n" + "tail";
    // The cuts must not depend on how the body arrives. With chunks of seven the first ends on the
    // second '\r', and its '\n' comes with the next Feed.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{7}, body.size()}) {
        SCOPED_TRACE(chunk);
        std::vector<std::string> pieces;
        vlu::PieceCutter cutter([&](std::string_view p) {
            pieces.emplace_back(p);
            return true;
        });
        for (std::size_t i = 0; i < body.size(); i += chunk) ASSERT_TRUE(cutter.Feed(std::string_view(body).substr(i, chunk)));
        ASSERT_TRUE(cutter.Finish());
        const std::vector<std::string> expected = {"ab\n", "cd\n", std::string(vlu::kPieceChars, 'a'), "aaaaa\n", "tail"};
        EXPECT_EQ(pieces, expected);
    }
}

TEST(PieceCutter, StaysStoppedOnceTheSinkStops) {
    int calls = 0;
    // The sink accepts "a\n" and refuses "b\n", so neither "c\n" from the same Feed nor the later
    // calls may reach it.
    vlu::PieceCutter cutter([&](std::string_view) { return ++calls < 2; });
    EXPECT_FALSE(cutter.Feed("a\nb\nc\n"));
    EXPECT_FALSE(cutter.Feed("d\n"));
    EXPECT_FALSE(cutter.Finish());
    EXPECT_EQ(calls, 2);
}

TEST(HttpAddress, AcceptsHttpAndHttpsAndNeverStepsDownFromHttps) {
    auto plain = vlu::ParseHttpAddress("http://127.0.0.1:8080/Register/vynLiveUpdate.dll?appname=a%20b");
    auto secure = vlu::ParseHttpAddress("HTTPS://example.org/x");
    ASSERT_TRUE(plain && secure);
    EXPECT_FALSE(plain->secure);
    EXPECT_TRUE(secure->secure);
    for (const char* bad : {"ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/x", "", "http://"})
        EXPECT_FALSE(vlu::ParseHttpAddress(bad)) << bad;
    EXPECT_TRUE(vlu::RedirectAllowed(*plain, *plain));
    EXPECT_TRUE(vlu::RedirectAllowed(*plain, *secure));
    EXPECT_TRUE(vlu::RedirectAllowed(*secure, *secure));
    EXPECT_FALSE(vlu::RedirectAllowed(*secure, *plain));
}

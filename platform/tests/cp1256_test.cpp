/*
 * Checks the Windows-1256 conversions and character classes from two sides: glibc's iconv serves
 * as an independent reference for all 256 byte values, and hand-written cases cover what a round
 * trip alone can't show, such as characters without a byte, malformed input and letter case. Text
 * goes from bytes to UTF-16 or UTF-8 and back, so a mistake in one direction shows up in the
 * other. The tests share no state and can run in any order.
 */
#include "platform/cp1256.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <bit>

using namespace plat;

TEST(Cp1256, EveryByteRoundTripsThroughUtf16AndUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::u16string u16 = Cp1256ToUtf16(all);
    ASSERT_EQ(u16.size(), 256u);  // one character per byte
    std::string back;
    ASSERT_TRUE(Utf16ToCp1256(u16, back));
    EXPECT_EQ(back, all);
    // `back` still holds the 256 bytes of the UTF-16 trip, so this also proves that a conversion
    // replaces its output instead of appending to it.
    ASSERT_TRUE(Utf8ToCp1256(Cp1256ToUtf8(all), back));
    EXPECT_EQ(back, all);
}

// One byte through glibc iconv, the source of the generated table.
std::string IconvBytes(const char* to, unsigned char byte) {
    // iconv_open takes the target encoding first and the source second. An empty result stands for
    // a missing converter as well as for a failed conversion, and the test below relies on that to
    // skip itself.
    const iconv_t cd = iconv_open(to, "CP1256");
    if (cd == reinterpret_cast<iconv_t>(-1)) return "";
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* src = in;
    char* dst = out;
    std::size_t left = 1, room = sizeof out;
    // iconv moves `dst` past what it wrote, so `dst - out` is the length of the result: 1 for 'a'
    // in UTF-8, 2 in UTF-16.
    const std::size_t r = iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    return r == static_cast<std::size_t>(-1) ? "" : std::string(out, static_cast<std::size_t>(dst - out));
}

TEST(Cp1256, TheTableConvertsEveryByteAsIconvDoes) {
    if (IconvBytes("UTF-8", 'a') != "a") GTEST_SKIP() << "no CP1256 converter";
    // The byte order is named because plain "UTF-16" makes glibc put a byte order mark first, and
    // the two bytes are compared with a char16_t as it lies in memory.
    const char* utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
    std::string all;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const std::string one(1, static_cast<char>(byte));
        all += one;
        EXPECT_EQ(Cp1256ToUtf8(one), IconvBytes("UTF-8", byte)) << b;
        const std::u16string u16 = Cp1256ToUtf16(one);
        // This has to stop the test on failure, since the next checks read the first character and
        // its two bytes.
        ASSERT_EQ(u16.size(), 1u) << b;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(u16.data()), 2), IconvBytes(utf16, byte)) << b;
        // And back: the byte of each character is the byte it came from.
        EXPECT_EQ(Cp1256ByteOf(u16[0]), b) << b;
    }
    // Converting the whole string must equal the joined single conversions, so no byte's result
    // may depend on its neighbours or position.
    std::string joined;
    for (int b = 0; b < 256; ++b) joined += IconvBytes("UTF-8", static_cast<unsigned char>(b));
    EXPECT_EQ(Cp1256ToUtf8(all), joined);
    EXPECT_EQ(Cp1256ToUtf8(""), "");
}

TEST(Cp1256, CharactersTheCodePageLacksHaveNoByte) {
    // Several of these sit close to characters that do have a byte: U+20AB is one below the euro
    // sign, and U+06FF is the last of the Arabic block. The emoji needs more than 16 bits, so
    // cutting it to a char16_t would look up the wrong character.
    for (const char32_t c : {U'\u05D0', U'\u0700', U'\u06FF', U'\u2212', U'\u4E2D', U'\U0001F600', U'\uFFFD',
                             U'\u0100', U'\u20AB'})
        EXPECT_EQ(Cp1256ByteOf(c), -1) << static_cast<unsigned>(c);
    EXPECT_EQ(Cp1256ByteOf(U'\u20AC'), 0x80);  // the euro sign, above the low table
    EXPECT_EQ(Cp1256ByteOf(U'\u2122'), 0x99);
    // Zero is a real answer here, which is why a missing byte is reported as -1.
    EXPECT_EQ(Cp1256ByteOf(0), 0);
}

TEST(Cp1256, VowelMarksAndShaddaMapToTheirUnicodeMarks) {
    const struct {
        unsigned char byte;
        char16_t mark;
        bool vowel;
    } cases[] = {{0xF0, u'\u064B', true},  {0xF1, u'\u064C', true}, {0xF2, u'\u064D', true},
                 {0xF3, u'\u064E', true},  {0xF5, u'\u064F', true}, {0xF6, u'\u0650', true},
                 {0xF8, u'\u0651', false}, {0xFA, u'\u0652', true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1256ToUtf16(std::string(1, static_cast<char>(c.byte))), std::u16string(1, c.mark))
            << int(c.byte);
        EXPECT_EQ(IsVowelMark1256(c.byte), c.vowel) << int(c.byte);
        EXPECT_TRUE(IsVowelMarkOrShadda1256(c.byte)) << int(c.byte);
        EXPECT_TRUE(IsCharAlpha1256(c.byte)) << int(c.byte);  // marks stay inside a word
    }
    // 0xF4, 0xF7 and 0xF9 lie between the marks, so a plain range test from 0xF0 to 0xFA would be
    // wrong.
    for (unsigned char other : {0xF4, 0xF7, 0xF9, 0xFB, 0xEF, 0xC7, 0x61}) {
        EXPECT_FALSE(IsVowelMark1256(other)) << int(other);
        EXPECT_FALSE(IsVowelMarkOrShadda1256(other)) << int(other);
    }
    EXPECT_EQ(Cp1256ToUtf8("\xE3\xF5\xCD\xF3\xE3\xF8\xF3\xCF\xF1"),
              "\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F\u064C");
}

TEST(Cp1256, TextItCannotHoldIsReportedWhere) {
    std::string out;
    // Starts at a value no case expects, so a call that fails without setting the position is
    // noticed.
    std::size_t bad = 99;
    EXPECT_FALSE(Utf8ToCp1256("ab\u05D0c", out, &bad));  // a Hebrew letter
    EXPECT_EQ(bad, 2u);
    EXPECT_FALSE(Utf16ToCp1256(u"abc\u4E2D", out, &bad));
    EXPECT_EQ(bad, 3u);
    // The position is where the broken sequence starts, not where the input ran out: 'x' is at 0
    // and the lone lead byte at 1.
    EXPECT_FALSE(Utf8ToCp1256("x\xC3", out, &bad));  // cut UTF-8 sequence
    EXPECT_EQ(bad, 1u);
    EXPECT_FALSE(Utf8ToCp1256("\xFF", out, &bad));
    EXPECT_EQ(bad, 0u);
    ASSERT_TRUE(Utf8ToCp1256("\u060C\u061B\u061F", out));
    EXPECT_EQ(out, "\xA1\xBA\xBF");
}

TEST(Cp1256, CharacterClasses) {
    // Case can't be derived from the mappings alone: 0xE9 is lower case yet maps to itself both
    // ways, just as the caseless 0xC7 does.
    const struct {
        unsigned char c;
        bool alpha, upper, lower;
        unsigned char toUpper, toLower;
    } cases[] = {
        {'A', true, true, false, 'A', 'a'},      {'z', true, false, true, 'Z', 'z'},
        {'5', false, false, false, '5', '5'},    {' ', false, false, false, ' ', ' '},
        {0xC7, true, false, false, 0xC7, 0xC7},  // alef: a letter without case
        {0x8C, true, true, false, 0x8C, 0x9C},   {0x9C, true, false, true, 0x8C, 0x9C},  // OE / oe
        {0xE9, true, false, true, 0xE9, 0xE9},    // e acute: its capital is not in the code page
        {0xBF, false, false, false, 0xBF, 0xBF},  // Arabic question mark
        {0xFE, false, false, false, 0xFE, 0xFE},  // right-to-left mark
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsCharAlpha1256(c.c), c.alpha) << int(c.c);
        EXPECT_EQ(IsCharUpper1256(c.c), c.upper) << int(c.c);
        EXPECT_EQ(IsCharLower1256(c.c), c.lower) << int(c.c);
        EXPECT_EQ(ToUpper1256(c.c), c.toUpper) << int(c.c);
        EXPECT_EQ(ToLower1256(c.c), c.toLower) << int(c.c);
    }
}

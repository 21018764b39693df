/*
 * Checks the readers and writers of compact numbers: hexadecimal digits, the feature and
 * sense-list references packed behind a width code, and the homograph count. The decoding test
 * feeds hand-built bytes to the readers and so pins the layout. The encoding test sends offsets
 * through EncodeReferences and back through the same readers, then tries values the encoder must
 * refuse.
 */
#include "common/code_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Code bytes from position 6 on, after a class '1' head "100010".
std::string Code(std::initializer_list<int> tail, char cls = '1') {
    // The head fills positions 0 to 5, so the first tail byte is the width code at position 6.
    std::string code = {cls, '0', '0', '0', '1', '0'};
    for (int b : tail) code.push_back(char(b));
    return code;
}

TEST(HexDigits, ReadersTakeUpperCaseOnlyAndApplyTheLimit) {
    EXPECT_EQ(HexDigitValue('0'), 0);
    EXPECT_EQ(HexDigitValue('9'), 9);
    EXPECT_EQ(HexDigitValue('A'), 10);
    EXPECT_EQ(HexDigitValue('F'), 15);
    EXPECT_EQ(HexDigitValue('a'), -1);
    EXPECT_EQ(HexDigitValue('G'), -1);
    EXPECT_EQ(HexByteValue("1A", 99), 26);
    EXPECT_EQ(HexByteValue("G1", 99), -1);
    // The limit itself is allowed: F9 is 249 and passes, FA is 250 and gives -1.
    EXPECT_EQ(HexByteValue("F9", 249), 249);
    EXPECT_EQ(HexByteValue("FA", 249), -1);
    EXPECT_EQ(HexByteValue("1", 255), -1);  // the terminator is no digit
    EXPECT_EQ(HexShortValue("00FF", 256), 255);
    EXPECT_EQ(HexShortValue("0101", 256), -1);
    EXPECT_EQ(HexShortValue("01", 256), -1);
}

TEST(ReferenceWidths, FeatureAndSenseListReferencesDecodeByTheWidthCode) {
    struct Case {
        const char* name;
        std::string code;
        int32_t feature;
        // -1 stands for no sense list, since 0 is a real offset.
        int32_t senses;
    };
    // Offsets are stored low byte first, and some width codes leave out zero bytes. Width 2 reads
    // 0x05, 0x01 as 5 + 256 = 261; width 23 reads 0x12 as 0x12 * 256 = 4608 and 0x04 as 4 * 256 =
    // 1024.
    const Case cases[] = {
        {"built-in code", "16000000", 0, -1},
        {"width 2, sense list from position 9", Code({2, 0x05, 0x01, 0x07}), 261, 7},
        {"width 23: both zero-byte patterns", Code({23, 0x12, 0x04}), 4608, 1024},
        {"width 41: middle byte left out", Code({41, 0x09, 0x07, 0x02}), 9, 7 + 2 * 65536},
        {"width 11: two low bytes left out", Code({11, 0x09, 0x03}), 9, 3 * 65536},
        {"width 31: low byte left out", Code({31, 0x09, 0x01, 0x02}), 9, 256 + 2 * 65536},
        {"width '3' with three offset bytes", Code({'3', 0x02, 0x01, 0x02, 0x03}), 512, 1 + 512 + 3 * 65536},
        {"width '1'", Code({'1', 0x20, 0x05}), 0x20, 5},
        {"single '0' means offset 0", Code({1, 0x09, '0'}), 9, 0},
        {"no sense bytes", Code({1, 0x09}), 9, -1},
        {"width 2 cut after its first byte", Code({2, 0x05}), 5, -1},
        {"class '-' has no sense list", Code({1, 0x09, 0x07}, '-'), 9, -1},
        {"unknown width code", Code({5, 0x09, 0x07}), 0, -1},
        {"code shorter than the width position", "1000", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FeatureRefValue(c.code.c_str()), c.feature);
        EXPECT_EQ(DecodeSenseListRef(c.code.c_str()), c.senses);
    }
}

TEST(ReferenceWidths, EncodedReferencesDecodeToTheirOffsets) {
    struct Case {
        int32_t feature;
        int32_t senses;
        bool twoByte;
    };
    // 47 and 49 lie on either side of the refused 48, the byte '0'; the larger offsets have their
    // zeros in different bytes.
    const Case cases[] = {
        {5, -1, false},       {261, -1, false},       {4608, -1, false},      {5, 0, false},
        {5, 7, false},        {5, 47, false},         {5, 49, false},         {261, 0x010203, false},
        {300, 0x0100, false}, {300, 0x010000, false}, {300, 0x010100, false}, {300, 0x010001, false},
        {300, 0x0102, false}, {5, 0x0100, true},      {5, 0x030000, true},    {4608, 0x020300, true},
        {5, 0x020007, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.feature) + " " + std::to_string(c.senses) + (c.twoByte ? " two" : ""));
        std::string refs;
        ASSERT_TRUE(EncodeReferences(c.feature, c.senses, c.twoByte, &refs));
        // The readers take a C string, so a zero byte inside would end the code early.
        EXPECT_EQ(refs.find('\0'), std::string::npos);
        std::string code =
            "1000"
            "10" +
            refs;
        if (c.twoByte) {
            // The two-byte form must end exactly where the grammar index starts.
            ASSERT_EQ(code.size(), size_t(kGrammarIndexPos));
            code += "0005";  // the grammar index that follows must not be read as a reference
        }
        EXPECT_EQ(FeatureRefValue(code.c_str()), c.feature);
        EXPECT_EQ(DecodeSenseListRef(code.c_str()), c.senses);
    }

    std::string refs;
    EXPECT_FALSE(EncodeReferences(5, 48, false, &refs));  // a lone '0' means offset 0
    EXPECT_FALSE(EncodeReferences(0, -1, false, &refs));  // no code can name pool offset 0
    // A feature offset has at most two bytes and a sense offset three, so 65536 and 1 << 24 are
    // each one too large.
    EXPECT_FALSE(EncodeReferences(0x10000, -1, false, &refs));
    EXPECT_FALSE(EncodeReferences(5, 1 << 24, false, &refs));
    EXPECT_FALSE(EncodeReferences(261, 0x0100, true, &refs));  // a two-byte feature reference moves it to 9
    EXPECT_FALSE(EncodeReferences(5, 0x0102, true, &refs));    // low byte and middle byte both set
    EXPECT_FALSE(EncodeReferences(5, -1, true, &refs));
}

TEST(HomographCount, DigitsRunPastNineWithoutAGap) {
    char a = 0, b = 0;
    ASSERT_TRUE(EncodeHomographCount(1, &a, &b));
    EXPECT_EQ(std::string({a, b}), "01");
    ASSERT_TRUE(EncodeHomographCount(64 + 10, &a, &b));
    EXPECT_EQ(std::string({a, b}), "1A");
    // 4095 is 63 * 64 + 63, the most two digits hold; 63 + 55 = 118 is 'v'.
    ASSERT_TRUE(EncodeHomographCount(4095, &a, &b));
    EXPECT_EQ(std::string({a, b}), "vv");
    EXPECT_FALSE(EncodeHomographCount(4096, &a, &b));
}

}  // namespace
}  // namespace engine

/*
 * Pins down the text helpers at their edges: 16-bit wrap-around when shifting, out-of-range
 * positions when cutting and searching, and malformed bytes when converting from UTF-8.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vlm_text.h"

namespace tesra {
namespace {

TEST(VlmText, ShiftAddsTheAddendAndUnshiftUndoesItWithWrapAround) {
  // The last unit is the largest that shifts without wrapping: it lands exactly on 0xFFFF.
  const Text plain = {u'a', u'\u0643', 0x0000, 0xFFFF, static_cast<char16_t>(0x10000 - kShiftAddend - 1)};
  const Text stored = ShiftText(plain);
  ASSERT_EQ(stored.size(), plain.size());
  EXPECT_EQ(stored[0], u'a' + kShiftAddend);
  EXPECT_EQ(stored[2], kShiftAddend);
  EXPECT_EQ(stored[3], kShiftAddend - 1);  // wraps past the top
  EXPECT_EQ(UnshiftText(stored), plain);
  // A stored unit below the addend wraps below 0 to the top of the range.
  EXPECT_EQ(UnshiftText(Text(1, u'\x0005'))[0], static_cast<char16_t>(0x10000 + 5 - kShiftAddend));
  EXPECT_EQ(ShiftText(Text(1, kUnstorableUnit))[0], 0);
}

TEST(VlmText, SubTextFollowsTheClampingRule) {
  const Text text = u"abcdef";
  struct Case {
    long s, n;
    const char16_t* want;
  } cases[] = {{1, 3, u"bcd"}, {0, -1, u""}, {-2, 3, u"abc"}, {4, 10, u"ef"}, {6, 1, u""}, {9, 2, u""}, {2, 0, u""}};
  // A negative start counts as 0 and the length is kept whole, so {-2, 3} gives "abc" and not "a";
  // a length running past the end is cut, so {4, 10} gives "ef".
  for (const Case& c : cases) EXPECT_EQ(SubText(text, c.s, c.n), TextView(c.want)) << c.s << "," << c.n;
}

TEST(VlmText, FindTextGivesMinusOneWhenNothingIsFound) {
  EXPECT_EQ(FindText(u"a&#b&#", u"&#", 0), 1);
  EXPECT_EQ(FindText(u"a&#b&#", u"&#", 2), 4);
  EXPECT_EQ(FindText(u"a&#b&#", u"&#", 5), -1);
  EXPECT_EQ(FindText(u"a&#", u"&#", -3), 1);
  EXPECT_EQ(FindText(u"a", u"a", 7), -1);
}

TEST(VlmText, Utf8RoundTripsAndRefusesBrokenBytes) {
  const std::string arabic = "\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8 \xF0\x9F\x93\x96";
  EXPECT_EQ(Utf8ToUtf16(arabic), Text(u"كتاب \U0001F4D6"));
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(arabic)), arabic);
  // Each broken byte becomes its own U+FFFD, so these six bytes give six units.
  EXPECT_EQ(Utf8ToUtf16("a\xC0\x80z\xE2\x82"), Text(u"a\uFFFD\uFFFDz\uFFFD\uFFFD"));
}

}  // namespace
}  // namespace tesra

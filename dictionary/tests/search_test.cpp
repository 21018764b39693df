/*
 * Checks how a keyword turns into a selection and a page, on a core loaded anew for each test from
 * a small dictionary folder. The tests set direction, ignoreHarakat and renderAllowed directly,
 * then call SearchKeyword or RenderEntry. Both calls share lastShown: a hit stores its index
 * there, a miss stores -1, and asking again for the stored headword yields no page. That state
 * carries over between statements, so their order matters.
 */
#include <gtest/gtest.h>

#include "dictionary_core.h"
#include "fixtures.h"
#include "pages.h"
#include "search.h"

namespace tesra {
namespace {

class SearchTest : public ::testing::Test {
 protected:
  // LoadDictionaries returns something that tests false on success. The assertion is fatal, so
  // after a failed load gtest skips the test body.
  void SetUp() override {
    const auto folder = test::FreshFolder("search");
    test::BuildSmallSource(folder);
    ASSERT_FALSE(core.LoadDictionaries(folder));
  }
  // Returns the first exact match, case and marks included. A missing word gives -1, the same
  // value as a failed search, so expected words must exist in the fixture.
  int IndexOf(int direction, TextView headword) {
    const auto& list = core.Headwords(direction);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == headword) return static_cast<int>(i);
    }
    return -1;
  }
  DictionaryCore core;
};

TEST_F(SearchTest, FindsExactHeadwordsWithCaseCounting) {
  core.direction = kIndonesianToArabic;
  for (const char16_t* word : {u"apel", u"Apel", u"buku", u"kosong"}) {
    DictionaryCore::SearchOutcome found = core.SearchKeyword(word);
    EXPECT_EQ(found.selection, IndexOf(kIndonesianToArabic, word)) << test::U8(word);
    EXPECT_TRUE(found.page);
    EXPECT_EQ(core.lastShown, found.selection);
  }
  DictionaryCore::SearchOutcome missing = core.SearchKeyword(u"BUKU");
  EXPECT_EQ(missing.selection, -1);
  EXPECT_EQ(missing.page, IndonesianNotFoundPage(u"BUKU"));
  EXPECT_EQ(core.lastShown, -1);
  // An empty keyword does nothing.
  core.lastShown = 3;
  DictionaryCore::SearchOutcome nothing = core.SearchKeyword(u"");
  EXPECT_EQ(nothing.selection, -1);
  EXPECT_FALSE(nothing.page);
  EXPECT_EQ(core.lastShown, 3);
}

TEST_F(SearchTest, VowelMarksAreIgnoredOnlyInTheArabicDirectionWithTheBoxSet) {
  core.direction = kArabicToIndonesian;
  core.ignoreHarakat = true;
  EXPECT_EQ(core.SearchKeyword(u"قلم").selection, IndexOf(kArabicToIndonesian, u"قَلَم"));
  // "كتب" and "كَتَبَ" differ only in marks: the first in display order is found.
  EXPECT_EQ(core.SearchKeyword(u"كَتَب").selection, IndexOf(kArabicToIndonesian, u"كتب"));
  core.ignoreHarakat = false;
  DictionaryCore::SearchOutcome marked = core.SearchKeyword(u"قلم");
  EXPECT_EQ(marked.selection, -1);
  EXPECT_EQ(marked.page, ArabicNotFoundPage(u"قلم"));
  EXPECT_EQ(core.SearchKeyword(u"كَتَبَ").selection, IndexOf(kArabicToIndonesian, u"كَتَبَ"));
  // The not-found page shows the keyword after the marks are removed.
  core.ignoreHarakat = true;
  EXPECT_EQ(core.SearchKeyword(u"سَمَك").page, ArabicNotFoundPage(u"سمك"));
  // The Indonesian direction never removes marks, whatever the box says.
  core.direction = kIndonesianToArabic;
  // U+064E is one of the removable marks: if it were dropped, the keyword would become "apel" and
  // be found.
  EXPECT_EQ(core.SearchKeyword(u"ap\u064Eel").selection, -1);
}

TEST_F(SearchTest, TypedMarkupIsShownAsText) {
  core.direction = kIndonesianToArabic;
  DictionaryCore::SearchOutcome found = core.SearchKeyword(u"<b>x");
  EXPECT_EQ(found.page, Text(u"<HTML dir><HEAD></HEAD><body><div align=center>Kata <u><b>&lt;b&gt;x</b></u> "
                             u"tidak ditemukan dalam database<br></div></body></HTML>"));
  core.direction = kArabicToIndonesian;
  EXPECT_EQ(core.SearchKeyword(u"a'\"&").page,
            Text(u"<HTML dir=ltr><HEAD></HEAD><body><div align=center>Kata <u><b>a&#39;&quot;&amp;</b></u> "
                 u"tidak ditemukan dalam database</div></body></HTML>"));
}

TEST_F(SearchTest, TheHeadwordOnDisplayIsNotBuiltAgain) {
  const int apel = IndexOf(kIndonesianToArabic, u"apel");
  EXPECT_TRUE(core.RenderEntry(kIndonesianToArabic, apel));
  EXPECT_FALSE(core.RenderEntry(kIndonesianToArabic, apel));
  core.direction = kIndonesianToArabic;
  // The miss sets lastShown to -1, which is why the same index builds again on the next line.
  core.SearchKeyword(u"tidak-ada");
  EXPECT_TRUE(core.RenderEntry(kIndonesianToArabic, apel));
  EXPECT_EQ(core.SearchKeyword(u"apel").selection, apel);
  EXPECT_FALSE(core.SearchKeyword(u"apel").page);  // already on display
  EXPECT_FALSE(core.RenderEntry(kIndonesianToArabic, -1));
  EXPECT_FALSE(core.RenderEntry(kIndonesianToArabic, 1000));
  EXPECT_FALSE(core.DirectionChanged() == std::nullopt);
  EXPECT_EQ(core.lastShown, -1);
}

TEST_F(SearchTest, HeldArrowKeyBuildsOnlyEveryFifthIndonesianPage) {
  // With rendering held off (an arrow key down), the Indonesian list builds a
  // page only when its counter reaches 5; the Arabic list builds none.
  std::vector<int> built;
  // The counter goes from 1 to 5 on call 4, builds and starts over from 0, so the next page comes
  // five calls later, on call 9. The modulus changes the row on every call, so no refusal comes
  // from the headword already being on display.
  for (int call = 1; call <= 9; ++call) {
    core.renderAllowed = false;
    if (core.RenderEntry(kIndonesianToArabic, call % 6)) built.push_back(call);
  }
  EXPECT_EQ(built, (std::vector<int>{4, 9}));  // the counter starts at 1
  for (int call = 0; call < 6; ++call) {
    // Set again before every call because a refused call leaves rendering allowed. The last pass
    // asks for row 2 and is refused, yet the call after the loop, for the same row and without
    // touching the flag, gets its page.
    core.renderAllowed = false;
    EXPECT_FALSE(core.RenderEntry(kArabicToIndonesian, call % 3));
  }
  // The key-up lets the final headword through.
  EXPECT_TRUE(core.RenderEntry(kArabicToIndonesian, 2));
}

TEST(SearchHelpers, RemoveVowelMarksDropsExactlyTheEightMarks) {
  Text all;
  // The range holds ten units, U+064A to U+0653; the two ends must survive, which pins the removed
  // marks to U+064B through U+0652.
  for (char16_t unit = 0x064A; unit <= 0x0653; ++unit) all.push_back(unit);
  EXPECT_EQ(RemoveVowelMarks(all), Text(u"\u064A\u0653"));
  EXPECT_EQ(FindHeadword({u"a", u"b", u"b"}, u"b", false), 1);
}

}  // namespace
}  // namespace tesra

#include <gtest/gtest.h>

#include "data_files.h"
#include "dictionary_core.h"

namespace tesra {
namespace {

// The word list built beside the program loads whole and shows entries both ways.
TEST(BundledData, LoadsWithAboutFiveThousandHeadwordsEachWay) {
  DictionaryCore core;
  ASSERT_FALSE(core.LoadDictionaries(TESRA_DATA_DIR));
  EXPECT_GT(core.Headwords(kIndonesianToArabic).size(), 4000u);
  EXPECT_GT(core.Headwords(kArabicToIndonesian).size(), 4000u);
  core.direction = kIndonesianToArabic;
  DictionaryCore::SearchOutcome air = core.SearchKeyword(u"matematika");
  ASSERT_GE(air.selection, 0);
  EXPECT_NE(air.page->find(u"رياضيات"), Text::npos);
  core.direction = kArabicToIndonesian;
  DictionaryCore::SearchOutcome back = core.SearchKeyword(u"رياضيات");
  ASSERT_GE(back.selection, 0);
  EXPECT_NE(back.page->find(u"matematika"), Text::npos);
  // Every headword has a sound entry page.
  for (int direction : {kIndonesianToArabic, kArabicToIndonesian}) {
    for (int i = 0; i < static_cast<int>(core.Headwords(direction).size()); ++i) {
      std::optional<Text> page = core.RenderEntry(direction, i);
      ASSERT_TRUE(page) << direction << " " << i;
      ASSERT_NE(*page, DamagedFilePage(direction == kIndonesianToArabic ? kIndAraFileName : kAraIndFileName));
      ASSERT_NE(page->find(u"<tr>"), Text::npos) << direction << " " << i;
    }
  }
}

}  // namespace
}  // namespace tesra

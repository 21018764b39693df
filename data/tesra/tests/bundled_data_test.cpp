#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "basic_words.h"
#include "data_files.h"
#include "dictionary_core.h"
#include "search.h"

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

// The words a reader looks up first: each is a headword with an entry page.
// The misses are printed, so that the figure can be followed as the sources
// or the join change.
TEST(BundledData, BasicWordsAreThereBothWays) {
  DictionaryCore core;
  ASSERT_FALSE(core.LoadDictionaries(TESRA_DATA_DIR));
  core.ignoreHarakat = true;
  struct Way {
    int direction;
    const char16_t* const* words;
    std::size_t count;
  } ways[] = {{kIndonesianToArabic, test::kBasicIndonesian, std::size(test::kBasicIndonesian)},
              {kArabicToIndonesian, test::kBasicArabic, std::size(test::kBasicArabic)}};
  for (const Way& way : ways) {
    core.direction = way.direction;
    std::string missing;
    int misses = 0;
    for (std::size_t i = 0; i < way.count; ++i) {
      DictionaryCore::SearchOutcome found = core.SearchKeyword(way.words[i]);
      if (found.selection >= 0 && found.page && found.page->find(u"<tr>") != Text::npos) continue;
      ++misses;
      missing += ' ';
      missing += Utf16ToUtf8(way.words[i]);
    }
    std::cout << (way.direction == kIndonesianToArabic ? "Indonesian" : "Arabic") << " basic words missing: "
              << misses << " of " << way.count << ":" << missing << "\n";
    // Where the sources stand today; more misses mean the join lost words.
    EXPECT_LE(misses, way.direction == kIndonesianToArabic ? 12 : 22) << missing;
  }
}

// Slang the sources do not mark never reaches the lists or the pages.
TEST(BundledData, NoDeniedWordIsInTheData) {
  std::vector<Text> denied;
  std::ifstream in(TESRA_DENY_LIST);
  ASSERT_TRUE(in) << TESRA_DENY_LIST;
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) denied.push_back(Utf8ToUtf16(line));
  }
  ASSERT_GT(denied.size(), 10u);
  DictionaryCore core;
  ASSERT_FALSE(core.LoadDictionaries(TESRA_DATA_DIR));
  auto isLetter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0x0600; };
  // Whole words only: "tahi lalat" is no "tahi", "sukunya" no "asu".
  auto holds = [&](const Text& text, const Text& word) {
    for (std::size_t at = text.find(word); at != Text::npos; at = text.find(word, at + 1)) {
      const bool before = at > 0 && isLetter(text[at - 1]);
      const bool after = at + word.size() < text.size() && isLetter(text[at + word.size()]);
      if (!before && !after) return true;
    }
    return false;
  };
  for (int direction : {kIndonesianToArabic, kArabicToIndonesian}) {
    for (int i = 0; i < static_cast<int>(core.Headwords(direction).size()); ++i) {
      core.lastShown = -1;
      std::optional<Text> page = core.RenderEntry(direction, i);
      ASSERT_TRUE(page);
      for (const Text& word : denied) {
        ASSERT_FALSE(holds(*page, word)) << Utf16ToUtf8(word) << " in the page of "
                                         << Utf16ToUtf8(core.Headwords(direction)[i]);
      }
    }
  }
}

}  // namespace
}  // namespace tesra

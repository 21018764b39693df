/*
 * Checks how the two data files are read, split into headwords and record data, and loaded into
 * the lists. Most cases write a plain layout through the shifting helpers and then load the
 * folder. Headwords come out plain, while the record data stays in stored form. IndAra is loaded
 * before AraInd, so a fault in the first leaves both lists empty and a fault in the second spares
 * the first list.
 */
#include <gtest/gtest.h>

#include "data_files.h"
#include "dictionary_core.h"
#include "fixtures.h"
#include "pages.h"
#include "vlm_builder.h"

namespace tesra {
namespace {

using test::FreshFolder;
using test::WriteStored;

// Text outside and between the tags makes sure the split looks for its markers instead of relying
// on fixed positions.
Text Layout(TextView index, TextView data = u"") {
  return u"head text<index>" + Text(index) + u"</index> between <data>" + Text(data) + u"</data>tail";
}

TEST(DataFiles, IndexSplitGivesExactlyItsHeadwords) {
  struct Case {
    const char16_t* index;
    std::vector<Text> want;
  } cases[] = {
      {u"&satu&dua&tiga&", {u"satu", u"dua", u"tiga"}},
      {u"", {}},
      {u"&", {}},
      {u"&ganda&ganda&", {u"ganda", u"ganda"}},
      {u"&كِتَابٌ&", {u"كِتَابٌ"}},  // vowel marks stay
      {u"Xa&b&", {u"a", u"b"}},      // the first unit is skipped whatever it is
  };
  for (const Case& c : cases) {
    std::optional<SplitFile> split = SplitStoredText(ShiftText(Layout(c.index, u"#a#%x^y&#")));
    ASSERT_TRUE(split) << test::U8(c.index);
    EXPECT_EQ(split->headwords, c.want) << test::U8(c.index);
    // The record data is compared shifted: the split cuts it out without converting it.
    EXPECT_EQ(split->data, ShiftText(u"#a#%x^y&#"));
  }
}

// The whole text is refused, with no partial headword list, when the index does not end in '&' or
// a tag is missing.
TEST(DataFiles, DamagedLayoutIsRefusedInsteadOfSpinning) {
  const Text damaged[] = {
      Layout(u"&satu&dua"),  // last headword without its '&': the split would never end
      Layout(u"&a"),         // a one-unit last headword would be dropped
      u"&a&</index><data></data>",
      u"<index>&a&</index><data>",
      u"",
  };
  for (const Text& text : damaged) EXPECT_FALSE(SplitStoredText(ShiftText(text))) << test::U8(text);
}

TEST(DataFiles, ReadStopsAtTheLimitAndDropsAnOddByte) {
  const auto folder = FreshFolder("limit");
  // One byte more than the limit, so a read that ignores the limit would return a different size
  // or last unit.
  std::string bytes(kIndAraReadLimit + 1, '\0');
  // The pattern repeats every 251 bytes, which is no power of two, so a block read at the wrong
  // offset would change the bytes.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  test::WriteBytes(folder / "big", bytes);
  std::optional<Text> units = ReadStoredFile(folder / "big", kIndAraReadLimit);
  ASSERT_TRUE(units);
  ASSERT_EQ(units->size(), 524288u);
  // The last two bytes are 147 and 148, low byte first, giving 0x9493.
  EXPECT_EQ(units->back(), static_cast<char16_t>((1048574 % 251) | ((1048575 % 251) << 8)));
  test::WriteBytes(folder / "odd", std::string("\x41\x00\x42", 3));
  // 41 00 forms the unit "A"; the lone 42 has no partner and is dropped.
  EXPECT_EQ(*ReadStoredFile(folder / "odd", 100), Text(u"A"));
  EXPECT_FALSE(ReadStoredFile(folder / "none", 100));
}

TEST(DataFiles, TextBeyondTheReadLimitIsNotSeen) {
  const auto folder = FreshFolder("beyond");
  WriteStored(folder / "AraInd.vlm", Layout(u"&b&"));
  // 1,048,577 bytes: a whole file followed by filler up to the limit, and one byte more.
  Text plain = u"<index>&a&</index><data>#a#%x^y&#</data>";
  // Two bytes a unit: this fills the limit exactly, and the appended byte lies just past it.
  plain.resize(kIndAraReadLimit / 2, u' ');
  test::WriteBytes(folder / "IndAra.vlm", vlm::EncodeStored(plain) + "\x01");
  LoadedDictionaries loaded = LoadDictionaries(folder);
  EXPECT_FALSE(loaded.page);
  EXPECT_EQ(loaded.indonesian, std::vector<Text>{u"a"});
  // The same with the data end marker past the limit: the marker is not found.
  plain = u"<index>&a&</index><data>#a#%x^y&#";
  // Three units short of the limit, so only "</d" of the end tag is read.
  plain.resize(kIndAraReadLimit / 2 - 3, u' ');
  WriteStored(folder / "IndAra.vlm", plain + u"</data>");
  loaded = LoadDictionaries(folder);
  EXPECT_EQ(loaded.page, DamagedFilePage(u"IndAra.vlm"));
  EXPECT_TRUE(loaded.indonesian.empty());
}

// The steps share one folder and each changes a single file, so their order matters: every
// expectation builds on the files left by the step before.
TEST(DataFiles, MissingOrDamagedFilesLeaveTheirListsEmpty) {
  const auto folder = FreshFolder("missing");
  WriteStored(folder / "AraInd.vlm", Layout(u"&ب&"));
  LoadedDictionaries loaded = LoadDictionaries(folder);
  EXPECT_EQ(loaded.page, Text(u"<HTML><body>File <b>IndAra.vlm</b> tidak ditemukan</body></HTML>"));
  EXPECT_TRUE(loaded.indonesian.empty());
  EXPECT_TRUE(loaded.arabic.empty());  // AraInd is not read at all
  EXPECT_EQ(loaded.errorPage, 1);

  WriteStored(folder / "IndAra.vlm", Layout(u"&a&"));
  std::filesystem::remove(folder / "AraInd.vlm");
  loaded = LoadDictionaries(folder);
  EXPECT_EQ(loaded.page, Text(u"<HTML><body>File <b>AraInd.vlm</b> tidak ditemukan</body></HTML>"));
  // The list loaded before the failure is kept although an error page is returned.
  EXPECT_EQ(loaded.indonesian, std::vector<Text>{u"a"});
  EXPECT_TRUE(loaded.arabic.empty());
  EXPECT_EQ(loaded.errorPage, 1);

  // The file exists but its last headword lacks the closing '&', so the page says damaged instead
  // of not found.
  WriteStored(folder / "AraInd.vlm", Layout(u"&ب"));
  loaded = LoadDictionaries(folder);
  EXPECT_EQ(loaded.page, DamagedFilePage(u"AraInd.vlm"));
  EXPECT_TRUE(loaded.arabic.empty());
  EXPECT_EQ(loaded.errorPage, 1);

  WriteStored(folder / "AraInd.vlm", Layout(u"&ب&", u"#ب#%x ^y&&"));
  loaded = LoadDictionaries(folder);
  EXPECT_FALSE(loaded.page);
  EXPECT_EQ(loaded.errorPage, 0);
  EXPECT_EQ(loaded.araIndData, ShiftText(u"#ب#%x ^y&&"));
}

TEST(DataFiles, CoreSortsTheListsForDisplay) {
  const auto folder = FreshFolder("sorted");
  WriteStored(folder / "IndAra.vlm", Layout(u"&zebra&Buku&apel&buku&Apel&"));
  WriteStored(folder / "AraInd.vlm", Layout(u"&كتب&كَتَبَ&باب&"));
  DictionaryCore core;
  EXPECT_FALSE(core.LoadDictionaries(folder));
  // Keys ignore case; for equal keys the original words decide, and 'A' (0x41) comes before 'a'
  // (0x61).
  EXPECT_EQ(core.Headwords(kIndonesianToArabic), (std::vector<Text>{u"Apel", u"apel", u"Buku", u"buku", u"zebra"}));
  // The last two words share a key without marks. They differ at the second unit, where the letter
  // U+062A sorts before the mark U+064E.
  EXPECT_EQ(core.Headwords(kArabicToIndonesian), (std::vector<Text>{u"باب", u"كتب", u"كَتَبَ"}));
}

}  // namespace
}  // namespace tesra

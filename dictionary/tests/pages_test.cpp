/*
 * Checks the HTML pages built from stored record data: the two result pages, the fixed pages, and
 * the refusal of damaged records. The builders take the data in stored form with a plain headword,
 * gather the records that headword owns, and return no page if one of these is malformed. A
 * headword without records still gives a page, with an empty table. DictionaryCore turns a missing
 * page into the damaged file page, as the last test shows.
 */
#include <gtest/gtest.h>

#include "data_files.h"
#include "dictionary_core.h"
#include "fixtures.h"
#include "pages.h"

namespace tesra {
namespace {

// Indonesian font first, Arabic second. Face and size differ between them, so a cell given the
// wrong font changes the expected text.
const ResultFonts kFonts = {{u"Arial", u"10"}, {u"Amiri", u"14"}};

// Every test gets its own freshly built and loaded copy of the small source. A failed ASSERT in
// SetUp keeps the test body from running, so the bodies can use the loaded data without checking
// it again.
class PagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto folder = test::FreshFolder("pages");
    test::BuildSmallSource(folder);
    loaded = LoadDictionaries(folder);
    ASSERT_FALSE(loaded.page);
  }
  LoadedDictionaries loaded;
};

// "buku" heads two records; "^ سجل" has no Indonesian text and "pena ^" no Arabic.
TEST_F(PagesTest, IndonesianPageGathersEveryRecordOfTheHeadword) {
  // The whole page is compared, so a change to attributes, spacing or row ends has to be repeated
  // here. The final row has an empty Indonesian cell, because its item has text only after the
  // '^'.
  const Text want =
      u"<html><body><table dir=ltr border=0 width=99% cellspacing=0>"
      u"<tr><td valign=top><p dir=LTR style='margin-left:5pt;text-indent:-5pt'><span style='font-size:10pt;font-family:\"Arial\"'>buku</span></p></td>"
      u"<td valign=top><p dir=RTL style='margin-right:5pt;text-indent:-5pt'><span style='font-size:14pt;font-family:\"Amiri\"'>كتاب</span></p></td></tr>"
      u"<tr><td valign=top><p dir=LTR style='margin-left:5pt;text-indent:-5pt'><span style='font-size:10pt;font-family:\"Arial\"'>kitab suci</span></p></td>"
      u"<td valign=top><p dir=RTL style='margin-right:5pt;text-indent:-5pt'><span style='font-size:14pt;font-family:\"Amiri\"'>مصحف</span></p></td></tr>"
      u"<tr><td valign=top><p dir=LTR style='margin-left:5pt;text-indent:-5pt'><span style='font-size:10pt;font-family:\"Arial\"'>buku tulis</span></p></td>"
      u"<td valign=top><p dir=RTL style='margin-right:5pt;text-indent:-5pt'><span style='font-size:14pt;font-family:\"Amiri\"'>دفتر</span></p></td></tr>"
      u"<tr><td valign=top><p dir=LTR style='margin-left:5pt;text-indent:-5pt'><span style='font-size:10pt;font-family:\"Arial\"'></span></p></td>"
      u"<td colspan=\"2\" valign=top><p dir=RTL style='margin-right:5pt;text-indent:-5pt'><span style='font-size:14pt;font-family:\"Amiri\"'>سجل</span></p></td></tr></tr>"
      u"</table></body></html>";
  // Both sides are turned into UTF-8 so that a failure prints readable text instead of unit
  // numbers.
  EXPECT_EQ(test::U8(*BuildIndAraPage(loaded.indAraData, u"buku", kFonts)), test::U8(want));
  // The second key of a shared head finds the first record only.
  std::optional<Text> kitab = BuildIndAraPage(loaded.indAraData, u"kitab", kFonts);
  // "kitab" shares the head of the first record, so its page holds that record's items but not the
  // word from the second.
  EXPECT_NE(kitab->find(u"kitab suci"), Text::npos);
  EXPECT_EQ(kitab->find(u"دفتر"), Text::npos);
  // An unknown headword is no error: the result is a page with an empty table, unlike the missing
  // page that damage gives.
  EXPECT_EQ(BuildIndAraPage(loaded.indAraData, u"kosong", kFonts),
            Text(u"<html><body><table dir=ltr border=0 width=99% cellspacing=0></table></body></html>"));
  // "buk" is only the beginning of "buku"; a head must match as a whole, so this equals the page
  // of an unknown word.
  EXPECT_EQ(BuildIndAraPage(loaded.indAraData, u"buk", kFonts), BuildIndAraPage(loaded.indAraData, u"kosong", kFonts));
}

// "كتاب" heads two records; the first has an empty item and an item without '^'.
TEST_F(PagesTest, ArabicPageGathersEveryRecordOfTheHeadword) {
  // The empty item gives a row of two empty cells, and the item without '^' puts its text in a
  // cell spanning both columns. The last row comes from the second record.
  const Text want =
      u"<html dir=rtl><body><table border=0 width=99% cellspacing=0>"
      u"<tr><td valign=top><p  dir=RTL style='margin-right:5pt;text-indent:-5pt'><span style='font-size:14pt;font-family:\"Amiri\"'>كتاب</span></p></td>"
      u"<td valign=top><p dir=LTR style='margin-left:5pt;text-indent:-5pt'><span style='font-size:10pt;font-family:\"Arial\"'>buku</span></p></td></tr>"
      u"<tr><td valign=top><p  dir=RTL style='margin-right:5pt;text-indent:-5pt'><span style='font-size:14pt;font-family:\"Amiri\"'></span></p></td>"
      u"<td valign=top><p dir=LTR style='margin-left:5pt;text-indent:-5pt'><span style='font-size:10pt;font-family:\"Arial\"'></span></p></td></tr>"
      u"<tr><td colspan=\"2\" valign=top><p  dir=RTL style='margin-right:5pt;text-indent:-5pt'><span style='font-size:14pt;font-family:\"Amiri\"'>مكتبة</span></p></td></tr>"
      u"<td valign=top><p dir=LTR style='margin-left:5pt;text-indent:-5pt'><span style='font-size:10pt;font-family:\"Arial\"'></span></p></td></tr>"
      u"<tr><td valign=top><p  dir=RTL style='margin-right:5pt;text-indent:-5pt'><span style='font-size:14pt;font-family:\"Amiri\"'>مصحف</span></p></td>"
      u"<td valign=top><p dir=LTR style='margin-left:5pt;text-indent:-5pt'><span style='font-size:10pt;font-family:\"Arial\"'>kitab suci</span></p></td></tr>"
      u"</table></body></html>";
  EXPECT_EQ(test::U8(*BuildAraIndPage(loaded.araIndData, u"كتاب", kFonts)), test::U8(want));
}

TEST_F(PagesTest, DataTextsAndFontTextsCannotBreakThePage) {
  // Angle brackets and quotes in the data appear as entities, so they show as text and cannot open
  // tags or end attributes.
  std::optional<Text> huruf = BuildIndAraPage(loaded.indAraData, u"huruf", kFonts);
  EXPECT_NE(huruf->find(u">&lt;b&gt;tebal&lt;/b&gt;</span>"), Text::npos);
  EXPECT_NE(huruf->find(u">خط &quot;عريض&quot;</span>"), Text::npos);
  // Font texts go into a style attribute and are filtered, not escaped. The face loses its quotes
  // and brackets and becomes "Arialscript"; the size "10;x" is dropped whole, leaving "pt", while
  // "12.5" passes.
  const ResultFonts hostile = {{u"Ar\"ial'><script>", u"10;x"}, {u"", u"12.5"}};
  std::optional<Text> page = BuildIndAraPage(loaded.indAraData, u"apel", hostile);
  EXPECT_NE(page->find(u"<span style='font-size:pt;font-family:\"Arialscript\"'>apel"), Text::npos);
  EXPECT_NE(page->find(u"<span style='font-size:12.5pt;font-family:\"\"'>"), Text::npos);
}

TEST(Pages, FixedPages) {
  // rfind with position 0 can match only at the start, so this tests the beginning of the page
  // without searching the rest.
  EXPECT_EQ(WelcomePage().rfind(u"<HTML dir=ltr><HEAD></HEAD><body><div align=center><b>Kamus Al Tesra</b><br>Versi 1.0<br>"
                                u"<span style='font-size:14'>", 0),
            0u);
  // The expected ending is 20 units long: 6 for the div tag and 7 for each of the other two.
  EXPECT_EQ(WelcomePage().substr(WelcomePage().size() - 20), Text(u"</div></body></HTML>"));
  EXPECT_EQ(DamagedFilePage(u"AraInd.vlm").find(u"<HTML><body>File <b>AraInd.vlm</b> rusak"), 0u);
}

// Damaged records end with the error page instead of a loop or a page of garbage.
TEST(Pages, DamagedRecordsGiveNoPage) {
  // The flag picks the builder, since the record formats differ: Indonesian records end with "&#",
  // Arabic ones with "&&".
  struct Case {
    bool arabic;
    const char16_t* data;
  } cases[] = {
      {false, u"#a#x^y&#"},              // a record without '%'
      {false, u"#a#%x^y&zz&#"},          // an item without '^'
      {false, u"#a#%x&y^z&#"},
      {true, u"#a#&&"},                  // a record without items
      {true, u"#a#%x ^y&tail&&"},        // text after the last item
      {true, u"#b#%x ^y&&#a#&&"},        // the last gathered record has no item
      {true, u"#a#%x ^y&junk&&#a#%p ^q&&"},
  };
  for (const Case& c : cases) {
    const Text stored = ShiftText(c.data);
    // Every case asks for "a". In the last one the second record is sound, yet the junk in the
    // first still costs the whole page.
    std::optional<Text> page = c.arabic ? BuildAraIndPage(stored, u"a", kFonts) : BuildIndAraPage(stored, u"a", kFonts);
    EXPECT_FALSE(page) << test::U8(c.data);
  }
  // A record the headword does not own is never looked at.
  EXPECT_TRUE(BuildAraIndPage(ShiftText(u"#b#junk&&#a#%x ^y&&"), u"a", kFonts));
}

// Loading checks only the layout around the records, so this folder loads without an error page.
// The damage in the record of "b" comes to light when its page is built.
TEST(Pages, CoreShowsTheDamagedFilePageForABrokenRecord) {
  const auto folder = test::FreshFolder("broken");
  test::WriteStored(folder / "IndAra.vlm", u"<index>&a&</index><data>#a#%x^y&#</data>");
  test::WriteStored(folder / "AraInd.vlm", u"<index>&b&</index><data>#b#%x ^y&tail&&</data>");
  DictionaryCore core;
  ASSERT_FALSE(core.LoadDictionaries(folder));
  core.direction = kArabicToIndonesian;
  DictionaryCore::SearchOutcome outcome = core.SearchKeyword(u"b");
  // The headword is still found and selected; only its page is replaced.
  EXPECT_EQ(outcome.selection, 0);
  EXPECT_EQ(outcome.page, DamagedFilePage(u"AraInd.vlm"));
  // No entry counts as shown after a failed page.
  EXPECT_EQ(core.lastShown, -1);
  // The damage stays with its own file: the other direction still renders its entry.
  EXPECT_NE(core.RenderEntry(kIndonesianToArabic, 0)->find(u">y</span>"), Text::npos);
}

}  // namespace
}  // namespace tesra

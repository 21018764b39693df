/*
 * Checks the configuration file from its bytes up to the settings: writing and reading back,
 * finding keys in the text, refusing bad values, and splitting font texts into face and size. Text
 * read by ReadConfigText goes to ApplyConfigText, which returns the given settings with the valid
 * values replaced. The tests therefore choose starting settings that differ from what the text
 * holds, or that must come back unchanged.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>

#include "config_file.h"
#include "fixtures.h"

namespace tesra {
namespace {

// The six fonts all differ, so two keys swapped in writing or reading would show. One face
// contains a comma, which the file must carry without quoting.
Settings Sample() {
  Settings s;
  s.direction = 0;
  s.keywordFont = u"Amiri,14";
  s.indonesianListFont = u"DejaVu Sans,10";
  s.arabicListFont = u"Amiri,12";
  s.indonesianResultFont = u"Times, New,12";
  s.arabicResultFont = u"KacstOne,16";
  s.keyboardFont = u"DejaVu Sans,9";
  s.animation = 1;
  return s;
}

// Compares field by field; a field added to Settings must be added here too, or the tests ignore
// it.
bool Same(const Settings& a, const Settings& b) {
  return a.direction == b.direction && a.keywordFont == b.keywordFont &&
         a.indonesianListFont == b.indonesianListFont && a.arabicListFont == b.arabicListFont &&
         a.indonesianResultFont == b.indonesianResultFont && a.arabicResultFont == b.arabicResultFont &&
         a.keyboardFont == b.keyboardFont && a.animation == b.animation;
}

TEST(ConfigFile, WrittenAndReadBackGivesTheSameSettings) {
  const auto folder = test::FreshFolder("config");
  const auto path = folder / "config.ini";
  ASSERT_TRUE(WriteConfigFile(path, Sample()));
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // substr throws when its start lies past the end, so a short file must stop the test first.
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  // The byte order mark is followed by little endian units, low byte first; the explicit length
  // keeps the zero bytes in the expected string.
  EXPECT_EQ(bytes.substr(2, 4), std::string("D\0e\0", 4));
  std::optional<Text> text = ReadConfigText(path);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, u"DefaultDictDirection=0\r\nKeywordSearchFont=Amiri,14\r\nMainListFont0=DejaVu Sans,10\r\n"
                   u"MainListFont1=Amiri,12\r\nResultFont0Font=Times, New,12\r\nResultFont1Font=KacstOne,16\r\n"
                   u"VirtualKeyboardFont=DejaVu Sans,9\r\nAnimation=1\r\n");
  // Applied over default settings, so Sample's values have to come from the text.
  EXPECT_TRUE(Same(ApplyConfigText(*text, Settings{}), Sample()));

  // A folder of that name can be neither read nor written.
  std::filesystem::create_directory(folder / "dir.ini");
  EXPECT_FALSE(ReadConfigText(folder / "dir.ini"));
  EXPECT_FALSE(WriteConfigFile(folder / "dir.ini", Sample()));
  EXPECT_FALSE(ReadConfigText(folder / "missing.ini"));
}

TEST(ConfigFile, KeysCountOnlyAtTheStartOfALine) {
  // A face holding "Animation" on the line before the flag does not set it.
  const Text text = u"ResultFont0Font=Animation Sans,12\r\nAnimation=0\r\nXDefaultDictDirection=0\r\n";
  // The flag starts as 1, so the 0 expected below can only come from the real Animation line.
  Settings current;
  current.animation = 1;
  const Settings read = ApplyConfigText(text, current);
  EXPECT_EQ(read.animation, 0);
  EXPECT_EQ(read.indonesianResultFont, u"Animation Sans,12");
  EXPECT_EQ(read.direction, 1) << "a longer key is another key";
  // A bare line feed ends a line as well, and the last line needs no line end.
  EXPECT_EQ(ConfigValue(u"a=1\nb=2", u"b"), u"2");
  EXPECT_FALSE(ConfigValue(u"ab=1", u"a"));
}

// Each bad value is dropped by itself and the setting keeps what it had: flags other than 0 or 1,
// sizes outside 1 to 200, trailing characters after a size, and faces holding quotes or angle
// brackets.
TEST(ConfigFile, BadValuesKeepTheCurrentOnes) {
  const Settings current = Sample();
  const struct {
    const char16_t* text;
  } cases[] = {
      {u""},                                  // every key missing
      {u"DefaultDictDirection=2\r\nAnimation=yes\r\n"},
      {u"DefaultDictDirection=\r\nAnimation=10\r\n"},
      {u"KeywordSearchFont=Amiri,500\r\nMainListFont0=Sans,0\r\nMainListFont1=NoSize\r\n"},
      {u"ResultFont0Font=Bad\"Face,12\r\nResultFont1Font=<b>,12\r\nVirtualKeyboardFont=Sans,\r\n"},
      {u"ResultFont0Font=Sans,1x\r\nResultFont1Font=Sans,-3\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Same(ApplyConfigText(c.text, current), current)) << test::U8(c.text);
  }
}

TEST(ConfigFile, FontTextsSplitAtTheirLastComma) {
  std::optional<FontText> font = SplitFontText(u"Times, New,12");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->face, u"Times, New");
  EXPECT_EQ(font->size, 12);
  EXPECT_EQ(JoinFontText(*font), u"Times, New,12");
  // The font dialog's reader splits the same way.
  EXPECT_EQ(SplitAtLastComma(u"Times, New,12").face, u"Times, New");
  EXPECT_EQ(SplitAtLastComma(u"12").face, u"");
  // Without a comma the whole text counts as the size, which is why SplitFontText refuses "12"
  // below: it demands a comma.
  EXPECT_EQ(SplitAtLastComma(u"12").size, u"12");
  EXPECT_TRUE(SplitFontText(u",1"));      // an empty face is the system's choice
  EXPECT_TRUE(SplitFontText(u"Sans,200"));
  EXPECT_FALSE(SplitFontText(u"Sans,201"));
  EXPECT_FALSE(SplitFontText(u"12"));
}

}  // namespace
}  // namespace tesra

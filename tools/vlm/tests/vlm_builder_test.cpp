/*
 * Checks the dictionary builder from source text to loaded files. The first test compares both
 * layouts with exact expected strings, the second feeds the parser sources it must refuse, and the
 * third writes files, reads them back through the dictionary loader and then exceeds the size
 * limit. The third test works in a folder under the current directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data_files.h"
#include "vlm_builder.h"

namespace vlm {
namespace {

TEST(VlmBuilder, LaysOutEverySeparatorTheReaderNeeds) {
  Source source;
  std::string error;
  // The source mixes the awkward cases: a two-key record, an item with an empty left side, an
  // index-only headword, blanks around a key, a "%" item, an item without '^' and a CR line end.
  ASSERT_TRUE(ParseSource("# comment\n[IndAra]\n= buku | kitab\nbuku ^ كتاب\n^ سجل\n+ kosong\n"
                          "[AraInd]\n  = كتاب  \nكتاب ^ buku\n%\nمكتبة\n= قلم\nقلم ^ pena\r\n",
                          source, error))
      << error;
  Text plain;
  ASSERT_TRUE(LayOutIndAra(source.indAra, plain, error)) << error;
  EXPECT_EQ(plain, Text(u"<index>&buku&kitab&kosong&</index><data>#buku#kitab#%buku^كتاب&^سجل&#</data>"));
  ASSERT_TRUE(LayOutAraInd(source.araInd, plain, error)) << error;
  EXPECT_EQ(plain, Text(u"<index>&كتاب&قلم&</index><data>#كتاب#%كتاب ^buku&%&%مكتبة&&#قلم#%قلم ^pena&&</data>"));
  // The unit 0x0061 is expected as 0x1B68, stored low byte first.
  EXPECT_EQ(EncodeStored(u"a"), std::string({static_cast<char>(0x68), static_cast<char>(0x1B)}));
}

TEST(VlmBuilder, RefusesWhatTheFilesCannotHold) {
  const char* bad[] = {
      "= buku\nbuku ^ x\n",                 // before any section
      "[IndAra]\nbuku ^ x\n",               // item before a record
      "[IndAra]\n= buku\nbuku\n",           // IndAra item without '^'
      "[IndAra]\n= buku\n%\n",              // no empty IndAra item
      "[AraInd]\n= a\nx ^ y ^ z\n",         // two '^'
      "[IndAra]\n= bu&ku\nb ^ c\n",         // reserved signs
      "[IndAra]\n= buku\nb ^ 50%\n",
      "[IndAra]\n= a#b\nb ^ c\n",
      "[IndAra]\n= buku\nb<data>x ^ c\n",   // a marker
      "[IndAra]\n= buku\nb\xEE\x93\xB9 ^ c\n",  // U+E4F9 would be stored as 0
      "[IndAra]\n= buku | \nb ^ c\n",       // empty key
      "[IndAra]\n+\n",
  };
  for (const char* text : bad) {
    Source source;
    std::string error;
    EXPECT_FALSE(ParseSource(text, source, error)) << text;
    // A refusal must also explain itself, so an empty message fails the test too.
    EXPECT_NE(error, "") << text;
  }
  // A record without items is refused when laid out.
  Source source;
  std::string error;
  // Parsing accepts this because "= b" simply starts the next record; record a stays empty until
  // the layout meets it.
  ASSERT_TRUE(ParseSource("[AraInd]\n= a\n= b\nx ^ y\n", source, error));
  Text plain;
  EXPECT_FALSE(LayOutAraInd(source.araInd, plain, error));
}

TEST(VlmBuilder, WrittenFilesLoadBackAndTheLimitIsKept) {
  const auto folder = std::filesystem::current_path() / "fixtures" / "builder";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Source source;
  std::string error;
  ASSERT_TRUE(ParseSource("[IndAra]\n= air\nair ^ ماء\n[AraInd]\n= ماء\nماء ^ air\n", source, error));
  ASSERT_TRUE(WriteFiles(source, folder, error)) << error;
  tesra::LoadedDictionaries loaded = tesra::LoadDictionaries(folder);
  EXPECT_FALSE(loaded.page);
  EXPECT_EQ(loaded.indonesian, std::vector<Text>{u"air"});
  EXPECT_EQ(loaded.arabic, std::vector<Text>{u"ماء"});
  EXPECT_FALSE(std::filesystem::exists(folder / "IndAra.vlm.part"));

  // Too big for the program's read limit: refused, nothing half written.
  source.indAra.records[0].items[0].right = Text(600000, u'x');
  // The earlier successful write left this file behind, so it must go before its absence can prove
  // anything about the refused write.
  std::filesystem::remove(folder / "IndAra.vlm");
  EXPECT_FALSE(WriteFiles(source, folder, error));
  EXPECT_NE(error.find("reads only 1048576"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(folder / "IndAra.vlm"));
}

}  // namespace
}  // namespace vlm

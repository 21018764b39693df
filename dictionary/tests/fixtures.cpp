/*
 * Gives the tests their folders, data files and settings on disk. FreshFolder supplies an empty
 * place, and the writers fill it through the same encoders and config writer that the tests rely
 * on. Failures are recorded in the running test, but an ASSERT here leaves only the helper, so the
 * caller carries on.
 */
#include "fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "config_file.h"
#include "vlm_builder.h"

namespace tesra::test {

std::filesystem::path FreshFolder(const std::string& name) {
  // Tests run in parallel processes: each test gets folders of its own.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Needs a running test: outside one, current_test_info returns null.
  std::filesystem::path folder = std::filesystem::current_path() / "fixtures" /
                                 (std::string(test->test_suite_name()) + "." + test->name()) / name;
  // Clears what an earlier run left; a second call with the same name in one test also empties the
  // folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

void WriteStored(const std::filesystem::path& path, TextView plain) { WriteBytes(path, vlm::EncodeStored(plain)); }

void BuildSmallSource(const std::filesystem::path& folder) {
  std::ifstream in(TESRA_SMALL_SOURCE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  vlm::Source source;
  std::string error;
  // ASSERT macros return without a value, so they fit only void functions.
  ASSERT_TRUE(vlm::ParseSource(text.str(), source, error)) << error;
  ASSERT_TRUE(vlm::WriteFiles(source, folder, error)) << error;
}

std::string U8(TextView text) { return Utf16ToUtf8(text); }

std::filesystem::path ConfigFolder(const std::string& name, int direction) {
  const std::filesystem::path folder = FreshFolder(name);
  Settings settings;
  settings.direction = direction;
  settings.keywordFont = u"DejaVu Sans,12";
  settings.indonesianListFont = u"DejaVu Sans,9";
  settings.arabicListFont = u"DejaVu Sans,10";
  settings.indonesianResultFont = u"DejaVu Sans,11";
  settings.arabicResultFont = u"DejaVu Sans,16";
  settings.keyboardFont = u"DejaVu Sans,10";
  // EXPECT instead of ASSERT, because this function returns a path.
  EXPECT_TRUE(WriteConfigFile(folder / "config.ini", settings));
  return folder;
}

}  // namespace tesra::test

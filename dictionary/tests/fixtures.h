// Helpers of the dictionary tests: fixture folders and data files.
#pragma once
#include <filesystem>
#include <string>

#include "vlm_text.h"

namespace tesra::test {

// An empty folder of that name below the test's working folder.
std::filesystem::path FreshFolder(const std::string& name);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// Writes the plain text as a data file stores it (shifted, little endian).
void WriteStored(const std::filesystem::path& path, TextView plain);
// Builds both data files of the small hand-checked source into `folder`.
void BuildSmallSource(const std::filesystem::path& folder);
std::string U8(TextView text);
// A fresh configuration folder of that name holding a config.ini with the
// default direction `direction`, plain fonts and no animation.
std::filesystem::path ConfigFolder(const std::string& name, int direction = 1);

}  // namespace tesra::test

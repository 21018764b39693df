// "config.ini": the dictionary program's settings, UTF-16 little endian with
// its byte-order mark, one "key=value" line each, lines ended by CR LF.
#pragma once
#include <filesystem>
#include <optional>

#include "vlm_text.h"

namespace tesra {

inline constexpr char16_t kConfigFileName[] = u"config.ini";
// Bytes read at most from the file.
inline constexpr std::size_t kConfigReadLimit = 1048576;
// Point sizes a font text may give.
inline constexpr int kMinFontSize = 1;
inline constexpr int kMaxFontSize = 200;

// The values of the file, as the settings dialog shows them: fonts as
// "face,size" texts.
struct Settings {
  int direction = 1;  // 1 Indonesian to Arabic, 0 Arabic to Indonesian
  Text keywordFont;
  Text indonesianListFont;
  Text arabicListFont;
  Text indonesianResultFont;
  Text arabicResultFont;
  Text keyboardFont;
  int animation = 0;
};

// A font text split at its last comma; nothing without a comma, for a face
// holding a quote or an angle bracket (it goes into the result pages), or for
// a size that is not a whole number from 1 to 200.
struct FontText {
  Text face;
  int size = 0;
};
// A font text's face and size texts, split at the last comma; without a comma
// the face is empty and the whole text is the size.
struct FontTextParts {
  Text face;
  Text size;
};
FontTextParts SplitAtLastComma(TextView text);
std::optional<FontText> SplitFontText(TextView text);
Text JoinFontText(const FontText& font);

// The file's text without its byte-order mark; nullopt when it cannot be opened.
std::optional<Text> ReadConfigText(const std::filesystem::path& path);

// The value of `key` in the text: a key counts only at the start of a line, up
// to its "="; the value runs to the end of its line. nullopt when no line has it.
std::optional<Text> ConfigValue(TextView text, TextView key);

// `current` with every value the text gives soundly; a missing key, a
// direction or animation other than "0" or "1", and a font text that
// SplitFontText refuses keep the current value.
Settings ApplyConfigText(TextView text, Settings current);

// The file's eight lines, in their order.
Text ConfigText(const Settings& settings);
// Writes the byte-order mark and the text; false when the file cannot be created.
bool WriteConfigFile(const std::filesystem::path& path, const Settings& settings);

}  // namespace tesra

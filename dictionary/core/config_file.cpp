/*
 * Turns settings text into Settings and back. ReadConfigText yields the decoded text,
 * ApplyConfigText lays the values that pass their checks over the settings it is given, and
 * WriteConfigFile encodes what ConfigText puts together. One table ties the font keys to their
 * Settings members for reading and writing alike, so names cannot drift apart.
 */
#include "config_file.h"

#include <fstream>

#include "data_files.h"

namespace tesra {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

struct Key {
  const char16_t* name;
  Text Settings::*font;  // null for the two digit values
};

// Written and read under the same names, in the file's order.
constexpr const char16_t kDirectionKey[] = u"DefaultDictDirection";
constexpr const char16_t kAnimationKey[] = u"Animation";
const Key kFontKeys[] = {
    {u"KeywordSearchFont", &Settings::keywordFont},
    {u"MainListFont0", &Settings::indonesianListFont},
    {u"MainListFont1", &Settings::arabicListFont},
    {u"ResultFont0Font", &Settings::indonesianResultFont},
    {u"ResultFont1Font", &Settings::arabicResultFont},
    {u"VirtualKeyboardFont", &Settings::keyboardFont},
};

// Only the exact one-unit texts count: "01" or "1 " gives nullopt, and so does an absent value,
// because an empty optional equals neither text.
std::optional<int> Digit(const std::optional<Text>& value) {
  if (value == u"0") return 0;
  if (value == u"1") return 1;
  return std::nullopt;
}

}  // namespace

FontTextParts SplitAtLastComma(TextView text) {
  // A face may hold commas itself: "A,B,12" gives the face "A,B" and the size "12".
  const std::size_t comma = text.rfind(u',');
  if (comma == TextView::npos) return {Text(), Text(text)};
  return {Text(text.substr(0, comma)), Text(text.substr(comma + 1))};
}

std::optional<FontText> SplitFontText(TextView text) {
  // Checked before the split, which would take a bare "12" as a size with an empty face.
  if (text.find(u',') == TextView::npos) return std::nullopt;
  const FontTextParts parts = SplitAtLastComma(text);
  FontText font{parts.face, 0};
  if (font.face.find_first_of(u"\"'<>") != Text::npos) return std::nullopt;
  const TextView size = parts.size;
  // At most three digits keep the sum below 1000, so it cannot overflow before the range check;
  // "012" passes as 12.
  if (size.empty() || size.size() > 3) return std::nullopt;
  for (char16_t unit : size) {
    if (unit < u'0' || unit > u'9') return std::nullopt;
    font.size = font.size * 10 + (unit - u'0');
  }
  if (font.size < kMinFontSize || font.size > kMaxFontSize) return std::nullopt;
  return font;
}

Text JoinFontText(const FontText& font) {
  const std::string size = std::to_string(font.size);
  return font.face + u"," + Text(size.begin(), size.end());
}

std::optional<Text> ReadConfigText(const std::filesystem::path& path) {
  // A folder opens as a file here but reads nothing.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;
  std::optional<Text> text = ReadStoredFile(path, kConfigReadLimit);
  // A mark left in place would stand before the first key and keep ConfigValue from matching it.
  if (text && !text->empty() && text->front() == kByteOrderMark) text->erase(0, 1);
  return text;
}

std::optional<Text> ConfigValue(TextView text, TextView key) {
  // The first matching line wins. CR and LF each end a line, so a CR LF pair adds an empty line,
  // which is too short to match.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find_first_of(u"\r\n", start);
    if (end == TextView::npos) end = text.size();
    const TextView line = text.substr(start, end - start);
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == u'=') {
      return Text(line.substr(key.size() + 1));
    }
    start = end + 1;
  }
  return std::nullopt;
}

Settings ApplyConfigText(TextView text, Settings current) {
  // The condition tests whether a digit was found, not its value, so a direction of 0 is applied
  // too.
  if (std::optional<int> direction = Digit(ConfigValue(text, kDirectionKey))) current.direction = *direction;
  for (const Key& key : kFontKeys) {
    std::optional<Text> value = ConfigValue(text, key.name);
    if (value && SplitFontText(*value)) current.*key.font = *value;
  }
  if (std::optional<int> animation = Digit(ConfigValue(text, kAnimationKey))) current.animation = *animation;
  return current;
}

Text ConfigText(const Settings& settings) {
  Text text = Text(kDirectionKey) + u"=" + (settings.direction != 0 ? u"1" : u"0") + u"\r\n";
  for (const Key& key : kFontKeys) text += Text(key.name) + u"=" + settings.*key.font + u"\r\n";
  text += Text(kAnimationKey) + u"=" + (settings.animation != 0 ? u"1" : u"0") + u"\r\n";
  return text;
}

bool WriteConfigFile(const std::filesystem::path& path, const Settings& settings) {
  Text text(1, kByteOrderMark);
  text += ConfigText(settings);
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a late write failure shows in the result. The old
  // contents are already gone by then, since opening truncates the file.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace tesra

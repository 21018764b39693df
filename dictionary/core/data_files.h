// The two data files "IndAra.vlm" and "AraInd.vlm": reading, splitting into
// the index (headwords) and the data section, and loading both at start-up.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "vlm_text.h"

namespace tesra {

inline constexpr char16_t kIndAraFileName[] = u"IndAra.vlm";
inline constexpr char16_t kAraIndFileName[] = u"AraInd.vlm";
// Bytes read at most from each file; the rest is never seen.
inline constexpr std::size_t kIndAraReadLimit = 1048576;
inline constexpr std::size_t kAraIndReadLimit = 1948576;

// Plain markers and signs of the layout (searched in their shifted form).
inline constexpr char16_t kIndexStart[] = u"<index>";
inline constexpr char16_t kIndexEnd[] = u"</index>";
inline constexpr char16_t kDataStart[] = u"<data>";
inline constexpr char16_t kDataEnd[] = u"</data>";

// The stored units of a file: at most `limit` bytes read in one call, little
// endian, a final odd byte ignored. nullopt when the file cannot be opened.
std::optional<Text> ReadStoredFile(const std::filesystem::path& path, std::size_t limit);

struct SplitFile {
  std::vector<Text> headwords;  // plain, in file order
  Text data;                    // the data section, still stored (shifted)
};

// Splits stored text into headwords and data section. nullopt when the text is
// damaged: a marker is missing, or the index does not end with its '&' (its
// last headword would be lost or the split would not end).
std::optional<SplitFile> SplitStoredText(TextView stored);

struct LoadedDictionaries {
  std::vector<Text> indonesian;  // headwords of "IndAra.vlm"
  std::vector<Text> arabic;      // headwords of "AraInd.vlm"
  Text indAraData;               // stored data sections
  Text araIndData;
  std::optional<Text> page;      // the file-missing or damaged-file page, when one is due
  int errorPage = 1;             // 0 only when both files loaded
};

// Reads "IndAra.vlm" and then "AraInd.vlm" from `folder` (empty: the working
// folder). A missing or damaged "IndAra.vlm" stops before "AraInd.vlm", so both
// lists stay empty; a missing or damaged "AraInd.vlm" leaves its list empty.
LoadedDictionaries LoadDictionaries(const std::filesystem::path& folder = {});

}  // namespace tesra

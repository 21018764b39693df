// The values of the dictionary's main window and the operations on them that
// need no window: loading, keyword search and the entry page of a headword.
#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "pages.h"
#include "vlm_text.h"

namespace tesra {

// Direction index of the direction box.
enum Direction : int { kArabicToIndonesian = 0, kIndonesianToArabic = 1 };

class DictionaryCore {
 public:
  // Loads both data files from `folder` (empty: the working folder) and sorts
  // the headword lists into display order. Returns the page to show when a file
  // is missing or damaged; sets the error-page flag.
  std::optional<Text> LoadDictionaries(const std::filesystem::path& folder = {});

  // The headword list of a direction, in display order.
  const std::vector<Text>& Headwords(int direction) const;

  struct SearchOutcome {
    int selection = -1;         // list index to select; -1 when not found
    std::optional<Text> page;   // the page to show, when one is built
  };
  // Looks `keyword` up in the list of the current direction. An empty keyword
  // does nothing. Not found: the not-found page, and no headword is on display.
  SearchOutcome SearchKeyword(TextView keyword);

  // The page of item `selection` of the list of `direction`, when the gate lets
  // one be built: rendering allowed and another headword than the one on
  // display. The Indonesian list allows every fifth call even while an arrow
  // key holds rendering off. Rendering is allowed again afterwards.
  std::optional<Text> RenderEntry(int direction, int selection);

  // The welcome page, or nothing while a file page must stay; forgets the
  // headword on display.
  std::optional<Text> DirectionChanged();

  int direction = kIndonesianToArabic;
  bool ignoreHarakat = true;
  int errorPage = 1;
  int lastShown = -1;
  bool renderAllowed = true;
  int renderCounter = 1;
  ResultFonts fonts;

 private:
  Text BuildPage(int direction, int selection);

  std::vector<Text> indonesian_;
  std::vector<Text> arabic_;
  Text indAraData_;
  Text araIndData_;
};

}  // namespace tesra

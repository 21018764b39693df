/*
 * Keeps both dictionaries in memory and decides when an entry page is built. A keyword search
 * finds an index in the sorted list and passes it to RenderEntry, the same gate that direct
 * selections go through. lastShown links the operations: it holds the index on display, or -1 when
 * the next valid selection must count as new.
 */
#include "dictionary_core.h"

#include "data_files.h"
#include "search.h"

namespace tesra {

std::optional<Text> DictionaryCore::LoadDictionaries(const std::filesystem::path& folder) {
  LoadedDictionaries loaded = tesra::LoadDictionaries(folder);
  indonesian_ = std::move(loaded.indonesian);
  arabic_ = std::move(loaded.arabic);
  // Selections index the sorted lists. Reordering them is harmless to the data, because pages are
  // looked up by headword text and not by position.
  SortHeadwords(indonesian_);
  SortHeadwords(arabic_);
  indAraData_ = std::move(loaded.indAraData);
  araIndData_ = std::move(loaded.araIndData);
  errorPage = loaded.errorPage;
  lastShown = -1;
  return std::move(loaded.page);
}

const std::vector<Text>& DictionaryCore::Headwords(int which) const {
  return which == kIndonesianToArabic ? indonesian_ : arabic_;
}

DictionaryCore::SearchOutcome DictionaryCore::SearchKeyword(TextView keyword) {
  SearchOutcome outcome;
  if (keyword.empty()) return outcome;
  const bool arabic = direction != kIndonesianToArabic;
  const bool ignoreMarks = arabic && ignoreHarakat;
  outcome.selection = FindHeadword(Headwords(direction), keyword, ignoreMarks);
  if (outcome.selection >= 0) {
    outcome.page = RenderEntry(direction, outcome.selection);
    return outcome;
  }
  outcome.page = arabic ? ArabicNotFoundPage(ignoreMarks ? RemoveVowelMarks(keyword) : Text(keyword))
                        : IndonesianNotFoundPage(keyword);
  // Lets the headword shown before the failed search be rendered again when it is selected.
  lastShown = -1;
  return outcome;
}

std::optional<Text> DictionaryCore::RenderEntry(int which, int selection) {
  // Counts calls for this list only, refused ones included. Starting from 1, the counter first
  // reaches 5 on the fourth call, then on every fifth after its reset to 0.
  if (which == kIndonesianToArabic && ++renderCounter == 5) {
    renderAllowed = true;
    renderCounter = 0;
  }
  std::optional<Text> page;
  const int count = static_cast<int>(Headwords(which).size());
  // Without a selection there is nothing to show; the page stays as it is.
  if (renderAllowed && selection != lastShown && selection >= 0 && selection < count) {
    page = BuildPage(which, selection);
  }
  // A hold on rendering lasts for one call, whether or not a page was built.
  renderAllowed = true;
  return page;
}

Text DictionaryCore::BuildPage(int which, int selection) {
  const bool indonesian = which == kIndonesianToArabic;
  const Text& headword = Headwords(which)[static_cast<std::size_t>(selection)];
  std::optional<Text> page = indonesian ? BuildIndAraPage(indAraData_, headword, fonts)
                                        : BuildAraIndPage(araIndData_, headword, fonts);
  if (!page) {
    lastShown = -1;
    return DamagedFilePage(indonesian ? kIndAraFileName : kAraIndFileName);
  }
  lastShown = selection;
  return *page;
}

std::optional<Text> DictionaryCore::DirectionChanged() {
  // The index does not say which list it belongs to, so kept across a switch it would block the
  // same position in the other list.
  lastShown = -1;
  if (errorPage != 0) return std::nullopt;
  return WelcomePage();
}

}  // namespace tesra

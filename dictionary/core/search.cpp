/*
 * Orders headword lists for display and looks keywords up by a linear scan. Both paths strip vowel
 * marks through RemoveVowelMarks, but only the sort folds A to Z, so a search for "Buku" does not
 * find "buku".
 */
#include "search.h"

#include <algorithm>

namespace tesra {

bool IsVowelMark(char16_t unit) { return unit >= 0x064B && unit <= 0x0652; }

Text RemoveVowelMarks(TextView text) {
  Text out;
  out.reserve(text.size());
  for (char16_t unit : text) {
    if (!IsVowelMark(unit)) out.push_back(unit);
  }
  return out;
}

namespace {

Text SortKey(TextView headword) {
  Text key = RemoveVowelMarks(headword);
  for (char16_t& unit : key) {
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
  }
  return key;
}

}  // namespace

void SortHeadwords(std::vector<Text>& headwords) {
  std::vector<std::pair<Text, Text>> keyed;
  keyed.reserve(headwords.size());
  // std::move is only a cast here: the key is complete before the pair takes the word's storage.
  for (Text& word : headwords) keyed.emplace_back(SortKey(word), std::move(word));
  // Pairs compare by key, then by word, so "Apel" precedes "apel".
  std::stable_sort(keyed.begin(), keyed.end());
  for (std::size_t i = 0; i < keyed.size(); ++i) headwords[i] = std::move(keyed[i].second);
}

int FindHeadword(const std::vector<Text>& headwords, TextView keyword, bool ignoreMarks) {
  const Text wanted = ignoreMarks ? RemoveVowelMarks(keyword) : Text(keyword);
  for (std::size_t i = 0; i < headwords.size(); ++i) {
    if (ignoreMarks ? RemoveVowelMarks(headwords[i]) == wanted : headwords[i] == wanted) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace tesra

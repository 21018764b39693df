// Headword lists: their display order and the exact keyword search.
#pragma once
#include <vector>

#include "vlm_text.h"

namespace tesra {

// Arabic vowel marks (harakat): U+064B fathatan to U+0652 sukun.
bool IsVowelMark(char16_t unit);
Text RemoveVowelMarks(TextView text);

// Sorts a headword list into the order the lists show: by the words with vowel
// marks removed and Latin letters compared without case, ties in unit order.
// Equal headwords stay in file order.
void SortHeadwords(std::vector<Text>& headwords);

// Index of the first headword equal to `keyword`, unit for unit, or -1. With
// `ignoreMarks` vowel marks are removed from both sides before comparing.
int FindHeadword(const std::vector<Text>& headwords, TextView keyword, bool ignoreMarks);

}  // namespace tesra

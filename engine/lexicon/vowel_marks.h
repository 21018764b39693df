// Arabic text without its vowel marks, as the dictionaries' translations are
// compared and as TD_Convert gives them.
#pragma once

namespace engine {

// Copies the text's bytes other than the vowel marks (the shadda stays) to
// out, without a terminator; returns the position after the last byte written.
char* CopyWithoutVowelMarks(const char* text, char* out);

}  // namespace engine

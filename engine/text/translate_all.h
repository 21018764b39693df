// Whole-text translation: a text is cut into lines at carriage returns and
// each line goes through TD_Para as one paragraph.
#pragma once

#include <cstddef>
#include <string>

#include "sornvamber.h"

namespace engine {

// The Windows-1256 Arabic letters and vowel marks that IsWordLetter accepts
// (the tatweel 0xDC is not one of them).
int InArabicLetterSet(unsigned char c);

// Puts a tatweel (0xDC) after every lam (0xE1) that stands alone, so that it
// is not drawn as a bare letter; the text stays within `capacity` bytes with
// its terminator (a tatweel that would not fit is left out).
void LoneLamTatweel(char* text, std::size_t capacity);

// TD_Para's capacity for each line of TD_TranslateAll and of TD_TranslateAll_Buffer.
inline constexpr int32_t kTranslateAllCapacity = 51200;
inline constexpr int32_t kTranslateBufferCapacity = 71680;

// How the line loop translates: TD_Para's flags, capacity and theme, the
// loaded replacement lists (null for none) and the keep-vowels flag.
struct LineLoopSettings {
    int32_t options = 0;
    int32_t capacity = 0;
    const char* theme = nullptr;
    const char* list1 = nullptr;
    const char* list2 = nullptr;
    int32_t keepVowels = 0;
};

// Translates text[0, length) line by line onto `out`. Returns 0, or the first
// failing TD_Para result: then `out` holds the lines before that one
// translated, and that line and the rest as they were. Text after a zero byte
// is kept as it is.
int TranslateLines(TD_HANDLE handle, const char* text, std::size_t length, const LineLoopSettings& settings,
                   std::string& out);

// TD_TranslateAll: see include/sornvamber.h.
int TranslateAllText(TD_HANDLE handle, const char* path, int32_t options, int32_t keepVowels, const char* list1,
                     const char* list2, char* text, int32_t textSize);
// TD_TranslateAll_Buffer: see include/sornvamber.h.
int TranslateAllBuffer(TD_HANDLE handle, char** text, int32_t options, int32_t keepVowels, const char* list1,
                       const char* list2, const char* theme);

}  // namespace engine

// The exports a caller asks for paragraphs and whole texts.
#include <cstddef>
#include <cstdlib>

#include "sornvamber.h"
#include "text/paragraph.h"
#include "text/translate_all.h"

extern "C" {

// The last argument of TranslateParagraph has no counterpart in this export, so callers from
// outside always run with null there.
TD_API int TD_Para(TD_HANDLE handle, char* paragraph, char** output, int32_t capacity, uint16_t* count,
                              int32_t flags, const char* theme) {
    return engine::TranslateParagraph(handle, paragraph, output, capacity, count, flags, theme, nullptr);
}

// The block comes zero-filled, so it reads as an empty text before anything is written to it. A
// size of 0 or below gives null, as does a failed allocation.
TD_API char* TD_AllocText(int32_t size) {
    if (size <= 0) return nullptr;
    return static_cast<char*>(std::calloc(static_cast<std::size_t>(size), 1));
}

// Blocks from TD_AllocText must come back here, to the same C runtime that allocated them; null is
// accepted and does nothing.
TD_API void TD_FreeText(char* block) { std::free(block); }

TD_API int TD_TranslateAll(TD_HANDLE handle, const char* path, int32_t options, int32_t keepVowels, const char* list1,
                           const char* list2, char* text, int32_t textSize) {
    return engine::TranslateAllText(handle, path, options, keepVowels, list1, list2, text, textSize);
}

TD_API int TD_TranslateAll_Buffer(TD_HANDLE handle, char** text, int32_t options, int32_t keepVowels, const char* list1,
                                  const char* list2, const char* theme) {
    return engine::TranslateAllBuffer(handle, text, options, keepVowels, list1, list2, theme);
}

}  // extern "C"

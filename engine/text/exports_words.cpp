// The exports a caller asks for words and their meanings.
#include "sornvamber.h"
#include "lexicon/lookup.h"
#include "lexicon/spelling.h"
#include "lexicon/word_meanings.h"
#include "text/arabic_meanings.h"

extern "C" {

// The entry written to entryOut is a plain pointer whose ownership this layer neither takes nor
// changes; all arguments pass straight through.
TD_API int TD_One(TD_HANDLE handle, const char* word, char* result, int32_t resultSize, int32_t wantHeadword,
                  const char** entryOut, void* openInstance) {
    return engine::LookUpOneWord(handle, word, result, resultSize, wantHeadword, entryOut, openInstance);
}

TD_API int TD_CheckSpell(TD_HANDLE handle, char* word, int32_t useOtherSources) {
    return engine::CheckSpelling(handle, word, useOtherSources);
}

// Unlike its neighbours this export takes the handle third, after the word and the result, and the
// call below keeps that order.
TD_API int TD_Get_Suggestions(char* word, char** result, TD_HANDLE handle, int32_t resultSize) {
    return engine::SpellingSuggestions(word, result, handle, resultSize);
}

TD_API int TD_Get_Arabic_Repeat_Words(TD_HANDLE handle, const char* word, int32_t searchFurther, char* result,
                                      char classChar, int32_t resultSize) {
    return engine::ArabicMeaningsOf(handle, word, searchFurther, result, classChar, resultSize);
}

// No handle is taken here: the lookup gets a folder instead, so it is the one export of this group
// that works without an instance from the caller.
TD_API int TD_Get_English_Repeat_Words(char* word, char* result, const char* folder, int32_t resultSize) {
    return engine::EnglishMeaningsOf(word, result, folder, resultSize);
}

}  // extern "C"

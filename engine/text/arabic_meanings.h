// The Arabic meanings of an English word (the body of TD_Get_Arabic_Repeat_Words).
#pragma once

#include "sornvamber.h"

namespace engine {

// TD_Get_Arabic_Repeat_Words: see include/sornvamber.h.
int ArabicMeaningsOf(TD_HANDLE handle, const char* word, int32_t searchFurther, char* result, char classChar,
                     int32_t resultSize);

}  // namespace engine

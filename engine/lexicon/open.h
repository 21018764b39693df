// Opening a dictionary folder into the main instance (the body of TD_Open).
#pragma once

#include "sornvamber.h"

namespace engine {

// TD_Open: see include/sornvamber.h.
int OpenDictionary(TD_HANDLE handle, const char* path, const char* unusedText, int32_t unusedValue);

}  // namespace engine

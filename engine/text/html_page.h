// Translating an HTML page in place (the body of TransHTML).
#pragma once

#include "sornvamber.h"

namespace engine {

// TransHTML: see include/sornvamber.h.
int TranslatePage(TD_HANDLE handle, const char* pagePath, const char* linkPrefix, const char* basePath);

}  // namespace engine

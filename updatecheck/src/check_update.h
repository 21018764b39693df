// One update check: download, store, read back and decode.
#pragma once
#include "vynliveupdate.h"

namespace vlu {

// vynCheckUpdate without the exception barrier.
int CheckUpdate(const char* request, const char* tempPath, const char* targetPath, UpdateProgressCallback progress);

}  // namespace vlu

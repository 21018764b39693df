// The update-check library, loaded by name at the first call so that a missing
// library fails one check instead of the program's start.
#pragma once
#include <QString>
#include <vynliveupdate.h>

namespace updater {

// Result of CheckUpdate when the library or its export cannot be had.
inline constexpr int kLibraryMissing = -1000;

// vynCheckUpdate of the library, or kLibraryMissing.
int CheckUpdate(const char* request, const char* tempPath, const char* targetPath, UpdateProgressCallback progress);
// The file the library was loaded from (links resolved); "" when it is not loaded.
QString LibraryFile();

}  // namespace updater

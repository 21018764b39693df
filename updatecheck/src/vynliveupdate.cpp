// The library's exports: no exception ever leaves them.
#include "vynliveupdate.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "check_update.h"
#include "platform/paths.h"
#include "platform/version.h"

extern "C" int vynCheckUpdate(const char* request, const char* tempPath, const char* targetPath,
                              UpdateProgressCallback progress) {
    try {
        return vlu::CheckUpdate(request, tempPath, targetPath, progress);
    } catch (const std::bad_alloc&) {
        return VYN_UPDATE_NO_MEMORY;
    } catch (...) {
        return VYN_UPDATE_FAILED;
    }
}

extern "C" int vynGetAppVer(const char* fileName, char** pBuffer) {
    try {
        plat::FileVersion version{};
        if (!fileName || !pBuffer || !*pBuffer || !plat::ReadFileVersion(plat::ToNativePath(fileName), version))
            return 1;
        char* out = *pBuffer;
        std::memset(out, 0, 4);
        // Major and minor: the high and low halves of the version's first 32 bits.
        std::snprintf(out, 12, "%u.%u", unsigned{version[0]}, unsigned{version[1]});
    } catch (...) {
    }
    return 1;
}

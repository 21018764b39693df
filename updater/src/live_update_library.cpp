/*
 * Finds vynCheckUpdate in the update-check library on first use and keeps it for the life of the
 * process; both public functions go through Check, so asking for the library's path loads it too.
 */
#include "live_update_library.h"

#include <support/live_update_file.h>

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace updater {

namespace {

using CheckFunction = int (*)(const char*, const char*, const char*, UpdateProgressCallback);

// A failed load leaves the statics null, so the next call tries again.
CheckFunction Check() {
    static void* library = nullptr;
    static CheckFunction check = nullptr;
    if (!library) library = ::dlopen(support::kUpdateCheckLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library && !check) check = reinterpret_cast<CheckFunction>(::dlsym(library, "vynCheckUpdate"));
    return check;
}

}  // namespace

int CheckUpdate(const char* request, const char* tempPath, const char* targetPath, UpdateProgressCallback progress) {
    CheckFunction check = Check();
    return check ? check(request, tempPath, targetPath, progress) : kLibraryMissing;
}

QString LibraryFile() {
    CheckFunction check = Check();
    Dl_info info{};
    // dladdr names the file that holds the function's address.
    if (!check || ::dladdr(reinterpret_cast<void*>(check), &info) == 0 || !info.dli_fname) return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
}

}  // namespace updater

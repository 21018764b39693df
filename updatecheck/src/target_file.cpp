#include "target_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/folders.h"
#include "platform/paths.h"

namespace vlu {

RemoveOnExit::~RemoveOnExit() {
    if (!path_.empty()) ::unlink(path_.c_str());
}

bool RemoveFile(const std::string& path) {
    // unlink, not remove: a folder of that name is never taken away.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool WriteFileByRename(const std::string& path, std::string_view bytes) {
    std::string folder = plat::FolderOf(path);
    // The temporary file must lie on the same file system for the rename.
    if (folder.empty()) folder = ".";
    std::string temp = plat::MakeTempFile("." + plat::FileNameOf(path) + ".", folder);
    if (temp.empty()) return false;
    RemoveOnExit cleanup(temp);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0 &&
                   ::fsync(::fileno(f)) == 0;
    // The temporary file is private to its owner; the received file is an ordinary one.
    written = ::fchmod(::fileno(f), 0644) == 0 && written;
    if (std::fclose(f) != 0 || !written) return false;
    if (std::rename(temp.c_str(), path.c_str()) != 0) return false;
    cleanup.Release();
    return true;
}

}  // namespace vlu

// Reading whole files and replacing them through a temporary file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/folders.h"
#include "platform/paths.h"
#include "seams.h"

namespace plat {
namespace {

std::atomic<detail::BeforeReplaceHook> beforeReplace{nullptr};

// write() may take fewer bytes than offered, so each round drops what was accepted and offers the
// rest. A signal before any byte went out just repeats the call.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a write must replace: the target of a symbolic link, so the link survives.
std::string replaceTarget(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char buf[PATH_MAX];
        // Follows a whole chain of links, so the temporary file is made beside the final file and
        // not beside the link.
        if (::realpath(path.c_str(), buf)) return buf;
    }
    return path;
}

// The process umask without changing it (umask() would, for a moment, for every thread).
mode_t currentUmask() {
    std::string status;
    if (ReadFileBytes("/proc/self/status", status)) {
        std::size_t at = status.find("\nUmask:");
        // Skips the 7 characters of "\nUmask:"; strtoul passes over the blank after them and reads
        // octal, so "0022" gives 022.
        if (at != std::string::npos)
            return static_cast<mode_t>(std::strtoul(status.c_str() + at + 7, nullptr, 8));
    }
    return 022;
}

// Makes the rename itself durable; a failure here loses nothing, so it is not reported.
void syncFolder(const std::string& file) {
    std::string folder = FolderOf(file);
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void detail::SetBeforeReplaceHook(BeforeReplaceHook hook) {
    beforeReplace = hook;
}

bool ReadFileBytes(std::string_view path, std::string& out) {
    out.clear();
    int fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // open() accepts a folder for reading, so folders are turned away here.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    char buf[65536];
    // Reads until end of file and does not rely on st_size, which is 0 for /proc files such as the
    // one currentUmask reads.
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool ReplaceFileContents(std::string_view path, std::string_view bytes) {
    if (path.empty()) return false;
    std::string target = replaceTarget(ToNativePath(path));
    std::string temp = target + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // mkostemp creates the file as 0600, so the mode is set explicitly: a new file under umask 022
    // gets 0644, an existing one keeps its own bits.
    mode_t mode = 0666 & ~currentUmask();
    if (::stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even when an earlier step failed.
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        auto hook = beforeReplace.load();
        if (hook && !hook(temp, target)) return false;
        ok = ::rename(temp.c_str(), target.c_str()) == 0;
        if (ok) syncFolder(target);
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace plat

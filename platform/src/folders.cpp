// The configuration, program and temporary folders, and temporary files.
#include "platform/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/paths.h"
#include "seams.h"

namespace plat {
namespace {

// An unset variable and one set to nothing both come back empty, so callers need a single test for
// either.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The size test keeps the root: "/usr//" becomes "/usr", but "///" stops at "/" rather than
// turning empty.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string homeFolder() {
    std::string home = env("HOME");
    if (!home.empty()) return home;
    // The account's entry in the user database stands in when HOME is unset or empty; it can be
    // missing too, hence the last resort below.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

}  // namespace

std::string ConfigFolder() {
    std::string folder = env("VAMBER_CONFIG_DIR");
    if (folder.empty()) {
        std::string xdg = env("XDG_CONFIG_HOME");
        // Relative values are invalid and ignored.
        folder = (!xdg.empty() && xdg.front() == '/') ? JoinPath(xdg, "vamber")
                                                      : JoinPath(homeFolder(), ".config/vamber");
    }
    folder = withoutTrailingSlash(folder);
    MakeFolders(folder);
    return folder;
}

std::string detail::ProgramFolderOf(std::string_view exe) {
    // FolderOf keeps its separator, so "/opt/bin/app" gives "/opt/bin/", trimmed to "/opt/bin".
    // FolderOf of that is "/opt/", which makes the share folder tried next "/opt/share/vamber".
    std::string folder = withoutTrailingSlash(FolderOf(exe));
    if (FileNameOf(folder) == "bin") {
        std::string share = FolderOf(folder) + "share/vamber";
        if (FolderExists(share)) return share;
    }
    return folder;
}

std::string ProgramFolder() {
    // Tests and relocated installs name the folder themselves.
    const std::string named = env("VAMBER_PROGRAM_DIR");
    if (!named.empty()) return withoutTrailingSlash(named);
    std::string exe(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
    // readlink adds no terminator and cuts a long target without an error, so a completely filled
    // buffer counts as a cut path and is refused.
    if (n <= 0 || static_cast<std::size_t>(n) >= exe.size()) return ".";
    exe.resize(static_cast<std::size_t>(n));
    return detail::ProgramFolderOf(exe);
}

std::string BundledDictionaryFolder() {
    const std::string installed = ProgramFolder() + "/dictionary";
    // One table file serves as the mark of an installed dictionary; without it the path fixed at
    // build time is returned unchecked.
    if (FileExists(installed + "/general.tbl")) return installed;
    return VAMBER_BUILD_DICTIONARY_DIR;
}

std::string TempFolder() {
    std::string folder = env("TMPDIR");
    if (folder.empty()) folder = "/tmp";
    return withoutTrailingSlash(folder);
}

std::string MakeTempFile(std::string_view prefix, std::string_view folder) {
    // A prefix names a file, never another folder.
    if (prefix.find_first_of("/\\") != std::string_view::npos) return {};
    std::string path = JoinPath(folder.empty() ? TempFolder() : std::string(folder), prefix) + "XXXXXX";
    // mkostemp creates the file and writes the chosen name over the six X's in path itself. The
    // descriptor is closed, but the file stays on disk, so deleting it falls to the caller.
    int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return {};
    ::close(fd);
    return path;
}

bool MakeFolders(std::string_view path) {
    std::string p = ToNativePath(path);
    if (p.empty()) return false;
    // Each prefix that ends before a slash or at the end is created in turn: "/a/b" makes "/a" at
    // i = 2 and "/a/b" at i = 4.
    for (std::size_t i = 1; i <= p.size(); ++i) {
        if (i < p.size() && p[i] != '/') continue;
        std::string part = p.substr(0, i);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also what mkdir reports for an ordinary file of that name, so only this last test
    // proves that a folder is there.
    return FolderExists(p);
}

}  // namespace plat

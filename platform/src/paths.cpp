// Paths with both separators, and names found without regard to letter case.
#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include "ascii.h"

namespace plat {
namespace {

bool isSep(char c) {
    return c == '/' || c == '\\';
}

std::size_t lastSep(std::string_view path) {
    return path.find_last_of("/\\");
}

bool statPath(std::string_view path, struct stat& st) {
    return !path.empty() && ::stat(std::string(path).c_str(), &st) == 0;
}

}  // namespace

// The separator stays with the folder, so FolderOf and FileNameOf together give back the whole
// path. A path without a separator has an empty folder.
std::string FolderOf(std::string_view path) {
    std::size_t i = lastSep(path);
    return i == std::string_view::npos ? std::string() : std::string(path.substr(0, i + 1));
}

std::string FileNameOf(std::string_view path) {
    std::size_t i = lastSep(path);
    return std::string(i == std::string_view::npos ? path : path.substr(i + 1));
}

// Exactly one slash joins the parts: "a\" and "/b" give "a/b". Leading separators of the name are
// dropped, so an absolute name cannot replace the folder; other backslashes stay as they are.
std::string JoinPath(std::string_view folder, std::string_view name) {
    while (!name.empty() && isSep(name.front())) name.remove_prefix(1);
    if (folder.empty()) return std::string(name);
    std::string out(folder);
    if (isSep(out.back()))
        out.back() = '/';
    else
        out += '/';
    out += name;
    return out;
}

std::string ToNativePath(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

std::string FindInFolder(std::string_view folder, std::string_view name) {
    // ResolvePath calls back with only the last component, which holds no separator, so the two
    // functions cannot call each other endlessly.
    if (name.find_first_of("/\\") != std::string_view::npos) return ResolvePath(JoinPath(folder, name));
    std::string native = ToNativePath(folder);
    std::string exact = JoinPath(native, name);
    struct stat st;
    // The exact spelling wins over any other match and spares the folder scan. lstat is used so
    // that a symbolic link counts as present even when its target is missing.
    if (name.empty() || ::lstat(exact.c_str(), &st) == 0) return exact;
    DIR* dir = ::opendir(native.empty() ? "." : native.c_str());
    if (!dir) return exact;
    // The smallest matching name, so that the answer does not depend on directory order.
    std::string best;
    while (dirent* e = ::readdir(dir)) {
        std::string_view entry(e->d_name);
        if (detail::EqualsNoCaseAscii(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    ::closedir(dir);
    // Without a match the name comes back as asked for, so the result is still a usable path for a
    // file yet to be created.
    return best.empty() ? exact : JoinPath(native, best);
}

std::string ResolvePath(std::string_view path) {
    std::string native = ToNativePath(path);
    std::string folder = FolderOf(native);
    // "a/b/" names folder "a/b"; "/" and "" are where the walk up ends.
    std::string parent = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : std::string();
    // Only a missing parent is resolved, one level per call: for "Data/Sub/x" with no "Data/Sub",
    // that path is resolved first, which in turn checks "Data". The slash is put back because
    // FolderOf's form is expected.
    if (!parent.empty() && parent.back() != '/' && !FolderExists(parent)) folder = ResolvePath(parent) + "/";
    return FindInFolder(folder, FileNameOf(native));
}

bool FileExists(std::string_view path) {
    struct stat st;
    // stat follows links, so a link to a folder is no file. Anything else that exists passes,
    // devices and pipes included, though FileSize gives -1 for those.
    return statPath(path, st) && !S_ISDIR(st.st_mode);
}

bool FolderExists(std::string_view path) {
    struct stat st;
    return statPath(path, st) && S_ISDIR(st.st_mode);
}

long long FileSize(std::string_view path) {
    struct stat st;
    if (!statPath(path, st) || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

}  // namespace plat

// FindInFolder answers kept while the folder's entries stay as they were.
#include "platform/folder_lookups.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/paths.h"

namespace plat {
namespace {

// A folder changed this recently may change again within the same tick of its
// clock without moving its times (two seconds on the coarsest file systems).
constexpr std::int64_t kSettledSeconds = 3;

FolderLookups::Stamp StampOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_mtim.tv_sec), static_cast<std::int64_t>(st.st_mtim.tv_nsec),
            static_cast<std::int64_t>(st.st_ctim.tv_sec), static_cast<std::int64_t>(st.st_ctim.tv_nsec)};
}

bool SameStamp(const FolderLookups::Stamp& a, const FolderLookups::Stamp& b) {
    return a.device == b.device && a.inode == b.inode && a.modifiedSeconds == b.modifiedSeconds &&
           a.modifiedNanoseconds == b.modifiedNanoseconds && a.changedSeconds == b.changedSeconds &&
           a.changedNanoseconds == b.changedNanoseconds;
}

// Both times lie far enough in the past. A clock set back makes them look
// recent, so the folder is read again: slower, never stale.
bool Settled(const FolderLookups::Stamp& s) {
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    const std::int64_t newest = s.modifiedSeconds > s.changedSeconds ? s.modifiedSeconds : s.changedSeconds;
    return static_cast<std::int64_t>(now.tv_sec) - newest > kSettledSeconds;
}

bool Fits(std::string_view text, std::size_t room) { return text.size() < room; }

void Copy(char* into, std::string_view text) {
    std::memcpy(into, text.data(), text.size());
    into[text.size()] = '\0';
}

}  // namespace

std::string FindInFolder(FolderLookups& k, std::string_view folder, std::string_view name) {
    const std::string native = ToNativePath(folder);
    struct stat st;
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || !Fits(native, k.kPathRoom) ||
        !Fits(name, k.kNameRoom) || ::stat(native.empty() ? "." : native.c_str(), &st) != 0 ||
        !S_ISDIR(st.st_mode)) {
        k.used = 0;
        return FindInFolder(folder, name);
    }
    // The stamp is taken before the folder is read: a change while it is read
    // moves the times away from the kept ones.
    const FolderLookups::Stamp stamp = StampOf(st);
    if (k.used > 0 && (!SameStamp(k.stamp, stamp) || native != k.folder)) k.used = 0;
    for (int i = 0; i < k.used; ++i)
        if (name == k.slots[i].name) return k.slots[i].answer;

    std::string answer = FindInFolder(folder, name);
    if (Settled(stamp) && Fits(answer, k.kPathRoom)) {
        if (k.used == 0) {
            k.stamp = stamp;
            Copy(k.folder, native);
        }
        if (k.used < k.kSlots) {
            Copy(k.slots[k.used].name, name);
            Copy(k.slots[k.used].answer, answer);
            k.slots[k.used].file = -1;
            ++k.used;
        }
    }
    return answer;
}

bool FileInFolder(FolderLookups& k, std::string_view folder, std::string_view name, std::string* path) {
    *path = FindInFolder(k, folder, name);
    for (int i = 0; i < k.used; ++i) {
        FolderLookups::Slot& slot = k.slots[i];
        if (name != slot.name || *path != slot.answer) continue;
        if (slot.file == -1) {
            // The entry itself, not what a link names: FileExists follows links.
            struct stat st;
            if (::lstat(path->c_str(), &st) == 0)
                slot.file = S_ISLNK(st.st_mode) ? -2 : S_ISDIR(st.st_mode) ? 0 : 1;
            else
                slot.file = errno == ENOENT || errno == ENOTDIR ? 0 : -2;
        }
        if (slot.file >= 0) return slot.file == 1;
        break;
    }
    return FileExists(*path);
}

}  // namespace plat

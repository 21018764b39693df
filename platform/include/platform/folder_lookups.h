// Names found in a folder without regard to letter case, kept between calls
// while the folder's entries stay as they were.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// The answers of FindInFolder for a few names of one folder. Reading a folder
// costs a handful of system calls and a walk of its entries, which a caller
// that asks before every paragraph pays again and again for the same answer.
// Each Find looks at the folder once (its identity and the times of its last
// change) and reads it again only when those moved, or when the change is too
// recent to tell from one in the same tick of the file system's clock, which
// would not move them. Plain data: a zero-filled one is empty.
struct FolderLookups {
    static constexpr std::size_t kPathRoom = 1024;  // folder and answers, with the terminator
    static constexpr std::size_t kNameRoom = 32;
    static constexpr int kSlots = 4;

    struct Stamp {
        std::uint64_t device, inode;
        std::int64_t modifiedSeconds, modifiedNanoseconds, changedSeconds, changedNanoseconds;
    };
    struct Slot {
        char name[kNameRoom];
        char answer[kPathRoom];
        // What FileExists says of the answer, kept with it: 1 yes, 0 no; -1
        // not asked yet, -2 asked at every call (a symbolic link, whose target
        // may change while the folder stays as it was, or an answer that could
        // not be looked at).
        int file;
    };

    Stamp stamp;
    char folder[kPathRoom];
    int used;  // slots that hold an answer; 0 when nothing is kept
    Slot slots[kSlots];
};

// FindInFolder(folder, name), the same answer, from what `lookups` keeps when
// the folder has not changed since it was kept.
std::string FindInFolder(FolderLookups& lookups, std::string_view folder, std::string_view name);

// FileExists(FindInFolder(lookups, folder, name)), that answer in *path: a
// kept answer keeps whether it is a file too, since an entry of the folder
// neither comes, goes nor becomes a folder without changing the folder.
bool FileInFolder(FolderLookups& lookups, std::string_view folder, std::string_view name, std::string* path);

}  // namespace plat

// Paths: '/' and '\' both separate folders.
#pragma once
#include <string>
#include <string_view>

namespace plat {

// The text up to and including the last '/' or '\'; "" when there is none.
std::string FolderOf(std::string_view path);
// The text after the last '/' or '\'.
std::string FileNameOf(std::string_view path);
// `folder` and `name` joined with one '/' (the folder may end in either separator).
std::string JoinPath(std::string_view folder, std::string_view name);
// Every '\' turned into '/'.
std::string ToNativePath(std::string_view path);
// The path of `name` in `folder`: the exact name when it exists, else the first
// entry that matches it without regard to letter case, else the exact name.
std::string FindInFolder(std::string_view folder, std::string_view name);
// FindInFolder on the folder and file name of `path`; a folder on the way that is
// missing is looked for the same way. The result uses '/' only.
std::string ResolvePath(std::string_view path);
bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
// Size of a regular file; -1 when it cannot be read.
long long FileSize(std::string_view path);
// The whole file; false when it cannot be read.
bool ReadFileBytes(std::string_view path, std::string& out);

}  // namespace plat

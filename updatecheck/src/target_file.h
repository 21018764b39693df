// Writing the decoded file so that it appears whole or not at all.
#pragma once
#include <string>
#include <string_view>

namespace vlu {

// Removes a file when the scope ends, unless released.
class RemoveOnExit {
public:
    explicit RemoveOnExit(std::string path) : path_(std::move(path)) {}
    ~RemoveOnExit();
    RemoveOnExit(const RemoveOnExit&) = delete;
    RemoveOnExit& operator=(const RemoveOnExit&) = delete;
    void Release() { path_.clear(); }

private:
    std::string path_;
};

// Removes `path`; true when it is gone afterwards (also when it never existed).
bool RemoveFile(const std::string& path);

// Writes `bytes` to a temporary file beside `path` and renames it into place.
// False, with nothing left behind, when any step fails.
bool WriteFileByRename(const std::string& path, std::string_view bytes);

}  // namespace vlu

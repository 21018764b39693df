// Removing the files a call must not leave behind.
#pragma once
#include <string>

namespace vlu {

// Removes a file when the scope ends.
class RemoveOnExit {
public:
    explicit RemoveOnExit(std::string path) : path_(std::move(path)) {}
    ~RemoveOnExit();
    RemoveOnExit(const RemoveOnExit&) = delete;
    RemoveOnExit& operator=(const RemoveOnExit&) = delete;

private:
    std::string path_;
};

// Removes `path`; true when it is gone afterwards (also when it never existed).
bool RemoveFile(const std::string& path);

}  // namespace vlu

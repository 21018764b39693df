// Test helpers: private copies of the compiled test dictionaries, which a test
// may damage at will.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace enginetest {

// A fresh copy of the compiled test dictionary `name` in its own temporary
// folder, removed when the object goes.
class DataFolder {
public:
    explicit DataFolder(const std::string& name);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // The folder, ending in '/'.
    const std::string& folder() const { return folder_; }
    // A dictionary path in the folder, as callers pass it to TD_Open.
    std::string dictionaryPath() const { return folder_ + "sorn.dic"; }
    std::string file(const std::string& name) const { return folder_ + name; }

    void Remove(const std::string& name) const;
    std::vector<std::uint8_t> Read(const std::string& name) const;
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

private:
    std::string folder_;
};

// A file with the given text in a new temporary folder, removed with the object.
class TempFile {
public:
    explicit TempFile(const std::string& contents);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

}  // namespace enginetest

// The word-list library (libvynLookUp.so) as the dictionary window calls it:
// loaded by name at the first call, never linked, so that the editor runs
// without it.
#pragma once
#include <QString>
#include <optional>
#include <string>

#include "vynlookup.h"

namespace editor {

inline constexpr char kWordListLibraryName[] = "libvynLookUp.so";

class WordListLibrary {
public:
    explicit WordListLibrary(std::string libraryName = kWordListLibraryName);
    WordListLibrary(const WordListLibrary&) = delete;
    WordListLibrary& operator=(const WordListLibrary&) = delete;

    // Loads the library and finds its exports; false, every time, when it cannot.
    bool Load();
    // The file the library was loaded from, as the loader found it by name;
    // "" when it cannot be loaded.
    QString LibraryFile();

    // The display name of the file, or nothing when the library is missing or
    // cannot open the file.
    std::optional<QString> GetDisplayFileName(const QString& path);
    // The library's LoadList and FindWord for the editor; VYN_LOOKUP_FAILED
    // without the library. `text` is Windows-1256.
    int LoadList(const QString& path, char letter, LookupCallback callback, void* context);
    int FindWord(const QString& path, const std::string& text, LookupCallback callback, void* context);

private:
    using GetDisplayFileNameFn = int32_t (*)(const char*, char*, int32_t);
    using LoadListFn = int32_t (*)(const char*, const char*, LookupCallback, void*, VYN_CALLER);
    using FindWordFn = int32_t (*)(const char*, const char*, LookupCallback, void*, VYN_CALLER);

    std::string libraryName_;
    void* library_ = nullptr;
    bool failed_ = false;
    GetDisplayFileNameFn getDisplayFileName_ = nullptr;
    LoadListFn loadList_ = nullptr;
    FindWordFn findWord_ = nullptr;
};

}  // namespace editor

/*
 * Passes three lookups on to a shared library that is opened on first use. Every method but the
 * constructor starts at Load, which remembers success and failure alike, so one object asks the
 * loader for the library at most once. Paths go out in the file system's encoding, and the
 * caller's callback and context are handed through untouched.
 */
#include "app/word_lists.h"

#include <QFile>
#include <dlfcn.h>

#include "core/engine_text.h"

namespace editor {

WordListLibrary::WordListLibrary(std::string libraryName) : libraryName_(std::move(libraryName)) {}

bool WordListLibrary::Load() {
    if (library_) return true;
    if (failed_) return false;
    void* library = ::dlopen(libraryName_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // A failure is final for this object: a library installed later is found only by a new
        // one.
        failed_ = true;
        return false;
    }
    getDisplayFileName_ = reinterpret_cast<GetDisplayFileNameFn>(::dlsym(library, "GetDisplayFileName"));
    loadList_ = reinterpret_cast<LoadListFn>(::dlsym(library, "LoadList"));
    findWord_ = reinterpret_cast<FindWordFn>(::dlsym(library, "FindWord"));
    if (!getDisplayFileName_ || !loadList_ || !findWord_) {
        ::dlclose(library);
        failed_ = true;
        return false;
    }
    // It stays loaded for the life of the process.
    library_ = library;
    return true;
}

QString WordListLibrary::LibraryFile() {
    Dl_info info{};
    // Load comes first, since the address looked up here is null until it has succeeded.
    if (!Load() || ::dladdr(reinterpret_cast<void*>(getDisplayFileName_), &info) == 0 || !info.dli_fname) return {};
    return QFile::decodeName(info.dli_fname);
}

std::optional<QString> WordListLibrary::GetDisplayFileName(const QString& path) {
    if (!Load()) return std::nullopt;
    char name[100] = {};
    if (getDisplayFileName_(QFile::encodeName(path).constData(), name, sizeof name) == VYN_LOOKUP_FAILED)
        return std::nullopt;
    return FromEngineText(name);
}

int WordListLibrary::LoadList(const QString& path, char letter, LookupCallback callback, void* context) {
    if (!Load()) return VYN_LOOKUP_FAILED;
    const char text[2] = {letter, '\0'};
    // The encoded path is a temporary that lives until this full expression ends, so its pointer
    // holds during the call but not after it.
    return loadList_(QFile::encodeName(path).constData(), text, callback, context, VYN_CALLER_EDITOR);
}

int WordListLibrary::FindWord(const QString& path, const std::string& text, LookupCallback callback, void* context) {
    if (!Load()) return VYN_LOOKUP_FAILED;
    return findWord_(QFile::encodeName(path).constData(), text.c_str(), callback, context, VYN_CALLER_EDITOR);
}

}  // namespace editor

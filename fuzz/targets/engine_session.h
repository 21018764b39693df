// One engine instance opened on a dictionary folder for a fuzz target's whole
// run (the engine loads its image once; every input is tried on the same
// instance, as a long editor session would). The folder comes from the build.
#pragma once
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "sornvamber.h"

namespace fuzz {

class EngineSession {
public:
    explicit EngineSession(const std::string& folder) : path_(folder + "/sorn.dic") {
        Check(TD_Init(&handle_) == TD_OK, "TD_Init");
        Check(TD_Open(handle_, path_.c_str(), "", 0) == TD_OK, "TD_Open", path_);
    }
    ~EngineSession() { TD_DeInit(handle_); }
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;
    TD_HANDLE handle() const { return handle_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    TD_HANDLE handle_ = 0;
};

// The one session of the process on the bundled dictionary.
inline EngineSession& BundledSession() {
    static EngineSession session(VAMBER_FUZZ_DICTIONARY);
    return session;
}

// TD_Para on a copy of `text` with the given capacity (a buffer that size,
// which the engine must never write past), flags and theme; the result code.
inline int Translate(TD_HANDLE handle, const std::string& text, int capacity, int flags, const char* theme,
                     std::string* arabic = nullptr) {
    std::string paragraph = text;
    paragraph.push_back('\0');
    std::string buffer(static_cast<std::size_t>(capacity), '\0');
    char* out = capacity > 0 ? buffer.data() : nullptr;
    unsigned short count = 0;
    const int result = TD_Para(handle, paragraph.data(), &out, capacity, &count, flags, theme);
    if (arabic && out) *arabic = std::string(out, strnlen(out, static_cast<std::size_t>(capacity)));
    return result;
}

}  // namespace fuzz

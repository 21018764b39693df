/*
 * Cuts fuzz input into fields, keeps files in a temporary folder and ends the process on failure.
 * The reader moves one shared offset forward, so the order of calls decides which bytes a field
 * gets. Folder and write errors go through Fail, while a failed read is returned to the caller.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

namespace fuzz {

std::string ByteReader::Take(std::size_t n) {
    // Clamping keeps the offset within the input, so a short input gives a shorter field.
    if (n > Remaining()) n = Remaining();
    std::string out(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return out;
}

std::string ByteReader::Text() {
    std::size_t end = at_;
    while (end < size_ && data_[end] != 0) ++end;
    std::string out(reinterpret_cast<const char*>(data_ + at_), end - at_);
    // Steps over the NUL only if one was found.
    at_ = end < size_ ? end + 1 : end;
    return out;
}

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vamber-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable, NUL-ended copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) Fail("cannot make a temporary folder", pattern);
    path_ = std::string(name.data()) + "/";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream whole;
    whole << in.rdbuf();
    bytes = std::move(whole).str();
    return !in.bad();
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    // A file cut to nothing and written again is flushed to disk when it is
    // closed (ext4 does so to protect a replaced file); a new file is not.
    std::remove(path.c_str());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write", path);
}

void Fail(const char* what, std::string_view detail) {
    // The precision bounds the print, since a string_view needn't end in NUL.
    std::fprintf(stderr, "fuzz oracle: %s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace fuzz

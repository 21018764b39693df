// Small helpers shared by the fuzz targets: cutting the input into fields, a
// private temporary folder, whole-file reads and writes, and the oracle's failure.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Reads fields off the front of the input; past its end every field is 0 or empty.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t Remaining() const { return size_ - at_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
    std::uint32_t Long() { return static_cast<std::uint32_t>(Word()) | static_cast<std::uint32_t>(Word()) << 16; }
    // Up to n bytes.
    std::string Take(std::size_t n);
    // A text that ends at the next NUL byte (dropped) or at the end of the input.
    std::string Text();
    std::string Rest() { return Take(Remaining()); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A new empty folder under $TMPDIR (or /tmp), removed with everything in it
// when the object goes. The path ends in '/'.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + std::string(name); }

private:
    std::string path_;
};

bool ReadWholeFile(const std::string& path, std::string& bytes);
// Writes the bytes (creating or replacing the file); aborts when it cannot,
// since a target that silently loses its input tests nothing.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// An oracle failure: prints the message and aborts, which the fuzzer and the
// replay driver both report as a failing input.
[[noreturn]] void Fail(const char* what, std::string_view detail = {});
inline void Check(bool ok, const char* what, std::string_view detail = {}) {
    if (!ok) Fail(what, detail);
}

}  // namespace fuzz

// File versions. Our programs and libraries carry an ELF note (name "VYN",
// type 1) of four 16-bit numbers, written at build time by the CMake function
// vamber_version_note(<target> <a.b.c.d>).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

using FileVersion = std::array<std::uint16_t, 4>;

// True and the four numbers when the file carries a version note.
bool ReadFileVersion(std::string_view path, FileVersion& out);
// "a.b.c.d" of the note; "0" for a file without one or that cannot be read.
std::string FileVersionText(std::string_view path);

}  // namespace plat

// Profile (INI) files with the rules of the Windows profile functions:
// sections and keys are found without regard to letter case, the first match
// wins, a missing key gives the default and a present empty one gives "",
// values are cut to the buffer, writes update in place and keep order,
// comments and CR LF, and create the file and the section. Writes go through a
// temporary file that replaces the old one. Text is Windows-1256 bytes.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

namespace detail {
class ProfileText;
}

// One reading of a profile file, for callers that look up many keys at once
// (a whole sentence's preferred senses) and must not read the file for each.
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const std::string& file);
    ~ProfileSnapshot();
    ProfileSnapshot(const ProfileSnapshot&) = delete;
    ProfileSnapshot& operator=(const ProfileSnapshot&) = delete;

    // As the functions of the same names below, on the file as it was read.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def = "") const;
    int ReadInt(std::string_view section, std::string_view key, int def) const;
    double ReadDouble(std::string_view section, std::string_view key, double def) const;
    bool HasKey(std::string_view section, std::string_view key) const;
    std::vector<std::string> Keys(std::string_view section) const;
    std::vector<std::string> Sections() const;

private:
    std::unique_ptr<detail::ProfileText> text_;
};

// Copies the value (or `def`) into `out` of `size` bytes, NUL-terminated and cut
// to size-1 bytes; returns the number of bytes copied (without the NUL).
std::size_t GetProfileString(const std::string& file, std::string_view section, std::string_view key,
                             std::string_view def, char* out, std::size_t size);
// The whole value, or `def`.
std::string ReadProfileString(const std::string& file, std::string_view section, std::string_view key,
                              std::string_view def = "");
// The value's leading (optionally signed) decimal number; `def` when the key is
// missing or its value empty (as Windows); 0 when the value does not start with a
// number. Out-of-range numbers are clamped.
int ReadProfileInt(const std::string& file, std::string_view section, std::string_view key, int def);
// The value as a number with '.' (whatever the locale); `def` when the key is
// missing or empty; 0 when the value does not start with a number.
double ReadProfileDouble(const std::string& file, std::string_view section, std::string_view key, double def);
// True when the section holds the key.
bool ProfileHasKey(const std::string& file, std::string_view section, std::string_view key);
// The keys of a section, in file order (first occurrence of the section).
std::vector<std::string> ProfileKeys(const std::string& file, std::string_view section);
// The section names, in file order.
std::vector<std::string> ProfileSections(const std::string& file);

// NotEncodable: the text cannot be stored as given (a character outside
// Windows-1256, or a line break, NUL, or a name that would read back as another line).
enum class ProfileStatus { Ok, IoError, NotEncodable };

// Writes `value` (Windows-1256 bytes) under section/key.
ProfileStatus WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                                 std::string_view value);
// The same with UTF-8 section, key and value; NotEncodable (and nothing written) when Windows-1256 cannot
// hold it.
ProfileStatus WriteProfileStringUtf8(const std::string& file, std::string_view section, std::string_view key,
                                     std::string_view utf8Value);
// Numbers written with '.', whatever the locale; a double in its shortest exact form.
ProfileStatus WriteProfileInt(const std::string& file, std::string_view section, std::string_view key,
                              long long value);
ProfileStatus WriteProfileDouble(const std::string& file, std::string_view section, std::string_view key,
                                 double value);
// Deletes every line of the key in the section, so that no duplicate further
// down reads as the key afterwards; Ok also when there was nothing to delete.
ProfileStatus DeleteProfileKey(const std::string& file, std::string_view section, std::string_view key);
ProfileStatus DeleteProfileSection(const std::string& file, std::string_view section);

}  // namespace plat

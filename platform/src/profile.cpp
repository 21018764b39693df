// Profile files on disk: every call reads the file afresh, as Windows does, and
// every write replaces the whole file through a temporary one.
#include "platform/profile.h"

#include <charconv>
#include <climits>
#include <cstring>

#include "platform/cp1256.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "profile_text.h"

namespace plat {
namespace {

using detail::ProfileText;

// The outcome of the read is not checked, so a failed read is not told apart from a missing key:
// the read functions have no error result.
ProfileText load(const std::string& file) {
    std::string bytes;
    ReadFileBytes(file, bytes);
    return ProfileText(std::move(bytes));
}

// Reads, edits and replaces the file. A file that exists but cannot be read is
// left alone rather than replaced by the edit of an empty one.
template <typename Edit>
ProfileStatus update(const std::string& file, Edit edit) {
    std::string bytes;
    // A size of -1 means that no regular file is there; the edit then starts without a successful
    // read, which is how a first write creates the file.
    if (!ReadFileBytes(file, bytes) && FileSize(file) >= 0) return ProfileStatus::IoError;
    ProfileText text(std::move(bytes));
    // An edit that returns false leaves the disk untouched, and the call still counts as a
    // success.
    if (!edit(text)) return ProfileStatus::Ok;  // nothing to change
    return ReplaceFileContents(file, text.bytes()) ? ProfileStatus::Ok : ProfileStatus::IoError;
}

// Windows drops trailing blanks from the default.
std::string_view defaultValue(std::string_view def) {
    while (!def.empty() && (def.back() == ' ' || def.back() == '\t')) def.remove_suffix(1);
    return def;
}

}  // namespace

std::size_t GetProfileString(const std::string& file, std::string_view section, std::string_view key,
                             std::string_view def, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    const std::string result = ProfileSnapshot(file).ReadString(section, key, def);
    // One byte is kept for the terminator: with size 5, "abcdefg" is cut to "abcd" and 4 is
    // returned. The count never includes the terminator.
    std::size_t n = result.size() < size - 1 ? result.size() : size - 1;
    std::memcpy(out, result.data(), n);
    out[n] = '\0';
    return n;
}

// The file is read and parsed once, here. All reads from one snapshot therefore agree with each
// other, and later changes on disk are not seen.
ProfileSnapshot::ProfileSnapshot(const std::string& file) : text_(std::make_unique<ProfileText>(load(file))) {}
// Defined here because destroying text_ needs the complete ProfileText type, which this file
// includes.
ProfileSnapshot::~ProfileSnapshot() = default;

std::string ProfileSnapshot::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    std::string value;
    // Only a missing key or section gives the default; a key with an empty value gives an empty
    // string.
    return text_->find(section, key, value) ? value : std::string(defaultValue(def));
}

int ProfileSnapshot::ReadInt(std::string_view section, std::string_view key, int def) const {
    std::string value;
    // Windows gives the default for an empty value as well as for a missing one.
    if (!text_->find(section, key, value) || value.empty()) return def;
    // The terminator of c_str ends the digit loop without a length check. Text after the digits is
    // ignored, so "12abc" reads as 12, while "abc" has no digits and reads as 0, not as the
    // default.
    const char* p = value.c_str();
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    long long n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        n = n * 10 + (*p - '0');
        // Stopping just past INT_MAX + 1 keeps n from overflowing however many digits follow. The
        // value 2147483648 itself must pass, since with a minus sign it is INT_MIN; without one it
        // is clamped to INT_MAX below.
        if (n > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) n = -n;
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

double ProfileSnapshot::ReadDouble(std::string_view section, std::string_view key, double def) const {
    std::string value;
    if (!text_->find(section, key, value) || value.empty()) return def;
    const char* p = value.c_str();
    // from_chars takes a minus sign but no plus, so the plus is skipped here. It also ignores the
    // locale, so the decimal separator is the point everywhere.
    if (*p == '+') ++p;
    double d = 0;
    auto [end, ec] = std::from_chars(p, value.c_str() + value.size(), d);
    // Unlike an empty value, text that is no number or is out of range gives 0.0, not the default.
    // Since end is not looked at, "1.5x" reads as 1.5.
    return ec == std::errc() ? d : 0.0;
}

bool ProfileSnapshot::HasKey(std::string_view section, std::string_view key) const {
    std::string value;
    // A key with an empty value counts as present, although ReadInt and ReadDouble give their
    // default for it.
    return text_->find(section, key, value);
}

std::vector<std::string> ProfileSnapshot::Keys(std::string_view section) const {
    // Names come in file order with duplicates kept; a missing section gives an empty list.
    return text_->keys(section);
}

std::vector<std::string> ProfileSnapshot::Sections() const {
    return text_->sections();
}

std::string ReadProfileString(const std::string& file, std::string_view section, std::string_view key,
                              std::string_view def) {
    // A fresh snapshot is made for this one value. Code that reads many values from a file can
    // hold a ProfileSnapshot and parse it just once.
    return ProfileSnapshot(file).ReadString(section, key, def);
}

int ReadProfileInt(const std::string& file, std::string_view section, std::string_view key, int def) {
    return ProfileSnapshot(file).ReadInt(section, key, def);
}

double ReadProfileDouble(const std::string& file, std::string_view section, std::string_view key,
                         double def) {
    return ProfileSnapshot(file).ReadDouble(section, key, def);
}

bool ProfileHasKey(const std::string& file, std::string_view section, std::string_view key) {
    return ProfileSnapshot(file).HasKey(section, key);
}

std::vector<std::string> ProfileKeys(const std::string& file, std::string_view section) {
    return ProfileSnapshot(file).Keys(section);
}

std::vector<std::string> ProfileSections(const std::string& file) {
    return ProfileSnapshot(file).Sections();
}

ProfileStatus WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                                 std::string_view value) {
    // A line break would end the line and start a key or section of its own.
    if (!detail::ProfileNameWritable(section, key) || !detail::ProfileValueWritable(value))
        return ProfileStatus::NotEncodable;
    // The edit reports a change even when the new value equals the old one, so an accepted write
    // replaces the file each time.
    return update(file, [&](ProfileText& t) {
        t.set(section, key, value);
        return true;
    });
}

ProfileStatus WriteProfileStringUtf8(const std::string& file, std::string_view section, std::string_view key,
                                     std::string_view utf8Value) {
    std::string s, k, v;
    // All three texts are converted before the file is opened, so one that has no form in the code
    // page leaves the file as it was.
    if (!Utf8ToCp1256(section, s) || !Utf8ToCp1256(key, k) || !Utf8ToCp1256(utf8Value, v))
        return ProfileStatus::NotEncodable;
    return WriteProfileString(file, s, k, v);
}

ProfileStatus WriteProfileInt(const std::string& file, std::string_view section, std::string_view key,
                              long long value) {
    // Written as plain decimal digits. The parameter is wider than what ReadInt returns, so a
    // value outside the int range is stored in full but reads back clamped.
    return WriteProfileString(file, section, key, std::to_string(value));
}

ProfileStatus WriteProfileDouble(const std::string& file, std::string_view section, std::string_view key,
                                 double value) {
    char buf[64];
    // This form of to_chars writes the shortest text that reads back as the same double, always
    // with a point. It adds no terminator, so the length is taken from end.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return ProfileStatus::NotEncodable;
    return WriteProfileString(file, section, key, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

ProfileStatus DeleteProfileKey(const std::string& file, std::string_view section, std::string_view key) {
    // Deleting a key that is not there gives Ok without a write, because eraseKey then returns
    // false.
    return update(file, [&](ProfileText& t) { return t.eraseKey(section, key); });
}

ProfileStatus DeleteProfileSection(const std::string& file, std::string_view section) {
    // The section's header goes with all lines up to the next header, comments and blank lines
    // included.
    return update(file, [&](ProfileText& t) { return t.eraseSection(section); });
}

}  // namespace plat

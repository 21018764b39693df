// Drives the profile (INI) files with an oracle. The input is cut into a file
// body (up to the first NUL) and then a list of operations, each an operation
// byte and NUL-ended section, key and value texts: write, delete a key, delete a
// section, read. After every write that succeeds the value reads back and every
// other key read before keeps its value; a write that is refused leaves the
// file byte for byte; reads of any key never fail.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/profile.h"

namespace {

struct Seen {
    std::string section, key, value;
};

// The values of every key in the file, as the reader sees them.
std::vector<Seen> Everything(const std::string& file) {
    std::vector<Seen> all;
    for (const std::string& section : plat::ProfileSections(file))
        for (const std::string& key : plat::ProfileKeys(file, section))
            all.push_back({section, key, plat::ReadProfileString(file, section, key)});
    return all;
}

std::string_view WithoutBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Names are stored and looked for without the blanks around them and without
// regard to ASCII letter case, so "Key " and "key" name one key.
bool SameName(std::string_view a, std::string_view b) {
    a = WithoutBlanks(a);
    b = WithoutBlanks(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

// A value as a profile reader gives it back: without the blanks around it and
// one pair of enclosing quotes, as the files have always been read.
std::string AsRead(std::string_view written) {
    std::string value(WithoutBlanks(written));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// How many sections of the file bear the name.
std::size_t Named(const std::string& file, const std::string& section) {
    std::size_t n = 0;
    for (const std::string& s : plat::ProfileSections(file)) n += SameName(s, section);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    fuzz::TempFolder folder;
    const std::string file = folder.file("fuzz.ini");
    fuzz::WriteWholeFile(file, in.Text());

    for (int step = 0; step < 8 && in.Remaining() > 0; ++step) {
        const std::uint8_t op = in.Byte() % 4;
        const std::string section = in.Text(), key = in.Text(), value = in.Text();
        std::string before;
        fuzz::ReadWholeFile(file, before);
        const std::vector<Seen> seen = Everything(file);
        switch (op) {
            case 0: {
                const plat::ProfileStatus status = plat::WriteProfileString(file, section, key, value);
                std::string after;
                fuzz::ReadWholeFile(file, after);
                if (status != plat::ProfileStatus::Ok) {
                    fuzz::Check(after == before, "a refused write changed the file");
                    break;
                }
                fuzz::Check(plat::ReadProfileString(file, section, key, "\x01") == AsRead(value),
                            "a written value reads back", value);
                // Keys of other sections, and other keys of this section, keep their values, as long
                // as the reader found them before (a first match wins over later duplicates).
                for (const Seen& s : seen) {
                    if (SameName(s.section, section) && SameName(s.key, key)) continue;
                    fuzz::Check(plat::ReadProfileString(file, s.section, s.key, "\x01") == s.value,
                                "a write changed another key", s.key);
                }
                break;
            }
            case 1:
                if (plat::DeleteProfileKey(file, section, key) == plat::ProfileStatus::Ok)
                    fuzz::Check(!plat::ProfileHasKey(file, section, key), "a deleted key is still there", key);
                break;
            case 2: {
                // Only the first section of the name goes; a later one of the same name then comes first.
                const std::size_t had = Named(file, section);
                if (plat::DeleteProfileSection(file, section) == plat::ProfileStatus::Ok)
                    fuzz::Check(Named(file, section) == (had > 0 ? had - 1 : 0), "a deleted section is still there",
                                section);
                break;
            }
            default: {
                char buffer[16];
                const std::size_t n = plat::GetProfileString(file, section, key, value, buffer, sizeof buffer);
                fuzz::Check(n < sizeof buffer && buffer[n] == '\0', "a read ran past its buffer");
                plat::ReadProfileInt(file, section, key, 7);
                plat::ReadProfileDouble(file, section, key, 0.5);
                plat::ProfileSnapshot snapshot(file);
                fuzz::Check(snapshot.ReadString(section, key, "\x01") ==
                                plat::ReadProfileString(file, section, key, "\x01"),
                            "a snapshot reads otherwise than the file");
            }
        }
    }
    return 0;
}

// Drives the shared update file as the editor and the update program read it:
// the input is the file, written into a private configuration folder; its
// first sixteen distinct keys, more than the programs write in one section,
// are read through the update file's reader, which must refuse, not cut, a
// value longer than its buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include <QString>

#include "fuzz_support.h"
#include "platform/cp1256.h"
#include "platform/profile.h"
#include "support/live_update_file.h"

namespace {

// A name as the profile code looks it up: listed names come trimmed, and ASCII
// letters match without regard to case.
std::string Folded(std::string name) {
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The configuration folder is found once per process, so it stays for the whole run.
    static fuzz::TempFolder folder;
    static const bool configured = setenv("VAMBER_CONFIG_DIR", folder.path().c_str(), 1) == 0;
    fuzz::Check(configured, "cannot set the configuration folder");
    const std::string file = folder.file(support::kLiveUpdateFile);
    fuzz::WriteWholeFile(file, std::string(reinterpret_cast<const char*>(data), size));
    // The names come from one reading of the file, since the reader reads it
    // afresh for every key. A name that comes again finds its first section or
    // key, whose reading is already checked, so each name is read once. Every
    // read parses the whole file, so an input costs its size times the keys
    // read; past the first kKeysRead keys a key takes the reader's paths again
    // and only adds time, while each read still parses the rest of the file.
    constexpr int kKeysRead = 16;
    int read = 0;
    const plat::ProfileSnapshot listed(file);
    std::set<std::string> sections;
    for (const std::string& section : listed.Sections()) {
        if (!sections.insert(Folded(section)).second) continue;
        std::set<std::string> keys;
        for (const std::string& key : listed.Keys(section)) {
            if (!keys.insert(Folded(key)).second) continue;
            if (++read > kKeysRead) return 0;
            bool tooLong = false;
            const QString value = support::ReadLiveUpdateValue(QString::fromStdString(plat::Cp1256ToUtf8(section)),
                                                               QString::fromStdString(plat::Cp1256ToUtf8(key)), &tooLong);
            fuzz::Check(value.size() <= support::kLiveUpdateValueMax, "a value longer than the reader's buffer");
            if (tooLong) fuzz::Check(value.isEmpty(), "a too-long value was cut and used");
            support::IsCanonicalFile(value);
        }
    }
    return 0;
}

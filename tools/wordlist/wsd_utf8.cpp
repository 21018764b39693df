/*
 * Converts between UTF-8 key=value text and the entries of a Windows-1256 word list. ParseSource
 * cuts the text into lines, converts both sides of each entry and sorts the result, with
 * CompareFolded settling the order within a letter. DumpFile goes the other way: it reads a list
 * file and writes its display name as a comment line, then its entries letter by letter.
 */
#include "wsd_utf8.h"

#include <algorithm>

#include "platform/cp1256.h"

namespace wsdbuild {
namespace {

// ASCII letters without regard to case, so that "Ant" and "apple" stand in
// alphabetical order; other bytes by value.
int CompareFolded(std::string_view a, std::string_view b) {
    // Unsigned, so that bytes from 0x80 up sort after ASCII even where char is signed.
    auto fold = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

bool ParseSource(std::string_view utf8, std::vector<wsd::Entry>& entries, std::string& error) {
    entries.clear();
    std::size_t lineNumber = 0;
    while (!utf8.empty()) {
        const std::size_t lf = utf8.find('\n');
        std::string_view line = utf8.substr(0, lf);
        utf8 = lf == std::string_view::npos ? std::string_view() : utf8.substr(lf + 1);
        ++lineNumber;
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // The first "=" splits the line, so "a=b=c" gives key "a" and value "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        wsd::Entry entry;
        if (!plat::Utf8ToCp1256(line.substr(0, equals), entry.Key) ||
            !plat::Utf8ToCp1256(line.substr(equals + 1), entry.Value)) {
            error = "line " + std::to_string(lineNumber) + " holds text that Windows-1256 cannot hold";
            return false;
        }
        entries.push_back(std::move(entry));
    }
    // An empty key has no first byte to look up and takes -1. Equal keys keep their source order
    // because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(), [](const wsd::Entry& a, const wsd::Entry& b) {
        const int la = a.Key.empty() ? -1 : wsd::LetterIndex(a.Key[0]);
        const int lb = b.Key.empty() ? -1 : wsd::LetterIndex(b.Key[0]);
        if (la != lb) return la < lb;
        const int folded = CompareFolded(a.Key, b.Key);
        return folded != 0 ? folded < 0 : a.Key < b.Key;
    });
    return true;
}

bool DumpFile(const std::string& path, std::string& out, std::string& error) {
    const std::optional<wsd::WordList> list = wsd::ReadFile(path, error);
    const std::optional<std::string> name = wsd::ReadDisplayName(path);
    if (!list || !name) {
        // ReadDisplayName takes no error argument, so a failure there alone leaves the message to
        // be filled in here.
        if (error.empty()) error = "cannot read " + path;
        return false;
    }
    out = "# " + plat::Cp1256ToUtf8(*name) + "\n";
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    for (int letter = 0; letter < static_cast<int>(wsd::kLetterCount); ++letter) {
        if (!wsd::LetterEntries(*list, letter, entries, error)) {
            error = path + ": " + error;
            return false;
        }
        for (const auto& [key, value] : entries)
            out += plat::Cp1256ToUtf8(key) + "=" + plat::Cp1256ToUtf8(value) + "\n";
    }
    return true;
}

}  // namespace wsdbuild

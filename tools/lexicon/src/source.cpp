/*
 * Reads UTF-8 source files into lists of Windows-1256 lines, one list per section name. Each line
 * carries its file and number, so later stages can report errors against the place in the source.
 * Files are read one after another into the same map, which is how a section spread over several
 * files becomes one list. Errors collect in the diagnostics without stopping the reading.
 */
#include "source.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp1256.h"

namespace lexc {

const std::vector<SourceLine>& Source::Lines(const std::string& name) const {
    // A missing section gives this shared empty list, so the returned reference stays valid; Has()
    // tells a missing section from an empty one.
    static const std::vector<SourceLine> kNone;
    const auto it = sections.find(name);
    return it == sections.end() ? kNone : it->second;
}

void Diagnostics::Error(const SourceLine& where, const std::string& message) {
    errors_.push_back(where.file + ":" + std::to_string(where.number) + ": " + message);
}

void Diagnostics::Error(const std::string& message) { errors_.push_back(message); }

namespace {

bool ReadOneFile(const std::string& path, Source& source, Diagnostics& diagnostics) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diagnostics.Error(path + ": cannot be read");
        return false;
    }
    std::string section;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The CR must go before the header test, or "[mit]" in a CR LF file would not end with
        // ']'.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        SourceLine where{path, number, {}};
        if (!line.empty() && line[0] == '#') continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            // Creates the section even when no line follows, so that Has() is true for an empty
            // one.
            source.sections[section];
            continue;
        }
        if (section.empty()) {
            if (line.find_first_not_of(" \t") != std::string::npos)
                diagnostics.Error(where, "text before the first [section]");
            continue;
        }
        std::size_t badAt = 0;
        if (!plat::Utf8ToCp1256(line, where.text, &badAt)) {
            diagnostics.Error(where, "column " + std::to_string(badAt + 1) + ": not a Windows-1256 character");
            continue;
        }
        // Blank lines are kept here because free text needs them; table readers skip them on their
        // own.
        source.sections[section].push_back(std::move(where));
    }
    return true;
}

}  // namespace

bool ReadSources(const std::vector<std::string>& inputs, Source& source, Diagnostics& diagnostics) {
    namespace fs = std::filesystem;
    for (const std::string& input : inputs) {
        std::error_code ec;
        // A path that does not exist is no directory either, so it goes to ReadOneFile, which
        // reports it.
        if (fs::is_directory(input, ec)) {
            std::vector<std::string> files;
            for (const auto& entry : fs::recursive_directory_iterator(input, ec))
                if (entry.is_regular_file() && entry.path().extension() == ".lex") files.push_back(entry.path().string());
            // Directory iteration has no fixed order; sorting keeps the joined sections the same
            // from run to run.
            std::sort(files.begin(), files.end());
            for (const auto& file : files) ReadOneFile(file, source, diagnostics);
        } else {
            ReadOneFile(input, source, diagnostics);
        }
    }
    return diagnostics.Ok();
}

// Empty parts are kept: "a", two separators and "b" give three parts. Empty text gives one empty
// part, so callers may use the first field unchecked.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = text.find(separator, start);
        fields.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

}  // namespace lexc

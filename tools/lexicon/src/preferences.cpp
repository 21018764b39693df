/*
 * Turns checked source lines into profile-style text held in the output, and prints such files
 * from a folder back as source sections. Both directions loop over one table of section and file
 * names, so a section and its file stay matched. A key is the class character joined directly to
 * the word, which the dump takes apart again by position. A bad line is reported and left out, and
 * the loop goes on so that one run reports them all.
 */
#include "preferences.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "platform/cp1256.h"

namespace lexc {
namespace {

// The engine looks up keys of at most this many characters.
constexpr std::size_t kLongestKey = 147;

struct PreferenceFile {
    const char* section;
    const char* file;
};
constexpr PreferenceFile kFiles[] = {{"tpref", "tpref.tlb"}, {"ppref", "ppref.tlb"}};

bool IsClassCharacter(const std::string& text) {
    return text.size() == 1 && ((text[0] >= '1' && text[0] <= '9') || (text[0] >= 'A' && text[0] <= 'F'));
}

}  // namespace

void BuildPreferenceFiles(const Source& source, Output& output, Diagnostics& d) {
    for (const PreferenceFile& p : kFiles) {
        if (!source.Has(p.section)) continue;
        std::string text = "[WORDS]\r\n";
        for (const SourceLine& line : source.Lines(p.section)) {
            if (line.text.find_first_not_of(" \t") == std::string::npos) continue;
            const auto fields = SplitFields(line.text);
            char* end = nullptr;
            const long sense = fields.size() == 3 ? std::strtol(fields[2].c_str(), &end, 10) : 0;
            // The field count is tested first because end is still null unless there were three
            // fields. A sense such as "12x" stops the number at 'x' and is refused.
            if (fields.size() != 3 || fields[0].empty() || !IsClassCharacter(fields[1]) || fields[2].empty() ||
                *end != '\0' || sense < 1 || sense > 99) {
                d.Error(line, std::string("[").append(p.section).append("] lines are word<TAB>class character<TAB>sense (1-99)"));
                continue;
            }
            // The dump splits a line at its first '=', so a word must not hold one. The class
            // character counts towards the key length, which leaves 146 bytes for the word.
            if (fields[0].find_first_of("=[]\r\n;") != std::string::npos || fields[0].front() == ' ' ||
                fields[0].back() == ' ' || fields[0].size() + 1 > kLongestKey) {
                d.Error(line, "the word '" + fields[0] + "' cannot be a preference key");
                continue;
            }
            text += fields[1] + fields[0] + "=" + fields[2] + "\r\n";
        }
        output.files[p.file] = Bytes(text.begin(), text.end());
    }
}

void DumpPreferenceFiles(const std::string& folder, std::ostream& out) {
    for (const PreferenceFile& p : kFiles) {
        std::ifstream in(std::filesystem::path(folder) / p.file, std::ios::binary);
        if (!in) continue;
        out << "[" << p.section << "]\n";
        bool inWords = false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line.front() == '[') {
                inWords = line == "[WORDS]";
                continue;
            }
            const std::size_t eq = line.find('=');
            // A key needs a class character and at least one more character. In "1book=2" the '='
            // is at 5, giving class 1, word "book" and sense 2.
            if (!inWords || eq == std::string::npos || eq < 2) continue;
            out << plat::Cp1256ToUtf8(line.substr(1, eq - 1)) << "\t" << line[0] << "\t" << line.substr(eq + 1)
                << "\n";
        }
    }
}

}  // namespace lexc

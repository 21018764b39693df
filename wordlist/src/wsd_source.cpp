/*
 * Reads key=value text into entries for a word list, splitting each line at its first "=", so
 * "a=b=c" gives "a" and "b=c".
 */
#include <fstream>

#include "wsd_source.h"

namespace wsd {

bool ReadSource(const std::string& path, std::vector<Entry>& entries, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    entries.clear();
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        entries.push_back(Entry{line.substr(0, equals), line.substr(equals + 1)});
    }
    // The loop ends alike at end of file and on a read error; bad() tells them apart.
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

}  // namespace wsd

/*
 * Turns the lines of the [entries] section into readings, each holding its own sense first and its
 * further senses after it. A line is split at its tabs, its class and attributes are read into one
 * SenseSource, and the finished sense either opens a new reading or, for a "+" line, joins the
 * last reading stored. A line rejected here is reported and left out while reading goes on, so one
 * run can report several errors.
 */
#include "entries.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace lexc {
namespace {

bool WholeNumber(const std::string& text, long low, long high, long& value) {
    // strtol must stop at the closing NUL, so "12a" fails, and the empty text is refused
    // separately because strtol also stops at its NUL. `value` is overwritten even when the result
    // is false.
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && value >= low && value <= high;
}

bool ReadClass(const std::string& field, SenseSource& sense) {
    static const std::map<std::string, char> kNames = {
        {"n", '1'},   {"v", '2'},  {"j", '3'},   {"r", '4'},   {"p", '5'},   {"det", '6'},
        {"pro", '7'}, {"c8", '8'}, {"aux", '9'}, {"rel", 'D'}, {"num", 'E'},
    };
    const std::size_t dot = field.find('.');
    // Exactly one character must follow the first dot: "det.0" has its dot at 3 and a size of 5.
    if (dot == std::string::npos || dot + 2 != field.size()) return false;
    const std::string name = field.substr(0, dot);
    // Names are tried first; a single character that is no name must then be a class character
    // itself. The names are lower case and the letters 'A' to 'F' upper case, so the two cannot
    // clash.
    if (const auto it = kNames.find(name); it != kNames.end()) {
        sense.wordClass = it->second;
    } else if (name.size() == 1 && (std::isdigit(static_cast<unsigned char>(name[0])) ||
                                    (name[0] >= 'A' && name[0] <= 'F') || name[0] == '-')) {
        sense.wordClass = name[0];
    } else {
        return false;
    }
    sense.subClass = field[dot + 1];
    return std::isalnum(static_cast<unsigned char>(sense.subClass)) != 0;
}

bool ReadAttribute(const std::string& attribute, SenseSource& sense, Diagnostics& d) {
    // A known name with a value out of its range fails its own branch and falls through to the
    // name=value one: "gi=70000" is kept in `named` as gi and 70000. CheckEntries reports whatever
    // is still there when it runs. False is returned only for text without '=' or with '=' in
    // front.
    long value = 0;
    if (attribute == "gap") {
        sense.flags |= 0x01;
    } else if (attribute == "hyph") {
        sense.flags |= 0x02;
    } else if (attribute == "flag4") {
        sense.flags |= 0x04;
    } else if (attribute.rfind("fs=", 0) == 0) {
        sense.features = attribute.substr(3);
        // Digits, and letters where a feature names a word class ('A', 'E', ...).
        const bool plain = std::all_of(sense.features.begin(), sense.features.end(),
                                       [](unsigned char ch) { return std::isalnum(ch) != 0; });
        if (sense.features.empty() || !plain) d.Error(sense.where, "fs= takes a string of digits and letters");
    } else if (attribute.rfind("gi=", 0) == 0 && WholeNumber(attribute.substr(3), 0, 65535, value)) {
        sense.grammarIndex = static_cast<int>(value);
    } else if (attribute.rfind("mit=", 0) == 0 && WholeNumber(attribute.substr(4), 1, 9999, value)) {
        std::string digits = std::to_string(value);
        // mit=12 appends "0012". The range 1 to 9999 keeps the number within four digits, so the
        // padding length cannot go below zero.
        sense.translation += std::string(4 - digits.size(), '0') + digits;
    } else if (attribute.rfind("tail=", 0) == 0 && WholeNumber(attribute.substr(5), 1, 9, value)) {
        sense.tailSense = static_cast<int>(value);
    } else if (attribute.rfind("src=", 0) == 0 && attribute.size() > 4) {
        sense.provenance = attribute.substr(4);
    } else if (attribute.rfind("conf=", 0) == 0 && attribute.size() > 5) {
    } else if (const std::size_t eq = attribute.find('='); eq != std::string::npos && eq > 0) {
        // conf= with a value is accepted by the empty branch above and dropped; without one it
        // lands here, as an empty src= does.
        sense.named.emplace_back(attribute.substr(0, eq), attribute.substr(eq + 1));
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<EntrySource> ReadEntries(const Source& source, Diagnostics& d) {
    std::vector<EntrySource> entries;
    for (const SourceLine& line : source.Lines("entries")) {
        if (line.text.find_first_not_of(" \t") == std::string::npos) continue;
        const auto fields = SplitFields(line.text);
        SenseSource sense;
        sense.where = line;
        // The field count is tested first, since the later tests index into the fields.
        if (fields.size() < 3 || fields[0].empty() || fields[2].empty() || !ReadClass(fields[1], sense)) {
            d.Error(line, "entries are headword<TAB>class.sub<TAB>translation[<TAB>attribute]...");
            continue;
        }
        sense.translation = fields[2];
        bool good = true;
        // The loop goes on after an unknown attribute so that each one on the line is reported.
        for (std::size_t i = 3; i < fields.size(); ++i) {
            if (!ReadAttribute(fields[i], sense, d)) {
                d.Error(line, "unknown attribute '" + fields[i] + "'");
                good = false;
            }
        }
        if (!good) continue;
        if (!sense.translation.empty() && static_cast<unsigned char>(sense.translation[0]) == 0x83) {
            d.Error(line, "a translation does not open with the byte 0x83");
            continue;
        }
        if (sense.wordClass == '2') {
            // This runs after the attributes because mit= adds its digits to the translation. A
            // text ending in one digit of its own plus mit= therefore counts five and is refused.
            // For a text of digits alone find_last_not_of gives npos, which plus 1 wraps to 0, so
            // the whole length counts.
            const std::size_t digits =
                sense.translation.size() - (sense.translation.find_last_not_of("0123456789") + 1);
            if (digits != 0 && digits != 4) {
                d.Error(line, "a verb's translation ends in its mit.tbl record number of four digits");
                continue;
            }
        }
        if (fields[0] == "+") {
            if (sense.tailSense != 0) {
                d.Error(line, "tail= belongs on a reading's own line");
                continue;
            }
            if (entries.empty())
                d.Error(line, "a further sense needs a reading above it");
            else
                entries.back().senses.push_back(std::move(sense));
            continue;
        }
        // Readings are created only here, with one sense each, so `senses` is never empty and
        // later code may call front() on it.
        entries.push_back({fields[0], {std::move(sense)}});
    }
    return entries;
}

}  // namespace lexc

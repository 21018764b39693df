/*
 * Turns the [features] section into two lookups, one from class to default string and one from
 * class and attribute name to a position with its accepted values. Apply then uses them to rewrite
 * a sense: it picks a starting string, maps each named value to one character and writes that
 * through SetFeature. Names it does not handle stay in sense.named for the caller.
 */
#include "feature_definitions.h"

#include <cctype>
#include <cstdlib>

namespace lexc {
namespace {

constexpr int kFeaturePositions = 15;
constexpr char kClasses[] = "123456789ABCDE-";
constexpr char kEngineDefault[] = "2100000000000";  // what the engine reads for a code without features

std::string ClassesOf(const std::string& field) { return field == "*" ? std::string(kClasses) : field; }

// Reads the value fields from index `from` on, splitting them at spaces. The '=' test comes first,
// so "m=1" becomes name m with character '1', while "0-9" adds ten characters. Returns false on a
// malformed item or when no value was given; a may then be partly filled, and Read discards it.
bool ReadValues(const std::vector<std::string>& fields, std::size_t from, FeatureAttribute& a) {
    for (std::size_t i = from; i < fields.size(); ++i) {
        std::size_t start = 0;
        const std::string& field = fields[i];
        while (start < field.size()) {
            std::size_t end = field.find(' ', start);
            if (end == std::string::npos) end = field.size();
            const std::string item = field.substr(start, end - start);
            start = end + 1;
            if (item.empty()) continue;
            const std::size_t eq = item.find('=');
            if (eq != std::string::npos) {
                if (eq == 0 || eq + 2 != item.size()) return false;
                a.names[item.substr(0, eq)] = item[eq + 1];
            } else if (item.size() == 3 && item[1] == '-' && item[0] <= item[2]) {
                for (char c = item[0]; c <= item[2]; ++c) a.characters += c;
            } else if (item.size() == 1) {
                a.characters += item;
            } else {
                return false;
            }
        }
    }
    return !a.characters.empty() || !a.names.empty();
}

}  // namespace

// The string grows only when position lies past its end: "21" with position 4 and '3' becomes
// "21003". position must not be negative.
void SetFeature(std::string& features, int position, char c) {
    if (features.size() <= static_cast<std::size_t>(position)) features.resize(position + 1, '0');
    features[static_cast<std::size_t>(position)] = c;
}

FeatureDefinitions FeatureDefinitions::Read(const Source& source, Diagnostics& d) {
    FeatureDefinitions defs;
    for (const SourceLine& line : source.Lines("features")) {
        if (line.text.find_first_not_of(" \t") == std::string::npos) continue;
        const auto fields = SplitFields(line.text);
        if (fields.size() == 3 && fields[0] == "class" && !fields[1].empty() && !fields[2].empty()) {
            // A later line for the same class replaces the earlier default, and attributes are
            // overwritten the same way.
            for (char c : ClassesOf(fields[1])) defs.defaults_[c] = fields[2];
            continue;
        }
        FeatureAttribute a;
        char* end = nullptr;
        if (fields.size() >= 5 && fields[0] == "attr" && !fields[1].empty() && !fields[2].empty()) {
            a.position = static_cast<int>(std::strtol(fields[3].c_str(), &end, 10));
            // strtol leaves end at the terminating NUL for an empty field too, so emptiness is
            // tested separately.
            if (!fields[3].empty() && *end == '\0' && a.position >= 0 && a.position < kFeaturePositions &&
                ReadValues(fields, 4, a)) {
                for (char c : ClassesOf(fields[1])) defs.attributes_[{c, fields[2]}] = a;
                continue;
            }
        }
        d.Error(line,
                "[features] lines are class<TAB>classes<TAB>default or "
                "attr<TAB>classes<TAB>name<TAB>position (0-14)<TAB>values");
    }
    return defs;
}

void FeatureDefinitions::Apply(SenseSource& sense, Diagnostics& d) const {
    if (sense.features.empty()) {
        const auto it = defaults_.find(sense.wordClass);
        if (it != defaults_.end()) sense.features = it->second;
    }
    // Collects the names that are neither attributes of this class nor of the fN form. A name with
    // a wrong value is reported and not kept here.
    std::vector<std::pair<std::string, std::string>> left;
    for (const auto& [name, value] : sense.named) {
        const auto it = attributes_.find({sense.wordClass, name});
        int position = -1;
        char c = 0;
        if (it != attributes_.end()) {
            const FeatureAttribute& a = it->second;
            // Value names win over plain characters; c stays 0 when neither matches.
            if (const auto n = a.names.find(value); n != a.names.end())
                c = n->second;
            else if (value.size() == 1 && a.characters.find(value[0]) != std::string::npos)
                c = value[0];
            if (c == 0) {
                d.Error(sense.where, "'" + value + "' is not a value of " + name);
                continue;
            }
            position = a.position;
        } else if (name.size() >= 2 && name[0] == 'f' && value.size() == 1 &&
                   name.find_first_not_of("0123456789", 1) == std::string::npos) {
            position = std::atoi(name.c_str() + 1);
            c = value[0];
            if (position >= kFeaturePositions || std::isalnum(static_cast<unsigned char>(c)) == 0) {
                d.Error(sense.where, std::string("f").append(std::to_string(position)).append("= sets a position 0-14 to a digit or letter"));
                continue;
            }
        } else {
            left.emplace_back(name, value);
            continue;
        }
        // Filled in only once a value is really set, so a sense with no class default and no
        // accepted value keeps an empty string.
        if (sense.features.empty()) sense.features = kEngineDefault;
        SetFeature(sense.features, position, c);
    }
    sense.named = std::move(left);
}

}  // namespace lexc

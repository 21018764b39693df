/*
 * Runs a dictionary source through reading, expansion and checking, builds the output files in
 * memory and, in a separate call, writes them to a folder. Problems are gathered in Diagnostics,
 * so one run can report many of them. Compile stops once after the checks, and the builders run
 * only on entries that passed.
 */
#include "compile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "preferences.h"
#include "conjugation.h"
#include "entry_checks.h"
#include "expansion.h"
#include "feature_definitions.h"

namespace lexc {

// Writes the lowest byte first whatever the host's byte order. The unsigned copy makes the shifts
// well defined for negative values: -2 becomes FE FF FF FF.
void AppendInt32(Bytes& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Overwrites four bytes in place; the caller must have made them already, as nothing here grows
// the vector.
void PutInt32(Bytes& out, std::size_t at, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void AppendText(Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

Settings ReadSettings(const Source& source, Diagnostics& diagnostics) {
    Settings settings;
    for (const SourceLine& line : source.Lines("settings")) {
        if (line.text.find_first_not_of(" \t") == std::string::npos) continue;
        const auto fields = SplitFields(line.text);
        char* end = nullptr;
        // With a wrong field count end stays null, and the test below then stops before it reads
        // through it.
        const long value = fields.size() == 2 ? std::strtol(fields[1].c_str(), &end, 10) : 0;
        // The empty value needs its own test, because strtol leaves end on the NUL there, as after
        // a full number.
        if (fields.size() != 2 || fields[1].empty() || *end != '\0') {
            diagnostics.Error(line, "settings are name<TAB>whole number");
        } else if (fields[0] == "poolAdjust") {
            settings.poolAdjust = static_cast<std::int32_t>(value);
        } else {
            diagnostics.Error(line, "unknown setting '" + fields[0] + "'");
        }
    }
    return settings;
}

bool Compile(const Source& original, Output& output, Diagnostics& diagnostics) {
    // The expansion adds [grammar], [mit] and [general.dat] lines of its own.
    Source source = original;
    const Settings settings = ReadSettings(source, diagnostics);
    const FeatureDefinitions features = FeatureDefinitions::Read(source, diagnostics);
    std::vector<EntrySource> entries = ReadEntries(source, diagnostics);
    for (EntrySource& e : entries)
        for (SenseSource& s : e.senses) features.Apply(s, diagnostics);
    // Must run before BuildTables, since it adds the verb records to this copy's sections, and
    // before ExpandEntries, which takes the classes.
    const ConjugationClasses classes = BuildConjugations(source, diagnostics);
    entries = ExpandEntries(entries, classes, source, diagnostics);
    CheckEntries(entries, source, diagnostics);
    if (!diagnostics.Ok()) return false;
    // One pool serves both builders: the image puts its feature strings in first, then the tables
    // add to it.
    PoolBuilder pool;
    BuildImage(source, settings, entries, pool, output, diagnostics);
    BuildTables(source, settings, pool, output, diagnostics);
    BuildPreferenceFiles(source, output, diagnostics);
    return diagnostics.Ok();
}

bool WriteOutput(const Output& output, const std::string& folder, Diagnostics& diagnostics) {
    // The error code is not looked at; a folder that could not be made shows up when its files
    // fail to open.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const auto& [name, bytes] : output.files) {
        const std::string path = (std::filesystem::path(folder) / name).string();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) diagnostics.Error(path + ": cannot be written");
    }
    return diagnostics.Ok();
}

}  // namespace lexc

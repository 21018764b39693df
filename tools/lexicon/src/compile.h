// Turns a dictionary source into the engine's data files.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "entries.h"
#include "pool.h"
#include "source.h"

namespace lexc {

using Bytes = std::vector<std::uint8_t>;

// File name -> contents, scrambled as the engine reads them.
struct Output {
    std::map<std::string, Bytes> files;
};

void AppendInt32(Bytes& out, std::int32_t value);
void PutInt32(Bytes& out, std::size_t at, std::int32_t value);
void AppendText(Bytes& out, const std::string& text);  // with its NUL

// Values of the [settings] section.
struct Settings {
    std::int32_t poolAdjust = 0;
};
Settings ReadSettings(const Source& source, Diagnostics& diagnostics);

// general.tbl, general.dat, mit.tbl and the replacement lists.
// The pool holds the image's feature strings; the [pool] section adds more.
void BuildTables(const Source& source, const Settings& settings, PoolBuilder& pool, Output& output,
                 Diagnostics& diagnostics);
// The dictionary image, scrambled and split into its five files; its feature strings go into the pool.
void BuildImage(const Source& source, const Settings& settings, const std::vector<EntrySource>& entries,
                PoolBuilder& pool, Output& output, Diagnostics& diagnostics);

bool Compile(const Source& source, Output& output, Diagnostics& diagnostics);
// Writes every file into the folder (made when missing).
bool WriteOutput(const Output& output, const std::string& folder, Diagnostics& diagnostics);

}  // namespace lexc

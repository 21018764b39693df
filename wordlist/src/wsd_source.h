// The key=value source text of a word list.
#pragma once
#include <string>
#include <vector>

#include "wsd_format.h"

namespace wsd {

// Every line holding "=" as one entry: the text before the first "=" and the
// text after it, without the CR and LF that end the line. Lines are read
// whole, however long; lines without "=" are passed over.
bool ReadSource(const std::string& path, std::vector<Entry>& entries, std::string& error);

}  // namespace wsd

// Prints a compiled data folder, descrambled and decoded, as lexc source: every
// section lexc reads, so that the dump compiles to the same dictionary.
#pragma once

#include <ostream>
#include <string>

namespace lexc {

// False (with a message in `error`) when a required file is missing or the
// image cannot be read; what could be read is printed all the same.
bool Dump(const std::string& folder, std::ostream& out, std::string& error);

}  // namespace lexc

// Prints a compiled data folder, descrambled and decoded, for review and tests.
#pragma once

#include <ostream>
#include <string>

namespace lexc {

// False (with a message in `error`) when a required file is missing or the
// image cannot be read; what could be read is printed all the same.
bool Dump(const std::string& folder, std::ostream& out, std::string& error);

}  // namespace lexc

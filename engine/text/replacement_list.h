// Replacement lists: text files of key=value lines that TD_Load_File loads and
// TD_Read_File applies to a text.
#pragma once

#include <string_view>

namespace engine {

// Splits a list line at its first '=' into the key (trailing blanks removed,
// leading blanks kept) and the value. 1 when the line applies: it has a key that
// is not all blanks and a value, and either `mode` is nonzero or the key holds a
// blank or a '.' after its leading blanks. 0 otherwise.
int ParseReplacementLine(std::string_view line, std::string_view& key, std::string_view& value, int mode);

}  // namespace engine

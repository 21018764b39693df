// The preference files "tpref.tlb" and "ppref.tlb": profile files whose section
// "WORDS" maps a class character and an English word to the number of the
// sense the user prefers.
//
//   [tpref] / [ppref]   word<TAB>class<TAB>sense   class: the class character ('1'-'9', 'A'-'F');
//                       sense: 1 to 99
#pragma once

#include <iosfwd>
#include <string>

#include "compile.h"
#include "source.h"

namespace lexc {

// Writes "tpref.tlb" and "ppref.tlb" for the sections the source has.
void BuildPreferenceFiles(const Source& source, Output& output, Diagnostics& diagnostics);

// Prints the preference files of a data folder as [tpref] and [ppref] sections.
void DumpPreferenceFiles(const std::string& folder, std::ostream& out);

}  // namespace lexc

// Checks of the expanded entries that the engine's rules depend on.
//
//   [closed]   headword[<TAB>class]   a word the rules compare by name: it must
//              have a reading (of that class when given), and no bulk one
//   [absent]   headword               a word that must have no entry
//   [order]    headword<TAB>class.sub...   its first readings, in that order
//              ('*' for any sub-class)
//
// Also: no attribute is left unread, no noun text holds both ',' and ';' (the
// engine cuts at the ',' first and would lose the plural/singular split), and
// a headword with a hand-checked reading has no bulk (src=) reading. A gap
// entry (attribute gap) holds exactly one '*', after a blank, and no other
// headword holds one; a longer gap entry that a shorter one's match walks back
// to (the same words up to the '*', and outside class '9' the same last words)
// sorts before it. No expression (a headword of several words) ends in the
// punctuation that ends a sentence.
#pragma once

#include <vector>

#include "entries.h"
#include "source.h"

namespace lexc {

void CheckEntries(const std::vector<EntrySource>& entries, const Source& source, Diagnostics& diagnostics);

}  // namespace lexc

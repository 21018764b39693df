// The [entries] section: one dictionary reading a line, further senses below it.
//
//   headword<TAB>class.sub<TAB>translation[<TAB>attribute]...
//   +<TAB>class.sub<TAB>translation[<TAB>attribute]...   a further sense of the reading above
//
// class is the class character itself ('1'-'9', 'A'-'F', '-') or one of the
// names n v j r p det pro c8 aux rel num; sub is one character. Attributes:
//   fs=<feature string>   the FeatureString, digits and letters (default: the engine's default features)
//   gap  hyph  flag4      bits 0x01, 0x02, 0x04 of the code's flag byte
//   gi=<n>                grammar-table index (pronouns, adverbs, 'D', "3Y"/"3Z", '6', 'E'); a
//                         pronoun's index whose high hex digit n is 2 or more is written as n
//                         readings of its headword, the line repeated where it has fewer
//   mit=<n>               mit.tbl record: its number ends the translation in four digits
//   tail=<n>              (a reading's own line) the code ends in the entry-area offset of
//                         sense n (from 1) of its SenseList, six hex digits ("out of" before a number)
//   src=<name> conf=<c>   provenance of a bulk reading (not written to the image)
//   name=value            a named feature of the [features] section, or an
//                         attribute of the noun and verb expansion (expand.h)
// Readings with the same headword are homographs, kept in source order.
// An auxiliary's text (and a text beginning with '!') names records by its
// codes: '!' and two hex digits a [grammar] person record, '%' and three hex
// digits from its first digit a verb record; each must exist.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "source.h"

namespace lexc {

struct SenseSource {
    std::string translation;  // Windows-1256, with the mit record digits when given
    char wordClass = '-';
    char subClass = '0';
    std::string features;     // empty: the default features
    int flags = 0;            // bits of the code's flag byte
    int grammarIndex = -1;    // -1 none
    int tailSense = 0;        // tail=: the sense (from 1) whose pair the code's entry tail names; 0 none
    std::string provenance;   // src=: empty for a hand-checked reading
    // name=value attributes left for the [features] section and the expansion, in source order.
    std::vector<std::pair<std::string, std::string>> named;
    SourceLine where;
};

// One reading of a headword: a DictionaryEntry. Its own translation and code
// are senses[0]; senses[1...] follow it in its SenseList.
struct EntrySource {
    std::string headword;
    std::vector<SenseSource> senses;
};

std::vector<EntrySource> ReadEntries(const Source& source, Diagnostics& diagnostics);

}  // namespace lexc

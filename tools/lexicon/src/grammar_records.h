// The records that the tables after the bucket index name: grammar records
// ([grammar]), the contraction table ([contractions]), the case endings ([case])
// and the sun-letter set ([sun]).
//
//   [grammar]       table<TAB>index<TAB>part...   table: small (0-99; pronouns, adverbs, 'D', "3Y"/"3Z"),
//                   verb (0-499), person (1-249), number (3-256; classes '6', 'E'), letters (0-7).
//                   Each part is appended with its NUL; a part "@N=text" puts text and its NUL at byte N.
//                   inflection<TAB>index<TAB>n<TAB>text...: an inflection record of the small table
//                   (class 'D', "3Y"/"3Z"): n and the entry count as digits, then the texts; each
//                   entry is n texts, its first opening with the gender and number keys.
//                   pronoun<TAB>index<TAB>type<TAB>entry...: a pronoun form record of the small table:
//                   the type, the entry count as a digit, then each entry (kind '1' attached or
//                   '2' free, gender, number, text); a record holds both kinds.
//                   A person record holds 18 texts (six per person), each opening with its
//                   gender and number keys.
//                   A verb record holds placed patterns only, each inside its 19-byte slot, and is
//                   padded to kVerbRecordSize bytes.
//   [contractions]  before<TAB>after<TAB>replacement   (each at most 8 bytes)
//   [case]          three lines: nominative, accusative, genitive endings (at most 29 bytes)
//   [sun]           one line: the letters that take a shadda after the article
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "compile.h"
#include "source.h"

namespace lexc {

struct TableRecords {
    // (offset of the table from the bucket index, slot) -> record bytes
    std::map<std::pair<std::int32_t, int>, Bytes> grammar;
    Bytes contractions;  // 30-byte records, ended by a record of length 0
    Bytes caseEndings;   // 3 x 30 bytes
    Bytes sunLetters;    // NUL-terminated
};

TableRecords ReadTableRecords(const Source& source, Diagnostics& diagnostics);

// A table that [grammar] lines name: its name, its offset from the bucket
// index and its first and last slot.
struct GrammarTableName {
    const char* name;
    std::int32_t offset;
    int first;
    int last;
};
std::vector<GrammarTableName> GrammarTableNames();

// True when the table holds a record at that slot.
bool HasGrammarRecord(const TableRecords& records, std::int32_t table, int slot);

}  // namespace lexc

// Writes CategoryCodes: class, sub-class, homograph count, count digit, flag
// byte and the references whose layout engine/common/code_layout.h defines,
// followed by the grammar-table index where the class carries one.
#pragma once

#include <cstdint>
#include <string>

#include "entries.h"

namespace lexc {

// True for a sense whose code carries its grammar-table index as four hex digits
// at position 10 (classes '4', 'D', '6', 'E' and adjectives "3Y"/"3Z" with an index):
// its FeatureString reference takes one byte and its SenseList reference two.
bool HasIndexAtTen(const SenseSource& sense);

// True when the sense's grammar index lies inside the room of its class's table.
bool GrammarIndexInRoom(const SenseSource& sense);

// True for a sense whose code ends in an entry tail (tail=): like a grammar
// index, the tail needs a one-byte FeatureString reference and a two-byte SenseList one.
bool HasEntryTail(const SenseSource& sense);

struct CodeCounts {
    int homographs = 1;      // code positions 2-3
    int count = 1;           // position 4: all readings of a bucket entry's headword, or a SenseList's senses
    bool entryCode = false;  // a bucket entry's code (its count digit must agree with a pronoun's index)
};

// The code of the sense, or false with a message. feature is the FeatureString's
// pool offset, senseList the entry-area offset of the SenseList or -1, tail the
// entry-area offset that an entry tail names (ignored without one).
bool EncodeCode(const SenseSource& sense, const CodeCounts& counts, std::int32_t feature,
                std::int32_t senseList, std::string* code, std::string* error, std::int32_t tail = 0);

}  // namespace lexc

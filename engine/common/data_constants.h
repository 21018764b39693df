// Values that the engine's loaders and our data tools must agree on: the
// scramble keys and addends, and the fixed offsets of the data files and of the
// dictionary image. Changing a key makes every compiled data folder unreadable.
#pragma once
#include <cstdint>

namespace engine::data {

// ---- scrambling ---------------------------------------------------------------
// Rolling XOR over the whole dictionary image (counter key, key-1, ..., 1, key, ...).
inline constexpr std::uint16_t kImageKey = 0x0FB3;
// Rolling XOR over general.dat, mit.tbl, wit.tbl, bit.tbl and hit.tbl, each from its byte 0.
inline constexpr std::uint16_t kTableKey = 37;
// Cyclic addends of the information text and of user word lists. None of them
// equals a byte those texts may hold (printable text, CR, LF, TAB, 0x1A, 0x80),
// so a scrambled text never holds a 0 byte before its end.
inline constexpr std::uint8_t kCyclicAddends[3] = {0x11, 0x13, 0x17};
// Cyclic amounts of the Arabic-English meaning lists ("arbeng01.dic",
// "arbeng02.dic"), each chunk from its first byte. The lists hold printable
// text, blanks and Windows-1256 letters only, so no plain byte equals one.
inline constexpr std::uint8_t kMeaningListAmounts[3] = {0x05, 0x0B, 0x0E};
// The lists are written (tools/meanings) and read in chunks of this many bytes;
// no record crosses a chunk.
inline constexpr int kMeaningChunk = 65534;
inline constexpr char kMeaningListFile[] = "arbeng01.dic";
inline constexpr char kMeemListFile[] = "arbeng02.dic";  // words that begin with meem (0xE3)

// ---- data files ------------------------------------------------------------------
inline constexpr char kGeneralTbl[] = "general.tbl";
inline constexpr char kGeneralDat[] = "general.dat";
inline constexpr char kMitTbl[] = "mit.tbl";
inline constexpr char kWitTbl[] = "wit.tbl";
inline constexpr char kBitTbl[] = "bit.tbl";
inline constexpr char kHitTbl[] = "hit.tbl";
inline constexpr int kImageFileCount = 5;
// In load order; the image is their concatenation (see the two constants below).
inline constexpr const char* kImageFiles[kImageFileCount] = {"vynGrammer.img", "vynIdx.img", "vynData.img",
                                                             "vynTbl.img", "vynConv.img"};
inline constexpr int kGrammarFileSkip = 0x4000;  // bytes of vynGrammer.img before the image
inline constexpr int kTblFileTaken = 3549;       // bytes of vynTbl.img that the image takes
inline constexpr int kImageBlockSpare = 100;     // zero bytes after the image in its block

inline constexpr int kPoolHeader = 6;            // general.tbl: poolAdjust (4), 2 unread bytes, then the pool
inline constexpr int kPoolBlockSpare = 1000;     // room after general.tbl for feature strings added at run time
inline constexpr int kGeneralDatHeader = 4;      // general.dat: int a, then the pairs
inline constexpr int kGeneralDatIndexAt = 17;    // general.dat: the bucket index starts at file byte a + 17
inline constexpr int kMitRecordSize = 150;
inline constexpr int kTableBlockSpare = 1000;

// ---- dictionary image (offsets from image byte 0) ----------------------------------
inline constexpr int kVerbPatternOffset = 1;
inline constexpr int kStringTableOffset = 30016;
inline constexpr int kEntryAreaAOffset = 30469;  // int A: the bucket index lies at kBucketIndexBase + A
inline constexpr int kEntryAreaOffset = 30477;   // the entry area (sense lists)
inline constexpr int kBucketIndexBase = 30541;
inline constexpr int kBucketSlotCount = 18278;   // 26 first letters x 703
inline constexpr int kBucketIndexBytes = kBucketSlotCount * 4;

// Offsets from the bucket index.
inline constexpr int kIndexGrammarTable = 73112;   // 100 int slots: pronouns, adverbs, 'D', "3Y"/"3Z"
inline constexpr int kGrammarTableSlots = 100;
inline constexpr int kIndexLetterTables = 73512;   // 8 ints: letter names, transliteration tables 1-7
inline constexpr int kIndexVerbTable = 73544;      // 500 ints: verb grammar records
inline constexpr int kVerbTableSlots = 500;
// A verb grammar record: the conjugation patterns, one slot of kVerbPatternSlot
// bytes per form set, mood, person, gender and number (form sets 0-2, the
// perfect 684 bytes on), kVerbRecordSize bytes in all; the imperatives share
// the slots of form set 1, mood 2, first person.
inline constexpr int kVerbPatternSlot = 19;
inline constexpr int kVerbRecordSize = 4104;
inline constexpr int kImperativeOffset = 2736;
// The passive forms lie where the active addressing never reaches (form set 1
// starts 684 bytes late, and form set 2 is read as form set 0), in the same
// person, gender and number layout (114, 57 and 19 bytes a step): the perfect,
// then the imperfect's indicative, subjunctive and jussive. A class without a
// passive leaves them zero.
inline constexpr int kPassiveOffsets[4] = {1368, 1710, 3420, 3762};
inline constexpr int kIndexPersonForms = 75544;    // 250 ints: person-form records (1-249)
inline constexpr int kPersonFormSlots = 250;
// A person-form record: six texts per person (first, second, third), each
// opening with its gender ('1', '2') and number ('1'-'3') keys.
inline constexpr int kPersonFormTexts = 18;
inline constexpr int kIndexContractions = 76544;   // int: contraction table; also class '6'/'E' index 0
inline constexpr int kIndexCaseEndings = 76548;    // int: case-ending table; class '6'/'E' index 1
inline constexpr int kIndexTableBase = 76552;      // int: table base; class '6'/'E' index 2
inline constexpr int kClass6ETableSlots = 257;     // class '6'/'E' indexes 0-256 from kIndexContractions
inline constexpr int kIndexFixedEnd = kIndexTableBase + 4;  // first byte after the fixed tables

// The information-text record at the end of the image: text, int n (= text + 4), int m.
inline constexpr int kInfoTextMax = 4999;

}  // namespace engine::data

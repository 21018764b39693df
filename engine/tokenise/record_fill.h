// Writing found words into the SentenceChain: one reading of a dictionary
// entry, a word no dictionary knows, the possessive marks, the rules that
// decide whether a word belongs to the gap of a multi-word entry, and the
// lookup in the specialised dictionary with the merge of its readings.
//
// The record written is always the chain's end record (the tokeniser's
// current record); each writer links the record after it (and after the
// word's alternative senses) as the new end record. No writer touches a
// record at or past kChainRecordLimit: the tokeniser cuts the chunk first.
#pragma once

#include <cstdint>

namespace engine {

struct EngineContext;

// The tokeniser's walk state that the writers share.
struct FillState {
    int current = 0;       // current record index: always the chain's end record
    int hyphenState = 0;   // 0 none, 1 the next record is a hyphen pair's first part, 2 its second
    char lastClass = ' ';  // class character of the last word written
};

// One reading of an entry for WriteReadingRecord.
struct ReadingToWrite {
    const char* headword = nullptr;
    const char* translation = nullptr;
    const char* code = nullptr;
    int32_t keptGapFlag = 0;  // gapFlag and gapText the record held before the match
    const char* keptGapText = nullptr;
    int formSelector = 0;  // passed to SelectTranslationForm
    int possessive = 0;    // possessive state of the word
    int groupStart = 0;    // first record of the word's group
    int gapKind = 0;
    bool capital = false;
    int readingCount = 0;      // the group's count as written into the records
    bool comparative = false;  // found through its comparative base
    bool superlative = false;  // and that with a superlative ending
    bool lyEnding = false;
    uint32_t spellingMarks = 0;          // flags2 bits from the spelling variant
    const char* expectedCode = nullptr;  // code the gap is expected to fill
};

// Writes one reading into the current record and advances state.current past
// it and its alternative senses. *groupCount may be set to 1 to end the group.
// Nothing is written when the current record is not below the chain limit.
void WriteReadingRecord(EngineContext& context, FillState& state, const ReadingToWrite& reading,
                        int* groupCount);

// The single-record marks of a gap kind (kinds '6', '8', '9', 'C', 'G', then
// the possessive ending and kind '1') on the record just filled. Returns true
// when the 'G' rule forces the adverb retag of a comparative.
bool ApplySingleRecordGapMarks(EngineContext& context, int record, int gapKind, int possessive);

// Gives record its comparative marks (WF2_COMPARATIVE, with WF4_SUPERLATIVE for
// a superlative ending, or the adverb code with WF2_LY_ADVERB for an "ly"
// ending) when its class is '3' or its translation holds '\'. Returns true
// when it did.
bool ApplyComparative(EngineContext& context, int record, bool lyEnding, bool superlative);
// The reading (its code and translation) is one that ApplyComparative marks.
bool TakesComparative(const char* code, const char* translation);

// Writes the word at text (length *length) as an unknown token; the length may
// change (a following dot joins it, a possessive ending leaves it).
void WriteUnknownToken(EngineContext& context, FillState& state, const char* text, int* length,
                       int possessive);

// 1 when the word before record can own a possessive ending, else 0.
int PossessiveOwnerTest(const EngineContext& context, int record);

// Whether a matched word belongs to the gap being tokenised: 0 it does (the
// remaining count drops and the gap head may take its code), 1 the walk ends
// (with *remaining = savedRemaining when the whole entry is refused).
int GapModeRule(EngineContext& context, const char* code, const char** gapHead, int* remaining,
                int* matchedLength, int record, int gapKind, const char* headword, int savedRemaining,
                const char* expectedCode);

// 1 when the word (code, features; both null for a token) fits the class the
// expected code asks for in its FeatureString character 2.
int GapClassTest(const EngineContext& context, const char* code, const char* features,
                 const char* expectedCode, const char* gapHead);

// 1 when the entry (its code) has a reading of class cls, with position
// nonzero one whose feature there is one of the values (0 = unused); *found
// receives the reading's code.
int EntryHasReading(const EngineContext& context, const char* code, char cls, int position, char value1,
                    char value2, char value3, const char** found);

// The matched length of the word at text in the specialised dictionary, or 0;
// *entry receives the entry.
int SpecialisedLookup(EngineContext& context, char* text, const char** entry, int entryFlags, int record,
                      int mode, int* possessive, int* formSelector, int groupStart);

// Number of distinct classes among '1'..'4' of the two sources' readings (1..4).
int CountCombinedReadings(const EngineContext& context, const char* otherEntry, const char* mainEntry,
                          int otherCount, int mainCount);

// One reading of a word found in both the main and another dictionary, in
// descending class order. Returns its class, or '-' when no reading of class
// lastClass - 1 remains (outputs then hold the fallback).
char NextMergedReading(EngineContext& context, const char* mainEntry, int mainCount, const char* otherEntry,
                       int otherCount, const char** headword, const char** translation, const char** code,
                       char lastClass, int source);

// Makes record e the chain's end record after r (cleared whole, so it carries
// no word of an earlier sentence); r's next becomes e.
void LinkEndRecord(EngineContext& context, int r, int e);

}  // namespace engine

// One word of the sentence being translated, and the flag bits every stage shares.
//
// A sentence is a doubly linked list of these records inside the EngineContext;
// stages relink records instead of moving text. Indexes name records of the same
// context; 0 can mean "none" because record 0 is always the outermost sentence's
// head record and never a word.
#pragma once

#include <cstdint>

namespace engine {

// Records 0..399 hold sentences, 400..404 are spare room that no chain uses, and
// 405 is the exchange buffer of SwapWordRecords.
inline constexpr int kWordRecordCount = 406;
inline constexpr int kChainRecordLimit = 400;  // first index a chain may not use
inline constexpr int kSwapRecord = 405;

// Field names follow the lexicon side. The transfer and generation side names
// some fields differently; those names are the same storage:
//
//   transfer/generation name   field here
//   carriedFlag                gapFlag
//   fillText                   gapText
//   leadCode                   gapCode
//   leadGrammar                gapValue1   (a grammar record, hence a pointer)
//   leadFlags                  gapValue2
//   lookupSource               wordSource
//   analysisLink               replacementRecord
//   attachedNoun               nameLink    (a run hung after the word, ended by next -1)
//   hungWord                   phraseLink  (one record hung on the word)
//   clauseVerbFeature          formKind    (a form-set character, 0 none)
//   valueFeature               wordExtra   (one character, 0 none)
//
// subjectRun, possessiveLink, adverbRun, nameRunTail, compoundTail and asideRun
// exist only on the transfer side; they are side links like detachedRun and are
// cleared wherever a record is reset or filled, so a reused record never carries
// a stale run into generation.
struct WordRecord {
    const char* sourceText = nullptr;   // headword, or the token inside the sentence text (formLength bytes)
    const char* currentText = nullptr;  // current Arabic text, positioned on the chosen form
    uint8_t formLength = 0;             // bytes of the current form (token length for tokens)
    const char* code = nullptr;         // CategoryCode
    const char* features = nullptr;     // FeatureString of the code
    int32_t next = -1;                  // -1 in the end record
    int32_t prev = -1;
    uint8_t readingCount = 0;           // records of the word's ReadingGroup; 0 or 1 for a plain word
    const uint8_t* grammarRecord = nullptr;  // GrammarRecordOf the code; for a verbal noun the linked code's

    int32_t gapFlag = 0;                // nonzero: generation omits the gap prefix
    const char* gapText = nullptr;      // Arabic text written at the '*' of a template translation
    const char* gapCode = nullptr;      // code of the gap (lead) word
    const uint8_t* gapValue1 = nullptr; // grammar record of the gap (lead) word
    int32_t gapValue2 = 0;              // flags of the gap (lead) word

    int32_t generationLink = 0;
    int32_t detachedRun = 0;            // first record of a run cut out after this word; 0 none
    int32_t detachedEnd = 0;
    int32_t refIndex = 0;               // related record (e.g. the noun an adjective agrees with)
    int32_t replacementRecord = 0;      // record standing in for the word; 0 none
    int32_t alternativesHead = 0;       // first record of the AlternativeSenses; 0 none
    int32_t clauseField1 = 0;
    int32_t clauseField2 = 0;
    int32_t clauseField3 = 0;
    int32_t phraseLink = 0;             // one record attached to this word
    int32_t stackValue = 0;
    int32_t nameLink = 0;               // run of names (or nouns) hung after this word
    char formKind = 0;                  // form kind / form-set character
    uint32_t flags = 0;                 // WF_ bits
    uint32_t flags2 = 0;                // WF2_ bits
    uint32_t flags3 = 0;                // WF3_ bits
    uint32_t flags4 = 0;                // WF4_ bits
    int32_t wordSource = 0;             // LookupSource: 0 main, 1 user list, 2 specialised dictionary
    int32_t wordExtra = 0;

    // Side links of transfer and generation (0 none).
    int32_t subjectRun = 0;
    int32_t possessiveLink = 0;
    int32_t adverbRun = 0;
    int32_t nameRunTail = 0;
    int32_t compoundTail = 0;
    int32_t asideRun = 0;
};

// ---- flags -------------------------------------------------------------------
// 0x20 carries two meanings by stage: on a verbal noun the lexicon reads it as
// "acts as a verb", while the transfer passes use it for "'and' before the word".
// WordKindCode therefore does not test it (see codes.h): the verbal-noun retag
// lives in WF3_RETAGGED instead.
inline constexpr uint32_t WF_NOUN_GROUP = 0x1;
inline constexpr uint32_t WF_READING = 0x2;
inline constexpr uint32_t WF_POSSESSIVE = 0x4;
inline constexpr uint32_t WF_NUMBER = 0x8;
inline constexpr uint32_t WF_DUAL = 0x10;            // transfer and generation
inline constexpr uint32_t WF_VERBAL_AS_VERB = 0x20;  // also "and before the word" in transfer
inline constexpr uint32_t WF_AND_BEFORE = 0x20;
inline constexpr uint32_t WF_OWN_AGREEMENT = 0x40;   // transfer: gender and number from the word's own bits
inline constexpr uint32_t WF_IMPERATIVE = 0x200;
inline constexpr uint32_t WF_REGROUPED = 0x800;
inline constexpr uint32_t WF_CAPITAL = 0x1000;
inline constexpr uint32_t WF_HYPHEN_FIRST = 0x2000;
inline constexpr uint32_t WF_HYPHEN_SECOND = 0x4000;
inline constexpr uint32_t WF_NAME = 0x8000;
inline constexpr uint32_t WF_MODE_ADJECTIVE = 0x10000;
inline constexpr uint32_t WF_OR_BEFORE = 0x20000;    // transfer: "or" before the word

// ---- flags2 ------------------------------------------------------------------
inline constexpr uint32_t WF2_AMP_FORM = 0x10;
inline constexpr uint32_t WF2_COMPARATIVE = 0x20;
inline constexpr uint32_t WF2_COUNTED_NUMBER = 0x40;
inline constexpr uint32_t WF2_LY_ADVERB = 0x100;
inline constexpr uint32_t WF2_SEMICOLON_FORMS = 0x200;
inline constexpr uint32_t WF2_SYMBOL = 0x400;
inline constexpr uint32_t WF2_SECOND_FORM = 0x800;
inline constexpr uint32_t WF2_PREFIX_UN = 0x1000;
inline constexpr uint32_t WF2_PREFIX_DIS = 0x2000;
inline constexpr uint32_t WF2_SUB8_MARK = 0x8000;
inline constexpr uint32_t WF2_PLURAL_S = 0x10000;
inline constexpr uint32_t WF2_INSERTED = 0x20000;

// ---- flags3 ------------------------------------------------------------------
// 0x4 of flags3 is a transfer agreement mark; the possessive ending that
// ChainDetachRun hands to the anchor word stays in flags (WF_POSSESSIVE).
inline constexpr uint32_t WF3_POSSESSIVE = 0x1;
inline constexpr uint32_t WF3_RETAGGED = 0x20;
inline constexpr uint32_t WF3_VERBATIM = 0x400;

// ---- flags4 ------------------------------------------------------------------
inline constexpr uint32_t WF4_SINGLE_QUOTES = 0x1;
inline constexpr uint32_t WF4_DOUBLE_QUOTES = 0x2;

}  // namespace engine

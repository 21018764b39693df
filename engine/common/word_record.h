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
//
// The code a word without one reads: two bytes, so that a reader of the
// class and sub-class finds both without testing for the short string.
inline constexpr char kNoCode[2] = {'\0', '\0'};

// The record is plain data: the context that holds it is zero-filled, and
// records are copied as a whole by SwapWordRecords.
struct WordRecord {
    const char* sourceText;   // headword, or the token inside the sentence text (formLength bytes)
    const char* currentText;  // current Arabic text, positioned on the chosen form
    uint8_t formLength;       // bytes of the current form (token length for tokens)
    const char* code;         // CategoryCode
    const char* features;     // FeatureString of the code
    int32_t next;             // -1 in the end record
    int32_t prev;
    uint8_t readingCount;          // records of the word's ReadingGroup; 0 or 1 for a plain word
    const uint8_t* grammarRecord;  // GrammarRecordOf the code; for a verbal noun the linked code's

    int32_t gapFlag;           // nonzero: generation omits the gap prefix
    const char* gapText;       // Arabic text written at the '*' of a template translation
    const char* gapCode;       // code of the gap (lead) word
    const uint8_t* gapValue1;  // grammar record of the gap (lead) word
    int32_t gapValue2;         // flags of the gap (lead) word

    int32_t generationLink;
    int32_t detachedRun;  // first record of a run cut out after this word; 0 none
    int32_t detachedEnd;
    int32_t refIndex;           // related record (e.g. the noun an adjective agrees with)
    int32_t replacementRecord;  // record standing in for the word; 0 none
    int32_t alternativesHead;   // first record of the AlternativeSenses; 0 none
    int32_t clauseField1;
    int32_t clauseField2;
    int32_t clauseField3;
    int32_t phraseLink;  // one record attached to this word
    int32_t stackValue;
    int32_t nameLink;    // run of names (or nouns) hung after this word
    char formKind;       // form kind / form-set character
    uint32_t flags;      // WF_ bits
    uint32_t flags2;     // WF2_ bits
    uint32_t flags3;     // WF3_ bits
    uint32_t flags4;     // WF4_ bits
    int32_t wordSource;  // LookupSource: 0 main, 1 user list, 2 specialised dictionary
    int32_t wordExtra;

    // Side links of transfer and generation (0 none).
    int32_t subjectRun;
    int32_t possessiveLink;
    int32_t adverbRun;
    int32_t nameRunTail;
    int32_t compoundTail;
    int32_t asideRun;
};

// True for an index that names a record of the words array.
inline constexpr bool IsRecordIndex(int index) {
    return index >= 0 && index < kWordRecordCount;
}

// Clears the fields that stages set on a word (reading count, the run and side
// links, refIndex, replacementRecord, alternativesHead, the clause fields,
// phraseLink, stackValue, formKind); text, code, flags and links stay.
void ResetStageFields(WordRecord& w);

// ---- flags -------------------------------------------------------------------
// Bits 0x10, 0x20, 0x40, 0x80, 0x100 and 0x20000 belong to transfer and
// generation. 0x20 in particular means "'and' is written before the word"
// there; it never marks a verbal noun acting as a verb (WordKindCode reads
// WF3_RETAGGED for that), so a verbal noun after "and" keeps its own kind.
inline constexpr uint32_t WF_NOUN_GROUP = 0x1;
inline constexpr uint32_t WF_READING = 0x2;
// The tokeniser's possessive ending ('s, s') on the word.
inline constexpr uint32_t WF_POSSESSIVE = 0x4;
// Transfer and generation read the same bit as the pre-modifier mark: a word
// that modifies the noun after it, a possessor or a name the transfer passes mark.
inline constexpr uint32_t WF_PREMODIFIER = WF_POSSESSIVE;
inline constexpr uint32_t WF_NUMBER = 0x8;
inline constexpr uint32_t WF_AND_BEFORE = 0x20;  // generation writes "and" before the word
// A member of a coordinated run or a prepositional chain carries the run's own
// agreement: 0x80 plural, 0x100 feminine.
inline constexpr uint32_t WF_RUN_AGREEMENT = 0x40;
inline constexpr uint32_t WF_RUN_PLURAL = 0x80;
inline constexpr uint32_t WF_RUN_FEMININE = 0x100;
inline constexpr uint32_t WF_IMPERATIVE = 0x200;
inline constexpr uint32_t WF_REGROUPED = 0x800;
inline constexpr uint32_t WF_CAPITAL = 0x1000;
inline constexpr uint32_t WF_HYPHEN_FIRST = 0x2000;
inline constexpr uint32_t WF_HYPHEN_SECOND = 0x4000;
inline constexpr uint32_t WF_NAME = 0x8000;
inline constexpr uint32_t WF_MODE_ADJECTIVE = 0x10000;
inline constexpr uint32_t WF_OR_BEFORE = 0x20000;  // generation writes "or" before the word

// ---- flags2 ------------------------------------------------------------------
// Bits 0x1, 0x2, 0x4, 0x8 and 0x4000 belong to transfer and generation.
inline constexpr uint32_t WF2_AMP_FORM = 0x10;
inline constexpr uint32_t WF2_COMPARATIVE = 0x20;
inline constexpr uint32_t WF2_COUNTED_NUMBER = 0x40;
inline constexpr uint32_t WF2_LY_ADVERB = 0x100;
inline constexpr uint32_t WF2_SEMICOLON_FORMS = 0x200;
inline constexpr uint32_t WF2_SYMBOL = 0x400;
inline constexpr uint32_t WF2_SECOND_FORM = 0x800;
inline constexpr uint32_t WF2_PREFIX_UN = 0x1000;
inline constexpr uint32_t WF2_PREFIX_DIS = 0x2000;
inline constexpr uint32_t WF2_JOINED_PARTICLE = 0x4000;  // a verb that took its particle's phrase sense and dropped it
inline constexpr uint32_t WF2_SUB8_MARK = 0x8000;
inline constexpr uint32_t WF2_FAMILY_NAME = 0x10000;  // a name read with a plural 's' ("the Smiths")
inline constexpr uint32_t WF2_INSERTED = 0x20000;
// A noun whose plural is its singular's text: a name, which has none of its own
// ("لندن;لندن"); the lexicon's form choice sets it.
inline constexpr uint32_t WF2_NO_OWN_PLURAL = 0x40000;

// ---- flags3 ------------------------------------------------------------------
// 0x4 of flags3 is an agreement mark of transfer, so the possessive ending that
// ChainDetachRun hands from the run to its anchor word stays in flags
// (WF_POSSESSIVE), where every reader of the possessive ending looks.
// 0x100 and 0x8000 are set by the tokeniser's per-mode rules; all other bits
// belong to transfer and generation.
// 0x1 has one meaning by class: WF3_POSSESSIVE on a word the tokeniser read with
// a possessive ending; WF3_GENDER_NEUTRAL on a verb that keeps it to generation;
// WF3_BEFORE_SUBJUNCTIVE on a fronted "no" or an auxiliary before a subjunctive
// verb; WF3_CLAUSE_VERB on an "8F" word whose clause reads as a verb's.
inline constexpr uint32_t WF3_POSSESSIVE = 0x1;
inline constexpr uint32_t WF3_GENDER_NEUTRAL = 0x1;
inline constexpr uint32_t WF3_BEFORE_SUBJUNCTIVE = 0x1;
inline constexpr uint32_t WF3_CLAUSE_VERB = 0x1;
inline constexpr uint32_t WF3_RETAGGED = 0x20;
inline constexpr uint32_t WF3_FRONTED = 0x40;            // moved before its verb with it ("no", an auxiliary)
// On a class-'C' word the same bit says a possessive word stands before it.
inline constexpr uint32_t WF3_AFTER_PREMODIFIER = 0x40;
inline constexpr uint32_t WF3_INSERTED_OF = 0x80;       // "of" put in after a "3G" adjective
inline constexpr uint32_t WF3_NOUN_COMMA = 0x100;        // comma between like nouns (transfer; the tokeniser's own use is on words)
inline constexpr uint32_t WF3_SUBJECT_BEFORE_IS = 0x200; // subject noun of a sentence-opening "the" ... "is"
inline constexpr uint32_t WF3_VERBATIM = 0x400;
inline constexpr uint32_t WF3_BEFORE_DROPPED_COMMA = 0x800;  // adjective before a comma or preposition that went
inline constexpr uint32_t WF3_LONE_ADJECTIVE = 0x1000;   // adjective standing alone after a "68" determiner
inline constexpr uint32_t WF3_THAT_TEXT = 0x2000;        // "that" written as the conjunction thatText
inline constexpr uint32_t WF3_OBJECT_GROUP = 0x8000;     // member of a verb's object group (transfer)
// A web address, e-mail address, path or amount: one token, written as it stands.
inline constexpr uint32_t WF3_AS_WRITTEN = 0x40000;

// ---- flags4 ------------------------------------------------------------------
inline constexpr uint32_t WF4_SINGLE_QUOTES = 0x1;
inline constexpr uint32_t WF4_DOUBLE_QUOTES = 0x2;
inline constexpr uint32_t WF4_PHRASE_SENSE = 0x4;  // a verb and its particle share a phrase's translation
inline constexpr uint32_t WF4_FRONTED_VERB = 0x8;  // a verb moved before its subject
// Set by generation on the words of each step of the output loop that wrote
// text: a word left without it was written by nothing (the guard tool reads it).
inline constexpr uint32_t WF4_WRITTEN = 0x10;
// A verb in the passive, and how: its perfect, its imperfect after لم (the
// jussive) or لا, its imperfect in the mood the words before it give (a bare
// "be": "will be", "can be"), else the indicative.
inline constexpr uint32_t WF4_PASSIVE = 0x20;
inline constexpr uint32_t WF4_PASSIVE_PERFECT = 0x40;
inline constexpr uint32_t WF4_NEGATED_PAST = 0x80;
inline constexpr uint32_t WF4_NEGATED_PRESENT = 0x100;
inline constexpr uint32_t WF4_PASSIVE_MOOD = 0x200;
// An auxiliary whose sense the verb after it carries: nothing of it is written.
inline constexpr uint32_t WF4_CARRIED = 0x400;
// An adjective found through its base with a superlative ending ("tallest").
inline constexpr uint32_t WF4_SUPERLATIVE = 0x800;
// An adjective that generation writes in its comparative form (أطول).
inline constexpr uint32_t WF4_COMPARATIVE_FORM = 0x1000;
// An adjective standing as the predicate of two subjects joined by "and"
// ("Ali and Omar are tall"): written in the dual, feminine when both are.
inline constexpr uint32_t WF4_PAIR_PREDICATE = 0x2000;
inline constexpr uint32_t WF4_PAIR_FEMININE = 0x4000;
// A noun that came before another in an English compound and follows it in the
// Arabic construct ("kitchen" of "the kitchen door": باب المطبخ): genitive.
inline constexpr uint32_t WF4_CONSTRUCT_SECOND = 0x80000;
// A bare verb that opens a command after the words that lead up to it (an
// adverb, an opening phrase or clause and its comma, a quotation mark):
// generation examines the imperative from it.
inline constexpr uint32_t WF4_COMMAND = 0x8000;
// The label of a button, menu item or key that the sentence acts on ("Click
// Save."): written as its bare noun between « and » (Windows-1256 bytes).
inline constexpr uint32_t WF4_LABEL = 0x10000;
// A word of a label of several words ("Save As"): the marks go round the run
// of such words as generation writes them, not round each.
inline constexpr uint32_t WF4_LABEL_RUN = 0x20000;
inline constexpr const char kLabelOpen[] = "\xAB";
inline constexpr const char kLabelClose[] = "\xBB ";

}  // namespace engine

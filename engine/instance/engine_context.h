// One engine instance: all the working state of the engine for one caller.
//
// An instance lives in a zero-filled block of the platform's block table; its
// handle is what callers hold. The main instance owns the loaded data; instances
// joined to it by TD_MapUser share that data by pointer and own none of it.
//
// Transfer and generation name some of these fields differently; the names on
// the right are the same storage:
//
//   other name                      field here
//   agreePerson .. agreeKind         agreement[kAgreePerson .. kAgreeKind]
//   lastVerbGender, lastVerbNumber   clauseMarks[kLastVerbGender], clauseMarks[kLastVerbNumber]
//   savedAgreement (6 bytes)         sentenceMarks (with the saved kind after it)
//   nounFormBuffer                   pendingText
//   gapTranslation                   gapMode
//   carriedWordIndex                 carriedNounRecord
//   prevLeadCode + grammar + flags   gapCode, gapValue1, gapValue2
//   gapAgreementSaved                generationMark
//   outerAgreementRecord             outerWord
//   verbalNounCode                   builtInCodes.codeVerbalNoun
#pragma once

#include <cstdint>
#include <type_traits>

#include "common/entry_index.h"
#include "platform/folder_lookups.h"
#include "platform/handles.h"
#include "sornvamber.h"
#include "common/word_record.h"

namespace engine {

class PreferenceFiles;

inline constexpr int kPathSize = TD_MAX_PATH + 1;  // path fields, with the terminator
inline constexpr int kAbbrevCount = 100;
inline constexpr int kAbbrevTextSize = 150;
inline constexpr int kNameCount = 20;
inline constexpr int kNameTextSize = 50;
inline constexpr std::uint32_t kInstanceMark = 0x53564E49;  // tells an instance block from any other block

// Indexes into EngineContext::agreement.
inline constexpr int kAgreePerson = 0;
inline constexpr int kAgreeGender = 1;
inline constexpr int kAgreeNumber = 2;
inline constexpr int kAgreeMood = 3;
inline constexpr int kVerbFormSet = 4;
inline constexpr int kAgreeKind = 5;
// Indexes into EngineContext::clauseMarks.
inline constexpr int kLastVerbGender = 0;
inline constexpr int kLastVerbNumber = 1;
// The clause state after an auxiliary: '6', and '7' once a noun or adjective stands before it.
inline constexpr int kClauseState = 2;
// The mood ('1'-'3') of the last verb written, which a verb after "and" or "or"
// takes (لن يأكل أو يشربَ, لم يفتح ويغلقْ); 0 before the first.
inline constexpr int kLastVerbMood = 3;
// The mood ('1'-'3') a conjunction written since the last verb gives the verb
// of its clause; 0 when none was.
inline constexpr int kConjunctionMood = 4;
// Indexes into EngineContext::sentenceMarks (the saved agreement): gender,
// number, person, form set, the saving verb's features 4 and 5, and the kind
// (0 when none was saved), without which a restored plural would count as
// non-human and be conjugated as a singular.
inline constexpr int kSavedGender = 0;
inline constexpr int kSavedNumber = 1;
inline constexpr int kSavedPerson = 2;
inline constexpr int kSavedFormSet = 3;
inline constexpr int kSavedFeature4 = 4;
inline constexpr int kSavedFeature5 = 5;
inline constexpr int kSavedKind = 6;

// The built-in codes and feature strings, each a text of its own.
struct BuiltInCodes {
    char codeDigitToken[12];    // "E1000000"
    char featAdjective[4];      // "210"
    char feat22400000[12];      // "22400000"
    char feat12400000[12];      // "12400000"
    char code3D[16];            // "3D00000", its feature string "2240000" at code3D + 8
    char code41[12];            // "41000000"
    char code3E[12];            // "3E000000"
    char code3F[12];            // "3F000000"
    char codeVerbalNoun[12];    // "16000000"
    char featVerbalNoun1[16];   // "2111000021110"
    char featVerbalNoun2[16];   // "2121000021110"
    char featVerbalNoun3[16];   // "2211000021110"
    char code11[12];            // "110000000": a plain noun's code
};

// English ordinal suffixes "st", "nd", "rd", "th": one copy for the process,
// written by every TD_Init.
extern char ordinalSuffixes[4][3];

// The context's relativeOpen for a relative clause whose relative is its
// verb's object: the verb writes the noun's pronoun as its suffix.
inline constexpr std::int32_t kRelativeObjectGap = 3;
// Past the verb of either clause, the first verb of the sentence agrees with
// the noun before the relative (الرجل الذي أرسلته جاء). A clause after
// "whose" has its own subject too, the noun the relative owns (الطلاب الذين
// أسماؤهم على القائمة نجحوا).
inline constexpr std::int32_t kRelativeWhose = 4;
// A clause with a subject of its own after a noun of time or place ("the
// years she lived here"): the relative is no object, but the sentence's verb
// past the clause agrees with the noun as after the two above (مرت).
inline constexpr std::int32_t kRelativeCircumstance = 2;

struct EngineContext {
    std::uint32_t instanceMark;  // kInstanceMark while the block is an instance

    // ---- loaded data (owned by the main instance, shared by joined ones) ----
    char* textPool;               // general.tbl from byte 6: feature strings and codes
    std::int32_t textPoolSize;    // bytes from textPool to the end of its block
    plat::Handle textPoolBlock;   // locked while the instance lives
    plat::Handle tableBlock;      // mit.tbl, wit.tbl, bit.tbl, hit.tbl; locked
    char* mitTable;               // 150-byte records
    std::int32_t mitSize;         // bytes of mit.tbl loaded
    char* witTable;               // replacement pairs, each list ended by an empty search text
    char* bitTable;
    char* hitTable;
    plat::Handle generalDatBlock;  // 0 when general.dat is absent
    char* generalDatPairs;
    std::int32_t generalDatPairsSize;   // bytes from generalDatPairs to generalDatIndex
    const std::uint8_t* generalDatIndex;  // kBucketSlotCount int slots; null when absent or damaged
    std::int32_t generalDatIndexSize;
    std::uint8_t* infoText;       // just after the information-text record; null when there is none
    std::int32_t poolAdjust;      // int at general.tbl byte 0
    std::int32_t mainLoaded;      // 1 when a dictionary image is loaded
    std::int32_t userLoaded;      // 1 when a user word list is loaded
    std::int32_t profLoaded;      // 1 when a specialised dictionary is loaded
    std::uint8_t* mainIndex;      // bucket index of the main dictionary
    std::uint8_t* userList;
    std::uint8_t* profIndex;
    std::uint8_t* mainEntries;    // entry area of the main dictionary (image + 30477)
    std::uint8_t* profEntries;
    std::int32_t mainTableBase;   // int at mainIndex + 76552, less poolAdjust
    std::int32_t profTableBase;
    char dataPath[kPathSize];     // the dictionary path given to TD_Open
    char userPath[kPathSize];
    char profPath[kPathSize];
    plat::Handle mainImageBlock;
    plat::Handle userBlock;
    plat::Handle profBlock;
    std::int32_t userListSize;    // bytes of the block from userList on
    std::int32_t userValue;       // the value TD_Open_User was given; nothing reads it
    std::uint8_t* profImage;      // the specialised dictionary part (its file from byte 0x4000)
    std::int32_t profImageSize;   // bytes of it loaded; every read of it stays below
    // The entry indexes of the main image and of the specialised dictionary
    // part (common/entry_index.h), made when each is loaded and freed with it;
    // null when there was no memory for them. They change places with the data.
    EntryIndex* mainEntryIndex;
    EntryIndex* profEntryIndex;
    // This instance's answers of the word walk (FindEntryForWord), each kept
    // with the generation of the index it was found with.
    mutable WordEntryMemo wordEntries;
    // And the answers of the homograph walk from an entry (LastHomographEntry).
    mutable HomographMemo homographs;
    // The main instance a joined one reads its data through; 0 for a main instance.
    plat::Handle joinedTo;

    // ---- sentence state ----
    std::int32_t nextFreeRecord;
    std::int32_t sentenceHead;
    std::int32_t outerHead;
    std::int32_t outerWord;
    std::uint8_t* image;          // the loaded, descrambled dictionary image
    std::int32_t imageSize;       // bytes of the image that hold loaded data (every image read stays below)
    WordRecord words[kWordRecordCount];
    char* abbrevKeys[kAbbrevCount];        // each kAbbrevTextSize bytes
    char* abbrevExpansions[kAbbrevCount];  // each kAbbrevTextSize bytes
    char* nameList[kNameCount];            // each kNameTextSize bytes
    char defaultCode[20];         // "-00000" then the default feature string
    const char* defaultFeatures;  // defaultCode + 6: "2100000000000"
    char sentenceEnds[20];
    char wordEndMarks[40];
    char digitSet[20];
    char delimiterSet[44];        // its "," is also the text of inserted comma records
    // The bytes that end a word token (the sentence ends, the delimiters and
    // the blank) as a table, with the two sets it was made from: it is made
    // again when they are no longer those.
    struct TokenEndTable {
        bool built;
        char sentenceEnds[sizeof(EngineContext::sentenceEnds)];
        char delimiterSet[sizeof(EngineContext::delimiterSet)];
        bool ends[256];
    };
    mutable TokenEndTable tokenEnds;
    char articleText[8];
    std::int32_t articleLength;
    char andText[8];
    std::int32_t andLength;
    char thatText[8];
    std::int32_t thatLength;
    char thatWord[12];
    const char* theme;
    std::int32_t themeCounts[256];
    char* workBuffer;
    char* outCursor;
    const char* gapCode;          // gapState: code, grammar record and flags of the lead word
    const std::uint8_t* gapValue1;
    std::int32_t gapValue2;
    char* scratchCursor;
    char* callerOutput;
    std::int32_t outCapacity;
    std::int32_t firstNounRecord;
    std::int32_t verbChainFlag;
    std::int32_t pendingIdiomRecord;
    char agreement[6];
    char clauseMarks[7];
    std::int32_t restoreSavedAgreement;
    std::int32_t saveNextAgreement;
    char sentenceMarks[7];
    char savedImperative;
    // The saved agreement is a negated command's: the verbs that share it take
    // the jussive too.
    char savedProhibition;
    char genStateD;
    std::int32_t sentenceStart;
    // The chunk mode analysis was called with (kAnalyse...): the passes that
    // run before the clause loop read how the sentence ends from it.
    std::int32_t analyseMode;
    char pendingText[1024];
    std::int32_t ambiguityCount;
    std::int32_t gapMode;
    // multiWordState: gapAllWords .. idiomVariantsDecided
    std::int32_t gapAllWords;
    std::int32_t gapRejected;
    std::int32_t generationMark;
    char gapAgreement[3];
    std::int32_t idiomVariantsDecided;
    char themeLetter;
    const char* nextChunkCode;
    std::int32_t carriedNounRecord;
    std::int32_t options;
    std::int32_t inParagraph;
    // The sentence piece being translated ends before an address, link or
    // path that the paragraph writes as it stands after it ("Send it to
    // info@example.com."): its last word may govern that address.
    std::int32_t addressFollows;
    std::int32_t lookupSource;
    BuiltInCodes builtInCodes;
    std::int32_t genStateE;
    std::int32_t gapSubjectRecord;
    std::int32_t tokeniserDepth;

    // ---- generation values named only on the generation side ----
    char savedBracketAgreement[4];
    std::int32_t quoteOpen;       // 1 while a double quote of the paragraph is open
    char nounCase;                // '1' nominative, '2' accusative, '3' genitive, 0 none
    std::int32_t genderOverride;
    std::int32_t tenseWord;       // record whose features give mood and form set; 0 none
    char pendingChar;             // cleared wherever the first byte of pendingText is cleared
    char adjectiveFeatures[8];    // "214000" with the word's feature 0: a "97" word written as an adjective
    // Forms derived from a root (verbal nouns, adverbs) that words keep
    // pointing at after the code that built them has returned; used as a
    // ring, its last byte always NUL.
    char derivedTexts[4096] = {};
    std::uint32_t derivedCursor = 0;
    char lastVerbSubClass;        // sub-class of the verb conjugated last
    // Set by the clause cut for the chunks after it: their first verb keeps
    // the agreement the chunk before it left.
    std::int32_t chunkContinuesSentence;
    // How far the words before a command have come, carried from one chunk of
    // a top-level sentence into the next: transfer's command scan keeps it
    // (an opening clause still waiting for its comma, or a place where a
    // command may stand).
    std::int32_t commandOpening;
    // What the words so far of a top-level sentence's clause ask of an
    // "ever" after them (a negation, a condition, a superlative), carried
    // into the chunks after a clause cut, and the sense of an "ever" that
    // ended the chunk before ("Nobody ever | calls me."), to be written at
    // the end of its clause in this one; 0 none.
    std::int32_t everContext;
    std::int32_t everPending;
    // Set with it when the cut came right after a pronoun and its present
    // copula ("she is"): a verb's "-ing" form opening the chunk is then the
    // verb of that subject, not a verbal noun.
    std::int32_t chunkAfterPronounCopula;
    // Set with it when the cut came right after a quotation that ends with
    // its own stop or comma ("\"Sit down,\" | said the inspector."): the
    // verb opening the chunk reports the speech, and the noun after it is the
    // speaker, its subject, not its object.
    std::int32_t chunkAfterQuotedSpeech;
    // Set for the nested walk of a question's gap that follows its subject
    // pronoun ("Is he *"): the gap's walk starts as a chunk after that pronoun.
    std::int32_t gapAfterPronoun;
    // Set for the nested walk of a yes-no question's gap after its copula
    // ("Is *", "Are *"), and copulaQuestionGap while that walk runs: an "-ing"
    // form right after the noun phrase that opens the gap is that noun's verb.
    std::int32_t gapAfterCopula;
    std::int32_t copulaQuestionGap;
    // Set for the nested walk of an entry whose gap is a noun phrase of its
    // own ("whose * are these"), and nounPhraseGap while that walk runs: a
    // word of the gap that is a noun and a verb ("books", "pens") is the noun.
    std::int32_t gapIsNounPhrase;
    std::int32_t nounPhraseGap;
    // A relative clause after its noun ("the car which you bought"), across the
    // chunks of one sentence: open from the relative to the copula after the
    // clause, the noun's agreement as the relative found it (gender, number,
    // kind, person), and whether a verb of the clause has been written. The
    // copula gives the noun its predicate again (السيارة التي اشتريتها حمراء).
    std::int32_t relativeOpen;  // 1 or a kRelative... value
    char relativeAgreement[4];
    std::int32_t relativeVerb;
    // The English headword of that noun ("text"): past a relative with a
    // subject of its own, the clause's verb takes the sense it takes with that
    // noun as its object ("the text you entered" أدخلته).
    char relativeNoun[32];
    // The nouns a pronoun of the third person ("it", "they", "them", "its",
    // "their") may stand for, across the chunks and sentences of a paragraph
    // (transfer/referents.cpp): [0] this sentence's, [1] the sentence's before;
    // then [0] a singular thing, [1] a plural; then [0] the first noun outside
    // a prepositional phrase, [1] the last such, [2] the last of all. Each is
    // gender, number and kind ('1' human), all 0 when there is none.
    char referents[2][2][3][3];
    // The agreement of the noun phrase that opens the sentence before a
    // comma (gender, number, kind, person; all 0 when none): the verb after
    // an inserted clause or parenthesis is still its verb ("The students,
    // who were tired, went home." ... ذهبوا).
    char insertedSubject[4];
    // The preference files as one TD_Para call found them; null outside a call.
    const PreferenceFiles* preferences;
    // Where in the dictionary folder the preference files were found, kept
    // while the folder stays as it was: TD_Para looks for them at every call.
    plat::FolderLookups preferenceLookups;

    // The stages after tokenising: analysis, transfer and generation of the
    // chunk at sentenceHead, returning where its Arabic was written (null when
    // it did not fit). The sentence driver puts them here before it
    // tokenises; the tokeniser hands each chunk, and the number phrases their
    // nested text, to them through this.
    char* (*translateChunk)(EngineContext& context, int mode);
    // Tests and tools put a stand-in for the stages of a chunk here (it may
    // call translateChunk itself); null in real use.
    char* (*analyseHook)(EngineContext& context, int mode);
};

static_assert(std::is_trivially_destructible_v<EngineContext>);

// A record of the current sentence that is neither its head nor its end record.
inline bool IsSentenceWord(const EngineContext& context, int r) {
    return IsRecordIndex(r) && r != context.sentenceHead && context.words[r].next != -1;
}

// An open relative clause with a subject of its own: the sentence's verb past
// the clause's takes the agreement of the noun before the relative.
inline bool RelativeHasOwnSubject(const EngineContext& context) {
    return context.relativeOpen == kRelativeWhose || context.relativeOpen == kRelativeObjectGap ||
           context.relativeOpen == kRelativeCircumstance;
}

}  // namespace engine

// Finding headwords in the loaded dictionary image: the case rule, the word
// token cut from a text, the bucket walks, homographs, the image's string table
// and general.dat. Every read stays inside the image (or general.dat's pairs);
// data that points elsewhere reads as "not there".
#pragma once

#include "sornvamber.h"

#include "common/lookup_order.h"
#include "instance/engine_context.h"

namespace engine {

// Bytes longest token CutWordToken copies, and the room its buffer needs.
inline constexpr int kWordTokenMax = 80;
inline constexpr int kWordTokenBuffer = 85;

// An entry whose first byte has bit 0x20 clear (an upper-case letter) accepts
// only a word whose first byte has it clear too; any other entry accepts any word.
// Inline: every entry a word's walk tries asks it.
inline bool CaseRuleAccepts(unsigned char wordFirst, unsigned char entryFirst) {
    return (entryFirst & 0x20) != 0 || (wordFirst & 0x20) == 0;
}

// Copies the word token at the start of `text` into `buffer` (kWordTokenBuffer
// bytes) and returns its length.
int CutWordToken(const EngineContext& context, const char* text, char* buffer);

// The entry (its headword) for a token of `length` bytes: the first headword
// that begins with the token and continues with a byte below 'A'; null when none.
const char* FindEntryForWord(const EngineContext& context, const char* token, int length);
const char* ScanBucketForWord(const EngineContext& context, const char* token, int length, bool twoLettersOnly);

// The last of the adjacent entries from `entry` on that are its siblings (its
// homographs, and the entries that begin with its first word: IsSibling), at
// most as many as its code's homograph count; `walked` (may be null) gets how
// many entries that is, `entry` included. The walks go back from there to
// `entry` with PreviousEntry.
const char* LastHomographEntry(const EngineContext& context, const char* entry, int* walked = nullptr);
// HomographCount is in common/lookup_order.h.

// The n-th string (from 1) of the image's string table; "" when there is none.
const char* ImageStringItem(const EngineContext& context, int n);

// The value of `key` in general.dat, or null.
const char* GeneralDatLookup(const EngineContext& context, const char* key);

// The three strings of an entry, each inside the image; false when the entry
// runs out of the image.
struct EntryTexts {
    const char* headword = nullptr;
    const char* translation = nullptr;
    const char* code = nullptr;
    const char* next = nullptr;  // the entry after it
};
bool ReadEntry(const EngineContext& context, const char* entry, EntryTexts& texts);

// TD_One: see include/sornvamber.h.
int LookUpOneWord(TD_HANDLE handle, const char* word, char* result, int32_t resultSize, int32_t wantHeadword,
                  const char** entryOut, void* openInstance);

}  // namespace engine

// The two word sources an instance can hold beside its main dictionary: the
// user word list ("TD_Open_User"), a small scrambled text of the user's own
// entries rebuilt into entries with real codes, and the specialised dictionary
// ("TD_Open_Prof"), a second dictionary part searched by exchanging its fields
// with the main ones. TD_UnLoad_Dic releases either.
//
// Both files are outside input: the user list is walked only inside its block,
// and the specialised dictionary's offsets are checked against its file before
// it is taken.
#pragma once

#include "sornvamber.h"

#include <cstddef>

#include "instance/engine_context.h"

namespace engine {


// The rebuilt user list: entries of three NUL-terminated texts (headword,
// translation, code), ended by an empty text. A user code is the six category
// characters, the width code and the FeatureString reference; it has no
// SenseList reference.
//
// Length of the user headword that matches the start of the text at a word
// end, the longest such (the list is sorted), or 0; *entry gets the matched
// entry, *possessive 1 or 2 for a match followed by an apostrophe (2 for "'s"),
// and lookupSource becomes 1 on a match. The buffer is left alone.
int UserListLookup(EngineContext& context, const char* text, char* buffer, int* possessive, const char** entry);

// The two-character mit.tbl record code of a user verb: the code of the first
// pair of the image's verb-pattern table whose Arabic beginning starts the
// translation, else "00". out receives two characters and a terminator.
void UserVerbCode(const EngineContext& context, const char* translation, char* out);

// Exchanges the main and the specialised dictionary's fields; twice restores them.
void SwapDictionaries(EngineContext& context);

// True when the entry lies inside the loaded user list; *end gets the end of
// its block. Inline: every read of an entry asks it first.
inline bool InUserList(const EngineContext& c, const char* entry, const char** end) {
    if (!c.userLoaded || c.userList == nullptr || entry == nullptr) return false;
    const char* begin = reinterpret_cast<const char*>(c.userList);
    if (entry < begin || entry >= begin + c.userListSize) return false;
    if (end != nullptr) *end = begin + c.userListSize;
    return true;
}

// TD_Open_User: see include/sornvamber.h.
int OpenUserList(TD_HANDLE handle, const char* path, int32_t value);
// TD_Open_Prof: see include/sornvamber.h.
int OpenSpecialised(TD_HANDLE handle, const char* path);
// TD_UnLoad_Dic: see include/sornvamber.h.
int UnloadDictionary(TD_HANDLE handle, int32_t which);

}  // namespace engine

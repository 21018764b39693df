// The exports of vynLookUp.
#include "vynlookup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp1256.h"
#include "wsd_format.h"
#include "wsd_source.h"

namespace {

// The lengths count UTF-16 units without the closing NUL. Both strings are local and end with this
// call, so a callback that wants to keep a text must copy it.
void Deliver(std::string_view key, std::string_view value, LookupCallback callback, void* context) {
    // Whole texts, however long: the callback never gets a cut headword.
    const std::u16string headword = plat::Cp1256ToUtf16(key);
    const std::u16string entry = plat::Cp1256ToUtf16(value);
    callback(headword.c_str(), static_cast<int32_t>(headword.size()), entry.c_str(), static_cast<int32_t>(entry.size()),
             context);
}

// Reads the file and the entries of the letters asked for, all before the
// first call of the callback, so that a damaged file delivers nothing.
bool Collect(const char* path, VYN_CALLER caller, int onlyLetter,
             std::vector<std::pair<std::string_view, std::string_view>>& found, std::optional<wsd::WordList>& list,
             bool& letterEmpty) {
    // `onlyLetter` is 0 to 25 for one letter, or -1 for all of them. The caller's token is checked
    // before the file is touched.
    if (caller != VYN_CALLER_EDITOR || !path) return false;
    std::string error;
    // Handed back to the caller because the views in `found` point into its body; it must live as
    // long as they are used.
    list = wsd::ReadFile(path, error);
    if (!list) return false;
    letterEmpty = onlyLetter >= 0 && list->Table[static_cast<std::size_t>(onlyLetter)] == -1;
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    for (int letter = 0; letter < static_cast<int>(wsd::kLetterCount); ++letter) {
        if (onlyLetter >= 0 && letter != onlyLetter) continue;
        // One damaged letter fails the whole call. `found` may then hold the letters before it, so
        // it must not be used after false.
        if (!wsd::LetterEntries(*list, letter, entries, error)) return false;
        found.insert(found.end(), entries.begin(), entries.end());
    }
    return true;
}

}  // namespace

extern "C" {

int32_t BuildFile(const char* source, const char* target, const char* name2, const char* name1) {
    if (!source || !target) return VYN_LOOKUP_FAILED;
    std::vector<wsd::Entry> entries;
    std::string error;
    if (!wsd::ReadSource(source, entries, error)) return VYN_LOOKUP_FAILED;
    // A missing name counts as empty: name1 "A" without name2 is stored as "A__". The export takes
    // name2 first, DisplayName takes name1 first.
    const std::string name = wsd::DisplayName(name1 ? name1 : "", name2 ? name2 : "");
    return wsd::WriteFile(entries, name, target, error) ? VYN_LOOKUP_OK : VYN_LOOKUP_FAILED;
}

int32_t LoadList(const char* path, const char* letter, LookupCallback callback, void* context, VYN_CALLER caller) {
    // Just the first character counts; an empty text gives its NUL, which is no letter and fails.
    const int index = letter ? wsd::LetterIndex(letter[0]) : -1;
    if (index < 0 || !callback) return VYN_LOOKUP_FAILED;
    std::vector<std::pair<std::string_view, std::string_view>> found;
    std::optional<wsd::WordList> list;
    bool letterEmpty = false;
    if (!Collect(path, caller, index, found, list, letterEmpty) || letterEmpty) return VYN_LOOKUP_FAILED;
    for (const auto& [key, value] : found) Deliver(key, value, callback, context);
    return VYN_LOOKUP_OK;
}

int32_t FindWord(const char* path, const char* text, LookupCallback callback, void* context, VYN_CALLER caller) {
    if (!text || !callback) return VYN_LOOKUP_FAILED;
    std::vector<std::pair<std::string_view, std::string_view>> found;
    std::optional<wsd::WordList> list;
    bool letterEmpty = false;
    // Letters without entries are no failure here, so letterEmpty is not looked at.
    if (!Collect(path, caller, -1, found, list, letterEmpty)) return VYN_LOOKUP_FAILED;
    for (const auto& [key, value] : found)
        if (wsd::WordStartMatch(key, text)) Deliver(key, value, callback, context);
    return VYN_LOOKUP_OK;
}

int32_t GetDisplayFileName(const char* path, char* out, int32_t size) {
    if (!path || !out || size < 1) return VYN_LOOKUP_FAILED;
    const std::optional<std::string> name = wsd::ReadDisplayName(path);
    if (!name) return VYN_LOOKUP_FAILED;
    // A 40-byte name with size 10 gives 9 bytes and the NUL; size 1 gives the NUL alone. The check
    // above keeps size - 1 from going negative before the cast.
    const std::size_t n = std::min(name->size(), static_cast<std::size_t>(size - 1));
    name->copy(out, n);
    out[n] = '\0';
    return VYN_LOOKUP_OK;
}

}  // extern "C"

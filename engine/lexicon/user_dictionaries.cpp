/*
 * Gives an engine instance two further word sources: a scrambled user word list and a specialised
 * dictionary image. OpenUserList descrambles the file, rebuilds its entries into a second block
 * and turns their feature texts into offsets in the shared textPool; UserListLookup then walks
 * that block. OpenSpecialised keeps its file as one image, checks the offsets and points the prof
 * fields into it, and SwapDictionaries exchanges these with the main dictionary's fields. All
 * state sits in EngineContext. The open and unload functions take the instance lock themselves,
 * while the lookup, the swap and UserVerbCode expect a context the caller already holds.
 */
#include "lexicon/user_dictionaries.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "common/data_constants.h"
#include "common/entry_index.h"
#include "common/lookup_order.h"
#include "common/scramble.h"
#include "instance/data_files.h"
#include "instance/engine_context.h"
#include "instance/global_blocks.h"
#include "instance/instance_lock.h"
#include "platform/handles.h"
#include "sornvamber.h"
#include "common/string_helpers.h"

namespace engine {
namespace {

constexpr long long kUserFileMin = 15;         // a shorter user file is refused
constexpr long long kUserFileMax = 0x1000000;  // nor is a user file read beyond this
constexpr int kUserTextAt = 2;                 // the list's text starts at this block offset
constexpr int kUserBlockSpare = 100;           // zero bytes after the text in both blocks
constexpr unsigned char kFieldEnd = 0x80;
constexpr unsigned char kEndOfFile = 0x1A;
constexpr int kCategoryChars = 6;
constexpr int kFeatureRefMax = 65535;          // a user code's reference has at most two bytes
constexpr char kNoVerbCode[] = "00";
// Widths of a user code's FeatureString reference.
constexpr char kWidthOneByte = 1, kWidthTwoBytes = 2, kWidthHighByte = 3;

// Plain char may be signed, in which case a byte of 0x80 is negative and would not equal
// kFieldEnd.
unsigned char U(char c) { return static_cast<unsigned char>(c); }

// A new locked, zero-filled block, or null.
std::uint8_t* NewBlock(std::size_t size, plat::Handle& handle) {
    handle = plat::BlockAlloc(size);
    if (!handle) return nullptr;
    auto* p = static_cast<std::uint8_t*>(plat::BlockLock(handle));
    if (!p) {
        // Freed and zeroed here, so a null result leaves the caller nothing to release.
        plat::BlockFree(handle);
        handle = 0;
    }
    return p;
}

// Can be called with no list loaded, since the block is freed only under userLoaded. Texts that
// the list added to textPool stay there, so a later load can refer to them again.
void ReleaseUserList(EngineContext& c) {
    if (c.userLoaded) FreeGlobalBlock(c.userBlock);
    c.userLoaded = 0;
    c.userBlock = 0;
    c.userList = nullptr;
    c.userListSize = 0;
}

// The flag and the path are cleared together: StartsWithNoCase accepts any text for an empty
// prefix, so OpenSpecialised may compare with profPath only while profLoaded is set.
void ReleaseSpecialised(EngineContext& c) {
    if (c.profLoaded) FreeGlobalBlock(c.profBlock);
    FreeEntryIndex(c.profEntryIndex);
    c.profEntryIndex = nullptr;
    c.profLoaded = 0;
    c.profBlock = 0;
    c.profIndex = nullptr;
    c.profEntries = nullptr;
    c.profImage = nullptr;
    c.profImageSize = 0;
    c.profTableBase = 0;
    c.profPath[0] = '\0';
}

// Reads the whole file into a new block of its size + extra bytes, from block
// offset at. The bytes read, or -1 (cannot be opened or read), -2 (no memory).
long long ReadWholeFile(const char* path, long long skip, long long maxSize, std::size_t extra, std::size_t at,
                        plat::Handle& block, std::uint8_t*& bytes) {
    // With a result of 0 or more the caller owns the block, even if nothing was read; with a
    // negative one there is none. A short read is no error here, so callers must judge the count
    // themselves. The block is sized by the whole file, so skipped bytes leave zeros at its end.
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return -1;
    long long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size < 0 || size > maxSize || std::fseek(f, static_cast<long>(std::min(skip, size)), SEEK_SET) != 0) {
        std::fclose(f);
        return -1;
    }
    const long long wanted = size > skip ? size - skip : 0;
    bytes = NewBlock(static_cast<std::size_t>(size) + extra, block);
    if (!bytes) {
        std::fclose(f);
        return -2;
    }
    const long long got = static_cast<long long>(std::fread(bytes + at, 1, static_cast<std::size_t>(wanted), f));
    std::fclose(f);
    return got;
}

// The FeatureString reference of a user code's feature text: an equal pool
// string (its first n bytes), else the text added at the pool's end. -1 when
// it does not fit the pool's room or a two-byte reference.
int FeatureReference(EngineContext& c, const char* text, std::size_t n) {
    // The walk starts at offset 1, so 0 is not a possible reference and RebuildUserList can treat
    // it as a failure along with -1.
    if (c.textPool == nullptr || c.textPoolSize <= 1) return -1;
    char* const end = c.textPool + c.textPoolSize;
    char* p = c.textPool + 1;
    while (p < end && *p != '\0') {
        const auto* nul = static_cast<const char*>(std::memchr(p, 0, static_cast<std::size_t>(end - p)));
        if (nul == nullptr) return -1;
        // A pool string that merely begins with the text is enough, and the first such string
        // wins: the text "2" takes the first string starting with 2.
        if (static_cast<std::size_t>(nul - p) >= n && std::memcmp(p, text, n) == 0) {
            const long long v = p - c.textPool;
            return v <= kFeatureRefMax ? static_cast<int>(v) : -1;
        }
        p = const_cast<char*>(nul) + 1;
    }
    // Added at the pool's end, the text keeps a terminator and the empty text that ends the pool.
    const long long v = p - c.textPool;
    // Here p is at the empty text that ends the pool. The new text overwrites it and needs two
    // zeros behind it, so "29876" takes 7 bytes. Without the second zero the next walk would run
    // on into whatever follows.
    if (v > kFeatureRefMax || p + n + 2 > end) return -1;
    std::memcpy(p, text, n);
    p[n] = '\0';
    p[n + 1] = '\0';
    return static_cast<int>(v);
}

// The rebuilt list from the unscrambled text at `text` (walked up to `textEnd`)
// into `out` (room bytes, zero-filled); false when a user FeatureString does not
// fit the pool.
bool RebuildUserList(EngineContext& c, char* text, const char* textEnd, char* out, std::size_t room) {
    // The field ends become terminators in place, so the walk below can measure each field with
    // strnlen.
    for (char* p = text; p < textEnd; ++p)
        if (U(*p) == kFieldEnd) *p = '\0';
    std::size_t used = 0;
    // Clips what does not fit instead of failing, and leaves the last byte of the room unwritten.
    // That byte stays zero, so the rebuilt text is terminated even when the room is full.
    const auto put = [&](const char* s, std::size_t n) {
        n = std::min(n, room > used + 1 ? room - used - 1 : 0);
        std::memcpy(out + used, s, n);
        used += n;
    };
    char* p = text;
    while (p < textEnd && *p != '\0' && U(*p) != kEndOfFile) {
        char* headword = p;
        char* translation = headword + strnlen(headword, static_cast<std::size_t>(textEnd - headword)) + 1;
        // An entry cut off before its translation or its code is dropped, and the list ends with
        // the entry before it.
        if (translation >= textEnd) break;
        char* code = translation + strnlen(translation, static_cast<std::size_t>(textEnd - translation)) + 1;
        if (code >= textEnd) break;
        // The code field runs to its field end; an end-of-file mark after its first byte ends it sooner.
        char* const fieldEnd = code + strnlen(code, static_cast<std::size_t>(textEnd - code));
        std::size_t codeLength = static_cast<std::size_t>(fieldEnd - code);
        if (codeLength > 1) {
            if (char* eof = static_cast<char*>(std::memchr(code + 1, kEndOfFile, codeLength - 1))) {
                *eof = '\0';
                codeLength = static_cast<std::size_t>(eof - code);
            }
        }
        // Taken from the original field end, not from a shortened code. If the last field has no
        // field end, this lies one past textEnd, which the p < textEnd tests catch.
        char* const next = fieldEnd + 1;
        if (codeLength < static_cast<std::size_t>(kCategoryChars) + 1) {
            p = next;
            continue;  // a code without its feature text names no entry
        }
        // For "1100102111000000000x" the length is 20, so 20 - 6 - 1 = 13 characters remain:
        // "2111000000000".
        const std::size_t featureLength = codeLength - kCategoryChars - 1;  // its last character is no feature
        const int v = FeatureReference(c, code + kCategoryChars, featureLength);
        // One entry without a reference fails the whole list; OpenUserList then discards the block
        // and restores the pool.
        if (v <= 0) return false;

        put(headword, std::strlen(headword) + 1);
        // Written without its terminator, because a verb's two-character code is joined directly
        // to it: a translation with code 07 is stored as the translation followed by "07". The
        // single zero put after the branch ends both forms.
        put(translation, std::strlen(translation));
        if (code[0] == '2') {
            char verbCode[3];
            UserVerbCode(c, translation, verbCode);
            put(verbCode, 2);
        }
        put("", 1);
        put(code, kCategoryChars);
        // The reference must hold no zero byte, since UserListLookup steps over the code field as
        // a string. Offset 200 becomes 1, 200; 0x0123 becomes 2, 0x23, 0x01; 0x0300, whose low
        // byte is zero, becomes 3, 0x03.
        const unsigned low = static_cast<unsigned>(v) & 0xFF, high = static_cast<unsigned>(v) >> 8;
        char reference[4];
        std::size_t k = 0;
        if (v < 256) {
            reference[k++] = kWidthOneByte;
            reference[k++] = static_cast<char>(low);
        } else if (low != 0) {
            reference[k++] = kWidthTwoBytes;
            reference[k++] = static_cast<char>(low);
            reference[k++] = static_cast<char>(high);
        } else {
            reference[k++] = kWidthHighByte;
            reference[k++] = static_cast<char>(high);
        }
        reference[k++] = '\0';
        put(reference, k);
        p = next;
        if (p < textEnd && U(*p) == kEndOfFile) break;
    }
    return true;
}

bool EqualFolded(const char* a, const char* b, std::size_t n) { return CompareFolded(a, b, n) == 0; }

// This is a prefix test, not equality: text may go on after the prefix, and an empty prefix
// matches everything.
bool StartsWithNoCase(const char* text, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    return std::strlen(text) >= n && EqualFolded(text, prefix, n);
}

}  // namespace

// A second call restores the first state. profLoaded and profPath are not exchanged, and in
// between profBlock holds the main dictionary's block, so ReleaseSpecialised must not run until
// the fields are swapped back.
void SwapDictionaries(EngineContext& c) {
    std::swap(c.mainIndex, c.profIndex);
    std::swap(c.mainEntries, c.profEntries);
    std::swap(c.mainTableBase, c.profTableBase);
    std::swap(c.mainImageBlock, c.profBlock);
    // Every read of a dictionary is bounded by the image it lies in.
    std::swap(c.image, c.profImage);
    std::swap(c.imageSize, c.profImageSize);
    std::swap(c.mainEntryIndex, c.profEntryIndex);
}

// Walks pairs of a verb beginning and its code, each zero-terminated, up to a '*', an empty
// beginning or the string table. The first beginning that the translation starts with gives the
// code, so order in the table matters. out needs three bytes and holds "00" when nothing matches
// or no table is present.
void UserVerbCode(const EngineContext& c, const char* translation, char* out) {
    std::memcpy(out, kNoVerbCode, 3);
    if (c.image == nullptr || c.imageSize <= data::kVerbPatternOffset || translation == nullptr) return;
    const char* p = reinterpret_cast<const char*>(c.image) + data::kVerbPatternOffset;
    const char* end = reinterpret_cast<const char*>(c.image) + std::min<std::int32_t>(c.imageSize, data::kStringTableOffset);
    while (p < end && *p != '*' && *p != '\0') {
        const char* beginning = p;
        const std::size_t n = strnlen(beginning, static_cast<std::size_t>(end - beginning));
        const char* code = beginning + n + 1;
        // A pair cut off by the table's end gives no code, and out keeps "00".
        if (code + 2 >= end) return;
        if (n > 0 && std::strlen(translation) >= n && EqualFolded(translation, beginning, n)) {
            out[0] = code[0];
            out[1] = code[1];
            out[2] = '\0';
            return;
        }
        p = code + strnlen(code, static_cast<std::size_t>(end - code)) + 1;
    }
}

// Returns the matched headword's length, or 0. Matches replace one another as the walk goes on, so
// a longer headword must come after its shorter beginning: for "new york city", "new" gives 3 and
// then "new york" gives 8. The entry handed back points into the list and is valid until that list
// is released.
int UserListLookup(EngineContext& c, const char* text, char*, int* possessive, const char** entry) {
    if (possessive) *possessive = 0;
    if (!c.userLoaded || c.userList == nullptr || text == nullptr) return 0;
    const char* p = reinterpret_cast<const char*>(c.userList);
    const char* end = p + c.userListSize;
    const char* found = nullptr;
    int foundLength = 0;
    while (p < end && *p != '\0') {
        const char* headword = p;
        const std::size_t n = strnlen(headword, static_cast<std::size_t>(end - headword));
        // The rest of the entry: translation and code.
        const char* q = headword + n + 1;
        for (int field = 0; field < 2 && q < end; ++field) q += strnlen(q, static_cast<std::size_t>(end - q)) + 1;
        // Equal to end is still a complete last entry; one beyond it means a field without its
        // terminator.
        if (q > end) break;
        // Relies on the list being sorted, at least by the first two characters: once the text
        // sorts before a headword's, no later entry can match. "apple" stops at "john".
        if (CompareFolded(text, headword, std::min<std::size_t>(2, n)) < 0) break;
        if (n > 0 && std::strlen(text) >= n && EqualFolded(text, headword, n)) {
            const unsigned char after = U(text[n]);
            // An apostrophe ends the search at once, without looking for a longer headword.
            // "john's car" gives length 4 and possessive 2, "john' car" gives 4 and 1.
            if (after == '\'') {
                if (possessive) *possessive = (text[n + 1] == 's' || text[n + 1] == 'S') ? 2 : 1;
                if (entry) *entry = headword;
                c.lookupSource = 1;
                return static_cast<int>(n);
            }
            // The headword must end where a word of the text ends, so "new" is found in "new
            // yorker" but not in "newt".
            if (after == '\0' || std::strchr(c.wordEndMarks, after) != nullptr ||
                std::strchr(c.delimiterSet, after) != nullptr || after == '-' || after == ' ') {
                found = headword;
                foundLength = static_cast<int>(n);
                if (entry) *entry = headword;
                c.lookupSource = 1;
            }
        }
        p = q;
    }
    if (found == nullptr) return 0;
    if (entry) *entry = found;
    return foundLength;
}

}  // namespace engine

using namespace engine;

int engine::OpenUserList(TD_HANDLE handle, const char* path, int32_t value) {
    InstanceLock lock(handle);
    if (!lock) return TD_ERR_HANDLE;
    EngineContext& c = *lock.get();
    if (path == nullptr || path[0] == '\0' || std::strlen(path) >= static_cast<std::size_t>(kPathSize))
        return TD_ERR_PATH;
    // A bad handle or an unusable path has returned by now and left the old list in place. Any
    // failure from here on leaves the instance without a user list.
    ReleaseUserList(c);
    CopyText(c.userPath, sizeof c.userPath, path);

    plat::Handle first = 0;
    std::uint8_t* bytes = nullptr;
    const long long got = ReadWholeFile(path, 0, kUserFileMax, kUserBlockSpare, kUserTextAt, first, bytes);
    if (got == -1) return TD_ERR_PATH;
    if (got == -2) return TD_ERR_MEMORY;
    if (got < kUserFileMin) {
        FreeGlobalBlock(first);
        return TD_ERR_HANDLE;
    }
    char* text = reinterpret_cast<char*>(bytes + kUserTextAt);
    CyclicAddDescramble(text);
    const std::size_t room = plat::BlockSize(first);

    plat::Handle second = 0;
    std::uint8_t* rebuilt = NewBlock(room, second);
    if (!rebuilt) {
        FreeGlobalBlock(first);
        return TD_ERR_MEMORY;
    }
    // A FeatureString that does not fit leaves the pool as it was.
    std::string pool;
    // Copied before the rebuild because entries extend the pool one by one: the first may already
    // have added its text when the second does not fit.
    if (c.textPool != nullptr && c.textPoolSize > 0) pool.assign(c.textPool, static_cast<std::size_t>(c.textPoolSize));
    const bool built = RebuildUserList(c, text, text + got, reinterpret_cast<char*>(rebuilt + kUserTextAt),
                                       room - kUserTextAt);
    FreeGlobalBlock(first);
    if (!built) {
        if (!pool.empty()) std::memcpy(c.textPool, pool.data(), pool.size());
        FreeGlobalBlock(second);
        return TD_ERR_MEMORY;
    }
    c.userBlock = second;
    c.userList = rebuilt + kUserTextAt;
    // Counts the whole room, zeros included; the lookup stops at the first empty headword.
    c.userListSize = static_cast<std::int32_t>(room - kUserTextAt);
    c.userValue = value;
    c.userLoaded = 1;
    return TD_OK;
}

int engine::OpenSpecialised(TD_HANDLE handle, const char* path) {
    InstanceLock lock(handle);
    if (!lock) return TD_ERR_HANDLE;
    EngineContext& c = *lock.get();
    if (path == nullptr || path[0] == '\0' || std::strlen(path) >= static_cast<std::size_t>(kPathSize))
        return TD_ERR_PATH;
    // The same file again, or the main dictionary itself, is already there.
    const bool isMain = c.dataPath[0] != '\0' && StartsWithNoCase(path, c.dataPath);
    // A path naming the main dictionary leaves a loaded specialised one alone. Another path
    // releases it before the new file is read, so a failed load leaves none.
    if (c.profLoaded) {
        if (StartsWithNoCase(path, c.profPath) || isMain) return TD_OK;
        ReleaseSpecialised(c);
    } else if (isMain) {
        return TD_OK;
    }

    plat::Handle block = 0;
    std::uint8_t* bytes = nullptr;
    const long long got = ReadWholeFile(path, data::kGrammarFileSkip, 0x10000000, 0, 0, block, bytes);
    if (got == -1) return TD_ERR_PATH;
    if (got == -2) return TD_ERR_MEMORY;
    // Its offsets must all lie inside the file.
    const long long a = got >= 4 ? ReadInt32(bytes) : -1;
    const long long indexAt = a + (data::kBucketIndexBase - data::kEntryAreaAOffset);
    const long long tableBase =
        a >= 0 && indexAt + data::kIndexFixedEnd <= got ? ReadInt32(bytes + indexAt + data::kIndexTableBase) : -1;
    // The index position follows from the entry area's size in the first four bytes, and the table
    // base is read only once the index's fixed part is known to lie inside the bytes read. A file
    // too short for either has -1 here and is refused like a bad path.
    if (a < 0 || indexAt + data::kIndexFixedEnd > got || tableBase < 0 || indexAt + tableBase >= got) {
        FreeGlobalBlock(block);
        return TD_ERR_PATH;
    }
    CopyText(c.profPath, sizeof c.profPath, path);
    c.profBlock = block;
    c.profImage = bytes;
    c.profImageSize = static_cast<std::int32_t>(got);
    // The image begins at what is kEntryAreaAOffset in a main dictionary image, so that offset is
    // subtracted from the main layout's positions.
    c.profEntries = bytes + (data::kEntryAreaOffset - data::kEntryAreaAOffset);
    c.profIndex = bytes + indexAt;
    c.profTableBase = static_cast<std::int32_t>(tableBase);
    // Owned by the context and freed with the image in ReleaseSpecialised.
    c.profEntryIndex = BuildEntryIndex(bytes, got, indexAt);
    c.profLoaded = 1;
    return TD_OK;
}

// 1 releases the user list and 2 the specialised dictionary. Other values change nothing and still
// give TD_OK, as does releasing a source that is not loaded.
int engine::UnloadDictionary(TD_HANDLE handle, int32_t which) {
    InstanceLock lock(handle);
    if (!lock) return TD_ERR_HANDLE;
    EngineContext& c = *lock.get();
    if (which == 2) ReleaseSpecialised(c);
    if (which == 1) ReleaseUserList(c);
    return TD_OK;
}

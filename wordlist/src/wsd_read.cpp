/*
 * Loads a word-list file into memory, checks it and cuts its entries out of the body. ReadFile
 * comes first: it undoes the body's transform, checks the trailer and the letter offsets, and
 * returns a WordList. LetterEntries then walks that body from a letter's offset and returns views
 * into it, so the WordList must outlive them and stay unchanged. ReadDisplayName is a separate way
 * in that reads the header alone and checks nothing of the body.
 */
#include <cstring>
#include <fstream>
#include <iterator>

#include "wsd_format.h"

namespace wsd {
namespace {

// Lowest byte first on any machine; four bytes of FF give -1, the mark of a letter without
// entries. The shifts are done unsigned so that the top bit is well defined.
std::int32_t GetInt32(const std::uint8_t* at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

bool ReadWhole(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

std::optional<WordList> ReadFile(const std::string& path, std::string& error) {
    std::vector<std::uint8_t> file;
    if (!ReadWhole(path, file)) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // Must come before the body is cut off below, which steps 40 bytes into the file.
    if (file.size() < kLeastFileSize) {
        error = path + " is too short for a word list";
        return std::nullopt;
    }
    WordList list;
    list.Body.assign(file.begin() + kHeaderSize, file.end());
    // The trailer is scrambled along with the rest, so the body is undone at full length before
    // the trailer is checked and removed.
    ScrambleBody(list.Body.data(), list.Body.size(), false);
    if (!HasTrailer(list.Body.data(), list.Body.size())) {
        error = path + " is damaged (its trailer does not match)";
        return std::nullopt;
    }
    list.Body.resize(list.Body.size() - kTrailerSize);
    if (list.Body.size() < kTableSize) {
        error = path + " is too short for its letter table";
        return std::nullopt;
    }
    const auto entriesLength = static_cast<long long>(list.Body.size() - kTableSize);
    for (std::size_t i = 0; i < kLetterCount; ++i) {
        list.Table[i] = GetInt32(list.Body.data() + 4 * i);
        // Offsets count from the end of the table. One equal to the length of the entries is
        // accepted: the walk then starts at the end and finds nothing.
        if (list.Table[i] != -1 && (list.Table[i] < 0 || list.Table[i] > entriesLength)) {
            error = path + " is damaged (the offset of a letter lies outside it)";
            return std::nullopt;
        }
    }
    return list;
}

bool LetterEntries(const WordList& list, int letter, std::vector<std::pair<std::string_view, std::string_view>>& out,
                   std::string& error) {
    out.clear();
    const std::int32_t offset = list.Table[static_cast<std::size_t>(letter)];
    if (offset < 0) return true;
    const char* base = reinterpret_cast<const char*>(list.Body.data());
    const std::size_t end = list.Body.size();
    // Offset 0 is body position 104, just after the 26 offsets of four bytes.
    std::size_t p = kTableSize + static_cast<std::size_t>(offset);
    // The entries of the letter end at the first key of another letter, an
    // empty key, or the end of the entries.
    while (p < end && base[p] != '\0' && LetterIndex(base[p]) == letter) {
        const void* keyEnd = std::memchr(base + p, 0, end - p);
        if (!keyEnd) break;
        const std::size_t valueAt = static_cast<std::size_t>(static_cast<const char*>(keyEnd) - base) + 1;
        const void* valueEnd = valueAt < end ? std::memchr(base + valueAt, 0, end - valueAt) : nullptr;
        if (!valueEnd) {
            out.clear();
            error = "an entry runs past the end of the word list";
            return false;
        }
        const std::size_t next = static_cast<std::size_t>(static_cast<const char*>(valueEnd) - base) + 1;
        // The views leave out both NULs. For "AB", NUL, "cd", NUL at position 104, valueAt is 107
        // and next is 110, so both lengths are 2.
        out.emplace_back(std::string_view(base + p, valueAt - 1 - p), std::string_view(base + valueAt, next - 1 - valueAt));
        p = next;
    }
    // True just when the loop broke off at a key without its NUL; a normal end leaves p at the
    // end, an empty key or another letter.
    if (p < end && base[p] != '\0' && LetterIndex(base[p]) == letter) {
        out.clear();
        error = "a headword runs past the end of the word list";
        return false;
    }
    return true;
}

std::optional<std::string> ReadDisplayName(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint8_t header[kHeaderSize] = {};
    in.read(reinterpret_cast<char*>(header), kHeaderSize);
    if (in.bad()) return std::nullopt;
    // Only the bytes read: the zeros after a short file's end stay zeros.
    HeaderXor(header, static_cast<std::size_t>(in.gcount()));
    const auto* text = reinterpret_cast<const char*>(header);
    // A name that fills all 40 bytes has no NUL, so the search is bounded by the header's size.
    return std::string(text, strnlen(text, kHeaderSize));
}

}  // namespace wsd

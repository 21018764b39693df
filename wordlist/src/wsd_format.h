// The ".wsd" word-list file: the constants its writer and reader share, the
// byte transforms, and the reading and writing of whole files. Texts are
// Windows-1256 bytes.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wsd {

// Start value of the header's counter XOR.
inline constexpr std::uint8_t kHeaderKey = 0xA7;
// XOR mask of an odd body's last byte.
inline constexpr std::uint8_t kBodyMask = 0x5C;
// The 18 bytes that end every valid body.
inline constexpr std::string_view kTrailer = "VynLookUp-WSD-1.0!";
static_assert(kTrailer.size() == 18);

inline constexpr std::size_t kHeaderSize = 40;
inline constexpr std::size_t kLetterCount = 26;
inline constexpr std::size_t kTableSize = kLetterCount * 4;
inline constexpr std::size_t kTrailerSize = 18;
// Header and trailer: the least a file can hold.
inline constexpr std::size_t kLeastFileSize = kHeaderSize + kTrailerSize;

// Counter XOR from `key` down to 1, then again from `key`; its own inverse.
void HeaderXor(std::uint8_t* buffer, std::size_t length, std::uint8_t key = kHeaderKey);
// The body's reversible transform; `scramble` false undoes it.
void ScrambleBody(std::uint8_t* buffer, std::size_t length, bool scramble);
// The last 18 bytes are the trailer.
bool HasTrailer(const std::uint8_t* body, std::size_t length);
// `text` stands in `key` at its start or after a character that is not an ASCII letter.
bool WordStartMatch(std::string_view key, std::string_view text);
// The length of the file, -1 when it cannot be opened.
long long FileLength(const std::string& path);
// Index 0..25 of an ASCII letter of either case, -1 for anything else.
int LetterIndex(char c);

struct Entry {
    std::string Key;
    std::string Value;
};

// The display name as stored: name1 + "__" + name2.
std::string DisplayName(std::string_view name1, std::string_view name2);

// Writes a complete file through a temporary file beside it, replacing
// `target` only when all is written. The entries must start with A-Z in either
// case and stand together by letter; `error` says why not.
bool WriteFile(const std::vector<Entry>& entries, std::string_view displayName, const std::string& target,
               std::string& error);

// A file read and checked: its unscrambled body and letter table.
struct WordList {
    std::vector<std::uint8_t> Body;  // without the trailer
    std::array<std::int32_t, kLetterCount> Table{};
};

// Reads, unscrambles and checks a whole file: its length, trailer and every
// letter offset.
std::optional<WordList> ReadFile(const std::string& path, std::string& error);

// The entries of letter `letter` (0..25), in file order, each key and value
// checked to end with a NUL inside the entries. False, with `error`, on a
// damaged file; an empty list for a letter without entries.
bool LetterEntries(const WordList& list, int letter, std::vector<std::pair<std::string_view, std::string_view>>& out,
                   std::string& error);

// The display name of a file (its first 40 bytes unscrambled, up to a NUL).
std::optional<std::string> ReadDisplayName(const std::string& path);

}  // namespace wsd

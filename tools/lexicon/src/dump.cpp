/*
 * Turns a folder of compiled dictionary files back into lexc source text, converting Windows-1256
 * strings to UTF-8 and writing bracketed sections to one stream. The table files come first
 * because the general table supplies the string pool and poolAdjust, which the image needs for
 * resolving its table slots and printing its entries. The image is then joined from its parts,
 * descrambled as a whole and walked from the information text to the entries, with preference
 * files last. A problem does not throw: the first one found stays in the error string while
 * whatever can still be read is written.
 */
#include <string_view>
#include "dump.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "common/data_constants.h"
#include "common/scramble.h"
#include "dictionary_layout.h"
#include "dump_entries.h"
#include "grammar_records.h"
#include "platform/cp1256.h"
#include "preferences.h"

namespace lexc {
namespace {

namespace data = engine::data;
using Bytes = std::vector<std::uint8_t>;

// When the file cannot be opened, `bytes` keeps its earlier content, so a caller that reuses one
// buffer must test the result first.
bool ReadWhole(const std::string& folder, const std::string& name, Bytes& bytes) {
    std::ifstream in(std::filesystem::path(folder) / name, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Reads a little-endian int: bytes 01 02 00 00 give 513, and four FF bytes give -1, the mark of an
// empty table slot. An int that would run past the end reads as 0.
std::int32_t IntAt(const Bytes& b, std::size_t at) {
    if (at + 4 > b.size()) return 0;
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The NUL-terminated text at `at` (cut at the end of the bytes), as UTF-8.
std::string TextAt(const Bytes& b, std::size_t at, std::size_t* next = nullptr) {
    std::size_t end = at;
    while (end < b.size() && b[end] != 0) ++end;
    // One past the NUL, so a text cut off by the end of the bytes leaves size + 1 here. As `at` is
    // passed by value, callers can give the same cursor as start and as `next`.
    if (next) *next = end + 1;
    return plat::Cp1256ToUtf8(std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(end)));
}

// Prints alternating key and value texts, and stops at `end`, at the end of the bytes or at an
// empty key, whichever comes first.
void DumpPairs(const Bytes& b, std::size_t at, std::size_t end, std::ostream& out) {
    while (at < end && at < b.size() && b[at] != 0) {
        const std::string key = TextAt(b, at, &at);
        const std::string value = TextAt(b, at, &at);
        out << key << "\t" << value << "\n";
    }
}

void DumpTables(const std::string& folder, Bytes& pool, std::int32_t& poolAdjust, std::ostream& out,
                std::string& error) {
    Bytes b;
    if (ReadWhole(folder, data::kGeneralTbl, b) && b.size() >= static_cast<std::size_t>(data::kPoolHeader)) {
        // Pool offsets count from the end of the header, so the header is cut off and an offset
        // can index `pool` directly.
        pool.assign(b.begin() + data::kPoolHeader, b.end());
        poolAdjust = IntAt(b, 0);
        out << "[settings]\npoolAdjust\t" << poolAdjust << "\n[pool]\n";
        // Every string in pool order: compiled again, the pool comes out the same.
        std::size_t at = data::kPoolHeader + 1;
        while (at < b.size() && b[at] != 0) {
            // The offset is relative to the pool: the first string, one byte after the header, is
            // shown as @1. An empty string ends the walk.
            out << "# @" << at - data::kPoolHeader << "\n";
            out << TextAt(b, at, &at) << "\n";
        }
    } else {
        error = "general.tbl is missing or too short";
    }
    if (ReadWhole(folder, data::kGeneralDat, b)) {
        engine::RollingXorDescramble(b.data(), b.size(), data::kTableKey);
        // The pairs end where the index begins. The sum is made in 64 bits so that a large stored
        // value cannot overflow, and a negative result becomes 0, which prints no pairs.
        const std::int64_t indexAt = static_cast<std::int64_t>(IntAt(b, 0)) + data::kGeneralDatIndexAt;
        out << "[general.dat]\n";
        DumpPairs(b, data::kGeneralDatHeader, static_cast<std::size_t>(indexAt > 0 ? indexAt : 0), out);
    }
    if (ReadWhole(folder, data::kMitTbl, b)) {
        engine::RollingXorDescramble(b.data(), b.size(), data::kTableKey);
        out << "[mit]\n";
        for (std::size_t r = 0; r * data::kMitRecordSize < b.size(); ++r) {
            const std::size_t start = r * data::kMitRecordSize;
            // An unused record is left out, but the numbers of the others do not move, since each
            // line carries its position counted from 1.
            if (b[start] == 0) continue;
            Bytes record(b.begin() + static_cast<std::ptrdiff_t>(start),
                         b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), start + data::kMitRecordSize)));
            // The last field may fill the record to its final byte; the added NUL ends it there.
            record.push_back(0);
            out << r + 1;
            // A field may be empty (a verb with a passive participle and no
            // active one): the fields stand by position, up to the last one set.
            std::string fields[4];
            int last = 0;
            std::size_t at = 0;
            for (int field = 0; field < 4 && at < record.size(); ++field) {
                fields[field] = TextAt(record, at, &at);
                if (!fields[field].empty()) last = field;
            }
            // Inner empty fields are kept and trailing ones dropped: "a", "", "c", "" has last = 2
            // and prints a, an empty field and c.
            for (int field = 0; field <= last; ++field) out << "\t" << fields[field];
            out << "\n";
        }
    } else if (error.empty()) {
        error = "mit.tbl is missing";
    }
    const char* const sections[] = {"wit", "bit", "hit"};
    const char* const files[] = {data::kWitTbl, data::kBitTbl, data::kHitTbl};
    for (int i = 0; i < 3; ++i) {
        // These three tables are optional: a missing one leaves out its section and sets no error.
        if (!ReadWhole(folder, files[i], b)) continue;
        engine::RollingXorDescramble(b.data(), b.size(), data::kTableKey);
        out << "[" << sections[i] << "]\n";
        DumpPairs(b, 0, b.size(), out);
    }
}

// A [grammar] record's parts: each text with its NUL; one that does not start
// where the one before ended is placed with "@N=", and so is every part of a
// verb record, which lexc reads only as placed patterns.
void DumpRecordParts(const Bytes& image, std::size_t from, std::size_t to, bool placeAll, std::ostream& out) {
    while (to > from && image[to - 1] == 0 && (to - 1 == from || image[to - 2] == 0)) --to;
    std::size_t natural = from;
    for (std::size_t at = from; at < to;) {
        if (image[at] == 0) {
            ++at;
            continue;
        }
        const std::size_t begin = at;
        out << "\t";
        // For the bytes "ab", NUL, NUL, "c", NUL the second text begins at 4 while the first ended
        // at 3, so it is written as "@4=c". Without the mark the extra gap would be lost.
        if (placeAll || begin != natural) out << "@" << begin - from << "=";
        out << TextAt(image, begin, &at);
        natural = at;
    }
}

// The records that the tables after the bucket index name, as [grammar],
// [contractions], [case] and [sun] lines. Each record ends where the next one
// laid after it begins (the entries follow the last).
void DumpTableRecords(const Bytes& image, std::int64_t index, std::int32_t poolAdjust, std::ostream& out) {
    // Undoes the value LayDictionary stores, offset - index + poolAdjust. With index 1000 and
    // poolAdjust 50, a record at 5000 is stored as 4050 and found again at 1000 + 4050 - 50. Gives
    // -1 for an empty slot or a target outside the index-to-end range.
    const auto recordAt = [&](std::int64_t slotOffset) -> std::int64_t {
        const std::int64_t value = IntAt(image, static_cast<std::size_t>(index + slotOffset));
        if (value == -1) return -1;
        const std::int64_t at = index + value - poolAdjust;
        return at >= index && at < static_cast<std::int64_t>(image.size()) ? at : -1;
    };
    // Records carry no length, so the sorted starts of all of them serve as boundaries. Every
    // start must be noted before endOf is first called, or a record would run on into its
    // neighbour.
    std::set<std::int64_t> starts;
    const auto note = [&](std::int64_t at) {
        if (at >= 0) starts.insert(at);
    };
    const std::vector<GrammarTableName> tables = GrammarTableNames();
    for (const GrammarTableName& t : tables)
        for (int slot = t.first; slot <= t.last; ++slot) note(recordAt(t.offset + 4 * static_cast<std::int64_t>(slot)));
    const std::int64_t contractions = recordAt(data::kIndexContractions);
    const std::int64_t cases = recordAt(data::kIndexCaseEndings);
    const std::int64_t sun = recordAt(data::kIndexTableBase);
    note(contractions);
    note(cases);
    note(sun);
    // The first bucket entry bounds the record laid last, which has no other record after it.
    starts.insert(index + IntAt(image, kFirstEntryAt));
    const auto endOf = [&](std::int64_t at) {
        // upper_bound looks for a strictly greater start, so a record never ends at its own
        // beginning, and slots sharing one record get the same end.
        const auto next = starts.upper_bound(at);
        return next == starts.end() ? static_cast<std::int64_t>(image.size()) : *next;
    };

    out << "[grammar]\n";
    for (const GrammarTableName& t : tables) {
        for (int slot = t.first; slot <= t.last; ++slot) {
            const std::int64_t at = recordAt(t.offset + 4 * static_cast<std::int64_t>(slot));
            if (at < 0) continue;
            out << t.name << "\t" << slot;
            DumpRecordParts(image, static_cast<std::size_t>(at), static_cast<std::size_t>(endOf(at)),
                            std::string_view(t.name) == "verb", out);
            out << "\n";
        }
    }
    out << "[contractions]\n";
    constexpr std::int64_t kContractionRecord = 30;
    // Stops at a record whose first length byte is 0, or when fewer than 30 bytes remain before
    // the next record. A table that was not found has -1 here and skips the loop.
    for (std::int64_t at = contractions; at >= 0 && at + kContractionRecord <= endOf(contractions) && image[at] != 0;
         at += kContractionRecord) {
        for (int k = 0; k < 3; ++k) {
            const std::size_t field = static_cast<std::size_t>(at + 10 * k);
            // The three fields start at 0, 10 and 20; each is a length byte followed by its text.
            // The length is held to 8 so that a bad byte cannot pull in the next field.
            const std::size_t length = std::min<std::size_t>(image[field], 8);
            out << (k ? "\t" : "")
                << plat::Cp1256ToUtf8(std::string(image.begin() + static_cast<std::ptrdiff_t>(field + 1),
                                                  image.begin() + static_cast<std::ptrdiff_t>(field + 1 + length)));
        }
        out << "\n";
    }
    out << "[case]\n";
    constexpr std::int64_t kCaseRecord = 30;
    // Each of the three endings has a 30-byte place of its own, so they are found by position and
    // not by following the NULs.
    if (cases >= 0 && cases + 3 * kCaseRecord <= static_cast<std::int64_t>(image.size()))
        for (int i = 0; i < 3; ++i) out << TextAt(image, static_cast<std::size_t>(cases + kCaseRecord * i)) << "\n";
    out << "[sun]\n";
    if (sun >= 0 && image[static_cast<std::size_t>(sun)] != 0) out << TextAt(image, static_cast<std::size_t>(sun)) << "\n";
}

void DumpImage(const std::string& folder, const Bytes& pool, std::int32_t poolAdjust, std::ostream& out,
               std::string& error) {
    Bytes image;
    for (int i = 0; i < data::kImageFileCount; ++i) {
        Bytes part;
        if (!ReadWhole(folder, data::kImageFiles[i], part)) {
            if (error.empty()) error = std::string(data::kImageFiles[i]) + " is missing";
            return;
        }
        std::size_t from = i == 0 ? data::kGrammarFileSkip : 0;
        std::size_t to = i == 3 ? std::min<std::size_t>(part.size(), data::kTblFileTaken) : part.size();
        // A first file shorter than the skipped part then adds nothing, where a reversed range
        // would be invalid.
        if (from > to) from = to;
        image.insert(image.end(), part.begin() + static_cast<std::ptrdiff_t>(from), part.begin() + static_cast<std::ptrdiff_t>(to));
    }
    // Runs over the joined image, so all parts must be in place and trimmed before this.
    engine::RollingXorDescramble(image.data(), image.size(), data::kImageKey);
    out << "# image of " << image.size() << " bytes\n";
    // The text is found from the end backwards. The last int, m, leads to `info`, and the int just
    // before that, n, counts the text plus its own four bytes. With 1000 bytes, m = 100 and n =
    // 54, info is 900, n is read at 896 and the text fills 846 to 895.
    const std::int64_t m = image.size() >= 4 ? IntAt(image, image.size() - 4) : 0;
    const std::int64_t info = static_cast<std::int64_t>(image.size()) - m;
    const std::int64_t n = info >= 4 && info <= static_cast<std::int64_t>(image.size()) ? IntAt(image, static_cast<std::size_t>(info - 4)) : 0;
    if (m < 4 || n < 4 || n > info || n - 4 > data::kInfoTextMax) {
        // A damaged text record only costs the [info] section; the dictionary after it is still
        // dumped.
        if (error.empty()) error = "the information-text record is damaged";
    } else {
        std::string text(image.begin() + static_cast<std::ptrdiff_t>(info - n), image.begin() + static_cast<std::ptrdiff_t>(info - 4));
        engine::CyclicAddDescramble(text.data());
        out << "[info]\n";
        std::string rest = plat::Cp1256ToUtf8(text.c_str());
        // Each CRLF ends one output line; text left after the last one is printed separately
        // below.
        for (std::size_t cut; (cut = rest.find("\r\n")) != std::string::npos; rest.erase(0, cut + 2))
            out << rest.substr(0, cut) << "\n";
        if (!rest.empty()) out << rest << "\n";
    }
    // The two walks below test image bytes up to this offset without comparing against the image's
    // size.
    if (image.size() < static_cast<std::size_t>(data::kEntryAreaAOffset)) {
        if (error.empty()) error = "the image is shorter than its fixed areas";
        return;
    }
    std::size_t at = data::kVerbPatternOffset;
    bool patterns = false;
    // Pattern and value texts alternate until a '*' or a NUL. The section header waits for the
    // first pair, so an empty table prints none.
    while (at < static_cast<std::size_t>(data::kStringTableOffset) && image[at] != '*' && image[at] != 0) {
        if (!patterns) out << "[verb-patterns]\n";
        patterns = true;
        out << TextAt(image, at, &at) << "\t";
        out << TextAt(image, at, &at) << "\n";
    }
    out << "[strings]\n";
    at = data::kStringTableOffset;
    while (at < static_cast<std::size_t>(data::kEntryAreaAOffset) && image[at] != 0) out << TextAt(image, at, &at) << "\n";
    // The stored int A is the entry area's size beyond its 64-byte minimum: an area of 320 bytes
    // has A = 256, which puts the index at 30541 + 256 = 30797.
    const std::int64_t index = data::kBucketIndexBase + static_cast<std::int64_t>(IntAt(image, data::kEntryAreaAOffset));
    // Rejects a negative A and an index whose fixed tables would pass the end of the image, before
    // any slot is read.
    if (index < data::kBucketIndexBase || index + data::kIndexFixedEnd > static_cast<std::int64_t>(image.size())) {
        if (error.empty()) error = "the bucket index lies outside the image";
        return;
    }
    DumpTableRecords(image, index, poolAdjust, out);
    out << "[entries]\n";
    DumpEntries(image, index, pool, out);
}

}  // namespace

// False means that `error` holds the first problem, yet `out` may already contain usable sections.
// Preference files are dumped without access to `error`, so they do not affect the result.
bool Dump(const std::string& folder, std::ostream& out, std::string& error) {
    error.clear();
    Bytes pool;
    std::int32_t poolAdjust = 0;
    out << "# " << folder << ", as lexc source\n";
    DumpTables(folder, pool, poolAdjust, out, error);
    DumpImage(folder, pool, poolAdjust, out, error);
    DumpPreferenceFiles(folder, out);
    return error.empty();
}

}  // namespace lexc

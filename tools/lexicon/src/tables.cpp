// The table files: the text pool, general.dat, mit.tbl and the replacement lists.
#include <algorithm>
#include <cstring>
#include <set>

#include "common/bucket_key.h"
#include "common/data_constants.h"
#include "common/scramble.h"
#include "compile.h"

namespace lexc {
namespace {

namespace data = engine::data;

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// Works in place over the whole table, so each builder that uses it calls it once, after the last
// byte is in. general.tbl is stored without it.
void ScrambleTable(Bytes& bytes) { engine::RollingXorDescramble(bytes.data(), bytes.size(), data::kTableKey); }

// poolAdjust, two unread bytes, then the pool.
void BuildGeneralTbl(const Source& source, const Settings& settings, PoolBuilder& pool, Output& output,
                     Diagnostics& d) {
    // A text the pool already holds keeps its offset. Blank lines are skipped, as an empty string
    // would end the pool early.
    for (const SourceLine& line : source.Lines("pool"))
        if (!IsBlank(line.text)) pool.Offset(line.text);
    Bytes out;
    AppendInt32(out, settings.poolAdjust);
    out.push_back(0);
    out.push_back(0);
    const auto bytes = pool.Bytes();
    out.insert(out.end(), bytes.begin(), bytes.end());
    // The size counts every terminator and the empty strings at both ends of the pool; exactly
    // 65,536 still passes.
    if (bytes.size() > 65536) d.Error("the text pool is larger than 65,536 bytes");
    output.files[data::kGeneralTbl] = std::move(out);
}

struct Pair {
    std::string key;
    std::string value;
};

// Adds the good pairs and reports the rest. The result covers all errors collected so far, not
// just those of this section.
bool ReadPairs(const Source& source, const std::string& section, std::vector<Pair>& pairs, Diagnostics& d) {
    for (const SourceLine& line : source.Lines(section)) {
        if (IsBlank(line.text)) continue;
        const auto fields = SplitFields(line.text);
        // An empty key would read as the end of the list, so it must not get in.
        if (fields.size() != 2 || fields[0].empty() || fields[1].empty()) {
            d.Error(line, "[" + section + "] lines are key<TAB>value, both not empty");
            continue;
        }
        pairs.push_back({fields[0], fields[1]});
    }
    return d.Ok();
}

// Compares bytes as unsigned values, so Arabic letters sort after ASCII. When one text begins the
// other, the shorter comes first: "give" before "give up".
bool BytesLess(const std::string& a, const std::string& b) {
    const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return c != 0 ? c < 0 : a.size() < b.size();
}

// Changes only A to Z, whatever the locale, and leaves Windows-1256 bytes above 0x7F alone.
std::string FoldAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

// Sorted pairs, an empty key, then one int slot per bucket key: the offset (from
// the pairs' start) of the first pair of that key, or -1. The int a at byte 0
// places the index at file byte a + 17.
void BuildGeneralDat(const Source& source, Output& output, Diagnostics& d) {
    if (!source.Has("general.dat")) return;
    std::vector<Pair> pairs;
    ReadPairs(source, "general.dat", pairs, d);
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return BytesLess(a.key, b.key); });
    // Sorting has put equal keys side by side, so comparing neighbours finds every duplicate.
    for (std::size_t i = 1; i < pairs.size(); ++i)
        if (pairs[i].key == pairs[i - 1].key) d.Error("[general.dat] key '" + pairs[i].key + "' appears twice");
    Bytes area;
    std::vector<std::int32_t> slots(data::kBucketSlotCount, -1);
    for (const Pair& pair : pairs) {
        // The area's size before the pair is appended is the pair's offset. Only the first pair of
        // a bucket sets its slot: "a" and "a-bomb" share slot 0, which keeps the offset of "a".
        const int slot = engine::BucketKey(pair.key.c_str(), false);
        if (slot < 0)
            d.Error("[general.dat] key '" + pair.key + "' does not begin with a letter and could never be found");
        else if (slots[slot] < 0)
            slots[slot] = static_cast<std::int32_t>(area.size());
        AppendText(area, pair.key);
        AppendText(area, pair.value);
    }
    area.push_back(0);
    Bytes out;
    // The index follows the 4-byte int and the area. An area of 100 bytes puts it at byte 104, so
    // a is 87; an area shorter than 13 bytes makes a negative.
    AppendInt32(out, static_cast<std::int32_t>(area.size()) + data::kGeneralDatHeader - data::kGeneralDatIndexAt);
    out.insert(out.end(), area.begin(), area.end());
    for (std::int32_t slot : slots) AppendInt32(out, slot);
    ScrambleTable(out);
    output.files[data::kGeneralDat] = std::move(out);
}

// Records have a fixed size and are placed by number, so source order does not matter and numbers
// left out become zero-filled records. Without a [mit] section the file is still produced, empty.
void BuildMit(const Source& source, Output& output, Diagnostics& d) {
    Bytes out;
    std::set<long> numbers;
    for (const SourceLine& line : source.Lines("mit")) {
        if (IsBlank(line.text)) continue;
        const auto fields = SplitFields(line.text);
        char* end = nullptr;
        const long number = std::strtol(fields[0].c_str(), &end, 10);
        // The empty test is needed because an empty text also leaves end at a terminator. A number
        // too large for long is clamped by strtol and fails the range test.
        if (fields[0].empty() || *end != '\0' || number < 1 || number > 9999) {
            d.Error(line, "a [mit] line starts with its record number, 1 to 9999");
            continue;
        }
        // The count includes the record number, so 2 to 5 parts mean one to four fields.
        if (fields.size() < 2 || fields.size() > 5) {
            d.Error(line, "a [mit] record holds one to four fields");
            continue;
        }
        // Numbers are compared by value, so "7" and "007" are the same record.
        if (!numbers.insert(number).second) d.Error(line, "record " + fields[0] + " appears twice");
        Bytes record;
        for (std::size_t i = 1; i < fields.size(); ++i) AppendText(record, fields[i]);
        if (record.size() > static_cast<std::size_t>(data::kMitRecordSize)) {
            d.Error(line, "the record's fields need more than 150 bytes");
            continue;
        }
        // With 150-byte records, record 3 starts at byte 300 and the table grows to at least 450.
        // It never shrinks, so a lower number may follow a higher one.
        const std::size_t at = static_cast<std::size_t>(number - 1) * data::kMitRecordSize;
        if (out.size() < at + data::kMitRecordSize) out.resize(at + data::kMitRecordSize, 0);
        std::copy(record.begin(), record.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    }
    ScrambleTable(out);
    output.files[data::kMitTbl] = std::move(out);
}

// Search texts and replacements, ended by an empty search text.
void BuildReplacementList(const Source& source, const std::string& section, const char* file, Output& output,
                          Diagnostics& d) {
    if (!source.Has(section)) return;
    std::vector<Pair> pairs;
    ReadPairs(source, section, pairs, d);
    // Case is folded only for comparing, and the keys are stored as written. Unfolded, "Zoo" would
    // sort before "apple". The other lists keep their source order.
    if (section == "bit")  // read with a walk that stops at the first search text sorting after the text
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const Pair& a, const Pair& b) { return BytesLess(FoldAscii(a.key), FoldAscii(b.key)); });
    if (section == "wit")  // compared with whole phrases of two or more words
        for (const Pair& pair : pairs)
            if (pair.key.find(' ') == std::string::npos)
                d.Error("[wit] key '" + pair.key + "' is one word and would never apply");
    Bytes out;
    for (const Pair& pair : pairs) {
        AppendText(out, pair.key);
        AppendText(out, pair.value);
    }
    // This byte is the empty search text that ends the list, so a list without pairs is one byte
    // long. It has to be added before scrambling.
    out.push_back(0);
    ScrambleTable(out);
    output.files[file] = std::move(out);
}

}  // namespace

// The first step copies the pool into general.tbl, so every text that needs an offset must be in
// the pool before this call or come from [pool]. The later steps do not use the pool.
void BuildTables(const Source& source, const Settings& settings, PoolBuilder& pool, Output& output, Diagnostics& d) {
    BuildGeneralTbl(source, settings, pool, output, d);
    BuildGeneralDat(source, output, d);
    BuildMit(source, output, d);
    BuildReplacementList(source, "wit", data::kWitTbl, output, d);
    BuildReplacementList(source, "bit", data::kBitTbl, output, d);
    BuildReplacementList(source, "hit", data::kHitTbl, output, d);
}

}  // namespace lexc

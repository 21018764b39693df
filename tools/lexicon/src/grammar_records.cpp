/*
 * Compiles the [grammar], [contractions], [case] and [sun] sections into the byte records of
 * TableRecords. A grammar line first selects a table and has its index checked, then its bytes are
 * built by a dedicated builder or part by part, and the result is stored under the table's offset
 * and slot. Place does the writing of NUL-terminated text for grammar records and case endings. A
 * rejected line is reported and reading goes on, so one run can show errors from several lines.
 */
#include "grammar_records.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "common/code_layout.h"
#include "common/data_constants.h"

namespace lexc {
namespace {

namespace data = engine::data;

// Three fields of 10 bytes: a length byte, then 9 bytes for the text and its NUL.
constexpr int kContractionRecord = 30;
constexpr int kContractionText = 8;  // of the 9 bytes each text has, one stays NUL
constexpr int kCaseRecord = 30;

// Both first and last are valid slots. The offset, not the name, identifies the table in the
// stored keys.
struct Table {
    const char* name;
    std::int32_t offset;
    int first;
    int last;
};

constexpr Table kTables[] = {
    {"small", data::kIndexGrammarTable, 0, data::kGrammarTableSlots - 1},
    {"verb", data::kIndexVerbTable, 0, data::kVerbTableSlots - 1},
    {"person", data::kIndexPersonForms, 1, data::kPersonFormSlots - 1},
    {"number", data::kIndexContractions, engine::kClass6EFirstIndex, data::kClass6ETableSlots - 1},
    {"letters", data::kIndexLetterTables, 0, 7},
};

// Accepts text only when strtol consumes it whole, so "12x" and "" fail. A sign still passes,
// which is why callers check the range themselves.
bool Number(const std::string& text, long& value) {
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0';
}

// Writes text at byte `at`, growing the record when it is too short; the NUL comes from the zero
// fill of resize. Five bytes placed at 38 in an empty record make it 44 bytes long. Passing
// record.size() as `at` appends.
void Place(Bytes& record, std::size_t at, const std::string& text) {
    if (record.size() < at + text.size() + 1) record.resize(at + text.size() + 1, 0);
    std::copy(text.begin(), text.end(), record.begin() + static_cast<std::ptrdiff_t>(at));
}

// An inflection record: byte 0 the texts of an entry (n), byte 1 the entries,
// both digits '1'-'9', then the texts with their NULs; the first text of each
// entry opens with its gender ('1', '2') and number ('1'-'3') keys.
bool InflectionRecord(const SourceLine& line, const std::vector<std::string>& fields, Bytes& record,
                      Diagnostics& d) {
    long n = 0;
    if (fields.size() < 4 || !Number(fields[2], n) || n < 1 || n > 9) {
        d.Error(line, "an inflection record is inflection<TAB>index<TAB>n<TAB>text... with n from 1 to 9");
        return false;
    }
    // The field count is at least 4 here, so there is at least one text. With n = 2, six texts
    // make 3 entries and the record opens with the digits '2' and '3'.
    const std::size_t texts = fields.size() - 3;
    const std::size_t entries = texts / static_cast<std::size_t>(n);
    if (texts % static_cast<std::size_t>(n) != 0 || entries > 9) {
        d.Error(line, "an inflection record holds 1 to 9 entries of n texts each");
        return false;
    }
    // Only the first text of an entry carries keys: for n = 2 and three entries these are fields
    // 3, 5 and 7.
    for (std::size_t e = 0; e < entries; ++e) {
        const std::string& first = fields[3 + e * static_cast<std::size_t>(n)];
        if (first.size() < 2 || (first[0] != '1' && first[0] != '2') || first[1] < '1' || first[1] > '3') {
            d.Error(line, "each inflection entry opens with its gender (1, 2) and number (1-3) keys");
            return false;
        }
    }
    // Nothing is written until the checks have passed, so a rejected line leaves the record empty.
    record.push_back(static_cast<std::uint8_t>('0' + n));
    record.push_back(static_cast<std::uint8_t>('0' + entries));
    for (std::size_t i = 3; i < fields.size(); ++i) Place(record, record.size(), fields[i]);
    return true;
}

// A pronoun form record: the type byte, the entry count as a digit, then each
// entry as kind ('1' attached, '2' free), gender ('1', '2'), number ('1'-'3') and
// its text, with its NUL. A record holds an entry of each kind.
bool PronounRecord(const SourceLine& line, const std::vector<std::string>& fields, Bytes& record, Diagnostics& d) {
    // The size test against 4 comes first, so the unsigned subtraction of 3 cannot wrap.
    if (fields.size() < 4 || fields[2].size() != 1 || fields.size() - 3 > 9) {
        d.Error(line, "a pronoun record is pronoun<TAB>index<TAB>type<TAB>entry... with 1 to 9 entries");
        return false;
    }
    bool kinds[2] = {false, false};
    for (std::size_t i = 3; i < fields.size(); ++i) {
        const std::string& e = fields[i];
        if (e.size() < 3 || (e[0] != '1' && e[0] != '2') || (e[1] != '1' && e[1] != '2') || e[2] < '1' || e[2] > '3') {
            d.Error(line, "each pronoun entry opens with its kind (1, 2), gender (1, 2) and number (1-3)");
            return false;
        }
        // The kind was just checked to be '1' or '2', so the index is 0 or 1.
        kinds[e[0] - '1'] = true;
    }
    if (!kinds[0] || !kinds[1]) {
        d.Error(line, "a pronoun record holds an entry of each kind (1 attached, 2 free)");
        return false;
    }
    record.push_back(static_cast<std::uint8_t>(fields[2][0]));
    record.push_back(static_cast<std::uint8_t>('0' + (fields.size() - 3)));
    for (std::size_t i = 3; i < fields.size(); ++i) Place(record, record.size(), fields[i]);
    return true;
}

// A person-form record: its texts in order, each opening with its keys.
bool PersonRecord(const SourceLine& line, const std::vector<std::string>& fields, Diagnostics& d) {
    // Only checks the line; ReadGrammar's general loop appends the texts. Since each must open
    // with '1' or '2', none can be taken there for an "@N=text" part.
    if (fields.size() != 2 + static_cast<std::size_t>(data::kPersonFormTexts)) {
        d.Error(line, "a person record holds " + std::to_string(data::kPersonFormTexts) +
                          " texts, six per person (first, second, third)");
        return false;
    }
    for (std::size_t i = 2; i < fields.size(); ++i) {
        const std::string& t = fields[i];
        if (t.size() < 2 || (t[0] != '1' && t[0] != '2') || t[1] < '1' || t[1] > '3') {
            d.Error(line, "each person text opens with its gender (1, 2) and number (1-3) keys");
            return false;
        }
    }
    return true;
}

// A conjugation pattern starts at a slot and ends, NUL included, inside it.
bool VerbPatternFits(long at, const std::string& text) {
    // With 19-byte slots, a pattern at 38 may have 18 bytes: its NUL falls on byte 56, just before
    // the next slot at 57. The last test keeps the whole slot inside the record.
    return at % data::kVerbPatternSlot == 0 && text.size() + 1 <= static_cast<std::size_t>(data::kVerbPatternSlot) &&
           at + data::kVerbPatternSlot <= data::kVerbRecordSize;
}

void ReadGrammar(const Source& source, TableRecords& out, Diagnostics& d) {
    for (const SourceLine& line : source.Lines("grammar")) {
        auto fields = SplitFields(line.text);
        const bool inflection = !fields.empty() && fields[0] == "inflection";
        const bool pronoun = !fields.empty() && fields[0] == "pronoun";
        // Both kinds are stored in the small table, so they share its index range, and an
        // inflection and a small record with the same index count as duplicates.
        if (inflection || pronoun) fields[0] = "small";
        const bool verb = !fields.empty() && fields[0] == "verb";
        const Table* table = nullptr;
        for (const Table& t : kTables)
            if (!fields.empty() && fields[0] == t.name) table = &t;
        long index = 0;
        if (fields.size() < 3 || table == nullptr || !Number(fields[1], index)) {
            d.Error(
                line,
                "grammar records are table<TAB>index<TAB>part... (table small|verb|person|number|letters|inflection|pronoun)");
            continue;
        }
        if (index < table->first || index > table->last) {
            d.Error(line, "index " + fields[1] + " lies outside the " + table->name + " table (" +
                              std::to_string(table->first) + "-" + std::to_string(table->last) + ")");
            continue;
        }
        Bytes record;
        bool good = true;
        if (fields[0] == "person" && !PersonRecord(line, fields, d)) continue;
        if (inflection) good = InflectionRecord(line, fields, record, d);
        if (pronoun) good = PronounRecord(line, fields, record, d);
        // Handles the tables without a builder of their own. A bad part clears good but the loop
        // goes on, so further bad parts of the line are reported too.
        for (std::size_t i = 2; i < fields.size() && !inflection && !pronoun; ++i) {
            const std::string& part = fields[i];
            long at = 0;
            const std::size_t eq = part.find('=');
            // For "@12=abc" eq is 3, so the digits are the two characters after '@' and the text
            // starts after the '='. A lone "@" is not a placement and is treated as an ordinary
            // part.
            if (part.size() > 1 && part[0] == '@' && eq != std::string::npos &&
                Number(part.substr(1, eq - 1), at) && at >= 0 && at < 65536) {
                if (verb && !VerbPatternFits(at, part.substr(eq + 1))) {
                    d.Error(line, "a verb pattern starts at a multiple of 19 and ends, NUL included, within its 19 bytes");
                    good = false;
                    continue;
                }
                Place(record, static_cast<std::size_t>(at), part.substr(eq + 1));
            } else if (part.size() > 1 && part[0] == '@') {
                d.Error(line, "a placed part is @N=text with N from 0 to 65535");
                good = false;
            } else if (verb) {
                d.Error(line, "a verb record holds placed patterns @N=text");
                good = false;
            } else {
                // Appends at the current end of the record, which lies past the furthest byte
                // placed so far.
                Place(record, record.size(), part);
            }
        }
        if (!good) continue;
        // Every slot a conjugation can address lies inside the record.
        if (verb) record.resize(data::kVerbRecordSize, 0);
        // emplace keeps the record already stored, so the first line for a slot wins and the later
        // one is reported.
        if (!out.grammar.emplace(std::make_pair(table->offset, static_cast<int>(index)), std::move(record))
                 .second)
            d.Error(line, "a second record for " + std::string(table->name) + " " + fields[1]);
    }
}

void ReadContractions(const Source& source, TableRecords& out, Diagnostics& d) {
    for (const SourceLine& line : source.Lines("contractions")) {
        const auto fields = SplitFields(line.text);
        // The first text may not be empty, because its length byte would be 0 and read as the end
        // of the table. The other two may be.
        if (fields.size() != 3 || fields[0].size() > kContractionText ||
            fields[1].size() > kContractionText || fields[2].size() > kContractionText || fields[0].empty()) {
            d.Error(line, "contractions are before<TAB>after<TAB>replacement, each at most 8 bytes");
            continue;
        }
        Bytes record(kContractionRecord, 0);
        for (int k = 0; k < 3; ++k) {
            // The length bytes fall at 0, 10 and 20 and the texts start at 1, 11 and 21. The bytes
            // after a text stay 0 from the record's initial fill.
            record[static_cast<std::size_t>(10 * k)] = static_cast<std::uint8_t>(fields[k].size());
            std::copy(fields[k].begin(), fields[k].end(), record.begin() + 10 * k + 1);
        }
        out.contractions.insert(out.contractions.end(), record.begin(), record.end());
    }
    out.contractions.resize(out.contractions.size() + kContractionRecord, 0);  // n = 0 ends the table
}

}  // namespace

// Reads the four sections independently of each other. A missing section still gives a usable
// shape: a contraction table holding just its end record, 90 zero bytes of case endings, or a lone
// NUL for the sun letters.
TableRecords ReadTableRecords(const Source& source, Diagnostics& d) {
    TableRecords out;
    ReadGrammar(source, out, d);
    ReadContractions(source, out, d);

    out.caseEndings.assign(3 * kCaseRecord, 0);
    const auto& cases = source.Lines("case");
    if (cases.size() > 3) d.Error(cases[3], "[case] holds three endings");
    for (std::size_t i = 0; i < cases.size() && i < 3; ++i) {
        // At most 29 bytes leaves room for the NUL, so Place never grows the 90-byte block. A
        // rejected ending leaves its 30 bytes zero and the following endings keep their places.
        if (cases[i].text.size() >= kCaseRecord) {
            d.Error(cases[i], "a case ending is at most 29 bytes");
            continue;
        }
        Place(out.caseEndings, kCaseRecord * i, cases[i].text);
    }

    // Several lines are joined into one set, with a single NUL after the last.
    for (const SourceLine& line : source.Lines("sun"))
        out.sunLetters.insert(out.sunLetters.end(), line.text.begin(), line.text.end());
    out.sunLetters.push_back(0);
    return out;
}

std::vector<GrammarTableName> GrammarTableNames() {
    std::vector<GrammarTableName> names;
    for (const Table& t : kTables) names.push_back({t.name, t.offset, t.first, t.last});
    return names;
}

// table is the offset from the bucket index, as in GrammarTableName, not a position in the list of
// tables.
bool HasGrammarRecord(const TableRecords& records, std::int32_t table, int slot) {
    return records.grammar.count(std::make_pair(table, slot)) != 0;
}

}  // namespace lexc

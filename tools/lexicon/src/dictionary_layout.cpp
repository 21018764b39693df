#include "dictionary_layout.h"

#include <algorithm>
#include <string>

#include "code_encoder.h"
#include "common/bucket_key.h"
#include "common/code_layout.h"
#include "common/data_constants.h"
#include "entry_order.h"
#include "grammar_records.h"

namespace lexc {
namespace {

namespace data = engine::data;

constexpr char kDefaultFeatures[] = "2100000000000";
// Sorts after every headword, so a walk that passes the last entry stops there.
constexpr char kSentinelHeadword[] = "\xFF";
constexpr char kSentinelCode[] = "-00000";
constexpr int kEntryAreaMin = 64;  // the entry area runs from 30477 to the index at 30541 + A, A >= 0

const std::string& FeaturesOf(const SenseSource& s) {
    static const std::string kDefault = kDefaultFeatures;
    return s.features.empty() ? kDefault : s.features;
}

// A code with four characters at position 10 needs a two-byte SenseList reference.
bool NeedsTwoByteList(const SenseSource& s) { return HasIndexAtTen(s) || HasEntryTail(s); }

int FeatureOffset(const SenseSource& s, PoolBuilder& pool) {
    return NeedsTwoByteList(s) ? pool.OffsetAligned(FeaturesOf(s)) : pool.Offset(FeaturesOf(s));
}

// The entry-area offset of the pair of sense k (from 0) of a list at `list`:
// the pairs before it are their translations and codes, each with its NUL.
// A code's length does not depend on the tail's value, so a stand-in tail measures it.
std::int32_t PairOffset(const EntrySource& e, int k, std::int32_t list, PoolBuilder& pool) {
    std::int32_t at = list;
    const int senses = static_cast<int>(e.senses.size());
    for (int j = 0; j < k; ++j) {
        const SenseSource& s = e.senses[static_cast<std::size_t>(j)];
        std::string code, error;
        EncodeCode(s, {1, j == 0 ? senses : 1, false}, FeatureOffset(s, pool), list, &code, &error, 0);
        at += static_cast<std::int32_t>(s.translation.size() + 1 + code.size() + 1);
    }
    return at;
}

void Append(Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end() + 1);
}

// One bucket entry: its code, and its SenseList (empty when it has none).
struct LaidEntry {
    const EntrySource* entry = nullptr;
    std::string code;
};

// Writes every reading's SenseList into the entry area and returns the readings
// with their codes. A reading gets a list when it has further senses, and always
// when its code carries a grammar index (that code's list reference must fill
// positions 8-9). Each sense's code names the same list, so a sense that has
// been installed on a word still leads to its siblings.
std::vector<LaidEntry> LaySenseLists(const std::vector<OrderedEntry>& ordered, PoolBuilder& pool, Bytes& area,
                                     Diagnostics& d) {
    std::vector<LaidEntry> laid;
    laid.reserve(ordered.size());
    for (const OrderedEntry& o : ordered) {
        const EntrySource& e = *o.entry;
        const SenseSource& own = e.senses.front();
        const int senses = static_cast<int>(e.senses.size());
        if (senses > 9) d.Error(e.senses[9].where, "a reading has at most 9 senses");
        const bool aligned = std::any_of(e.senses.begin(), e.senses.end(), NeedsTwoByteList);
        if (own.tailSense > senses) d.Error(own.where, "tail= names a sense the reading does not have");
        std::int32_t list = -1;
        std::int32_t tail = 0;
        if (senses > 1 || aligned) {
            std::size_t at = area.size();
            if (aligned) {
                at = std::max<std::size_t>(
                    256, (at + 255) / 256 * 256);  // a two-byte reference needs a zero low byte
            } else if (at == static_cast<std::size_t>(engine::kUnencodableSenseOffset)) {
                ++at;
            }
            if (at >= static_cast<std::size_t>(engine::kSenseOffsetLimit)) {
                d.Error(own.where, "the sense lists outgrow the 24-bit entry area");
                break;
            }
            list = static_cast<std::int32_t>(at);
            area.resize(at, 0);
            if (own.tailSense > 0 && own.tailSense <= senses) tail = PairOffset(e, own.tailSense - 1, list, pool);
            for (int k = 0; k < senses; ++k) {
                const SenseSource& s = e.senses[static_cast<std::size_t>(k)];
                std::string code, error;
                const CodeCounts counts{1, k == 0 ? senses : 1, false};
                if (!EncodeCode(s, counts, FeatureOffset(s, pool), list, &code, &error, tail))
                    d.Error(s.where, error);
                Append(area, s.translation);
                Append(area, code);
            }
        }
        LaidEntry entry{&e, {}};
        std::string error;
        // The count digit tells every reading how many its headword has: the
        // tokeniser reads it from the last one and walks back over the others.
        const CodeCounts counts{o.homographsFromHere, o.readings, true};
        if (!EncodeCode(own, counts, FeatureOffset(own, pool), list, &entry.code, &error, tail))
            d.Error(own.where, error);
        laid.push_back(std::move(entry));
    }
    return laid;
}

void PutTable(Bytes& image, std::size_t at, int slots, std::int32_t value) {
    for (int i = 0; i < slots; ++i) PutInt32(image, at + 4 * static_cast<std::size_t>(i), value);
}

// A grammar index that no record answers would give every word of it "no record".
void CheckIndexesHaveRecords(const std::vector<EntrySource>& entries, const TableRecords& records,
                             Diagnostics& d) {
    for (const EntrySource& e : entries) {
        for (const SenseSource& s : e.senses) {
            if (s.grammarIndex < 0) continue;
            const std::int32_t table = s.wordClass == '6' || s.wordClass == 'E' ? data::kIndexContractions
                                                                                : data::kIndexGrammarTable;
            if ((s.wordClass == '7' || HasIndexAtTen(s)) && GrammarIndexInRoom(s) &&
                !HasGrammarRecord(records, table, s.grammarIndex))
                d.Error(s.where,
                        "grammar index " + std::to_string(s.grammarIndex) + " has no [grammar] record");
        }
    }
}

// The value of `count` hex digits at `at`, -1 when one is missing or no digit.
int HexDigits(const std::string& text, std::size_t at, int count) {
    if (at + static_cast<std::size_t>(count) > text.size()) return -1;
    int value = 0;
    for (int k = 0; k < count; ++k) {
        const int v = engine::HexDigitValue(text[at + static_cast<std::size_t>(k)]);
        if (v < 0) return -1;
        value = value * 16 + v;
    }
    return value;
}

// The codes an auxiliary's template carries: a '!' and two hex digits name the
// person-form record its form is taken from, a '%' and (from its first digit)
// three hex digits the verb-table record the built-in verb conjugates by. A
// verb whose text begins with '!' is written as an auxiliary too. A code that
// names no record would leave the word's form out of every sentence.
void CheckTemplateCodes(const std::vector<EntrySource>& entries, const TableRecords& records, Diagnostics& d) {
    for (const EntrySource& e : entries) {
        for (const SenseSource& s : e.senses) {
            const std::string& t = s.translation;
            const bool auxiliary = s.wordClass == '9';
            if (!auxiliary && (t.empty() || t[0] != '!')) continue;
            for (std::size_t at = t.find('!'); at != std::string::npos; at = t.find('!', at + 1)) {
                const int n = HexDigits(t, at + 1, 2);
                if (n < 1 || n >= data::kPersonFormSlots)
                    d.Error(s.where, "a '!' code is two hex digits naming a person-form record (1-" +
                                         std::to_string(data::kPersonFormSlots - 1) + ")");
                else if (!HasGrammarRecord(records, data::kIndexPersonForms, n))
                    d.Error(s.where, "the '!' code " + t.substr(at + 1, 2) + " names no person record");
            }
            const std::size_t percent = auxiliary ? t.find('%') : std::string::npos;
            if (percent == std::string::npos) continue;
            const std::size_t digit = t.find_first_of("0123456789", percent + 1);
            const int n = digit == std::string::npos ? -1 : HexDigits(t, digit, 3);
            if (n < 0 || n >= data::kVerbTableSlots)
                d.Error(s.where, "a '%' code is three hex digits (from its first digit) naming a verb record (0-" +
                                     std::to_string(data::kVerbTableSlots - 1) + ")");
            else if (!HasGrammarRecord(records, data::kIndexVerbTable, n))
                d.Error(s.where, "the '%' code " + t.substr(digit, 3) + " names no verb record");
        }
    }
}

// A pronoun's grammar index stands where its code's count digit is: an index
// whose high digit is n (2 or more) tells that its headword has n readings.
// The tokeniser writes a pronoun as one word whatever that digit says, but
// where it writes a headword's readings as a group it walks as many as the
// digit tells; so the pronoun's reading is repeated until the headword has them.
std::vector<EntrySource> WithPronounRepeats(const std::vector<EntrySource>& entries) {
    std::vector<EntrySource> all = entries;
    std::vector<std::string> done;
    for (const EntrySource& e : entries) {
        const SenseSource& s = e.senses.front();
        const int wanted = s.grammarIndex >> 4;
        if (s.wordClass != '7' || s.grammarIndex < 0 || wanted < 2) continue;
        const auto sameHeadword = [&](const std::string& h) { return CompareHeadwords(h, e.headword) == 0; };
        if (std::any_of(done.begin(), done.end(), sameHeadword)) continue;
        done.push_back(e.headword);
        const auto readings = std::count_if(entries.begin(), entries.end(),
                                            [&](const EntrySource& other) { return sameHeadword(other.headword); });
        for (auto k = readings; k < wanted; ++k) all.push_back(e);
    }
    return all;
}

// A pronoun without gi= still names a record: its count digit and flag byte
// stand where an index's digits do (index 16 for a single reading). That record
// must then be a subject pronoun's (type '0'), or the verb before such a pronoun
// would take another pronoun's suffix.
void CheckImpliedPronounRecords(const std::vector<LaidEntry>& laid, const TableRecords& records, Diagnostics& d) {
    for (const LaidEntry& l : laid) {
        const SenseSource& s = l.entry->senses.front();
        if (s.wordClass != '7' || s.grammarIndex >= 0 || l.code.size() < 6) continue;
        const int index = engine::HexByteValue(l.code.c_str() + 4, data::kGrammarTableSlots - 1);
        const auto record = records.grammar.find({data::kIndexGrammarTable, index});
        if (index < 0 || record == records.grammar.end() || record->second.empty()) continue;
        const std::uint8_t type = record->second[0];
        if (type == '1' || type == '2' || type == '3')
            d.Error(s.where, "a pronoun without gi= reads the pronoun record " + std::to_string(index) +
                                 ", which must then be a subject's (type 0)");
    }
}

}  // namespace

void LayDictionary(const Source& source, const std::vector<EntrySource>& entries, std::int32_t poolAdjust,
                   PoolBuilder& pool, Bytes& image, std::size_t& index, Diagnostics& d) {
    for (const EntrySource& e : entries) {
        if (static_cast<unsigned char>(e.headword[0]) == 0xFF)
            d.Error(e.senses.front().where, "a headword may not begin with byte 0xFF");
    }
    const TableRecords records = ReadTableRecords(source, d);
    CheckIndexesHaveRecords(entries, records, d);
    CheckTemplateCodes(entries, records, d);
    const std::vector<EntrySource> all = WithPronounRepeats(entries);
    const std::vector<OrderedEntry> ordered = OrderEntries(all);

    Bytes area;
    const std::vector<LaidEntry> laid = LaySenseLists(ordered, pool, area, d);
    CheckImpliedPronounRecords(laid, records, d);
    if (area.size() < static_cast<std::size_t>(kEntryAreaMin)) area.resize(kEntryAreaMin, 0);
    const std::int32_t a = static_cast<std::int32_t>(area.size()) - kEntryAreaMin;

    image.resize(data::kEntryAreaOffset, 0);
    PutInt32(image, data::kEntryAreaAOffset, a);
    image.insert(image.end(), area.begin(), area.end());
    index = image.size();  // = kBucketIndexBase + a

    // Every slot of the index and of the tables after it starts empty.
    image.resize(index + engine::kGrammarTablesEnd, 0);
    PutTable(image, index, engine::kGrammarTablesEnd / 4, -1);
    const auto tableValue = [&](std::size_t offset) {
        return static_cast<std::int32_t>(offset - index) + poolAdjust;
    };
    const auto appendRecord = [&](const Bytes& record) {
        const std::int32_t value = tableValue(image.size());
        image.insert(image.end(), record.begin(), record.end());
        return value;
    };
    PutInt32(image, index + data::kIndexContractions, appendRecord(records.contractions));
    PutInt32(image, index + data::kIndexCaseEndings, appendRecord(records.caseEndings));
    PutInt32(image, index + data::kIndexTableBase, appendRecord(records.sunLetters));
    for (const auto& [slot, record] : records.grammar)
        PutInt32(image,
                 index + static_cast<std::size_t>(slot.first) + 4 * static_cast<std::size_t>(slot.second),
                 appendRecord(record));

    // The bucket entries in lookup order; each slot names the first entry of its key.
    PutInt32(image, kFirstEntryAt, static_cast<std::int32_t>(image.size() - index));
    std::vector<bool> slotSet(data::kBucketSlotCount, false);
    for (const LaidEntry& e : laid) {
        const int slot = engine::BucketKey(e.entry->headword.c_str(), false);
        if (slot >= 0 && !slotSet[static_cast<std::size_t>(slot)]) {
            slotSet[static_cast<std::size_t>(slot)] = true;
            PutInt32(image, index + 4 * static_cast<std::size_t>(slot),
                     static_cast<std::int32_t>(image.size() - index));
        }
        Append(image, e.entry->headword);
        Append(image, e.entry->senses.front().translation);
        Append(image, e.code);
    }
    Append(image, kSentinelHeadword);
    Append(image, "");
    Append(image, kSentinelCode);
}

}  // namespace lexc

#include "dictionary_layout.h"

#include "common/data_constants.h"

namespace lexc {
namespace {

namespace data = engine::data;

// The class '6'/'E' table runs on from kIndexContractions for 257 slots; the
// slots after the three fixed ints get room of their own before anything else.
constexpr int kClass6ETableEnd = data::kIndexContractions + 4 * data::kClass6ETableSlots;
constexpr int kContractionRecordSize = 30;
constexpr int kCaseTableSize = 3 * 30;

void PutTable(Bytes& image, std::size_t at, int slots, std::int32_t value) {
    for (int i = 0; i < slots; ++i) PutInt32(image, at + 4 * static_cast<std::size_t>(i), value);
}

}  // namespace

void LayDictionary(const Source& source, const std::vector<EntrySource>& entries, std::int32_t poolAdjust,
                   PoolBuilder& pool, Bytes& image, std::size_t& index, Diagnostics& d) {
    if (!entries.empty()) d.Error("[entries] cannot be compiled yet");
    (void)pool;
    (void)source;
    const std::int32_t a = 0;  // the entry area holds no sense lists yet
    PutInt32(image, data::kEntryAreaAOffset, a);
    index = static_cast<std::size_t>(data::kBucketIndexBase + a);
    image.resize(index + kClass6ETableEnd, 0);
    PutTable(image, index, data::kBucketSlotCount, -1);
    PutTable(image, index + data::kIndexGrammarTable, data::kGrammarTableSlots, -1);
    PutTable(image, index + data::kIndexLetterTables, 8, -1);
    PutTable(image, index + data::kIndexVerbTable, data::kVerbTableSlots, -1);
    PutTable(image, index + data::kIndexPersonForms, data::kPersonFormSlots, -1);
    PutTable(image, index + data::kIndexFixedEnd, (kClass6ETableEnd - data::kIndexFixedEnd) / 4, -1);

    // The contraction table (ended by a record of length 0), the case endings and
    // the sun-letter set, each named by its offset from the index plus poolAdjust.
    const auto tableValue = [&](std::size_t offset) { return static_cast<std::int32_t>(offset - index) + poolAdjust; };
    PutInt32(image, index + data::kIndexContractions, tableValue(image.size()));
    image.resize(image.size() + kContractionRecordSize, 0);
    PutInt32(image, index + data::kIndexCaseEndings, tableValue(image.size()));
    image.resize(image.size() + kCaseTableSize, 0);
    PutInt32(image, index + data::kIndexTableBase, tableValue(image.size()));
    image.push_back(0);
}

}  // namespace lexc

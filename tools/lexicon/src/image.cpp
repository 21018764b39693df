// The dictionary image: its fixed areas, the bucket index and grammar tables,
// and the information-text record at its end; scrambled as a whole and then cut
// into the five image files.
#include <string>

#include "common/data_constants.h"
#include "common/scramble.h"
#include "compile.h"

namespace lexc {
namespace {

namespace data = engine::data;

// The class '6'/'E' table runs on from kIndexContractions for 257 slots; the
// slots after the three fixed ints get room of their own before anything else.
constexpr int kClass6ETableEnd = data::kIndexContractions + 4 * data::kClass6ETableSlots;
constexpr int kContractionRecordSize = 30;
constexpr int kCaseTableSize = 3 * 30;

std::string InfoText(const Source& source, Diagnostics& d) {
    std::string text;
    std::size_t keep = 0;  // length without trailing blank lines
    for (const SourceLine& line : source.Lines("info")) {
        if (!text.empty()) text += "\r\n";
        text += line.text;
        if (line.text.find_first_not_of(" \t") != std::string::npos) keep = text.size();
        for (unsigned char c : line.text)
            if (c < 0x20 && c != '\t') d.Error(line, "the information text holds a control character");
    }
    text.resize(keep);
    if (text.size() > static_cast<std::size_t>(data::kInfoTextMax))
        d.Error("the information text is longer than " + std::to_string(data::kInfoTextMax) + " bytes");
    return text;
}

void PutTable(Bytes& image, std::size_t at, int slots, std::int32_t value) {
    for (int i = 0; i < slots; ++i) PutInt32(image, at + 4 * static_cast<std::size_t>(i), value);
}

Bytes LayImage(const Source& source, std::int32_t poolAdjust, std::size_t& index, Diagnostics& d) {
    Bytes image(data::kEntryAreaOffset, 0);
    // The user-verb pattern table, ended by a pair whose first character is '*'.
    image[data::kVerbPatternOffset] = '*';

    std::size_t at = data::kStringTableOffset;
    for (const SourceLine& line : source.Lines("strings")) {
        if (at + line.text.size() + 1 > static_cast<std::size_t>(data::kEntryAreaAOffset)) {
            d.Error(line, "the string table is full");
            break;
        }
        std::copy(line.text.begin(), line.text.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
        at += line.text.size() + 1;
    }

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
    return image;
}

// The information text scrambled without its terminator, int n (its length + 4)
// and int m (4: the trailing record is m alone).
void AppendInfoRecord(Bytes& image, std::string text, Diagnostics& d) {
    if (!engine::CyclicAddScramble(text.data(), text.size()))
        d.Error("the information text holds a byte that its scrambling would turn into 0");
    image.insert(image.end(), text.begin(), text.end());
    AppendInt32(image, static_cast<std::int32_t>(text.size()) + 4);
    AppendInt32(image, 4);
}

Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

}  // namespace

void BuildImage(const Source& source, const Settings& settings, Output& output, Diagnostics& d) {
    const std::string info = InfoText(source, d);
    std::size_t indexOffset = 0;
    Bytes image = LayImage(source, settings.poolAdjust, indexOffset, d);
    AppendInfoRecord(image, info, d);
    if (!d.Ok()) return;

    // The loader descrambles the image in one pass over its whole length, so it
    // is scrambled whole before it is cut. vynTbl.img is exactly the part of it
    // that the loader takes, so the image length equals the loaded bytes.
    engine::RollingXorDescramble(image.data(), image.size(), data::kImageKey);
    const std::size_t convSize = info.size() + 8;
    const std::size_t tblStart = image.size() - convSize - data::kTblFileTaken;
    Bytes grammar(data::kGrammarFileSkip, 0);
    const std::string signature = "lexc dictionary image";
    std::copy(signature.begin(), signature.end(), grammar.begin());
    const Bytes head = Slice(image, 0, data::kEntryAreaAOffset);
    grammar.insert(grammar.end(), head.begin(), head.end());
    output.files[data::kImageFiles[0]] = std::move(grammar);
    output.files[data::kImageFiles[1]] = Slice(image, data::kEntryAreaAOffset, indexOffset);
    output.files[data::kImageFiles[2]] = Slice(image, indexOffset, tblStart);
    output.files[data::kImageFiles[3]] = Slice(image, tblStart, tblStart + data::kTblFileTaken);
    output.files[data::kImageFiles[4]] = Slice(image, tblStart + data::kTblFileTaken, image.size());
}

}  // namespace lexc

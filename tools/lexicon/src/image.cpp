// The dictionary image: its fixed areas, the bucket index and grammar tables,
// and the information-text record at its end; scrambled as a whole and then cut
// into the five image files.
#include <cctype>
#include <string>

#include "common/data_constants.h"
#include "common/scramble.h"
#include "compile.h"
#include "dictionary_layout.h"

namespace lexc {
namespace {

namespace data = engine::data;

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

// The user-verb pattern table: pairs of an Arabic verb beginning and the two
// digits of the mit.tbl record a user verb with that beginning takes, each
// NUL-terminated, first match in table order, ended by a pair whose first
// character is '*'.
void LayVerbPatterns(const Source& source, Bytes& image, Diagnostics& d) {
    std::size_t at = data::kVerbPatternOffset;
    const std::size_t end = data::kStringTableOffset - 2;  // room for the closing "*"
    for (const SourceLine& line : source.Lines("verb-patterns")) {
        const std::vector<std::string> fields = SplitFields(line.text);
        if (fields.size() != 2 || fields[0].empty() || fields[0][0] == '*' || fields[1].size() != 2 ||
            !std::isdigit(static_cast<unsigned char>(fields[1][0])) ||
            !std::isdigit(static_cast<unsigned char>(fields[1][1]))) {
            d.Error(line, "a verb pattern is an Arabic beginning<TAB>two digits");
            continue;
        }
        if (at + fields[0].size() + 4 > end) {
            d.Error(line, "the verb-pattern table is full");
            break;
        }
        for (const std::string& field : fields) {
            std::copy(field.begin(), field.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
            at += field.size() + 1;
        }
    }
    image[at] = '*';
}

Bytes LayImage(const Source& source, const std::vector<EntrySource>& entries, std::int32_t poolAdjust,
               PoolBuilder& pool, std::size_t& index, Diagnostics& d) {
    Bytes image(data::kEntryAreaOffset, 0);
    LayVerbPatterns(source, image, d);

    std::size_t at = data::kStringTableOffset;
    for (const SourceLine& line : source.Lines("strings")) {
        if (at + line.text.size() + 1 > static_cast<std::size_t>(data::kEntryAreaAOffset)) {
            d.Error(line, "the string table is full");
            break;
        }
        std::copy(line.text.begin(), line.text.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
        at += line.text.size() + 1;
    }

    image.resize(data::kEntryAreaAOffset);
    LayDictionary(source, entries, poolAdjust, pool, image, index, d);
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

void BuildImage(const Source& source, const Settings& settings, const std::vector<EntrySource>& entries,
                PoolBuilder& pool, Output& output, Diagnostics& d) {
    const std::string info = InfoText(source, d);
    std::size_t indexOffset = 0;
    Bytes image = LayImage(source, entries, settings.poolAdjust, pool, indexOffset, d);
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

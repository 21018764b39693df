#include "dump.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/data_constants.h"
#include "common/scramble.h"
#include "dump_entries.h"
#include "platform/cp1256.h"

namespace lexc {
namespace {

namespace data = engine::data;
using Bytes = std::vector<std::uint8_t>;

bool ReadWhole(const std::string& folder, const std::string& name, Bytes& bytes) {
    std::ifstream in(std::filesystem::path(folder) / name, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::int32_t IntAt(const Bytes& b, std::size_t at) {
    if (at + 4 > b.size()) return 0;
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The NUL-terminated text at `at` (cut at the end of the bytes), as UTF-8.
std::string TextAt(const Bytes& b, std::size_t at, std::size_t* next = nullptr) {
    std::size_t end = at;
    while (end < b.size() && b[end] != 0) ++end;
    if (next) *next = end + 1;
    return plat::Cp1256ToUtf8(std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(end)));
}

void DumpPairs(const Bytes& b, std::size_t at, std::size_t end, std::ostream& out) {
    while (at < end && at < b.size() && b[at] != 0) {
        const std::string key = TextAt(b, at, &at);
        const std::string value = TextAt(b, at, &at);
        out << "  " << key << "\t" << value << "\n";
    }
}

void DumpTables(const std::string& folder, Bytes& pool, std::ostream& out, std::string& error) {
    Bytes b;
    if (ReadWhole(folder, data::kGeneralTbl, b) && b.size() >= static_cast<std::size_t>(data::kPoolHeader)) {
        pool.assign(b.begin() + data::kPoolHeader, b.end());
        out << "general.tbl\tpoolAdjust " << IntAt(b, 0) << "\n";
        std::size_t at = data::kPoolHeader + 1;
        while (at < b.size() && b[at] != 0) {
            const std::size_t offset = at - data::kPoolHeader;
            out << "  @" << offset << "\t" << TextAt(b, at, &at) << "\n";
        }
    } else {
        error = "general.tbl is missing or too short";
    }
    if (ReadWhole(folder, data::kGeneralDat, b)) {
        engine::RollingXorDescramble(b.data(), b.size(), data::kTableKey);
        const std::int64_t indexAt = static_cast<std::int64_t>(IntAt(b, 0)) + data::kGeneralDatIndexAt;
        out << "general.dat\tindex at " << indexAt << "\n";
        DumpPairs(b, data::kGeneralDatHeader, static_cast<std::size_t>(indexAt > 0 ? indexAt : 0), out);
    }
    if (ReadWhole(folder, data::kMitTbl, b)) {
        engine::RollingXorDescramble(b.data(), b.size(), data::kTableKey);
        out << "mit.tbl\t" << b.size() / data::kMitRecordSize << " records\n";
        for (std::size_t r = 0; r * data::kMitRecordSize < b.size(); ++r) {
            const std::size_t start = r * data::kMitRecordSize;
            if (b[start] == 0) continue;
            Bytes record(b.begin() + static_cast<std::ptrdiff_t>(start),
                         b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), start + data::kMitRecordSize)));
            record.push_back(0);
            out << "  " << r + 1;
            std::size_t at = 0;
            for (int field = 0; field < 4 && at < record.size() && record[at] != 0; ++field)
                out << "\t" << TextAt(record, at, &at);
            out << "\n";
        }
    } else if (error.empty()) {
        error = "mit.tbl is missing";
    }
    for (const char* name : {data::kWitTbl, data::kBitTbl, data::kHitTbl}) {
        if (!ReadWhole(folder, name, b)) continue;
        engine::RollingXorDescramble(b.data(), b.size(), data::kTableKey);
        out << name << "\n";
        DumpPairs(b, 0, b.size(), out);
    }
}

void DumpImage(const std::string& folder, const Bytes& pool, std::ostream& out, std::string& error) {
    Bytes image;
    for (int i = 0; i < data::kImageFileCount; ++i) {
        Bytes part;
        if (!ReadWhole(folder, data::kImageFiles[i], part)) {
            if (error.empty()) error = std::string(data::kImageFiles[i]) + " is missing";
            return;
        }
        std::size_t from = i == 0 ? data::kGrammarFileSkip : 0;
        std::size_t to = i == 3 ? std::min<std::size_t>(part.size(), data::kTblFileTaken) : part.size();
        if (from > to) from = to;
        image.insert(image.end(), part.begin() + static_cast<std::ptrdiff_t>(from), part.begin() + static_cast<std::ptrdiff_t>(to));
    }
    engine::RollingXorDescramble(image.data(), image.size(), data::kImageKey);
    out << "image\t" << image.size() << " bytes\n";
    const std::int64_t index = data::kBucketIndexBase + static_cast<std::int64_t>(IntAt(image, data::kEntryAreaAOffset));
    out << "  index at\t" << index << "\n";
    if (index + data::kIndexFixedEnd <= static_cast<std::int64_t>(image.size()))
        out << "  table base\t" << IntAt(image, static_cast<std::size_t>(index + data::kIndexTableBase)) << "\n";
    std::size_t at = data::kStringTableOffset;
    for (int n = 1; at < static_cast<std::size_t>(data::kEntryAreaAOffset) && image[at] != 0; ++n)
        out << "  string " << n << "\t" << TextAt(image, at, &at) << "\n";
    const std::int64_t m = image.size() >= 4 ? IntAt(image, image.size() - 4) : 0;
    const std::int64_t info = static_cast<std::int64_t>(image.size()) - m;
    const std::int64_t n = info >= 4 && info <= static_cast<std::int64_t>(image.size()) ? IntAt(image, static_cast<std::size_t>(info - 4)) : 0;
    if (m < 4 || n < 4 || n > info || n - 4 > data::kInfoTextMax) {
        if (error.empty()) error = "the information-text record is damaged";
        return;
    }
    std::string text(image.begin() + static_cast<std::ptrdiff_t>(info - n), image.begin() + static_cast<std::ptrdiff_t>(info - 4));
    engine::CyclicAddDescramble(text.data());
    out << "  info\t" << plat::Cp1256ToUtf8(text.c_str()) << "\n";
    if (index + data::kIndexFixedEnd <= static_cast<std::int64_t>(image.size())) {
        out << "[entries]\n";
        DumpEntries(image, index, pool, out);
    }
}

}  // namespace

bool Dump(const std::string& folder, std::ostream& out, std::string& error) {
    error.clear();
    Bytes pool;
    DumpTables(folder, pool, out, error);
    DumpImage(folder, pool, out, error);
    return error.empty();
}

}  // namespace lexc

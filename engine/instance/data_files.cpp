#include "instance/data_files.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/data_constants.h"
#include "common/scramble.h"
#include "instance/global_blocks.h"
#include "sornvamber.h"
#include "platform/paths.h"
#include "common/string_helpers.h"

namespace engine {
namespace {

// Files larger than this are refused rather than risk overflowing sizes.
constexpr long long kMaxDataFile = 0x10000000;

std::string DataFilePath(const std::string& folder, const char* name) { return plat::FindInFolder(folder, name); }

// Reads at most `max` bytes from file byte `offset` into `destination`; the bytes
// read, or -1 when the file cannot be opened.
long long ReadFileBytes(const std::string& path, long long offset, void* destination, long long max) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    long long got = 0;
    if (offset == 0 || std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0)
        got = static_cast<long long>(std::fread(destination, 1, static_cast<std::size_t>(max > 0 ? max : 0), f));
    std::fclose(f);
    return got;
}

// A new locked, zero-filled block; null when it cannot be had.
std::uint8_t* NewLockedBlock(long long size, plat::Handle& handle) {
    handle = size >= 0 ? plat::BlockAlloc(static_cast<std::size_t>(size)) : 0;
    if (!handle) return nullptr;
    auto* p = static_cast<std::uint8_t*>(plat::BlockLock(handle));
    if (!p) {
        plat::BlockFree(handle);
        handle = 0;
    }
    return p;
}

void Descramble(void* bytes, long long length) {
    if (length > 0)
        RollingXorDescramble(static_cast<std::uint8_t*>(bytes), static_cast<std::size_t>(length), data::kTableKey);
}

// general.dat: int a, the pairs up to file byte a + 17, then the bucket index.
// A file whose index does not fit counts as absent.
void LoadGeneralDat(LoadedTables& t, const std::string& folder) {
    const std::string path = DataFilePath(folder, data::kGeneralDat);
    const long long size = FileSizeByName(path.c_str());
    if (size < data::kGeneralDatHeader || size > kMaxDataFile) return;
    // A few zero bytes after the file end every text that a damaged file leaves open.
    constexpr int kSlack = 16;
    plat::Handle block = 0;
    std::uint8_t* p = NewLockedBlock(size + kSlack, block);
    if (!p) return;
    const long long got = ReadFileBytes(path, 0, p, size);
    Descramble(p, got);
    const long long a = got >= data::kGeneralDatHeader ? ReadInt32(p) : -1000;
    const long long indexAt = a + data::kGeneralDatIndexAt;
    if (indexAt < data::kGeneralDatHeader || indexAt + data::kBucketIndexBytes > got) {
        FreeGlobalBlock(block);
        return;
    }
    t.generalDatBlock = block;
    t.generalDatPairs = reinterpret_cast<char*>(p + data::kGeneralDatHeader);
    t.generalDatPairsSize = static_cast<std::int32_t>(indexAt - data::kGeneralDatHeader);
    t.generalDatIndex = p + indexAt;
    t.generalDatIndexSize = data::kBucketIndexBytes;
}

int LoadTextPool(LoadedTables& t, const std::string& folder, const char* name) {
    const std::string path = DataFilePath(folder, name);
    const long long size = FileSizeByName(path.c_str());
    if (size < data::kPoolHeader || size > kMaxDataFile) return TD_ERR_TABLES;
    plat::Handle block = 0;
    std::uint8_t* p = NewLockedBlock(size + data::kPoolBlockSpare, block);
    if (!p) return TD_ERR_TABLES;
    if (ReadFileBytes(path, 0, p, size) < data::kPoolHeader) {
        FreeGlobalBlock(block);
        return TD_ERR_TABLES;
    }
    t.textPoolBlock = block;
    t.poolAdjust = ReadInt32(p);
    t.textPool = reinterpret_cast<char*>(p + data::kPoolHeader);
    t.textPoolSize = static_cast<std::int32_t>(size + data::kPoolBlockSpare - data::kPoolHeader);
    LoadGeneralDat(t, folder);
    return TD_OK;
}

// mit.tbl at 0, two zero bytes, wit.tbl, three zero bytes, bit.tbl, three zero
// bytes, hit.tbl, zero fill; a missing list counts as size -1 and reads as empty.
int LoadRecordTables(LoadedTables& t, const std::string& folder, const char* name) {
    const std::string mitPath = DataFilePath(folder, name);
    const long long mitSize = FileSizeByName(mitPath.c_str());
    if (mitSize < 0 || mitSize > kMaxDataFile) return TD_ERR_TABLES;
    const char* listNames[3] = {data::kWitTbl, data::kBitTbl, data::kHitTbl};
    std::string listPaths[3];
    long long listSizes[3];
    long long total = mitSize + data::kTableBlockSpare;
    for (int i = 0; i < 3; ++i) {
        listPaths[i] = DataFilePath(folder, listNames[i]);
        listSizes[i] = FileSizeByName(listPaths[i].c_str());
        if (listSizes[i] > kMaxDataFile) listSizes[i] = -1;
        total += listSizes[i];
    }
    plat::Handle block = 0;
    std::uint8_t* p = NewLockedBlock(total, block);
    if (!p) return TD_ERR_TABLES;
    const long long mitGot = ReadFileBytes(mitPath, 0, p, mitSize);
    if (mitGot < 0) {
        FreeGlobalBlock(block);
        return TD_ERR_TABLES;
    }
    Descramble(p, mitGot);
    char* places[3];
    long long at = mitSize + 2;
    for (int i = 0; i < 3; ++i) {
        places[i] = reinterpret_cast<char*>(p + at);
        if (listSizes[i] > 0) Descramble(p + at, ReadFileBytes(listPaths[i], 0, p + at, listSizes[i]));
        at += listSizes[i] + 3;
    }
    t.tableBlock = block;
    t.mitTable = reinterpret_cast<char*>(p);
    t.mitSize = static_cast<std::int32_t>(mitGot);
    t.witTable = places[0];
    t.bitTable = places[1];
    t.hitTable = places[2];
    return TD_OK;
}

}  // namespace

std::int32_t ReadInt32(const std::uint8_t* p) {
    const std::uint32_t v = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                            static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return static_cast<std::int32_t>(v);
}

void LoadedTables::Release() {
    FreeGlobalBlock(textPoolBlock);
    FreeGlobalBlock(generalDatBlock);
    FreeGlobalBlock(tableBlock);
    *this = LoadedTables{};
}

long long FileSizeByName(const char* fileName) {
    if (!fileName || !*fileName) return -1;
    std::FILE* f = std::fopen(fileName, "rb");
    if (!f) return -1;
    std::fclose(f);
    return plat::FileSize(fileName);  // -1 for a folder or anything else that is not a regular file
}

int LoadTableFiles(LoadedTables& tables, const char* path, const char* name, int mode) {
    const std::string folder = plat::FolderOf(path ? path : "");
    if (folder.empty()) return TD_ERR_TABLES;
    return mode == 0 ? LoadTextPool(tables, folder, name) : LoadRecordTables(tables, folder, name);
}

void InstallTables(EngineContext& c, LoadedTables& t) {
    FreeGlobalBlock(c.textPoolBlock);
    FreeGlobalBlock(c.generalDatBlock);
    FreeGlobalBlock(c.tableBlock);
    c.textPoolBlock = t.textPoolBlock;
    c.textPool = t.textPool;
    c.textPoolSize = t.textPoolSize;
    c.poolAdjust = t.poolAdjust;
    c.generalDatBlock = t.generalDatBlock;
    c.generalDatPairs = t.generalDatPairs;
    c.generalDatPairsSize = t.generalDatPairsSize;
    c.generalDatIndex = t.generalDatIndex;
    c.generalDatIndexSize = t.generalDatIndexSize;
    c.tableBlock = t.tableBlock;
    c.mitTable = t.mitTable;
    c.mitSize = t.mitSize;
    c.witTable = t.witTable;
    c.bitTable = t.bitTable;
    c.hitTable = t.hitTable;
    t = LoadedTables{};
}

int LoadDictionaryImage(const char* path, plat::Handle* block, std::uint8_t** image) {
    *block = 0;
    *image = nullptr;
    const std::string folder = plat::FolderOf(path ? path : "");
    if (folder.empty()) return -22;
    std::string paths[data::kImageFileCount];
    long long sizes[data::kImageFileCount];
    long long total = 0;
    for (int i = 0; i < data::kImageFileCount; ++i) {
        paths[i] = DataFilePath(folder, data::kImageFiles[i]);
        sizes[i] = FileSizeByName(paths[i].c_str());
        if (sizes[i] < 0) return -17 - i;
        if (sizes[i] > kMaxDataFile) return TD_ERR_NO_DICTIONARY;
        total += sizes[i];
    }
    // The image length counts every byte after the grammar file's header and all
    // of vynTbl.img, of which only the first bytes are taken: with a longer
    // vynTbl.img it runs into the block's zero fill.
    if (sizes[0] < data::kGrammarFileSkip) return TD_ERR_NO_DICTIONARY;
    const long long length = total - data::kGrammarFileSkip;
    plat::Handle h = 0;
    std::uint8_t* p = NewLockedBlock(total + data::kImageBlockSpare, h);
    if (!p) return TD_ERR_MEMORY;
    long long end = 0;
    long long expected = 0;
    for (int i = 0; i < data::kImageFileCount; ++i) {
        const long long offset = i == 0 ? data::kGrammarFileSkip : 0;
        long long want = sizes[i] - offset;
        if (i == 3 && want > data::kTblFileTaken) want = data::kTblFileTaken;
        const long long got = ReadFileBytes(paths[i], offset, p + end, want);
        if (got < 0) {
            FreeGlobalBlock(h);
            return -17 - i;
        }
        end += got;
        expected += want;
    }
    if (end != expected) {  // a file changed while it was read
        FreeGlobalBlock(h);
        return TD_ERR_NO_DICTIONARY;
    }
    *block = h;
    *image = p;
    return static_cast<int>(length);
}

bool FindImageLayout(const std::uint8_t* image, std::int64_t length, ImageLayout& layout) {
    if (length < data::kEntryAreaAOffset + 4 || length < 4) return false;
    const std::int64_t indexOffset = data::kBucketIndexBase + static_cast<std::int64_t>(ReadInt32(image + data::kEntryAreaAOffset));
    if (indexOffset < data::kEntryAreaOffset || indexOffset + data::kIndexFixedEnd > length) return false;
    layout.indexOffset = indexOffset;
    layout.infoOffset = 0;
    // A damaged information record leaves only the information text out.
    const std::int64_t m = ReadInt32(image + length - 4);
    const std::int64_t infoOffset = length - m;
    if (m < 4 || infoOffset < 4) return true;
    const std::int64_t n = ReadInt32(image + infoOffset - 4);
    if (n < 4 || infoOffset - n < 0) return true;
    layout.infoOffset = infoOffset;
    return true;
}

int InfoText(const EngineContext& c, char* destination, std::size_t capacity) {
    if (!destination || capacity == 0) return 1;
    destination[0] = '\0';
    if (!c.mainLoaded || !c.image || !c.infoText) return 1;
    const std::int64_t infoOffset = c.infoText - c.image;
    if (infoOffset < 4 || infoOffset > c.imageSize) return 1;
    const std::int64_t n = ReadInt32(c.infoText - 4);
    if (n < 4 || n > infoOffset) return 1;
    const std::uint8_t* text = c.infoText - n;
    const std::int64_t textLength = n - 4 < data::kInfoTextMax ? n - 4 : data::kInfoTextMax;
    char work[data::kInfoTextMax + 1] = {};
    for (std::int64_t i = 0; i < textLength && text[i] != 0; ++i) work[i] = static_cast<char>(text[i]);
    CyclicAddDescramble(work);
    CopyText(destination, capacity, work);
    return 1;
}

}  // namespace engine

// Loading the data files of a dictionary folder: the text pool, general.dat,
// the record and replacement tables, and the dictionary image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "instance/engine_context.h"
#include "platform/handles.h"

namespace engine {

// The tables of one load, kept apart from the instance until every required
// file has loaded, so that a failed or repeated TD_Open loses and leaks nothing.
struct LoadedTables {
    plat::Handle textPoolBlock = 0;
    char* textPool = nullptr;
    std::int32_t textPoolSize = 0;
    std::int32_t poolAdjust = 0;
    plat::Handle generalDatBlock = 0;
    char* generalDatPairs = nullptr;
    std::int32_t generalDatPairsSize = 0;
    const std::uint8_t* generalDatIndex = nullptr;
    std::int32_t generalDatIndexSize = 0;
    plat::Handle tableBlock = 0;
    char* mitTable = nullptr;
    std::int32_t mitSize = 0;
    char* witTable = nullptr;
    char* bitTable = nullptr;
    char* hitTable = nullptr;

    void Release();
};

// Size of a file in bytes, or -1 when it cannot be opened.
long long FileSizeByName(const char* fileName);

// Mode 0 loads the text pool `name` (general.tbl) and general.dat; mode 1 loads
// the record table `name` (mit.tbl) and the three replacement lists. 0, or
// TD_ERR_TABLES when the named file is missing or cannot be used (also for a
// path without a folder). A missing or damaged general.dat or list is left empty.
int LoadTableFiles(LoadedTables& tables, const char* path, const char* name, int mode);

// Puts the tables into the instance, releasing the ones it held before.
void InstallTables(EngineContext& context, LoadedTables& tables);

// Reads the five image files of the folder of `path` into one new block, still
// scrambled. Returns the image length (the loaded bytes), or -22 for a path
// without a folder, -17 - i when image file i is missing, TD_ERR_MEMORY, or
// TD_ERR_NO_DICTIONARY when the files cannot form an image (a vynGrammer.img
// shorter than its header). Of vynTbl.img only the first kTblFileTaken bytes
// are read; the image length still counts the whole file.
int LoadDictionaryImage(const char* path, plat::Handle* block, std::uint8_t** image);

// Where a descrambled image keeps its bucket index and information text; false
// when the index lies outside the image. infoOffset is 0 when the information
// record is damaged.
struct ImageLayout {
    std::int64_t indexOffset = 0;
    std::int64_t infoOffset = 0;
};
bool FindImageLayout(const std::uint8_t* image, std::int64_t length, ImageLayout& layout);

// Writes the descrambled information text of the loaded data, NUL-terminated and
// cut to `capacity`, into `destination`; an empty text when there is none or its
// record is damaged. Returns 1.
int InfoText(const EngineContext& context, char* destination, std::size_t capacity);

// Little-endian signed 32-bit value at p.
std::int32_t ReadInt32(const std::uint8_t* p);

}  // namespace engine

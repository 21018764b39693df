// TD_Open: loads a dictionary folder into the main instance.
#include "lexicon/lookup.h"
#include "lexicon/open.h"
#include <cstring>

#include "common/data_constants.h"
#include "common/entry_index.h"
#include "common/scramble.h"
#include "instance/global_blocks.h"
#include "sornvamber.h"
#include "instance/data_files.h"
#include "instance/instance_lock.h"
#include "common/string_helpers.h"

namespace engine {
namespace {

// The index, entry and info pointers all lead into the image block, so they are cleared together
// with it; the entry index is a separate allocation with its own release.
void UnloadImage(EngineContext& c) {
    if (c.mainLoaded) FreeGlobalBlock(c.mainImageBlock);
    FreeEntryIndex(c.mainEntryIndex);
    c.mainEntryIndex = nullptr;
    c.mainLoaded = 0;
    c.mainImageBlock = 0;
    c.image = nullptr;
    c.imageSize = 0;
    c.mainIndex = nullptr;
    c.mainEntries = nullptr;
    c.mainTableBase = 0;
    c.infoText = nullptr;
}

}  // namespace
}  // namespace engine

using namespace engine;

// Tables are replaced first, then the old image is dropped before the new one is read. A failure
// after that point leaves the instance with the new tables and no dictionary loaded.
int engine::OpenDictionary(TD_HANDLE handle, const char* path, const char*, int32_t) {
    InstanceLock lock(handle);
    if (!lock) return TD_ERR_HANDLE;
    EngineContext& c = *lock.get();
    // A path of exactly kPathSize characters is refused too, as it leaves no room for the
    // terminating NUL. The test comes before any state changes.
    if (path && std::strlen(path) >= static_cast<std::size_t>(kPathSize)) return TD_ERR_PATH;
    // A joined instance that opens a dictionary of its own leaves the shared data to its main instance.
    LeaveMainData(c);

    // A user word list belongs to the dictionary it was opened against.
    if (c.userLoaded) FreeGlobalBlock(c.userBlock);
    c.userLoaded = 0;
    c.userBlock = 0;
    c.userList = nullptr;
    if (!c.profLoaded) c.profIndex = nullptr;

    // Both files are gathered in a local first, so a failure on the second releases the first and
    // the instance keeps its installed tables.
    LoadedTables tables;
    if (LoadTableFiles(tables, path, data::kGeneralTbl, 0) != TD_OK ||
        LoadTableFiles(tables, path, data::kMitTbl, 1) != TD_OK) {
        tables.Release();
        return TD_ERR_TABLES;
    }
    InstallTables(c, tables);

    UnloadImage(c);
    CopyText(c.dataPath, sizeof c.dataPath, path);
    plat::Handle block = 0;
    std::uint8_t* image = nullptr;
    const int length = LoadDictionaryImage(path, &block, &image);
    if (length < 0) return length;
    // Works in place and must precede the layout search, which reads the plain bytes.
    RollingXorDescramble(image, static_cast<std::size_t>(length), data::kImageKey);
    ImageLayout layout;
    if (!FindImageLayout(image, length, layout)) {
        // The context does not own the block yet, so UnloadImage would not free it.
        FreeGlobalBlock(block);
        return TD_ERR_NO_DICTIONARY;
    }
    c.mainLoaded = 1;
    c.mainImageBlock = block;
    c.image = image;
    c.imageSize = length;
    c.mainEntries = image + data::kEntryAreaOffset;
    c.mainIndex = image + layout.indexOffset;
    c.mainEntryIndex = BuildEntryIndex(image, length, layout.indexOffset);
    // The dictionary's own "the" becomes the article when it is short enough.
    char the[50];
    // The lookup needs the image fields set above. A result of five or more bytes, or a failed
    // lookup, leaves the previous article unchanged.
    if (LookUpOneWord(block, "the", the, sizeof the, 0, nullptr, &c) == TD_OK && std::strlen(the) < 5) {
        c.articleLength = static_cast<std::int32_t>(CopyText(c.articleText, sizeof c.articleText, the));
    }
    // Subtracting as unsigned makes an out-of-range difference wrap instead of being signed
    // overflow, which is undefined.
    c.mainTableBase = static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadInt32(c.mainIndex + data::kIndexTableBase)) -
                                                static_cast<std::uint32_t>(c.poolAdjust));
    // Offset zero means the image has no info text.
    c.infoText = layout.infoOffset ? image + layout.infoOffset : nullptr;
    plat::BlockUnlock(block);
    return TD_OK;
}

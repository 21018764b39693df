// Creating, joining and releasing engine instances.
#include <cstdlib>
#include <cstring>
#include <new>

#include "instance/global_blocks.h"
#include "sornvamber.h"
#include "instance/instance_lock.h"
#include "common/string_helpers.h"

namespace engine {

char ordinalSuffixes[4][3];

// On success the block stays locked and the caller owes one UnlockInstance; a null return leaves
// no lock behind.
EngineContext* LockInstance(plat::Handle handle) {
    // The size is compared first, so the mark below is read only from a block large enough to hold
    // it.
    if (plat::BlockSize(handle) != sizeof(EngineContext)) return nullptr;
    auto* context = static_cast<EngineContext*>(plat::BlockLock(handle));
    if (!context) return nullptr;
    // TD_Init sets the mark last and DestroyInstance clears it first, so a half-built or dying
    // instance is refused here.
    if (context->instanceMark != kInstanceMark) {
        plat::BlockUnlock(handle);
        return nullptr;
    }
    return context;
}

void UnlockInstance(plat::Handle handle) { plat::BlockUnlock(handle); }

namespace {

// The data fields a joined instance reads, taken from its main instance, or
// cleared when `m` is null; the blocks stay the main instance's.
void ShareFields(EngineContext& s, const EngineContext* m) {
// With a null `m` each field takes its type's empty value: null for a pointer, 0 for a number or
// handle. A new data field that joined instances read has to be listed below, or they never see
// it.
#define VAMBER_SHARE(field) s.field = m ? m->field : decltype(s.field){}
    VAMBER_SHARE(textPool);
    VAMBER_SHARE(textPoolSize);
    VAMBER_SHARE(textPoolBlock);
    VAMBER_SHARE(mainIndex);
    VAMBER_SHARE(infoText);
    VAMBER_SHARE(tableBlock);
    VAMBER_SHARE(mitTable);
    VAMBER_SHARE(mitSize);
    VAMBER_SHARE(witTable);
    VAMBER_SHARE(bitTable);
    VAMBER_SHARE(hitTable);
    VAMBER_SHARE(generalDatPairs);
    VAMBER_SHARE(generalDatPairsSize);
    VAMBER_SHARE(generalDatIndex);
    VAMBER_SHARE(generalDatIndexSize);
    VAMBER_SHARE(mainEntries);
    VAMBER_SHARE(image);
    VAMBER_SHARE(imageSize);
    VAMBER_SHARE(poolAdjust);
    VAMBER_SHARE(mainTableBase);
    VAMBER_SHARE(mainImageBlock);
    VAMBER_SHARE(mainEntryIndex);
    VAMBER_SHARE(mainLoaded);
#undef VAMBER_SHARE
    if (m)
        std::memcpy(s.dataPath, m->dataPath, sizeof s.dataPath);
    else
        s.dataPath[0] = '\0';
}

}  // namespace

// Runs at each InstanceLock of a joined instance, so data the main instance has opened or replaced
// since the last call is picked up. The lock on the main instance is kept on purpose; the returned
// handle tells InstanceLock what to release.
plat::Handle ShareMainData(EngineContext& s) {
    if (EngineContext* m = LockInstance(s.joinedTo)) {
        ShareFields(s, m);
        return s.joinedTo;
    }
    LeaveMainData(s);  // the main instance is gone, and its data with it
    return 0;
}

void LeaveMainData(EngineContext& s) {
    // TD_DeInit calls this for main instances too; without this test their own block handles would
    // be cleared before they could be freed.
    if (!s.joinedTo) return;
    ShareFields(s, nullptr);
    s.joinedTo = 0;
}

// Also cleans up after a partial allocation: free() ignores the null pointers, and clearing each
// one makes a second call harmless.
void FreeInstanceBuffers(EngineContext& context) {
    for (int i = 0; i < kAbbrevCount; ++i) {
        std::free(context.abbrevKeys[i]);
        std::free(context.abbrevExpansions[i]);
        context.abbrevKeys[i] = nullptr;
        context.abbrevExpansions[i] = nullptr;
    }
    for (int i = 0; i < kNameCount; ++i) {
        std::free(context.nameList[i]);
        context.nameList[i] = nullptr;
    }
}

namespace {

template <std::size_t N>
void SetText(char (&field)[N], const char* text) {
    CopyText(field, N, text);
}

void FillBuiltIns(EngineContext& c) {
    SetText(ordinalSuffixes[0], "st");
    SetText(ordinalSuffixes[1], "nd");
    SetText(ordinalSuffixes[2], "rd");
    SetText(ordinalSuffixes[3], "th");

    BuiltInCodes& b = c.builtInCodes;
    SetText(b.codeDigitToken, "E1000000");
    SetText(b.featAdjective, "210");
    SetText(b.feat22400000, "22400000");
    SetText(b.feat12400000, "12400000");
    SetText(b.code3D, "3D00000");
    // "3D00000" and its NUL fill bytes 0 to 7, so this text starts at byte 8. SetText can't be
    // used, as a pointer into the array no longer carries its size.
    CopyText(b.code3D + 8, sizeof b.code3D - 8, "2240000");
    SetText(b.code41, "41000000");
    SetText(b.code3E, "3E000000");
    SetText(b.code3F, "3F000000");
    SetText(b.codeVerbalNoun, "16000000");
    SetText(b.featVerbalNoun1, "2111000021110");
    SetText(b.featVerbalNoun2, "2121000021110");
    SetText(b.featVerbalNoun3, "2211000021110");
    SetText(b.code11, "110000000");

    std::memset(c.themeCounts, 0, sizeof c.themeCounts);
    // 6 characters of code, 13 of features and the NUL fill the 20 bytes exactly.
    SetText(c.defaultCode, "-000002100000000000");
    // Points into this context's own array, so the two stay valid together.
    c.defaultFeatures = c.defaultCode + 6;
    SetText(c.sentenceEnds, "..!?:;");
    SetText(c.digitSet, "0123456789 ");
    // The comma must stay in the set, since inserted comma records use it as their text. The 41
    // characters and the NUL leave two of the 44 bytes spare.
    SetText(c.delimiterSet,
            " \"$%&(){}#~<>|[]^_/@\\*,`+="
            "\x93\x94\x97\x99\x98\x9B\x85\x95\xA0\x96\xB7\xB4\xBB"
            // The opening guillemets with the closing ones: a word next to
            // them is a word of its own.
            "\x8B\xAB");
    // Stands until a dictionary with a short enough "the" is opened or TD_MapUser writes another
    // article. The length beside each text is stored separately and must change with it.
    SetText(c.articleText, "\xD7\xD6\xC7");
    c.articleLength = 3;
    SetText(c.andText, "\xE6");
    c.andLength = 1;
    SetText(c.thatText, "\xC8\xC3\xE4\xF8");
    c.thatLength = 4;
    SetText(c.thatWord, "that");
    SetText(c.wordEndMarks, "- ");
    // Needs sentenceEnds filled already; the result is "- ..!?:;".
    AppendText(c.wordEndMarks, sizeof c.wordEndMarks, c.sentenceEnds);
    c.tokeniserDepth = 0;
}

// The instance needs every buffer; on any failure none is kept.
bool AllocateInstanceBuffers(EngineContext& c) {
    // Both loops stop at the first failure. The pointers not reached must still be null from the
    // zero-filled block, because FreeInstanceBuffers walks all of them.
    bool ok = true;
    for (int i = 0; i < kAbbrevCount && ok; ++i) {
        c.abbrevKeys[i] = static_cast<char*>(std::calloc(1, kAbbrevTextSize));
        c.abbrevExpansions[i] = static_cast<char*>(std::calloc(1, kAbbrevTextSize));
        ok = c.abbrevKeys[i] && c.abbrevExpansions[i];
    }
    for (int i = 0; i < kNameCount && ok; ++i) {
        c.nameList[i] = static_cast<char*>(std::calloc(1, kNameTextSize));
        ok = c.nameList[i] != nullptr;
    }
    if (!ok) FreeInstanceBuffers(c);
    return ok;
}

// The flag decides whether the block is freed. An instance that has left its main one has
// mainLoaded 0, so the shared image is not freed through it.
void FreeIfLoaded(std::int32_t& loaded, plat::Handle& block) {
    if (loaded) FreeGlobalBlock(block);
    loaded = 0;
    block = 0;
}

// Frees the instance block itself; the context must not be used afterwards.
void DestroyInstance(plat::Handle handle, EngineContext* context) {
    context->instanceMark = 0;
    context->~EngineContext();
    // This also drops the lock the caller took with LockInstance, so no unlock follows a call to
    // this function.
    FreeGlobalBlock(handle);
}

}  // namespace
}  // namespace engine

using namespace engine;

extern "C" {

// The handle is stored only after everything has succeeded; on failure the caller's variable keeps
// its old value.
TD_API int TD_Init(TD_HANDLE* handle) {
    if (!handle) return TD_ERR_MEMORY;
    const plat::Handle block = plat::BlockAlloc(sizeof(EngineContext));
    if (!block) return TD_ERR_MEMORY;
    void* memory = plat::BlockLock(block);
    if (!memory) {
        plat::BlockFree(block);
        return TD_ERR_MEMORY;
    }
    // The block arrives zero-filled; construction starts the object's lifetime
    // without changing a field that has no initialiser.
    auto* context = new (memory) EngineContext;
    FillBuiltIns(*context);
    if (!AllocateInstanceBuffers(*context)) {
        DestroyInstance(block, context);
        return TD_ERR_MEMORY;
    }
    context->instanceMark = kInstanceMark;
    plat::BlockUnlock(block);
    *handle = block;
    return TD_OK;
}

// Both locks bring a joined instance's data up to date first, so `m` holds current pointers even
// when it is itself joined. With B joined to A, mapping C to B stores A in C.
TD_API int TD_MapUser(TD_HANDLE mainHandle, TD_HANDLE secondHandle) {
    InstanceLock main(mainHandle);
    if (!main) return TD_ERR_HANDLE;
    InstanceLock second(secondHandle);
    if (!second) return TD_ERR_HANDLE;
    EngineContext& m = *main.get();
    EngineContext& s = *second.get();
    // Joined to a joined instance means joined to its main one.
    s.joinedTo = m.joinedTo ? m.joinedTo : mainHandle;
    ShareFields(s, &m);
    s.ambiguityCount = m.ambiguityCount;
    // ShareFields leaves the article alone, so the joined instance gets this two-byte one whatever
    // its main instance uses.
    SetText(s.articleText, "\xC7\xE1");
    s.articleLength = 2;
    return TD_OK;
}

// Frees what a joined instance has of its own: specialised dictionary, user list and text buffers.
// The main dictionary and tables are left untouched.
TD_API int TD_DeInitUser(TD_HANDLE handle) {
    EngineContext* context = LockInstance(handle);
    if (!context) return TD_ERR_HANDLE;
    FreeIfLoaded(context->profLoaded, context->profBlock);
    FreeEntryIndex(context->profEntryIndex);
    FreeIfLoaded(context->userLoaded, context->userBlock);
    FreeInstanceBuffers(*context);
    DestroyInstance(handle, context);
    return TD_OK;
}

TD_API int TD_DeInit(TD_HANDLE handle) {
    // Plain LockInstance, not InstanceLock: the main instance's data is about to be dropped, so
    // there is no point in refreshing or locking it.
    EngineContext* context = LockInstance(handle);
    if (!context) return TD_ERR_HANDLE;
    // The data of a joined instance is its main instance's.
    LeaveMainData(*context);
    FreeInstanceBuffers(*context);
    FreeIfLoaded(context->mainLoaded, context->mainImageBlock);
    FreeEntryIndex(context->mainEntryIndex);
    FreeIfLoaded(context->profLoaded, context->profBlock);
    FreeEntryIndex(context->profEntryIndex);
    FreeIfLoaded(context->userLoaded, context->userBlock);
    // After LeaveMainData a joined instance has 0 in textPoolBlock and tableBlock, and
    // FreeGlobalBlock ignores those.
    FreeGlobalBlock(context->textPoolBlock);
    FreeGlobalBlock(context->tableBlock);
    FreeGlobalBlock(context->generalDatBlock);
    DestroyInstance(handle, context);
    return TD_OK;
}

}  // extern "C"

// The small text exports that need no engine instance.
#include <cstdio>
#include <cstring>

#include "lexicon/vowel_marks.h"
#include "sornvamber.h"
#include "platform/cp1256.h"
#include "platform/handles.h"
#include "common/string_helpers.h"

using namespace engine;

namespace {

// A hit at the very start of a, together with equal lengths, means the two words are the same; a
// longer word that merely begins with b fails the length test.
bool EqualsNoCase(const char* a, const char* b) {
    const char* hit = FindTextNoCase(a, b);
    return hit == a && std::strlen(a) == std::strlen(b);
}

}  // namespace

extern "C" {

// The caller's buffer must have room for the text without its vowel marks and the terminator. The
// result is 0 even when a null argument means nothing was written.
TD_API int TD_Convert(const char* text, char** output, int32_t) {
    if (!text || !output || !*output) return 0;
    CopyWithoutVowelMarks(text, *output);
    return 0;
}

// Every result is a prefix of the word or a shorter replacement, so the word's
// own buffer always holds it.
TD_API int TD_CheckForComma(char** wordPointer) {
    if (!wordPointer || !*wordPointer) return 0;
    char* word = *wordPointer;
    // A possessive or contracted 's is cut only where no letter follows it, so "boy's" becomes
    // "boy". With a letter after it the word stays whole, and the later rules are not tried.
    if (char* s = std::strstr(word, "'s")) {
        if (!plat::IsCharAlpha1256(static_cast<unsigned char>(s[2]))) *s = '\0';
        return 0;
    }
    // The cut falls after the s, so a plural possessive such as "boys'" keeps its plural: "boys".
    if (char* s = std::strstr(word, "s'")) {
        s[1] = '\0';
        return 0;
    }
    // These three must be matched before the general n't rule, which would leave "wo", "ca" and
    // "sha".
    static const char* const kIrregular[][2] = {{"won't", "will"}, {"can't", "can"}, {"shan't", "shall"}};
    for (const auto& pair : kIrregular) {
        if (EqualsNoCase(word, pair[0])) {
            CopyText(word, std::strlen(word) + 1, pair[1]);
            return 0;
        }
    }
    if (char* s = std::strstr(word, "n't")) {
        *s = '\0';
        return 0;
    }
    // What is left loses everything from its first apostrophe on: "they're" becomes "they".
    if (char* s = std::strchr(word, '\'')) *s = '\0';
    return 0;
}

// Gives 1 when the whole block was copied, -1 when it does not fit or has nowhere to go, and 0
// when the block cannot be locked. No terminator is added, and an empty block succeeds without an
// output buffer.
TD_API int TD_ReturnTextFromHandle(TD_HANDLE block, char** output, int32_t capacity) {
    plat::BlockLockGuard lock(block);
    if (!lock) return 0;
    const std::size_t size = plat::BlockSize(block);
    if (capacity < 0 || size > static_cast<std::size_t>(capacity)) return -1;
    if (size > 0 && (!output || !*output)) return -1;
    if (size > 0) std::memcpy(*output, lock.get(), size);
    return 1;
}

// Each table is 256 records of 16 bytes, so table 2 starts at byte 8192. A record has two halves
// of 8 bytes, each a length byte followed by the text, and firstHalf picks the half.
TD_API int TD_Read_Asmo(const char* path, int32_t firstHalf, int32_t tableNumber, char** output) {
    if (!path || !output || tableNumber < 0) return 0;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    constexpr long kRecord = 16;
    constexpr long kTable = 256 * kRecord;
    const bool seeked = std::fseek(f, static_cast<long>(tableNumber) * kTable, SEEK_SET) == 0;
    for (int i = 0; i < 256; ++i) {
        unsigned char record[kRecord] = {};
        // After a failed seek or a short read the length counts as 0, so the remaining strings
        // come out empty instead of keeping old text; the result is still 1.
        const bool got = seeked && std::fread(record, 1, kRecord, f) == static_cast<std::size_t>(kRecord);
        const unsigned char* conversion = record + (firstHalf ? 0 : 8);
        const int length = got ? conversion[0] : 0;
        char* text = output[i];
        if (!text) continue;
        if (length == 1 || length == 2) {
            std::memcpy(text, conversion + 1, static_cast<std::size_t>(length));
            text[length] = '\0';
        } else {
            text[0] = '\0';
        }
    }
    std::fclose(f);
    return 1;
}

TD_API int TD_ConvertToKitabi(const char* text, int32_t) { return static_cast<int>(LengthOrZero(text)); }

TD_API int TD_GetText(const TD_WindowText* window, char** output, int32_t capacity, int32_t) {
    if (!window || !window->textLength || !window->copyText) return -1;
    if (window->textLength(window->window) < 2) return -1;
    if (output && *output && capacity > 0) window->copyText(window->window, *output, capacity);
    return 0;
}

TD_API int TD_Print(const TD_DeviceContext* dc, int32_t x, int32_t y, const TD_Rect* clip, const char* text) {
    if (!dc) return 0;
    if (dc->drawText && text)
        dc->drawText(dc->device, x, y, TD_DRAW_RTL_READING | TD_DRAW_CLIPPED | TD_DRAW_OPAQUE, clip, text,
                     static_cast<int32_t>(std::strlen(text)));
    if (dc->setTextAlign) dc->setTextAlign(dc->device, TD_ALIGN_RIGHT | TD_ALIGN_UPDATE_POSITION);
    return 0;
}

TD_API int32_t TD_MAKE_PARAM(int32_t low, int32_t high) {
    // Masking both halves as unsigned keeps a negative low from spreading into the high half: low
    // 2 and high 1 give 0x00010002.
    const std::uint32_t v = (static_cast<std::uint32_t>(high) & 0xFFFFu) << 16 | (static_cast<std::uint32_t>(low) & 0xFFFFu);
    return static_cast<int32_t>(v);
}

TD_API int TD_GetDataInfo(int32_t) { return 0; }

}  // extern "C"

/*
 * Loads a list of key=value lines into a memory block as NUL-ended strings closed by an empty one,
 * and applies such a list to a text. Loading only cuts line ends; a line is split and judged when
 * the list is applied. The pairs work one after another, in list order, on a working copy, so a
 * later key can match what an earlier value brought in. The copy reaches the caller's buffer at
 * the end.
 */
#include "text/replacement_list.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "instance/global_blocks.h"
#include "sornvamber.h"
#include "instance/data_files.h"
#include "instance/instance_lock.h"
#include "platform/handles.h"
#include "common/string_helpers.h"

namespace engine {

int ParseReplacementLine(std::string_view line, std::string_view& key, std::string_view& value, int mode) {
    key = {};
    value = {};
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return 0;
    std::string_view k = line.substr(0, equals);
    const std::string_view v = line.substr(equals + 1);
    while (!k.empty() && k.back() == ' ') k.remove_suffix(1);
    const std::size_t first = k.find_first_not_of(' ');
    if (first == std::string_view::npos || v.empty()) return 0;
    key = k;
    value = v;
    // Leading blanks stay in the key but do not count for this test: with mode 0, " Mr.=x" applies
    // because of its period, while " ab=x" does not.
    const std::string_view core = k.substr(first);
    return (mode != 0 || core.find_first_of(" .") != std::string_view::npos) ? 1 : 0;
}

namespace {

// Replaces every whole-word occurrence of the key. An occurrence inside a word
// ends the line's work; the search goes on after each value it puts in, so a
// value that holds its own key is not replaced again.
void ReplaceWholeKeys(std::string& text, std::string_view key, std::string_view value, std::size_t capacity) {
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(key, from);
        if (at == std::string::npos) return;
        const std::size_t after = at + key.size();
        if ((at > 0 && IsLatinLetter(static_cast<unsigned char>(text[at - 1]))) ||
            (after < text.size() && IsLatinLetter(static_cast<unsigned char>(text[after]))))
            return;
        // Taking the key's length off first cannot wrap, since the key was found in the text; the
        // 1 is for the terminator. At capacity 50, a 48-byte text can swap a 2-byte key for a
        // 3-byte value, but not for a 4-byte one.
        if (text.size() - key.size() + value.size() + 1 > capacity) return;
        text.replace(at, key.size(), value);
        from = at + value.size();
    }
}

}  // namespace
}  // namespace engine

using namespace engine;

extern "C" {

TD_API int TD_Load_File(const char* path, TD_HANDLE* blockOut) {
    if (blockOut) *blockOut = 0;
    const long long size = FileSizeByName(path);
    if (size < 0 || !blockOut) return TD_ERR_NO_DICTIONARY;
    // Lines only lose their ends, so the list never needs more than the file and two NULs.
    const plat::Handle block = plat::BlockAlloc(static_cast<std::size_t>(size) + 100);
    if (!block) return TD_ERR_MEMORY;
    std::FILE* f = std::fopen(path, "rb");
    char* list = static_cast<char*>(plat::BlockLock(block));
    if (!f || !list) {
        if (f) std::fclose(f);
        plat::BlockFree(block);
        return TD_ERR_NO_DICTIONARY;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    // A short read cuts the text to the bytes that arrived, so no zero padding gets into the list.
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    std::size_t out = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t last = end;
        while (last > start && (text[last - 1] == '\r' || text[last - 1] == '\n')) --last;
        std::memcpy(list + out, text.data() + start, last - start);
        out += last - start;
        // "a=b\r\nc=d" is 8 bytes of file and becomes 9 of list, the closing empty string
        // included.
        list[out++] = '\0';
        start = end + 1;
    }
    list[out] = '\0';
    plat::BlockUnlock(block);
    *blockOut = block;
    return TD_OK;
}

TD_API int TD_FreeBlock(TD_HANDLE block) {
    if (!plat::BlockValid(block)) return TD_ERR_HANDLE;
    // An instance is released with TD_DeInit or TD_DeInitUser, which free what it holds.
    if (LockInstance(block) != nullptr) {
        // LockInstance succeeded, so its lock must be given back before the handle is refused.
        UnlockInstance(block);
        return TD_ERR_HANDLE;
    }
    FreeGlobalBlock(block);
    return TD_OK;
}

TD_API int TD_Read_File(char** input, int32_t mode, const char* lines, char** output, int32_t, int32_t parseOnly) {
    if (!input || !*input || !output || !*output) return 0;
    const std::size_t inputLength = std::strlen(*input);
    // The caller's output buffer must hold this many bytes: 5 characters of input need 50,
    // terminator included, and an empty input needs 1.
    const std::size_t capacity = inputLength > 0 ? 10 * inputLength : 1;
    std::string text(*input);
    for (const char* line = lines; line && *line; line += std::strlen(line) + 1) {
        std::string_view view(line);
        if (!view.empty() && view.back() == '\n') view.remove_suffix(1);
        std::string_view key, value;
        if (ParseReplacementLine(view, key, value, mode) && !parseOnly) ReplaceWholeKeys(text, key, value, capacity);
    }
    CopyText(*output, capacity, text.c_str());
    return 0;
}

}  // extern "C"

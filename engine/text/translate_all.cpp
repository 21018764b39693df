/*
 * Translates a whole text line by line, either in the caller's memory, in a file or in a block
 * that may be replaced. Both entry points load the replacement lists, pack them with the options
 * into one settings record and hand the text to TranslateLines, which runs each line through the
 * lists, TD_Para, the tatweel step and the removal of vowel marks. The settings only borrow the
 * list texts, so the loaded lists must live until TranslateLines returns. When a line fails, the
 * text translated so far is still delivered along with the error code.
 */
#include "text/translate_all.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "instance/global_blocks.h"
#include "platform/folders.h"
#include "platform/handles.h"
#include "platform/paths.h"
#include "text/replace_words.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

constexpr unsigned char kLam = 0xE1;
constexpr unsigned char kTatweel = 0xDC;

// A replacement list loaded for the call, released with it.
class LoadedList {
public:
    // A missing path or a failed load leaves the text null, which ApplyList takes as no list, so a
    // bad list does not stop the translation.
    explicit LoadedList(const char* path) {
        if (!path || !*path || TD_Load_File(path, &block_) != TD_OK) return;
        text_ = static_cast<const char*>(plat::BlockLock(block_));
    }
    ~LoadedList() { FreeGlobalBlock(block_); }
    // Each object frees its block in the destructor, so a copy would free the same block a second
    // time.
    LoadedList(const LoadedList&) = delete;
    LoadedList& operator=(const LoadedList&) = delete;
    const char* text() const { return text_; }

private:
    TD_HANDLE block_ = 0;
    const char* text_ = nullptr;
};

// TD_Read_File of one list over the work copy.
void ApplyList(std::string& work, const char* list, int32_t mode, std::vector<char>& scratch) {
    if (!list) return;
    // The scratch buffer is cleared for every list, and the result is read up to its first zero
    // byte, so nothing from an earlier line or list can show through.
    scratch.assign(10 * work.size() + 1, '\0');
    char* input = work.data();
    char* output = scratch.data();
    TD_Read_File(&input, mode, list, &output, 0, 0);
    work.assign(scratch.data());
}

LineLoopSettings Settings(int32_t options, int32_t capacity, const char* theme, const LoadedList& list1,
                          const LoadedList& list2, int32_t keepVowels) {
    LineLoopSettings settings;
    settings.options = options;
    settings.capacity = capacity;
    settings.theme = theme;
    settings.list1 = list1.text();
    settings.list2 = list2.text();
    settings.keepVowels = keepVowels;
    return settings;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.compare(0, std::strlen(prefix), prefix) == 0; }

}  // namespace

// Bytes below 0x80 are ruled out first, so an ASCII neighbour never keeps a lam from counting as
// alone.
int InArabicLetterSet(unsigned char c) { return c >= 0x80 && IsWordLetter(c) ? 1 : 0; }

// Searches for each lam and looks at the bytes on both sides of it. For the text E1 the terminator
// moves up one place and DC goes in at index 1, giving E1 DC.
void LoneLamTatweel(char* text, std::size_t capacity) {
    if (!text) return;
    std::size_t length = std::strlen(text);
    std::size_t i = 0;
    while (i < length) {
        const void* found = std::memchr(text + i, kLam, length - i);
        if (!found) return;
        const std::size_t k = static_cast<std::size_t>(static_cast<const char*>(found) - text);
        const bool alone = (k == 0 || !InArabicLetterSet(static_cast<unsigned char>(text[k - 1]))) &&
                           (k + 1 >= length || !InArabicLetterSet(static_cast<unsigned char>(text[k + 1])));
        std::size_t from = k;
        // The longer text needs length + 1 bytes and its terminator: with a capacity of 4, a text
        // of 2 bytes can still grow and one of 3 cannot.
        if (alone && length + 2 <= capacity) {
            // The count length - k takes the terminator along with the tail.
            std::memmove(text + k + 2, text + k + 1, length - k);
            text[k + 1] = static_cast<char>(kTatweel);
            ++length;
            from = k + 1;
        }
        while (from < length && InArabicLetterSet(static_cast<unsigned char>(text[from]))) ++from;
        // The scan resumes after the whole run of letters, since further lams in that run have a
        // letter beside them. Where the run is empty it still moves one byte on, so the loop ends.
        i = from > k ? from : k + 1;
    }
}

int TranslateLines(TD_HANDLE handle, const char* text, std::size_t length, const LineLoopSettings& settings,
                   std::string& out) {
    std::vector<char> translation(static_cast<std::size_t>(settings.capacity) + 1);
    std::vector<char> scratch;
    std::string work;
    std::size_t position = 0;
    while (position < length && text[position] != '\0') {
        std::size_t lineEnd = position;
        while (lineEnd < length && text[lineEnd] != '\0' && text[lineEnd] != '\r') ++lineEnd;
        const std::string line(text + position, lineEnd - position);
        // "^^ kept^^rest": the text between the markers passes as it is.
        std::string verbatim;
        std::string rest = line;
        // For "^^ keep^^ the boy" the second marker is at 7, so "keep" passes as it is and " the
        // boy" is translated. Without a second marker the whole line is translated, marker
        // included.
        if (StartsWith(line, "^^ ")) {
            const std::size_t close = line.find("^^", 3);
            if (close != std::string::npos) {
                verbatim = line.substr(3, close - 3);
                rest = line.substr(close + 2);
            }
        }
        work = "\r" + rest;
        // List 2 works on what list 1 has produced. Mode 1 replaces every key, mode 0 only keys
        // with a blank or a '.': with cake=book and big cake=boy in list 2, "cake big cake"
        // becomes "cake boy".
        ApplyList(work, settings.list1, 1, scratch);
        ApplyList(work, settings.list2, 0, scratch);

        // Without the clearing, a line that yields nothing could show the translation of the line
        // before it.
        std::fill(translation.begin(), translation.end(), '\0');
        char* translated = translation.data();
        uint16_t count = 0;
        const int result =
            TD_Para(handle, work.data(), &translated, settings.capacity, &count, settings.options, settings.theme);
        // The position still stands at the start of this line, so the copy takes the line with its
        // markers, before any list changed it, and runs to length, even past a zero byte.
        if (result != TD_OK) {
            // Nothing of this line or after it is lost: it follows as it stood.
            out.append(text + position, length - position);
            return result;
        }
        // The buffer has one byte more than the capacity given to TD_Para, so this terminator
        // never overwrites a translated byte within that capacity.
        translation.back() = '\0';
        LoneLamTatweel(translation.data(), static_cast<std::size_t>(settings.capacity));
        std::string arabic;
        if (settings.keepVowels) {
            arabic = translation.data();
        } else {
            // Removing marks only shortens the text, so a string of the same length has room. One
            // final blank goes too; with keepVowels both the marks and that blank stay.
            arabic.assign(std::strlen(translation.data()), '\0');
            char* converted = arabic.data();
            TD_Convert(translation.data(), &converted, 0);
            arabic.resize(std::strlen(arabic.c_str()));
            if (!arabic.empty() && arabic.back() == ' ') arabic.pop_back();
        }
        // The fallback is the line before the lists were applied: with the list xyz= and a blank,
        // "xyz" comes back as "xyz".
        if (!rest.empty() && arabic.empty()) arabic = rest;
        out += verbatim;
        out += arabic;
        position = lineEnd;
        // A carriage return takes the line feed after it along; a lone one is
        // still a line break, and the character after it is kept.
        while (position < length && text[position] == '\r') {
            // Consecutive breaks are all written here, so the empty lines between them do not go
            // through TD_Para.
            out += "\r\n";
            ++position;
            if (position < length && text[position] == '\n') ++position;
        }
    }
    // Only a zero byte can end the loop early. For "boy\r\n", a zero byte and "rest", the last 5
    // bytes are added unchanged.
    if (position < length) out.append(text + position, length - position);
    return TD_OK;
}

}  // namespace engine

using namespace engine;

extern "C" {

TD_API char* TD_AllocText(int32_t size) {
    if (size <= 0) return nullptr;
    return static_cast<char*>(std::calloc(static_cast<std::size_t>(size), 1));
}

TD_API void TD_FreeText(char* block) { std::free(block); }

// A non-null text takes precedence and the path is then ignored; otherwise the file at path is
// read and replaced.
TD_API int TD_TranslateAll(TD_HANDLE handle, const char* path, int32_t options, int32_t keepVowels,
                           const char* list1, const char* list2, char* text, int32_t textSize) {
    try {
        std::string input;
        std::size_t length = 0;
        if (text) {
            if (textSize <= 0) return TD_ERR_BUFFER;
            // The terminator must lie within textSize, so an unterminated buffer is refused before
            // anything is translated.
            length = strnlen(text, static_cast<std::size_t>(textSize));
            if (length >= static_cast<std::size_t>(textSize)) return TD_ERR_BUFFER;
        } else {
            if (!path || !plat::ReadFileBytes(plat::ToNativePath(path), input)) return TD_ERR_PATH;
            length = input.size();
        }
        LoadedList first(list1), second(list2);
        const LineLoopSettings settings =
            Settings(options, kTranslateAllCapacity, nullptr, first, second, keepVowels);
        std::string out;
        const int result = TranslateLines(handle, text ? text : input.data(), length, settings, out);
        if (text) {
            // The marked form of "cake" with its blank takes 5 bytes and a terminator, so a
            // textSize of 5 is refused and the caller's text stays untouched.
            if (out.size() + 1 > static_cast<std::size_t>(textSize)) return TD_ERR_BUFFER;
            std::memcpy(text, out.c_str(), out.size() + 1);
            return result;
        }
        // The file is replaced once, with the whole result: a failure leaves it whole.
        if (!plat::ReplaceFileContents(plat::ToNativePath(path), out)) return TD_ERR_NO_DICTIONARY;
        return result;
    } catch (const std::bad_alloc&) {
        return TD_ERR_MEMORY;
    }
}

// The caller's block may be freed and replaced, so it must come from TD_AllocText and the caller
// must use the pointer in *text afterwards.
TD_API int TD_TranslateAll_Buffer(TD_HANDLE handle, char** text, int32_t options, int32_t keepVowels,
                                  const char* list1, const char* list2, const char* theme) {
    if (!text || !*text) return TD_ERR_MEMORY;
    const std::string temporary = plat::MakeTempFile("VYN");
    if (temporary.empty()) return TD_ERR_NO_DICTIONARY;
    // The temporary file goes on every return.
    struct Remove {
        const std::string& path;
        ~Remove() { std::remove(path.c_str()); }
    } remove{temporary};
    try {
        const std::size_t length = std::strlen(*text);
        LoadedList first(list1), second(list2);
        const LineLoopSettings settings =
            Settings(options, kTranslateBufferCapacity, theme, first, second, keepVowels);
        std::string out;
        const int result = TranslateLines(handle, *text, length, settings, out);
        // The three zero bytes are part of the size compared below and terminate the text in
        // either block.
        out.append(3, '\0');
        std::FILE* f = std::fopen(temporary.c_str(), "wb");
        if (!f) return TD_ERR_NO_DICTIONARY;
        const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
        if (std::fclose(f) != 0 || !written) return TD_ERR_NO_DICTIONARY;
        std::string back;
        if (!plat::ReadFileBytes(temporary, back) || back.empty()) return TD_ERR_NO_DICTIONARY;
        // The old text's length is the limit: "the boy" has 7 bytes and its result 3 + 3, so it
        // stays in place, while "so" has 2 and needs 5, so it gets a new block.
        if (back.size() > length) {
            char* block = TD_AllocText(static_cast<int32_t>(back.size()));
            // The old block is released only after the new one exists, so running out of memory
            // leaves the caller's text as it was.
            if (!block) return TD_ERR_MEMORY;
            std::memcpy(block, back.data(), back.size());
            TD_FreeText(*text);
            *text = block;
        } else {
            std::memcpy(*text, back.data(), back.size());
        }
        return result;
    } catch (const std::bad_alloc&) {
        return TD_ERR_MEMORY;
    }
}

}  // extern "C"

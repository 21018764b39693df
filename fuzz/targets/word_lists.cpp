// Drives the word-list library's reader: the first byte is the letter to list,
// then a NUL-ended search text; the rest is the ".wsd" file. Every entry the
// callbacks get must hold the lengths they are told.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "vynlookup.h"

namespace {

void OnEntry(const char16_t* headword, int32_t headwordLength, const char16_t* entry, int32_t entryLength, void*) {
    fuzz::Check(headwordLength >= 0 && entryLength >= 0, "a negative length");
    fuzz::Check(headword[headwordLength] == u'\0' && entry[entryLength] == u'\0', "a text without its terminator");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const char letter[2] = {static_cast<char>('A' + in.Byte() % 26), '\0'};
    const std::string text = in.Text();
    fuzz::TempFolder folder;
    const std::string file = folder.file("list.wsd");
    fuzz::WriteWholeFile(file, in.Rest());
    LoadList(file.c_str(), letter, OnEntry, nullptr, VYN_CALLER_EDITOR);
    FindWord(file.c_str(), text.c_str(), OnEntry, nullptr, VYN_CALLER_EDITOR);
    char name[48];
    GetDisplayFileName(file.c_str(), name, sizeof name);
    return 0;
}

// Drives the word-list library's reader. The first byte's low bit picks how
// the rest is taken: 0, a letter byte, a NUL-ended search text and the plain
// body of a list (letter table and entries), which the target scrambles, ends
// with the trailer and puts behind a header as the builder does, so that
// mutations reach the table and the entries; 1, the same two fields and then a
// whole ".wsd" file as it stands. Every entry the callbacks get must hold the
// lengths they are told.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "vynlookup.h"
#include "wsd_format.h"

namespace {

void OnEntry(const char16_t* headword, int32_t headwordLength, const char16_t* entry, int32_t entryLength, void*) {
    fuzz::Check(headwordLength >= 0 && entryLength >= 0, "a negative length");
    fuzz::Check(headword[headwordLength] == u'\0' && entry[entryLength] == u'\0', "a text without its terminator");
}

// A list file around a plain body, as the builder writes one.
std::string ListFile(std::string body) {
    std::string header = "Test__Fuzz";
    header.resize(wsd::kHeaderSize, '\0');
    wsd::HeaderXor(reinterpret_cast<std::uint8_t*>(header.data()), header.size());
    body += wsd::kTrailer;
    wsd::ScrambleBody(reinterpret_cast<std::uint8_t*>(body.data()), body.size(), true);
    return header + body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const bool whole = (in.Byte() & 1) != 0;
    const char letter[2] = {static_cast<char>('A' + in.Byte() % 26), '\0'};
    const std::string text = in.Text();
    fuzz::TempFolder folder;
    const std::string file = folder.file("list.wsd");
    fuzz::WriteWholeFile(file, whole ? in.Rest() : ListFile(in.Rest()));
    LoadList(file.c_str(), letter, OnEntry, nullptr, VYN_CALLER_EDITOR);
    FindWord(file.c_str(), text.c_str(), OnEntry, nullptr, VYN_CALLER_EDITOR);
    char name[48];
    GetDisplayFileName(file.c_str(), name, sizeof name);
    return 0;
}

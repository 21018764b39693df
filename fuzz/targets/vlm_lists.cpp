// Drives the dictionary program's data files. The input's first byte says how
// many 2-byte units go to "IndAra.vlm" (times 64, cut to the input); the rest
// is "AraInd.vlm". Each is split in memory, then both are loaded from a folder
// as the program loads them, and the first headwords of both lists are
// searched and their entry pages built, so damaged records are rendered too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data_files.h"
#include "dictionary_core.h"
#include "fuzz_support.h"
#include "pages.h"

namespace {

tesra::Text Units(const std::string& bytes) {
    tesra::Text units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const std::string indAra = in.Take(std::size_t{in.Byte()} * 128);
    const std::string araInd = in.Rest();

    for (const std::string* file : {&indAra, &araInd}) {
        if (auto split = tesra::SplitStoredText(Units(*file))) {
            tesra::ResultFonts fonts;
            for (std::size_t i = 0; i < split->headwords.size() && i < 4; ++i) {
                tesra::BuildIndAraPage(split->data, split->headwords[i], fonts);
                tesra::BuildAraIndPage(split->data, split->headwords[i], fonts);
            }
        }
    }

    fuzz::TempFolder folder;
    fuzz::WriteWholeFile(folder.file("IndAra.vlm"), indAra);
    fuzz::WriteWholeFile(folder.file("AraInd.vlm"), araInd);
    tesra::DictionaryCore core;
    core.LoadDictionaries(folder.path());
    for (int direction : {tesra::kArabicToIndonesian, tesra::kIndonesianToArabic}) {
        core.direction = direction;
        const auto& list = core.Headwords(direction);
        for (int i = 0; i < static_cast<int>(list.size()) && i < 4; ++i) {
            core.SearchKeyword(list[static_cast<std::size_t>(i)]);
            core.RenderEntry(direction, i);
        }
        core.SearchKeyword(u"a");
    }
    return 0;
}

// Drives TD_Init and TD_Open on a dictionary folder made from the input. The
// files of a small compiled dictionary are read once and descrambled (the
// image as the engine joins it, each table on its own); the input is a list of
// edits on them, each a file byte, an offset (3 bytes, taken modulo the size),
// an operation byte (overwrite, insert, delete, cut) and a count byte, then the
// bytes it writes. The edited files are scrambled again and written to a
// folder, so mutations reach past the scramble; an opened dictionary is then
// used: a few paragraphs through TD_Para and words through TD_One.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/data_constants.h"
#include "common/scramble.h"
#include "fuzz_support.h"
#include "sornvamber.h"

namespace dc = engine::data;

namespace {

// The image files joined as the engine joins them: the grammar file after its
// header, the others whole (the table image only up to what the image takes).
struct Dictionary {
    std::string grammarHeader;
    std::string image;
    std::array<std::size_t, dc::kImageFileCount> sizes{};  // each file's share of the image
    std::string tblTail;                                      // vynTbl.img beyond what the image takes
    std::vector<std::pair<std::string, std::string>> tables;  // name, descrambled bytes
    std::string generalTbl;                                   // read as it is
};

void Xor(std::string& bytes, std::uint16_t key) {
    engine::RollingXorDescramble(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), key);
}

const Dictionary& Original() {
    static const Dictionary d = [] {
        Dictionary d;
        const std::string folder = VAMBER_FUZZ_SMALL_DICTIONARY "/";
        for (int i = 0; i < dc::kImageFileCount; ++i) {
            std::string bytes;
            fuzz::Check(fuzz::ReadWholeFile(folder + dc::kImageFiles[i], bytes), "cannot read",
                        dc::kImageFiles[i]);
            if (i == 0) {
                d.grammarHeader = bytes.substr(0, dc::kGrammarFileSkip);
                bytes.erase(0, dc::kGrammarFileSkip);
            }
            if (i == 3 && bytes.size() > static_cast<std::size_t>(dc::kTblFileTaken)) {
                d.tblTail = bytes.substr(dc::kTblFileTaken);
                bytes.resize(dc::kTblFileTaken);
            }
            d.sizes[static_cast<std::size_t>(i)] = bytes.size();
            d.image += bytes;
        }
        Xor(d.image, dc::kImageKey);
        for (const char* name : {dc::kGeneralDat, dc::kMitTbl, dc::kWitTbl, dc::kBitTbl, dc::kHitTbl}) {
            std::string bytes;
            if (!fuzz::ReadWholeFile(folder + name, bytes)) continue;
            Xor(bytes, dc::kTableKey);
            d.tables.emplace_back(name, bytes);
        }
        fuzz::ReadWholeFile(folder + dc::kGeneralTbl, d.generalTbl);
        return d;
    }();
    return d;
}

void Edit(std::string& bytes, fuzz::ByteReader& in) {
    const std::size_t at = (in.Byte() | in.Byte() << 8 | in.Byte() << 16) % (bytes.size() + 1);
    const std::uint8_t op = in.Byte();
    const std::size_t count = in.Byte();
    switch (op % 4) {
        case 0: {
            const std::string with = in.Take(count);
            bytes.replace(at, std::min(with.size(), bytes.size() - at), with);
            break;
        }
        case 1:
            bytes.insert(at, in.Take(count));
            break;
        case 2:
            bytes.erase(at, count);
            break;
        default:
            bytes.resize(at);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Dictionary d = Original();
    fuzz::ByteReader in(data, size);
    const std::size_t files = 2 + d.tables.size();  // the image, general.tbl, the tables
    for (int edits = 0; edits < 16 && in.Remaining() > 0; ++edits) {
        const std::size_t which = in.Byte() % files;
        Edit(which == 0 ? d.image : which == 1 ? d.generalTbl : d.tables[which - 2].second, in);
    }

    fuzz::TempFolder folder;
    // The image goes back into its files at their old shares; a longer or
    // shorter image lengthens or shortens the last file.
    Xor(d.image, dc::kImageKey);
    std::size_t at = 0;
    for (int i = 0; i < dc::kImageFileCount; ++i) {
        std::size_t share = i + 1 == dc::kImageFileCount ? std::string::npos : d.sizes[static_cast<std::size_t>(i)];
        std::string bytes = at < d.image.size() ? d.image.substr(at, share) : std::string();
        at += bytes.size();
        if (i == 0) bytes.insert(0, d.grammarHeader);
        if (i == 3) bytes += d.tblTail;
        fuzz::WriteWholeFile(folder.file(dc::kImageFiles[i]), bytes);
    }
    for (auto& [name, bytes] : d.tables) {
        Xor(bytes, dc::kTableKey);
        fuzz::WriteWholeFile(folder.file(name), bytes);
    }
    fuzz::WriteWholeFile(folder.file(dc::kGeneralTbl), d.generalTbl);

    TD_HANDLE handle = 0;
    if (TD_Init(&handle) != TD_OK) return 0;
    const std::string path = folder.file("sorn.dic");
    if (TD_Open(handle, path.c_str(), "", 0) == TD_OK) {
        for (const char* text : {"The boy went to the school on Sunday.", "He can not give up 12 books, can he?",
                                 "Dogs' books: read them."}) {
            std::string paragraph = text;
            std::vector<char> out(2048, '\0');
            char* output = out.data();
            unsigned short count = 0;
            TD_Para(handle, paragraph.data(), &output, static_cast<int32_t>(out.size()), &count,
                    TD_PARA_FIRST | TD_PARA_ALTERNATIVES, "0");
        }
        for (const char* word : {"went", "give up", "book", "the", "zz"}) {
            char result[64];
            TD_One(handle, word, result, sizeof result, 0, nullptr, nullptr);
        }
        std::vector<char> info(4096, '\0');
        char* output = info.data();
        char empty[] = "";
        unsigned short count = 0;
        TD_Para(handle, empty, &output, static_cast<int32_t>(info.size()), &count, TD_PARA_INFO, nullptr);
    }
    TD_DeInit(handle);
    return 0;
}

// The preference files through TD_Para: each call reads them as they stand
// when it starts, so a file the alternatives window writes between two calls
// is taken by the second, and one it removes is no longer read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sornvamber.h"
#include "tests/support/data_folder.h"

namespace {

const std::string kBook = "\xDF\xCA\xC7\xC8";   // كتاب, the first sense of "book"
const std::string kNotebook = "\xCF\xDD\xCA\xD1";  // دفتر, its second
const std::string kRecord = "\xD3\xCC\xE1";      // سجل, its third

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(PreferenceFiles, EachCallReadsThemAsTheyStandThen) {
    const enginetest::DataFolder folder("alternatives");
    TD_HANDLE handle = 0;
    ASSERT_EQ(TD_Init(&handle), TD_OK);
    ASSERT_EQ(TD_Open(handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    auto translate = [&](int32_t flags) {
        char paragraph[] = "the book.";
        std::vector<char> buffer(4096 + 16, '\0');
        char* out = buffer.data();
        uint16_t count = 0;
        EXPECT_EQ(TD_Para(handle, paragraph, &out, 4096, &count, TD_PARA_FIRST | flags, "0"), TD_OK);
        return std::string(buffer.data());
    };

    struct Step {
        const char* what;
        const char* tpref;  // written before the call; null removes it
        const char* ppref;
        int32_t flags;
        const std::string& sense;
    };
    const Step steps[] = {
        {"no preference files", nullptr, nullptr, 0, kBook},
        {"tpref.tlb written", "[WORDS]\r\n1book=2\r\n", nullptr, 0, kNotebook},
        {"tpref.tlb changed", "[WORDS]\r\n1book=3\r\n", nullptr, 0, kRecord},
        {"tpref.tlb removed", nullptr, "[WORDS]\r\n1book=2\r\n", 0, kBook},
        {"ppref.tlb with its option", nullptr, "[WORDS]\r\n1book=2\r\n", TD_PARA_PPREF, kNotebook},
        {"tpref.tlb before ppref.tlb", "[WORDS]\r\n1book=3\r\n", "[WORDS]\r\n1book=2\r\n", TD_PARA_PPREF, kRecord},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.tpref != nullptr) folder.Write("tpref.tlb", Bytes(s.tpref)); else folder.Remove("tpref.tlb");
        if (s.ppref != nullptr) folder.Write("ppref.tlb", Bytes(s.ppref)); else folder.Remove("ppref.tlb");
        const std::string arabic = translate(s.flags);
        EXPECT_NE(arabic.find(s.sense), std::string::npos) << arabic;
        for (const std::string* other : {&kBook, &kNotebook, &kRecord})
            if (other != &s.sense) {
                EXPECT_EQ(arabic.find(*other), std::string::npos) << arabic;
            }
    }
    TD_DeInit(handle);
}

}  // namespace

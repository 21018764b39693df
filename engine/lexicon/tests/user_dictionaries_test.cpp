// The user word list and the specialised dictionary: loading through the
// exports, the rebuilt codes, the lookup, and words of either source
// translated by TD_Para.
#include "lexicon/user_dictionaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "common/data_constants.h"
#include "common/scramble.h"
#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "sornvamber.h"
#include "tests/support/data_folder.h"

namespace engine {
namespace {

using enginetest::DataFolder;

// One user entry: headword, translation, then the code text (six category
// characters, the feature digits and a final character).
struct UserEntry {
    std::string headword, translation, code;
};

// The bytes of a user word list file, scrambled as the engine reads it.
std::vector<std::uint8_t> UserFile(const std::vector<UserEntry>& entries, bool endMark = true) {
    std::string text;
    for (const UserEntry& e : entries) text += e.headword + '\x80' + e.translation + '\x80' + e.code + '\x80';
    if (endMark) text += '\x1A';
    EXPECT_TRUE(CyclicAddScramble(text.data(), text.size()));
    return {text.begin(), text.end()};
}

class UserDictionaries : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle_), TD_OK);
        ASSERT_EQ(TD_Open(handle_, main_.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle_); }

    // The instance's context for one look inside; unlocked again at once
    // (the block does not move while the test holds the handle).
    EngineContext& Context(TD_HANDLE h = 0) {
        EngineContext* c = LockInstance(h ? h : handle_);
        EXPECT_NE(c, nullptr);
        UnlockInstance(h ? h : handle_);
        return *c;
    }

    int LoadUser(const std::vector<std::uint8_t>& bytes) {
        main_.Write("user.dic", bytes);
        return TD_Open_User(handle_, main_.file("user.dic").c_str(), 7);
    }

    std::string Translate(const std::string& text, TD_HANDLE h = 0) {
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        std::vector<char> buffer(4096, '\0');
        char* out = buffer.data();
        uint16_t count = 0;
        EXPECT_EQ(TD_Para(h ? h : handle_, paragraph.data(), &out, 4096, &count, TD_PARA_FIRST, "0"), TD_OK);
        return buffer.data();
    }

    DataFolder main_{"user"};
    TD_HANDLE handle_ = 0;
};

const std::string kQ = "\xDE";  // ق

TEST_F(UserDictionaries, TheShortestFileLoads) {
    // 14 bytes are too few; 15 hold one entry.
    EXPECT_EQ(LoadUser(UserFile({{"ab", kQ, "1100102x"}}, false)), TD_ERR_HANDLE);
    EXPECT_EQ(Context().userLoaded, 0);
    ASSERT_EQ(LoadUser(UserFile({{"abc", kQ, "1100102x"}}, false)), TD_OK);
    const char* entry = nullptr;
    int possessive = 0;
    char buffer[8];
    EXPECT_EQ(UserListLookup(Context(), "abc", buffer, &possessive, &entry), 3);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry, "abc");
    EXPECT_STREQ(entry + 4, kQ.c_str());
}

TEST_F(UserDictionaries, LoadErrors) {
    EXPECT_EQ(TD_Open_User(handle_, "", 0), TD_ERR_PATH);
    EXPECT_EQ(TD_Open_User(handle_, main_.file("missing.dic").c_str(), 0), TD_ERR_PATH);
    EXPECT_EQ(TD_Open_User(handle_, std::string(TD_MAX_PATH + 1, 'a').c_str(), 0), TD_ERR_PATH);
    EXPECT_EQ(TD_Open_User(handle_ + 1000, main_.file("user.dic").c_str(), 0), TD_ERR_HANDLE);
    // A failed load leaves no list, not the one loaded before.
    ASSERT_EQ(LoadUser(UserFile({{"zork", kQ, "11001021000000000000x"}})), TD_OK);
    EXPECT_EQ(TD_Open_User(handle_, main_.file("missing.dic").c_str(), 0), TD_ERR_PATH);
    EXPECT_EQ(Context().userLoaded, 0);
}

// A user code refers to the pool string its feature text begins, or to the
// text added at the pool's end, with the width its offset needs.
TEST_F(UserDictionaries, CodesReferToPoolStrings) {
    EngineContext& c = Context();
    const auto reference = [&](const char* code, int* width) {
        *width = static_cast<unsigned char>(code[6]);
        const auto* b = reinterpret_cast<const unsigned char*>(code + 7);
        return *width == 1 ? b[0] : *width == 2 ? b[0] + 256 * b[1] : 256 * b[0];
    };
    const auto codeOf = [&](const char* word) {
        const char* entry = nullptr;
        int possessive = 0;
        char buffer[8];
        EXPECT_GT(UserListLookup(c, word, buffer, &possessive, &entry), 0) << word;
        return entry ? entry + std::strlen(entry) + 1 + std::strlen(entry + std::strlen(entry) + 1) + 1 : "";
    };
    // The pool's end, where new feature strings go.
    const char* p = c.textPool + 1;
    while (*p) p += std::strlen(p) + 1;
    const int end = static_cast<int>(p - c.textPool);

    ASSERT_EQ(LoadUser(UserFile({{"aaa", kQ, "1100102111000000000x"}, {"bbb", kQ, "11001029876x"}})), TD_OK);
    int width = 0;
    const int shared = reference(codeOf("aaa"), &width);
    EXPECT_STREQ(c.textPool + shared, "2111000000000");
    EXPECT_EQ(std::string(codeOf("aaa"), 6), "110010");
    const int added = reference(codeOf("bbb"), &width);
    EXPECT_EQ(added, end);
    EXPECT_STREQ(c.textPool + added, "29876");

    // A pool whose end lies at 0x0300: the reference is its high byte alone.
    std::memset(c.textPool + end, 'x', static_cast<std::size_t>(0x2FF - end));
    c.textPool[0x2FF] = '\0';
    c.textPool[0x300] = '\0';
    ASSERT_EQ(LoadUser(UserFile({{"ccc", kQ, "110010255x"}})), TD_OK);
    const char* code = codeOf("ccc");
    EXPECT_EQ(reference(code, &width), 0x300);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(static_cast<unsigned char>(code[7]), 0x03);
}

TEST_F(UserDictionaries, AFeatureStringTheTablesCannotHoldLoadsNothing) {
    EngineContext& c = Context();
    const std::string pool(c.textPool, static_cast<std::size_t>(c.textPoolSize));
    const std::string huge = "2" + std::string(data::kPoolBlockSpare + 10, '1') + "x";
    EXPECT_EQ(LoadUser(UserFile({{"aaa", kQ, "1100102x"}, {"bbb", kQ, "110010" + huge}})), TD_ERR_MEMORY);
    EXPECT_EQ(c.userLoaded, 0);
    EXPECT_EQ(std::string(c.textPool, pool.size()), pool);
}

TEST_F(UserDictionaries, AVerbGainsItsRecordCode) {
    EngineContext& c = Context();
    // The fixture's verb-pattern table: "قر" takes record code "07".
    ASSERT_EQ(LoadUser(UserFile({{"aaa", "\xDE\xD1\xC3", "2000102x"}, {"bbb", "\xDF\xCA\xC8", "2000102x"}})),
              TD_OK);
    const char* entry = nullptr;
    int possessive = 0;
    char buffer[8];
    ASSERT_EQ(UserListLookup(c, "aaa", buffer, &possessive, &entry), 3);
    EXPECT_STREQ(entry + 4, "\xDE\xD1\xC3" "07");
    ASSERT_EQ(UserListLookup(c, "bbb", buffer, &possessive, &entry), 3);
    EXPECT_STREQ(entry + 4, "\xDF\xCA\xC8" "00");
}

TEST_F(UserDictionaries, TheLookupTakesTheLongestHeadwordAtAWordEnd) {
    ASSERT_EQ(LoadUser(UserFile({{"john", kQ, "A20010210x"},
                                 {"new", kQ, "3000102x"},
                                 {"new york", kQ, "1200102x"},
                                 {"zebra", kQ, "1100102x"}})),
              TD_OK);
    struct Case {
        const char* text;
        int length;
        int possessive;
        const char* headword;
    };
    const Case cases[] = {
        {"new york city", 8, 0, "new york"}, {"new yorker", 3, 0, "new"}, {"john's car", 4, 2, "john"},
        {"john' car", 4, 1, "john"},         {"New York.", 8, 0, "new york"}, {"newt", 0, 0, nullptr},
        {"apple", 0, 0, nullptr},
    };
    for (const Case& k : cases) {
        const char* entry = nullptr;
        int possessive = -1;
        char buffer[8];
        EXPECT_EQ(UserListLookup(Context(), k.text, buffer, &possessive, &entry), k.length) << k.text;
        EXPECT_EQ(possessive, k.possessive) << k.text;
        if (k.headword) {
            EXPECT_STREQ(entry, k.headword) << k.text;
        }
    }
}

TEST_F(UserDictionaries, AWordOnlyInTheUserListIsTranslated) {
    ASSERT_EQ(LoadUser(UserFile({{"zork", "\xD2\xE6\xD1\xDF", "11001021110000000000x"}})), TD_OK);
    EXPECT_NE(Translate("zork").find("\xD2\xE6\xD1\xDF"), std::string::npos);
    // A joined instance has no user list of its own.
    TD_HANDLE joined = 0;
    ASSERT_EQ(TD_Init(&joined), TD_OK);
    ASSERT_EQ(TD_MapUser(handle_, joined), TD_OK);
    EXPECT_EQ(Translate("zork", joined).find("\xD2\xE6\xD1\xDF"), std::string::npos);
    EXPECT_EQ(Context(joined).userLoaded, 0);
    EXPECT_EQ(Context(joined).profLoaded, 0);
    EXPECT_EQ(TD_DeInitUser(joined), TD_OK);

    EXPECT_EQ(TD_UnLoad_Dic(handle_, 3), TD_OK);
    EXPECT_EQ(Context().userLoaded, 1);
    EXPECT_EQ(TD_UnLoad_Dic(handle_, 1), TD_OK);
    EXPECT_EQ(Context().userLoaded, 0);
    EXPECT_EQ(Translate("zork").find("\xD2\xE6\xD1\xDF"), std::string::npos);
    EXPECT_EQ(TD_UnLoad_Dic(handle_ + 1000, 1), TD_ERR_HANDLE);
}

// The meanings of a word the morphology rewrites to a word the user list
// knows: the main dictionary lacks the rewritten form, so nothing is listed.
TEST_F(UserDictionaries, AMeaningsSearchThroughAFormOnlyTheUserListHoldsGivesZero) {
    ASSERT_EQ(LoadUser(UserFile({{"color", "\xE1\xE6\xE4", "11001021110000000000x"}})), TD_OK);
    std::vector<char> buffer(5120, '\x7F');
    EXPECT_EQ(TD_Get_Arabic_Repeat_Words(handle_, "colour", 1, buffer.data(), '1', 5120), 0);
    EXPECT_EQ(buffer[0], '\x7F');
}

class SpecialisedDictionary : public UserDictionaries {
  protected:
    // The dictionary part of the "special" test dictionary saved as a specialised file.
    void SetUp() override {
        UserDictionaries::SetUp();
        TD_HANDLE other = 0;
        ASSERT_EQ(TD_Init(&other), TD_OK);
        ASSERT_EQ(TD_Open(other, special_.dictionaryPath().c_str(), "", 0), TD_OK);
        const EngineContext& o = Context(other);
        ASSERT_GT(o.imageSize, data::kEntryAreaAOffset);
        const std::size_t area = static_cast<std::size_t>(o.imageSize - data::kEntryAreaAOffset);
        std::vector<std::uint8_t> file(data::kGrammarFileSkip + area, 0);
        std::memcpy(file.data() + data::kGrammarFileSkip, o.image + data::kEntryAreaAOffset, area);
        main_.Write("special.prf", file);
        TD_DeInit(other);
    }
    std::string Path() const { return main_.file("special.prf"); }

    DataFolder special_{"special"};
};

const std::string kEnzyme = "\xC5\xE4\xD2\xED\xE3";  // إنزيم

TEST_F(SpecialisedDictionary, AWordOnlyThereIsTranslatedWithItsSenses) {
    EXPECT_EQ(Translate("enzyme").find(kEnzyme), std::string::npos);
    ASSERT_EQ(TD_Open_Prof(handle_, Path().c_str()), TD_OK);
    EXPECT_NE(Translate("enzyme").find(kEnzyme), std::string::npos);
    // Its second sense comes from there too.
    std::vector<char> paragraph = {'e', 'n', 'z', 'y', 'm', 'e', '\0'};
    std::vector<char> buffer(4096, '\0');
    char* out = buffer.data();
    uint16_t count = 0;
    ASSERT_EQ(TD_Para(handle_, paragraph.data(), &out, 4096, &count, TD_PARA_FIRST | TD_PARA_ALTERNATIVES, "0"),
              TD_OK);
    EXPECT_NE(std::string(buffer.data()).find("\xCE\xE3\xED\xD1"), std::string::npos) << buffer.data();
    // The main dictionary's words are still found.
    EXPECT_NE(Translate("book").find("\xDF\xCA\xC7\xC8"), std::string::npos);
}

// The word walk keeps what it found for the words it was asked; a dictionary
// opened anew in the same instance is walked for its own entries, wherever
// its data lies.
TEST_F(SpecialisedDictionary, WordsAreLookedUpAgainInADictionaryOpenedAnew) {
    const std::string book = "\xDF\xCA\xC7\xC8";  // كتاب
    for (int round = 0; round < 3; ++round) {
        std::string arabic = Translate("The book and the enzyme.");
        EXPECT_NE(arabic.find(book), std::string::npos) << round << ": " << arabic;
        EXPECT_EQ(arabic.find(kEnzyme), std::string::npos) << round << ": " << arabic;
        ASSERT_EQ(TD_Open(handle_, special_.dictionaryPath().c_str(), "", 0), TD_OK);
        arabic = Translate("The book and the enzyme.");
        EXPECT_EQ(arabic.find(book), std::string::npos) << round << ": " << arabic;
        EXPECT_NE(arabic.find(kEnzyme), std::string::npos) << round << ": " << arabic;
        ASSERT_EQ(TD_Open(handle_, main_.dictionaryPath().c_str(), "", 0), TD_OK);
    }
}

TEST_F(SpecialisedDictionary, TheSamePathAgainReadsNothing) {
    ASSERT_EQ(TD_Open_Prof(handle_, Path().c_str()), TD_OK);
    main_.Remove("special.prf");
    std::string upper = Path();
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
    EXPECT_EQ(TD_Open_Prof(handle_, upper.c_str()), TD_OK);
    EXPECT_EQ(Context().profLoaded, 1);
    // The main dictionary's own path loads nothing.
    TD_UnLoad_Dic(handle_, 2);
    EXPECT_EQ(TD_Open_Prof(handle_, main_.dictionaryPath().c_str()), TD_OK);
    EXPECT_EQ(Context().profLoaded, 0);
}

TEST_F(SpecialisedDictionary, AFailedLoadLeavesNoneLoaded) {
    EXPECT_EQ(TD_Open_Prof(handle_, ""), TD_ERR_PATH);
    ASSERT_EQ(TD_Open_Prof(handle_, Path().c_str()), TD_OK);
    EXPECT_EQ(TD_Open_Prof(handle_, main_.file("missing.prf").c_str()), TD_ERR_PATH);
    EXPECT_EQ(Context().profLoaded, 0);
    EXPECT_EQ(Translate("enzyme").find(kEnzyme), std::string::npos);
    // Offsets outside the file: the entry area's size, then the table base.
    std::vector<std::uint8_t> file = main_.Read("special.prf");
    for (int field : {0, 1}) {
        std::vector<std::uint8_t> damaged = file;
        const std::size_t at = field == 0 ? data::kGrammarFileSkip
                                          : data::kGrammarFileSkip + 72 +
                                                (damaged[data::kGrammarFileSkip] | damaged[data::kGrammarFileSkip + 1] << 8 |
                                                 damaged[data::kGrammarFileSkip + 2] << 16) +
                                                data::kIndexTableBase;
        damaged[at + 2] = 0x7F;
        main_.Write("damaged.prf", damaged);
        EXPECT_EQ(TD_Open_Prof(handle_, main_.file("damaged.prf").c_str()), TD_ERR_PATH) << field;
        EXPECT_EQ(Context().profLoaded, 0);
    }
    EXPECT_EQ(TD_UnLoad_Dic(handle_, 2), TD_OK);
}

}  // namespace
}  // namespace engine

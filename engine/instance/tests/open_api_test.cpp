// Loading a compiled dictionary folder through the exported interface, with
// missing and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "sornvamber.h"
#include "tests/support/data_folder.h"

using enginetest::DataFolder;

namespace {

class Instance {
public:
    Instance() { EXPECT_EQ(TD_Init(&handle), TD_OK); }
    ~Instance() { EXPECT_EQ(TD_DeInit(handle), TD_OK); }
    TD_HANDLE handle = 0;
};

// Opens the folder and, when it loads, uses it: a lookup, a paragraph and the
// information text, so that damage the loader lets through is also read.
int OpenCopy(const DataFolder& folder) {
    Instance instance;
    const int result = TD_Open(instance.handle, folder.dictionaryPath().c_str(), "", 0);
    if (result != TD_OK) return result;
    char word[100];
    const int one = TD_One(instance.handle, "book", word, sizeof word, 0, nullptr, nullptr);
    EXPECT_TRUE(one == TD_OK || one == TD_NOT_FOUND || one == TD_ERR_BUFFER) << one;
    char text[2000];
    char* out = text;
    uint16_t count = 0;
    char paragraph[] = "The boy reads a book. Is it good? It costs 5 dollars, yes.";
    const int para = TD_Para(instance.handle, paragraph, &out, sizeof text, &count, TD_PARA_FIRST, nullptr);
    EXPECT_TRUE(para == TD_OK || para == TD_ERR_BUFFER || para == TD_ERR_NO_DICTIONARY) << para;
    char empty[] = "";
    EXPECT_EQ(TD_Para(instance.handle, empty, &out, sizeof text, &count, TD_PARA_INFO, nullptr), TD_OK);
    EXPECT_LT(std::strlen(text), sizeof text);
    return result;
}

// A vynTbl.img longer than the part taken, or a damaged information record,
// leaves out only the information text.
TEST(OpenApi, DamagedInformationRecord) {
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        const char* file;
        void (*damage)(Bytes&);
    } cases[] = {
        {"vynTbl.img", [](Bytes& b) { b.resize(4000, 0x5A); }},
        {"vynConv.img", [](Bytes& b) { b[b.size() - 1] ^= 0x7F; }},  // m
        {"vynConv.img", [](Bytes& b) { b[b.size() - 2] ^= 0x10; }},
        {"vynConv.img", [](Bytes& b) { b[b.size() - 5] ^= 0x7F; }},  // n
    };
    for (const auto& c : cases) {
        DataFolder folder("sentences");
        Bytes bytes = folder.Read(c.file);
        if (std::string(c.file) == "vynTbl.img") {
            ASSERT_EQ(bytes.size(), 3549u);
        }
        c.damage(bytes);
        folder.Write(c.file, bytes);
        Instance instance;
        ASSERT_EQ(TD_Open(instance.handle, folder.dictionaryPath().c_str(), "", 0), TD_OK) << c.file;
        char text[200];
        char* out = text;
        uint16_t count = 0;
        char empty[] = "";
        ASSERT_EQ(TD_Para(instance.handle, empty, &out, sizeof text, &count, TD_PARA_INFO, nullptr), TD_OK);
        EXPECT_STREQ(text, "") << c.file;
        char word[100];
        EXPECT_EQ(TD_One(instance.handle, "book", word, sizeof word, 0, nullptr, nullptr), TD_OK) << c.file;
        EXPECT_STREQ(word, "\xDF\xCA\xC7\xC8") << c.file;
        char paragraph[] = "The boy reads a book.";
        ASSERT_EQ(TD_Para(instance.handle, paragraph, &out, sizeof text, &count, 0, nullptr), TD_OK) << c.file;
        EXPECT_NE(std::string(text).find("\xDF\xCA\xC7\xC8"), std::string::npos) << c.file << ": " << text;
    }
}

TEST(OpenApi, LoadsACompiledFolder) {
    DataFolder folder("basic");
    Instance instance;
    EXPECT_EQ(TD_Open(instance.handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    // Backslashes separate folders as well.
    std::string windowsPath = folder.dictionaryPath();
    windowsPath[windowsPath.rfind('/')] = '\\';
    EXPECT_EQ(TD_Open(instance.handle, windowsPath.c_str(), "", 0), TD_OK);
}

// The information text comes back through TD_Para's information call, cut to the room given.
TEST(OpenApi, InformationText) {
    DataFolder folder("basic");
    Instance instance;
    char paragraph[] = "";
    char text[100];
    char* out = text;
    uint16_t count = 0;
    EXPECT_EQ(TD_Para(instance.handle, paragraph, &out, sizeof text, &count, TD_PARA_INFO, nullptr),
              TD_ERR_NO_DICTIONARY);
    ASSERT_EQ(TD_Open(instance.handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    ASSERT_EQ(TD_Para(instance.handle, paragraph, &out, sizeof text, &count, TD_PARA_INFO, nullptr), TD_OK);
    EXPECT_STREQ(text, "Vamber test dictionary\r\n\xDE\xC7\xE3\xE6\xD3 \xC7\xE1\xC7\xCE\xCA\xC8\xC7\xD1");
    std::memset(text, 'x', sizeof text);
    ASSERT_EQ(TD_Para(instance.handle, paragraph, &out, 7, &count, TD_PARA_INFO, nullptr), TD_OK);
    EXPECT_STREQ(text, "Vamber");
    EXPECT_EQ(text[7], 'x');
}

TEST(OpenApi, MissingFiles) {
    const struct {
        const char* file;
        int result;
    } cases[] = {
        {"general.tbl", TD_ERR_TABLES}, {"mit.tbl", TD_ERR_TABLES},   {"general.dat", TD_OK},
        {"wit.tbl", TD_OK},             {"bit.tbl", TD_OK},           {"hit.tbl", TD_OK},
        {"vynGrammer.img", -17},        {"vynIdx.img", -18},          {"vynData.img", -19},
        {"vynTbl.img", -20},            {"vynConv.img", -21},
    };
    for (const auto& c : cases) {
        DataFolder folder("basic");
        folder.Remove(c.file);
        EXPECT_EQ(OpenCopy(folder), c.result) << "without " << c.file;
    }
    EXPECT_EQ(TD_ERR_IMAGE_FILE(4), -21);
}

TEST(OpenApi, PathsThatNameNoFolder) {
    Instance instance;
    EXPECT_EQ(TD_Open(instance.handle, "sorn.dic", "", 0), TD_ERR_TABLES);
    EXPECT_EQ(TD_Open(instance.handle, "", "", 0), TD_ERR_TABLES);
    EXPECT_EQ(TD_Open(instance.handle, nullptr, "", 0), TD_ERR_TABLES);
    // Longer than the instance keeps: refused before anything is read.
    EXPECT_EQ(TD_Open(instance.handle, ("/" + std::string(TD_MAX_PATH, 'x')).c_str(), "", 0), TD_ERR_PATH);
    EXPECT_EQ(TD_Open(instance.handle, ("/" + std::string(TD_MAX_PATH - 1, 'x')).c_str(), "", 0), TD_ERR_TABLES);
}

// A dictionary under a deep folder opens, and its information text is read.
TEST(OpenApi, LongPath) {
    EXPECT_GE(TD_MAX_PATH, 4095);
    DataFolder folder("basic");
    std::string deep = folder.folder();
    while (deep.size() < 290) deep += std::string(40, 'd') + "/";
    std::filesystem::create_directories(deep);
    for (const auto& file : std::filesystem::directory_iterator(folder.folder()))
        if (file.is_regular_file()) std::filesystem::copy_file(file.path(), deep + file.path().filename().string());
    const std::string path = deep + "sorn.dic";
    ASSERT_GE(path.size(), 300u);
    Instance instance;
    ASSERT_EQ(TD_Open(instance.handle, path.c_str(), "", 0), TD_OK);
    char paragraph[] = "";
    char text[100];
    char* out = text;
    uint16_t count = 0;
    ASSERT_EQ(TD_Para(instance.handle, paragraph, &out, sizeof text, &count, TD_PARA_INFO, nullptr), TD_OK);
    EXPECT_EQ(std::string(text, 6), "Vamber");
}

// A joined instance reads its main instance's current data: after a reopen the
// new dictionary, after a failed one none.
TEST(OpenApi, JoinedInstanceFollowsTheMainOne) {
    DataFolder basic("basic");
    DataFolder sentences("sentences");
    DataFolder broken("sentences");
    broken.Remove("vynData.img");
    Instance main;
    TD_HANDLE joined = 0;
    ASSERT_EQ(TD_Init(&joined), TD_OK);
    ASSERT_EQ(TD_Open(main.handle, basic.dictionaryPath().c_str(), "", 0), TD_OK);
    ASSERT_EQ(TD_MapUser(main.handle, joined), TD_OK);

    char text[200];
    char* out = text;
    uint16_t count = 0;
    const auto info = [&](TD_HANDLE h) {
        char empty[] = "";
        text[0] = '\0';
        return TD_Para(h, empty, &out, sizeof text, &count, TD_PARA_INFO, nullptr);
    };
    const auto translate = [&](TD_HANDLE h) {
        char paragraph[] = "The boy reads a book.";
        text[0] = '\0';
        return TD_Para(h, paragraph, &out, sizeof text, &count, 0, nullptr);
    };
    ASSERT_EQ(info(joined), TD_OK);
    EXPECT_EQ(std::string(text, 6), "Vamber");

    ASSERT_EQ(TD_Open(main.handle, sentences.dictionaryPath().c_str(), "", 0), TD_OK);
    ASSERT_EQ(info(joined), TD_OK);
    EXPECT_STREQ(text, "Sentence test dictionary");
    ASSERT_EQ(translate(joined), TD_OK);
    EXPECT_NE(std::string(text).find("\xE6\xE1\xCF"), std::string::npos) << text;  // the new data's "boy"
    char word[50];
    EXPECT_EQ(TD_One(joined, "book", word, sizeof word, 1, nullptr, nullptr), TD_OK);

    EXPECT_EQ(TD_Open(main.handle, broken.dictionaryPath().c_str(), "", 0), -19);
    EXPECT_EQ(info(joined), TD_ERR_NO_DICTIONARY);
    EXPECT_EQ(translate(joined), TD_ERR_NO_DICTIONARY);
    EXPECT_EQ(TD_One(joined, "book", word, sizeof word, 1, nullptr, nullptr), TD_ERR_NO_DICTIONARY);

    // Loaded again, the joined instance has it again.
    ASSERT_EQ(TD_Open(main.handle, sentences.dictionaryPath().c_str(), "", 0), TD_OK);
    EXPECT_EQ(translate(joined), TD_OK);
    EXPECT_EQ(TD_DeInitUser(joined), TD_OK);
}

// Released first, the main instance takes its data with it; the joined one
// answers that there is none and releases nothing of it.
TEST(OpenApi, JoinedInstanceOutlivingItsMain) {
    DataFolder sentences("sentences");
    TD_HANDLE main = 0;
    TD_HANDLE joined = 0;
    TD_HANDLE other = 0;
    ASSERT_EQ(TD_Init(&main), TD_OK);
    ASSERT_EQ(TD_Init(&joined), TD_OK);
    ASSERT_EQ(TD_Init(&other), TD_OK);
    ASSERT_EQ(TD_Open(main, sentences.dictionaryPath().c_str(), "", 0), TD_OK);
    ASSERT_EQ(TD_MapUser(main, joined), TD_OK);
    ASSERT_EQ(TD_MapUser(joined, other), TD_OK);  // joined to the main instance behind it
    ASSERT_EQ(TD_DeInit(other), TD_OK);           // frees nothing that is the main instance's
    char word[50];
    EXPECT_EQ(TD_One(joined, "book", word, sizeof word, 1, nullptr, nullptr), TD_OK);
    ASSERT_EQ(TD_DeInit(main), TD_OK);
    EXPECT_EQ(TD_One(joined, "book", word, sizeof word, 1, nullptr, nullptr), TD_ERR_NO_DICTIONARY);
    // A dictionary of its own makes it a main instance.
    ASSERT_EQ(TD_Open(joined, sentences.dictionaryPath().c_str(), "", 0), TD_OK);
    EXPECT_EQ(TD_One(joined, "book", word, sizeof word, 1, nullptr, nullptr), TD_OK);
    EXPECT_EQ(TD_DeInit(joined), TD_OK);
}

TEST(OpenApi, BadHandles) {
    TD_HANDLE block = 0;
    enginetest::TempFile file("a=b\n");
    ASSERT_EQ(TD_Load_File(file.path().c_str(), &block), TD_OK);
    for (TD_HANDLE h : {TD_HANDLE{0}, TD_HANDLE{0x7FFFFFF0}, block}) {
        EXPECT_EQ(TD_Open(h, "/tmp/x", "", 0), TD_ERR_HANDLE);
        EXPECT_EQ(TD_DeInit(h), TD_ERR_HANDLE);
        EXPECT_EQ(TD_DeInitUser(h), TD_ERR_HANDLE);
    }
    Instance instance;
    EXPECT_EQ(TD_FreeBlock(instance.handle), TD_ERR_HANDLE);  // an instance is released by TD_DeInit
    EXPECT_EQ(TD_MapUser(instance.handle, block), TD_ERR_HANDLE);
    EXPECT_EQ(TD_MapUser(block, instance.handle), TD_ERR_HANDLE);
    EXPECT_EQ(TD_FreeBlock(block), TD_OK);
    EXPECT_EQ(TD_FreeBlock(block), TD_ERR_HANDLE);
    // A released instance is gone.
    TD_HANDLE gone = 0;
    ASSERT_EQ(TD_Init(&gone), TD_OK);
    ASSERT_EQ(TD_DeInit(gone), TD_OK);
    EXPECT_EQ(TD_DeInit(gone), TD_ERR_HANDLE);
}

// Reopening, and failing half-way, must neither leak (the leak checker runs at
// exit) nor lose the instance.
TEST(OpenApi, ReopenAndFailHalfWay) {
    DataFolder good("basic");
    DataFolder noMit("basic");
    noMit.Remove("mit.tbl");
    DataFolder noImage("basic");
    noImage.Remove("vynData.img");
    Instance instance;
    EXPECT_EQ(TD_Open(instance.handle, good.dictionaryPath().c_str(), "", 0), TD_OK);
    EXPECT_EQ(TD_Open(instance.handle, good.dictionaryPath().c_str(), "", 0), TD_OK);
    EXPECT_EQ(TD_Open(instance.handle, noMit.dictionaryPath().c_str(), "", 0), TD_ERR_TABLES);
    EXPECT_EQ(TD_Open(instance.handle, noImage.dictionaryPath().c_str(), "", 0), -19);
    EXPECT_EQ(TD_Open(instance.handle, good.dictionaryPath().c_str(), "", 0), TD_OK);
}

// Damage of every kind gives a result code, or loads with the damage left out,
// and never a memory error.
TEST(OpenApi, DamagedImagesAndTables) {
    const auto isAllowed = [](int r) {
        return r == TD_OK || r == TD_ERR_NO_DICTIONARY || r == TD_ERR_TABLES || (r <= -17 && r >= -21);
    };
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        const char* file;
        int expected;  // 1 = any allowed result
        void (*damage)(Bytes&);
    } cases[] = {
        {"vynGrammer.img", TD_ERR_NO_DICTIONARY, [](Bytes& b) { b.resize(0x3FFF); }},
        {"vynGrammer.img", TD_ERR_NO_DICTIONARY, [](Bytes& b) { b.resize(0x4000); }},
        {"vynTbl.img", TD_OK, [](Bytes& b) { b.resize(4000, 0); }},
        {"vynTbl.img", 1, [](Bytes& b) { b.resize(100); }},
        {"vynConv.img", 1, [](Bytes& b) { b.clear(); }},
        // The int A, right after the grammar file's part: an index past the end.
        {"vynIdx.img", TD_ERR_NO_DICTIONARY, [](Bytes& b) { b[2] ^= 0x40; }},
        {"vynIdx.img", TD_ERR_NO_DICTIONARY, [](Bytes& b) { b[3] ^= 0x80; }},
        // The trailing record's m and the information record's n: only the information text is lost.
        {"vynConv.img", TD_OK, [](Bytes& b) { b[b.size() - 1] ^= 0x7F; }},
        {"vynConv.img", TD_OK, [](Bytes& b) { b[b.size() - 2] ^= 0x10; }},
        {"vynConv.img", TD_OK, [](Bytes& b) { b[b.size() - 5] ^= 0x7F; }},
        {"general.tbl", TD_ERR_TABLES, [](Bytes& b) { b.resize(5); }},
        {"general.tbl", TD_OK, [](Bytes& b) { b.resize(6); }},
        {"general.dat", TD_OK, [](Bytes& b) { b.resize(b.size() / 2); }},
        {"general.dat", TD_OK, [](Bytes& b) { b[0] ^= 0x55; b[3] ^= 0x55; }},
        {"general.dat", TD_OK, [](Bytes& b) { b.resize(2); }},
        {"mit.tbl", TD_OK, [](Bytes& b) { b.resize(7); }},
        {"wit.tbl", TD_OK, [](Bytes& b) { b.assign(3, 'x'); }},
    };
    for (const auto& c : cases) {
        DataFolder folder("basic");
        Bytes bytes = folder.Read(c.file);
        c.damage(bytes);
        folder.Write(c.file, bytes);
        const int result = OpenCopy(folder);
        if (c.expected == 1)
            EXPECT_TRUE(isAllowed(result)) << c.file << " gave " << result;
        else
            EXPECT_EQ(result, c.expected) << c.file;
    }
    // Random bytes in place of each file, at its own size and shorter.
    std::mt19937 random(20261216);
    for (const char* file : {"vynGrammer.img", "vynIdx.img", "vynData.img", "vynTbl.img", "vynConv.img",
                             "general.tbl", "general.dat", "mit.tbl", "hit.tbl"}) {
        for (int round = 0; round < 6; ++round) {
            DataFolder folder(round < 3 ? "basic" : "sentences");
            Bytes bytes = folder.Read(file);
            if (round % 3 == 2) bytes.resize(bytes.size() / 3);
            for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
            folder.Write(file, bytes);
            const int result = OpenCopy(folder);
            EXPECT_TRUE(isAllowed(result)) << file << " gave " << result;
        }
    }
    // A few flipped bytes anywhere in the image files of a dictionary with entries.
    for (const char* file : {"vynIdx.img", "vynData.img", "vynTbl.img", "vynConv.img"}) {
        for (int round = 0; round < 8; ++round) {
            DataFolder folder("sentences");
            Bytes bytes = folder.Read(file);
            if (bytes.empty()) continue;
            for (int flip = 0; flip < 1 + round * 4; ++flip)
                bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
            folder.Write(file, bytes);
            const int result = OpenCopy(folder);
            EXPECT_TRUE(isAllowed(result)) << file << " gave " << result;
        }
    }
}

}  // namespace

// Loading a compiled dictionary folder through the exported interface, with
// missing and damaged files.
#include <gtest/gtest.h>

#include <cstring>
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

int OpenCopy(const DataFolder& folder) {
    Instance instance;
    return TD_Open(instance.handle, folder.dictionaryPath().c_str(), "", 0);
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
    EXPECT_EQ(TD_Open(instance.handle, ("/" + std::string(99, 'x')).c_str(), "", 0), TD_ERR_PATH);
    EXPECT_EQ(TD_Open(instance.handle, ("/" + std::string(98, 'x')).c_str(), "", 0), TD_ERR_TABLES);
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
        {"vynTbl.img", TD_ERR_NO_DICTIONARY, [](Bytes& b) { b.resize(4000, 0); }},
        {"vynTbl.img", TD_ERR_NO_DICTIONARY, [](Bytes& b) { b.resize(100); }},
        {"vynConv.img", TD_ERR_NO_DICTIONARY, [](Bytes& b) { b.clear(); }},
        // The int A, right after the grammar file's part: an index past the end.
        {"vynIdx.img", TD_ERR_NO_DICTIONARY, [](Bytes& b) { b[2] ^= 0x40; }},
        {"vynIdx.img", TD_ERR_NO_DICTIONARY, [](Bytes& b) { b[3] ^= 0x80; }},
        // The trailing record's m and the information record's n.
        {"vynConv.img", TD_ERR_NO_DICTIONARY, [](Bytes& b) { b[b.size() - 1] ^= 0x7F; }},
        {"vynConv.img", TD_ERR_NO_DICTIONARY, [](Bytes& b) { b[b.size() - 2] ^= 0x10; }},
        {"vynConv.img", 1, [](Bytes& b) { b[b.size() - 5] ^= 0x7F; }},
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
        for (int round = 0; round < 3; ++round) {
            DataFolder folder("basic");
            Bytes bytes = folder.Read(file);
            if (round == 2) bytes.resize(bytes.size() / 3);
            for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
            folder.Write(file, bytes);
            const int result = OpenCopy(folder);
            EXPECT_TRUE(isAllowed(result)) << file << " gave " << result;
        }
    }
}

}  // namespace

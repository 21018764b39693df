// A compiled dictionary read back through the engine: every headword of the
// source through TD_One with its translation and code, and the codes' feature
// strings, sense lists and grammar records through the decoders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "instance/instance_lock.h"
#include "lexicon/codes.h"
#include "platform/cp1256.h"
#include "sornvamber.h"
#include "tests/support/data_folder.h"

namespace engine {
namespace {

char ClassChar(const std::string& name) {
    static const std::pair<const char*, char> names[] = {
        {"n", '1'},   {"v", '2'},  {"j", '3'},   {"r", '4'},   {"p", '5'},   {"det", '6'},
        {"pro", '7'}, {"c8", '8'}, {"aux", '9'}, {"rel", 'D'}, {"num", 'E'},
    };
    for (const auto& [n, c] : names)
        if (name == n) return c;
    return name.size() == 1 ? name[0] : 0;
}

// The readings of the fixture's [entries], translations in Windows-1256.
struct Reading {
    std::string headword, translation, features;
    char cls = 0, sub = 0;
};

std::vector<Reading> SourceReadings() {
    // The build may name sources by relative paths, so the fixture is found from the source folder.
    std::ifstream in(std::string(ENGINE_SOURCE_DIR) + "/lexicon/tests/fixtures/words.lex");
    std::vector<Reading> readings;
    bool inEntries = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '[') inEntries = line == "[entries]";
        if (!inEntries || line.empty() || line[0] == '[' || line[0] == '#' || line[0] == '+') continue;
        std::vector<std::string> f;
        for (std::size_t at = 0;;) {
            const std::size_t tab = line.find('\t', at);
            f.push_back(line.substr(at, tab == std::string::npos ? tab : tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        Reading r;
        r.headword = f[0];
        r.cls = ClassChar(f[1].substr(0, f[1].find('.')));
        r.sub = f[1].back();
        EXPECT_TRUE(plat::Utf8ToCp1256(f[2], r.translation)) << line;
        r.features = "2100000000000";
        for (std::size_t i = 3; i < f.size(); ++i) {
            if (f[i].rfind("mit=", 0) == 0)
                r.translation += std::string(8 - f[i].size(), '0') + f[i].substr(4);
            if (f[i].rfind("fs=", 0) == 0) r.features = f[i].substr(3);
        }
        readings.push_back(r);
    }
    return readings;
}

class DictionaryRoundTrip : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle), TD_OK);
        ASSERT_EQ(TD_Open(handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle); }

    // The entry TD_One finds for word, with its translation and code; null when none.
    const char* Find(const char* word, const char** code = nullptr) {
        char result[1000] = {};
        const char* entry = nullptr;
        if (TD_One(handle, word, result, sizeof result, 0, &entry, nullptr) != TD_OK) return nullptr;
        if (code != nullptr) {
            const char* translation = entry + std::strlen(entry) + 1;
            *code = translation + std::strlen(translation) + 1;
        }
        return entry;
    }

    enginetest::DataFolder folder{"words"};
    TD_HANDLE handle = 0;
};

TEST_F(DictionaryRoundTrip, EveryHeadwordIsFoundWithItsTranslationAndCode) {
    const std::vector<Reading> readings = SourceReadings();
    ASSERT_GT(readings.size(), 250u);
    InstanceLock lock(handle);
    std::vector<std::string> seen;
    int found = 0;
    for (const Reading& r : readings) {
        // A lookup finds the first reading of its headword.
        if (std::find(seen.begin(), seen.end(), r.headword) != seen.end()) continue;
        seen.push_back(r.headword);
        const char* code = nullptr;
        const char* entry = Find(r.headword.c_str(), &code);
        const unsigned char first = static_cast<unsigned char>(r.headword[0] | 0x20);
        if (first < 'a' || first > 'z') {
            EXPECT_EQ(entry, nullptr) << r.headword;  // a non-letter has no slot
            continue;
        }
        ASSERT_NE(entry, nullptr) << r.headword;
        EXPECT_STREQ(entry, r.headword.c_str());
        EXPECT_EQ(std::string(entry + std::strlen(entry) + 1), r.translation) << r.headword;
        EXPECT_EQ(code[0], r.cls) << r.headword;
        EXPECT_EQ(code[1], r.sub) << r.headword;
        const char* features = nullptr;
        DecodeFeatureRef(*lock.get(), code, &features);
        EXPECT_STREQ(features, r.features.c_str()) << r.headword;
        ++found;
    }
    EXPECT_GT(found, 250);
    EXPECT_EQ(Find("online"), nullptr);  // exact lookups do not drop the hyphen
    EXPECT_EQ(Find("zebra"), nullptr);
    EXPECT_EQ(Find("bil"), nullptr);
}

TEST_F(DictionaryRoundTrip, GrammarRecordsAndSenseListsAreReached) {
    InstanceLock lock(handle);
    const EngineContext& c = *lock.get();
    const auto record = [&](const char* word) {
        const char* code = nullptr;
        EXPECT_NE(Find(word, &code), nullptr) << word;
        const uint8_t* r = code != nullptr ? GrammarRecordOf(code, c) : nullptr;
        return r != nullptr ? std::string(reinterpret_cast<const char*>(r)) : std::string("(none)");
    };
    std::string expected;
    ASSERT_TRUE(plat::Utf8ToCp1256("جدا", expected));
    EXPECT_EQ(record("very"), expected);
    EXPECT_EQ(record("he").substr(0, 5), "02211");  // pronoun: type, entry count, then the entries
    ASSERT_TRUE(plat::Utf8ToCp1256("اثنان,اثنين", expected));
    EXPECT_EQ(record("two"), expected);
    EXPECT_EQ(record("dog"), "(none)");
    // A verb reaches its conjugation table through its mit.tbl record.
    const char* code = nullptr;
    ASSERT_NE(Find("read", &code), nullptr);
    const uint8_t* table = GrammarRecordOf(code, c);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(plat::Utf8ToCp1256("يَ1ْ2ُ3ُ", expected));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(table) + 228), expected);

    // The verb's sense list: its own sense, then the verbal noun.
    const std::int32_t list = DecodeSenseListRef(code);
    ASSERT_GE(list, 0);
    const char* sense = reinterpret_cast<const char*>(c.mainEntries) + list;
    const char* senseCode = sense + std::strlen(sense) + 1;
    EXPECT_EQ(senseCode[4], '2');
    const char* second = senseCode + std::strlen(senseCode) + 1;
    EXPECT_EQ(std::string(second + std::strlen(second) + 1, 2), "16");
}

}  // namespace
}  // namespace engine

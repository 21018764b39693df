// The steps back over neighbouring entries that a homograph walk takes with
// EntryStepsBack give, step by step, what ReadPreviousEntry gives for each
// entry on its own: from every byte of compiled test dictionaries, with and
// without their entry index, and with another source's block lying over part
// of the image, where an entry is read by that source's bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/bucket_key.h"
#include "common/data_constants.h"
#include "common/entry_index.h"
#include "common/string_helpers.h"
#include "instance/instance_lock.h"
#include "lexicon/entry_walks.h"
#include "lexicon/lookup.h"
#include "lexicon/spelling.h"
#include "sornvamber.h"
#include "lexicon/tests/instances.h"
#include "tests/support/data_folder.h"

using namespace engine;
namespace data = engine::data;

namespace {

constexpr int kStepsFromEachByte = 12;

std::string At(const EngineContext& c, const char* p) {
    return p ? std::to_string(reinterpret_cast<const std::uint8_t*>(p) - c.image) : "none";
}

std::string Texts(const EngineContext& c, const char* entry, const EntryTexts& t) {
    std::string s = " ";
    if (entry == nullptr) return s.append("none");
    s.append(At(c, entry)).append(":").append(At(c, t.headword)).append(",").append(At(c, t.translation));
    return s.append(",").append(At(c, t.code)).append(",").append(At(c, t.next));
}

// Up to kStepsFromEachByte steps back from `from`, each one a call of its own.
std::string StepsOneByOne(const EngineContext& c, const char* from) {
    std::string s;
    for (int i = 0; i < kStepsFromEachByte && from != nullptr; ++i) {
        EntryTexts t;
        from = ReadPreviousEntry(c, from, t);
        s += Texts(c, from, t);
    }
    return s;
}

std::string StepsWithCursor(const EngineContext& c, const char* from) {
    std::string s;
    EntryStepsBack back(c);
    for (int i = 0; i < kStepsFromEachByte && from != nullptr; ++i) {
        EntryTexts t;
        from = back.Previous(from, t);
        s += Texts(c, from, t);
        // The record a step keeps is the entry's own, with its code's character 5.
        if (const EntryRecord* r = back.record(); r != nullptr) {
            EXPECT_EQ(At(c, reinterpret_cast<const char*>(c.image) + r->headword), At(c, from));
            EXPECT_EQ(static_cast<char>(CodeByte5(*r)), TextCharAt(t.code, 5)) << At(c, from);
        }
    }
    return s;
}

// Compares both from every byte after the bucket index; the number of steps
// that found an entry, so that a caller sees the walks went somewhere.
long ExpectSameStepsFromEveryByte(const EngineContext& c, const std::string& what) {
    long found = 0;
    for (std::int64_t at = data::kBucketIndexBase + data::kIndexFixedEnd; at < c.imageSize; ++at) {
        const char* p = reinterpret_cast<const char*>(c.image) + at;
        const std::string plain = StepsOneByOne(c, p);
        EXPECT_EQ(StepsWithCursor(c, p), plain) << what << ", from byte " << at;
        if (::testing::Test::HasFailure()) return found;
        for (char ch : plain) found += ch == ':';
    }
    return found;
}

TEST(EntryStepsBack, EveryStepIsReadPreviousEntrys) {
    for (const char* name : {"words", "siblings", "multiword", "phrasal"}) {
        enginetest::OpenedFixture fixture(name);
        EngineContext& c = fixture.c();
        ASSERT_TRUE(c.mainLoaded) << name;
        ASSERT_NE(c.mainEntryIndex, nullptr) << name;
        EXPECT_GT(ExpectSameStepsFromEveryByte(c, std::string(name) + " with its index"), 100) << name;

        EntryIndex* const index = c.mainEntryIndex;
        c.mainEntryIndex = nullptr;
        ExpectSameStepsFromEveryByte(c, std::string(name) + " without its index");
        c.mainEntryIndex = index;

        // A user list's and a specialised block over parts of the entries,
        // each ending inside an entry: what lies in them is read as theirs,
        // by their bytes.
        const std::int64_t first = data::kBucketIndexBase + data::kIndexFixedEnd;
        const std::int64_t span = (c.imageSize - first) / 11;
        const auto saved = std::make_tuple(c.userLoaded, c.userList, c.userListSize, c.profLoaded, c.profImage,
                                           c.profImageSize);
        for (int k = 1; k <= 5; ++k) {
            c.userLoaded = 1;
            c.userList = c.image + first;
            c.userListSize = static_cast<std::int32_t>(k * span + 3);
            c.profLoaded = 1;
            c.profImage = c.image + first + (k + 5) * span + 5;
            c.profImageSize = static_cast<std::int32_t>(span - 4);
            ExpectSameStepsFromEveryByte(c, std::string(name) + " under other sources' blocks " + std::to_string(k));
        }
        std::tie(c.userLoaded, c.userList, c.userListSize, c.profLoaded, c.profImage, c.profImageSize) = saved;

        // Without loaded data every step reads the bytes.
        c.mainLoaded = 0;
        ExpectSameStepsFromEveryByte(c, std::string(name) + " marked not loaded");
        c.mainLoaded = 1;
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(EntryStepsBack, AnImageWhoseRecordsBeginInsideAText) {
    // The slot of "may" names the second byte of the first headword: the
    // first record begins inside a text, and the step to it is read by the
    // bytes. Empty texts end the steps back.
    enginetest::ImageInstance instance({{"may", "\xD1", "9001"},
                                        {"mad", "\xC3", "1001"},
                                        {"make", "", "2001"},
                                        {"man", "\xC8", "1001"},
                                        {"map", "\xC8", "1001"},
                                        {"ma", "\xC8", ""},
                                        {"mat", "\xC8", "1001"}},
                                       false);
    const int slot = BucketKey("may", false);
    const std::int32_t second = instance.ReadSlot(slot) + 1;
    std::memcpy(instance.image.data() + data::kBucketIndexBase + 4 * slot, &second, 4);
    EngineContext& c = instance.Load();
    c.mainEntryIndex = BuildEntryIndex(c.image, c.imageSize, data::kBucketIndexBase);  // freed with the image
    ASSERT_NE(c.mainEntryIndex, nullptr);
    ASSERT_NE(c.mainEntryIndex->records, nullptr);
    EXPECT_EQ(c.mainEntryIndex->records[0].headword, data::kBucketIndexBase + second);
    EXPECT_GT(ExpectSameStepsFromEveryByte(c, "records from inside a text"), 5);
    instance.Unlock();
}

TEST(WordPrefix, OnlyThePrefixesThemselves) {
    const struct {
        const char* headword;
        bool prefix;
    } cases[] = {
        {"pre", true},   {"semi", true},  {"un", true},     {"multi", true},  {"re", true},   {"non", true},
        {"sub", true},   {"anti", true},  {"Re", false},    {"UN", false},    {"r", false},   {"", false},
        {"prep", false}, {"multis", false}, {"unx", false}, {"antibody", false}, {"sub way", false},
    };
    for (const auto& k : cases) {
        const std::string h = k.headword;
        EXPECT_EQ(IsWordPrefix(h.c_str(), h.size()), k.prefix) << h;
    }
    EXPECT_FALSE(IsWordPrefix(nullptr, 0));
}

}  // namespace

// The state an instance holds: built-in values, the loaded tables and image,
// joined instances, and the information text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/data_constants.h"
#include "common/scramble.h"
#include "instance/data_files.h"
#include "instance/instance_lock.h"
#include "lexicon/codes.h"
#include "platform/handles.h"
#include "sornvamber.h"
#include "tests/support/data_folder.h"

using enginetest::DataFolder;
using namespace engine;

namespace {

// An instance, locked for the test's inspection after each call.
class Locked {
public:
    Locked() { EXPECT_EQ(TD_Init(&handle), TD_OK); }
    // TD_DeInit succeeds even while lock_ is held, because freeing the block first releases all
    // its locks.
    ~Locked() { EXPECT_EQ(TD_DeInit(handle), TD_OK); }
    // The new lock is made before the assignment destroys the old one, so the block stays locked
    // throughout. References from an earlier call still point to the same context, until Release
    // or the destructor.
    EngineContext& operator*() {
        lock_ = std::make_unique<InstanceLock>(handle);
        return *lock_->get();
    }
    void Release() { lock_.reset(); }
    TD_HANDLE handle = 0;

private:
    std::unique_ptr<InstanceLock> lock_;
};

// A null pointer becomes "(null)", so a missing text fails its comparison with a readable message
// instead of crashing the test.
std::string Text(const char* p) { return p ? std::string(p) : std::string("(null)"); }

TEST(Instance, NewInstanceHoldsTheBuiltInValues) {
    Locked instance;
    EngineContext& c = *instance;
    // Built with an explicit length, so only the three article bytes are compared, not the
    // terminator.
    EXPECT_EQ(std::string(c.articleText, 3), "\xD7\xD6\xC7");
    EXPECT_EQ(c.articleLength, 3);
    EXPECT_EQ(c.mainLoaded, 0);
    // defaultCode is a code of class '-' and sub-class '0' whose tail is the default features.
    EXPECT_EQ(c.defaultCode[0], '-');
    EXPECT_EQ(c.defaultCode[1], '0');
    // Compares addresses, not text: the features must lie inside defaultCode itself. The next line
    // checks the characters.
    EXPECT_EQ(c.defaultFeatures, c.defaultCode + 6);
    EXPECT_EQ(Text(c.defaultFeatures), "2100000000000");
    EXPECT_EQ(Text(c.sentenceEnds), "..!?:;");
    EXPECT_EQ(Text(c.wordEndMarks), "- ..!?:;");
    EXPECT_EQ(Text(c.digitSet), "0123456789 ");
    // 26 plain characters, 13 typographic ones and 2 opening guillemets.
    EXPECT_EQ(std::strlen(c.delimiterSet), 41u);
    // Pins the place of the comma: marks inserted before it in the set would shift it and fail
    // here.
    EXPECT_EQ(c.delimiterSet[22], ',');
    EXPECT_EQ(Text(c.andText), "\xE6");
    EXPECT_EQ(Text(c.thatText), "\xC8\xC3\xE4\xF8");
    EXPECT_EQ(c.thatLength, 4);
    EXPECT_EQ(Text(c.thatWord), "that");
    EXPECT_EQ(Text(c.builtInCodes.codeVerbalNoun), "16000000");
    EXPECT_EQ(Text(c.builtInCodes.code3D + 8), "2240000");
    EXPECT_EQ(Text(c.builtInCodes.code11), "110000000");
    EXPECT_EQ(Text(ordinalSuffixes[2]), "rd");
    for (int i = 0; i < kAbbrevCount; ++i) ASSERT_NE(c.abbrevKeys[i], nullptr);
    for (int i = 0; i < kNameCount; ++i) ASSERT_NE(c.nameList[i], nullptr);
}

// Without memory for its block TD_Init keeps nothing and stores no handle.
TEST(Instance, InitWithoutMemory) {
    const std::size_t before = plat::detail::LiveBlockCount();
    // A recognisable value, to show that a failed TD_Init does not write to the handle.
    TD_HANDLE handle = 0x1234;
    plat::detail::FailBlockAllocAfter(0);
    const int result = TD_Init(&handle);
    // Failure is switched off before anything is checked, so that the later allocations work
    // again.
    plat::detail::FailBlockAllocAfter(-1);
    EXPECT_EQ(result, TD_ERR_MEMORY);
    EXPECT_EQ(handle, 0x1234u);
    EXPECT_EQ(plat::detail::LiveBlockCount(), before);
    ASSERT_EQ(TD_Init(&handle), TD_OK);
    EXPECT_EQ(plat::detail::LiveBlockCount(), before + 1);
    EXPECT_EQ(TD_DeInit(handle), TD_OK);
    EXPECT_EQ(plat::detail::LiveBlockCount(), before);
    // TD_Open running out of memory at each of its blocks keeps none of them.
    DataFolder folder("basic");
    // `succeed` is the number of block allocations let through before one fails, so each round
    // stops TD_Open at a later point.
    for (int succeed = 0; succeed < 5; ++succeed) {
        ASSERT_EQ(TD_Init(&handle), TD_OK);
        plat::detail::FailBlockAllocAfter(succeed);
        const int opened = TD_Open(handle, folder.dictionaryPath().c_str(), "", 0);
        plat::detail::FailBlockAllocAfter(-1);
        // TD_OK is accepted as well, since a round may let through all the blocks that TD_Open
        // needs. What must hold in every round is the block count after TD_DeInit.
        EXPECT_TRUE(opened == TD_ERR_TABLES || opened == TD_ERR_MEMORY || opened == TD_OK) << succeed;
        EXPECT_EQ(TD_DeInit(handle), TD_OK);
        EXPECT_EQ(plat::detail::LiveBlockCount(), before) << succeed;
    }
}

TEST(Instance, OpenLoadsTablesAndImage) {
    DataFolder folder("basic");
    Locked instance;
    ASSERT_EQ(TD_Open(instance.handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    EngineContext& c = *instance;
    EXPECT_EQ(c.mainLoaded, 1);
    EXPECT_EQ(Text(c.dataPath), folder.dictionaryPath());
    EXPECT_EQ(Text(c.articleText), "\xD7\xD6\xC7");  // this dictionary has no "the"
    EXPECT_EQ(c.poolAdjust, 7);
    EXPECT_EQ(Text(c.textPool + 1), "2100000000000");
    // Three records of equal size; the checks below read the first at offset 0 and the third at
    // twice the record size.
    EXPECT_EQ(c.mitSize, 3 * data::kMitRecordSize);
    EXPECT_EQ(Text(c.mitTable), "01");
    EXPECT_EQ(Text(c.mitTable + 2 * data::kMitRecordSize), "02");
    // Skips the first search text and its NUL to reach the replacement paired with it.
    EXPECT_EQ(Text(c.witTable + std::strlen(c.witTable) + 1), "\xC8\xC7\xE1");
    EXPECT_EQ(Text(c.bitTable), "can not");
    EXPECT_EQ(Text(c.hitTable), " ,");
    ASSERT_NE(c.generalDatIndex, nullptr);
    EXPECT_EQ(Text(c.generalDatPairs), "give in");
    // The index sits where A says; the table base less poolAdjust stays inside the image.
    EXPECT_EQ(c.mainIndex, c.image + data::kBucketIndexBase);
    EXPECT_EQ(c.mainEntries, c.image + data::kEntryAreaOffset);
    // The base is kept less poolAdjust, which is 7 in this dictionary, and must still point past
    // the fixed part of the index.
    EXPECT_GT(c.mainTableBase, data::kIndexFixedEnd);
    EXPECT_LT(c.mainIndex + c.mainTableBase, c.image + c.imageSize);
    EXPECT_EQ(Text(reinterpret_cast<const char*>(c.image) + data::kStringTableOffset), "\xC7\xE1\xC3\xCD\xCF");
    char info[200];
    EXPECT_EQ(InfoText(c, info, sizeof info), 1);
    EXPECT_EQ(Text(info), "Vamber test dictionary\r\n\xDE\xC7\xE3\xE6\xD3 \xC7\xE1\xC7\xCE\xCA\xC8\xC7\xD1");
    // Room for 7 bytes gives six letters and the terminator, so the text is cut to "Vamber".
    EXPECT_EQ(InfoText(c, info, 7), 1);
    EXPECT_EQ(Text(info), "Vamber");
}

TEST(Instance, TheDictionarysTheIsTheArticleWhenShort) {
    const struct {
        const char* fixture;
        // A std::string, so that its size gives the expected articleLength: 2 for "words", whose
        // own article is taken, and 3 for "longthe", which keeps the built-in one.
        std::string article;
    } cases[] = {{"words", "\xC7\xE1"}, {"longthe", "\xD7\xD6\xC7"}};
    for (const auto& c : cases) {
        DataFolder folder(c.fixture);
        Locked instance;
        ASSERT_EQ(TD_Open(instance.handle, folder.dictionaryPath().c_str(), "", 0), TD_OK) << c.fixture;
        EngineContext& context = *instance;
        EXPECT_EQ(Text(context.articleText), c.article) << c.fixture;
        EXPECT_EQ(context.articleLength, static_cast<std::int32_t>(c.article.size())) << c.fixture;
        // Gives up the lock before the destructor closes the instance at the end of the round.
        instance.Release();
    }
}

// The table base that TD_Open keeps reaches the compiled sun letters.
TEST(Instance, TableBaseGivesTheSunLetters) {
    DataFolder folder("words");
    Locked instance;
    ASSERT_EQ(TD_Open(instance.handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    EXPECT_EQ(Text(SunLetterSet(*instance)).substr(0, 3), "\xCA\xCB\xCF");
}

TEST(Instance, MissingListsReadAsEmpty) {
    DataFolder folder("basic");
    folder.Remove("wit.tbl");
    folder.Remove("general.dat");
    Locked instance;
    ASSERT_EQ(TD_Open(instance.handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    EngineContext& c = *instance;
    // A missing list still has a readable pointer: its first search text is empty, which ends the
    // list at once. The check of bitTable shows that the next table is loaded all the same.
    EXPECT_EQ(c.witTable[0], '\0');
    EXPECT_EQ(Text(c.bitTable), "can not");
    EXPECT_EQ(c.generalDatBlock, 0u);
    EXPECT_EQ(c.generalDatIndex, nullptr);
}

TEST(Instance, JoinedInstanceSharesTheData) {
    DataFolder folder("basic");
    Locked main;
    ASSERT_EQ(TD_Open(main.handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    TD_HANDLE second = 0;
    ASSERT_EQ(TD_Init(&second), TD_OK);
    ASSERT_EQ(TD_MapUser(main.handle, second), TD_OK);
    {
        // This lock copies the main instance's current pointers and holds the main block too, so
        // its scope must end before the joined instance is released.
        InstanceLock joined(second);
        ASSERT_TRUE(joined);
        EngineContext& m = *main;
        EXPECT_EQ(std::string(joined->articleText), "\xC7\xE1");
        EXPECT_EQ(joined->articleLength, 2);
        EXPECT_EQ(joined->image, m.image);
        EXPECT_EQ(joined->mainIndex, m.mainIndex);
        EXPECT_EQ(joined->textPool, m.textPool);
        EXPECT_EQ(joined->mainLoaded, 1);
        EXPECT_EQ(joined->generalDatBlock, 0u);  // stays with the main instance
        // Abbreviation buffers are each instance's own, which is why TD_DeInitUser may free them
        // without harming the main instance.
        EXPECT_NE(joined->abbrevKeys[0], m.abbrevKeys[0]);
        EXPECT_EQ(std::string(joined->dataPath), std::string(m.dataPath));
        main.Release();
    }
    ASSERT_EQ(TD_DeInitUser(second), TD_OK);
    // The block is gone after the first call, so the stale handle is refused rather than freed
    // twice.
    EXPECT_EQ(TD_DeInitUser(second), TD_ERR_HANDLE);
    EngineContext& m = *main;
    // The shared text must still be readable here: releasing the joined instance may not free its
    // main instance's blocks.
    EXPECT_EQ(Text(m.textPool + 1), "2100000000000");
    char info[100];
    InfoText(m, info, sizeof info);
    EXPECT_EQ(std::string(info, 6), "Vamber");
}

TEST(Instance, InfoTextStaysInsideADamagedRecord) {
    DataFolder folder("basic");
    Locked instance;
    ASSERT_EQ(TD_Open(instance.handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    EngineContext& c = *instance;
    // The record's length is the int in the four bytes just before infoText; the test overwrites
    // it in the loaded image.
    std::uint8_t* n = c.infoText - 4;
    const std::uint8_t saved[4] = {n[0], n[1], n[2], n[3]};
    char info[64];
    // Zero, less than the length's own four bytes, negative, huge, and one byte more than the
    // image holds before infoText.
    for (std::int32_t bad : {0, 3, -5, 0x7FFFFFFF, static_cast<std::int32_t>(c.infoText - c.image) + 1}) {
        std::memcpy(n, &bad, 4);
        // Filled with 'x', so a NUL at info[0] can only have been written by InfoText.
        std::memset(info, 'x', sizeof info);
        EXPECT_EQ(InfoText(c, info, sizeof info), 1);
        EXPECT_EQ(info[0], '\0') << bad;
    }
    // A record longer than the text allows is cut to the work buffer.
    const std::int32_t whole = static_cast<std::int32_t>(c.infoText - c.image);
    std::memcpy(n, &whole, 4);
    // Larger than the limit, so any cut comes from InfoText's own maximum and not from the
    // caller's buffer.
    char big[data::kInfoTextMax + 100];
    EXPECT_EQ(InfoText(c, big, sizeof big), 1);
    EXPECT_LE(std::strlen(big), static_cast<std::size_t>(data::kInfoTextMax));
    // Puts the record's true length back in the image before the null case.
    std::memcpy(n, saved, 4);
    c.infoText = nullptr;
    EXPECT_EQ(InfoText(c, info, sizeof info), 1);
    EXPECT_EQ(info[0], '\0');
}

TEST(Scramble, RollingXorIsItsOwnInverse) {
    // 600 bytes cover two full runs of the 300-step counter, so its restart is tested too.
    std::uint8_t bytes[600];
    for (int i = 0; i < 600; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    std::uint8_t copy[600];
    std::memcpy(copy, bytes, sizeof bytes);
    // A length of 0 must change nothing.
    RollingXorDescramble(bytes, 0, 300);
    EXPECT_EQ(std::memcmp(bytes, copy, sizeof bytes), 0);
    RollingXorDescramble(bytes, sizeof bytes, 300);
    EXPECT_NE(std::memcmp(bytes, copy, sizeof bytes), 0);
    // The counter runs 300, 299, ... 1 and starts again at 300 for byte 300.
    EXPECT_EQ(bytes[0], copy[0] ^ (300 & 0xFF));
    EXPECT_EQ(bytes[299], copy[299] ^ 1);
    EXPECT_EQ(bytes[300], copy[300] ^ (300 & 0xFF));
    RollingXorDescramble(bytes, sizeof bytes, 300);
    EXPECT_EQ(std::memcmp(bytes, copy, sizeof bytes), 0);
}

TEST(Scramble, CyclicAdd) {
    // A text of one character comes through unchanged.
    char one[] = "a";
    CyclicAddDescramble(one);
    EXPECT_STREQ(one, "a");
    char text[] = "Dictionary \xC7\xE1";
    // Copied first, because scrambling works in place.
    const std::string plain = text;
    ASSERT_TRUE(CyclicAddScramble(text, std::strlen(text)));
    EXPECT_NE(std::string(text), plain);
    CyclicAddDescramble(text);
    EXPECT_EQ(std::string(text), plain);
    // A byte equal to its addend would be stored as 0 and cut the text short.
    char bad[3] = {'x', static_cast<char>(data::kCyclicAddends[1]), 0};
    EXPECT_FALSE(CyclicAddScramble(bad, 2));
}

}  // namespace

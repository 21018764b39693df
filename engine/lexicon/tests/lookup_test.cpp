// Headword lookup over small images laid out entry by entry, and over damaged ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/bucket_key.h"
#include "common/data_constants.h"
#include "instance/instance_lock.h"
#include "lexicon/lookup.h"
#include "sornvamber.h"
#include "lexicon/tests/instances.h"
#include "tests/support/data_folder.h"

using namespace engine;
namespace data = engine::data;
using enginetest::ImageInstance;

namespace {

std::string OrNone(const char* text) { return text ? text : "(none)"; }

struct Lookup {
    int result;
    std::string text;
};

Lookup One(ImageInstance& instance, const char* word, int size = 100, int wantHeadword = 0) {
    std::vector<char> buffer(200, '#');
    buffer[199] = '\0';
    const int r = TD_One(instance.handle, word, buffer.data(), size, wantHeadword, nullptr, nullptr);
    return {r, std::string(buffer.data())};
}

TEST(Lookup, CaseRuleAndHomographs) {
    ImageInstance onlyLower({{"bill", "\xDD\xC7\xCA\xE6\xD1\xC9", "1001"}});
    onlyLower.Load();
    onlyLower.Unlock();
    EXPECT_EQ(One(onlyLower, "Bill").result, TD_OK);
    EXPECT_EQ(One(onlyLower, "bill").text, "\xDD\xC7\xCA\xE6\xD1\xC9");

    ImageInstance onlyUpper({{"Bill", "\xC8\xED\xE1", "1001"}});
    onlyUpper.Load();
    onlyUpper.Unlock();
    const Lookup miss = One(onlyUpper, "bill");
    EXPECT_EQ(miss.result, TD_NOT_FOUND);
    EXPECT_EQ(miss.text, "bill");  // the walk went past: the word is left in the result

    ImageInstance mayMay({{"May", "\xE3\xC7\xED\xE6", "1001"}, {"may", "\xD1\xC8\xE3\xC7", "9001"}, {"maybe", "x", "4001"}});
    mayMay.Load();
    mayMay.Unlock();
    EXPECT_EQ(One(mayMay, "may").text, "\xD1\xC8\xE3\xC7");
    EXPECT_EQ(One(mayMay, "May").text, "\xE3\xC7\xED\xE6");
    EXPECT_EQ(One(mayMay, "mayb").result, TD_NOT_FOUND);
    EXPECT_EQ(One(mayMay, "maybes").result, TD_NOT_FOUND);
}

TEST(Lookup, ResultsAndTheirRoom) {
    ImageInstance instance({{"apple", "\xCA\xDD\xC7\xCD", "1001"}});  // translation 4 + code 4 + 2 = 10 bytes
    instance.Load();
    instance.Unlock();
    EXPECT_EQ(One(instance, "Apple", 100, 1).text, "apple");
    EXPECT_EQ(One(instance, "apple", 10).result, TD_OK);
    const Lookup tight = One(instance, "apple", 9);
    EXPECT_EQ(tight.result, TD_ERR_BUFFER);
    EXPECT_EQ(tight.text, "apple");
    // Never more than resultSize bytes, whatever the headword or the word.
    const Lookup small = One(instance, "apple", 3);
    EXPECT_EQ(small.result, TD_ERR_BUFFER);
    EXPECT_EQ(small.text, "ap");
    EXPECT_EQ(One(instance, "applesauce", 4).text, "app");
    EXPECT_EQ(One(instance, "apple", 0).text, std::string(199, '#'));
    // A word starting with a non-letter has no slot: the result is untouched.
    EXPECT_EQ(One(instance, "3D").result, TD_NOT_FOUND);
    EXPECT_EQ(One(instance, "3D").text, std::string(199, '#'));
    EXPECT_EQ(One(instance, "'tis").text, std::string(199, '#'));
    EXPECT_EQ(One(instance, "zebra").text, std::string(199, '#'));  // an empty slot
    // No dictionary, no instance.
    TD_HANDLE empty = 0;
    ASSERT_EQ(TD_Init(&empty), TD_OK);
    char buffer[20];
    EXPECT_EQ(TD_One(empty, "apple", buffer, 20, 0, nullptr, nullptr), TD_ERR_NO_DICTIONARY);
    EXPECT_EQ(TD_DeInit(empty), TD_OK);
    EXPECT_EQ(TD_One(empty, "apple", buffer, 20, 0, nullptr, nullptr), TD_ERR_HANDLE);
}

TEST(Lookup, CutWordToken) {
    TD_HANDLE h = 0;
    ASSERT_EQ(TD_Init(&h), TD_OK);
    {
        InstanceLock lock(h);
        const struct {
            std::string text, token;
        } cases[] = {
            {"boys' toys", "boys'"}, {"dogs'", "dogs'"},           {"cat''", "cat"},  {"ab'", "ab"},
            {"'''x", "'''"},         {"well-known, and", "well-known"}, {"a'", "a'"}, {"", ""},
            {"-day.", "-day"},       {"end?", "end"},               {"x(y)", "x"},     {"co-op;", "co-op"},
            {std::string(85, 'q'), std::string(80, 'q')},
        };
        for (const auto& c : cases) {
            char buffer[kWordTokenBuffer];
            const int n = CutWordToken(*lock.get(), c.text.c_str(), buffer);
            EXPECT_EQ(std::string(buffer), c.token) << c.text;
            EXPECT_EQ(n, static_cast<int>(c.token.size())) << c.text;
        }
        // The ends follow the instance's sets as they stand at each cut, also
        // after a cut made with other ones.
        EngineContext& context = *lock.get();
        char buffer[kWordTokenBuffer];
        std::strcpy(context.delimiterSet, " y");
        EXPECT_EQ(CutWordToken(context, "x(y)", buffer), 2);
        EXPECT_EQ(std::string(buffer), "x(");
        std::strcpy(context.sentenceEnds, ".");
        EXPECT_EQ(CutWordToken(context, "end?", buffer), 4);
    }
    EXPECT_EQ(TD_DeInit(h), TD_OK);
}

TEST(Lookup, FindEntryForWordAndHyphens) {
    // "on-line" may drop its hyphen (code character 5 has bit 0x02); "non-stop" may too; "e-mail" may not.
    // "coop" is not in the bucket of "coo" words ("cook"), so the walk from "co" finds "co-op".
    ImageInstance instance({{"co-op", "c", "310112"},
                            {"cook", "k", "1001"},
                            {"on", "\xDA\xE1\xEC", "5001"},
                            {"on-line", "\xE3\xC8\xC7\xD4\xD1", "310112"},
                            {"once", "\xE3\xD1\xC9", "4001"},
                            {"e-mail", "x", "100110"},
                            {"non-stop", "y", "310112"},
                            {"the", "\xC7\xE1", "6001"},
                            {"them", "z", "7001"}});
    EngineContext& c = instance.Load();
    const std::pair<const char*, const char*> cases[] = {
        {"online", "on-line"}, {"on-line", "on-line"}, {"nonstop", "non-stop"}, {"email", "(none)"},
        {"on", "on"},          {"them", "them"},       {"the", "the"},          {"thematic", "(none)"},
        {"coop", "co-op"},     {"cook", "cook"},       {"cool", "(none)"},
    };
    for (const auto& [token, entry] : cases)
        EXPECT_EQ(OrNone(FindEntryForWord(c, token, static_cast<int>(std::strlen(token)))), entry) << token;
    // A token whose entry continues with a blank, hyphen or digit matches as its start.
    ImageInstance phrases({{"give up", "a", "2001"}});
    EngineContext& p = phrases.Load();
    EXPECT_EQ(std::string(FindEntryForWord(p, "give", 4)), "give up");
}

TEST(Lookup, Homographs) {
    EXPECT_EQ(HomographCount("03"), 3);
    EXPECT_EQ(HomographCount("0A"), 10);
    EXPECT_EQ(HomographCount("10"), 64);
    // The count says 3 but only two entries share the headword.
    ImageInstance instance({{"lead", "a", "10031"}, {"lead", "b", "20001"}, {"leader", "c", "1001"}});
    EngineContext& c = instance.Load();
    const char* first = FindEntryForWord(c, "lead", 4);
    ASSERT_NE(first, nullptr);
    EntryTexts last;
    ASSERT_TRUE(ReadEntry(c, LastHomographEntry(c, first), last));
    EXPECT_STREQ(last.translation, "b");
}

TEST(Lookup, DamagedImagesReadAsAbsent) {
    // A slot that points past the image, and an image whose last entry has no end.
    ImageInstance instance({{"cat", "a", "1001"}, {"dog", "b", "1001"}}, false);
    const std::int32_t past = 0x7FFFFF00;
    std::memcpy(instance.image.data() + data::kBucketIndexBase + 4 * BucketKey("cat", false), &past, 4);
    instance.image.resize(instance.image.size() - 2);  // "dog"'s code loses its terminator and a byte
    EngineContext& c = instance.Load();
    EXPECT_EQ(FindEntryForWord(c, "cat", 3), nullptr);
    EXPECT_EQ(FindEntryForWord(c, "dog", 3), nullptr);
    instance.Unlock();
    EXPECT_EQ(One(instance, "cat").result, TD_NOT_FOUND);
    EXPECT_EQ(One(instance, "dog").result, TD_NOT_FOUND);
    EXPECT_EQ(One(instance, "dogs").result, TD_NOT_FOUND);
}

TEST(Lookup, StringTableAndGeneralDat) {
    enginetest::DataFolder folder("basic");
    TD_HANDLE h = 0;
    ASSERT_EQ(TD_Init(&h), TD_OK);
    ASSERT_EQ(TD_Open(h, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    {
        InstanceLock lock(h);
        const EngineContext& c = *lock.get();
        EXPECT_STREQ(ImageStringItem(c, 1), "\xC7\xE1\xC3\xCD\xCF");
        EXPECT_STREQ(ImageStringItem(c, 0), "\xC7\xE1\xC3\xCD\xCF");
        EXPECT_STREQ(ImageStringItem(c, 2), "\xC7\xE1\xC7\xCB\xE4\xED\xE4");
        EXPECT_STREQ(ImageStringItem(c, 3), "");
        EXPECT_STREQ(ImageStringItem(c, 500), "");
        const std::pair<const char*, const char*> pairs[] = {
            {"give up", "give"}, {"give in", "yield"}, {"give upon", "(none)"}, {"give", "(none)"},
            {"went", "go"},      {"Went", "(none)"},   {"9th", "(none)"},  // case is kept
        };
        for (const auto& [key, value] : pairs) EXPECT_EQ(OrNone(GeneralDatLookup(c, key)), value) << key;
    }
    EXPECT_EQ(TD_DeInit(h), TD_OK);
}

}  // namespace

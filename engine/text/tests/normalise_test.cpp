// Source normalisation as the sentence translator sees it: contractions, the
// fixed abbreviations, bit.tbl, control characters, and the abbreviations a
// text defines, learned over a run of paragraphs.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/data_constants.h"
#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "sornvamber.h"
#include "tests/support/data_folder.h"
#include "text/paragraph.h"
#include "text/quantifier_order.h"

using enginetest::DataFolder;
using namespace engine;

namespace {

std::string seen;  // every sentence handed over, each followed by '|'

char* Record(EngineContext& c, char* text, int, const char*, int, int*, int) {
    seen += text;
    seen += '|';
    c.outCursor[0] = '\0';
    return c.outCursor;
}

class Normalise : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle), TD_OK);
        ASSERT_EQ(TD_Open(handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle); }

    // The sentences of the normalised paragraph, each followed by '|'.
    std::string Sentences(const std::string& text, int32_t flags = 0) {
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        std::vector<char> buffer(30720);
        char* out = buffer.data();
        uint16_t count = 0;
        seen.clear();
        EXPECT_EQ(TranslateParagraph(handle, paragraph.data(), &out, 30720, &count, flags, "0", Record), TD_OK);
        return seen;
    }
    std::string Learned(int i) {
        InstanceLock lock(handle);
        return std::string(lock->abbrevKeys[i]) + "=" + lock->abbrevExpansions[i];
    }

    DataFolder folder{"normalise"};
    TD_HANDLE handle = 0;
};

TEST_F(Normalise, FixedListContractionsAndSourceReplacements) {
    const struct {
        const char* text;
        const char* sentences;
    } cases[] = {
        // A title's period is blanked, so it ends no sentence; a lower-case one is no title.
        {"Mr. Adam came.", "Mr Adam came.| |"},
        {"mr. Adam came.", "mr.| Adam came.| |"},
        {"At 5 p.m. we met", "At 5 pm we met |"},
        {"the U.S.A is big", "the united states is big |"},
        {"the U.S. army", "the america army |"},  // "US", then bit.tbl
        // bit.tbl: "us" replaces the capital word only; a clitic letter joins the next word.
        {"US and us and Us", "america and us and Us |"},
        {"by the boy", "\xC8the boy |"},
        {"I don't know", "I do not know |"},
        {"I don\x92t know", "I do not know |"},
        {"I'm here", "I am here |"},
        {"we can't", "we cannot |"},
        {"it won't", "it won't |"},
        {"a\x01\x02\x03" "b\tc", "a b c |"},
        // Any word of letters before 'll; a longer after-text is no contraction.
        {"the boy'll go", "the boy will go |"},
        {"the boy'llama", "the boy'llama |"},
        // Accents fold where the dictionary knows the folded word or its singular;
        // an unknown word keeps them, for it is written out as it came.
        {"caf\xE9  caf\xE9s Mos\xE8", "cafe cafes Mos\xE8 |"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sentences(c.text), c.sentences) << c.text;
}

TEST_F(Normalise, LongTextKeepsTheFixedList) {
    const std::string text = "Mr. Adam, U.S.A " + std::string(10000, 'a');
    // "Mr." keeps its period and ends a sentence; "U.S.A" stays.
    EXPECT_EQ(Sentences(text).substr(0, 16), "Mr.| Adam, U.|S.");
}

TEST_F(Normalise, ExpansionsGrowTheWorkCopy) {
    // Every "U.S.A" nearly triples; the work copy must take them all.
    std::string text, expected;
    for (int i = 0; i < 1000; ++i) {
        text += "U.S.A ";
        expected += "united states ";
    }
    EXPECT_EQ(Sentences(text), " " + expected + " |");
}

TEST_F(Normalise, LearnedAbbreviations) {
    EXPECT_EQ(Sentences("Blue Sky Trading (BST) sells. BST buys.", TD_PARA_FIRST),
              "Blue Sky Trading (BST) sells.| Blue Sky Trading buys.| |");
    EXPECT_EQ(Learned(0), "BST=Blue Sky Trading");
    // The next paragraph of the run still knows it; a new run does not.
    EXPECT_EQ(Sentences("BST buys."), "Blue Sky Trading buys.| |");
    EXPECT_EQ(Sentences("BST buys.", TD_PARA_FIRST), "BST buys.| |");
    EXPECT_EQ(Learned(0), "=");

    // Up to two joining words may stand between the initials' words.
    Sentences("the Bank of the Sky (BS) and the Bank for the in Sea (BX)", TD_PARA_FIRST);
    EXPECT_EQ(Learned(0), "BS=Bank of the Sky");
    EXPECT_EQ(Learned(1), "=");
    const char* const notLearned[] = {
        "Blue Sky Trading (bst)",  // lower-case initials
        "Blue Sky Trading (B-T)",  // not letters only
        "Blue, Sky Trading (BST)", // a comma inside the long form
        "Sky Trading (BST)",       // the text starts before every initial matched
        "Sky Trading(X)",          // no word starts with X
    };
    for (const char* text : notLearned) {
        Sentences(text, TD_PARA_FIRST);
        EXPECT_EQ(Learned(0), "=") << text;
    }
    // A non-letter before the first initial's word starts it as a blank does.
    Sentences("(x)Blue Sky (BS)", TD_PARA_FIRST);
    EXPECT_EQ(Learned(0), "BS=Blue Sky");
    // Two learned in one paragraph; both expand and the rest stays whole.
    EXPECT_EQ(Sentences("Red Fox (RF) and Grey Owl (GO) met; RF saw GO at noon", TD_PARA_FIRST),
              "Red Fox (RF) and Grey Owl (GO) met;| Red Fox saw Grey Owl at noon |");
    // A long form must fit its 150-byte buffer.
    const std::string fits = "A" + std::string(143, 'a') + " Bbbb (AB)";
    Sentences(fits, TD_PARA_FIRST);
    EXPECT_EQ(Learned(0).size(), 3u + 149u);
    Sentences("A" + std::string(144, 'a') + " Bbbb (AB)", TD_PARA_FIRST);
    EXPECT_EQ(Learned(0), "=");
}

TEST(CheckForAbb, StaysWithinItsBuffer) {
    std::vector<std::vector<char>> keyBlocks(100, std::vector<char>(150)), expansionBlocks(100, std::vector<char>(150));
    std::vector<char*> keys, expansions;
    for (auto& b : keyBlocks) keys.push_back(b.data());
    for (auto& b : expansionBlocks) expansions.push_back(b.data());
    char text[64] = "Blue Sky Trading (BST) and BST";
    EXPECT_EQ(TD_CheckForAbb(text, keys.data(), expansions.data(), sizeof text), 0);
    EXPECT_STREQ(text, "Blue Sky Trading (BST) and Blue Sky Trading ");
    // Room for one expansion only: the other word stays; no room for the blank: nothing changes.
    char small[40] = "BST and BST";
    EXPECT_EQ(TD_CheckForAbb(small, keys.data(), expansions.data(), 30), 0);
    EXPECT_STREQ(small, "Blue Sky Trading and BST ");
    char tight[12] = "BST and BST";
    EXPECT_EQ(TD_CheckForAbb(tight, keys.data(), expansions.data(), sizeof tight), 0);
    EXPECT_STREQ(tight, "BST and BST");
    // A caller's key may have an expansion shorter than itself.
    std::strcpy(keys[1], "ABCDEFGH");
    std::strcpy(expansions[1], "Xy");
    char shrinking[32] = "ABCDEFGH and ABCDEFGH";
    EXPECT_EQ(TD_CheckForAbb(shrinking, keys.data(), expansions.data(), sizeof shrinking), 0);
    // The walk's index is not moved back by the shorter text: it lands inside
    // the second word, which is then read from its third letter.
    EXPECT_STREQ(shrinking, "Xy and ABCDEFGH ");
    EXPECT_EQ(keys[2][0], '\0');
}

TEST_F(Normalise, FuzzedParagraphsStayInsideTheirBuffers) {
    std::mt19937 random(2024);
    const char* const pieces[] = {"don't ", "I'm ", "U.S.A ", "(ABC) ", "Alpha Beta Cee (ABC) ", "ABC ", "Mr. ",
                                  "u.n. ", "us ", "US ", "by ", "\x92", "'", "(", ")", "\x01", "  "};
    for (int round = 0; round < 12; ++round) {
        std::string text;
        const std::size_t size = round < 4 ? 20000 : random() % 3000 + 1;
        while (text.size() < size) {
            if (round % 2) text += static_cast<char>(random() % 255 + 1);
            else text += pieces[random() % (sizeof pieces / sizeof *pieces)];
        }
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        std::vector<char> output(51200);
        char* out = output.data();
        uint16_t count = 0;
        const int result = TD_Para(handle, paragraph.data(), &out, 51200, &count, round == 0 ? TD_PARA_FIRST : 0, "0");
        EXPECT_TRUE(result == TD_OK || result == TD_ERR_BUFFER) << result;
    }
}

}  // namespace

namespace {

// A damaged contraction table is read only inside the image and ends at the
// first record with a length above 9.
TEST_F(Normalise, DamagedContractionTable) {
    auto setInt = [this](std::int32_t value) {
        InstanceLock lock(handle);
        std::uint8_t* at = lock->mainIndex + data::kIndexContractions;
        for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    };
    std::int32_t original = 0;
    {
        InstanceLock lock(handle);
        const std::uint8_t* at = lock->mainIndex + data::kIndexContractions;
        original = static_cast<std::int32_t>(at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24);
    }
    for (std::int32_t value : {0x7FFFFFF0, -0x7FFFFFF0, -1}) {
        setInt(value);
        EXPECT_EQ(Sentences("I don't know"), "I don't know |") << value;
    }
    setInt(original);
    {
        // The first record ("don") claims 12 bytes: the table ends before it.
        InstanceLock lock(handle);
        std::uint8_t* table = lock->mainIndex + original - lock->poolAdjust;
        table[0] = 12;
    }
    EXPECT_EQ(Sentences("I don't know"), "I don't know |");
}

}  // namespace

namespace {

// "all" or "both" after an auxiliary that follows its subject goes before the
// auxiliary; a quantifier that opens its own noun phrase, one after a subject
// it cannot count, one not standing between blanks, and a word that only
// holds the letters stay where they are.
TEST(QuantifierBeforeAuxiliary, ExchangesOnlyAFloatingQuantifier) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"The guests had all gone home.", "The guests all had gone home."},
        {"They were both late and we WILL ALL wait.", "They both were late and we ALL WILL wait."},
        {"They have all the answers.", "They have all the answers."},
        {"It was all wrong and it will all end.", "It was all wrong and it will all end."},
        {"The cats have allowed it.", "The cats have allowed it."},
        {"The cats have all", "The cats have all"},
        {"The cats have all.", "The cats have all."},
        {"Balls were ball-shaped.", "Balls were ball-shaped."},
        {"", ""},
    };
    for (const auto& k : cases) {
        std::string text = k.text;
        QuantifierBeforeAuxiliary(text.data());
        EXPECT_EQ(text, k.expected) << k.text;
    }
}

}  // namespace

/*
 * Checks the decoders that turn an entry's code string into a feature string, a mit table field, a
 * grammar record or a word kind, using small hand-built tables instead of a dictionary file. The
 * fixture's buffers back the raw pointers in the context, and each test writes strings, slots and
 * records into them before it calls a decoder. Expected results are often compared as pointers,
 * which shows where a result was found as well as what it says. Much of the input is broken on
 * purpose: offsets outside a buffer, absent terminators, malformed numbers and slots without a
 * record.
 */
#include "lexicon/codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/data_constants.h"
#include "instance/engine_context.h"

namespace engine {
namespace {

constexpr char kDefaultFeatures[] = "2100000000000";

// A context with a text pool, a mit table and an image whose mainIndex is
// image + kIndexAt; grammar records are stored from kRecordsAt on.
class CodesTest : public ::testing::Test {
  protected:
    static constexpr int kIndexAt = 64;
    // Records start past the last grammar table plus a 64-byte gap, so writing one can't overwrite
    // a slot.
    static constexpr int kRecordsAt = kIndexAt + kGrammarTablesEnd + 64;
    static constexpr int kImageSize = kRecordsAt + 512;

    void SetUp() override {
        ctx = std::make_unique<EngineContext>();
        std::strcpy(ctx->defaultCode, "-00000");
        // Overwrites the first copy's terminator, so the code head and the features form one
        // string and defaultFeatures points at its position 6.
        std::strcpy(ctx->defaultCode + 6, kDefaultFeatures);
        ctx->defaultFeatures = ctx->defaultCode + 6;
        pool.assign(5000, '\0');
        ctx->textPool = pool.data();
        ctx->textPoolSize = int32_t(pool.size());
        image.assign(kImageSize, 0);
        ctx->image = image.data();
        ctx->imageSize = kImageSize;
        ctx->mainIndex = image.data() + kIndexAt;
        // Every grammar slot starts empty (-1).
        for (int at = data::kIndexGrammarTable; at < kGrammarTablesEnd; at += 4) SetSlot(at, -1);
    }

    void PutPool(int offset, const char* text) {
        std::memcpy(pool.data() + offset, text, std::strlen(text) + 1);
    }
    // Offsets count from mainIndex, as the data constants do, hence the added kIndexAt. The copy
    // by bytes needs no alignment of the slot.
    void SetSlot(int offsetFromIndex, int32_t value) {
        std::memcpy(image.data() + kIndexAt + offsetFromIndex, &value, 4);
    }
    // Stores a record at kRecordsAt + at and points the slot at it.
    const uint8_t* PutRecord(int table, int index, int at, const char* text) {
        std::memcpy(image.data() + kRecordsAt + at, text, std::strlen(text) + 1);
        // The slot holds the record's distance from mainIndex raised by poolAdjust, so a test must
        // set poolAdjust before it stores records.
        SetSlot(table + 4 * index, kRecordsAt - kIndexAt + at + ctx->poolAdjust);
        return image.data() + kRecordsAt + at;
    }
    // Lays each record's fields end to end, each with its terminator, at the start of a fixed-size
    // record; the rest stays zero. The two spare bytes at the end are not counted in mitSize.
    void SetMit(const std::vector<std::vector<std::string>>& records) {
        mit.assign(records.size() * data::kMitRecordSize + 2, '\0');
        for (size_t r = 0; r < records.size(); ++r) {
            char* p = mit.data() + r * data::kMitRecordSize;
            for (const std::string& field : records[r]) {
                std::memcpy(p, field.c_str(), field.size() + 1);
                p += field.size() + 1;
            }
        }
        ctx->mitTable = mit.data();
        ctx->mitSize = int32_t(records.size() * data::kMitRecordSize);
    }

    std::unique_ptr<EngineContext> ctx;
    std::vector<char> pool;
    std::vector<uint8_t> image;
    std::vector<char> mit;
};

// Code bytes from position 6 on, after a class '1' head "100010".
std::string Code(std::initializer_list<int> tail, char cls = '1') {
    // The head fills positions 0 to 5, so the first tail value lands at position 6.
    std::string code = {cls, '0', '0', '0', '1', '0'};
    for (int b : tail) code.push_back(char(b));
    return code;
}

TEST_F(CodesTest, SunLetterSetStaysInsideTheImage) {
    std::memcpy(image.data() + kRecordsAt, "\xCA\xCB", 3);
    ctx->mainTableBase = kRecordsAt - kIndexAt;
    EXPECT_STREQ(SunLetterSet(*ctx), "\xCA\xCB");
    // With mainIndex at image + 64, the first value, -65, names the byte before the image and the
    // second the byte just past its end. The two extremes would overflow a 32-bit sum of offsets.
    for (int32_t bad : {-kIndexAt - 1, kImageSize - kIndexAt, 0x7FFFFFFF, int32_t(0x80000000)}) {
        ctx->mainTableBase = bad;
        EXPECT_STREQ(SunLetterSet(*ctx), "") << bad;
    }
    // A set without its end inside the image.
    image.back() = 'x';
    // Points at the image's last byte, now 'x', so the set would have to run on outside the image
    // to find its end.
    ctx->mainTableBase = kImageSize - kIndexAt - 1;
    EXPECT_STREQ(SunLetterSet(*ctx), "");
}

TEST_F(CodesTest, FeatureStringComesFromThePoolOrTheDefault) {
    PutPool(261, "2300000000000");
    const char* out = nullptr;
    // The 2 announces two offset bytes, low byte first: 0x05 + 256 x 0x01 = 261. A 1 is followed
    // by the low byte alone and a 3 by the high byte alone.
    EXPECT_EQ(DecodeFeatureRef(*ctx, Code({2, 0x05, 0x01}).c_str(), &out), 1);
    EXPECT_EQ(out, ctx->textPool + 261);

    EXPECT_EQ(DecodeFeatureRef(*ctx, "16000000", &out), 0);
    EXPECT_STREQ(out, kDefaultFeatures);

    // 256 x 0x20 = 8192 lies past the 5,000-byte pool: the default, not a read outside it.
    EXPECT_EQ(DecodeFeatureRef(*ctx, Code({3, 0x20}).c_str(), &out), 1);
    EXPECT_EQ(out, ctx->defaultFeatures);

    // A string that runs to the end of the pool without a terminator is not taken.
    std::memset(pool.data() + 4990, '1', 10);
    EXPECT_EQ(DecodeFeatureRef(*ctx, Code({2, 0x90, 0x13}).c_str(), &out), 1);  // 0x1390 = 5008 > size
    EXPECT_EQ(out, ctx->defaultFeatures);
    pool.back() = '1';
    EXPECT_EQ(DecodeFeatureRef(*ctx, Code({2, 0x8E, 0x13}).c_str(), &out), 1);  // 4990: no NUL up to the end
    EXPECT_EQ(out, ctx->defaultFeatures);
}

TEST_F(CodesTest, VerbRecordNumberComesFromItsTranslationsDigits) {
    // A dictionary entry: headword, translation ending in the mit.tbl record number, code.
    const char entry[] =
        "write\0kataba12345\0"
        "2000100";
    // 18 = "write" and its terminator (6) plus "kataba12345" and its terminator (12). The number
    // is read backwards from the code, so the code must lie inside a whole entry.
    const char* code = entry + 18;
    EXPECT_STREQ(TrailingRecordNumber(code), "2345");  // at most four digits

    // The code is a literal of its own because "\02000100" would start with the octal escape \020
    // and lose the terminator.
    const char noDigits[] =
        "walk\0masha\0"
        "2000100";
    EXPECT_STREQ(TrailingRecordNumber(noDigits + 11), "");

    // Record numbers count from 1 and fields from 0, so field 0 of record "2" is "2D".
    SetMit({{"01", "n", "a", "o"}, {"2D", "noun", "", "other"}});
    EXPECT_STREQ(MitRecordField(*ctx, 0, "2"), "2D");
    EXPECT_STREQ(MitRecordField(*ctx, 1, "2"), "noun");
    EXPECT_STREQ(MitRecordField(*ctx, 2, "2"), "");
    EXPECT_STREQ(MitRecordField(*ctx, 3, "2"), "other");  // an empty field 2 hides no field after it
    EXPECT_STREQ(MitRecordField(*ctx, 3, "1"), "o");
    // Field 3 is the last one; the zero padding behind it is not handed out as an empty field 4.
    EXPECT_EQ(MitRecordField(*ctx, 4, "1"), nullptr);
    EXPECT_EQ(MitRecordField(*ctx, 0, "0"), nullptr);
    EXPECT_EQ(MitRecordField(*ctx, 0, "3"), nullptr);  // only two records loaded
    EXPECT_EQ(MitRecordField(*ctx, 0, "99999999999999999999"), nullptr);
    EXPECT_EQ(MitRecordField(*ctx, 0, "x1"), nullptr);

    // A record whose field has no terminator inside its 150 bytes is refused.
    std::memset(mit.data(), 'x', data::kMitRecordSize);
    EXPECT_EQ(MitRecordField(*ctx, 0, "1"), nullptr);
}

TEST_F(CodesTest, GrammarRecordsByClassWithinTheirTablesRoom) {
    // Set before the records are stored, because PutRecord adds it to each slot; the slot written
    // by hand below adds the same 100.
    ctx->poolAdjust = 100;
    // Index 26 is 0x1A, the two hex digits at positions 4 and 5 of the pronoun code "70001A0".
    const uint8_t* pronoun = PutRecord(data::kIndexGrammarTable, 26, 0, "pronoun");
    const uint8_t* adverb = PutRecord(data::kIndexGrammarTable, 5, 16, "adverb");
    const uint8_t* number = PutRecord(data::kIndexContractions, 3, 32, "number");
    const uint8_t* verb = PutRecord(data::kIndexVerbTable, 0x2D, 48, "verb");
    // Slot 0 gets a valid target, the record of index 3, so the null expected for number index 0
    // comes from the index and not from an empty slot.
    SetSlot(data::kIndexContractions, kRecordsAt - kIndexAt + 32 + 100);  // the contraction table
    SetSlot(data::kIndexGrammarTable + 4 * 7, 1 << 30);                   // points far outside the image

    // The verb entry ends in 0002, which selects the second record; its field 0, "2D", is hex for
    // slot 45 of the verb table, where the verb record was put.
    SetMit({{"01"}, {"2D", "x"}, {"ZZ"}});
    const char verbEntry[] =
        "let\0dacahu0002\0"
        "2000100";
    const char badVerbEntry[] =
        "go\0dhahaba3\0"
        "2000100";

    struct Case {
        const char* name;
        const char* code;
        const uint8_t* record;
    };
    // For the classes with a four-digit index, it stands in hex at positions 10 to 13: "0064" is
    // 100, one past the last of slots 0 to 99, and "0101" is 257.
    const Case cases[] = {
        {"pronoun 1A", "70001A0", pronoun},
        {"pronoun G1", "7000G10", nullptr},
        {"adverb index 5",
         "4000000000"
         "0005",
         adverb},
        {"adjective 3Y",
         "3Y00000000"
         "0005",
         adverb},
        {"adjective 3F has no record",
         "3F00000000"
         "0005",
         nullptr},
        {"class D",
         "D000000000"
         "0005",
         adverb},
        {"adverb index past the table's 100 slots",
         "4000000000"
         "0064",
         nullptr},
        {"adverb whose slot is -1",
         "4000000000"
         "0006",
         nullptr},
        {"adverb whose slot points outside the image",
         "4000000000"
         "0007",
         nullptr},
        {"adverb code too short for its index", "40000000", nullptr},
        {"number index 3",
         "E000000000"
         "0003",
         number},
        {"number index 0 is the contraction table",
         "E000000000"
         "0000",
         nullptr},
        {"class 6 index past 256",
         "6000000000"
         "0101",
         nullptr},
        {"verb through mit.tbl", verbEntry + 15, verb},
        {"verb whose mit field is no hex", badVerbEntry + 12, nullptr},
        {"noun",
         "1000000000"
         "0005",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GrammarRecordOf(c.code, *ctx), c.record);
    }

    EXPECT_EQ(ImageRoomFrom(*ctx, pronoun), kImageSize - kRecordsAt);
    EXPECT_EQ(ImageRoomFrom(*ctx, image.data() + kImageSize), 0);
    // The buffer still exists, so the pointer passed below stays valid; without an image there is
    // still no record and no room.
    ctx->image = nullptr;
    EXPECT_EQ(GrammarRecordOf("70001A0", *ctx), nullptr);
    EXPECT_EQ(ImageRoomFrom(*ctx, pronoun), 0);
}

TEST_F(CodesTest, WordKindOfVerbalNounsAndOtherWords) {
    PutPool(5, "2100000006000");  // a verb's features, feature 9 '6'
    PutPool(20, "2100000000000");
    PutPool(40, "2300000000000");
    // These strings are named so that they outlive the case table, which keeps only their
    // character pointers. The tail {1, 5} leads to pool offset 5, the features with '6' at index
    // 9.
    const std::string linkedSix = Code({1, 5}, '2');
    const std::string linkedPlain = Code({1, 20}, '2');

    struct Case {
        const char* name;
        const char* code;
        uint32_t flags;
        uint32_t flags3;
        const char* linked;
        char kind;
    };
    const Case cases[] = {
        {"plain word: feature 1", "3000", 0, 0, nullptr, '3'},
        {"retagged verbal noun", "1600", 0, WF3_RETAGGED, nullptr, '2'},
        {"verbal noun in a noun group, verb of feature 9 '6'", "1600", WF_NOUN_GROUP, 0, linkedSix.c_str(),
         '2'},
        {"verbal noun in a noun group, other verb", "1600", WF_NOUN_GROUP, 0, linkedPlain.c_str(), '3'},
        {"verbal noun in a noun group without a linked code", "1600", WF_NOUN_GROUP, 0, nullptr, '3'},
        {"verbal noun outside a noun group", "1600", 0, 0, linkedSix.c_str(), '3'},
        {"verbal noun with 'and' before it", "1600", 0x20, 0, nullptr, '3'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordRecord& w = ctx->words[3];
        // Clears what the previous case left, so that only the fields set below decide the kind.
        w = WordRecord{};
        w.code = c.code;
        w.features = ctx->textPool + 40;
        w.flags = c.flags;
        w.flags3 = c.flags3;
        // For a verbal noun this field carries the linked verb's code string, hence the cast.
        w.grammarRecord = reinterpret_cast<const uint8_t*>(c.linked);
        EXPECT_EQ(WordKindCode(*ctx, 3), c.kind);
        // The first feature stays '2' in every case: the kind may depart from the feature string,
        // this character does not.
        EXPECT_EQ(FirstFeatureChar(*ctx, 3), '2');
    }
    EXPECT_EQ(WordKindCode(*ctx, -1), 0);
    EXPECT_EQ(WordKindCode(*ctx, kWordRecordCount), 0);
    EXPECT_EQ(FirstFeatureChar(*ctx, kWordRecordCount), 0);
}

}  // namespace
}  // namespace engine

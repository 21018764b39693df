/*
 * Checks the operations that relink, insert, overwrite and reset word records in the sentence
 * chain, a doubly linked list held as indexes into the context's record array. Most tests build a
 * small chain by hand, call one operation, then read the chain back from its head and compare
 * record indexes, with the prev links checked on the way. The insertion tests add a tiny
 * dictionary image in memory, and the last test goes through the public open calls and a compiled
 * dictionary instead. Throughout, a record's index says where it is stored and not where it stands
 * in the sentence, so the expected lists are often out of numeric order.
 */
#include "tokenise/chain.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "sornvamber.h"
#include "tests/support/data_folder.h"
#include "common/word_record.h"

namespace engine {
namespace {

// A sentence chain head, words, end record built from the word codes given,
// starting at record `head`.
class ChainTest : public ::testing::Test {
  protected:
    // The second copy starts on the first one's terminator, so the code and the features form one
    // run of characters and defaultFeatures points six characters into it. The copies must stay in
    // this order, or the first would put its terminator over the start of the features.
    void SetUp() override {
        ctx = std::make_unique<EngineContext>();
        std::strcpy(ctx->defaultCode, "-00000");
        std::strcpy(ctx->defaultCode + 6, "2100000000000");
        ctx->defaultFeatures = ctx->defaultCode + 6;
        std::strcpy(ctx->delimiterSet, " .!?;:\"(),");
    }

    // Returns the end record's index.
    int Build(const std::vector<const char*>& codes, int head = 0) {
        // Links codes.size() + 2 records in a row: the head, one per code, and the end record.
        // With three codes and head 0 the words are 1 to 3 and 4 is returned. The code pointers
        // are stored as given, so callers pass literals that outlive the chain.
        ctx->sentenceHead = head;
        const int n = int(codes.size());
        for (int i = 0; i <= n + 1; ++i) {
            WordRecord& w = ctx->words[head + i];
            w = WordRecord{};
            w.code = i == 0 || i == n + 1 ? ctx->defaultCode : codes[i - 1];
            w.prev = i == 0 ? -1 : head + i - 1;
            w.next = i == n + 1 ? -1 : head + i + 1;
            // The text carries the index the record had when built, such as "w397", so a test can
            // tell moved contents from moved links.
            w.sourceText = names.emplace_back(std::string(1, 'w').append(std::to_string(head + i))).c_str();
        }
        return head + n + 1;
    }
    // Marks by record index without following links or looking for the end record, so a count that
    // is too large marks the end record as well. ReadingGroupBounds uses this on purpose.
    void MarkGroup(int first, int count) {
        for (int i = first; i < first + count; ++i) {
            ctx->words[i].flags |= WF_READING;
            ctx->words[i].readingCount = uint8_t(count);
        }
    }
    // Record indexes from the head to the end record, checking prev links on the way.
    std::vector<int> Order() {
        std::vector<int> order;
        int prev = -1;
        // The limit of 500 ends the walk when a faulty operation has linked the chain into a ring.
        // The test then fails on the comparison instead of hanging.
        for (int k = ctx->sentenceHead; k != -1 && order.size() < 500; k = ctx->words[k].next) {
            EXPECT_EQ(ctx->words[k].prev, prev) << "prev of record " << k;
            order.push_back(k);
            prev = k;
        }
        return order;
    }
    WordRecord& W(int i) { return ctx->words[i]; }

    std::unique_ptr<EngineContext> ctx;
    std::deque<std::string> names;  // source texts; a deque never moves them
};

TEST_F(ChainTest, ChooseReadingKeepsTheRequestedReading) {
    struct Case {
        const char* name;
        std::vector<const char*> group;
        int keep;
        int kept;
    };
    // The group fills records 2 to 4, between word 1 and word 5. In the first case keep 0 passes
    // the class '2' records 2 and 3 and stops at 4; in the third, record 2 is not of class '2' and
    // is kept at once. A positive keep is a record index, not a position in the group.
    const Case cases[] = {
        {"keep 0 passes the verbs before a noun", {"2000", "2000", "1000"}, 0, 4},
        {"keep 0 with only verbs before the last keeps the last", {"2000", "2000", "2000"}, 0, 4},
        {"keep 0 with a noun first", {"1000", "2000", "3000"}, 0, 2},
        {"keep -1 takes the first", {"2000", "1000", "3000"}, -1, 2},
        {"an explicit reading", {"2000", "1000", "3000"}, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> codes = {"6000"};
        codes.insert(codes.end(), c.group.begin(), c.group.end());
        codes.push_back("1000");
        const int end = Build(codes);
        MarkGroup(2, 3);
        EXPECT_EQ(ChainChooseReading(*ctx, c.keep, 2, 4), c.kept);
        EXPECT_EQ(Order(), (std::vector<int>{0, 1, c.kept, 5, end}));
        // The kept record stops being marked as a reading, but its count still says 3, so the
        // count alone does not show that a group is present.
        EXPECT_FALSE(W(c.kept).flags & WF_READING);
        EXPECT_EQ(W(c.kept).readingCount, 3);
    }
}

TEST_F(ChainTest, DetachRunHangsTheRunOnItsAnchor) {
    const int end = Build({"1000", "1000", "3000", "1000", "2000"});
    W(3).flags |= WF_POSSESSIVE;
    // The arguments are the anchor and the last record of the run, which starts just after the
    // anchor: here records 2 and 3 leave the chain. The run stays linked within itself, from the
    // anchor's detachedRun through to a next of -1, and the possessive flag of its last record
    // passes to the anchor.
    ChainDetachRun(*ctx, 1, 3);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 4, 5, end}));
    EXPECT_EQ(W(1).detachedRun, 2);
    EXPECT_EQ(W(2).prev, 1);
    EXPECT_EQ(W(2).next, 3);
    EXPECT_EQ(W(3).next, -1);
    EXPECT_TRUE(W(1).flags & WF_POSSESSIVE);
    EXPECT_EQ(W(1).flags3, 0u);

    // Anchor and last record are the same, so nothing lies between them to detach.
    ChainDetachRun(*ctx, 4, 4);  // an empty run changes nothing
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 4, 5, end}));
    EXPECT_EQ(W(4).detachedRun, 0);
}

TEST_F(ChainTest, SwapsRelinkWords) {
    int end = Build({"1000", "2000", "3000", "4000"});
    ChainSwapAdjacent(*ctx, 2, 3);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 3, 2, 4, end}));
    ChainSwapAdjacent(*ctx, 1, 4);  // not neighbours: refused
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 3, 2, 4, end}));

    end = Build({"1000", "2000", "3000", "4000", "5000"});
    // Each pair of arguments is the first and last record of a run. Runs 1-2 and 3-4 change places
    // while the order inside each stays.
    ChainSwapRuns(*ctx, 1, 2, 3, 4);
    EXPECT_EQ(Order(), (std::vector<int>{0, 3, 4, 1, 2, 5, end}));
}

TEST_F(ChainTest, UnlinkAndPutInPlaceMoveAWordIntoAnotherWordsPlace) {
    const int end = Build({"1000", "2000", "3000", "4000"});
    // Word 4 is taken out of its old place first, so that its old neighbours no longer link to it
    // when it is put in elsewhere. Word 2, which it replaces, drops out of the chain.
    ChainUnlinkRun(*ctx, 4, 4);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, end}));
    ChainPutInPlace(*ctx, 2, 4);  // word 4 stands where word 2 stood
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 4, 3, end}));
    ChainPutInPlace(*ctx, 1, 1);  // a word in its own place changes nothing
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 4, 3, end}));
}

TEST_F(ChainTest, SwapWordRecordsExchangesContentsAndRepointsRefIndex) {
    const int end = Build({"1000", "3000", "2000", "3000", "3000"});
    // These references must follow the contents: what was in record 1 will be in record 2 and the
    // other way round, so 1 becomes 2 and 2 becomes 1.
    W(4).refIndex = 1;
    W(5).refIndex = 2;
    W(end).refIndex = 1;  // the end record is no word and is not visited
    W(1).alternativesHead = 7;
    const char* source1 = W(1).sourceText;
    const char* source2 = W(2).sourceText;

    SwapWordRecords(*ctx, 1, 2);
    // The links stay with the records, so the order of indexes is the same although the words have
    // changed places.
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, end}));
    EXPECT_EQ(W(1).sourceText, source2);
    EXPECT_STREQ(W(1).code, "3000");
    EXPECT_EQ(W(2).sourceText, source1);
    EXPECT_EQ(W(2).alternativesHead, 7);
    EXPECT_EQ(W(4).refIndex, 2);
    EXPECT_EQ(W(5).refIndex, 1);
    EXPECT_EQ(W(end).refIndex, 1);
}

// Entries laid out as in the dictionary image: headword, translation, code.
class InsertTest : public ChainTest {
  protected:
    // The base set-up must run first because it creates the context. The image pointer is taken
    // only after the last entry and the padding are in, since growing the vector can move its
    // storage.
    void SetUp() override {
        ChainTest::SetUp();
        AddEntry("dog", "kalb", "1000100");
        AddEntry("he", "huwa", "7000001");
        AddEntry("that", "dhalika", "3F00100");
        AddEntry("that", "anna", "D000100");
        AddEntry("this", "hadha", "3F00100");
        AddEntry("thatch", "qash", "1000100");
        image.resize(image.size() + 8, 0);
        ctx->image = reinterpret_cast<uint8_t*>(image.data());
        ctx->imageSize = int32_t(image.size());
        ctx->mainLoaded = 1;
    }
    // Appends three terminated strings and notes where they start. "dog", "kalb" and "1000100"
    // take 4 + 5 + 8 = 17 bytes, so the next entry starts at 17. Offsets are kept rather than
    // pointers because later insertions may move the buffer. The order of the calls matters too:
    // homographs have to be neighbours.
    void AddEntry(const char* headword, const char* translation, const char* code) {
        offsets.push_back(image.size());
        for (const char* text : {headword, translation, code})
            image.insert(image.end(), text, text + std::strlen(text) + 1);
    }
    const char* Entry(int n) { return image.data() + offsets[n]; }

    std::vector<char> image;
    std::vector<size_t> offsets;
};

TEST_F(InsertTest, InsertAfterTheLastWordMovesTheEndRecordUp) {
    Build({"1000", "2000"});  // head 0, words 1-2, end 3
    // Of the last two arguments, the first chooses between a new record (1) and overwriting the
    // given one (0), and the second asks for a comma. The new word takes record 3, where the end
    // record was, and the end record goes to 4.
    const int r = ChainInsertEntry(*ctx, 2, "dog", Entry(0), 1, 0);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_STREQ(W(3).sourceText, "dog");
    EXPECT_STREQ(W(3).currentText, "kalb");
    EXPECT_EQ(W(3).formLength, 4);
    EXPECT_STREQ(W(3).code, "1000100");
    EXPECT_TRUE(W(3).flags2 & WF2_INSERTED);
    EXPECT_EQ(W(3).readingCount, 0);
    EXPECT_EQ(W(4).next, -1);
    EXPECT_EQ(W(4).code, ctx->defaultCode);
}

TEST_F(InsertTest, InsertAfterAMiddleWordPutsTheWordInTheOldEndRecord) {
    Build({"1000", "2000", "3000"});  // end 4
    // Values planted in the old end record show which fields are cleared when the word is written
    // there. The word lands in record 4 but is linked between 1 and 2, so the later words keep
    // their indexes.
    W(4).refIndex = 2;
    W(4).nameLink = 3;
    W(4).flags = WF_CAPITAL;
    W(4).wordSource = 2;
    const int r = ChainInsertEntry(*ctx, 1, "dog", Entry(0), 1, 0);
    EXPECT_EQ(r, 4);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 4, 2, 3, 5}));
    EXPECT_STREQ(W(4).sourceText, "dog");
    EXPECT_EQ(W(4).refIndex, 0);
    EXPECT_EQ(W(4).nameLink, 0);
    EXPECT_EQ(W(4).flags, 0u);
    EXPECT_EQ(W(4).wordSource, 2);           // left as it was
    EXPECT_EQ(W(5).code, ctx->defaultCode);  // the end record moved up whole
}

TEST_F(InsertTest, InsertIsRefusedWithoutRoom) {
    // The chain is placed so that its end record is 399; one more word would need record 400 for
    // the end. The refusal returns 0 and leaves the links as they were.
    const int end = Build({"1000", "2000"}, 396);  // words 397-398, end record 399
    ASSERT_EQ(end, 399);
    EXPECT_EQ(ChainInsertEntry(*ctx, 397, "dog", Entry(0), 1, 0), 0);
    EXPECT_EQ(Order(), (std::vector<int>{396, 397, 398, 399}));
    EXPECT_EQ(ChainInsertEntry(*ctx, end, "dog", Entry(0), 1, 0), 0);  // never after the end record
}

TEST_F(InsertTest, OverwriteCommaAndThat) {
    Build({"1000", "2000", "3000"});
    W(2).alternativesHead = 9;
    // Overwriting returns the same index and adds no record. The old word's link to its
    // alternative senses is cleared, and the record is not marked as inserted.
    EXPECT_EQ(ChainInsertEntry(*ctx, 2, "dog", Entry(0), 0, 0), 2);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_STREQ(W(2).sourceText, "dog");
    EXPECT_EQ(W(2).alternativesHead, 0);
    EXPECT_FALSE(W(2).flags2 & WF2_INSERTED);

    const int comma = ChainInsertEntry(*ctx, 1, "dog", Entry(0), 1, 1);
    EXPECT_STREQ(W(comma).sourceText, ",");
    // Compares pointers, not text: the comma's source text points into the delimiter set itself,
    // and the word and entry passed in are not used for it.
    EXPECT_EQ(W(comma).sourceText, std::strchr(ctx->delimiterSet, ','));
    EXPECT_EQ(W(comma).formLength, 1);
    EXPECT_EQ(W(comma).code, ctx->defaultCode);
    EXPECT_EQ(W(comma).features, ctx->defaultFeatures);

    // An inserted "that" found as an adjective gives way to its next homograph;
    // overwritten in place it keeps what was found; another word keeps what was
    // found, and so does "that" when the next entry is another headword.
    EXPECT_STREQ(W(ChainInsertEntry(*ctx, 1, "that", Entry(2), 1, 0)).currentText, "anna");
    EXPECT_STREQ(W(ChainInsertEntry(*ctx, 1, "that", Entry(2), 0, 0)).currentText, "dhalika");
    EXPECT_STREQ(W(ChainInsertEntry(*ctx, 1, "this", Entry(4), 0, 0)).currentText, "hadha");
    EXPECT_STREQ(W(ChainInsertEntry(*ctx, 1, "that", Entry(4), 0, 0)).currentText, "hadha");

    // An entry outside the image is refused.
    const char outside[] =
        "dog\0kalb\0"
        "1000100";
    // The entry is well formed but lies in a local array, so it is its address that gets it
    // refused. Its literal is split before the code because digits straight after \0 would be read
    // as part of the escape.
    EXPECT_EQ(ChainInsertEntry(*ctx, 1, "dog", outside, 0, 0), 0);
}

TEST_F(ChainTest, ReadingGroupBounds) {
    int end = Build({"1000", "2000", "1000", "3000", "1000"});
    MarkGroup(2, 3);
    EXPECT_EQ(FirstReadingOf(*ctx, 4), 2);
    EXPECT_EQ(LastReadingOf(*ctx, 2), 4);
    EXPECT_EQ(FirstReadingOf(*ctx, 1), 1);
    EXPECT_EQ(LastReadingOf(*ctx, 1), 1);

    // The start value -5 tells an output that was left alone from one set to 0. A class missing
    // from the group gives 0, while a word outside a group leaves the outputs untouched and
    // returns 0.
    int first = -5, last = -5, noun = -5, verb = -5, adj = -5, adv = -5, classD = -5, other = -5;
    EXPECT_EQ(SplitReadingsByClass(*ctx, 2, &first, &last, &noun, &verb, &adj, &adv, &classD, &other), 3);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 4);
    EXPECT_EQ(verb, 2);
    EXPECT_EQ(noun, 3);
    EXPECT_EQ(adj, 4);
    EXPECT_EQ(adv, 0);
    EXPECT_EQ(other, 0);

    first = -5;
    EXPECT_EQ(SplitReadingsByClass(*ctx, 1, &first, &last, &noun, &verb, &adj, &adv, &classD, &other), 0);
    EXPECT_EQ(first, -5);

    // A group that runs into the end record ends at the word before it.
    end = Build({"1000", "2000", "1000"});
    // Words are 1 to 3 and the end record is 4, so this marks the end record too. The count of 3
    // would reach record 4, but the answer must be 3.
    MarkGroup(2, 3);
    EXPECT_EQ(LastReadingOf(*ctx, 2), end - 1);
    // With a class '7' code the record counts as its own last reading, even though its reading
    // flag and count are still set.
    W(2).code = "7000";
    EXPECT_EQ(LastReadingOf(*ctx, 2), 2);
}

TEST_F(ChainTest, VerbalNounOfSubClass3) {
    Build({"1600", "1600", "1000"});
    // The three words show that both conditions are needed: a code starting "16" and a '3' as the
    // second character of the grammar record. Word 2 fails on the grammar record, word 3 on the
    // code.
    W(1).grammarRecord = reinterpret_cast<const uint8_t*>("23001");
    W(2).grammarRecord = reinterpret_cast<const uint8_t*>("21001");
    W(3).grammarRecord = reinterpret_cast<const uint8_t*>("23001");
    EXPECT_EQ(IsVerbalNounOfSubClass3(*ctx, 1), 1);
    EXPECT_EQ(IsVerbalNounOfSubClass3(*ctx, 2), 0);
    EXPECT_EQ(IsVerbalNounOfSubClass3(*ctx, 3), 0);
}

TEST_F(ChainTest, RecordResetClearsStageFieldsAndSideLinks) {
    Build({"1000"});
    WordRecord& w = W(1);
    w.readingCount = 2;
    w.refIndex = w.detachedRun = w.detachedEnd = w.alternativesHead = w.phraseLink = 3;
    w.subjectRun = w.possessiveLink = w.adverbRun = w.nameRunTail = w.compoundTail = w.asideRun = w.nameLink =
        3;
    w.formKind = '2';
    w.flags = WF_CAPITAL;
    RecordReset(*ctx, 1);
    EXPECT_EQ(w.readingCount, 0);
    for (int32_t v :
         {w.refIndex, w.detachedRun, w.detachedEnd, w.alternativesHead, w.phraseLink, w.subjectRun,
          w.possessiveLink, w.adverbRun, w.nameRunTail, w.compoundTail, w.asideRun, w.nameLink})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(w.formKind, 0);
    // The reset is partial: flags and chain links survive, so a record can be reset while it
    // stands in the chain.
    EXPECT_EQ(w.flags, WF_CAPITAL);
    EXPECT_EQ(w.next, 2);
}

TEST_F(ChainTest, IndexesOutsideTheRecordsAreRefused) {
    const int end = Build({"1000", "2000"});
    for (int bad : {-1, -2, kWordRecordCount, 100000}) {
        SCOPED_TRACE(bad);
        RecordReset(*ctx, bad);
        // For this argument -1 is a valid request, so -2 is passed in its place to keep the call a
        // bad one.
        EXPECT_EQ(ChainChooseReading(*ctx, bad == -1 ? -2 : bad, 1, 2), 0);  // keep -1 means "first"
        EXPECT_EQ(ChainChooseReading(*ctx, 0, bad, 2), 0);
        ChainDetachRun(*ctx, 1, bad);
        ChainSwapAdjacent(*ctx, bad, 1);
        ChainSwapRuns(*ctx, 1, 1, bad, 2);
        ChainUnlinkRun(*ctx, bad, 1);
        ChainPutInPlace(*ctx, 1, bad);
        ChainPutInPlace(*ctx, bad, 1);
        SwapWordRecords(*ctx, 1, bad);
        EXPECT_EQ(ChainInsertEntry(*ctx, bad, "x", nullptr, 1, 0), 0);
        EXPECT_EQ(FirstReadingOf(*ctx, bad), 0);
        EXPECT_EQ(LastReadingOf(*ctx, bad), 0);
        int o[8] = {};
        EXPECT_EQ(SplitReadingsByClass(*ctx, bad, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7]), 0);
        EXPECT_EQ(IsVerbalNounOfSubClass3(*ctx, bad), 0);
    }
    // The calls without a result are judged here: none of them may have changed the chain.
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, end}));

    // A chain whose links run off the records stops the walks instead of reading outside.
    W(2).next = 9999;
    // Nothing is compared after this call; it only has to come back despite the broken link.
    // Order() is not used from here on, as it would follow that link outside the array.
    SwapWordRecords(*ctx, 1, 2);
    W(2).next = 5000;
    W(2).readingCount = 3;
    W(2).flags |= WF_READING;
    EXPECT_EQ(LastReadingOf(*ctx, 2), 2);
}

// ChainInsertWord against a compiled dictionary.
TEST(ChainInsertWord, LooksTheWordUpAndWritesIt) {
    enginetest::DataFolder folder("words");
    TD_HANDLE h = 0;
    ASSERT_EQ(TD_Init(&h), TD_OK);
    ASSERT_EQ(TD_Open(h, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    {
        // The inner block ends the lock's life before TD_DeInit is called on the same handle.
        InstanceLock lock(h);
        EngineContext& c = *lock.get();
        c.sentenceHead = 0;
        for (int i = 0; i <= 3; ++i) {
            c.words[i] = WordRecord{};
            c.words[i].code = c.defaultCode;
            c.words[i].prev = i - 1;
            c.words[i].next = i == 3 ? -1 : i + 1;
        }
        // Record 3 is the end record, so "dog" takes it and the end moves to 4. The next insertion
        // takes 4 and moves the end to 5, which is the index checked last.
        const int dog = ChainInsertWord(c, 2, "dog", 1, 0);  // after the last word
        ASSERT_EQ(dog, 3);
        EXPECT_STREQ(c.words[dog].sourceText, "dog");
        EXPECT_EQ(c.words[dog].code[0], '1');
        EXPECT_GT(c.words[dog].formLength, 0);
        EXPECT_EQ(c.words[4].next, -1);

        // "that" is stored as an adjective first; an inserted "that" is the next homograph.
        const int that = ChainInsertWord(c, 1, "that", 1, 0);
        ASSERT_EQ(that, 4);
        EXPECT_EQ(c.words[that].code[0], 'D');
        EXPECT_EQ(c.words[1].next, that);

        // A pronoun brings its grammar record.
        const int he = ChainInsertWord(c, 1, "he", 0, 0);
        ASSERT_EQ(he, 1);
        ASSERT_NE(c.words[he].grammarRecord, nullptr);
        // Only the first five bytes are compared, so the test does not depend on what follows them
        // in the dictionary.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.words[he].grammarRecord), 5), "02211");

        EXPECT_EQ(ChainInsertWord(c, 1, "zebra", 1, 0), 0);  // not in the dictionary
        EXPECT_EQ(c.words[5].next, -1);                      // and the chain is unchanged
    }
    EXPECT_EQ(TD_DeInit(h), TD_OK);
}

}  // namespace
}  // namespace engine

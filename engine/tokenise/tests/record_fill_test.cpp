/*
 * Checks the functions that write word records for dictionary readings and unknown tokens, and the
 * rules that decide on possessives, gaps and the readings of an entry. HandChain supplies the
 * context, the words and the entries, so each test calls a function directly on a state it has
 * built. The writers share a FillState: they fill the end record at current, then move current on
 * to a new end record, whose next is -1. At the chain limit current stays where it is.
 */
#include "lexicon/entry_walks.h"
#include "tokenise/record_fill.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tokenise/tests/hand_chain.h"
#include "common/word_record.h"

namespace engine {
namespace {

using enginetest::HandChain;
using enginetest::SenseSpec;

const std::string kAr1 = "\xC8\xE4\xDF";
const std::string kAr2 = "\xD6\xDD\xC9";
const std::string kAr3 = "\xE3\xD5\xD1\xDD";
// Only a feature string, used for verbs, adjectives and names too; the class is always given
// separately.
constexpr char kNoun[] = "2100000000000";

class RecordFillTest : public ::testing::Test {
  protected:
    // h must stay above c: members are initialised in the order they are declared, and c is bound
    // to the context that h holds.
    HandChain h;
    EngineContext& c = *h.c;

    // The end record of the hand-built chain.
    int EndRecord() const {
        // Starts at the record after the head, so even a chain without words must have its end
        // record there.
        int r = c.words[c.sentenceHead].next;
        while (c.words[r].next != -1) r = c.words[r].next;
        return r;
    }
    // An entry of its own with a SenseList of the given senses.
    const char* EntryWithSenses(const std::string& headword, const std::vector<SenseSpec>& senses,
                                char count) {
        // The list is written before the entry because the entry's code carries the list's number.
        // The first sense also gives the entry its own translation, class and features, so senses
        // must not be empty.
        const int list = h.Senses(senses);
        const SenseSpec& s = senses.front();
        return h.Entry(headword, s.translation, h.Code(s.cls, s.sub, count, s.features, list));
    }
    static const char* CodeOf(const char* entry) {
        // An entry is three strings in a row: headword, translation, code. For "set" with a
        // translation of three bytes, the code begins at byte 4 + 4 = 8.
        const char* translation = entry + std::strlen(entry) + 1;
        return translation + std::strlen(translation) + 1;
    }
};

// Each case puts one word before "car" and asks whether that word can own the ending. Class alone
// does not decide: "zork" and "(" are both '-', yet only the bracket gives 1, and sub-class splits
// the nouns and the pronouns.
TEST_F(RecordFillTest, PossessiveOwnerByTheWordBefore) {
    struct Case {
        const char* name;
        char cls;
        char sub;
        const char* text;
        int owner;
    } cases[] = {
        {"noun", '1', '0', "man", 1},        {"name", 'A', '0', "John", 0},
        {"adjective", '3', '0', "big", 0},   {"pronoun 1", '7', '1', "he", 0},
        {"pronoun 0", '7', '0', "it", 1},    {"unknown word", '-', '0', "zork", 0},
        {"bracket token", '-', '0', "(", 1}, {"noun sub 1 alone", '1', '1', "day", 0},
        {"number word", 'E', '0', "two", 0}, {"determiner 7, f0 3", '6', '7', "some", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        h.Clear();
        // The determiner case depends on a first feature of '3'; kNoun begins with '2'.
        h.Word(k.text, k.cls, k.sub, k.cls == '6' ? "3000000000000" : kNoun);
        EXPECT_EQ(PossessiveOwnerTest(c, h.Word("car", '1', '0', kNoun)), k.owner);
    }
    // No word before: nothing owns the ending.
    h.Clear();
    EXPECT_EQ(PossessiveOwnerTest(c, h.Word("car", '1', '0', kNoun)), 0);
    // A noun of sub-class 1 in a group after a determiner can own it.
    h.Clear();
    h.Word("the", '6', '0', kNoun);
    const int day = h.Word("day", '1', '1', kNoun);
    // The table has the same noun alone giving 0; here the determiner before it and this flag turn
    // the answer to 1.
    c.words[day].flags = WF_READING;
    EXPECT_EQ(PossessiveOwnerTest(c, h.Word("car", '1', '0', kNoun)), 1);
}

// Three readings written one after another: each is marked as a reading of
// three and, with alternatives wanted, followed by its own senses.
TEST_F(RecordFillTest, AGroupOfThreeReadingsEachWithItsSenses) {
    for (const bool alternatives : {false, true}) {
        SCOPED_TRACE(alternatives);
        h.Clear();
        c.options = alternatives ? TD_PARA_ALTERNATIVES : 0;
        // The senses first: the readings of one headword are adjacent entries.
        const int nounSenses = h.Senses({{kAr1, '1', '0', kNoun}, {kAr2, '1', '0', kNoun}});
        const int verbSenses = h.Senses({{kAr2, '2', '0', kNoun}, {kAr3, '2', '0', kNoun}});
        const int adjectiveSenses = h.Senses({{kAr3, '3', '0', kNoun}, {kAr1, '3', '0', kNoun}});
        const char* noun = h.Entry("set", kAr1, h.Code('1', '0', '3', kNoun, nounSenses));
        const char* verb = h.Entry("set", kAr2, h.Code('2', '0', '3', kNoun, verbSenses));
        const char* adjective = h.Entry("set", kAr3, h.Code('3', '0', '3', kNoun, adjectiveSenses));
        EXPECT_EQ(PreviousEntry(c, adjective), verb);
        EXPECT_EQ(PreviousEntry(c, verb), noun);

        FillState state;
        state.current = EndRecord();
        const int start = state.current;
        std::vector<int> records;
        // The last entry is written first, the reverse of the order in which the entries were
        // made, so the first record has class '3' and the last class '1'.
        for (const char* entry : {adjective, verb, noun}) {
            ReadingToWrite in;
            in.headword = entry;
            in.translation = entry + std::strlen(entry) + 1;
            in.code = CodeOf(entry);
            // All three readings name the same group start, even after current has moved on.
            in.groupStart = start;
            in.readingCount = 3;
            int count = 3;
            records.push_back(state.current);
            WriteReadingRecord(c, state, in, &count);
            EXPECT_EQ(count, 3);
        }
        // With alternatives, a word at record s has its senses at s + 1 and s + 2, and the next
        // word is at s + 3. The senses hang from alternativesHead only: next and prev go from word
        // to word past them, and the end record lands at start + 9 instead of start + 3.
        const int step = alternatives ? 3 : 1;  // the word and its two senses
        for (int i = 0; i < 3; ++i) {
            const WordRecord& w = c.words[records[i]];
            EXPECT_EQ(records[i], start + i * step);
            EXPECT_TRUE(w.flags & WF_READING);
            EXPECT_EQ(w.readingCount, 3);
            EXPECT_EQ(w.next, records[i] + step);
            EXPECT_EQ(w.alternativesHead, alternatives ? records[i] + 1 : 0);
            if (i > 0) {
                EXPECT_EQ(w.prev, records[i - 1]);
            }
        }
        EXPECT_EQ(c.words[records[0]].code[0], '3');
        EXPECT_EQ(c.words[records[2]].code[0], '1');
        EXPECT_EQ(state.current, start + 3 * step);
        EXPECT_EQ(c.words[state.current].next, -1);
        EXPECT_EQ(c.words[state.current].prev, records[2]);
    }
}

// A comparative found through its base ends its group; with an "ly" ending
// the reading becomes the built-in adverb.
TEST_F(RecordFillTest, AComparativeReadingEndsItsGroup) {
    // Made once and used in both rounds, so it relies on Clear leaving the entries in place.
    const char* adjective = h.Entry("happy", kAr1, h.Code('3', '0', '2', kNoun));
    for (const bool ly : {false, true}) {
        SCOPED_TRACE(ly);
        h.Clear();
        FillState state;
        state.current = EndRecord();
        const int r = state.current;
        ReadingToWrite in;
        in.headword = adjective;
        in.translation = adjective + std::strlen(adjective) + 1;
        in.code = CodeOf(adjective);
        in.groupStart = r;
        in.readingCount = 2;
        in.comparative = true;
        in.lyEnding = ly;
        int count = 2;
        WriteReadingRecord(c, state, in, &count);
        // The writer lowers the caller's count from 2 to 1 to end the group, and the record is not
        // marked as one of several readings.
        EXPECT_EQ(count, 1);
        EXPECT_EQ(c.words[r].readingCount, 0);
        EXPECT_FALSE(c.words[r].flags & WF_READING);
        if (ly) {
            // Compared as text because the adverb's code does not come from the entry; without the
            // ending, the record points at the entry's own code.
            EXPECT_STREQ(c.words[r].code, "41000000");
            EXPECT_STREQ(c.words[r].features, "210");
            // The mask covers both flags, so this also checks that the adverb is not marked as a
            // comparative.
            EXPECT_EQ(c.words[r].flags2 & (WF2_LY_ADVERB | WF2_COMPARATIVE), WF2_LY_ADVERB);
        } else {
            EXPECT_EQ(c.words[r].code, CodeOf(adjective));
            EXPECT_EQ(c.words[r].flags2 & (WF2_LY_ADVERB | WF2_COMPARATIVE), WF2_COMPARATIVE);
        }
    }
}

// The last record a word may take is 399: it gets no senses and its end
// record is 400; at 400 nothing is written at all.
TEST_F(RecordFillTest, NoReadingIsWrittenPastTheChainLimit) {
    c.options = TD_PARA_ALTERNATIVES;
    const char* entry = EntryWithSenses("set", {{kAr1, '1', '0', kNoun}, {kAr2, '1', '0', kNoun}}, '2');
    ReadingToWrite in;
    in.headword = entry;
    in.translation = entry + std::strlen(entry) + 1;
    in.code = CodeOf(entry);
    in.readingCount = 2;
    FillState state;
    // Setting current by hand reaches the limit without filling the records before it.
    state.current = kChainRecordLimit - 1;
    c.words[kChainRecordLimit + 1].sourceText = "untouched";
    int count = 2;
    WriteReadingRecord(c, state, in, &count);
    EXPECT_EQ(state.current, kChainRecordLimit);
    EXPECT_EQ(c.words[kChainRecordLimit - 1].next, kChainRecordLimit);
    // Alternatives are on and the entry has two senses, so a zero here comes from the limit alone.
    EXPECT_EQ(c.words[kChainRecordLimit - 1].alternativesHead, 0);
    WriteReadingRecord(c, state, in, &count);
    EXPECT_EQ(state.current, kChainRecordLimit);
    EXPECT_EQ(c.words[kChainRecordLimit].sourceText, nullptr);
    EXPECT_STREQ(c.words[kChainRecordLimit + 1].sourceText, "untouched");
}

// The length is passed by pointer because the writer may extend it: "Zork. more" goes from 4 to 5
// to take in the dot, while the dot that ends "zork." stays out. A possessive ending is given by
// its own length, 2 for "'s", and is not counted in the record. Hyphen state 1 marks the first
// part and becomes 2; state 2 marks the second part and returns to 0.
TEST_F(RecordFillTest, UnknownTokensTakeADotInsideTheTextAndMarkTheirParts) {
    struct Case {
        const char* text;
        int length;
        int possessive;
        int hyphen;
        int written;
        uint32_t flags;
        int hyphenAfter;
    } cases[] = {
        {"Zork. more", 4, 0, 0, 5, WF_CAPITAL, 0},
        {"zork.", 4, 0, 0, 4, 0, 0},
        {"zork's car", 4, 2, 0, 4, WF_POSSESSIVE | WF_NOUN_GROUP, 0},
        {"zork blat", 4, 0, 1, 4, WF_HYPHEN_FIRST, 2},
        {"blat", 4, 0, 2, 4, WF_HYPHEN_SECOND, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        h.Clear();
        FillState state;
        state.current = EndRecord();
        state.hyphenState = k.hyphen;
        const int r = state.current;
        int length = k.length;
        WriteUnknownToken(c, state, k.text, &length, k.possessive);
        EXPECT_EQ(length, k.written);
        EXPECT_EQ(c.words[r].formLength, k.written);
        EXPECT_EQ(c.words[r].flags, k.flags);
        EXPECT_EQ(c.words[r].code, c.defaultCode);
        EXPECT_EQ(state.lastClass, '-');
        EXPECT_EQ(state.hyphenState, k.hyphenAfter);
        EXPECT_EQ(state.current, r + 1);
        EXPECT_EQ(c.words[r + 1].next, -1);
    }
}

// In a gap of kind '4' only a name continues the gap; any other word refuses
// the whole entry by giving the remaining count its starting value back.
TEST_F(RecordFillTest, GapOfKindFourTakesOnlyNames) {
    const char* name = h.Entry("Paris", kAr1, h.Code('A', '0', '1', kNoun));
    const char* noun = h.Entry("city", kAr2, h.Code('1', '0', '1', kNoun));
    const int record = EndRecord();
    const char* head = nullptr;
    int remaining = 20;
    int matched = 5;
    // The name is accepted with 0, and its 5 matched are taken from the remaining 20, leaving 15.
    EXPECT_EQ(GapModeRule(c, CodeOf(name), &head, &remaining, &matched, record, '4', name, 30, c.defaultCode),
              0);
    EXPECT_EQ(remaining, 15);
    EXPECT_EQ(head, nullptr);
    EXPECT_EQ(GapModeRule(c, CodeOf(noun), &head, &remaining, &matched, record, '4', noun, 30, c.defaultCode),
              1);
    // The starting value passed in was 30, so the count goes from 15 back to 30 and not to the 20
    // of the first call.
    EXPECT_EQ(remaining, 30);
}

TEST_F(RecordFillTest, EntryHasReadingWalksTheEntryReadings) {
    c.mainLoaded = 1;  // entries are read only from a loaded dictionary
    // The '5' stands at index 7 of the features, the place the calls below ask about.
    const char* noun = h.Entry("run", kAr1, h.Code('1', '0', '2', "2100000500000"));
    const char* verb = h.Entry("run", kAr2, h.Code('2', '0', '2', kNoun));
    const char* found = nullptr;
    // The question starts from the verb's code and is answered by the noun beside it, so the walk
    // covers the neighbouring readings. With zeros after the class, the class alone has to match.
    EXPECT_EQ(EntryHasReading(c, CodeOf(verb), '1', 0, 0, 0, 0, &found), 1);
    // What comes back is the code of the reading found, not its headword.
    EXPECT_EQ(found, CodeOf(noun));
    EXPECT_EQ(EntryHasReading(c, CodeOf(verb), '1', 7, '5', 0, 0, nullptr), 1);
    // The class fits, but index 7 holds '5' and not 'A', so a feature that is asked for must match
    // as well.
    EXPECT_EQ(EntryHasReading(c, CodeOf(verb), '1', 7, 'A', 0, 0, nullptr), 0);
    EXPECT_EQ(EntryHasReading(c, CodeOf(verb), '3', 0, 0, 0, 0, nullptr), 0);
    // A code of one reading answers by itself.
    const char* single = h.Entry("tree", kAr3, h.Code('1', '0', '0', kNoun));
    EXPECT_EQ(EntryHasReading(c, CodeOf(single), '1', 0, 0, 0, 0, nullptr), 1);
    EXPECT_EQ(EntryHasReading(c, CodeOf(single), '2', 0, 0, 0, 0, nullptr), 0);
}

}  // namespace
}  // namespace engine

/*
 * Checks the rules that read and change a chain of word records: tests on neighbouring words, left
 * context, noun runs and groups, verbal nouns, years used as names and the insertion of "to". Many
 * tests are tables of rows: Build turns a row's words into a chain in the fixture's HandChain, the
 * row's callable runs one or more rules on the engine context, and the returned int is compared.
 * Record numbers in the calls count words from 1, with the head at 0 and the end record after the
 * last word. The rows of a test share one context, so each must rebuild the chain and leave no
 * other state behind. The compiled tests ask the same rules about words looked up in a dictionary.
 */
#include "tokenise/predicates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tokenise/tests/hand_chain.h"
#include "common/word_record.h"

namespace engine {
namespace {

using enginetest::HandChain;

// One word of a test sentence: class and sub-class ("-" for a token), its
// FeatureString, flags and reading count.
struct W {
    // For a token the record points straight at this text as both source and translation, and for
    // other words as source, so it must outlive the sentence; the rows use literals.
    const char* text;
    const char* code;
    // Features are counted from 0, so in "2130" feature 2 is '3'. A row may give a shorter string,
    // but it must reach the feature its rule reads: the pool packs strings end to end, and an
    // index past the terminator can land in the next word's features.
    const char* features = "2100000000000";
    uint32_t flags = 0;
    int readingCount = 0;
};

// Builds the sentence; its words are records 1, 2, ... in order.
void Build(HandChain& h, const std::vector<W>& words) {
    // Clear resets the records but does not rewind the pool or the entry area, so the dictionary
    // words of each row take fresh room. A word with the default features uses 14 of the pool's
    // 20000 bytes, which bounds how many rows one fixture can hold.
    h.Clear();
    for (const W& w : words) {
        int r;
        // A token gets the context's default code and no dictionary entry. Its translation is its
        // own text, so formLength already matches.
        if (w.code[0] == '-') {
            r = h.Word(w.text, w.text, h.c->defaultCode);
        } else {
            r = h.Word(w.text, w.code[0], w.code[1], w.features);
            h.c->words[r].sourceText = w.text;
            // Word measured the one-byte default translation and stored 1; the rules are given the
            // length of the written word instead, 3 for "cat".
            h.c->words[r].formLength = uint8_t(std::strlen(w.text));
        }
        // Word starts its record from blank, so flags and reading count can be set only after it
        // returns.
        h.c->words[r].flags = w.flags;
        h.c->words[r].readingCount = uint8_t(w.readingCount);
    }
    // The head has a code too: it must still never count as a word.
    h.c->words[0].code = "1000000";
}

// One rule check. The label goes into the failure trace, which is the way to tell which row of a
// table failed.
struct Row {
    const char* rule;
    std::vector<W> words;
    // Takes the context so that it can set state before asking, and may fold several answers into
    // one int, either as a sum or as weighted bits.
    std::function<int(EngineContext&)> call;
    int expected;
};

class PredicatesTest : public ::testing::Test {
  protected:
    void Run(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.rule);
            Build(h, row.words);
            // Build leaves this field alone. Without the reset, a row that sets it to "54000000"
            // would make the next rows see a preposition after their last word.
            c.nextChunkCode = nullptr;
            EXPECT_EQ(row.call(c), row.expected);
        }
    }
    HandChain h;
    // Initialised from h.c, so h must stay declared above it: members are built in order of
    // declaration.
    EngineContext& c = *h.c;
};

// The character at index 13 is '1'. The string is longer than the default of 13 characters, which
// ends at feature 12.
constexpr char kVerbF13[] = "2200000000000100";  // feature 13 '1'
constexpr char kVerbF9[] = "2200000006000";      // feature 9 '6'

TEST_F(PredicatesTest, NeighbourCategories) {
    // A 0 for sub-class or feature position means it is not asked about. Positions are written 6 +
    // n for feature n: with "3100", 6 + 0 finds '3' and 6 + 1 finds '1', so the same question
    // fails. The first row asks for class '1' because Build gives the head that class, so a rule
    // that counted the head would answer 1.
    Run({
        {"the head is no previous word", {{"cat", "10"}}, [](auto& c) { return PrevWordHasCategory(c, 1, '1', 0, 0, 0); }, 0},
        {"class of the previous word", {{"the", "68"}, {"cat", "10"}},
         [](auto& c) { return PrevWordHasCategory(c, 2, '6', 0, 0, 0); }, 1},
        {"sub-class must match", {{"the", "68"}, {"cat", "10"}},
         [](auto& c) { return PrevWordHasCategory(c, 2, '6', '7', 0, 0); }, 0},
        {"feature by category position", {{"the", "68", "3100"}, {"cat", "10"}},
         [](auto& c) { return PrevWordHasCategory(c, 2, '6', '8', 6 + 0, '3'); }, 1},
        {"feature differs", {{"the", "68", "3100"}, {"cat", "10"}},
         [](auto& c) { return PrevWordHasCategory(c, 2, '6', '8', 6 + 1, '3'); }, 0},
        {"next word", {{"cat", "10"}, {"in", "54"}}, [](auto& c) { return NextWordHasCategory(c, 1, '5', '4'); }, 1},
        {"the end record is no next word", {{"cat", "10"}}, [](auto& c) { return NextWordHasCategory(c, 1, '-', 0); }, 0},
        {"next chunk begins with a preposition", {{"cat", "10"}},
         [](auto& c) {
             // No word follows record 1, so the answer has to come from the next chunk's code. The
             // sum is 2 only if the class alone and the class with its sub-class both match.
             c.nextChunkCode = "54000000";
             return NextWordHasCategory(c, 1, '5', 0) + NextWordHasCategory(c, 1, '5', '4');
         },
         2},
        {"next chunk of another sub-class or class", {{"cat", "10"}},
         [](auto& c) {
             c.nextChunkCode = "54000000";
             return NextWordHasCategory(c, 1, '5', '6') + NextWordHasCategory(c, 1, '1', 0);
         },
         0},
    });
}

TEST_F(PredicatesTest, WordKinds) {
    Run({
        {"O'N is too short", {{"O'N", "-"}}, [](auto& c) { return IsUnknownLetterWord(c, 1); }, 0},
        {"O'Neil", {{"O'Neil", "-"}}, [](auto& c) { return IsUnknownLetterWord(c, 1); }, 1},
        {"two letters", {{"xq", "-"}}, [](auto& c) { return IsUnknownLetterWord(c, 1); }, 1},
        {"letter and digit", {{"x1", "-"}}, [](auto& c) { return IsUnknownLetterWord(c, 1); }, 0},
        {"a dictionary word", {{"cat", "10"}}, [](auto& c) { return IsUnknownLetterWord(c, 1); }, 0},
        {"the head", {{"xq", "-"}}, [](auto& c) { return IsUnknownLetterWord(c, 0); }, 0},
        {"noun-like classes", {{"a", "10"}, {"b", "A0"}, {"c", "B0"}, {"d", "C0"}, {"xq", "-"}, {"e", "30"}},
         [](auto& c) {
             // Packs six answers into one number, the first word in the highest bit. 0b111110
             // therefore says yes to classes 1, A, B, C and the unknown word, and no to the
             // adjective at record 6.
             int n = 0;
             for (int r = 1; r <= 6; ++r) n = n * 2 + IsNounLikeWord(c, r);
             return n;
         },
         0b111110},
        {"prepositions 5 and 6", {{"and", "56"}, {"or", "55"}, {"in", "54"}},
         [](auto& c) { return IsPrepositionSub5Or6(c, 1) + IsPrepositionSub5Or6(c, 2) * 2 + IsPrepositionSub5Or6(c, 3) * 4; },
         3},
    });
}

TEST_F(PredicatesTest, FindReadingOfClassWalksTheGroupsReadings) {
    // A three-reading group whose readings lie at records 1, 5 and 9, with
    // alternative senses (not in the chain) between them.
    h.Clear();
    const int noun = h.Word("run", '1', '0', "2100000000000");
    // SkipTo moves just the number of the next record, and Word still links it to the word before.
    // The chain reads 0, 1, 5, 9 and then the end record 10.
    h.SkipTo(5);
    const int verb = h.Word("run", '2', '0', "2200000000000");
    h.SkipTo(9);
    const int adjective = h.Word("run", '3', '0', "2130000000000");
    // Each reading of the group carries the mark and the full count, so a search can start from
    // whichever reading it is given.
    for (int r : {noun, verb, adjective}) {
        c.words[r].flags = WF_READING;
        c.words[r].readingCount = 3;
    }
    // A walk by record number would stop at record 2, the first of class '3', where a walk along
    // the links reaches the adjective at 9. The codes are set after the words because Word writes
    // an end record behind each new word, here at 2 and 6.
    for (int r : {2, 3, 4, 6, 7, 8}) c.words[r].code = "3000000";  // alternatives of class '3'
    EXPECT_EQ(FindReadingOfClass(c, noun, '3', 0, 0, 0), adjective);
    // With last argument 0 the search starts from the first reading and finds a later one; with 1
    // it starts from the last and finds the first. The next call shows that the starting reading
    // itself can be the answer.
    EXPECT_EQ(FindReadingOfClass(c, adjective, '1', 0, 0, 1), noun);
    EXPECT_EQ(FindReadingOfClass(c, adjective, '3', 6 + 2, '3', 1), adjective);
    // The adjective's feature 2 is '3', so asking for '9' fails although the class matches. Not
    // found is 0, the head's number, which no reading can have.
    EXPECT_EQ(FindReadingOfClass(c, noun, '3', 6 + 2, '9', 0), 0);
    EXPECT_EQ(FindReadingOfClass(c, noun, '4', 0, 0, 0), 0);
    c.words[noun].flags = 0;  // several readings but not marked as one: no group
    EXPECT_EQ(FindReadingOfClass(c, noun, '1', 0, 0, 0), 0);
    EXPECT_EQ(FindReadingOfClass(c, 10, '-', 0, 0, 0), 0);  // the end record
}

TEST_F(PredicatesTest, CanPrecedeNoun) {
    auto at = [](int r, int usePrevious = 0) {
        // Captures by value: the callable runs later inside Run, when the parameters of at are
        // gone.
        return [=](EngineContext& c) { return CanPrecedeNoun(c, r, usePrevious); };
    };
    // With usePrevious 1 the question is about the word before r. The kind is feature 1, so "26"
    // is a verb of kind 6 and "21" is not. An adjective that is one reading of a group fails
    // alone, yet passes when an adverb and then a plain adjective stand before it: at(4, 1) asks
    // about "old" at record 3, looks past "very" at 2 and finds "big" at 1.
    Run({
        {"adjective", {{"big", "30"}}, at(1), 1},
        {"adjective reading of a group", {{"big", "30", "21", WF_READING, 2}}, at(1), 0},
        {"possessive pronoun", {{"his", "71"}}, at(1), 1},
        {"class 6", {{"the", "68"}}, at(1), 1},
        {"preposition below 5", {{"in", "54"}}, at(1), 1},
        {"preposition 5", {{"or", "55"}}, at(1), 0},
        {"possessive word", {{"man", "10", "21", WF_POSSESSIVE}}, at(1), 1},
        {"verb of kind 6", {{"make", "20", "26"}}, at(1), 1},
        {"verb of kind 6, sub-class 3", {{"make", "23", "26"}}, at(1), 0},
        {"class 8 of kind 6", {{"x", "80", "26"}}, at(1), 1},
        {"noun", {{"cat", "10"}}, at(1), 0},
        {"the previous word", {{"big", "30"}, {"cat", "10"}}, at(2, 1), 1},
        {"the head as previous word", {{"cat", "10"}}, at(1, 1), 0},
        {"adjective reading after an adverb after an adjective",
         {{"big", "30"}, {"very", "40"}, {"old", "30", "21", WF_READING, 2}, {"cat", "10"}}, at(4, 1), 1},
        {"adjective reading after an adverb alone", {{"very", "40"}, {"old", "30", "21", WF_READING, 2}, {"cat", "10"}},
         at(3, 1), 0},
        {"verb reading after an adjective of sub-class F", {{"such", "3F"}, {"run", "20", "22", WF_READING, 2}}, at(2), 1},
    });
}

TEST_F(PredicatesTest, VerbalNounWithAnObjectVerbPrecedesANoun) {
    h.Clear();
    // The noun's own feature 1 is '1'; the '6' that decides is in the verb code reached through
    // grammarRecord. That pointer leads into this local string, which must live until the call is
    // done.
    const std::string verbCode = h.Code('2', '0', '1', "2600000000000");
    const int r = h.Word("making", '1', '6', "2111000021110");
    c.words[r].grammarRecord = reinterpret_cast<const uint8_t*>(verbCode.c_str());
    EXPECT_EQ(CanPrecedeNoun(c, r, 0), 1);
}

TEST_F(PredicatesTest, ClassifyLeftContext) {
    // r is the word whose left side is judged, not always the last word. In the row with D2 two
    // words on, r is 2 of 4, because a word to the right changes the answer there from 1 to -1.
    auto last = [](int r) { return [=](EngineContext& c) { return ClassifyLeftContext(c, r); }; };
    // The number tells what stopped the walk to the left and, for some words, how near it was. A
    // verb with feature 13 '1' gives 1 when it touches the word and 4 with words between; feature
    // 9 '6' gives 1 and 5. D2 gives -3 when it touches and is passed over further back. A
    // preposition gives 2, but -1 when an adjective and a class 9 word stand before it.
    Run({
        {"first word", {{"cat", "10"}}, last(1), 0},
        {"after nouns only", {{"the", "68"}, {"big", "30"}, {"cat", "10"}}, last(3), 0},
        {"after a class 9 word", {{"is", "91"}, {"cat", "10"}}, last(2), 2},
        {"after a comma", {{",", "-"}, {"cat", "10"}}, last(2), 2},
        {"an unknown word is passed", {{"xq", "-"}, {"cat", "10"}}, last(2), 0},
        {"verb with feature 13 '1' just before", {{"say", "20", kVerbF13}, {"it", "70"}}, last(2), 1},
        {"the same, followed by D2 two words on", {{"say", "20", kVerbF13}, {"it", "70"}, {"x", "10"}, {"who", "D2"}},
         last(2), -1},
        {"verb with feature 13 '1' further back", {{"say", "20", kVerbF13}, {"the", "68"}, {"cat", "10"}}, last(3), 4},
        {"verb with feature 9 '6' just before", {{"know", "20", kVerbF9}, {"it", "70"}}, last(2), 1},
        {"verb with feature 9 '6' further back", {{"know", "20", kVerbF9}, {"the", "68"}, {"cat", "10"}}, last(3), 5},
        {"other verbs are passed", {{"eat", "20"}, {"cat", "10"}}, last(2), 0},
        {"adverb after class 9", {{"is", "91"}, {"not", "40"}, {"cat", "10"}}, last(3), -1},
        {"D2 just before", {{"who", "D2"}, {"cat", "10"}}, last(2), -3},
        {"D2 further back is passed", {{"who", "D2"}, {"the", "68"}, {"cat", "10"}}, last(3), 0},
        {"preposition", {{"in", "54"}, {"cat", "10"}}, last(2), 2},
        {"preposition after class 9 and adjective", {{"is", "91"}, {"big", "30"}, {"in", "54"}, {"cat", "10"}}, last(4), -1},
    });
}

TEST_F(PredicatesTest, NounRunsAndNearestNouns) {
    // The last argument of VerbFollowsNounRun turns the walk to the left. For
    // FindPrecedingNounOrPronoun it is the record where the walk ends, and that record is not
    // tested itself: "cat" at 1 with stop 1 gives 0. A pronoun is a fallback, so "cat" at 1 is
    // returned although "it" at 2 is nearer.
    Run({
        {"verb after a noun run", {{"the", "68"}, {"cat", "10"}, {"dog", "10"}, {"ran", "20"}},
         [](auto& c) { return VerbFollowsNounRun(c, 1, 0); }, 1},
        {"no verb before the end", {{"the", "68"}, {"cat", "10"}},
         [](auto& c) { return VerbFollowsNounRun(c, 1, 0); }, 0},
        {"class 9 after the run", {{"the", "68"}, {"cat", "10"}, {"is", "91"}},
         [](auto& c) { return VerbFollowsNounRun(c, 1, 0); }, 1},
        {"class 94 after the run", {{"the", "68"}, {"cat", "10"}, {"to", "94"}},
         [](auto& c) { return VerbFollowsNounRun(c, 1, 0); }, 0},
        {"backward over a two-reading verb to class 9", {{"will", "91"}, {"fly", "20", "22", 0, 2}, {"cat", "10"}},
         [](auto& c) { return VerbFollowsNounRun(c, 3, 1); }, 1},
        {"backward to the head", {{"cat", "10"}, {"dog", "10"}}, [](auto& c) { return VerbFollowsNounRun(c, 2, 1); }, 0},
        {"backward from a non-noun", {{"big", "30"}}, [](auto& c) { return VerbFollowsNounRun(c, 1, 1); }, 0},
        {"nearest noun wins over a nearer pronoun", {{"cat", "10"}, {"it", "70"}, {"ran", "20"}},
         [](auto& c) { return FindPrecedingNounOrPronoun(c, 3, 0); }, 1},
        {"a pronoun when no noun", {{"it", "70"}, {"big", "30"}, {"ran", "20"}},
         [](auto& c) { return FindPrecedingNounOrPronoun(c, 3, 0); }, 1},
        {"the walk ends at the stop record", {{"cat", "10"}, {"big", "30"}, {"ran", "20"}},
         [](auto& c) { return FindPrecedingNounOrPronoun(c, 3, 1); }, 0},
    });
}

TEST_F(PredicatesTest, NounKindRule) {
    // Feature 7, the eighth character, holds the kind that NounKindRule compares with its last
    // argument.
    constexpr char kKind1[] = "21000001";
    constexpr char kKind8[] = "21000008";
    // The two kinds want opposite surroundings. Kind '1' holds before a preposition or at the end
    // of the sentence and fails before a noun; kind '8' needs a number before it and a noun after
    // it, so at the end it fails.
    Run({
        {"adverbial noun before a preposition", {{"the", "68"}, {"home", "10", kKind1}, {"in", "54"}},
         [](auto& c) { return NounKindRule(c, 2, '1'); }, 1},
        {"after an adjective", {{"big", "30"}, {"home", "10", kKind1}, {"in", "54"}},
         [](auto& c) { return NounKindRule(c, 2, '1'); }, 0},
        {"first word", {{"home", "10", kKind1}, {"in", "54"}}, [](auto& c) { return NounKindRule(c, 1, '1'); }, 0},
        {"before a noun", {{"the", "68"}, {"home", "10", kKind1}, {"cat", "10"}},
         [](auto& c) { return NounKindRule(c, 2, '1'); }, 0},
        {"last word", {{"the", "68"}, {"home", "10", kKind1}}, [](auto& c) { return NounKindRule(c, 2, '1'); }, 1},
        {"sub-class Y", {{"the", "68"}, {"home", "1Y", kKind1}}, [](auto& c) { return NounKindRule(c, 2, '1'); }, 0},
        {"feature 7 differs", {{"the", "68"}, {"home", "10", kKind8}}, [](auto& c) { return NounKindRule(c, 2, '1'); }, 0},
        {"after a number before a noun", {{"two", "E0"}, {"dozen", "10", kKind8}, {"eggs", "10"}},
         [](auto& c) { return NounKindRule(c, 2, '8'); }, 1},
        {"after a number at the end", {{"two", "E0"}, {"dozen", "10", kKind8}},
         [](auto& c) { return NounKindRule(c, 2, '8'); }, 0},
    });
}

TEST_F(PredicatesTest, VerbalNounTests) {
    // The fourth argument is the word's place in its run: kind '2' fails at place 2, while kind
    // '6' passes there even before a noun. In the row before D the first answer has weight 2, so 2
    // means yes for old code "20" and no for "26". VerbalNounNotFollowedByNoun takes the old
    // FeatureString instead, and feature 1 '6' in it settles the answer.
    Run({
        {"kind 6 stands alone", {{"a", "20"}, {"b", "10"}},
         [](auto& c) { return VerbalNounStandsAlone(c, 1, '6', 2, "20"); }, 1},
        {"not the run's first word", {{"a", "20"}, {"b", "54"}},
         [](auto& c) { return VerbalNounStandsAlone(c, 1, '2', 2, "20"); }, 0},
        {"before a preposition below 4", {{"a", "20"}, {"b", "53"}},
         [](auto& c) { return VerbalNounStandsAlone(c, 1, '2', 1, "20"); }, 1},
        {"before a noun", {{"a", "20"}, {"b", "10"}}, [](auto& c) { return VerbalNounStandsAlone(c, 1, '2', 1, "20"); }, 0},
        {"before D unless the old code is 26", {{"a", "20"}, {"b", "D1"}},
         [](auto& c) { return VerbalNounStandsAlone(c, 1, '2', 1, "20") * 2 + VerbalNounStandsAlone(c, 1, '2', 1, "26"); },
         2},
        {"before a hyphen token", {{"a", "20"}, {"-", "-"}},
         [](auto& c) { return VerbalNounStandsAlone(c, 1, '2', 1, "20"); }, 1},
        {"not followed by a grouped noun", {{"a", "20"}, {"b", "10", "21", WF_NOUN_GROUP}},
         [](auto& c) { return VerbalNounNotFollowedByNoun(c, 1, "2200"); }, 0},
        {"followed by a regrouped noun", {{"a", "20"}, {"b", "10", "21", WF_NOUN_GROUP | WF_REGROUPED}},
         [](auto& c) { return VerbalNounNotFollowedByNoun(c, 1, "2200"); }, 1},
        {"an old feature 1 of 6", {{"a", "20"}, {"b", "A0"}},
         [](auto& c) { return VerbalNounNotFollowedByNoun(c, 1, "2600"); }, 1},
    });
}

TEST_F(PredicatesTest, MarkNounGroupKeepsTheMarkOnTheLastNoun) {
    // The adjective that opens the group keeps its mark, but among the nouns it ends on the last:
    // "stone" at 2 has none and "wall" at 3 has it. The verb closes the group.
    Build(h, {{"big", "30"}, {"stone", "10"}, {"wall", "10"}, {"fell", "20"}});
    MarkNounGroup(c, 1);
    EXPECT_EQ(c.words[1].flags & WF_NOUN_GROUP, WF_NOUN_GROUP);
    EXPECT_EQ(c.words[2].flags & WF_NOUN_GROUP, 0u);
    EXPECT_EQ(c.words[3].flags & WF_NOUN_GROUP, WF_NOUN_GROUP);
    EXPECT_EQ(c.words[4].flags & WF_NOUN_GROUP, 0u);

    // A verb starts no group; "and" before a noun starts a new head.
    Build(h, {{"fell", "20"}, {"wall", "10"}});
    MarkNounGroup(c, 1);
    // The whole flag word is compared: a call on the verb must not reach on to the noun behind it.
    EXPECT_EQ(c.words[2].flags, 0u);
    Build(h, {{"salt", "10"}, {"and", "56"}, {"pepper", "10"}});
    MarkNounGroup(c, 1);
    // Unlike "stone" above, "salt" keeps its mark, because "pepper" after "and" does not continue
    // its run.
    EXPECT_EQ(c.words[1].flags & WF_NOUN_GROUP, WF_NOUN_GROUP);
    EXPECT_EQ(c.words[3].flags & WF_NOUN_GROUP, WF_NOUN_GROUP);
    // A verbal-noun head before an adjective loses its mark.
    Build(h, {{"making", "16"}, {"big", "3F"}});
    MarkNounGroup(c, 1);
    EXPECT_EQ(c.words[1].flags & WF_NOUN_GROUP, 0u);
}

TEST_F(PredicatesTest, RetagALoneVerbAsAVerbalNoun) {
    Build(h, {{"the", "68"}, {"running", "20", "2210000000000"}});
    // Taken before the call, which replaces the code; the old pointer is needed to check that the
    // verb's code stays reachable through grammarRecord.
    const char* oldCode = c.words[2].code;
    c.words[2].currentText = "\xCC\xD1\xED";
    RetagVerbsAsVerbalNouns(c, 2);
    const WordRecord& w = c.words[2];
    EXPECT_STREQ(w.code, "16000000");
    // Feature 1 turns from '2' to '1' and feature 2 is carried over from the verb: '1' here, and
    // '2' for "swim" below, whose "2220000000000" becomes "2121000021110".
    EXPECT_STREQ(w.features, "2111000021110");
    EXPECT_TRUE(w.flags3 & WF3_RETAGGED);
    EXPECT_EQ(w.flags, WF_NOUN_GROUP);  // it stands alone at the end of the sentence
    EXPECT_EQ(w.grammarRecord, reinterpret_cast<const uint8_t*>(oldCode));
    // Build had stored 7, the length of "running"; 3 is the length of the Arabic text set above,
    // so the retagging has to set the length anew.
    EXPECT_EQ(w.formLength, 3);

    // A run "verb verb": both become verbal nouns, the second by the repeat.
    Build(h, {{"swim", "20", "2220000000000"}, {"dive", "20", "2210000000000"}, {"cat", "10"}});
    // The call names record 1 alone, yet record 2 must change as well.
    RetagVerbsAsVerbalNouns(c, 1);
    EXPECT_STREQ(c.words[1].features, "2121000021110");
    EXPECT_STREQ(c.words[2].code, "16000000");
}


// Predicates that look words up in the dictionary.
class DictionaryPredicatesTest : public PredicatesTest {
  protected:
    // The codes refer to offsets in the pool, which Clear does not rewind, so they stay valid
    // however often a test calls Build. The words of a sentence still get codes of their own;
    // these entries serve lookups made inside the rules.
    void SetUp() override {
        const std::string ali = h.Code('A', '0', '1', "2100000000000");
        const std::string red = h.Code('3', '0', '1', "2100000000000");
        // Count digit '2' is what sets "blue" apart from "red": the modifier-phrase rows accept
        // "red wine" and refuse "blue whale".
        const std::string blue = h.Code('3', '0', '2', "2100000000000");
        const std::string toPreposition = h.Code('5', '2', '1', "21001");  // feature 4 '1'
        const std::string toMarker = h.Code('9', '4', '1', "2100200000000");
        // Order matters for the two entries of "to": they share a bucket slot, which names the
        // first, so the preposition is met before the marker. "Ali" is the one entry of class 'A',
        // the class an accepted year must take on.
        h.Headwords({{"Ali", "\xDA\xE1\xED", ali},
                     {"blue", "\xC3\xD2\xD1\xDE", blue},
                     {"red", "\xC3\xCD\xE3\xD1", red},
                     {"to", "\xC5\xE1\xEC", toPreposition},
                     {"to", "\xE4", toMarker}});
    }
};

TEST_F(DictionaryPredicatesTest, YearAsName) {
    struct Case {
        const char* name;
        std::vector<W> words;
        // With 1 the digits alone are judged, and 1801 passes where 1800 and 2030 do not. With 0
        // the neighbours count too, and an accepted year has its record rewritten.
        int testOnly;
        int expected;
    };
    const Case cases[] = {
        {"1800 is no year name", {{"the", "68"}, {"1800", "-"}, {"cat", "10"}}, 1, 0},
        {"2030 is no year name", {{"the", "68"}, {"2030", "-"}, {"cat", "10"}}, 1, 0},
        {"a year", {{"the", "68"}, {"1801", "-"}, {"cat", "10"}}, 1, 1},
        {"not four digits", {{"the", "68"}, {"19x9", "-"}, {"cat", "10"}}, 1, 0},
        {"after a plain noun", {{"dog", "10"}, {"1999", "-"}, {"cat", "10"}}, 0, 0},
        {"before a verb", {{"the", "68"}, {"1999", "-"}, {"ran", "20"}}, 0, 0},
        {"after an article, before a noun", {{"the", "68"}, {"1999", "-"}, {"cat", "10"}}, 0, 1},
        {"after a possessive noun", {{"Bill", "A0", "21", WF_POSSESSIVE}, {"1999", "-"}, {"cat", "10"}}, 0, 1},
        {"after an adjective reading", {{"big", "30", "21", WF_READING}, {"1999", "-"}, {"cat", "10"}}, 0, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Build(h, t.words);
        // Kept from before the call because the checks below compare addresses, not characters:
        // the record must still point at these same digits after it takes its new code.
        const char* digits = c.words[2].sourceText;
        // 1 and 3 are the records on either side of the year, so each case has exactly three
        // words.
        EXPECT_EQ(YearAsName(c, 2, 1, 3, t.testOnly), t.expected);
        if (t.expected && !t.testOnly) {
            EXPECT_EQ(c.words[2].code[0], 'A');
            EXPECT_EQ(c.words[2].sourceText, digits);
            EXPECT_EQ(c.words[2].currentText, digits);
            EXPECT_EQ(c.words[2].formLength, 4);
        }
    }
}

TEST_F(DictionaryPredicatesTest, InsertToBeforeTakesTheMarkerReadingOfTo) {
    Build(h, {{"I", "70"}, {"go", "20", "2200000000000200"}});  // feature 13 '2'
    EXPECT_EQ(InsertToBefore(c, 2), 1);
    // The new word's record number is not known beforehand, so it is found through the link from
    // "I". Had nothing been inserted, the link would still lead to 2 and the assertion would end
    // the test there.
    const int to = c.words[1].next;
    ASSERT_NE(to, 2);
    EXPECT_EQ(c.words[to].next, 2);
    // The first "to" in lookup order has code "52", so "94" shows that the preposition was passed
    // over for the marker.
    EXPECT_EQ(std::string(c.words[to].code, 2), "94");
    EXPECT_STREQ(c.words[to].currentText, "\xE4");
    EXPECT_EQ(c.words[to].formLength, 1);

    // Feature 13 is '1' instead of '2': the call must refuse and leave the link from "I" to "go"
    // as it was.
    Build(h, {{"I", "70"}, {"go", "20", "2200000000000100"}});
    EXPECT_EQ(InsertToBefore(c, 2), 0);
    EXPECT_EQ(c.words[1].next, 2);
}

TEST_F(DictionaryPredicatesTest, StartsModifierPhrase) {
    // Last argument 1 asks about the word after r. A multi-word noun is a single record, judged by
    // its first word: "red" is found with one reading and passes, "blue" has two and fails, and
    // "green" is not in the image.
    Run({
        {"adjective", {{"big", "30"}}, [](auto& c) { return StartsModifierPhrase(c, 1, 0); }, 1},
        {"adjective reading", {{"big", "30", "21", WF_READING}}, [](auto& c) { return StartsModifierPhrase(c, 1, 0); }, 0},
        {"the next word", {{"cat", "10"}, {"his", "71"}}, [](auto& c) { return StartsModifierPhrase(c, 1, 1); }, 1},
        {"the end record", {{"cat", "10"}}, [](auto& c) { return StartsModifierPhrase(c, 1, 1); }, 0},
        {"noun phrase with an article", {{"a few", "10"}}, [](auto& c) { return StartsModifierPhrase(c, 1, 0); }, 1},
        {"adverb before an adjective", {{"very", "40"}, {"big", "30"}},
         [](auto& c) { return StartsModifierPhrase(c, 1, 0); }, 1},
        {"adverb before a noun", {{"very", "40"}, {"cat", "10"}},
         [](auto& c) { return StartsModifierPhrase(c, 1, 0); }, 0},
        {"multi-word noun after a plain adjective", {{"red wine", "10"}},
         [](auto& c) { return StartsModifierPhrase(c, 1, 0); }, 1},
        {"after an adjective with two readings", {{"blue whale", "10"}},
         [](auto& c) { return StartsModifierPhrase(c, 1, 0); }, 0},
        {"after a word the dictionary lacks", {{"green tea", "10"}},
         [](auto& c) { return StartsModifierPhrase(c, 1, 0); }, 0},
    });
}


// One row per deciding rule, on sentences of words from the compiled test dictionary.
TEST(CompiledPredicates, RulesOnLookedUpWords) {
    enginetest::CompiledChain dictionary("rules");
    EngineContext& c = *dictionary.c;
    // Words are given by spelling alone; class, features and count come from the dictionary, so a
    // change to its entries can change these results.
    struct CompiledRow {
        const char* rule;
        std::vector<std::string> words;
        std::function<int(EngineContext&)> call;
        int expected;
    };
    const CompiledRow rows[] = {
        {"previous word of the class", {"the", "bank"}, [](auto& c) { return PrevWordHasCategory(c, 2, '6', '8', 0, 0); }, 1},
        {"first word has no previous word", {"bank"}, [](auto& c) { return PrevWordHasCategory(c, 1, '6', 0, 0, 0); }, 0},
        {"next word of the class", {"bank", "in"}, [](auto& c) { return NextWordHasCategory(c, 1, '5', '2'); }, 1},
        {"next chunk begins with a preposition", {"bank"},
         [](auto& c) {
             // Set and cleared within the row, because the loop below does not reset it as the
             // fixture's Run does. The answer is saved first so that the field can be cleared
             // before returning.
             c.nextChunkCode = "52000000";
             const int answer = NextWordHasCategory(c, 1, '5', 0);
             c.nextChunkCode = nullptr;
             return answer;
         },
         1},
        {"noun is noun-like", {"bank"}, [](auto& c) { return IsNounLikeWord(c, 1); }, 1},
        {"\"and\" is a preposition 5", {"and"}, [](auto& c) { return IsPrepositionSub5Or6(c, 1); }, 1},
        {"adjective precedes a noun", {"big", "bank"}, [](auto& c) { return CanPrecedeNoun(c, 2, 1); }, 1},
        {"possessive pronoun precedes a noun", {"his"}, [](auto& c) { return CanPrecedeNoun(c, 1, 0); }, 1},
        {"\"and\" does not", {"and"}, [](auto& c) { return CanPrecedeNoun(c, 1, 0); }, 0},
        {"adjective starts a modifier phrase", {"bank", "big"}, [](auto& c) { return StartsModifierPhrase(c, 1, 1); }, 1},
        {"left context after an auxiliary", {"is", "bank"}, [](auto& c) { return ClassifyLeftContext(c, 2); }, 2},
        {"left context after a verb with feature 13 '1'", {"say", "it"}, [](auto& c) { return ClassifyLeftContext(c, 2); }, 1},
        {"left context after D2", {"who", "bank"}, [](auto& c) { return ClassifyLeftContext(c, 2); }, -3},
        {"left context at the start", {"bank"}, [](auto& c) { return ClassifyLeftContext(c, 1); }, 0},
        {"verb after a noun run", {"the", "bank", "ran"}, [](auto& c) { return VerbFollowsNounRun(c, 1, 0); }, 1},
        {"nearest noun", {"bank", "it", "ran"}, [](auto& c) { return FindPrecedingNounOrPronoun(c, 3, 0); }, 1},
        {"adverbial noun before a preposition", {"the", "home", "in"}, [](auto& c) { return NounKindRule(c, 2, '1'); }, 1},
        {"counted noun after a number", {"two", "dozen", "eggs"}, [](auto& c) { return NounKindRule(c, 2, '8'); }, 1},
        {"reading of a class", {"bank"}, [](auto& c) { return FindReadingOfClass(c, 1, '1', 0, 0, 0); }, 1},
    };
    for (const CompiledRow& row : rows) {
        SCOPED_TRACE(row.rule);
        // Blanks the records and rebuilds the chain for each row on the one open dictionary. A
        // word that is missing is reported there and cuts the sentence short, so the rule's own
        // check may then fail too.
        dictionary.Sentence(row.words);
        EXPECT_EQ(row.call(c), row.expected);
    }
}

TEST(CompiledPredicates, MarkNounGroupOnLookedUpWords) {
    enginetest::CompiledChain dictionary("rules");
    EngineContext& c = *dictionary.c;
    dictionary.Sentence({"big", "home", "bank", "ran"});
    MarkNounGroup(c, 1);
    EXPECT_EQ(c.words[1].flags & WF_NOUN_GROUP, WF_NOUN_GROUP);
    // "home" gives up its mark to "bank", as "stone" does to "wall" in the hand-built sentence.
    EXPECT_EQ(c.words[2].flags & WF_NOUN_GROUP, 0u);
    EXPECT_EQ(c.words[3].flags & WF_NOUN_GROUP, WF_NOUN_GROUP);
    EXPECT_EQ(c.words[4].flags & WF_NOUN_GROUP, 0u);
}

TEST(Demonstratives, LastWordBeginsWithADemonstrative) {
    struct Case {
        const char* text;
        int expected;
    };
    // Just the last word counts, whatever its case and with a trailing blank passed over: "that
    // is" gives 0 because it ends in "is". A longer word beginning with "this" matches, but
    // "suchlike" does not, while "such" by itself does.
    const Case cases[] = {{"in this", 1}, {"thistle", 1}, {"suchlike", 0}, {"all such", 1}, {"of THOSE ", 1},
                          {"the cat", 0}, {"", 0},        {"these", 1},    {"that is", 0}};
    for (const Case& t : cases) EXPECT_EQ(EndsWithDemonstrative(t.text), t.expected) << t.text;
}

TEST(RuleHooks, HooksChangeNothing) {
    // The value handed in comes back unchanged, whatever the label says. The two trace calls have
    // no result to check and are simply run.
    EXPECT_EQ(RuleSwitch("THIS IS ERROR", 7), 7);
    TraceNote("Case 15");
    HandChain h;
    TraceRule("CHECK AT ONCE", 0, 0, *h.c, 1);
    EXPECT_EQ(DisabledRule(*h.c, 1, 2), 0);
}

}  // namespace
}  // namespace engine

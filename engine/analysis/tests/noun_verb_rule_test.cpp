// The noun-verb and sentence-start rules, the rules by the following word,
// the preposition-after-group rule and the rule after a preposition, on
// sentences from the real tokeniser over the "nounverb" test dictionary,
// called with the clause loop's arguments.
#include <gtest/gtest.h>

#include <strings.h>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/after_preposition.h"
#include "analysis/analyse.h"
#include "analysis/following_word_rules.h"
#include "analysis/later_passes.h"
#include "analysis/noun_verb_rule.h"
#include "analysis/pass_table.h"
#include "analysis/preposition_after_group.h"
#include "analysis/sentence_start_verb.h"
#include "analysis/tests/live_chain.h"

using namespace engine;
using namespace enginetest;

namespace {

std::string Named(EngineContext& c, int r, const GroupReadings& g) {
    if (r == 0) return "0";
    if (r == -1) return "-1";
    if (r == 222) return "222";
    if (r == g.noun) return "N";
    if (r == g.verb) return "V";
    if (r == g.adjective) return "J";
    if (r == g.adverb) return "R";
    return std::string("class ") + RuleWords(c).Cls(r);
}

enum class Rule { NounVerb, SentenceStart, BeforePronoun, FollowingWord, PrepositionAfter, AfterPreposition };

struct Row {
    Rule rule;
    const char* sentence;
    const char* group;
    const char* expected;  // Named result; for AfterPreposition "+" marks the extra value set
    int mode = 0;
    const char* theme = nullptr;
    const char* nextChunkCode = nullptr;
    const char* entryRun = nullptr;  // a class-'9' word written as its entries
    char PC = 0;                     // the previous class the loop hands over
    const char* pending = nullptr;   // the word whose record is the pending idiom record (gap mode 1)
    const char* dictionary = "nounverb";
};

void PrintTo(const Row& row, std::ostream* out) { *out << '"' << row.sentence << "\" at " << row.group; }

std::string Apply(EngineContext& c, const Row& row) {
    RuleWords w(c);
    const GroupReadings g = FindGroup(c, row.group);
    const int N = g.noun, V = g.verb, J = g.adjective, R = g.adverb, D = g.classD, F = g.first, L = g.last;
    const int A = w.Next(L);
    const int P = w.IsHead(w.Prev(F)) ? 0 : w.Prev(F);
    switch (row.rule) {
        case Rule::NounVerb:
            return Named(c, NounVerbRule(c, A, N, V, J, D, F, L, row.PC, -1, P, w.Sub(P), 0, row.mode), g);
        case Rule::SentenceStart: return Named(c, SentenceStartVerbRule(c, A, N, V, J, F, L, 0, 222), g);
        case Rule::BeforePronoun: return Named(c, BeforePronounRule(c, A, N, V, J, D, F, L, row.PC, -1, P), g);
        case Rule::FollowingWord: return Named(c, FollowingWordRule(c, A, N, V, J, R, D, F, L, row.PC, -1), g);
        case Rule::PrepositionAfter:
            return Named(c, PrepositionAfterGroupRule(c, A, row.PC, F, L, N, V, J, R, -1), g);
        case Rule::AfterPreposition: {
            int result = -1, scratch = 0, extra = 0;
            AfterPrepositionRule(c, F, L, N, V, J, &result, &scratch, &extra, 1);
            return Named(c, result, g) + (extra ? "+" : "");
        }
    }
    return "?";
}

class ClauseRule : public ::testing::TestWithParam<Row> {};

TEST_P(ClauseRule, ProposesAndLeavesTheChainAlone) {
    const Row& row = GetParam();
    LiveChain chain(row.dictionary);
    chain.Run(row.sentence, [&](EngineContext& c) {
        if (row.entryRun) AsEntryRun(c, row.entryRun);
        c.nextChunkCode = row.nextChunkCode;
        c.theme = row.theme;
        if (row.pending) {
            c.gapMode = 1;
            c.pendingIdiomRecord = FindGroup(c, row.pending).first;
        }
        const std::string before = ChainWords(c);
        EXPECT_EQ(Apply(c, row), row.expected);
        EXPECT_EQ(ChainWords(c), before);
        EXPECT_EQ(KeptClass(c, row.group), '?');
        EXPECT_TRUE(WellLinked(c));
        c.nextChunkCode = nullptr;
        c.theme = nullptr;
        c.gapMode = 0;
        c.pendingIdiomRecord = 0;
    });
}

const Row kRows[] = {
    // A class-'8' word that asks for a verb, also with an adverb between.
    {Rule::NounVerb, "will work", "work", "V"},
    {Rule::NounVerb, "will soon work", "work", "V"},
    {Rule::NounVerb, "box work", "work", "-1", 0, nullptr, nullptr, nullptr, '1'},
    // After a number token an adjective/adverb group before a number word:
    // the absent verb, 0.
    {Rule::NounVerb, "5 fast three", "fast", "0", 0, nullptr, nullptr, nullptr, '-'},
    // The first word with a verb of the bare shape: the sentence-start rule is
    // reached with -1 in a sentence that ends with '!', else the step after it
    // decides or 222 stands for no decision.
    {Rule::NounVerb, "Walk 5", "walk", "N"},
    {Rule::NounVerb, "Walk 5", "walk", "-1", kAnalyseExclamation},
    {Rule::NounVerb, "Walk, fast", "walk", "222"},
    {Rule::NounVerb, "Walk, fast", "walk", "-1", kAnalyseExclamation},
    // Only a noun/verb group: the theme decides.
    {Rule::NounVerb, "work", "work", "V", 0, "J"},
    {Rule::NounVerb, "work", "work", "N", 0, "K"},
    {Rule::NounVerb, "work", "work", "N"},

    // Path 2, step 2: a noun of kind '2' after the group; the verb with theme 'J'.
    {Rule::SentenceStart, "Work box", "work", "V", 0, "J"},
    {Rule::SentenceStart, "Work box", "work", "N"},
    // Path 1 (noun, adjective and verb): the noun before "of" and before a verb
    // the chunk keeps after a verb of sub-class '3'; the verb alone.
    {Rule::SentenceStart, "Light of box", "light", "N"},
    {Rule::SentenceStart, "Light fed", "light", "N"},
    {Rule::SentenceStart, "light", "light", "V"},
    // Step 5.4 (an adverb, then a noun/verb group whose verb has feature 5 '2').
    {Rule::SentenceStart, "Walk soon fell", "walk", "N"},

    // Before a pronoun with a form record ("him" of kind '1'; "it" and "her"
    // of kind '2', "her" of sub-class '1' and feature 2 '2'), in the order
    // the steps decide. No pronoun after the group: undecided.
    {Rule::BeforePronoun, "fair soon", "fair", "-1"},
    // Kind '2' of a sub-class other than '1': the verb, though a verb before
    // the group would give the noun.
    {Rule::BeforePronoun, "fed work it", "work", "V"},
    // Without a verb reading: the noun, else the adjective.
    {Rule::BeforePronoun, "fair him", "fair", "N"},
    {Rule::BeforePronoun, "fast him", "fast", "J"},
    // After a preposition of sub-class '4', or a verb: the noun.
    {Rule::BeforePronoun, "box of work him", "work", "N"},
    {Rule::BeforePronoun, "make work him", "work", "N"},
    {Rule::BeforePronoun, "fed work him", "work", "N"},
    // A group whose adjective is "like" stays undecided, unless a step before
    // that test gives the noun ("like" with a noun reading of sub-class '6'):
    // that noun after a verb before "him"; after a verb of feature 1 '6', also
    // across an adverb; after a plain verb whose feature 5 is the group verb's.
    {Rule::BeforePronoun, "like him", "like", "-1"},
    {.rule = Rule::BeforePronoun, .sentence = "like him", .group = "like", .expected = "-1",
     .dictionary = "likenoun"},
    {.rule = Rule::BeforePronoun, .sentence = "fed like him", .group = "like", .expected = "N",
     .dictionary = "likenoun"},
    {.rule = Rule::BeforePronoun, .sentence = "seem like them", .group = "like", .expected = "N",
     .dictionary = "likenoun"},
    {.rule = Rule::BeforePronoun, .sentence = "seem soon like them", .group = "like", .expected = "N",
     .dictionary = "likenoun"},
    {.rule = Rule::BeforePronoun, .sentence = "make like them", .group = "like", .expected = "N",
     .dictionary = "likenoun"},
    {.rule = Rule::BeforePronoun, .sentence = "fed like them", .group = "like", .expected = "-1",
     .dictionary = "likenoun"},
    // A pronoun whose form record is of neither kind: undecided.
    {Rule::BeforePronoun, "box work us", "work", "-1"},
    // After a number of sub-class '7': undecided.
    {Rule::BeforePronoun, "seven work him", "work", "-1"},
    // After a noun that a determiner and a verb of feature 9 '4' precede.
    {Rule::BeforePronoun, "bring the box work him", "work", "N"},
    // After a noun of sub-class '6' that follows a preposition up to '4'.
    {Rule::BeforePronoun, "at idea work him", "work", "N"},
    // Feature 2 '2' of the pronoun: after a plain noun, or a preposition up
    // to '4', the noun; otherwise the verb.
    {Rule::BeforePronoun, "box work her", "work", "N"},
    {Rule::BeforePronoun, "at work her", "work", "N"},
    {Rule::BeforePronoun, "box work him", "work", "V"},
    {Rule::BeforePronoun, "at work him", "work", "V"},
    // After a class-'D' word that a verb precedes, the same feature gives the
    // noun; feature 2 '3' ("them") gives it after a plain noun of feature 6 '0'
    // when the verb reading is of base form.
    {Rule::BeforePronoun, "fed which work her", "work", "N"},
    {Rule::BeforePronoun, "box work them", "work", "N"},

    // At a chunk end, a next chunk that opens with a preposition of sub-class '4'.
    {Rule::FollowingWord, "box work", "work", "N", 0, nullptr, "54000000"},
    {Rule::FollowingWord, "box fast", "fast", "J", 0, nullptr, "54000000"},
    {Rule::FollowingWord, "box work", "work", "-1", 0, nullptr, "52000000"},
    // A class-'9' word after the group: "to ..." , "no" and sub-class '4'
    // auxiliaries leave it undecided, another gives the noun.
    {Rule::FollowingWord, "box work to be", "work", "-1", 0, nullptr, nullptr, "to be"},
    {Rule::FollowingWord, "box work no", "work", "-1", 0, nullptr, nullptr, "no"},
    {Rule::FollowingWord, "box work must", "work", "-1", 0, nullptr, nullptr, "must"},
    {Rule::FollowingWord, "box work is", "work", "N", 0, nullptr, nullptr, "is"},
    {Rule::FollowingWord, "box work not", "work", "N", 0, nullptr, nullptr, "not"},
    // A step giving the noun to a group without one gives 0.
    {Rule::FollowingWord, "box fast is", "fast", "0", 0, nullptr, nullptr, "is", '1'},
    // After a preposition 5/6 the walk takes a later verb whose feature 5 is
    // two away from the group's, a noun of the noun's sub-class.
    {Rule::FollowingWord, "walk or gone", "walk", "V"},
    {Rule::FollowingWord, "walk or falling", "walk", "-1"},
    {Rule::FollowingWord, "walk or fed", "walk", "-1"},
    {Rule::FollowingWord, "walk or box", "walk", "N"},

    // In gap mode a pending record that is no class-'9' word stops step 2.2.1;
    // variants are read to the last one.
    {Rule::PrepositionAfter, "soon work at the box has", "work", "-1", 0, nullptr, nullptr, "has", 0, "box"},
    {Rule::PrepositionAfter, "soon work at the box has", "work", "V", 0, nullptr, nullptr, "has", 0, "has"},
    {Rule::PrepositionAfter, "soon work at the box is", "work", "N", 0, nullptr, nullptr, "is", 0, "is"},
    // After its subject, an "-s" form before a preposition is the verb unless
    // a class-9 word follows the preposition's noun.
    {Rule::PrepositionAfter, "the boy works at the box", "works", "V"},
    {Rule::PrepositionAfter, "the boy works at the box is", "works", "N"},
    // A group after a preposition 5/6: -1.
    {Rule::PrepositionAfter, "box or fair at", "fair", "-1"},
    // Back over adverbs and adjectives with feature 4 '1' to a verb of feature 13 '3'.
    {Rule::PrepositionAfter, "make big fair at", "fair", "J"},
    {Rule::PrepositionAfter, "make soon big fair at", "fair", "J"},
    {Rule::PrepositionAfter, "make red fair at", "fair", "N"},

    // A preposition first: nothing to walk, nothing proposed.
    {Rule::AfterPreposition, "At work", "work", "-1"},
    // A noun as the first word before the preposition: the frame test with k 0.
    {Rule::AfterPreposition, "box at work the box", "work", "V+"},
    {Rule::AfterPreposition, "box at work soon", "work", "N"},
    // A verb of the same sub-class with feature 5 two lower matches.
    {Rule::AfterPreposition, "make at falling soon", "falling", "V+"},
    {Rule::AfterPreposition, "fed at falling soon", "falling", "-1"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ClauseRule, ::testing::ValuesIn(kRows));

TEST(NounPositionTest, NoInAnyCaseAfterASubClass7PrepositionButNotNot) {
    struct Case {
        const char* sentence;
        const char* auxiliary;
        int expected;
    };
    const Case cases[] = {
        {"box work no", "no", 0},
        {"box work No", "No", 0},
        {"box work NO", "NO", 0},
        {"box work not", "not", 1},
    };
    LiveChain chain("nounverb");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            AsEntryRun(c, k.auxiliary);
            const GroupReadings g = FindGroup(c, "work");
            EXPECT_EQ(NounPositionTest(c, g.first, g.last, g.noun, g.verb, g.adjective, '5', '7'), k.expected)
                << k.sentence;
        });
    }
}

TEST(ClassEAheadTest, ANumberAheadBeforeAPronounOrWithFlag0APreposition) {
    struct Case {
        const char* sentence;
        int flag;
        int expected;
    };
    const Case cases[] = {
        {"box three", 1, 1}, {"box 5", 1, 1},       {"box him three", 1, 0},
        {"box at three", 0, 0}, {"box at three", 1, 1}, {"box", 1, 0},
    };
    LiveChain chain("nounverb");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            EXPECT_EQ(ClassEAheadTest(c, c.words[FindGroup(c, "box").first].next, k.flag), k.expected)
                << k.sentence;
        });
    }
}

TEST(SentenceStartVerbRule, AfterACommaTheVerbGroupBeforeAPrepositionKeepsItsVerb) {
    LiveChain chain("nounverb");
    chain.Run("Work, like or walk the box", [](EngineContext& c) {
        RuleWords w(c);
        const GroupReadings g = FindGroup(c, "work");
        EXPECT_EQ(Named(c, SentenceStartVerbRule(c, w.Next(g.last), g.noun, g.verb, 0, g.first, g.last, 0, 222), g),
                  "V");
        EXPECT_EQ(KeptClass(c, "like"), '2');
        EXPECT_EQ(KeptClass(c, "walk"), '?');
        EXPECT_TRUE(WellLinked(c));
    });
}

// ---- through the analysis driver and TD_Para ---------------------------------------

TEST(AnalysisDriver, TheseRulesDecideInTheLoop) {
    struct Case {
        const char* sentence;
        const char* theme;
        std::vector<std::string> handed;
    };
    const Case cases[] = {
        {"will work", nullptr, {"will/8", "work/2"}},
        {"work", "J", {"work/2"}},
        {"work", nullptr, {"work/1"}},
        {"Work box", "J", {"work/2", "box/1"}},
        {"Light of box", nullptr, {"light/1", "of/5", "box/1"}},
    };
    LiveChain chain("nounverb");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            c.theme = k.theme;
            const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
            RecordTransfer<TextAndClass>(c, AnalyseSentenceWith(c, kAnalyseEndOfText, steps));
            EXPECT_EQ(Handed(), k.handed) << k.sentence;
            c.theme = nullptr;
        });
    }
}

}  // namespace

namespace {

// The readings' headwords of the group at the word, in chain order, with the
// count each holds; "plain" marks a word that is no group.
std::string Readings(EngineContext& c, const char* word) {
    RuleWords w(c);
    for (int r = w.Next(c.sentenceHead), n = 0; n < kWordRecordCount && !w.IsEnd(r); ++n, r = w.Next(r)) {
        if (strcasecmp(w.Source(r), word) != 0) continue;
        if (!w.Member(r)) return std::string(w.Source(r)) + "/" + w.Cls(r) + " plain";
        const GroupReadings g = ReadGroupForward(w, r);
        std::string out;
        for (int x = g.first, k = 0; k < g.count; ++k, x = w.Next(x))
            out += std::string(k ? " " : "") + w.Source(x) + "/" + w.Cls(x) + std::to_string(c.words[x].readingCount);
        return out;
    }
    return "none";
}

TEST(PreferCapitalisedReadings, TheCapitalisedHeadwordIsKeptAndAnExclamationDropsIt) {
    struct Case {
        const char* sentence;
        const char* word;
        int mode;
        const char* expected;
    };
    const Case cases[] = {
        // The capitalised headword of a group is kept, its count 1.
        {"Rose box", "rose", 0, "Rose/A plain"},
        // An exclamation's first word loses its capitalised readings, one stays.
        {"Rose box", "rose", kAnalyseExclamation, "rose/1 plain"},
        // A group without a capitalised headword is left to the clause loop.
        {"work box", "work", kAnalyseExclamation, "work/12 work/22"},
    };
    LiveChain chain("nounverb");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            c.sentenceStart = 1;
            PreferCapitalisedReadings(c, k.mode);
            EXPECT_EQ(Readings(c, k.word), k.expected) << k.sentence << k.mode;
            EXPECT_TRUE(WellLinked(c));
        });
    }
}

}  // namespace

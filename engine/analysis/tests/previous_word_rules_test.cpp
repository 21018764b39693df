// The clause-loop rules by the word before a group, the general and adjective
// rules and the rule after an adjective, on sentences from the real tokeniser
// over the "previous" test dictionary, called with the clause loop's arguments.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "analysis/after_adjective.h"
#include "analysis/analyse.h"
#include "analysis/general_rules.h"
#include "analysis/pass_table.h"
#include "analysis/previous_word_rules.h"
#include "analysis/reading_choice.h"
#include "analysis/tests/live_chain.h"

using namespace engine;
using namespace enginetest;

namespace {

// The reading r is, as "N", "V", "J", "R", "D", or its class; "0" for none.
std::string Named(EngineContext& c, int r, const GroupReadings& g) {
    if (r == 0) return "0";
    if (r == -1) return "-1";
    if (r == g.noun) return "N";
    if (r == g.verb) return "V";
    if (r == g.adjective) return "J";
    if (r == g.adverb) return "R";
    if (r == g.classD) return "D";
    return std::string("class ") + RuleWords(c).Cls(r);
}

enum class Rule { AfterClassD, AfterVerb, AfterNoun4, AfterNoun3, General, AdjectiveF, AdjectiveOrVerb };

struct Row {
    const char* sentence;
    const char* group;
    Rule rule;
    const char* expected;  // Named result
    char PC = 0;           // the class of the word kept before the group
    char PS = 0;
    const char* nextChunkCode = nullptr;
    const char* entryRun = nullptr;  // a class-'9' word written as its entries
};

void PrintTo(const Row& row, std::ostream* out) { *out << '"' << row.sentence << "\" at " << row.group; }

std::string Apply(EngineContext& c, const Row& row) {
    const GroupReadings g = FindGroup(c, row.group);
    const int N = g.noun, V = g.verb, J = g.adjective, R = g.adverb, F = g.first, L = g.last;
    const int A = c.words[L].next;
    int r = 0;
    switch (row.rule) {
        case Rule::AfterClassD: r = AfterClassDRule(c, N, V, J, R, F, L, A, 0); break;
        case Rule::AfterVerb: r = AfterVerbOrModifierRule(c, N, V, J, R, F, L, A, 0, row.PC); break;
        case Rule::AfterNoun4: r = AfterNounForm4Rule(c, N, V, J, R, F, L, 0); break;
        case Rule::AfterNoun3: r = AfterNounForm3Rule(c, N, V, J, F, L, 0); break;
        case Rule::General: r = GeneralGroupRule(c, 0, N, J, V, R, row.PC, row.PS, L, F, A); break;
        case Rule::AdjectiveF: r = ChainChooseReading(c, AdjectiveSubclassFRule(c, 0, V, J, F, L), F, L); break;
        case Rule::AdjectiveOrVerb: {
            int kept = 0;
            if (AdjectiveOrVerbRule(c, 0, V, J, F, L, &kept) == 0) return "declined";
            r = kept;
            break;
        }
    }
    return Named(c, r, g);
}

class ClauseLoopRule : public ::testing::TestWithParam<Row> {};

TEST_P(ClauseLoopRule, KeepsOneReading) {
    const Row& row = GetParam();
    LiveChain chain("previous");
    chain.Run(row.sentence, [&](EngineContext& c) {
        if (row.entryRun) AsEntryRun(c, row.entryRun);
        c.nextChunkCode = row.nextChunkCode;
        const std::string answer = Apply(c, row);
        EXPECT_EQ(answer, row.expected);
        // A rule that declines leaves the group to the loop; every other keeps one reading.
        EXPECT_EQ(KeptClass(c, row.group) == '?', answer == "declined");
        EXPECT_TRUE(WellLinked(c));
        c.nextChunkCode = nullptr;
    });
}

const Row kRows[] = {
    // After a class-'D' word, before a plain verb: the noun.
    {"who work say", "work", Rule::AfterClassD, "N"},
    // After a sub-class-'3' verb, a noun/verb group whose noun has feature 9
    // 'F': the noun unless a noun follows.
    {"say run", "run", Rule::AfterVerb, "N", '2'},
    {"say run boys", "run", Rule::AfterVerb, "V", '2'},
    // A sub-class-'6' verb reading ending the sentence after a plain verb;
    // after a determiner the verb.
    {"see hope", "hope", Rule::AfterVerb, "N", '2'},
    {"the hope", "hope", Rule::AfterVerb, "V", '6'},
    // Before "like": the noun only when "like" is a group and a noun of
    // sub-class '6' stands before.
    {"idea work like", "work", Rule::AfterNoun4, "N", '1'},
    {"boy work like", "work", Rule::AfterNoun4, "V", '1'},
    // A comma rewritten as "and" leaves the verb; without a comma, the noun.
    {"Boys, girls work", "work", Rule::AfterNoun4, "V", '1'},
    {"girls work", "work", Rule::AfterNoun4, "N", '1'},
    // Form 3: the noun before "of the", the verb where no rule applies.
    {"boy answer of the tree", "answer", Rule::AfterNoun3, "N", '1'},
    {"boy answer of tree", "answer", Rule::AfterNoun3, "V", '1'},
    // ... the noun at a chunk end before a verb.
    {"girls answer", "answer", Rule::AfterNoun3, "N", '1', 0, "220041"},
    {"girls answer", "answer", Rule::AfterNoun3, "V", '1'},
    // ... the noun before a sub-class-'4' auxiliary whose entry has feature
    // 4 '1' and no object after it.
    {"girls answer must play the boy", "answer", Rule::AfterNoun3, "N", '1', 0, nullptr, "must"},
    // The general rule: a verb reading proposed for a group whose adjective
    // reading has sub-class '8' after a noun with feature 4 '1'.
    {"man own", "own", Rule::General, "J", '1'},
    // After a verb of sub-class other than '1' the verb's object frame decides
    // for the adjective.
    {"make clean", "clean", Rule::General, "J", '2', '0'},
    {"see clean", "clean", Rule::General, "N", '2', '0'},
    // Before a noun/verb group and an auxiliary: the verb.
    {"boy work play is", "work", Rule::General, "V", '1', 0, nullptr, "is"},
    // An adjective of sub-class 'F': J when any auxiliary follows later.
    {"fine boy is", "fine", Rule::AdjectiveF, "J", 0, 0, nullptr, "is"},
    {"fine boy", "fine", Rule::AdjectiveF, "V"},
    // An adjective of sub-class 'D' after a verb and a noun-like word: declined.
    {"see boy present", "present", Rule::AdjectiveOrVerb, "declined"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ClauseLoopRule, ::testing::ValuesIn(kRows));

TEST(GeneralGroupRule, TheKeptAdjectiveChangesPlacesWithTheNounBefore) {
    LiveChain chain("previous");
    chain.Run("man own", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "own");
        const int man = FindGroup(c, "man").first;
        EXPECT_EQ(GeneralGroupRule(c, 0, g.noun, g.adjective, g.verb, g.adverb, '1', '1', g.last, g.first,
                                   c.words[g.last].next),
                  g.adjective);
        EXPECT_EQ(ChainWords(c), "own man");
        EXPECT_STREQ(c.words[g.adjective].sourceText, "man");
        EXPECT_EQ(c.words[man].code[0], '3');
        EXPECT_TRUE(WellLinked(c));
    });
}

TEST(ChooseVerbOrNounByNext, BeforeAGroupAndAnAuxiliaryTheVerbWithTheGroupUntouched) {
    LiveChain chain("previous");
    chain.Run("boy work play is", [](EngineContext& c) {
        AsEntryRun(c, "is");
        const GroupReadings g = FindGroup(c, "work");
        EXPECT_EQ(ChooseVerbOrNounByNext(c, g.verb, g.noun, g.adjective, c.words[g.last].next, g.last, g.first),
                  g.verb);
        EXPECT_EQ(KeptClass(c, "play"), '?');
        EXPECT_EQ(KeptClass(c, "work"), '?');
    });
}

TEST(NounAfterPrepositionTest, TheVerbOfTheGroupAfterTheAdverbIsKept) {
    LiveChain chain("previous");
    chain.Run("red and girls answer quickly clean", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "answer");
        EXPECT_EQ(NounAfterPrepositionTest(c, g.first, g.last, g.noun, g.verb, g.adjective), 1);
        EXPECT_EQ(KeptClass(c, "clean"), '2');
        EXPECT_EQ(KeptClass(c, "answer"), '?');
    });
    chain.Run("red and girls answer clean", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "answer");
        EXPECT_EQ(NounAfterPrepositionTest(c, g.first, g.last, g.noun, g.verb, g.adjective), 0);
        EXPECT_EQ(KeptClass(c, "clean"), '?');
    });
}

TEST(ReviewCoreChoiceRule, TheVerbBeforeADeterminerOrNumberAndTheNounBeforeAName) {
    struct Case {
        const char* sentence;
        const char* group;
        char coreChoice;  // the class of the reading the core proposed
        const char* expected;
        char kept;
    };
    const Case cases[] = {
        {"boy work the tree", "work", '1', "V", '2'},
        {"boy work three", "work", '1', "V", '2'},
        {"boy work tree", "work", '1', "N", '1'},
        {"boy clean Ali", "clean", '3', "N", '1'},
        {"boy clean tree", "clean", '3', "J", '3'},
    };
    LiveChain chain("previous");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            const GroupReadings g = FindGroup(c, k.group);
            const int Q = k.coreChoice == '1' ? g.noun : g.adjective;
            const int r = ReviewCoreChoiceRule(c, g.verb, g.noun, g.adjective, g.last, g.first, '1', Q);
            EXPECT_EQ(Named(c, r, g), k.expected) << k.sentence;
            EXPECT_EQ(KeptClass(c, k.group), k.kept) << k.sentence;
        });
    }
}

TEST(NounPhraseBeforeTest, ByTheWordsBeforeTheGroup) {
    struct Case {
        const char* sentence;
        int expected;
    };
    const Case cases[] = {
        {"work", 7},             // the group is the first word: the fallback
        {"idea work", 512},      // a noun with feature 6 not '0'
        {"see work", 2048},      // a verb
        {"girls and boy work", 512},
        {"the red work", 2048},  // the head reached
    };
    LiveChain chain("previous");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            EXPECT_EQ(NounPhraseBeforeTest(c, FindGroup(c, "work").first, 7), k.expected) << k.sentence;
        });
    }
}

TEST(HasAgreeingVerbBefore, AtMostFifteenWordsBackAfterAComma) {
    const auto words = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += " boy";
        return s;
    };
    struct Case {
        std::string sentence;
        int expected;
    };
    const std::vector<Case> cases = {
        {"swim" + words(13) + " , tree", 1},  // the verb is the fifteenth word back
        {"swim" + words(14) + " , tree", 0},  // the sixteenth
        {"swim is" + words(8) + " , tree", 0},  // ten words back, an auxiliary after it
        {"swim is" + words(2) + " , tree", 1},
        {"swim boy tree", 1},  // no comma or "and" before the word: at once
        {"swim and tree", 1},
        {"tree", 0},  // nothing before the word
    };
    LiveChain chain("previous");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            if (k.sentence.find(" is ") != std::string::npos) AsEntryRun(c, "is");
            int tree = 0;
            for (int r = c.words[c.sentenceHead].next; c.words[r].next != -1; r = c.words[r].next)
                if (c.words[r].sourceText && std::strcmp(c.words[r].sourceText, "tree") == 0) tree = r;
            const int swim = std::strncmp(k.sentence.c_str(), "swim", 4) == 0 ? FindGroup(c, "swim").first : tree;
            EXPECT_EQ(HasAgreeingVerbBefore(c, swim, tree), k.expected) << k.sentence;
        });
    }
}

// ---- the rule after an adjective ------------------------------------------------------

// "that" read as its adjective, its class-'D' reading kept aside on it, as
// the clause loop leaves it.
int ThatAsAdjective(EngineContext& c, const char* word = "that") {
    const GroupReadings g = FindGroup(c, word);
    const int kept = ChainChooseReading(c, g.adjective, g.first, g.last);
    c.words[kept].replacementRecord = g.classD;
    return kept;
}

struct AfterRow {
    const char* sentence;
    const char* previous;  // the word read as an adjective before the group
    const char* group;
    const char* expected;
    bool putBack;  // the class-'D' reading of the previous word stands in the chain
    int extra = 0;
};

void PrintTo(const AfterRow& row, std::ostream* out) { *out << '"' << row.sentence << '"'; }

class AfterAdjective : public ::testing::TestWithParam<AfterRow> {};

TEST_P(AfterAdjective, ProposesAReading) {
    const AfterRow& row = GetParam();
    LiveChain chain("previous");
    chain.Run(row.sentence, [&](EngineContext& c) {
        if (std::strstr(row.sentence, " is")) AsEntryRun(c, "is");
        if (std::strstr(row.sentence, "to be") && KeptClass(c, "to be") == 0) {
            // "to be" as one dictionary word in place of its two tokens.
            const int to = FindGroup(c, "to").first;
            const int be = c.words[to].next;
            ASSERT_NE(ChainInsertWord(c, to, "to be", 0, 0), 0);
            c.words[to].next = c.words[be].next;
            c.words[c.words[be].next].prev = to;
        }
        const bool grouped = KeptClass(c, row.previous) == '?';
        const int P = grouped ? ThatAsAdjective(c, row.previous) : FindGroup(c, row.previous).first;
        const WordRecord before = c.words[P];
        const GroupReadings g = FindGroup(c, row.group);
        int extra = 0;
        const int r = AfterAdjectiveRule(c, c.words[g.last].next, g.noun, g.verb, g.adjective, g.classD, g.first,
                                         g.last, '3', -1, P, &extra);
        EXPECT_EQ(Named(c, r, g), row.expected);
        EXPECT_EQ(extra, row.extra);
        const int D = before.replacementRecord;
        if (row.putBack) {
            // The class-'D' record stands in the chain; the "that" record keeps its fields.
            EXPECT_EQ(c.words[g.first].prev, D);
            EXPECT_EQ(c.words[P].sourceText, before.sourceText);
            EXPECT_EQ(c.words[P].code, before.code);
            EXPECT_EQ(c.words[P].replacementRecord, 0);
        } else if (D) {
            EXPECT_EQ(c.words[g.first].prev, P);
        }
        EXPECT_TRUE(WellLinked(c));
    });
}

const AfterRow kAfterRows[] = {
    // After "that": a strong noun just before it and a pronoun after the group
    // put the class-'D' reading back and give the verb.
    {"idea that answer he", "that", "answer", "V", true},
    // "thatch" is no "that": its length is not 4.
    {"idea thatch answer he", "thatch", "answer", "N", false},
    // A following "to be" counts as "to" (the verb stands only after a verb of
    // sub-class '6'); "is" does not.
    {"idea that cut to be", "that", "cut", "V", true},
    {"idea that cut is", "that", "cut", "N", false},
    // Without noun and adjective readings: the verb after "that" (which gives
    // way to its class-'D' reading), no decision otherwise.
    {"idea that read tree", "that", "read", "V", true},
    {"idea thatch read tree", "thatch", "read", "-1", false},
    // A demonstrative before a noun/verb group.
    {"this cut", "this", "cut", "V", false, 1},
    {"these work", "these", "work", "V", false, 1},
    {"this work", "this", "work", "N", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, AfterAdjective, ::testing::ValuesIn(kAfterRows));

// ---- through the analysis driver ------------------------------------------------------

TEST(AnalysisDriver, TheLoopDecidesByTheWordBefore) {
    struct Case {
        const char* sentence;
        std::vector<std::string> handed;
    };
    const Case cases[] = {
        {"who work say", {"who/D", "work/1", "say/2"}},
        {"say run", {"say/2", "run/1"}},
        {"say run boys", {"say/2", "run/2", "boys/1"}},
        {"see hope", {"see/2", "hope/1"}},
    };
    LiveChain chain("previous");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
            RecordTransfer<TextAndClass>(c, AnalyseSentenceWith(c, kAnalyseEndOfText, steps));
            EXPECT_EQ(Handed(), k.handed) << k.sentence;
        });
    }
}

TEST(AnalysisDriver, RandomSentencesThroughTheseRulesEndWellLinked) {
    const std::vector<std::string> words = {"who",  "that", "this", "these", "those", "thatch", "work", "say",
                                            "like", "the",  "three", "is",  "of the", "of",    "boys", "girls",
                                            "and",  "idea", "man",  "own",  "fine",  "present", "Ali", "hope",
                                            "see",  "run",  "answer", "cut", "read",  "clean",  "he",  ","};
    std::mt19937 random(7);
    LiveChain chain("previous");
    chain.t.c->analyseHook = [](EngineContext& c, int mode) -> char* {
        const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
        RecordTransfer<TextAndClass>(c, AnalyseSentenceWith(c, mode, steps));
        EXPECT_TRUE(WellLinked(c));
        return RecordChunk(c, mode);
    };
    for (int n = 0; n < 300; ++n) {
        std::string sentence;
        const int length = 1 + static_cast<int>(random() % 10);
        for (int i = 0; i < length; ++i) sentence += (i ? " " : "") + words[random() % words.size()];
        chain.t.Sentence(sentence);
    }
}

}  // namespace

// The clause loop's small tests and its last-group rule on sentences from
// the real tokeniser, called on the named group or records as the loop passes them.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "analysis/clause_predicates.h"
#include "analysis/tests/live_chain.h"

using namespace engine;
using namespace enginetest;

namespace {

// Runs check on the chain of each sentence.
void Each(std::initializer_list<const char*> sentences, const std::function<void(EngineContext&, const std::string&)>& check) {
    // One chain serves the whole list, run sentence by sentence. The lambda captures by reference,
    // so it relies on Run calling it before it returns.
    LiveChain chain("clause");
    for (const char* sentence : sentences) chain.Run(sentence, [&](EngineContext& c) { check(c, sentence); });
}

TEST(ClausePredicates, IsAuxiliaryWord) {
    // "is" ends the sentence, so its next link leads to the end record, which must give 0 just as
    // an ordinary word does.
    Each({"boy is"}, [](EngineContext& c, const std::string&) {
        const int is = AsDictionaryWord(c, "is");
        EXPECT_EQ(IsAuxiliaryWord(c, is), 1);
        EXPECT_EQ(IsAuxiliaryWord(c, c.words[is].next), 0);  // the end record
        EXPECT_EQ(IsAuxiliaryWord(c, FindGroup(c, "boy").first), 0);
    });
}

TEST(ClausePredicates, ClassDBeforeNounRun) {
    // The first two sentences differ only in the word before "old light", so the 1 depends on
    // "who". In the third nothing stands before the group.
    Each({"who old light", "saw old light", "light"}, [](EngineContext& c, const std::string& s) {
        EXPECT_EQ(ClassDBeforeNounRun(c, FindGroup(c, "light").first), s == "who old light" ? 1 : 0) << s;
    });
}

TEST(ClausePredicates, PrecededByNounOrVerb6) {
    struct Case {
        const char* sentence;
        char kind;
        int expected;
    };
    // The kind picks what is looked for before "light": "boy light" gives 1 for '1' but 0 for '4'.
    // For '2', "said" counts and "saw" does not. At the sentence start all three kinds give 0.
    const Case cases[] = {
        {"boy light", '1', 1}, {"said light", '2', 1}, {"said quickly light", '4', 1},
        {"light", '1', 0},     {"light", '2', 0},      {"light", '4', 0},
        {"saw light", '2', 0}, {"boy light", '4', 0},
    };
    LiveChain chain("clause");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            EXPECT_EQ(PrecededByNounOrVerb6(c, FindGroup(c, "light").first, k.kind), k.expected)
                << k.sentence << " " << k.kind;
        });
    }
}

TEST(ClausePredicates, VerbAgreesWithSubject) {
    Each({"work"}, [](EngineContext& c, const std::string&) {
        const int V = FindGroup(c, "work").verb;  // feature 4 '4'
        // A nonzero second argument gives 1 even with verb record 0; the last call, with 0 in both
        // places, gives 0.
        EXPECT_EQ(VerbAgreesWithSubject(c, 1, '2', 0, 0, 0, 0), 1);
        EXPECT_EQ(VerbAgreesWithSubject(c, 0, '2', V, '1', '1', '1'), 1);
        // Only the fifth argument differs from the call above, '3' for '1', and that alone turns
        // the answer to 0. The next call keeps the '3' and gets 1 back through its last argument.
        EXPECT_EQ(VerbAgreesWithSubject(c, 0, '2', V, '3', '1', '1'), 0);
        EXPECT_EQ(VerbAgreesWithSubject(c, 0, '2', V, '3', '1', '2'), 1);  // S1 '2' goes on to step 4
        EXPECT_EQ(VerbAgreesWithSubject(c, 0, '2', V, '1', '2', 0), 0);   // after an adjective
        EXPECT_EQ(VerbAgreesWithSubject(c, 0, '2', V, '1', '2', '5'), 1);  // step 5
        EXPECT_EQ(VerbAgreesWithSubject(c, 0, '2', 0, '1', '1', '1'), 0);
    });
}

TEST(ClausePredicates, PrepositionRunGroupTest) {
    // "light" is the group in both sentences; only the word after it changes, and "and" gives 1
    // where an adjective gives 0.
    Each({"light and old", "light old"}, [](EngineContext& c, const std::string& s) {
        const GroupReadings g = FindGroup(c, "light");
        EXPECT_EQ(PrepositionRunGroupTest(c, g.noun, g.adjective, g.last), s == "light and old" ? 1 : 0) << s;
    });
}

TEST(ClausePredicates, LastWordGroupRule) {
    struct Case {
        const char* sentence;
        const char* group;
        char previousClass;
        char kept;
    };
    // previousClass is passed by hand, so it has to match the word before the group: '1' after
    // "boy", '4' after "quickly". The two "dry" rows pass the same class and differ only in "the",
    // which moves the result from verb '2' to noun '1'.
    const Case cases[] = {
        {"the boy clean", "clean", '1', '2'},        // rule 1: a past verb
        {"the boy dry", "dry", '1', '2'},            // rule 2: feature 3 '1' after "the" and a noun
        {"the boy work", "work", '1', '1'},          // rule 6
        {"the boy quickly light", "light", '4', '3'},  // rule 3: after an adverb
        {"boy dry", "dry", '1', '1'},                // rule 2 without a class-'6' word: the noun
    };
    LiveChain chain("clause");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            const GroupReadings g = FindGroup(c, k.group);
            // The rule returns the kept record and also works on the chain, so both are checked:
            // KeptClass looks the group up again after the call, and WellLinked tests the links.
            const int kept = LastWordGroupRule(c, g.verb, g.noun, g.adjective, g.last, g.first, k.previousClass);
            EXPECT_EQ(RuleWords(c).Cls(kept), k.kept) << k.sentence;
            EXPECT_EQ(KeptClass(c, k.group), k.kept) << k.sentence;
            EXPECT_TRUE(WellLinked(c));
        });
    }
}

TEST(ClausePredicates, KeepNounOverVerb) {
    LiveChain chain("clause");
    for (const char* code : {"", "52"}) {
        chain.Run("the boy work", [&](EngineContext& c) {
            // The code is set before the call because the answer depends on it: 1 for the empty
            // code, 0 for "52". It is cleared afterwards so that the pointer does not stay in the
            // context.
            c.nextChunkCode = code;
            const GroupReadings g = FindGroup(c, "work");
            EXPECT_EQ(KeepNounOverVerb(c, g.noun, g.verb, g.first, g.last), code[0] ? 0 : 1) << code;
            c.nextChunkCode = nullptr;
        });
    }
}

TEST(ClausePredicates, Form3RuleVeto) {
    Each({"( light in boy", "boy light in boy"}, [](EngineContext& c, const std::string& s) {
        const GroupReadings g = FindGroup(c, "light");
        // With 0 as the second argument even the sentence opening with "(" gives 0. The veto needs
        // both the '-' and the bracket before the group.
        EXPECT_EQ(Form3RuleVeto(c, 0, g.first, g.last), 0) << s;
        EXPECT_EQ(Form3RuleVeto(c, '-', g.first, g.last), s[0] == '(' ? 1 : 0) << s;
    });
}

TEST(ClausePredicates, VerbFrameFollows) {
    // A bare noun after "hope" is the one case that gives 0; the same noun behind "the" gives 1,
    // as do "it" and "who".
    Each({"hope it", "hope the boy", "hope who", "hope boy"}, [](EngineContext& c, const std::string& s) {
        const GroupReadings g = FindGroup(c, "hope");
        EXPECT_EQ(VerbFrameFollows(c, g.noun, g.verb, g.adjective, g.first, g.last), s == "hope boy" ? 0 : 1) << s;
    });
}

TEST(ClausePredicates, SentenceStartAdjectiveTest) {
    // Each failing sentence breaks one condition: the second has "in" where the noun stood after
    // "old", and the third puts "boy" before the group.
    Each({"light , old boy", "light , old in", "boy light , old boy"}, [](EngineContext& c, const std::string& s) {
        const GroupReadings g = FindGroup(c, "light");
        EXPECT_EQ(SentenceStartAdjectiveTest(c, g.noun, g.verb, g.adjective, g.adverb, g.first, g.last),
                  s == "light , old boy" ? 1 : 0)
            << s;
    });
}

TEST(ClausePredicates, NounLikeBeforeForm4Verb) {
    // A noun before "run" is not enough, since "tree" gives 1 and "boy" gives 0.
    Each({"tree run", "boy run", "run"}, [](EngineContext& c, const std::string& s) {
        const GroupReadings g = FindGroup(c, "run");
        EXPECT_EQ(NounLikeBeforeForm4Verb(c, g.noun, g.verb, g.adjective, g.adverb, g.first, g.last),
                  s == "tree run" ? 1 : 0)
            << s;
    });
}

TEST(ClausePredicates, NounAfterAuxiliaryTest) {
    // The answer is 1 unless both sides tell against it: "boy" before and the adjective "old"
    // after. With nothing before, nothing after, or a noun after, it stays 1.
    Each({"light boy", "boy light", "boy light tree", "boy light old"}, [](EngineContext& c, const std::string& s) {
        const GroupReadings g = FindGroup(c, "light");
        EXPECT_EQ(NounAfterAuxiliaryTest(c, g.first, g.last, g.noun, g.verb, g.adjective, g.adverb),
                  s == "boy light old" ? 0 : 1)
            << s;
    });
}

}  // namespace

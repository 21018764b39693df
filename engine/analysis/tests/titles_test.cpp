// The names-and-titles pass on chains the real tokeniser made from the test
// dictionary "numbers".
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "analysis/tests/pass_fixture.h"
#include "analysis/titles.h"
#include "lexicon/lookup.h"
#include "tokenise/predicates.h"

using namespace engine;
using namespace enginetest;

namespace {

using Texts = std::vector<std::string>;

// Gives the entry's code pointer, or nullptr when the word is not found. EXPECT_EQ on such
// pointers compares addresses and not text, so a record passes only if it points at the code of
// that very entry.
const char* EntryCode(EngineContext& c, const char* word) {
    EntryTexts e;
    return LookUpWord(c, word, std::strlen(word), &e) ? e.code : nullptr;
}

// Null and empty slots are skipped, so an empty result means that no name is listed, however many
// slots there are.
std::vector<std::string> ListedNames(const EngineContext& c) {
    std::vector<std::string> names;
    for (const char* name : c.nameList)
        if (name != nullptr && name[0] != '\0') names.push_back(name);
    return names;
}

TEST(Titles, CapitalisedWordsAfterATitleHangOnIt) {
    PassChain chain({MarkNamesAndTitles});
    // "works" appears twice because both of its readings are still records in the chain, while the
    // two names have left it.
    const auto words = chain.Run("the Mr Smith Jones works");
    // "works" is a noun and a verb of feature 5 '2', which ends the names.
    ASSERT_EQ(PassChain::Texts(words), (Texts{"the", "Mr", "works", "works"}));
    const PassWord& mr = words[1];
    EXPECT_EQ(chain.Run(mr.record.nameLink), (Texts{"Smith", "Jones"}));
    // The names form a side chain of their own. Its last record has next -1, which ends this loop.
    for (int r = mr.record.nameLink; r > 0; r = chain.c->words[r].next)
        EXPECT_TRUE(chain.c->words[r].flags & WF_NAME);
    // The link back must skip the removed names too, or a backward walk from "works" would enter
    // the side chain.
    EXPECT_EQ(words[2].record.prev, mr.index);
}

TEST(Titles, ATitleWithoutNamesKeepsItsTranslation) {
    PassChain chain({MarkNamesAndTitles});
    // The first sentence runs into the end of the chain and the second stops at a word in lower
    // case. On both ways out the title must have no names hanging on it.
    for (const char* sentence : {"the plan of Mr", "the Mr plan"}) {
        const auto words = chain.Run(sentence);
        const PassWord* mr = nullptr;
        for (const PassWord& w : words)
            if (w.text == "Mr") mr = &w;
        ASSERT_NE(mr, nullptr) << sentence;
        EXPECT_EQ(mr->record.nameLink, 0) << sentence;
        EXPECT_EQ(mr->arabic, Cp1256("السيد")) << sentence;
    }
}

TEST(Titles, ACapitalisedNounBeforeAPossessiveNameIsATitle) {
    struct Case {
        const char* sentence;
        const char* title;
    } cases[] = {{"the Doctor Ali's plan", "Mr"}, {"the Nurse Ali's plan", "Mrs"}};
    for (const Case& k : cases) {
        PassChain chain({MarkNamesAndTitles});
        const auto words = chain.Run(k.sentence);
        // Three words are left because "Ali's" hangs on the title, and its possessive mark has
        // moved there with it. In the lower-case sentence below nothing is moved, so four remain.
        ASSERT_EQ(words.size(), 3u) << k.sentence;
        const PassWord& title = words[1];
        EXPECT_EQ(title.record.code, EntryCode(*chain.c, k.title)) << k.sentence;
        EXPECT_TRUE(title.record.flags & WF_NOUN_GROUP);
        EXPECT_TRUE(title.record.flags & WF_POSSESSIVE);
        EXPECT_EQ(chain.Run(title.record.nameLink), (Texts{"Ali"})) << k.sentence;
    }
    // Lower case, it stays a noun.
    PassChain chain({MarkNamesAndTitles});
    const auto words = chain.Run("the doctor Ali's plan");
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[1].record.code, EntryCode(*chain.c, "doctor"));
}

TEST(Titles, ANameMetAgainIsANameAndListedOnce) {
    // One chain serves all the sentences of this test, because the name list lives in its context
    // and has to last from one run to the next.
    PassChain chain({MarkNamesAndTitles});
    auto words = chain.Run("the Mr Rose works");
    ASSERT_EQ(PassChain::Texts(words), (Texts{"the", "Mr", "works", "works"}));
    EXPECT_EQ(ListedNames(*chain.c), (Texts{"Rose"}));

    // No title stands before "Rose" here, so only the list filled by the first sentence can make
    // it a name.
    words = chain.Run("the plan Rose works");
    const PassWord& rose = words[2];
    ASSERT_EQ(rose.text, "Rose");
    EXPECT_TRUE(rose.record.flags & WF_NAME);
    EXPECT_EQ(rose.record.code, chain.c->defaultCode);
    EXPECT_EQ(rose.arabic, "Rose");
    EXPECT_EQ(ListedNames(*chain.c), (Texts{"Rose"}));
    // Lower case it is the noun.
    words = chain.Run("the plan rose works");
    EXPECT_FALSE(words[2].record.flags & WF_NAME);

    // An unknown word after a title becomes a name but is not listed.
    words = chain.Run("the Mr Smith works");
    EXPECT_EQ(ListedNames(*chain.c), (Texts{"Rose"}));
    words = chain.Run("the plan Smith works");
    EXPECT_FALSE(words[2].record.flags & WF_NAME);
}

TEST(Titles, AParagraphRunStartsWithAnEmptyNameList) {
    PassChain chain({MarkNamesAndTitles});
    chain.Run("the Mr Rose works");
    ASSERT_EQ(ListedNames(*chain.c), (Texts{"Rose"}));
    char paragraph[] = "The plan.";
    std::vector<char> out(4096, '\0');
    char* output = out.data();
    uint16_t count = 0;
    // The paragraph holds no names, so the flag argument alone accounts for the difference: 0
    // keeps the list, TD_PARA_FIRST empties it.
    EXPECT_EQ(TD_Para(chain.handle, paragraph, &output, static_cast<int32_t>(out.size()), &count, 0, ""), TD_OK);
    EXPECT_EQ(ListedNames(*chain.c), (Texts{"Rose"}));
    EXPECT_EQ(TD_Para(chain.handle, paragraph, &output, static_cast<int32_t>(out.size()), &count, TD_PARA_FIRST, ""),
              TD_OK);
    EXPECT_TRUE(ListedNames(*chain.c).empty());
}

}  // namespace

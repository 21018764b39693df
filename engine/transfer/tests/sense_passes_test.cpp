// The sense passes on chains of looked-up words over a dictionary whose words
// have the senses the passes choose among; senses are told by their Arabic.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lexicon/senses.h"
#include "platform/cp1256.h"
#include "transfer/sense_passes.h"
#include "transfer/tests/transfer_chains.h"

using namespace engine;
using enginetest::Find;
using enginetest::Looked;

namespace {

constexpr const char* kDictionary = "senses";

// The current text of the chain's word in UTF-8, as far as its form goes and
// up to a verb's conjugation digits.
std::string Arabic(EngineContext& c, const char* word) {
    const WordRecord& w = c.words[Find(c, word)];
    if (!w.currentText) return {};
    std::string text(w.currentText, w.formLength);
    text = text.substr(0, text.find_first_of("0123456789"));
    return plat::Cp1256ToUtf8(text);
}

struct SenseRow {
    std::vector<std::string> words;
    const char* word;     // the word whose sense is checked
    const char* arabic;   // its current text after the pass
};

void RunRows(void (*pass)(EngineContext&), const std::vector<SenseRow>& rows) {
    for (const SenseRow& r : rows) {
        Looked chain(kDictionary, r.words);
        chain.Run(pass);
        std::string sentence;
        for (const std::string& word : r.words) sentence += word + " ";
        EXPECT_EQ(Arabic(*chain.h.c, r.word), r.arabic) << sentence;
    }
}

TEST(SensePasses, AVerbOfFeature9TwoTakesItsTransitiveSenseBeforeAnObject) {
    RunRows(ChooseVerbTransitivity, {
                                        {{"see", "what"}, "see", "شاهد"},
                                        {{"see", "book"}, "see", "شاهد"},
                                        // Nothing governs it after "was".
                                        {{"boy", "was", "see"}, "see", "شاهد"},
                                        // A copula governs it.
                                        {{"boy", "is", "see"}, "see", "رأى"},
                                        // Nothing before or after: no candidate.
                                        {{"see"}, "see", "رأى"},
                                    });
    Looked chain(kDictionary, {"see"});
    EXPECT_FALSE(IsTransitivityCandidate(*chain.h.c, 1));
}

TEST(SensePasses, ASubClassThreeVerbTakesItsSenseFromTheWordAfterIt) {
    Looked chain(kDictionary, {"began", "that"});
    chain.Run(ChooseVerbSenseByFollower);
    EngineContext& c = *chain.h.c;
    EXPECT_EQ(Arabic(c, "began"), "بدأ أن");
    EXPECT_TRUE(c.words[2].flags3 & WF3_THAT_TEXT);
    EXPECT_EQ(std::string(c.words[2].currentText, c.words[2].formLength), std::string(c.thatText));
    // Before a verb it only clears that verb's possessive mark.
    chain.Set({"began", "reads"});
    chain[2].flags3 |= WF3_POSSESSIVE;
    chain.Run(ChooseVerbSenseByFollower);
    EXPECT_FALSE(chain[2].flags3 & WF3_POSSESSIVE);
    EXPECT_EQ(Arabic(c, "began"), "بدأ");
    // Before a noun whose feature 4 no sense fits: its sub-class-7 sense.
    RunRows(ChooseVerbSenseByFollower, {{{"began", "boy"}, "began", "شرع"}});
}

TEST(SensePasses, AnAdjectiveAgreesWithItsNounAndANounWithAPluralComplement) {
    RunRows(ChooseModifierSense, {
                                     {{"kind", "boy"}, "kind", "لطيف"},
                                     {{"kind", "book"}, "kind", "نوع"},
                                     {{"I am", "kind"}, "kind", "لطيف"},
                                     {{"place", "are", "Ali"}, "place", "مواقع"},
                                     {{"place", "are", "book"}, "place", "مكان"},
                                 });
}

TEST(SensePasses, AVerbTakesTheSenseItsObjectPronounAsks) {
    RunRows(ChooseVerbSenseByObject, {
                                         {{"hits", "it"}, "hits", "صدم"},
                                         {{"hits", "he"}, "hits", "لطم"},
                                         // No sense fits: it keeps its own.
                                         {{"kicks", "it"}, "kicks", "ركل"},
                                     });
}

TEST(SensePasses, AGapEntryVerbTakesItsSenseFromThePreviousSentencesLeadWord) {
    const struct {
        const char* lead;  // the lead word of the gap
        const char* arabic;
    } rows[] = {{"boys", "هزم *"}, {"the", "ضرب *"}};
    for (const auto& r : rows) {
        Looked chain(kDictionary, {"beats * up", r.lead});
        EngineContext& c = *chain.h.c;
        ASSERT_EQ(chain[1].code[5] & 1, 1);
        // The lead word's code, wherever the gap took it from.
        chain[1].gapCode = chain[2].code;
        chain.Run(ChooseVerbSenseByObject);
        EXPECT_EQ(Arabic(c, "beats * up"), r.arabic) << r.lead;
    }
}

TEST(SensePasses, ClassDWordsAfterAVerbTakeTheirSubClassTwoSense) {
    RunRows(ChooseClassDSense, {{{"see", "what"}, "what", "ما"}, {{"boy", "what"}, "what", "ماذا"}});
    // A word the passes inserted keeps its sense.
    Looked chain(kDictionary, {"see", "what"});
    chain[2].flags2 |= WF2_INSERTED;
    chain.Run(ChooseClassDSense);
    EXPECT_EQ(Arabic(*chain.h.c, "what"), "ماذا");
}

TEST(SensePasses, StateTakesItsSenseByTheNameBeforeIt) {
    RunRows(ChooseStateSense, {
                                  {{"France", "state"}, "state", "دولة"},
                                  {{"Iraq", "state"}, "state", "ولاية"},
                                  {{"book", "state"}, "state", "حالة"},
                              });
}

TEST(SensePasses, AnHAdjectiveBeforeANameJoinsItsNameRun) {
    Looked chain(kDictionary, {"great", "France", "book"});
    EXPECT_EQ(chain.Run(ApplyHSenses), "France book");
    EngineContext& c = *chain.h.c;
    EXPECT_EQ(chain[2].nameRunTail, 1);
    EXPECT_EQ(chain[1].prev, -1);
    EXPECT_STREQ(chain[1].code, c.builtInCodes.code11);
    EXPECT_STREQ(chain[1].features, c.builtInCodes.featVerbalNoun1);
    // A first sense that is not Arabic ends the pass: the later pair stays.
    chain.Set({"grand", "France", "book", "great", "Iraq", "book"});
    EXPECT_EQ(chain.Run(ApplyHSenses), "grand France book great Iraq book");
    // Before "of": the 'H' sense, and "capital" after it its first sense.
    chain.Set({"great", "of", "the", "capital"});
    ASSERT_TRUE(WordSelectSense(c, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0));
    chain.Run(ApplyHSenses);
    EXPECT_STREQ(chain[1].code, c.builtInCodes.code11);
    EXPECT_EQ(Arabic(c, "capital"), "عاصمة");
}

TEST(SensePasses, APrepositionBeforeANumberTakesItsNumberSense) {
    RunRows(ChoosePrepositionBeforeNumber, {
                                               {{"for", "a", "three"}, "for", "بمقدار"},
                                               {{"for", "three"}, "for", "بمقدار"},
                                               {{"for", "book"}, "for", "ل"},
                                           });
}

}  // namespace

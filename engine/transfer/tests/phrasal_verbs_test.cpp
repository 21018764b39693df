// The phrasal-verb pass on chains of looked-up words (a verb after a pronoun
// or noun opens a chunk of its own in the tokeniser).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "platform/cp1256.h"
#include "transfer/phrasal_verbs.h"
#include "transfer/sense_passes.h"
#include "transfer/tests/transfer_chains.h"

using namespace engine;
using enginetest::Find;
using enginetest::Looked;

namespace {

constexpr const char* kDictionary = "phrasal";

std::string Arabic(EngineContext& c, int r) {
    const WordRecord& w = c.words[r];
    if (!w.currentText) return {};
    std::string text(w.currentText, w.formLength);
    return plat::Cp1256ToUtf8(text.substr(0, text.find_first_of("0123456789")));
}
std::string Arabic(EngineContext& c, const char* word) { return Arabic(c, Find(c, word)); }

TEST(PhrasalVerbs, AVerbAndItsNounParticleTakeThePhrasesSenses) {
    struct Case {
        std::vector<std::string> words;
        const char* verb;
        const char* verbArabic;
        const char* particle;
        const char* particleArabic;
        bool phrase;
    } cases[] = {
        // "took" finds "take place" through general.dat.
        {{"it", "took", "place"}, "took", "حدث", "place", "مكان", true},
        // The particle before the passive auxiliary.
        {{"place", "was", "taken"}, "taken", "حدث", "place", "مكان", true},
        // "care" is not inside the Arabic of "take care".
        {{"it", "took", "care"}, "took", "أخذ", "care", "عناية", false},
        // A general.dat value too long for the lookup is not looked up.
        {{"it", "seized", "place"}, "seized", "استولى", "place", "مكان", false},
        // The forward search passes a determiner, and the particle is that of
        // the verb's second phrase entry ("take care" is the first).
        {{"it", "took", "the", "place"}, "took", "حدث", "place", "مكان", true},
        // The noun a relative clause describes is the verb's object.
        {{"the", "place", "it", "took"}, "took", "حدث", "place", "مكان", true},
        // Two auxiliaries before the participle.
        {{"place", "was", "was", "taken"}, "taken", "حدث", "place", "مكان", true},
    };
    for (const Case& k : cases) {
        Looked chain(kDictionary, k.words);
        std::string sentence;
        for (const std::string& word : k.words) sentence += (sentence.empty() ? "" : " ") + word;
        EXPECT_EQ(chain.Run(ResolvePhrasalVerbs), sentence);
        EngineContext& c = *chain.h.c;
        EXPECT_EQ(Arabic(c, k.verb), k.verbArabic) << sentence;
        EXPECT_EQ(Arabic(c, k.particle), k.particleArabic) << sentence;
        const bool both = (c.words[Find(c, k.verb)].flags4 & WF4_PHRASE_SENSE) &&
                          (c.words[Find(c, k.particle)].flags4 & WF4_PHRASE_SENSE);
        EXPECT_EQ(both, k.phrase) << sentence;
        // The verb conjugates by the table of the sense it took, not of the one it had.
        const WordRecord& verb = c.words[Find(c, k.verb)];
        if (k.phrase) {
            EXPECT_EQ(verb.grammarRecord, GrammarRecordOf(verb.code, c)) << sentence;
        }
    }
}

TEST(PhrasalVerbs, AnAdverbParticleAndANounCompoundTakeTheirPhrasesSenses) {
    Looked chain(kDictionary, {"give", "up"});
    chain.Run(ResolvePhrasalVerbs);
    EngineContext& c = *chain.h.c;
    EXPECT_EQ(Arabic(c, "give"), "تخلى");
    EXPECT_EQ(Arabic(c, "up"), "عن");
    // The verb conjugates by the table of the sense it took.
    const WordRecord& give = c.words[Find(c, "give")];
    EXPECT_EQ(give.grammarRecord, GrammarRecordOf(give.code, c));
    EXPECT_NE(give.grammarRecord, nullptr);
    chain.Set({"book", "of", "the", "history"});
    chain.Run(ResolvePhrasalVerbs);
    EXPECT_EQ(Arabic(c, "book"), "كتاب");
    EXPECT_EQ(Arabic(c, "history"), "تاريخ");
}

TEST(PhrasalVerbs, ADirectParticleJoinsItsVerb) {
    const struct {
        std::vector<std::string> words;
        const char* after;
    } rows[] = {
        {{"took", "care"}, "took"},
        {{"took", "the", "care"}, "took"},        // over one determiner
        {{"took", "good", "care"}, "took good care"},  // another word between
    };
    for (const auto& r : rows) {
        Looked chain(kDictionary, r.words);
        EngineContext& c = *chain.h.c;
        EntryTexts e;
        ASSERT_TRUE(LookUpWord(c, "take care", 9, &e));
        const int care = int(r.words.size());
        const bool joined = JoinDirectParticle(c, 1, care, e.headword);
        EXPECT_TRUE(enginetest::WellLinked(c));
        EXPECT_EQ(enginetest::ChainText(c), r.after);
        EXPECT_EQ(joined, r.words.size() < 3 || r.words[1] == "the");
        if (joined) {
            EXPECT_EQ(Arabic(c, 1), "اعتنى");
        }
    }
}

TEST(PhrasalVerbs, TheVerbPartIsTheTranslationBeforeTheParticle) {
    std::string verbPart;
    // "حدث مكان": the particle after a blank.
    const std::string phrase = "\xCD\xCF\xCB \xE3\xDF\xC7\xE4";
    EXPECT_TRUE(SplitVerbPart("\xE3\xDF\xC7\xE4", 4, phrase.c_str(), &verbPart));
    EXPECT_EQ(verbPart, "\xCD\xCF\xCB");
    // After a blank and the article.
    const std::string withArticle = "\xCD\xCF\xCB \xC7\xE1\xE3\xDF\xC7\xE4";
    EXPECT_TRUE(SplitVerbPart("\xE3\xDF\xC7\xE4", 6, withArticle.c_str(), &verbPart));
    EXPECT_EQ(verbPart, "\xCD\xCF\xCB");
    // Not the last word, or within the first three bytes.
    EXPECT_FALSE(SplitVerbPart("\xCD\xCF\xCB", 0, phrase.c_str(), &verbPart));
    EXPECT_FALSE(SplitVerbPart("\xE3\xDF", 4, phrase.c_str(), &verbPart));
    EXPECT_EQ(FirstDigitIndex("\xCD\xCF\xCB" "0001"), 3u);
    EXPECT_EQ(FirstDigitIndex("abc"), 3u);
}

}  // namespace

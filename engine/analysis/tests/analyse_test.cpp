// The analysis driver on hand-built chains: its order of stages, the hand-over,
// and the rules of the clause loop that need no rule of a later stage.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "analysis/analyse.h"
#include "analysis/later_passes.h"
#include "analysis/pass_table.h"
#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "sornvamber.h"

using namespace engine;

namespace {

// An instance whose chain is written record by record: head 0, words from 1,
// then the end record.
class Chain {
public:
    Chain() {
        EXPECT_EQ(TD_Init(&handle_), TD_OK);
        lock_ = new InstanceLock(handle_);
        c = lock_->get();
        for (auto& w : c->words) w = WordRecord{};
        c->sentenceHead = 0;
        c->words[0].next = 1;
        c->words[0].prev = -1;
        c->words[1].next = -1;
        c->words[1].prev = 0;
        c->outCursor = out_;
        c->outCapacity = sizeof out_;
        std::memcpy(c->agreement, "311\0\0000", 6);
    }
    ~Chain() {
        delete lock_;
        TD_DeInit(handle_);
    }
    // Appends a word (code "cs0..." and features) before the end record;
    // `readings` > 1 marks it as a reading of a group of that many.
    int Add(const char* source, const char* code, const char* features, const char* arabic = "x",
            int readings = 0) {
        const int r = end_;
        WordRecord& w = c->words[r];
        texts_.emplace_back(code);
        w.sourceText = source;
        w.code = code;
        w.features = features;
        w.currentText = arabic;
        w.formLength = static_cast<uint8_t>(std::strlen(arabic));
        w.readingCount = static_cast<uint8_t>(readings);
        if (readings > 1) w.flags |= WF_READING;
        w.next = r + 1;
        c->words[r + 1] = WordRecord{};
        c->words[r + 1].prev = r;
        c->words[r + 1].next = -1;
        ++end_;
        if (readings > 1 && readings == ++inGroup_) {
            ++c->ambiguityCount;
            inGroup_ = 0;
        }
        return r;
    }
    // The chain's words from the head's next to the end record.
    std::vector<int> Words() const {
        std::vector<int> out;
        for (int r = c->words[0].next; r >= 0 && c->words[r].next != -1 && out.size() < 50; r = c->words[r].next)
            out.push_back(r);
        return out;
    }
    EngineContext* c;

private:
    TD_HANDLE handle_ = 0;
    InstanceLock* lock_;
    char out_[2000] = {};
    int end_ = 1;
    int inGroup_ = 0;
    std::vector<std::string> texts_;
};

std::vector<std::string> calls;

void SpyPass(EngineContext&) { calls.push_back("pass"); }
char* SpyTransfer(EngineContext& c, int lastWord) {
    calls.push_back("transfer " + std::to_string(lastWord));
    return c.outCursor;
}

}  // namespace

TEST(AnalysisDriver, PassTableOrder) {
    const char* expected[kAnalysisPassCount] = {
        "StripOneWordQuotes",    "JoinUnknownTokenRuns",  "MarchAsMonth",        "TillUntilRule",
        "HyphenAndOfGroups",     "DayOrdinalBeforeMonth", "MonthDayOrder",       "MonthDayOrdinalOrder",
        "MarkNumberTokens",      "RetagPossessiveAsNoun", "ApplyVerbRules",      "LargeNumberPhrases",
        "MultiSenseMayRule",     "VerbPrepositionChainRule", "MarkNamesAndTitles", "NumberPhraseReadings",
        "TheEntryArticle",       "PmAsPrimeMinister",     "ReadingAfterPronoun",
    };
    for (int i = 0; i < kAnalysisPassCount; ++i) {
        EXPECT_STREQ(AnalysisPasses()[i].name, expected[i]) << i;
        EXPECT_NE(AnalysisPasses()[i].run, nullptr) << expected[i];  // no slot is left empty
    }
}

TEST(AnalysisDriver, RunsEveryPassThenHandsOverOnce) {
    // Each spy pass records its own slot, so the order is what is checked.
    static int order[3];
    static int next;
    next = 0;
    const AnalysisPass passes[3] = {{"a", [](EngineContext&) { order[next++] = 1; }},
                                    {"b", nullptr},
                                    {"c", [](EngineContext&) { order[next++] = 3; }}};
    calls.clear();
    Chain chain;
    chain.Add("book", "100", "2100");
    const AnalysisSteps steps{passes, 3};
    EXPECT_EQ(SpyTransfer(*chain.c, AnalyseSentenceWith(*chain.c, kAnalyseEndOfText, steps)), chain.c->outCursor);
    EXPECT_EQ(next, 2);
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 3);
    // No ambiguous word: the clause loop does not run, so lastWord is 0.
    EXPECT_EQ(calls, std::vector<std::string>{"transfer 0"});
}

TEST(AnalysisDriver, EmptyChainAndNoAmbiguity) {
    calls.clear();
    const AnalysisPass pass{"spy", SpyPass};
    const AnalysisSteps steps{&pass, 1};
    {
        Chain chain;  // head and end record only
        chain.c->ambiguityCount = 1;
        SpyTransfer(*chain.c, AnalyseSentenceWith(*chain.c, 0, steps));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"pass", "transfer 0"}));
    calls.clear();
    {
        // "please" before a word: with no ambiguous word the loop, and with
        // it the rule, does not run.
        Chain chain;
        chain.Add("please", "900", "2100");
        const int word = chain.Add("sit", "200", "2100");
        AnalyseSentenceWith(*chain.c, 0, steps);
        EXPECT_FALSE(chain.c->words[word].flags & WF_IMPERATIVE);
    }
}

TEST(AnalysisDriver, PleaseMarksTheWordAndEveryAlternative) {
    Chain chain;
    chain.Add("please", "900", "2100");
    chain.Add("sit", "100", "2100", "n", 2);
    const int verb = chain.Add("sit", "200", "2140", "v", 2);
    // Two alternatives kept aside in records 10 and 11.
    chain.c->words[verb].alternativesHead = 10;
    chain.c->words[10].next = 11;
    chain.c->words[11].next = -1;
    calls.clear();
    const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
    SpyTransfer(*chain.c, AnalyseSentenceWith(*chain.c, kAnalyseEndOfText, steps));
    // The search for the verb after "please" kept the verb reading, now marked as an imperative.
    EXPECT_EQ(chain.Words(), (std::vector<int>{1, verb}));
    EXPECT_TRUE(chain.c->words[verb].flags & WF_IMPERATIVE);
    EXPECT_TRUE(chain.c->words[10].flags & WF_IMPERATIVE);
    EXPECT_TRUE(chain.c->words[11].flags & WF_IMPERATIVE);
    EXPECT_EQ(calls, std::vector<std::string>{"transfer " + std::to_string(verb)});
}

TEST(AnalysisDriver, CopyFlagsReachesTheLastAlternative) {
    Chain chain;
    const int word = chain.Add("sit", "200", "2100");
    chain.c->words[word].flags = WF_IMPERATIVE | WF_CAPITAL;
    chain.c->words[word].alternativesHead = 20;
    chain.c->words[20].next = -1;  // a single alternative
    CopyFlagsToAlternatives(*chain.c, word);
    EXPECT_EQ(chain.c->words[20].flags, WF_IMPERATIVE | WF_CAPITAL);
    // A word without alternatives changes nothing.
    chain.c->words[word].alternativesHead = 0;
    CopyFlagsToAlternatives(*chain.c, word);
    CopyFlagsToAlternatives(*chain.c, -5);
}

TEST(AnalysisDriver, GroupRulesBeforeTheClauseRules) {
    {
        // "capital" as adjective or noun before a class 'C' word: the noun.
        Chain chain;
        chain.Add("capital", "300", "2100", "j", 2);
        const int noun = chain.Add("capital", "100", "2100", "n", 2);
        chain.Add("Paris", "C00", "2100");
        AnalyseSentence(*chain.c, kAnalyseEndOfText);
        EXPECT_EQ(chain.Words(), (std::vector<int>{noun, 3}));
    }
    {
        // A reading marked by a mode rule as the adjective is kept first.
        Chain chain;
        chain.Add("light", "100", "2100", "n", 2);
        const int adjective = chain.Add("light", "300", "2100", "j", 2);
        chain.c->words[adjective].flags |= WF_MODE_ADJECTIVE;
        AnalyseSentence(*chain.c, kAnalyseEndOfText);
        EXPECT_EQ(chain.Words(), (std::vector<int>{adjective}));
        EXPECT_FALSE(chain.c->words[adjective].flags & WF_READING);
    }
    {
        // An adjective with a class 'D' reading keeps the adjective and sets the
        // 'D' record aside; a plain verb after it links the 'D' record in.
        Chain chain;
        const int adjective = chain.Add("open", "300", "2100", "j", 2);
        const int classD = chain.Add("open", "D00", "2100", "d", 2);
        const int verb = chain.Add("runs", "200", "2140");
        AnalyseSentence(*chain.c, kAnalyseEndOfText);
        EXPECT_EQ(chain.Words(), (std::vector<int>{classD, verb}));
        (void)adjective;
    }
}

TEST(AnalysisDriver, StandInLinkedAtTheHandOverWhenTheNextChunkOpensWithAVerb) {
    for (const char* nextChunk : {"200", "100"}) {
        Chain chain;
        const int noun = chain.Add("man", "100", "2100");
        const int adjective = chain.Add("open", "300", "2100", "j", 2);
        const int classD = chain.Add("open", "D00", "2100", "d", 2);
        chain.c->nextChunkCode = nextChunk;
        AnalyseSentence(*chain.c, kAnalyseClauseCut);
        const int kept = nextChunk[0] == '2' ? classD : adjective;
        EXPECT_EQ(chain.Words(), (std::vector<int>{noun, kept})) << nextChunk;
    }
}

TEST(AnalysisDriver, PronounThenVerbBeforeAPreposition) {
    // A noun/verb group after a pronoun of sub-class '0', whose verb reading
    // has feature 4 '4' and is followed by a preposition: the verb.
    Chain chain;
    chain.Add("they", "700", "3110");
    chain.Add("walk", "100", "2100", "n", 2);
    const int verb = chain.Add("walk", "200", "21004", "v", 2);
    const int preposition = chain.Add("to", "510", "2100");
    chain.Add("school", "100", "2100");
    AnalyseSentence(*chain.c, kAnalyseEndOfText);
    EXPECT_EQ(chain.Words(), (std::vector<int>{1, verb, preposition, 5}));
}

TEST(AnalysisDriver, TheLoopAlwaysEnds) {
    // Every word an unresolved group reading, one after another up to the
    // record limit: the walk ends and hands over.
    Chain chain;
    for (int i = 0; i < 198; ++i) {
        chain.Add("set", i % 2 ? "200" : "100", "2100", "s", 2);
    }
    calls.clear();
    const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
    SpyTransfer(*chain.c, AnalyseSentenceWith(*chain.c, kAnalyseEndOfText, steps));
    // The driver leaves one reading of each of the 99 groups, linked to the end record.
    int words = 0;
    for (int r = chain.c->words[0].next; r >= 0 && chain.c->words[r].next != -1 && words <= kWordRecordCount;
         r = chain.c->words[r].next)
        ++words;
    EXPECT_EQ(words, 99);
    EXPECT_EQ(calls.size(), 1u);
}

TEST(AnalysisDriver, PendingIdiomVariantRunsOnceAndSetsTheThemeLetter) {
    Chain chain;
    const int idiom = chain.Add("take", "900", "10002", "*  \xC3\xCE\xD0");
    chain.Add("off", "100", "2100", "n", 2);
    chain.Add("off", "400", "2100", "r", 2);
    chain.c->pendingIdiomRecord = idiom;
    AnalyseSentence(*chain.c, kAnalyseEndOfText);
    EXPECT_EQ(chain.c->themeLetter, '\xC3');
    EXPECT_EQ(chain.c->idiomVariantsDecided, 1);
    // Decided once: a later chunk leaves the theme letter alone.
    chain.c->themeLetter = 0;
    AnalyseSentence(*chain.c, kAnalyseEndOfText);
    EXPECT_EQ(chain.c->themeLetter, 0);
}

TEST(AnalysisDriver, RandomChainsEndWellFormed) {
    // Words of every class, groups of two or three readings, random features
    // and flags: the driver ends, hands over once, and leaves a chain that
    // runs from the head to the end record.
    static const char* const kCodes[] = {"100", "110", "160", "200", "240", "270", "280", "300", "38F", "3F0",
                                         "400", "510", "540", "550", "560", "570", "600", "700", "720", "800",
                                         "8F0", "890", "900", "940", "A00", "B00", "C00", "D00", "E00", "-00"};
    static const char* const kFeatures[] = {"2100000000000", "2134100100000", "0100000000000", "3110400000000",
                                            "2120310600000", "2100420000400", "1", ""};
    static const char* const kSources[] = {"please", "capital", ",", "=", "\"", "to go", "-", "3", "word", "O'x"};
    std::mt19937 random(99);
    for (int round = 0; round < 400; ++round) {
        Chain chain;
        const int words = static_cast<int>(random() % 12) + 1;
        for (int w = 0; w < words; ++w) {
            const int readings = random() % 3 == 0 ? static_cast<int>(random() % 2) + 2 : 0;
            for (int r = 0; r < (readings ? readings : 1); ++r) {
                const int record = chain.Add(kSources[random() % 10], kCodes[random() % 30], kFeatures[random() % 8],
                                             "x", readings);
                uint32_t flags = chain.c->words[record].flags;
                const uint32_t bits[] = {WF_POSSESSIVE, WF_NUMBER, WF_CAPITAL, WF_MODE_ADJECTIVE};
                for (uint32_t bit : bits)
                    if (random() % 6 == 0) flags |= bit;
                chain.c->words[record].flags = flags;
            }
        }
        chain.c->gapMode = random() % 4 == 0 ? 255 : 0;
        chain.c->nextChunkCode = random() % 2 ? "200" : nullptr;
        calls.clear();
        const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
        SpyTransfer(*chain.c, AnalyseSentenceWith(*chain.c, static_cast<int>(random() % 0x800), steps));
        EXPECT_EQ(calls.size(), 1u);
        int r = chain.c->words[0].next, steps_ = 0;
        while (r >= 0 && r < kWordRecordCount && chain.c->words[r].next != -1 && steps_ < kWordRecordCount) {
            EXPECT_EQ(chain.c->words[chain.c->words[r].next].prev, r) << "round " << round;
            r = chain.c->words[r].next;
            ++steps_;
        }
        ASSERT_LT(steps_, kWordRecordCount) << "round " << round;
        ASSERT_TRUE(r >= 0 && r < kWordRecordCount && chain.c->words[r].next == -1) << "round " << round;
    }
}

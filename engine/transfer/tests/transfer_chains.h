// Test fixtures of the transfer passes: a sentence tokenised and analysed by
// the real stages over a compiled test dictionary, with the pass under test as
// the transfer step (Live); and a chain of looked-up dictionary words for rows
// whose words the tokeniser would put in chunks of their own (Looked).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/analyse.h"
#include "analysis/pass_table.h"
#include "analysis/tests/live_chain.h"
#include "lexicon/lookup.h"
#include "tokenise/tests/hand_chain.h"
#include "transfer/chain_words.h"

namespace enginetest {

using TransferPassRun = void (*)(engine::EngineContext&);

// The chain's words as the passes see their English texts, blank-separated.
inline std::string ChainText(engine::EngineContext& c) {
    engine::xfer::ChainWords w(c);
    std::string out;
    for (int r = w.First(), n = 0; w.IsWord(r) && n < engine::kWordRecordCount; r = w.Next(r), ++n) {
        if (!out.empty()) out += ' ';
        out += w.Text(r);
    }
    return out;
}

// The record of the chain whose text is `word`.
inline int Find(engine::EngineContext& c, const char* word) {
    engine::xfer::ChainWords w(c);
    for (int r = w.First(), n = 0; w.IsWord(r) && n < engine::kWordRecordCount; r = w.Next(r), ++n)
        if (w.Text(r) == word) return r;
    ADD_FAILURE() << word << " is not in the chain";
    return 0;
}

// Class-'9' words come from the multi-word matchers, which the tokeniser does
// not run yet: the dictionary entry of such a word is written over its token.
inline void ClassNineWordsFromTheDictionary(engine::EngineContext& c) {
    engine::xfer::ChainWords w(c);
    for (int r = w.First(), n = 0; w.IsWord(r) && n < engine::kWordRecordCount; r = w.Next(r), ++n) {
        engine::EntryTexts e;
        const std::string_view t = w.Text(r);
        if (w.Cls(r) == '-' && engine::LookUpWord(c, t.data(), t.size(), &e) && e.code[0] == '9')
            engine::ChainInsertEntry(c, r, nullptr, e.headword, 0, 0);
    }
}

struct LiveState {
    TransferPassRun pass = nullptr;
    std::function<void(engine::EngineContext&)> check;
};
inline LiveState& Current() {
    static LiveState state;
    return state;
}

inline char* PassThenCheck(engine::EngineContext& c, int) {
    if (Current().pass) Current().pass(c);
    EXPECT_TRUE(WellLinked(c));
    if (Current().check) Current().check(c);
    return c.outCursor;
}

inline char* AnalyseThenPass(engine::EngineContext& c, int mode) {
    ClassNineWordsFromTheDictionary(c);
    const engine::AnalysisSteps steps{engine::AnalysisPasses(), engine::kAnalysisPassCount};
    return PassThenCheck(c, engine::AnalyseSentenceWith(c, mode, steps));
}

// Tokenises and analyses a sentence and runs the pass on it; check sees the
// chain after the pass. Run returns the chain's words.
class Live {
public:
    Live(const std::string& dictionary, TransferPassRun pass) : t(dictionary), pass_(pass) {
        t.c->analyseHook = AnalyseThenPass;
    }
    ~Live() { Current() = {}; }
    std::string Run(const std::string& sentence, const std::function<void(engine::EngineContext&)>& check = nullptr) {
        std::string words;
        int chunks = 0;
        Current().pass = pass_;
        Current().check = [&](engine::EngineContext& c) {
            ++chunks;
            words = ChainText(c);
            if (check) check(c);
        };
        t.Sentence(sentence);
        Current() = {};
        EXPECT_EQ(chunks, 1) << sentence;
        return words;
    }
    TokeniserFixture t;

private:
    TransferPassRun pass_;
};

// A chain of looked-up words, each as the tokeniser leaves a dictionary word
// (not marked as inserted); its words are records 1, 2, ...
struct Looked {
    Looked(const std::string& dictionary, const std::vector<std::string>& words) : h(dictionary) { Set(words); }
    void Set(const std::vector<std::string>& words) {
        h.Sentence(words);
        for (int r = 1; r <= int(words.size()); ++r) h.c->words[r].flags2 &= ~engine::WF2_INSERTED;
    }
    std::string Run(TransferPassRun pass) {
        pass(*h.c);
        EXPECT_TRUE(WellLinked(*h.c));
        return ChainText(*h.c);
    }
    engine::WordRecord& operator[](int r) { return h.c->words[r]; }
    CompiledChain h;
};

struct Row {
    const char* sentence;
    const char* expected;
};

}  // namespace enginetest

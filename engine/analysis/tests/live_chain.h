// Test fixture of the clause rules: a sentence tokenised by the real tokeniser
// over a compiled test dictionary, with a body run on the live chunk where
// analysis would start, and helpers that find a word's ReadingGroup in it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <strings.h>
#include <functional>
#include <string>
#include <vector>

#include "analysis/rule_words.h"
#include "lexicon/entry_walks.h"
#include "lexicon/lookup.h"
#include "tokenise/chain.h"
#include "tokenise/record_fill.h"
#include "tokenise/tests/tokeniser_support.h"

namespace enginetest {

inline std::function<void(engine::EngineContext&)>& LiveBody() {
    static std::function<void(engine::EngineContext&)> body;
    return body;
}

inline char* RunLiveBody(engine::EngineContext& c, int mode) {
    if (LiveBody()) LiveBody()(c);
    return RecordChunk(c, mode);
}

// The readings of the first group (or plain word) whose text is `word`.
inline engine::GroupReadings FindGroup(engine::EngineContext& c, const char* word, int from = 0) {
    engine::RuleWords w(c);
    int r = w.Next(from ? from : c.sentenceHead);
    for (int n = 0; n < engine::kWordRecordCount && !w.IsEnd(r); ++n, r = w.Next(r)) {
        const engine::WordRecord& rec = c.words[r];
        // A dictionary entry's text is its headword, which may differ in case
        // from the word as the sentence has it ("No" finds the entry "no").
        const bool entry = rec.code && rec.code[0] != '-';
        const bool same = rec.sourceText && (std::strcmp(rec.sourceText, word) == 0 ||
                                             (entry && strcasecmp(rec.sourceText, word) == 0) ||
                                             (rec.code && rec.code[0] == '-' && rec.formLength == std::strlen(word) &&
                                              std::strncmp(rec.sourceText, word, rec.formLength) == 0));
        if (same) return engine::ReadGroupForward(w, r);
    }
    ADD_FAILURE() << word << " is not in the chain";
    return {};
}

// The class of the word's only record in the chain; '?' while it is still a
// group of several readings, 0 when it is not there.
inline char KeptClass(engine::EngineContext& c, const char* word) {
    engine::RuleWords w(c);
    int found = 0;
    char cls = 0;
    for (int r = w.Next(c.sentenceHead), n = 0; n < engine::kWordRecordCount && !w.IsEnd(r); ++n, r = w.Next(r)) {
        if (w.SourceIs(r, word)) {
            ++found;
            cls = w.Cls(r);
        }
    }
    return found == 1 ? cls : found == 0 ? 0 : '?';
}

// The texts of the chain's words, blank-separated (a token as it stands in the sentence).
inline std::string ChainWords(engine::EngineContext& c) {
    engine::RuleWords w(c);
    std::string out;
    for (int r = w.Next(c.sentenceHead), n = 0; n < engine::kWordRecordCount && !w.IsEnd(r); ++n, r = w.Next(r)) {
        const bool token = w.Cls(r) == '-';
        if (!out.empty()) out += ' ';
        if (token)
            out.append(w.Source(r), c.words[r].formLength);
        else
            out += w.Source(r);
    }
    return out;
}

// The chain from head to end record is linked both ways.
inline bool WellLinked(const engine::EngineContext& c) {
    int r = c.sentenceHead;
    for (int n = 0; n < engine::kWordRecordCount; ++n) {
        const int next = c.words[r].next;
        if (next == -1) return true;
        if (!engine::IsRecordIndex(next) || c.words[next].prev != r) return false;
        r = next;
    }
    return false;
}

// Writes the dictionary entry of a word the tokeniser left as a '-' token
// (class-'9' words before the multi-word matchers) over that token.
inline int AsDictionaryWord(engine::EngineContext& c, const char* word) {
    const engine::GroupReadings g = FindGroup(c, word);
    if (!g.first) return 0;
    const int r = engine::ChainInsertWord(c, g.first, word, 0, 0);
    EXPECT_NE(r, 0) << word;
    return r;
}

// Writes the entry run of a class-'9' word the tokeniser left as a '-' token
// over that token, as the tokeniser writes a taken multi-word entry: from the
// headword's last entry back to its first. A word already written as
// dictionary entries is left as it is. The first record of the run, or 0.
inline int AsEntryRun(engine::EngineContext& c, const char* word, int from = 0) {
    const engine::GroupReadings g = FindGroup(c, word, from);
    if (!g.first) return 0;
    if (c.words[g.first].code && c.words[g.first].code[0] != '-') return g.first;
    const char* entry = engine::FindEntryForWord(c, word, static_cast<int>(std::strlen(word)));
    std::vector<const char*> entries;
    for (engine::EntryTexts e; entry && engine::ReadEntry(c, entry, e) && engine::SameHeadword(e.headword, word);
         entry = e.next)
        entries.push_back(entry);
    EXPECT_FALSE(entries.empty()) << word;
    int r = g.first;
    for (std::size_t i = entries.size(); i-- > 0;) {
        const bool first = i + 1 == entries.size();
        r = engine::ChainInsertEntry(c, r, word, entries[i], first ? 0 : 1, 0);
        EXPECT_NE(r, 0) << word;
        c.words[r].flags2 = 0;  // the tokeniser's own run, not an inserted word
    }
    ++c.ambiguityCount;  // as the tokeniser counts a taken multi-word entry
    return g.first;
}

// A word as transfer receives it: its text (a token as it stands in the
// sentence) and its class.
inline std::string TextAndClass(engine::EngineContext& c, int r) {
    engine::RuleWords w(c);
    const bool token = w.Cls(r) == '-';
    return (token ? std::string(w.Source(r), c.words[r].formLength) : std::string(w.Source(r))) + "/" + w.Cls(r);
}

// The words of the chain transfer received, each as Describe(context, record) gives it.
inline std::vector<std::string>& Handed() {
    static std::vector<std::string> words;
    return words;
}
template <std::string (*Describe)(engine::EngineContext&, int)>
char* RecordTransfer(engine::EngineContext& c, int) {
    engine::RuleWords w(c);
    Handed().clear();
    for (int r = w.Next(c.sentenceHead), n = 0; n < engine::kWordRecordCount && !w.IsEnd(r); ++n, r = w.Next(r))
        Handed().push_back(Describe(c, r));
    return c.outCursor;
}

class LiveChain {
public:
    explicit LiveChain(const std::string& dictionary) : t(dictionary) { t.c->analyseHook = &RunLiveBody; }
    ~LiveChain() { LiveBody() = nullptr; }

    // Tokenises the sentence and runs body on its one chunk.
    void Run(const std::string& sentence, const std::function<void(engine::EngineContext&)>& body) {
        bool ran = false;
        Chunks().clear();
        LiveBody() = [&](engine::EngineContext& c) {
            ran = true;
            body(c);
        };
        t.Sentence(sentence);
        LiveBody() = nullptr;
        EXPECT_TRUE(ran) << sentence;
        EXPECT_EQ(t.chunks().size(), 1u) << sentence;
    }

    TokeniserFixture t;
};

}  // namespace enginetest

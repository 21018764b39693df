// Every transfer pass of the sequencer's table on random sentences up to the
// record limit: each ends, and leaves the chain linked both ways.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "transfer/tests/transfer_chains.h"
#include "transfer/transfer.h"

namespace {

// Feeds random word lists through the real transfer passes in table order and checks the chain's
// links after each one. The passes work one after another on the same chain, so each meets
// whatever the earlier ones left. A fixed seed per dictionary makes a failing sentence come up
// again on the next run.
TEST(TransferPasses, RandomSentencesThroughEveryPassEndWellLinked) {
    for (const char* dictionary : {"wordrules", "reordering", "senses", "phrasal"}) {
        const std::vector<std::string> words = {
            "the", "a", "three", "boy", "girl", "book", "house", "he", "him", "his", "is", "is to", "said",
            "reads", "good", "this", "in", "and", "that", "Ali", "no", "soon", "alone", "main", "so", "entire",
            "swim", "have", "whose", "bin", "Korea", "following", "after", "tons", "or", "was",
            "see", "what", "began", "hits", "kind", "great", "grand", "France", "state", "capital", "for", "took",
            "taken", "place", "care", "give", "up", "of", "history", "every", "Omar", "Hasan", "five", "I am", "are"};
        std::mt19937 random(32);
        enginetest::Looked chain(dictionary, {"the"});
        const uint32_t bits[] = {engine::WF_NUMBER, engine::WF_CAPITAL, engine::WF_HYPHEN_FIRST,
                                 engine::WF_PREMODIFIER};
        for (int n = 0; n < 120; ++n) {
            // Every tenth sentence draws 1 to 300 words, the others 1 to 12.
            const int length = 1 + int(random() % (n % 10 == 0 ? 300 : 12));
            std::vector<std::string> sentence;
            engine::EntryTexts e;
            for (int i = 0; i < length; ++i) {
                const std::string& word = words[random() % words.size()];
                // The word list serves all four dictionaries, so words this one lacks are dropped.
                // The sentence can end up shorter than length, even empty.
                if (engine::LookUpWord(*chain.h.c, word.c_str(), word.size(), &e)) sentence.push_back(word);
            }
            chain.Set(sentence);
            for (int r = 1; r <= int(sentence.size()); ++r)
                if (random() % 4 == 0) chain[r].flags |= bits[random() % 4];
            chain.h.c->inParagraph = 1;
            const engine::TransferPass* passes = engine::TransferPasses();
            for (int p = 0; p < engine::kTransferPassCount; ++p) {
                // Calling run directly bypasses the sequencer, so the slot's condition is not
                // consulted; only slots without a function are skipped.
                if (passes[p].run == nullptr) continue;
                passes[p].run(*chain.h.c);
                ASSERT_TRUE(enginetest::WellLinked(*chain.h.c)) << passes[p].name << " in " << dictionary;
            }
        }
    }
}

}  // namespace

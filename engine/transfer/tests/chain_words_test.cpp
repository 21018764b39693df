// The text tests of ChainWords answer as comparisons of the whole text would,
// for dictionary words (ended by their terminator) and for tokens of the
// sentence text (ended by their length, with the sentence going on after).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "transfer/chain_words.h"
#include "transfer/tests/transfer_chains.h"

using namespace engine;
using enginetest::Live;

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    return out;
}

TEST(ChainWords, TextTestsAnswerAsTheWholeTextCompares) {
    Live live("reordering", nullptr);
    int words = 0;
    const auto check = [&](EngineContext& c) {
        xfer::ChainWords w(c);
        for (int r = w.First(), n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
            ++words;
            const std::string text(w.Text(r));
            // The text itself, in other cases, cut short, run on into the
            // sentence's next byte or another one, and nothing.
            std::vector<std::string> probes = {text, Upper(text), Lower(text), text + "x", text + " ", "", "x"};
            for (std::size_t k = 1; k <= text.size(); ++k) {
                probes.push_back(text.substr(0, k));
                probes.push_back(Upper(text.substr(0, k)));
            }
            for (const std::string& t : probes) {
                SCOPED_TRACE("word \"" + text + "\", probe \"" + t + "\"");
                EXPECT_EQ(w.TextIs(r, t), text == t);
                EXPECT_EQ(w.TextBegins(r, t), text.compare(0, t.size(), t) == 0 && text.size() >= t.size());
                EXPECT_EQ(w.TextIsNoCase(r, t), Lower(text) == Lower(t));
                EXPECT_EQ(w.TextBeginsNoCase(r, t),
                          text.size() >= t.size() && Lower(text).compare(0, t.size(), Lower(t)) == 0);
            }
        }
    };
    for (const char* sentence : {"The old man saw zzqx and the dogs, quickly!", "Qwrty xyzzy: the BOOK (is) red."})
        live.Run(sentence, check);
    EXPECT_GT(words, 10);
}

}  // namespace

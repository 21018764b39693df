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
            // Each byte, and the bytes past the end.
            for (std::size_t i = 0; i < text.size() + 3; ++i)
                EXPECT_EQ(w.Char(r, i), i < text.size() ? text[i] : '\0') << text << " byte " << i;
            for (const char ch : {',', '"', 'x', text.empty() ? 'y' : text[0]})
                EXPECT_EQ(w.OneChar(r, ch), w.Cls(r) == '-' && text == std::string(1, ch)) << text;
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

// The class tests read from a word's code answer as the shared predicates
// over the records, for every record a rule may ask about: the words of the
// chain (dictionary words, names, unknown words and tokens of letters,
// digits and punctuation), its head and end records, 0 and indexes outside
// the records.
TEST(ChainWords, ClassTestsAnswerAsTheSharedPredicates) {
    Live live("reordering", nullptr);
    int asked = 0;
    const auto check = [&](EngineContext& c) {
        xfer::ChainWords w(c);
        std::vector<int> records = {0, -1, -2, kWordRecordCount, kWordRecordCount + 7, c.sentenceHead};
        int r = w.First();
        for (int n = 0; IsRecordIndex(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
            records.push_back(r);
            if (w.IsEnd(r)) break;
        }
        for (const int x : records) {
            SCOPED_TRACE("record " + std::to_string(x));
            ++asked;
            const bool word = w.IsWord(x);
            EXPECT_EQ(w.Sub5Or6(x), word && IsPrepositionSub5Or6(c, x) != 0);
            EXPECT_EQ(w.NounLike(x), word && IsNounLikeWord(c, x) != 0);
            EXPECT_EQ(w.UnknownLetters(x), word && IsUnknownLetterWord(c, x) != 0);
        }
    };
    for (const char* sentence : {"The old man and the dogs sat in the garden or zzqx, on 12 May.",
                                 "Qwrty xyzzy under the BOOK at 3, Ab kk.", "O'Brien's kk x y."})
        live.Run(sentence, check);
    EXPECT_GT(asked, 30);
}

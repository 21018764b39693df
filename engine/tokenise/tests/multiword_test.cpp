// Multi-word entries and idioms through the tokeniser, whose analysis is a
// recorder (tokeniser_support.h) that answers every chunk with a fixed Arabic
// text; on the test dictionary "multiword".
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tokenise/multiword.h"
#include "tokenise/multiword_accept.h"
#include "tokenise/tests/hand_chain.h"
#include "tokenise/tests/tokeniser_support.h"
#include "tokenise/tokeniser.h"

namespace enginetest {
namespace {

using engine::EngineContext;

// The tokeniser on the dictionary, with the sentence area and the caller's
// output buffer a gap's nested call needs.
class Gaps {
  public:
    explicit Gaps(const std::string& gapArabic = "GAP ") : arabic_(gapArabic.begin(), gapArabic.end()) {
        arabic_.push_back('\0');
        work_.assign(kRoom, '\0');
        caller_.assign(kRoom, '\0');
        EngineContext& c = *t.c;
        c.workBuffer = work_.data();
        c.outCursor = work_.data() + 1;
        c.outCapacity = kRoom;
        c.callerOutput = caller_.data();
        c.scratchCursor = caller_.data();
        RecorderResult() = arabic_.data();
    }
    void Run(const std::string& sentence) { t.Sentence(sentence); }
    // The words of the outer sentence's last chunk (head 0).
    std::vector<std::string> Words() const {
        for (auto it = t.chunks().rbegin(); it != t.chunks().rend(); ++it) {
            if (it->head != 0) continue;
            std::vector<std::string> words;
            for (const RecordedWord& w : it->words) words.push_back(w.text);
            return words;
        }
        return {};
    }
    const RecordedWord* Word(const std::string& text) const {
        for (auto it = t.chunks().rbegin(); it != t.chunks().rend(); ++it)
            if (it->head == 0)
                for (const RecordedWord& w : it->words)
                    if (w.text == text) return &w;
        return nullptr;
    }
    // The words of the first nested (gap) chunk, or none.
    std::vector<std::string> GapWords() const {
        for (const RecordedChunk& chunk : t.chunks()) {
            if (chunk.head == 0) continue;
            std::vector<std::string> words;
            for (const RecordedWord& w : chunk.words) words.push_back(w.text);
            return words;
        }
        return {};
    }
    std::string GapText(const std::string& word) const {
        const RecordedWord* w = Word(word);
        return w != nullptr && w->record.gapText != nullptr ? w->record.gapText : "";
    }

    static constexpr int kRoom = 4096;
    TokeniserFixture t{"multiword"};

  private:
    std::vector<char> arabic_;
    std::vector<char> work_;
    std::vector<char> caller_;
};

using Words = std::vector<std::string>;

TEST(MultiWord, AGapIsTranslatedOnItsOwnAndItsArabicKept) {
    Gaps g;
    g.Run("I keep it in mind");
    EXPECT_EQ(g.Words(), (Words{"keep * in mind"}));
    EXPECT_EQ(g.GapWords(), (Words{"it"}));
    // The recorder's text less its trailing blank, copied to the caller's buffer.
    EXPECT_EQ(g.GapText("keep * in mind"), "GAP");
    EXPECT_EQ(g.t.c->words[g.Word("keep * in mind")->index].gapText, g.t.c->callerOutput);

    // The rest's first occurrence ends the gap; the words after it are words of their own.
    Gaps twice;
    twice.Run("I keep it in mind and in mind");
    EXPECT_EQ(twice.Words(), (Words{"keep * in mind", "and", "in", "mind"}));
    EXPECT_EQ(twice.GapWords(), (Words{"it"}));
}

TEST(MultiWord, AGapWhoseArabicDoesNotFitIsNotTaken) {
    // 7 bytes of the entry's translation and 1,037 of the gap's reach the limit.
    const struct {
        std::size_t arabic;
        bool taken;
    } cases[] = {{1036, true}, {1037, false}};
    for (const auto& k : cases) {
        Gaps g(std::string(k.arabic - 1, 'x') + " ");
        g.Run("I keep it in mind");
        EXPECT_EQ(g.Word("keep * in mind") != nullptr, k.taken) << k.arabic;
        if (k.taken) {
            EXPECT_EQ(g.GapText("keep * in mind").size(), k.arabic - 1);
        }
    }
    // No room left in the caller's buffer for the gap's Arabic.
    Gaps full;
    full.t.c->scratchCursor = full.t.c->callerOutput + Gaps::kRoom - 3;
    full.Run("I keep it in mind");
    EXPECT_EQ(full.Words(), (Words{"keep", "it", "in", "mind"}));
}

TEST(MultiWord, GapKindsOfVerbEntries) {
    // Feature 6 '4' gives gap kind 3, whose walk takes punctuation tokens too.
    Gaps g;
    g.Run("put it off");
    EXPECT_EQ(g.Words(), (Words{"put * off"}));
    EXPECT_EQ(g.GapText("put * off"), "GAP");
    Gaps marks;
    marks.Run("put (it) off");
    EXPECT_EQ(marks.GapWords(), (Words{"(", "it", ")"}));
}

TEST(MultiWord, PhraseAndQuestionEntriesOfClass9) {
    const struct {
        const char* sentence;
        Words words;
        Words gap;
    } cases[] = {
        // A comma in the gap only before "and" or "or".
        {"both tea, and coffee too", {"both * too"}, {"tea", ",", "and", "coffee"}},
        {"both tea, the coffee too", {"both", "tea", ",", "the", "coffee", "too"}, {}},
        // A question entry only before a question mark.
        {"is it ready?", {"is * ready"}, {"it"}},
        {"is it ready.", {"is", "it", "ready"}, {}},
        {"what is it?", {"what is *"}, {"it"}},
        {"what is it.", {"what", "is", "it"}, {}},
        // "that * am" only around "I".
        {"that I am", {"that * am"}, {"I"}},
        {"that you am", {"that", "you", "am"}, {}},
    };
    for (const auto& k : cases) {
        Gaps g;
        g.Run(k.sentence);
        EXPECT_EQ(g.Words(), k.words) << k.sentence;
        EXPECT_EQ(g.GapWords(), k.gap) << k.sentence;
    }
    // A question entry ending in its gap fills the record from the readings it wrote.
    Gaps q;
    q.Run("what is it?");
    const RecordedWord* what = q.Word("what is *");
    ASSERT_NE(what, nullptr);
    EXPECT_EQ(what->code.substr(0, 2), "90");
    EXPECT_EQ(what->record.gapText, std::string("GAP"));
}

TEST(MultiWord, AQuestionEntryNeverWritesPastTheChainLimit) {
    Gaps g;
    EngineContext& c = *g.t.c;
    for (int r = engine::kChainRecordLimit + 1; r < engine::kWordRecordCount; ++r) c.words[r].sourceText = "mark";
    // 397 words before it: the entry would start at record 398.
    std::string sentence;
    for (int i = 0; i < 397; ++i) sentence += "x ";
    g.Run(sentence + "what is it?");
    for (int r = engine::kChainRecordLimit + 1; r < engine::kWordRecordCount; ++r)
        EXPECT_STREQ(c.words[r].sourceText, "mark") << r;
    bool seen = false;
    for (const RecordedChunk& chunk : g.t.chunks())
        for (const RecordedWord& w : chunk.words) {
            EXPECT_NE(w.text, "what is *");
            if (w.text == "what") seen = w.index == 398;
        }
    EXPECT_TRUE(seen) << "the entry's first word stands at record 398";
}

TEST(MultiWord, PluralsPossessivesAndSpellingsInSentences) {
    Gaps g;
    g.Run("the books and pens");
    EXPECT_EQ(g.Words(), (Words{"the", "book", "and", "pens"}));
    // The ';' forms give the plural; a noun without them is never found in the plural.
    EXPECT_EQ(g.Word("book")->record.formLength, 3);
    EXPECT_EQ(g.Word("pens")->code, "-00000");

    // "-es" and an apostrophe: possessive state 4, which passes the apostrophe.
    Gaps possessive;
    possessive.Run("the churches' bells");
    EXPECT_EQ(possessive.Words(), (Words{"the", "church", "bells"}));
    EXPECT_TRUE(possessive.Word("church")->record.flags & engine::WF_POSSESSIVE);

    // A verb's "-s" form and the "-ies" and "-ves" plurals are found only as headwords of their own.
    for (const char* word : {"reads", "cities", "knives"}) {
        Gaps s;
        s.Run(word);
        EXPECT_EQ(s.Words(), (Words{word}));
        EXPECT_EQ(s.Word(word)->code, "-00000") << word;
    }
    // The hyphen-optional entry written apart or together.
    for (const char* text : {"on line", "online", "on-line"}) {
        Gaps s;
        s.Run(text);
        EXPECT_EQ(s.Words(), (Words{"on-line"})) << text;
    }
}

TEST(MultiWord, AKnownPrefixAndTheWordAfterItBecomeAHyphenPair) {
    Gaps g;
    g.Run("prewar plans");
    ASSERT_EQ(g.Words(), (Words{"pre", "war", "plans"}));
    EXPECT_EQ(g.Word("pre")->code.substr(0, 2), "30") << "the prefix is found as its own entry";
    EXPECT_TRUE(g.Word("pre")->record.flags & engine::WF_HYPHEN_FIRST);
    EXPECT_TRUE(g.Word("war")->record.flags & engine::WF_HYPHEN_SECOND);
}

TEST(MultiWord, ABritishSpellingIsPatchedInTheText) {
    Gaps g;
    std::vector<char> text{'c', 'o', 'l', 'o', 'u', 'r', ' ', 'b', 'o', 'o', 'k', '\0'};
    EngineContext& c = *g.t.c;
    c.nextFreeRecord = 0;
    c.sentenceHead = 0;
    int remaining = static_cast<int>(text.size()) - 1;
    ASSERT_NE(engine::TokeniseSentence(c, text.data(), 0x402, c.defaultCode, 0, &remaining, 0), nullptr);
    EXPECT_STREQ(text.data(), " color book");
    EXPECT_EQ(g.Words(), (Words{"color", "book"}));
}

TEST(MultiWord, AHeadwordRestLongerThanItsBufferIsNotFound) {
    const std::string rest255(255, 'r'), rest256(256, 'r');
    const std::string text = "a " + rest256;
    EXPECT_EQ(engine::FindHeadwordRest(text.c_str(), rest255.c_str()), text.c_str() + 2);
    EXPECT_EQ(engine::FindHeadwordRest(text.c_str(), rest256.c_str()), nullptr);
    EXPECT_EQ(engine::FindHeadwordRest(text.c_str(), ""), nullptr);
    const char* folded = "keep it IN MIND";
    EXPECT_EQ(engine::FindHeadwordRest(folded, " in mind"), folded + 7);
}

// The acceptance test on hand-built chains: the places compiled data cannot
// make (record 1 of a nested sentence) and the words before an entry.
TEST(MultiWordAcceptance, TheWordsBeforeTheEntry) {
    HandChain h;
    const std::string phrasal = "2100310000000";  // F[3] '0', F[4] '3', F[5] '1'
    const char* atStart = h.Entry("give up", kAr1, h.Code('2', '1', '1', phrasal));
    const char* plainVerb = h.Entry("give up", kAr1, h.Code('2', '1', '1', "2100000000000"));
    const char* feature11 = h.Entry("hand over", kAr1, h.Code('2', '1', '1', "2100000000010"));
    const char* iAm = h.Entry("I am sure", kAr1, h.Code('9', '1', '1', "2100000000000"));
    const char* running = h.Entry("running mate", kAr1, h.Code('1', '0', '0', kNoun));
    const char* sing = h.Entry("sing along", kAr1, h.Code('1', '0', '0', kNoun));
    EngineContext& c = *h.c;

    // Record 1 of the outermost sentence, and of a nested one.
    EXPECT_EQ(engine::AcceptMultiWordEntry(c, atStart, 1, -1), 0);
    c.sentenceHead = 7;
    EXPECT_EQ(engine::AcceptMultiWordEntry(c, atStart, 1, -1), 1);
    c.sentenceHead = 0;

    // A noun entry whose first word ends in "ing" before a class '9' reading with feature 2 '3'.
    h.Word("the", '6', '0', "2100000000000");
    const int so = h.Word("so", '9', '1', "2130000000000");
    EXPECT_EQ(engine::AcceptMultiWordEntry(c, running, so, so), 0);
    EXPECT_EQ(engine::AcceptMultiWordEntry(c, sing, so, so), 1);
    EXPECT_EQ(engine::AcceptMultiWordEntry(c, running, so, -1), 1);

    const struct {
        const char* before;  // the word before the entry
        char cls;
        std::string features;
        bool possessive;
        const char* entry;
        int accepted;
    } cases[] = {
        // After a determiner whose feature 2 is not '2' a phrasal verb is refused.
        {"the", '6', "2100000000000", false, plainVerb, 0},
        {"a", '6', "2120000000000", false, plainVerb, 1},
        // After a possessive, unless F[11] is '1'.
        {"man", '1', kNoun, true, plainVerb, 0},
        {"man", '1', kNoun, true, feature11, 1},
        // A class-'9' entry beginning "I am" after such a word.
        {"the", '6', "2100000000000", false, iAm, 1},
    };
    for (const auto& k : cases) {
        h.Clear();
        h.Word("x", '-', '0', "2100000000000");
        const int before = h.Word(k.before, k.cls, '0', k.features);
        if (k.possessive) c.words[before].flags |= engine::WF_POSSESSIVE;
        const int a = before + 1;  // the end record, where the entry would start
        EXPECT_EQ(engine::AcceptMultiWordEntry(c, k.entry, a, a), k.accepted) << k.before << " " << k.entry;
    }
}

}  // namespace
}  // namespace enginetest

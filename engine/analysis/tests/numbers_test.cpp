// The date, number-token, large-number and counted-word passes on chains the
// real tokeniser made from the test dictionary "numbers".
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "analysis/analyse.h"
#include "analysis/counted_words.h"
#include "analysis/dates.h"
#include "analysis/numbers.h"
#include "analysis/tests/pass_fixture.h"
#include "lexicon/lookup.h"
#include "text/sentence_driver.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"
#include "tokenise/tests/hand_chain.h"

using namespace engine;
using namespace enginetest;

namespace {

using Texts = std::vector<std::string>;

const std::string kDay21 = Cp1256("الحادي والعشرين");
const std::string kDay22 = Cp1256("الثاني والعشرين");

const PassWord* Word(const std::vector<PassWord>& words, const std::string& text) {
    for (const PassWord& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

TEST(DatePasses, DayComesFirstAndTakesItsText) {
    struct Case {
        const char* sentence;
        Texts order;
        const char* day;      // the day's token
        std::string arabic;   // its current form afterwards
    } cases[] = {
        // The day's ordinal text says what the suffix said: the suffix goes.
        {"21st June", {"21", "June"}, "21", kDay21},
        {"21st June plan", {"21", "st", "June", "plan"}, "21", "21"},
        {"21st June 2000", {"21", "June", "2000"}, "21", kDay21},
        // A suffix the dictionary knows as a word is still the suffix.
        {"22nd June", {"22", "June"}, "22", kDay22},
        {"June 22nd", {"22", "June"}, "22", kDay22},
        {"June 5, 2000", {"5", "June", "2000"}, "5", "5"},
        {"June 5 plan", {"June", "5", "plan"}, "5", "5"},
        {"June 21st", {"21", "June"}, "21", kDay21},
        {"June 21st, 2000", {"21", "June", "2000"}, "21", kDay21},
        {"June 21st plan", {"June", "21", "st", "plan"}, "21", "21"},
        {"0th June", {"0", "th", "June"}, "0", "0"},
        {"32nd June", {"32", "nd", "June"}, "32", "32"},
        {"June 32nd", {"June", "32", "nd"}, "32", "32"},
        {"June 32, 2000", {"32", "June", "2000"}, "32", "32"},
    };
    for (const Case& k : cases) {
        PassChain chain({DayOrdinalBeforeMonth, MonthDayOrder, MonthDayOrdinalOrder});
        const auto words = chain.Run(k.sentence);
        EXPECT_EQ(PassChain::Texts(words), k.order) << k.sentence;
        const PassWord* day = Word(words, k.day);
        ASSERT_NE(day, nullptr) << k.sentence;
        EXPECT_EQ(day->arabic, k.arabic) << k.sentence;
    }
}

// The code of the word's dictionary entry.
const char* EntryCode(EngineContext& c, const char* word) {
    EntryTexts e;
    if (!LookUpWord(c, word, std::strlen(word), &e)) return nullptr;
    return e.code;
}

TEST(NumberTokens, DigitTokensTakeTheCodeOfTheirNumberWord) {
    struct Case {
        const char* sentence;
        const char* token;
        const char* numberWord;  // nullptr: the token stays a token
    } cases[] = {
        // A hundred and up count by their last two digits; commas group thousands.
        {"the 1,000 plan", "1,000", "hundred"},
        {"the 300 plan", "300", "hundred"},
        {"the 101 plan", "101", "hundred"},
        {"the 103 plan", "103", "three"},
        {"the 125 plan", "125", "twenty"},
        {"the 7 plan", "7", "three"},
        {"the 1 plan", "1", "one"},
        {"the 2 plan", "2", "two"},
        {"the 12 plan", "12", "twenty"},
        {"the 3.5 plan", "3.5", "twenty"},
        {"the 99999999999999999999 plan", "99999999999999999999", "twenty"},
        {"the 5, plan", "5", nullptr},
        // An ordinal counts nothing: it reads as "one", and its suffix goes.
        {"the 4th plan", "4", "one"},
        {"the 22nd plan", "22", "one"},
    };
    for (const Case& k : cases) {
        PassChain chain({MarkNumberTokens});
        const auto words = chain.Run(k.sentence);
        const PassWord* w = Word(words, k.token);
        ASSERT_NE(w, nullptr) << k.sentence;
        if (k.numberWord == nullptr) {
            EXPECT_EQ(w->record.code[0], '-') << k.sentence;
            EXPECT_FALSE(w->record.flags2 & WF2_COUNTED_NUMBER) << k.sentence;
            continue;
        }
        EXPECT_EQ(w->record.code, EntryCode(*chain.c, k.numberWord)) << k.sentence;
        EXPECT_EQ(w->record.code[0], 'E') << k.sentence;
        EXPECT_TRUE(w->record.flags2 & WF2_COUNTED_NUMBER) << k.sentence;
        EXPECT_EQ(w->arabic, k.token) << "the digits stay the text";
        for (const PassWord& x : words) EXPECT_TRUE(x.text != "th" && x.text != "nd") << k.sentence;
    }
}

TEST(NumberTokens, TheNumberWordsCodeIsTheFirstClassEEntryFromIt) {
    // 300 reads as "hundred", which this dictionary lacks: it reads as "twenty".
    for (const char* token : {"12", "300"}) {
        for (const bool followed : {true, false}) {
            HandChain h;
            std::vector<HeadwordSpec> entries = {{"twenty", kAr1, h.Code('1', '0', '1', kNoun)}};
            if (followed) entries.push_back({"twentyfold", kAr2, h.Code('E', '1', '1', kNoun)});
            const auto placed = h.Headwords(entries);
            const int r = h.Word(token, token, h.c->defaultCode);
            NumberWordCode(*h.c, r);
            // With no class-E entry before the entries end, the token stays a token.
            const char* want = followed ? placed[1] + std::strlen(placed[1]) + kAr2.size() + 2 : h.c->defaultCode;
            EXPECT_EQ(h.c->words[r].code, want) << token << followed;
            EXPECT_EQ(std::string(h.c->words[r].currentText, h.c->words[r].formLength), token);
        }
    }
}

TEST(NumberTokens, TextsThatAreNoNumber) {
    // ",5" (set by hand: the tokeniser cuts it into ',' and "5") and "5,"
    // have a separator with no digit after it or in front.
    for (const char* text : {",5", "5,", "5 ", "5..5"}) {
        PassChain chain({MarkNumberTokens});
        static std::string token;
        token = text;
        const auto words = chain.Run("the 7 plan", [](EngineContext& c) {
            const int r = c.words[c.words[c.sentenceHead].next].next;
            c.words[r].sourceText = c.words[r].currentText = token.c_str();
            c.words[r].formLength = static_cast<uint8_t>(token.size());
        });
        ASSERT_EQ(words.size(), 3u);
        EXPECT_EQ(words[1].record.code[0], '-') << text;
    }
}

// The second word becomes the token "3-4", as the joining of unknown token
// runs leaves it; here built by hand.
void DigitPair(EngineContext& c) {
    static const char kPair[] = "3-4";
    const int r = c.words[c.words[c.sentenceHead].next].next;
    c.words[r].sourceText = c.words[r].currentText = kPair;
    c.words[r].formLength = 3;
    c.words[r].flags |= WF_NUMBER;
}

TEST(NumberTokens, DigitHyphenDigitAfterAWordBeforeANounIsAName) {
    PassChain chain({MarkNumberTokens});
    const auto words = chain.Run("the 7 plan", DigitPair);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[1].record.code, EntryCode(*chain.c, "Ali"));
    EXPECT_EQ(words[1].arabic, "3-4");
    EXPECT_EQ(std::string(words[1].record.sourceText, 3), "3-4");

    // After a word that cannot stand before a noun it stays a token.
    const auto after = chain.Run("plan 7 plan", DigitPair);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[1].record.code[0], '-');
}

TEST(NumberTokens, ANumberBeforeACountedWordMarksBoth) {
    // The tokeniser's own marks are taken off first, so the pass alone sets them.
    auto unmarked = [](EngineContext& c) {
        for (auto& w : c.words) w.flags &= ~(WF_HYPHEN_FIRST | WF_HYPHEN_SECOND);
    };
    PassChain chain({MarkNumberTokens});
    auto words = chain.Run("the 5 dozen plan", unmarked);
    ASSERT_EQ(PassChain::Texts(words), (Texts{"the", "5", "dozen", "plan"}));
    EXPECT_TRUE(words[1].record.flags & WF_HYPHEN_FIRST);
    EXPECT_TRUE(words[2].record.flags & WF_HYPHEN_SECOND);
    EXPECT_FALSE(words[3].record.flags & WF_HYPHEN_SECOND);

    words = chain.Run("the 5 plan", unmarked);
    EXPECT_FALSE(words[1].record.flags & WF_HYPHEN_FIRST);
    EXPECT_TRUE(words[1].record.flags2 & WF2_COUNTED_NUMBER);
}

// ---- large numbers ----------------------------------------------------------------

struct PhraseCase {
    const char* sentence;
    Texts chain;           // the words left
    std::string gapText;   // "million"'s gapText, "" for none
    std::string form;      // "million"'s current form
};

void ExpectPhrase(PassChain& chain, const std::vector<PassWord>& words, const PhraseCase& k) {
    EXPECT_EQ(PassChain::Texts(words), k.chain) << k.sentence;
    const PassWord* million = Word(words, "million");
    ASSERT_NE(million, nullptr) << k.sentence;
    const char* gap = million->record.gapText;
    EXPECT_EQ(gap ? std::string(gap) : "", k.gapText) << k.sentence;
    if (!k.gapText.empty()) {
        EXPECT_EQ(million->record.gapCode, chain.c->defaultCode);
    }
    EXPECT_EQ(million->arabic, k.form) << k.sentence;
}

TEST(LargeNumbers, NumberWordsBeforeMillionLeaveTheChainAsItsGapText) {
    const PhraseCase cases[] = {
        // "twenty" takes the oblique ending before "million", and the singular form.
        {"the twenty million plan", {"the", "million", "plan"}, Cp1256("عشرين"), Cp1256("* مليون")},
        {"the three million plan", {"the", "million", "plan"}, Cp1256("ثلاثة"), Cp1256("* ملايين")},
        {"the two hundred million plan", {"the", "million", "plan"}, Cp1256("اثنان مائة"), Cp1256("* مليون")},
        // No number before it: the form before the '*'.
        {"the million plan", {"the", "million", "plan"}, "", ""},
        {"million plan", {"million", "plan"}, "", ""},
    };
    for (const PhraseCase& k : cases) {
        PassChain chain({LargeNumberPhrases});
        const auto words = chain.Run(k.sentence);
        ExpectPhrase(chain, words, k);
    }
}

TEST(LargeNumbers, APhraseWithoutRoomStaysInTheChain) {
    PassChain chain({LargeNumberPhrases});
    const auto words = chain.Run("the twenty million plan", [](EngineContext& c) { c.outCapacity = 20; });
    ExpectPhrase(chain, words, {"", {"the", "twenty", "million", "plan"}, "", ""});
}

// Inserts a word after the phrase's last word during its analysis, as rules
// that insert words do, then analyses as the pass would.
char* AnalyseWithInsertion(EngineContext& c, int mode) {
    int last = c.words[c.sentenceHead].next;
    for (int steps = 0; c.words[c.words[last].next].next != -1 && steps < 50; ++steps) last = c.words[last].next;
    EXPECT_NE(ChainInsertWord(c, last, "the", 1, 0), 0);
    return TranslateChunk(c, mode);
}

TEST(LargeNumbers, AnInsertionDuringThePhraseLeavesTheWordsAfterItAlone) {
    PassChain chain({[](EngineContext& c) { LargeNumberPhrasesWith(c, AnalyseWithInsertion); }});
    const auto words = chain.Run("the twenty million plan");
    // "the" inserted after "twenty" is left out of the Arabic (an article).
    ExpectPhrase(chain, words, {"", {"the", "million", "plan"}, Cp1256("عشرين"), Cp1256("* مليون")});
    const PassWord* million = Word(words, "million");
    const PassWord* plan = Word(words, "plan");
    EXPECT_EQ(million->record.next, plan->index);
    EXPECT_EQ(chain.c->words[plan->index].prev, million->index);
    EXPECT_EQ(chain.c->words[chain.c->words[plan->index].next].next, -1);
}

TEST(LargeNumbers, WithNoFreeRecordAboveTheChainThePhraseStays) {
    // The phrase needs a record above every record in use for its own end record.
    for (int at : {10, kChainRecordLimit - 3}) {
        HandChain h;
        UseSentenceStages(*h.c);
        std::vector<char> out(512, '\0'), scratch(512, '\0');
        h.c->workBuffer = out.data();
        h.c->outCursor = out.data() + 1;
        h.c->outCapacity = static_cast<int32_t>(scratch.size());
        h.c->callerOutput = h.c->scratchCursor = scratch.data();
        h.Word("the", '6', '8', "0100000000000");
        h.SkipTo(at);
        const int twenty = h.Word("twenty", 'E', '1', kNoun, kAr1);
        const int million = h.Word("million", '3', 'X', kNoun, "* " + kAr2 + "," + "* " + kAr3);
        LargeNumberPhrases(*h.c);
        const bool room = at == 10;  // else the end record is the last record a chain may use
        EXPECT_EQ(h.c->words[1].next, room ? million : twenty) << at;
        EXPECT_EQ(h.c->words[million].gapText != nullptr, room) << at;
        if (room) {
            EXPECT_EQ(std::string(h.c->words[million].gapText), kAr1);
        }
        EXPECT_EQ(h.c->words[million].formLength, room ? 2 + kAr2.size() : 0u) << at;
    }
}

// ---- numbers and counted words ----------------------------------------------------

TEST(CountedWords, ANumberHangsOnTheWordItCounts) {
    PassChain chain({MarkNumberTokens, NumberPhraseReadings});
    const auto words = chain.Run("the 5-year plan");
    ASSERT_EQ(PassChain::Texts(words), (Texts{"the", "year", "plan"}));
    const PassWord& year = words[1];
    EXPECT_EQ(year.record.code[0], '3');
    EXPECT_EQ(year.record.code[1], 'Y');
    EXPECT_EQ(chain.TextOf(year.record.phraseLink), "5");
    EXPECT_EQ(year.record.next, words[2].index);
}

TEST(CountedWords, WithoutAMatchingSenseTheMarksGoAndNothingLeaves) {
    // "dozen"'s only sense is a number's ('Z'); no 'Y' sense asks for "5".
    PassChain chain({MarkNumberTokens, NumberPhraseReadings});
    const auto words = chain.Run("the 5 dozen plan");
    ASSERT_EQ(PassChain::Texts(words), (Texts{"the", "5", "dozen", "plan"}));
    EXPECT_FALSE(words[2].record.flags & WF_HYPHEN_SECOND);
    for (const PassWord& w : words) EXPECT_EQ(w.record.phraseLink, 0) << w.text;
}

TEST(CountedWords, ANumberAskingForANameTakesAnUnknownWord) {
    PassChain chain({NumberPhraseReadings});
    const auto words = chain.Run("the dozen Smith plan", [](EngineContext& c) {
        const int dozen = c.words[c.words[c.sentenceHead].next].next;
        c.words[dozen].flags |= WF_HYPHEN_FIRST;
        c.words[c.words[dozen].next].flags |= WF_HYPHEN_SECOND;
    });
    ASSERT_EQ(PassChain::Texts(words), (Texts{"the", "dozen", "plan"}));
    EXPECT_EQ(chain.TextOf(words[1].record.phraseLink), "Smith");
}

std::vector<std::string> AlternativeTexts(const EngineContext& c, int word) {
    std::vector<std::string> texts;
    for (int r = c.words[word].alternativesHead, steps = 0; r > 0 && steps < 10; r = c.words[r].next, ++steps)
        texts.push_back(std::string(c.words[r].currentText, c.words[r].formLength));
    return texts;
}

TEST(CountedWords, OtherWordsLoseOnlyTheirNumberSenses) {
    PassChain chain({NumberPhraseReadings});
    chain.c->options = TD_PARA_ALTERNATIVES;
    std::vector<std::string> before;
    const auto words = chain.Run("the score plan", [&before](EngineContext& c) {
        before = AlternativeTexts(c, c.words[c.words[c.sentenceHead].next].next);
    });
    ASSERT_EQ(PassChain::Texts(words), (Texts{"the", "score", "plan"}));
    EXPECT_EQ(before, (std::vector<std::string>{Cp1256("عشرون"), Cp1256("كوم"), Cp1256("كومة")}));
    EXPECT_EQ(AlternativeTexts(*chain.c, words[1].index), (std::vector<std::string>{Cp1256("عشرون")}));
}

TEST(CountedWords, SensesOfASubClassByNumber) {
    // "score": sense 1 of sub-class '0', senses 2 and 3 of sub-class 'Z'.
    struct Case {
        int k;
        std::string form;
    } cases[] = {
        {0, Cp1256("كوم")}, {1, Cp1256("عشرون")}, {2, Cp1256("كوم")}, {3, Cp1256("كومة")}, {4, Cp1256("عشرون")},
    };
    PassChain chain({});
    for (const Case& k : cases) {
        const int score = chain.Run("score")[0].index;
        TakeSenseOfSubclass('Z', *chain.c, score, k.k);
        EXPECT_EQ(chain.ArabicOf(score), k.form) << k.k;
    }
    const int score = chain.Run("score")[0].index;
    int position = 0;
    EXPECT_EQ(NextSenseOfSubclass('Z', *chain.c, score, &position), '1');
    EXPECT_EQ(position, 2);
    EXPECT_EQ(NextSenseOfSubclass('Z', *chain.c, score, &position), '3');
    EXPECT_EQ(position, 3);
    EXPECT_EQ(NextSenseOfSubclass('Z', *chain.c, score, &position), 0);
    position = 0;
    EXPECT_EQ(NextSenseOfSubclass('Y', *chain.c, score, &position), 0);
}

}  // namespace

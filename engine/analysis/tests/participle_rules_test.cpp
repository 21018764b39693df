// The participle rules (the verb rules pass) and the gerund rules they
// consult, on chains the real tokeniser made from the test dictionary
// "participles", and "those ..." through TD_Para.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/gerund_rules.h"
#include "analysis/participle_rules.h"
#include "analysis/tests/pass_fixture.h"
#include "tests/support/paragraphs.h"

using namespace engine;
using namespace enginetest;

namespace {

using Texts = std::vector<std::string>;

// The code of the first record of the word, by its first two characters,
// and whether the pass dealt with it.
struct Seen {
    std::string code;
    bool marked = false;
};

Seen Of(const std::vector<PassWord>& words, const std::string& text) {
    for (const PassWord& w : words)
        if (w.text == text) return {std::string(w.record.code, 2), (w.record.flags3 & WF3_RETAGGED) != 0};
    return {"??", false};
}

TEST(ParticipleRules, EachParticipleStaysAVerbOrIsRetagged) {
    const struct {
        const char* sentence;
        const char* word;
        const char* code;  // its first two code characters after the pass
    } rows[] = {
        // A noun-kind participle opening the sentence becomes a verbal noun.
        {"running boy", "running", "16"},
        // One of the adjective kind with nothing around it, an adjective.
        {"broken", "broken", "3E"},
        {"boy broken", "broken", "3E"},
        // After "is" with nothing after it: an adjective; the noun kind stays a verb.
        {"is fallen", "fallen", "3E"},
        {"boy is running", "running", "20"},
        // After a noun, by the gerund rules: a verbal noun when its Arabic is
        // one word, before an auxiliary that is not the infinitive marker.
        {"boy running", "running", "16"},
        {"boy swimming", "swimming", "20"},
        {"boy running is", "running", "16"},
        {"boy running to", "running", "20"},
    };
    PassChain chain({ApplyVerbRules}, "participles");
    for (const auto& row : rows) {
        const Seen seen = Of(chain.Run(row.sentence), row.word);
        EXPECT_EQ(seen.code, row.code) << row.sentence;
        EXPECT_EQ(seen.marked, seen.code != "20") << row.sentence;
    }
}

TEST(ParticipleRules, MarksAndFlagsChangeTheDecision) {
    PassChain chain({ApplyVerbRules}, "participles");
    // An odd flag byte (code character 5) keeps a noun-kind participle
    // opening the sentence a verb.
    std::string odd;
    const auto kept = chain.Run("running boy", [&odd](EngineContext& c) {
        const int r = c.words[c.sentenceHead].next;
        odd = c.words[r].code;
        odd[5] = static_cast<char>(odd[5] | 1);
        c.words[r].code = odd.c_str();
    });
    EXPECT_EQ(Of(kept, "running").code, "20");
    // A word found by taking "un" away is retagged whatever stands around it.
    const auto un = chain.Run("is running", [](EngineContext& c) {
        c.words[c.words[c.words[c.sentenceHead].next].next].flags2 |= WF2_PREFIX_UN;
    });
    EXPECT_EQ(Of(un, "running").code, "16");
    // The same word next with feature 5 '4': the retag is dropped, the
    // participle only marked.
    const auto twice = chain.Run("is fallen fallen");
    ASSERT_EQ(PassChain::Texts(twice), (Texts{"is", "fallen", "fallen"}));
    EXPECT_EQ(std::string(twice[1].record.code, 2), "23");
    EXPECT_TRUE(twice[1].record.flags3 & WF3_RETAGGED);
    // "having" before a past form becomes "after" and stays a word of its own.
    EXPECT_EQ(PassChain::Texts(chain.Run("having fallen")), (Texts{"after", "fallen"}));
}

TEST(ParticipleRules, ThoseBeforeAParticipleWithNoNounReadsThoseWhoAre) {
    PassChain chain({ApplyVerbRules}, "participles");
    const auto words = chain.Run("those working");
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(words[0].text, "those who");
    EXPECT_EQ(words[1].text, "are");
    // The homograph of "are" whose feature 2 is '3'.
    EXPECT_EQ(words[1].arabic, Cp1256("هم"));
    EXPECT_EQ(words[1].record.features[2], '3');
    // A noun after the participle leaves "those" alone.
    EXPECT_EQ(chain.Run("those working men")[0].text, "those");

    // Without a homograph of feature 2 '3' the "are" found stays.
    PassChain plain({ApplyVerbRules}, "runs");
    const auto are = plain.Run("those working");
    ASSERT_GE(are.size(), 2u);
    EXPECT_EQ(are[0].text, "those who");
    EXPECT_EQ(are[1].arabic, Cp1256("يكونون"));

    Paragraphs p("participles");
    EXPECT_NE(p.Translate("Those working.").find(Cp1256("الذين")), std::string::npos);
}

// GerundRulesAfterWord on the participle (the group's verb reading) and the
// words around it, as the participle rules pass them.
struct Gerund {
    int result = -1;
    int retag = 0;
};

Gerund AskGerundRules(PassChain& chain, const std::string& sentence, const std::string& participle) {
    static Gerund answer;
    static std::string wanted;
    answer = {};
    wanted = participle;
    chain.Run(sentence, [](EngineContext& c) {
        int W = 0;
        for (int r = c.words[c.sentenceHead].next; r > 0 && c.words[r].next != -1; r = c.words[r].next)
            if (c.words[r].code[0] == '2' && wanted == c.words[r].sourceText) {
                W = r;
                break;
            }
        if (W == 0) return;
        const int P = c.words[W].prev;
        int N = c.words[W].next;
        while (c.words[N].next != -1 && wanted == c.words[N].sourceText) N = c.words[N].next;
        if (c.words[N].next == -1) N = 0;
        answer.result = GerundRulesAfterWord(c, W, P, N, N ? c.words[N].code[0] : 0, c.words[P].code[0], 1,
                                             &answer.retag);
    });
    return answer;
}

TEST(GerundRules, TheWordBeforeAndAfterDecide) {
    const struct {
        const char* sentence;
        const char* participle;
        int result;  // 0 no decision, 1 decided
        int retag;
    } rows[] = {
        // After an adverb or an auxiliary: no decision.
        {"also running", "running", 0, 0},
        {"is running", "running", 0, 0},
        // Nothing after and a plain noun before: retag exactly when the Arabic is one word.
        {"boy running", "running", 1, 1},
        {"boy swimming", "swimming", 1, 0},
        // A first-word noun before it and an auxiliary after it.
        {"boy running is", "running", 1, 1},
        {"boy running to", "running", 1, 0},
    };
    PassChain chain({}, "participles");
    for (const auto& row : rows) {
        const Gerund g = AskGerundRules(chain, row.sentence, row.participle);
        EXPECT_EQ(g.result, row.result) << row.sentence;
        EXPECT_EQ(g.retag, row.retag) << row.sentence;
    }
}

}  // namespace

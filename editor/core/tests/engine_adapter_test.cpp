// The adapter on the real engine and the compiled test dictionary.
#include "core/engine_adapter.h"

#include <gtest/gtest.h>

#include <string>

#include "core/engine_text.h"
#include "core/testing/engine_double.h"
#include "engine_fixture.h"

using editor::EngineAdapter;
using editor::EngineCall;
using editortest::OpenEngine;

namespace {

QString Arabic(const char* utf8) { return QString::fromUtf8(utf8); }

// Constructing the adapter with an unknown library name does not fail; the error shows at the
// first Init, and the main handle stays 0.
TEST(EngineAdapter, MissingLibraryFailsInitWithTheLoadersText) {
    EngineAdapter engine("libNoSuchEngine.so");
    TD_HANDLE handle = 0;
    EXPECT_EQ(engine.Init(&handle), editor::kEngineNotLoaded);
    EXPECT_TRUE(engine.LoadError().contains(QLatin1String("libNoSuchEngine.so"))) << engine.LoadError().toStdString();
    EXPECT_EQ(engine.InitMain(), editor::kEngineNotLoaded);
    EXPECT_EQ(engine.MainHandle(), 0u);
}

TEST(EngineAdapter, TranslatesInArabicAndLogsTheFlagsPassed) {
    OpenEngine e;
    ASSERT_EQ(e.initResult, TD_OK);
    ASSERT_EQ(e.openResult, TD_OK);
    QString paragraph = QStringLiteral("The boy reads the book.");
    const int flags = TD_PARA_FIRST | TD_PARA_SHADDA | TD_PARA_ALTERNATIVES;
    const editor::ParaResult r = e.engine.Para(e.engine.MainHandle(), paragraph, flags, QString());
    EXPECT_EQ(r.Result, TD_OK);
    EXPECT_EQ(r.Output, Arabic("ولد يقرأ كتاب. "));
    EXPECT_EQ(r.Replaced, 0);
    // The paragraph is passed by reference, so the adapter could write to it.
    EXPECT_EQ(paragraph, QStringLiteral("The boy reads the book."));  // unchanged: nothing copied back
    const EngineCall& call = e.engine.Calls().back();
    EXPECT_EQ(call.Export, "TD_Para");
    EXPECT_EQ(call.Handle, e.engine.MainHandle());
    EXPECT_EQ(call.Flags, flags);
    EXPECT_EQ(call.Text, "The boy reads the book.");
}

// A character Windows-1256 lacks comes back itself, in its place in the
// translation, and the rest of the paragraph is translated around it.
TEST(EngineAdapter, CharactersWindows1256LacksComeBackInTheTranslation) {
    OpenEngine e;
    QString paragraph = QString::fromUtf8("The boy 😀 reads the book, Señor.");
    const editor::ParaResult r = e.engine.Para(e.engine.MainHandle(), paragraph, TD_PARA_FIRST, QString());
    EXPECT_EQ(r.Result, TD_OK);
    EXPECT_EQ(r.Replaced, 0);
    EXPECT_TRUE(r.Output.contains(QString::fromUtf8("😀"))) << r.Output.toStdString();
    EXPECT_TRUE(r.Output.contains(QString::fromUtf8("Señor"))) << r.Output.toStdString();
    EXPECT_TRUE(r.Output.contains(Arabic("كتاب"))) << r.Output.toStdString();
    // A question mark would mean that a character had been substituted on its way to the engine.
    EXPECT_FALSE(r.Output.contains(u'?'));
    // Removing the vowel marks keeps them too.
    EXPECT_EQ(e.engine.Convert(r.Output), r.Output);
}

TEST(EngineAdapter, ConvertKeepsShaddaAndDropsTheVowelMarks) {
    OpenEngine e;
    // kaf, then every mark F0-F3, F5, F6, F8, FA, then beh
    const QString marked = editor::FromEngineText(std::string("\xDF\xF0\xF1\xF2\xF3\xF5\xF6\xF8\xFA\xC8"));
    // Of the eight marks only F8, the shadda, is left between the two letters.
    EXPECT_EQ(e.engine.Convert(marked), editor::FromEngineText(std::string("\xDF\xF8\xC8")));
    EXPECT_EQ(e.engine.Calls().back().Export, "TD_Convert");
}

TEST(EngineAdapter, CheckForCommaTakesWordsUnderEightyBytesOnly) {
    OpenEngine e;
    struct Case {
        int length;
        bool reaches;
    };
    // The limit counts the bytes of the word, so 79 is the longest that reaches the engine.
    for (const Case c : {Case{79, true}, Case{80, false}, Case{200, false}}) {
        e.engine.ClearCalls();
        // The contraction takes 5 of the characters, which makes the whole word exactly `length`
        // long.
        QString word = QString(c.length - 5, u'x') + QStringLiteral("can't");
        const QString before = word;
        const int result = e.engine.CheckForComma(word);
        // A refused word is not logged, so an empty log shows that the engine was not called.
        EXPECT_EQ(e.engine.Calls().size(), c.reaches ? 1u : 0u) << c.length;
        if (c.reaches) {
            EXPECT_EQ(result, TD_OK);
            // For 79 that is 74 x's and "ca": the cut falls before "n't", and the n goes with it.
            EXPECT_EQ(word, before.left(c.length - 5) + QStringLiteral("ca")) << "text before n't";
        } else {
            EXPECT_EQ(result, editor::kOutOfBounds);
            EXPECT_EQ(word, before);
        }
    }
    // The bare word is answered differently from the padded one: "can" keeps its n.
    QString word = QStringLiteral("can't");
    e.engine.CheckForComma(word);
    EXPECT_EQ(word, QStringLiteral("can"));
}

TEST(EngineAdapter, SpellingCallsTakeWordsUnderEightyBytesOnly) {
    OpenEngine e;
    const TD_HANDLE h = e.engine.MainHandle();
    EXPECT_EQ(e.engine.CheckSpell(h, QStringLiteral("book"), 0), TD_OK);
    EXPECT_EQ(e.engine.CheckSpell(h, QStringLiteral("bokk"), 0), TD_NOT_FOUND);
    QString suggestions;
    EXPECT_EQ(e.engine.GetSuggestions(QStringLiteral("bok"), suggestions, h), TD_OK);
    // The list opens with a comma and has one after each word, so searching with both commas finds
    // the whole word and not part of a longer one.
    EXPECT_TRUE(suggestions.contains(QStringLiteral(",book,"))) << suggestions.toStdString();
    EXPECT_TRUE(suggestions.startsWith(u','));
    for (const int length : {79, 80, 200}) {
        e.engine.ClearCalls();
        const QString word(length, u'x');
        const int check = e.engine.CheckSpell(h, word, 0);
        // Seeded with old text to show that a refused call empties the list and does not leave
        // earlier suggestions standing.
        suggestions = QStringLiteral("old");
        const int suggest = e.engine.GetSuggestions(word, suggestions, h);
        if (length < editor::kSpellWordLimit) {
            // Within the limit the engine does answer: the x's are an unknown word, yet asking for
            // suggestions still succeeds.
            EXPECT_EQ(check, TD_NOT_FOUND);
            EXPECT_EQ(suggest, TD_OK);
            EXPECT_EQ(e.engine.Calls().size(), 2u);
        } else {
            EXPECT_EQ(check, editor::kOutOfBounds) << length;
            EXPECT_EQ(suggest, editor::kOutOfBounds) << length;
            EXPECT_TRUE(e.engine.Calls().empty()) << length;
            EXPECT_TRUE(suggestions.isEmpty());
        }
    }
}

TEST(EngineAdapter, ADictionaryPathLongerThanTheEngineKeepsNeverReachesIt) {
    OpenEngine e;
    e.engine.ClearCalls();
    // The slash and TD_MAX_PATH - 1 letters make exactly TD_MAX_PATH bytes, the longest path
    // passed on; one more letter is refused before the call, so the count stays at 1.
    const QString longest = QStringLiteral("/") + QString(TD_MAX_PATH - 1, u'd');
    EXPECT_NE(e.engine.OpenMain(longest), TD_ERR_PATH);  // the engine's own answer for a missing folder
    EXPECT_EQ(e.engine.Calls().size(), 1u);
    EXPECT_EQ(e.engine.OpenMain(longest + u'd'), TD_ERR_PATH);
    EXPECT_EQ(e.engine.Calls().size(), 1u);
    // Bytes count, not characters: each Arabic letter is two bytes on the file system.
    EXPECT_EQ(e.engine.OpenMain(u"/"_qs + QString(TD_MAX_PATH / 2 + 1, QChar(0x0628))), TD_ERR_PATH);
    // That path has only about half of TD_MAX_PATH in characters, but 1 + 2 * (TD_MAX_PATH / 2 +
    // 1) bytes, which is over the limit.
    EXPECT_EQ(e.engine.Calls().size(), 1u);
}

// Two instances joined to one main instance must give the same translation from the one dictionary
// opened in the fixture.
TEST(EngineAdapter, JoinedInstancesTranslateAlikeAndAllAreReleased) {
    OpenEngine e;
    TD_HANDLE first = 0, second = 0;
    ASSERT_EQ(e.engine.JoinUser(&first), TD_OK);
    ASSERT_EQ(e.engine.JoinUser(&second), TD_OK);
    EXPECT_NE(first, second);
    QString a = QStringLiteral("The boy reads the book.");
    QString b = a;
    const editor::ParaResult ra = e.engine.Para(first, a, TD_PARA_FIRST, QString());
    const editor::ParaResult rb = e.engine.Para(second, b, TD_PARA_FIRST, QString());
    EXPECT_EQ(ra.Result, TD_OK);
    EXPECT_EQ(ra.Output, rb.Output);
    EXPECT_EQ(ra.Output, Arabic("ولد يقرأ كتاب. "));
    // Joined instances are released before the main one they were mapped to, and the log has to
    // show that order.
    e.engine.ReleaseUser(first);
    e.engine.ReleaseUser(second);
    e.engine.ReleaseMain();
    std::vector<std::string> order;
    // The prefix matches both TD_DeInitUser and TD_DeInit, which drops the calls for joining and
    // translating.
    for (const EngineCall& call : e.engine.Calls())
        if (call.Export.starts_with("TD_DeInit")) order.push_back(call.Export);
    EXPECT_EQ(order, (std::vector<std::string>{"TD_DeInitUser", "TD_DeInitUser", "TD_DeInit"}));
    EXPECT_EQ(e.engine.MainHandle(), 0u);
}

TEST(EngineAdapter, AnInstanceLeftJoinedIsReleasedWithTheAdapter) {
    // Held by pointer so that the adapter is destroyed inside the test, with the joined instance
    // still unreleased.
    auto e = std::make_unique<OpenEngine>();
    TD_HANDLE joined = 0;
    ASSERT_EQ(e->engine.JoinUser(&joined), TD_OK);
    e.reset();  // the sanitizers report any instance or data not freed
}

}  // namespace

namespace {

TEST(EngineDouble, ServesWindowsWithoutAnEngineAndFailsInitOnRequest) {
    editor::EngineDouble engine;
    TD_HANDLE joined = 0;
    ASSERT_EQ(engine.InitMain(), TD_OK);
    ASSERT_EQ(engine.JoinUser(&joined), TD_OK);
    engine.ReleaseUser(joined);
    engine.ReleaseMain();
    std::vector<std::string> calls;
    for (const EngineCall& call : engine.Calls()) calls.push_back(call.Export);
    // Joining takes two calls: a TD_Init for the new instance, then TD_MapUser to tie it to the
    // main one. That is why TD_Init appears twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"TD_Init", "TD_Init", "TD_MapUser", "TD_DeInitUser", "TD_DeInit"}));

    editor::EngineDouble failing;
    // Set before InitMain, which is the call that fails. The library name is only message text
    // here; nothing is loaded.
    failing.FailInit(editor::kEngineNotLoaded, u"libSornVamber.so: cannot open shared object file"_qs);
    EXPECT_EQ(failing.InitMain(), editor::kEngineNotLoaded);
    EXPECT_TRUE(failing.LoadError().startsWith(u"libSornVamber.so"_qs));
}

}  // namespace

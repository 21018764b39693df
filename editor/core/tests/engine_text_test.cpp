/*
 * Checks the conversion between Qt text and the engine's Windows-1256 bytes in both directions,
 * including the count of characters that had to be replaced.
 */
#include "core/engine_text.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineText, CharactersWindows1256LacksAreReplacedNeverDropped) {
    struct Case {
        const char* name;
        QString text;
        std::string bytes;
        int replaced;
    };
    // The count is of characters, not of units or bytes: the ligature becomes two bytes and the
    // emoji is two units, yet both count 1.
    const Case cases[] = {
        {"plain", QStringLiteral("abc"), "abc", 0},
        {"Arabic with shadda", QString::fromUtf8("كتّاب"), "\xDF\xCA\xF8\xC7\xC8", 0},
        {"a French letter Windows-1256 holds", QString::fromUtf8("é"), "\xE9", 0},
        {"base letter of a decomposable one", QString::fromUtf8("ñ"), "n", 1},
        {"an emoji (two units) is one '?'", QString::fromUtf8("a😀b"), "a?b", 1},
        {"a ligature keeps both letters", QString::fromUtf8("ﬁ"), "fi", 1},
        {"a lone surrogate", QString(QChar(0xD800)), "?", 1},
        {"CJK", QString::fromUtf8("中"), "?", 1},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a count of 0 must have been written.
        int replaced = -1;
        EXPECT_EQ(editor::ToEngineText(c.text, &replaced), c.bytes) << c.name;
        EXPECT_EQ(replaced, c.replaced) << c.name;
    }
}

TEST(EngineText, ResultsAreCutAtTheFirstNul) {
    // The explicit length keeps the bytes after the NUL in the input.
    EXPECT_EQ(editor::FromEngineText(std::string("\xC7\xE1\0rest", 7)), QString::fromUtf8("ال"));
    const char full[3] = {'a', 'b', 'c'};  // no NUL inside: all of it
    EXPECT_EQ(editor::FromEngineText(full, sizeof full), QStringLiteral("abc"));
}

}  // namespace

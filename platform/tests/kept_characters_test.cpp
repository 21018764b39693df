#include "platform/kept_characters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/cp1256.h"

using plat::KeptCharacters;

namespace {

// An engine that keeps every byte, reversing the order of the words, as Arabic
// word order may.
std::string ReversedWords(const std::string& text) {
    std::string out;
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t start = text.rfind(' ', end - 1);
        start = start == std::string::npos ? 0 : start + 1;
        if (!out.empty()) out += ' ';
        out += text.substr(start, end - start);
        end = start > 0 ? start - 1 : 0;
    }
    return out;
}

TEST(KeptCharacters, WhatWindows1256LacksComesBackWhereTheEngineWritesIt) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"an emoji between words", "I \xE2\x9D\xA4 tea."},
        {"the minus sign beside digits", "5 \xE2\x88\x92 3"},
        {"letters inside a name", "Se\xC3\xB1or \xC5\x81\xC3\xB3" "d\xC5\xBA"},
        {"two different and one repeated", "a \xF0\x9F\x98\x80 b \xE4\xB8\xAD c \xF0\x9F\x98\x80"},
        {"Arabic and French letters the code page holds", "\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8 caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        KeptCharacters kept;
        std::string engine;
        ASSERT_TRUE(kept.FromUtf8(c.text, engine)) << c.name;
        // A text the code page holds goes as its plain conversion.
        std::string direct;
        if (plat::Utf8ToCp1256(c.text, direct)) {
            EXPECT_EQ(engine, direct) << c.name;
        }
        EXPECT_EQ(kept.ToUtf8(engine), c.text) << c.name;
        EXPECT_EQ(kept.ToUtf8(ReversedWords(engine)), ReversedWords(c.text)) << c.name;
        EXPECT_EQ(kept.replaced(), 0) << c.name;
    }
}

TEST(KeptCharacters, StandInsFitTheWordOrStandApart) {
    KeptCharacters kept;
    std::string engine;
    ASSERT_TRUE(kept.FromUtf8("Se\xC3\xB1or \xE2\x9D\xA4.", engine));
    // One byte each: the letter's stays inside its word, the symbol's is another
    // kind (the engine's delimiters); neither is a letter.
    ASSERT_EQ(engine.size(), 8u);
    EXPECT_EQ(engine.substr(0, 2), "Se");
    EXPECT_EQ(engine.substr(3, 3), "or ");
    EXPECT_EQ(engine.back(), '.');
    EXPECT_NE(engine[6], engine[2]);
    for (const char b : {engine[2], engine[6]}) EXPECT_FALSE(plat::IsCharAlpha1256(static_cast<unsigned char>(b)));
}

TEST(KeptCharacters, AStandInNeverTakesAByteTheTextHolds) {
    // The text holds every token stand-in: a second symbol then needs codes of two.
    const std::string all = "\xE2\x84\xA2\xE2\x80\xBA\xC2\xBB\xE2\x80\xA2\xC2\xB4\xE2\x80\xA6";  // ™›»•´…
    KeptCharacters kept;
    std::string engine;
    ASSERT_TRUE(kept.FromUtf8(all + " \xE2\x9D\xA4", engine));
    EXPECT_EQ(kept.ToUtf8(engine), all + " ?");
    EXPECT_EQ(kept.ToCp1256(engine).back(), '?');
    EXPECT_EQ(kept.replaced(), 1);

    // Seven different symbols with six free bytes: codes of two bytes each.
    std::string many, back;
    const char* const symbols[] = {"\xE2\x9D\xA4", "\xE2\x88\x92", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
                                   "\xE2\x89\xA0", "\xE2\x89\xA4", "\xE2\x86\x92"};
    for (const char* s : symbols) many += std::string(s) + " ";
    ASSERT_TRUE(kept.FromUtf8(many, engine));
    EXPECT_EQ(engine.size(), 7u * 3u);
    EXPECT_EQ(kept.ToUtf8(engine), many);
    EXPECT_EQ(kept.ToUtf8(ReversedWords(engine)), ReversedWords(many));
    EXPECT_EQ(kept.replaced(), 0);
}

TEST(KeptCharacters, AnAsciiLineAfterStandInsKeepsNone) {
    // One object serves line after line: once a line without stand-ins follows,
    // the engine's bytes that were stand-ins before are its own text again.
    KeptCharacters kept;
    std::string engine;
    ASSERT_TRUE(kept.FromUtf8("Se\xC3\xB1or \xE2\x9D\xA4 and \xE4\xB8\xAD", engine));
    std::string every;
    for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
    ASSERT_NE(kept.ToUtf8(every), plat::Cp1256ToUtf8(every));
    for (const char* line : {"plain text", ""}) {
        ASSERT_TRUE(kept.FromUtf8(line, engine)) << line;
        EXPECT_EQ(engine, line);
        EXPECT_EQ(kept.ToUtf8(every), plat::Cp1256ToUtf8(every)) << line;
        EXPECT_EQ(kept.ToUtf16(every), plat::Cp1256ToUtf16(every)) << line;
        EXPECT_EQ(kept.ToCp1256(every), every) << line;
        EXPECT_EQ(kept.replaced(), 0) << line;
    }
    // And a line that then needs a stand-in gets a free byte as before.
    ASSERT_TRUE(kept.FromUtf8("x \xE2\x9D\xA4", engine));
    EXPECT_EQ(kept.ToUtf8(engine), "x \xE2\x9D\xA4");
}

TEST(KeptCharacters, Utf16AndBadUtf8) {
    KeptCharacters kept;
    const std::u16string text = u"tea \U0001F600 \xD800 end";  // an emoji and a lone surrogate
    const std::string engine = kept.FromUtf16(text);
    EXPECT_EQ(kept.ToUtf16(engine), text);
    EXPECT_EQ(kept.ToUtf8(engine), "tea \xF0\x9F\x98\x80 \xEF\xBF\xBD end");
    std::string out;
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xFF"})
        EXPECT_FALSE(kept.FromUtf8(bad, out)) << bad;
}

}  // namespace

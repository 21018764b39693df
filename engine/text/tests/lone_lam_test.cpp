// The tatweel after a lam that stands alone in a translation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text/translate_all.h"

using namespace engine;

TEST(LoneLamTatweel, Cases) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"\xE1", "\xE1\xDC"},                              // at the very end
        {"\xE1 \xC8", "\xE1\xDC \xC8"},                    // at the start, before a blank
        {"\xC8 \xE1 \xC8", "\xC8 \xE1\xDC \xC8"},          // between blanks
        {"\xE1\xC8", "\xE1\xC8"},                          // before a letter
        {"\xC8\xE1", "\xC8\xE1"},                          // after a letter
        {"\xE1\xF3 \xC8", "\xE1\xF3 \xC8"},                // before a vowel mark
        {"\xE1\xDC \xE1.", "\xE1\xDC\xDC \xE1\xDC."},      // a tatweel is no letter of the set
        {"\xE1 \xE1", "\xE1\xDC \xE1\xDC"},
        {"", ""},
    };
    for (const auto& c : cases) {
        char text[32] = {};
        std::memcpy(text, c.text.data(), c.text.size());
        LoneLamTatweel(text, sizeof text);
        EXPECT_EQ(std::string(text), c.expected) << c.text;
    }
    // No tatweel past the buffer: the text keeps its terminator.
    char full[4] = "\xE1 \xE1";
    LoneLamTatweel(full, sizeof full);
    EXPECT_STREQ(full, "\xE1 \xE1");
    char room[5] = "\xE1 \xE1";
    LoneLamTatweel(room, sizeof room);
    EXPECT_STREQ(room, "\xE1\xDC \xE1");
}

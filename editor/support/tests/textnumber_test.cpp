/*
 * Runs one table of texts through the three number readers and compares each result with its own
 * column.
 */
#include "support/textnumber.h"

#include <gtest/gtest.h>

namespace {

TEST(TextNumber, LeadingAndStrictNumbers) {
    // "99999" shows the difference: LeadingInt16 stops at 32767, LeadingDecimal keeps 99999 and
    // StrictInt16 gives nothing. The strict reader accepts surrounding spaces and a plus sign, but
    // no other text after the number.
    const struct {
        const char* text;
        qint16 leading;
        double decimal;
        std::optional<qint16> strict;
    } cases[] = {
        {"", 0, 0, std::nullopt},
        {"abc", 0, 0, std::nullopt},
        {"12", 12, 12, 12},
        {"  -3 ", -3, -3, -3},
        {"+7", 7, 7, 7},
        {"12abc", 12, 12, std::nullopt},
        {".35", 0, 0.35, std::nullopt},
        {"1.5", 1, 1.5, std::nullopt},
        {"-.5x", 0, -0.5, std::nullopt},
        {"99999", 32767, 99999, std::nullopt},
        {"-99999", -32768, -99999, std::nullopt},
        {"1 2", 1, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromLatin1(c.text);
        EXPECT_EQ(support::LeadingInt16(t), c.leading) << c.text;
        EXPECT_DOUBLE_EQ(support::LeadingDecimal(t), c.decimal) << c.text;
        EXPECT_EQ(support::StrictInt16(t), c.strict) << c.text;
    }
}

}  // namespace

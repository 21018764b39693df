/*
 * Checks the two forms of box text: one unit per line break inside Qt, and CR LF pairs outside.
 * Lengths and positions are converted between them, and the box's cap is measured in the CR LF
 * form, though the answer is a count of Qt units.
 */
#include "core/box_text.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

TEST(BoxText, EveryLineEndBecomesOneBreakReadBackAsCrLf) {
    EXPECT_EQ(ToQtBreaks(u"a\r\nb\rc\nd\r\n\r\n"), QStringLiteral("a\nb\nc\nd\n\n"));
    EXPECT_EQ(ToCrLf(ToQtBreaks(u"a\rb\nc")), QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(ToCrLf(u"a"_qs + QChar::ParagraphSeparator + u"b"_qs + QChar::LineSeparator), QStringLiteral("a\r\nb\r\n"));
}

TEST(BoxText, PositionsMapBothWaysAndInsideAPairToTheBreak) {
    const QString qt = ToQtBreaks(u"ab\r\n\r\ncd");
    EXPECT_EQ(CrLfLength(qt), 8);
    const int both[][2] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {6, 4}, {7, 5}, {8, 6}};
    for (const auto& p : both) {
        EXPECT_EQ(CrLfToQt(qt, p[0]), p[1]) << p[0];
        EXPECT_EQ(QtToCrLf(qt, p[1]), p[0]) << p[1];
    }
    // Offset 3 lies between the CR and LF of the first pair and falls back to its break at 2; 99
    // is clamped to the end.
    EXPECT_EQ(CrLfToQt(qt, 3), 2);
    EXPECT_EQ(CrLfToQt(qt, 5), 3);
    EXPECT_EQ(CrLfToQt(qt, 99), 6);
}

TEST(BoxText, TheCapNeverSplitsALineBreakOrASurrogatePair) {
    const QString head(kBoxMaxLength - 1, u'a');
    // One unit is left but the break needs two.
    EXPECT_EQ(FittingUnits(ToQtBreaks(head + u"\r\n"_qs), kBoxMaxLength), kBoxMaxLength - 1);
    EXPECT_EQ(FittingUnits(ToQtBreaks(head + u"bc"_qs), kBoxMaxLength), kBoxMaxLength);
    EXPECT_EQ(FittingUnits(head + QString::fromUtf8("😀"), kBoxMaxLength), kBoxMaxLength - 1);
    EXPECT_EQ(FittingUnits(u"ab", 0), 0);
}

}  // namespace

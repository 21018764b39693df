/*
 * Checks how paragraph starts in an English and an Arabic text are paired by order into a
 * two-column table, and how a selection shrinks to the word inside it. Column 0 is read by an
 * English offset and column 1 by an Arabic one.
 */
#include "core/para_map.h"

#include <gtest/gtest.h>

#include <QString>

using namespace editor;

namespace {

TEST(ParaMap, ParagraphsPairByOrderUntilOneTextEnds) {
    ParaMap map;
    map.Build(u"a\r\nbb\r\nc\r\nd", u"x\r\ny");
    EXPECT_EQ(map.Cell(3, 0), 3);
    EXPECT_EQ(map.Cell(3, 1), 3);
    // Breaks count as two characters, so the English paragraphs start at 0, 3, 7 and 10, the
    // Arabic ones at 0 and 3; only 3 with 3 gives non-zero cells.
    EXPECT_EQ(map.Cell(7, 0), 0) << "the second English break has no Arabic partner";
    int set = 0;
    for (int r = 0; r < ParaMap::kRows; ++r) set += (map.Cell(r, 0) != 0) + (map.Cell(r, 1) != 0);
    EXPECT_EQ(set, 2);
}

TEST(ParaMap, OffsetsPastTheSixteenBitRangeStillPair) {
    const QString english = QString(33000, u'e') + u"\r\nnext"_qs;
    const QString arabic = QString(35000, u'a') + u"\r\nnext"_qs;
    ParaMap map;
    map.Build(english, arabic);
    // 33000 letters plus CR LF put "next" at 33002, above 32767, the signed 16-bit limit.
    EXPECT_EQ(map.Cell(33002, 0), 35002);
    EXPECT_EQ(map.Cell(35002, 1), 33002);
}

TEST(TrimToWord, KeepsOnlyTheWord) {
    struct Case {
        const char* name;
        QString text;
        int start, length, trimmedStart, trimmedLength;
    };
    const Case cases[] = {
        {"trailing comma and blank", u"word, next"_qs, 0, 6, 0, 4},
        {"punctuation on both sides", u"a , word, b"_qs, 2, 7, 4, 4},
        {"blanks only", u"a   b"_qs, 1, 3, 2, 0},
        {"a plain word", u"word"_qs, 0, 4, 0, 4},
        {"no selection", u"word"_qs, 2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        qint32 start = c.start, length = c.length;
        TrimToWord(c.text, start, length);
        EXPECT_EQ(start, c.trimmedStart) << c.name;
        EXPECT_EQ(length, c.trimmedLength) << c.name;
    }
}

}  // namespace

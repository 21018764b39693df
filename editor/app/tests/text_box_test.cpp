#include "app/text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

using editor::TextBox;

namespace {

TEST(TextBox, CountsLineBreaksAsCrLf) {
    TextBox box;
    box.SetText(u"ab\r\n\r\ncd"_qs);
    EXPECT_EQ(box.Length(), 8);
    EXPECT_EQ(box.Text(), u"ab\r\n\r\ncd"_qs);
    box.SetSel(4, 4);
    EXPECT_EQ(box.SelStart(), 4);
    EXPECT_EQ(box.SelLength(), 4);
    EXPECT_EQ(box.SelText(), u"\r\ncd"_qs);
    // A selection with its CR but without its LF reads back as the line without its break.
    box.SetSel(0, 3);
    EXPECT_EQ(box.SelText(), u"ab"_qs);
    box.SetText(u"a\rb\nc"_qs);
    EXPECT_EQ(box.Text(), u"a\r\nb\r\nc"_qs);
}

TEST(TextBox, TheCapHoldsOnEveryWayIn) {
    TextBox box;
    box.SetText(QString(39999, u'a') + u"\r\n"_qs);
    EXPECT_EQ(box.Length(), 39999);
    box.SetText(QString(40001, u'a'));
    EXPECT_EQ(box.Length(), 40000);
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, u"xy"_qs);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.Length(), 40000);
    EXPECT_EQ(box.Text().right(1), u"a"_qs);

    box.SetText(QString(39998, u'a'));
    box.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(u"bcd"_qs);
    box.paste();  // pasting and dropping both insert through the box's mime-data hook
    EXPECT_EQ(box.Text().right(3), u"abc"_qs);
    EXPECT_EQ(box.SetSelText(u"e"_qs), 0);
    // Replacing a selection frees its room first.
    box.SetSel(0, 2);
    EXPECT_EQ(box.SetSelText(u"\r\n"_qs), 2);
    EXPECT_EQ(box.Length(), 40000);
}

}  // namespace

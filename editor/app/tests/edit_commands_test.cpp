/*
 * Checks copy, cut, paste and select-all on bare text boxes, without a main window or engine. The
 * tests share the application's clipboard, so each one that depends on its contents sets them
 * first. Selections are a start and a length, with a line break counting as two characters.
 */
#include "app/edit_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "app/text_box.h"

using namespace editor;

namespace {

QClipboard* Clipboard() { return QApplication::clipboard(); }

TEST(EditCommands, CopyWithoutASelectionLeavesTheClipboard) {
    TextBox box;
    box.SetText(u"one two"_qs);
    Clipboard()->setText(u"before"_qs);
    EditCopy(&box);
    EXPECT_EQ(Clipboard()->text(), u"before"_qs);
    EditCut(&box);
    EXPECT_EQ(box.Text(), u"one two"_qs);
    box.SetSel(4, 3);
    EditCopy(&box);
    EXPECT_EQ(Clipboard()->text(), u"two"_qs);
    EXPECT_EQ(box.Text(), u"one two"_qs);
}

TEST(EditCommands, CutRemovesTheSelectionWithItsLineBreaks) {
    TextBox box;
    box.SetText(u"one\r\ntwo"_qs);
    // From position 2, three characters are "e", CR and LF, so the cut joins the two lines.
    box.SetSel(2, 3);
    EditCut(&box);
    EXPECT_EQ(Clipboard()->text(), u"e\r\n"_qs);
    EXPECT_EQ(box.Text(), u"ontwo"_qs);
}

TEST(EditCommands, PasteReplacesTheSelectionOrOpensADocumentFirst) {
    TextBox box;
    box.SetText(u"one two"_qs);
    box.SetSel(0, 3);
    Clipboard()->setText(u"six"_qs);
    int opened = 0;
    EditPaste(&box, [&] {
        ++opened;
        return &box;
    });
    EXPECT_EQ(box.Text(), u"six two"_qs);
    EXPECT_EQ(opened, 0);

    TextBox fresh;
    // With no box to paste into, the callback supplies one. The clipboard still holds "six" from
    // the paste above.
    EditPaste(nullptr, [&] {
        ++opened;
        return &fresh;
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(fresh.Text(), u"six"_qs);
}

TEST(EditCommands, SelectAllSelectsTheWholeTextWithItsLineBreaks) {
    TextBox box;
    box.SetText(u"a\r\nb"_qs);
    EditSelectAll(&box);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 4);
    SelectAllText(static_cast<TextBox*>(nullptr));
}

}  // namespace

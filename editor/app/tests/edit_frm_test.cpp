// The document window on the real engine and a compiled test dictionary.
#include "app/edit_frm.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "doc_fixture.h"

using namespace doctests;

namespace {

// One window comes from the fixture's start and one from New, so two engine users are mapped, and
// closing both must release two.
TEST_F(DocFixture, EachWindowJoinsItsOwnInstanceAndReleasesItOnClose) {
    main->New();
    EXPECT_EQ(Count("TD_MapUser"), 2);
    EXPECT_NE(main->Documents()[0]->EngineHandle(), main->Documents()[1]->EngineHandle());
    for (EditFrm* doc : main->Documents()) EXPECT_TRUE(doc->close());
    EXPECT_EQ(Count("TD_DeInitUser"), 2);
    EXPECT_EQ(main->DocumentCount(), 0);
}

TEST_F(DocFixture, FontsAndOptionsAreReadAtLoadAndTheLastClosedWins) {
    // These lines are added after the start, so the first window has already loaded without them.
    // Only the two windows opened next read them.
    Write(u"[Font]\r\nName0=DejaVu Serif\r\nsz0=abc\r\nbold1=True\r\n[Options]\r\nOption 2=-1\r\n"_qs);
    EditFrm* first = &Doc();
    main->New();
    EditFrm* other = &Doc();
    main->New();
    EditFrm& doc = Doc();
    ASSERT_NE(other, &doc);
    EXPECT_EQ(doc.Editor(0)->font().family(), u"DejaVu Serif"_qs);
    EXPECT_EQ(doc.Editor(0)->font().pointSize(), 12) << "a size that is no size keeps the box's";
    EXPECT_TRUE(doc.Editor(1)->font().bold());
    EXPECT_EQ(doc.Setting().TransOp[2], -1);
    doc.SetFontParam(4, 4);
    EXPECT_EQ(doc.Editor(0)->font().pointSize(), 12);
    doc.SetFontParam(16, 1);
    EXPECT_EQ(doc.Editor(0)->font().pointSize(), 16);
    doc.SetTransOp(1, -1);
    ASSERT_TRUE(doc.close());
    EXPECT_EQ(Setting("Font", "sz0"), u"16"_qs);
    EXPECT_EQ(Setting("Font", "bold1"), u"True"_qs);
    EXPECT_EQ(Setting("Options", "Option 1"), u"-1"_qs);
    // This window still holds the values it loaded, so its close writes size 12 and option 0 over
    // the 16 and -1 written a moment ago.
    ASSERT_TRUE(other->close());
    EXPECT_EQ(Setting("Font", "sz0"), u"12"_qs) << "the last window closed wins, with the size its box kept";
    EXPECT_EQ(Setting("Options", "Option 1"), u"0"_qs);
    // The closed window still holds option -1, so an unchanged 0 in the file shows that the second
    // close wrote nothing.
    EXPECT_TRUE(doc.close()) << "a closed window closes again without a word";
    EXPECT_EQ(Setting("Options", "Option 1"), u"0"_qs);
    // The first window never read "Option 2=-1". Its close writes its own 0 over it, which is what
    // the next new window then loads.
    ASSERT_TRUE(first->close());
    EXPECT_EQ(main->DocumentCount(), 0);
    main->New();
    EditFrm& next = *main->Documents().back();
    EXPECT_EQ(next.Editor(0)->font().pointSize(), 12);
    EXPECT_EQ(next.Setting().TransOp[1], 0);
    EXPECT_EQ(next.Setting().TransOp[2], 0) << "the window closed last had read no options";
}

TEST_F(DocFixture, ClosingAsksToSaveAndKeepsTextItCouldNotSave) {
    EditFrm& doc = Doc();
    // Status 0 marks a translation under way, and closing is refused until it is back at -1.
    EditFrmTestAccess::SetTransStatus(doc, 0);
    EXPECT_FALSE(doc.close());
    EXPECT_EQ(prompts.Calls().back().Text.left(15), u"Cannot quit now"_qs);
    EXPECT_EQ(prompts.Calls().back().Style, 16u);
    EditFrmTestAccess::SetTransStatus(doc, -1);

    doc.Editor(0)->SetText(u"english"_qs);
    doc.Editor(1)->SetText(QString::fromUtf8("عربي"));
    doc.SetFileName(u"/d/e.srn"_qs);
    doc.SetFileName(u"/d/a.txt"_qs, 1);
    // Answers are used up in the order of the questions, English box first. The Cancel on the
    // Arabic box keeps the window open although the first question was answered No.
    prompts.AnswerMsgBox(MsgBoxResult::No);
    prompts.AnswerMsgBox(MsgBoxResult::Cancel);
    EXPECT_FALSE(doc.close());
    const auto& calls = prompts.Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 2].Text, u"Do you want to save the changes to the English text /d/e.srn"_qs);
    EXPECT_EQ(calls[calls.size() - 2].Style, 35u);
    EXPECT_EQ(calls.back().Text, u"Do you want to save the changes to the Arabic text /d/a.txt"_qs);

    // Yes to both: the English box saves, the Arabic one's folder is missing.
    const QString english = temp.file(u"e.srn"_qs);
    doc.SetFileName(english);
    prompts.AnswerMsgBox(MsgBoxResult::Yes);
    // The Arabic box still has the name /d/a.txt, so its save fails after the English one has gone
    // through.
    prompts.AnswerMsgBox(MsgBoxResult::Yes);
    EXPECT_FALSE(doc.close());
    EXPECT_TRUE(ReadFile(english).endsWith("english "));
    EXPECT_FALSE(doc.GetDataChanged(0)) << "a box saved before stays saved";
    EXPECT_EQ(prompts.Calls().back().Text.right(4), u" -20"_qs);
    EXPECT_EQ(prompts.Calls().back().Style, 48u);
    EXPECT_EQ(doc.Editor(1)->Text(), QString::fromUtf8("عربي"));
    EXPECT_TRUE(doc.GetDataChanged(1));

    // Yes with a cancelled Save As keeps the window too, and so does the main window's closing.
    doc.SetFileName(QString(), 1);
    // Only the Arabic box still has changes, so one Yes is enough. It has no name now, so the save
    // goes on to the file dialog, which is cancelled.
    prompts.AnswerMsgBox(MsgBoxResult::Yes);
    prompts.AnswerCancel();
    EXPECT_FALSE(doc.close());
    EXPECT_EQ(prompts.Calls().back().kind, support::PromptCall::Kind::SaveFile);
    // The cancelled attempt changed nothing, so closing the main window goes through the same
    // question and dialog and needs its own pair of answers.
    prompts.AnswerMsgBox(MsgBoxResult::Yes);
    prompts.AnswerCancel();
    EXPECT_FALSE(main->close()) << "the main window keeps everything open";
    EXPECT_EQ(main->DocumentCount(), 1);
    EXPECT_TRUE(doc.GetDataChanged(1));
}

TEST_F(DocFixture, DoubleClickTrimsAndDropsGoToTheEnglishBox) {
    EditFrm& doc = Doc();
    doc.Editor(0)->SetText(u"word, next"_qs);
    // Six characters take in the comma and the space after "word", and the trim must drop both.
    doc.Editor(0)->SetSel(0, 6);
    doc.TrimSelection(0);
    EXPECT_EQ(doc.Editor(0)->SelText(), u"word"_qs);
    doc.Editor(0)->SetText(u"a   b"_qs);
    // The selection is nothing but spaces. The trim leaves no selection and puts the caret at 2,
    // after the first of them.
    doc.Editor(0)->SetSel(1, 3);
    doc.TrimSelection(0);
    EXPECT_EQ(doc.Editor(0)->SelLength(), 0);
    EXPECT_EQ(doc.Editor(0)->SelStart(), 2);

    // A real double-click reaches the trim: the box selects the dots, the trim
    // leaves the caret after the first.
    main->show();
    TextBox* box = doc.Editor(0);
    box->SetText(u"x ... y"_qs);
    // Mouse events of a scrolling text widget go to its viewport. Position 3 lies between the
    // first and second dot, and the two pixels to the right put the click on the second. The dots
    // start at 2, so the caret ends at 3.
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(Cursor(*box, 3)).center() + QPoint(2, 0));
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->SelStart(), 3);

    // Text dropped on the Arabic box goes to the English box's selection.
    doc.Editor(0)->SetText(u"[]"_qs);
    // The caret stands between the brackets, so the result shows that the drop lands at the
    // English selection and not at the end.
    doc.Editor(0)->SetSel(1, 0);
    QMimeData text;
    text.setText(u"dropped"_qs);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // A drop goes only to the widget that took the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(doc.Editor(1)->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QCoreApplication::sendEvent(doc.Editor(1)->viewport(), &drop);
    EXPECT_EQ(doc.Editor(0)->Text(), u"[dropped]"_qs);
    EXPECT_EQ(doc.Editor(1)->Text(), QString());
    QMimeData empty;
    doc.Dropped(&empty);
    EXPECT_EQ(prompts.Calls().back().Style, 48u);
    // The folder's own name contains a dot, so "letter" has no extension although its path has a
    // dot in it. It opens a document, while "letter.doc" opens none.
    QDir().mkpath(temp.file(u"a.b"_qs));
    for (const char* name : {"a.b/letter.doc", "a.b/letter"}) {
        QFile f(temp.file(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
    QMimeData doc1, doc2;
    doc1.setUrls({QUrl::fromLocalFile(temp.file(u"a.b/letter.doc"_qs))});
    doc.Dropped(&doc1);
    EXPECT_EQ(main->DocumentCount(), 1);
    doc2.setUrls({QUrl::fromLocalFile(temp.file(u"a.b/letter"_qs))});
    doc.Dropped(&doc2);
    EXPECT_EQ(main->DocumentCount(), 2);
}

TEST_F(DocFixture, RightPressesAlignWithCtrlAndElseOpenTheMenu) {
    EditFrm& doc = Doc();
    int menus = 0;
    // Replaces the menu hook with a counter, so no real menu opens and holds up the test.
    doc.Host().ContextMenu = [&](int, const QPoint&) { ++menus; };
    main->show();
    TextBox* box = doc.Editor(0);
    TextBox* arabic = doc.Editor(1);
    box->SetText(u"one\r\ntwo three"_qs);
    arabic->SetText(u"x\r\ny"_qs);
    box->SetSel(0, 0);
    // Cursor counts a paragraph break as one position and SelStart counts it as two. The point
    // after "two" is therefore 3+1+3 = 7 here and 3+2+3 = 8 in the check below.
    doc.RightPress(0, box->cursorRect(Cursor(*box, 7)).center(), Qt::NoModifier);
    EXPECT_EQ(box->SelStart(), 8) << "the caret moves to the pressed point first";
    EXPECT_EQ(menus, 1);
    box->SetSel(0, 3);
    doc.RightPress(0, box->cursorRect(Cursor(*box, 7)).center(), Qt::NoModifier);
    EXPECT_EQ(box->SelText(), u"one"_qs) << "a selection stays";
    EXPECT_EQ(menus, 2);

    // Ctrl alone aligns: the Arabic caret goes to the second paragraph, and no menu opens.
    doc.RightPress(0, box->cursorRect(Cursor(*box, 7)).center(), Qt::ControlModifier);
    // Both carets go to the start of the second paragraph: 1+2 = 3 after "x" and 3+2 = 5 after
    // "one".
    EXPECT_EQ(arabic->SelStart(), 3);
    EXPECT_EQ(box->SelStart(), 5);
    EXPECT_EQ(menus, 2);
    doc.RightPress(0, QPoint(5, 5), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(menus, 3);
    arabic->SetSel(0, 0);
    QTest::mousePress(box->viewport(), Qt::RightButton, Qt::ControlModifier, box->cursorRect(Cursor(*box, 6)).center());
    EXPECT_EQ(arabic->SelStart(), 3) << "a real Ctrl+right press aligns";
    EXPECT_EQ(menus, 3);
}

TEST_F(DocFixture, ParagraphsArrangementAndFocus) {
    EditFrm& doc = Doc();
    doc.Editor(0)->SetText(u"a\r\nb\r\nc\r\nd"_qs);
    doc.Editor(1)->SetText(u"x\r\ny"_qs);
    doc.SyncEditor();
    EXPECT_EQ(doc.Paras().Cell(3, 0), 3);
    EXPECT_EQ(doc.Paras().Cell(6, 0), 0);

    doc.resize(400, 300);
    doc.SetWindowStyle(0);
    doc.ArrangeWindows();
    // A left edge equal to the box's own width means two equal halves without a gap. The stacked
    // arrangement below is checked the same way by height.
    EXPECT_EQ(doc.Editor(1)->geometry().left(), doc.Editor(1)->width());
    doc.SetWindowStyle(1);
    doc.ArrangeWindows();
    EXPECT_EQ(doc.Editor(1)->geometry().top(), doc.Editor(1)->height());
    EXPECT_EQ(doc.Editor(1)->geometry().left(), 0);

    doc.SetFileName(u"/d/x.srn"_qs);
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(doc.Editor(1), &in);
    EXPECT_EQ(doc.GetActiveEdit(), 1);
    EXPECT_EQ(doc.Editor(1)->layoutDirection(), Qt::RightToLeft);
    // Without AlignAbsolute, Qt would mirror AlignRight to the left edge in a right-to-left
    // layout. The mask keeps that flag, so the comparison covers it.
    EXPECT_EQ(doc.Editor(1)->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight | Qt::AlignAbsolute);
    QCoreApplication::sendEvent(doc.Editor(0), &in);
    EXPECT_EQ(doc.GetActiveEdit(), 0);
    EXPECT_EQ(doc.Editor(0)->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(doc.windowTitle(), u"Al-Sorn - /d/x.srn"_qs);
}

}  // namespace

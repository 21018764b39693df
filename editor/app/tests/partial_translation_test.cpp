// Partial translation (F6) into its side window, on the real engine and the
// compiled test dictionary.
#include "app/par_trans.h"

#include <QAction>
#include <QTest>

#include "app/trans_para.h"
#include "doc_fixture.h"

using namespace doctests;

namespace {

// The sentence is 23 characters long, and the tests use that length for the selection and for
// offsets into the paragraph map.
const QString kSentence = u"The boy reads the book."_qs;
QString Arabic() { return QString::fromUtf8("ولد يقرأ كتاب."); }

// Searches the window's children at every depth and returns the first action whose shortcut is
// exactly this key, or nullptr, so callers that use the action assert on it first.
QAction* Action(MainEditor& w, Qt::Key key) {
    for (QAction* a : w.findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(key)) return a;
    return nullptr;
}

struct PartialFixture : DocFixture {
    void SetUp() override {
        DocFixture::SetUp();
        // The remembered place outlives a single window, so one left by an earlier test would
        // change the first size and position seen here. A default value makes each test start as
        // if F6 had never been used.
        PartialPlace() = ParTransPlace();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    // Asks the main window afresh each time, because every run replaces the side window and a
    // stored pointer would go stale.
    ParTrans* Partial() const { return main->PartialWindow(); }
};

TEST_F(PartialFixture, TheSelectionGoesIntoTheSideWindowAndTheArabicBoxStays) {
    EditFrm& doc = Doc();
    doc.Editor(0)->SetText(u"Ignored.\r\n"_qs + kSentence);
    doc.Editor(1)->SetText(u"kept"_qs);
    // Cleared after the text is set, so a flag found set at the end can only come from the F6 run.
    doc.SetDataChanged(1, false);
    // "Ignored." and its line break take 8 + 2 = 10 characters, so a selection from 10 with a
    // length of 23 covers just the second paragraph.
    doc.Editor(0)->SetSel(10, static_cast<int>(kSentence.size()));
    EditSetting s;
    s.EngineHandle = doc.EngineHandle();
    const QString expected = TransPara(engine, kSentence, 0, s);
    QTest::keyClick(main.get(), Qt::Key_F6);
    ASSERT_NE(Partial(), nullptr);
    EXPECT_TRUE(Partial()->isVisible());
    EXPECT_EQ(Partial()->Text1()->Text(), expected);
    EXPECT_EQ(expected, Arabic());
    EXPECT_EQ(doc.Editor(1)->Text(), u"kept"_qs);
    EXPECT_FALSE(doc.GetDataChanged(1));
    EXPECT_EQ(Partial()->size(), QSize(312, 152)) << "the first window has its designed size";
}

TEST_F(PartialFixture, WithoutASelectionTheWholeTextGoesAndTheMapPairsTheDocumentsOwnBoxes) {
    EditFrm& doc = Doc();
    doc.Editor(0)->SetText(kSentence + u"\r\n"_qs + kSentence);
    doc.Editor(1)->SetText(u"x\r\ny"_qs);
    doc.ParTransM();
    ASSERT_NE(Partial(), nullptr);
    EXPECT_EQ(Partial()->Text1()->Text(), Arabic() + u"\r\n"_qs + Arabic());
    // The second English paragraph starts at 23 + 2 = 25, and the second Arabic one starts after
    // "x" and its line break, at 1 + 2 = 3.
    EXPECT_EQ(doc.Paras().Cell(static_cast<int>(kSentence.size()) + 2, 0), 3)
        << "the map pairs the English box with the document's own Arabic box";
    EXPECT_EQ(doc.Editor(1)->Text(), u"x\r\ny"_qs);

    doc.Editor(0)->SetText(QString());
    doc.ParTransM();
    ASSERT_NE(Partial(), nullptr);
    EXPECT_TRUE(Partial()->isVisible());
    EXPECT_TRUE(Partial()->Text1()->Text().isEmpty()) << "an empty English box opens the window empty";
}

TEST_F(PartialFixture, TheWindowKeepsItsPlaceAndEscClosesIt) {
    EditFrm& doc = Doc();
    doc.Editor(0)->SetText(kSentence);
    doc.ParTransM();
    // A QPointer turns null when its window is deleted, so the visibility check below holds
    // whether the old window is gone or merely hidden.
    QPointer<ParTrans> first = Partial();
    ASSERT_TRUE(first);
    first->move(40, 50);
    first->resize(400, 200);
    doc.Editor(0)->SetText(u"The book."_qs);
    doc.ParTransM();
    ASSERT_NE(Partial(), nullptr);
    EXPECT_NE(Partial(), first.data());
    EXPECT_FALSE(first && first->isVisible()) << "a second F6 replaces the window";
    EXPECT_EQ(Partial()->Text1()->Text(), QString::fromUtf8("كتاب."));
    EXPECT_EQ(Partial()->pos(), QPoint(40, 50));
    EXPECT_EQ(Partial()->size(), QSize(400, 200));
    Partial()->resize(350, 180);
    QTest::keyClick(Partial()->Text1(), Qt::Key_Escape);
    // Deletions requested with deleteLater wait for the event loop, so they are delivered by hand
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Partial(), nullptr) << "Esc closes the window";
    doc.ParTransM();
    ASSERT_NE(Partial(), nullptr);
    // The size comes from the second window, resized just before Esc, while the position is still
    // the one given to the first.
    EXPECT_EQ(Partial()->size(), QSize(350, 180));
    EXPECT_EQ(Partial()->pos(), QPoint(40, 50));
}

TEST_F(PartialFixture, TheBoxReadsLikeTheArabicBoxAndTheCommandsWaitForTheRun) {
    EditFrm& doc = Doc();
    doc.SetFontParam(u"DejaVu Serif"_qs, 0);  // the English box is active
    QFocusEvent in(QEvent::FocusIn);
    // A focus event sent by hand makes the Arabic box active, so the next face goes to it. The two
    // boxes then have different faces, and the check below can tell which one the side window
    // took.
    QCoreApplication::sendEvent(doc.Editor(1), &in);
    doc.SetFontParam(u"DejaVu Sans Mono"_qs, 0);
    doc.SetFontParam(17, 1);
    doc.Editor(0)->SetText(kSentence);
    QAction* translate = Action(*main, Qt::Key_F5);
    QAction* partial = Action(*main, Qt::Key_F6);
    ASSERT_TRUE(translate && partial);
    bool offDuringTheRun = false;
    // The queued call runs only when events are processed, and trigger() does not return before
    // the run is over. The flag therefore becomes true only if the run handles events while both
    // commands are disabled.
    QMetaObject::invokeMethod(
        &doc, [&] { offDuringTheRun = !translate->isEnabled() && !partial->isEnabled(); }, Qt::QueuedConnection);
    partial->trigger();
    EXPECT_TRUE(offDuringTheRun);
    EXPECT_TRUE(translate->isEnabled() && partial->isEnabled());
    ASSERT_NE(Partial(), nullptr);
    TextBox* text1 = Partial()->Text1();
    EXPECT_EQ(text1->font().family(), u"DejaVu Sans Mono"_qs);
    EXPECT_EQ(text1->font().pointSize(), 17);
    EXPECT_EQ(text1->layoutDirection(), Qt::RightToLeft);
    // In a right-to-left box Qt mirrors a plain AlignRight to the left edge; AlignAbsolute keeps
    // it on the physical right.
    EXPECT_EQ(text1->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(Partial()->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(Partial()->windowTitle(), u"Partial Translation"_qs);
    EXPECT_TRUE(Partial()->windowFlags() & Qt::Tool);
    EXPECT_FALSE(Partial()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    main->LanguageAction(1)->trigger();
    doc.ParTransM();
    ASSERT_NE(Partial(), nullptr);
    EXPECT_EQ(Partial()->layoutDirection(), Qt::RightToLeft) << "right to left in the Arabic interface";
    EXPECT_EQ(Partial()->windowTitle(), QString::fromUtf8("ترجمة جزئية"));
}

}  // namespace

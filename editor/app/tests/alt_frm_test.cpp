// The alternatives window (F8) and its preference file, on the real engine and
// a copy of a compiled test dictionary in which "book" has two noun senses.
#include "app/alt_frm.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/update_client.h"
#include "doc_fixture.h"
#include "support/program_lock.h"

using namespace doctests;

namespace {

// Asked() compares whole texts, so the prompt has to carry exactly these words, without a question
// mark at the end.
const QString kM1 = u"No more paragraphs found. Do you want to start from the beginning"_qs;

// Every test works on its own copy of the dictionary folder. The preference file lies in that
// folder, so the choices one test records cannot reach the next.
struct AltFixture : DocFixture {
    TempEnvFolder dictionary{"VAMBER_TEST_ALT_DICT"};

    // The order matters: the start of the editor in DocFixture::SetUp() already acts on a
    // preference file it finds, so the folder and anything BeforeStart() puts there have to be in
    // place before it.
    void SetUp() override {
        dictionaryFolder = CopyDictionary("altwords", dictionary);
        // The window's last place outlives the window and the test, so it goes back to its empty
        // value here.
        AltGeometry() = AltPlace();
        BeforeStart();
        DocFixture::SetUp();
    }
    // Empty for the plain tests; LeftChoicesFixture uses it to put a preference file in the folder
    // before the start.
    void BeforeStart() override {}

    QString Pref() const { return dictionary.file(u"tpref.tlb"_qs); }
    // The default "(missing)" keeps an absent key or file apart from a key whose value is empty.
    QString PrefValue(const QString& key) const {
        QString value = u"(missing)"_qs;
        support::GetProfileText(u"WORDS"_qs, key, u"(missing)"_qs, value, 1024, Pref());
        return value;
    }
    // The document's English text, translated into its Arabic box, carets at 0.
    void Translated(const QString& english) {
        // The window opens on the pair of paragraphs the carets stand in, so both go back to 0
        // after the translation to make it start at the first pair.
        Doc().Editor(0)->SetText(english);
        Doc().DoTrans(Doc().Editor(1));
        Doc().Editor(0)->SetSel(0, 0);
        Doc().Editor(1)->SetSel(0, 0);
    }
    // The caller owns the window although the main window is its parent. It has to go before the
    // main window does, which holds for a local of the test body.
    std::unique_ptr<AltFrm> Open() {
        auto w = std::make_unique<AltFrm>(engine, Doc(), main.get());
        w->show();
        return w;
    }
    // Sends the tree's signal directly, so no item needs to be visible or hit by a mouse position.
    // Nodes count from 1.
    static void Click(AltFrm& w, int index) { emit w.Tree()->itemClicked(w.Node(index), 0); }
    // The node index of the first child of word node 1 whose text differs from the first child's.
    static int OtherSense(const AltFrm& w) {
        // Node 2 is the current translation, so the search starts at 3 and ends where the children
        // of node 1 end. If node 3 repeats the text of node 2 and node 4 differs, the result is 4;
        // 0 means that no child differs.
        for (int i = 3; i <= w.NodeCount() && w.Node(i)->parent() == w.Node(1); ++i)
            if (w.Node(i)->text(0) != w.Node(2)->text(0)) return i;
        return 0;
    }
    int Asked(const QString& text) const {
        // Counts the prompts with exactly this text since the start of the test, so a test can
        // check both that a question came and that it did not come too early.
        int n = 0;
        for (const support::PromptCall& c : prompts.Calls()) n += c.Text == text;
        return n;
    }
};

TEST_F(AltFixture, OpeningSelectsTheFirstPairAndShowsTheWordWithItsAlternatives) {
    Translated(u"The boy reads the book.\r\nThe book."_qs);
    const QStringList arabic = Doc().Editor(1)->Text().split(u"\r\n"_qs);
    // An assert, because arabic[0] is read below; the two English paragraphs have to give two
    // Arabic ones.
    ASSERT_EQ(arabic.size(), 2) << Doc().Editor(1)->Text().toStdString();
    auto w = Open();
    EXPECT_EQ(Doc().Editor(0)->SelStart(), 0);
    EXPECT_EQ(Doc().Editor(0)->SelText().trimmed(), u"The boy reads the book."_qs);
    EXPECT_EQ(Doc().Editor(1)->SelStart(), 0);
    EXPECT_EQ(Doc().Editor(1)->SelText(), arabic[0]);
    ASSERT_GE(w->NodeCount(), 3);
    EXPECT_EQ(w->Node(1)->text(0), u"book"_qs);
    EXPECT_EQ(w->Node(1)->childCount(), 3) << "the current translation, then each sense";
    // Numbering goes from a word to its children: node 1 is the word, 2 the current translation, 3
    // and 4 the two senses.
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(w->Node(i)->parent(), w->Node(1)) << i;
    EXPECT_TRUE(arabic[0].contains(w->Node(2)->text(0))) << "the first child is the current translation";
    EXPECT_GT(OtherSense(*w), 0);
    EXPECT_EQ(w->Text1()->Text(), arabic[0]) << "the Arabic box's own paragraph, not the engine's text";
    EXPECT_EQ(w->Text1()->SelText(), w->Node(2)->text(0));
    EXPECT_EQ(w->FoundNode(), w->Node(2));
    EXPECT_EQ(w->cmd(4)->text(), u"Next <"_qs + w->Node(2)->text(0) + u'>');
    EXPECT_TRUE(w->cmd(4)->isEnabled());
    EXPECT_TRUE(w->cmd(3)->isEnabled());
}

TEST_F(AltFixture, AChoiceIsRecordedAndTheParagraphComesBackTranslatedWithIt) {
    Translated(u"The boy reads the book.\r\nThe book."_qs);
    auto w = Open();
    const int other = OtherSense(*w);
    ASSERT_GT(other, 0);
    // Copied before the first click, as each click translates the paragraph again.
    const QString first = w->Node(2)->text(0), second = w->Node(other)->text(0);
    Click(*w, other);
    // The recorded number is the place among the children counted from 0: node 2 gives 0, the
    // current translation, node 3 gives 1 and node 4 gives 2.
    EXPECT_EQ(PrefValue(u"1book"_qs), QString::number(other - 2));
    EXPECT_TRUE(w->Text1()->Text().contains(second)) << w->Text1()->Text().toStdString();
    EXPECT_FALSE(w->Text1()->Text().contains(first));
    EXPECT_EQ(w->Text1()->SelText(), second);

    Click(*w, 2);
    EXPECT_EQ(PrefValue(u"1book"_qs), u"0"_qs);
    EXPECT_EQ(ReadFile(Pref()).count("book"), 1) << "a later choice for the word replaces the earlier";
    EXPECT_TRUE(w->Text1()->Text().contains(first));

    Click(*w, other);
    const QString chosen = w->Text1()->Text();
    // Taken before the button is pressed, to show below that only the selected paragraph is
    // exchanged and that the line break and the paragraph after it stay.
    const QString second_paragraph = Doc().Editor(1)->Text().split(u"\r\n"_qs).value(1);
    w->cmd(3)->click();
    EXPECT_EQ(Doc().Editor(1)->Text(), chosen + u"\r\n"_qs + second_paragraph);
    EXPECT_EQ(Doc().Editor(1)->SelText(), chosen);
    // An empty text must not be put into the document, so the button goes off with it.
    w->Text1()->SetText(QString());
    EXPECT_FALSE(w->cmd(3)->isEnabled());
}

TEST_F(AltFixture, AWordNoKeyCanHoldRecordsNothingAndTheParagraphIsStillTranslatedAgain) {
    Translated(u"The book."_qs);
    auto w = Open();
    const int other = OtherSense(*w);
    ASSERT_GT(other, 0);
    // In the preference file "=" ends the key, so a word containing it could not be read back
    // under its own name.
    w->Node(1)->setText(0, u"bo=ok"_qs);
    // A marker: it has to be gone after the click, which shows that the paragraph was translated
    // again even though nothing was recorded.
    w->Text1()->SetText(u"edited"_qs);
    Click(*w, other);
    EXPECT_FALSE(QFileInfo::exists(Pref()));
    EXPECT_EQ(w->Text1()->Text(), Doc().Editor(1)->Text());
}

TEST_F(AltFixture, NextOnTheLastParagraphAsksAndNoClosesTheWindowAndDropsTheChoices) {
    Translated(u"The book.\r\nThe boy reads the book."_qs);
    auto w = Open();
    // Any recorded choice will do; it makes the preference file, whose removal is checked at the
    // end.
    Click(*w, 3);
    ASSERT_TRUE(QFileInfo::exists(Pref()));
    // The second paragraph is still ahead, so this step moves on without a question; the next one
    // finds nothing more and asks.
    w->cmd(0)->click();
    EXPECT_EQ(Doc().Editor(0)->SelText(), u"The boy reads the book."_qs);
    EXPECT_EQ(Asked(kM1), 0);
    // Answers are queued before the click, because the prompt comes up and is answered inside it.
    prompts.AnswerMsgBox(MsgBoxResult::No);
    w->cmd(0)->click();
    ASSERT_EQ(Asked(kM1), 1);
    EXPECT_EQ(prompts.Calls().back().Style, 36u);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(QFileInfo::exists(Pref()));
}

TEST_F(AltFixture, YesStartsAgainAtTheFirstPairWhicheverBoxIsActive) {
    const QString english = u"The boy.\r\nThe book.\r\nThe pen."_qs;
    // Both boxes are tried, since the restart has to move the pair to the front whichever of them
    // had the focus.
    for (const int active : {0, 1}) {
        Translated(english);
        // The 2 steps over the CR LF to the start of the last paragraph. In the English text the
        // last line break is at 19, so the paragraph starts at 21.
        const int third = static_cast<int>(Doc().Editor(1)->Text().lastIndexOf(u"\r\n"_qs)) + 2;
        Doc().Editor(1)->SetSel(third, 0);
        Doc().Editor(0)->SetSel(static_cast<int>(english.lastIndexOf(u"\r\n"_qs)) + 2, 0);
        // Sent by hand, so that the active box does not depend on the window really getting the
        // focus.
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(Doc().Editor(active), &focus);
        ASSERT_EQ(Doc().GetActiveEdit(), active);
        auto w = Open();
        // The window opens on the third pair, so Next has nothing left and asks at once.
        EXPECT_EQ(Doc().Editor(0)->SelText().trimmed(), u"The pen."_qs);
        prompts.AnswerMsgBox(MsgBoxResult::Yes);
        w->cmd(0)->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Doc().Editor(0)->SelStart(), 0) << "active box " << active;
        EXPECT_EQ(Doc().Editor(1)->SelStart(), 0) << "active box " << active;
        EXPECT_EQ(Doc().Editor(0)->SelText().trimmed(), u"The boy."_qs);
    }
}

TEST_F(AltFixture, TheWalkSkipsEmptyParagraphsAndGoingBackAlsoThoseNotBeginningWithALetter) {
    // Both texts are set directly instead of translated, so the paragraphs match one to one and
    // the empty, blank and digit paragraphs stand at the same places in each box.
    Doc().Editor(0)->SetText(u"The book.\r\n\r\nThe boy.\r\n\r\n12 pens.\r\n\r\nThe book.\r\n \r\nThe pen."_qs);
    Doc().Editor(1)->SetText(QString::fromUtf8("كتاب.\r\n\r\nولد.\r\n\r\n12 قلم.\r\n\r\nكتاب.\r\n \r\nقلم."));
    auto w = Open();
    TextBox& en = *Doc().Editor(0);
    ASSERT_EQ(en.SelText().trimmed(), u"The book."_qs);
    w->cmd(1)->click();
    EXPECT_EQ(en.SelStart(), 0) << "Previous at the first paragraph does nothing";
    EXPECT_EQ(en.SelText().trimmed(), u"The book."_qs);
    // Going forward passes over the empty paragraphs but does stop at "12 pens."; compare the way
    // back below.
    for (const QString& expected : {u"The boy."_qs, u"12 pens."_qs, u"The book."_qs}) {
        w->cmd(0)->click();
        EXPECT_EQ(en.SelText(), expected);
    }
    EXPECT_EQ(Doc().Editor(1)->SelText(), QString::fromUtf8("كتاب."));
    w->cmd(1)->click();
    EXPECT_EQ(en.SelText(), u"The boy."_qs) << "the paragraph beginning with a digit is passed over";
    EXPECT_EQ(Doc().Editor(1)->SelText(), QString::fromUtf8("ولد."));
    // Two steps, because the way forward stops at "12 pens." again before it reaches the second
    // "The book.".
    w->cmd(0)->click();
    w->cmd(0)->click();
    ASSERT_EQ(en.SelText(), u"The book."_qs);
    // The tree has to hold something here, or finding it empty after the next step would prove
    // nothing.
    ASSERT_GT(w->NodeCount(), 0);
    // The paragraph of one blank is not empty, so the walk stops on it, but it has nothing to
    // translate: the text and the tree of the paragraph before must be cleared.
    w->cmd(0)->click();
    EXPECT_EQ(en.SelText(), u" "_qs);
    EXPECT_TRUE(w->Text1()->Text().isEmpty());
    EXPECT_EQ(w->Tree()->topLevelItemCount(), 0);
}

TEST_F(AltFixture, HighlightFindsAnAlternativeBehindTheOneLetterPrefixesOnly) {
    Translated(u"The book."_qs);
    auto w = Open();
    const QString book = QString::fromUtf8("كتاب");
    struct Case {
        const char* text;
        int tries;
        bool found;
        int at;
    };
    // The place is the index of the word itself, not of its prefix: in the first case beh is at 0
    // and the word at 1. In the third, the occurrence behind waw would fit, but the search ends
    // with the first one, which is behind feh. The place counts only where the word is found.
    const Case cases[] = {
        {"بكتاب جميل", 0, true, 1},       // behind beh at the start
        {"فكتاب جميل", 0, false, 0},      // behind feh
        {"فكتاب وكتاب", 0, false, 0},     // and the later occurrences are not tried
        {"جميل وكتاب", 0, true, 6},       // behind waw
        {"وكتاب جميل", 0, false, 0},      // but not when the waw is the first character
        {"كتابَ جميل", 0, true, 0},       // one vowel mark and a blank after it
        {"كتابي جميل", 0, false, 0},      // a letter after it
        {"كتابَه جميل", 0, false, 0},     // a vowel mark and a letter
        {"الكتاب كتاب", 0, false, 0},     // two word characters before it
    };
    for (const Case& c : cases) {
        w->Text1()->SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(w->DoHighlight(book, c.tries, 1, w->Node(2)), c.found) << c.text;
        // Next Word goes on and off with the result; found and not found alternate in the list, so
        // a state left over from the case before would show.
        EXPECT_EQ(w->cmd(4)->isEnabled(), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(w->Text1()->SelStart(), c.at) << c.text;
        }
    }
    // The alternative is written with a shadda, the text below without it. Try 0 looks for the
    // word as written and fails; try 1 finds it.
    const QString sun = QString::fromUtf8("الشّمس");
    w->Text1()->SetText(QString::fromUtf8("رأيت الشمس"));
    EXPECT_FALSE(w->DoHighlight(sun, 0, 1));
    EXPECT_TRUE(w->DoHighlight(sun, 1, 1)) << "the second try leaves out the shadda of the first letter";
    // What gets selected is the text's own spelling, while the button goes on showing the
    // alternative with its shadda.
    EXPECT_EQ(w->Text1()->SelText(), QString::fromUtf8("الشمس"));
    EXPECT_EQ(w->cmd(4)->text(), u"Next <"_qs + sun + u'>');
}

TEST_F(AltFixture, NextWordMovesToTheNextOccurrenceAndWrapsToTheStart) {
    Translated(u"The book."_qs);
    auto w = Open();
    ASSERT_GE(w->NodeCount(), 2);
    const QString item = w->Node(2)->text(0);
    // The joining piece is four characters long, blanks included, so the second occurrence starts
    // at the item's length plus 4: at 8 for an item of four letters.
    w->Text1()->SetText(item + QString::fromUtf8(" ثم ") + item);
    // Giving the node makes it the tree's current item, as checked next, and puts the selection on
    // the first occurrence.
    ASSERT_TRUE(w->DoHighlight(item, 0, 1, w->Node(2)));
    ASSERT_EQ(w->Tree()->currentItem(), w->Node(2));
    // The first click goes on to the second occurrence; the second finds no more and returns to
    // the one at 0.
    for (const int expected : {static_cast<int>(item.size()) + 4, 0}) {
        w->cmd(4)->click();
        EXPECT_EQ(w->Text1()->SelStart(), expected);
        EXPECT_EQ(w->Text1()->SelText(), item);
    }
}

TEST_F(AltFixture, TheWindowOpensAgainWhereItWasClosed) {
    Translated(u"The book."_qs);
    QRect closedAt;
    {
        auto w = Open();
        w->move(40, 50);
        w->resize(700, 520);
        // Read while the window is still open; the block then closes and destroys it, so the place
        // has to be kept outside the window for the next one.
        closedAt = QRect(w->pos(), w->size());
        w->cmd(2)->click();
    }
    auto w = Open();
    EXPECT_EQ(QRect(w->pos(), w->size()), closedAt);
}

TEST_F(AltFixture, F8OpensTheWindowModallyOverTheDocument) {
    Translated(u"The book."_qs);
    main->show();
    // The key press has to reach an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    bool opened = false;
    // The key press does not return while the modal window is open, so the check is queued
    // beforehand and runs in that window's own event loop.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<AltFrm*>(QApplication::activeModalWidget());
        opened = w && w->NodeCount() > 0;
        // Without this close the key press below would never come back.
        if (w) w->cmd(2)->click();
    });
    QTest::keyClick(main.get(), Qt::Key_F8);
    EXPECT_TRUE(opened);
    // The fixture reset the place, so a height other than 0 was written by this window.
    EXPECT_NE(AltGeometry().Height, 0) << "the closed window's place is kept";
}

TEST_F(AltFixture, TheArabicInterfaceMirrorsTheLayout) {
    // Set before the translation and the window, which takes its layout from the language when it
    // opens.
    App().Language = 1;
    Translated(u"The book."_qs);
    auto w = Open();
    EXPECT_EQ(w->layoutDirection(), Qt::RightToLeft);
    // The tree ends 16 from the right edge, while the text box and the buttons start at 8 from the
    // left.
    EXPECT_EQ(w->Tree()->x() + w->Tree()->width(), w->width() - 16);
    EXPECT_EQ(w->Text1()->x(), 8);
    EXPECT_EQ(w->cmd(0)->x(), 8);
    EXPECT_EQ(w->cmd(4)->x(), 8);
    EXPECT_TRUE(w->cmd(4)->icon().isNull());
    EXPECT_EQ(w->Text1()->font().family(), Doc().Editor(1)->font().family());
}

struct LeftChoicesFixture : AltFixture {
    // Kept as a member, so the lock is held through the start of the editor and the whole test
    // body.
    std::unique_ptr<support::ProgramLock> other;
    virtual bool OtherEditor() const { return false; }
    void BeforeStart() override {
        // The file an earlier run would leave if it ended without dropping its choices.
        dictionary.write(u"tpref.tlb"_qs, "[WORDS]\r\n1book=1\r\n");
        if (OtherEditor()) other = std::make_unique<support::ProgramLock>(RunningProgramPath());
    }
};

// The start in SetUp() does all the work; the body only looks at what is left.
TEST_F(LeftChoicesFixture, ChoicesLeftBehindAreRemovedAtStartUp) { EXPECT_FALSE(QFileInfo::exists(Pref())); }

struct OtherEditorFixture : LeftChoicesFixture {
    bool OtherEditor() const override { return true; }
};

TEST_F(OtherEditorFixture, ChoicesStayWhileAnotherEditorRuns) {
    // Without a lock that is really held, the file's presence would say nothing about another
    // running editor.
    ASSERT_TRUE(other->Held());
    EXPECT_TRUE(QFileInfo::exists(Pref()));
}

}  // namespace

// The context menu of the document boxes on the real engine, with the meanings
// test dictionary and its meaning lists, and scripted prompts. The menu is
// inspected, and an item picked, through the test hook that replaces the popup.
#include "app/mnu_frm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QTest>

#include "app/main_commands.h"
#include "controls/vyn_dict.h"
#include "core/box_text.h"
#include "core/document_file.h"
#include "doc_fixture.h"
#include "screen_ink.h"

using namespace doctests;

namespace {

QString A(const char* utf8) { return QString::fromUtf8(utf8); }

// The texts of a menu's shown items, separators as "-".
QStringList Shown(const QMenu* menu) {
    // Hidden items are left out, so a comparison with a list checks visibility and order together.
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (a->isVisible()) texts << (a->isSeparator() ? u"-"_qs : a->text());
    return texts;
}

// A test hands over an inspection, presses the right button in a box, and the popup hook runs the
// inspection while the menu is filled. Items triggered there act on the real document.
struct MenuFixture : DocFixture {
    const QString dict = QStringLiteral(EDITOR_FIXTURES_DIR "/meanings");
    std::function<void(MnuFrm&)> onPopup;
    int popups = 0;

    QString DictionaryFolder() const override { return dict; }
    // The submenus show only with their switches at 0.
    QString StartSettings() const override {
        return u"[Options]\r\nShow Alt=0\r\nShow Meaning=0\r\nShow Spelling=0\r\n"_qs;
    }
    void SetUp() override {
        // The base comes first because it makes the main window and the document that the lines
        // below use.
        DocFixture::SetUp();
        main->show();
        // Taking the popup's place keeps the test from waiting in an open menu; the count shows
        // that the menu would have come up.
        ContextMenuTesting().Popup = [this](MnuFrm& frm) {
            ++popups;
            if (onPopup) onPopup(frm);
        };
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is dropped before anything is torn down.
        ContextMenuTesting() = ContextMenuTestHooks();
        DocFixture::TearDown();
    }
    // A right press in box `box` at the CR LF-counted offset, after the box got the focus.
    void Press(int box, int offset) {
        TextBox* b = Doc().Editor(box);
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(b, &in);
        QTextCursor c(b->document());
        // Offsets count CR LF as two characters, Qt counts a paragraph end as one. After "The boy
        // reads the book." the second paragraph starts at 25 by the first count and at 24 by the
        // second.
        c.setPosition(CrLfToQt(b->QtText(), offset));
        // The press goes to the point on the screen where that character stands, so the box finds
        // the place itself as with a real mouse.
        Doc().RightPress(box, b->cursorRect(c).center(), Qt::NoModifier);
    }
    // A press whose popup runs `inspect`.
    void PressAndSee(int box, int offset, std::function<void(MnuFrm&)> inspect) {
        onPopup = std::move(inspect);
        // Without this count, an inspection that never ran would let all its checks pass
        // unnoticed.
        const int before = popups;
        Press(box, offset);
        EXPECT_EQ(popups, before + 1) << "the menu popped up";
        // The inspection often refers to locals of the test, so it must not stay for a later
        // press.
        onPopup = nullptr;
    }
    int Calls(const char* name) const { return Count(name); }
};

TEST_F(MenuFixture, AnEmptyEnglishBoxOffersOnlyWhatItCan) {
    for (const bool clipboardText : {true, false}) {
        // The clipboard is set in both rounds, because Paste alone depends on it and the test must
        // not see what was there before.
        QApplication::clipboard()->setText(clipboardText ? u"x"_qs : QString());
        PressAndSee(0, 0, [&](MnuFrm& f) {
            EXPECT_FALSE(f.mnucut->isEnabled());
            EXPECT_FALSE(f.mnucopy->isEnabled());
            EXPECT_FALSE(f.mnuselall->isEnabled());
            EXPECT_FALSE(f.mnuPTrans->isEnabled());
            EXPECT_FALSE(f.mnuread->isEnabled());
            EXPECT_EQ(f.mnupaste->isEnabled(), clipboardText);
            EXPECT_EQ(Shown(f.mnu1), QStringList({u"C&ut"_qs, u"&Copy"_qs, u"&Paste"_qs, u"-"_qs, u"Select &All"_qs,
                                                 u"-"_qs, u"Partial Translation"_qs, u"&Read Text"_qs}))
                << "no submenus, no Import and no separator before it";
        });
    }
}

TEST_F(MenuFixture, ReadTextPartialTranslationAndImportFollowTheBoxes) {
    App().SoundPresent = -1;
    App().SpeechReady = -1;
    QStringList spoken;
    // Replaces the speaking, so the test collects the texts that would be read aloud.
    main->Commands().SpeakText = [&](const QString& text) { spoken << text; };
    Doc().Editor(0)->SetText(u"The boy reads."_qs);
    Doc().Editor(1)->SetText(A("ولد يقرأ."));

    // The English box: Read Text hands the selection, else the whole text.
    PressAndSee(0, 14, [](MnuFrm& f) {
        EXPECT_TRUE(f.mnuread->isEnabled());
        EXPECT_FALSE(f.mnuImportArb->isVisible());
        f.mnuread->trigger();
    });
    // Start 4 and length 3 select "boy". The press at 14 lies outside the selection, which must
    // still be there when the item is picked.
    Doc().Editor(0)->SetSel(4, 3);
    PressAndSee(0, 14, [](MnuFrm& f) {
        EXPECT_TRUE(f.mnuPTrans->isEnabled()) << "an English selection that is not blank";
        f.mnuread->trigger();
    });
    // The first press had no selection and gave the whole text, the second gave the selected word.
    EXPECT_EQ(spoken, QStringList({u"The boy reads."_qs, u"boy"_qs}));

    // The Arabic box: Import and its separator, Read Text off; Partial
    // Translation follows the English selection.
    PressAndSee(1, 3, [](MnuFrm& f) {
        EXPECT_TRUE(f.mnuImportArb->isVisible());
        EXPECT_TRUE(f.mnub3->isVisible());
        EXPECT_FALSE(f.mnuread->isEnabled());
        EXPECT_TRUE(f.mnuPTrans->isEnabled());
    });
    // Start 1 and length 3 cover just the three blanks. The press is in the Arabic box, but the
    // English selection decides.
    Doc().Editor(0)->SetText(u"a   b"_qs);
    Doc().Editor(0)->SetSel(1, 3);
    PressAndSee(1, 3, [](MnuFrm& f) { EXPECT_FALSE(f.mnuPTrans->isEnabled()) << "a selection of blanks"; });
    App().SpeechReady = 0;
    PressAndSee(0, 1, [](MnuFrm& f) { EXPECT_FALSE(f.mnuread->isEnabled()) << "without a voice"; });
}

TEST(GetWordAtCaret, TheWordBeforeTheCaretOnly) {
    TextBox box;
    box.SetText(u"one two"_qs);
    struct Case {
        int caret;
        QString selected;
    };
    // At 3 and 7 the caret stands at a word's end, at 5 inside "two", and each time the whole word
    // is taken. At 4 the character before the caret is a blank, so nothing is selected, although
    // "two" starts there. At 0 there is nothing before it, and the first word is taken.
    for (const Case& c : {Case{3, u"one"_qs}, Case{4, u""_qs}, Case{0, u"one"_qs}, Case{7, u"two"_qs},
                          Case{5, u"two"_qs}}) {
        box.SetSel(c.caret, 0);
        GetWordAtCaret(box, true);
        EXPECT_EQ(box.SelText(), c.selected) << c.caret;
    }
    // The selection covers part of "one" and must not grow to the whole word.
    box.SetSel(0, 2);
    GetWordAtCaret(box, true);
    EXPECT_EQ(box.SelText(), u"on"_qs) << "a selection stays";
}

struct AltsFixture : MenuFixture {
    const QString book = A("كتاب");
    void SetUp() override {
        MenuFixture::SetUp();
        // Paragraphs 1 and 3 contain the ambiguous word and paragraph 2 does not, so the groups
        // have to be matched to the right paragraph and not just counted.
        Doc().Editor(0)->SetText(u"The boy reads the book.\r\nThe boy reads.\r\nThe book."_qs);
        Doc().DoTrans(Doc().Editor(1));
    }
    QString Arabic() { return Doc().Editor(1)->Text(); }
    // The offset right after the Arabic word for "book" in paragraph `k` (from 1).
    int AfterBook(int k) {
        const QString text = Arabic();
        qsizetype at = 0;
        // Passes k - 1 line breaks; each 2 steps over a CR LF. The search below does not stop at
        // the paragraph's end, so k has to name one that holds the word: 2 would give the word of
        // paragraph 3.
        for (int i = 1; i < k; ++i) at = text.indexOf(u"\r\n"_qs, at) + 2;
        const qsizetype found = text.indexOf(book, at);
        EXPECT_GE(found, at) << text.toStdString();
        return static_cast<int>(found + book.size());
    }
    // The alternatives offered by a press after the word at `offset`.
    QStringList Offered(int offset, const QString& pick = QString()) {
        QStringList offered;
        // The caret is put at the same place as the press, since the word is looked up at the
        // caret.
        Doc().Editor(1)->SetSel(offset, 0);
        PressAndSee(1, offset, [&](MnuFrm& f) {
            // A hidden submenu gives an empty list, so a missing group shows as a failed
            // comparison in the caller.
            if (!f.mnualts->menuAction()->isVisible()) return;
            // The group's title comes first, then its items, so value(0) in the tests is the
            // title.
            offered << f.mnualtword->title() << Shown(f.mnualtword);
            for (QAction* a : f.mnualtword->actions())
                if (a->text() == pick) a->trigger();
        });
        return offered;
    }
};

TEST_F(AltsFixture, TheGroupOfTheWordInEachParagraph) {
    const QString expected = A("ولد يقرأ كتاب.") + u"\r\n"_qs;
    ASSERT_TRUE(Arabic().startsWith(expected)) << Arabic().toStdString();
    // The group holds the current translation and both senses, but the word already in the text is
    // left out, so one item remains under the title.
    const QStringList offered = {u"book (Noun)"_qs, A("سجل")};
    EXPECT_EQ(Offered(AfterBook(1)), offered) << "the word itself is never offered";
    EXPECT_EQ(Offered(AfterBook(3)), offered);
    // The press selects the Arabic word, which is what a picked item will replace.
    EXPECT_EQ(Doc().Editor(1)->SelText(), book) << "the selection narrowed to the word";
}

TEST_F(AltsFixture, PickingAnItemReplacesOnlyTheWordAndKeepsAFathaTypedAfterIt) {
    const int after = AfterBook(1);
    TextBox* arabic = Doc().Editor(1);
    arabic->SetSel(after, 0);
    arabic->SetSelText(A("َ"));
    // Taken with the fatha already in, so the wanted text differs from it in the word alone.
    const QString before = Arabic();
    // The fatha is one character more, so the press comes right behind it at after + 1 and the
    // word still has to be recognised.
    ASSERT_EQ(Offered(after + 1, A("سجل")).value(0), u"book (Noun)"_qs);
    QString wanted = before;
    // The word starts its own length before the offset; its four letters give way to three, and
    // the fatha then follows the new word.
    wanted.replace(after - book.size(), book.size(), A("سجل"));
    EXPECT_EQ(Arabic(), wanted) << "the fatha after the word stays";
}

TEST_F(AltsFixture, AParagraphChangedAboveLeavesTheGroupsBelowFound) {
    // What an Apply of the alternatives window does: the first Arabic paragraph replaced.
    TextBox* arabic = Doc().Editor(1);
    const int end = static_cast<int>(Arabic().indexOf(u"\r\n"_qs));
    arabic->SetSel(0, end);
    // The new paragraph has another length and lacks the ambiguous word, so everything below it
    // moves, and neither old offsets nor a count of the words would lead to the right group.
    arabic->SetSelText(A("ولد يقرأ سجلاً طويلاً جداً."));
    // The offset is worked out after the change, so the press lands on the word where it stands
    // now.
    EXPECT_EQ(Offered(AfterBook(3)).value(0), u"book (Noun)"_qs);
}

TEST_F(MenuFixture, MeaningsByClassWithTheirFaces) {
    Doc().Editor(0)->SetText(u"I drink"_qs);
    Doc().Editor(1)->SetText(A("كتاب"));
    struct Case {
        qint16 fixLanguage;
        QStringList titles;
        bool icons;
    };
    // With FixLanguage at 0 the classes are named in words; at 1 the titles are empty and pictures
    // take their place.
    for (const Case& c : {Case{0, {u"Noun - » "_qs, u"Verb - » "_qs}, false}, Case{1, {u""_qs, u""_qs}, true}}) {
        App().FixLanguage = c.fixLanguage;
        Doc().Editor(0)->SetSel(7, 0);
        PressAndSee(0, 7, [&](MnuFrm& f) {
            ASSERT_TRUE(f.mnumeaning->menuAction()->isVisible());
            QStringList titles;
            for (QAction* a : f.mnumeaning->actions()) {
                titles << a->text();
                EXPECT_EQ(!a->icon().isNull(), c.icons);
            }
            EXPECT_EQ(titles, c.titles);
            if (c.icons) {
                // Each class's picture is drawn whole, pixel for pixel, in its item.
                f.mnumeaning->popup(QPoint(20, 20));
                // The items have their places and are painted once the menu is on the screen, so
                // the picture is taken after that.
                ASSERT_TRUE(QTest::qWaitForWindowExposed(f.mnumeaning));
                const QImage shot = f.mnumeaning->grab().toImage().convertToFormat(QImage::Format_RGB32);
                f.mnumeaning->hide();
                const QChar classes[] = {u'1', u'2'};
                for (int i = 0; i < 2; ++i) {
                    // Both images are brought to the same format, so that their pixels can be
                    // compared.
                    const QImage picture = PosPicture(classes[i], App().Language).toImage().convertToFormat(QImage::Format_RGB32);
                    EXPECT_TRUE(screenink::Contains(shot, f.mnumeaning->actionGeometry(f.mnumeaning->actions()[i]), picture))
                        << "class " << i + 1 << " drawn at its size";
                }
            }
            // Submenu 0 belongs to the noun and 1 to the verb, in the order of the titles; the
            // same word has a meaning in each.
            EXPECT_EQ(Shown(f.m1[0]), QStringList({A("مشروب")}));
            EXPECT_EQ(Shown(f.m1[1]), QStringList({A("يشرب")}));
        });
    }
    // The Arabic box: the English meanings from the lists.
    Doc().Editor(1)->SetSel(4, 0);
    PressAndSee(1, 4, [](MnuFrm& f) {
        ASSERT_TRUE(f.mnumeaning->menuAction()->isVisible());
        ASSERT_EQ(f.mnumeaning->actions().size(), 2);
        EXPECT_EQ(Shown(f.m1[0]), QStringList({u"book"_qs, u"volume"_qs}));
        EXPECT_EQ(Shown(f.m1[1]), QStringList({u"write"_qs}));
    });
}

TEST_F(MenuFixture, TheArabicInterfaceDrawsTheArabicItemsWhileTheMenuIsOpen) {
    App().Language = 1;
    App().FixLanguage = 0;
    Doc().Editor(0)->SetText(u"drink"_qs);
    // Filled in by the inspection; the check at the end shows that it got that far.
    const ctl::vynDict* drawer = nullptr;
    PressAndSee(0, 5, [&](MnuFrm& f) {
        drawer = f.vynTransCtrl1;
        EXPECT_TRUE(f.vynTransCtrl1->IsActive());
        EXPECT_EQ(f.mnucut->text(), A("قص"));
        const ctl::OwnerMenuItem* item = f.vynTransCtrl1->FindItem(f.mnucut);
        ASSERT_NE(item, nullptr);
        // The item's text is Arabic, so the drawer has to paint it instead of leaving it to the
        // menu.
        EXPECT_TRUE(item->Owned);
        EXPECT_EQ(f.mnu1->layoutDirection(), Qt::RightToLeft);
    });
    // Starts as true, so the test also fails if the closing hook is not called at all.
    bool closedActive = true;
    ContextMenuTesting().Closed = [&](MnuFrm& f) { closedActive = f.vynTransCtrl1->IsActive(); };
    Press(0, 5);
    EXPECT_FALSE(closedActive) << "the drawer lets the items go when the menu closes";
    EXPECT_NE(drawer, nullptr);
}

TEST_F(MenuFixture, SpellingSuggestions) {
    TextBox* english = Doc().Editor(0);
    english->SetText(u"a boook here"_qs);
    // The misspelt word runs from 2 to 7, so the press is right at its end; the words around it
    // have to stay as they are.
    PressAndSee(0, 7, [](MnuFrm& f) {
        ASSERT_TRUE(f.mnuSpellSug->menuAction()->isVisible());
        EXPECT_EQ(Shown(f.mnuSpellSug), QStringList({u"book"_qs}));
        f.mnuSpellSug->actions().first()->trigger();
    });
    EXPECT_EQ(english->Text(), u"a book here"_qs);

    english->SetText(u"qqqq"_qs);
    PressAndSee(0, 4, [](MnuFrm& f) {
        ASSERT_TRUE(f.mnuSpellSug->menuAction()->isVisible());
        EXPECT_EQ(Shown(f.mnuSpellSug), QStringList({u"No Suggestions"_qs}));
        // The line is only a notice, so it must not be possible to pick it and put it into the
        // text.
        EXPECT_FALSE(f.mnuSpellSug->actions().first()->isEnabled());
    });

    english->SetText(QString(80, u'b'));
    english->SetSel(0, 80);
    // Clears the calls of the presses above, so the 0 below speaks for this press alone: a word of
    // 80 letters is turned away before the engine is asked.
    engine.ClearCalls();
    PressAndSee(0, 80, [](MnuFrm& f) { EXPECT_FALSE(f.mnuSpellSug->menuAction()->isVisible()); });
    EXPECT_EQ(Calls("TD_CheckSpell"), 0);
}

TEST_F(MenuFixture, ImportKeepsUnsavedTextWhenTheSaveDoesNotHappen) {
    TextBox* arabic = Doc().Editor(1);
    arabic->SetText(A("نص لم يحفظ"));
    Doc().SetDataChanged(1, true);
    prompts.AnswerMsgBox(support::MsgBoxResult::Yes);
    // The answers are used in order: Yes to saving, then a cancelled dialog. The path queued after
    // them has to be left over, which is why one answer is still pending below.
    prompts.AnswerCancel();  // the Save As dialog
    // The signature line comes first and is not part of the text; the blank at the end of the file
    // does not come in either, as the expected text shows.
    const QString path = WriteFile(u"import.srn"_qs, QByteArray::fromStdString(DocumentSignature()) + "\r\n" +
                                                        QByteArray("\xC8\xED\xCA "));
    prompts.AnswerPath(path);  // an open dialog must not come
    PressAndSee(1, 2, [](MnuFrm& f) { f.mnuImportArb->trigger(); });
    EXPECT_EQ(arabic->Text(), A("نص لم يحفظ"));
    EXPECT_TRUE(Doc().GetDataChanged(1));
    EXPECT_EQ(prompts.Pending(), 1u) << "no open dialog after the cancelled save";

    // Without changes the file's text comes in and names the box's file.
    Doc().SetDataChanged(1, false);
    // Nothing needs saving now, so the open dialog comes at once and takes the path left over from
    // the first try.
    PressAndSee(1, 2, [](MnuFrm& f) { f.mnuImportArb->trigger(); });
    EXPECT_EQ(arabic->Text(), A("بيت"));
    EXPECT_EQ(Doc().FileName(1), path);
    ASSERT_FALSE(prompts.Calls().empty());
    const support::PromptCall& open = prompts.Calls().back();
    EXPECT_EQ(open.kind, support::PromptCall::Kind::OpenFile);
    EXPECT_EQ(open.File.Flags, 4096u);
    // The dialog comes up without a proposed name.
    EXPECT_EQ(open.File.FileName, QString());
    EXPECT_EQ(open.File.Filter,
              u"Al-Sorn Files (*.Srn)|*.Srn|Text Files (*.txt)|*.txt|Arabic Text Files (*.Arb)|*.Arb|All Files (*.*)|*.*"_qs);
}

TEST(SplitLoHi, TheHighPartRoundsTowardZero) {
    qint32 low = 0, high = 0;
    // The value is negative as a signed number, and dividing it by 65536 toward zero gives
    // -0x7F6F, which is 0x8091 in 16 bits; rounding down would give 0x8090. The positive value
    // below splits without this difference.
    SplitLoHi(static_cast<qint32>(0x80900003u), low, high);
    EXPECT_EQ(low, 3);
    EXPECT_EQ(high, 0x8091);
    SplitLoHi(0x00120034, low, high);
    EXPECT_EQ(low, 0x34);
    EXPECT_EQ(high, 0x12);
}

}  // namespace

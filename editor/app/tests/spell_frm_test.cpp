// The spelling window (F7) and the new word-list dialog, on the real engine and
// a copy of the compiled test dictionary in a folder of the test's own.
#include "app/spell_frm.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/add_file_frm.h"
#include "app/captions.h"
#include "doc_fixture.h"

using namespace doctests;

namespace {

const QString kComplete = u"Spelling check complete"_qs;

// Each test works in a folder of its own, reached through an environment variable, and every check
// goes by way of the F7 key in the main window. The prompt log and the engine log keep growing
// during a test, so message counts are cumulative: a test that opens the window twice expects 1
// and then 2 completions.
struct SpellFixture : DocFixture {
    TempEnvFolder dictionary{"VAMBER_TEST_SPELL_DICT"};

    void SetUp() override {
        // The user lists live beside the dictionary: each test gets a copy of its own.
        dictionaryFolder = CopyDictionary("editor", dictionary);
        // The hook runs after the dictionary is copied and before the base set-up, so files a
        // derived fixture adds are in the folder before anything looks for word lists there.
        PrepareFolder();
        DocFixture::SetUp();
        // The ignore list is reached by reference and outlasts a spelling window. Setting it back
        // to the bare separator keeps a word ignored in one test from being passed over in the
        // next.
        IgnoreAllBuffer() = u","_qs;
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    virtual void PrepareFolder() {}

    // Null whenever no spelling window is open, which the tests use as the sign that it has
    // closed. Ask again after each step that may close it instead of keeping the pointer.
    SpellFrm* Spell() const { return main->SpellWindow(); }
    // Opens the window on `text` with the selection given and waits for the
    // first word it reports (or for the end of the check).
    void Open(const QString& text, int selStart = 0, int selLength = 0) {
        Doc().Editor(0)->SetText(text);
        Doc().Editor(0)->SetSel(selStart, selLength);
        // Taken before the key press, because messages of earlier checks stay in the log. A text
        // without unknown words reports nothing, and only the rise of this count shows that its
        // check is over.
        const int completed = Completed();
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
        QTest::keyClick(main.get(), Qt::Key_F7);
        // Three outcomes end the wait: the window is gone, a word is reported, or the check has
        // completed. Without the last two a clean text or a slow start would look the same.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Spell() || !Spell()->Text1()->text().isEmpty() || Completed() > completed; }));
        // Activation arrives through the event loop. Waiting for it here keeps a late change of
        // active window from falling into the middle of the test's own steps.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Spell() || Spell()->isActiveWindow(); }));
    }
    // Counts exact matches of the closing message and skips other prompts, such as the refusals to
    // add a word.
    int Completed() const {
        int n = 0;
        for (const support::PromptCall& c : prompts.Calls()) n += c.Text == kComplete;
        return n;
    }
    QString Reported() const { return Spell() ? Spell()->Text1()->text() : u"(closed)"_qs; }
    void Click(QPushButton* button) {
        // QPushButton::click() does nothing on a disabled button, so without this check a wrongly
        // disabled button would show up only as a puzzling result later. The assertion leaves this
        // helper only; the calling test runs on.
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        button->click();  // the walk runs within the click
    }
    QStringList Messages() const {
        QStringList texts;
        for (const support::PromptCall& c : prompts.Calls()) texts.append(c.Text);
        return texts;
    }
    // Looks for the word exactly as it was sent, letter case included. It tells words that went to
    // the engine from words passed over beforehand, which the window alone cannot show.
    bool Checked(const QString& word) const {
        for (const EngineCall& c : engine.Calls())
            if (c.Export == "TD_CheckSpell" && c.Text == word.toStdString()) return true;
        return false;
    }
    QString ListFile(const char* name) const { return dictionary.file(QString::fromLatin1(name)); }
};

TEST_F(SpellFixture, TheUnknownWordsAreReportedInOrderAndTheCheckEndsWithItsMessage) {
    Open(u"The boy reads a bok, a pne."_qs);
    ASSERT_EQ(Reported(), u"bok"_qs);
    EXPECT_EQ(Spell()->Text2()->text(), u"book"_qs);
    ASSERT_GE(Spell()->List1()->count(), 1);
    EXPECT_EQ(Spell()->List1()->currentItem()->text(), u"book"_qs);
    EXPECT_TRUE(Spell()->ChangeCmd(0)->isEnabled());
    EXPECT_EQ(Doc().Editor(0)->SelText(), u"bok"_qs) << "the word is selected in the English box";
    EXPECT_EQ(Spell()->IgnoreCmd(0)->text(), u"&Ignore"_qs);
    Click(Spell()->IgnoreCmd(0));
    EXPECT_EQ(Reported(), u"pne"_qs);
    Click(Spell()->IgnoreCmd(0));
    EXPECT_EQ(Completed(), 1);
    // The window goes away after the message, so the event loop has to run until the pointer turns
    // null.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Spell() == nullptr; }));
    EXPECT_EQ(Doc().Editor(0)->SelLength(), 0);
    EXPECT_FALSE(Checked(u"a"_qs)) << "one-letter words never reach the engine";
    EXPECT_EQ(prompts.Calls().back().Style, 48u);
}

TEST_F(SpellFixture, ASelectionOfTwoWordsIsCheckedAsOneWordFirst) {
    // Offset 4 with length 9 covers "bok reads", so the two words are sent together and "bok" is
    // not reported by itself.
    Open(u"the bok reads pne"_qs, 4, 9);
    EXPECT_EQ(Reported(), u"bok reads"_qs);
    EXPECT_TRUE(Checked(u"bok reads"_qs));
    Click(Spell()->IgnoreCmd(0));
    EXPECT_EQ(Reported(), u"pne"_qs) << "the walk goes on after the selection";
}

TEST_F(SpellFixture, IgnoreAllLastsTheRunAndChangeAllOnlyWhileTheWindowIsOpen) {
    // Both words come twice, so one click has to settle the later occurrence too: the second "bok"
    // is skipped and the second "pne" becomes "pen" without a stop, which is why the check is
    // complete right after the second click.
    Open(u"bok pne bok pne."_qs);
    ASSERT_EQ(Reported(), u"bok"_qs);
    Click(Spell()->IgnoreCmd(1));
    ASSERT_EQ(Reported(), u"pne"_qs);
    Spell()->Text2()->setText(u"pen"_qs);
    Click(Spell()->ChangeCmd(1));
    EXPECT_EQ(Completed(), 1) << Reported().toStdString();
    EXPECT_EQ(Doc().Editor(0)->Text(), u"bok pen bok pen."_qs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Spell() == nullptr; }));

    // Tells the two lists apart. "Bok" is reported since only "bok" was ignored, "pne" is reported
    // since its replacement is forgotten, and the final "bok" is still skipped, so two clicks
    // finish the check.
    Open(u"Bok pne bok."_qs);
    EXPECT_EQ(Reported(), u"Bok"_qs) << "the ignore list compares exactly";
    Click(Spell()->IgnoreCmd(0));
    EXPECT_EQ(Reported(), u"pne"_qs) << "the change-all list went with the window";
    Click(Spell()->IgnoreCmd(0));
    EXPECT_EQ(Completed(), 2);
}

TEST_F(SpellFixture, ChangeReplacesTheWordAndTheWalkGoesOnAfterWhatWentIn) {
    Open(u"bok bok"_qs);
    // The replacement is longer than the word, which shifts the rest of the text. A walk that went
    // on from the old offset 3 would land inside "bookshelf".
    Spell()->Text2()->setText(u"bookshelf"_qs);
    Click(Spell()->ChangeCmd(0));
    EXPECT_EQ(Doc().Editor(0)->Text(), u"bookshelf bok"_qs);
    EXPECT_EQ(Reported(), u"bok"_qs);
    // Nine letters and a blank put the second "bok" at 10; it stood at 4 before the change.
    EXPECT_EQ(Doc().Editor(0)->SelStart(), 10);
}

TEST_F(SpellFixture, AnAddedWordGoesIntoTheDefaultListMadeAtFirstOpening) {
    Open(u"bok pne bok"_qs);
    ASSERT_TRUE(QFileInfo::exists(ListFile("Sorn.Nux")));
    EXPECT_EQ(App().Spell, u"Sorn"_qs);
    EXPECT_EQ(Spell()->Combo1()->currentText(), u"Sorn"_qs);
    // Adding also moves on to the next word, as ignoring does. The third word is the same "bok"
    // and has to pass by the list just written.
    Click(Spell()->AddCmd());
    EXPECT_EQ(Reported(), u"pne"_qs);
    Click(Spell()->IgnoreCmd(0));
    EXPECT_EQ(Completed(), 1) << "the added word is not reported again";
    EXPECT_TRUE(ReadFile(ListFile("Sorn.Nux")).contains("[Words]\r\nbok=1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Spell() == nullptr; }));
    // The stored key is "bok", so the capitals pass without a report and Open returns on the
    // completion count, which goes from 1 to 2.
    Open(u"BOK"_qs);
    EXPECT_EQ(Completed(), 2) << "the list's keys match in any letter case";
    // Destroying the main window is what writes the setting. Spell() reads through this pointer,
    // so it must not be called afterwards.
    main.reset();
    EXPECT_EQ(Setting("Dictionaries", "Spell"), u"Sorn"_qs) << "written at shut-down";
}

// A list is already in the folder when the program starts, so no default list is made and none is
// selected. The text file beside it shows that only names with the list extension are offered.
struct FrenchListFixture : SpellFixture {
    void PrepareFolder() override {
        dictionary.write(u"fr.nux"_qs, "");
        dictionary.write(u"notes.txt"_qs, "");
    }
};

TEST_F(FrenchListFixture, WithoutASelectedListAddTellsTheUserAndWritesNothing) {
    Open(u"bok"_qs);
    EXPECT_FALSE(QFileInfo::exists(ListFile("Sorn.Nux"))) << "\"*.Nux\" matches in any letter case";
    ASSERT_EQ(Spell()->Combo1()->count(), 1);
    EXPECT_EQ(Spell()->Combo1()->itemText(0), u"fr"_qs);
    EXPECT_EQ(Spell()->Combo1()->currentIndex(), -1);
    // The answer has to be queued before the click, because the message is asked for while the
    // click is still running.
    prompts.AnswerMsgBox(MsgBoxResult::Ok);
    Spell()->AddCmd()->click();
    ASSERT_FALSE(prompts.Calls().empty());
    EXPECT_EQ(prompts.Calls().back().Text, u"No Spell Dictionary is selected"_qs);
    EXPECT_EQ(prompts.Calls().back().Style, 64u);
    EXPECT_TRUE(ReadFile(ListFile("fr.nux")).isEmpty());
    EXPECT_EQ(Reported(), u"bok"_qs);

    // Emits the signal a user's choice in the box would send. Changing the index from code does
    // not emit it, so the choice would not reach the setting.
    Spell()->Combo1()->activated(0);
    EXPECT_EQ(App().Spell, u"fr"_qs);
    Click(Spell()->AddCmd());
    EXPECT_TRUE(ReadFile(ListFile("fr.nux")).contains("bok=1")) << "the list found in another letter case";
}

TEST_F(SpellFixture, AWordWithoutSuggestionsKeepsChangeDisabledUntilTheReplacementDiffers) {
    Open(u"zzzq"_qs);
    ASSERT_EQ(Reported(), u"zzzq"_qs);
    ASSERT_EQ(Spell()->List1()->count(), 1);
    EXPECT_EQ(Spell()->List1()->item(0)->text(), u"No Suggestions"_qs);
    EXPECT_EQ(Spell()->Text2()->text(), u"zzzq"_qs);
    // The replacement must be neither empty nor equal to the reported word: "zzzq" leaves both
    // buttons off, "zz" turns them on and an empty text turns them off again.
    for (const auto& [text, enabled] : {std::pair{u"zzzq"_qs, false}, {u"zz"_qs, true}, {QString(), false}}) {
        Spell()->Text2()->setText(text);
        EXPECT_EQ(Spell()->ChangeCmd(0)->isEnabled(), enabled) << text.toStdString();
        EXPECT_EQ(Spell()->ChangeCmd(1)->isEnabled(), enabled) << text.toStdString();
    }
    // Puts the reported word back, so that a click which copied the "No Suggestions" line into the
    // box would be seen.
    Spell()->Text2()->setText(u"zzzq"_qs);
    QListWidgetItem* item = Spell()->List1()->item(0);
    QTest::mouseClick(Spell()->List1()->viewport(), Qt::LeftButton, {},
                      Spell()->List1()->visualItemRect(item).center());
    EXPECT_TRUE(Spell()->List1()->selectedItems().isEmpty());
    EXPECT_EQ(Spell()->Text2()->text(), u"zzzq"_qs);
}

TEST_F(SpellFixture, AClickInTheDocumentGoesToTheStartStateAndStartGoesOnFromTheSelection) {
    Open(u"bok the pne boy"_qs);
    ASSERT_EQ(Reported(), u"bok"_qs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Spell()->isActiveWindow(); }));
    // Clicking the text while the spelling window is active is how a user breaks off a check to
    // edit. The window stays open but gives up its current word, so the fields are empty and only
    // the start button is left to press.
    QTest::mouseClick(Doc().Editor(0)->viewport(), Qt::LeftButton);
    main->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Spell()->Checking(); }));
    EXPECT_EQ(Spell()->IgnoreCmd(0)->text(), u"&Start"_qs);
    EXPECT_TRUE(Spell()->Text1()->text().isEmpty());
    EXPECT_TRUE(Spell()->Text2()->text().isEmpty());
    EXPECT_EQ(Spell()->List1()->count(), 0);
    for (QPushButton* b : {Spell()->IgnoreCmd(1), Spell()->ChangeCmd(0), Spell()->ChangeCmd(1), Spell()->AddCmd()})
        EXPECT_FALSE(b->isEnabled());

    // Offset 8 is the start of "pne" in "bok the pne boy". Going on from here shows that the walk
    // takes the present selection and not the place where it stopped, at "bok".
    Doc().Editor(0)->SetSel(8, 0);
    Spell()->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Spell()->isActiveWindow(); }));
    EXPECT_EQ(Spell()->IgnoreCmd(0)->text(), u"&Start"_qs) << "the captions leave the start state's button";
    // The first ignore button doubles as the start button, so the same click means something else
    // in each state.
    Click(Spell()->IgnoreCmd(0));
    EXPECT_EQ(Reported(), u"pne"_qs);
    EXPECT_TRUE(Spell()->Checking());
}

TEST_F(SpellFixture, LongWordsArePassedOverAndAWordNoListCanHoldIsNotAdded) {
    // Eighty letters are too long to be checked: the word is neither reported nor sent to the
    // engine, and the walk goes straight to "bok".
    const QString longWord(80, u'q');
    Open(longWord + u" bok"_qs);
    EXPECT_EQ(Reported(), u"bok"_qs);
    EXPECT_FALSE(Checked(longWord));
    Spell()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Spell() == nullptr; }));

    // A word that cannot be a key of the list, or that the list's code page cannot hold.
    for (const QString& word : {u"a=b"_qs, u";ab"_qs, u"b\u0449k"_qs}) {
        // Selecting the whole word makes the window take it as one piece, signs such as "=" and
        // ";" included, so that it is reported exactly as written.
        Open(word + u" pne"_qs, 0, static_cast<int>(word.size()));
        ASSERT_EQ(Reported(), word);
        // The bytes are compared before and after, so a refused word that still altered the list
        // would be noticed.
        const QByteArray before = ReadFile(ListFile("Sorn.Nux"));
        prompts.AnswerMsgBox(MsgBoxResult::Ok);
        Spell()->AddCmd()->click();
        EXPECT_EQ(prompts.Calls().back().Text, u"This word cannot be added to a word list"_qs);
        EXPECT_EQ(ReadFile(ListFile("Sorn.Nux")), before);
        EXPECT_EQ(Reported(), word) << "the word stays for the user to ignore or change";
        Spell()->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Spell() == nullptr; }));
    }

    // The change-all list is kept in memory, never as a file.
    for (const QString& folder : {dictionary.path(), QString::fromLocal8Bit(qgetenv("VAMBER_PROGRAM_DIR")),
                                  config.path(), temp.path(), QDir::currentPath()}) {
        QDirIterator it(folder, {u"AnyTemp.ini"_qs}, QDir::Files, QDirIterator::Subdirectories);
        EXPECT_FALSE(it.hasNext()) << folder.toStdString();
    }
}

TEST_F(SpellFixture, TheArabicInterfaceMirrorsTheLayout) {
    // Set before the window opens, so that it is built mirrored from the start.
    App().Language = 1;
    Open(u"bok"_qs);
    SpellFrm& s = *Spell();
    EXPECT_EQ(s.layoutDirection(), Qt::RightToLeft);
    // Positions are mirrored around the window's width: with a width of 400 the label would end at
    // 392, as far from the right edge as it stands from the left one in English.
    EXPECT_EQ(s.Label1(1)->x() + s.Label1(1)->width(), s.width() - 8);
    EXPECT_EQ(s.Text2()->x() + s.Text2()->width(), s.Label1(1)->x() - 4);
    EXPECT_EQ(s.IgnoreCmd(1)->x(), 8);
    EXPECT_EQ(s.IgnoreCmd(0)->x(), 8 + s.IgnoreCmd(1)->width() + 8);
    EXPECT_EQ(s.CancelCmd()->x(), 8);
    EXPECT_EQ(s.IgnoreCmd(0)->text(), GetCaption(Captions::SpellIgnore)) << "captions of the Arabic interface";
    s.SetEnables(false);
    EXPECT_EQ(s.IgnoreCmd(0)->text(), QString::fromUtf8("ا&بدأ"));
    s.DoMyCaps();
    EXPECT_EQ(s.IgnoreCmd(0)->text(), QString::fromUtf8("ا&بدأ")) << "the start state's caption in Arabic";
    // Changing the language and refreshing the captions must also move the controls of a window
    // that is already open back to their left-to-right places.
    App().Language = 0;
    s.DoMyCaps();
    EXPECT_EQ(s.Label1(1)->x(), 8);
    EXPECT_EQ(s.Text2()->x(), 8 + s.Label1(1)->width() + 4);
    EXPECT_EQ(s.IgnoreCmd(0)->x(), s.List1()->x() + s.List1()->width() + 4);
}

TEST_F(SpellFixture, TheNewListDialogMakesAnEmptyListAndRefusesNamesOutsideTheFolder) {
    dictionary.write(u"fr.Nux"_qs, "[Words]\r\nmot=1\r\n");
    AddFileFrm dialog(u"*.Nux"_qs, main.get());
    ASSERT_EQ(dialog.List1()->count(), 1);
    EXPECT_EQ(dialog.List1()->item(0)->text(), u"fr"_qs);
    EXPECT_FALSE(dialog.CmdOk()->isEnabled());
    dialog.Text1()->setText(u"x"_qs);
    EXPECT_TRUE(dialog.CmdOk()->isEnabled());
    dialog.Text1()->clear();
    EXPECT_FALSE(dialog.CmdOk()->isEnabled());

    // Each name holds a slash or a backslash or begins with a dot. Such a name would lead out of
    // the folder or make a hidden file.
    for (const QString& name : {u"../x"_qs, u"a/b"_qs, u"a\\b"_qs, u"."_qs, u".."_qs, u".x"_qs}) {
        prompts.AnswerMsgBox(MsgBoxResult::Ok);
        dialog.Text1()->setText(name);
        dialog.Ok();
        EXPECT_EQ(prompts.Calls().back().Text, u"Invalid File Name. Please choose another file name"_qs)
            << name.toStdString();
        // A QDialog that was never accepted has this result, so the refusal has left the dialog
        // unfinished and the next name can be tried on it.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Hidden files are counted as well, because ".x" would otherwise leave a file that an ordinary
    // listing leaves out. The one file found is the list written above.
    EXPECT_EQ(QDir(dictionary.path()).entryList({u"*.Nux"_qs}, QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(dictionary.path() + u"/../x.Nux"_qs));

    // An existing list is replaced only after a question; answering No keeps its words and leaves
    // the dialog open for another name.
    prompts.AnswerMsgBox(MsgBoxResult::No);
    dialog.Text1()->setText(u"fr"_qs);
    dialog.Ok();
    EXPECT_EQ(prompts.Calls().back().Text, GetCaption(Captions::M16));
    EXPECT_EQ(prompts.Calls().back().Style, 36u);
    EXPECT_TRUE(ReadFile(ListFile("fr.Nux")).contains("mot=1"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // A free name must go through without any question, so the number of prompts is compared with
    // the number before.
    const std::size_t asked = prompts.Calls().size();
    dialog.Text1()->setText(u"de"_qs);
    dialog.Ok();
    EXPECT_EQ(prompts.Calls().size(), asked);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(QFileInfo::exists(ListFile("de.Nux")));
    EXPECT_TRUE(ReadFile(ListFile("de.Nux")).isEmpty());
}

TEST_F(SpellFixture, NewInTheWindowListsTheNewListAfterTheDialog) {
    Open(u"bok"_qs);
    // The button opens a modal dialog and does not return until it closes. The timer is therefore
    // set first and fires inside the dialog's own event loop, where it types the name and
    // confirms.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<AddFileFrm*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->Text1()->setText(u"fr"_qs);
        dialog->CmdOk()->click();
    });
    Spell()->Command1()->click();
    QStringList items;
    for (int i = 0; i < Spell()->Combo1()->count(); ++i) items.append(Spell()->Combo1()->itemText(i));
    // The order disregards letter case: by character code the capital S of "Sorn" would come
    // before "fr". The new list is offered but the selection stays where it was.
    EXPECT_EQ(items, (QStringList{u"fr"_qs, u"Sorn"_qs}));
    EXPECT_EQ(Spell()->Combo1()->currentText(), u"Sorn"_qs);
}

}  // namespace

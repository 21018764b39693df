// Speech, find and replace, the options dialog, the about box and the splash window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/about_frm.h"
#include "app/find_frm.h"
#include "app/logo_frm.h"
#include "app/setting_frm.h"
#include "app/speech.h"
#include "controls/vyn_progress_bar.h"
#include "doc_fixture.h"
#include "test_speech.h"

using namespace doctests;

namespace {

// A main window started with a sound device and the test speech service.
struct SpeechFixture : DocFixture {
    // Not owned: BeforeStart hands the object to the main window and keeps this plain pointer so
    // that the tests can look at it and steer it. It may be used only while the window keeps that
    // backend.
    TestSpeech* speech = nullptr;
    // This flag and the next are read once, in BeforeStart, so a fixture that wants other values
    // must set them before start-up.
    bool hasVoice = true;
    bool sound = true;
    // The voice flag goes into the backend before the window gets it, because start-up already
    // asks for it. The plain pointer is taken before the move, since the unique_ptr is null
    // afterwards.
    void BeforeStart() override {
        auto backend = std::make_unique<TestSpeech>();
        backend->HasVoice = hasVoice;
        speech = backend.get();
        main->SetSpeech(std::move(backend), sound);
    }
    // Counts the prompts so far whose whole text equals the caption's built-in default. The count
    // covers everything since the fixture began, so start-up messages are in it too.
    int Shown(const CaptionKey& key) const {
        int n = 0;
        for (const support::PromptCall& c : prompts.Calls()) n += c.Text == QString::fromUtf8(key.Default);
        return n;
    }
    // Reads a dynamic property of the button rather than its text; a missing property would give
    // an empty string, which matches neither "Speak" nor "Stop".
    QString Face() const { return main->BarBtn(6)->property("Face").toString(); }
};

// The flag is changed in the constructor because that has finished by the time BeforeStart runs as
// an override and reads it.
struct NoVoiceFixture : SpeechFixture {
    NoVoiceFixture() { hasVoice = false; }
};

TEST(BlankNonAscii, EveryCharacterOutsideAsciiIsOneBlank) {
    // Five Arabic letters become five blanks and the two real spaces stay, which makes seven
    // between the words.
    EXPECT_EQ(editor::BlankNonAscii(QString::fromUtf8("Hello مرحبا world")), u"Hello       world"_qs);
    // The emoji takes two UTF-16 units in a QString but must give a single blank: one for the
    // accented letter and one for the emoji make two, where blanking unit by unit would make
    // three.
    EXPECT_EQ(editor::BlankNonAscii(QString::fromUtf8("a\u00e9\U0001F600b")), u"a  b"_qs);
}

TEST_F(SpeechFixture, TheSpeakButtonSpeaksTheEnglishTextAndStopsOnlyWhenTheEndIsReported) {
    // The flags here are numbers with -1 for yes and 0 for no, so the tests compare with -1 and
    // not with 1.
    ASSERT_EQ(App().SpeechReady, -1);
    ASSERT_TRUE(main->BarBtn(6)->isEnabled());
    EditFrm& doc = Doc();
    main->SpeakText(u"  \t "_qs);
    EXPECT_TRUE(speech->Said.isEmpty()) << "blank text starts nothing";
    EXPECT_EQ(App().Speaking, 0);

    doc.Editor(0)->SetText(QString::fromUtf8("Hello مرحبا world"));
    main->BarBtn(6)->click();
    // The backend gets the blanked text, not the text of the box, so the Arabic word arrives as
    // spaces.
    ASSERT_EQ(speech->Said, QStringList{u"Hello       world"_qs});
    EXPECT_EQ(Face(), u"Stop"_qs);
    EXPECT_EQ(main->BarBtn(6)->toolTip(), u"Stop speaking"_qs);

    // While it speaks: Read Text does nothing, the context menu's Read Text asks for the stop.
    main->MenuItem(u"mnuReadText"_qs)->trigger();
    EXPECT_EQ(speech->Said.size(), 1);
    EXPECT_EQ(speech->Stops, 0);
    // The same call that starts speech when idle asks for a stop while speech is running; "other"
    // is not spoken.
    main->Commands().SpeakText(u"other"_qs);  // the context menu's Read Text
    EXPECT_EQ(speech->Stops, 1);
    EXPECT_EQ(Face(), u"Stop"_qs) << "Stop stays until the end is reported";
    EXPECT_EQ(App().Speaking, -1);
    // Reports the end as the service would. Only this report, not the stop request before it,
    // resets the flag, the face and the tooltip.
    speech->End();
    EXPECT_EQ(Face(), u"Speak"_qs);
    EXPECT_EQ(main->BarBtn(6)->toolTip(), u"Speak"_qs);
    EXPECT_EQ(App().Speaking, 0);

    // The button speaks the selection; with an empty English box it does nothing, not even stop.
    doc.Editor(0)->SetSel(0, 5);
    // The selection covers offsets 0 to 5, so only "Hello" is spoken. Its end is not reported,
    // which leaves speech running for the next steps.
    main->BarBtn(6)->click();
    EXPECT_EQ(speech->Said.last(), u"Hello"_qs);
    doc.Editor(0)->SetText(QString());
    main->BarBtn(6)->click();
    // Still the one stop from before: the check for an empty box comes ahead of the check for
    // running speech.
    EXPECT_EQ(speech->Stops, 1);
    doc.Editor(0)->SetText(u"text"_qs);
    main->BarBtn(6)->click();
    // With text in the box again the same click gets through and asks for the second stop. No
    // End() follows, so the grace timer has to finish the job.
    EXPECT_EQ(speech->Stops, 2);
    // A stop the service never confirms ends after the grace time.
    QTimer* grace = main->SpeechModule().StopTimer();
    EXPECT_TRUE(grace->isActive());
    EXPECT_EQ(grace->interval(), editor::Speech::kStopGrace);
    // Changing the interval of a running QTimer restarts it, so zero makes it fire on the next
    // pass of the event loop. QTRY_COMPARE runs that loop; a plain comparison would look too
    // early.
    grace->setInterval(0);
    QTRY_COMPARE(App().Speaking, 0);
    EXPECT_EQ(Face(), u"Speak"_qs);

    // A text the service refuses: the button goes back and M14 tells why.
    speech->RefuseSay = true;
    // The box still holds "text" and nothing is being spoken, so this click is a start and not a
    // stop.
    main->BarBtn(6)->click();
    EXPECT_EQ(Shown(Captions::M14), 1);
    EXPECT_EQ(App().Speaking, 0);
    EXPECT_EQ(Face(), u"Speak"_qs);
}

TEST_F(NoVoiceFixture, WithoutAVoiceM18ComesOnceAndTheSpeakCommandsStayOff) {
    EXPECT_EQ(Shown(Captions::M18), 1);
    EXPECT_EQ(App().SpeechReady, 0);
    EXPECT_FALSE(main->BarBtn(6)->isEnabled());
    // The menu is never opened here, so the signal is sent by hand to let the window do its work
    // for an opening menu before the item is read.
    emit main->Menu(3)->aboutToShow();
    EXPECT_FALSE(main->MenuItem(u"mnuReadText"_qs)->isEnabled());
    // A new document must neither switch the button back on nor bring the message a second time;
    // the count below stays at 1.
    main->New();
    EXPECT_FALSE(main->BarBtn(6)->isEnabled());
    EXPECT_EQ(Shown(Captions::M18), 1);
}

struct FindFixture : DocFixture {
    // Opens the window on first use only. A window that exists but is hidden is returned as it is,
    // which lets a test cancel it and then check that it stays hidden.
    FindFrm& Find() {
        if (!main->FindWindow()) main->ShowFind();
        return *main->FindWindow();
    }
    TextBox& Box() { return *Doc().Editor(0); }
    // The prompts add up over a test, so callers take the count before a step and compare it
    // afterwards.
    int NotFound() const {
        int n = 0;
        for (const support::PromptCall& c : prompts.Calls()) n += c.Text == QString::fromUtf8(Captions::M10.Default);
        return n;
    }
};

TEST_F(FindFixture, F3FindsWithoutTheWindowWhenItHasTextAndOpensItOtherwise) {
    main->show();
    // Key events and the later focus check need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    Box().SetText(u"one cat, two cats"_qs);
    QTest::keyClick(main.get(), Qt::Key_F3);
    ASSERT_NE(main->FindWindow(), nullptr);
    EXPECT_TRUE(main->FindWindow()->isVisible()) << "an empty find box opens the window";
    Find().findbox()->setEditText(u"cat"_qs);
    // Cancel hides the window but leaves the text in its find box, and that text is what the next
    // F3 searches for.
    Find().Cancel();
    EXPECT_FALSE(Find().isVisible());
    // The search starts at the caret, so it is put at the start to make the match at offset 4 the
    // first one.
    Box().SetSel(0, 0);
    QTest::keyClick(main.get(), Qt::Key_F3);
    EXPECT_FALSE(Find().isVisible());
    EXPECT_EQ(Box().SelStart(), 4);
    EXPECT_EQ(Box().SelLength(), 3);
    EXPECT_TRUE(Box().hasFocus());
    QTest::keyClick(main.get(), Qt::Key_F3);
    // The second match is inside "cats", which counts because whole words are off: "one cat, two "
    // is 13 characters long.
    EXPECT_EQ(Box().SelStart(), 13) << "the next match after the selected one";
}

TEST_F(FindFixture, SearchesIgnoreCaseAndWholeWordsPassOverPartsOfWords) {
    struct Case {
        const char* text;
        bool whole;
        int caret;
        int found;  // -1: M10
    };
    // In "cats concat cat" the whole-word search passes over offsets 0 and 8, both parts of longer
    // words, and takes 12. In "one\r\ncat" the answer is 5 because offsets count CR and LF as two
    // characters.
    const Case cases[] = {
        {"A Cat", false, 0, 2},       {"cats concat cat", true, 0, 12}, {"cat", true, 0, 0},
        {"x cat", true, 0, 2},        {"cats concat", true, 0, -1},     {"cat cat", false, 1, 4},
        {"one\r\ncat", false, 0, 5},
    };
    Find().findbox()->setEditText(u"cat"_qs);
    for (const Case& c : cases) {
        Box().SetText(QString::fromLatin1(c.text));
        Box().SetSel(c.caret, 0);
        Find().chk()->setChecked(c.whole);
        // Taken anew for each case, since failed cases before it have already added to the count.
        const int before = NotFound();
        // A failed search does two things, and both are checked: it returns false and it shows M10
        // exactly once.
        const bool found = Find().FindNextText(0, 1);
        EXPECT_EQ(found, c.found >= 0) << c.text;
        if (c.found >= 0) {
            EXPECT_EQ(Box().SelStart(), c.found) << c.text;
            EXPECT_EQ(Box().SelLength(), 3) << c.text;
        } else {
            EXPECT_EQ(NotFound(), before + 1) << c.text;
        }
    }
}

TEST_F(FindFixture, ReplaceNeedsTheExactSelectionAndReplaceAllWorksFromTheCaret) {
    FindFrm& find = Find();
    find.findbox()->setEditText(u"cat"_qs);
    find.repbox()->setEditText(u"dog"_qs);
    Box().SetText(u"Cat cat"_qs);
    // Selects "Cat", which a search for "cat" would match but which Replace does not accept, as it
    // compares the case too. Replace then only moves on to the next match, at offset 4.
    Box().SetSel(0, 3);
    find.Replace();
    EXPECT_EQ(Box().Text(), u"Cat cat"_qs) << "a selection that differs in case stays";
    EXPECT_EQ(Box().SelStart(), 4);
    // Now the selection is exactly "cat", left by the search of the first call, so this call
    // replaces it.
    find.Replace();
    EXPECT_EQ(Box().Text(), u"Cat dog"_qs);

    find.findbox()->setEditText(u"a"_qs);
    // The replacement contains the search text. The search must go on behind each inserted "ba";
    // if it looked at the new text again, it would find its own "a" without end.
    find.repbox()->setEditText(u"ba"_qs);
    Box().SetText(u"aaa"_qs);
    Box().SetSel(0, 0);
    const int before = NotFound();
    find.ReplaceAll();
    EXPECT_EQ(Box().Text(), u"bababa"_qs);
    EXPECT_EQ(NotFound(), before) << "replacements made: no \"not found\"";
    EXPECT_EQ(main->Panel(1)->text(), u"Occurrences replaced: 3"_qs) << "the status bar counts them";
    // The caret goes back to the start so that the miss is due to the missing "x" and not to a
    // caret behind the text.
    Box().SetSel(0, 0);
    find.findbox()->setEditText(u"x"_qs);
    find.ReplaceAll();
    EXPECT_EQ(NotFound(), before + 1) << "nothing to replace ends with M10";
    EXPECT_EQ(prompts.Calls().back().Text, QString::fromUtf8(Captions::M10.Default));
    find.findbox()->setEditText(u"a"_qs);

    find.repbox()->setEditText(u"b"_qs);
    Box().SetText(u"a a a"_qs);
    // Offset 2 is right before the second "a", so a match that begins at the caret is replaced
    // while the one at 0 is left.
    Box().SetSel(2, 0);
    find.ReplaceAll();
    EXPECT_EQ(Box().Text(), u"a b b"_qs) << "matches before the caret stay";

    // A box with no room keeps its matches rather than take a cut replacement.
    Box().SetMaxLength(4);
    Box().SetText(u"a a"_qs);
    Box().SetSel(0, 0);
    find.repbox()->setEditText(u"bbb"_qs);
    find.ReplaceAll();
    EXPECT_EQ(Box().Text(), u"a a"_qs);

    find.findbox()->setEditText(QString());
    // An empty search text is answered with M11, a different message from the M10 of a failed
    // search.
    find.Replace();
    EXPECT_EQ(prompts.Calls().back().Text, QString::fromUtf8(Captions::M11.Default));
}

TEST_F(FindFixture, TheHistoryKeepsTwentyNewestFirstAndTheButtonsFollowTheBoxes) {
    FindFrm& find = Find();
    // Runs from 0 to 20, which is 21 texts, one more than the list keeps; t0 is the one that falls
    // out.
    for (int i = 0; i <= 20; ++i) {
        find.findbox()->setEditText(u"t"_qs + QString::number(i));
        FindFrm::AddtoCombo(find.findbox());
    }
    // Adds t20 a second time. A repeated text must not take another place: if it did, t1 would be
    // pushed out and the last entry would be t2, though the count would still be 20.
    FindFrm::AddtoCombo(find.findbox());
    ASSERT_EQ(find.findbox()->count(), 20);
    EXPECT_EQ(find.findbox()->itemText(0), u"t20"_qs);
    EXPECT_EQ(find.findbox()->itemText(19), u"t1"_qs) << "the 21st text drops the oldest";
    find.repbox()->setEditText(QString());
    // Find needs only the find text, while both replace buttons also need a replacement.
    EXPECT_TRUE(find.FindCmd()->isEnabled());
    EXPECT_FALSE(find.RepCmd()->isEnabled());
    EXPECT_FALSE(find.RepAllCmd()->isEnabled());
    find.repbox()->setEditText(u"x"_qs);
    EXPECT_TRUE(find.RepAllCmd()->isEnabled());
    find.findbox()->setEditText(QString());
    EXPECT_FALSE(find.FindCmd()->isEnabled());
    EXPECT_FALSE(find.RepCmd()->isEnabled());
}

TEST_F(SpeechFixture, OptionsOkWritesTheFolderWithItsSeparatorAndCancelKeepsOnlyTheSpeed) {
    App().ShowMeaning = 1;
    {
        settingFrm window(speech, main.get());
        // With a speech service the speech page is usable; the tests that pass a null service
        // cover the other side.
        EXPECT_TRUE(window.Picture1(1)->isEnabled());
        EXPECT_EQ(window.Combo1()->count(), 2);
        EXPECT_TRUE(window.BatchTransTxt()->isReadOnly());
        const QString folder = temp.file(u"out"_qs);
        // The answer has to be ready before the click, because the click itself asks for the
        // folder.
        prompts.AnswerPath(folder);
        window.GetFileDialogueCmd()->click();
        EXPECT_EQ(prompts.Calls().back().Title, u"Please select a folder."_qs);
        // The box shows the folder just as it was picked; the separator is added when OK stores
        // it.
        EXPECT_EQ(window.BatchTransTxt()->text(), folder);
        window.SettingChk(0)->setChecked(false);
        window.OkCmd()->click();
        EXPECT_EQ(App().BatchTransPath, folder + u"/"_qs);
        // OK writes the path in two places, the running program's state and the saved settings,
        // and they must agree.
        EXPECT_EQ(Setting("Path", "BatchTransPath"), folder + u"/"_qs);
        EXPECT_EQ(App().ShowMeaning, 0);
    }
    {
        settingFrm window(speech, main.get());
        window.UpDown2()->setValue(620);
        EXPECT_EQ(speech->SpeedValue, 620) << "the speed takes effect at once";
        window.SettingChk(0)->setChecked(true);
        window.LangOpt(1)->setChecked(!window.LangOpt(1)->isChecked());
        const qint16 fix = App().FixLanguage;
        window.CancelCmd()->click();
        EXPECT_EQ(App().ShowMeaning, 0);
        EXPECT_EQ(App().FixLanguage, fix);
        // Cancel drops the checkbox and language changes but does not set the speed back, since
        // the service took it the moment the value changed.
        EXPECT_EQ(speech->SpeedValue, 620);
    }
    {
        speech->RefuseSpeed = true;
        settingFrm window(speech, main.get());
        window.UpDown2()->setValue(700);
        // The window takes its starting speed from the service, which still has 620 from the block
        // before, and returns to it when 700 is refused.
        EXPECT_EQ(window.UpDown2()->value(), 620) << "a refused speed goes back";
    }
}

TEST_F(DocFixture, TheOptionsFolderButtonStoresThePickedFolderWithOneFinalSeparator) {
    const QString folder = temp.file(u"out"_qs);
    // The separator is added only where it is missing, so the root stays "/" and does not become
    // "//". A cancelled picker leaves the path as it was.
    const struct {
        const char* what;
        QString picked;  // empty: the picker is cancelled
        QString stored;
    } cases[] = {
        {"a folder", folder, folder + u"/"_qs},
        {"a folder with its separator", folder + u"/"_qs, folder + u"/"_qs},
        {"the root", u"/"_qs, u"/"_qs},
        {"cancelled", QString(), u"/before/"_qs},
    };
    for (const auto& k : cases) {
        // Set again for each case, because OK in the case before has overwritten it, and before
        // the window is built, so that the cancelled case has "/before/" to keep.
        App().BatchTransPath = u"/before/"_qs;
        settingFrm window(nullptr, main.get());
        if (k.picked.isEmpty())
            prompts.AnswerCancel();
        else
            prompts.AnswerPath(k.picked);
        window.GetFileDialogueCmd()->click();
        EXPECT_EQ(prompts.Calls().back().Title, u"Please select a folder."_qs) << k.what;
        window.OkCmd()->click();
        EXPECT_EQ(App().BatchTransPath, k.stored) << k.what;
        EXPECT_EQ(Setting("Path", "BatchTransPath"), k.stored) << k.what;
    }
}

TEST_F(DocFixture, OptionsWithoutSpeechDisableTheirSpeechPageWithTheReason) {
    struct Case {
        qint16 sound;
        const char* warning;
    };
    const Case cases[] = {
        {0, "This feature is currently disabled. No sound card was detected"},
        {-1, "This feature is currently disabled. Text-to-speech engine is not installed properly"},
    };
    for (const Case& c : cases) {
        // The flags are set before the window is built. Speech is off in both cases; the sound
        // flag alone decides which reason is shown.
        App().SoundPresent = c.sound;
        App().SpeechReady = 0;
        settingFrm window(nullptr, main.get());
        EXPECT_FALSE(window.Picture1(1)->isEnabled());
        // The window is never shown, so isVisible() would be false for each child; isHidden()
        // tells whether the label itself was hidden.
        EXPECT_FALSE(window.warningLbl()->isHidden());
        EXPECT_EQ(window.warningLbl()->text(), QString::fromLatin1(c.warning));
        EXPECT_TRUE(window.Picture1(0)->isEnabled());
    }
}

}  // namespace

namespace {

TEST(SpacingFrames, TheSpacingFallsPastMinusThreeThenOpensSlowlyToItsEnd) {
    const std::vector<int> name = editor::SpacingFrames(128, -2, false);
    ASSERT_EQ(name.size(), 135u);
    // The first frame is one below the start of 128. Frame 131 has 127 - 131 = -4, the lowest
    // value, and from there the spacing opens again.
    for (int i = 0; i < 132; ++i) ASSERT_EQ(name[static_cast<std::size_t>(i)], 127 - i) << i;
    // The end is -2, so -3 comes once and -2 twice: 132 + 3 = 135 frames. With an end of -1 the
    // same pattern goes on for two more frames, which gives 137.
    EXPECT_EQ(std::vector<int>(name.end() - 3, name.end()), (std::vector<int>{-3, -2, -2}));
    const std::vector<int> version = editor::SpacingFrames(128, -1, false);
    ASSERT_EQ(version.size(), 137u);
    EXPECT_EQ(std::vector<int>(version.end() - 5, version.end()), (std::vector<int>{-3, -2, -2, -1, -1}));
    // A looping list has no end of its own, so its length comes from the last argument.
    EXPECT_EQ(editor::SpacingFrames(128, -2, true, 500).size(), 500u) << "a looping animation stops at the cap";
}

TEST_F(DocFixture, TheAboutBoxStopsWhenClosedAndReplaysOnActivation) {
    frmAbout box(main.get());
    EXPECT_EQ(box.windowTitle(), u"About Vamber Al-Sorn Translator"_qs);
    box.show();
    box.Animate();
    ASSERT_TRUE(box.Animating());
    // Frames are asked for by hand, so the test does not depend on timing. Ten of them stay well
    // inside the first line.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(box.NextFrame());
    box.close();
    EXPECT_FALSE(box.Animating());
    EXPECT_FALSE(box.NextFrame());
    EXPECT_EQ(box.CurrentLine(), 0) << "the version line is never drawn";
    EXPECT_TRUE(box.imgIcon()->isHidden());

    box.show();
    box.Animate();
    int frames = 0;
    while (box.NextFrame()) ++frames;
    // The call that ends the loop returns false and is not counted, hence the one added. The sum
    // is the 135 frames of the name and the 137 of the version.
    EXPECT_EQ(frames + 1, 135 + 137);
    EXPECT_EQ(box.CurrentLine(), 2);
    EXPECT_FALSE(box.imgIcon()->isHidden());
    EXPECT_FALSE(box.Animating());
    box.Animate();
    EXPECT_TRUE(box.Animating()) << "a later activation plays it again";
    EXPECT_EQ(box.CurrentLine(), 0);
    EXPECT_TRUE(box.imgIcon()->isHidden());
    box.cmdOK()->click();
    EXPECT_FALSE(box.Animating());
}

TEST_F(DocFixture, TheSplashWalksItsFourTextsInOrderAndStartUpWaitsForTheLast) {
    // Has to come before the test makes its own splash window, which would be a top-level widget
    // as well.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<LogoFrm*>(w), nullptr) << "gone after start-up";
    LogoFrm logo(0);
    EXPECT_TRUE(logo.verLbl()->text().startsWith(u"Version "_qs));
    // The first text is there before any tick, so the list starts with it; the loop then adds a
    // text only when it changes.
    QStringList seen{logo.Status()};
    // Sixty ticks are more than the four texts need; the surplus must not bring a further text or
    // start the row again.
    for (int tick = 0; tick < 60; ++tick) {
        logo.Tick();
        if (logo.Status() != seen.last()) seen.append(logo.Status());
    }
    EXPECT_EQ(seen, (QStringList{u"Loading dictionary..."_qs, u"Loading bilingual dictionary..."_qs,
                                 u"Finalizing..."_qs, u"Starting up..."_qs}));
    // Once the last text is reached the tag is "OK" and the progress bar is hidden.
    EXPECT_EQ(logo.Tag(), u"OK"_qs);
    EXPECT_TRUE(logo.pb1()->isHidden());
}

}  // namespace

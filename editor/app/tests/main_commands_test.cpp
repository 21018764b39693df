// The main window's commands: shortcuts, what the menus enable as they open,
// the ribbons and font boxes, the translate button, Save As, the Window menu,
// Print Setup and the help pages.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "app/captions.h"
#include "doc_fixture.h"
#include "window_bounds.h"

using namespace doctests;

namespace {

// Records the URLs Qt's desktop services are asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    // Has to be a slot, because setUrlHandler finds it by its name "Open" through the meta-object.
    // The class therefore needs Q_OBJECT and the .moc include at the end.
    void Open(const QUrl& url) { Urls.append(url); }
};

struct CommandFixture : DocFixture {
    void ShowMain() {
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    // A name that matches no item fails the test and gives false, so a misspelt name can't pass
    // for a disabled item or crash the run.
    bool Enabled(const char* name) {
        QAction* a = main->MenuItem(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a && a->isEnabled();
    }
    // Only emits the signal a menu sends before it opens. The enabling rules run on it, and no
    // popup appears that would have to be closed.
    void OpenMenus() {
        for (int position : {0, 1, 2, 3}) emit main->Menu(position)->aboutToShow();
    }
    // Closed windows may be deleted only when the event loop gets to it, and no loop runs here, so
    // the pending deletions are carried out at once. Documents with unsaved text would bring up
    // their save question.
    void CloseAll() {
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(CommandFixture, EachShortcutTriggersItsOwnItemAndCtrlSIsSetting) {
    ShowMain();
    // Windows that would stay open modal are hooks here.
    int dictionary = 0, setting = 0;
    main->Commands().Dictionary = [&] { ++dictionary; };
    main->Commands().Setting = [&] { ++setting; };
    main->Commands().Alternatives = [] {};
    main->Commands().Spelling = [] {};
    const std::pair<QKeySequence, const char*> cases[] = {
        {QKeySequence(Qt::Key_F5), "mnuTrans0"},          {QKeySequence(Qt::Key_F6), "mnuTrans1"},
        {QKeySequence(Qt::CTRL | Qt::Key_B), "mnuTrans2"}, {QKeySequence(Qt::Key_F8), "mnuAltWords"},
        {QKeySequence(Qt::Key_F7), "mnuSpelling"},        {QKeySequence(Qt::CTRL | Qt::Key_D), "mnuDictionary"},
        {QKeySequence(Qt::Key_F9), "mnuParaAlign"},       {QKeySequence(Qt::Key_F3), "mnuFind1"},
        {QKeySequence(Qt::CTRL | Qt::Key_F), "mnuFind0"},  {QKeySequence(Qt::CTRL | Qt::Key_N), "mnuNew"},
        {QKeySequence(Qt::CTRL | Qt::Key_O), "mnuOpen"},   {QKeySequence(Qt::CTRL | Qt::Key_X), "mnuCCP0"},
        {QKeySequence(Qt::CTRL | Qt::Key_C), "mnuCCP1"},   {QKeySequence(Qt::CTRL | Qt::Key_V), "mnuCCP2"},
        {QKeySequence(Qt::CTRL | Qt::Key_A), "mnuSelAll"}, {QKeySequence(Qt::CTRL | Qt::Key_S), "mnuSetting"},
    };
    // A QSignalSpy can't be copied, so the vector holds pointers. The spies stand in the order of
    // the cases, which lets one index serve both.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& [key, name] : cases) {
        QAction* a = main->MenuItem(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        spies.push_back(std::make_unique<QSignalSpy>(a, &QAction::triggered));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // What every item's rule asks, in the document that is active now.
        TextBox* box = main->ActiveEditFrm()->Editor(main->ActiveEditFrm()->GetActiveEdit());
        // The shortcuts run one after another in the same window: Ctrl+X removes the selection and
        // Ctrl+N changes the active document. Text, selection and clipboard are therefore set up
        // anew before each key, so that the rules for cut, copy, paste and find all allow their
        // items.
        box->SetText(u"text"_qs);
        box->SetSel(0, 2);
        QApplication::clipboard()->setText(u"x"_qs);
        for (auto& spy : spies) spy->clear();
        const QKeyCombination key = cases[i].first[0];
        QTest::keyClick(main.get(), key.key(), key.keyboardModifiers());
        // Compares every spy with every key. This finds a key tied to the wrong item and also one
        // given to two items, since Qt triggers neither action when a shortcut is ambiguous.
        for (std::size_t j = 0; j < spies.size(); ++j)
            EXPECT_EQ(spies[j]->count(), i == j ? 1 : 0) << cases[i].second << " and " << cases[j].second;
    }
    EXPECT_EQ(dictionary, 1);
    EXPECT_EQ(setting, 1);
    EXPECT_TRUE(main->MenuItem(u"mnuSave0"_qs)->shortcut().isEmpty()) << "Save has no shortcut";
}

TEST_F(CommandFixture, MenusEnableTheirItemsByTheActiveDocumentAsTheyOpen) {
    EditFrm& doc = Doc();
    // Sound and speech are both marked as present, so that "mnuReadText" depends on the document
    // alone until SpeechReady is cleared further down.
    App().SoundPresent = -1;
    App().SpeechReady = -1;
    QApplication::clipboard()->clear();
    // The expected state of one item in three situations: no document open, a document at rest,
    // and a document being translated.
    struct Row {
        const char* item;
        bool none, idle, translating;
    };
    // Idle: the active box is empty, nothing selected, the clipboard empty.
    const Row rows[] = {
        {"mnuSave0", false, true, false},   {"mnuSave1", false, true, false},    {"mnuClose", false, true, true},
        {"mnuTrans0", false, true, false},  {"mnuTrans1", false, true, false},   {"mnuAltWords", false, true, false},
        {"mnuTrans2", true, true, true},    {"mnuSpelling", false, true, true},  {"mnuDictionary", false, true, true},
        {"mnuReadText", false, true, true}, {"mnuCCP0", false, false, false},    {"mnuCCP2", false, false, false},
        {"mnuFind0", false, false, false},  {"mnuFind1", false, false, false},   {"mnuSelAll", false, false, false},
    };
    OpenMenus();
    for (const Row& r : rows) EXPECT_EQ(Enabled(r.item), r.idle) << r.item << " idle";
    // Changes only the status field, so the rules see a running translation without one taking
    // place. Menus are opened again because the items are updated only then.
    EditFrmTestAccess::SetTransStatus(doc, 0);
    OpenMenus();
    for (const Row& r : rows) EXPECT_EQ(Enabled(r.item), r.translating) << r.item << " translating";
    EditFrmTestAccess::SetTransStatus(doc, -1);

    // The active box is the one GetActiveEdit names.
    doc.Editor(1)->SetText(u"text"_qs);
    doc.Editor(1)->setFocus();
    // The main window isn't shown in this test, so the focus set above may not reach the document.
    // The field is set directly.
    EditFrmTestAccess::SetActiveEdit(doc, 1);
    doc.Editor(1)->SetSel(0, 2);
    QApplication::clipboard()->setText(u"x"_qs);
    OpenMenus();
    for (const char* item : {"mnuCCP0", "mnuCCP1", "mnuCCP2", "mnuFind0", "mnuFind1", "mnuSelAll"})
        EXPECT_TRUE(Enabled(item)) << item;
    // The Arabic box keeps its text and selection, so Copy and Find going off shows that the rules
    // look at the active box only.
    EditFrmTestAccess::SetActiveEdit(doc, 0);
    OpenMenus();
    EXPECT_FALSE(Enabled("mnuCCP1")) << "the English box has no selection";
    EXPECT_FALSE(Enabled("mnuFind0")) << "and no text";

    App().SpeechReady = 0;
    OpenMenus();
    EXPECT_FALSE(Enabled("mnuReadText")) << "no voice";

    // Text in the Arabic box counts as a change. Without this, closing the document would ask
    // whether to save it.
    doc.SetDataChanged(1, false);
    CloseAll();
    ASSERT_EQ(main->ActiveEditFrm(), nullptr);
    OpenMenus();
    for (const Row& r : rows) {
        // The rows were written for an empty clipboard, but it holds "x" by now. Paste is
        // therefore checked separately, with a filled and then with an emptied clipboard.
        if (std::string_view(r.item) == "mnuCCP2") continue;
        EXPECT_EQ(Enabled(r.item), r.none) << r.item << " without a document";
    }
    EXPECT_TRUE(Enabled("mnuCCP2")) << "the clipboard holds text";
    QApplication::clipboard()->clear();
    OpenMenus();
    EXPECT_FALSE(Enabled("mnuCCP2"));
    // A command on the active document does nothing without one.
    const std::size_t asked = prompts.Calls().size();
    for (const char* item : {"mnuSave0", "mnuSave1", "mnuTrans0", "mnuTrans1", "mnuParaAlign", "mnuCCP0", "mnuSelAll"})
        main->MenuItem(QString::fromLatin1(item))->trigger();
    EXPECT_EQ(prompts.Calls().size(), asked);
    EXPECT_EQ(main->DocumentCount(), 0);
}

// A shortcut follows what its item's rule says at the key press, whatever the
// state its menu left at its last opening.
TEST_F(CommandFixture, AShortcutActsOnTheStateOfNowNotOnTheLastMenuOpening) {
    ShowMain();
    // Focus and shortcuts work only in the active window, so the test waits for activation before
    // it sends keys.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    EditFrm& doc = Doc();
    TextBox* box = doc.Editor(0);
    box->setFocus();
    EditFrmTestAccess::SetActiveEdit(doc, 0);
    // Before the first search there may be no Find window at all, so the pointer is tested before
    // its visibility.
    const auto findShown = [this] { return main->FindWindow() && main->FindWindow()->isVisible(); };
    // Ctrl+F and F3 both bring up the Find window here. For each key the menu is opened in one
    // state and the text then changed to the opposite, first from empty to filled and then from
    // filled to empty, so a shortcut relying on the item's old state fails one half.
    for (const QKeyCombination key : {QKeyCombination(Qt::CTRL, Qt::Key_F), QKeyCombination(Qt::Key_F3)}) {
        const std::string name = QKeySequence(key).toString().toStdString();
        if (main->FindWindow()) main->FindWindow()->hide();
        box->SetText(QString());
        emit main->Menu(1)->aboutToShow();  // over the empty box: Find and Find Next off
        ASSERT_FALSE(Enabled("mnuFind0"));
        box->activateWindow();
        QTest::keyClicks(box, u"cat"_qs);
        ASSERT_EQ(box->Text(), u"cat"_qs);
        QTest::keyClick(box, key.key(), key.keyboardModifiers());
        EXPECT_TRUE(findShown()) << name << " after text was typed";

        main->FindWindow()->hide();
        main->activateWindow();
        box->setFocus();
        emit main->Menu(1)->aboutToShow();  // over text: on
        box->SetText(QString());
        QTest::keyClick(box, key.key(), key.keyboardModifiers());
        EXPECT_FALSE(findShown()) << name << " on an emptied box does nothing, as its item is off";
    }

    // Translate after the menu was opened during a run that has ended since.
    QSignalSpy translate(main->MenuItem(u"mnuTrans0"_qs), &QAction::triggered);
    // The menu opened now leaves Translate switched off. The status goes back without another
    // opening, so F5 works only if the rule is asked again at the key press.
    EditFrmTestAccess::SetTransStatus(doc, 0);
    emit main->Menu(2)->aboutToShow();
    EditFrmTestAccess::SetTransStatus(doc, -1);
    main->activateWindow();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F5);
    EXPECT_EQ(translate.count(), 1);
}

TEST_F(CommandFixture, RecentFilesAreNumberedWithTheirSeparatorOnlyWhileOneIsListed) {
    const QList<QAction*> items = main->Menu(0)->actions();
    const auto recentSeparatorShown = [&] {
        // The separator is found by its place, directly before Exit, as it has no name to look it
        // up by here.
        const int last = static_cast<int>(items.indexOf(main->MenuItem(u"mnuExit"_qs)));
        return items[last - 1]->isSeparator() && items[last - 1]->isVisible();
    };
    emit main->Menu(0)->aboutToShow();
    EXPECT_FALSE(recentSeparatorShown());
    // The last file opened comes first in the list, so opening c, b and a gives a, b and c. Of the
    // four places checked below, the one without a file must stay hidden.
    for (const char* name : {"c.srn", "b.txt", "a.srn"}) main->OpenFile(WriteFile(QString::fromLatin1(name), "x"), false);
    emit main->Menu(0)->aboutToShow();
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        QAction* a = main->MenuItem(u"mnuRecentFiles"_qs + QString::number(i));
        if (a->isVisible()) shown.append(a->text());
    }
    EXPECT_EQ(shown, (QStringList{u"&1 a.srn"_qs, u"&2 b.txt"_qs, u"&3 c.srn"_qs}));
    EXPECT_TRUE(recentSeparatorShown());
    EXPECT_TRUE(Enabled("mnuClose"));
}

TEST_F(CommandFixture, ActivationShowsTheSettingsWithoutSendingThemBackAndTheRibbonsThenAct) {
    EditFrm& doc = Doc();
    // Values a ribbon cannot write back: any call from the activation would change them.
    EditSetting& s = EditFrmTestAccess::Setting(doc);
    // The option buttons write 0 or -1, so a 5 or a 3 still in place after the activation proves
    // that no button sent its state back.
    s.TransOp[1] = 5;
    s.TransOp[2] = 0;
    s.TransOp[3] = 3;
    s.WindowStyle = 7;
    s.FontName[0] = u"No Such Face"_qs;
    s.FontSize[0] = 12;
    s.FontBold[0] = -1;
    doc.Activated();
    // Any value other than 0 shows as pressed, so 5 and 3 do too.
    EXPECT_TRUE(main->TransOp(1)->isChecked());
    EXPECT_FALSE(main->TransOp(2)->isChecked());
    EXPECT_TRUE(main->TransOp(3)->isChecked());
    EXPECT_TRUE(main->CmdOptions()->isChecked());
    EXPECT_TRUE(main->B_I_Btn(0)->isChecked());
    EXPECT_FALSE(main->B_I_Btn(1)->isChecked());
    EXPECT_EQ(main->Fontcombo()->currentText(), QFontInfo(doc.Editor(0)->font()).family())
        << "a face the list lacks shows the face the box is drawn in";
    EXPECT_GE(main->Fontcombo()->currentIndex(), 0);
    EXPECT_EQ(main->FontSzCombo()->currentText(), u"12"_qs);
    EXPECT_TRUE(main->FontCombosReady());
    // The button carries the style a click will choose. The stored 7 shows as pressed with the tag
    // "0", and the click further down does set WindowStyle to 0.
    EXPECT_EQ(main->CmdOptions()->property("Tag").toString(), u"0"_qs);
    EXPECT_EQ(s.TransOp[1], 5);
    EXPECT_EQ(s.TransOp[3], 3);
    EXPECT_EQ(s.WindowStyle, 7);
    EXPECT_EQ(s.FontName[0], u"No Such Face"_qs);
    EXPECT_EQ(s.FontBold[0], -1);
    // The design faces, as a first start has them, name their installed substitutes.
    for (const auto& [design, drawn] : {std::pair{u"MS Sans Serif"_qs, u"DejaVu Sans"_qs},
                                        std::pair{u"Simplified Arabic"_qs, u"Amiri"_qs}}) {
        s.FontName[0] = design;
        doc.Activated();
        EXPECT_EQ(main->Fontcombo()->currentText(), drawn) << design.toStdString();
        EXPECT_EQ(s.FontName[0], design) << "the document keeps its own face";
    }

    // Only a click by the user writes to the document: option 2 goes from 0 to -1, and option 1
    // keeps its odd 5.
    main->TransOp(2)->click();
    EXPECT_EQ(s.TransOp[2], -1);
    EXPECT_EQ(s.TransOp[1], 5);
    doc.resize(400, 300);
    main->CmdOptions()->click();
    EXPECT_EQ(s.WindowStyle, 0);
    EXPECT_EQ(doc.Editor(1)->y(), 0) << "the boxes stand side by side";
    EXPECT_GT(doc.Editor(1)->x(), 0);
    ASSERT_GT(main->Fontcombo()->count(), 0);
    const QString face = main->Fontcombo()->itemText(0);
    // Emits the signal of a choice made by the user. Changing the box from code does not send
    // textActivated, so the document would hear nothing.
    emit main->Fontcombo()->textActivated(face);
    EXPECT_EQ(s.FontName[0], face);
    emit main->FontSzCombo()->textActivated(QString());
    EXPECT_EQ(s.FontSize[0], 12) << "an empty size does nothing";
    emit main->FontSzCombo()->textActivated(u"20"_qs);
    EXPECT_EQ(s.FontSize[0], 20);
    EXPECT_EQ(doc.Editor(0)->font().pointSize(), 20);

    // A size typed into the box and entered: taken when the document takes it,
    // else the box shows the size the text has.
    struct Typed {
        const char* text;
        int size;
    };
    // The order of the rows matters, as a refused entry expects the size of the last one accepted:
    // "-5" gives 400 because "400" came just before. The rows set the bounds, with 1 and 400 taken
    // and 0 and 401 refused.
    for (const Typed& t : {Typed{"30", 30}, Typed{"abc", 30}, Typed{"0", 30}, Typed{"40000", 30}, Typed{"401", 30},
                           Typed{"400", 400}, Typed{"-5", 400}, Typed{"1", 1}, Typed{"13", 13}}) {
        QLineEdit* edit = main->FontSzCombo()->lineEdit();
        // Typing replaces the selected text. Without this the digits would be added to the size
        // already shown.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(t.text));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(s.FontSize[0], t.size) << t.text;
        EXPECT_EQ(doc.Editor(0)->font().pointSize(), t.size) << t.text;
        EXPECT_EQ(main->FontSzCombo()->currentText(), QString::number(t.size)) << t.text;
    }
}

TEST_F(CommandFixture, TheTranslateButtonStopsARunAfterItsParagraphAndShowsTranslateAgain) {
    EditFrm& doc = Doc();
    const QString sentence = u"The boy reads the book."_qs;
    doc.Editor(0)->SetText(sentence + u"\r\n"_qs + sentence + u"\r\n"_qs + sentence);
    QToolButton* button = main->BarBtn(3);
    QString faceDuring, tipDuring;
    // Has to be queued before the button is pressed, because that click returns only when the run
    // is over. The call is delivered when the run handles events: it notes how the button looks at
    // that moment and presses it again, which asks for the stop.
    QMetaObject::invokeMethod(
        &doc,
        [&] {
            faceDuring = button->property("Face").toString();
            tipDuring = button->toolTip();
            button->click();
        },
        Qt::QueuedConnection);
    button->click();
    EXPECT_EQ(faceDuring, u"Stop"_qs);
    EXPECT_EQ(tipDuring, u"Stop"_qs);
    // The source has three paragraphs with the same sentence. One translated sentence shows that
    // the run finished the paragraph it was on and started no other.
    EXPECT_EQ(doc.Editor(1)->Text(), QString::fromUtf8("ولد يقرأ كتاب.")) << "one paragraph, then the stop";
    EXPECT_EQ(button->property("Face").toString(), u"Trans"_qs);
    EXPECT_EQ(button->toolTip(), u"Translate"_qs);
}

TEST_F(CommandFixture, SaveAsAlwaysAsksAndOnlyANewNameChangesTheFile) {
    EditFrm& doc = Doc();
    const QString first = WriteFile(u"first.txt"_qs, "old");
    doc.SetFileName(first);
    doc.Editor(0)->SetText(u"new text"_qs);
    QAction* saveAs = main->MenuItem(u"mnuSave1"_qs);
    // The first round cancels the dialog. File, name and changed flag must all be as before,
    // although the document already has a name that a plain save would use.
    prompts.AnswerCancel();
    saveAs->trigger();
    ASSERT_EQ(prompts.Calls().size(), 1u);
    EXPECT_EQ(prompts.Calls()[0].kind, support::PromptCall::Kind::SaveFile);
    EXPECT_EQ(prompts.Calls()[0].File.FileName, first) << "the dialog starts from the current name";
    EXPECT_EQ(ReadFile(first), QByteArray("old"));
    EXPECT_EQ(doc.FileName(0), first);
    EXPECT_TRUE(doc.DataChanged(0));

    const QString second = temp.file(u"second.txt"_qs);
    prompts.AnswerPath(second);
    saveAs->trigger();
    // Compares only the beginning, as the saved text is followed by a closing space.
    EXPECT_TRUE(ReadFile(second).startsWith("new text"));
    EXPECT_EQ(ReadFile(first), QByteArray("old"));
    EXPECT_EQ(doc.FileName(0), second);
    EXPECT_FALSE(doc.DataChanged(0));
}

TEST_F(CommandFixture, TheWindowMenuTilesWithoutOverlapAndLinesUpTheMinimisedOnes) {
    ShowMain();
    main->resize(900, 700);
    main->New();
    main->New();
    QMdiArea* area = main->MdiArea();
    const QRect room = area->viewport()->rect();
    const QList<QMdiSubWindow*> windows = area->subWindowList();
    ASSERT_EQ(windows.size(), 3);
    // Each window must fill the room in one direction, and their sizes in the other must add up to
    // the whole. Together with the check that no two overlap, this means the three windows tile
    // the room without gaps.
    for (const bool stacked : {true, false}) {
        main->MenuItem(stacked ? u"mnuWinOp0"_qs : u"mnuWinOp1"_qs)->trigger();
        int covered = 0;
        for (int i = 0; i < 3; ++i) {
            const QRect g = windows[i]->geometry();
            EXPECT_EQ(stacked ? g.width() : g.height(), stacked ? room.width() : room.height());
            covered += stacked ? g.height() : g.width();
            for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(g.intersects(windows[j]->geometry())) << i << " " << j;
        }
        EXPECT_EQ(covered, stacked ? room.height() : room.width()) << (stacked ? "stacked" : "side by side");
    }
    windows[0]->showMinimized();
    windows[2]->showMinimized();
    // The minimised windows are first moved to scattered places, so that the row along the bottom
    // can only come from the command.
    windows[0]->move(200, 30);
    windows[2]->move(10, 100);
    main->MenuItem(u"mnuWinOp3"_qs)->trigger();
    const QRect a = windows[0]->geometry(), c = windows[2]->geometry();
    EXPECT_EQ(a.bottom(), room.bottom());
    EXPECT_EQ(c.bottom(), room.bottom());
    EXPECT_EQ(a.left(), 0);
    // QRect::right is the last column inside the rectangle, so the next window begins one further
    // on when the two touch.
    EXPECT_EQ(c.left(), a.right() + 1) << "in a row";
}

TEST_F(CommandFixture, PrintSetupAsksThePrinterDialogWithItsFlags) {
    prompts.Answer(support::PromptAnswer{});
    main->MenuItem(u"mnuPrintSetup"_qs)->trigger();
    ASSERT_EQ(prompts.Calls().size(), 1u);
    EXPECT_EQ(prompts.Calls()[0].kind, support::PromptCall::Kind::Print);
    EXPECT_EQ(prompts.Calls()[0].Style, 2116u) << "no selection, printer setup, help; printing to a file offered";
    // The print items set the print dialog's mode before their hooks run.
    QList<qint16> modes;
    // The hooks stand in for the dialogs and note the mode at the moment they are called, so a
    // mode set too late would show up as a wrong value in the list.
    main->Commands().Print = [&] { modes.append(App().PrintMode); };
    main->Commands().PageSetup = [&] { modes.append(App().PrintMode); };
    main->Commands().PrintColumns = [&] { modes.append(App().PrintMode); };
    for (const char* item : {"mnuPrint", "mnuPageSetup", "mnuPrintCol"}) main->MenuItem(QString::fromLatin1(item))->trigger();
    EXPECT_EQ(modes, (QList<qint16>{0, 1, 2}));
}

TEST_F(CommandFixture, ContentOpensTheHelpPageOfTheInterfaceLanguage) {
    UrlRecorder recorder;
    // Takes over "file" links, so the pages are noted and not opened. The handler has to be
    // removed before the recorder goes out of scope.
    QDesktopServices::setUrlHandler(u"file"_qs, &recorder, "Open");
    // The program folder: the one the captions file is read from.
    const QString folder = QFileInfo(CaptionsFile()).absolutePath() + u"/Help/"_qs;
    QAction* content = main->MenuItem(u"mnuContent"_qs);
    content->trigger();
    main->LanguageAction(1)->trigger();
    content->trigger();
    QDesktopServices::unsetUrlHandler(u"file"_qs);
    ASSERT_EQ(recorder.Urls.size(), 2);
    EXPECT_EQ(recorder.Urls[0].toLocalFile(), folder + u"Vamber Sorn E.HTML"_qs);
    EXPECT_EQ(recorder.Urls[1].toLocalFile(), folder + u"Vamber Sorn A.HTML"_qs);
    for (const QUrl& url : recorder.Urls) EXPECT_TRUE(QFileInfo::exists(url.toLocalFile())) << url.toString().toStdString();
    EXPECT_TRUE(prompts.Calls().empty());

    // Without a program that opens it (the offscreen platform has none), the page is not passed over in silence.
    content->trigger();
    // With the handler removed, the same command really tries to open the page and fails, which
    // must bring one message naming the page.
    ASSERT_EQ(prompts.Calls().size(), 1u);
    EXPECT_EQ(prompts.Calls()[0].Text, GetCaption(Captions::M32) + u"\r\n"_qs + folder + u"Vamber Sorn A.HTML"_qs);
    main->LanguageAction(0)->trigger();
}

TEST_F(CommandFixture, EveryMenuItemHasItsHelpTextAndAStatusBarClickClearsIt) {
    const QString file = CaptionsFile();
    for (QAction* a : main->findChildren<QAction*>()) {
        // Each item carries the number of its help text as its data. Actions without one, such as
        // those Qt adds itself, give 0 and are skipped.
        const int id = a->data().toInt();
        if (id <= 0) continue;
        EXPECT_LE(id, 60);
        for (const char* language : {"E", "A"}) {
            // Each number has one text for each language, under keys such as "G5E" and "G5A". The
            // default is empty, so a missing key fails just like an empty text.
            QString value;
            support::GetProfileText(u"SBAR"_qs, u"G"_qs + QString::number(id) + QLatin1String(language), QString(),
                                    value, 1024, file);
            EXPECT_FALSE(value.isEmpty()) << a->objectName().toStdString() << " " << language;
        }
    }
    for (int position = 0; position < 6; ++position) {
        // Sends the signal the menu bar gives when the pointer passes over a title, so no real
        // mouse movement is needed.
        emit main->menuBar()->hovered(main->Menu(position)->menuAction());
        EXPECT_FALSE(main->Panel(1)->text().isEmpty()) << "menu " << position;
    }
    ShowMain();
    QStatusBar* bar = main->statusBar();
    emit main->menuBar()->hovered(main->Menu(0)->menuAction());
    QTest::mouseClick(main->Panel(4), Qt::LeftButton);
    EXPECT_FALSE(main->Panel(1)->text().isEmpty()) << "a panel is not the empty area";
    // Walks along the middle of the bar to the first point that no child widget covers. Only a
    // click there may clear the text, and the check after the loop fails if the panels leave no
    // such point.
    int x = 0;
    while (x < bar->width() && bar->childAt(x, bar->height() / 2)) ++x;
    ASSERT_LT(x, bar->width());
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
    EXPECT_TRUE(main->Panel(1)->text().isEmpty());
}

// New documents lie wholly on the workspace in both interfaces, and Cascade
// gives each its design size, both boxes on the workspace.
TEST_F(CommandFixture, NewDocumentsAndCascadeStayOnTheWorkspaceInBothInterfaces) {
    ShowMain();
    // The helper gives a list of complaints, which must be empty. Comparing it as joined text puts
    // the complaints themselves into the failure message.
    EXPECT_EQ(windowbounds::OffWorkspace(*main->MdiArea()).join(u"; "_qs).toStdString(), "") << "the document of the start";
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Arabic");
        // Starts each language with an empty workspace, so the count of new documents and their
        // places do not depend on the round before.
        CloseAll();
        main->LanguageAction(language)->trigger();
        for (int n = 1; n <= 3; ++n) {
            main->New();
            // Lets pending layout and resize events run first, so the windows are measured where
            // they finally lie.
            QApplication::processEvents();
            EXPECT_EQ(windowbounds::OffWorkspace(*main->MdiArea()).join(u"; "_qs).toStdString(), "") << n << " new";
        }
        main->MenuItem(u"mnuWinOp2"_qs)->trigger();
        EXPECT_EQ(windowbounds::OffWorkspace(*main->MdiArea()).join(u"; "_qs).toStdString(), "") << "cascaded";
    }
    main->LanguageAction(0)->trigger();
}

// Records which document is in front of the others when a question comes.
struct FrontAtQuestions : support::ScriptedPromptService {
    // Must be set before the first question, as MsgBox uses it without a check.
    QMdiArea* area = nullptr;
    QList<QWidget*> fronts;
    MsgBoxResult MsgBox(QWidget* parent, const QString& text, std::uint32_t style, const QString& title) override {
        const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
        QMdiSubWindow* active = area->activeSubWindow();
        // Stacking order runs from the bottom up, so the last window is the topmost. The document
        // is noted only if its window is both active and topmost; otherwise a null goes into the
        // list and fails the comparison at the end.
        fronts.append(active && !stack.isEmpty() && stack.last() == active ? active->widget() : nullptr);
        // The base class still logs the question and gives the queued answer, so the test can
        // script this service like the fixture's own.
        return ScriptedPromptService::MsgBox(parent, text, style, title);
    }
};

// An untitled document's save question names no file: at exit it comes with
// its own window in front, not the one the user last looked at.
TEST_F(CommandFixture, AtExitEachSaveQuestionComesWithItsDocumentInFront) {
    ShowMain();
    EditFrm& first = Doc();
    first.Editor(0)->SetText(u"unsaved English"_qs);
    main->New();
    EditFrm& second = Doc();
    second.Editor(1)->SetText(u"unsaved Arabic"_qs);
    // The third document stays empty and is in front when the program closes. It has nothing to
    // save, so two answers are enough, and both questions have to bring another window forward.
    main->New();
    ASSERT_NE(&Doc(), &second);
    FrontAtQuestions questions;
    questions.area = main->MdiArea();
    questions.AnswerMsgBox(MsgBoxResult::No);
    questions.AnswerMsgBox(MsgBoxResult::No);
    support::InstallPrompts(&questions);
    EXPECT_TRUE(main->close());
    // The recording service is local to this test, so the fixture's own prompts are put back
    // before it is destroyed.
    support::InstallPrompts(&prompts);
    ASSERT_EQ(questions.Calls().size(), 2u);
    // Neither document has a name, so the text ends after the space where the name would stand.
    // That leaves the window in front as the only sign of which document is meant.
    EXPECT_EQ(questions.Calls()[0].Text, GetCaption(Captions::M5) + u' ');
    EXPECT_EQ(questions.Calls()[1].Text, GetCaption(Captions::M6) + u' ');
    EXPECT_EQ(questions.fronts, (QList<QWidget*>{&first, &second}));
}

}  // namespace

#include "main_commands_test.moc"

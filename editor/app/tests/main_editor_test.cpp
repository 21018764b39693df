// The main window on the real engine and a compiled test dictionary.
#include "app/main_editor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include "app/app_setting.h"
#include "app/dict_frm.h"
#include "app/edit_frm.h"
#include "app/text_box.h"
#include "app/update_client.h"
#include "core/document_file.h"
#include "core/engine_adapter.h"
#include "core/locales.h"
#include "core/testing/engine_double.h"
#include "platform/folders.h"
#include "support/live_update_file.h"
#include "support/profiletext.h"
#include "support/scriptedprompt.h"
#include "../../support/tests/tempenv.h"
#include "window_bounds.h"

using namespace editor;
using support::MsgBoxResult;

namespace {

// Drives the editor's main window through start-up, opening, dropping, language switching and
// closing, against the real engine and, for one failure case, an engine double. A typical test
// writes an ini file into a temporary configuration folder, builds a window on the fixture's
// engine, calls Start and then checks documents, settings and the prompts that were raised.
// Prompts go to a scripted service that records them, so no dialog waits for a user. Settings,
// message style and locales are process-wide, so the fixture resets them before a test and a
// window must be built after that.
const QString kFixture = QStringLiteral(EDITOR_FIXTURES_DIR "/editor");

// Holds what a test shares with its window. The window is a local of the test body, so it is gone
// before TearDown runs and before the prompts, the engine and the temporary folders are destroyed.
struct MainFixture : ::testing::Test {
    TempEnvFolder config{"VAMBER_CONFIG_DIR"};
    TempEnvFolder data{"XDG_DATA_HOME"};
    TempEnvFolder temp{"TMPDIR"};
    support::ScriptedPromptService prompts;
    EngineAdapter engine;

    void SetUp() override {
        // These three are globals that outlive a test. Without the reset, a language, message
        // style or option left by one test would carry over into the next one in the same process.
        App() = AppSetting();
        MsgBoxStyleBase = 0;
        Locales() = InstalledLocales();
        support::InstallPrompts(&prompts);
        // Recording has to be on before a window starts, because the closing test reads the order
        // of the shutdown calls from this log.
        engine.LogCalls(true);
    }
    // The service is a member of the fixture, which is destroyed after TearDown, so the installed
    // pointer has to be cleared here or it would dangle.
    void TearDown() override { support::InstallPrompts(nullptr); }

    QString SettingsPath() const { return config.file(u"sorn2000.ini"_qs); }
    // Writes the ini in code page 1256. The extra text follows the [Dictionaries] keys, so it can
    // open its own sections but has to bring its own line ends. A failed ASSERT here leaves just
    // this helper; the calling test goes on.
    void WriteSettings(const QString& extra = QString(), const QString& fullName = kFixture + u"/sorn.dic"_qs) {
        std::string bytes;
        ASSERT_TRUE(support::ToCp1256(u"[Dictionaries]\r\nFull Path="_qs + kFixture + u"\r\nFull Name="_qs + fullName +
                                          u"\r\n"_qs + extra,
                                      bytes));
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // Reads the ini from disk, not the settings in memory. The default "(missing)" keeps an absent
    // key apart from a key with an empty value.
    QString Setting(const char* section, const char* key) const {
        QString value = u"(missing)"_qs;
        support::GetProfileText(QString::fromLatin1(section), QString::fromLatin1(key), u"(missing)"_qs, value, 1024,
                                SettingsPath());
        return value;
    }
    // Texts of the message boxes in the order shown, since the start of the test. File dialogs are
    // recorded in the same list and are left out here, so indexes into this result can differ from
    // indexes into Calls().
    QStringList Messages() const {
        QStringList texts;
        for (const support::PromptCall& c : prompts.Calls())
            if (c.kind == support::PromptCall::Kind::MsgBox) texts.append(c.Text);
        return texts;
    }
    QString Write(const QString& name, const QByteArray& bytes) const { return temp.write(name, bytes); }
    // The caller keeps ownership of the mime data, which the tests hold on the stack or in a
    // unique_ptr.
    static void Drop(MainEditor& w, QMimeData* mime) { w.Dropped(mime); }
};

const QString kM7 = u"Could not initialise dictionary"_qs;

TEST_F(MainFixture, AnEmptyOrWrongDictionaryShowsM7OnceAndEnds) {
    // An empty Full Name beside a filled Full Path is an error, unlike having no settings at all,
    // which makes the user's own folder in the first-start test.
    for (const QString& fullName : {QString(), kFixture + u"/missing/sorn.dic"_qs}) {
        WriteSettings(QString(), fullName);
        MainEditor w(engine);
        // The prompt log is not cleared between the two rounds, so the count taken here separates
        // this round's messages from the earlier one.
        const qsizetype before = Messages().size();
        EXPECT_FALSE(w.Start({}));
        EXPECT_EQ(Messages().mid(before), QStringList{kM7}) << fullName.toStdString();
        EXPECT_EQ(prompts.Calls().back().Style, 4112u);
        EXPECT_EQ(w.DocumentCount(), 0);
    }
}

TEST_F(MainFixture, AMissingEngineOrAFailingInitEnds) {
    WriteSettings();
    // An adapter on a library that does not exist: the load fails, and the single message has to
    // name the library.
    EngineAdapter missing("libNoSuchEngine.so");
    {
        MainEditor w(missing);
        EXPECT_FALSE(w.Start({}));
    }
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(u"libNoSuchEngine.so"_qs));
    EXPECT_EQ(prompts.Calls()[0].Style, 4112u);
    EXPECT_EQ(prompts.Calls()[0].Title, u"Vamber Al-Sorn Translator"_qs);

    EngineDouble failing;
    // Here the engine is present but its initialisation reports an error. That gives two more
    // boxes, the general text and then the Live Update advice, so the total goes from 1 to 3 and
    // the new ones sit at indexes 1 and 2.
    failing.FailInit(TD_ERR_MEMORY);
    MainEditor w(failing);
    EXPECT_FALSE(w.Start({}));
    ASSERT_EQ(Messages().size(), 3);
    EXPECT_EQ(Messages()[1], kM7);
    EXPECT_TRUE(Messages()[2].startsWith(u"Try to use the Live Update program"_qs));
}

TEST_F(MainFixture, AFirstStartMakesTheUsersDictionaryFolder) {
    MainEditor w(engine);
    // No settings file was written, so Start itself has to choose the folder under XDG_DATA_HOME,
    // fill it with links and store both names. The settings are read back while the window is
    // still open.
    ASSERT_TRUE(w.Start({}));
    const QString folder = data.file(u"vamber/dictionary"_qs);
    EXPECT_EQ(Setting("Dictionaries", "Full Path"), folder);
    EXPECT_EQ(Setting("Dictionaries", "Full Name"), folder + u"/vynData.img"_qs);
    EXPECT_TRUE(QFileInfo(folder + u"/vynData.img"_qs).isSymLink());
    EXPECT_TRUE(QFileInfo(folder + u"/01.wsd"_qs).isSymLink()) << "the dictionary window lists the word lists there";
    ASSERT_EQ(w.Documents().size(), 1);
    EXPECT_EQ(w.Documents()[0]->windowTitle(), u"Untitled1"_qs);
    EXPECT_TRUE(Messages().isEmpty());
    // The update program keeps the word-list library current with the rest.
    const QString product = support::ProductNameOf(RunningProgramPath());  // this test's program
    EXPECT_EQ(QFileInfo(support::ReadLiveUpdateValue(product, u"File1"_qs)).fileName(), u"libvynLookUp.so"_qs);
    // The canonical path is compared, so a library reached through a link is listed by the file it
    // finally leads to.
    EXPECT_EQ(support::ReadLiveUpdateValue(product, u"File2"_qs), QFileInfo(engine.LibraryFile()).canonicalFilePath());
}

TEST_F(MainFixture, CtrlDOpensTheDictionaryWindowOnTheBundledWordLists) {
    MainEditor w(engine);
    ASSERT_TRUE(w.Start({}));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    bool modal = false;
    QStringList names;
    QStringList animals;
    // Queued before the key press because the dictionary window is modal: keyClick does not return
    // until that window closes. The timer fires inside its event loop, does the work there and
    // ends it with the last click. The locals captured by reference stay alive, since the test is
    // still waiting in keyClick.
    QTimer::singleShot(0, &w, [&] {
        auto* window = qobject_cast<Dict_Frm*>(QApplication::activeModalWidget());
        // With no dictionary window the flag stays false, and the test fails at the check on modal
        // below.
        if (!window) return;
        modal = window->isModal();
        for (int i = 0; i < window->list1()->topLevelItemCount(); ++i) names.append(window->list1()->topLevelItem(i)->text(0));
        // Row 0 is the bilingual dictionary, so row 1 is Animals, matching the order expected
        // below. The list has to be selected before the letter button is clicked.
        window->list1()->setCurrentItem(window->list1()->topLevelItem(1));
        QTest::mouseClick(window->letBut('A'), Qt::LeftButton);
        for (int i = 0; i < window->LookUpTree()->topLevelItemCount(); ++i)
            animals.append(window->LookUpTree()->topLevelItem(i)->text(0));
        QTest::mouseClick(window->SSCommand1(), Qt::LeftButton);
    });
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(modal);
    EXPECT_EQ(names, (QStringList{u"Bi-lingual Dictionary"_qs, u"Animals"_qs, u"Plants"_qs, u"Food and drink"_qs,
                                  u"The human body"_qs, u"Places"_qs, u"People and occupations"_qs, u"Substances"_qs,
                                  u"Time"_qs, u"Feelings"_qs}));
    // Must stop the test on an empty list, since first() needs at least one element.
    ASSERT_FALSE(animals.isEmpty());
    EXPECT_EQ(animals.first(), u"aardvark"_qs);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainFixture, ASettingThatCannotBeUsedIsShownOnceAndStartUpGoesOn) {
    // A value that is not a number. The message quotes the offending entry, the option ends up as
    // 1, and start-up still produces its document.
    WriteSettings(u"[Options]\r\nShow Alt=abc\r\n"_qs);
    MainEditor w(engine);
    ASSERT_TRUE(w.Start({}));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(u"Show Alt=abc"_qs));
    EXPECT_EQ(App().ShowAlt, 1);
    EXPECT_EQ(w.Documents().size(), 1);
}

TEST_F(MainFixture, ACommandLineDocumentOpensWithoutItsSignatureAndOnlyOnce) {
    WriteSettings();
    const QByteArray header = QByteArray::fromStdString(DocumentSignature()) + "\r\n";
    // The trailing space is deliberate input: the loaded text is "abc", a line break and "def", so
    // both the signature line and the space at the end are dropped.
    const QString path = Write(u"doc.srn"_qs, header + "abc\r\ndef ");
    QFile::link(path, temp.file(u"link.srn"_qs));
    MainEditor w(engine);
    ASSERT_TRUE(w.Start({path}));
    ASSERT_EQ(w.Documents().size(), 1);
    EditFrm* doc = w.Documents()[0];
    EXPECT_EQ(doc->Editor(0)->Text(), u"abc\r\ndef"_qs);
    EXPECT_FALSE(doc->DataChanged(0));
    EXPECT_FALSE(doc->DataChanged(1));
    EXPECT_EQ(doc->FileName(0), path);
    EXPECT_EQ(doc->windowTitle(), path);
    EXPECT_EQ(w.Recent().Paths().first(), path);
    // The link has another path but leads to the same file. The count stays at 1, so comparing
    // path strings alone would not be enough to find the open document.
    w.OpenFile(temp.file(u"link.srn"_qs), false);
    EXPECT_EQ(w.DocumentCount(), 1);

    w.OpenFile(Write(u"plain.srn"_qs, "no signature "), false);
    EXPECT_EQ(w.ActiveEditFrm()->Editor(0)->Text(), u"no signature"_qs);
    // A bare line feed is turned into CR LF on loading, so text from either kind of file has the
    // same line ends in the editor.
    w.OpenFile(Write(u"unix.txt"_qs, "one\ntwo"), false);
    EXPECT_EQ(w.ActiveEditFrm()->Editor(0)->Text(), u"one\r\ntwo"_qs);
}

TEST_F(MainFixture, LongFilesAskM9AndAPartialReadKeepsNoFileName) {
    WriteSettings();
    MainEditor w(engine);
    ASSERT_TRUE(w.Start({}));
    // Exactly 40000 characters is still accepted without a question; the next file, one longer, is
    // the first to ask.
    w.OpenFile(Write(u"full.txt"_qs, QByteArray(40000, 'a')), false);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(w.ActiveEditFrm()->Editor(0)->Length(), 40000);

    // Answers are scripted before the call that asks. After No nothing opens, so the count stays
    // at 2: the start document and full.txt.
    prompts.AnswerMsgBox(MsgBoxResult::No);
    w.OpenFile(Write(u"long.txt"_qs, QByteArray(40001, 'b')), false);
    EXPECT_EQ(Messages(), QStringList{u"File is too long. Do you want to read only part of the file"_qs});
    EXPECT_EQ(w.DocumentCount(), 2);

    prompts.AnswerMsgBox(MsgBoxResult::Yes);
    w.OpenFile(Write(u"long2.txt"_qs, QByteArray(40002, 'c')), false);
    EXPECT_EQ(w.DocumentCount(), 3);
    EXPECT_EQ(w.ActiveEditFrm()->Editor(0)->Length(), 40000);
    // The editor holds 40000 of 40002 characters. With no file name the shortened text is not tied
    // to the longer file on disk.
    EXPECT_EQ(w.ActiveEditFrm()->FileName(0), QString());

    // The dialog is cancelled because just the request matters here: its flags and filter are read
    // from the last recorded call.
    prompts.AnswerCancel();
    w.Open();
    const support::PromptCall& open = prompts.Calls().back();
    EXPECT_EQ(open.kind, support::PromptCall::Kind::OpenFile);
    EXPECT_EQ(open.File.Flags, 4096u);
    EXPECT_EQ(open.File.Filter, u"Al-Sorn Files (*.Srn)|*.Srn|Text Files (*.txt)|*.txt|All Files (*.*)|*.*"_qs);
}

TEST_F(MainFixture, AnEleventhDocumentIsRefusedUntilOneCloses) {
    WriteSettings();
    MainEditor w(engine);
    ASSERT_TRUE(w.Start({}));
    // Starts at 1 because Start has already made a document; nine more reach the limit of 10.
    for (int i = 1; i < MainEditor::kMaxDocuments; ++i) w.New();
    EXPECT_EQ(w.DocumentCount(), 10);
    w.New();
    EXPECT_EQ(w.DocumentCount(), 10);
    EXPECT_EQ(Messages(), QStringList{u"No more than 10 documents can be open at a time"_qs});
    // Deleting the document directly must free its place at once, with no event loop run in
    // between.
    delete w.Documents().first();
    EXPECT_EQ(w.DocumentCount(), 9);
    w.New();
    EXPECT_EQ(w.DocumentCount(), 10);
    // Ten documents were made before this one. The title shows that the refused attempt used up no
    // number and that the number of the closed document is not given out again.
    EXPECT_EQ(w.Documents().last()->windowTitle(), u"Untitled11"_qs);
}

TEST_F(MainFixture, DropsOpenFilesAndTextButNotWordProcessorFiles) {
    WriteSettings();
    MainEditor w(engine);
    ASSERT_TRUE(w.Start({}));
    auto files = [](const QString& path) {
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(path)});
        return mime;
    };
    std::unique_ptr<QMimeData> doc(files(Write(u"report.doc"_qs, "x")));
    Drop(w, doc.get());
    EXPECT_EQ(w.DocumentCount(), 1);
    // The dots are in the folder name and the file has no extension. An extension searched for in
    // the whole path would wrongly find one here.
    std::unique_ptr<QMimeData> plain(files(Write(u"dir.with.dot/noext"_qs, "hello ")));
    Drop(w, plain.get());
    EXPECT_EQ(w.DocumentCount(), 2);
    EXPECT_EQ(w.ActiveEditFrm()->Editor(0)->Text(), u"hello"_qs);
    QMimeData text;
    text.setText(u"dropped text"_qs);
    Drop(w, &text);
    EXPECT_EQ(w.DocumentCount(), 3);
    EXPECT_EQ(w.ActiveEditFrm()->Editor(0)->Text(), u"dropped text"_qs);
}

TEST_F(MainFixture, MenuHelpFollowsTheInterfaceFont) {
    WriteSettings(u"[Options]\r\nFix Language=0\r\n"_qs);
    MainEditor w(engine);
    ASSERT_TRUE(w.Start({}));
    QAction* open = w.FileMenu()->actions()[1];
    emit w.FileMenu()->hovered(open);
    EXPECT_EQ(w.Panel(1)->text(), u"Opens a document file"_qs);
    const int size = w.Panel(1)->font().pointSize();
    w.LanguageAction(1)->trigger();
    // Hovered twice on purpose: the Arabic help text is 2 points larger than the English one, and
    // the increase must not add up. From a size of 9 the result is 11, not 13.
    emit w.FileMenu()->hovered(open);
    emit w.FileMenu()->hovered(open);
    EXPECT_EQ(w.Panel(1)->font().pointSize(), size + 2);
    EXPECT_EQ(w.Panel(1)->text(), QString::fromUtf8("يفتح ملف مستند"));
    w.LanguageAction(0)->trigger();
    emit w.FileMenu()->hovered(open);
    emit w.FileMenu()->hovered(open);
    EXPECT_EQ(w.Panel(1)->font().pointSize(), size);
}

TEST_F(MainFixture, ClosingWaitsForTheBatchThenSavesTheSettings) {
    WriteSettings(u"[Options]\r\nSave Language=0\r\n[Print]\r\nLeft M=.5\r\n"_qs);
    {
        MainEditor w(engine);
        ASSERT_TRUE(w.Start({}));
        w.New();
        // A nonzero value stands for a running batch. close() is then refused with a message, and
        // both documents stay open.
        App().BatchRunning = -1;
        EXPECT_FALSE(w.close());
        EXPECT_EQ(Messages(), QStringList{u"Cannot quit at this time. Please cancel all running translation tasks first"_qs});
        EXPECT_EQ(w.DocumentCount(), 2);
        App().BatchRunning = 0;
        App().Spell = u"mine"_qs;
        w.LanguageAction(1)->trigger();
        EXPECT_TRUE(w.close());
    }
    EXPECT_EQ(Setting("Options", "Language"), u"1"_qs);
    EXPECT_EQ(Setting("Options", "Save Language"), u"0"_qs);
    EXPECT_EQ(Setting("Options", "Fix Language"), u"1"_qs);
    // Compared as a number, because .5 may be written back in another form.
    EXPECT_EQ(Setting("Print", "Left M").toDouble(), 0.5);
    // This key was not in the file at the start, so saving has to write settings that were absent
    // as well.
    EXPECT_NE(Setting("Print", "Bottom M"), u"(missing)"_qs);
    EXPECT_EQ(Setting("Dictionaries", "Spell"), u"mine"_qs);
    std::vector<std::string> order;
    for (const EngineCall& c : engine.Calls())
        if (c.Export.starts_with("TD_DeInit")) order.push_back(c.Export);
    // Two documents were open. Both user de-initialisations have to come before the single one
    // that shuts down the engine.
    EXPECT_EQ(order, (std::vector<std::string>{"TD_DeInitUser", "TD_DeInitUser", "TD_DeInit"}));
}

TEST_F(MainFixture, AnArabicStartIsRightToLeftWithTheArabicTitle) {
    WriteSettings(u"[Options]\r\nSave Language=0\r\nLanguage=1\r\n"_qs);
    MainEditor w(engine);
    ASSERT_TRUE(w.Start({}));
    EXPECT_EQ(w.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(w.windowTitle(), ArabicTitle());
    // SetUp set this to 0, so the value comes from the Arabic start.
    EXPECT_EQ(MsgBoxStyleBase, 0x181000u);
    EXPECT_TRUE(w.LanguageAction(1)->isChecked());
    // The window has to be shown and exposed first, so that the positions checked below are those
    // of a laid-out window.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(windowbounds::OffWorkspace(*w.MdiArea()).join(u"; "_qs).toStdString(), "") << "the document of the start";
}

// The items of a document window's system menu, without its separators.
QStringList SystemMenuTexts(const EditFrm* doc) {
    QStringList texts;
    // Relies on the subwindow being the direct parent of the document. With another widget between
    // them the cast gives null, and the next call would crash.
    for (const QAction* a : qobject_cast<QMdiSubWindow*>(doc->parentWidget())->systemMenu()->actions())
        if (!a->isSeparator()) texts.append(a->text());
    return texts;
}

TEST_F(MainFixture, DocumentSystemMenusSpeakTheInterfaceLanguage) {
    // Compared as whole lists, so the order of the items and the position of the & mnemonics count
    // too.
    const QStringList english{u"&Restore"_qs, u"&Move"_qs, u"&Size"_qs, u"Mi&nimize"_qs, u"Ma&ximize"_qs, u"&Close"_qs};
    const QStringList arabic{QString::fromUtf8("&إسترجاع"),     QString::fromUtf8("&نقل"),
                             QString::fromUtf8("&حجم"),         QString::fromUtf8("الحد الأ&دنى"),
                             QString::fromUtf8("الحد الأ&قصى"), QString::fromUtf8("إ&غلاق")};
    WriteSettings(u"[Options]\r\nSave Language=0\r\nLanguage=1\r\n"_qs);
    MainEditor w(engine);
    ASSERT_TRUE(w.Start({}));
    ASSERT_EQ(w.Documents().size(), 1);
    EXPECT_EQ(SystemMenuTexts(w.Documents()[0]), arabic) << "an Arabic start";
    w.LanguageAction(0)->trigger();
    EXPECT_EQ(SystemMenuTexts(w.Documents()[0]), english) << "switched to English";
    w.New();
    // Two documents are open now, one of them not active, so the switch has to reach more than the
    // active window's menu.
    w.LanguageAction(1)->trigger();
    for (const EditFrm* doc : w.Documents()) EXPECT_EQ(SystemMenuTexts(doc), arabic) << "every document on a switch";
    w.New();  // made, and activated, in the Arabic interface
    EXPECT_EQ(SystemMenuTexts(w.Documents().back()), arabic);
    w.LanguageAction(0)->trigger();
    for (const EditFrm* doc : w.Documents()) EXPECT_EQ(SystemMenuTexts(doc), english) << "and back";
}

// At every start the per-user folder follows the running program's bundled
// dictionary: a link that is missing, dangling or into another folder is made
// again, the user's own files stay; with the settings naming the folder and
// with settings that name none yet.
TEST_F(MainFixture, EachStartLinksTheUsersFolderToThisProgramsDictionary) {
    const QString folder = data.file(u"vamber/dictionary"_qs);
    const QString bundled = QString::fromStdString(plat::BundledDictionaryFolder());
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "settings name the folder" : "no dictionary named yet");
        // The second round needs a start without settings, but the first round's file is still in
        // the shared configuration folder.
        QFile::remove(SettingsPath());
        if (named) {
            std::string bytes;
            ASSERT_TRUE(support::ToCp1256(u"[Dictionaries]\r\nFull Path="_qs + folder + u"\r\nFull Name="_qs + folder +
                                              u"/vynData.img\r\n"_qs,
                                          bytes));
            QFile settings(SettingsPath());
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
            settings.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString other = temp.write(u"other/vynData.img"_qs, "another build's image");
        // Clears what the previous round left, since neither link nor copy replaces an existing
        // file. Removing a link leaves its target alone. 01.wsd is not put back, which makes it
        // the missing link of the three cases.
        for (const char* name : {"vynData.img", "general.tbl", "01.wsd", "02.wsd"}) QFile::remove(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(QFile::link(other, folder + u"/vynData.img"_qs));
        // The target was never created, so this link dangles.
        ASSERT_TRUE(QFile::link(temp.file(u"gone/general.tbl"_qs), folder + u"/general.tbl"_qs));
        // The user's own word list in place of a bundled one.
        const QString own = temp.write(u"02.wsd"_qs, "the user's own list");
        ASSERT_TRUE(QFile::copy(own, folder + u"/02.wsd"_qs));

        MainEditor w(engine);
        ASSERT_TRUE(w.Start({}));
        for (const char* name : {"vynData.img", "general.tbl", "01.wsd"}) {
            const QFileInfo link(folder + u'/' + QLatin1String(name));
            EXPECT_TRUE(link.isSymLink()) << name;
            // Being a link is not enough: the wrong link to the other image would pass that check,
            // so the target is compared with the bundled file.
            EXPECT_EQ(link.symLinkTarget(), QFileInfo(bundled + u'/' + QLatin1String(name)).absoluteFilePath()) << name;
        }
        EXPECT_FALSE(QFileInfo(folder + u"/02.wsd"_qs).isSymLink());
        QFile kept(folder + u"/02.wsd"_qs);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The content is checked as well, so a bundled list copied over the user's file would be
        // noticed.
        EXPECT_EQ(kept.readAll(), "the user's own list");
        EXPECT_TRUE(Messages().isEmpty());
    }
}

}  // namespace

// Translating: one paragraph with a window's options, and a document's run
// into its Arabic box, on the real engine and the compiled test dictionary.
#include "app/trans_para.h"

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>

#include "controls/vyn_progress_bar.h"
#include "core/document_file.h"
#include "core/engine_text.h"
#include "doc_fixture.h"

using namespace doctests;

namespace {

const QString kSentence = u"The boy reads the book."_qs;
QString Arabic() { return QString::fromUtf8("ولد يقرأ كتاب."); }

// Keeps the order of the calls, so one comparison checks both how many paragraphs were sent and
// which of them carried the first-paragraph flag.
std::vector<std::int32_t> ParaFlags(const EngineAdapter& engine) {
    std::vector<std::int32_t> flags;
    for (const EngineCall& c : engine.Calls())
        if (c.Export == "TD_Para") flags.push_back(c.Flags);
    return flags;
}

// An empty shortcut or text is left out of the match. Otherwise the search would stop at the first
// action that has no shortcut.
QAction* Action(MainEditor& w, const QKeySequence& shortcut, const QString& text = QString()) {
    for (QAction* a : w.findChildren<QAction*>())
        if ((!shortcut.isEmpty() && a->shortcut() == shortcut) || (!text.isEmpty() && a->text() == text)) return a;
    return nullptr;
}

// Compares with the caption's default text, so it counts correctly only while the interface shows
// the default captions.
int Messages(const support::ScriptedPromptService& prompts, const CaptionKey& key) {
    int n = 0;
    for (const support::PromptCall& c : prompts.Calls()) n += c.Text == QString::fromUtf8(key.Default);
    return n;
}

TEST_F(DocFixture, OptionFlagsGoWithTheFirstParagraphThatReachesTheEngine) {
    struct Case {
        std::array<qint16, 4> ops;
        qint16 alternatives;
        std::vector<std::int32_t> flags;
    };
    // In each pair the first number is the second plus 512, the first-paragraph flag: 1542 is 1030
    // + 512 and 517 is 5 + 512. The rest comes from the options and must be the same for both
    // calls.
    const Case cases[] = {
        {{-1, -1, -1, -1}, 0, {1542, 1030}},
        {{1, 1, 1, 1}, 0, {512, 0}},  // only -1 is on
        {{0, -1, 0, 0}, -1, {517, 5}},
    };
    for (const Case& c : cases) {
        // New settings for each case, since the first-paragraph flag is kept in them and is used
        // up by the first paragraph sent.
        EditSetting s;
        s.EngineHandle = Doc().EngineHandle();
        for (std::size_t n = 0; n < c.ops.size(); ++n) s.TransOp[n] = c.ops[n];
        engine.ClearCalls();
        // The blanks come back as they are without a call to the engine. That is why three
        // translations leave only two entries in the flags compared below.
        EXPECT_EQ(TransPara(engine, u"   "_qs, c.alternatives, s), u"   "_qs);
        EXPECT_EQ(s.FirstParaFlag, TD_PARA_FIRST) << "a blank paragraph does not use up the first flag";
        TransPara(engine, kSentence, c.alternatives, s);
        TransPara(engine, kSentence, c.alternatives, s);
        EXPECT_EQ(ParaFlags(engine), c.flags) << c.ops[0] << c.ops[1] << c.ops[2] << c.ops[3];
    }
}

TEST_F(DocFixture, VowelMarksGoOnlyWhenTheirOptionIsOff) {
    const QString marked = QString::fromUtf8("ولد يقرأ قَلَم."), bare = QString::fromUtf8("ولد يقرأ قلم.");
    struct Case {
        qint16 option;
        QString arabic;
        int converts;
    };
    // For this option 1 counts as on, like -1. Only 0 takes the marks off, and it costs one
    // conversion call after the translation; the other two values make none.
    for (const Case& c : {Case{0, bare, 1}, Case{-1, marked, 0}, Case{1, marked, 0}}) {
        EditSetting s;
        s.EngineHandle = Doc().EngineHandle();
        s.TransOp[2] = c.option;
        engine.ClearCalls();
        EXPECT_EQ(TransPara(engine, u"The boy reads the pen."_qs, 0, s), c.arabic) << c.option;
        EXPECT_EQ(Count("TD_Convert"), c.converts) << c.option;
    }
}

TEST_F(DocFixture, AnInstanceWithoutADictionaryGivesTheParagraphBackAsSent) {
    EditSetting s;
    // The instance belongs to this test, which has to release it at the end. No dictionary is
    // opened on it, so every paragraph sent to it fails.
    ASSERT_EQ(engine.Init(&s.EngineHandle), TD_OK);
    // Curly quotes and doubled blanks would change had the engine normalised it.
    const QString sent = QString::fromUtf8("Don’t  stop “now”. ");
    // The engine adapter takes the paragraph by reference and may change it, so a copy goes in and
    // the original stays fit for the comparison.
    QString probe = sent;
    // Proves that the engine does refuse the text, so that the next check tests what TransPara
    // does after a failure.
    EXPECT_EQ(engine.Para(s.EngineHandle, probe, TD_PARA_FIRST, s.TransTheme).Result, TD_ERR_NO_DICTIONARY);
    EXPECT_EQ(TransPara(engine, sent, 0, s), sent);
    engine.DeInit(s.EngineHandle);
}

TEST_F(DocFixture, AParagraphWhoseArabicOutgrowsTheBufferComesBackWhole) {
    EditSetting s;
    s.EngineHandle = Doc().EngineHandle();
    QStringList english, arabic;
    // The Arabic sentence has 14 characters, so 2200 of them with 2199 blanks between make 32999
    // characters of output.
    for (int i = 0; i < 2200; ++i) {
        english << kSentence;
        arabic << Arabic();
    }
    engine.ClearCalls();
    const QString result = TransPara(engine, english.join(u' '), 0, s);
    // Guards the test itself: were the buffer made larger than this result, the text would fit at
    // once and the retry would go untested.
    EXPECT_GT(ToEngineText(result).size(), static_cast<std::size_t>(kParaOutputSize));
    EXPECT_EQ(result, arabic.join(u' '));
    // One call cannot hold the result, so at least one more has to follow it. The exact number is
    // left open.
    EXPECT_GE(Count("TD_Para"), 2);
}

// An engine whose buffer holds one sentence at most, and that fails on "Fail".
class NarrowEngine : public EngineAdapter {
public:
    // Counts full stops and exclamation marks as sentence ends. Two sentences together are
    // refused, and so is "Fail here!", though it is a single sentence; the rest goes to the real
    // engine.
    ParaResult Para(TD_HANDLE handle, QString& paragraph, std::int32_t flags, const QString& theme,
                    std::int32_t capacity) override {
        if (paragraph.count(u'.') + paragraph.count(u'!') > 1 || paragraph.contains(u"Fail"_qs)) {
            // A refused call never reaches the base class, so it is logged here. Without this the
            // flags read by the test would lack the failed attempts.
            Log("TD_Para", handle, flags, paragraph.toStdString());
            ParaResult r;
            r.Result = TD_ERR_BUFFER;
            r.Count = 3;
            return r;
        }
        return EngineAdapter::Para(handle, paragraph, flags, theme, capacity);
    }
};

TEST_F(DocFixture, AParagraphTheEngineCannotTakeWholeGoesSentenceBySentence) {
    NarrowEngine narrow;
    // This engine is separate from the fixture's: it has to be started, given the dictionary and
    // told to log before use, and released at the end.
    ASSERT_EQ(narrow.InitMain(), TD_OK);
    ASSERT_EQ(narrow.OpenMain(kFixture + u"/sorn.dic"_qs), TD_OK);
    narrow.LogCalls(true);
    EditSetting s;
    s.EngineHandle = narrow.MainHandle();
    const QString text = kSentence + u" Fail here! "_qs + kSentence;
    // The sentence that fails even alone is put back in English with the blanks around it, while
    // its neighbours are translated.
    EXPECT_EQ(TransPara(narrow, text, 0, s), Arabic() + u" Fail here! "_qs + Arabic());
    // The whole once more with a larger buffer, then the sentences without the first-paragraph flag.
    EXPECT_EQ(ParaFlags(narrow), (std::vector<std::int32_t>{512, 512, 0, 0, 0}));
    narrow.ReleaseMain();
}

TEST_F(DocFixture, ARunFillsTheArabicBoxLineByLineWithTheCommandsOffMeanwhile) {
    EditFrm& doc = Doc();
    doc.Editor(0)->SetText(u"   \r\n"_qs + kSentence + u"\r\n\r\n"_qs + kSentence);
    doc.Editor(1)->SetText(u"old"_qs);
    QAction* translate = Action(*main, QKeySequence(Qt::Key_F5));
    QToolButton* button = main->BarBtn(3);
    ASSERT_TRUE(translate);
    bool during = false;
    // DoTrans returns only when the run is over. The check is therefore queued beforehand and runs
    // when the translation first lets the event loop work.
    QMetaObject::invokeMethod(
        &doc,
        [&] {
            // While a run is on, the status is 0 and the F5 command is off, but its toolbar button
            // stays enabled because it now stops the run. At rest the status is -1 and the button
            // translates again.
            during = doc.Get_Trans_Status() == 0 && !translate->isEnabled() &&
                     button->isEnabled() && button->property("Face").toString() == u"Stop"_qs &&
                     button->toolTip() == u"Stop"_qs &&
                     QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            EXPECT_FALSE(doc.close()) << "a translating window stays";
        },
        Qt::QueuedConnection);
    engine.ClearCalls();
    doc.DoTrans(doc.Editor(1));
    EXPECT_TRUE(during);
    EXPECT_EQ(doc.Editor(1)->Text(), u"   \r\n"_qs + Arabic() + u"\r\n\r\n"_qs + Arabic());
    // Four lines make only two calls: the blank and the empty line are copied without the engine,
    // and the first-paragraph flag waits for the first sentence.
    EXPECT_EQ(ParaFlags(engine), (std::vector<std::int32_t>{512, 0}));
    EXPECT_EQ(doc.Get_Trans_Status(), -1);
    EXPECT_EQ(doc.pbar()->Value(), 0);
    EXPECT_TRUE(translate->isEnabled());
    EXPECT_EQ(button->property("Face").toString(), u"Trans"_qs);
    EXPECT_EQ(button->toolTip(), u"Translate"_qs);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(doc.Paras().Cell(5, 0), 5) << "the map pairs the new paragraphs";
    EXPECT_EQ(Messages(prompts, Captions::M27), 0);

    doc.Editor(0)->SetText(QString());
    doc.DoTrans(doc.Editor(1));
    EXPECT_EQ(doc.Editor(1)->Text(), u"   \r\n"_qs + Arabic() + u"\r\n\r\n"_qs + Arabic()) << "nothing to translate";
}

TEST_F(DocFixture, AStopAtTheFirstYieldKeepsOnlyTheFirstTranslation) {
    EditFrm& doc = Doc();
    doc.Editor(0)->SetText(kSentence + u"\r\nThe book.\r\n"_qs + kSentence);
    doc.Editor(1)->SetText(u"old\r\ntext"_qs);
    // Queued before the run, so the stop is carried out at the first yield, when one paragraph is
    // done. The old Arabic is replaced all the same, by that one paragraph.
    QMetaObject::invokeMethod(&doc, [&] { doc.StopTrans(); }, Qt::QueuedConnection);
    engine.ClearCalls();
    doc.DoTrans(doc.Editor(1));
    EXPECT_EQ(doc.Editor(1)->Text(), Arabic());
    EXPECT_EQ(Count("TD_Para"), 1);
}

TEST_F(DocFixture, ASelectionRunReplacesOnlyTheArabicSelectionAndKeepsTheMap) {
    EditFrm& doc = Doc();
    doc.Editor(0)->SetText(u"one\r\n"_qs + kSentence + u"\r\nthree"_qs);
    doc.Editor(1)->SetText(u"[x]\r\nsecond"_qs);
    doc.SyncEditor();
    ASSERT_EQ(doc.Paras().Cell(5, 0), 5);
    // "one" and its line break take 5 characters, so the selection is exactly the second line. In
    // the Arabic box offset 1 with length 1 picks the "x" between the brackets.
    doc.Editor(0)->SetSel(5, static_cast<int>(kSentence.size()));
    doc.Editor(1)->SetSel(1, 1);
    // A click during the run moves both boxes' selections.
    QMetaObject::invokeMethod(
        &doc,
        [&] {
            doc.Editor(0)->SetSel(0, 0);
            doc.Editor(1)->SetSel(0, 0);
        },
        Qt::QueuedConnection);
    doc.DoTrans(doc.Editor(1));
    // The result goes where the selection stood at the start of the run. Reading the boxes again
    // at the end would have put it at offset 0, before the bracket.
    EXPECT_EQ(doc.Editor(1)->Text(), u"["_qs + Arabic() + u"]\r\nsecond"_qs);
    EXPECT_EQ(doc.Paras().Cell(5, 0), 5) << "a selection run leaves the map as it was";
}

TEST_F(DocFixture, ARunThatReplacedCharactersOrWasCutSaysSoOnce) {
    EditFrm& doc = Doc();
    // Characters Windows-1256 lacks are kept: nothing to say.
    doc.Editor(0)->SetText(QString::fromUtf8("Señor reads the book.\r\nSeñor 😀."));
    doc.DoTrans(doc.Editor(1));
    EXPECT_EQ(Messages(prompts, Captions::M27), 0);
    // A paragraph that holds every stand-in itself sends one as '?'.
    doc.Editor(0)->SetText(QString::fromUtf8("™›»•´… 😀\r\nSeñor ❤."));
    doc.DoTrans(doc.Editor(1));
    EXPECT_EQ(Messages(prompts, Captions::M27), 1);

    QStringList lines;
    // 2800 Arabic sentences of 14 characters with 2799 two-character line breaks make 44798, more
    // than the box holds, so the result has to be cut.
    for (int i = 0; i < 2800; ++i) lines << kSentence;
    doc.Editor(0)->SetText(QString());
    // The text is handed over directly because the English would not fit in its own box either:
    // 2800 times 23 characters and the breaks make 69998.
    doc.DoTrans(doc.Editor(1), lines.join(u"\r\n"_qs));
    EXPECT_EQ(doc.Editor(1)->Length(), kBoxMaxLength);
    // The count includes the message of the run before, so 2 means that this run added one.
    EXPECT_EQ(Messages(prompts, Captions::M27), 2);
}

TEST_F(DocFixture, F5TranslatesAnOpenedDocument) {
    const QByteArray text = "The boy reads the book.\r\nThe boy reads the pen.";
    // The file begins with the signature line and ends with an extra blank. Neither may show in
    // the English box, as the comparison with the bare text checks.
    const QString path = WriteFile(u"two.srn"_qs, QByteArray::fromStdString(DocumentSignature()) + "\r\n" + text + " ");
    main->OpenFile(path, false);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    EditFrm* doc = main->Documents().back();
    ASSERT_EQ(doc->Editor(0)->Text(), QString::fromLatin1(text));
    QTest::keyClick(main.get(), Qt::Key_F5);
    EXPECT_EQ(doc->Editor(1)->Text(), Arabic() + u"\r\n"_qs + QString::fromUtf8("ولد يقرأ قلم."));
}

// The run replaces the whole Arabic box as one edit: Ctrl+Z after F5 gives the
// translator's post-edited text back. A file opened starts a history of its own.
TEST_F(DocFixture, F5IsOneEditThatCtrlZUndoes) {
    const QString path = WriteFile(u"one.txt"_qs, kSentence.toUtf8());
    main->OpenFile(path, false);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    EditFrm* doc = main->Documents().back();
    TextBox* arabic = doc->Editor(1);
    EXPECT_FALSE(doc->Editor(0)->document()->isUndoAvailable()) << "an opened file has no edit to undo";
    QTest::keyClick(main.get(), Qt::Key_F5);
    ASSERT_EQ(arabic->Text(), Arabic());
    // The translator mends the Arabic by hand, then translates again.
    arabic->setFocus();
    arabic->moveCursor(QTextCursor::End);
    // Each letter is sent as a key event that carries its own text, since the key code says
    // nothing about which Arabic letter is meant.
    for (const QChar c : QString::fromUtf8(" جداً"))
        QTest::sendKeyEvent(QTest::Click, arabic, Qt::Key_unknown, QString(c), Qt::NoModifier);
    const QString edited = arabic->Text();
    // Makes sure the typing reached the box; otherwise the undo below could pass without any hand
    // edit to bring back.
    ASSERT_NE(edited, Arabic());
    QTest::keyClick(main.get(), Qt::Key_F5);
    ASSERT_EQ(arabic->Text(), Arabic());
    // A single undo has to restore the edited text. Were the run made of a clearing and an
    // insertion as separate steps, one Ctrl+Z would not bring it back.
    QTest::keyClick(arabic, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(arabic->Text(), edited);
}

}  // namespace

// The batch dialog on the real engine and the compiled test dictionary, with
// inputs and outputs in the test's temporary folder.
#include "app/direct_trans.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QTreeWidget>

#include "app/captions.h"
#include "app/setting_frm.h"
#include "app/trans_para.h"
#include "controls/vyn_progress_bar.h"
#include "core/document_file.h"
#include "doc_fixture.h"
#include "screen_ink.h"

using namespace doctests;

namespace {

const QString kLine = u"The boy reads the book."_qs;

// Adds an input and an output folder to the document fixture and makes the second one the batch
// output folder. The tests read results back from out by name, with .arb in place of the input's
// ending.
struct BatchFixture : DocFixture {
    QString in, out;
    void SetUp() override {
        // The base has to run first, because temp is used right after it.
        DocFixture::SetUp();
        in = temp.file(u"in"_qs);
        // The closing separator matters: the tests join out and a file name directly, as in out +
        // "a.arb", and compare that with the paths the dialog shows.
        out = temp.file(u"out"_qs) + u"/"_qs;
        ASSERT_TRUE(QDir().mkpath(in));
        ASSERT_TRUE(QDir().mkpath(out));
        App().BatchTransPath = out;
    }
    // Writes the bytes exactly as given, so a test controls line ends and encoding. They reach the
    // disk when f is destroyed on return, and the result is the full path.
    QString Input(const QString& name, const QByteArray& bytes) const {
        QFile f(in + u"/"_qs + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // The folder is set each time because the dialog otherwise opens at the last folder used in
    // this run. The main window is the dialog's parent, so tests do not delete it.
    DirectTrans& Open() {
        DirectTrans* frm = DirectTrans::Open(engine, main.get());
        frm->SetFolder(in);
        return *frm;
    }
    // The output TransPara gives for `lines`, each English line first when
    // `english`: UTF-8, each line ending in LF.
    QByteArray Expected(const QStringList& lines, bool english) {
        // Works as an engine user of its own, apart from the dialog's. JoinUser fills the handle
        // that TransPara needs, and ReleaseUser must give it back after the last line.
        EditSetting setting;
        engine.JoinUser(&setting.EngineHandle);
        QString text;
        for (const QString& line : lines) {
            // For one line with english set, the result is the English line, LF, its translation,
            // LF. An empty line still adds its line ends, so the rows stay in step with the input.
            if (english) text += line + u"\n"_qs;
            text += TransPara(engine, line, 0, setting) + u"\n"_qs;
        }
        engine.ReleaseUser(setting.EngineHandle);
        return text.toUtf8();
    }
    // Lists each file's key followed by the keys of its children, from top to bottom, so one
    // comparison checks both the numbering and the order.
    QStringList Keys(const DirectTrans& frm) const {
        QStringList keys;
        for (int i = 0; i < frm.TreeView1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* node = frm.TreeView1->topLevelItem(i);
            keys << node->data(0, Qt::UserRole).toString();
            for (int c = 0; c < node->childCount(); ++c) keys << node->child(c)->data(0, Qt::UserRole).toString();
        }
        return keys;
    }
    QString LastMessage() const { return prompts.Calls().empty() ? QString() : prompts.Calls().back().Text; }
    // Answers the options dialog that the next step opens modally: `folder`
    // through "..." and OK, or Cancel when `folder` is empty.
    void AnswerOptions(const QString& folder) {
        // The options dialog blocks the caller in its own event loop, so the answer has to be
        // queued before the step that opens it. The timer then fires inside that loop, where the
        // dialog is the active modal window.
        QTimer::singleShot(0, [this, folder] {
            auto* window = qobject_cast<settingFrm*>(QApplication::activeModalWidget());
            if (!window) {
                ADD_FAILURE() << "no options dialog";
                return;
            }
            // Read before anything is clicked, so it holds the folder the dialog opened with and
            // not the one chosen here.
            optionsSeen = window->BatchTransTxt()->text();
            if (folder.isEmpty()) {
                window->CancelCmd()->click();
                return;
            }
            // The path must be waiting before the "..." button is clicked, since that click asks
            // for it at once.
            prompts.AnswerPath(folder);
            window->GetFileDialogueCmd()->click();
            window->OkCmd()->click();
        });
    }
    // The starting text cannot be mistaken for an empty folder, so a test can tell a dialog that
    // showed nothing from one that did not open.
    QString optionsSeen = u"(not shown)"_qs;
};

TEST_F(BatchFixture, ATwoFileRunWritesEachLineAndItsTranslation) {
    // Three lines: a sentence, an empty one and a sentence. The CR LF at the end closes the third
    // line and does not start a fourth.
    Input(u"a.txt"_qs, (kLine + u"\r\n\r\nThe book.\r\n"_qs).toLatin1());
    std::string signature = DocumentSignature();
    // The signature is followed by CR LF, the sentence and one space. The signature and the final
    // space must both be missing from the output, while the line break between them counts as an
    // empty line.
    Input(u"b.srn"_qs, QByteArray::fromStdString(signature) + "\r\n" + kLine.toLatin1() + " ");
    // The same ending without a signature, so what is dropped depends on the content and not on
    // the file's name.
    Input(u"c.srn"_qs, (u"First line\r\n"_qs + kLine).toLatin1());
    DirectTrans& frm = Open();
    EXPECT_EQ(frm.pb1->ForeColor(), 0x0000C0u);
    EXPECT_EQ(frm.pb2->ForeColor(), 0x00FFFFu);
    EXPECT_EQ(frm.windowTitle(), u"Direct Translation"_qs);
    for (const char* name : {"a.txt", "b.srn", "c.srn"}) ASSERT_TRUE(frm.AddFile(QString::fromLatin1(name)));
    frm.engText->setChecked(true);
    frm.TranslateClick();
    EXPECT_EQ(LastMessage(), GetCaption(Captions::M15));
    // One closing message for the whole run of three files, not one per file.
    EXPECT_EQ(prompts.Calls().size(), 1u);
    EXPECT_FALSE(App().BatchRunning);
    EXPECT_EQ(DocFixture::ReadFile(out + u"a.arb"_qs), Expected({kLine, QString(), u"The book."_qs}, true));
    const QByteArray b = DocFixture::ReadFile(out + u"b.arb"_qs);
    EXPECT_TRUE(b.startsWith("\n\n")) << "the CR LF after the signature is an empty first line";
    EXPECT_EQ(b, Expected({QString(), kLine}, true));
    EXPECT_EQ(DocFixture::ReadFile(out + u"c.arb"_qs), Expected({u"First line"_qs, kLine}, true))
        << "without the signature the first line stays";
    // The button that starts a run also stops it, so its caption must be back to Translate once
    // the run is over.
    EXPECT_EQ(frm.Command2->text(), u"&Translate"_qs);
}

// A UTF-8 input reads as what it is, and the output is UTF-8 with LF line
// ends: "Import Arabic Text" of it gives the translations back as they were.
TEST_F(BatchFixture, AUtf8FileTranslatesIntoUtf8ThatImportsBack) {
    // The accented letter and the curly quotes take several bytes each in UTF-8. Read one byte at
    // a time, they would come out as different characters and the comparison would fail.
    const QString accents = QString::fromUtf8("The café is “open”.");
    Input(u"utf8.txt"_qs, (accents + u"\n"_qs + kLine + u"\n"_qs).toUtf8());
    DirectTrans& frm = Open();
    ASSERT_TRUE(frm.AddFile(u"utf8.txt"_qs));
    frm.engText->setChecked(true);
    frm.TranslateClick();
    const QByteArray written = DocFixture::ReadFile(out + u"utf8.arb"_qs);
    EXPECT_EQ(written, Expected({accents, kLine}, true));
    EXPECT_TRUE(written.startsWith(accents.toUtf8() + "\n")) << "the English line as it was read";
    EXPECT_FALSE(written.contains('\r'));

    // The second run writes over the same output file, this time with translations alone, which is
    // what the import below expects.
    frm.engText->setChecked(false);
    frm.TranslateClick();
    main->OpenFile(out + u"utf8.arb"_qs, true);
    EditFrm& doc = Doc();
    // The file has LF line ends but the editor's text comes back with CR LF, so the expected text
    // is converted before the two are compared.
    EXPECT_EQ(doc.Editor(1)->Text(), QString::fromUtf8(Expected({accents, kLine}, false)).replace(u"\n"_qs, u"\r\n"_qs));
    EXPECT_FALSE(doc.Editor(1)->document()->isUndoAvailable()) << "an imported file has no edit to undo";
}

// The drive box shows the folder the lists show (a long path cut at its start
// to fit), and the dialog opens again at the last folder of this run.
TEST_F(BatchFixture, TheDriveBoxShowsTheFolderAndTheDialogOpensAgainThere) {
    const QString inner = in + u"/a folder with a name too long for the box to show whole"_qs;
    ASSERT_TRUE(QDir().mkpath(inner));
    // The shown text is a U+200E mark, an ellipsis if the path was cut, and then the end of the
    // path. With the first character skipped and the ellipsis removed, the rest must be a tail of
    // the full folder. For the long name, the last 8 characters are "ow whole".
    const auto expectShown = [](const DirectTrans& frm, const QString& folder) {
        EXPECT_EQ(frm.Drive1->currentData().toString(), folder);
        EXPECT_EQ(frm.Drive1->toolTip(), folder);
        const QString text = frm.Drive1->currentText();
        EXPECT_TRUE(text.startsWith(QChar(0x200E))) << "a path reads left to right";
        EXPECT_TRUE(folder.endsWith(text.mid(1).remove(QChar(0x2026)))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QFileInfo(folder).fileName().right(8))) << "its end shows";
    };
    DirectTrans& frm = Open();
    frm.show();
    QApplication::processEvents();
    // The box has one line for each drive and one more for a folder that is not a drive. Taking
    // that one away leaves the number the later counts are measured against.
    const int drives = frm.Drive1->count() - 1;  // with the line of the folder `in`
    expectShown(frm, in);
    QListWidgetItem* item = frm.Dir1->findItems(QFileInfo(inner).fileName(), Qt::MatchExactly).value(0);
    ASSERT_TRUE(item);
    // Sends the signal directly, because whether one click or two activates an item depends on the
    // style.
    emit frm.Dir1->itemActivated(item);
    EXPECT_EQ(frm.Folder(), inner);
    expectShown(frm, inner);
    EXPECT_LE(frm.Drive1->fontMetrics().horizontalAdvance(frm.Drive1->currentText()), frm.Drive1->width());
    EXPECT_EQ(frm.Drive1->count(), drives + 1) << "one line for the folder, whichever it is";
    // The root is a drive itself, so the extra folder line must go and the count falls back to the
    // drives alone.
    frm.SetFolder(u"/"_qs);
    EXPECT_EQ(frm.Drive1->currentData().toString(), u"/"_qs);
    EXPECT_EQ(frm.Drive1->count(), drives) << "a drive shows on its own line";
    frm.SetFolder(inner);
    ASSERT_TRUE(frm.close());
    // A deletion put off with deleteLater waits for the event loop, which does not run here.
    // Delivering it now lets the next Open start afresh, and frm must not be used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Calls DirectTrans::Open and not the fixture's helper, which would set the folder and hide
    // whether it was remembered.
    DirectTrans* again = DirectTrans::Open(engine, main.get());
    EXPECT_EQ(again->Folder(), inner);
    expectShown(*again, inner);
}

TEST_F(BatchFixture, StopEndsTheRunAfterTheCurrentLineAndClosingWaits) {
    Input(u"a.txt"_qs, (kLine + u"\r\n"_qs + kLine + u"\r\n"_qs + kLine).toLatin1());
    Input(u"b.txt"_qs, kLine.toLatin1());
    DirectTrans& frm = Open();
    frm.AddFile(u"a.txt"_qs);
    frm.AddFile(u"b.txt"_qs);
    bool stayed = false;
    // Queued before the run, because TranslateClick does not return until the run is over. The run
    // handles events between lines, so this fires while it is busy: two attempts to close, then
    // the click that stops it.
    QTimer::singleShot(0, [&] {
        frm.close();
        stayed = frm.isVisible();
        main->close();
        frm.Command2->click();
    });
    frm.TranslateClick();
    EXPECT_TRUE(stayed) << "the dialog refuses to close during a run";
    // The two attempts to close give one M8 between them, and the stopped run still ends with M15.
    ASSERT_EQ(prompts.Calls().size(), 2u);
    EXPECT_EQ(prompts.Calls()[0].Text, GetCaption(Captions::M8));
    EXPECT_EQ(prompts.Calls()[1].Text, GetCaption(Captions::M15));
    // Of the three lines in a.txt one was translated before the stop, and it is kept in the
    // output. The second file was not begun.
    EXPECT_EQ(DocFixture::ReadFile(out + u"a.arb"_qs), Expected({kLine}, false));
    EXPECT_FALSE(QFile::exists(out + u"b.arb"_qs));

    frm.ClearAllClick();
    EXPECT_TRUE(frm.Command2->isEnabled());
    // Even with no output folder set, a run without files must not ask for one. The next message
    // is M15 and not M22.
    App().BatchTransPath = QString();
    frm.TranslateClick();
    ASSERT_EQ(prompts.Calls().size(), 3u);
    EXPECT_EQ(LastMessage(), GetCaption(Captions::M15)) << "an empty tree finishes at once, without a question";
}

TEST_F(BatchFixture, TheTreeKeepsOneNodeAFileAndKeysNeverUsedBefore) {
    // The names cover two that differ only in case, two that differ only in their ending, endings
    // in mixed case, and z.doc, which the list must leave out.
    for (const char* name : {"a.txt", "A.txt", "b.txt", "report.txt", "report.srn", "x.TXT", "y.Srn", "z.doc"})
        Input(QString::fromLatin1(name), "text");
    DirectTrans& frm = Open();
    QStringList listed;
    for (int i = 0; i < frm.File1->count(); ++i) listed << frm.File1->item(i)->text();
    // Sorting makes the comparison independent of the list's own order. Capitals come first, so
    // A.txt stands before a.txt.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"A.txt"_qs, u"a.txt"_qs, u"b.txt"_qs, u"report.srn"_qs, u"report.txt"_qs,
                                   u"x.TXT"_qs, u"y.Srn"_qs}));
    ASSERT_TRUE(frm.AddFile(u"a.txt"_qs));
    ASSERT_TRUE(frm.AddFile(u"b.txt"_qs));
    EXPECT_EQ(frm.TreeView1->topLevelItem(0)->child(0)->text(0), u"File Size = 4"_qs);
    EXPECT_EQ(frm.TreeView1->topLevelItem(0)->child(1)->text(0), u"Output File = "_qs + out + u"a.arb"_qs);
    // Moves the current item away from a.txt first, so that the refused second AddFile can be seen
    // to bring it back.
    frm.TreeView1->setCurrentItem(frm.TreeView1->topLevelItem(1));
    EXPECT_FALSE(frm.AddFile(u"a.txt"_qs));
    EXPECT_EQ(frm.TreeView1->currentItem(), frm.TreeView1->topLevelItem(0));
    EXPECT_TRUE(frm.TreeView1->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(frm.AddFile(u"A.txt"_qs)) << "another letter case is another file";

    // The current item is the output line under the file, not the file's own node. Delete must
    // still remove the whole file with both its lines.
    frm.TreeView1->setCurrentItem(frm.TreeView1->topLevelItem(0)->child(1));
    frm.DeleteClick();
    EXPECT_TRUE(frm.AddFile(u"x.TXT"_qs));
    // The nodes were numbered 0 to 2, and number 0 is gone. The new file gets 3; a number taken
    // from the count of nodes would have been 2, which A.txt still holds.
    EXPECT_EQ(Keys(frm), (QStringList{u"N1"_qs, u"F_1"_qs, u"O_1"_qs, u"N2"_qs, u"F_2"_qs, u"O_2"_qs, u"N3"_qs,
                                      u"F_3"_qs, u"O_3"_qs}));

    EXPECT_TRUE(frm.AddFile(u"report.txt"_qs));
    // Both reports would be written to report.arb, so the second is refused with a message that
    // names the two inputs.
    EXPECT_FALSE(frm.AddFile(u"report.srn"_qs));
    EXPECT_TRUE(LastMessage().startsWith(GetCaption(Captions::M29)));
    EXPECT_TRUE(LastMessage().contains(in + u"/report.txt"_qs));
    EXPECT_TRUE(LastMessage().contains(in + u"/report.srn"_qs));
    EXPECT_EQ(frm.TreeView1->topLevelItemCount(), 4);

    frm.ClearAllClick();
    EXPECT_EQ(frm.TreeView1->topLevelItemCount(), 0);
}

TEST_F(BatchFixture, AnUnusableOutputFolderAsksForAnother) {
    Input(u"a.txt"_qs, kLine.toLatin1());
    Input(u"b.txt"_qs, kLine.toLatin1());
    const QString file = temp.write(u"plain"_qs, "x");
    // Two kinds of bad folder: one that does not exist, and a path through an ordinary file, which
    // exists but cannot hold anything.
    for (const QString& bad : {temp.file(u"missing/"_qs), file + u"/"_qs}) {
        App().BatchTransPath = bad;
        DirectTrans& frm = Open();
        frm.File1->selectAll();
        // The answer is queued before the click, since the question is asked within it.
        prompts.AnswerMsgBox(MsgBoxResult::No);
        frm.AddClick();
        EXPECT_EQ(LastMessage(), GetCaption(Captions::M22));
        EXPECT_EQ(frm.TreeView1->topLevelItemCount(), 0);
        frm.AddFile(u"a.txt"_qs);  // a double-click asks nothing
        prompts.AnswerMsgBox(MsgBoxResult::No);
        frm.TranslateClick();
        EXPECT_EQ(LastMessage(), GetCaption(Captions::M22)) << "declined: no \"Translation Finished\"";
        EXPECT_FALSE(QFile::exists(bad + u"a.arb"_qs));
        // The next round expects an empty tree after its own declined question, so it must not
        // start with the a.txt added here.
        ASSERT_TRUE(frm.close());
    }

    // Yes opens the options dialog; cancelled, it leaves the folder empty and nothing is added.
    App().BatchTransPath = QString();
    DirectTrans& frm = Open();
    frm.File1->selectAll();
    prompts.AnswerMsgBox(MsgBoxResult::Yes);
    AnswerOptions(QString());
    frm.AddClick();
    // An empty string here means the dialog opened with no folder set. Had it not opened, the text
    // would still be "(not shown)".
    EXPECT_EQ(optionsSeen, QString());
    EXPECT_EQ(frm.TreeView1->topLevelItemCount(), 0);
    EXPECT_EQ(App().BatchTransPath, QString());

    // Its "..." and OK: the folder becomes the output folder, with its separator.
    prompts.AnswerMsgBox(MsgBoxResult::Yes);
    // The folder is given without a separator at its end, while the value checked below has one.
    AnswerOptions(temp.file(u"out"_qs));
    frm.AddClick();
    EXPECT_EQ(App().BatchTransPath, out);
    // The choice must reach the stored settings as well as the running program.
    EXPECT_EQ(Setting("Path", "BatchTransPath"), out);
    // The files selected before the first question are still selected, so a second click on Add
    // takes both without selecting them again.
    EXPECT_EQ(frm.TreeView1->topLevelItemCount(), 2);

    // A folder where a.arb should go: a.txt is reported by name and b.txt still translated.
    ASSERT_TRUE(QDir().mkpath(out + u"a.arb"_qs));
    frm.TranslateClick();
    const auto& calls = prompts.Calls();
    ASSERT_GE(calls.size(), 2u);
    // Earlier steps have left messages in the list, so these checks count back from the end: first
    // the failed file, then the end of the run.
    EXPECT_TRUE(calls[calls.size() - 2].Text.startsWith(GetCaption(Captions::M28)));
    EXPECT_TRUE(calls[calls.size() - 2].Text.contains(out + u"a.arb"_qs));
    EXPECT_EQ(LastMessage(), GetCaption(Captions::M15));
    EXPECT_EQ(DocFixture::ReadFile(out + u"b.arb"_qs), Expected({kLine}, false));
}

TEST_F(BatchFixture, ADriveThatCannotBeOpenedGivesTheOldOneBack) {
    DirectTrans& frm = Open();
    EXPECT_GE(frm.Drive1->findData(u"/"_qs), 0);
    EXPECT_GE(frm.Drive1->findData(QDir::homePath()), 0);
    const int before = frm.Drive1->currentIndex();
    // The invented drive is added to the box itself, so choosing it goes the same way as a real
    // drive that cannot be read.
    frm.Drive1->addItem(u"/no-such-drive"_qs, u"/no-such-drive"_qs);
    frm.Drive1->setCurrentIndex(frm.Drive1->count() - 1);
    // A single message: going back to the old drive must not set off a second one.
    ASSERT_EQ(prompts.Calls().size(), 1u);
    EXPECT_EQ(prompts.Calls()[0].Style, 16u) << "the style exactly, without the base";
    EXPECT_TRUE(LastMessage().contains(u"/no-such-drive"_qs));
    EXPECT_EQ(frm.Drive1->currentIndex(), before);
    frm.Drive1->setCurrentIndex(frm.Drive1->findData(u"/"_qs));
    EXPECT_EQ(frm.Folder(), u"/"_qs);
}

// Mirrored in the Arabic interface, the dialog still shows its paths in their
// order: the input's node and the drive box draw the same line in both
// interfaces, at the right of their boxes in the Arabic one.
TEST_F(BatchFixture, TheArabicInterfaceMirrorsTheDialogAndItsPathsReadLeftToRight) {
    Input(u"a.txt"_qs, kLine.toLatin1());
    // The ink found in each language is kept at its index, and the comparison waits until both
    // rounds are done.
    std::vector<int> node[2], drive[2];
    for (int language : {0, 1}) {
        // As the user switches: Qt's own Arabic texts turn the program's direction too.
        main->LanguageAction(language)->trigger();
        // A new dialog is built in each round after the language has changed, so its whole layout
        // is made in that language.
        auto* frm = new DirectTrans(engine, main.get());
        frm->SetFolder(in);
        frm->show();
        QApplication::processEvents();
        const int add = frm->Command3->mapTo(frm, QPoint(0, 0)).x();
        const int files = frm->File1->mapTo(frm, QPoint(0, 0)).x();
        if (language == 0) {
            EXPECT_GT(add, files);
            EXPECT_EQ(frm->layoutDirection(), Qt::LeftToRight);
        } else {
            EXPECT_LT(add, files) << "the add button sits at the file list's left";
            EXPECT_EQ(frm->layoutDirection(), Qt::RightToLeft);
            EXPECT_TRUE(frm->Label1[2]->alignment() & Qt::AlignRight);
        }
        ASSERT_TRUE(frm->AddFile(u"a.txt"_qs));
        QTreeWidgetItem* added = frm->TreeView1->topLevelItem(0);
        // A selected or current row is drawn with a highlight, which would count as ink. Both are
        // cleared so that the path alone differs from the background.
        frm->TreeView1->clearSelection();
        frm->TreeView1->setCurrentItem(nullptr);
        QApplication::processEvents();
        const QImage tree = frm->TreeView1->viewport()->grab().toImage();
        const QRect row = frm->TreeView1->visualItemRect(added);
        const QRgb ground = screenink::Background(tree);
        node[language] = screenink::InkProfile(tree, row, ground);
        if (language == 1) {
            // The last inked column may be at most 8 pixels short of the row's right edge, which
            // leaves room for a margin but not for a path drawn at the left.
            EXPECT_GE(screenink::InkColumns(tree, row, ground).last, row.right() - 8) << "the path at the right of its row";
        }
        // A folder whose path the box shows whole in both interfaces.
        frm->SetFolder(u"/tmp"_qs);
        QApplication::processEvents();
        QStyleOptionComboBox option;
        option.initFrom(frm->Drive1);
        // Asks the style for the text part of the box, leaving out the arrow, which changes sides
        // when the dialog is mirrored and would spoil the comparison. initFrom passes the box's
        // direction on to the style.
        const QRect field = frm->Drive1->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                 QStyle::SC_ComboBoxEditField, frm->Drive1);
        const QImage box = frm->Drive1->grab().toImage();
        // The background colour is taken from the top edge of the text part, at its middle.
        drive[language] = screenink::InkProfile(box, field, box.pixel(field.center().x(), field.top()));
        ASSERT_TRUE(frm->close());
    }
    // The language and the direction belong to the whole program, so they are set back to English
    // before the test ends.
    main->LanguageAction(0)->trigger();
    EXPECT_TRUE(screenink::SameLine(node[0], node[1])) << "the input's path reads as in the English interface";
    EXPECT_TRUE(screenink::SameLine(drive[0], drive[1])) << "the drive reads as in the English interface";
}

TEST_F(BatchFixture, ShutDownReleasesTheDialogsInstanceFirst) {
    Input(u"a.txt"_qs, kLine.toLatin1());
    main->Commands().Batch();
    DirectTrans* frm = main->findChild<DirectTrans*>();
    ASSERT_TRUE(frm);
    // Asking again gives back the dialog that is already open and does not build a second.
    EXPECT_EQ(DirectTrans::Open(engine, main.get()), frm) << "one batch dialog";
    // The handle is copied now because the dialog goes away with the main window, and it is needed
    // afterwards to find the right release among the calls.
    const TD_HANDLE handle = frm->Setting().EngineHandle;
    EXPECT_NE(handle, 0);
    frm->SetFolder(in);
    frm->AddFile(u"a.txt"_qs);
    frm->TranslateClick();
    ASSERT_TRUE(main->close());
    // Both start at -1, which stands for a call that was not found. The release is matched by
    // handle, since other users of the engine are released too.
    int released = -1, ended = -1;
    const auto& calls = engine.Calls();
    for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
        if (calls[i].Export == "TD_DeInitUser" && calls[i].Handle == handle) released = i;
        if (calls[i].Export == "TD_DeInit") ended = i;
    }
    // Without this check a missing release would pass: -1 is smaller than any position of
    // TD_DeInit.
    EXPECT_GE(released, 0);
    EXPECT_GT(ended, released);
}

}  // namespace

// Saving a document's boxes and importing Arabic text, on the real engine and
// the compiled test dictionary.
#include <QCoreApplication>
#include <QFocusEvent>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/document_file.h"
#include "doc_fixture.h"

using namespace doctests;

namespace {

// Builds the bytes expected of a ".srn" file: the signature, CR LF, then the body. The first test
// expects 55 bytes for the four-byte body "abc ", which leaves 49 for the signature and two for
// the line end.
QByteArray Signed(const QByteArray& body) { return QByteArray::fromStdString(DocumentSignature()) + "\r\n" + body; }

// Each case works in a new document and saves one box under a name that decides the format,
// whatever the case of its extension. The saved bytes end in a space the box never held, and
// reading the file back drops it again.
TEST_F(DocFixture, SaveAsWritesTheFormatTheNameAsksFor) {
    struct Case {
        const char* name;
        int box;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"x.srn", 0, Signed("abc ")},
        {"y.txt", 0, "abc "},
        {"X.SRN", 1, Signed("abc ")},
    };
    for (const Case& c : cases) {
        main->New();
        EditFrm& doc = *main->Documents().back();
        doc.Editor(c.box)->SetText(u"abc"_qs);
        doc.Editor(c.box)->setFocus();
        // The window isn't shown, so setFocus alone can't be relied on to deliver a focus event.
        // The one sent by hand makes the box the active one, which is the box SaveFile writes.
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(doc.Editor(c.box), &in);
        const QString path = temp.file(QString::fromLatin1(c.name));
        // The answer must be queued before SaveFile runs, since a document without a name asks for
        // one at once.
        prompts.AnswerPath(path);
        ASSERT_TRUE(doc.SaveFile()) << c.name;
        const support::PromptCall& dialog = prompts.Calls().back();
        EXPECT_EQ(dialog.kind, support::PromptCall::Kind::SaveFile);
        EXPECT_EQ(dialog.File.Filter,
                  u"Al-Sorn Files (*.Srn)|*.Srn|Text Files (*.txt)|*.txt|Arabic Text Files (*.Arb)|*.Arb|All Files (*.*)|*.*"_qs);
        EXPECT_EQ(dialog.File.Flags, 1026u);
        EXPECT_EQ(ReadFile(path), c.bytes) << c.name;
        EXPECT_EQ(c.bytes.size(), IsSrnName(path) ? 55 : 4);
        EXPECT_EQ(doc.FileName(c.box), path);
        EXPECT_FALSE(doc.GetDataChanged(c.box));
        EXPECT_EQ(doc.windowTitle(), u"Al-Sorn - "_qs + path);
        EXPECT_EQ(main->Recent().Paths().first(), path);
        QString back;
        ASSERT_TRUE(ReadDocumentFile(path, back));
        EXPECT_EQ(back, u"abc"_qs) << "a save and a reopen give the same text";
        // The English box's new name is the document's in the main window's list, the Arabic one's is not.
        const int before = main->DocumentCount();
        main->OpenFile(path, false);
        // The comparison adds one for the Arabic box. The window that saved x.srn is still open
        // when X.SRN is opened, so the extra window also shows that names differing only in case
        // count as two files.
        EXPECT_EQ(main->DocumentCount(), before + (c.box == 1)) << c.name;
    }
}

TEST_F(DocFixture, SavingAPartlyReadFileAsksForANameAndLeavesTheOriginal) {
    const QByteArray original(40001, 'a');
    const QString path = WriteFile(u"long.txt"_qs, original);
    // The file is one character over the 40,000 the box takes, so opening it asks first. Yes loads
    // the first 40,000.
    prompts.AnswerMsgBox(MsgBoxResult::Yes);
    main->OpenFile(path, false);
    EditFrm& doc = *main->Documents().back();
    EXPECT_EQ(doc.Editor(0)->Length(), 40000);
    doc.Editor(0)->SetText(u"changed"_qs);
    prompts.AnswerCancel();
    EXPECT_FALSE(doc.SaveFile());
    // A file dialog as the last prompt proves that SaveFile did not write the shortened text
    // straight over the file it came from.
    EXPECT_EQ(prompts.Calls().back().kind, support::PromptCall::Kind::SaveFile);
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_TRUE(doc.GetDataChanged(0));
}

// A ".srn" document is Windows-1256; a text file holds every character.
TEST_F(DocFixture, CharactersTheFileCannotHoldAreWrittenOnlyWhenTheUserAgrees) {
    EditFrm& doc = Doc();
    const QString text = temp.file(u"n.txt"_qs);
    doc.Editor(0)->SetText(QString::fromUtf8("señor"));
    // With a name set, SaveFile writes without a file dialog, so the only prompt that could come
    // is the one about characters.
    doc.SetFileName(text);
    EXPECT_TRUE(doc.SaveFile());
    EXPECT_EQ(ReadFile(text), "se\xC3\xB1or ");
    EXPECT_TRUE(prompts.Calls().empty()) << "nothing to ask";

    const QString path = temp.file(u"n.srn"_qs);
    // The save above cleared the changed flag. Filling the box again sets it, so the check after
    // the refused save means something.
    doc.Editor(0)->SetText(QString::fromUtf8("señor"));
    doc.SetFileName(path);
    prompts.AnswerMsgBox(MsgBoxResult::Cancel);
    EXPECT_FALSE(doc.SaveFile());
    EXPECT_EQ(prompts.Calls().back().Text, QString::fromUtf8(Captions::M26.Default));
    EXPECT_EQ(prompts.Calls().back().Style, 33u);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(doc.GetDataChanged(0));
    // Once agreed to, the save puts a question mark in place of the ñ, which Windows-1256 lacks,
    // and clears the flag.
    prompts.AnswerMsgBox(MsgBoxResult::Ok);
    EXPECT_TRUE(doc.SaveFile());
    EXPECT_EQ(ReadFile(path), Signed("se?or "));
    EXPECT_FALSE(doc.GetDataChanged(0));
}

// Writes past a file-size limit fail for root too; the child ignores the
// signal the limit sends, which would end it.
TEST_F(DocFixture, AFailingWriteKeepsTheOldFileTheFlagAndTheName) {
    const QString path = WriteFile(u"old.txt"_qs, "old text ");
    const QString fresh = temp.file(u"new.txt"_qs);
    EditFrm& doc = Doc();
    doc.Editor(0)->SetText(QString(100, u'n'));
    doc.SetFileName(path);
    const QString caption = doc.windowTitle();
    const QStringList recent = main->Recent().Paths();
    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    // The size limit binds the process that sets it and can't be raised again without privilege,
    // so a child takes it. The child works on its own copy of the windows and prompts, and its
    // results come back only through the exit status.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        // Sixteen bytes let neither save finish, as the text has 100 characters.
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Each failed check sets a bit of its own, and the seven bits fit the eight an exit status
        // carries. A status of 12, for example, is bits 2 and 3: the old file changed and the
        // message was wrong.
        int faults = 0;
        faults |= doc.SaveFile() << 0;
        faults |= doc.GetDataChanged(0) ? 0 : 1 << 1;
        faults |= ReadFile(path) == "old text " ? 0 : 1 << 2;
        const support::PromptCall& shown = prompts.Calls().back();
        faults |= shown.Text.endsWith(u" -20"_qs) && shown.Style == 48 ? 0 : 1 << 3;
        // Without a name the next SaveFile asks for one, so the same failure is tried through the
        // file dialog.
        doc.SetFileName(QString());
        prompts.AnswerPath(fresh);
        faults |= doc.SaveFile() << 4;
        faults |= doc.FileName(0).isEmpty() && doc.windowTitle() == caption ? 0 : 1 << 5;
        faults |= main->Recent().Paths() == recent && !QFile::exists(fresh) ? 0 : 1 << 6;
        // Leaves without running destructors or exit handlers, so the child does not tear down the
        // fixture the parent still uses.
        _exit(faults);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status to read, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bits of the checks that failed in the child";
}

TEST_F(DocFixture, ImportingPutsAFileIntoTheArabicBox) {
    std::string arabic;
    ASSERT_TRUE(support::ToCp1256(QString::fromUtf8("ولد\r\nكتاب"), arabic));
    const QString srn = WriteFile(u"a.srn"_qs, Signed(QByteArray::fromStdString(arabic) + " "));
    EditFrm& doc = Doc();
    // Text already in the box shows that an import replaces it and leaves the box unchanged in the
    // sense of GetDataChanged.
    doc.Editor(1)->SetText(u"x"_qs);
    const QStringList recent = main->Recent().Paths();
    main->OpenFile(srn, true);
    EXPECT_EQ(doc.Editor(1)->Text(), QString::fromUtf8("ولد\r\nكتاب"));
    EXPECT_EQ(doc.FileName(1), srn);
    EXPECT_FALSE(doc.GetDataChanged(1));
    EXPECT_EQ(main->Recent().Paths(), recent);
    EXPECT_EQ(main->DocumentCount(), 1);

    // A file open as a document imports all the same.
    main->OpenFile(srn, false);
    ASSERT_EQ(main->DocumentCount(), 2);
    EditFrm& other = *main->Documents().back();
    main->OpenFile(srn, true);
    EXPECT_EQ(other.Editor(1)->Text(), QString::fromUtf8("ولد\r\nكتاب"));
    EXPECT_EQ(main->DocumentCount(), 2);

    const QString big = WriteFile(u"big.txt"_qs, QByteArray(40001, 'b'));
    prompts.AnswerMsgBox(MsgBoxResult::Yes);
    main->OpenFile(big, true);
    EXPECT_EQ(prompts.Calls().back().Text, QString::fromUtf8(Captions::M9.Default));
    EXPECT_EQ(prompts.Calls().back().Style, 36u);
    EXPECT_EQ(other.Editor(1)->Length(), 40000);
    EXPECT_TRUE(other.FileName(1).isEmpty()) << "a part of a file is never a save target";
}

// A plain-text file opened, edited and saved is UTF-8 with the line ends it
// had, whatever it was read as; the limit on opening counts the characters the
// box takes, not the file's bytes.
TEST_F(DocFixture, APlainTextSaveIsUtf8WithTheLineEndsTheFileHad) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray saved;  // after " end" is typed at the end of the text
    };
    // The second case is Windows-1256 and the third UTF-16 with a byte order mark. The UTF-16
    // bytes contain zeros, so their length of 10 is given, and the literal is split because the
    // "a" would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"utf8-lf.txt", "caf\xC3\xA9 \xE2\x80\x9Cx\xE2\x80\x9D\nsecond", "caf\xC3\xA9 \xE2\x80\x9Cx\xE2\x80\x9D\nsecond end "},
        {"cp1256-crlf.txt", "\xC7\xE1\r\n\xC8", "\xD8\xA7\xD9\x84\r\n\xD8\xA8 end "},
        {"utf16.txt", QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0", 10), "a\r\nb end "},
        {"one-line.txt", "abc", "abc end "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteFile(QString::fromLatin1(c.name), c.bytes);
        main->OpenFile(path, false);
        EditFrm& doc = *main->Documents().back();
        // An empty selection at the end makes SetSelText insert without replacing: "abc" becomes
        // "abc end", saved with the closing space.
        doc.Editor(0)->SetSel(doc.Editor(0)->Length(), 0);
        doc.Editor(0)->SetSelText(u" end"_qs);
        ASSERT_TRUE(doc.SaveFile());
        EXPECT_EQ(ReadFile(path), c.saved);
        doc.close();
    }
    const QString arabic = WriteFile(u"long-arabic.txt"_qs, QString(30000, QChar(0x0628)).toUtf8());
    const std::size_t before = prompts.Calls().size();
    main->OpenFile(arabic, false);
    EXPECT_EQ(prompts.Calls().size(), before) << "60,000 bytes, 30,000 characters: no question";
    EXPECT_EQ(main->Documents().back()->Editor(0)->Length(), 30000);
}

}  // namespace

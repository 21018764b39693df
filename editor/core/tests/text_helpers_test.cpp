/*
 * Checks the character tests, the word walk and the file helpers on small texts and temporary
 * folders. Arabic samples are written as Windows-1256 bytes and decoded first, so each case names
 * the exact code it covers. The word walk keeps its span between calls, as a caller stepping
 * through a text would. The folder checks also look at what is left on disk afterwards, and one
 * runs in a child process to get an ordinary user's rights.
 */
#include "core/text_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "core/engine_adapter.h"
#include "core/engine_text.h"
#include "support/live_update_file.h"

using namespace editor;

namespace {

// Takes Windows-1256 bytes up to the first NUL and gives the text the helpers work on.
QString Cp(const char* bytes) { return FromEngineText(std::string(bytes)); }

// Digits, the hyphen and the apostrophe are not word characters. The é has a Windows-1256 code
// too, but lies outside the Arabic set and A-Z, so it is refused.
TEST(TextHelpers, IsWordChar) {
    struct Case {
        QString text;
        bool expected;
    };
    const Case cases[] = {
        {u"a"_qs, true}, {u"Z"_qs, true}, {Cp("\xC7"), true} /* alef */, {Cp("\xED"), true} /* yeh */,
        {Cp("\xF3"), true} /* fatha */, {Cp("\xF8"), true} /* shadda */, {Cp("\xFA"), true} /* sukun */,
        {u"0"_qs, false}, {u"9"_qs, false}, {u" "_qs, false}, {u"-"_qs, false}, {u"'"_qs, false},
        {QString(), false}, {Cp("\xD7"), false} /* the multiplication sign between the letters */,
        {u"é"_qs, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWordChar(c.text), c.expected) << c.text.toStdString();
    // This run of codes has no gaps; the multiplication sign at D7 comes right after it.
    for (int code = 0xC1; code <= 0xD6; ++code) {
        const char byte[2] = {static_cast<char>(code), 0};
        EXPECT_TRUE(IsWordChar(Cp(byte))) << code;
    }
}

// The empty text counts as a mark, while shadda does not, although it is a word character. The
// emoji is a surrogate pair, so its first unit alone is no character of the code page.
TEST(TextHelpers, IsVowelMark) {
    struct Case {
        QString text;
        bool expected;
    };
    const Case cases[] = {
        {QString(), true},     {Cp("\xF3"), true} /* fatha */, {Cp("\xF0"), true} /* fathatan */,
        {Cp("\xFA"), true},    {Cp("\xF8"), false} /* shadda */, {Cp("\xC9"), false} /* teh marbuta */,
        {u"a"_qs, false},      {Cp("\xC7"), false},          {QString::fromUtf8("😀"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsVowelMark(c.text), c.expected) << c.text.toStdString();
}

TEST(TextHelpers, ArabicLetterSets) {
    const ArabicLetters& s = InitArabicLetters();
    // 22 letters from C1-D6, 4 from D8-DB, 3 from DD-DF and 7 single codes make 36; the 8 marks
    // follow.
    EXPECT_EQ(s.WordLetters.size(), 36 + 8);
    EXPECT_EQ(s.ShortVowelMarks, Cp("\xF3\xF5\xF6\xC9"));
    EXPECT_EQ(s.ShaddaMark, Cp("\xF8"));
}

// Carries the span from one call to the next. The start values -1 and 0 add up to -1, which the
// finder takes as "before the text".
struct Walk {
    EngineAdapter engine;
    qint32 start = -1, length = 0;
    QString Next(const QString& text) { return GetWordAt(text, start, length, engine); }
};

// After "two" the span ends at 8, on the full stop, so the search skips it and the blank and finds
// "three" at 10. The last call starts from 15, the text's length, and so leaves the span at 10, 5.
TEST(GetWordAt, WalksTheWordsWithoutTrailingPunctuation) {
    Walk w;
    const QString text = u" one two. three"_qs;
    struct Step {
        const char* word;
        int start, length;
    };
    for (const Step s : {Step{"one", 1, 3}, Step{"two", 5, 3}, Step{"three", 10, 5}, Step{"", 10, 5}}) {
        EXPECT_EQ(w.Next(text), QString::fromLatin1(s.word));
        EXPECT_EQ(w.start, s.start) << s.word;
        EXPECT_EQ(w.length, s.length) << s.word;
    }
}

TEST(GetWordAt, WordEnds) {
    struct Case {
        const char* name;
        QString text;
        QString word;
    };
    const Case cases[] = {
        {"a hyphen ends the word", u"well-known"_qs, u"well"_qs},
        {"a line break ends the word", u"line\r\nnext"_qs, u"line"_qs},
        {"a contraction goes to its base", u"can't stop"_qs, u"can"_qs},
        {"a possessive goes to its base", u"dog's bone"_qs, u"dog"_qs},
        {"punctuation at the end of the text", u"end."_qs, u"end"_qs},
        {"Arabic with marks", Cp(" \xDF\xCA\xF8\xC7\xC8\xF0, x"), Cp("\xDF\xCA\xF8\xC7\xC8\xF0")},
    };
    for (const Case& c : cases) {
        // A fresh walk for each case, so each one looks for the first word of its text.
        Walk w;
        EXPECT_EQ(w.Next(c.text), c.word) << c.name;
    }
}

// 0 + 2 lands on the "w", already a word character, so the word is taken from there. Searching
// from the next character instead would give "ord".
TEST(GetWordAt, AFollowingCallInsideAWordTakesTheWholeWord) {
    Walk w;
    w.start = 0;
    w.length = 2;  // the span ends inside "word"
    EXPECT_EQ(w.Next(u"a word"_qs), u"word"_qs);
    EXPECT_EQ(w.start, 2);
}

TEST(GetWordAt, AWordTooLongForTheEngineComesBackAsItStands) {
    Walk w;
    // Logging goes on before the call, so the empty log below shows that the engine was not asked.
    w.engine.LogCalls(true);
    const QString word = QString(80, u'x') + u"'s"_qs;
    EXPECT_EQ(w.Next(word), word);
    EXPECT_TRUE(w.engine.Calls().empty());
}

// Both the slash and the backslash separate, whatever the platform; a path with neither is
// returned whole.
TEST(FileNameOfPath, TextAfterTheLastSeparator) {
    EXPECT_EQ(support::FileNameOfPath(u"/home/u/doc.srn"_qs), u"doc.srn"_qs);
    EXPECT_EQ(support::FileNameOfPath(u"C:\\docs\\a.txt"_qs), u"a.txt"_qs);
    EXPECT_EQ(support::FileNameOfPath(u"plain.txt"_qs), u"plain.txt"_qs);
}

TEST(IsDirWritable, SameAnswerWithOrWithoutASeparatorAndFalseForNoFolder) {
    QTemporaryDir dir;
    EXPECT_TRUE(IsDirWritable(dir.path()));
    EXPECT_TRUE(IsDirWritable(dir.path() + u'/'));
    EXPECT_FALSE(IsDirWritable(dir.filePath(u"missing"_qs)));
    QFile file(dir.filePath(u"plain"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(IsDirWritable(dir.filePath(u"plain"_qs)));
    EXPECT_FALSE(IsDirWritable(dir.filePath(u"plain/"_qs)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"plain"_qs});  // nothing left behind
}

// The probe's name is built from the same pattern as this file's name, so the probe must neither
// overwrite nor remove it.
TEST(IsDirWritable, AUsersFileOfTheTestNameStaysWhole) {
    QTemporaryDir dir;
    QFile file(dir.filePath(u"$$R$$.tmp"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    EXPECT_TRUE(IsDirWritable(dir.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"$$R$$.tmp"_qs});
}

// Root may write in a read-only folder, so as root the check runs in a child
// that has become an unprivileged user.
TEST(IsDirWritable, FollowsTheFolderModeForAnOrdinaryUser) {
    // An array and not a pointer to a literal, because mkdtemp writes the final name into it.
    char base[] = "/tmp/editor-writable-XXXXXX";
    ASSERT_NE(::mkdtemp(base), nullptr);
    const std::string readOnly = std::string(base) + "/ro", writable = std::string(base) + "/rw";
    ASSERT_EQ(::mkdir(readOnly.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(writable.c_str(), 0755), 0);
    const bool root = ::geteuid() == 0;
    const uid_t user = 65534;  // nobody
    if (root) {
        // mkdtemp gives the folder mode 0700, so the unprivileged child could not reach the two
        // folders inside without this.
        ASSERT_EQ(::chmod(base, 0755), 0);
        // Making the child's user the owner means the owner bits of the mode decide the answer in
        // both folders.
        ASSERT_EQ(::chown(readOnly.c_str(), user, user), 0);
        ASSERT_EQ(::chown(writable.c_str(), user, user), 0);
    }
    ASSERT_EQ(::chmod(readOnly.c_str(), 0555), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. 100 cannot be mistaken for a result, as those run from 0 to 3.
        if (root && (::setgid(user) != 0 || ::setuid(user) != 0)) ::_exit(100);
        // Each folder has its own bit, so one exit status carries both answers. _exit ends the
        // child without running the exit handlers or flushing the buffers it copied from the test
        // process.
        const int ro = IsDirWritable(QString::fromStdString(readOnly)) ? 1 : 0;
        const int rw = IsDirWritable(QString::fromStdString(writable)) ? 2 : 0;
        ::_exit(ro | rw);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only when the child ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << "1: the read-only folder passed, 2: the writable one passed";
    ::chmod(readOnly.c_str(), 0755);
    QDir(QString::fromLatin1(base)).removeRecursively();
}

// The folder "sub" and the file "gone.srn" do not exist, so these cases also cover the part of a
// path that can only be normalized as text. The last case ignores a separator at the end of a
// folder.
TEST(SamePath, OneFileUnderTwoSpellingsButNotTwoCases) {
    QTemporaryDir dir;
    const QString a = dir.filePath(u"a.srn"_qs);
    QFile(a).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(a, dir.filePath(u"link.srn"_qs)));
    EXPECT_TRUE(SamePath(a, dir.filePath(u"link.srn"_qs)));
    EXPECT_TRUE(SamePath(a, dir.path() + u"/./sub/../a.srn"_qs));
    EXPECT_TRUE(SamePath(dir.filePath(u"gone.srn"_qs), dir.path() + u"//gone.srn"_qs));
    EXPECT_FALSE(SamePath(a, dir.filePath(u"A.srn"_qs)));
    EXPECT_TRUE(SamePath(dir.path() + u'/', dir.path()));
}

}  // namespace

/*
 * Checks reading, writing and deleting INI settings by comparing the returned values and the exact
 * bytes left on disk. Each test gets its own temporary folder and works on one file path in it, so
 * what one call writes the next has to find there. Single calls run from a table of rows; the
 * tests after it cover sequences of calls, the locale, snapshots, failed replacements, file modes
 * and symbolic links.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/folders.h"
#include "platform/paths.h"
#include "seams.h"

using namespace plat;

namespace {

// SetUp makes only the folder: file_ names a file that does not exist until put or a profile write
// creates it, which the missing-file cases rely on. gtest builds a new fixture object for each
// test, so no settings carry over from one test to the next.
class Profile : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vamber-profile-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        file_ = dir_ + "/test.ini";
    }
    void TearDown() override {
        // The hook is set through a free function and outlives the fixture. Clearing it here keeps
        // a test that stopped at a failed ASSERT from blocking the writes of the next one.
        detail::SetBeforeReplaceHook(nullptr);
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    void put(const std::string& bytes) { ASSERT_TRUE(ReplaceFileContents(file_, bytes)); }
    std::string contents() {
        std::string s;
        ReadFileBytes(file_, s);
        return s;
    }
    std::string dir_, file_;
};

// [Main] and [main] are one name to a lookup, so only the first may answer. Key stands in [Other]
// and in the second [main] but not in the first, so a search that ran past the end of a section
// would return a value instead of the default.
const char* const kSample =
    "; settings\r\n"
    "[Main]\r\n"
    "Name = Old value  \r\n"
    "Empty=\r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Number=  42abc\r\n"
    "Negative=-17\r\n"
    "Real=2.5\r\n"
    "Text=abc\r\n"
    "\r\n"
    "; about the next one\r\n"
    "[Other]\r\n"
    "Key=first\r\n"
    "[main]\r\n"
    "Name=second section\r\n"
    "Key=only in the second\r\n";

enum class Op { Get, Int, Write, WriteUtf8, DeleteKey, DeleteSection };

// One call, the file before it and what must follow. Fields an operation does not use hold an
// empty string or 0.
struct Case {
    const char* what;
    const char* before;  // nullptr: no file
    Op op;
    const char* section;
    const char* key;
    const char* arg;    // default for reads, value for writes
    // Counts the closing NUL: 4 leaves room for "Old", and the call returns 3. At most 64, the
    // length of the test's buffer.
    std::size_t size;   // buffer of a Get
    const char* want;   // value read
    long long wantN;    // count or number returned, or the ProfileStatus of a write
    const char* after;  // the file after a write; nullptr: unchanged
};

constexpr long long kOk = static_cast<long long>(ProfileStatus::Ok);
constexpr long long kNotEncodable = static_cast<long long>(ProfileStatus::NotEncodable);

// Some rows traced: Quoted loses its outer quotes but keeps the blanks inside, 2 + 6 + 2 = 10
// characters. Writing MAIN/name turns "Name = Old value  " into "Name=New": the key keeps the
// file's spelling, the blanks go, and the second [main] stays as it was. Appending [B] to a file
// that ends in "x=1" first ends that line, then adds an empty one.
const Case kCases[] = {
    {"missing key gives the default", kSample, Op::Get, "Main", "Nope", "dflt", 64, "dflt", 4, nullptr},
    {"missing section gives the default", kSample, Op::Get, "None", "Name", "d", 64, "d", 1, nullptr},
    {"missing file gives the default", nullptr, Op::Get, "Main", "Name", "d", 64, "d", 1, nullptr},
    {"present empty key gives empty", kSample, Op::Get, "Main", "Empty", "dflt", 64, "", 0, nullptr},
    {"value is trimmed of blanks", kSample, Op::Get, "Main", "Name", "", 64, "Old value", 9, nullptr},
    {"enclosing quotes are dropped", kSample, Op::Get, "Main", "Quoted", "", 64, "  spaced  ", 10, nullptr},
    {"long value is cut to the buffer", kSample, Op::Get, "Main", "Name", "", 4, "Old", 3, nullptr},
    {"trailing blanks leave the default", kSample, Op::Get, "Main", "Nope", " d  ", 64, " d", 2, nullptr},
    {"long default is cut too", kSample, Op::Get, "Main", "Nope", "abcdef", 3, "ab", 2, nullptr},
    {"buffer of one byte gets the NUL", kSample, Op::Get, "Main", "Name", "", 1, "", 0, nullptr},
    {"section and key in another case", kSample, Op::Get, "MAIN", "nAmE", "", 64, "Old value", 9, nullptr},
    {"first of two sections wins", kSample, Op::Get, "main", "Name", "", 64, "Old value", 9, nullptr},
    {"keys of the second section are not seen", kSample, Op::Get, "Main", "Key", "no", 64, "no", 2, nullptr},
    {"number is the leading digits", kSample, Op::Int, "Main", "Number", "7", 0, "", 42, nullptr},
    {"negative number", kSample, Op::Int, "Main", "Negative", "7", 0, "", -17, nullptr},
    {"not a number gives 0", kSample, Op::Int, "Main", "Text", "7", 0, "", 0, nullptr},
    {"empty number gives the default", kSample, Op::Int, "Main", "Empty", "7", 0, "", 7, nullptr},
    {"missing number gives the default", kSample, Op::Int, "Main", "Nope", "7", 0, "", 7, nullptr},
    {"write creates the file and the section with CR LF", nullptr, Op::Write, "New", "K", "v", 0, "", kOk,
     "[New]\r\nK=v\r\n"},
    {"write replaces the value in place", kSample, Op::Write, "MAIN", "name", "New", 0, "", kOk,
     "; settings\r\n[Main]\r\nName=New\r\nEmpty=\r\nQuoted=\"  spaced  \"\r\nNumber=  "
     "42abc\r\nNegative=-17\r\n"
     "Real=2.5\r\nText=abc\r\n\r\n; about the next one\r\n[Other]\r\nKey=first\r\n[main]\r\n"
     "Name=second section\r\nKey=only in the second\r\n"},
    {"new key goes after the section's last key", "[A]\r\nx=1\r\n\r\n; b\r\n[B]\r\ny=2\r\n", Op::Write, "a",
     "z", "3", 0, "", kOk, "[A]\r\nx=1\r\nz=3\r\n\r\n; b\r\n[B]\r\ny=2\r\n"},
    {"new section is appended after a blank line", "[A]\r\nx=1", Op::Write, "B", "y", "2", 0, "", kOk,
     "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
    {"LF files stay LF", "[A]\nx=1\n", Op::Write, "A", "y", "2", 0, "", kOk, "[A]\nx=1\ny=2\n"},
    {"a bare CR ends the last line", "[A]\r\nx=v\r", Op::Get, "A", "x", "", 64, "v", 1, nullptr},
    {"a key after a CR-ended last line leaves it as it was", "[A]\r\nx=v\r", Op::Write, "A", "y", "2", 0, "",
     kOk, "[A]\r\nx=v\r\ny=2\r\n"},
    {"names with blanks around them are stored trimmed", "[A]\r\n", Op::Write, " A ", " k ", "1", 0, "", kOk,
     "[A]\r\nk=1\r\n"},
    {"and found trimmed", "[A]\r\nk=1\r\n", Op::Get, " A\t", " k ", "", 64, "1", 1, nullptr},
    {"a value with a line break is refused", "[A]\r\n", Op::Write, "A", "x", "1\r\n[Evil]", 0, "",
     kNotEncodable, nullptr},
    {"a key with '=' is refused", "[A]\r\n", Op::Write, "A", "x=y", "1", 0, "", kNotEncodable, nullptr},
    {"a section with ']' is refused", "[A]\r\n", Op::Write, "A]x", "k", "1", 0, "", kNotEncodable, nullptr},
    {"UTF-8 is stored as Windows-1256", "[A]\r\n", Op::WriteUtf8, "A", "x", "سلام", 0, "", kOk,
     "[A]\r\nx=\xD3\xE1\xC7\xE3\r\n"},
    {"UTF-8 that Windows-1256 cannot hold is refused", "[A]\r\n", Op::WriteUtf8, "A", "x", "\u05D0", 0, "",
     kNotEncodable, nullptr},
    {"delete a key", "[A]\r\nx=1\r\ny=2\r\n", Op::DeleteKey, "a", "X", "", 0, "", kOk, "[A]\r\ny=2\r\n"},
    {"delete a key written twice deletes both", "[A]\r\nx=1\r\ny=2\r\nX=old\r\n[B]\r\nx=3\r\n", Op::DeleteKey, "A",
     "x", "", 0, "", kOk, "[A]\r\ny=2\r\n[B]\r\nx=3\r\n"},
    {"delete a missing key changes nothing", "[A]\r\nx=1\r\n", Op::DeleteKey, "A", "q", "", 0, "", kOk,
     nullptr},
    {"delete a section", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", Op::DeleteSection, "a", "", "", 0, "", kOk,
     "[B]\r\ny=2\r\n"},
};

TEST_F(Profile, TableOfCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ::unlink(file_.c_str());
        if (c.before) put(c.before);
        switch (c.op) {
            case Op::Get: {
                char buf[64];
                // Filled with X so that a missing NUL shows: with a size of 1 the first byte must
                // change from X to NUL for buf to equal the empty string.
                std::memset(buf, 'X', sizeof buf);
                std::size_t n = GetProfileString(file_, c.section, c.key, c.arg, buf, c.size);
                EXPECT_EQ(static_cast<long long>(n), c.wantN);
                EXPECT_STREQ(buf, c.want);
                break;
            }
            case Op::Int:
                EXPECT_EQ(ReadProfileInt(file_, c.section, c.key, std::atoi(c.arg)), c.wantN);
                break;
            case Op::Write:
                EXPECT_EQ(static_cast<long long>(WriteProfileString(file_, c.section, c.key, c.arg)),
                          c.wantN);
                break;
            case Op::WriteUtf8:
                EXPECT_EQ(static_cast<long long>(WriteProfileStringUtf8(file_, c.section, c.key, c.arg)),
                          c.wantN);
                break;
            case Op::DeleteKey:
                EXPECT_EQ(static_cast<long long>(DeleteProfileKey(file_, c.section, c.key)), c.wantN);
                break;
            case Op::DeleteSection:
                EXPECT_EQ(static_cast<long long>(DeleteProfileSection(file_, c.section)), c.wantN);
                break;
        }
        // Null after means the bytes must be as they were, which refused writes and reads are held
        // to. With no file before either, the call must not have created one; contents() drops the
        // result of its read, so FileExists decides that.
        if (c.after)
            EXPECT_EQ(contents(), c.after);
        else if (c.before)
            EXPECT_EQ(contents(), c.before);
        else
            EXPECT_FALSE(FileExists(file_));
    }
}

TEST_F(Profile, WrittenValuesReadBack) {
    // A name written with blanks around it reads back under either spelling.
    ASSERT_EQ(WriteProfileString(file_, " T ", " Key ", "v"), ProfileStatus::Ok);
    EXPECT_EQ(ReadProfileString(file_, " T ", " Key "), "v");
    EXPECT_EQ(ReadProfileString(file_, "T", "Key"), "v");
    // Must replace the value stored under the blank-padded names; a second entry would show up in
    // the key list below.
    ASSERT_EQ(WriteProfileString(file_, "T", "Key", "w"), ProfileStatus::Ok);
    EXPECT_EQ(ProfileKeys(file_, " T"), (std::vector<std::string>{"Key"}));
    ASSERT_EQ(DeleteProfileSection(file_, " T "), ProfileStatus::Ok);
    ASSERT_EQ(WriteProfileString(file_, "S", "Path", "C:\\Dir\\x y.dic"), ProfileStatus::Ok);
    ASSERT_EQ(WriteProfileStringUtf8(file_, "S", "Arabic", "كلمة"), ProfileStatus::Ok);
    EXPECT_EQ(ReadProfileString(file_, "s", "PATH"), "C:\\Dir\\x y.dic");
    // The UTF-8 text comes back as the stored Windows-1256 bytes, one for each of the four
    // letters.
    EXPECT_EQ(ReadProfileString(file_, "S", "Arabic"), "\xDF\xE1\xE3\xC9");
    EXPECT_TRUE(ProfileHasKey(file_, "S", "arabic"));
    EXPECT_FALSE(ProfileHasKey(file_, "S", "Other"));
    EXPECT_EQ(ProfileKeys(file_, "s"), (std::vector<std::string>{"Path", "Arabic"}));
    EXPECT_EQ(ProfileSections(file_), (std::vector<std::string>{"S"}));
}

TEST_F(Profile, NumbersUseADotWhateverTheLocale) {
    // A locale with a decimal comma, when the machine has one.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // With the German locale set, printf would give 1,25 and strtod would read 1.25 as 1. Without
    // that locale setlocale changes nothing and the checks run under the one in force.
    ASSERT_EQ(WriteProfileDouble(file_, "N", "Rate", 1.25), ProfileStatus::Ok);
    ASSERT_EQ(WriteProfileInt(file_, "N", "Count", -3), ProfileStatus::Ok);
    EXPECT_EQ(ReadProfileString(file_, "N", "Rate"), "1.25");
    EXPECT_EQ(ReadProfileDouble(file_, "N", "Rate", 0), 1.25);
    EXPECT_EQ(ReadProfileInt(file_, "N", "Count", 0), -3);
    EXPECT_EQ(ReadProfileDouble(file_, "N", "Missing", 9.5), 9.5);
    std::setlocale(LC_ALL, "C");
}

// What a crash between writing the new text and replacing the file leaves.
TEST_F(Profile, ASnapshotAnswersFromTheFileAsItWasRead) {
    put("[WORDS]\r\n1bank=2\r\n2Run=\r\n");
    const ProfileSnapshot snapshot(file_);
    // Changes the value and adds a section after the snapshot was built; the snapshot must go on
    // giving 2 and listing WORDS alone, while a direct read below gives 5.
    put("[WORDS]\r\n1bank=5\r\n[More]\r\n");
    EXPECT_EQ(snapshot.Sections(), (std::vector<std::string>{"WORDS"}));
    EXPECT_EQ(snapshot.Keys("words"), (std::vector<std::string>{"1bank", "2Run"}));
    EXPECT_EQ(snapshot.ReadInt("words", "1BANK", 0), 2);
    EXPECT_EQ(snapshot.ReadInt("WORDS", "2Run", 7), 7);  // empty value: the default
    EXPECT_TRUE(snapshot.HasKey("WORDS", "2run"));
    EXPECT_EQ(snapshot.ReadString("WORDS", "3x", "d"), "d");
    EXPECT_EQ(ReadProfileInt(file_, "WORDS", "1bank", 0), 5);
    EXPECT_EQ(ProfileSnapshot(dir_ + "/missing.ini").ReadInt("WORDS", "1bank", 3), 3);
}

TEST_F(Profile, CrashBeforeTheReplaceLeavesTheOldFileWhole) {
    const std::string old = "; keep\r\n[A]\r\nx=1\r\n";
    put(old);
    static std::string seenTemp, seenTarget, tempText;
    detail::SetBeforeReplaceHook([](const std::string& temp, const std::string& target) {
        seenTemp = temp;
        seenTarget = target;
        ReadFileBytes(temp, tempText);
        return false;  // the "crash"
    });
    // Returning false from the hook stops the write before the target is touched, and the caller
    // gets IoError. By then the temporary file already holds the whole new text, comment line
    // included, as tempText shows.
    EXPECT_EQ(WriteProfileString(file_, "A", "x", "2"), ProfileStatus::IoError);
    EXPECT_EQ(contents(), old);
    EXPECT_EQ(seenTarget, file_);
    EXPECT_NE(seenTemp, file_);
    EXPECT_EQ(FolderOf(seenTemp), FolderOf(file_));  // same folder, so the rename cannot copy
    EXPECT_EQ(tempText, "; keep\r\n[A]\r\nx=2\r\n");
    detail::SetBeforeReplaceHook(nullptr);
    ASSERT_EQ(WriteProfileString(file_, "A", "x", "3"), ProfileStatus::Ok);
    EXPECT_EQ(ReadProfileString(file_, "A", "x"), "3");
}

TEST_F(Profile, WritesThatCannotBeDoneAreErrors) {
    EXPECT_EQ(WriteProfileString(dir_ + "/no/such/folder.ini", "A", "x", "1"), ProfileStatus::IoError);
    // A folder under the profile's own name can be neither read nor replaced: the write fails, the
    // folder stays, and a read gives the default.
    ASSERT_EQ(::mkdir(file_.c_str(), 0700), 0);
    EXPECT_EQ(WriteProfileString(file_, "A", "x", "1"), ProfileStatus::IoError);
    EXPECT_TRUE(FolderExists(file_));
    EXPECT_EQ(ReadProfileString(file_, "A", "x", "d"), "d");
}

TEST_F(Profile, AnUnreadableFileIsNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    put("[A]\r\nx=1\r\n");
    // Write-only. A rename needs rights on the folder, not on the file, so the mode alone would
    // not stop the replacement. Taking the unreadable file for an empty one would leave just y=2
    // and lose x=1.
    ASSERT_EQ(::chmod(file_.c_str(), 0200), 0);
    EXPECT_EQ(WriteProfileString(file_, "A", "y", "2"), ProfileStatus::IoError);
    ASSERT_EQ(::chmod(file_.c_str(), 0600), 0);
    EXPECT_EQ(contents(), "[A]\r\nx=1\r\n");
}

TEST_F(Profile, WritesKeepTheFileModeAndSymbolicLinks) {
    put("[A]\r\n");
    // Replacing a file by rename puts a new file in its place, so the mode has to be carried over;
    // 0640 differs from the usual 0600 or 0644 a new file would get.
    ASSERT_EQ(::chmod(file_.c_str(), 0640), 0);
    std::string link = dir_ + "/link.ini";
    ASSERT_EQ(::symlink(file_.c_str(), link.c_str()), 0);
    // Written through the link: a rename onto the link's own name would turn it into a plain file
    // and leave test.ini without x=1.
    ASSERT_EQ(WriteProfileString(link, "A", "x", "1"), ProfileStatus::Ok);
    struct stat st;
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(file_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(contents(), "[A]\r\nx=1\r\n");
}

}  // namespace

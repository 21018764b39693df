/*
 * Runs the file functions of the shared vynff object on real temporary folders: making and
 * emptying folders, version notes, temporary names, path buffers and ini wrappers. Most of the
 * care goes to DelDirectory, which must not follow links or climb out of the folder it is given.
 * To test its refusals, the program supplies its own unlinkat, which either passes a call on or
 * records and refuses it, depending on a flag that the test sets around the risky calls.
 */
#include "support/vynff.h"
#include "tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <string>
#include <vector>

// Every removal the library makes goes through unlinkat; while `refuseRemovals`
// is set the calls are only recorded, so that the refused-path cases can never
// touch the real root or home folder even if the guard failed.
namespace {
// Must be cleared again before a test expects a real removal.
bool refuseRemovals = false;
// Names asked for while refusing; cleared before each path, so that a failure names the path that
// caused it.
std::vector<std::string> removals;
}  // namespace

// With C linkage and the same name, this definition is found by the dynamic linker before the one
// in libc, so calls from shared libraries land here too.
extern "C" int unlinkat(int dirfd, const char* name, int flags) {
    if (refuseRemovals) {
        removals.push_back(name);
        errno = EPERM;
        return -1;
    }
    using Real = int (*)(int, const char*, int);
    // RTLD_NEXT looks past this program for the next definition; calling unlinkat by name would
    // come straight back here without end. The lookup is made once.
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "unlinkat"));
    return real(dirfd, name, flags);
}

namespace {

using support::vynff;

void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

class VynffFilesTest : public ::testing::Test {
protected:
    // The same object for every test, while the two folders below are new for each.
    vynff& ff = vynff::Shared();
    TempEnvFolder config{"VAMBER_CONFIG_DIR"};
    TempEnvFolder temp{"TMPDIR"};
};

TEST_F(VynffFilesTest, CreateDir) {
    const QString dir = temp.file("made");
    // Success is -1 and failure 0; an existing folder, a missing parent and an empty name all
    // count as failure.
    EXPECT_EQ(ff.vynCreateDir(dir), -1);
    EXPECT_TRUE(QFileInfo(dir).isDir());
    EXPECT_EQ(ff.vynCreateDir(dir), 0) << "an existing folder";
    EXPECT_EQ(ff.vynCreateDir(temp.file("no/such/parent")), 0);
    EXPECT_EQ(ff.vynCreateDir(""), 0);
}

TEST_F(VynffFilesTest, DelDirectoryEmptiesAndRemoves) {
    const QString dir = temp.file("d");
    ASSERT_TRUE(QDir().mkpath(dir));
    Touch(dir + "/a.txt");
    Touch(dir + "/noext");
    ff.DelDirectory(dir + "/");
    EXPECT_FALSE(QFileInfo::exists(dir));

    // A folder that still holds a subfolder stays, without its files.
    ASSERT_TRUE(QDir().mkpath(dir + "/sub"));
    Touch(dir + "/a.txt");
    Touch(dir + "/sub/keep.txt");
    ff.DelDirectory(dir + "\\");
    EXPECT_TRUE(QFileInfo(dir).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir + "/a.txt"));
    EXPECT_TRUE(QFileInfo::exists(dir + "/sub/keep.txt"));
}

TEST_F(VynffFilesTest, DelDirectoryNeverLeavesItsFolder) {
    const QString outside = temp.file("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    Touch(outside + "/precious.txt");
    const QString dir = temp.file("d");
    // The subfolder keeps `d` from being removed by the first call. The climbing paths below need
    // it: from d/inner, two ".." lead to the temporary folder and from there to `outside`.
    ASSERT_TRUE(QDir().mkpath(dir + "/inner"));

    // A link inside goes as a link; what it points at stays.
    ASSERT_TRUE(QFile::link(outside + "/precious.txt", dir + "/link-to-file"));
    ASSERT_TRUE(QFile::link(outside, dir + "/link-to-folder"));
    ff.DelDirectory(dir);
    EXPECT_FALSE(QFileInfo(dir + "/link-to-file").isSymLink());
    EXPECT_FALSE(QFileInfo(dir + "/link-to-folder").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside + "/precious.txt"));

    // A folder given through a link, or by a path that climbs out, is left alone.
    ASSERT_TRUE(QFile::link(outside, temp.file("via-link")));
    ff.DelDirectory(temp.file("via-link"));
    ff.DelDirectory(dir + "/inner/../../outside");
    ff.DelDirectory(dir + "/inner/..\\..\\outside\\");
    EXPECT_TRUE(QFileInfo::exists(outside + "/precious.txt"));
}

TEST_F(VynffFilesTest, DelDirectoryStopsAtALinkInAParentFolder) {
    const QString real = temp.file("real");
    ASSERT_TRUE(QDir().mkpath(real + "/inner"));
    Touch(real + "/inner/precious.txt");
    ASSERT_TRUE(QFile::link(real, temp.file("parent-link")));
    // Here the last part is a real folder and the link sits one level up, so looking at the last
    // part alone would not catch it. The doubled separator and the "." must not hide the link
    // either.
    for (const QString& path : {temp.file("parent-link") + "/inner", temp.file("parent-link") + "//inner/",
                                temp.file("parent-link") + "/./inner"})
        ff.DelDirectory(path);
    EXPECT_TRUE(QFileInfo::exists(real + "/inner/precious.txt"));

    // The same folder by its own path goes, also spelt with doubled and "." parts.
    ff.DelDirectory(temp.path() + "//real/./inner/");
    EXPECT_FALSE(QFileInfo::exists(real + "/inner"));
}

TEST_F(VynffFilesTest, DelDirectoryRefusesSystemAndUserFolders) {
    TempEnvFolder home{"HOME"};
    Touch(home.file("notes.txt"));
    // The guarded folders appear in several spellings, so comparing the plain text of a path would
    // not be enough to refuse them.
    const QStringList refused = {"/", "//", "/.", "/./", "\\", "/.//./", home.path(), home.path() + "/",
                                 home.path() + "/.", config.path(), config.path() + "//", temp.path(),
                                 temp.path() + "/./", ""};
    refuseRemovals = true;
    for (const QString& path : refused) {
        removals.clear();
        ff.DelDirectory(path);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(removals.empty()) << "\"" << path.toStdString() << "\" removed " << removals.size() << " names, first "
                                      << removals.front();
    }
    refuseRemovals = false;
    EXPECT_TRUE(QFileInfo::exists(home.file("notes.txt")));

    // A folder inside the guarded ones is still the caller's to remove.
    const QString own = home.file("own");
    ASSERT_TRUE(QDir().mkpath(own));
    Touch(own + "/a.txt");
    ff.DelDirectory(own);
    EXPECT_FALSE(QFileInfo::exists(own));
}

TEST_F(VynffFilesTest, FileVersion) {
    const QString text = temp.file("plain.txt");
    Touch(text);
    EXPECT_EQ(ff.vynGetFileVersion(text), "0");
    EXPECT_EQ(ff.vynGetFileVersion(temp.file("missing")), "0");
    // The path is a link to the running program, so it is followed; only the first two of the four
    // parts are printed.
    EXPECT_EQ(ff.vynGetFileVersion("/proc/self/exe"), "2.1") << "this program's own note is 2.1.0.5";
    // For example, a part of 40000 prints as 40000 - 65536 = -25536, and 65535 prints as -1.
    EXPECT_EQ(ff.vynGetFileVersion(VERSION_FIXTURE), "-25536.-1") << "parts print as signed 16-bit numbers";
}

TEST_F(VynffFilesTest, TempFolderAndTempNames) {
    EXPECT_EQ(ff.vynGetTempDir(), temp.path() + "/");
    // With true the call also creates the file, which is why two calls in a row cannot give the
    // same name.
    const QString a = ff.vynGetTempDir(true);
    const QString b = ff.vynGetTempDir(true);
    EXPECT_NE(a, b);
    for (const QString& name : {a, b}) {
        EXPECT_TRUE(name.startsWith(temp.path() + "/vyn")) << name.toStdString();
        EXPECT_TRUE(QFileInfo(name).isFile()) << "the name is taken by an empty file";
    }
}

TEST_F(VynffFilesTest, FolderAndShortPathBuffers) {
    QString out = "old";
    // The size counts the closing NUL, so a buffer as long as the path is one too small. The call
    // then returns 0 and leaves `out` alone; on success it returns the length without the NUL.
    EXPECT_EQ(ff.vynGetWindowsDirectory(out, config.path().size()), 0) << "no room for the NUL";
    EXPECT_EQ(out, "old");
    EXPECT_EQ(ff.vynGetWindowsDirectory(out, 4096), config.path().size());
    EXPECT_EQ(out, config.path());

    const QString file = temp.file("with space.txt");
    Touch(file);
    QString shortPath = "old";
    EXPECT_EQ(ff.vynGetShortPathName(file, shortPath, 5), 0);
    EXPECT_EQ(ff.vynGetShortPathName(temp.file("missing"), shortPath, 1024), 0);
    EXPECT_EQ(shortPath, "old");
    // No short form is made: the path comes back whole, space included.
    EXPECT_EQ(ff.vynGetShortPathName(file, shortPath, 1024), file.size());
    EXPECT_EQ(shortPath, file);
}

TEST_F(VynffFilesTest, ProfileWrappers) {
    ASSERT_NE(ff.vynWritePrivateProfileString("Apps", "1", "Vamber Al-Sorn Translator", "vyn live update.ini"), 0);
    QString out;
    // The section is found although its case differs, and 25 is the length of the text: 6 + 1 + 7
    // + 1 + 10.
    EXPECT_EQ(ff.vynGetPrivateProFileString("apps", "1", "", out, 1024, "vyn live update.ini"), 25);
    EXPECT_EQ(out, "Vamber Al-Sorn Translator");
    ASSERT_NE(ff.vynWritePrivateProfileString("Apps", "N", "12x", "vyn live update.ini"), 0);
    EXPECT_EQ(ff.vynGetPrivateProfileInt("Apps", "N", 5, "vyn live update.ini"), 12);
    EXPECT_EQ(ff.vynGetPrivateProfileInt("Apps", "Missing", 5, "vyn live update.ini"), 5);
    // A bare file name is placed in the configuration folder.
    EXPECT_TRUE(QFile::exists(config.file("vyn live update.ini")));
}

}  // namespace

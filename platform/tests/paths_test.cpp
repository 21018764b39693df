/*
 * Checks how paths are split, joined and resolved, and how files and folders are told apart. The
 * first test works on strings alone. The second fills a new folder under /tmp and looks its
 * entries up in other spellings, so its steps depend on the files and folders made before them,
 * and it removes the folder at the end.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/folders.h"

using namespace plat;

TEST(Paths, SplittingAndJoining) {
    // Both slash and backslash split, at the last one of either kind. It stays with the folder, so
    // folder and name put together give the path back.
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } split[] = {{"C:\\Diction\\ARBENG01.dic", "C:\\Diction\\", "ARBENG01.dic"},
                 {"/usr/share/x.ini", "/usr/share/", "x.ini"},
                 {"a/b\\c", "a/b\\", "c"},
                 {"plain", "", "plain"},
                 {"dir/", "dir/", ""}};
    for (const auto& c : split) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
    }
    EXPECT_EQ(JoinPath("/a/b", "c.ini"), "/a/b/c.ini");
    EXPECT_EQ(JoinPath("/a/b/", "c.ini"), "/a/b/c.ini");
    // The two separators at the seam become one slash; the backslash after C: is left alone.
    EXPECT_EQ(JoinPath("C:\\dic\\", "\\arbeng01.dic"), "C:\\dic/arbeng01.dic");
    EXPECT_EQ(JoinPath("", "x"), "x");
    EXPECT_EQ(ToNativePath("a\\b/c\\"), "a/b/c/");
}

TEST(Paths, NamesAreFoundInAnyLetterCase) {
    char tmpl[] = "/tmp/vamber-paths-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;
    ASSERT_TRUE(ReplaceFileContents(dir + "/ArbEng01.DIC", "12345"));
    // Two files only where names differing in case are distinct; the exact-name check below needs
    // both.
    ASSERT_TRUE(ReplaceFileContents(dir + "/exact.ini", ""));
    ASSERT_TRUE(ReplaceFileContents(dir + "/EXACT.ini", ""));

    EXPECT_EQ(FindInFolder(dir, "arbeng01.dic"), dir + "/ArbEng01.DIC");
    EXPECT_EQ(FindInFolder(dir + "/", "EXACT.ini"), dir + "/EXACT.ini");  // the exact name first
    // With no match the name comes back as asked for, joined to the folder.
    EXPECT_EQ(FindInFolder(dir, "missing.txt"), dir + "/missing.txt");
    EXPECT_EQ(ResolvePath(dir + "\\ARBENG01.dic"), dir + "/ArbEng01.DIC");
    EXPECT_EQ(FindInFolder(dir + "/nofolder", "x"), dir + "/nofolder/x");
    ASSERT_TRUE(MakeFolders(dir + "/Diction"));
    ASSERT_TRUE(ReplaceFileContents(dir + "/Diction/ARBENG01.dic", ""));
    EXPECT_EQ(ResolvePath(dir + "\\diction\\arbeng01.DIC"), dir + "/Diction/ARBENG01.dic");
    EXPECT_EQ(FindInFolder(dir + "\\Diction\\", "Arbeng01.dic"), dir + "/Diction/ARBENG01.dic");
    EXPECT_EQ(FindInFolder(dir, "DICTION\\arbeng01.dic"), dir + "/Diction/ARBENG01.dic");
    EXPECT_EQ(ResolvePath(dir + "/nope/none/x.dic"), dir + "/nope/none/x.dic");

    EXPECT_TRUE(FileExists(dir + "/ArbEng01.DIC"));
    EXPECT_FALSE(FileExists(dir));
    EXPECT_TRUE(FolderExists(dir));
    EXPECT_FALSE(FolderExists(dir + "/exact.ini"));
    EXPECT_EQ(FileSize(dir + "/ArbEng01.DIC"), 5);
    EXPECT_EQ(FileSize(dir + "/missing"), -1);
    // A folder gives -1, just like a missing file.
    EXPECT_EQ(FileSize(dir), -1);
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(dir + "/ArbEng01.DIC", bytes));
    EXPECT_EQ(bytes, "12345");
    EXPECT_FALSE(ReadFileBytes(dir + "/missing", bytes));
    EXPECT_FALSE(ReadFileBytes(dir, bytes));
    std::system(("rm -rf '" + dir + "'").c_str());
}

#include "platform/folder_lookups.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "platform/folders.h"
#include "platform/paths.h"

using namespace plat;

namespace {

// Sets the folder's access and modification times to one fixed moment long
// past, so that its answers are kept and only its change time, which no call
// can set, moves with a change made to it.
void Age(const std::string& folder) {
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

}  // namespace

// A kept answer holds only while the folder's entries stay as they were: an
// entry made, removed or renamed, or another folder put at its path, is seen
// by the next look-up even when the folder's modification time is set back.
TEST(FolderLookups, AnswersFollowTheFolderEntries) {
    char tmpl[] = "/tmp/vamber-lookups-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    FolderLookups lookups{};
    const auto find = [&] { return FindInFolder(lookups, dir, "tpref.tlb"); };

    // Answers are kept only for a folder that has not changed for some
    // seconds: this one is made so, once.
    Age(dir);
    ::sleep(4);

    struct Step {
        const char* what;
        std::function<void()> change;
        std::string answer;  // after dir + "/"
    };
    const Step steps[] = {
        {"no such file", [] {}, "tpref.tlb"},
        {"asked again", [] {}, "tpref.tlb"},
        // Only the change time tells this change from no change.
        {"made in another case, the times set back", [&] { ReplaceFileContents(dir + "/tpref.TLB", "x"); Age(dir); },
         "tpref.TLB"},
        // Of two names in other cases the smaller is the answer.
        {"made", [&] { ReplaceFileContents(dir + "/TPREF.TLB", "x"); }, "TPREF.TLB"},
        {"renamed", [&] { ::rename((dir + "/TPREF.TLB").c_str(), (dir + "/Tpref.tlb").c_str()); }, "Tpref.tlb"},
        {"removed", [&] { std::remove((dir + "/Tpref.tlb").c_str()); }, "tpref.TLB"},
        {"the exact name made", [&] { ReplaceFileContents(dir + "/tpref.tlb", "x"); }, "tpref.tlb"},
        {"another folder at its path",
         [&] {
             std::system(("mv '" + dir + "' '" + dir + ".old' && mkdir '" + dir + "' && touch '" + dir +
                          "/TPref.tlb'").c_str());
             Age(dir);
         },
         "TPref.tlb"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(find(), dir + "/" + s.answer);
        EXPECT_EQ(find(), FindInFolder(dir, "tpref.tlb"));
        for (int time = 0; time < 2; ++time) {
            std::string path;
            EXPECT_EQ(FileInFolder(lookups, dir, "tpref.tlb", &path), FileExists(FindInFolder(dir, "tpref.tlb")));
            EXPECT_EQ(path, dir + "/" + s.answer);
        }
    }
    // Another folder, or a name with a folder in it, is answered as FindInFolder answers it.
    EXPECT_EQ(FindInFolder(lookups, dir + ".old", "TPREF.tlb"), dir + ".old/tpref.TLB");
    EXPECT_EQ(FindInFolder(lookups, tmpl, "sub/x"), FindInFolder(dir, "sub/x"));
    std::system(("rm -rf '" + dir + "' '" + dir + ".old'").c_str());
}

// Whether a kept answer is a file is kept with it for a file, a folder and a
// name not there, and follows the folder's entries; for a link it follows
// what the link names, which may go while the folder stays as it was.
TEST(FolderLookups, WhetherTheAnswerIsAFileFollowsWhatItNames) {
    char tmpl[] = "/tmp/vamber-lookups-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    ReplaceFileContents(dir + "/file.tlb", "x");
    ASSERT_EQ(::mkdir((dir + "/folder.tlb").c_str(), 0700), 0);
    ReplaceFileContents(dir + ".target", "x");
    ASSERT_EQ(::symlink((dir + ".target").c_str(), (dir + "/link.tlb").c_str()), 0);
    Age(dir);
    ::sleep(4);
    FolderLookups lookups{};
    const auto expect = [&](const char* name, bool file) {
        for (int time = 0; time < 2; ++time) {
            std::string path;
            EXPECT_EQ(FileInFolder(lookups, dir, name, &path), file) << name << " " << time;
            EXPECT_EQ(path, dir + "/" + name);
        }
    };
    const auto expectAll = [&](bool file, bool link) {
        expect("file.tlb", file);
        expect("folder.tlb", false);
        expect("link.tlb", link);
        expect("none.tlb", false);
    };
    expectAll(true, true);
    std::remove((dir + ".target").c_str());
    expectAll(true, false);
    ReplaceFileContents(dir + ".target", "x");
    expectAll(true, true);
    std::remove((dir + "/file.tlb").c_str());
    expectAll(false, true);
    std::system(("rm -rf '" + dir + "' '" + dir + ".target'").c_str());
}

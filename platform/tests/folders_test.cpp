/*
 * Checks how the configuration, program and temporary folders are chosen from environment
 * variables and the disk, and how temporary files are made in them. Each test that needs files
 * builds a scratch tree under /tmp and removes it at its end. Environment variables belong to the
 * whole process, so they are changed through a scoped object that puts the old value back before
 * the next test runs.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/paths.h"
#include "seams.h"

using namespace plat;

namespace {

// Sets an environment variable for one scope.
class EnvVar {
  public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, which may invalidate the pointer from
        // getenv. `had_` tells a variable that was set but empty from one that was not set.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Nested objects for one variable unwind in reverse order, so the inner one restores the outer
    // one's value and the outer one the original.
    ~EnvVar() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

std::string makeTempDir() {
    // mkdtemp writes the final name into this array, so it can't be a literal. An empty result
    // means that no folder was made.
    char tmpl[] = "/tmp/vamber-folders-XXXXXX";
    return ::mkdtemp(tmpl) ? tmpl : "";
}

}  // namespace

TEST(Folders, ConfigFolderFollowsTheEnvironmentAndIsCreated) {
    std::string root = makeTempDir();
    ASSERT_FALSE(root.empty());
    {
        // This variable names the folder itself, less a trailing slash, while the XDG and HOME
        // paths below get "vamber" added.
        EnvVar a("VAMBER_CONFIG_DIR", (root + "/cfg/").c_str());
        EXPECT_EQ(ConfigFolder(), root + "/cfg");
        EXPECT_TRUE(FolderExists(root + "/cfg"));
    }
    {
        EnvVar a("VAMBER_CONFIG_DIR", nullptr);
        EnvVar b("XDG_CONFIG_HOME", (root + "/xdg").c_str());
        EXPECT_EQ(ConfigFolder(), root + "/xdg/vamber");
        EnvVar c("XDG_CONFIG_HOME", "relative");  // not absolute: ignored
        EnvVar d("HOME", (root + "/home").c_str());
        // Not even root/home exists before this call, so the whole chain of folders has to be
        // created.
        EXPECT_EQ(ConfigFolder(), root + "/home/.config/vamber");
        EXPECT_TRUE(FolderExists(root + "/home/.config/vamber"));
    }
    std::system(("rm -rf '" + root + "'").c_str());
}

TEST(Folders, ProgramFolderIsTheRunningProgramsFolder) {
    char exe[4096];
    // readlink adds no terminating null, so one byte is held back for it.
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    exe[n] = '\0';
    std::string folder = ProgramFolder();
    EXPECT_EQ(folder + "/", FolderOf(exe));
    EXPECT_TRUE(FolderExists(folder));
    {
        EnvVar named("VAMBER_PROGRAM_DIR", "/opt/vamber/");
        EXPECT_EQ(ProgramFolder(), "/opt/vamber");
    }
    // An empty value counts as not set, so the answer is again the folder found without the
    // variable.
    EnvVar empty("VAMBER_PROGRAM_DIR", "");
    EXPECT_EQ(ProgramFolder(), folder);
}

TEST(Folders, AnInstalledProgramUsesTheShareFolder) {
    std::string root = makeTempDir();
    ASSERT_TRUE(MakeFolders(root + "/bin"));
    EXPECT_EQ(detail::ProgramFolderOf(root + "/bin/editor"), root + "/bin");  // no share folder yet
    ASSERT_TRUE(MakeFolders(root + "/share/vamber"));
    EXPECT_EQ(detail::ProgramFolderOf(root + "/bin/editor"), root + "/share/vamber");
    // root/share/vamber exists by now, yet only a program in a folder named bin is sent there.
    EXPECT_EQ(detail::ProgramFolderOf(root + "/share/editor"), root + "/share");
    std::system(("rm -rf '" + root + "'").c_str());
}

TEST(Folders, TempFilesAreNewAndUnique) {
    std::string dir = makeTempDir();
    {
        EnvVar t("TMPDIR", (dir + "/").c_str());
        EXPECT_EQ(TempFolder(), dir);
        std::string a = MakeTempFile("VYN");
        std::string b = MakeTempFile("VYN");
        ASSERT_FALSE(a.empty());
        EXPECT_NE(a, b);
        EXPECT_EQ(FolderOf(a), dir + "/");
        EXPECT_EQ(FileNameOf(a).rfind("VYN", 0), 0u);
        // A size of 0 shows that the file was really created and not just named.
        EXPECT_EQ(FileSize(a), 0);
        struct stat st;
        ASSERT_EQ(::stat(a.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u);  // mkstemp's private mode
    }
    {
        EnvVar t("TMPDIR", nullptr);
        EXPECT_EQ(TempFolder(), "/tmp");
    }
    // A missing folder is not created on the way; it has to be made first, as is done below for
    // sub/deeper.
    EXPECT_EQ(FolderOf(MakeTempFile("vynps", dir + "/sub")), "");  // no such folder
    // A prefix with a path in it is refused, as it would put the file outside the given folder.
    EXPECT_EQ(MakeTempFile("../evil", dir), "");
    ASSERT_TRUE(MakeFolders(dir + "/sub/deeper/"));
    std::string c = MakeTempFile("vynps", dir + "/sub/deeper");
    EXPECT_EQ(FolderOf(c), dir + "/sub/deeper/");
    std::system(("rm -rf '" + dir + "'").c_str());
}

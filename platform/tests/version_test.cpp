#include "platform/version.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/folders.h"
#include "platform/paths.h"

using namespace plat;

TEST(Version, ABuiltLibraryReadsBackAsSet) {
    FileVersion v{};
    ASSERT_TRUE(ReadFileVersion(VERSION_FIXTURE, v));
    EXPECT_EQ(v, (FileVersion{2, 1, 0, 5}));
    EXPECT_EQ(FileVersionText(VERSION_FIXTURE), "2.1.0.5");
}

TEST(Version, FilesWithoutANoteReadZero) {
    FileVersion v{9, 9, 9, 9};
    EXPECT_FALSE(ReadFileVersion(TEXT_FIXTURE, v));
    EXPECT_EQ(v, (FileVersion{9, 9, 9, 9}));  // untouched
    EXPECT_EQ(FileVersionText(TEXT_FIXTURE), "0");
    EXPECT_EQ(FileVersionText("/no/such/file"), "0");
    EXPECT_EQ(FileVersionText("/tmp"), "0");
    EXPECT_EQ(FileVersionText("/proc/self/exe"), "0");  // an ELF file without our note
}

// Every cut of the library and a few damaged copies read "0" or the right version,
// never outside the file (the sanitizers watch).
TEST(Version, TruncatedAndDamagedFilesAreSafe) {
    std::string elf;
    ASSERT_TRUE(ReadFileBytes(VERSION_FIXTURE, elf));
    std::string path = MakeTempFile("vamber-version-");
    ASSERT_FALSE(path.empty());
    for (std::size_t len = 0; len < elf.size(); len += (len < 128 ? 1 : 97)) {
        ASSERT_TRUE(ReplaceFileContents(path, elf.substr(0, len)));
        std::string text = FileVersionText(path);
        EXPECT_TRUE(text == "0" || text == "2.1.0.5") << len;
    }
    ASSERT_TRUE(ReplaceFileContents(path, elf.substr(0, 64)));
    EXPECT_EQ(FileVersionText(path), "0");  // only the ELF header
    // Corrupt fields of the ELF header: offsets, counts, entry sizes.
    for (std::size_t at : {0x20, 0x28, 0x36, 0x38, 0x3A, 0x3C, 0x3E}) {
        std::string bad = elf;
        for (std::size_t i = 0; i < 8 && at + i < bad.size(); ++i) bad[at + i] = '\xFF';
        ASSERT_TRUE(ReplaceFileContents(path, bad));
        std::string text = FileVersionText(path);
        EXPECT_TRUE(text == "0" || text == "2.1.0.5") << at;
    }
    // Without section headers the note is still found through its PT_NOTE segment.
    std::string noSections = elf;
    noSections.replace(0x28, 8, 8, '\0');  // e_shoff
    ASSERT_TRUE(ReplaceFileContents(path, noSections));
    EXPECT_EQ(FileVersionText(path), "2.1.0.5");
    std::string garbage(4096, '\xA5');
    garbage.replace(0, 4,
                    "\x7F"
                    "ELF");
    ASSERT_TRUE(ReplaceFileContents(path, garbage));
    EXPECT_EQ(FileVersionText(path), "0");
    ::unlink(path.c_str());
}

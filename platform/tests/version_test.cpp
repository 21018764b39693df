#include "platform/version.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/folders.h"
#include "platform/paths.h"

using namespace plat;

namespace {

// A minimal 32-bit ELF file whose only content is a version note, found through
// a section header or (without section headers) a program header.
std::string makeElf32(bool withSections) {
    const std::uint32_t note[] = {4, 8, 1};
    const std::uint16_t version[] = {3, 4, 5, 6};
    std::string noteBytes(reinterpret_cast<const char*>(note), sizeof note);
    noteBytes += std::string("VYN\0", 4);
    noteBytes.append(reinterpret_cast<const char*>(version), sizeof version);

    Elf32_Ehdr eh{};
    std::memcpy(eh.e_ident, ELFMAG, SELFMAG);
    eh.e_ident[EI_CLASS] = ELFCLASS32;
    eh.e_ident[EI_DATA] = ELFDATA2LSB;
    eh.e_ident[EI_VERSION] = EV_CURRENT;
    eh.e_type = ET_DYN;
    eh.e_machine = EM_386;
    eh.e_version = EV_CURRENT;
    eh.e_ehsize = sizeof eh;
    const auto noteAt = static_cast<Elf32_Off>(sizeof eh);
    const auto tableAt = static_cast<Elf32_Off>(sizeof eh + noteBytes.size());
    std::string table;
    if (withSections) {
        Elf32_Shdr sh[2]{};
        sh[1].sh_type = SHT_NOTE;
        sh[1].sh_offset = noteAt;
        sh[1].sh_size = static_cast<Elf32_Word>(noteBytes.size());
        sh[1].sh_addralign = 4;
        eh.e_shoff = tableAt;
        eh.e_shentsize = sizeof(Elf32_Shdr);
        eh.e_shnum = 2;
        table.assign(reinterpret_cast<const char*>(sh), sizeof sh);
    } else {
        Elf32_Phdr ph{};
        ph.p_type = PT_NOTE;
        ph.p_offset = noteAt;
        ph.p_filesz = static_cast<Elf32_Word>(noteBytes.size());
        ph.p_align = 4;
        eh.e_phoff = tableAt;
        eh.e_phentsize = sizeof(Elf32_Phdr);
        eh.e_phnum = 1;
        table.assign(reinterpret_cast<const char*>(&ph), sizeof ph);
    }
    return std::string(reinterpret_cast<const char*>(&eh), sizeof eh) + noteBytes + table;
}

}  // namespace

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

TEST(Version, Elf32FilesAreReadToo) {
    std::string path = MakeTempFile("vamber-version32-");
    ASSERT_FALSE(path.empty());
    for (bool withSections : {true, false}) {
        std::string elf = makeElf32(withSections);
        ASSERT_TRUE(ReplaceFileContents(path, elf));
        EXPECT_EQ(FileVersionText(path), "3.4.5.6") << withSections;
        ASSERT_TRUE(ReplaceFileContents(path, elf.substr(0, elf.size() - 1)));  // table cut short
        EXPECT_EQ(FileVersionText(path), "0") << withSections;
        std::string oversized = elf;
        oversized[sizeof(Elf32_Ehdr)] = 5;  // namesz no longer fits the note area
        ASSERT_TRUE(ReplaceFileContents(path, oversized));
        EXPECT_EQ(FileVersionText(path), "0") << withSections;
    }
    ::unlink(path.c_str());
}

// The builder's source reading and its dump, on the hand-checked sample list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "wsd_utf8.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Keys(const std::vector<wsd::Entry>& entries) {
    std::vector<std::string> keys;
    for (const auto& e : entries) keys.push_back(e.Key);
    return keys;
}

TEST(WsdBuild, SourceIsConvertedAndSortedByLetterAndKey) {
    std::vector<wsd::Entry> entries;
    std::string error;
    // Covers a comment that holds "=", a CRLF ending, a blank line, a line without "=" and a last
    // line with no line feed.
    ASSERT_TRUE(wsdbuild::ParseSource("# a comment=no\r\nbee=\xD9\x86\xD8\xAD\xD9\x84\xD8\xA9\r\napple=x\n\nAnt=y\n"
                                      "no equals\nant=z\nBee=w",
                                      entries, error))
        << error;
    // "Ant" and "ant" are equal once case is folded, so their bytes decide: 0x41 comes before
    // 0x61.
    EXPECT_EQ(Keys(entries), (std::vector<std::string>{"Ant", "ant", "apple", "Bee", "bee"}));
    EXPECT_EQ(entries[4].Value, "\xE4\xCD\xE1\xC9");  // نحلة in Windows-1256

    EXPECT_FALSE(wsdbuild::ParseSource("apple=x\nbee=\xE2\x82\xAC\xF0\x9F\x90\x9D\n", entries, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_FALSE(wsdbuild::ParseSource("\xE4\xB8\xAD=x\n", entries, error));
}

TEST(WsdBuild, SampleListDumpsAsItsSourceAndRebuildsTheSameBytes) {
    const fs::path dir = fs::temp_directory_path() / ("wsdbuild_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string source = ReadAll(WORDLIST_SAMPLE);
    std::vector<wsd::Entry> entries;
    std::string error;
    ASSERT_TRUE(wsdbuild::ParseSource(source, entries, error)) << error;
    // A missing sample reads as empty text, which ParseSource accepts with no entries.
    ASSERT_FALSE(entries.empty());
    const std::string first = (dir / "first.wsd").string(), second = (dir / "second.wsd").string();
    // The sample's first line is its display name as the dump writes it.
    ASSERT_TRUE(wsd::WriteFile(entries, "Animals__\xC7\xE1\xCD\xED\xE6\xC7\xE4\xC7\xCA", first, error)) << error;
    ASSERT_TRUE(wsd::WriteFile(entries, "Animals__\xC7\xE1\xCD\xED\xE6\xC7\xE4\xC7\xCA", second, error)) << error;
    EXPECT_EQ(ReadAll(first), ReadAll(second));

    std::string dump;
    ASSERT_TRUE(wsdbuild::DumpFile(first, dump, error)) << error;
    // Equality needs a sample already in sorted order, with bare line feeds and no comment but the
    // first, since parsing drops the rest.
    EXPECT_EQ(dump, source);

    // The temporary stream closes when this statement ends, so the text is in the file before
    // DumpFile opens it.
    std::ofstream(second, std::ios::binary) << "too short";
    EXPECT_FALSE(wsdbuild::DumpFile(second, dump, error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

}  // namespace

// A paragraph translates the same after any other paragraph of the run as it
// does alone: what one paragraph leaves behind (pronouns' nouns, agreement,
// clause marks) does not reach the next one. Only the names a paragraph
// teaches carry on by design, so a pair is skipped where the earlier row holds
// a capitalised word or an abbreviation that the later row uses. Every golden
// row is translated after every other row of its topic file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/cp1256.h"
#include "sornvamber.h"

namespace {

class ParagraphOrder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle_), TD_OK);
        const std::string path = std::string(VAMBER_DICTIONARY_DIR) + "/sorn.dic";
        ASSERT_EQ(TD_Open(handle_, path.c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle_); }

    std::string Translate(const std::string& text, bool first) {
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        std::vector<char> result(8192, '\0');
        char* out = result.data();
        uint16_t count = 0;
        EXPECT_EQ(TD_Para(handle_, paragraph.data(), &out, static_cast<int32_t>(result.size()), &count,
                          first ? TD_PARA_FIRST : 0, nullptr),
                  TD_OK)
            << text;
        return result.data();
    }

    TD_HANDLE handle_ = 0;
};

// The English of each row of a golden file, in the engine's code page.
std::vector<std::string> Rows(const std::filesystem::path& file) {
    std::vector<std::string> rows;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::string english;
        if (plat::Utf8ToCp1256(line.substr(0, line.find('\t')), english)) rows.push_back(english);
    }
    return rows;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char ch : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '\'' || ch == '-') {
            word += ch;
        } else if (!word.empty()) {
            while (word.size() > 1 && word.back() == '.') word.pop_back();
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// What a row may teach: its capitalised words but the one that opens it, and
// its abbreviations (a word with a full stop inside or of capitals only).
std::set<std::string> Taught(const std::string& row) {
    std::set<std::string> taught;
    const std::vector<std::string> words = Words(row);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& w = words[k];
        const bool capital = std::isupper(static_cast<unsigned char>(w[0])) != 0;
        const bool capitals = std::none_of(w.begin(), w.end(), [](char ch) { return std::islower(static_cast<unsigned char>(ch)); });
        if ((capital && k > 0) || w.find('.') != std::string::npos || (capital && capitals && w.size() > 1))
            taught.insert(w);
    }
    return taught;
}

bool Uses(const std::string& row, const std::set<std::string>& taught) {
    if (taught.empty()) return false;
    for (const std::string& w : Words(row))
        if (taught.count(w)) return true;
    return false;
}

std::vector<std::string> GoldenFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(VAMBER_GOLDEN_DIR))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

// One test for each topic file, so that the files run side by side and a file
// that grows does not hold the others back.
class ParagraphOrderOfFile : public ParagraphOrder, public ::testing::WithParamInterface<std::string> {};

TEST_F(ParagraphOrder, TheGoldenFilesAreThere) { EXPECT_GT(GoldenFiles().size(), 10u); }

TEST_P(ParagraphOrderOfFile, EveryRowReadsTheSameAfterEveryOtherRow) {
    const std::vector<std::string> rows = Rows(std::filesystem::path(VAMBER_GOLDEN_DIR) / GetParam());
    std::vector<std::string> alone;
    std::vector<std::set<std::string>> taught;
    for (const std::string& row : rows) {
        alone.push_back(Translate(row, true));
        taught.push_back(Taught(row));
    }
    for (std::size_t j = 0; j < rows.size(); ++j) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i == j || Uses(rows[i], taught[j])) continue;
            Translate(rows[j], true);
            const std::string after = Translate(rows[i], false);
            EXPECT_EQ(after, alone[i]) << GetParam() << ": \"" << plat::Cp1256ToUtf8(rows[i]) << "\" after \""
                                       << plat::Cp1256ToUtf8(rows[j]) << "\"\n  alone " << plat::Cp1256ToUtf8(alone[i])
                                       << "\n  after " << plat::Cp1256ToUtf8(after);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GoldenFiles, ParagraphOrderOfFile, ::testing::ValuesIn(GoldenFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.rfind('.'));
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace

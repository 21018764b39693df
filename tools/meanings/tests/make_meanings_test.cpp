// The meaning lists as make_meanings.py writes them from a small source, read
// back through TD_Get_English_Repeat_Words.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sornvamber.h"

namespace {

namespace fs = std::filesystem;

class MadeLists : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("make_meanings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs the builder on the UTF-8 source; true when it succeeded.
    bool Make(const std::string& source, const std::string& options = "") {
        const fs::path path = folder_ / "source.tsv";
        std::ofstream(path, std::ios::binary) << source;
        const std::string command = std::string(PYTHON) + " " + MAKE_MEANINGS + " " + options + " --source '" +
                                    path.string() + "' -o '" + folder_.string() + "' 2>/dev/null";
        return std::system(command.c_str()) == 0;
    }

    // The export's answer, and the result text and the word as it left them.
    int Meanings(std::string& word, std::string& result, const std::string& keep = "") {
        std::vector<char> w(word.begin(), word.end());
        w.resize(word.size() + 4, '\0');
        std::vector<char> r(10240, '\0');
        std::copy(keep.begin(), keep.end(), r.begin());
        const int answer = TD_Get_English_Repeat_Words(w.data(), r.data(), folder_.c_str(), 10240);
        word = w.data();
        result = r.data();
        return answer;
    }

    fs::path folder_;
};

// Windows-1256 and UTF-8 spellings of the words the source holds.
const std::string kBook = "\xDF\xCA\xC7\xC8";                                // كتاب
const std::string kBookUtf8 = "\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8";           // كتاب
const std::string kBookMarkedUtf8 = "\xD9\x83\xD9\x90\xD8\xAA\xD8\xA7\xD8\xA8";  // كِتاب
const std::string kTheBookMarked = "\xC7\xE1\xDF\xF6\xCA\xC7\xC8";           // الكِتاب
const std::string kTheLibraryUtf8 = "\xD8\xA7\xD9\x84\xD9\x85\xD9\x83\xD8\xAA\xD8\xA8\xD8\xA9";  // المكتبة
const std::string kLibrary = "\xE3\xDF\xCA\xC8\xC9";                         // مكتبة
const std::string kTheLibrary = "\xC7\xE1\xE3\xDF\xCA\xC8\xC9";              // المكتبة

TEST_F(MadeLists, SearchesOfASmallSource) {
    ASSERT_TRUE(Make("# a small source\n" + kBookMarkedUtf8 + "\tbook\t1\n" + kBookUtf8 + "\tscript\t8\n" +
                     kBookUtf8 + "\tvolume\t1\n" + kBookUtf8 + "\tbook\t1\n" + kTheLibraryUtf8 + "\tlibrary\t1\n"));
    struct Case {
        std::string word;
        int answer;
        std::string meanings;
    };
    const Case cases[] = {
        // Merged per key, a class's meanings together, each meaning once.
        {kBook, 1, "1book,1volume,8script"},
        // The article and a vowel mark: the first search fails, the second finds the word without them.
        {kTheBookMarked, 2, "1book,1volume,8script"},
        // A key with the article is filed with and without it; a meem word goes to the second list.
        {kTheLibrary, 1, "1library"},
        {kLibrary, 1, "1library"},
        // A Latin byte or a blank: nothing.
        {"\xDF\xCA" "a\xC8", 2, ""},
        {"\xDF\xCA \xC7\xC8", 2, ""},
    };
    for (const Case& c : cases) {
        std::string word = c.word, result;
        EXPECT_EQ(Meanings(word, result), c.answer) << c.word;
        EXPECT_EQ(result, c.meanings) << c.word;
    }
    fs::remove(folder_ / "arbeng01.dic");
    std::string word = kBook, result;
    EXPECT_EQ(Meanings(word, result, "kept"), 2);
    EXPECT_EQ(result, "kept");
}

TEST_F(MadeLists, PaddingKeepsRecordsInsideTheirChunk) {
    // 700 records: the first of 132 bytes, the others of 100; without padding the
    // key of the 656th lies across the first chunk's end (bytes 65,533 to 65,536).
    std::string source;
    std::vector<std::string> keys;
    for (int i = 0; i < 700; ++i) {
        const int letters[3] = {i / 225, (i / 15) % 15, i % 15};  // ب to ض, in Windows-1256 order too
        std::string utf8, key;
        for (int l : letters) {
            utf8 += "\xD8";
            utf8 += static_cast<char>(0xA8 + l);
            key += static_cast<char>(0xC8 + l);
        }
        keys.push_back(key + "\xC8");
        source += utf8 + "\xD8\xA8\t" + std::string(i == 0 ? 123 : 91, 'a') + "\t1\n";
    }
    ASSERT_TRUE(Make(source, "--no-padding"));
    std::string word = keys[655], result;
    EXPECT_EQ(Meanings(word, result), 2);
    EXPECT_EQ(result, "");
    word = keys[654];
    EXPECT_EQ(Meanings(word, result), 1);
    ASSERT_TRUE(Make(source));
    word = keys[655];
    EXPECT_EQ(Meanings(word, result), 1);
    EXPECT_EQ(result, "1" + std::string(91, 'a'));
    word = keys[699];
    EXPECT_EQ(Meanings(word, result), 1);
}

TEST_F(MadeLists, ABadSourceLineFailsTheBuild) {
    EXPECT_FALSE(Make(kBookUtf8 + "\n"));
    EXPECT_FALSE(Make(kBookUtf8 + "\tbook\t12\n"));
}

}  // namespace

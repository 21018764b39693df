// The engine's exports on the bundled dictionary, as a program calls them: the
// meanings of a word for one class (a pronoun's among them), HTML pages with
// scripts and failures, links, addresses, paths and amounts kept whole, and a
// long stretch without a sentence end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/cp1256.h"
#include "sornvamber.h"

namespace {

std::string Utf8(const std::string& cp1256) { return plat::Cp1256ToUtf8(cp1256); }

class Exports : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle_), TD_OK);
        const std::string path = std::string(VAMBER_DICTIONARY_DIR) + "/sorn.dic";
        ASSERT_EQ(TD_Open(handle_, path.c_str(), "", 0), TD_OK);
    }
    void TearDown() override {
        if (handle_) TD_DeInit(handle_);
    }

    // The meanings text (UTF-8, up to its NUL) of the word for the class, as the
    // editor asks for them (the word's own entry, then searching further).
    std::string Meanings(const char* word, char classChar) {
        for (int32_t pass : {0, -1}) {
            std::vector<char> buffer(5120, '\0');
            std::string copy = word;
            EXPECT_EQ(TD_Get_Arabic_Repeat_Words(handle_, copy.data(), pass, buffer.data(), classChar,
                                                 static_cast<int32_t>(buffer.size())),
                      TD_NOT_FOUND);
            if (buffer[0] != '\0') return Utf8(buffer.data());
        }
        return "";
    }

    // TD_Para's text for the UTF-8 English, in UTF-8 without vowel marks and
    // shadda; *result gets its answer (checked to be 0 without it).
    std::string Translate(const std::string& english, int32_t capacity = 30720, int* result = nullptr) {
        std::string engineText;
        EXPECT_TRUE(plat::Utf8ToCp1256(english, engineText)) << english;
        std::vector<char> paragraph(engineText.begin(), engineText.end());
        paragraph.push_back('\0');
        std::vector<char> output(static_cast<std::size_t>(capacity), '\0');
        char* out = output.data();
        uint16_t count = 0;
        const int r = TD_Para(handle_, paragraph.data(), &out, capacity, &count, TD_PARA_FIRST, "0");
        if (result)
            *result = r;
        else
            EXPECT_EQ(r, TD_OK) << english.substr(0, 80);
        std::string bare;
        for (const char* p = output.data(); *p; ++p)
            if (!plat::IsVowelMarkOrShadda1256(static_cast<unsigned char>(*p))) bare += *p;
        return Utf8(bare);
    }

    TD_HANDLE handle_ = 0;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A page file in a folder of its own, removed with the object.
struct PageFile {
    explicit PageFile(const std::string& text) {
        folder = std::filesystem::temp_directory_path() / ("vamber-page-" + std::to_string(::getpid()) + "-" +
                                                          std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        path = (folder / "page.htm").string();
        std::ofstream(path, std::ios::binary) << text;
    }
    ~PageFile() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    std::string path;
};

// A word whose dictionary entries go on with longer headwords of the same first
// word ("happy birthday" after "happy") is listed by its own reading.
TEST_F(Exports, AWordIsListedByItsOwnReadingNotALongerEntry) {
    const struct {
        const char* word;
        char classChar;
        const char* holds;  // "" when nothing may be listed
        const char* never;
    } cases[] = {
        {"happy", '3', "سعيد", "عيد ميلاد"}, {"happy", '4', "", "عيد ميلاد"},
        {"good", '3', "جيد", "خير"},         {"good", '4', "", "خير"},
        {"on", '5', "على", "يوم"},           {"on", '4', "", "يوم"},
        {"a", '0', "", "مليون"},
    };
    for (const auto& c : cases) {
        const std::string got = Meanings(c.word, c.classChar);
        if (*c.holds)
            EXPECT_NE(got.find(c.holds), std::string::npos) << c.word << " " << c.classChar << ": " << got;
        else
            EXPECT_EQ(got, "") << c.word << " " << c.classChar;
        EXPECT_EQ(got.find(c.never), std::string::npos) << c.word << " " << c.classChar << ": " << got;
    }
}

// A pronoun asked for alone gives its own forms: a subject pronoun its free
// form, an attached one its suffix behind a tatweel, an object one also its
// free object form.
TEST_F(Exports, APronounAloneGivesItsOwnForms) {
    const struct {
        const char* word;
        const char* meanings;
    } cases[] = {
        {"he", "هو"},   {"she", "هي"},          {"I", "أنا"},           {"they", "هم"},
        {"him", "ـه,إياه"}, {"me", "ـني,إياي"}, {"them", "ـهم,إياهم"}, {"her", "ـها,إياها"},
        {"my", "ـي"},   {"his", "ـه"},          {"you", "أنت,ـك,إياك"}, {"mine", "لي"},
    };
    for (const auto& c : cases) EXPECT_EQ(Meanings(c.word, '7'), c.meanings) << c.word;
    // Asked for as "other", a pronoun no longer gives a copula entry that begins with it.
    for (const char* word : {"he", "she", "I"}) EXPECT_EQ(Meanings(word, '0'), "") << word;
}

TEST_F(Exports, AOneLineScriptPassesByteForByteWithTheTagsAfterIt) {
    const struct {
        std::string page;
        std::string script;  // the line that must come back as it was
    } cases[] = {
        {"<script>if (a<b) x();</script>\r\n<p>The boy reads a book.</p>\r\n", "<script>if (a<b) x();</script>"},
        {"<script>var s = \"<b\";</script>\r\n<p>The boy reads a book.</p>\r\n", "<script>var s = \"<b\";</script>"},
        {"<script>\r\nif (a<b)\r\n// <i\r\nx();\r\n</script>\r\n<p>The boy reads a book.</p>\r\n",
         "<script>\r\nif (a<b)\r\n// <i\r\nx();\r\n</script>"},
        // Running text before the script on its line is translated, not copied.
        {"<p>The boy\r\nreads a book. <script>if (a<b) x();</script>\r\n<p>The boy reads a book.</p>\r\n",
         "<script>if (a<b) x();</script>"},
    };
    for (const auto& c : cases) {
        PageFile file(c.page);
        ASSERT_EQ(TransHTML(handle_, file.path.c_str(), "", ""), 1);
        const std::string page = ReadFile(file.path);
        EXPECT_NE(page.find(c.script + "\r\n"), std::string::npos) << page;
        // The paragraph after it is a tag and Arabic text, the script tag not translated.
        EXPECT_NE(page.find("<p>\r\n"), std::string::npos) << page;
        EXPECT_EQ(page.find("boy"), std::string::npos) << page;
        EXPECT_EQ(std::count(page.begin(), page.end(), '<'), std::count(c.page.begin(), c.page.end(), '<')) << page;
    }
}

TEST_F(Exports, AFailedPageStaysAsItWas) {
    const std::string page = "<p>The boy reads a book.</p>\r\n";
    PageFile file(page);
    // A released handle: the engine's failure, and the page untouched.
    TD_HANDLE released = 0;
    ASSERT_EQ(TD_Init(&released), TD_OK);
    ASSERT_EQ(TD_DeInit(released), TD_OK);
    EXPECT_EQ(TransHTML(released, file.path.c_str(), "", ""), TD_ERR_HANDLE);
    EXPECT_EQ(ReadFile(file.path), page);
    // An instance without a dictionary cannot translate the text either.
    TD_HANDLE empty = 0;
    ASSERT_EQ(TD_Init(&empty), TD_OK);
    EXPECT_EQ(TransHTML(empty, file.path.c_str(), "", ""), TD_ERR_NO_DICTIONARY);
    EXPECT_EQ(ReadFile(file.path), page);
    TD_DeInit(empty);
    // A folder cannot be opened as a page.
    EXPECT_EQ(TransHTML(handle_, file.folder.string().c_str(), "", ""), -1);
    EXPECT_EQ(TransHTML(handle_, file.path.c_str(), "", ""), 1);
}

TEST_F(Exports, LinksAddressesPathsAndAmountsPassWhole) {
    const struct {
        const char* english;
        std::vector<const char*> kept;  // each comes out as it stands, apart from the words beside it
    } cases[] = {
        {"Visit https://www.example.org/help?id=7 for details.", {" https://www.example.org/help?id=7 "}},
        {"Go to http://example.com/a,b?x=1&y=2 now.", {" http://example.com/a,b?x=1&y=2 "}},
        {"The manual is in /opt/app/doc.", {" /opt/app/doc."}},
        {"The file is /usr/share/doc/readme.txt here.", {" /usr/share/doc/readme.txt "}},
        {"Open C:\\Users\\ali\\file.txt now.", {" C:\\Users\\ali\\file.txt "}},
        {"Write to ali@example.com today.", {" ali@example.com "}},
        {"Send it to ali@example.com.", {" ali@example.com."}},
        // A bracket around it is not part of it; a comma after it is the Arabic comma.
        {"The page (https://example.org/a_b) is new.", {" (https://example.org/a_b) "}},
        {"Contact us at info@example.co.uk, please.", {" info@example.co.uk، "}},
        {"The book costs €4.20 or £3.99.", {" €4.20 ", " 3.99£."}},
        {"It costs 20€ and 12,000.50 dollars.", {" 20€ ", "12,000.50"}},
    };
    for (const auto& c : cases) {
        const std::string arabic = Translate(c.english);
        for (const char* kept : c.kept) EXPECT_NE(arabic.find(kept), std::string::npos) << c.english << ": " << arabic;
    }
}

// A stretch longer than one sentence may be is translated in pieces, never
// handed back in English as a translation.
TEST_F(Exports, ALongStretchWithoutASentenceEndComesBackInArabic) {
    std::string words, clauses;
    while (words.size() < 30000) words += "The boy reads a book and ";
    while (clauses.size() < 30000) clauses += "the boy reads a book, ";
    for (const std::string& text : {words, clauses, "He sleeps. " + words + "the girl writes"}) {
        const std::string arabic = Translate(text, 400000);
        EXPECT_EQ(arabic.find("boy"), std::string::npos) << arabic.substr(0, 200);
        EXPECT_NE(arabic.find("كتاب"), std::string::npos);
        EXPECT_GT(arabic.size(), text.size() / 2);
    }
    // Too little room is said as such.
    int result = 0;
    Translate(words, 10000, &result);
    EXPECT_EQ(result, TD_ERR_BUFFER);
}

}  // namespace

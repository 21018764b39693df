// HTML pages through TransHTML: running text gathered and translated, tags
// kept or rewritten, scripts passed through, and the page left whole when the
// work cannot be finished.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "sornvamber.h"
#include "tests/support/data_folder.h"

using enginetest::DataFolder;
using enginetest::TempFile;

namespace {

const std::string kBoy = "\xE6\xE1\xCF";
const std::string kBook = "\xDF\xCA\xC7\xC8";
const std::string kNbsp = "&nbsp;";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Html : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle), TD_OK);
        ASSERT_EQ(TD_Open(handle, folder.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle); }

    // The translated page, or "(result N)" when TransHTML does not give 1.
    std::string Page(const std::string& page, const char* prefix = "http://site", const char* base = "docs") {
        TempFile file(page);
        const int result = TransHTML(handle, file.path().c_str(), prefix, base);
        if (result != 1) return "(result " + std::to_string(result) + ")";
        return ReadFile(file.path());
    }

    DataFolder folder{"wholetext"};
    TD_HANDLE handle = 0;
};

TEST_F(Html, GoldenPages) {
    const struct {
        std::string page;
        std::string expected;
    } cases[] = {
        // Lines of one paragraph become one text, written when the tag comes
        // (two nouns in a row are a compound, written in the reverse order).
        {"<p>\r\nthe boy\r\nbook\r\n</p>\r\n", "<p>\r\n" + kNbsp + kBook + " " + kBoy + "\r\n</p>\r\n"},
        // Entities are prepared first; "< " is no tag. "& x &lt;" then reads as one entity.
        {"<p>boy&nbsp;book &amp; x < y</p>",
         "<p>\r\n" + kNbsp + kBook + " " + kBoy + "& x &lt;\r\n" + kNbsp + "y\r\n</p>\r\n"},
        // A word split by bold or font tags is translated whole.
        {"<p>bo<b>y</b> </p>", "<p>\r\n" + kNbsp + kBoy + "\r\n</b>\r\n</p>\r\n"},
        {"<p>bo<font color=\"red\">y</font></p>", "<p>\r\n" + kNbsp + kBoy + "\r\n</font>\r\n</p>\r\n"},
        // "the " before a tag goes.
        {"<p>book the <i>x</i></p>", "<p>\r\n" + kNbsp + kBook + "\r\n\r\n" + kNbsp + "x\r\n\r\n</p>\r\n"},
        // alt texts, quoted and not, come back translated in double quotes; a submit value too.
        {"<img src=\"a.png\" alt=\"the boy\">", "<img src=\"a.png\" alt=\"" + kBoy + "\" >\r\n"},
        {"<img alt=book src=a.png>", "<img alt=\"" + kBook + "\"  src=a.png>\r\n"},
        {"<input type=submit value=book>", "<input type=submit value=" + kBook + ">\r\n"},
        {"<input type=\"submit\" value=\"the boy\">", "<input type=\"submit\" value=\"" + kBoy + "\">\r\n"},
        // Links: prefix, base and file joined by single slashes; a <base href> in the head changes the base.
        {"<a href=\"page.htm\">book</a>", "<a href=\"http://site/docs/page.htm\">\r\n" + kNbsp + kBook + "\r\n</a>\r\n"},
        {"<head><base href=\"/sub/\"></head><a href=\"/x.htm\">",
         "<head>\r\n<base href=\"/sub/\">\r\n</head>\r\n<a href=\"http://site/docs/sub/x.htm\">\r\n"},
        // Scripts pass unchanged, byte for byte, "< " included.
        {"<script>\r\nif (a < b) boy();\r\n</script>\r\n", "<script>\r\nif (a < b) boy();\r\n</script>\r\n"},
        {"<script>\r\nx = 1 > 0;\r\n</script>\r\n<p>", "<script>\r\nx = 1 > 0;\r\n</script>\r\n<p>\r\n"},
        // An '&' without a ';' within 8 characters is translated with its text.
        {"<p>boy & book</p>", "<p>\r\n" + kNbsp + kBoy + " & " + kBook + "\r\n</p>\r\n"},
        {"<p>boy &copy; book</p>", "<p>\r\n" + kNbsp + kBoy + "&copy;\r\n" + kNbsp + kBook + "\r\n</p>\r\n"},
        // The charset declaration, the justified alignment and the font face.
        {"<meta http-equiv=\"refresh\" content=\"5\">",
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html;charset=windows-1256\">\r\n"},
        {"<p align=\"JUSTIFY\">", "<p align=\" ALIGN=\"RIGHT\" DIR=\"RTL\">\r\n"},
        {"<font face=\"Arial\">", "<font face=\"Traditional Arabic\" >\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Page(c.page), c.expected) << c.page;
}

TEST_F(Html, FailuresLeaveThePageWhole) {
    const std::string folder = std::filesystem::temp_directory_path() / "html-temp-test";
    std::filesystem::create_directories(folder);
    auto vynFiles = [&folder] {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            n += entry.path().filename().string().rfind("vyn", 0) == 0;
        return n;
    };
    const char* saved = std::getenv("TMPDIR");
    const std::string savedValue = saved ? saved : "";
    setenv("TMPDIR", folder.c_str(), 1);
    // A missing page: -1, and no temporary file is left.
    EXPECT_EQ(TransHTML(handle, (folder + "/missing.htm").c_str(), "", ""), -1);
    EXPECT_EQ(vynFiles(), 0);
    // A page is translated with its temporary file gone afterwards.
    TempFile page("<p>boy</p>");
    EXPECT_EQ(TransHTML(handle, page.path().c_str(), "", ""), 1);
    EXPECT_EQ(vynFiles(), 0);
    // No temporary folder: -3, the page untouched.
    TempFile other("<p>boy</p>");
    setenv("TMPDIR", (folder + "/none").c_str(), 1);
    EXPECT_EQ(TransHTML(handle, other.path().c_str(), "", ""), -3);
    EXPECT_EQ(ReadFile(other.path()), "<p>boy</p>");
    if (saved) setenv("TMPDIR", savedValue.c_str(), 1);
    else unsetenv("TMPDIR");
    std::filesystem::remove_all(folder);
}

}  // namespace

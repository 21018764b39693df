// The text helper exports, through the shared library.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "sornvamber.h"
#include "tests/support/data_folder.h"

using enginetest::TempFile;

namespace {

TEST(TextApi, ConvertDropsVowelMarksOnly) {
    const char text[] = "\xC8\xF0\xC7\xF1\xC8\xF2\xF3\xF5\xF6\xFA\xF8\xC9";
    char out[32] = {};
    char* p = out;
    EXPECT_EQ(TD_Convert(text, &p, 0), 0);
    // Seven of the twelve bytes are dropped: F0 to F3, F5, F6 and FA. F8 lies between dropped
    // values and still stays, so the marks cannot be tested as one unbroken range.
    EXPECT_STREQ(out, "\xC8\xC7\xC8\xF8\xC9");
    char marks[] = "\xF0\xF1\xF2";
    char none[8] = {};
    p = none;
    TD_Convert(marks, &p, 0);
    EXPECT_EQ(none[0], '\0');
}

// Won't, can't and shan't have bases that cutting off the ending would not give, and they match in
// either case with a lower-case result. An apostrophe ending counts only at the end of the word
// and after some letters, so "it'sa" and "'sa" stay whole.
TEST(TextApi, CheckForComma) {
    const struct {
        const char* word;
        const char* base;
    } cases[] = {
        {"dog's", "dog"},     {"dogs'", "dogs"},   {"won't", "will"}, {"WON'T", "will"}, {"can't", "can"},
        {"shan't", "shall"},  {"isn't", "is"},     {"'sa", "'sa"},    {"it'sa", "it'sa"}, {"o'clock", "o"},
        {"James's", "James"}, {"plain", "plain"},
    };
    for (const auto& c : cases) {
        char buffer[80];
        std::strcpy(buffer, c.word);
        char* p = buffer;
        EXPECT_EQ(TD_CheckForComma(&p), 0);
        EXPECT_STREQ(buffer, c.base) << c.word;
    }
    // Longer than any caller's word buffer, and still rewritten in place.
    std::string longWord(200, 'a');
    longWord += "n't";
    char* p = longWord.data();
    TD_CheckForComma(&p);
    // The rewrite moves only the terminating zero: longWord.size() still says 203, so the length
    // has to come from strlen.
    EXPECT_EQ(std::strlen(p), 200u);
}

class LoadedList {
public:
    // The file has to exist before the load, so it is made in the initialiser list. ASSERT macros
    // return from the function and cannot stand in a constructor, so a failed load is reported and
    // the test runs on.
    explicit LoadedList(const std::string& text) : file_(text) {
        EXPECT_EQ(TD_Load_File(file_.path().c_str(), &block), TD_OK);
    }
    ~LoadedList() { TD_FreeBlock(block); }
    // The block's contents, read back through the export a caller would use.
    std::vector<char> Lines() const {
        // The export refuses a buffer smaller than the whole block, not just smaller than its
        // text, so this has to exceed the longest list by more than 100 bytes.
        std::vector<char> lines(64 * 1024);
        char* p = lines.data();
        EXPECT_EQ(TD_ReturnTextFromHandle(block, &p, static_cast<int32_t>(lines.size())), 1);
        return lines;
    }
    TD_HANDLE block = 0;

private:
    TempFile file_;
};

std::string Apply(const std::string& listText, const std::string& input, int mode, int parseOnly = 0) {
    LoadedList list(listText);
    const std::vector<char> lines = list.Lines();
    std::string in = input;
    // Ten times the input is the bound that the export keeps to, plus one byte for the end. The
    // filler is not zero, so the returned string ends only where the export wrote a terminator.
    std::vector<char> out(10 * input.size() + 1, '\x01');
    char* ip = in.data();
    char* op = out.data();
    EXPECT_EQ(TD_Read_File(&ip, mode, lines.data(), &op, 0, parseOnly), 0);
    return std::string(out.data());
}

TEST(TextApi, LoadFileKeepsLinesWithoutTheirEnds) {
    LoadedList list("a=b\r\nc d=e\n\nf=g");
    const std::vector<char> lines = list.Lines();
    // The explicit length keeps the zeros inside the literal: "a=b" and its zero take 4 bytes, "c
    // d=e" and its zero 6, and the empty line the last one.
    EXPECT_EQ(std::string(lines.data(), 11), std::string("a=b\0c d=e\0\0", 11));
    // Starts out nonzero to show that a failed load clears the handle itself.
    TD_HANDLE block = 123;
    EXPECT_EQ(TD_Load_File("/no/such/file", &block), TD_ERR_NO_DICTIONARY);
    EXPECT_EQ(block, 0u);
    EXPECT_EQ(TD_Load_File("/tmp", &block), TD_ERR_NO_DICTIONARY);
}

TEST(TextApi, ReadFileReplacements) {
    const struct {
        const char* list;
        const char* input;
        int mode;
        const char* output;
    } cases[] = {
        {"cat=dog\n", "a cat sat", 0, "a cat sat"},                 // one word without '.': mode 0 leaves it
        {"cat=dog\n", "a cat sat", 1, "a dog sat"},
        {"the cat=a dog\n", "the cat and the cat", 0, "a dog and a dog"},
        {"U.N.=United Nations\n", "the U.N. said", 0, "the United Nations said"},
        {"cat=dog\n", "cats cat", 1, "cats cat"},                   // the first one found is inside a word
        {"cat=dog\n", "cat, cat.", 1, "dog, dog."},
        {"cat=the cat\n", "cat and cat", 1, "the cat and the cat"}, // a value holding its key ends
        {"Cat=dog\n", "cat", 1, "cat"},                             // case counts
        {"cat =dog\n", "cat", 1, "dog"},                            // the key's trailing blanks go
        {"=dog\n   =x\ncat=\nnoequals\n", "cat", 1, "cat"},        // lines that never apply
        {"\ncat=dog\n", "cat", 1, "cat"},                           // an empty line ends the list
        {"a=b\nb=c\n", "a", 1, "c"},                                // lines apply in order
    };
    for (const auto& c : cases) EXPECT_EQ(Apply(c.list, c.input, c.mode), c.output) << c.list << " / " << c.input;
    // With parseOnly set the input comes through unchanged, though mode 1 would otherwise give
    // "dog".
    EXPECT_EQ(Apply("cat=dog\n", "cat", 1, 1), "cat");
}

TEST(TextApi, ReadFileStaysWithinTenTimesTheInput) {
    const std::string value(40, 'v');
    // The bound for five characters is 50. One replacement makes 40 + 4 = 44 characters; a second
    // would make 83, so it has to be left out.
    const std::string result = Apply("a=" + value + "\n", "a a a", 1);
    EXPECT_LT(result.size(), 50u);
    EXPECT_EQ(result.substr(0, 40), value);
}

TEST(TextApi, ReturnTextFromHandle) {
    LoadedList list("ab\n");  // a block of the file's size + 100
    std::vector<char> buffer(200, 'x');
    char* p = buffer.data();
    // The block is 3 + 100 = 103 bytes. One byte less is refused with -1 before anything is
    // written, and handle 0 gives 0 instead.
    EXPECT_EQ(TD_ReturnTextFromHandle(list.block, &p, 102), -1);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(TD_ReturnTextFromHandle(list.block, &p, 103), 1);
    EXPECT_STREQ(buffer.data(), "ab");
    EXPECT_EQ(buffer[103], 'x');
    EXPECT_EQ(TD_ReturnTextFromHandle(0, &p, 200), 0);
}

TEST(TextApi, ReadAsmo) {
    // Two tables; byte 65 of table 1 converts to "xy" (first) and "z" (second).
    std::string file(2 * 256 * 16, '\0');
    // A table has 256 entries of 16 bytes, each entry two halves of 8: a length byte, then the
    // converted bytes. The entry for byte 65 of table 1 starts at 321 * 16 = 5136. The second
    // argument of TD_Read_Asmo picks the half, 1 for the first and 0 for the second.
    const std::size_t at = (256 + 65) * 16;
    file[at] = 2;
    file[at + 1] = 'x';
    file[at + 2] = 'y';
    file[at + 8] = 1;
    file[at + 9] = 'z';
    file[(256 + 66) * 16] = 3;  // no conversion
    TempFile table(file);
    std::vector<std::string> texts(256, std::string(3, '#'));
    std::vector<char*> out;
    // These pointers lead into the strings' own storage, so texts must not grow or be reassigned
    // to longer values while out is in use.
    for (auto& t : texts) out.push_back(t.data());
    EXPECT_EQ(TD_Read_Asmo(table.path().c_str(), 1, 1, out.data()), 1);
    EXPECT_STREQ(out[65], "xy");
    EXPECT_STREQ(out[66], "");
    EXPECT_EQ(TD_Read_Asmo(table.path().c_str(), 0, 1, out.data()), 1);
    EXPECT_STREQ(out[65], "z");
    EXPECT_EQ(TD_Read_Asmo(table.path().c_str(), 1, 5, out.data()), 1);  // past the file: all empty
    EXPECT_STREQ(out[65], "");
    // Refilled because the call before emptied it; a missing table must leave the outputs as they
    // were.
    texts[65] = "###";
    EXPECT_EQ(TD_Read_Asmo("/no/such/table", 1, 0, out.data()), 0);
    EXPECT_STREQ(out[65], "###");
}

struct FakeWindow {
    std::string text;
    static int32_t Length(void* w) { return static_cast<int32_t>(static_cast<FakeWindow*>(w)->text.size()); }
    static int32_t Copy(void* w, char* buffer, int32_t size) {
        const std::string& t = static_cast<FakeWindow*>(w)->text;
        // The size counts the terminator, so a size of 4 takes "hel" from "hello". It must be at
        // least 1.
        const std::size_t n = std::min<std::size_t>(t.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, t.data(), n);
        buffer[n] = '\0';
        return static_cast<int32_t>(n);
    }
};

// Keeps the arguments of the latest call for the test to compare; the clip rectangle is not kept.
struct FakeDevice {
    std::string drawn;
    int32_t flags = 0, align = 0, x = 0, y = 0;
    static void Draw(void* d, int32_t x, int32_t y, int32_t flags, const TD_Rect*, const char* text, int32_t n) {
        auto* self = static_cast<FakeDevice*>(d);
        // The text is taken by its count, without relying on a terminator.
        self->drawn.assign(text, static_cast<std::size_t>(n));
        self->flags = flags;
        self->x = x;
        self->y = y;
    }
    static void Align(void* d, int32_t align) { static_cast<FakeDevice*>(d)->align = align; }
};

TEST(TextApi, SmallExports) {
    EXPECT_EQ(TD_MAKE_PARAM(1, 2), 0x00020001);
    // Each argument is cut to 16 bits, the first in the low half: -1 gives FFFF and 0x12345 gives
    // 2345. The cast avoids comparing a negative number.
    EXPECT_EQ(static_cast<uint32_t>(TD_MAKE_PARAM(-1, 0x12345)), 0x2345FFFFu);
    EXPECT_EQ(TD_GetDataInfo(7), 0);
    EXPECT_EQ(TD_ConvertToKitabi("\xC8\xC7\xC8", 0), 3);

    FakeWindow window{"hello"};
    // Holds the window's address, so the new text set below is what the second call reads.
    TD_WindowText wt{&window, &FakeWindow::Length, &FakeWindow::Copy};
    char buffer[4];
    char* p = buffer;
    EXPECT_EQ(TD_GetText(&wt, &p, sizeof buffer, 0), 0);
    EXPECT_STREQ(buffer, "hel");
    window.text = "h";
    EXPECT_EQ(TD_GetText(&wt, &p, sizeof buffer, 0), -1);

    FakeDevice device;
    TD_DeviceContext dc{&device, &FakeDevice::Draw, &FakeDevice::Align};
    TD_Rect clip{0, 0, 100, 20};
    EXPECT_EQ(TD_Print(&dc, 5, 6, &clip, "\xC8\xC7"), 0);
    EXPECT_EQ(device.drawn, "\xC8\xC7");
    EXPECT_EQ(device.flags, TD_DRAW_RTL_READING | TD_DRAW_CLIPPED | TD_DRAW_OPAQUE);
    EXPECT_EQ(device.align, TD_ALIGN_RIGHT | TD_ALIGN_UPDATE_POSITION);
    EXPECT_EQ(device.x, 5);
}

}  // namespace

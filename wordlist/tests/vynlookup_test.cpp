// The word-list library through its exports, on files its own BuildFile makes,
// and on damaged files put together byte by byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "vynlookup.h"
#include "wsd_format.h"

namespace {

namespace fs = std::filesystem;

// One delivered entry. The defaulted comparison covers both texts, so EXPECT_EQ can check a whole
// listing, order included.
struct Found {
    std::u16string Key, Value;
    bool operator==(const Found&) const = default;
};

// The callback handed to LoadList and FindWord; context is the address of the caller's vector. The
// texts are copied by their lengths, so the test can look at them after the call has returned.
void Collect(const char16_t* key, int32_t keyLength, const char16_t* value, int32_t valueLength, void* context) {
    static_cast<std::vector<Found>*>(context)->push_back(
        Found{std::u16string(key, static_cast<std::size_t>(keyLength)), std::u16string(value, static_cast<std::size_t>(valueLength))});
}

std::vector<std::u16string> Keys(const std::vector<Found>& found) {
    std::vector<std::u16string> keys;
    for (const Found& f : found) keys.push_back(f.Key);
    return keys;
}

// Gives each test a folder of its own, named after the process and the test, so that tests running
// at the same time do not meet in one place. The folder is emptied first, in case an earlier run
// with the same name was cut short.
class WordListTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vynlookup_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Returns a temporary string: Path(...).c_str() may be passed straight into a call, but the
    // pointer must not be kept beyond that statement.
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is returned. Binary mode keeps CR LF as the test wrote it.
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    // A word list built by BuildFile from `source` lines.
    std::string Build(const std::string& source, const std::string& name = "list.wsd") const {
        // The source gets a prefix so that it does not share a name with the list built from it.
        const std::string src = Write("source-" + name, source);
        // The second name comes first in the display name, which here becomes "English__Arabic".
        EXPECT_EQ(BuildFile(src.c_str(), Path(name).c_str(), "Arabic", "English"), VYN_LOOKUP_OK);
        return Path(name);
    }
    // A file of the given unscrambled body (without the trailer).
    std::string Raw(const std::string& name, std::vector<std::uint8_t> body) const {
        // The trailer goes on before scrambling, in the same order as in WriteFile, so a test
        // damages just the part it means to.
        body.insert(body.end(), wsd::kTrailer.begin(), wsd::kTrailer.end());
        wsd::ScrambleBody(body.data(), body.size(), true);
        // The header stays zero without HeaderXor, so these files suit List and Find but not a
        // check of the display name.
        std::string bytes(wsd::kHeaderSize, '\0');
        bytes.append(body.begin(), body.end());
        return Write(name, bytes);
    }
    // A table in which A alone has an offset, lowest byte first; the other slots keep -1. Table(4)
    // starts 04 00 00 00, and Table(-5) starts FB FF FF FF.
    static std::vector<std::uint8_t> Table(int offsetOfA) {
        std::vector<std::uint8_t> body(wsd::kTableSize, 0xFF);
        for (int i = 0; i < 4; ++i) body[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(offsetOfA >> (8 * i));
        return body;
    }
    // Returns whatever was delivered even when the call fails, so a test can also check that a
    // failing call delivered nothing.
    static std::vector<Found> List(const std::string& path, const char* letter, int32_t* result = nullptr) {
        std::vector<Found> found;
        const int32_t r = LoadList(path.c_str(), letter, Collect, &found, VYN_CALLER_EDITOR);
        if (result) *result = r;
        return found;
    }
    static std::vector<Found> Find(const std::string& path, const char* text, int32_t* result = nullptr) {
        std::vector<Found> found;
        const int32_t r = FindWord(path.c_str(), text, Collect, &found, VYN_CALLER_EDITOR);
        if (result) *result = r;
        return found;
    }

    fs::path dir_;
};

// "apple", NUL, "x", NUL take 8 bytes and Ant's entry takes 6, so B starts at 14. A CR kept from
// the first line would move it to 15.
TEST_F(WordListTest, LetterTableAndListingInFileOrder) {
    const std::string path = Build("apple=x\r\nAnt=y\nbee=z\n");
    std::string error;
    const auto list = wsd::ReadFile(path, error);
    ASSERT_TRUE(list) << error;
    for (std::size_t i = 0; i < wsd::kLetterCount; ++i)
        EXPECT_EQ(list->Table[i], i == 0 ? 0 : i == 1 ? 14 : -1) << static_cast<char>('A' + i);

    const std::vector<Found> expected{{u"apple", u"x"}, {u"Ant", u"y"}};
    EXPECT_EQ(List(path, "a"), expected);
    // The first letter alone picks the list, in either case, so "Apple" gives Ant as well.
    EXPECT_EQ(List(path, "Apple"), expected);
    EXPECT_EQ(List(path, "b"), (std::vector<Found>{{u"bee", u"z"}}));

    int32_t result = -1;
    // "c" is a letter without entries; the other three do not begin with a letter at all. Each
    // counts as a failure, not as an empty list.
    for (const char* letter : {"c", "1", "", "\xC7"}) {
        EXPECT_TRUE(List(path, letter, &result).empty()) << letter;
        EXPECT_EQ(result, VYN_LOOKUP_FAILED) << letter;
    }
}

TEST_F(WordListTest, TextsArriveWholeAsUtf16) {
    // 300 characters, so a fixed buffer of 256 on the way would show as a cut key.
    const std::string longKey = "K" + std::string(299, 'k');
    const std::string longValue(140, 'v');  // a source line of 150 bytes
    // The bytes C8 ED CA are three Arabic letters in Windows-1256 and must come back as three
    // UTF-16 units.
    const std::string path = Build(longKey + "=\xC8\xED\xCA\nlongline=" + longValue + "\n");
    EXPECT_EQ(List(path, "k"), (std::vector<Found>{{std::u16string(longKey.begin(), longKey.end()), u"بيت"}}));
    EXPECT_EQ(List(path, "l"), (std::vector<Found>{{u"longline", std::u16string(longValue.begin(), longValue.end())}}));
}

// Hits need a non-letter or nothing before them: a space, a hyphen and the byte C7 will do, while
// smart, start and Zart have a letter there and stay out.
TEST_F(WordListTest, FindWordMatchesTheStartOfAWord) {
    // The literal is split after \xC7 because a hex escape runs on through every hex digit and
    // would take in the "a" of "art".
    const std::string path =
        Build("art=1\nartist=2\nModern Art=3\nsmart=4\nstart=5\nstate-of-the-art=6\nX\xC7" "art=7\nZart=8\n");
    // Found letter by letter, A first.
    EXPECT_EQ(Keys(Find(path, "art")),
              (std::vector<std::u16string>{u"art", u"artist", u"Modern Art", u"state-of-the-art", u"Xاart"}));
    EXPECT_EQ(Keys(Find(path, "ART")).size(), 5u);
    int32_t result = -1;
    EXPECT_TRUE(Find(path, "xyz", &result).empty());
    // A search without hits succeeds, unlike a listing of a letter that has no entries.
    EXPECT_EQ(result, VYN_LOOKUP_OK);
}

// In "dart art" the first "art" is turned down for the "d" before it, and the scan must go on to
// the one at offset 5. An empty text matches nothing, though it would fit anywhere.
TEST(WordStartMatch, Cases) {
    struct Case {
        const char* key;
        const char* text;
        bool match;
    } cases[] = {
        {"art", "art", true},        {"Modern Art", "art", true}, {"state-of-the-art", "art", true},
        {"start", "art", false},     {"ar", "art", false},        {"", "art", false},
        {"art", "", false},          {"x\xC7" "art", "art", true}, {"dart art", "art", true},
    };
    for (const Case& c : cases) EXPECT_EQ(wsd::WordStartMatch(c.key, c.text), c.match) << c.key << " / " << c.text;
}

// Worked by hand from the steps: halves XORed (b[k] ^= b[k + h]), an odd
// length's last byte XORed with the mask 0x5C, then the mirror (b[h + m] ^=
// b[h - 1 - m]), each XOR reading the bytes as they stand at that moment.
TEST(ScrambleBody, KnownAnswers) {
    const struct {
        std::vector<std::uint8_t> plain, scrambled;
    } cases[] = {
        // h = 2: 05 0A 04 08 10, then 05 0A 04 08 4C, then 05 0A 0E 0D 4C.
        {{0x01, 0x02, 0x04, 0x08, 0x10}, {0x05, 0x0A, 0x0E, 0x0D, 0x4C}},
        // h = 3: 09 12 24 08 10 20, no mask, then 09 12 24 2C 02 29.
        {{0x01, 0x02, 0x04, 0x08, 0x10, 0x20}, {0x09, 0x12, 0x24, 0x2C, 0x02, 0x29}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> body = c.plain;
        wsd::ScrambleBody(body.data(), body.size(), true);
        EXPECT_EQ(body, c.scrambled) << c.plain.size();
        // Backwards for the first case: the mask turns 4C into 10, the mirror turns 0E 0D into 04
        // 08, and the halves turn 05 0A into 01 02.
        wsd::ScrambleBody(body.data(), body.size(), false);
        EXPECT_EQ(body, c.plain) << c.plain.size();
    }
}

TEST(ScrambleBody, RoundTripsEveryLength) {
    // A fixed seed gives the same bytes in every run, so a length that fails will fail again.
    std::mt19937 random(7);
    // Takes in the edges: length 0, where no step does anything, length 1, where the mask alone
    // acts, and both parities above.
    for (std::size_t length = 0; length <= 300; ++length) {
        std::vector<std::uint8_t> plain(length);
        for (auto& b : plain) b = static_cast<std::uint8_t>(random());
        std::vector<std::uint8_t> body = plain;
        wsd::ScrambleBody(body.data(), body.size(), true);
        // An even-length body comes out unchanged only if it is all zeros; an odd one changes in
        // any case through its masked last byte.
        if (length >= 2) {
            EXPECT_NE(body, plain) << length;
        }
        wsd::ScrambleBody(body.data(), body.size(), false);
        EXPECT_EQ(body, plain) << length;
    }
    std::vector<std::uint8_t> header(40, 'a');
    wsd::HeaderXor(header.data(), header.size());
    // The counter starts from the key in each call, so the second pass XORs the same values and
    // cancels the first.
    wsd::HeaderXor(header.data(), header.size());
    EXPECT_EQ(header, std::vector<std::uint8_t>(40, 'a'));
}

TEST_F(WordListTest, DisplayNameIsCutAt40Bytes) {
    const std::string src = Write("s.txt", "a=b\n");
    // 38 letters and the two underscores fill the 40 bytes exactly, so nothing of "Arabic" is
    // left.
    const std::string name1(38, 'E');
    ASSERT_EQ(BuildFile(src.c_str(), Path("long.wsd").c_str(), "Arabic", name1.c_str()), VYN_LOOKUP_OK);
    char out[100];
    ASSERT_EQ(GetDisplayFileName(Path("long.wsd").c_str(), out, sizeof out), VYN_LOOKUP_OK);
    EXPECT_EQ(std::string(out), name1 + "__");
    // Six bytes hold five characters and the NUL. A short buffer cuts the name and is no failure.
    char small[6];
    ASSERT_EQ(GetDisplayFileName(Path("long.wsd").c_str(), small, sizeof small), VYN_LOOKUP_OK);
    EXPECT_EQ(std::string(small), "EEEEE");

    ASSERT_EQ(BuildFile(src.c_str(), Path("short.wsd").c_str(), "\xC7\xE1", "Animals"), VYN_LOOKUP_OK);
    ASSERT_EQ(GetDisplayFileName(Path("short.wsd").c_str(), out, sizeof out), VYN_LOOKUP_OK);
    // The name comes back as the bytes that were given, not as UTF-16 like the entries.
    EXPECT_EQ(std::string(out), "Animals__\xC7\xE1");
    EXPECT_EQ(GetDisplayFileName(Path("missing.wsd").c_str(), out, sizeof out), VYN_LOOKUP_FAILED);
}

// Each file breaks one rule of the format, and both listing and search must fail without
// delivering an entry.
TEST_F(WordListTest, DamagedFilesAreRefused) {
    const std::string good = Build("apple=x\nbee=y\n");
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string changed = bytes;
    // The file's last byte belongs to the trailer, and unscrambling carries the flipped bit
    // through to it, so the trailer no longer matches.
    changed.back() = static_cast<char>(changed.back() ^ 1);

    // The key runs right up to the trailer, with no NUL before the entries end.
    std::vector<std::uint8_t> keyWithoutNul = Table(0);
    for (char c : std::string("apple")) keyWithoutNul.push_back(static_cast<std::uint8_t>(c));
    std::vector<std::uint8_t> valueWithoutNul = keyWithoutNul;
    // Now the key is ended properly and the value is what lacks its NUL.
    valueWithoutNul.push_back(0);
    valueWithoutNul.push_back('x');
    // The entries hold 3 bytes, so offset 4 is one past their end. Offset 3 would be the end
    // itself, which is allowed, as the last check of this test shows.
    std::vector<std::uint8_t> offsetPast = Table(4);
    for (std::uint8_t b : {'a', '\0', 'x'}) offsetPast.push_back(b);
    // Only -1 marks a letter without entries. Another negative offset is damage, and a search must
    // not pass over it.
    std::vector<std::uint8_t> negative = Table(-5);
    std::vector<std::uint8_t> noTable(50, 0xFF);

    // Header and trailer take 58 bytes together, so 57 is one too few for any file, and 58 leaves
    // no room for the table.
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"last byte changed", Write("changed.wsd", changed)},
        {"57 bytes", Write("short.wsd", bytes.substr(0, 57))},
        {"58 bytes without a table", Raw("notable.wsd", {})},
        {"body shorter than the table", Raw("halftable.wsd", noTable)},
        {"offset past the entries", Raw("past.wsd", offsetPast)},
        {"negative offset", Raw("negative.wsd", negative)},
        {"key without NUL", Raw("key.wsd", keyWithoutNul)},
        {"value without NUL", Raw("value.wsd", valueWithoutNul)},
        {"missing", Path("missing.wsd")},
    };
    for (const auto& c : cases) {
        int32_t result = -1;
        EXPECT_TRUE(List(c.path, "a", &result).empty()) << c.name;
        EXPECT_EQ(result, VYN_LOOKUP_FAILED) << c.name;
        EXPECT_TRUE(Find(c.path, "apple", &result).empty()) << c.name;
        EXPECT_EQ(result, VYN_LOOKUP_FAILED) << c.name;
    }
    char out[100];
    // The damage lies in the body, and the display name is read from the header, so it still comes
    // out.
    ASSERT_EQ(GetDisplayFileName(Path("changed.wsd").c_str(), out, sizeof out), VYN_LOOKUP_OK);
    EXPECT_EQ(std::string(out), "English__Arabic");

    // An offset at the very end of the entries names an empty first entry.
    int32_t result = -1;
    EXPECT_TRUE(List(Raw("empty.wsd", Table(0)), "a", &result).empty());
    EXPECT_EQ(result, VYN_LOOKUP_OK);
}

// One above the token and zero both fail, and found stays empty, so the callback was not run. The
// same file then lists with the right token, which rules out the file as the cause.
TEST_F(WordListTest, OnlyTheEditorsTokenIsAccepted) {
    const std::string path = Build("apple=x\n");
    std::vector<Found> found;
    EXPECT_EQ(LoadList(path.c_str(), "a", Collect, &found, VYN_CALLER_EDITOR + 1), VYN_LOOKUP_FAILED);
    EXPECT_EQ(FindWord(path.c_str(), "apple", Collect, &found, 0), VYN_LOOKUP_FAILED);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(LoadList(path.c_str(), "a", Collect, &found, VYN_CALLER_EDITOR), VYN_LOOKUP_OK);
    EXPECT_EQ(found.size(), 1u);
}

// A refused build must leave the target as it was, so "old" is read back after each one. In the
// first case a good entry comes before the bad one, and still nothing of it may be written.
TEST_F(WordListTest, BuildFileRefusesWhatCouldNotBeListed) {
    const std::string target = Path("target.wsd");
    Write("target.wsd", "old");
    const struct {
        const char* name;
        const char* source;
    } refused[] = {
        {"key not beginning with a letter", "apple=x\n1abc=y\n"},
        {"empty key", "=x\n"},
        {"letter coming back", "apple=x\nbee=y\nant=z\n"},
    };
    for (const auto& c : refused) {
        const std::string src = Write("src.txt", c.source);
        EXPECT_EQ(BuildFile(src.c_str(), target.c_str(), "A", "E"), VYN_LOOKUP_FAILED) << c.name;
        std::ifstream in(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old") << c.name;
    }
    EXPECT_EQ(BuildFile(Path("none.txt").c_str(), target.c_str(), "A", "E"), VYN_LOOKUP_FAILED);
    // Here the source is good, but the folder does not exist, so no temporary file can be made
    // beside the target.
    EXPECT_EQ(BuildFile(Write("s.txt", "a=b\n").c_str(), Path("no/such/folder.wsd").c_str(), "A", "E"),
              VYN_LOOKUP_FAILED);
    // Lines without "=" change no slot, wherever they stand.
    const std::string path = Build("apple=x\nbanana\napricot=y\n\nbee=z\n");
    // "banana" gives no entry, so it neither breaks the run of A nor opens one for B before "bee".
    EXPECT_EQ(Keys(List(path, "a")), (std::vector<std::u16string>{u"apple", u"apricot"}));
    EXPECT_EQ(Keys(List(path, "b")), (std::vector<std::u16string>{u"bee"}));
    // Temporary files are named like target.wsd.XXXXXX, so ".wsd." in a path means one was left
    // behind. Other files made in this test must not have it in their names.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().string().find(".wsd."), std::string::npos) << entry.path();
}

}  // namespace

// The entry index changes no walk: every lookup and every step between
// entries gives with it what the walk over the bytes gives without it, on the
// bundled dictionary (every headword, with its case, hyphen and prefix
// variants, and words it lacks) and on a small image whose entries are out of
// order, with slots that point anywhere.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/bucket_key.h"
#include "common/data_constants.h"
#include "common/entry_index.h"
#include "instance/data_files.h"
#include "instance/instance_lock.h"
#include "lexicon/entry_walks.h"
#include "lexicon/lookup.h"
#include "platform/handles.h"
#include "sornvamber.h"
#include "tokenise/multiword.h"

using namespace engine;
namespace data = engine::data;

namespace {

// A place in the image as a number, so that two runs can be compared.
std::string At(const EngineContext& c, const char* p) {
    return p ? std::to_string(reinterpret_cast<const std::uint8_t*>(p) - c.image) : "none";
}

// The steps from an entry: its texts, its homographs, the entries before it.
std::string EntrySteps(const EngineContext& c, const char* entry) {
    std::string s;
    EntryTexts e;
    if (!ReadEntry(c, entry, e)) return "unreadable";
    s += " texts " + At(c, e.headword) + "," + At(c, e.translation) + "," + At(c, e.code) + "," + At(c, e.next);
    int walked = 0;
    s += " last " + At(c, LastHomographEntry(c, entry, &walked)) + "/" + std::to_string(walked);
    s += " own " + At(c, LastOwnReading(c, entry));
    s += " before " + At(c, PreviousEntry(c, entry)) + " reading " + At(c, PreviousReading(c, entry));
    EntryTexts b;
    const char* before = ReadPreviousEntry(c, entry, b);
    s += " read-before " + At(c, before);
    if (before) s += " " + At(c, b.headword) + "," + At(c, b.translation) + "," + At(c, b.code) + "," + At(c, b.next);
    // Three steps back, the record kept from each step to the next.
    const EntryRecord* record = nullptr;
    const char* back = entry;
    for (int i = 0; i < 3 && back != nullptr; ++i) {
        EntryTexts t;
        back = ReadPreviousEntry(c, back, t, &record);
        s += " back " + At(c, back);
        if (back) s += " " + At(c, t.headword) + "," + At(c, t.translation) + "," + At(c, t.code) + "," + At(c, t.next);
    }
    s += " of-code " + At(c, EntryOfCode(c, e.code));
    return s;
}

// Every walk of a word: the lookups of the tokeniser (both buckets) and of
// TD_One (its result, and the entry it stopped at on a miss), and the steps
// from the entry found.
std::string WordWalks(EngineContext& c, const std::string& word) {
    const int n = static_cast<int>(word.size());
    const char* found = FindEntryForWord(c, word.c_str(), n);
    std::string s = "find " + At(c, found);
    s += " three " + At(c, ScanBucketForWord(c, word.c_str(), n, false));
    s += " two " + At(c, ScanBucketForWord(c, word.c_str(), n, true));
    char result[256] = "untouched";
    const char* stop = nullptr;
    const int r = LookUpOneWord(0, word.c_str(), result, sizeof result, 0, &stop, &c);
    s += " one " + std::to_string(r) + " " + result + " at " + At(c, stop);
    if (found) s += EntrySteps(c, found);
    return s;
}

// The same walks with the instance's entry index set aside.
template <typename Walks>
std::string WithoutIndex(EngineContext& c, const Walks& walks) {
    EntryIndex* const index = c.mainEntryIndex;
    c.mainEntryIndex = nullptr;
    const std::string s = walks();
    c.mainEntryIndex = index;
    return s;
}

void ExpectSameWalks(EngineContext& c, const std::string& word) {
    const auto walks = [&] { return WordWalks(c, word); };
    EXPECT_EQ(walks(), WithoutIndex(c, walks)) << "word \"" << word << "\"";
}

// A headword, its case variants, its hyphens as blanks and its blanks as
// hyphens, its first word, its beginnings and a longer word.
std::vector<std::string> Variants(const std::string& h) {
    std::set<std::string> v{h, h + "s"};
    std::string lower = h, upper = h, capital = h, hyphens = h, blanks = h, joined;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    for (char& ch : hyphens) ch = ch == ' ' ? '-' : ch;
    for (char& ch : blanks) ch = ch == '-' ? ' ' : ch;
    for (char ch : h)
        if (ch != '-') joined += ch;
    v.insert({lower, upper, capital, hyphens, blanks, joined});
    for (std::size_t k = 1; k < h.size() && k <= 3; ++k) v.insert(h.substr(0, k));
    if (h.size() > 1) v.insert(h.substr(0, h.size() - 1));
    const std::size_t word = h.find_first_of(" -'");
    if (word != std::string::npos && word > 0) v.insert(h.substr(0, word));
    v.erase("");
    return {v.begin(), v.end()};
}

// The first entry any slot names: the walks of the image go on from there.
const char* FirstSlotEntry(const EngineContext& c) {
    const char* first = nullptr;
    for (int slot = 0; slot < data::kBucketSlotCount; ++slot) {
        const std::int32_t value = ReadInt32(c.mainIndex + 4 * slot);
        if (value < 0 || (c.mainIndex - c.image) + value >= c.imageSize) continue;
        const char* at = reinterpret_cast<const char*>(c.mainIndex + value);
        if (!first || at < first) first = at;
    }
    return first;
}

class BundledIndex : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle_), TD_OK);
        const std::string path = std::string(VAMBER_DICTIONARY_DIR) + "/sorn.dic";
        ASSERT_EQ(TD_Open(handle_, path.c_str(), "", 0), TD_OK);
        lock_ = std::make_unique<InstanceLock>(handle_);
        ASSERT_NE(lock_->get()->mainEntryIndex, nullptr);
        ASSERT_NE(lock_->get()->mainEntryIndex->records, nullptr);
    }
    void TearDown() override {
        lock_.reset();
        TD_DeInit(handle_);
    }
    EngineContext& c() { return *lock_->get(); }

    TD_HANDLE handle_ = 0;
    std::unique_ptr<InstanceLock> lock_;
};

TEST_F(BundledIndex, EveryHeadwordAndItsVariantsWalkAsWithoutTheIndex) {
    EngineContext& c = this->c();
    // The headwords, read entry by entry without the index.
    std::vector<const char*> entries;
    std::set<std::string> headwords;
    WithoutIndex(c, [&] {
        EntryTexts e;
        for (const char* p = FirstSlotEntry(c); p && ReadEntry(c, p, e); p = e.next) {
            entries.push_back(p);
            headwords.insert(e.headword);
        }
        return std::string();
    });
    ASSERT_GT(headwords.size(), 10000u);
    for (const char* entry : entries) {
        const auto steps = [&] { return EntrySteps(c, entry); };
        ASSERT_EQ(steps(), WithoutIndex(c, steps)) << "entry at " << At(c, entry);
    }
    // Words the dictionary lacks walk to the same stop.
    std::set<std::string> words{"zzzz", "qwerty", "Xylophonist", "aaaa", "the-", "'tis", "3D", "e-mailx", "co-operatex"};
    for (const std::string& h : headwords)
        for (const std::string& word : Variants(h)) words.insert(word);
    EXPECT_GT(words.size(), 2 * headwords.size());
    for (const std::string& word : words) {
        ExpectSameWalks(c, word);
        if (HasFailure()) return;
    }
}

// The word walk passes most entries on their first byte that differs from
// the text; each one it passes so is one the whole match refuses as well,
// with the record's gap text cleared as the match clears it.
TEST_F(BundledIndex, AnEntryPassedEarlyIsOneTheMatchRefuses) {
    EngineContext& c = this->c();
    const int record = 1;
    std::vector<const char*> entries;
    EntryTexts e;
    for (const char* p = FirstSlotEntry(c); p && ReadEntry(c, p, e); p = e.next) entries.push_back(p);
    ASSERT_GT(entries.size(), 10000u);
    std::string gap = "kept";
    long passed = 0, tried = 0;
    std::string previous;
    for (const char* entry : entries) {
        ASSERT_TRUE(ReadEntry(c, entry, e));
        const std::string h = e.headword;
        const char* code = e.code;
        const int flags = code[0] != '7' && std::strlen(code) > 5 ? (code[5] & 0x3) : 0;
        // The headword itself and texts that leave it at its end, inside it,
        // at a possessive after its first word, in another case, or where the
        // entry before it ends.
        std::string changed = h, possessive = h, upper = h;
        changed.back() = changed.back() == 'q' ? 'z' : 'q';
        if (const std::size_t blank = h.find(' '); blank != std::string::npos) possessive.replace(blank, 1, "'s ");
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        for (const std::string& text : {h + " x", h.substr(0, h.size() / 2) + " x", changed + " x", possessive + " x",
                                        upper + ".", previous + " x"}) {
            std::vector<char> t(text.begin(), text.end());
            t.resize(t.size() + 8, '\0');
            c.words[record].gapText = gap.data();
            ++tried;
            if (!EntryTextDiffers(c, t.data(), flags, record, e)) continue;
            ++passed;
            EXPECT_EQ(c.words[record].gapText, nullptr);
            const char* at = entry;
            int possessed = 0, selector = 0;
            const char* pending = nullptr;
            c.words[record].gapText = gap.data();
            EXPECT_EQ(MatchEntryText(c, t.data(), &at, flags, record, code, 0, &possessed, &selector, record, &pending, &e), 0)
                << "entry \"" << h << "\", text \"" << text << "\"";
            EXPECT_EQ(c.words[record].gapText, nullptr);
            EXPECT_EQ(pending, nullptr);
            if (HasFailure()) return;
        }
        previous = h;
    }
    // Most of the texts leave their entry early.
    EXPECT_GT(passed, tried / 3);
}

// An image of the entries given, in the order given; each slot names the
// first entry of its key unless `slots` names another place for it.
struct SmallImage {
    struct Entry {
        std::string headword, translation, code;
    };
    std::vector<std::uint8_t> bytes;
    std::vector<std::int64_t> starts;  // where each entry begins

    SmallImage(const std::vector<Entry>& entries) {
        const std::size_t index = data::kBucketIndexBase;
        bytes.assign(index + data::kIndexFixedEnd + 64, 0);
        std::memset(bytes.data() + index, 0xFF, data::kBucketIndexBytes);
        for (const Entry& e : entries) {
            starts.push_back(static_cast<std::int64_t>(bytes.size()));
            const int slot = BucketKey(e.headword.c_str(), false);
            if (slot >= 0 && Slot(slot) < 0) SetSlot(slot, starts.back());
            for (const std::string* text : {&e.headword, &e.translation, &e.code}) {
                bytes.insert(bytes.end(), text->begin(), text->end());
                bytes.push_back(0);
            }
        }
    }
    std::int32_t Slot(int slot) const {
        std::int32_t v;
        std::memcpy(&v, bytes.data() + data::kBucketIndexBase + 4 * slot, 4);
        return v;
    }
    void SetSlot(int slot, std::int64_t at) {
        const std::int32_t v = static_cast<std::int32_t>(at - data::kBucketIndexBase);
        std::memcpy(bytes.data() + data::kBucketIndexBase + 4 * slot, &v, 4);
    }
};

// An instance whose main image is the small image, with its entry index.
class SmallImageInstance {
public:
    explicit SmallImageInstance(const SmallImage& image) {
        EXPECT_EQ(TD_Init(&handle_), TD_OK);
        lock_ = std::make_unique<InstanceLock>(handle_);
        EngineContext& c = *lock_->get();
        c.mainImageBlock = plat::BlockAlloc(image.bytes.size() + data::kImageBlockSpare);
        c.image = static_cast<std::uint8_t*>(plat::BlockLock(c.mainImageBlock));
        std::memcpy(c.image, image.bytes.data(), image.bytes.size());
        plat::BlockUnlock(c.mainImageBlock);
        c.imageSize = static_cast<std::int32_t>(image.bytes.size());
        c.mainIndex = c.image + data::kBucketIndexBase;
        c.mainEntries = c.image + data::kEntryAreaOffset;
        c.mainLoaded = 1;
        c.mainEntryIndex = BuildEntryIndex(c.image, c.imageSize, data::kBucketIndexBase);
    }
    ~SmallImageInstance() {
        lock_.reset();
        EXPECT_EQ(TD_DeInit(handle_), TD_OK);  // frees the image and its index
    }
    EngineContext& c() { return *lock_->get(); }

private:
    TD_HANDLE handle_ = 0;
    std::unique_ptr<InstanceLock> lock_;
};

TEST(SmallImageIndex, UnsortedEntriesAndStraySlotsWalkAsWithoutTheIndex) {
    // Code byte 5 bit 0x02: the headword's hyphen may be left out.
    const std::string hyphenOptional = "10000\x02" "00";
    SmallImage image({{"may", "\xD1\xC8\xE3\xC7", "9001"},
                      {"May", "\xE3\xC7\xED\xE6", "1001"},
                      {"maybe", "x", "4001"},
                      {"mad", "\xC3", "1001"},
                      {"make up", "\xC3\xC8", "2001"},
                      {"make", "\xC8", "2001"},
                      {"ma", "", "1001"},
                      {"e-mail", "\xC8\xD1", hyphenOptional},
                      {"email", "\xC8", "1001"},
                      {"co-op", "\xC8", hyphenOptional},
                      {"cab", "\xC8", ""},
                      {"cat", "\xC8", "1001"},
                      {"Cat", "\xC8", "1001"},
                      {"zebra", "\xC8", "1001"},
                      {"m", "\xC8", "1001"},
                      {"mb", "\xC8", "1001"}});
    // Slots into the middle of a headword (the first of them before every
    // entry, so that the records begin inside a text), onto a translation, and
    // onto the entry after its key's first.
    image.SetSlot(BucketKey("may", false), image.starts[0] + 1);
    image.SetSlot(BucketKey("zeb", false), image.starts[13] + 2);
    image.SetSlot(BucketKey("cab", false), image.starts[10] + 4);
    image.SetSlot(BucketKey("cat", false), image.starts[12]);
    SmallImageInstance instance(image);
    EngineContext& c = instance.c();
    ASSERT_NE(c.mainEntryIndex, nullptr);
    ASSERT_NE(c.mainEntryIndex->records, nullptr);

    std::set<std::string> words{"ebra", "bra", "at", "Ma", "MAY", "mayb", "maybes", "many", "make-up", "makeup",
                                "coop", "co op", "cob", "ca", "c", "z", "zz", "mc", "email-", "E-MAIL"};
    for (const char* h : {"may", "May", "maybe", "mad", "make up", "make", "ma", "e-mail", "email", "co-op", "cab",
                          "cat", "Cat", "zebra", "m", "mb"})
        for (const std::string& v : Variants(h)) words.insert(v);
    for (const std::string& word : words) ExpectSameWalks(c, word);
    for (std::int64_t at = data::kBucketIndexBase + data::kIndexFixedEnd; at < c.imageSize; ++at) {
        const char* p = reinterpret_cast<const char*>(c.image) + at;
        const auto steps = [&] { return EntrySteps(c, p); };
        EXPECT_EQ(steps(), WithoutIndex(c, steps)) << "from byte " << at;
    }
    // The walks reach entries at all, by the image's own order: "May" and
    // "maybe" are past the text the slot of "may" starts in, and the slot
    // that starts at "Cat" has no entry for "cat".
    EXPECT_EQ(At(c, FindEntryForWord(c, "May", 3)), std::to_string(image.starts[1]));
    EXPECT_EQ(At(c, FindEntryForWord(c, "maybe", 5)), std::to_string(image.starts[2]));
    EXPECT_EQ(At(c, FindEntryForWord(c, "Cat", 3)), std::to_string(image.starts[12]));
    EXPECT_EQ(FindEntryForWord(c, "cat", 3), nullptr);
}

TEST(SmallImageIndex, TextsTooLongForARecordAreWalkedByTheirBytes) {
    // A headword of 300 bytes ends the records; the walks that pass it, and the
    // entries after it (one with a translation of 70,000 bytes), read the bytes.
    const std::string longHead = "cat" + std::string(300, 'a');
    SmallImage image({{"cab", "\xC8", "1001"},
                      {"cat", "\xC8", "1001"},
                      {longHead, "\xC8", "1001"},
                      {"cod", "\xC8", "1001"},
                      {"cox", std::string(70000, '\xC8'), "1001"},
                      {"coy", "\xC8", "1001"}});
    SmallImageInstance instance(image);
    EngineContext& c = instance.c();
    ASSERT_NE(c.mainEntryIndex, nullptr);
    ASSERT_EQ(c.mainEntryIndex->recordCount, 2);
    for (const std::string& word : {std::string("cab"), std::string("cat"), std::string("cata"), std::string("catz"),
                                    longHead, longHead + "s", std::string("cod"), std::string("codz"),
                                    std::string("Cox"), std::string("coy"), std::string("ca"), std::string("c")})
        ExpectSameWalks(c, word);
    for (const std::int64_t start : image.starts)
        for (const std::int64_t at : {start, start + 1}) {
            const char* p = reinterpret_cast<const char*>(c.image) + at;
            const auto steps = [&] { return EntrySteps(c, p); };
            EXPECT_EQ(steps(), WithoutIndex(c, steps)) << "from byte " << at;
        }
    // The walk of the slot of "cat" reads on past the records to the entry it stops at.
    const char* stop = nullptr;
    char result[64];
    EXPECT_EQ(LookUpOneWord(0, "catz", result, sizeof result, 0, &stop, &c), TD_NOT_FOUND);
    EXPECT_EQ(At(c, stop), std::to_string(image.starts[3]));
    EXPECT_EQ(At(c, FindEntryForWord(c, longHead.c_str(), static_cast<int>(longHead.size()))),
              std::to_string(image.starts[2]));
}

TEST(SmallImageIndex, DataLoadedAnewInTheSamePlaceIsWalkedAnew) {
    // The word and homograph walks keep their answers for the words and
    // entries an instance asks again; data loaded anew where the old data lay
    // gets an index of its own, and its own answers. Both images lay their
    // entries out at the same places: "cat" has three homographs in the
    // first, two in the second, and "cow" moves one entry up.
    SmallImage first({{"cat", "\xC8", "1003"}, {"cat", "\xC3", "1001"}, {"cat", "\xD1", "1001"}, {"cow", "\xC8", "1001"}});
    SmallImage second({{"cat", "\xC8", "1002"}, {"cat", "\xC3", "1001"}, {"cow", "\xD1", "1001"}, {"cow", "\xC8", "1001"}});
    ASSERT_EQ(first.bytes.size(), second.bytes.size());
    ASSERT_EQ(first.starts, second.starts);
    SmallImageInstance instance(first);
    EngineContext& c = instance.c();
    const char* cat = reinterpret_cast<const char*>(c.image) + first.starts[0];
    struct Answers {
        std::string cow, last;
        int walked;
    };
    const auto ask = [&] {
        int walked = 0;
        const char* last = LastHomographEntry(c, cat, &walked);
        return Answers{At(c, FindEntryForWord(c, "cow", 3)), At(c, last), walked};
    };
    for (int time = 0; time < 2; ++time) {
        const Answers a = ask();
        EXPECT_EQ(a.cow, std::to_string(first.starts[3])) << time;
        EXPECT_EQ(a.last, std::to_string(first.starts[2])) << time;
        EXPECT_EQ(a.walked, 3) << time;
    }
    std::memcpy(c.image, second.bytes.data(), second.bytes.size());
    FreeEntryIndex(c.mainEntryIndex);
    c.mainEntryIndex = BuildEntryIndex(c.image, c.imageSize, data::kBucketIndexBase);
    ASSERT_NE(c.mainEntryIndex, nullptr);
    for (int time = 0; time < 2; ++time) {
        const Answers a = ask();
        EXPECT_EQ(a.cow, std::to_string(second.starts[2])) << time;
        EXPECT_EQ(a.last, std::to_string(second.starts[1])) << time;
        EXPECT_EQ(a.walked, 2) << time;
    }
}

TEST(SmallImageIndex, EveryRecordHoldsItsEntrysLengthsAndKey) {
    // Headwords of one to five bytes around the letters' edges ('@', '[', '`',
    // '{', and 0xC1 and 0xDA, whose low bits are 'A' and 'Z'), a code long
    // enough for its byte 5 and one too short, enough short entries that the
    // records outgrow the room they start with, and a last entry of three
    // bytes that ends the image (too near its end for four bytes of key).
    std::vector<SmallImage::Entry> entries = {{"AZ", "\xC8", "1001"},       {"@at", "x", "1001"},
                                              {"[ab", "", "1001"},          {"`Za", "x", "1001"},
                                              {"{Az", "x", "1001"},         {"\xC1\xDA", "x", "1001"},
                                              {"a\xC1Z\xDA", "x", "100000\x02"}, {"Zebra", "x", "10000\x02" "00"},
                                              {"aBcDe", "xy", "1"},          {"abcd", "x", ""}};
    for (int i = 0; i < 600; ++i) {
        std::string word = std::to_string(i);
        word.insert(word.begin(), 'W');
        entries.push_back({word, "", "1"});
    }
    entries.push_back({"", "", ""});
    SmallImage image(entries);
    const auto size = static_cast<std::int64_t>(image.bytes.size());
    ASSERT_EQ(image.starts.back() + 3, size);
    EntryIndex* index = BuildEntryIndex(image.bytes.data(), size, data::kBucketIndexBase);
    ASSERT_NE(index, nullptr);
    ASSERT_NE(index->records, nullptr);
    ASSERT_EQ(index->recordCount, static_cast<std::int32_t>(entries.size()));
    EXPECT_EQ(index->recordsEnd, size);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const EntryRecord& r = index->records[i];
        const SmallImage::Entry& e = entries[i];
        EXPECT_EQ(r.headword, image.starts[i]) << e.headword;
        EXPECT_EQ(HeadLength(r), e.headword.size()) << e.headword;
        EXPECT_EQ(TranslationLength(r), e.translation.size()) << e.headword;
        EXPECT_EQ(CodeByte5(r), e.code.size() > 5 ? static_cast<unsigned char>(e.code[5]) : 0) << e.headword;
        EXPECT_EQ(r.key, HeadKey(e.headword.c_str(), e.headword.size())) << e.headword;
    }
    FreeEntryIndex(index);
}

TEST(SmallImageIndex, DataLoadedAnewIsWalkedByItsBytes) {
    SmallImage image({{"may", "\xD1", "9001"}, {"mad", "\xC3", "1001"}});
    const EntryIndex* index = BuildEntryIndex(image.bytes.data(), static_cast<std::int64_t>(image.bytes.size()),
                                              data::kBucketIndexBase);
    ASSERT_NE(index, nullptr);
    std::vector<std::uint8_t> copy = image.bytes;
    const auto size = static_cast<std::int64_t>(image.bytes.size());
    EXPECT_EQ(EntryIndexFor(index, image.bytes.data(), size), index);
    EXPECT_EQ(EntryIndexFor(index, copy.data(), size), nullptr);
    EXPECT_EQ(EntryIndexFor(index, image.bytes.data(), size - 1), nullptr);
    // A record is found from its headword's first byte and from no other, its
    // fields where the bytes' terminators put them.
    ASSERT_NE(index->records, nullptr);
    int found = 0;
    for (std::int64_t at = 0; at < size; ++at) {
        const EntryRecord* r = RecordAt(*index, at);
        if (r == nullptr) continue;
        ++found;
        ASSERT_EQ(r->headword, at);
        const char* h = reinterpret_cast<const char*>(image.bytes.data()) + at;
        EXPECT_EQ(HeadLength(*r), std::strlen(h)) << at;
        EXPECT_EQ(TranslationLength(*r), std::strlen(h + HeadLength(*r) + 1)) << at;
        const char* code = h + HeadLength(*r) + TranslationLength(*r) + 2;
        EXPECT_EQ(CodeAt(*r), code - reinterpret_cast<const char*>(image.bytes.data())) << at;
        EXPECT_EQ(NextEntryAt(*index, r), CodeAt(*r) + static_cast<std::int64_t>(std::strlen(code)) + 1) << at;
    }
    EXPECT_EQ(found, index->recordCount);
    FreeEntryIndex(const_cast<EntryIndex*>(index));
}

}  // namespace

// The dictionary part of the image: entry order and homograph counts, codes and
// their references, sense lists, grammar records, the bucket index, the walk's
// end, and the entry dump read back as source.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/bucket_key.h"
#include "common/code_layout.h"
#include "common/data_constants.h"
#include "common/lookup_order.h"
#include "dictionary_layout.h"
#include "dump_entries.h"
#include "entries.h"

namespace {

namespace data = engine::data;
namespace fs = std::filesystem;

struct Laid {
    lexc::Bytes image;
    std::size_t index = 0;
    std::vector<unsigned char> pool;
    lexc::Diagnostics diagnostics;

    std::int32_t IntAt(std::size_t at) const {
        std::int32_t v;
        std::memcpy(&v, image.data() + at, 4);
        return v;
    }
    const char* Text(std::size_t at) const { return reinterpret_cast<const char*>(image.data() + at); }
    // The entry that the slot of `word` names, walked on to `word` itself.
    const char* Find(const std::string& word) const {
        const int slot = engine::BucketKey(word.c_str(), false);
        if (slot < 0 || IntAt(index + 4 * slot) < 0) return nullptr;
        std::size_t at = index + static_cast<std::size_t>(IntAt(index + 4 * slot));
        for (int steps = 0; steps < 10000 && at < image.size(); ++steps) {
            const char* h = Text(at);
            if (static_cast<unsigned char>(h[0]) == 0xFF) return nullptr;
            if (word == h) return h;
            at += std::strlen(h) + 1;
            at += std::strlen(Text(at)) + 1;
            at += std::strlen(Text(at)) + 1;
        }
        return nullptr;
    }
    static const char* TranslationOf(const char* entry) { return entry + std::strlen(entry) + 1; }
    static const char* CodeOf(const char* entry) {
        const char* t = TranslationOf(entry);
        return t + std::strlen(t) + 1;
    }
    const char* Pool(std::int32_t offset) const {
        return reinterpret_cast<const char*>(pool.data() + offset);
    }
    const char* List(std::int32_t offset) const {
        return Text(data::kEntryAreaOffset + static_cast<std::size_t>(offset));
    }
};

Laid Lay(const std::string& text) {
    Laid laid;
    const fs::path file = fs::temp_directory_path() / ("lexc-dict-" + std::to_string(::getpid()) + ".lex");
    std::ofstream(file, std::ios::binary) << text;
    lexc::Source source;
    lexc::ReadSources({file.string()}, source, laid.diagnostics);
    fs::remove(file);
    const auto entries = lexc::ReadEntries(source, laid.diagnostics);
    lexc::PoolBuilder pool;
    laid.image.assign(data::kEntryAreaAOffset, 0);
    lexc::LayDictionary(source, entries, 7, pool, laid.image, laid.index, laid.diagnostics);
    laid.pool = pool.Bytes();
    return laid;
}

std::string FirstError(const lexc::Diagnostics& d) {
    return d.Errors().empty() ? "" : d.Errors()[0];
}

const char kSource[] =
    "[entries]\n"
    "may\taux.1\tqad\tfs=1104000000000\n"
    "bill\tn.1\tfatura\n"
    "May\tA.1\tmayu\n"
    "give up\tv.0\tistaslama0003\tfs=2200410000000\n"
    "may\tv.2\tsamaha0002\tfs=2200410000000\n"
    "+\tv.2\tjaza0002\tfs=2200420000000\n"
    "Bill\tA.1\tbil\n"
    "give\tv.0\tacta0001\tfs=2200410000000\n"
    "a-bomb\tn.1\tqunbula\tfs=2223001000000\thyph\n"
    "a\tdet.7\tx\tfs=3000000\n"
    "very\tr.1\tjiddan\tfs=2020000\tgi=5\n"
    "+\tj.1\thaqiqi\n"
    "he\tpro.0\thuwa\tfs=3100000\tgi=16\n"
    "two\tnum.B\tithnan\tgi=3\n"
    "3D\tn.1\tthulathi\n"
    "[grammar]\n"
    "small\t5\tadverb record\n"
    "pronoun\t16\t0\t211huwa\t111hu\n"
    "number\t3\tnumber record\n"
    "verb\t45\t@19=y1a2\n";

TEST(Dictionary, EntriesStandInLookupOrderWithHomographsCounted) {
    const Laid laid = Lay(kSource);
    ASSERT_TRUE(laid.diagnostics.Ok()) << FirstError(laid.diagnostics);
    // Walk every entry from the first one and check the order and the counts.
    std::size_t at = laid.index + static_cast<std::size_t>(laid.IntAt(lexc::kFirstEntryAt));
    std::vector<std::string> order;
    std::vector<int> counts;
    std::string readings;
    while (static_cast<unsigned char>(laid.Text(at)[0]) != 0xFF) {
        const char* h = laid.Text(at);
        order.push_back(h);
        counts.push_back(engine::HomographCount(Laid::CodeOf(h) + 2));
        readings.push_back(Laid::CodeOf(h)[4]);
        at = static_cast<std::size_t>(Laid::CodeOf(h) - laid.Text(0)) + std::strlen(Laid::CodeOf(h)) + 1;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"3D", "a", "a-bomb", "Bill", "bill", "give", "give up", "he",
                                               "May", "may", "may", "two", "very"}));
    // Each entry counts its homographs and siblings from itself on: "a" reaches
    // "a-bomb", "give" reaches "give up", the first "May" both "may" readings.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 1, 3, 2, 1, 1, 1}));
    // The count digit gives every reading the number of readings of its headword
    // ("he" is a pronoun: its digits are its grammar index 0x10).
    EXPECT_EQ(readings, "1112211133311");
    // The two "may" readings keep their source order.
    EXPECT_STREQ(Laid::TranslationOf(laid.Find("may")), "qad");

    // Each slot names the first entry of its key; "a" and "a-bomb" share slot 0.
    EXPECT_EQ(laid.Text(laid.index + laid.IntAt(laid.index + 4 * engine::BucketKey("a-bomb", false))),
              std::string("a"));
    EXPECT_EQ(laid.IntAt(laid.index + 4 * engine::BucketKey("zoo", false)), -1);
    EXPECT_EQ(laid.Find("3D"), nullptr);  // no slot for a non-letter
    // The walk ends at an entry that sorts after every word.
    EXPECT_EQ(laid.Find("zzz"), nullptr);
}

TEST(Dictionary, CodesNameTheirFeatureStringsSenseListsAndGrammarRecords) {
    const Laid laid = Lay(kSource);
    ASSERT_TRUE(laid.diagnostics.Ok()) << FirstError(laid.diagnostics);

    const char* bill = Laid::CodeOf(laid.Find("bill"));
    EXPECT_EQ(std::string(bill, 6), "110120");  // "Bill" and "bill" are two readings of one headword
    EXPECT_STREQ(laid.Pool(engine::FeatureRefValue(bill)), "2100000000000");  // the default
    EXPECT_EQ(engine::DecodeSenseListRef(bill), -1);
    EXPECT_EQ(Laid::CodeOf(laid.Find("a-bomb"))[5], '2');  // the hyphen-optional flag

    // A verb with two senses: its list repeats its own sense first, with the sense count.
    const char* mayEntry = laid.Find("may");
    const char* mayVerb = mayEntry;
    for (int i = 0; i < 1; ++i) mayVerb = Laid::CodeOf(mayVerb) + std::strlen(Laid::CodeOf(mayVerb)) + 1;
    const char* verbCode = Laid::CodeOf(mayVerb);
    EXPECT_STREQ(laid.Pool(engine::FeatureRefValue(verbCode)), "2200410000000");
    const std::int32_t list = engine::DecodeSenseListRef(verbCode);
    ASSERT_GE(list, 0);
    const char* first = laid.List(list);
    EXPECT_STREQ(first, "samaha0002");
    const char* firstCode = first + std::strlen(first) + 1;  // a list holds (translation, code) pairs
    EXPECT_EQ(firstCode[4], '2');                            // two senses
    const char* second = firstCode + std::strlen(firstCode) + 1;
    const char* secondCode = second + std::strlen(second) + 1;
    EXPECT_STREQ(second, "jaza0002");
    EXPECT_STREQ(laid.Pool(engine::FeatureRefValue(secondCode)), "2200420000000");
    EXPECT_EQ(engine::DecodeSenseListRef(secondCode), list);

    // An adverb's grammar index follows a one-byte feature and a two-byte sense reference.
    const char* very = Laid::CodeOf(laid.Find("very"));
    ASSERT_EQ(std::strlen(very), 14u);
    EXPECT_EQ(engine::HexShortValue(very + engine::kGrammarIndexPos, 99), 5);
    EXPECT_STREQ(laid.Pool(engine::FeatureRefValue(very)), "2020000");
    const std::int32_t veryList = engine::DecodeSenseListRef(very);
    ASSERT_GE(veryList, 0);
    EXPECT_EQ(veryList % 256, 0);
    EXPECT_STREQ(laid.List(veryList), "jiddan");
    const auto record = [&](std::int32_t table, int slot) {
        const std::int32_t value = laid.IntAt(laid.index + table + 4 * slot);
        return value == -1 ? std::string("-")
                           : std::string(laid.Text(laid.index + value - 7));  // poolAdjust 7
    };
    EXPECT_EQ(record(data::kIndexGrammarTable, 5), "adverb record");
    EXPECT_EQ(record(data::kIndexGrammarTable, 6), "-");

    // A pronoun's index stands at positions 4-5.
    const char* he = Laid::CodeOf(laid.Find("he"));
    EXPECT_EQ(std::string(he + 4, 2), "10");
    EXPECT_EQ(record(data::kIndexGrammarTable, 16), "02211huwa");  // type, entry count, the free form first
    EXPECT_EQ(
        std::string(laid.Text(laid.index + laid.IntAt(laid.index + data::kIndexGrammarTable + 64) - 7 + 10)),
        "111hu");

    // A number's index counts from the '6'/'E' table, whose first three slots stay the fixed tables.
    EXPECT_EQ(engine::HexShortValue(Laid::CodeOf(laid.Find("two")) + engine::kGrammarIndexPos, 256), 3);
    EXPECT_EQ(record(data::kIndexContractions, 3), "number record");
    EXPECT_EQ(laid.Text(laid.index + laid.IntAt(laid.index + data::kIndexTableBase) - 7)[0],
              0);  // empty sun set
    // A verb grammar record placed by slot offset.
    const std::int32_t verb = laid.IntAt(laid.index + data::kIndexVerbTable + 4 * 45);
    EXPECT_STREQ(laid.Text(laid.index + verb - 7 + 19), "y1a2");
    // No bucket entry lies inside the tables' room.
    EXPECT_GE(laid.IntAt(lexc::kFirstEntryAt), engine::kGrammarTablesEnd);
}

TEST(Dictionary, AnEntryTailNamesASenseOfItsOwnList) {
    const Laid laid = Lay("[entries]\nout of\tp.1\tkharij\ttail=2\n+\tp.1\tmin\tfs=2100000\n");
    ASSERT_TRUE(laid.diagnostics.Ok()) << FirstError(laid.diagnostics);
    const char* code = Laid::CodeOf(laid.Find("out of"));
    ASSERT_EQ(std::strlen(code), 16u);
    EXPECT_TRUE(static_cast<unsigned char>(code[5]) & engine::kCodeFlagEntryTail);
    const std::int32_t list = engine::DecodeSenseListRef(code);
    ASSERT_GE(list, 0);
    const std::int32_t tail = engine::EntryTailOffset(code);
    EXPECT_STREQ(laid.List(tail), "min");
    const char* pairCode = laid.List(tail) + 4;
    EXPECT_STREQ(laid.Pool(engine::FeatureRefValue(pairCode)), "2100000");
    // The copy of the reading's own sense in the list carries the same tail.
    const char* own = laid.List(list);
    EXPECT_EQ(engine::EntryTailOffset(own + std::strlen(own) + 1), tail);
    std::ostringstream out;
    lexc::DumpEntries(laid.image, static_cast<std::int64_t>(laid.index), laid.pool, out);
    EXPECT_NE(out.str().find("out of\t5.1\tkharij\ttail=2\n+\t5.1\tmin\tfs=2100000\n"), std::string::npos)
        << out.str();
    // A tail on a further sense's line, or naming a sense the reading lacks, is refused.
    EXPECT_NE(FirstError(Lay("[entries]\nout\tp.1\tx\n+\tp.1\ty\ttail=1\n").diagnostics).find("own line"),
              std::string::npos);
    EXPECT_NE(FirstError(Lay("[entries]\nout\tp.1\tx\ttail=2\n").diagnostics).find("does not have"),
              std::string::npos);
}

TEST(Dictionary, DumpReadsBackAsTheSource) {
    const Laid laid = Lay(kSource);
    ASSERT_TRUE(laid.diagnostics.Ok()) << FirstError(laid.diagnostics);
    std::ostringstream out;
    lexc::DumpEntries(laid.image, static_cast<std::int64_t>(laid.index), laid.pool, out);
    std::istringstream dump(out.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(dump, line);)
        if (line.rfind("#", 0) != 0) lines.push_back(line);
    // Source lines in image order (the reading with its further senses stays together).
    const std::vector<std::string> expected = {
        "3D\t1.1\tthulathi",
        "a\t6.7\tx\tfs=3000000",
        "a-bomb\t1.1\tqunbula\tfs=2223001000000\thyph",
        "Bill\tA.1\tbil",
        "bill\t1.1\tfatura",
        "give\t2.0\tacta0001\tfs=2200410000000",
        "give up\t2.0\tistaslama0003\tfs=2200410000000",
        "he\t7.0\thuwa\tfs=3100000\tgi=16",
        "May\tA.1\tmayu",
        "may\t9.1\tqad\tfs=1104000000000",
        "may\t2.2\tsamaha0002\tfs=2200410000000",
        "+\t2.2\tjaza0002\tfs=2200420000000",
        "two\tE.B\tithnan\tgi=3",
        "very\t4.1\tjiddan\tfs=2020000\tgi=5",
        "+\t3.1\thaqiqi",
    };
    EXPECT_EQ(lines, expected) << out.str();
}

TEST(Dictionary, RefusesIndexesWithoutRoomOrRecord) {
    const struct {
        const char* entries;
        const char* error;
    } cases[] = {
        {"very\tr.1\tjiddan\tgi=100\n", "outside its table"},
        {"two\tnum.B\tithnan\tgi=2\n", "outside its table"},
        {"he\tpro.0\thuwa\tgi=17\n", "low digit"},
        {"they\tpro.0\thum\tgi=32\nthey\tn.1\tx\nthey\tn.1\ty\n", "high digit"},
        {"very\tr.1\tjiddan\tgi=6\n", "no [grammar] record"},
        {"dog\tn.1\tkalb\tgi=5\n", "gi= is only for"},
    };
    for (const auto& c : cases) {
        const Laid laid = Lay(std::string("[entries]\n") + c.entries +
                              "[grammar]\nsmall\t5\tr\nsmall\t17\tr\nsmall\t32\tr\nnumber\t3\tr\n");
        EXPECT_NE(FirstError(laid.diagnostics).find(c.error), std::string::npos)
            << c.entries << " gave " << FirstError(laid.diagnostics);
    }
    EXPECT_NE(FirstError(Lay("[grammar]\nsmall\t100\tr\n").diagnostics).find("outside"), std::string::npos);
    EXPECT_NE(FirstError(Lay("[grammar]\nsmall\t5\tr\nsmall\t5\ts\n").diagnostics).find("second record"),
              std::string::npos);
}

TEST(Dictionary, TemplateCodesNameRecordsThatExist) {
    std::string person = "person\t5";
    for (int i = 0; i < 18; ++i) person += "\t13x";
    const std::string grammar = "[grammar]\n" + person + "\nverb\t2\t@0=y1\n";
    const struct {
        const char* entries;
        const char* error;  // empty: compiles
    } cases[] = {
        {"is\taux.1\tka!05 y%002\n", ""},
        {"is\taux.1\tka!06\n", "'!' code 06 names no person record"},
        {"is\taux.1\tka!05!07\n", "'!' code 07 names no person record"},
        {"be\tv.1\t!06ka\n", "'!' code 06 names no person record"},  // a verb written as an auxiliary
        {"is\taux.1\tka!G1\n", "two hex digits"},
        {"is\taux.1\tka!00\n", "two hex digits"},
        {"is\taux.1\tka!FA\n", "two hex digits"},  // 250
        {"is\taux.1\tka!5\n", "two hex digits"},
        {"is\taux.1\tka%y\n", "three hex digits"},
        {"is\taux.1\tka%1F5\n", "three hex digits"},  // 501
        {"is\taux.1\tka%x003\n", "'%' code 003 names no verb record"},
        // '!' inside another word's text and '%' outside an auxiliary are no codes.
        {"good\tj.1\tjayyid%a\nbang\tn.1\tx!y\n", ""},
    };
    for (const auto& c : cases) {
        const Laid laid = Lay(std::string("[entries]\n") + c.entries + grammar);
        const std::string error = FirstError(laid.diagnostics);
        if (*c.error == '\0') {
            EXPECT_TRUE(laid.diagnostics.Ok()) << c.entries << " gave " << error;
            continue;
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << c.entries << " gave " << error;
        EXPECT_NE(error.find(":2: "), std::string::npos) << error;  // the source line
    }
}

TEST(Dictionary, APronounIndexOfSeveralReadingsRepeatsItsReading) {
    // One source line; the index's high digit 2 stands where the count digit is.
    const Laid laid = Lay("[entries]\nme\tpro.1\tni\tgi=32\nmeet\tn.1\tx\n"
                          "[grammar]\npronoun\t32\t1\t111ni\t211ni\n");
    ASSERT_TRUE(laid.diagnostics.Ok()) << FirstError(laid.diagnostics);
    const char* first = laid.Find("me");
    ASSERT_NE(first, nullptr);
    const char* second = Laid::CodeOf(first) + std::strlen(Laid::CodeOf(first)) + 1;
    EXPECT_STREQ(second, "me");
    EXPECT_STREQ(Laid::TranslationOf(second), "ni");
    EXPECT_STREQ(Laid::CodeOf(second) + 4, Laid::CodeOf(first) + 4);  // past the homograph count
    EXPECT_EQ(Laid::CodeOf(first)[4], '2');
    EXPECT_EQ(Laid::CodeOf(first)[5], '0');
    const char* third = Laid::CodeOf(second) + std::strlen(Laid::CodeOf(second)) + 1;
    EXPECT_STREQ(third, "meet");
    // Written twice in the source, the reading is not repeated again.
    const Laid twice = Lay("[entries]\nme\tpro.1\tni\tgi=32\nme\tpro.1\tni\tgi=32\nmeet\tn.1\tx\n"
                           "[grammar]\npronoun\t32\t1\t111ni\t211ni\n");
    ASSERT_TRUE(twice.diagnostics.Ok()) << FirstError(twice.diagnostics);
    EXPECT_EQ(twice.image, laid.image);
}

// Readings as blocks of lines (a reading and its further senses), sorted.
std::vector<std::string> Blocks(const std::vector<std::string>& lines) {
    std::vector<std::string> blocks;
    for (const std::string& line : lines) {
        if (line.rfind("+\t", 0) == 0 && !blocks.empty())
            blocks.back() += "\n" + line;
        else
            blocks.push_back(line);
    }
    std::sort(blocks.begin(), blocks.end());
    return blocks;
}

// A source line as the dump writes it: class characters, the mit record's digits
// in the translation, attributes in the dump's order, no default features.
std::string Normalised(const std::string& line) {
    static const std::map<std::string, std::string> kClasses = {
        {"n", "1"},   {"v", "2"},  {"j", "3"},   {"r", "4"},   {"p", "5"},   {"det", "6"},
        {"pro", "7"}, {"c8", "8"}, {"aux", "9"}, {"rel", "D"}, {"num", "E"},
    };
    std::vector<std::string> f;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) f.push_back(field);
    const std::size_t dot = f[1].find('.');
    const auto cls = kClasses.find(f[1].substr(0, dot));
    std::string out = f[0] + "\t" + (cls != kClasses.end() ? cls->second : f[1].substr(0, dot)) +
                      f[1].substr(dot) + "\t" + f[2];
    std::string fs, flags, gi;
    for (std::size_t i = 3; i < f.size(); ++i) {
        if (f[i].rfind("mit=", 0) == 0) out += std::string(8 - f[i].size(), '0') + f[i].substr(4);
        if (f[i].rfind("fs=", 0) == 0 && f[i] != "fs=2100000000000") fs = "\t" + f[i];
        if (f[i] == "gap" || f[i] == "hyph" || f[i] == "flag4") flags += "\t" + f[i];
        if (f[i].rfind("gi=", 0) == 0 || f[i].rfind("tail=", 0) == 0) gi = "\t" + f[i];
    }
    return out + fs + flags + gi;
}

TEST(Dictionary, DumpOfTheEngineFixtureMatchesItsSource) {
    std::ifstream in(std::string(LEXC_TEST_DATA) + "/../../../../engine/lexicon/tests/fixtures/words.lex");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const Laid laid = Lay(text.str());
    ASSERT_TRUE(laid.diagnostics.Ok()) << FirstError(laid.diagnostics);

    std::vector<std::string> source;
    std::istringstream lines(text.str());
    bool inEntries = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] == '[')
            inEntries = line == "[entries]";
        else if (inEntries && !line.empty() && line[0] != '#')
            source.push_back(Normalised(line));
    }
    ASSERT_GT(source.size(), 250u);

    std::ostringstream out;
    lexc::DumpEntries(laid.image, static_cast<std::int64_t>(laid.index), laid.pool, out);
    std::vector<std::string> dumped;
    std::istringstream dump(out.str());
    for (std::string line; std::getline(dump, line);)
        if (line.rfind("#", 0) != 0) dumped.push_back(line);
    EXPECT_EQ(Blocks(dumped), Blocks(source));
}

}  // namespace

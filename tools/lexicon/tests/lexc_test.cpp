// The compiler: what it writes for a source, what the dumper reads back, and the
// sources it refuses.
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/data_constants.h"
#include "compile.h"
#include "dump.h"

namespace {

namespace data = engine::data;
namespace fs = std::filesystem;

struct Compiled {
    lexc::Output output;
    lexc::Diagnostics diagnostics;
    bool ok = false;
};

Compiled CompileFiles(const std::vector<std::string>& files) {
    Compiled c;
    lexc::Source source;
    c.ok = lexc::ReadSources(files, source, c.diagnostics) && lexc::Compile(source, c.output, c.diagnostics);
    return c;
}

Compiled CompileText(const std::string& text) {
    const fs::path file = fs::temp_directory_path() / ("lexc-test-" + std::to_string(::getpid()) + ".lex");
    std::ofstream(file, std::ios::binary) << text;
    Compiled c = CompileFiles({file.string()});
    fs::remove(file);
    return c;
}

// The source is refused, with the error text among the first error's words.
void ExpectRefused(const std::string& text, const std::string& error) {
    const Compiled result = CompileText(text);
    EXPECT_FALSE(result.ok) << text;
    const auto& errors = result.diagnostics.Errors();
    EXPECT_TRUE(!errors.empty() && errors[0].find(error) != std::string::npos)
        << text << " gave " << (errors.empty() ? "nothing" : errors[0]);
}

TEST(Lexc, ImageFilesHaveTheShapeTheLoaderNeeds) {
    const Compiled c = CompileFiles({std::string(LEXC_TEST_DATA) + "/sample.lex"});
    ASSERT_TRUE(c.ok) << (c.diagnostics.Errors().empty() ? "" : c.diagnostics.Errors()[0]);
    const auto& files = c.output.files;
    for (const char* name : data::kImageFiles) ASSERT_TRUE(files.count(name)) << name;
    EXPECT_EQ(files.at("vynTbl.img").size(), static_cast<std::size_t>(data::kTblFileTaken));
    EXPECT_GT(files.at("vynGrammer.img").size(), static_cast<std::size_t>(data::kGrammarFileSkip));
    for (const char* name : {"general.tbl", "general.dat", "mit.tbl", "wit.tbl", "bit.tbl", "hit.tbl"})
        EXPECT_TRUE(files.count(name)) << name;
    EXPECT_EQ(files.at("mit.tbl").size(), 2u * data::kMitRecordSize);
}

// The dump of a compiled dictionary, written to a folder of its own and read back.
std::string DumpOf(const Compiled& c, const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    lexc::Diagnostics d;
    EXPECT_TRUE(lexc::WriteOutput(c.output, folder.string(), d));
    std::ostringstream out;
    std::string error;
    EXPECT_TRUE(lexc::Dump(folder.string(), out, error)) << error;
    fs::remove_all(folder);
    return out.str();
}

TEST(Lexc, DumpReadsBackWhatWasCompiled) {
    const Compiled c = CompileFiles({std::string(LEXC_TEST_DATA)});  // a folder: every .lex below it
    ASSERT_TRUE(c.ok);
    const std::string dump = DumpOf(c, "lexc-dump");
    for (const char* expected : {
             "[settings]\npoolAdjust\t3\n[pool]\n",
             "\n2223001000000\n",
             "[general.dat]\ngive in\tyield\ngive up\tgive\nwent\tgo\n",  // sorted bytewise
             "\n2\t01\tكتابة\tمكتوب\n",
             "[wit]\nفي ال\tبال\n",
             "[bit]\nCan not\tcannot\nzoo\tzoos\n",  // sorted without regard to case
             "[verb-patterns]\nيكت\t02\nي\t01\n[strings]\nالأحد\n",
             "[info]\nSample dictionary\nقاموس\n",
             "\napple\t1.1\tتفاحة\n",
             "\nthe\t6.8\tال\n+\t1.1\tأداة\n",
             "\nat * o'clock\t8.H\tفي الساعة *\tgap\n",
         })
        EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\nin\n" << dump;
    // The lookup order puts the longer gap sibling first.
    const std::size_t longer = dump.find("\ntake * fully into account\t2.1\t");
    EXPECT_NE(longer, std::string::npos);
    EXPECT_LT(longer, dump.find("\ntake * into account\t2.1\t"));
}

// A verb record's fields stand by position: an empty active participle
// between the verbal noun and the passive one comes back from the dump.
TEST(Lexc, DumpKeepsAnEmptyFieldOfAVerbRecord) {
    const Compiled c = CompileText("[mit]\n1\t03\tكسر\t\tمكسور\n");
    ASSERT_TRUE(c.ok);
    const std::string dump = DumpOf(c, "lexc-mit");
    EXPECT_NE(dump.find("\n1\t03\tكسر\t\tمكسور\n"), std::string::npos) << dump;
}

// Every source compiles, dumps and compiles again to the same files, byte for
// byte: the dump leaves out nothing that lexc reads.
TEST(Lexc, DumpCompilesBackToTheSameDictionary) {
    // Each test fixture alone; the bundled core's files together, as the data build reads them.
    std::vector<std::vector<std::string>> sources;
    const fs::path engine = fs::path(LEXC_TEST_DATA) / "../../../../engine";
    for (const auto& entry : fs::recursive_directory_iterator(engine))
        if (entry.path().extension() == ".lex" && entry.path().parent_path().filename() == "fixtures")
            sources.push_back({entry.path().string()});
    sources.push_back({std::string(LEXC_TEST_DATA) + "/sample.lex"});
    std::vector<std::string> core;
    const fs::path lexicon = fs::path(LEXC_TEST_DATA) / "../../../../data/lexicon";
    for (const fs::path& folder : {lexicon / "core", lexicon})
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".lex") core.push_back(entry.path().string());
    std::sort(core.begin(), core.end());
    sources.push_back(core);
    ASSERT_GE(sources.size(), 8u);
    const fs::path folder = fs::temp_directory_path() / ("lexc-round-" + std::to_string(::getpid()));
    for (const std::vector<std::string>& files : sources) {
        SCOPED_TRACE(files.front());
        const Compiled first = CompileFiles(files);
        ASSERT_TRUE(first.ok) << first.diagnostics.Errors().front();
        fs::remove_all(folder);
        lexc::Diagnostics d;
        ASSERT_TRUE(lexc::WriteOutput(first.output, folder.string(), d));
        std::ostringstream dump;
        std::string error;
        EXPECT_TRUE(lexc::Dump(folder.string(), dump, error)) << error;
        const Compiled again = CompileText(dump.str());
        ASSERT_TRUE(again.ok) << again.diagnostics.Errors().front();
        ASSERT_EQ(again.output.files.size(), first.output.files.size());
        for (const auto& [name, bytes] : first.output.files) {
            ASSERT_TRUE(again.output.files.count(name)) << name;
            EXPECT_TRUE(again.output.files.at(name) == bytes) << name << " differs";
        }
    }
    fs::remove_all(folder);
}

TEST(Lexc, PreferenceFiles) {
    const Compiled c = CompileText("[tpref]\nbank\t1\t2\nrun\t2\t3\n[ppref]\nمصرف\t1\t1\n");
    ASSERT_TRUE(c.ok);
    const auto text = [&](const char* name) {
        const auto& bytes = c.output.files.at(name);
        return std::string(bytes.begin(), bytes.end());
    };
    EXPECT_EQ(text("tpref.tlb"), "[WORDS]\r\n1bank=2\r\n2run=3\r\n");
    EXPECT_EQ(text("ppref.tlb"), "[WORDS]\r\n1\xE3\xD5\xD1\xDD=1\r\n");
    EXPECT_EQ(CompileText("[info]\nx\n").output.files.count("tpref.tlb"), 0u);
}

TEST(Lexc, RefusesBadSources) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"before\n[info]\nx\n", "before the first [section]"},
        {"[wit]\nword\tother\n", "one word"},
        {"[hit]\nnovalue\n", "key<TAB>value"},
        {"[mit]\n0\ta\n", "record number"},
        {"[verb-patterns]\nقر\t7\n", "two digits"},
        {"[verb-patterns]\nقر\n", "two digits"},
        {"[verb-patterns]\n*\t07\n", "two digits"},
        {"[mit]\n1\ta\tb\tc\td\te\n", "one to four fields"},
        {"[mit]\n1\ta\n1\tb\n", "appears twice"},
        {"[general.dat]\n3d\tx\n", "does not begin with a letter"},
        {"[settings]\npoolAdjust\tx\n", "whole number"},
        {"[info]\n\xE4\xB8\xAD\n", "not a Windows-1256 character"},
        {"[entries]\nword\tq.1\tx\n", "entries are"},
        {"[entries]\nword\tn.1\tx\tcolour=red\n", "unknown attribute"},
        {"[tpref]\nbank\tn\t2\n", "class character"},
        {"[ppref]\nbank\t1\t0\n", "sense (1-99)"},
        {"[tpref]\nba=nk\t1\t2\n", "cannot be a preference key"},
        {"[entries]\nword\tn.1\tx\tfs=21-00\n", "fs= takes"},
        {"[entries]\nmillion\t3.X\t* x\tgap\n", "exactly one '*'"},
        {"[entries]\nkeep * in * mind\tv.1\tx\tgap\n", "exactly one '*'"},
        {"[entries]\n* in mind\tv.1\tx\tgap\n", "must follow a blank"},
        {"[entries]\nkeep* in mind\tv.1\tx\tgap\n", "must follow a blank"},
        {"[entries]\nkeep * in mind\tv.1\tx\n", "no gap entry"},
        // "keep * well in mind" sorts after "keep * in mind" but is the longer sibling its match walks back to.
        {"[entries]\nkeep * in mind\tv.1\tx\tgap\nkeep * well in mind\tv.1\tx\tgap\n", "must sort before"},
        {"[entries]\nas * as\taux.1\tx\tgap\nas * so as\taux.1\tx\tgap\n", "must sort before"},
        // An expression is no sentence: it never ends in a sentence's punctuation.
        {"[entries]\nthank you for your order.\tr.1\tx\n", "ends in sentence punctuation"},
        {"[entries]\nhow are you?\tr.1\tx\n", "ends in sentence punctuation"},
        {"[entries]\nsee you soon!\tr.1\tx\n", "ends in sentence punctuation"},
        {"[entries]\nas follows:\tr.1\tx\n", "ends in sentence punctuation"},
        // A phrasal entry (feature 12 '1') needs its first word as a verb.
        {"[entries]\ntake place\tv.0\tx\tfs=220041000000100\n", "no verb entry"},
        {"[entries]\ntake\tn.1\ty\ntake place\tv.0\tx\tfs=220041000000100\n", "no verb entry"},
    };
    for (const auto& c : cases) ExpectRefused(c.text, c.error);
    EXPECT_TRUE(CompileText("[entries]\ntake\tv.0\ty\ntake place\tv.0\tx\tfs=220041000000100\n").ok);
    // A word of its own may end in a full stop (an abbreviation), an expression inside one.
    EXPECT_TRUE(CompileText("[entries]\netc.\tr.1\tx\nU.S. dollar\tn.1\ty\n").ok);
    EXPECT_FALSE(CompileText("[info]\n" + std::string(5000, 'a') + "\n").ok);
    EXPECT_TRUE(CompileText("[info]\n" + std::string(4999, 'a') + "\n").ok);
    EXPECT_FALSE(CompileText("[mit]\n1\t" + std::string(150, 'a') + "\n").ok);
    std::string patterns = "[verb-patterns]\n";
    for (int i = 0; i < 3002; ++i) patterns += std::string(6, 'a') + "\t01\n";  // 30,020 bytes from offset 1: past the string table
    ExpectRefused(patterns, "the verb-pattern table is full");
    // Longer gap siblings that sort first, or that the walk back never looks for.
    EXPECT_TRUE(CompileText("[entries]\ntake * into account\tv.1\tx\tgap\n"
                            "take * fully into account\tv.1\tx\tgap\n"
                            "take * over\tv.1\tx\tgap\ntake * over there again\tv.1\tx\tgap\n")
                    .ok);
    // A phrase whose longer sibling's words after the '*' never hold its own.
    EXPECT_TRUE(CompileText("[entries]\nwhose * is it\taux.0\tx\tgap\nwhose * is this\taux.0\tx\tgap\n").ok);
    ExpectRefused("[entries]\nwhose * is\taux.0\tx\tgap\nwhose * is this\taux.0\tx\tgap\n", "must sort before");
    // A feature may name a word class by its letter.
    EXPECT_TRUE(CompileText("[entries]\nyear\t3.Y\tx\tfs=21000A\n").ok);
}

TEST(Lexc, InflectionRecordsAndTranslationsItRefuses) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[grammar]\ninflection\t5\t2\t11a\tb\t21c\n", "entries of n texts"},
        {"[grammar]\ninflection\t5\t0\t11a\n", "n from 1 to 9"},
        {"[grammar]\ninflection\t5\t1\t11a\t1\n", "gender (1, 2) and number (1-3)"},
        {"[grammar]\ninflection\t5\t1\t31a\n", "gender (1, 2) and number (1-3)"},
        {"[grammar]\ninflection\t5\t1\t14a\n", "gender (1, 2) and number (1-3)"},
        {"[grammar]\ninflection\t5\t1\t11a\t11b\t11c\t11d\t11e\t11f\t11g\t11h\t11i\t11j\n", "1 to 9 entries"},
        {"[grammar]\ninflection\t100\t1\t11a\n", "outside"},
        {"[entries]\nread\tv.0\t\xD9\x82" "12\n", "four digits"},
        {"[entries]\nbook\tn.1\t\xC6\x92\xD8\xAA\n", "0x83"},
        {"[grammar]\npronoun\t16\t0\t111a\n", "of each kind"},
        {"[grammar]\npronoun\t16\t0\t131a\t211b\n", "kind (1, 2), gender (1, 2) and number (1-3)"},
        {"[grammar]\npronoun\t16\t0\t011a\t211b\n", "kind (1, 2), gender (1, 2) and number (1-3)"},
        {"[grammar]\npronoun\t16\t0\t111a\t211b\t111a\t211b\t111a\t211b\t111a\t211b\t111a\t211b\n",
         "1 to 9 entries"},
        {"[grammar]\nverb\t1\t@20=a\n", "multiple of 19"},
        {"[grammar]\nverb\t1\t@19=abcdefghijklmnopqrs\n", "within its 19 bytes"},
        {"[grammar]\nverb\t1\t@4104=a\n", "within its 19 bytes"},
        {"[grammar]\nverb\t1\tabc\n", "placed patterns"},
        {"[grammar]\nperson\t5\t11a\t21b\n", "18 texts"},
        {"[grammar]\nperson\t0\t11a\n", "outside"},
        {"[entries]\nme\tpro.1\tx\n[grammar]\npronoun\t16\t3\t111a\t211b\n", "must then be a subject's"},
    };
    for (const auto& c : cases) ExpectRefused(c.text, c.error);
    EXPECT_TRUE(CompileText("[grammar]\ninflection\t5\t2\t11a\tb\t21c\td\n").ok);
    EXPECT_TRUE(CompileText("[entries]\nread\tv.0\t\xD9\x82\tmit=12\n").ok);
    EXPECT_TRUE(CompileText("[grammar]\npronoun\t16\t0\t211a\t111b\n").ok);
    EXPECT_TRUE(CompileText("[entries]\nme\tpro.1\tx\n[grammar]\npronoun\t16\t0\t111a\t211b\n").ok);
    EXPECT_TRUE(CompileText("[grammar]\nverb\t1\t@4085=abcdefghijklmnopqr\n").ok);
    std::string person = "[grammar]\nperson\t5";
    for (int i = 0; i < 18; ++i) person += "\t13x";
    EXPECT_TRUE(CompileText(person + "\n").ok);
    person.replace(person.size() - 3, 1, "4");
    ExpectRefused(person + "\n", "gender (1, 2) and number (1-3) keys");
}

}  // namespace

namespace {

TEST(Lexc, PoolOffsetsAndAlignment) {
    lexc::PoolBuilder pool;
    EXPECT_EQ(pool.Offset("210"), 1);
    EXPECT_EQ(pool.Offset("210"), 1);
    EXPECT_EQ(pool.OffsetAligned("210"), 1);  // already below 256
    const int later = pool.Offset(std::string(300, '2'));
    EXPECT_EQ(later, 5);
    EXPECT_EQ(pool.Offset("2223"), 306);
    const int aligned = pool.OffsetAligned("2223");
    EXPECT_EQ(aligned, 512);
    EXPECT_EQ(pool.OffsetAligned("2223"), 512);
    EXPECT_EQ(pool.OffsetAligned("31"), 768);
    const auto bytes = pool.Bytes();
    // No empty string before the end: the gap holds a string of '0's.
    for (std::size_t i = 1; i + 1 < bytes.size() - 1; ++i) ASSERT_FALSE(bytes[i] == 0 && bytes[i + 1] == 0) << i;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 512), "2223");
    EXPECT_EQ(bytes[bytes.size() - 1], 0);
    EXPECT_EQ(bytes[bytes.size() - 2], 0);
    // A dump lists the gap's string with the others; compiled again it is the
    // same string, not a new one at the end.
    const std::string filler(reinterpret_cast<const char*>(bytes.data()) + 311);
    ASSERT_EQ(filler, std::string(512 - 311 - 1, '0'));
    EXPECT_EQ(pool.Offset(filler), 311);
    EXPECT_EQ(pool.Bytes().size(), bytes.size());
}

}  // namespace

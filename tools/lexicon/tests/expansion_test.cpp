// The source language's front end: named features, noun and verb expansion,
// conjugation classes and the checks of the expanded entries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "compile.h"
#include "conjugation.h"
#include "entry_checks.h"
#include "expansion.h"
#include "feature_definitions.h"
#include "platform/cp1256.h"

namespace {

namespace fs = std::filesystem;

// Translations and generated record lines hold Windows-1256 bytes, so expected Arabic text,
// written here in UTF-8, is converted before it is compared. A failed conversion marks the test as
// failed without stopping it, and the comparison then runs on whatever was left in out.
std::string Ar(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(plat::Utf8ToCp1256(utf8, out, nullptr)) << utf8;
    return out;
}

// The source's entries after every stage of the front end.
struct FrontEnd {
    // The stages write to the source as well as read it: the verb tables, verb records and
    // form-to-base pairs they generate become lines of its grammar, mit and general.dat sections,
    // where Lines finds them.
    lexc::Source source;
    lexc::Diagnostics diagnostics;
    std::vector<lexc::EntrySource> entries;

    // Runs the stages in order of dependence. Features are applied before expansion, so derived
    // plurals and verb forms start from finished feature strings; the conjugation classes must
    // exist before the verbs that name them are expanded; the checks come last and see the derived
    // entries too. An error in one stage does not stop the next.
    explicit FrontEnd(const std::string& text) {
        // The process id keeps test processes running side by side apart. Objects within one
        // process share the path, which works because each constructor has read and removed its
        // file before another one writes it.
        const fs::path file = fs::temp_directory_path() / ("lexc-front-" + std::to_string(::getpid()) + ".lex");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before ReadSources opens it.
        std::ofstream(file, std::ios::binary) << text;
        lexc::ReadSources({file.string()}, source, diagnostics);
        fs::remove(file);
        const auto features = lexc::FeatureDefinitions::Read(source, diagnostics);
        entries = lexc::ReadEntries(source, diagnostics);
        for (auto& e : entries)
            for (auto& s : e.senses) features.Apply(s, diagnostics);
        const auto classes = lexc::BuildConjugations(source, diagnostics);
        entries = lexc::ExpandEntries(entries, classes, source, diagnostics);
        lexc::CheckEntries(entries, source, diagnostics);
    }
    // The pointers lead into entries, so they hold only while this object lives and entries is
    // left unchanged. The match is exact, and one headword can have several entries, as "works"
    // does below.
    std::vector<const lexc::EntrySource*> Readings(const std::string& headword) const {
        std::vector<const lexc::EntrySource*> found;
        for (const auto& e : entries)
            if (e.headword == headword) found.push_back(&e);
        return found;
    }
    std::vector<std::string> Lines(const std::string& section) const {
        std::vector<std::string> lines;
        for (const auto& l : source.Lines(section)) lines.push_back(l.text);
        return lines;
    }
    // Without errors this is an empty string, so a test looking for a message fails on the search
    // instead of indexing an empty list.
    std::string FirstError() const { return diagnostics.Errors().empty() ? "" : diagnostics.Errors()[0]; }
};

// A class line gives the default feature string of a word class; an attr line gives the class it
// belongs to ('*' for every class), its name, the position it sets, counted from 0, and its
// allowed values. For a noun, g=f puts '2' at position 6 of 2200000000000.
constexpr char kFeatures[] =
    "[features]\n"
    "class\t1\t2200000000000\n"
    "class\t2\t220041000000000\n"
    "attr\t1\thum\t4\tno=0 yes=1\n"
    "attr\t1\tg\t6\tm=1 f=2\n"
    "attr\t*\tkind\t1\t0-9 A-Z\n";

TEST(FrontEnd, NamedFeaturesSetTheirPositions) {
    const FrontEnd f(std::string(kFeatures) +
                     "[entries]\n"
                     "plain\tn.1\tx\n"
                     "lady\tn.1\tx\tg=f\thum=yes\tkind=G\n"
                     "raw\tn.1\tx\tfs=22A\tf5=Z\n");
    ASSERT_TRUE(f.diagnostics.Ok()) << f.FirstError();
    EXPECT_EQ(f.Readings("plain")[0]->senses[0].features, "2200000000000");
    // Three attributes change three positions of the default: kind=G sets position 1, hum=yes sets
    // position 4 to '1' and g=f sets position 6 to '2'.
    EXPECT_EQ(f.Readings("lady")[0]->senses[0].features, "2G00102000000");
    // fs= replaces the whole default with 22A; f5= then sets position 5, and positions 3 and 4,
    // which the short string lacks, are filled with '0'.
    EXPECT_EQ(f.Readings("raw")[0]->senses[0].features, "22A00Z");  // fs= takes letters
    const FrontEnd bad(std::string(kFeatures) + "[entries]\nx\tn.1\tx\tg=n\n");
    EXPECT_NE(bad.FirstError().find("'n' is not a value of g"), std::string::npos) << bad.FirstError();
    const FrontEnd wrongClass(std::string(kFeatures) + "[entries]\nx\tj.1\tx\tg=f\n");  // g is a noun's
    EXPECT_NE(wrongClass.FirstError().find("unknown attribute 'g=f'"), std::string::npos);
}

TEST(FrontEnd, NounsGetPluralSingularTextsAndUnreachablePluralsTheirOwnHeadword) {
    const FrontEnd f(std::string(kFeatures) +
                     "[entries]\n"
                     "book\tn.1\tكتاب\tpl=كتب\tg=m\n"
                     "+\tn.1\tدفتر\tpl=دفاتر\tg=m\n"
                     "friend\tn.1\tصديق\tpl=أصدقاء\tg=m\thum=yes\n"
                     "child\tn.1\tطفل\tpl=أطفال\tg=m\thum=yes\tplw=children\n"
                     "copy\tn.1\tنسخة\tpl=نسخ\tg=f\n"
                     "license\tn.1\tرخصة\tpl=رخص\tg=f\n"
                     "box\tn.1\tصندوق\tpl=صناديق\tg=m\n"
                     "church\tn.1\tكنيسة\tpl=كنائس\tg=f\n"
                     "news\tn.1\tخبر\tpl=أخبار\tg=m\tplw=-\n");
    ASSERT_TRUE(f.diagnostics.Ok()) << f.FirstError();
    const auto& book = f.Readings("book")[0]->senses;
    // Under the singular's headword the plural comes first and the singular after a ';'. The "+"
    // line of the source adds a second sense to the same headword, hence book[1].
    EXPECT_EQ(book[0].translation, Ar("كتب;كتاب"));
    EXPECT_EQ(book[1].translation, Ar("دفاتر;دفتر"));
    EXPECT_EQ(book[0].features, "2223001000000");  // non-human plural: feminine agreement
    // Compared with "book", the human noun has '1' at position 4 and keeps the masculine '1' at
    // position 2, where the non-human plural has '2'. Position 3 is '3' for both.
    EXPECT_EQ(f.Readings("friend")[0]->senses[0].features, "2213101000000");
    EXPECT_TRUE(f.Readings("books").empty());  // reached as "book" + "s"
    EXPECT_TRUE(f.Readings("churches").empty());
    EXPECT_TRUE(f.Readings("newss").empty());
    // A plural's own headword is written as the plural, with its singular after a
    // ',' and the singular's gender (feature 6), so that "two" gives it the dual
    // (طفلان); it once had the plural alone and feature 6 '0', and "two children"
    // was written أطفال اثنان.
    for (const char* plural : {"children", "copies", "licenses", "boxes"}) {
        const auto readings = f.Readings(plural);
        // This has to be an ASSERT: the lines below index readings[0], which must exist.
        ASSERT_EQ(readings.size(), 1u) << plural;
        EXPECT_EQ(readings[0]->senses[0].translation.find(';'), std::string::npos) << plural;
        EXPECT_EQ(readings[0]->senses[0].features[3], '3') << plural;
    }
    EXPECT_EQ(f.Readings("children")[0]->senses[0].translation, Ar("أطفال,طفل"));
    EXPECT_EQ(f.Readings("children")[0]->senses[0].features[6], '1');
    EXPECT_EQ(f.Readings("copies")[0]->senses[0].features[6], '2');
    // ',' marks a plural headword's translation and ';' a singular's, so one translation may not
    // hold both.
    const FrontEnd both("[entries]\nx\tn.1\tأ,ب;ج\n");
    EXPECT_NE(both.FirstError().find("both ',' and ';'"), std::string::npos) << both.FirstError();
}

// In a stem, digits stand for the root's letters, '~' for the person's prefix and '+' for the
// ending of the mood and person. "~12u3+" for 3ms in the indicative takes y and u and becomes
// "y12u3u". A stem line for one person, such as the imperfect's 1s, overrides the '*' line.
constexpr char kConj[] =
    "[conj]\n"
    "ending\tperfect\t3ms=a\t3fs=at\t3md=aa\t3fd=ataa\t3mp=uu\t3fp=na\t2ms=ta\t2fs=ti\t2d=tumaa\t2mp=tum\t"
    "2fp=tunna\t1s=tu\t1p=naa\n"
    "ending\tindicative\t3ms=u\t3fs=u\t3md=aani\t3fd=aani\t3mp=uuna\t3fp=na\t2ms=u\t2fs=iina\t2d=aani\t"
    "2mp=uuna\t2fp=na\t1s=u\t1p=u\n"
    "ending\tsubjunctive\t3ms=a\t3fs=a\t3md=aa\t3fd=aa\t3mp=uu\t3fp=na\t2ms=a\t2fs=ii\t2d=aa\t2mp=uu\t"
    "2fp=na\t1s=a\t1p=a\n"
    "ending\tjussive\t3ms=\t3fs=\t3md=aa\t3fd=aa\t3mp=uu\t3fp=na\t2ms=\t2fs=ii\t2d=aa\t2mp=uu\t2fp=na\t"
    "1s=\t1p=\n"
    "ending\timperative\t2ms=\t2fs=ii\t2d=aa\t2mp=uu\t2fp=na\n"
    "prefix\t3ms=y\t3fs=t\t3md=y\t3fd=t\t3mp=y\t3fp=y\t2ms=t\t2fs=t\t2d=t\t2mp=t\t2fp=t\t1s=A\t1p=n\n"
    "class\t1\ta-u\n"
    "stem\tperfect\t*\t123+\n"
    "stem\timperfect\t*\t~12u3+\n"
    "stem\timperfect\t1s\tAA23+\n"
    "stem\timperative\t*\tu12u3+\n";

// The record is a row of 19-byte slots. A mood's block holds 18 of them, 342 bytes, and a slot
// lies at 19 * (6 * person + 3 * gender + number) from the block's start, counting each from 0.
// Third person feminine singular is 19 * (12 + 3) = 285, and third person feminine plural is 19 *
// 17 = 323, so in the block at 3078 it lies at 3401.
TEST(FrontEnd, ConjugationClassesFillEverySlotOfTheVerbRecord) {
    const FrontEnd f(kConj);
    ASSERT_TRUE(f.diagnostics.Ok()) << f.FirstError();
    const auto grammar = f.Lines("grammar");
    ASSERT_EQ(grammar.size(), 1u);
    const auto parts = lexc::SplitFields(grammar[0]);
    std::map<int, std::string> at;
    // The first two fields are the record's kind and class number; every later one reads
    // "@offset=pattern". For "@228=y12u3u" the '=' is at 4, so substr(1, 3) gives the offset
    // without the '@'.
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const std::size_t eq = parts[i].find('=');
        at[std::stoi(parts[i].substr(1, eq - 1))] = parts[i].substr(eq + 1);
    }
    EXPECT_EQ(parts[0], "verb");
    EXPECT_EQ(parts[1], "1");
    // Each of the two ranges is 1368 bytes, or 72 slots of 19. The count is checked before the
    // lookups below, because at[offset] inserts an empty pattern for a missing offset.
    EXPECT_EQ(at.size(), 144u);  // form sets 0-2, moods 0-3: bytes 0-1367 and 2052-3419
    const std::map<int, std::string> expected = {
        {228, "~12u3u"},           // imperfect indicative, 3rd person masculine singular
        {285, "~12u3u"},           // ... feminine (prefix shown below)
        {0, "AA23u"},              // 1st person singular: its own pattern
        {228 + 342, "~12u3a"},     // subjunctive
        {228 + 684, "~12u3"},      // jussive
        {2052 + 228, "123a"},      // perfect 3ms
        {2052 + 285, "123at"},     // perfect 3fs
        {2052 + 342 + 0, "123tu"}, // perfect, second mood, 1st person
        {2736, "u12u3"},           // imperative masculine singular
        {2736 + 57 + 38, "u12u3na"},  // imperative feminine plural
        {3078 + 228, "123a"},      // form set 1, fourth mood: the perfect
        {3401, "123na"},           // the last slot: form set 1, fourth mood, 3rd person feminine plural
    };
    for (const auto& [offset, pattern] : expected) {
        std::string want = pattern;
        // '~' in the expected table is this test's shorthand for the prefix, which the record
        // already has filled in: t for the feminine at 285, y for the other third persons listed.
        if (want[0] == '~') want[0] = offset == 285 ? 't' : 'y';
        EXPECT_EQ(at[offset], want) << offset;
    }
    EXPECT_EQ(f.Lines("mit"), std::vector<std::string>{"1\t01"});  // the generic record of the class
    EXPECT_EQ(lexc::ApplyPattern("y1u23", "ktb"), "ykutb");
    // The digit 4 asks for a letter the two-letter word does not have, and the result is empty.
    EXPECT_EQ(lexc::ApplyPattern("4", "ab"), "");

    // A class needs a form for every person of the indicative; the first slot, 1s, is the one
    // reported.
    const FrontEnd missing(std::string(kConj) + "class\t2\tbare\nstem\tperfect\t*\t123+\n");
    EXPECT_NE(missing.FirstError().find("class bare has no indicative form for 1s"), std::string::npos)
        << missing.FirstError();
    // A slot has 19 bytes, one of them for the terminator. The 18 digits alone would fit, but the
    // perfect's ending for 1s, "tu", makes 20. This class lacks an imperfect as well, yet the
    // length is the first error.
    const FrontEnd tooLong(std::string(kConj) + "class\t2\tlong\nstem\tperfect\t*\t123456789012345678+\n");
    EXPECT_NE(tooLong.FirstError().find("longer than 18 bytes"), std::string::npos) << tooLong.FirstError();
}

// The passive uses the blocks at 1368, 1710, 3420 and 3762, which lie outside the two ranges the
// active forms fill. It borrows the active endings and prefixes, so the passive perfect "1u2i3+"
// with the 3ms ending a gives "1u2i3a".
TEST(FrontEnd, APassiveClassPlacesItsFormsWhereTheActiveAddressingNeverReads) {
    const FrontEnd f(std::string(kConj) +
                     "stem\tpassive-perfect\t*\t1u2i3+\n"
                     "stem\tpassive-imperfect\t*\t~u12a3+\n"
                     "stem\tpassive-jussive\t3ms\t~u12a3\n");
    ASSERT_TRUE(f.diagnostics.Ok()) << f.FirstError();
    const auto parts = lexc::SplitFields(f.Lines("grammar")[0]);
    std::map<int, std::string> at;
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const std::size_t eq = parts[i].find('=');
        at[std::stoi(parts[i].substr(1, eq - 1))] = parts[i].substr(eq + 1);
    }
    const std::map<int, std::string> expected = {
        {1368 + 228, "1u2i3a"},   // passive perfect 3ms, with the perfect's ending
        {1368 + 0, "1u2i3tu"},    // ... 1st person singular
        {1710 + 228, "yu12a3u"},  // passive indicative 3ms
        {3420 + 228, "yu12a3a"},  // passive subjunctive
        {3762 + 228, "yu12a3"},   // passive jussive: its own pattern
        {3762 + 285, "tu12a3"},   // ... 3fs, the imperfect's pattern and ending
        {2052 + 228, "123a"},     // the active perfect stays
        {228, "y12u3u"},          // and the active indicative
    };
    for (const auto& [offset, pattern] : expected) EXPECT_EQ(at[offset], pattern) << offset;
    // Without passive lines no passive slot is written: the generator then
    // writes تم and the verbal noun.
    const FrontEnd active(kConj);
    const auto activeParts = lexc::SplitFields(active.Lines("grammar")[0]);
    for (std::size_t i = 2; i < activeParts.size(); ++i) {
        // stoi stops at the '=', so the pattern after the offset need not be cut off.
        const int o = std::stoi(activeParts[i].substr(1));
        EXPECT_FALSE((o >= 1368 && o < 2052) || o >= 3420) << o;
    }
    // One passive stem commits the class to the whole passive: a perfect without an imperfect is
    // refused, just as in the active.
    const FrontEnd partial(std::string(kConj) + "stem\tpassive-perfect\t*\t1u2i3+\n");
    EXPECT_NE(partial.FirstError().find("class a-u has no passive-indicative form for 1s"), std::string::npos)
        << partial.FirstError();
}

TEST(FrontEnd, TheFourthMoodIsTheFutureWhereAParticleIsGiven) {
    // Returns the pattern in the fourth mood's 3ms slot, or an empty string if the slot was not
    // written, which then fails the caller's comparison. The check inside is an EXPECT because
    // ASSERT macros cannot be used in a function that returns a value.
    const auto fourth = [](const std::string& conj) {
        const FrontEnd f(conj);
        EXPECT_TRUE(f.diagnostics.Ok()) << f.FirstError();
        for (const std::string& part : lexc::SplitFields(f.Lines("grammar")[0]))
            if (part.rfind("@1254=", 0) == 0) return part.substr(6);  // 1026 + 228: 3rd person masculine singular
        return std::string();
    };
    EXPECT_EQ(fourth(kConj), "y12u3u");  // without one, the indicative
    std::string future = kConj;
    // The line goes in right before the first "prefix", which begins a line of [conj], so the
    // future particle is read as part of that section. The particle then stands before the
    // finished indicative: sa + y12u3u.
    future.insert(future.find("prefix"), "future\tsa\n");
    EXPECT_EQ(fourth(future), "say12u3u");
}

TEST(FrontEnd, AVerbLineGivesEachEnglishFormItsReadingRecordAndBaseForm) {
    const FrontEnd f(std::string(kFeatures) + kConj +
                     "[entries]\n"
                     "write\tv.1\tكتب\tconj=a-u\tvn=كتابة\tpp=مكتوب\tforms=wrote,written\n"
                     "read\tv.1\tقرأ\tconj=a-u\tforms=read,read\n"
                     "kneel\tv.1\tركع\tconj=a-u\tforms=kneeled/knelt,kneeled/knelt\n"
                     "stop\tv.1\tوقف\tconj=a-u\n"
                     "work\tn.1\tعمل\tpl=أعمال\tg=m\n"
                     "work\tv.1\tعمل\tconj=a-u\n");
    ASSERT_TRUE(f.diagnostics.Ok()) << f.FirstError();
    // Each string has one character per sense, in the order of the senses. "read" is base form,
    // past and participle at once, so its form sets are "124", and only the third sense has the
    // participle mark, "001".
    const struct {
        const char* headword;
        const char* formSets;    // feature 5 of each sense
        const char* participle;  // feature 11 of each sense
        const char* agreement;   // feature 4 of each sense: '3' only on the "-s" form
    } cases[] = {
        {"write", "1", "0", "4"},       {"writes", "1", "0", "3"},   {"wrote", "2", "0", "4"},
        {"written", "4", "1", "4"},     {"writing", "3", "1", "4"},  {"read", "124", "001", "444"},
        {"reads", "1", "0", "3"},       {"reading", "3", "1", "4"},  {"stopped", "24", "01", "44"},
        {"stopping", "3", "1", "4"},    {"stops", "1", "0", "3"},
        // Each spelling a forms= value gives is a headword of its form.
        {"kneeled", "24", "01", "44"},  {"knelt", "24", "01", "44"}, {"kneeling", "3", "1", "4"},
    };
    for (const auto& c : cases) {
        const auto readings = f.Readings(c.headword);
        // Forms spelled alike must be merged as senses of one entry; separate entries for the past
        // and the participle of "stopped" would fail here.
        ASSERT_EQ(readings.size(), 1u) << c.headword;
        std::string sets, participles, agreement;
        for (const auto& s : readings[0]->senses) {
            // Positions up to 11 are read without a bounds check, which relies on the 15-character
            // verb default in kFeatures. That default has '4' at position 4 and '1' at position 5,
            // the values the base form keeps.
            sets += s.features[5];
            participles += s.features[11];
            agreement += s.features[4];
        }
        EXPECT_EQ(sets, c.formSets) << c.headword;
        EXPECT_EQ(participles, c.participle) << c.headword;
        EXPECT_EQ(agreement, c.agreement) << c.headword;
    }
    // The four digits after the text are the number of the verb's mit record. Records of verb
    // lines count up from 100 in source order, so "write" has 0100 and "read" 0101.
    EXPECT_EQ(f.Readings("write")[0]->senses[0].translation, Ar("كتب") + "0100");
    EXPECT_EQ(f.Readings("read")[0]->senses[0].translation, Ar("قرأ") + "0101");
    const auto mit = f.Lines("mit");
    ASSERT_GE(mit.size(), 2u);
    // The participle as an adjective of three forms, feminine plural, feminine and masculine.
    EXPECT_EQ(mit[1], "100\t01\t" + Ar("كتابة") + "\t\t" + Ar("مكتوبات,مكتوبة,مكتوب"));
    const auto general = f.Lines("general.dat");
    // Irregular, regular and alternative forms all lead back to their base form. A form spelled
    // like its base, such as the past "read", gets no pair, since it would only point to itself.
    for (const char* pair : {"wrote\twrite", "written\twrite", "writes\twrite", "stopped\tstop", "knelt\tkneel"})
        EXPECT_NE(std::find(general.begin(), general.end(), pair), general.end()) << pair;
    EXPECT_EQ(std::count(general.begin(), general.end(), "read\tread"), 0);
    // "works" is the verb's "-s" form, so the noun's plural joins that headword.
    const auto works = f.Readings("works");
    // Without the verb, "works" would be reached as "work" + "s" and have no entry, like "books"
    // above. The verb's reading comes first although the source lists the noun first.
    ASSERT_EQ(works.size(), 2u);
    EXPECT_EQ(works[0]->senses[0].wordClass, '2');
    EXPECT_EQ(works[1]->senses[0].translation, Ar("أعمال,عمل"));  // the plural, then its singular
    const FrontEnd unknown(std::string(kConj) + "[entries]\ngo\tv.1\tذهب\tconj=nope\n");
    EXPECT_NE(unknown.FirstError().find("no conjugation class 'nope'"), std::string::npos);
}

TEST(FrontEnd, AVerbWithoutPpTakesItsClassesPassiveParticiple) {
    std::string conj = kConj;
    // The line belongs to the class before it, here the last one of kConj. The digits take the
    // letters of the verb's first word: دهن gives مدهون.
    conj += "participle\tم12و3\n";
    const FrontEnd f(conj +
                     "[entries]\n"
                     "paint\tv.1\tدهن\tconj=a-u\n"
                     "rewrite\tv.1\tكتب ثانية\tconj=a-u\n"
                     "give\tv.1\tعطى\tconj=a-u\tpp=معطى\n"
                     "seize\tv.1\tقبض على\tconj=a-u\n"
                     "hide\tv.1\tخبأ\tconj=a-u\tpp=مخبأات,مخبأة,مخبأ\n");
    ASSERT_TRUE(f.diagnostics.Ok()) << f.FirstError();
    const auto mit = f.Lines("mit");
    // One generic record for the class, then one for each of the five verbs.
    ASSERT_EQ(mit.size(), 6u);
    // Every participle is written in its three forms; several words keep their words after the first.
    EXPECT_EQ(mit[1], "100\t01\t\t\t" + Ar("مدهونات,مدهونة,مدهون"));
    EXPECT_EQ(mit[2], "101\t01\t\t\t" + Ar("مكتوبات ثانية,مكتوبة ثانية,مكتوب ثانية"));
    // A final ى changes before the endings: it becomes ي before ات and ا before ة.
    EXPECT_EQ(mit[3], "102\t01\t\t\t" + Ar("معطيات,معطاة,معطى"));
    // The preposition the verb governs is not the participle's.
    EXPECT_EQ(mit[4], "103\t01\t\t\t" + Ar("مقبوضات,مقبوضة,مقبوض"));
    // A pp= that already lists three forms is kept as written.
    EXPECT_EQ(mit[5], "104\t01\t\t\t" + Ar("مخبأات,مخبأة,مخبأ"));
}

// The rules know no irregular verbs, so "writed", "goed" and "seed" are the expected results here;
// real past forms come from forms=. "stop" doubles its last consonant, while "visit" does not.
TEST(FrontEnd, EnglishSpellingRules) {
    const struct {
        const char* base;
        const char* third;
        const char* past;
        const char* ing;
    } verbs[] = {
        {"write", "writes", "writed", "writing"}, {"stop", "stops", "stopped", "stopping"},
        {"study", "studies", "studied", "studying"}, {"play", "plays", "played", "playing"},
        {"go", "goes", "goed", "going"}, {"wash", "washes", "washed", "washing"},
        {"visit", "visits", "visited", "visiting"}, {"die", "dies", "died", "dying"},
        {"see", "sees", "seed", "seeing"}, {"fix", "fixes", "fixed", "fixing"},
    };
    for (const auto& v : verbs) {
        EXPECT_EQ(lexc::RegularThirdPerson(v.base), v.third);
        EXPECT_EQ(lexc::RegularPast(v.base), v.past);
        EXPECT_EQ(lexc::RegularIng(v.base), v.ing);
    }
    const struct {
        const char* singular;
        const char* plural;
        bool reachable;
    } nouns[] = {
        {"book", "books", true},     {"box", "boxes", false},    {"church", "churches", true},
        {"class", "classes", true},  {"bus", "buses", false},    {"copy", "copies", false},
        {"license", "licenses", false}, {"tie", "ties", false},  {"ox", "oxs", false},
        {"hero", "heroes", false},   {"car", "cars", true},      {"Book", "books", true},
    };
    for (const auto& n : nouns) {
        // Reachability is asked for a given pair, not for the plural the rules would form: "Book"
        // with "books" differs in case and still counts as reachable.
        EXPECT_EQ(lexc::PluralReachable(n.singular, n.plural), n.reachable) << n.plural;
        const std::string singular = n.singular;
        // The plurals listed for these three serve only the reachability check and are not
        // compared with what RegularPlural forms.
        if (singular != "ox" && singular != "hero" && singular != "Book") {
            EXPECT_EQ(lexc::RegularPlural(n.singular), n.plural);
        }
    }
}

TEST(FrontEnd, ChecksOfTheClosedClassListOrdersAndBulkReadings) {
    const std::string entries =
        "[entries]\n"
        "to\tp.0\tإلى\n"
        "to\taux.4\tأن\n"
        "the\tdet.8\tال\n"
        "lamp\tn.1\tمصباح\tsrc=eng-ara\tconf=2\n";
    // Covers the accepted cases together: "The" finds the entry "the" despite its capital, "bn"
    // has no entry as [absent] demands, and p.* in the order matches the reading p.0.
    const FrontEnd good(entries + "[closed]\nto\taux\nThe\tdet\n[absent]\nbn\n[order]\nto\tp.*\taux.4\n");
    EXPECT_TRUE(good.diagnostics.Ok()) << good.FirstError();
    const struct {
        const char* extra;
        const char* error;
    } cases[] = {
        {"[closed]\nwhose\n", "the closed-class word 'whose' has no entry"},
        {"[closed]\nthe\tn\n", "has no reading n"},
        {"[closed]\nlamp\n", "'lamp' has a bulk reading"},
        {"[absent]\nthe\n", "'the' must have no entry"},
        {"[order]\nto\taux.4\tp.*\n", "reading 1 of 'to' must be aux.4"},
        {"[entries]\nthe\tn.1\tأداة\tsrc=eng-ara\n", "'the' has hand-checked readings and a bulk (src=) one"},
        {"[entries]\nx\tn.1\tس\tcolour=red\n", "unknown attribute 'colour=red'"},
    };
    for (const auto& c : cases) {
        // Each case adds its text to the same accepted entries, so the error comes from the added
        // lines. A second [entries] header simply continues that section, which is how "the" gets
        // its bulk reading beside the hand-checked one.
        const FrontEnd f(entries + c.extra);
        EXPECT_NE(f.FirstError().find(c.error), std::string::npos) << c.extra << " gave " << f.FirstError();
    }
}

}  // namespace

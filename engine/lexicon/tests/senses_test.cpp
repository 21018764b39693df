/*
 * These tests drive sense selection over word records. Most lay a sense list and an entry by hand,
 * put the word in a chain, call one engine function, and then check the record's text, code,
 * features, lengths and links. The fixture's helper joins those steps, because an entry's code has
 * to carry the offset of a list that already exists. A second fixture adds a temporary folder for
 * the preference files, which are read again on each pass. The last test repeats preferences,
 * alternatives and the name rule on a compiled dictionary.
 */
#include "lexicon/senses.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/data_folder.h"
#include "common/string_helpers.h"
#include "tokenise/tests/hand_chain.h"
#include "common/word_record.h"

namespace engine {
namespace {

using enginetest::HandChain;
using enginetest::SenseSpec;

using enginetest::kAr1;
using enginetest::kAr2;
using enginetest::kAr3;
using enginetest::kAr4;
using enginetest::kAr5;
using enginetest::kAr6;
using enginetest::kAr7;
using enginetest::kNoun;

// Holds one hand-built chain for each test. WordWithSenses returns the index of the new record,
// which the tests use to reach the word and the alternatives that are built right after it.
class SensesTest : public ::testing::Test {
  protected:
    HandChain h;
    // This reference is bound from h, so h must stay declared above it: members are initialised in
    // order of declaration.
    EngineContext& c = *h.c;

    // A word whose entry has the given senses (the first is also the entry's own text and code).
    int WordWithSenses(const std::string& source, const std::vector<SenseSpec>& senses, char countDigit = 0,
                       uint32_t flags = 0) {
        // The list is laid before the entry because its offset goes into the entry's code on the
        // lines below. Only the code links a word to its senses.
        const int list = h.Senses(senses, countDigit);
        const SenseSpec& s = senses.front();
        const std::string code = h.Code(s.cls, s.sub, '1', s.features, list);
        const int r = h.Word(h.Entry(source, s.translation, code));
        c.words[r].flags = flags;
        return r;
    }
};

// Shows how the class decides which part of a translation is the form in use, and that currentText
// itself moves when the form is not the first one.
TEST_F(SensesTest, TranslationFormByClass) {
    struct Case {
        char cls;
        const char* text;
        int firstFormOnly;
        int skipped;  // bytes currentText moves forward
        int length;
        uint32_t setFlags;
    };
    // Two rows traced: noun "AB;CDE" with firstFormOnly 0 moves 3 bytes past the ';' and leaves
    // "CDE", length 3, with the second-form flag; with firstFormOnly 1 it stays on "AB", length 2,
    // and only notes that there are several forms. Class '4' "A,B&C" moves 2 bytes past the comma
    // and ends at the '&', which leaves "B", length 1. A class '2' text is taken whole, separators
    // included.
    const Case cases[] = {
        {'1', "AB,C;D", 0, 0, 2, 0},
        {'1', "AB;CDE", 1, 0, 2, WF2_SEMICOLON_FORMS},
        {'1', "AB;CDE", 0, 3, 3, WF2_SECOND_FORM},
        {'4', "A,B&C", 0, 2, 1, 0},
        {'4', "AB%C", 0, 0, 2, 0},
        {'4', "A&B,CD", 0, 4, 2, 0},  // the '&' does not follow the last comma: to the end
        {'4', "AB,C", 0, 0, 2, 0},
        {'C', "AB\\C,D", 0, 0, 2, 0},
        {'C', "ABC,D", 0, 0, 3, 0},
        {'5', "AB,C", 0, 0, 2, 0},
        {'3', "AB,C&D", 0, 0, 2, 0},
        {'3', "ABC&D", 0, 0, 3, 0},
        {'3', "ABC%DE", 0, 0, 3, 0},  // the comparative after '%' is no part of the form
        {'2', "AB,C;D&E", 0, 0, 8, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(1, t.cls) + " " + t.text);
        h.Clear();
        const int r = h.Word("w", t.cls, '0', kNoun);
        c.words[r].currentText = t.text;
        // Cleared so that the comparison with setFlags below is exact: a bit left over from
        // building the word would fail it.
        c.words[r].flags2 = 0;
        EXPECT_EQ(SelectTranslationForm(c, r, t.firstFormOnly), t.length);
        // Compares addresses, not characters: the form is chosen by moving the pointer within the
        // same text, and nothing is copied.
        EXPECT_EQ(c.words[r].currentText, t.text + t.skipped);
        EXPECT_EQ(c.words[r].flags2, t.setFlags);
    }
}

// The second-form flag lives in the record between calls, so a later selection on the same word
// has to take it back when the new text has no ';'.
TEST_F(SensesTest, SecondNounFormIsClearedByAPlainTextAndLongFormsFitOneByte) {
    const int r = h.Word("w", '1', '0', kNoun);
    c.words[r].currentText = "AB;CD";
    SelectTranslationForm(c, r, 0);
    EXPECT_TRUE(c.words[r].flags2 & WF2_SECOND_FORM);
    c.words[r].currentText = "XYZ";
    EXPECT_EQ(SelectTranslationForm(c, r, 0), 3);
    EXPECT_FALSE(c.words[r].flags2 & WF2_SECOND_FORM);

    // 300 characters are reported as 255, the most one byte can hold. The string is a named local
    // because currentText points into it during the call.
    const std::string longText(300, 'x');
    c.words[r].currentText = longText.c_str();
    EXPECT_EQ(SelectTranslationForm(c, r, 0), 255);
    // A negative word index is accepted and gives length 0.
    EXPECT_EQ(SelectTranslationForm(c, -1, 0), 0);
}

// The sense number is only a first wish: when further conditions are given, the search may settle
// on another sense of the list. The last argument set to 1 asks for the answer without changing
// the word.
TEST_F(SensesTest, WordSelectSenseByNumberSubClassAndFeature) {
    // Count digit '0' means one sense: there is no sense 2.
    const int one = WordWithSenses("one", {{kAr1, '1', '0', kNoun}, {kAr2, '1', '0', kNoun}}, '0');
    EXPECT_EQ(WordSelectSense(c, 2, one, 0, 0, 0, 0, 0, 0, 0, 0), 0);

    // The senses differ in sub-class (F, E, F) and in the feature at index 5 (3, 1, 2), so each
    // condition below can single out one of them.
    const int r = WordWithSenses("w", {{kAr1, '3', 'F', "2100030"},
                                      {kAr2, '3', 'E', "2100010"},
                                      {kAr3, '3', 'F', "2100020"}});
    // Sense 2 has the number asked for but not the sub-class.
    EXPECT_EQ(WordSelectSense(c, 2, r, 0, 0, 0, 0, 0, 0, 'F', 1), 1);  // position 0 with a sub-class: first 'F'
    // Position 6 is the first feature, since features are counted from 6. It is '2' in all three
    // senses, so asking for '9' finds nothing, even though the sub-class 'F' exists.
    EXPECT_EQ(WordSelectSense(c, 2, r, 6, '9', 0, 0, 0, 0, 'F', 1), 0);
    // With no position and no sub-class, the number alone decides, and sense 2 exists.
    EXPECT_EQ(WordSelectSense(c, 2, r, 0, 0, 0, 0, 0, 0, 0, 1), 1);

    // Feature 5 '2' is sense 3: installed with its text, code, features and form length.
    const char* before = c.words[r].currentText;
    // Number 9 is beyond the list, yet the call succeeds through the feature. '7' and '2' are two
    // accepted values for it; only "2100020" has either of them at index 5.
    EXPECT_EQ(WordSelectSense(c, 9, r, 6 + 5, '7', '2', 0, 0, 0, 0, 1), 1);
    EXPECT_EQ(c.words[r].currentText, before);  // testOnly changes nothing
    EXPECT_EQ(WordSelectSense(c, 9, r, 6 + 5, '7', '2', 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(std::string(c.words[r].currentText), kAr3);
    EXPECT_STREQ(c.words[r].features, "2100020");
    EXPECT_EQ(c.words[r].formLength, kAr3.size());
    // In the data a sense's code follows its text directly, after the terminating zero, hence the
    // + 1.
    EXPECT_EQ(c.words[r].code, c.words[r].currentText + kAr3.size() + 1);
}

// A list that does not fit its data is refused as a whole, not cut down to the part that can be
// read.
TEST_F(SensesTest, SenseListsThatTheDataCannotHoldAreAbsent) {
    // The count digit claims five senses; two pairs are stored, zero bytes follow.
    const int list = h.Senses({{kAr1, '1', '0', kNoun}, {kAr2, '1', '0', kNoun}}, '5');
    // Keeps zero bytes after the two stored pairs, so that the three missing senses are not read
    // from whatever is laid next.
    h.Gap(64);
    const int shortList = h.Word(h.Entry("short", kAr1, h.Code('1', '0', '1', kNoun, list)));
    // Even sense 1, which is stored, is not given out, because the list as a whole fails.
    EXPECT_EQ(WordSelectSense(c, 1, shortList, 0, 0, 0, 0, 0, 0, 0, 1), 0);
    EXPECT_EQ(WordFirstSenseText(c, shortList, 0), nullptr);

    // An offset past the entry area (65535 > the area's 60000 bytes).
    const int far = h.Word(h.Entry("far", kAr1, h.Code('1', '0', '1', kNoun, 0xFFFF)));
    EXPECT_EQ(WordSelectSense(c, 1, far, 0, 0, 0, 0, 0, 0, 0, 1), 0);
    c.options = TD_PARA_ALTERNATIVES;
    // The return value is the index after the word and its side chain; far + 1 therefore means
    // that no alternatives were added.
    EXPECT_EQ(BuildAlternativeSenses(c, far), far + 1);
}

// Reading the first sense's text is stricter than selecting a sense: it wants Arabic text. It can
// also take the list from the verb code that grammarRecord points to, but only if the word is
// retagged and the caller asks for it with the last argument.
TEST_F(SensesTest, FirstSenseTextNeedsAnArabicListAndMayReadTheLinkedVerb) {
    const int latin = WordWithSenses("latin", {{"abc", '1', '0', kNoun}});
    EXPECT_EQ(WordFirstSenseText(c, latin, 0), nullptr);
    EXPECT_EQ(WordSelectSense(c, 1, latin, 0, 0, 0, 0, 0, 0, 0, 1), 1);  // no Arabic test here

    const int verb = WordWithSenses("run", {{kAr4, '2', '0', "2200100000000"}});
    const char* verbCode = c.words[verb].code;
    // This code carries no sense list of its own, so any text returned below must come from the
    // linked verb.
    const int noun = h.Word(h.Entry("running", kAr5, "16000000"));
    c.words[noun].grammarRecord = reinterpret_cast<const uint8_t*>(verbCode);
    EXPECT_EQ(WordFirstSenseText(c, noun, 1), nullptr);  // not retagged: its own code has no list
    c.words[noun].flags3 |= WF3_RETAGGED;
    EXPECT_EQ(std::string(WordFirstSenseText(c, noun, 1)), kAr4);
    EXPECT_EQ(WordFirstSenseText(c, noun, 0), nullptr);
}

// For verbs the wanted value is compared with the feature at index 5, here 1, 4 and 2 for the
// three senses. Without a side chain, FindSenseWithFeature returns the digit it found, or 0 when
// there is nothing to change.
TEST_F(SensesTest, SelectSenseWithFeatureFromTheSenseList) {
    const int verb = WordWithSenses("go", {{kAr1, '2', '0', "2200010000000"},
                                          {kAr2, '2', '0', "2200040000000"},
                                          {kAr3, '2', '0', "2200020000000"}});
    const char* own = c.words[verb].currentText;
    SelectSenseWithFeature(c, '1', verb, 0);  // already of form set '1'
    EXPECT_EQ(c.words[verb].currentText, own);
    EXPECT_EQ(FindSenseWithFeature(c, '1', verb, 0), 0);
    // A wanted '2' also accepts '4'. Sense 2 has '4' and comes before sense 3 with the exact '2',
    // so the order of the list decides and not the closer match.
    EXPECT_EQ(FindSenseWithFeature(c, '2', verb, 0), '4');  // sense 2: v + 2
    SelectSenseWithFeature(c, '2', verb, 0);
    EXPECT_EQ(std::string(c.words[verb].currentText), kAr2);
    EXPECT_EQ(c.words[verb].formLength, kAr2.size());

    // Only verbs change by feature; any class by sub-class.
    const int noun = WordWithSenses("bank", {{kAr1, '1', '0', kNoun}, {kAr2, '1', '3', kNoun}});
    EXPECT_EQ(FindSenseWithFeature(c, '1', noun, 0), 0);
    // With the last argument 1, the character is a sub-class and not a feature, which is why a
    // noun can change here.
    SelectSenseWithFeature(c, '3', noun, 1);
    EXPECT_EQ(std::string(c.words[noun].currentText), kAr2);
}

TEST_F(SensesTest, LetAsImperativeTakesItsOwnVerbTableEntry) {
    const int let = WordWithSenses("let", {{kAr1, '2', '0', "2200010000000"}, {kAr2, '2', '0', "2200030000000"}},
                                   0, WF_IMPERATIVE);
    // Slot 0x2D names a record 100 bytes after the fixed tables.
    const int32_t record = data::kIndexFixedEnd + 100;
    // Slots are four bytes wide and hold the record's offset plus poolAdjust. The engine takes
    // poolAdjust off again, so the word must end up with mainIndex + record.
    h.SetIndexInt(data::kIndexVerbTable + 4 * 0x2D, record + c.poolAdjust);
    SelectSenseWithFeature(c, '3', let, 0);
    EXPECT_EQ(std::string(c.words[let].currentText), kAr2);
    EXPECT_EQ(c.words[let].grammarRecord, c.mainIndex + record);
}

// Once a side chain exists, the chosen sense is swapped with the word's own. The old sense stays
// available as an alternative instead of being overwritten.
TEST_F(SensesTest, SelectSenseWithFeatureExchangesWithTheMatchingAlternative) {
    c.options = TD_PARA_ALTERNATIVES;
    const int verb = WordWithSenses("go", {{kAr1, '2', '0', "2200010000000"},
                                          {kAr2, '2', '0', "2200020000000"},
                                          {kAr3, '2', '0', "2200030000000"}});
    ASSERT_EQ(BuildAlternativeSenses(c, verb), verb + 4);
    // With a side chain the result is a record index, not a feature digit as in the list case.
    // Sense 3 is the third alternative, at verb + 3.
    EXPECT_EQ(FindSenseWithFeature(c, '3', verb, 0), verb + 3);
    SelectSenseWithFeature(c, '3', verb, 0);
    EXPECT_EQ(std::string(c.words[verb].currentText), kAr3);
    EXPECT_STREQ(c.words[verb].features, "2200030000000");
    EXPECT_EQ(std::string(c.words[verb + 3].currentText), kAr1);
    EXPECT_STREQ(c.words[verb + 3].features, "2200010000000");
}

// The side chain starts with the word's own first sense, so seven senses give records k + 1 to k +
// 5 for senses 1 to 5, and k + 6 is the next free index. Each alternative takes over the word's
// source text and flags.
TEST_F(SensesTest, AlternativesHoldAtMostFiveSensesInOrder) {
    c.options = TD_PARA_ALTERNATIVES;
    std::vector<SenseSpec> seven;
    for (const std::string* t : {&kAr1, &kAr2, &kAr3, &kAr4, &kAr5, &kAr6, &kAr7})
        seven.push_back({*t, '1', '0', kNoun});
    const int k = WordWithSenses("bank", seven);
    c.words[k].flags = WF_NAME;
    EXPECT_EQ(BuildAlternativeSenses(c, k), k + 6);
    EXPECT_EQ(c.words[k].alternativesHead, k + 1);
    const std::string* texts[] = {&kAr1, &kAr2, &kAr3, &kAr4, &kAr5};
    for (int i = 0; i < 5; ++i) {
        const WordRecord& alt = c.words[k + 1 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(std::string(alt.currentText), *texts[i]);
        EXPECT_EQ(alt.sourceText, c.words[k].sourceText);
        EXPECT_EQ(alt.flags, WF_NAME);
        if (i > 0) {
            EXPECT_EQ(alt.prev, k + i);
        }
        // The links run through the side chain only; the fifth alternative ends it with -1.
        EXPECT_EQ(alt.next, i == 4 ? -1 : k + 2 + i);
    }
}

TEST_F(SensesTest, AlternativesStopNearTheEndOfTheRecords) {
    c.options = TD_PARA_ALTERNATIVES;
    std::vector<SenseSpec> five;
    for (const std::string* t : {&kAr1, &kAr2, &kAr3, &kAr4, &kAr5}) five.push_back({*t, '1', '0', kNoun});
    // Places the word at record 393, so that five alternatives would need records 394 to 398.
    h.SkipTo(393);
    const int k = WordWithSenses("bank", five);
    ASSERT_EQ(k, 393);
    // Only 394 and 395 are filled. The chain is closed at 395 and record 396 stays empty, as the
    // next two checks show.
    EXPECT_EQ(BuildAlternativeSenses(c, k), 396);
    EXPECT_EQ(c.words[395].next, -1);
    EXPECT_EQ(c.words[396].code, nullptr);

    // A word in the last record of the chain gets no side chain and writes nothing after it.
    h.Clear();
    h.SkipTo(399);
    const int last = WordWithSenses("bank", five);
    c.words[400] = WordRecord{};
    // A marker value: if the call wrote a link or a fresh record past the word at 399, the 7 would
    // be gone.
    c.words[400].next = 7;
    EXPECT_EQ(BuildAlternativeSenses(c, last), 400);
    EXPECT_EQ(c.words[last].alternativesHead, 0);
    EXPECT_EQ(c.words[400].next, 7);
}

// The option has to be set, and class and sub-class have to allow it: verbs of sub-class '3' or
// '8' and class '7' words get no side chain even with two senses in their list.
TEST_F(SensesTest, WhichWordsGetAlternatives) {
    struct Case {
        char cls;
        char sub;
        int options;
        uint32_t flags;
        bool built;
    };
    const Case cases[] = {
        {'1', '0', TD_PARA_ALTERNATIVES, 0, true},
        {'1', '0', 0, 0, false},
        {'2', '0', TD_PARA_ALTERNATIVES, 0, true},
        {'2', '3', TD_PARA_ALTERNATIVES, 0, false},
        {'2', '8', TD_PARA_ALTERNATIVES, 0, false},
        {'4', '5', TD_PARA_ALTERNATIVES, 0, true},
        {'7', '0', TD_PARA_ALTERNATIVES, 0, false},
        {'1', '3', TD_PARA_ALTERNATIVES, 0, true},  // a short noun code
    };
    for (const Case& t : cases) {
        SCOPED_TRACE((std::string{t.cls, t.sub}));
        h.Clear();
        c.options = t.options;
        const int k = WordWithSenses("word", {{kAr1, t.cls, t.sub, kNoun}, {kAr2, t.cls, t.sub, kNoun}}, 0, t.flags);
        // Two senses make two extra records, hence k + 3 when built and k + 1 when not.
        EXPECT_EQ(BuildAlternativeSenses(c, k), t.built ? k + 3 : k + 1);
        EXPECT_EQ(c.words[k].alternativesHead, t.built ? k + 1 : 0);
    }
}

// The entry is lower-case but the word stands capitalised in the text, so the sense of sub-class
// '2' is installed in the word itself. Sub-class '1', which comes earlier in the list, is passed
// over, and no side chain is made.
TEST_F(SensesTest, CapitalisedLowerCaseNounTakesItsNameSense) {
    const int k = WordWithSenses("bill", {{kAr1, '1', '0', kNoun}, {kAr2, '1', '1', kNoun}, {kAr3, '1', '2', kNoun}},
                                 0, WF_CAPITAL);
    EXPECT_EQ(BuildAlternativeSenses(c, k), k + 1);
    EXPECT_EQ(std::string(c.words[k].currentText), kAr3);
    EXPECT_EQ(c.words[k].code[1], '2');
    EXPECT_EQ(c.words[k].alternativesHead, 0);

    // After a class 'C' word the noun keeps its sense.
    h.Clear();
    h.Word("Paris", 'C', '0', kNoun);
    const int after = WordWithSenses("bill", {{kAr1, '1', '0', kNoun}, {kAr3, '1', '2', kNoun}}, 0, WF_CAPITAL);
    BuildAlternativeSenses(c, after);
    EXPECT_EQ(std::string(c.words[after].currentText), kAr1);
}

// Sense 2 has the theme letter as its last feature and sense 3 is the name sense. Both could apply
// to the capitalised word, and the theme is preferred.
TEST_F(SensesTest, ThemeSenseWinsForACapitalisedNoun) {
    c.theme = "M";
    const int k = WordWithSenses("bill", {{kAr1, '1', '0', kNoun}, {kAr2, '1', '0', "210000000000M"},
                                          {kAr3, '1', '2', kNoun}},
                                 0, WF_CAPITAL);
    BuildAlternativeSenses(c, k);
    EXPECT_EQ(std::string(c.words[k].currentText), kAr2);
}

// Retagging works on the side chain, so the alternatives must be built first. As '3' it changes
// only verbs whose feature 11 is '1', and it replaces both code and features. Features starting
// "10" lead to "3F000000" here, those starting "02" to "3E000000".
TEST_F(SensesTest, RetagAlternativeVerbSenses) {
    c.options = TD_PARA_ALTERNATIVES;
    const int k = WordWithSenses("written", {{kAr1, '2', '0', "100000000001"},
                                            {kAr2, '2', '0', "020000000001"},
                                            {kAr3, '1', '0', "100000000001"},
                                            {kAr4, '2', '0', "010000000000"}});
    ASSERT_EQ(BuildAlternativeSenses(c, k), k + 5);
    RetagAlternativeVerbSenses(c, k, '3');
    EXPECT_STREQ(c.words[k + 1].code, "3F000000");
    EXPECT_STREQ(c.words[k + 1].features, "12400000");
    EXPECT_STREQ(c.words[k + 2].code, "3E000000");
    EXPECT_STREQ(c.words[k + 2].features, "22400000");
    EXPECT_EQ(c.words[k + 3].code[0], '1');  // not a verb
    EXPECT_EQ(c.words[k + 4].code[0], '2');  // feature 11 is not '1'
    EXPECT_TRUE(c.words[k + 1].flags3 & WF3_RETAGGED);
    EXPECT_EQ(c.words[k + 1].grammarRecord, nullptr);

    // As verbal nouns every verb sense changes; feature 2 picks the gender.
    RetagAlternativeVerbSenses(c, k, '1');
    EXPECT_STREQ(c.words[k + 4].code, "16000000");
    EXPECT_STREQ(c.words[k + 4].features, "2121000021110");
}

// Preference files live in a temporary dictionary folder.
class PreferencesTest : public SensesTest {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer, and pattern holds the real folder name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
        // The preference files are looked up in the folder part of dataPath. No dictionary file is
        // written there, as these tests need only the path.
        CopyText(c.dataPath, sizeof c.dataPath, (folder + "sorn.dic").c_str());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The stream is a temporary that is closed at the end of the statement, so the text is on file
    // before the next call reads it. Writing the same name again replaces the old content.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder + name) << text; }

    std::string folder;
};

// A key is the class character followed by the headword: "1bank=2" gives the noun its sense 2,
// while "2bank" belongs to another class and is ignored in the pass over the chain.
TEST_F(PreferencesTest, TprefChoosesTheNounSense) {
    const int bank = WordWithSenses("bank", {{kAr1, '1', '0', kNoun}, {kAr2, '1', '0', kNoun}, {kAr3, '1', '0', kNoun}});
    EXPECT_FALSE(HasPreferenceFile(c));
    Write("tpref.tlb", "[WORDS]\n1bank=2\n2bank=3\n");
    EXPECT_TRUE(HasPreferenceFile(c));
    ApplyPreferredSenses(c, 0, 0);
    EXPECT_EQ(std::string(c.words[bank].currentText), kAr2);

    // The list has three senses, so 0 and 9 name none of them. The word then keeps the sense it
    // has, which is sense 2 from the first pass and not the entry's own.
    for (const char* value : {"0", "9"}) {
        SCOPED_TRACE(value);
        Write("tpref.tlb", std::string("[WORDS]\n1bank=") + value + "\n");
        ApplyPreferredSenses(c, 0, 0);
        EXPECT_EQ(std::string(c.words[bank].currentText), kAr2);
    }
    // One word under a class given by the caller.
    Write("tpref.tlb", "[WORDS]\n2bank=3\n");
    // The class given here replaces the word's own in the key, so the noun is looked up as "2bank"
    // and gets sense 3.
    ApplyPreferredSenses(c, '2', bank);
    EXPECT_EQ(std::string(c.words[bank].currentText), kAr3);
}

TEST_F(PreferencesTest, VerbsCountOnlySensesOfTheirFormSet) {
    const int verb = WordWithSenses("go", {{kAr1, '2', '0', "2200010000000"},
                                          {kAr2, '2', '0', "2200020000000"},
                                          {kAr3, '2', '0', "2200020000000"}});
    // Puts the verb into form set '2' (feature 5). Sense 1 has '1' there and is not counted, so
    // "2go=1" means the first of the remaining two, kAr2.
    c.words[verb].features = "2200020000000";
    Write("tpref.tlb", "[WORDS]\n2go=1\n");
    ApplyPreferredSenses(c, 0, 0);
    EXPECT_EQ(std::string(c.words[verb].currentText), kAr2);
}

TEST_F(PreferencesTest, PprefOnlyWithItsOptionAndWithoutTpref) {
    const int bank = WordWithSenses("bank", {{kAr1, '1', '0', kNoun}, {kAr2, '1', '0', kNoun}, {kAr3, '1', '0', kNoun}});
    Write("ppref.tlb", "[WORDS]\n1bank=3\n");
    ApplyPreferredSenses(c, 0, 0);
    EXPECT_EQ(std::string(c.words[bank].currentText), kAr1);
    c.options = TD_PARA_PPREF;
    ApplyPreferredSenses(c, 0, 0);
    EXPECT_EQ(std::string(c.words[bank].currentText), kAr3);

    Write("tpref.tlb", "[WORDS]\n1other=1\n");  // a tpref.tlb without the word: ppref.tlb is not read
    // Puts sense 1 back, since the word still holds sense 3 from the pass before; otherwise the
    // check below could not tell whether ppref.tlb had been read.
    WordSelectSense(c, 1, bank, 0, 0, 0, 0, 0, 0, 0, 0);
    ApplyPreferredSenses(c, 0, 0);
    EXPECT_EQ(std::string(c.words[bank].currentText), kAr1);
}

// In a pass over the whole chain, the first word with a non-Arabic list stops the work, so "bank"
// keeps its sense although the file has a line for it.
TEST_F(PreferencesTest, ANonArabicListEndsThePassAndSideChainsAreLeftAlone) {
    h.Word(h.Entry("latin", "abc", h.Code('1', '0', '1', kNoun, h.Senses({{"abc", '1', '0', kNoun}}))));
    const int bank = WordWithSenses("bank", {{kAr1, '1', '0', kNoun}, {kAr2, '1', '0', kNoun}});
    Write("tpref.tlb", "[WORDS]\n1latin=1\n1bank=2\n");
    ApplyPreferredSenses(c, 0, 0);
    EXPECT_EQ(std::string(c.words[bank].currentText), kAr1);

    // Any value other than 0 marks the word as having a side chain; no record 9 is needed. Such a
    // word is skipped, and once the head is 0 the same call changes it.
    c.words[bank].alternativesHead = 9;
    ApplyPreferredSenses(c, '1', bank);
    EXPECT_EQ(std::string(c.words[bank].currentText), kAr1);
    c.words[bank].alternativesHead = 0;
    // Naming the word directly does not pass over "latin", so the preference takes effect this
    // time.
    ApplyPreferredSenses(c, '1', bank);
    EXPECT_EQ(std::string(c.words[bank].currentText), kAr2);
}

TEST_F(PreferencesTest, TheFolderMayUseBackslashesAndTheFileAnyCase) {
    Write("TPREF.TLB", "[WORDS]\n");
    std::string windowsPath = folder + "sorn.dic";
    for (char& ch : windowsPath)
        if (ch == '/') ch = '\\';
    CopyText(c.dataPath, sizeof c.dataPath, windowsPath.c_str());
    EXPECT_TRUE(HasPreferenceFile(c));
    CopyText(c.dataPath, sizeof c.dataPath, "sorn.dic");  // no folder: no preferences
    EXPECT_FALSE(HasPreferenceFile(c));
}

// Words with wordSource 2 resolve their list offset against profEntries. The main pointers must
// hold their old values after each call, whether or not a sense was found, because later words are
// read through them.
TEST_F(SensesTest, SpecialisedWordsReadTheirOwnDictionaryAndGiveItBack) {
    // The specialised dictionary's entry area is placed inside the main one's,
    // so that offset 0x0101 names a different list in each.
    uint8_t* mainEntries = c.mainEntries;
    uint8_t* mainIndex = c.mainIndex;
    const int latinList = h.Senses({{"abc", '1', '0', kNoun}});
    const int arabicList = h.Senses({{kAr3, '1', '0', kNoun}, {kAr4, '1', '0', kNoun}});
    c.profIndex = c.mainIndex;
    const int r = h.Word(h.Entry("x", kAr1, h.Code('1', '0', '1', kNoun, 0x0101)));
    c.words[r].wordSource = 2;
    // Moves the base so that base + 0x0101 lands exactly on the Arabic list: the offset in the
    // word's code stays the same and only the area it is counted from changes.
    c.profEntries = c.mainEntries + arabicList - 0x0101;
    EXPECT_EQ(std::string(WordFirstSenseText(c, r, 0)), kAr3);
    EXPECT_EQ(c.mainEntries, mainEntries);
    EXPECT_EQ(c.mainIndex, mainIndex);

    // A non-Arabic list there: nothing changes and the dictionaries come back.
    c.profEntries = c.mainEntries + latinList - 0x0101;
    EXPECT_EQ(WordFirstSenseText(c, r, 0), nullptr);
    SelectSenseWithFeature(c, '0', r, 1);
    EXPECT_EQ(std::string(c.words[r].currentText), kAr1);
    EXPECT_EQ(c.mainEntries, mainEntries);
    EXPECT_EQ(c.mainIndex, mainIndex);
}


// The same operations on a compiled dictionary: "bank" has three noun senses,
// the third of sub-class '2' (a name).
TEST(CompiledSenses, PreferencesAndAlternativesOfACompiledWord) {
    enginetest::CompiledChain dictionary("rules");
    EngineContext& c = *dictionary.c;
    const std::string own = "\xE3\xD5\xD1\xDD", shore = "\xD6\xDD\xC9", name = "\xC8\xE4\xDF";

    // The preference files as lexc writes them.
    const enginetest::DataFolder preferences("preferences");
    dictionary.Sentence({"the", "bank"});
    std::filesystem::copy_file(preferences.file("tpref.tlb"), dictionary.folder().file("tpref.tlb"));
    ApplyPreferredSenses(c, 0, 0);
    // "bank" is record 2, because the words of the sentence are numbered from 1.
    EXPECT_EQ(std::string(c.words[2].currentText), shore);
    // Has to go before the next part: while a tpref.tlb exists, ppref.tlb is not read, even with
    // its option.
    std::filesystem::remove(dictionary.folder().file("tpref.tlb"));

    dictionary.Sentence({"the", "bank"});
    std::filesystem::copy_file(preferences.file("ppref.tlb"), dictionary.folder().file("ppref.tlb"));
    ApplyPreferredSenses(c, 0, 0);
    EXPECT_EQ(std::string(c.words[2].currentText), own);
    c.options = TD_PARA_PPREF;
    ApplyPreferredSenses(c, 0, 0);
    EXPECT_EQ(std::string(c.words[2].currentText), name);

    dictionary.Sentence({"the", "bank"});
    c.options = TD_PARA_ALTERNATIVES;
    // Three senses fill records 3 to 5 in list order, so the next free index is 6.
    EXPECT_EQ(BuildAlternativeSenses(c, 2), 6);
    EXPECT_EQ(std::string(c.words[3].currentText), own);
    EXPECT_EQ(std::string(c.words[4].currentText), shore);
    EXPECT_EQ(std::string(c.words[5].currentText), name);

    // A capitalised "bank" alone takes its name sense.
    dictionary.Sentence({"the", "bank"});
    // The name sense does not depend on the alternatives option. With options at 0 no side chain
    // is built, the result is 3, and the word itself changes.
    c.options = 0;
    c.words[2].flags |= WF_CAPITAL;
    EXPECT_EQ(BuildAlternativeSenses(c, 2), 3);
    EXPECT_EQ(std::string(c.words[2].currentText), name);
}

}  // namespace
}  // namespace engine

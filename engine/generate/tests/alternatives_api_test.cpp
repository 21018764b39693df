// Alternative groups through TD_Para on the alternatives test dictionary: the
// group bytes of each kind of word, which words open none, and the pairing of
// the markers under every output capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sornvamber.h"
#include "tests/support/data_folder.h"

namespace {

const std::string kEsc = "\x1B";
const std::string kBook = "\xDF\xCA\xC7\xC8";             // كتاب
const std::string kNotebook = "\xCF\xDD\xCA\xD1\xF6";     // the second sense, with its case ending
const std::string kRecord = "\xD3\xCC\xE1";               // سجل
const std::string kThe = "\xC7\xE1";                      // ال
const std::string kBank = "\xC8\xE4\xDF";                  // بنك

class AlternativeGroups : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TD_Init(&handle_), TD_OK);
        ASSERT_EQ(TD_Open(handle_, folder_.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    void TearDown() override { TD_DeInit(handle_); }

    // The Arabic of the paragraph with alternatives asked for; *result gets
    // TD_Para's answer (checked to be 0 when result is null).
    std::string Translate(const std::string& text, int32_t capacity = 4096, int* result = nullptr) {
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        std::vector<char> buffer(static_cast<std::size_t>(capacity) + 16, '\0');
        char* out = buffer.data();
        uint16_t count = 0;
        const int r = TD_Para(handle_, paragraph.data(), &out, capacity, &count,
                              TD_PARA_FIRST | TD_PARA_ALTERNATIVES, "0");
        if (result)
            *result = r;
        else
            EXPECT_EQ(r, TD_OK) << text;
        return buffer.data();
    }

    enginetest::DataFolder folder_{"alternatives"};
    TD_HANDLE handle_ = 0;
};

// The reader's view of the text: every group is ESC, the current text, ","
// and items each ended by ",", then the class character and English word, ESC.
// Returns the number of alternatives of each group; fails the test on a
// group the reader could not take.
std::vector<int> ParseGroups(const std::string& text) {
    std::vector<int> counts;
    std::size_t at = 0;
    while ((at = text.find(kEsc, at)) != std::string::npos) {
        const std::size_t close = text.find(kEsc, at + 1);
        EXPECT_NE(close, std::string::npos) << "a group without its closing marker";
        if (close == std::string::npos) break;
        const std::string body = text.substr(at + 1, close - at - 1);
        const std::size_t last = body.rfind(',');
        EXPECT_NE(last, std::string::npos) << "a group without its items";
        if (last == std::string::npos) break;
        const std::string tail = body.substr(last + 1);
        EXPECT_GE(tail.size(), 2u) << "a group without its class character and word";
        int items = 0;
        for (char ch : body.substr(0, last)) items += ch == ',';
        counts.push_back(items);  // the alternatives: each ends with a ',' before the last one
        at = close + 1;
    }
    return counts;
}

TEST_F(AlternativeGroups, EachKindOfWordWritesItsGroup) {
    struct Case {
        const char* english;
        std::string arabic;
    };
    const Case cases[] = {
        // Noun: the current text, then each of the three senses, each with the article the word takes.
        {"book", kEsc + kThe + kBook + "," + kThe + kBook + "," + kThe + kNotebook + "," + kThe + kRecord + ",1book" + kEsc + " "},
        // A pronoun that ends the sentence opens none; with no word to own it takes its free form.
        {"book his", kEsc + kBook + "," + kBook + "," + kNotebook + "," + kRecord + ",1book" + kEsc + " \xE5\xE6 "},
        // Verb (after a definite subject, in a chunk of its own: a verb opening the
        // sentence is an imperative, and one after an indefinite subject goes before
        // it): the second sense conjugated, its final alef with hamza written as a
        // plain alef.
        {"the boy reads", "\xE6\xE1\xCF " + kEsc + "\xED\xDE\xD1\xC3,\xED\xDE\xD1\xC7,\xED\xC8\xCF\xC7,2reads" + kEsc + " "},
        // Only the senses of the verb's own feature 5 are its alternatives.
        {"the boy sits", "\xE6\xE1\xCF " + kEsc + "\xED\xCC\xE1\xD3,\xED\xCC\xE1\xD3,2sits" + kEsc + " "},
        // Preposition: each sense's chosen form.
        {"on", kEsc + "\xDA\xE1\xEC,\xDA\xE1\xEC,\xDD\xE6\xDE,5on" + kEsc + " "},
        // A noun one of whose senses is a proper name gets no group.
        {"rose", "\xE6\xD1\xCF\xC9 "},
        // A sense of another class ends the list, and the group still closes.
        {"bank", kEsc + kThe + kBank + "," + kThe + kBank + "," + kThe + "\xE3\xD5\xD1\xDD\xF6,1bank" + kEsc + " "},
    };
    for (const Case& c : cases) EXPECT_EQ(Translate(c.english), c.arabic) << c.english;
}

// A possessive pronoun opens the group of the noun after it: the noun and
// each of its alternatives carry the pronoun's suffix.
TEST_F(AlternativeGroups, APossessivePronounOpensTheGroupOfItsNoun) {
    const std::string his = "\xE5";
    EXPECT_EQ(Translate("his book"), kEsc + kBook + his + "," + kBook + his + "," + kNotebook + his + "," + kRecord + his +
                                         ",1book" + kEsc + " ");
}

// A possessive before an adjective that ends its phrase waits for it and goes
// behind it (سريعها); the adjective keeps its alternatives, each with the
// pronoun, and the word before them stays whole.
TEST_F(AlternativeGroups, AWordBehindAWaitingPronounKeepsItsAlternatives) {
    const std::string boy = "\xE6\xE1\xCF ";                      // ولد
    const std::string fastHer = "\xD3\xD1\xED\xDA\xE5\xC7";     // سريعها
    const std::string urgentHer = "\xDA\xC7\xCC\xE1\xE5\xC7";    // عاجلها
    const std::string group = kEsc + fastHer + "," + fastHer + "," + urgentHer + ",3fast" + kEsc + " ";
    EXPECT_EQ(Translate("her fast"), group);
    EXPECT_EQ(Translate("boy her fast"), boy + group);
}

// Under a capacity too small for the adjective and its pronoun, the text
// written before them is kept as it was.
TEST_F(AlternativeGroups, ACapacityTooSmallForTheWaitingPronounKeepsTheWordsBefore) {
    const std::string boy = "\xE6\xE1\xCF ";  // ولد
    for (int32_t capacity = 8; capacity < 80; ++capacity) {
        int result = 0;
        const std::string out = Translate("boy her fast", capacity, &result);
        SCOPED_TRACE(capacity);
        EXPECT_TRUE(out.empty() || out.compare(0, boy.size(), boy) == 0) << out;
        if (result == TD_OK) {
            EXPECT_NE(out.find("\xD3\xD1\xED\xDA\xE5\xC7"), std::string::npos) << out;
        }
        ParseGroups(out);
    }
}

// Under every capacity a result holds only whole groups: the alternatives
// that fit with the closing sequence, never an opening marker alone.
TEST_F(AlternativeGroups, EveryCapacityGivesPairedGroups) {
    std::vector<int> seen;
    for (int32_t capacity = 8; capacity < 120; ++capacity) {
        for (const char* text : {"book", "his book", "reads", "on", "The boy reads his book."}) {
            int result = 0;
            const std::string out = Translate(text, capacity, &result);
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(capacity));
            const std::vector<int> groups = ParseGroups(out);
            if (std::string(text) == "book" && result == TD_OK && groups.size() == 1) seen.push_back(groups[0]);
        }
    }
    // From the group with only the current text up to all three alternatives.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), 1), seen.end()) << "one alternative alone in a closed group";
    EXPECT_EQ(seen.back(), 3);
}

// TD_Get_Arabic_Repeat_Words: the reading of the asked class as a one-word
// sentence whose senses form the group, followed by two NULs.
class ArabicMeanings : public AlternativeGroups {
  protected:
    int Meanings(const char* word, char classChar, std::string* text, int32_t searchFurther = 0,
                 TD_HANDLE handle = 0) {
        std::vector<char> buffer(5120, '\x7F');
        const int r = TD_Get_Arabic_Repeat_Words(handle ? handle : handle_, word, searchFurther, buffer.data(),
                                                 classChar, static_cast<int32_t>(buffer.size()));
        const std::size_t n = std::string(buffer.data(), buffer.size()).find('\0');
        *text = n == std::string::npos ? std::string() : std::string(buffer.data(), n);
        // Two NULs after a listed text; an untouched buffer otherwise.
        if (n == std::string::npos) {
            text->clear();
        } else {
            EXPECT_EQ(buffer[n + 1], '\0') << word;
        }
        return r;
    }
};

TEST_F(ArabicMeanings, TheReadingOfTheClassWithItsSenses) {
    struct Case {
        const char* word;
        char classChar;
        std::string text;
    };
    const Case cases[] = {
        {"book", '1', kEsc + kBook + "," + kBook + "," + kNotebook + "," + kRecord + "," + kEsc},
        // A preposition's group ends with "," and the marker; a verb's with a blank and the marker.
        {"on", '5', kEsc + "\xDA\xE1\xEC,\xDA\xE1\xEC,\xDD\xE6\xDE," + kEsc},
        {"reads", '2', kEsc + "\xED\xDE\xD1\xC7,\xED\xDE\xD1\xC7,\xED\xC8\xCF\xC7 " + kEsc},
        // Class '0': the reading above '5' of the two.
        {"this", '0', "\xE5\xD0\xE5"},
        {"this", '1', "\xE5\xD0\xC7"},
        // A reading of sub-class 'Y' is never listed; nor a class the word lacks.
        {"most", '3', ""},
        {"book", '2', ""},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(Meanings(c.word, c.classChar, &text), TD_NOT_FOUND) << c.word;
        EXPECT_EQ(text, c.text) << c.word << " " << c.classChar;
    }
}

TEST_F(ArabicMeanings, WithoutASearchFurtherOnlyTheExactEntry) {
    std::string text;
    EXPECT_EQ(Meanings("books", '1', &text), TD_NOT_FOUND);
    EXPECT_EQ(text, "");
    EXPECT_EQ(Meanings("zzz", '1', &text, 1), TD_NOT_FOUND);
    EXPECT_EQ(text, "");
}

TEST_F(ArabicMeanings, AWordFoundAsAPluralListsItsSingular) {
    std::string text;
    EXPECT_EQ(Meanings("books", '1', &text, 1), TD_NOT_FOUND);
    EXPECT_EQ(text, kEsc + kBook + "," + kBook + "," + kNotebook + "," + kRecord + "," + kEsc);
}

// A verb form that can stand as an adjective or a noun is listed for the verb,
// and as a noun only when it is one. As an adjective the participle rules
// derive it from its verb's record: "broken" gives no adjective reading there,
// "closed", whose record holds no participle, keeps its verb's stem, as it does
// in a sentence, rather than an empty meaning.
TEST_F(ArabicMeanings, AVerbFormThatCanStandAsAnAdjectiveOrANoun) {
    struct Case {
        const char* word;
        char classChar;
        bool listed;
    };
    const Case cases[] = {
        {"broken", '2', true},  {"broken", '3', false}, {"broken", '1', true},
        {"closed", '2', true}, {"closed", '3', true}, {"closed", '1', false},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(Meanings(c.word, c.classChar, &text), TD_NOT_FOUND);
        EXPECT_EQ(!text.empty(), c.listed) << c.word << " " << c.classChar << ": " << text;
    }
}

// An -ly form found through its adjective is that adjective's adverb, listed
// once and only for the adverb class.
TEST_F(ArabicMeanings, AnLyFormIsListedAsTheAdverbOfItsAdjective) {
    std::string text;
    EXPECT_EQ(Meanings("quickly", '4', &text, 1), TD_NOT_FOUND);
    EXPECT_EQ(text, "\xC8\xD4\xDF\xE1 \xD3\xD1\xED\xDA");  // بشكل سريع
    EXPECT_EQ(Meanings("quickly", '3', &text, 1), TD_NOT_FOUND);
    EXPECT_EQ(text, "");
    EXPECT_EQ(Meanings("quick", '3', &text, 1), TD_NOT_FOUND);
    EXPECT_EQ(text, "\xD3\xD1\xED\xDA");
}

TEST_F(ArabicMeanings, Errors) {
    std::string text;
    EXPECT_EQ(Meanings("book", '1', &text, 0, handle_ + 1000), TD_ERR_HANDLE);
    TD_HANDLE empty = 0;
    ASSERT_EQ(TD_Init(&empty), TD_OK);
    EXPECT_EQ(Meanings("book", '1', &text, 0, empty), TD_ERR_NO_DICTIONARY);
    TD_DeInit(empty);
}

}  // namespace

// The name list of an instance and the marking of proper names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "sornvamber.h"
#include "tokenise/proper_names.h"

using namespace engine;

namespace {

// A fixture whose context is live for the whole test: the constructor starts an instance and holds
// its lock, so each test reads and changes the name list and word records directly through c. No
// text is translated; Token writes the one record a test needs.
class Names : public ::testing::Test {
  protected:
    Names() {
        EXPECT_EQ(TD_Init(&handle_), TD_OK);
        lock_ = new InstanceLock(handle_);
        c = lock_->get();
    }
    ~Names() override {
        // The lock was made from the handle, so it goes first; c came from the lock and is not
        // used after this.
        delete lock_;
        TD_DeInit(handle_);
    }
    // Record 1 as a token of the text, which the sentence goes on after.
    int Token(const char* sentence, int length) {
        WordRecord& w = c->words[1];
        // Tests call Token more than once, so the record is cleared to keep flags and links of the
        // last word out of the next.
        w = WordRecord{};
        // The record points into the caller's text, which must outlive it; formLength alone marks
        // where the word ends.
        w.sourceText = w.currentText = sentence;
        w.formLength = static_cast<uint8_t>(length);
        w.code = c->defaultCode;
        w.features = c->defaultFeatures;
        return 1;
    }
    EngineContext* c;

  private:
    TD_HANDLE handle_ = 0;
    InstanceLock* lock_;
};

TEST_F(Names, ListAddsOnceAndMatchesAListedNameThatBeginsWithTheWord) {
    const char sentence[] = "Smithson went home";
    EXPECT_EQ(NameListAdd(*c, 0, "Smithson"), 1);
    // The comparison ignores case, and 1 means that the name is on the list, not that a slot was
    // filled: slot 1 stays empty.
    EXPECT_EQ(NameListAdd(*c, 0, "SMITHSON"), 1);  // there already
    EXPECT_EQ(std::string(c->nameList[1]), "");
    // A word matches a listed name that begins with it; a text must be the whole name.
    const int smith = Token(sentence, 5);
    EXPECT_EQ(NameListAdd(*c, smith, nullptr), 1);
    EXPECT_EQ(std::string(c->nameList[1]), "");
    // The lookup is stricter than the add: "Smith" was accepted above as the start of "Smithson",
    // yet it is not in the list until it is added as a text.
    EXPECT_EQ(IsInNameList(*c, smith), 0);
    EXPECT_EQ(NameListAdd(*c, 0, "Smith"), 1);
    EXPECT_EQ(std::string(c->nameList[1]), "Smith");
    EXPECT_EQ(IsInNameList(*c, Token(sentence, 8)), 1);
}

TEST_F(Names, ListRefusesLongNamesAndAFullList) {
    // One byte too long: a slot of kNameTextSize bytes also has to hold the terminator, so
    // kNameTextSize - 1 is the longest name that fits.
    const std::string fifty(kNameTextSize, 'a');
    EXPECT_EQ(NameListAdd(*c, 0, fifty.c_str()), 0);
    EXPECT_EQ(NameListAdd(*c, Token(fifty.c_str(), kNameTextSize), nullptr), 0);
    EXPECT_EQ(c->nameList[0][0], '\0');
    const std::string fortyNine(kNameTextSize - 1, 'b');
    EXPECT_EQ(NameListAdd(*c, Token(fortyNine.c_str(), kNameTextSize - 1), nullptr), 1);
    EXPECT_EQ(std::string(c->nameList[0]), fortyNine);

    for (int i = 1; i < kNameCount; ++i) EXPECT_EQ(NameListAdd(*c, 0, ("Name" + std::to_string(i)).c_str()), 1);
    EXPECT_EQ(NameListAdd(*c, 0, "Other"), 0);
    // A full list still answers 1 for a name it holds, so the search has to come before the test
    // for a free slot.
    EXPECT_EQ(NameListAdd(*c, 0, "name7"), 1);
    EXPECT_EQ(IsInNameList(*c, Token("Name19 came", 6)), 1);
}

TEST_F(Names, AProperNameKeepsOnlyItsOwnTextAndThePossessive) {
    const char sentence[] = "Jones's car";
    const int r = Token(sentence, 5);
    WordRecord& w = c->words[r];
    const char code[] = "1100000";
    w.code = code;
    // This text is not part of the sentence, so reading "Jones" from currentText below shows that
    // it was set back to the source text.
    w.currentText = "\xC7";
    w.readingCount = 2;
    w.flags = WF_POSSESSIVE | WF_READING | WF_NOUN_GROUP;
    w.phraseLink = 7;
    w.alternativesHead = 3;
    w.refIndex = 4;
    MarkAsProperName(*c, r, 1);
    EXPECT_EQ(std::string(w.currentText, w.formLength), "Jones");
    EXPECT_EQ(w.code, c->defaultCode);
    EXPECT_EQ(w.features, c->defaultFeatures);
    EXPECT_EQ(w.flags, WF_POSSESSIVE | WF_NAME | WF_CAPITAL);
    EXPECT_EQ(w.readingCount, 0);
    EXPECT_EQ(w.phraseLink + w.alternativesHead + w.refIndex, 0);
    EXPECT_EQ(std::string(c->nameList[0]), "Jones");
}

}  // namespace

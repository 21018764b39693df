// Imperatives and theme counts across the sentences of a paragraph, through
// TD_Para on the marks test dictionary.
#include <gtest/gtest.h>

#include <string>

#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "tests/support/paragraphs.h"

namespace {

const std::string kGoImperative = "\xC7\xD0\xE5\xC8";  // اذهب
const std::string kGoSecond = "\xCA\xD0\xE5\xC8";      // تذهب
const std::string kGoThird = "\xED\xD0\xE5\xC8";       // يذهب

class MarkSentences : public ::testing::Test {
  protected:
    bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    int ThemeCount(char theme) {
        engine::InstanceLock lock(paragraphs.handle());
        return lock.get() ? lock->themeCounts[static_cast<unsigned char>(theme)] : -1;
    }
    enginetest::Paragraphs paragraphs{"marks"};
};

TEST_F(MarkSentences, AVerbOpeningASentenceAfterAQuestionIsAnImperative) {
    for (const char* text : {"Go home.", "Is it? Go home.", "Is it. Go home.", "Is it! Go home."}) {
        const std::string arabic = paragraphs.Translate(text);
        EXPECT_TRUE(Holds(arabic, kGoImperative)) << text << ": " << arabic;
    }
    // A verb after its subject is none.
    const std::string arabic = paragraphs.Translate("Is it? The boy go home.");
    EXPECT_TRUE(Holds(arabic, kGoThird)) << arabic;
}

TEST_F(MarkSentences, DoNotFoundAsOneEntryGivesTheVerbTheSecondPerson) {
    // "do not" is the dictionary's multi-word entry, found by the lookup in the sentence.
    const std::string first = paragraphs.Translate("Do not go home.");
    EXPECT_TRUE(Holds(first, kGoSecond)) << first;
    // After a subject it is a plain negation: the verb keeps the third person.
    const std::string after = paragraphs.Translate("The boy do not go home.");
    EXPECT_TRUE(Holds(after, kGoThird)) << after;
}

TEST_F(MarkSentences, TheFirstParagraphClearsTheThemeCounts) {
    // The automatic theme counts the senses of what it translates.
    paragraphs.Translate("The bank of the river.", "*");
    EXPECT_GT(ThemeCount('3') + ThemeCount('1'), 0);
    // A paragraph marked the first of its run starts from nothing again.
    paragraphs.Translate("The boy reads.", "*");
    EXPECT_EQ(ThemeCount('3'), 0);
    EXPECT_EQ(ThemeCount('1'), 0);
}

}  // namespace

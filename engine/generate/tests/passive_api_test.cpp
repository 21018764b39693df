// The passive through TD_Para on the passive test dictionary: a form of "be"
// before a verb's past or participle form gives the verb's passive pattern in
// the tense and mood the auxiliary names, "by" before the agent من قبل, and a
// verb whose class has no passive تم and its verbal noun.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/arabic_text.h"
#include "tests/support/paragraphs.h"

namespace {

using enginetest::Arabic;

struct Case {
    const char* english;
    const char* arabic;  // UTF-8, with the vowel marks the generator writes
};

class Passive : public ::testing::Test {
  protected:
    void Check(std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(paragraphs_.Translate(c.english), Arabic(c.arabic)) << c.english;
    }
    enginetest::Paragraphs paragraphs_{"passive"};
};

TEST_F(Passive, ABeFormGivesTheVerbItsPassivePattern) {
    Check({
        // The past of "be" gives the passive perfect, the present the passive
        // imperfect; "be" itself is not written.
        {"The letter was written.", "الرسالة كُتِبَتْ. "},
        {"The letter is written.", "إنّ الرسالةَ تُكْتَبُ. "},
        // لم and the passive jussive, not لم يكن and an active verb.
        {"The letter was not written.", "الرسالة لم تُكْتَبْ. "},
        // The agent's "by" is من قبل.
        {"The letter was written by the boy.", "الرسالة كُتِبَتْ من قبل الولدِ. "},
        // The active stays active.
        {"The boy wrote a letter.", "الولد كَتَبَ رسالةً. "},
    });
}

TEST_F(Passive, AClassWithoutAPassiveTakesTammaAndTheVerbalNoun) {
    Check({
        // The subject stands before: the verbal noun names it with its suffix.
        {"The car was repaired.", "السيارة تم إصلاحها. "},
        {"The car is repaired by the boy.", "إنّ السيارةَ يتم إصلاحها من قبل الولدِ. "},
        {"The car was not repaired.", "السيارة لم يتم إصلاحها. "},
    });
}

}  // namespace

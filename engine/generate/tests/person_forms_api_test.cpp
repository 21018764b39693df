// An auxiliary written in the person form of its subject, through TD_Para on
// the test dictionary "person_forms".
#include <gtest/gtest.h>

#include <string>

#include "tests/support/paragraphs.h"

namespace {

TEST(PersonForms, TheFormAgreesWithTheSubject) {
    enginetest::Paragraphs paragraphs{"person_forms"};
    const struct {
        const char* english;
        std::string form;
    } rows[] = {
        {"The boys are not here.", "\xE1\xED\xD3\xE6\xC7"},  // ليسوا: a human plural
        {"The girls are not here.", "\xE1\xD3\xE4"},         // لسن
        {"Sara is not here.", "\xE1\xED\xD3\xCA"},           // ليست
        // A plural that is not human takes the feminine singular, from its form before the '+'.
        {"The books are not here.", "\xE1\xED\xD3\xCA"},     // ليست
        // A name that gives no gender takes the masculine third person, as its verb does.
        {"Ali is not here.", "\xE1\xED\xD3 "},               // ليس
    };
    for (const auto& row : rows) {
        const std::string arabic = paragraphs.Translate(row.english);
        EXPECT_NE(arabic.find(" " + row.form), std::string::npos) << row.english << ": " << arabic;
    }
}

}  // namespace

// An auxiliary whose subject pronoun ends the chunk, so that its verb opens the
// next one, through TD_Para on the test dictionary "chunked_auxiliary".
#include <gtest/gtest.h>

#include <string>

#include "tests/support/paragraphs.h"

namespace {

const std::string kWhen = "\xE3\xCA\xEC";         // متى
const std::string kWent = "\xD0\xE5\xC8";         // ذهب
const std::string kGoes = "\xED\xD0\xE5\xC8";     // يذهب
const std::string kDid = "\xDD\xDA\xE1";          // فعل

TEST(ChunkedAuxiliary, TheVerbOfTheNextChunkChoosesTheEntry) {
    enginetest::Paragraphs paragraphs{"chunked_auxiliary"};
    const struct {
        const char* english;
        std::string holds;
        std::string lacks;
    } rows[] = {
        // "did" before its subject and verb is not written; the verb is past.
        {"When did he go?", kWent, kDid},
        {"Did he go?", kWent, kDid},
        // Without a verb after it, "did" is the verb itself.
        {"He did it.", kDid, kGoes},
    };
    for (const auto& row : rows) {
        const std::string arabic = paragraphs.Translate(row.english);
        EXPECT_NE(arabic.find(row.holds), std::string::npos) << row.english << ": " << arabic;
        EXPECT_EQ(arabic.find(row.lacks), std::string::npos) << row.english << ": " << arabic;
        EXPECT_EQ(arabic.find(kGoes), std::string::npos) << row.english << ": " << arabic;
    }
    const std::string question = paragraphs.Translate("When did he go?");
    EXPECT_EQ(question.find(kWhen), 0u) << question;
}

}  // namespace

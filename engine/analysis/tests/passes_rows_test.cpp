// Sentences through TD_Para for the analysis passes and clause rules, each row
// on the test dictionary it names: the whole pass table and the clause loop
// run, then transfer and generation write the Arabic (compared as UTF-8,
// without the blank after the last sentence).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/cp1256.h"
#include "tests/support/paragraphs.h"

namespace {

std::string Utf8(const std::string& cp1256) {
    std::string out = plat::Cp1256ToUtf8(cp1256);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

TEST(AnalysisPassesThroughTDPara, EachRowOnItsDictionary) {
    const struct {
        const char* dictionary;
        const char* english;
        const char* arabic;
    } rows[] = {
        // The day before the month; a class-'8' word that asks for the verb of
        // the group after it; a group before a noun of kind '2' is its noun.
        {"numbers", "June 5, 2000.", "5 يونيو 2000."},
        {"nounverb", "Will work.", "سوف يَشْتَغِلُ."},
        {"nounverb", "Work box.", "صندوق عمل."},
        // Words the context settles at once.
        {"early", "Till noon.", "حتى ظهر."},
        {"early", "March 3.", "مارس 3."},
        {"early", "May walk.", "قد يَمْشِي."},
        // "a" before "The Hague" stands for its article and is not written.
        {"early", "In The Hague.", "في لاهاي."},
        // A capitalised verb after "in" is a name, written as it stands.
        {"early", "In Walk.", "في Walk."},
        // Unknown capitalised words are one name; the unknown lower-case word after them is not part of it.
        {"runs", "Zorba Quill works.", "Zorba Quill works."},
        // "those" before a participle with no noun after it.
        {"participles", "Those working.", "الذين يَعْمَلُونَ."},
        // A participle of the adjective kind alone is an adjective.
        {"participles", "Broken.", "مكسور."},
    };
    std::map<std::string, std::unique_ptr<enginetest::Paragraphs>> open;
    for (const auto& row : rows) {
        auto& p = open[row.dictionary];
        if (!p) p = std::make_unique<enginetest::Paragraphs>(row.dictionary);
        EXPECT_EQ(Utf8(p->Translate(row.english)), row.arabic) << row.dictionary << ": " << row.english;
    }
}

}  // namespace

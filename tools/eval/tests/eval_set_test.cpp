// Reading sets and reports, and the report's order.
#include "eval_set.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

using vambereval::Item;

// The unnamed stream is closed at the end of its statement, so the file is complete before its
// path is returned. Each call uses a file name of its own, which keeps the cases from overwriting
// one another.
std::string WriteTemp(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(EvalSet, ReadsBothFormats) {
    std::vector<Item> items;
    std::string error;
    // The first row ends in CRLF and the second in a plain line feed; the reference checked below
    // must come out without the carriage return.
    ASSERT_TRUE(vambereval::ReadSet(
        WriteTemp("ids.tsv", "id\tdomain\tenglish\tarabic\nui-001\tui\tSave.\tاحفظ.\r\nui-002\tui\tOpen\tفتح\n"), items,
        error))
        << error;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "ui-001");
    EXPECT_EQ(items[0].reference, "احفظ.");
    EXPECT_EQ(items[1].english, "Open");

    // ReadSet appends, so the items of the first file have to go before the size is checked again.
    items.clear();
    ASSERT_TRUE(vambereval::ReadSet(WriteTemp("cat.tsv", "catalogue\tenglish\tarabic\na.mo\tFile\tملف\n\nb.mo\tEdit\tتحرير\n"),
                                    items, error))
        << error;
    ASSERT_EQ(items.size(), 2u);
    // Without ids an item is named by its line number in the file.
    EXPECT_EQ(items[0].id, "2");
    EXPECT_EQ(items[1].id, "4");
    EXPECT_EQ(items[1].domain, "b.mo");
}

TEST(EvalSet, RefusesOtherFiles) {
    std::vector<Item> items;
    std::string error;
    EXPECT_FALSE(vambereval::ReadSet(WriteTemp("bad1.tsv", "english\tarabic\nx\ty\n"), items, error));
    EXPECT_FALSE(vambereval::ReadSet(WriteTemp("bad2.tsv", "catalogue\tenglish\tarabic\na\tb\n"), items, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_FALSE(vambereval::ReadSet(testing::TempDir() + "missing.tsv", items, error));
    // A set is no report: this file has one line, while a report needs at least its header and the
    // column names.
    EXPECT_FALSE(vambereval::ReadReport(WriteTemp("notreport.tsv", "id\tdomain\tenglish\tarabic\n"), items, error));
}

TEST(EvalSet, ReportRoundTripsWorstFirstWithinEachDomain) {
    // Domain b comes first on purpose, so sorting the domains by name would fail the test. Within
    // b the scores 70 and 10 have to change places, while those of a are already in order.
    std::vector<Item> items = {
        {"b-1", "b", "x", "ref b1", "\u0643\u064E\u062A\u064E\u0628\u064E", 70},
        {"a-1", "a", "y", "ref a1", "out\ta1", 40},
        {"b-2", "b", "z", "ref b2", "out b2", 10},
        {"a-2", "a", "w", "ref a2", "out a2", 90},
    };
    const std::string report = vambereval::WriteReport({"abc123", "/dict", "default", "2026-12-17", "set.tsv"}, items);
    EXPECT_EQ(report.rfind("# vamber-eval\tcommit=abc123\t", 0), 0u) << report;
    std::vector<Item> back;
    std::string error;
    ASSERT_TRUE(vambereval::ReadReport(WriteTemp("report.tsv", report), back, error)) << error;
    ASSERT_EQ(back.size(), 4u);
    // Domains keep the order they first occur in; within one the worst comes first.
    const char* order[] = {"b-2", "b-1", "a-1", "a-2"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back[i].id, order[i]);
    // back[1] is b-1, the first item given. Its vowel marks must survive, which shows that the
    // marked column is the one read back.
    EXPECT_EQ(back[1].arabic, items[0].arabic);
    EXPECT_EQ(back[2].arabic, "out a1");  // a tab inside a field becomes a blank
    EXPECT_DOUBLE_EQ(back[0].score, 10);
    // The unmarked column drops the marks only.
    EXPECT_NE(report.find("\t\u0643\u062A\u0628\tref b1\t"), std::string::npos);
}

}  // namespace

// chrF against values worked out by hand.
#include "chrf.h"

#include <gtest/gtest.h>

namespace {

using vambereval::ChrF;
using vambereval::ComparableText;
using vambereval::CountNgrams;
using vambereval::ItemChrF;
using vambereval::NgramCounts;

TEST(ChrF, ItemsWorkedOutByHand) {
    struct Case {
        const char* hypothesis;
        const char* reference;
        double chrf;
    };
    const Case cases[] = {
        // Every n-gram of every order matches.
        {"abcdefgh", "abcdefgh", 100.0},
        // Orders 1-3 on both sides, nothing matches.
        {"abc", "xyz", 0.0},
        // One character changed: orders 1-4 match 3/4, 2/3, 1/2, 0/1 on both sides,
        // orders 5 and 6 have no n-grams; P = R = (3/4 + 2/3 + 1/2 + 0) / 4.
        {"abcd", "abce", (0.75 + 2.0 / 3 + 0.5) / 4 * 100},
        // Shorter than the reference: order 1 P 2/2 R 2/3, order 2 P 1/1 R 1/2,
        // order 3 has no hypothesis n-gram; P = 1, R = 7/12; F = 5PR / (4P + R).
        {"ab", "abc", 5 * (7.0 / 12) / (4 + 7.0 / 12) * 100},
        // Recall weighs more than precision: the reverse of the case above has
        // P = 7/12, R = 1.
        {"abc", "ab", 5 * (7.0 / 12) / (4 * 7.0 / 12 + 1) * 100},
        // An empty output scores nothing.
        {"", "abc", 0.0},
        // Only marks and blanks left: empty after normalising.
        {" \u064E \u0640 ", "abc", 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ItemChrF(c.hypothesis, c.reference), c.chrf, 1e-9) << c.hypothesis << " / " << c.reference;
}

TEST(ChrF, ComparesWithoutMarksTatweelAndBlanksInNfc) {
    // Vowel marks, shadda, sukun, superscript alef, tatweel and blanks go.
    EXPECT_EQ(ComparableText("\u0643\u064E\u062A\u064E\u0628\u064E \u0627\u0644\u0648\u0644\u0651\u062F\u064F"),
              ComparableText("\u0643\u062A\u0628\u0627\u0644\u0648\u0644\u062F"));
    EXPECT_EQ(ComparableText("\u0628\u0640\u0661\u0665\n\t\u0647\u0670\u0630\u0627"),
              std::u32string(U"\u0628\u0661\u0665\u0647\u0630\u0627"));
    // Alef with hamza written as alef + combining hamza is the same letter.
    EXPECT_EQ(ComparableText("\u0627\u0654"), std::u32string(U"\u0623"));
    EXPECT_DOUBLE_EQ(ItemChrF("\u0627\u0654\u0646\u0627", "\u0623\u0646\u0627"), 100.0);
}

TEST(ChrF, CorpusScoreSumsCountsOverItems) {
    // "abcd"/"abcd" matches everything; "x"/"y" matches nothing. Summed, order 1
    // is 4 of 5 on both sides and orders 2-4 are whole: P = R = (0.8 + 3) / 4.
    // The mean of the two item scores would be 50.
    NgramCounts sum = CountNgrams(ComparableText("abcd"), ComparableText("abcd"));
    sum.Add(CountNgrams(ComparableText("x"), ComparableText("y")));
    EXPECT_NEAR(ChrF(sum), 95.0, 1e-9);
    EXPECT_EQ(sum.matched[0], 4);
    EXPECT_EQ(sum.hypothesis[0], 5);
    EXPECT_EQ(sum.reference[3], 1);
    EXPECT_EQ(sum.reference[4], 0);
}

TEST(ChrF, RepeatedNgramsMatchAtMostAsOftenAsTheReferenceHasThem) {
    // Order 1: "aaaa" against "aa" matches 2 of 4 (P 1/2, R 1); order 2: 1 of 3
    // (P 1/3, R 1); orders 3 and 4 have no reference n-gram.
    const double p = (0.5 + 1.0 / 3) / 2;
    EXPECT_NEAR(ItemChrF("aaaa", "aa"), 5 * p / (4 * p + 1) * 100, 1e-9);
}

}  // namespace

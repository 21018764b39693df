/*
 * Scores a translation by the character sequences it shares with its reference. Both texts are
 * first normalised, then counted for each n-gram length, and only the final step turns counts into
 * a score. Keeping counts and score apart lets a caller add up the counts of many items and score
 * the sum, which differs from averaging item scores.
 */
#include "chrf.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <unordered_map>

namespace vambereval {

namespace {

bool Dropped(char32_t c) {
    return (c >= 0x064B && c <= 0x0652) || c == 0x0670 || c == 0x0640 || QChar::isSpace(c);
}

// The n-grams of one order of a text, each with the number of times it occurs.
std::unordered_map<std::u32string_view, long> Grams(const std::u32string& text, std::size_t order) {
    // The keys are views into the text passed in, so the map must not outlive that string.
    std::unordered_map<std::u32string_view, long> grams;
    const std::u32string_view view(text);
    for (std::size_t i = 0; i + order <= view.size(); ++i) ++grams[view.substr(i, order)];
    return grams;
}

}  // namespace

std::u32string ComparableText(const std::string& utf8) {
    // Composition has to come before dropping characters: a combining hamza is not among the
    // dropped ones, so a decomposed letter would otherwise stay two characters and fail to match
    // its composed form.
    const QString normal = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
                               .normalized(QString::NormalizationForm_C);
    std::u32string text;
    for (const char32_t c : normal.toUcs4())
        if (!Dropped(c)) text += c;
    return text;
}

void NgramCounts::Add(const NgramCounts& other) {
    for (int n = 0; n < kMaxOrder; ++n) {
        matched[n] += other.matched[n];
        hypothesis[n] += other.hypothesis[n];
        reference[n] += other.reference[n];
    }
}

NgramCounts CountNgrams(const std::u32string& hypothesis, const std::u32string& reference) {
    NgramCounts counts;
    for (int n = 0; n < kMaxOrder; ++n) {
        const std::size_t order = static_cast<std::size_t>(n) + 1;
        // The size test keeps the unsigned subtraction from wrapping. Three characters at order 2
        // give 3 - 2 + 1 = 2 n-grams.
        if (hypothesis.size() >= order) counts.hypothesis[n] = static_cast<long>(hypothesis.size() - order + 1);
        if (reference.size() >= order) counts.reference[n] = static_cast<long>(reference.size() - order + 1);
        // The totals above stay set even when one side has none, so an empty translation still
        // adds its reference n-grams to a sum and lowers the recall there.
        if (!counts.hypothesis[n] || !counts.reference[n]) continue;
        const auto hyp = Grams(hypothesis, order);
        const auto ref = Grams(reference, order);
        for (const auto& [gram, count] : hyp)
            if (const auto it = ref.find(gram); it != ref.end()) counts.matched[n] += std::min(count, it->second);
    }
    return counts;
}

double ChrF(const NgramCounts& counts) {
    double precision = 0, recall = 0;
    int orders = 0;
    for (int n = 0; n < kMaxOrder; ++n) {
        if (!counts.hypothesis[n] || !counts.reference[n]) continue;
        precision += static_cast<double>(counts.matched[n]) / static_cast<double>(counts.hypothesis[n]);
        recall += static_cast<double>(counts.matched[n]) / static_cast<double>(counts.reference[n]);
        ++orders;
    }
    if (!orders) return 0;
    precision /= orders;
    recall /= orders;
    constexpr double kBeta2 = 4.0;  // beta 2: recall weighs four times as much as precision
    const double denominator = kBeta2 * precision + recall;
    // Both means are zero when nothing matched. Otherwise, P = 0.5 and R = 1 give 5 * 0.5 / (2 +
    // 1), or 83.33.
    if (denominator <= 0) return 0;
    return (1 + kBeta2) * precision * recall / denominator * 100;
}

double ItemChrF(const std::string& hypothesis, const std::string& reference) {
    return ChrF(CountNgrams(ComparableText(hypothesis), ComparableText(reference)));
}

}  // namespace vambereval

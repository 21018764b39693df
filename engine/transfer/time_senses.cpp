// Times of day and dates: "at ten o'clock", "at 3 pm", "ten past five", "a
// quarter to nine", "on 22nd June". The hour of a clock time is written after
// "الساعة" (the dictionary's "o'clock"), and the words around it take their
// senses of a time, of feature 3 '4': a preposition or copula before it and
// "past" and "to" in it (في, إنها, و, إلا).
#include "lexicon/codes.h"
#include "tokenise/predicates.h"
#include "transfer/chain_words.h"
#include "transfer/sense_passes.h"

namespace engine {
namespace {

using xfer::ChainWords;

constexpr char kTimeSense = '4';

bool IsOClock(const ChainWords& w, int r) { return w.TextIs(r, "o'clock"); }
bool IsDayHalf(const ChainWords& w, int r) { return w.TextIs(r, "pm") || w.TextIs(r, "am") || w.TextIs(r, "a.m."); }
bool IsMonth(const ChainWords& w, int r) { return w.Is(r, '1') && w.Feat(r, 7) == '3'; }
bool IsClockPart(const ChainWords& w, int r) { return w.TextIs(r, "quarter") || w.TextIs(r, "half"); }
bool IsArticle(const ChainWords& w, int r) { return w.Is(r, '6') && w.Text(r).size() == 1 && w.Feat(r, 0) == '3'; }

// The word after r, passing one-letter articles ("at a quarter past").
int AfterArticles(const ChainWords& w, int r) {
    int x = w.NextWord(r);
    for (int n = 0; IsArticle(w, x) && n < kWordRecordCount; ++n) x = w.NextWord(x);
    return x;
}

// The start of the clock time whose minutes or hour ends at p: the first of
// its number words ("twenty-five past six"), or the article before it.
int StartOf(const ChainWords& w, int p) {
    int start = p;
    for (int n = 0; IsNumberWord(w, start) && IsNumberWord(w, w.PrevWord(start)) && n < kWordRecordCount; ++n)
        start = w.PrevWord(start);
    const int before = w.PrevWord(start);
    return IsArticle(w, before) ? before : start;
}

// Before "ten to five" stands a copula or an auxiliary, or a preposition of
// time ("at", "by", "until"); after "from" it is a range, and alone a sum.
bool TakesClockTime(const ChainWords& w, int r) {
    if (w.Is(r, '8') || w.Is(r, '9')) return true;
    return w.Is(r, '5') && !w.Sub5Or6(r) && !w.TextIs(r, "from") && !w.TextIs(r, "between") &&
           !w.TextIs(r, "to");
}

// "ten past five", "a quarter to nine": t is "past" or "to" between the
// minutes and the hour, and no noun or adjective follows the hour.
bool IsClockLink(const ChainWords& w, int t) {
    const bool past = w.TextIs(t, "past");
    if (!past && !w.TextIs(t, "to")) return false;
    const int p = w.PrevWord(t), n = w.NextWord(t);
    if (!(IsNumberWord(w, p) || IsClockPart(w, p)) || !IsNumberWord(w, n)) return false;
    const int after = w.NextWord(n);
    if (w.NounLike(after) || w.Is(after, '3')) return false;
    return past || TakesClockTime(w, w.PrevWord(StartOf(w, p)));
}

// The hour a number word one to twelve names, 0 for any other word.
int HourOfWord(const ChainWords& w, int r) {
    static const char* const kHours[] = {"one", "two", "three", "four",   "five",  "six",
                                         "seven", "eight", "nine", "ten", "eleven", "twelve"};
    if (!w.Is(r, 'E')) return 0;
    for (int h = 0; h < 12; ++h)
        if (w.Text(r) == kHours[h]) return h + 1;
    return 0;
}

// The number words one to twelve and the digits 0 to 24, which name the
// hours, and a digit token such as "7:30".
bool IsHourWord(const ChainWords& w, int r) {
    if (w.Is(r, '-')) return IsNumberWord(w, r);
    if (!w.Is(r, 'E')) return false;
    const std::string_view t = w.Text(r);
    if (!t.empty() && t[0] >= '0' && t[0] <= '9') {
        int value = 0;
        for (char ch : t) {
            if (ch < '0' || ch > '9') return false;
            value = value * 10 + (ch - '0');
            if (value > 24) return false;
        }
        return true;
    }
    return HourOfWord(w, r) != 0;
}

// "at five", "at 7:30": an hour alone after "at". A number of more than one
// word, or one that counts something, is not.
bool IsBareHour(const ChainWords& w, int r) {
    if (!IsHourWord(w, r)) return false;
    const int after = w.NextWord(r);
    return !(IsNumberWord(w, after) || w.NounLike(after) || w.Is(after, '3') || IsOClock(w, after) ||
             IsDayHalf(w, after) || w.TextIs(after, "past") || w.TextIs(after, "to"));
}

// "from nine to five": a range of two hours said in words, with no noun after
// it, that runs down (a span across noon or midnight), after "from"; n is its
// first hour. A range that runs up ("from one to ten", "from two to five
// apples") counts, and digits ("from 9 to 5") stay as written.
bool IsHourRange(const ChainWords& w, int n) {
    const int to = w.NextWord(n), m = w.NextWord(to);
    const int first = HourOfWord(w, n), last = HourOfWord(w, m);
    return first > last && last > 0 && w.TextIs(to, "to") && w.Is(to, '5') && IsBareHour(w, m);
}

// "الساعة" before the clock time that starts at r, unless it is there.
void OClockBefore(ChainWords& w, int r) {
    const int before = w.Prev(r);
    if (IsOClock(w, before) || !IsRecordIndex(before)) return;
    w.Insert(before, "o'clock");
}

// A noun of time (a time of day, a season, a length of time) after r and its
// articles, determiners and adjectives: "on the same day", "on the following
// morning" are في, not على.
bool TimeNounAfter(const ChainWords& w, int r) {
    int x = w.NextWord(r);
    for (int n = 0; n < 3 && (w.Is(x, '6') || w.Is(x, '3')); ++n) x = w.NextWord(x);
    return w.Is(x, '1') && (w.Feat(x, 7) == kAdverbialNoun || w.Feat(x, 7) == kLengthOfTime);
}

// A date: a day (digits, or the ordinal text the date passes gave its token) before its month.
bool IsDate(const ChainWords& w, int r) { return IsNumberWord(w, r) && IsMonth(w, w.NextWord(r)); }

// A year of four digits, 1000 to 2099, that counts nothing after it ("in
// 1950", not "in 1500 cases"); with shortYears one of three digits as well
// ("in 762").
bool IsYear(const ChainWords& w, int r, bool shortYears) {
    if (!IsNumberWord(w, r)) return false;
    const std::string_view t = w.Text(r);
    const bool full = t.size() == 4 && (t[0] == '1' || (t[0] == '2' && t[1] == '0'));
    if (!full && !(shortYears && t.size() == 3 && t[0] != '0')) return false;
    for (char ch : t)
        if (ch < '0' || ch > '9') return false;
    const int after = w.NextWord(r);
    return !(w.NounLike(after) || w.Is(after, '3') || w.Char(after) == '%');
}

// The prepositions a year follows as the time of an event ("in 1950",
// "since 2001", "until 1922"); "around" and "circa" only where no copula
// before them makes the number an amount ("The total was around 1500.").
bool TakesYear(const ChainWords& w, int p) {
    if (!w.Is(p, '5')) return false;
    if (w.TextIsNoCase(p, "by")) return w.Feat(p, 3) == kTimeSense;
    if (w.TextIsNoCase(p, "around") || w.TextIsNoCase(p, "circa")) {
        const int before = w.PrevWord(p);
        return !(w.Is(before, '8') || w.Is(before, '9') || w.Is(before, '4'));
    }
    for (const char* word : {"in", "since", "until", "till", "before", "after", "during"})
        if (w.TextIsNoCase(p, word)) return true;
    return false;
}

}  // namespace

// Arabic names a year with عام before it (في عام 1950, منذ عام 2001); a bare
// number after في reads as a count.
void ChooseYearWords(EngineContext& c) {
    ChainWords w(c);
    if (!HoldsNumber(w)) return;
    for (int p = w.First(), k = 0; w.IsWord(p) && k < kWordRecordCount; p = w.Next(p), ++k) {
        if (!w.Is(p, '5')) continue;  // TakesYear asks a preposition
        const int x = w.NextWord(p);
        // A number of three digits is a year after "in", "since" and "until"
        // only, where it is no amount ("founded in 762", not "before 500 left").
        const bool shortYears = w.TextIsNoCase(p, "in") || w.TextIsNoCase(p, "since") || w.TextIsNoCase(p, "until");
        if (TakesYear(w, p) && IsYear(w, x, shortYears) && w.Next(p) == x) w.Insert(p, "yr.");
    }
}

void ChooseTimeSenses(EngineContext& c) {
    ChainWords w(c);
    // The clock times: "الساعة" before each, their links and fractions in
    // their senses. Each of them holds a number.
    const bool numbers = HoldsNumber(w);
    for (int r = w.First(), k = 0; numbers && w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        const int n = w.NextWord(r);
        if (IsNumberWord(w, r) && IsOClock(w, n)) {
            ChainSwapAdjacent(c, r, n);  // "ten o'clock": الساعة العاشرة
            r = n;
        } else if (IsNumberWord(w, r) && IsDayHalf(w, n)) {
            // "am" after an hour is the morning, not the copula.
            if (w.TextIs(n, "am") && !w.Is(n, '4')) w.Replace(n, "a.m.");
            OClockBefore(w, r);  // "3 pm": الساعة 3 مساء
        } else if (w.TextIs(r, "at") && IsBareHour(w, n) && !IsPriceAfter(c, r)) {
            OClockBefore(w, n);  // "at five", "at 7:30": في الساعة الخامسة
        } else if (w.TextIs(r, "from") && IsHourRange(w, n)) {
            // "from nine to five": من الساعة التاسعة إلى الساعة الخامسة
            const int m = w.NextWord(w.NextWord(n));
            OClockBefore(w, n);
            OClockBefore(w, m);
        } else if (IsClockLink(w, r)) {
            w.InstallFeature(r, 3, kTimeSense);
            OClockBefore(w, StartOf(w, w.PrevWord(r)));
        }
    }
    // A preposition before a time or a date ("at" في, "on" في), a copula
    // before a time ("it is" إنها). "to" after a number ends a range (من 5
    // إلى 9 مايو, من 9 إلى الساعة 11) and keeps its own sense.
    for (int r = w.First(), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (!w.Is(r, '5') && !w.Is(r, '8')) continue;  // only these take the sense
        const int x = AfterArticles(w, r);
        if (w.TextIs(r, "to") && (IsNumberWord(w, w.PrevWord(r)) || IsDayHalf(w, w.PrevWord(r)))) continue;
        if (w.Is(r, '5') && w.Feat(r, 3) == kPriceSense) continue;
        // Not where a day is clicked or tapped on ("Click on the day." انقر على اليوم).
        const int before = w.PrevWord(r);
        const bool onATime = w.Is(r, '5') && w.TextIsNoCase(r, "on") && TimeNounAfter(w, r) &&
                             !(w.IsWord(before) && ActsOnInterfaceElement(c.words[before].sourceText));
        if ((w.Is(r, '5') && (IsOClock(w, x) || IsDate(w, x) || onATime)) || (w.Is(r, '8') && IsOClock(w, x)))
            w.InstallFeature(r, 3, kTimeSense);
    }
}

}  // namespace engine

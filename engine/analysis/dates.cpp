#include "analysis/dates.h"

#include <climits>
#include <cstring>

#include "analysis/pass_words.h"
#include "lexicon/lookup.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"

namespace engine {

using namespace passwords;

namespace {

constexpr int kLastDay = 31;

bool IsMonth(const EngineContext& c, int r) { return Cls(c, r) == '1' && Feat(c, r, 7) == '3'; }

bool IsComma(const EngineContext& c, int r) {
    return IsRealWord(c, r) && Cls(c, r) == '-' && c.words[r].formLength == 1 && c.words[r].currentText != nullptr &&
           c.words[r].currentText[0] == ',';
}

int DayValue(const EngineContext& c, int r) { return LeadingValue(c.words[r].currentText, c.words[r].formLength); }

// The day's Arabic text from the string table; a table without the item
// leaves the digits, so the day is never lost. True when the text was taken.
bool TakeDayText(EngineContext& c, int day, int n) {
    const char* text = ImageStringItem(c, n);
    const std::size_t length = std::strlen(text);
    if (length == 0) return false;
    c.words[day].currentText = text;
    c.words[day].formLength = static_cast<uint8_t>(length > 255 ? 255 : length);
    return true;
}

// Moves the day run before the month. The month run starts one record earlier
// for a two-reading month word and for "May", whose other reading stands before it.
void DayBeforeMonth(EngineContext& c, int month, int dayFirst, int dayLast) {
    int start = month;
    if ((c.words[month].readingCount == 2 || SourceStartsWith(c, month, "May")) && IsRealWord(c, Prev(c, month)))
        start = Prev(c, month);
    ChainSwapRuns(c, start, month, dayFirst, dayLast);
}

}  // namespace

// "st", "nd", "rd" or "th": a token's text lies in the sentence, so its form
// length, not a terminator, tells that it is two characters long; a word the
// dictionary knows (the bulk has "nd" and "th") is its headword, whose own
// length tells, since its form length is that of its Arabic.
bool IsOrdinalSuffix(const EngineContext& c, int r) {
    if (!IsRealWord(c, r) || c.words[r].sourceText == nullptr) return false;
    const WordRecord& w = c.words[r];
    const std::size_t length = Cls(c, r) == '-' ? w.formLength : std::strlen(w.sourceText);
    if (length != 2) return false;
    for (const char* suffix : ordinalSuffixes)
        if (std::strncmp(w.sourceText, suffix, 2) == 0) return true;
    return false;
}

int LeadingValue(const char* text, int length) {
    int value = 0;
    for (int i = 0; text != nullptr && i < length && IsDigitChar(static_cast<unsigned char>(text[i])); ++i)
        value = value > (INT_MAX - 9) / 10 ? INT_MAX : value * 10 + (text[i] - '0');
    return value;
}

bool IsDigitWord(const EngineContext& c, int r) {
    if (!Valid(r)) return false;
    const WordRecord& w = c.words[r];
    if (w.formLength == 0) return true;
    if (w.currentText == nullptr) return false;
    for (int i = 0; i < w.formLength; ++i) {
        const auto ch = static_cast<unsigned char>(w.currentText[i]);
        if (!IsDigitChar(ch) && ch != ' ') return false;
    }
    return true;
}

void DayOrdinalBeforeMonth(EngineContext& c) {
    int D = FirstWord(c);
    for (int steps = 0; IsRealWord(c, D) && steps < kWordRecordCount; ++steps) {
        const int S = Next(c, D);
        int X = Next(c, S);
        // A month of two readings ("May") is the second record of its group.
        if (IsRealWord(c, X) && !IsMonth(c, X) && IsRealWord(c, Next(c, X)) && IsMonth(c, Next(c, X)) &&
            c.words[Next(c, X)].readingCount == 2)
            X = Next(c, X);
        if (Cls(c, D) != '-' || !IsDigitWord(c, D) || !IsOrdinalSuffix(c, S) || !IsRealWord(c, X) ||
            !IsMonth(c, X)) {
            D = Next(c, D);
            continue;
        }
        const int Y = Next(c, X);
        const bool year = IsRealWord(c, Y);
        if (year && !IsDigitWord(c, Y)) {
            D = Next(c, D);
            continue;
        }
        const int n = DayValue(c, D);
        if (n > 0 && n <= kLastDay) {
            // The day's ordinal text says what the suffix said.
            if (TakeDayText(c, D, n)) Unlink(c, S);
            if (year) {
                D = Next(c, Y);
                continue;
            }
        }
        D = Next(c, D);
    }
}

void MonthDayOrder(EngineContext& c) {
    int M = FirstWord(c);
    for (int steps = 0; IsRealWord(c, M) && steps < kWordRecordCount; ++steps) {
        const int D = Next(c, M), E = Next(c, D);
        if (!IsMonth(c, M) || !IsRealWord(c, D) || !IsRealWord(c, E) || !IsDigitWord(c, D)) {
            M = Next(c, M);
            continue;
        }
        const bool comma = IsComma(c, E);
        const int Y = comma ? Next(c, E) : E;
        const bool year = IsRealWord(c, Y) && c.words[Y].formLength > 0 && IsDigitWord(c, Y);
        const bool move = year || (!comma && Valid(Y) && c.words[Y].formLength == 0);
        if (!move) {
            M = Next(c, M);
            continue;
        }
        DayBeforeMonth(c, M, D, D);
        if (comma) Unlink(c, E);
        M = Next(c, Y);
    }
}

void MonthDayOrdinalOrder(EngineContext& c) {
    int M = FirstWord(c);
    for (int steps = 0; IsRealWord(c, M) && steps < kWordRecordCount; ++steps) {
        const int D = Next(c, M), S = Next(c, D), E = Next(c, S);
        if (!IsMonth(c, M) || !IsRealWord(c, D) || !Valid(E) || !IsDigitWord(c, D) || !IsOrdinalSuffix(c, S)) {
            M = Next(c, M);
            continue;
        }
        const bool comma = IsRealWord(c, E) && IsComma(c, E);
        const int Y = !IsRealWord(c, E) ? -1 : comma ? Next(c, E) : E;
        const bool year = IsRealWord(c, Y);
        const int n = DayValue(c, D);
        if ((year && !IsDigitWord(c, Y)) || n <= 0 || n > kLastDay) {
            M = Next(c, M);
            continue;
        }
        // The day's ordinal text says what the suffix said; a table without
        // the day leaves the digits, and the suffix goes with them.
        const bool dayText = TakeDayText(c, D, n);
        if (dayText) Unlink(c, S);
        if (year && comma) Unlink(c, E);
        DayBeforeMonth(c, M, D, dayText ? D : S);
        M = year ? Next(c, Y) : Next(c, M);
    }
}

}  // namespace engine

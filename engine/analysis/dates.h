// The date passes: an English date (day with or without an ordinal suffix,
// month, optional comma and year) is rewritten so that the day stands before
// the month, and a day of 1 to 31 with a suffix takes its Arabic text from the
// dictionary image's string table, which says what the suffix said: the
// suffix leaves the chain.
#pragma once

namespace engine {

struct EngineContext;

// Day, ordinal suffix, month ("21st June"): the day's text.
void DayOrdinalBeforeMonth(EngineContext& context);
// Month, day, optional comma, year ("June 5, 2000"): the day moves before the month.
void MonthDayOrder(EngineContext& context);
// Month, day, ordinal suffix, optional comma and year ("June 21st"): both.
void MonthDayOrdinalOrder(EngineContext& context);

// "st", "nd", "rd" or "th", as a token or as a word the dictionary knows.
bool IsOrdinalSuffix(const EngineContext& context, int word);
// A word whose text, over its form length, holds only digits and blanks.
bool IsDigitWord(const EngineContext& context, int word);
// The value of the leading digits of the word's text, saturating.
int LeadingValue(const char* text, int length);

}  // namespace engine

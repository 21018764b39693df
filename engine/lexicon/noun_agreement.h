// A noun's gender and number as it is written, for the words that agree with it.
#pragma once

namespace engine {

struct EngineContext;

// A noun given the dual by its number ("two", "both") is a dual of its
// singular, whose gender it keeps: a plural's features would make "both boys"
// plural and "two books" feminine.
bool IsCountedDual(const EngineContext& context, int noun);
// Features 2 and 3 describe the plural (the text before ';'); the singular
// after it, and a counted dual, take the gender of feature 6.
char NounGender(const EngineContext& context, int noun);
char NounNumber(const EngineContext& context, int noun);

}  // namespace engine

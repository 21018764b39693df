// Runs of tokens the dictionary does not know that read as one: a name of
// several capitalised words, a number with its '%', a range such as "3-4".
#pragma once

namespace engine {

struct EngineContext;

// Joins each run of '-' tokens into its first token, whose form length then
// covers the run: the run stops at a change of case, an acronym, a number
// beside a letter token, a full stop, a bracket or quote, and before a token
// that would take the form length past 255. A number and a '%' apart become
// "5%"; two number tokens around a '-' become one.
void JoinUnknownTokenRuns(EngineContext& context);

}  // namespace engine

// The analysis passes that run after the verb rules, and the routines of the
// clause loop that go with them.
#pragma once

namespace engine {

struct EngineContext;

// Gives each of the word's AlternativeSenses records the word's flags, so an
// alternative the user picks later keeps what analysis decided (the
// imperative after "please", for one).
void CopyFlagsToAlternatives(EngineContext& context, int word);

// Follows a verb through "and"/"or" to the next verb (verbChainFlag: a chain
// is open); a noun/verb group right after a plain verb and "and" keeps its
// verb reading.
void VerbPrepositionChainRule(EngineContext& context);

// Before the clause loop: an exclamation drops the capitalised readings of its
// first word (one reading always stays), and a ReadingGroup keeps the reading
// whose dictionary headword is capitalised. mode is the driver's.
void PreferCapitalisedReadings(EngineContext& context, int mode);

}  // namespace engine

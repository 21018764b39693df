// The analysis passes that run after the verb rules, and the routines of the
// clause loop that go with them.
#pragma once

namespace engine {

struct EngineContext;

// Gives each of the word's AlternativeSenses records the word's flags, so an
// alternative the user picks later keeps what analysis decided (the
// imperative after "please", for one).
void CopyFlagsToAlternatives(EngineContext& context, int word);

}  // namespace engine

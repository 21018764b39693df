// Runs, coordination and possessives: groups of words that generation writes
// in Arabic order are marked, or cut out of the chain onto the word that
// anchors them.
#pragma once

namespace engine {

struct EngineContext;

// Step 17: like words separated by commas or by an "and"/"or" preposition
// (sub-class '5' or '6') are marked as one run; commas between adjectives go.
void MarkCoordinationRuns(EngineContext& context);
// Step 24: of a run of names, and of a noun compound, only the last word stays
// in the chain; the others hang on its nameRunTail or compoundTail.
void DetachNameAndCompoundRuns(EngineContext& context);
// Step 28: number ranges lose their preposition; coordinated modifiers and
// name runs are cut out as the detachedRun of the word before them.
void DetachModifierRuns(EngineContext& context);
// Step 30: a possessive pronoun leaves the chain and hangs on the last word of
// the group it owns (possessiveLink).
void AttachPossessivePronouns(EngineContext& context);
// Step 35: nouns joined by prepositions of sub-class '5' or '6' are marked as
// members of a chain.
void MarkPrepositionalChains(EngineContext& context);

}  // namespace engine

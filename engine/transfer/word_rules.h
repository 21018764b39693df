// The word rule pass: one walk over the sentence that applies a fixed list of
// rules to each word (numbers, inserted function words, verbal nouns,
// relative pronouns, compass words, "bin"/"ibn", names), and the sub-rules
// that some of those rules call.
#pragma once

namespace engine {

struct EngineContext;

// Transfer step 2: visits every word once from the first on; a word a rule
// inserts directly after the visited one is visited next.
void ApplyWordRules(EngineContext& context);

// The sub-rules, each for the visited word b with h the word before it and f
// the word after it as they stood when b's visit began (0 for none).
void TheMoreConstruction(EngineContext& context, int b);
void ChooseClass8FSense(EngineContext& context, int b);
void SuchThatConstruction(EngineContext& context, int b);
bool ChoosePrepositionAsConjunction(EngineContext& context, int b);
void EntireRule(EngineContext& context, int b, int h, int f);
// An "-ing" word that reads first as a preposition ("following", "including")
// takes that reading where it stands as one (after a clause, a comma, a noun).
void FollowingRule(EngineContext& context, int b, int h, int f);
void ChooseClass6Sense(EngineContext& context, int b, int f);
bool NeedsRelativePronoun(EngineContext& context, int b, int h);
bool AdjectiveAfterDeterminerCondition(EngineContext& context, int b);
bool InsertThatAfterReportingVerb(EngineContext& context, int b, int h, int f);
bool NeedsWordABeforeAdjective(EngineContext& context, int b, int h, int f);
bool ReorderNounPrepositionNoun(EngineContext& context, int b, int f, int h);
bool RelativeClauseCondition(EngineContext& context, int b, int f, int h);

}  // namespace engine

// The branches of the output loop for nouns (class '1'), verbs ('2') and
// adjectives ('3'): agreement, the form, then the loop's saving step, common
// tail or spacing.
#pragma once

namespace engine {

struct EngineContext;
class OutputLoop;

// Each answers false when the output bound stopped it.
bool WriteNounBranch(OutputLoop& loop);
bool WriteVerbBranch(OutputLoop& loop);
bool WriteAdjectiveBranch(OutputLoop& loop);

// A pronoun after a verb is written as the verb's object suffix (1) or not (0).
int VerbBeforeNoun(const EngineContext& context, int pronoun);
// Removes every ':' of the text in place.
void StripColons(char* text);

}  // namespace engine

// The pass over the words after a personal pronoun, and the rule for a verb of
// sub-class '8' ("have"-like) whose following verb form may stand for both.
#pragma once

namespace engine {

struct EngineContext;

// A ReadingGroup right after a personal pronoun (adverbs between) keeps its
// verb reading, unless the pronoun's person and number show the group is no
// verb yet or the words around it choose the noun or adjective; every verb of
// sub-class '8' the walk passes goes through VerbSub8Rule.
void ReadingAfterPronoun(EngineContext& context);

// X, a verb of sub-class '8': a following form with feature 5 '2' or '4'
// (also the one opening the next chunk) takes X's place, marked with
// formKind '2'; before a modifier phrase X takes its first sense. Always 1.
int VerbSub8Rule(EngineContext& context, int X);

}  // namespace engine

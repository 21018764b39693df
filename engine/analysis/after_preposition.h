// The clause rule for a ReadingGroup right after a preposition of sub-class
// 5 or 6: the word the phrase attaches to (a noun like the noun reading, an
// adjective, a verb like the verb reading, a pronoun), found walking back
// from the preposition, and the word after the group decide the reading.
#pragma once

namespace engine {

struct EngineContext;

// F and L the group's first and last record, N, V, J its noun, verb and
// adjective readings (0 for none). *result holds -1 on entry and gets the
// proposal; *extra becomes 1 where the proposal is to be kept as it is;
// *scratch ends on the last record the walk looked at. prepFlag is not read.
void AfterPrepositionRule(EngineContext& c, int F, int L, int N, int V, int J, int* result, int* scratch, int* extra,
                          int prepFlag);

// 0 or 1: the record after the group (class cls, sub-class sub) lets the
// noun stand before it; k is the class of the word before the noun run (0
// when it opens the sentence). J is not read.
int PrepositionFrameTest(EngineContext& c, char cls, char sub, char k, int N, int V, int J, int F, int L);

}  // namespace engine

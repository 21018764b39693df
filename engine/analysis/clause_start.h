// The clause-start rule: a ReadingGroup with a verb reading that opens a
// clause (first in the loop, or after a comma) keeps its verb, noun or
// adjective reading itself.
#pragma once

namespace engine {

struct EngineContext;

// Keeps the chosen reading of the group F..L and returns it; the last argument is not read.
int ClauseStartRule(EngineContext& c, int N, int V, int J, int F, int L, int extra);
// A comma, the verb reading v (features 4, 5 '3', '1') and a determiner or preposition after it.
int CommaClauseVerbTest(EngineContext& c, int v, int F, int L);

}  // namespace engine

/*
 * Gives clause rules and tests bodies that leave their arguments alone, so the clause loop can
 * call them and carry on with its other rules.
 */
#include "analysis/pending_rules.h"

#include "instance/engine_context.h"

namespace engine {

int NounVerbRule(EngineContext&, int, int, int, int, int, int, int, char, int, int, char, int, int) { return -1; }
int BeforePronounRule(EngineContext&, int, int, int, int, int, int, int, char, int, int) { return -1; }
int FollowingWordRule(EngineContext&, int, int, int, int, int, int, int, int, char, int) { return -1; }
// Nothing is written through the pointers, so the caller's values stay as they were.
void AfterPrepositionRule(EngineContext&, int, int, int, int, int, int*, int*, int*, int) {}

int AdverbialVerbBeforeTest(EngineContext&, int, int, int, int, int, int) { return 0; }

void PreferCapitalisedReadings(EngineContext&, int) {}

}  // namespace engine

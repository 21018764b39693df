#include "analysis/pending_rules.h"

#include "instance/engine_context.h"
#include "tokenise/chain.h"

namespace engine {

namespace {
// What a rule that must keep a reading keeps while it decides nothing.
int KeepFirstNonVerb(EngineContext& c, int F, int L) { return ChainChooseReading(c, 0, F, L); }
}  // namespace

int NounVerbRule(EngineContext&, int, int, int, int, int, int, int, char, int, int, char, int, int) { return -1; }
int AfterAdjectiveRule(EngineContext&, int, int, int, int, int, int, int, char, int, int, int*) { return -1; }
int BeforePronounRule(EngineContext&, int, int, int, int, int, int, int, char, int, int) { return -1; }
int FollowingWordRule(EngineContext&, int, int, int, int, int, int, int, int, char, int) { return -1; }
void AfterPrepositionRule(EngineContext&, int, int, int, int, int, int*, int*, int*, int) {}
int AdjectiveSubclassFRule(EngineContext&, int, int, int, int, int) { return 0; }
int AdjectiveOrVerbRule(EngineContext&, int, int, int, int, int, int*) { return 0; }

int AfterClassDRule(EngineContext& c, int, int, int, int, int F, int L, int, int) { return KeepFirstNonVerb(c, F, L); }
int AfterVerbOrModifierRule(EngineContext& c, int, int, int, int, int F, int L, int, int, char) {
    return KeepFirstNonVerb(c, F, L);
}
int AfterNounForm4Rule(EngineContext& c, int, int, int, int, int F, int L, int) { return KeepFirstNonVerb(c, F, L); }
int AfterNounForm3Rule(EngineContext& c, int, int, int, int F, int L, int) { return KeepFirstNonVerb(c, F, L); }
int ReviewCoreChoiceRule(EngineContext& c, int, int, int, int L, int F, char, int) { return KeepFirstNonVerb(c, F, L); }
int GeneralGroupRule(EngineContext& c, int, int, int, int, int, char, char, int L, int F, int) {
    return KeepFirstNonVerb(c, F, L);
}

int AdverbialVerbBeforeTest(EngineContext&, int, int, int, int, int, int) { return 0; }

void PreferCapitalisedReadings(EngineContext&, int) {}

}  // namespace engine

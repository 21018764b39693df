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
int ChooseAdverbOrOtherReading(EngineContext&, int, int Q, int, int) { return Q; }
int ChooseClassEOrOtherReading(EngineContext&, int, int J) { return J; }
int InsertArticleAfterNoun(EngineContext&, int, int, int, int, int, int, int Q) { return Q; }
int NounBeforeVerbRule(EngineContext&, int, int, int, int, int, int) { return 0; }
int AdjectiveSubclassFRule(EngineContext&, int, int, int, int, int) { return 0; }
int AdjectiveOrVerbRule(EngineContext&, int, int, int, int, int, int*) { return 0; }

int ResolveReadingWithCandidate(EngineContext& c, int L, int F, int, int, int, int, int, int, int, int K, int) {
    return ChainChooseReading(c, K, F, L);
}
int ClauseStartRule(EngineContext& c, int, int, int, int F, int L, int) { return KeepFirstNonVerb(c, F, L); }
int AfterClassDRule(EngineContext& c, int, int, int, int, int F, int L, int, int) { return KeepFirstNonVerb(c, F, L); }
int AfterVerbOrModifierRule(EngineContext& c, int, int, int, int, int F, int L, int, int, char) {
    return KeepFirstNonVerb(c, F, L);
}
int AfterNounForm4Rule(EngineContext& c, int, int, int, int, int F, int L, int) { return KeepFirstNonVerb(c, F, L); }
int AfterNounForm3Rule(EngineContext& c, int, int, int, int F, int L, int) { return KeepFirstNonVerb(c, F, L); }
int LastWordGroupRule(EngineContext& c, int, int, int, int L, int F, char) { return KeepFirstNonVerb(c, F, L); }
int ReviewCoreChoiceRule(EngineContext& c, int, int, int, int L, int F, char, int) { return KeepFirstNonVerb(c, F, L); }
int GeneralGroupRule(EngineContext& c, int, int, int, int, int, char, char, int L, int F, int) {
    return KeepFirstNonVerb(c, F, L);
}

int VerbFrameFollows(EngineContext&, int, int, int, int, int) { return 0; }
int VerbReadingFitsContext(EngineContext&, int, int, int) { return 0; }
int VerbReadingVeto(EngineContext&, int, int, int, int, int) { return 0; }
int Form3RuleVeto(EngineContext&, char, int, int) { return 0; }
int ClassDBeforeNounRun(EngineContext&, int) { return 0; }
int KeepNounOverVerb(EngineContext&, int, int, int, int) { return 0; }
int NounAfterAuxiliaryTest(EngineContext&, int, int, int, int, int, int) { return 0; }
int IsAuxiliaryWord(EngineContext&, int) { return 0; }
int NounLikeBeforeForm4Verb(EngineContext&, int, int, int, int, int, int) { return 0; }
int VerbAgreesWithSubject(EngineContext&, int, char, int, char, char, char) { return 0; }
int SentenceStartAdjectiveTest(EngineContext&, int, int, int, int, int, int) { return 0; }
int PrecededByNounOrVerb6(EngineContext&, int, char) { return 0; }
int ModifierFrameTest(EngineContext&, int, int, int, int) { return 0; }
int AdverbialVerbBeforeTest(EngineContext&, int, int, int, int, int, int) { return 0; }

char ClassAfterPrepositions(EngineContext& c, int k) {
    return IsRecordIndex(k) && c.words[k].code ? c.words[k].code[0] : '\0';
}
int AuxiliaryEntryRule(EngineContext&, int W) { return W; }
int IdiomVariantRule(EngineContext&) { return 1; }
void PreferCapitalisedReadings(EngineContext&, int) {}

}  // namespace engine

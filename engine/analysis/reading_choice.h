// The reading choice core: whether an ambiguous word (a ReadingGroup F..L)
// is read as its noun N or as one rival reading J (or, in the first rules, its
// verb V), from the words before it and a scan over the words after it. The
// answer is the record to keep; the caller keeps it with ChainChooseReading.
// Only the rules that settle a later group on the way change the chain.
//
// Arguments are record indexes of the current chain, 0 for a reading the group
// does not have. B is the record before F; U the word the scan looks at.
#pragma once

namespace engine {

struct EngineContext;
class RuleWords;

// Whether the auxiliary r holds a form of "be" that joins a subject to what it
// is ("is", "was not", "you are"); not "there is", which says a thing exists.
bool CopulaWord(const RuleWords& w, int r);

// N, J or V to keep; -1 keeps the group's first reading; 0 when N and J are none.
int ChooseNounOrOtherReading(EngineContext& c, int L, int N, int J, int F, int V);

// The first rule set: a record, -1, or 0 when the scan decides.
int ReadingChoicePreRule(EngineContext& c, int L, int N, int J, int F, int V);
// "many", "few" or "a lot" before a noun (feature 6 '0') / verb (features 4, 5 '4', '1') group.
int QuantifierFavoursVerb(EngineContext& c, int w, int ignored, int n, int v);
// A preposition of sub-class 5 or 6 at U after the group: N, J or 0.
int PrepositionAfterGroupChoice(EngineContext& c, int F, int L, int U, int N, int J);
int AdjectiveAfterGroupTest(EngineContext& c, int L, int F, int U, int N);
// An adjective after the preposition U; may settle that adjective's group.
int AdjectiveGroupAfterPrepositionRule(EngineContext& c, int N, int J, int U);

// The rules for a following ReadingGroup at U (first FN..FL); they may settle
// that group or the one after it.
int FollowingGroupClosingRule(EngineContext& c, int L, int F, int FN, int FV, int FA, int U, int FL, int N, int J);
int AdjectiveNounFollowerTest(EngineContext& c, int FN, int FA, int FV, int U, int FL, int L, int F);
int PrepositionAfterFollowingGroupTest(EngineContext& c, int FN, int FV, int U, int FL, int L, int F);
int NounVerbPairRule(EngineContext& c, int n, int v, int f, int last, int L, int F);
int FollowingGroupVerbTest(EngineContext& c, int FN, int FV, int FA, int U, int FL);
int AdverbOrNounBeforeTest(EngineContext& c, int J, int FN, int FL, int F);
int FollowingVerbReadingRule(EngineContext& c, int L, int F, int FN, int FV, int FA, int U, int FL, int N);
int FollowingVerbGroupRule(EngineContext& c, int U, int FL, int FN, int FV, int FA, int AC, int R2, int N, int J);
int AuxiliaryPairAfterGroupTest(EngineContext& c, int AFTER, int F, int L, int U, int FL, int FN, int FV);
int QuantifierNounVerbRule(EngineContext& c, int F, int L, int FN, int FV, int FA, int U, int FL, int N);
int NounBeforeCanBeSubject(EngineContext& c, int FV, int U);
int PrepositionVerbAheadTest(EngineContext& c, int n, int v, int a, int f, int l);

}  // namespace engine

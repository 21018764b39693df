// The word or ReadingGroup after an auxiliary that has a first-kind entry and
// a plain or third-kind one: the walk to it, the decision of the group's
// reading from the auxiliary's entries, and the tests that decision uses.
//
// D, A, E: the auxiliary's plain, third-kind and first-kind entries (0 for
// none). N, V, J: a group's noun, verb and adjective readings; first and last
// its first and last record.
#pragma once

namespace engine {

struct EngineContext;

// The record that decides the entry, or 0.
int ResolveGroupAfterAuxiliary(EngineContext& c, int S, int D, int A, int E);

// Tests (0 or 1).
int CopulaBeforeAdjectiveTest(EngineContext& c, int entry, int last, int first);
int AdjectiveAfterCopulaTest(EngineContext& c, int first, int last, int J, int D, int A);
int AdjectiveDEAfterAuxiliaryTest(EngineContext& c, int J, int first, int last, int D, int A, int flag);
int AdjectiveDAfterAuxiliaryTest(EngineContext& c, int J, int first, int last);
// ModifierClassBefore, or else the clause state byte is '6' and A's feature 2 is not '3'.
int ModifierClassOrStateBefore(EngineContext& c, char cls, char sub, int A);

}  // namespace engine

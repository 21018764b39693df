// Agreement targets and clause order: which word each adjective agrees with,
// the form set a clause's verb gives a word before it, and the Arabic
// verb-first order.
#pragma once

namespace engine {

struct EngineContext;

// Step 23: each adjective's refIndex becomes the word it agrees with.
void SetAdjectiveAgreementTargets(EngineContext& context);
// A word that can be the subject an adjective after a copula agrees with.
bool IsSubjectCandidate(EngineContext& context, int word);
// Writes index as the refIndex of every record of the word's alternatives.
void PropagateRefIndex(EngineContext& context, int word, int index);
// Step 31: a word of feature 7 '6' notes feature 5 of the verb after a
// preposition 5/6 as its formKind.
void NoteClauseVerbFeature(EngineContext& context);
// Step 34: a verb moves before its subject group.
void FrontVerbs(EngineContext& context);
// Takes record a out of the chain and links it again directly after r.
void MoveRecordAfter(EngineContext& context, int a, int r);
// Step 36: a verb moves next to the class-9 auxiliary before it.
void MoveVerbAfterAuxiliary(EngineContext& context);

}  // namespace engine

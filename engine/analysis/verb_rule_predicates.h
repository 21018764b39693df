// Small operations of the participle, reading-choice and verb-group rules:
// two chain rewrites for participles, four tests on the words around a
// participle or a ReadingGroup, and the keeping of one of several readings.
#pragma once

namespace engine {

struct EngineContext;

// "having" before a past verb becomes "after"; 1 when the chain was rewritten.
int HavingParticipleRule(EngineContext& c, int W);
// 1: the participle W is to be retagged; 0: it stays a verb, with "it" or
// "who" inserted where its subject asks for it. P and N: the words around W.
int InsertItOrWho(EngineContext& c, int W, int P, int N);
int ParticipleNounContext(EngineContext& c, int P, int W);
int AdjectiveAdverbGroupBefore(EngineContext& c, int R);
// The words around X..Y (or the given word G in place of X's previous word)
// frame a modifier; V's features are tested (0 for none).
int ModifierFrameTest(EngineContext& c, int X, int Y, int V, int G);
int AdjectiveRunEndsInNoun(EngineContext& c, int A);
// One of three candidates by the deciding record's class; with link it takes
// the place of the span first..last in the chain.
int LinkChosenReading(EngineContext& c, int first, int second, int third, int deciding, int spanStart, int spanEnd,
                      int link);

}  // namespace engine

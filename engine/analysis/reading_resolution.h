// The clause candidate's resolution: the clause rules proposed K for the
// group F..L; corrections keyed on the words around it give the reading that
// is kept. With it the small choices and tests it shares with the driver.
#pragma once

namespace engine {

struct EngineContext;

// Keeps the corrected reading (ChainChooseReading) and returns it. With extra
// nonzero, or K the noun with a possessive ending, K stands.
int ResolveReadingWithCandidate(EngineContext& c, int L, int F, int N, int V, int J, int R, int D, int E, int z,
                                int K, int extra);
// The class-'E' reading E or the other reading J.
int ChooseClassEOrOtherReading(EngineContext& c, int E, int J);
// The verb reading V is the one its context asks for (0 or 1).
int VerbReadingFitsContext(EngineContext& c, int V, int L, int F);
// The class a preposition stands for in the clause loop's state: that of the
// first word after the prepositions that follow it, else its own.
char ClassAfterPrepositions(EngineContext& c, int k);
// Inserts "a" after a noun between a number and the group; the caller's new
// choice (R or J then, else Q).
int InsertArticleAfterNoun(EngineContext& c, int N, int V, int J, int R, int F, int L, int Q);
// A verb, a determiner and a noun stand before x, and a word after y.
int VerbDeterminerNounBefore(EngineContext& c, int x, int y);

}  // namespace engine

// The small tests the clause loop asks about a ReadingGroup F..L and the
// words around it (0 or 1; they change nothing), and the rule for a group
// that ends the chain or stands before punctuation.
#pragma once

namespace engine {

struct EngineContext;

int IsAuxiliaryWord(EngineContext& c, int X);
// The word before X is a noun (kind '1'), a verb of sub-class '6' ('2'), or an
// adverb after such a verb ('4').
int PrecededByNounOrVerb6(EngineContext& c, int X, char kind);
// Back from X over nouns, adjectives, "of" and determiners a class 'D' word stands.
int ClassDBeforeNounRun(EngineContext& c, int X);
int VerbFrameFollows(EngineContext& c, int N, int V, int J, int F, int L);
int Form3RuleVeto(EngineContext& c, char PC, int F, int L);
int KeepNounOverVerb(EngineContext& c, int X, int V, int F, int L);
int VerbAgreesWithSubject(EngineContext& c, int prepFlag, char PPC, int V, char S3, char s5, char S1);
int SentenceStartAdjectiveTest(EngineContext& c, int N, int V, int J, int R, int F, int L);
int CommaAdjectiveNounFollows(EngineContext& c, int N, int J, int unused, int R, int F, int L);
int PrepositionRunGroupTest(EngineContext& c, int N, int J, int L);
int NounLikeBeforeForm4Verb(EngineContext& c, int N, int V, int J, int R, int F, int L);
int NounAfterAuxiliaryTest(EngineContext& c, int F, int L, int X, int V, int J, int R);
// Keeps one reading of a group that ends the chain and returns it.
int LastWordGroupRule(EngineContext& c, int V, int N, int J, int L, int F, char PC);

}  // namespace engine

// The choice among the dictionary entries of an auxiliary (a run of class-'9'
// records with one headword) and among the variants of an idiom, by the words
// ahead; and the noun-over-verb test the rules after an auxiliary share.
#pragma once

namespace engine {

struct EngineContext;

// The entry a plain class '9' word W is read as, linked in place of its run;
// when no entry agrees with the subject, the run's last entry, the run left as
// it is. The clause loop goes on after the returned record.
int AuxiliaryEntryRule(EngineContext& c, int W);

// Chooses the pending idiom variant (pendingIdiomRecord names it afterwards);
// 1 when no deciding verb was found, else 0. May resolve one ReadingGroup.
int IdiomVariantRule(EngineContext& c);

// Gives entry X the Arabic text of the infinitive "to" when X asks for it
// before a plural subject (S '2', G 1 or 4); 1 when X changed.
int UseToInfinitiveText(EngineContext& c, char S, int G, int X);

// 1 when the group first..last (noun N, verb V; J and R are not read) is read
// as its noun before what follows it; 0 whenever guard is 0.
int NounPreferredOverVerb(EngineContext& c, int first, int N, int V, int J, int R, int last, int stop, int guard);

}  // namespace engine

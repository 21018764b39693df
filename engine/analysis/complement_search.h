// The search for the word that completes an auxiliary or an adjective (a noun,
// a number, a class 'E' or 'D' word), which settles the ReadingGroups it
// passes, and the test that decides a group's adjective reading against its
// verb and noun readings.
#pragma once

namespace engine {

struct EngineContext;
struct FinderGroup;
class RuleWords;

// The complement found from A on, or 0 when a verb, an auxiliary or the end
// record comes first (with stop, also a class '6' word). C is the first-kind
// entry of the auxiliary being decided; only its text is read.
int ResolveComplementAhead(EngineContext& c, int A, int stop, int C);

// 1 when it kept a reading of the group first..last (N, V, J its noun, verb
// and adjective readings, 0 for none), 0 when it decided nothing.
int AdjectiveReadingRule(EngineContext& c, int N, int V, int J, int first, int last);

// A noun subject, its "be" (present or past) and the group's "-ing" form that
// ends the clause or leads an adverb or a phrase: the verb's progressive
// ("The ice is melting." يذوب, "The snow was melting." كان يذوب), not its
// verbal noun as what the subject is. The group has no adjective reading.
bool ProgressiveAfterNounSubject(const RuleWords& w, const FinderGroup& g);

}  // namespace engine

// Verb conjugation: the Arabic form of a verb (and of class-'8' words) from
// the stem letters of its translation and the pattern its grammar record holds
// for the current agreement, mood and form set.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;

// dest receives the form (at most size bytes).
void ConjugateVerb(EngineContext& context, int word, char* dest, std::size_t size);
// The person the verb takes ('1'-'3'); a sentence-initial "do not" (or "please")
// makes it an imperative: person '2', mood '3'.
char SelectVerbPerson(EngineContext& context, int word);
// For a class-'8' word of sub-class '7': 1 when its second comma form is
// chosen (the current text then moves past its first ','), else 0.
int ChooseEightForm(EngineContext& context, int word);
// Saves the agreement bytes (gender, number, person, form set, kind) for a
// later verb to take back.
void SaveAgreement(EngineContext& context);
// Offset of a pattern in a verb grammar record, -1 when an index lies outside
// its range (form set 0-2, mood 0-3, person 0-2, gender 0-1, number 0-2).
int PatternOffset(int formSet, int mood, int person, int gender, int number);

}  // namespace engine

// Definiteness: which words carry the noun-group mark (written as part of a
// definite noun group) after determiners, prepositions, verbs and "and", and
// how "of" between two words is written: as a preposition, marked, or in its
// one-letter form.
#pragma once

namespace engine {

struct EngineContext;

// Step 15: "of" phrases.
void MarkOfPhrases(EngineContext& context);
// Step 17: the noun groups after determiners, prepositions, verbs and
// conjunctions, "68" words before prepositions, "D1" words, and a
// sentence-initial verbal noun.
void MarkDefiniteness(EngineContext& context);

// After the word, over nouns, adjectives and "E2" numbers, comes a number
// word of another sub-class.
bool NumberFollows(const EngineContext& context, int word);
// A class-'1' noun of feature 4 '1' whose first following word that is not
// an adjective other than "3F" is a noun-like word of another class.
bool OfObjectTest(const EngineContext& context, int word);

}  // namespace engine

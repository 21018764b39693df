// Numbers and the words they count: a number marked with WF_HYPHEN_FIRST and
// its counted word (WF_HYPHEN_SECOND) are matched through their senses of
// sub-class 'Z' (the number's) and 'Y' (the counted word's), whose feature 5
// names the class the other word must have; the matching readings and senses
// are kept and one word hangs on the other's phraseLink, so generation writes
// them as one unit.
#pragma once

namespace engine {

struct EngineContext;

void NumberPhraseReadings(EngineContext& context);

// The word's next sense of sub-class c after *position: with alternatives,
// the alternative's record; from the SenseList, that sense's feature 5
// character. 0 when there is none; *position becomes the sense's number.
int NextSenseOfSubclass(char c, EngineContext& context, int word, int* position);

// The word takes its sense of sub-class c numbered k (the first such with k 0).
void TakeSenseOfSubclass(char c, EngineContext& context, int word, int k);

// Keeps the reading of R's class among noun, adjective and adverb (over the
// span first..last), gives it the sense of sub-class c numbered k, and hangs
// the partner on it.
void JoinNumberAndCountedWord(EngineContext& context, int noun, int adjective, int adverb, int first, int last,
                              char c, int R, int partner, int k);

// Unlinks from the word's AlternativeSenses every alternative whose sub-class
// is y or z (0 matches nothing).
void RemoveAlternativesOf(EngineContext& context, int word, char y, char z);

}  // namespace engine

// Noun phrase order: Arabic puts the noun first, compound nouns in the
// reverse order and adjectives after the noun in the reverse order. These
// preparation passes relink the chain so, and move the noun-group mark to the
// word that must carry it.
#pragma once

namespace engine {

struct EngineContext;

// Step 4: an adjective run before a flag-0x4 noun is set aside on its asideRun.
void SetAsideAdjectives(EngineContext& context);
// Step 5: a noun compound in the reverse order.
void ReverseNounCompounds(EngineContext& context);
// Step 6: modifier runs before flag-0x4 nouns.
void MoveModifierRuns(EngineContext& context);
// Step 8: adjectives after their noun.
void PlaceAdjectivesAfterNoun(EngineContext& context);
// Step 11: "about" before a "3X" adjective goes behind it.
void PlaceAboutBeforeAdjective(EngineContext& context);
// Step 13: "3F" adjectives before flag-0x4 nouns.
void MoveAdjectiveFBeforeNoun(EngineContext& context);

// 1 unless the text begins with "a " or "an " (1 for an empty or missing text).
int LacksIndefiniteArticle(const char* text);
// Reverses the records strictly between a and b.
void ChainReverseBetween(EngineContext& context, int a, int b);
// From the word before w (backward) or after it, over adjectives other than
// "3F", adverbs and numbers: the first class-'1' noun, or with nameToo the
// first 'A' to 'C' word or unknown word of letters; 0 when another word, the
// head or the chain's end comes first.
int FindNounBeside(const EngineContext& context, int w, bool backward, bool nameToo);
// The tests of steps 8 and 5.
bool GroupWordOfRun(EngineContext& context, int x, bool nounSeen);
bool CompoundStartTest(EngineContext& context, int x, bool allowed);

}  // namespace engine

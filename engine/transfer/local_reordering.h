// The local reordering passes of transfer: each walks the sentence once and
// looks at a word and its neighbours only.
#pragma once

namespace engine {

struct EngineContext;

// Step 1: in a sentence opening with "the", the last noun before the first
// class-9 word ("is", "are", "is to", "are to") is marked as its subject.
void MarkSubjectBeforeIsTo(EngineContext& context);
// Step 5: a comma after a preposition 5/6 comes first; a number before an adjective.
void FixCommaAndClassEOrder(EngineContext& context);
// Step 6: "no" before an adjective or noun after a verb moves before the verb.
void FrontNegationNo(EngineContext& context);
// Step 7: a pronoun between a reporting verb and "that" leaves.
void DropPronounBeforeThat(EngineContext& context);
// Step 8: the noun-group mark on a sentence-opening noun.
void MarkInitialNounGroup(EngineContext& context);
// Step 9: two adjacent adjectives after a hyphen exchange places.
void OrderAdjectivePairs(EngineContext& context);
// Step 11: a "38" adjective and the human noun before it exchange places.
void MoveAdjective38BeforeNoun(EngineContext& context);
// Step 12: adjective pairs around a preposition; a demonstrative before two nouns.
void ReorderAdjectiveGroups(EngineContext& context);
// Step 15: a "3F" adjective after a possessive pronoun comes first.
void MoveAdjectiveFBeforePronoun(EngineContext& context);
// Step 18: "the" before an adjective of feature 5 'G'.
void InsertTheBeforeAdjectiveG(EngineContext& context);
// Step 19: capitalised words before a noun of feature 5 '4' stay untranslated.
void KeepNamePremodifiers(EngineContext& context);
// Step 20: adverbs of sub-class 2 or 3 take the second form of their translation.
void SelectAdverbSecondForm(EngineContext& context);
// Step 21: the pre-modifier mark on a name before a noun or adjective.
void MarkNamePremodifiers(EngineContext& context);

}  // namespace engine

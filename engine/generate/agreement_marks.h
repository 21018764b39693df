// Agreement marks: preparation passes that tell the output loop and the form
// builders which words agree with which, and which belong to a definite noun
// group; and the subject agreement the last of them shares with the verb
// writer.
#pragma once

namespace engine {

struct EngineContext;

// Step 1: "is" and "are" take the gender of their subject when a predicate follows.
void MarkCopulaAgreement(EngineContext& context);
// Step 2: the noun group after a possessive pronoun or a "68" determiner,
// which leaves the chain.
void MarkPossessedNounGroups(EngineContext& context);
// Step 10: the first adjective with an '&' form and the adjective after it.
void MarkAdjectivePairs(EngineContext& context);
// Step 12: nouns written feminine, and predicate nouns after an auxiliary.
void MarkFeminineAndPredicates(EngineContext& context);
// Step 18: adjectives after class-'5'/'6' words of kind '7'.
void MarkAdjectivesAfterKind7(EngineContext& context);
// Step 22: the agreement a sentence's first words give the verbs after them.
void MarkSentenceInitialAgreement(EngineContext& context);

// Sets agreeGender, agreeNumber and agreeKind from the noun phrase that
// starts at the word (after a pronoun, at the word after it).
void SubjectAgreement(EngineContext& context, int word);

}  // namespace engine

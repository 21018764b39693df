// Sense passes: the transfer steps that choose among a word's senses by the
// words around it (phrasal verbs, transitivity, agreement features, particles
// and names). They change senses, and only the phrase and name passes relink.
#pragma once

namespace engine {

struct EngineContext;

// Step 3: a verb and the particle of one of its phrasal entries take the
// senses that together make up the phrase's translation.
void ResolvePhrasalVerbs(EngineContext& context);

// Step 4: a verb of feature 9 '2' takes a transitive sense when an object
// follows it or nothing governs it.
void ChooseVerbTransitivity(EngineContext& context);
bool IsTransitivityCandidate(EngineContext& context, int word);
// Step 10: verbs of sub-class '3' and '5' take a sense by the word after them.
void ChooseVerbSenseByFollower(EngineContext& context);

// Installs the first sense whose feature 6 (column '2') or feature 5 (column
// '3') fits the wanted value; 1 when one was installed.
int ChooseSenseByFeature(EngineContext& context, int word, char wanted, char column, bool exact);
// The object noun after a verb, or 0.
int ObjectNounAfter(EngineContext& context, int verb);
// The subject before a verb that auxiliaries separate from it, or 0.
int SubjectBefore(EngineContext& context, int verb);
// Step 13: adjectives take the sense that agrees with their noun; a noun
// before "94" or a preposition its feature-10 sense before a plural mark.
void ChooseModifierSense(EngineContext& context);
// A noun before "of" or "in" takes its sense of feature 10 'O' or 'I' there
// ("the number of" عدد, "a fall in" انخفاض); the bare noun after "in" takes
// the article.
void ChooseNounSenseByPreposition(EngineContext& context);
// Step 14: a verb takes the sense whose feature 6 fits its object or subject.
void ChooseVerbSenseByObject(EngineContext& context);

// Step 16: class-'D' words take their sub-class-'2' sense in verbal contexts.
void ChooseClassDSense(EngineContext& context);
bool ClassDSenseCondition(EngineContext& context, int word, int previous);
// Step 25: "31" adjectives before names and before "54" take their 'H' senses.
void ApplyHSenses(EngineContext& context);
// Step 26: nouns next to a name word take their feature-7 'B' sense.
void ChooseStateSense(EngineContext& context);
// Step 27: a preposition before a number takes its feature-3 '3' sense;
// first, the times of day and the dates take their words (ChooseTimeSenses),
// and the prepositions their verbs govern their senses (ChooseGovernedSenses).
void ChoosePrepositionBeforeNumber(EngineContext& context);
// A preposition after a verb whose feature 10 is 'B', or after that verb's
// object, takes its feature-3 '5' sense: the verb governs it ("fill the
// bottle with water" املأ الزجاجة بالماء, "pay with a card" ادفع ببطاقة).
void ChooseGovernedSenses(EngineContext& context);
// Clock times take "الساعة" (the dictionary's "o'clock") before the hour;
// "past" and "to" in a clock time, and a preposition or copula before a time
// or a date, take their senses of a time (feature 3 '4').
void ChooseTimeSenses(EngineContext& context);
// A year after a preposition of time takes "عام" (the dictionary's "yr.")
// before it: في عام 1950.
void ChooseYearWords(EngineContext& context);
// "minus" before a number of degrees goes, and "below zero" follows the
// degrees (درجتين تحت الصفر).
void ChooseNegativeNumbers(EngineContext& context);
// A bare singular noun before the number that names it ("page 12", "page No.
// 12") takes the article, and "No." stays after it (الصفحة رقم 12).
void ChooseNumberLabels(EngineContext& context);
// A price after preposition p ("at 5 dollars", "for $20"): p takes its sense
// of feature 3 kPriceSense (ب) and keeps it before a clock time's number.
inline constexpr char kPriceSense = '7';
// "twice a day", "eight hours per week": the article or "per" before the length
// of time becomes في and the article (مرتين في اليوم).
void ChooseRates(EngineContext& context);
bool IsPriceAfter(EngineContext& context, int preposition);

}  // namespace engine

// The analysis passes that tidy the chain before any reading is chosen: quotes
// around one word, words the context settles at once ("march", "till", "pm",
// nouns whose headword begins with "the "), and possessive-marked adverbs and
// class-'8' words that stand as nouns.
#pragma once

namespace engine {

struct EngineContext;

// A quote token, one word (or ReadingGroup) and the same quote again: the
// quotes leave the chain and the word remembers them in flags4
// (WF4_SINGLE_QUOTES, WF4_DOUBLE_QUOTES) for generation to write back.
// An opening 0x93 closes with 0x94 or 0x93.
void StripOneWordQuotes(EngineContext& context);

// "march" as a month (capitalised, after a number, or before one) takes its
// first sense; a ReadingGroup keeps its last reading first. A first sense that
// is not Arabic ends the pass: the words after it are left as they are.
void MarchAsMonth(EngineContext& context);

// The noun "till" becomes "until", unless the word before it shows the noun
// (an article or determiner, a preposition of sub-class '4', an "E7" number,
// a pronoun other than a personal one, or a plain adjective not of sub-class 'F').
void TillUntilRule(EngineContext& context);

// Counted nouns (feature 0 '3') with an adjective of the "3G" kind and a
// number take "of" after the adjective: adjective, noun, number becomes
// adjective "of" noun number, and so does noun, adjective, number. A noun
// before "5," "6" goes after the "5", whose comma is dropped.
void HyphenAndOfGroups(EngineContext& context);

// A possessive-marked adverb or class-'8' word becomes a noun.
void RetagPossessiveAsNoun(EngineContext& context);

// The word becomes a token written as its headword, untranslated (a name, the
// name of a key).
void KeepAsWritten(EngineContext& context, int word);

// A capitalised verb after a word that can stand before a noun is a name:
// a token written as its headword. A noun whose headword begins with "the "
// gets "a" before it, which stands for that article.
void TheEntryArticle(EngineContext& context);

// A capitalised class-'8' "pm" not after a number token is "prime minister".
void PmAsPrimeMinister(EngineContext& context);

}  // namespace engine
